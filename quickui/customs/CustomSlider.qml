import QtQuick 2.15
import QtQuick.Controls 2.15

// The standard slider in the application's colours: a 4-point track filled in the tint up to a round white thumb.
// Arrows step it, and so does the wheel once the user has aimed at the slider (WheelAim; else the wheel goes on to
// the panel under it); the fill runs from the leading edge, also right to left.
Slider {
    id: control

    property color tintColor: "#36C8FF"
    property color trackColor: "#191A1C"
    property color thumbColor: "white"
    property int thumbSize: 18

    implicitWidth: 200
    implicitHeight: thumbSize + 8
    padding: 0
    wheelEnabled: false
    onPressedChanged: if (pressed) wheelAim.aim()

    WheelAim {
        id: wheelAim

        control: control
    }

    // Sees the wheel before the slider does, and lets the slider take it only when aimed at.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: {
            control.wheelEnabled = wheelAim.takesWheel()
            wheel.accepted = false
        }
    }

    background: Rectangle {
        x: control.leftPadding + control.thumbSize / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth - control.thumbSize
        height: 4
        radius: 2
        color: control.trackColor

        Rectangle {
            x: control.mirrored ? control.visualPosition * parent.width : 0
            width: (control.mirrored ? 1 - control.visualPosition : control.visualPosition) * parent.width
            height: parent.height
            radius: 2
            color: control.tintColor
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.thumbSize
        height: control.thumbSize
        radius: width / 2
        color: control.pressed ? Qt.darker(control.thumbColor, 1.1) : control.thumbColor
        border.width: control.visualFocus ? 2 : 0
        border.color: control.tintColor
    }
}
