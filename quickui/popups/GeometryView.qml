import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../customs"

// A visual segment's placement as numbers: position X and Y (per cent of the frame), width and height scale (per
// cent of the natural size), rotation (degrees), and in perspective mode the offsets of the four corners (per cent).
// The inspector's form (embed) adds the quarter turns, crop, flips, maintain ratio, restore and perspective
// buttons; the popup's form has the ratio lock instead. The view reports in the values' own units (fractions,
// scales, radians): the live signals while a step button is held (between beforeValueChanging and
// afterValueChanging), the Changed signals once a field is committed and differs from its last committed value.
Item {
    id: view

    property bool embed: false
    readonly property real fitHeight: layout.implicitHeight
    property bool lockAspectRatio: false
    readonly property bool isEditing: xField.editing || yField.editing || wField.editing || hField.editing
                                      || rField.editing || cornerX.editing || cornerY.editing
    property bool perspectiveMode: false
    property int currentCornerIndex: 0
    property var cornerOffsets: [Qt.point(0, 0), Qt.point(0, 0), Qt.point(0, 0), Qt.point(0, 0)]
    property bool horizontalFlip: false
    property bool verticalFlip: false

    signal rotationValueChanged(real value)
    signal xValueChanged(real value)
    signal yValueChanged(real value)
    signal widthValueChanged(real value)
    signal heightValueChanged(real value)
    signal widthHeightValueChanged(real widthValue, real heightValue)
    signal cornerOffsetChanged(int cornerIndex, real xOffset, real yOffset)
    signal rotationValueChanging(real value)
    signal xValueChanging(real value)
    signal yValueChanging(real value)
    signal widthValueChanging(real value)
    signal heightValueChanging(real value)
    signal widthHeightValueChanging(real widthValue, real heightValue)
    signal cornerOffsetChanging(int cornerIndex, real xOffset, real yOffset)
    signal beforeValueChanging()
    signal afterValueChanging()
    signal cornerIndexChanged(int index)
    signal cropButtonClicked()
    signal flipHorizontalButtonClicked()
    signal flipVerticalButtonClicked()
    signal maintainAspectRatioButtonClicked()
    signal restoreDefaultButtonClicked()
    signal rotateClockwiseButtonClicked()
    signal rotateCounterClockwiseButtonClicked()
    signal perspectiveButtonClicked()
    signal enteringEditMode()
    signal exitingEditMode()

    // The last committed value of each field, in its shown units.
    property var _committed: ({x: 0, y: 0, w: 100, h: 100, r: 0, cx: 0, cy: 0})

    function setValues(x, y, width, height, rotation) {
        xField.show(x * 100)
        yField.show(y * 100)
        wField.show(width * 100)
        hField.show(height * 100)
        rField.show(util.radiansToDegrees(rotation))
        _committed = {x: xField.value, y: yField.value, w: wField.value, h: hField.value, r: rField.value,
                      cx: cornerX.value, cy: cornerY.value}
    }

    function setFlipValues(hflip, vflip) {
        horizontalFlip = hflip
        verticalFlip = vflip
    }

    function setControlsEnabled(enabled) {
        layout.enabled = enabled
    }

    function getLockAspectRatio() {
        return lockAspectRatio
    }

    function setLockAspectRatio(locked) {
        lockAspectRatio = locked
        if (locked)
            hField.show(wField.value)
    }

    function setPerspectiveMode(enabled) {
        perspectiveMode = enabled
    }

    function setCurrentCornerIndex(index) {
        if (index < 0 || index > 3)
            return
        currentCornerIndex = index
        _showCorner()
    }

    function setCornerOffsetValue(cornerIndex, x, y) {
        if (cornerIndex < 0 || cornerIndex > 3)
            return
        const offsets = cornerOffsets.slice()
        offsets[cornerIndex] = Qt.point(x, y)
        cornerOffsets = offsets
        if (cornerIndex === currentCornerIndex)
            _showCorner()
    }

    function setAllCornerOffsets(list) {
        for (let i = 0; i < 4 && i < list.length; ++i)
            setCornerOffsetValue(i, list[i].x, list[i].y)
    }

    function clearAllInputFocus() {
        view.forceActiveFocus()
        Qt.inputMethod.hide()
    }

    function _showCorner() {
        const offset = cornerOffsets[currentCornerIndex]
        cornerX.show(offset.x * 100)
        cornerY.show(offset.y * 100)
        _committed.cx = cornerX.value
        _committed.cy = cornerY.value
    }

    function _chooseCorner(index) {
        if (index === currentCornerIndex)
            return
        setCurrentCornerIndex(index)
        cornerIndexChanged(index)
    }

    // A field committed: reported when it differs from its last committed value.
    function _commit(key) {
        const fieldOf = {x: xField, y: yField, w: wField, h: hField, r: rField, cx: cornerX, cy: cornerY}
        const v = fieldOf[key].value
        if (v === _committed[key])
            return
        _committed[key] = v
        switch (key) {
        case "r":
            rotationValueChanged(util.degreesToRadians(v))
            break
        case "x":
            xValueChanged(v / 100)
            break
        case "y":
            yValueChanged(v / 100)
            break
        case "w":
        case "h":
            if (lockAspectRatio) {
                const other = key === "w" ? hField : wField
                other.show(v)
                _committed.w = _committed.h = v
                widthHeightValueChanged(Math.abs(v) / 100, Math.abs(v) / 100)
            } else if (key === "w") {
                widthValueChanged(Math.abs(v) / 100)
            } else {
                heightValueChanged(Math.abs(v) / 100)
            }
            break
        default: {
            const offset = Qt.point(cornerX.value / 100, cornerY.value / 100)
            const offsets = cornerOffsets.slice()
            offsets[currentCornerIndex] = offset
            cornerOffsets = offsets
            cornerOffsetChanged(currentCornerIndex, offset.x, offset.y)
        }
        }
    }

    function _live(key, v) {
        switch (key) {
        case "r": rotationValueChanging(util.degreesToRadians(v)); break
        case "x": xValueChanging(v / 100); break
        case "y": yValueChanging(v / 100); break
        case "w":
        case "h":
            if (lockAspectRatio) {
                (key === "w" ? hField : wField).show(v)
                widthHeightValueChanging(Math.abs(v) / 100, Math.abs(v) / 100)
            } else if (key === "w") {
                widthValueChanging(Math.abs(v) / 100)
            } else {
                heightValueChanging(Math.abs(v) / 100)
            }
            break
        default:
            cornerOffsetChanging(currentCornerIndex, cornerX.value / 100, cornerY.value / 100)
        }
    }

    implicitWidth: 300
    implicitHeight: fitHeight

    onIsEditingChanged: Qt.callLater(function () {
        if (view.isEditing)
            view.enteringEditMode()
        else
            view.exitingEditMode()
    })

    // A press on the background while a field is being edited ends the editing.
    MouseArea {
        anchors.fill: parent
        enabled: view.isEditing
        onPressed: view.clearAllInputFocus()
    }

    ColumnLayout {
        id: layout

        width: parent.width
        spacing: 8
        opacity: enabled ? 1 : 0.4

        Text {
            text: qsTr("Geometry")
            color: "#36C8FF"
            font.pixelSize: 14
        }

        // X and W on the left; Y, H and the rotation on the right; the popup's ratio lock between them, as tall as
        // the two rows. Every field keeps the room its widest value needs; what is left is shared, and the lock's text
        // wraps where it gets little (a phone).
        GridLayout {
            id: fields

            readonly property int rightColumn: view.embed ? 1 : 2

            Layout.fillWidth: true
            columns: rightColumn + 1
            columnSpacing: 10
            rowSpacing: 6

            GeometryField {
                id: xField

                objectName: "geometryX"
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.minimumWidth: minimumWidth
                Layout.preferredWidth: minimumWidth
                label: "X"
                onBeforeChanging: view.beforeValueChanging()
                onChanging: view._live("x", value)
                onAfterChanging: view.afterValueChanging()
                onCommitted: view._commit("x")
            }
            TextButton {
                id: lockButton

                objectName: "geometryLockButton"
                visible: !view.embed
                Layout.row: 0
                Layout.column: 1
                Layout.rowSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumWidth: 40
                Layout.preferredWidth: 40
                leftPadding: 8
                rightPadding: 8
                highlighted: view.lockAspectRatio
                text: view.lockAspectRatio ? qsTr("Unlock aspect ratio") : qsTr("Lock aspect ratio")
                contentItem: Text {
                    text: lockButton.text
                    font: lockButton.font
                    color: "white"
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: {
                    view.setLockAspectRatio(!view.lockAspectRatio)
                    if (view.lockAspectRatio)
                        view.heightValueChanged(Math.abs(wField.value) / 100)
                }
            }
            GeometryField {
                id: yField

                objectName: "geometryY"
                Layout.row: 0
                Layout.column: fields.rightColumn
                Layout.fillWidth: true
                Layout.minimumWidth: minimumWidth
                Layout.preferredWidth: minimumWidth
                label: "Y"
                onBeforeChanging: view.beforeValueChanging()
                onChanging: view._live("y", value)
                onAfterChanging: view.afterValueChanging()
                onCommitted: view._commit("y")
            }
            GeometryField {
                id: wField

                objectName: "geometryW"
                Layout.row: 1
                Layout.column: 0
                Layout.fillWidth: true
                Layout.minimumWidth: minimumWidth
                Layout.preferredWidth: minimumWidth
                label: "W"
                minValue: 0
                onBeforeChanging: view.beforeValueChanging()
                onChanging: view._live("w", value)
                onAfterChanging: view.afterValueChanging()
                onCommitted: view._commit("w")
            }
            GeometryField {
                id: hField

                objectName: "geometryH"
                Layout.row: 1
                Layout.column: fields.rightColumn
                Layout.fillWidth: true
                Layout.minimumWidth: minimumWidth
                Layout.preferredWidth: minimumWidth
                label: "H"
                minValue: 0
                onBeforeChanging: view.beforeValueChanging()
                onChanging: view._live("h", value)
                onAfterChanging: view.afterValueChanging()
                onCommitted: view._commit("h")
            }
            GeometryField {
                id: rField

                objectName: "geometryR"
                Layout.row: 2
                Layout.column: fields.rightColumn
                Layout.fillWidth: true
                Layout.minimumWidth: minimumWidth
                Layout.preferredWidth: minimumWidth
                label: "\u2220"
                unit: "\u00B0"
                minValue: -9999.9
                maxValue: 9999.9
                onBeforeChanging: view.beforeValueChanging()
                onChanging: view._live("r", value)
                onAfterChanging: view.afterValueChanging()
                onCommitted: view._commit("r")
            }
        }

        // The inspector's commands.
        Flow {
            Layout.fillWidth: true
            spacing: 6
            visible: view.embed

            Repeater {
                model: [{name: "rotateClockwise", text: qsTr("Rotate Clockwise")},
                        {name: "rotateCounterClockwise", text: qsTr("Rotate Counterclockwise")},
                        {name: "crop", text: qsTr("Crop & Feathering")},
                        {name: "flipHorizontal", text: qsTr("Flip Horizontally")},
                        {name: "flipVertical", text: qsTr("Flip Vertically")},
                        {name: "maintainAspectRatio", text: qsTr("Maintain aspect ratio")},
                        {name: "restoreDefault", text: qsTr("Restore the default")},
                        {name: "perspective", text: qsTr("Perspective (Four-point positioning)")}]

                TextButton {
                    objectName: "geometry_" + modelData.name
                    text: modelData.text
                    font.pixelSize: 12
                    leftPadding: 8
                    rightPadding: 8
                    highlighted: modelData.name === "perspective" ? view.perspectiveMode
                                 : modelData.name === "flipHorizontal" ? view.horizontalFlip
                                 : modelData.name === "flipVertical" ? view.verticalFlip : false
                    onClicked: view[modelData.name + "ButtonClicked"]()
                }
            }
        }

        // The four corners in perspective mode.
        ColumnLayout {
            Layout.fillWidth: true
            visible: view.perspectiveMode
            spacing: 6

            Flow {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: [qsTr("Top Left Corner"), qsTr("Top Right Corner"), qsTr("Bottom Right Corner"),
                            qsTr("Bottom Left Corner")]

                    TextButton {
                        objectName: "geometryCorner" + index
                        text: modelData
                        font.pixelSize: 12
                        leftPadding: 8
                        rightPadding: 8
                        highlighted: view.currentCornerIndex === index
                        onClicked: view._chooseCorner(index)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                GeometryField {
                    id: cornerX

                    objectName: "geometryCornerX"
                    Layout.fillWidth: true
                    label: "X"
                    onBeforeChanging: view.beforeValueChanging()
                    onChanging: view._live("cx", value)
                    onAfterChanging: view.afterValueChanging()
                    onCommitted: view._commit("cx")
                }
                GeometryField {
                    id: cornerY

                    objectName: "geometryCornerY"
                    Layout.fillWidth: true
                    label: "Y"
                    onBeforeChanging: view.beforeValueChanging()
                    onChanging: view._live("cy", value)
                    onAfterChanging: view.afterValueChanging()
                    onCommitted: view._commit("cy")
                }
            }
        }
    }
}
