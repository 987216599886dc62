import QtQuick 2.15
import Qt.labs.settings 1.1
import com.korvane.qml.avtypes 1.0

// The media panel beside the timeline: a strip of filter buttons (back, pictures, videos, music), a strip of
// location buttons (the user's libraries, the built-in library, the local files) and, between them, the one picker
// that the location and the filter choose. A tapped item is reported with mediaClicked; the pickers' items are also
// dragged onto the timeline. Each project remembers its own panel in a settings file in its directory: the location,
// the filter, and the album (and built-in category) open when the panel was last destroyed.
Rectangle {
    id: explorer

    // true: the strips run across the top and the bottom; false: down the left and right sides.
    property bool verticalBars: false
    // 0 pictures, 1 videos, 2 music.
    property int filterType: 0
    // 0 the user's photo and music libraries, 1 the built-in library, 2 the local files.
    property int locType: 0
    property bool canBack: false
    property string projectDir: ""
    readonly property Item picker: pickerLoader.item

    property bool _ready: false

    readonly property int stripThickness: verticalBars ? 44 : (app.devicePad ? 60 : 44)

    signal mediaClicked(string mediaId, int type, string path, string artwork, string playableUrl)
    signal giphyGifDownloaded(string id, string filePath)

    function fadeIn() { _fadeTo(1) }
    function fadeOut() { _fadeTo(0) }

    function setUserInteractionEnabled(enabled) {
        explorer.enabled = enabled
    }

    // A drop that waits for a download learns at once when no GIF search is open to make it.
    function downloadGiphyGifWithId(id, url) {
        if (locType === 1 && filterType === 0 && picker && picker.downloadGiphyGifWithId)
            picker.downloadGiphyGifWithId(id, url)
        else
            giphyGifDownloaded(id, "")
    }

    function setLocation(loc) {
        if (loc === locType)
            return
        filterType = 0
        locType = loc
    }

    function _fadeTo(value) {
        fade.stop()
        fade.to = value
        fade.start()
    }

    // The picker of a location and filter; null where none is reachable (the built-in library has no videos).
    function _pickerComponent(loc, filter) {
        if (loc === 2)
            return localFilesComponent
        if (loc === 0)
            return [imagesPickerComponent, videosPickerComponent, localMusicPickerComponent][filter] || null
        if (loc === 1 && filter === 0)
            return libraryImagesPickerComponent
        return filter === 2 ? libraryMusicPickerComponent : null
    }

    function _rebuildPicker() {
        if (!_ready)
            return
        canBack = false
        pickerLoader.sourceComponent = _pickerComponent(locType, filterType)
    }

    // The album the new picker starts from is used once: switching pickers later starts each at its top level.
    function _pickerLoaded() {
        const item = pickerLoader.item
        if (item.album !== undefined)
            item.album = settings.folder
        if (item.tagIndex !== undefined)
            item.tagIndex = settings.tag
        settings.folder = ""
        settings.tag = 0
    }

    function _pictureClicked(path, animated) {
        mediaClicked(path, animated ? AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE
                                    : AVMainController.MEDIA_ASSET_TYPE_PICTURE, path, "", "")
    }

    function _localFileClicked(file) {
        const types = {"image/*": util.getFileExtFromPath(file) === "GIF"
                                  ? AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE
                                  : AVMainController.MEDIA_ASSET_TYPE_PICTURE,
                       "video/*": AVMainController.MEDIA_ASSET_TYPE_VIDEO,
                       "audio/*": AVMainController.MEDIA_ASSET_TYPE_AUDIO}
        mediaClicked(file, types[_localFilesFilter()], file, "", "")
    }

    function _localFilesFilter() {
        return ["image/*", "video/*", "audio/*"][filterType] || "image/*"
    }

    objectName: "mediaExplorer"
    color: "#1c1d20"
    opacity: 0
    clip: true

    onLocTypeChanged: _rebuildPicker()
    onFilterTypeChanged: _rebuildPicker()

    Component.onCompleted: {
        console.log("Media explorer created")
        _ready = true
        _rebuildPicker()
    }
    Component.onDestruction: {
        console.log("Media explorer destroyed")
        const current = pickerLoader.item
        if (current && current.album !== undefined && current.album !== "") {
            settings.folder = current.album
            if (current.tagIndex !== undefined)
                settings.tag = current.tagIndex
        }
    }

    NumberAnimation {
        id: fade

        target: explorer
        property: "opacity"
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
    }

    Settings {
        id: settings

        property alias source: explorer.locType
        property alias filter: explorer.filterType
        property string folder: ""
        property int tag: 0

        category: "Media"
        fileName: explorer.projectDir + "/" + app.getMediaLayoutMobileConfigName()
    }

    MediaExplorerStrip {
        id: filterStrip

        objectName: "mediaExplorerFilterStrip"
        horizontal: explorer.verticalBars
        width: horizontal ? parent.width : explorer.stripThickness
        height: horizontal ? explorer.stripThickness : parent.height
        buttons: [
            {name: "mediaExplorerBackButton", icon: "qrc:/images/media-explorer/explorer_back",
             tip: qsTr("Back"), enabled: explorer.canBack, selected: false, mirrored: true},
            {separator: true},
            {name: "mediaExplorerPicturesButton", icon: "qrc:/images/media-explorer/explorer_filter_pictures",
             tip: qsTr("Show pictures only"), enabled: true, selected: explorer.filterType === 0},
            {name: "mediaExplorerVideosButton", icon: "qrc:/images/media-explorer/picker_video",
             tip: qsTr("Show videos only"), enabled: explorer.locType !== 1, selected: explorer.filterType === 1},
            {name: "mediaExplorerMusicButton", icon: "qrc:/images/media-explorer/explorer_filter_music",
             tip: qsTr("Show music only"), enabled: true, selected: explorer.filterType === 2}
        ]
        onButtonClicked: {
            if (index === 0) {
                if (explorer.picker)
                    explorer.picker.goBack()
            } else {
                explorer.filterType = index - 1
            }
        }
    }

    MediaExplorerStrip {
        id: locationStrip

        objectName: "mediaExplorerLocationStrip"
        horizontal: explorer.verticalBars
        tabbed: true
        x: horizontal ? 0 : parent.width - width
        y: horizontal ? parent.height - height : 0
        width: horizontal ? parent.width : explorer.stripThickness
        height: horizontal ? explorer.stripThickness : parent.height
        buttons: [
            {name: "mediaExplorerLibraryButton", icon: "qrc:/images/media-explorer/explorer_location_library",
             tip: qsTr("Show media from the system Photos and Music app"), enabled: true,
             selected: explorer.locType === 0},
            {name: "mediaExplorerBuiltinButton", icon: "qrc:/images/media-explorer/explorer_location_builtin",
             tip: qsTr("Show media from the In-App Library"), enabled: true, selected: explorer.locType === 1},
            {name: "mediaExplorerFilesButton", icon: "qrc:/images/media-explorer/explorer_location_files",
             tip: qsTr("Show media from the Local Files (iTunes File Sharing) folder"), enabled: true,
             selected: explorer.locType === 2}
        ]
        onButtonClicked: explorer.setLocation(index)
    }

    Loader {
        id: pickerLoader

        objectName: "mediaExplorerPickerArea"
        x: explorer.verticalBars ? 0 : filterStrip.width
        y: explorer.verticalBars ? filterStrip.height : 0
        width: explorer.width - (explorer.verticalBars ? 0 : filterStrip.width + locationStrip.width)
        height: explorer.height - (explorer.verticalBars ? filterStrip.height + locationStrip.height : 0)
        // A picker's pages slide within it: never over the strips, whose buttons would then take no clicks.
        clip: true
        onLoaded: explorer._pickerLoaded()

        Connections {
            target: pickerLoader.item
            ignoreUnknownSignals: true
            function onBackActionAvailableChanged(canBack) { explorer.canBack = canBack }
        }
    }

    // The photo pickers are as wide as the screen, less the strips when they stand at the sides.
    readonly property int _photoContentWidth: app.screenSizeRegardlessDeviceOrientation.width
                                              - (verticalBars ? 0 : 2 * stripThickness)

    Component {
        id: imagesPickerComponent

        MediaImagesPicker {
            usage: 1
            defaultContentWidth: explorer._photoContentWidth
            onImageClicked: explorer._pictureClicked(imagePath, animated)
        }
    }

    Component {
        id: videosPickerComponent

        MediaVideosPicker {
            usage: 1
            defaultContentWidth: explorer._photoContentWidth
            onVideoClicked: explorer.mediaClicked(videoId, AVMainController.MEDIA_ASSET_TYPE_VIDEO, videoPath, "",
                                                  playableUrl)
        }
    }

    Component {
        id: localMusicPickerComponent

        LocalMusicPicker {
            usage: 1
            onMusicClicked: explorer.mediaClicked(musicPath, AVMainController.MEDIA_ASSET_TYPE_AUDIO, musicPath,
                                                  artwork, "")
        }
    }

    // The built-in library's stickers and its GIF and sticker search.
    Component {
        id: libraryImagesPickerComponent

        LibraryImagesPicker {
            usage: 1
            defaultContentWidth: explorer._photoContentWidth
            onImageClicked: explorer._pictureClicked(imagePath, animated)
            onGiphyGifDownloaded: explorer.giphyGifDownloaded(id, filePath)
        }
    }

    Component {
        id: libraryMusicPickerComponent

        LibraryMusicPicker {
            usage: 1
            onMusicClicked: explorer.mediaClicked(musicPath, AVMainController.MEDIA_ASSET_TYPE_AUDIO, musicPath, "", "")
        }
    }

    Component {
        id: localFilesComponent

        LocalFilesView {
            usage: 1
            filter: explorer._localFilesFilter()
            onItemClicked: explorer._localFileClicked(file)
        }
    }
}
