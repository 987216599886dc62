import QtQuick 2.15
import QtQuick.Controls 2.15

// A navigation bar's text button: flat, 40 points high, white 17-point text, twice darker while pressed.
ToolButton {
    id: button

    implicitHeight: 40
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    leftPadding: 6
    rightPadding: 6
    font.pixelSize: 17
    hoverEnabled: true
    // A click leaves the keyboard where it was (on the page below); Tab still reaches the button.
    focusPolicy: Qt.TabFocus

    contentItem: Text {
        text: button.text
        font: button.font
        color: button.down ? Qt.darker("white", 2) : "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: "white"
        opacity: button.visualFocus ? 0.22 : button.hovered ? 0.08 : 0
    }
}
