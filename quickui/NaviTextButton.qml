import QtQuick 2.15
import QtQuick.Controls 2.15

// A text button of the frame's bars (navigation bars, the destination picker's tool bar): flat, 40 points high,
// 17-point text in textColor (white unless set), twice darker while pressed, dimmed while disabled.
ToolButton {
    id: button

    property color textColor: "white"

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
        color: button.down ? Qt.darker(button.textColor, 2) : button.textColor
        opacity: button.enabled ? 1 : 0.35
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: 8
        color: "white"
        opacity: button.visualFocus ? 0.22 : button.hovered ? 0.08 : 0
    }
}
