import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import ".."

// The GIF search screen over a model of its own (GiphyGifsListModel): a search field (return searches, the clear
// button goes back to the trending list), the paging grid of results (GifImagesGridView; the next page is asked for
// when a scroll ends at the bottom) and, where typeSwitchVisible (full screen unless told), the bar that switches
// between GIFs and stickers. A tapped item that was downloaded before is reported at once with itemClicked; one that
// was not is downloaded first, with the progress shown, and reported when its file is there. Every finished
// download is reported with itemDownloaded (an empty path when it failed), so that a drop waiting for it learns the
// outcome. Without the service's address and key the screen says that search is not set up and sends nothing.
Item {
    id: view

    property int usage: 0
    property real defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    // 0 GIFs, 1 stickers.
    property int activeType: 0
    property bool typeSwitchVisible: usage === 0
    readonly property alias gifsModel: gifs
    readonly property alias grid: grid

    signal itemClicked(string imagePath)
    signal itemDownloaded(string id, string filePath)

    // The item whose download the user waits for, to be inserted when it is there.
    property string _waitingId: ""
    property bool _modelReady: false
    property bool _gridReady: false
    // The progress HUD's cancel is this view's while its download runs.
    property bool _holdsCancel: false

    function leavePage() {
    }

    function downloadGifWithId(id, url) {
        gifs.downloadGifWithId(id, url)
    }

    function scrollsToTop() {
        grid.scrollsToTop()
    }

    function switchType(type) {
        activeType = type
        gifs.switchType(type)
    }

    function _sizePage() {
        if (_modelReady && _gridReady)
            gifs.updatePageSize(Math.floor(grid.cellNumberInPage()))
    }

    function _itemTapped(id, url) {
        const path = gifs.getGifFilePathById(id)
        if (path !== "") {
            itemClicked(path)
            return
        }
        _waitingId = id
        gifs.downloadGifWithId(id, url)
    }

    objectName: "giphyGifsView"

    function _releaseCancel() {
        if (_holdsCancel && view.Window.window)
            view.Window.window.progressCancel = null
        _holdsCancel = false
    }

    Component.onDestruction: {
        // The download goes with the model; its progress and its cancel must not stay on screen.
        _releaseCancel()
        if (gifs.isDownloading())
            app.hideProgressHUD()
    }

    GiphyGifsListModel {
        id: gifs

        Component.onCompleted: {
            setActiveType(view.activeType)
            Qt.callLater(function () { view._modelReady = true; view._sizePage() })
        }
        onShowLoading: grid.loading = true
        onHideLoading: grid.loading = false
        onShowTextMessage: app.showTextMessage(message)
        onShowProgressHUD: {
            // The HUD offers to stop the download.
            if (view.Window.window && !view._holdsCancel) {
                view.Window.window.progressCancel = function () { gifs.cancelDownload() }
                view._holdsCancel = true
            }
            app.showProgressHUD(text, progress)
        }
        onHideProgressHUD: {
            view._releaseCancel()
            app.hideProgressHUD()
        }
        onDownloadFinished: {
            const waited = view._waitingId === id
            view._waitingId = ""
            view.itemDownloaded(id, filePath)
            if (error === 0 && waited)
                view.itemClicked(filePath)
        }
    }

    SearchBar {
        id: search

        objectName: "giphySearch"
        width: parent.width
        height: view.usage === 1 && !app.devicePad ? 35 : 44
        enabled: gifs.isSetUp
        fontPixelSize: view.usage === 1 ? 12 : 14
        placeholderText: qsTr("Search GIPHY")
        onAccepted: {
            if (text !== "")
                gifs.setSearchText(text)
        }
        onCleared: gifs.cancelSearch()
    }

    GifImagesGridView {
        id: grid

        objectName: "giphyGifsGrid"
        anchors.top: search.bottom
        anchors.bottom: typeBar.visible ? typeBar.top : parent.bottom
        width: parent.width
        usage: view.usage
        defaultContentWidth: view.defaultContentWidth
        visible: gifs.isSetUp
        loading: gifs.isSetUp
        model: gifs
        Component.onCompleted: Qt.callLater(function () { view._gridReady = true; view._sizePage() })
        onItemClicked: view._itemTapped(id, url)
        onMovementEnded: {
            if (atYEnd || visibleArea.heightRatio + visibleArea.yPosition >= 1.0) {
                console.log("Giphy gifs reach bottom")
                gifs.loadNextPage()
            }
        }
    }

    Text {
        objectName: "giphyNotSetUp"
        anchors.centerIn: grid
        width: parent.width - 40
        visible: !gifs.isSetUp
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("GIF search is not set up: its service key goes into the setting \"GiphyApiKey\" or the "
                   + "environment variable KLIPZAR_GIPHY_API_KEY.")
        color: "#8a8a8a"
        font.pixelSize: 14
    }

    Rectangle {
        id: typeBar

        objectName: "giphyTypeBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 44
        visible: view.typeSwitchVisible
        color: "#1c1d20"

        Row {
            anchors.centerIn: parent
            spacing: 40

            Repeater {
                model: [{name: "giphyGifsButton", icon: "giphy_gif_dark", tip: qsTr("GIFs")},
                        {name: "giphyStickersButton", icon: "giphy_sticker_dark", tip: qsTr("Stickers")}]

                delegate: TooltipButton {
                    objectName: modelData.name
                    width: 80
                    height: 40
                    iconSize: 32
                    enabled: gifs.isSetUp
                    selected: view.activeType === index
                    tipText: modelData.tip
                    iconSource: "qrc:/images/media-explorer/" + modelData.icon
                    iconSource2: "qrc:/images/media-explorer/" + modelData.icon + "_hl"
                    onClicked: view.switchType(index)
                }
            }
        }
    }
}
