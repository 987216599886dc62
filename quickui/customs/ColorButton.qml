import QtQuick 2.15
import QtQuick.Controls 2.15

// A colour swatch to tap, 34 x 34: darker while pressed and when disabled; a (nearly) black swatch gets a thin
// border so that it stands out from the dark panels.
Button {
    id: button

    property color color: "transparent"
    readonly property bool nearlyBlack: color.a > 0 && color.r <= 1 / 256 && color.g <= 1 / 256 && color.b <= 1 / 256

    implicitWidth: 34
    implicitHeight: 34
    padding: 0

    background: Rectangle {
        radius: 5
        color: !button.enabled ? Qt.darker(button.color, 3) : button.down ? Qt.darker(button.color, 2) : button.color
        border.width: button.visualFocus ? 2 : button.nearlyBlack ? 0.5 : 0
        border.color: button.visualFocus ? "#36C8FF" : "#1f2023"
    }

    contentItem: Item {}
}
