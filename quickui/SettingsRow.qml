import QtQuick 2.15
import QtQuick.Controls 2.15

// One row of the settings panels: a title with an optional second line, indented by 15 points and the safe area,
// darker while pressed, ringed while the keyboard is on it; a tap, Space or Enter raises clicked(). What stands at
// the row's end (a value, a switch, a swatch) is declared inside it, anchored to its right.
AbstractButton {
    id: row

    property string title: ""
    property string detail: ""
    // Room kept free at the end for the row's own control.
    property real trailingRoom: 90

    width: parent ? parent.width : 0
    // Room for a title of two lines over a detail of three, where a language needs them.
    height: Math.max(80, texts.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: row.down ? "#2C2E32" : row.hovered ? "#26282c" : "transparent"
        border.width: row.visualFocus ? 1 : 0
        border.color: "#36C8FF"
    }

    contentItem: Item {}

    Column {
        id: texts

        anchors.left: parent.left
        anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
        anchors.right: parent.right
        anchors.rightMargin: row.trailingRoom
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            width: parent.width
            text: row.title
            horizontalAlignment: Text.AlignLeft
            color: "white"
            font.pixelSize: 15
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            visible: row.detail !== ""
            text: row.detail
            horizontalAlignment: Text.AlignLeft
            color: "#A2A2A2"
            font.pixelSize: 12
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
