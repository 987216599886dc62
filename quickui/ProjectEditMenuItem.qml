import QtQuick 2.15
import "customs"

// A command of a project's or folder's menu in the projects grid: a text row; destructive commands in red.
PopupMenuItem {
    id: row

    property bool destructive: false

    implicitWidth: label.implicitWidth + 40
    implicitHeight: app.devicePad ? 50 : 40

    contentItem: Text {
        id: label

        text: row.text
        color: row.destructive ? "#ff5a52" : "white"
        font.pixelSize: app.devicePad ? 15 : 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        leftPadding: 10
        rightPadding: 10
        elide: Text.ElideRight
    }
}
