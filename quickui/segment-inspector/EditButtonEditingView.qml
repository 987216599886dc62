import QtQuick 2.15
import "../customs"

// The row that starts editing the segment's content: a title's text (edit type 1), a drawing (0), a picture's
// replacement (2). Its button is enabled while the pointer lies in the segment.
CommonEditingView {
    id: row

    property int editType: 2

    signal editButtonClicked(var button, int editType)

    function updateValues(segment) {
        if (segment.type === app.TextSegmentTypeValue) {
            editType = 1
            contentView.title = qsTr("Text")
            contentView.buttonText = qsTr("Edit Text")
        } else if (segment.type === app.DrawingSegmentTypeValue) {
            editType = 0
            contentView.title = qsTr("Self-Draw")
            contentView.buttonText = qsTr("Edit Drawing")
        } else {
            editType = 2
            contentView.title = qsTr("Photo")
            contentView.buttonText = qsTr("Change Photo")
        }
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = timeInRange
    }

    contentId: 20
    contentComponent: Column {
        property alias title: label.text
        property alias buttonText: button.text

        spacing: 10

        Text {
            id: label

            color: "#36C8FF"
            font.pixelSize: 14
        }
        TextButton {
            id: button

            objectName: "inspectorEditButton"
            width: parent.width
            enabled: row.editingEnabled
            onClicked: row.editButtonClicked(button, row.editType)
        }
    }
}
