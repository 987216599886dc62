import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// A list of songs or sounds (rows with name, resPath, duration and, for library songs, artist and artwork): the
// artwork or a placeholder, the name, and in full screen (usage 0) the artist or the duration and a play button
// that previews the row. A tap reports itemClicked; in the panel (usage 1) it makes the row current, and a row is
// dragged onto the timeline as a library song (a path of the music library), a file (an absolute path) or a
// built-in sound (any other path).
ListView {
    id: list

    property int usage: 0
    property string errMsg: ""

    signal itemClicked(string musicPath, string title, string artist, string artwork)

    function leavePage() {
        preview.stop()
    }

    function scrollsToTop() {
        scrollAnimation.to = originY
        scrollAnimation.restart()
    }

    // What a drag of the row carries, by the kind of its path.
    function dragDataOf(path, name, artist, duration) {
        if (path.startsWith("ipod-library"))
            return {"media/asset-id": path, "media/asset-type": String(AVMainController.MEDIA_ASSET_TYPE_AUDIO),
                    "media/asset-length": String(duration), "media/asset-title": name,
                    "media/asset-artist": artist}
        if (path.startsWith("/"))
            return {"text/uri-list": util.fileUrl(path)}
        return {"media/resource-asset-path": path, "media/resource-asset-length": String(duration),
                "media/resource-asset-type": String(AVMainController.MEDIA_ASSET_TYPE_AUDIO),
                "media/resource-asset-scale": "1.0"}
    }

    readonly property int _rowHeight: usage === 1 ? (app.devicePad ? 40 : 30) : 65
    readonly property alias preview: preview

    objectName: "musicListView"
    clip: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}
    onContentYChanged: preview.stopWhenScrolledAway()
    onModelChanged: currentIndex = -1

    MusicPreviewPlayer {
        id: preview

        list: list
    }

    NumberAnimation {
        id: scrollAnimation

        target: list
        property: "contentY"
        duration: 500
        easing.type: Easing.InOutQuad
    }

    delegate: Rectangle {
        id: row

        readonly property string path: model.resPath
        readonly property string artistText: model.artist !== undefined ? model.artist : ""
        readonly property string artworkUrl: model.artwork !== undefined ? model.artwork : ""

        width: ListView.view.width
        height: list._rowHeight
        color: drag.pressed || (list.usage === 1 && ListView.isCurrentItem) ? "#2C2E32" : "transparent"

        Item {
            id: thumb

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            height: row.height - 6
            width: height * 1.5

            Image {
                objectName: "musicRowArtwork"
                anchors.fill: parent
                visible: row.artworkUrl !== ""
                source: row.artworkUrl
                sourceSize: Qt.size(128, 128)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }

            Image {
                anchors.fill: parent
                visible: row.artworkUrl === ""
                source: "qrc:/images/media-explorer/audio_placeholder_dark"
                fillMode: Image.PreserveAspectFit
            }
        }

        Text {
            objectName: "musicRowName"
            anchors.left: thumb.right
            anchors.leftMargin: 8
            anchors.right: detail.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: model.name
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: list.usage === 1 ? 13 : 15
            font.bold: list.usage === 0
            maximumLineCount: list.usage === 0 ? 2 : 1
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }

        Text {
            id: detail

            objectName: "musicRowDetail"
            anchors.right: playButton.visible ? playButton.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: list.usage === 0 && row.artistText !== "" ? row.artistText : util.durationString(model.duration)
            textFormat: Text.PlainText
            color: "#8a8a8a"
            font.pixelSize: 12
        }

        MediaDragArea {
            id: drag

            objectName: "musicRow"
            anchors.fill: parent
            draggable: list.usage === 1
            flickable: list
            hotSpotAtPress: true
            mimeData: list.dragDataOf(row.path, model.name, row.artistText, model.duration)
            onTapped: {
                if (list.usage === 1)
                    list.currentIndex = index
                list.itemClicked(row.path, model.name, row.artistText, row.artworkUrl)
            }
        }

        MusicPreviewButton {
            id: playButton

            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: list.usage === 0
            player: preview
            row: row
            path: row.path
        }
    }

    Text {
        objectName: "musicListEmpty"
        parent: list
        anchors.centerIn: parent
        width: parent.width - 20
        visible: list.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No music") + (list.errMsg !== "" ? "\n<" + list.errMsg + ">" : "")
        textFormat: Text.PlainText
        color: "#656565"
        font.pixelSize: 15
    }
}
