import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The first page of an album picker: one row per album of the model with its cover (the newest item, cropped to
// the square), its title and its count, and a disclosure arrow. rowClicked(index) reports a tap.
ListView {
    id: list

    property var albumsModel: null
    property bool videos: false
    property int usage: 0
    property string errMsg: ""
    property bool loading: false

    signal rowClicked(int index)

    // Lists the model's albums again (after each listing).
    function refresh() {
        rows.clear()
        var titles = albumsModel.getFolderList()
        var covers = videos ? albumsModel.getFolderVideoIdList() : albumsModel.getFolderImageIdList()
        for (var i = 0; i < titles.length; ++i) {
            rows.append({ title: titles[i], cover: covers[i],
                          count: videos ? albumsModel.videoCountInFolder(i) : albumsModel.imageCountInFolder(i) })
        }
    }

    readonly property int _rowHeight: usage === 1 ? (app.devicePad ? 40 : 30)
                                    : app.devicePad ? 55 : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 55 : 70)

    objectName: "mediaAlbumList"
    clip: true
    model: ListModel { id: rows }

    delegate: Item {
        width: list.width
        height: list._rowHeight

        ImageView {
            id: cover

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 8
            height: width
            mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
            requestThumbnailSize: width
            imgId: list.videos ? 0 : model.cover
            videoId: list.videos ? model.cover : 0
        }

        Column {
            anchors.left: cover.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter

            Text {
                anchors.left: parent.left
                text: model.title
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: list.usage === 1 ? 14 : 15
            }
            Text {
                anchors.left: parent.left
                text: model.count
                color: "#656565"
                font.pixelSize: list.usage === 1 ? 8 : 10
            }
        }

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: ">"
            color: "#656565"
            rotation: list.LayoutMirroring.enabled ? 180 : 0
        }

        MouseArea {
            objectName: "mediaAlbumRow"
            anchors.fill: parent
            onClicked: list.rowClicked(index)
        }
    }

    Text {
        anchors.centerIn: parent
        visible: rows.count === 0 && !list.loading
        horizontalAlignment: Text.AlignHCenter
        text: (list.videos ? qsTr("No videos") : qsTr("No images"))
              + (list.errMsg !== "" ? "\n<" + list.errMsg + ">" : "")
        color: "#656565"
        font.pixelSize: 15
    }
}
