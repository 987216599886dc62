import QtQuick 2.15
import Qt.labs.settings 1.1
import com.korvane.qml.avtypes 1.0

// The editor's picture picker, in three tabs: the photo library's albums (the tab shows the album's title and an
// arrow; tapped again, the album menu), the built-in "Stickers" and the "GIPHY" search of GIFs and stickers. A
// tapped picture is copied into the project's folder ("albumPhoto-<n>") and reported with didChooseImage(path, 1.0);
// a second tap while a copy runs does nothing. A press held on a picture shows it large until the button is up
// (animated GIFs once copied into the cache). A picture that cannot be loaded (too large for the bounds of outside
// pictures, or unreadable) is neither shown nor handed on: a message says why. The camera button takes a photo, moved into the project and reported
// the same way. A sticker or a GIF is copied into the project and reported at half scale. Each page is made the first
// time its tab shows and then kept; the open tab, sticker category and GIF kind are remembered at the top level of
// the preferences ("imagePicker..."), with the scroll position of the page on show. The tabs sit in the navigation
// bar when the popup is wider than tall, otherwise in a bar under it.
MediaPickerPopup {
    id: popup

    property string projectDir: ""
    property int tabIndex: Math.max(0, Math.min(2, parseInt(tabPrefs.value("imagePickerTabIndex", 0)) || 0))
    readonly property bool tabsInBar: width > height
    // The pages made so far, by tab; null where a tab was never shown.
    readonly property var pages: [grid, stickersPage.item, giphyPage.item]
    readonly property Item currentPage: pages[tabIndex] || null
    // The pages' lists, by tab, for their scroll positions.
    readonly property var _lists: [grid, stickersPage.item ? stickersPage.item.grid : null,
                                   giphyPage.item ? giphyPage.item.grid : null]
    property bool _copying: false
    property var _preview: null
    property bool _holding: false
    property point _holdPos: Qt.point(0, 0)

    signal didChooseImage(string path, real scale)

    function selectTab(index) {
        if (index === tabIndex) {
            if (index === 0) {
                albumTab = tabBar.tabAt(0)
                _albumTabTapped()
            }
            return
        }
        for (const page of pages) {
            if (page)
                page.leavePage()
        }
        _menuWanted = false
        tabIndex = index
        tabPrefs.setValue("imagePickerTabIndex", index)
        _makePage(index)
    }

    function scrollsToTop() {
        if (currentPage)
            currentPage.scrollsToTop()
    }

    function _makePage(index) {
        if (index > 0)
            [stickersPage, giphyPage][index - 1].active = true
    }

    // A built-in sticker or a downloaded GIF: copied into the project (the controller says so when that fails).
    function _chooseResource(path, type) {
        if (!mainController)
            return
        const copy = mainController.copyResourceToProjectDirectory(path, type)
        if (copy !== "")
            didChooseImage(copy, 0.5)
    }

    objectName: "imagePickerPopup"
    keyPrefix: "imagePicker"
    folderKey: "imagePickerMediaImagesFolder"
    allAlbumsTitle: qsTr("All Pictures")
    cameraIcon: "qrc:/images/media-explorer/picker_camera"
    albumsModel: imagesModel
    gridComponent: Component {
        MediaImagesGridView {
            onItemClicked: popup._pictureTapped(imagePath)
            onItemLongPressed: popup._pictureHeld(imagePath, pos)
            onItemReleased: popup._released()
        }
    }

    function _pictureTapped(id) {
        if (_copying)
            return
        // A picture that cannot be loaded is never handed on: the user is told why.
        const problem = util.pictureLoadProblem(id, false)
        if (problem !== "") {
            app.showTextMessage(problem)
            return
        }
        _copying = true
        imagesModel.copyImageToProjectDirectoryAsync(id, "albumPhoto")
    }

    function _pictureHeld(id, globalPos) {
        _holding = true
        _holdPos = globalPos
        const animatable = imagesModel.isImageAnimatable(id)
        // Said before anything is fetched, under the picture's own name.
        const problem = util.pictureProblem(id, animatable, false)
        if (problem !== "")
            app.showTextMessage(problem)
        else if (animatable)
            imagesModel.downloadImageAssetAsync(id)
        else
            _showPreview(id, false)
    }

    function _released() {
        _holding = false
        if (_preview)
            _preview.destroy()
        _preview = null
    }

    // The held picture, a library identifier (still) or the path of its downloaded copy (animated).
    function _showPreview(picture, animated) {
        if (!_holding)
            return
        if (_preview)
            _preview.destroy()
        _preview = null
        const problem = util.pictureProblem(picture, animated, false)
        if (problem !== "") {
            app.showTextMessage(problem)
            return
        }
        var area = contentItem
        var at = area.mapFromGlobal(_holdPos.x, _holdPos.y)
        const source = animated ? util.fileUrl(picture) : util.imageUrl("ios-asset", picture)
        _preview = previewComponent.createObject(area, { source: source, animated: animated, touchPoint: at })
    }

    ownTabRow: true
    currentScrollable: _lists[tabIndex] || null
    scrollables: _lists
    tabBarHeight: tabBar.height
    albumPageShown: tabIndex === 0
    onCameraClicked: nativeUI.takePhoto()
    onClosed: _released()
    Component.onCompleted: _makePage(tabIndex)

    Settings {
        id: tabPrefs
    }

    PickerTabBar {
        id: tabBar

        parent: popup.contentItem
        tabName: "imagePickerTab"
        menuTab: 0
        menuTabName: "pickerAlbumTab"
        menuOpen: popup.albumMenuOpen
        titles: [popup._albumTitle, qsTr("Stickers"), qsTr("GIPHY")]
        currentIndex: popup.tabIndex
        inBar: popup.tabsInBar
        barHeight: popup._barHeight
        onTabClicked: popup.selectTab(index)
        onStripClicked: popup.scrollsToTop()
    }

    Loader {
        id: stickersPage

        parent: popup.pageArea
        anchors.fill: parent
        active: false
        visible: popup.tabIndex === 1
        sourceComponent: ResourceStickersPage {
            usage: 0
            tagIndex: parseInt(tabPrefs.value("imagePickerStickersTagIndex", 0)) || 0
            onItemClicked: popup._chooseResource(imagePath, AVMainController.MEDIA_ASSET_TYPE_PICTURE)
            Component.onDestruction: tabPrefs.setValue("imagePickerStickersTagIndex", tagIndex)
        }
    }

    Loader {
        id: giphyPage

        parent: popup.pageArea
        anchors.fill: parent
        active: false
        visible: popup.tabIndex === 2
        sourceComponent: GiphyGifsView {
            usage: 0
            activeType: parseInt(tabPrefs.value("imagePickerGiphyGifsActiveType", 0)) === 1 ? 1 : 0
            onItemClicked: popup._chooseResource(imagePath, AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE)
            Component.onDestruction: tabPrefs.setValue("imagePickerGiphyGifsActiveType", activeType)
        }
    }

    MediaImagesModel {
        id: imagesModel

        projectDir: popup.projectDir
        onImagesLoaded: popup._albumsListed()
        onCopyImageToProjectDirectoryComplete: {
            popup._copying = false
            if (error === 0 && path !== "")
                popup.didChooseImage(path, 1.0)
            else
                app.showTextMessage(qsTr("Cannot open photo (code=%1)").arg(error))
        }
        onDownloadImageAssetComplete: {
            if (error === 0)
                popup._showPreview(path, true)
            else
                app.showTextMessage(qsTr("Cannot open photo (code=%1)").arg(error))
        }
    }

    Connections {
        target: nativeUI
        function onTakePhotoVideoComplete(path, isVideo) {
            if (isVideo || path === "" || !popup.mainController)
                return
            var moved = popup.mainController.moveCameraFileToProjectDirectory(path,
                                                                             AVMainController.MEDIA_ASSET_TYPE_PICTURE)
            if (moved !== "")
                popup.didChooseImage(moved, 1.0)
        }
    }

    Component {
        id: previewComponent

        MediaHoldPreview {}
    }
}
