import QtQuick 2.15
import "../customs"

// The row that starts editing the segment's content: a title's text (edit type 1), a drawing (0), a picture's
// replacement (2). Its button is enabled while the pointer lies in the segment.
CommonEditingView {
    id: row

    property int editType: 2

    signal editButtonClicked(var button, int editType)

    function updateValues(segment) {
        editType = segment.type === app.TextSegmentTypeValue ? 1 : segment.type === app.DrawingSegmentTypeValue ? 0 : 2
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = timeInRange
    }

    contentId: 20
    contentComponent: Column {
        spacing: 10

        Text {
            id: label

            anchors.left: parent.left
            text: row.editType === 1 ? qsTr("Text") : row.editType === 0 ? qsTr("Self-Draw") : qsTr("Photo")
            color: "#36C8FF"
            font.pixelSize: 14
        }
        TextButton {
            id: button

            objectName: "inspectorEditButton"
            width: parent.width
            text: row.editType === 1 ? qsTr("Edit Text") : row.editType === 0 ? qsTr("Edit Drawing") : qsTr("Change Photo")
            enabled: row.editingEnabled
            onClicked: row.editButtonClicked(button, row.editType)
        }
    }
}
