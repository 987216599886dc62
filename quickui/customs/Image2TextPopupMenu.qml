import QtQuick 2.15
import QtQuick.Controls 2.15

// A scrollable menu of photo-library entries: a thumbnail cropped to fill, a title and a grey subtitle one point
// smaller. The thumbnail is fetched by picture id or video id at its own width.
PopupListMenu {
    id: menu

    readonly property int imageSize: itemHeight

    itemHeight: 50

    function addCommand(cmdId, text, text2) {
        model.append({ cmdId: cmdId, text: text, text2: text2, imgId: "", videoId: "" })
        var index = model.count - 1
        maxItemWidth = Math.max(maxItemWidth, Math.max(textAdvance(text, fontSize), textAdvance(text2, fontSize - 1))
                                              + imageSize + 30)
        return {
            itemImgId: function () { return model.get(index).imgId },
            itemVideoId: function () { return model.get(index).videoId }
        }
    }

    function setItemImage(index, imgId, videoId) {
        model.setProperty(index, "imgId", imgId ? String(imgId) : "")
        model.setProperty(index, "videoId", videoId ? String(videoId) : "")
    }

    delegate: PopupMenuItem {
        id: row

        objectName: "menuCommand" + model.cmdId
        cmdId: model.cmdId
        width: ListView.view.width
        height: menu.itemHeight
        selectedBackColor: menu.selectedBackColor
        onClicked: menu.chooseCommand(cmdId)
        onActiveFocusChanged: if (activeFocus) ListView.view.currentIndex = index

        contentItem: Row {
            spacing: 10

            Loader {
                width: menu.imageSize
                height: menu.imageSize
                source: "MenuThumbnail.qml"
                onLoaded: {
                    item.imgId = Qt.binding(function () { return model.imgId })
                    item.videoId = Qt.binding(function () { return model.videoId })
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    anchors.left: parent.left
                    text: model.text
                    textFormat: Text.PlainText
                    color: row.enabled ? "white" : "#66ffffff"
                    font.pixelSize: menu.fontSize
                }
                Text {
                    anchors.left: parent.left
                    text: model.text2
                    textFormat: Text.PlainText
                    color: "#656565"
                    font.pixelSize: menu.fontSize - 1
                }
            }
        }
    }
}
