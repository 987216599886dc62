import QtQuick 2.15

// The built-in stickers: a row of category chips over the sticker grid of the chosen category (tagIndex). A tapped
// sticker is reported with itemClicked and the full picture's path. The panel's built-in pictures and the picture
// picker's "Stickers" tab both show it.
Item {
    id: page

    property int usage: 0
    property real defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    property int tagIndex: 0
    readonly property alias grid: grid

    signal itemClicked(string imagePath)

    function leavePage() {
    }

    function scrollsToTop() {
        grid.scrollsToTop()
    }

    objectName: "stickersPage"

    ResourceStickerListModel {
        id: stickers
    }

    ResourceTagsBar {
        id: tags

        objectName: "stickerTags"
        chipName: "stickerTag"
        width: parent.width
        usage: page.usage
        model: stickers
        tagIndex: page.tagIndex
        onTagClicked: page.tagIndex = index
    }

    ResourceImagesGridView {
        id: grid

        y: tags.height
        width: parent.width
        height: parent.height - tags.height
        usage: page.usage
        defaultContentWidth: page.defaultContentWidth
        model: stickers.count > page.tagIndex ? stickers.get(page.tagIndex).items : null
        onItemClicked: page.itemClicked(imagePath)
    }
}
