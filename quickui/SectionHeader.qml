import QtQuick 2.15

// A section's header in the settings panels: a 30-point bar with its title in the tint.
Rectangle {
    property alias title: label.text

    width: parent ? parent.width : 0
    height: 30
    color: "#2C2E32"

    Text {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: "#36C8FF"
        font.pixelSize: 14
        elide: Text.ElideRight
    }
}
