import QtQuick 2.15
import QtQuick.Controls 2.15

// The free colour picker: a hue-saturation map with a ring marker, below it the brightness gradient from the chosen
// hue at full brightness to black with a bar marker, a swatch of the colour, and "Choose" and "Cancel". Drag on the
// map or the gradient with a finger or the mouse; from the keyboard the arrows move the ring (left and right the
// hue, up and down the saturation), Page Up and Page Down the brightness, Enter chooses.
Item {
    id: picker

    property color color: "transparent"
    property real currentHue: 0
    property real currentSaturation: 0
    property real currentBrightness: 1
    readonly property color gradientColor: Qt.hsva(currentHue, currentSaturation, 1, 1)

    signal selectButtonClicked(color color)
    signal cancelButtonClicked()

    function _readColor() {
        currentHue = app.getHueF(color)
        currentSaturation = app.getSaturationF(color)
        currentBrightness = app.getBrightnessF(color)
    }

    function _setHueSaturation(hue, saturation) {
        currentHue = Math.max(0, Math.min(1, hue))
        currentSaturation = Math.max(0, Math.min(1, saturation))
        color = Qt.hsva(currentHue, currentSaturation, currentBrightness, 1)
    }

    function _setBrightness(brightness) {
        currentBrightness = Math.max(0, Math.min(1, brightness))
        color = Qt.hsva(currentHue, currentSaturation, currentBrightness, 1)
    }

    implicitWidth: 300
    implicitHeight: 420
    focus: true

    Component.onCompleted: _readColor()
    Keys.onLeftPressed: _setHueSaturation(currentHue - 0.01, currentSaturation)
    Keys.onRightPressed: _setHueSaturation(currentHue + 0.01, currentSaturation)
    Keys.onUpPressed: _setHueSaturation(currentHue, currentSaturation + 0.01)
    Keys.onDownPressed: _setHueSaturation(currentHue, currentSaturation - 0.01)
    Keys.onReturnPressed: selectButtonClicked(color)
    Keys.onEnterPressed: selectButtonClicked(color)
    Keys.onPressed: {
        if (event.key === Qt.Key_PageUp)
            _setBrightness(currentBrightness + 0.05)
        else if (event.key === Qt.Key_PageDown)
            _setBrightness(currentBrightness - 0.05)
        else
            return
        event.accepted = true
    }

    Column {
        anchors.fill: parent
        spacing: 14

        Image {
            id: map

            objectName: "colorPickerMap"
            width: parent.width
            height: parent.height - 14 * 3 - gradient.height - swatchRow.height - buttons.height
            source: "qrc:/images/color_map.svg"
            sourceSize: Qt.size(width, height)
            fillMode: Image.Stretch

            Rectangle {
                x: picker.currentHue * map.width - width / 2
                y: (1 - picker.currentSaturation) * map.height - height / 2
                width: 30
                height: 30
                radius: 15
                color: "transparent"
                border.width: 3
                border.color: "white"

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: width / 2
                    color: "transparent"
                    border.width: 1
                    border.color: "#66000000"
                }
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                function pick(mouse) {
                    picker._setHueSaturation(mouse.x / map.width, 1 - mouse.y / map.height)
                }
                onPressed: { picker.forceActiveFocus(Qt.MouseFocusReason); pick(mouse) }
                onPositionChanged: pick(mouse)
            }
        }

        Rectangle {
            id: gradient

            objectName: "colorPickerGradient"
            width: parent.width
            height: 30
            radius: 5
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: picker.gradientColor }
                GradientStop { position: 1; color: "black" }
            }

            Rectangle {
                x: Math.max(0, Math.min(gradient.width - width, (1 - picker.currentBrightness) * gradient.width - width / 2))
                y: -3
                width: 6
                height: gradient.height + 6
                radius: 3
                color: "white"
                border.width: 1
                border.color: "#66000000"
            }

            MouseArea {
                anchors.fill: parent
                preventStealing: true
                function pick(mouse) {
                    picker._setBrightness(1 - mouse.x / gradient.width)
                }
                onPressed: { picker.forceActiveFocus(Qt.MouseFocusReason); pick(mouse) }
                onPositionChanged: pick(mouse)
                onWheel: picker._setBrightness(picker.currentBrightness + (wheel.angleDelta.y > 0 ? 0.05 : -0.05))
            }
        }

        Row {
            id: swatchRow

            spacing: 10

            Rectangle {
                width: 44
                height: 30
                radius: 5
                color: picker.color
                border.width: 1
                border.color: "#3a3c41"
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: picker.color.toString().toUpperCase()
                color: "#c8c8c8"
                font.pixelSize: 14
            }
        }

        Row {
            id: buttons

            anchors.right: parent.right
            spacing: 10

            TextButton {
                objectName: "colorPickerCancel"
                text: qsTr("Cancel")
                onClicked: picker.cancelButtonClicked()
            }
            TextButton {
                objectName: "colorPickerChoose"
                text: qsTr("Choose")
                highlighted: true
                onClicked: picker.selectButtonClicked(picker.color)
            }
        }
    }
}
