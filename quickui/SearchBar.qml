import QtQuick 2.15
import QtQuick.Controls 2.15

// The search bar of the file lists: a 34-point light field with a magnifier and a grey placeholder, and a clear
// button beside it while the field has the focus or a text. Every change of the text is raised as
// textEdited(text), a return as accepted(text); the clear button empties it, drops the focus and reports cleared().
// Escape does the same.
Item {
    id: bar

    property alias placeholderText: field.placeholderText
    property alias text: field.text
    property alias fontPixelSize: field.font.pixelSize
    readonly property alias fieldHasFocus: field.activeFocus

    signal textEdited(string text)
    signal accepted(string text)
    signal cleared()

    function dropFocus() {
        field.focus = false
    }

    height: 44

    TextField {
        id: field

        objectName: "searchField"
        anchors.left: parent.left
        anchors.leftMargin: 10 + screenObserver.safeAreaLeftMargin
        anchors.right: clear.visible ? clear.left : parent.right
        anchors.rightMargin: clear.visible ? 6 : 10 + screenObserver.safeAreaRightMargin
        anchors.verticalCenter: parent.verticalCenter
        height: 34
        leftPadding: 32
        color: "#1f2023"
        placeholderTextColor: "#8a8a8a"
        selectByMouse: true
        font.pixelSize: 14
        onTextChanged: bar.textEdited(text)
        onAccepted: bar.accepted(text)
        Keys.onEscapePressed: {
            text = ""
            focus = false
            bar.cleared()
        }

        background: Rectangle {
            radius: 5
            color: "#E0E0E0"
            border.width: field.activeFocus ? 2 : 0
            border.color: "#36C8FF"

            Image {
                anchors.left: parent.left
                anchors.leftMargin: 7
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "qrc:/images/media-explorer/giphy_search_icon"
            }
        }
    }

    ToolButton {
        id: clear

        objectName: "searchClear"
        anchors.right: parent.right
        anchors.rightMargin: 8 + screenObserver.safeAreaRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        padding: 3
        visible: field.activeFocus || field.text !== ""
        focusPolicy: Qt.NoFocus
        icon.source: "qrc:/images/media-explorer/giphy_search_cancel_light"
        icon.color: "transparent"
        icon.width: 25
        icon.height: 25
        background: null
        onClicked: {
            field.text = ""
            field.focus = false
            bar.cleared()
        }
    }
}
