import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// One cell of a photo-library grid: the item's thumbnail cropped to the square (made off the GUI thread, kept while
// the cell is recycled until the next one arrives), a mark when the file cannot be read, and the gestures. A click
// reports clicked(); a press held pressAndHoldMs reports held(the global press position) and, once the button is up,
// released(). In the media explorer (draggable) a press held 150 ms and then moved more than 10 points starts a
// drag of the item onto the timeline, carrying "media/asset-id", "media/asset-type", "media/asset-length" and the
// hot spot (the cell's bottom-right corner); a cell whose file cannot be read starts no drag and says why instead.
Item {
    id: cell

    property string assetId: ""
    property bool video: false
    property real duration: 0
    property bool draggable: false
    property int pressAndHoldMs: 500
    property int thumbnailSize: 128
    property GridView gridView: null
    readonly property bool unavailable: thumbnail.thumbnailFailed
    readonly property bool pressed: mouse.pressed
    default property alias overlay: overlayArea.data

    signal clicked()
    signal held(point globalPos)
    signal released()

    // 0 idle, 1 armed (held 150 ms), 2 grabbing the drag picture, 3 dragging.
    property int _dragState: 0
    property point _pressPos: Qt.point(0, 0)
    property var _dragGrab: null

    function _startDrag() {
        // A cell whose file cannot be read has nothing to drop: it says why instead.
        if (unavailable) {
            _endDrag()
            app.showTextMessage(video ? util.mediaProblem(assetId, true) : util.pictureProblem(assetId, false, true))
            return
        }
        _dragState = 2
        thumbnail.grabToImage(function (result) {
            if (cell._dragState !== 2)
                return
            cell._dragGrab = result
            dragProxy.Drag.imageSource = result.url
            dragProxy.Drag.hotSpot = Qt.point(cell.width, cell.height)
            cell._dragState = 3
            dragProxy.Drag.active = true
        })
    }

    function _endDrag() {
        var dropped = _dragState === 3
        _dragState = 0
        _dragGrab = null
        if (gridView)
            gridView.interactive = true
        if (dropped)
            dragProxy.Drag.active = false
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ImageView {
        id: thumbnail

        objectName: "mediaCellThumbnail"
        anchors.fill: parent
        anchors.rightMargin: 1
        mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
        requestThumbnailSize: cell.thumbnailSize
        imgId: cell.video ? 0 : cell.assetId
        videoId: cell.video ? cell.assetId : 0
        opacity: mouse.pressed ? 0.85 : 1
        visible: !cell.unavailable
    }

    Text {
        objectName: "mediaCellUnavailable"
        anchors.fill: parent
        anchors.margins: 4
        visible: cell.unavailable
        text: qsTr("Unavailable")
        color: "#656565"
        font.pixelSize: 11
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: overlayArea

        anchors.fill: parent
    }

    Item {
        id: dragProxy

        anchors.fill: parent
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.mimeData: ({
            "media/asset-id": cell.assetId,
            "media/asset-type": String(cell.video ? AVMainController.MEDIA_ASSET_TYPE_VIDEO
                                                  : AVMainController.MEDIA_ASSET_TYPE_PICTURE),
            "media/asset-length": String(cell.video ? cell.duration : 0),
            "data/hotspot-x": String(cell.width),
            "data/hotspot-y": String(cell.height)
        })
        Drag.onDragFinished: cell._endDrag()
    }

    Timer {
        id: armDrag

        interval: 150
        onTriggered: {
            if (!mouse.pressed || !cell.draggable)
                return
            cell._dragState = 1
            if (cell.gridView)
                cell.gridView.interactive = false
        }
    }

    MouseArea {
        id: mouse

        objectName: "mediaCell"
        anchors.fill: parent
        pressAndHoldInterval: cell.pressAndHoldMs
        onPressed: {
            cell._pressPos = Qt.point(mouse.x, mouse.y)
            armDrag.restart()
        }
        onPositionChanged: {
            if (cell._dragState === 1 && (Math.abs(mouse.x - cell._pressPos.x) > 10
                                          || Math.abs(mouse.y - cell._pressPos.y) > 10))
                cell._startDrag()
        }
        onClicked: if (cell._dragState === 0) cell.clicked()
        onPressAndHold: {
            if (cell._dragState <= 1)
                cell.held(mapToGlobal(mouse.x, mouse.y))
        }
        onReleased: {
            armDrag.stop()
            if (cell._dragState !== 3)
                cell._endDrag()
            cell.released()
        }
        onCanceled: {
            armDrag.stop()
            if (cell._dragState !== 3)
                cell._endDrag()
            cell.released()
        }
    }
}
