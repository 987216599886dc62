import QtQuick 2.15
import "../customs"

// A movie's utilities: the picture under the pointer grabbed as a new picture segment.
CommonEditingView {
    id: row

    signal grabImageButtonClicked()

    function updateValues(segment) {}

    function updateControls(frameShown, timeInRange) {
        editingEnabled = timeInRange
    }

    contentId: 170
    contentComponent: Column {
        spacing: 10

        Text {
            anchors.left: parent.left
            color: "#36C8FF"
            font.pixelSize: 14
            text: qsTr("Video Utilities")
        }
        TextButton {
            objectName: "inspectorGrabImageButton"
            enabled: row.editingEnabled
            text: qsTr("Grab image from video")
            onClicked: row.grabImageButtonClicked()
        }
    }
}
