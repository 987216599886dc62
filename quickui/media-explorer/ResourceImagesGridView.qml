import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The grid of built-in pictures (the stickers of one category): one cell per item of the model (resPath, thumb),
// its thumbnail fitted. Cells are ten or six a row of the content width in the panel (usage 1), six or four a row
// in full screen (usage 0), and as high as wide plus the difference of the two spacings. A tap makes the cell
// current (panel only) and reports itemClicked with the full picture's path; in the panel a cell is also dragged
// onto the timeline, as a picture at half scale.
GridView {
    id: grid

    property int usage: 0
    property real defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width

    signal itemClicked(string imagePath)

    readonly property int _columnSpacing: usage === 1 ? 10 : 20
    readonly property int _lineSpacing: 20

    function leavePage() {
    }

    function scrollsToTop() {
        scrollAnimation.to = originY - topMargin
        scrollAnimation.restart()
    }

    objectName: "resourceImagesGrid"
    clip: true
    currentIndex: -1
    leftMargin: _columnSpacing / 2 + (usage === 0 && !app.devicePad ? screenObserver.safeAreaLeftMargin : 0)
    rightMargin: _columnSpacing / 2 + (usage === 0 && !app.devicePad ? screenObserver.safeAreaRightMargin : 0)
    topMargin: _lineSpacing / 2
    bottomMargin: _lineSpacing / 2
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

        readonly property string resPath: model.resPath

        objectName: "stickerCell"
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
                objectName: "stickerThumbnail"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                source: model.thumb
            }
        }

        MediaDragArea {
            id: press

            anchors.fill: parent
            grabTarget: face
            flickable: grid
            draggable: grid.usage === 1
            mimeData: ({"media/resource-asset-path": cell.resPath, "media/resource-asset-length": "0",
                        "media/resource-asset-type": String(AVMainController.MEDIA_ASSET_TYPE_PICTURE),
                        "media/resource-asset-scale": "0.5"})
            onTapped: {
                if (grid.usage === 1)
                    grid.currentIndex = index
                grid.itemClicked(cell.resPath)
            }
        }
    }

    Text {
        objectName: "resourceImagesEmpty"
        parent: grid
        anchors.centerIn: parent
        visible: grid.count === 0
        text: qsTr("No images")
        color: "#656565"
        font.pixelSize: 15
    }
}
