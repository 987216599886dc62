import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the projects grid's editing toolbar: an icon over a short label, dimmed while disabled, lit while
// pressed, hovered or on the keyboard.
ToolButton {
    id: button

    property url iconSource

    // Wider than 80 only for a label that needs it.
    implicitWidth: Math.max(80, label.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 50
    padding: 4
    hoverEnabled: true
    // A click leaves the keyboard on the grid; Tab still reaches the button.
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.35

    contentItem: Column {
        spacing: 2

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: button.iconSource
        }

        Text {
            id: label

            width: parent.width
            text: button.text
            color: button.down ? "#36C8FF" : "white"
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: 8
        color: "white"
        opacity: button.visualFocus ? 0.22 : button.hovered ? 0.08 : 0
    }
}
