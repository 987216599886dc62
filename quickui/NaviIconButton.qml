import QtQuick 2.15
import QtQuick.Controls 2.15

// A navigation bar's icon button: flat, 40 x 40, a white 24-point icon, twice darker while pressed.
ToolButton {
    id: button

    implicitWidth: 40
    implicitHeight: 40
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    padding: 0
    display: AbstractButton.IconOnly
    icon.width: 24
    icon.height: 24
    icon.color: down ? Qt.darker("white", 2) : "white"
    hoverEnabled: true
    // A click leaves the keyboard where it was (on the page below); Tab still reaches the button.
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: 8
        color: "white"
        opacity: button.visualFocus ? 0.22 : button.hovered ? 0.08 : 0
    }
}
