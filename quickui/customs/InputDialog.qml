import QtQuick 2.15
import QtQuick.Controls 2.15

// A dialog asking for one text, on one line or several. On showing, the entry takes the focus (everything selected
// when selectAll is set); Enter in a one-line entry accepts, Escape rejects; on hiding, the on-screen keyboard goes
// and the focus is dropped. The entries prefer capitals.
Dialog {
    id: dialog

    property string label: qsTr("New item")
    property alias editText: line.text
    property alias editLinesText: lines.text
    property bool selectAll: false
    property bool multiLines: false

    readonly property Item _entry: multiLines ? lines : line

    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 360)
    padding: 16
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        radius: 10
        color: "#2c2e32"
        border.color: "#3a3c41"
    }

    Overlay.modal: Rectangle {
        color: "#66000000"
    }

    onAboutToShow: {
        _entry.forceActiveFocus(Qt.PopupFocusReason)
        if (selectAll)
            _entry.selectAll()
    }
    onAboutToHide: {
        Qt.inputMethod.hide()
        _entry.focus = false
    }

    footer: DialogButtonBox {
        standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
        alignment: Qt.AlignRight
        padding: 16
        topPadding: 0
        spacing: 10
        background: null
        delegate: TextButton {
            objectName: DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole ? "inputDialogOk" : "inputDialogCancel"
            highlighted: DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole
        }
    }

    contentItem: Column {
        spacing: 12

        Label {
            width: parent.width
            text: dialog.label
            color: "white"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }

        TextField {
            id: line

            objectName: "inputDialogLine"
            width: parent.width
            visible: !dialog.multiLines
            color: "white"
            selectionColor: "#36C8FF"
            selectedTextColor: "white"
            selectByMouse: true
            inputMethodHints: Qt.ImhPreferUppercase
            background: EntryBackground { focused: line.activeFocus }
            onAccepted: dialog.accept()
        }

        ScrollView {
            width: parent.width
            height: 100
            visible: dialog.multiLines

            TextArea {
                id: lines

                objectName: "inputDialogLines"
                color: "white"
                selectionColor: "#36C8FF"
                selectedTextColor: "white"
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                inputMethodHints: Qt.ImhPreferUppercase
                background: EntryBackground { focused: lines.activeFocus }
            }
        }
    }
}
