import QtQuick 2.15
import QtQuick.Controls 2.15

// The red "Delete" button of a file row while its list is being edited.
Button {
    id: button

    objectName: "rowDelete"
    implicitWidth: 70
    implicitHeight: 30
    text: qsTr("Delete")

    background: Rectangle {
        radius: 5
        color: button.down ? Qt.darker("#e0433b", 1.3) : "#e0433b"
        border.width: button.visualFocus ? 2 : 0
        border.color: "white"
    }

    contentItem: Text {
        text: button.text
        color: "white"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
