import QtQuick 2.15
import "../customs"

// The paging grid of the GIF search: one cell per row of a GiphyGifsListModel, its animated thumbnail over a
// placeholder until it plays. Cells are as wide as the built-in pictures' (ten or six a row of the content width in
// the panel, six or four in full screen) and as high as wide plus the difference of the two spacings. A tap makes the
// cell current (panel only) and reports itemClicked(id, url); in the panel (usage 1) a cell is also dragged onto the
// timeline, carrying the item, its cached file when it has one and its estimated length. While loading, a spinner
// sits at the top of an empty grid or at the bottom of a filled one.
GridView {
    id: grid

    property int usage: 0
    property real defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    property bool loading: true

    signal itemClicked(string id, string url)

    readonly property int _columnSpacing: usage === 1 ? 10 : 20
    readonly property int _lineSpacing: 20

    function leavePage() {
    }

    // How many cells a page holds; the model asks that many per request.
    function cellNumberInPage() {
        return ((width - leftMargin - rightMargin) / cellWidth) * (height / cellHeight + 1)
    }

    function scrollsToTop() {
        if (contentY === originY - topMargin)
            return
        scrollAnimation.to = originY - topMargin
        scrollAnimation.restart()
    }

    objectName: "gifImagesGrid"
    clip: true
    currentIndex: -1
    leftMargin: _columnSpacing / 2
    rightMargin: _columnSpacing / 2
    topMargin: _lineSpacing / 2
    bottomMargin: _lineSpacing / 2 + (loading && count > 0 ? 40 : 0)
    cellWidth: usage === 1 ? (defaultContentWidth - _columnSpacing) / (app.devicePad ? 10 : 6)
                           : app.devicePad ? (width - _columnSpacing) / 6
                                           : (app.screenSizeRegardlessDeviceOrientation.width - _columnSpacing) / 4
    cellHeight: cellWidth + _lineSpacing - _columnSpacing
    onModelChanged: currentIndex = -1

    NumberAnimation {
        id: scrollAnimation

        target: grid
        property: "contentY"
        duration: 500
        easing.type: Easing.InOutQuad
    }

    delegate: Item {
        id: cell

        readonly property string gifId: model.id
        readonly property string gifUrl: model.url

        function dragData() {
            const length = thumbnail.frameCount * 0.033
            console.log("Estimate gif length " + length)
            return {"media/giphy-gif-id": gifId,
                    "media/giphy-gif-path": grid.model.getGifFilePathById(gifId),
                    "media/giphy-gif-url": gifUrl,
                    "media/giphy-gif-length": String(length),
                    "media/giphy-gif-scale": "0.5"}
        }

        objectName: "gifCell-" + gifId
        width: grid.cellWidth
        height: grid.cellHeight

        Rectangle {
            id: face

            x: grid._columnSpacing / 2
            y: grid._lineSpacing / 2
            width: cell.width - grid._columnSpacing
            height: cell.height - grid._lineSpacing
            color: press.pressed || (grid.usage === 1 && grid.currentIndex === index) ? "#2C2E32" : "transparent"

            Image {
                anchors.fill: parent
                visible: thumbnail.status !== AnimatedImage.Ready
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(width, height)
                source: "qrc:/images/media-explorer/giphy_placeholder_dark"
            }

            AnimatedImage {
                id: thumbnail

                objectName: "gifThumbnail"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                cache: false
                source: model.thumb
            }
        }

        MediaDragArea {
            id: press

            anchors.fill: parent
            grabTarget: face
            flickable: grid
            draggable: grid.usage === 1
            onPressedChanged: if (pressed) mimeData = cell.dragData()
            onTapped: {
                if (grid.usage === 1)
                    grid.currentIndex = index
                grid.itemClicked(cell.gifId, cell.gifUrl)
            }
        }
    }

    Text {
        objectName: "gifImagesEmpty"
        parent: grid
        anchors.centerIn: parent
        visible: grid.count === 0 && !grid.loading
        text: qsTr("No images")
        color: "#656565"
        font.pixelSize: 15
    }

    CocoaBusyIndicator {
        objectName: "gifImagesLoading"
        parent: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: grid.count === 0 ? 10 : grid.height - height - 5
        width: 30
        height: 30
        lines: 8
        running: grid.loading
    }
}
