import QtQuick 2.15
import QtQuick.Controls 2.15

// The media panel's picker of the built-in pictures: a stack whose first page offers "Stickers", "GIPHY GIFs" and
// "GIPHY Stickers". "Stickers" opens the category chips over the sticker grid of the chosen category (tagIndex);
// the GIPHY pages open the GIF search of GIFs or of stickers. album names the page to open at once when the picker
// is made. A tapped sticker is reported with imageClicked(path, false), a tapped GIF with imageClicked(path, true).
StackView {
    id: picker

    property int usage: 0
    property real defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    property string album: ""
    property int tagIndex: 0

    signal backActionAvailableChanged(bool canBack)
    signal imageClicked(string imagePath, bool animated)
    signal giphyGifDownloaded(string id, string filePath)

    function canBack() {
        return depth > 1
    }

    function goBack() {
        if (depth > 1) {
            currentItem.leavePage()
            pop()
        }
        album = ""
        tagIndex = 0
    }

    // A drop waiting for a GIF's file: the GIF page downloads it; without one open, the drop learns at once.
    function downloadGiphyGifWithId(id, url) {
        if (currentItem && currentItem.downloadGifWithId)
            currentItem.downloadGifWithId(id, url)
        else
            giphyGifDownloaded(id, "")
    }

    // Opens the GIF search of GIFs from whatever page is on show.
    function openGifSearch() {
        if (depth > 1)
            goBack()
        _open(1, false)
    }

    // The names the first page lists, as album keeps them.
    readonly property var _pages: ["Stickers", "GIPHY GIFs", "GIPHY Stickers"]

    function _open(index, animated) {
        album = _pages[index]
        const transition = animated && app.animationEnabled ? StackView.PushTransition : StackView.Immediate
        if (index === 0) {
            push(stickersComponent, {}, transition)
        } else {
            tagIndex = 0
            push(giphyComponent, {activeType: index - 1}, transition)
        }
    }

    // The panel hands over album and tagIndex once the picker is made, so they are read on the next turn.
    function _restore() {
        const index = _pages.indexOf(album)
        if (index >= 0) {
            _open(index, false)
        } else {
            album = ""
            tagIndex = 0
        }
    }

    objectName: "libraryImagesPicker"
    onDepthChanged: backActionAvailableChanged(depth > 1)
    Component.onCompleted: Qt.callLater(_restore)

    initialItem: MusicFolderListView {
        usage: picker.usage
        model: ListModel {
            ListElement { name: qsTr("Stickers"); count: -1 }
            ListElement { name: qsTr("GIPHY GIFs"); count: -1 }
            ListElement { name: qsTr("GIPHY Stickers"); count: -1 }
        }
        onRowClicked: picker._open(index, true)
    }

    Component {
        id: stickersComponent

        ResourceStickersPage {
            usage: picker.usage
            defaultContentWidth: picker.defaultContentWidth
            tagIndex: picker.tagIndex
            onTagIndexChanged: picker.tagIndex = tagIndex
            onItemClicked: picker.imageClicked(imagePath, false)
        }
    }

    Component {
        id: giphyComponent

        GiphyGifsView {
            usage: picker.usage
            defaultContentWidth: picker.defaultContentWidth
            onItemClicked: picker.imageClicked(imagePath, true)
            onItemDownloaded: picker.giphyGifDownloaded(id, filePath)
        }
    }
}
