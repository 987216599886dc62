import QtQuick 2.15
import QtQuick.Controls 2.15

// A rounded text button of the dark panels: the tint when highlighted (the default choice), a quiet grey otherwise;
// dimmed, text and all, while disabled.
Button {
    id: button

    implicitHeight: 34
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: 15

    background: Rectangle {
        radius: 5
        color: {
            var base = button.highlighted ? "#36C8FF" : "#3a3c41"
            return button.down ? Qt.darker(base, 1.3) : button.hovered ? Qt.lighter(base, 1.1) : base
        }
        border.width: button.visualFocus ? 2 : 0
        border.color: "white"
        opacity: button.enabled ? 1 : 0.4
    }

    contentItem: Text {
        text: button.text
        font: button.font
        color: "white"
        opacity: button.enabled ? 1 : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
