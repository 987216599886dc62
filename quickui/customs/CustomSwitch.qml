import QtQuick 2.15
import QtQuick.Controls 2.15

// The standard switch in the application's colours, 48 x 26: the knob slides between the ends in 200 ms (mirrored
// right to left) and the track turns to the tint when on. Each animation can be switched off.
Switch {
    id: control

    property color tintColor: "#36C8FF"
    property color thumbColor: "white"
    property color trackColor: "#2C2E32"
    property bool colorAnimationEnabled: true
    property bool operationAnimationEnabled: true

    implicitWidth: 48
    implicitHeight: 26
    padding: 0
    spacing: 0

    indicator: Rectangle {
        width: 48
        height: 26
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter
        color: control.checked ? control.tintColor : control.trackColor
        border.width: control.visualFocus ? 2 : 0
        border.color: Qt.lighter(control.tintColor, 1.3)

        Behavior on color {
            enabled: control.colorAnimationEnabled
            ColorAnimation { duration: app.animationEnabled ? 200 : 0 }
        }

        Rectangle {
            readonly property real inset: (parent.height - height) / 2
            readonly property bool atEnd: control.checked !== control.mirrored

            x: atEnd ? parent.width - width - inset : inset
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            radius: height / 2
            color: control.down ? Qt.darker(control.thumbColor, 1.1) : control.thumbColor

            Behavior on x {
                enabled: control.operationAnimationEnabled
                NumberAnimation { duration: app.animationEnabled ? 200 : 0; easing.type: Easing.InOutQuad }
            }
        }
    }

    contentItem: Item {}
}
