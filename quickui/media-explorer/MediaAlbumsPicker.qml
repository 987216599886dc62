import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// What the media explorer's picture and video pickers share: a stack whose first page lists the albums of their
// model and whose second is the grid of the album tapped. album names the album to reopen: once the first listing
// arrives its grid is pushed at once, or album is cleared when no album has that title. The stack's depth is
// reported through backActionAvailableChanged.
StackView {
    id: picker

    property int usage: 0
    property int defaultContentWidth: app.screenSizeRegardlessDeviceOrientation.width
    property string album: ""
    property string errMsg: ""
    property bool loading: true
    property bool videos: false
    property var albumsModel: null
    property Component gridComponent: null
    readonly property Item grid: depth > 1 ? currentItem : null

    signal backActionAvailableChanged(bool canBack)

    function canBack() {
        return depth > 1
    }

    function goBack() {
        if (depth > 1)
            pop()
        album = ""
    }

    function _openAlbum(index, animated) {
        var title = albumsModel.selectFolder(index)
        if (title === "")
            return
        album = title
        var page = gridComponent.createObject(null, { usage: usage, defaultContentWidth: defaultContentWidth,
                                                      model: albumsModel })
        push(page, {}, animated && app.animationEnabled ? StackView.PushTransition : StackView.Immediate)
    }

    function _listed() {
        var wasEmpty = albumList.count === 0
        albumList.refresh()
        loading = false
        if (!wasEmpty || album === "" || depth > 1)
            return
        var index = albumsModel.getFolderList().indexOf(album)
        if (index >= 0)
            _openAlbum(index, false)
        else
            album = ""
    }

    function _showError(message) {
        errMsg = message
        loading = false
        app.showTextMessage(message)
    }

    onDepthChanged: backActionAvailableChanged(depth > 1)

    initialItem: MediaAlbumListView {
        id: albumList

        albumsModel: picker.albumsModel
        videos: picker.videos
        usage: picker.usage
        errMsg: picker.errMsg
        loading: picker.loading
        onRowClicked: picker._openAlbum(index, true)
    }

    Connections {
        target: picker.albumsModel
        function onErrorOccurs(errorMesssage) { picker._showError(errorMesssage) }
        function onShowProgressHUD(message, progress) { app.showProgressHUD(message, progress) }
        function onHideProgressHUD() { app.hideProgressHUD() }
        function onCurrentFolderChanged() { if (picker.grid) picker.grid.updateDateRangeText() }
    }
}
