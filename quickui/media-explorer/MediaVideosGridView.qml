import QtQuick 2.15

// The videos of one photo-library album (a MediaVideosModel): each cell carries a strip with the video mark (in the
// pickers) and the video's length; a click reports the video's path (empty for the library) and identifier.
MediaGridView {
    id: grid

    signal itemClicked(string videoPath, string videoId)

    objectName: "mediaVideosGrid"
    emptyText: qsTr("No videos")

    delegate: MediaGridCell {
        width: grid.cellEdge
        height: grid.cellEdge
        gridView: grid
        video: true
        assetId: model.id
        duration: model.duration
        draggable: grid.usage === 1
        onClicked: grid.itemClicked(model.path, model.id)

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: 1
            anchors.bottom: parent.bottom
            height: grid.usage === 1 ? 10 : 16
            color: "#80000000"

            Image {
                visible: grid.usage === 0
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 8
                source: "qrc:/images/media-explorer/flag_video"
                sourceSize: Qt.size(30, 16)
            }

            Text {
                objectName: "mediaCellDuration"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                text: util.durationString(Math.floor(model.duration))
                color: "white"
                font.pixelSize: grid.usage === 1 ? 8 : 10
            }
        }
    }
}
