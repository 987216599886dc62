import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import com.korvane.qml.avtypes 1.0
import ".."
import "../customs"

// What the editor's picture and video pickers share: a popup whose navigation bar holds the album tab (the chosen
// album's title and an arrow; tapped again, a menu of every album with its cover and count, the arrow turned over
// while it is open; a tap made while the library is still being listed opens the menu once the albums are known),
// the camera button and "Cancel", over the grid of the chosen album. The chosen album and the scroll position of the
// page on show are remembered at the top level of the preferences, keyPrefix + "ContentOffset" and folderKey +
// "Index" and + "Name" ("imagePicker", "imagePickerMediaImagesFolder"), so a picker opens where the user left it. A
// tap on the bar scrolls the grid to the top. The model and the grid come from the picker.
PopupView {
    id: popup

    property var mainController: null
    property string keyPrefix: ""
    property string folderKey: ""
    property string allAlbumsTitle: ""
    property string cameraIcon: ""
    property var albumsModel: null
    property bool videos: false
    property alias grid: gridLoader.item
    property alias gridComponent: gridLoader.sourceComponent
    readonly property bool albumsListed: _listed
    // A picker of more pages than the album's (the pictures' stickers and GIF search) lays its own tab row over the
    // bar, the album tab among them (albumTab names it), and its other pages over pageArea, tabBarHeight below the
    // bar; the album's grid shows while albumPageShown.
    property bool ownTabRow: false
    property real tabBarHeight: 0
    property bool albumPageShown: true
    readonly property alias pageArea: pages
    readonly property bool albumMenuOpen: _albumMenu !== null
    // The list of the page on show, whose position is remembered as the popup hides, and the lists of every page
    // made so far, scrolled back to it as the popup shows; a picker of more pages names them.
    property Flickable currentScrollable: grid
    property var scrollables: [grid]

    property bool _listed: false
    property bool _albumSelected: false
    property string _albumTitle: prefs.value(folderKey + "Name", allAlbumsTitle)
    property Item albumTab: null
    property var _albumMenu: null
    property bool _menuWanted: false
    readonly property int _barHeight: app.devicePad ? 64 : _portrait ? 64 : 44

    signal cameraClicked()

    function scrollsToTop() {
        if (grid)
            grid.scrollsToTop()
    }

    function _albumTabTapped() {
        if (!_listed) {
            _menuWanted = true
            return
        }
        if (_albumMenu)
            return
        var menu = albumMenuComponent.createObject(app.rootView || popup.parent)
        var titles = albumsModel.getFolderList()
        var covers = videos ? albumsModel.getFolderVideoIdList() : albumsModel.getFolderImageIdList()
        for (var i = 0; i < titles.length; ++i) {
            menu.addCommand(i, titles[i], String(videos ? albumsModel.videoCountInFolder(i)
                                                        : albumsModel.imageCountInFolder(i)))
            menu.setItemImage(i, videos ? "" : covers[i], videos ? covers[i] : "")
        }
        _placeAlbumMenu(menu)
        _albumMenu = menu
        menu.open()
    }

    function _placeAlbumMenu(menu) {
        var root = menu.parent
        var below = albumTab.mapToItem(root, 0, albumTab.height + 10)
        menu.x = below.x
        menu.y = below.y
        menu.height = Math.min(10 + titlesCount() * menu.itemHeight + 10, root.height - below.y - 10)
    }

    function titlesCount() {
        return albumsModel ? albumsModel.getFolderList().length : 0
    }

    function _chooseAlbum(index) {
        var title = albumsModel.selectFolder(index)
        if (title === "")
            return
        _albumTitle = title
        prefs.setValue(folderKey + "Index", index)
        prefs.setValue(folderKey + "Name", title)
        if (grid)
            grid.updateDateRangeText()
    }

    // The first listing with an album selects the remembered one and restores the scroll position; later listings
    // (after a change of the library) keep the model's album. A library with no album yet gets its album from the
    // listing that brings the first one.
    function _albumsListed() {
        _listed = true
        if (!_albumSelected) {
            var title = albumsModel.selectFolder(parseInt(prefs.value(folderKey + "Index", 0)))
            if (title !== "") {
                _albumSelected = true
                _albumTitle = title
                if (albumPageShown)
                    restoreOffset.restart()
            }
        }
        if (grid) {
            grid.loading = false
            grid.updateDateRangeText()
        }
        // The album tab tapped while the library was being listed: its menu, when the album page still shows.
        if (_menuWanted) {
            _menuWanted = false
            if (albumPageShown && visible)
                _albumTabTapped()
        }
    }

    // A list's position as a fraction of its scrollable range (margins included), and back.
    function _scrollRange(list) {
        return list.topMargin + list.contentHeight + list.bottomMargin - list.height
    }

    function _offsetOf(list) {
        const range = _scrollRange(list)
        return range > 0 ? (list.contentY - list.originY + list.topMargin) / range : 0
    }

    function _scrollTo(list, offset) {
        const range = list ? _scrollRange(list) : 0
        if (range > 0)
            list.contentY = list.originY - list.topMargin + offset * range
    }

    function _showError(message) {
        if (grid) {
            grid.errMsg = message
            grid.loading = false
        }
        app.showTextMessage(message)
    }

    backColor: "#1f2023"
    // The panel's blurred shadow is painted on the GUI thread each time a picker opens (half a second at a tablet
    // picker's size), before the first screen of pictures can show; a picker goes without.
    dropShadow: false

    Settings {
        id: prefs
    }

    onAboutToHide: {
        if (currentScrollable)
            prefs.setValue(keyPrefix + "ContentOffset", _offsetOf(currentScrollable))
        _menuWanted = false
        if (_albumMenu)
            _albumMenu.close()
    }
    onAboutToShow: restoreOffset.restart()
    onOpened: nativeUI.keepBacklightOn(true)
    onClosed: nativeUI.keepBacklightOn(false)
    // The album menu lives in the root view: it goes with the picker, even one destroyed without closing.
    Component.onDestruction: if (_albumMenu) _albumMenu.close()
    onWidthChanged: if (_albumMenu) _placeAlbumMenu(_albumMenu)

    Timer {
        id: restoreOffset

        interval: 100
        onTriggered: {
            const offset = parseFloat(prefs.value(popup.keyPrefix + "ContentOffset", 0)) || 0
            for (const list of popup.scrollables)
                popup._scrollTo(list, offset)
        }
    }

    Connections {
        target: popup.albumsModel
        function onErrorOccurs(errorMesssage) { popup._showError(errorMesssage) }
        function onShowProgressHUD(message, progress) { app.showProgressHUD(message, progress) }
        function onHideProgressHUD() { app.hideProgressHUD() }
        function onCurrentFolderChanged() { if (popup.grid) popup.grid.updateDateRangeText() }
    }

    Connections {
        target: nativeUI
        function onStatusBarTapped() { popup.scrollsToTop() }
    }

    Component {
        id: albumMenuComponent

        Image2TextPopupMenu {
            objectName: "pickerAlbumMenu"
            onCommandClicked: popup._chooseAlbum(cmdId)
            onClosed: if (popup._albumMenu === this) popup._albumMenu = null
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "pickerBar"
            height: popup._barHeight
            onNaviBarClicked: popup.scrollsToTop()

            Component.onCompleted: {
                if (!popup.ownTabRow)
                    changeLeftItem(albumTabComponent, false)
                changeRightItem(rightButtons, false)
            }
        }

        Item {
            id: pages

            anchors.top: bar.bottom
            anchors.topMargin: popup.tabBarHeight
            anchors.bottom: parent.bottom
            width: parent.width

            Loader {
                id: gridLoader

                anchors.fill: parent
                visible: popup.albumPageShown
                onLoaded: {
                    item.model = popup.albumsModel
                    item.loading = !popup._listed
                }
            }
        }
    }

    Component {
        id: albumTabComponent

        NaviTextButton {
            id: tab

            objectName: "pickerAlbumTab"
            text: popup._albumTitle
            font.bold: true
            rightPadding: 6 + arrow.width + 4
            Component.onCompleted: popup.albumTab = tab
            onClicked: popup._albumTabTapped()

            PickerMenuArrow {
                id: arrow

                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                turned: popup.albumMenuOpen
            }
        }
    }

    Component {
        id: rightButtons

        Row {
            NaviIconButton {
                objectName: "pickerCamera"
                icon.source: popup.cameraIcon
                onClicked: popup.cameraClicked()
            }
            NaviTextButton {
                objectName: "pickerCancel"
                text: qsTr("Cancel")
                onClicked: popup.close()
            }
        }
    }
}
