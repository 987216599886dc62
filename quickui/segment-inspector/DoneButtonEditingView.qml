import QtQuick 2.15
import "../customs"

// The inspector's row while the preview is busy (cropping, editing the text, drawing): its title and "Done".
CommonEditingView {
    id: row

    signal doneButtonClicked()

    function setTitle(title) {
        contentView.title = title
    }

    contentId: 10
    contentComponent: Column {
        property alias title: label.text

        spacing: 10

        Text {
            id: label

            anchors.left: parent.left
            color: "#36C8FF"
            font.pixelSize: 14
        }
        TextButton {
            objectName: "inspectorDoneButton"
            width: parent.width
            highlighted: true
            text: qsTr("Done")
            onClicked: row.doneButtonClicked()
        }
    }
}
