import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.settings 1.1
import com.korvane.qml.avtypes 1.0
import ".."
import "../customs"

// The editor's music picker: tabs for the built-in tracks ("Music"), the built-in sound effects ("Sound FX") and the
// user's music library (the folder tab, labelled with the open folder: every song, an album or a playlist; tapped
// again, a menu of the folders with their song counts). Each page is made the first time its tab is shown and kept.
// A built-in sound is copied into the project; a library song is exported into it as an M4A file, behind the waiting
// indicator (a second choice meanwhile is ignored); either way didChooseMusic hands the project's file on, with the
// song's title and artist for a library song. The open tab, sound category, folder, scroll position are remembered
// at the top level of the preferences ("musicPicker..."), so the picker opens where the user left it. When the
// popup is wider than tall the tabs sit in its navigation bar, otherwise in a bar below it.
PopupView {
    id: popup

    property var mainController: null
    property string projectDir: ""
    property int tabIndex: Math.max(0, Math.min(2, parseInt(prefs.value("musicPickerTabIndex", 0))))
    property string folderName: prefs.value("musicPickerLocalMusicFolderName", qsTr("Local Music"))
    // The pages made so far, by tab; null where a tab was never shown.
    readonly property var pages: [musicPage.item, soundFxPage.item, folderPage.item]
    readonly property Item currentPage: pages[tabIndex] || null
    readonly property bool tabsInBar: width > height

    property bool _exporting: false
    property string _exportTitle: ""
    property string _exportArtist: ""
    property var _folderMenu: null

    signal didChooseMusic(string path, string title, string artist)

    function selectTab(index) {
        if (index === tabIndex) {
            if (index === 2)
                _openFolderMenu()
            return
        }
        _stopPreviews()
        tabIndex = index
        prefs.setValue("musicPickerTabIndex", index)
        _makePage(index)
    }

    function _makePage(index) {
        [musicPage, soundFxPage, folderPage][index].active = true
    }

    function scrollsToTop() {
        if (currentPage)
            currentPage.scrollsToTop()
    }

    function _stopPreviews() {
        for (const page of pages) {
            if (page)
                page.leavePage()
        }
    }

    function _list(page) {
        return page && page.list ? page.list : page
    }

    // A built-in track or sound: copied into the project (the controller says so when that fails).
    function _chooseBuiltIn(path) {
        _stopPreviews()
        const copy = mainController.copyResourceToProjectDirectory(path, AVMainController.MEDIA_ASSET_TYPE_AUDIO)
        if (copy !== "")
            didChooseMusic(copy, "", "")
    }

    function _chooseLibrarySong(model, path, title, artist) {
        _stopPreviews()
        if (_exporting)
            return
        _exporting = true
        _exportTitle = title
        _exportArtist = artist
        model.copyMusicToProjectDirectoryAsync(path, "ipodMusic")
    }

    function _librarySongExported(path, error) {
        _exporting = false
        if (error === 0 && path !== "")
            didChooseMusic(path, _exportTitle, _exportArtist)
        else
            app.showTextMessage(qsTr("Cannot open music (code=%1)").arg(error))
    }

    function _libraryLoaded(model) {
        const name = model.selectFolder(parseInt(prefs.value("musicPickerLocalMusicFolderIndex", 0)))
        if (name !== "")
            folderName = name
    }

    function _openFolderMenu() {
        const model = folderPage.item ? folderPage.item.model : null
        if (!model || model.getFolderList().length === 0)
            return
        const menu = folderMenuComponent.createObject(app.rootView || popup.parent)
        const names = model.getFolderList()
        for (let i = 0; i < names.length; ++i)
            menu.addCommand(i, i === 0 ? "" : "qrc:/images/menu_folder_icon",
                            names[i] + " (" + model.musicCountInFolder(i) + ")")
        _folderMenu = menu
        _placeFolderMenu()
        menu.open()
    }

    function _placeFolderMenu() {
        const menu = _folderMenu
        const root = menu.parent
        const folderTab = tabBar.tabAt(2)
        const below = folderTab.mapToItem(root, 0, folderTab.height + 10)
        menu.x = Math.max(0, Math.min(below.x, root.width - menu.width))
        menu.y = below.y
        menu.height = Math.min(10 + menu.model.count * menu.itemHeight + 10, root.height - below.y - 10)
    }

    function _chooseFolder(index) {
        const model = folderPage.item.model
        const name = model.selectFolder(index)
        if (name === "")
            return
        folderName = name
        prefs.setValue("musicPickerLocalMusicFolderIndex", index)
        prefs.setValue("musicPickerLocalMusicFolderName", name)
    }

    function _relativeOffset(list) {
        return list.contentHeight > list.height ? (list.contentY - list.originY) / (list.contentHeight - list.height) : 0
    }

    objectName: "musicPickerPopup"
    backColor: "#1f2023"
    dropShadow: false

    onAboutToHide: {
        const list = _list(currentPage)
        if (list)
            prefs.setValue("musicPickerContentOffset", _relativeOffset(list))
        _stopPreviews()
        if (_folderMenu)
            _folderMenu.close()
    }
    onAboutToShow: restoreOffset.restart()
    onOpened: nativeUI.keepBacklightOn(true)
    onClosed: nativeUI.keepBacklightOn(false)
    onWidthChanged: if (_folderMenu) _placeFolderMenu()
    onHeightChanged: if (_folderMenu) _placeFolderMenu()
    Component.onCompleted: _makePage(tabIndex)
    Component.onDestruction: {
        // The folder menu lives in the root view: it goes with the picker, even one destroyed without closing.
        if (_folderMenu)
            _folderMenu.close()
        // A song still exporting goes with the picker's model, which reports nothing more: its indicator goes too.
        if (_exporting)
            app.hideWaitingHUD()
    }

    Settings {
        id: prefs
    }

    Timer {
        id: restoreOffset

        interval: 100
        onTriggered: {
            const offset = parseFloat(prefs.value("musicPickerContentOffset", 0)) || 0
            for (const page of popup.pages) {
                const list = popup._list(page)
                if (list && list.contentHeight > list.height)
                    list.contentY = list.originY + offset * (list.contentHeight - list.height)
            }
        }
    }

    Connections {
        target: nativeUI
        function onStatusBarTapped() { popup.scrollsToTop() }
    }

    Component {
        id: folderMenuComponent

        IconTextPopupMenu {
            objectName: "musicPickerFolderMenu"
            onCommandClicked: popup._chooseFolder(cmdId)
            onClosed: {
                if (popup._folderMenu === this)
                    popup._folderMenu = null
                destroy()
            }
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "musicPickerBar"
            height: popup._pad || popup._portrait ? 64 : 44
            onNaviBarClicked: popup.scrollsToTop()
            Component.onCompleted: changeRightItem(cancelComponent, false)
        }

        PickerTabBar {
            id: tabBar

            tabName: "musicPickerTab"
            titles: [qsTr("Music"), qsTr("Sound FX"), popup.folderName]
            currentIndex: popup.tabIndex
            inBar: popup.tabsInBar
            barHeight: bar.height
            onTabClicked: popup.selectTab(index)
            onStripClicked: popup.scrollsToTop()
        }

        Item {
            id: pageArea

            anchors.top: tabBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width

            Loader {
                id: musicPage

                anchors.fill: parent
                active: false
                visible: popup.tabIndex === 0
                sourceComponent: MusicListView {
                    objectName: "musicPickerTracks"
                    usage: 0
                    model: ResourceMusicListModel {}
                    onItemClicked: popup._chooseBuiltIn(musicPath)
                }
            }

            Loader {
                id: soundFxPage

                anchors.fill: parent
                active: false
                visible: popup.tabIndex === 1
                sourceComponent: SoundFxListView {
                    objectName: "musicPickerSoundFx"
                    usage: 0
                    tagIndex: parseInt(prefs.value("musicPickerSoundFxTagIndex", 0)) || 0
                    onItemClicked: popup._chooseBuiltIn(musicPath)
                    onTagIndexChanged: prefs.setValue("musicPickerSoundFxTagIndex", tagIndex)
                }
            }

            Loader {
                id: folderPage

                anchors.fill: parent
                active: false
                visible: popup.tabIndex === 2
                sourceComponent: MusicListView {
                    id: songs

                    objectName: "musicPickerSongs"
                    usage: 0
                    model: libraryModel
                    onItemClicked: popup._chooseLibrarySong(libraryModel, musicPath, title, artist)

                    LocalMusicModel {
                        id: libraryModel

                        projectDir: popup.projectDir
                        onMusicLoaded: popup._libraryLoaded(libraryModel)
                        onErrorOccurs: {
                            songs.errMsg = errorMesssage
                            app.showTextMessage(errorMesssage)
                        }
                        onShowWaitingHUD: app.showWaitingHUD(message)
                        onHideWaitingHUD: app.hideWaitingHUD()
                        onFolderChanged: songs.leavePage()
                        onCopyMusicToProjectDirectoryComplete: popup._librarySongExported(path, error)
                    }
                }
            }
        }
    }

    Component {
        id: cancelComponent

        NaviTextButton {
            objectName: "musicPickerCancel"
            text: qsTr("Cancel")
            onClicked: popup.close()
        }
    }
}
