import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import ".."

// The application's local files of one media class (filter "image/*", "video/*" or "audio/*"), newest first, with a
// search field that narrows the list at every keystroke. Rows show the thumbnail, the name and, but for pictures,
// the duration. A tap reports itemClicked with the file and its thumbnail; a press held 500 ms reports
// itemLongPressed, the release itemReleased. In the panel (usage 1) a row is made current when tapped and can be
// dragged onto the timeline as a file URL; in full screen (usage 0) sounds have a play button that previews them.
// The list is read again when the application returns to the foreground.
Item {
    id: view

    property int usage: 0
    property alias filter: filesModel.filter
    property alias searchKeywords: filesModel.searchKeywords
    property alias currentIndex: list.currentIndex
    readonly property alias contentY: list.contentY
    readonly property alias contentHeight: list.contentHeight
    readonly property alias filesModel: filesModel

    signal itemClicked(string file, var thumbImage)
    signal itemLongPressed(string file, var thumbImage, var pos)
    signal itemReleased()

    readonly property int _rowHeight: usage === 1 ? (app.devicePad ? 40 : 30) : 65

    function leavePage() {
        preview.stop()
    }

    function scrollsToTop() {
        scrollAnimation.to = list.originY
        scrollAnimation.restart()
    }

    objectName: "localFilesView"
    onFilterChanged: list.currentIndex = -1

    LocalFilesModel {
        id: filesModel

        onSearchKeywordsChanged: if (search.text !== searchKeywords) search.text = searchKeywords
    }

    Connections {
        target: app

        function onAppBringToForeground() { filesModel.refresh() }
    }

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

    SearchBar {
        id: search

        objectName: "localFilesSearch"
        width: parent.width
        height: view.usage === 1 && !app.devicePad ? 35 : 44
        placeholderText: qsTr("Search files")
        onTextEdited: filesModel.searchKeywords = text
    }

    ListView {
        id: list

        objectName: "localFilesList"
        anchors.top: search.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: filesModel
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        onContentYChanged: preview.stopWhenScrolledAway()

        TapHandler {
            onPressedChanged: if (pressed) search.dropFocus()
        }

        delegate: Rectangle {
            id: row

            readonly property string path: model.path

            width: ListView.view.width
            height: view._rowHeight
            color: drag.pressed || (view.usage === 1 && ListView.isCurrentItem) ? "#2C2E32" : "transparent"

            ImageView {
                id: thumb

                objectName: "localFileThumbnail"
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                height: row.height - 6
                width: height * 1.5
                mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
                image: model.img
            }

            Text {
                objectName: "localFileName"
                anchors.left: thumb.right
                anchors.leftMargin: 8
                anchors.right: detail.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: view.usage === 1 ? 13 : 15
                font.bold: view.usage === 0
                maximumLineCount: view.usage === 0 ? 2 : 1
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }

            Text {
                id: detail

                objectName: "localFileDuration"
                anchors.right: playButton.visible ? playButton.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: filesModel.filter !== "image/*"
                text: util.durationString(model.duration)
                color: "#8a8a8a"
                font.pixelSize: 12
            }

            MediaDragArea {
                id: drag

                objectName: "localFileRow"
                anchors.fill: parent
                draggable: view.usage === 1
                flickable: list
                hotSpotAtPress: true
                pressAndHoldInterval: 500
                mimeData: ({"text/uri-list": util.fileUrl(row.path)})
                onTapped: {
                    if (view.usage === 1)
                        list.currentIndex = index
                    view.itemClicked(row.path, filesModel.getImageAtIndex(index))
                }
                onPressAndHoldAt: view.itemLongPressed(row.path, filesModel.getImageAtIndex(index), globalPos)
                onReleased: view.itemReleased()
                onCanceled: view.itemReleased()
            }

            MusicPreviewButton {
                id: playButton

                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: view.usage === 0 && filesModel.filter === "audio/*"
                player: preview
                row: row
                path: row.path
            }
        }
    }

    Text {
        objectName: "localFilesEmpty"
        anchors.centerIn: list
        visible: list.count === 0
        text: qsTr("No files")
        color: "#656565"
        font.pixelSize: 15
    }
}
