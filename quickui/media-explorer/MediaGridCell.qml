import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// One cell of a photo-library grid: the item's thumbnail cropped to the square (made off the GUI thread, kept while
// the cell is recycled until the next one arrives), a mark when the file cannot be read, and the gestures. A click
// reports clicked(); a press held pressAndHoldMs reports held(the global press position) and, once the button is up,
// released(). In the media explorer (draggable) a press held 150 ms and then moved more than 10 points starts a
// drag of the item onto the timeline, carrying "media/asset-id", "media/asset-type", "media/asset-length" and the
// hot spot (the cell's bottom-right corner); a cell whose file cannot be read starts no drag and says why instead.
Item {
    id: cell

    property string assetId: ""
    property bool video: false
    property real duration: 0
    property bool draggable: false
    property int pressAndHoldMs: 500
    property int thumbnailSize: 128
    property GridView gridView: null
    readonly property bool unavailable: thumbnail.thumbnailFailed
    readonly property bool pressed: mouse.pressed
    default property alias overlay: overlayArea.data

    signal clicked()
    signal held(point globalPos)
    signal released()

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ImageView {
        id: thumbnail

        objectName: "mediaCellThumbnail"
        anchors.fill: parent
        anchors.rightMargin: 1
        mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
        requestThumbnailSize: cell.thumbnailSize
        imgId: cell.video ? 0 : cell.assetId
        videoId: cell.video ? cell.assetId : 0
        opacity: mouse.pressed ? 0.85 : 1
        visible: !cell.unavailable
    }

    Text {
        objectName: "mediaCellUnavailable"
        anchors.fill: parent
        anchors.margins: 4
        visible: cell.unavailable
        text: qsTr("Unavailable")
        color: "#656565"
        font.pixelSize: 11
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: overlayArea

        anchors.fill: parent
    }

    // The gestures, the drag of the media panel's cells among them.
    MediaDragArea {
        id: mouse

        objectName: "mediaCell"
        anchors.fill: parent
        draggable: cell.draggable
        grabTarget: thumbnail
        flickable: cell.gridView
        pressAndHoldInterval: cell.pressAndHoldMs
        mimeData: ({
            "media/asset-id": cell.assetId,
            "media/asset-type": String(cell.video ? AVMainController.MEDIA_ASSET_TYPE_VIDEO
                                                  : AVMainController.MEDIA_ASSET_TYPE_PICTURE),
            "media/asset-length": String(cell.video ? cell.duration : 0)
        })
        // A cell whose file cannot be read has nothing to drop: it says why instead.
        droppable: !cell.unavailable
        onDragRefused: app.showTextMessage(cell.video ? util.mediaProblem(cell.assetId, true)
                                                      : util.pictureProblem(cell.assetId, false, true))
        onTapped: cell.clicked()
        onPressAndHoldAt: cell.held(globalPos)
        onReleased: cell.released()
        onCanceled: cell.released()
    }
}
