import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// Text entry on the preview, for the playback screen: a word-wrapping text field over a text segment's box, in the
// segment's font, size (as the output shows it on this screen), colour and alignment; on "Done" the text goes into
// the segment (one undo step when it changed) and always to the engine, and the segment's timeline view is
// refreshed. Entered and left through the screen's common entry and exit of the editing modes.
Item {
    id: textEntry

    property Item playbackView: null
    readonly property AVMainController mainController: playbackView ? playbackView.mainController : null
    readonly property Item field: _field

    property Item _field: null

    // The field's rectangle in the frame's parent: the frame's box, or the segment's placement.
    function _fieldRect(segment) {
        const frame = playbackView.transformView
        if (frame) {
            const position = frame.currentContentGeometryPosition(), size = frame.currentContentGeometrySize()
            return Qt.rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height)
        }
        const screen = Qt.size(playbackView.width, playbackView.height)
        const defaults = segment.defaultLayerPropertiesWithDestinationSize(screen)
        const layer = segment.layerPropertiesWithDestinationSize(screen)
        const width = screen.width * defaults.xscale * layer.xscale
        const height = screen.height * defaults.yscale * layer.yscale
        const centre = playbackView.mapToItem(playbackView.transformParentView, layer.position.x, layer.position.y)
        const screenTop = playbackView.mapToItem(playbackView.transformParentView, 0, 0).y
        return Qt.rect(centre.x - width / 2, Math.max(centre.y - height / 2, screenTop + 3), width, height)
    }

    function editTextOnSegment(segment) {
        if (!segment || segment.type !== "TEXT" || playbackView.isEditingText())
            return
        const r = _fieldRect(segment)
        const composition = Qt.size(mainController.engine_getCompositionWidth(), mainController.engine_getCompositionHeight())
        const textColor = segment.textColor()
        const black = Qt.colorEqual(textColor, "black")
        const alignment = segment.alignment()
        const created = fieldComponent.createObject(playbackView.transformParentView, {
            x: r.x, y: r.y, width: r.width, height: r.height,
            text: segment.text(),
            textColor: textColor,
            backColor: black ? "#E6E6E6" : "black",
            cursorColor: black ? "black" : "white",
            // The segment's alignment: 0 left, 2 right, otherwise centred.
            horizontalAlignment: alignment === 0 ? TextEdit.AlignLeft
                                 : alignment === 2 ? TextEdit.AlignRight : TextEdit.AlignHCenter,
            fontFamily: segment.fontName(),
            fontStyle: segment.fontStyle(),
            pixelSize: Math.max(1, segment.fontSizeInVideoSize(composition) * playbackView.width
                                   / Math.max(1, composition.width))
        })
        if (!playbackView.enterEditingMode(PlaybackView.EditingText, created, endEditText, segment)) {
            created.destroy()
            return
        }
        _field = created
        created.begin()
    }

    // Ends the entry, applying it when ok; a segment gone meanwhile takes nothing.
    function endEditText(ok) {
        const segment = playbackView.editingModeSegment
        if (!_field)
            return
        if (ok && segment) {
            const text = _field.text
            if (text !== segment.text()) {
                mainController.addUndo()
                mainController.setModified(true)
            }
            segment.setText(text)
            mainController.engine_setTextSegmentText(segment.avId, text)
            const view = mainController.segmentViewBySegment(segment)
            if (view) {
                playbackView.returnRealValue = 1
                playbackView.getScale()
                view.updateSegmentWithScale(playbackView.returnRealValue, false)
            }
            mainController.preparePlay(0)
        }
        _field = null
        playbackView.exitEditingMode()
        playbackView.showToolButtonHelpTip()
    }

    Component {
        id: fieldComponent

        Rectangle {
            id: back

            property alias text: edit.text
            property alias textColor: edit.color
            property color backColor: "black"
            property color cursorColor: "white"
            property alias horizontalAlignment: edit.horizontalAlignment
            property string fontFamily: ""
            property string fontStyle: ""
            property real pixelSize: 20

            function begin() {
                edit.cursorPosition = edit.length
                edit.forceActiveFocus()
            }

            objectName: "textEntryField"
            color: backColor

            Flickable {
                id: flick

                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: edit.contentHeight
                boundsBehavior: Flickable.StopAtBounds

                TextEdit {
                    id: edit

                    objectName: "textEntryEdit"
                    width: flick.width
                    height: Math.max(flick.height, contentHeight)
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    font.family: back.fontFamily
                    font.styleName: back.fontStyle
                    font.pixelSize: back.pixelSize
                    selectByMouse: true
                    cursorDelegate: Rectangle {
                        width: 2
                        color: back.cursorColor

                        SequentialAnimation on opacity {
                            loops: Animation.Infinite
                            PropertyAction { value: 1 }
                            PauseAnimation { duration: 600 }
                            PropertyAction { value: 0 }
                            PauseAnimation { duration: 600 }
                        }
                    }
                    onCursorRectangleChanged: {
                        if (cursorRectangle.y < flick.contentY)
                            flick.contentY = cursorRectangle.y
                        else if (cursorRectangle.y + cursorRectangle.height > flick.contentY + flick.height)
                            flick.contentY = cursorRectangle.y + cursorRectangle.height - flick.height
                    }
                }
            }
        }
    }
}
