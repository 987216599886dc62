import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "timeline.js" as Timeline

// Media dragged over the tracks: files from the desktop's file manager ("text/uri-list"), the media panel's built-in
// items, GIF search results and photo- and music-library items. It shows where the item would land on a track of its
// type (or an empty one), scrolls the timeline while the drag is held near an edge, brings the item into the project
// (copying, downloading or fetching it first where needed, then dropping again), makes room by the insert or
// overwrite rule and hands the file to the controller, which creates the segment. A file that would not load is
// refused with the message the controller's insertion gives, before room is made (_problemOf).
DropArea {
    id: dropArea

    property AVMainController mainController: null
    property Item editArea: null
    property Item scrollView: null

    property string draggingAssetMediaType: ""
    property string draggingAssetFilePath: ""
    // The GIF search result's id or the library item's identifier; empty for files and built-in items.
    property string draggingAssetTextParameter: ""
    property real draggingAssetScale: 1.0
    property string draggingAssetTitle: ""
    property string draggingAssetArtist: ""
    property point draggingAssetPointOffset: Qt.point(0, 0)
    property Item draggingAssetTargetTrackView: null
    property real draggingAssetTargetStartTime: 0
    property real draggingAssetTargetDurationTime: 0
    property point draggingAssetTargetPointInEditArea: Qt.point(0, 0)
    // Set once the drag has been over the timeline itself, away from the edges: a drag that comes in across an edge
    // does not scroll until then.
    property bool draggingAssetTargetPointValid: false
    readonly property alias draggingAssetStickOnLeft: assetAutoScroll.stickOnLeft
    readonly property alias draggingAssetStickOnRight: assetAutoScroll.stickOnRight
    readonly property alias draggingAssetStickOnTop: assetAutoScroll.stickOnTop
    readonly property alias draggingAssetStickOnBottom: assetAutoScroll.stickOnBottom
    readonly property int assetDraggingPositionInsetX: 10
    readonly property int assetDraggingPositionInsetY: 20

    // The item a suspended drop waits for (its id, and "gif", "music", "photo" or "video" for what brings its file),
    // and what the library said of an animated picture's download.
    property string _pendingId: ""
    property string _pendingKind: ""
    property bool _downloadingAnimatedAsset: false
    property int _animatedAssetDownloadError: 0
    // The path is the item's final file (a library copy or a fetched video): no further copy.
    property bool _fileResolved: false

    objectName: "mediaDropArea"
    keys: ["text/uri-list", "media/resource-asset-path", "media/giphy-gif-id", "media/asset-id"]

    function _assetType(mediaType) {
        return mediaType === "MOVIE" ? AVMainController.MEDIA_ASSET_TYPE_VIDEO
             : mediaType === "IMAGE" ? AVMainController.MEDIA_ASSET_TYPE_PICTURE
             : AVMainController.MEDIA_ASSET_TYPE_AUDIO
    }

    function _mediaTypeOfAssetType(assetType) {
        return assetType === AVMainController.MEDIA_ASSET_TYPE_PICTURE ? "IMAGE"
             : assetType === AVMainController.MEDIA_ASSET_TYPE_VIDEO ? "MOVIE"
             : assetType === AVMainController.MEDIA_ASSET_TYPE_AUDIO ? "MUSIC" : ""
    }

    function _isWebAddress(path) {
        return /^https?:\/\//i.test(path)
    }

    function _isMusicLibraryItem(path) {
        return path.startsWith("ipod-library://")
    }

    function _pictureDurationOrDefault(length) {
        return length > 0 ? length : settings.photoDuration
    }

    function _clearPayload() {
        draggingAssetMediaType = ""
        draggingAssetFilePath = ""
        draggingAssetTextParameter = ""
        draggingAssetScale = 1.0
        draggingAssetTitle = ""
        draggingAssetArtist = ""
        draggingAssetTargetDurationTime = 0
        draggingAssetTargetPointValid = false
        _pendingId = ""
        _pendingKind = ""
        _downloadingAnimatedAsset = false
        _animatedAssetDownloadError = 0
        _fileResolved = false
    }

    function _recogniseFile(event) {
        const file = util.toLocalFile(event.urls[0])
        const type = mainController.determineMediaTypeForFile(file)
        if (type === "")
            return false
        draggingAssetMediaType = type
        draggingAssetFilePath = file
        if (type === "IMAGE") {
            draggingAssetTargetDurationTime = settings.photoDuration
            if (util.getFileExtFromPath(file) === "GIF")
                util.getGifPictureDurationInThread(file)
        } else {
            util.getMediaFileDurationInThread(file)
        }
        return true
    }

    function _recogniseResource(event) {
        const type = _mediaTypeOfAssetType(parseInt(event.getDataAsString("media/resource-asset-type")))
        if (type === "")
            return false
        draggingAssetMediaType = type
        draggingAssetFilePath = event.getDataAsString("media/resource-asset-path")
        const length = parseFloat(event.getDataAsString("media/resource-asset-length"))
        draggingAssetTargetDurationTime = type === "IMAGE" ? _pictureDurationOrDefault(length) : length
        const scale = parseFloat(event.getDataAsString("media/resource-asset-scale"))
        draggingAssetScale = scale > 0 ? scale : 1.0
        return true
    }

    function _recogniseGif(event) {
        const id = event.getDataAsString("media/giphy-gif-id")
        const url = event.getDataAsString("media/giphy-gif-url")
        if (id === "" || url === "")
            return false
        const file = event.getDataAsString("media/giphy-gif-path")
        draggingAssetMediaType = "IMAGE"
        draggingAssetTextParameter = id
        draggingAssetFilePath = file !== "" ? file : url
        draggingAssetTargetDurationTime = _pictureDurationOrDefault(parseFloat(event.getDataAsString("media/giphy-gif-length")))
        const scale = parseFloat(event.getDataAsString("media/giphy-gif-scale"))
        draggingAssetScale = scale > 0 ? scale : 1.0
        if (file !== "")
            util.getGifPictureDurationInThread(file)
        return true
    }

    function _recogniseLibraryAsset(event) {
        const id = event.getDataAsString("media/asset-id")
        const type = _mediaTypeOfAssetType(parseInt(event.getDataAsString("media/asset-type")))
        if (id === "" || type === "")
            return false
        draggingAssetMediaType = type
        draggingAssetTextParameter = id
        draggingAssetFilePath = id
        const length = parseFloat(event.getDataAsString("media/asset-length"))
        draggingAssetTargetDurationTime = type === "IMAGE" ? _pictureDurationOrDefault(length) : length
        draggingAssetTitle = event.getDataAsString("media/asset-title")
        draggingAssetArtist = event.getDataAsString("media/asset-artist")
        if (type === "IMAGE" && util.checkAssetImageAnimatable(id)) {
            _downloadingAnimatedAsset = true
            util.downloadImageAssetAsync(id)
        }
        return true
    }

    // Fills the state from the drag's payload; false for a drag the timeline does not take.
    function _recognise(event) {
        _clearPayload()
        let recognised = false
        if (event.hasUrls && event.urls.length > 0 && util.isLocalFile(event.urls[0]))
            recognised = _recogniseFile(event)
        else if (event.formats.indexOf("media/resource-asset-path") >= 0)
            recognised = _recogniseResource(event)
        else if (event.formats.indexOf("media/giphy-gif-id") >= 0)
            recognised = _recogniseGif(event)
        else if (event.formats.indexOf("media/asset-id") >= 0)
            recognised = _recogniseLibraryAsset(event)
        if (!recognised) {
            _clearPayload()
            return false
        }
        const hotX = parseInt(event.getDataAsString("data/hotspot-x"))
        const hotY = parseInt(event.getDataAsString("data/hotspot-y"))
        draggingAssetPointOffset = isNaN(hotX) || isNaN(hotY) ? Qt.point(0, 0) : Qt.point(hotX, hotY)
        return true
    }

    function _endOtherModes() {
        if (scrollView.editingSegmentView)
            scrollView.editingSegmentView.setEditing(false)
        editArea.exitFromEditAreaSelectingState()
        editArea.exitFromBatchSegmentSelectionState()
        mainController.pauseIfPlaying()
        scrollView.enableDisableEditingTracksAndSegments(true)
    }

    function _hideFrames() {
        for (const track of scrollView.tracks)
            track.hideSegmentDraggingFrameAtTime()
    }

    function _timeAtContentX(x) {
        return Math.max(0, Timeline.xToTime(x, scrollView.scale, metrics.rulerStartPosition))
    }

    function _land(event) {
        draggingAssetTargetTrackView = null
        if (draggingAssetFilePath === "" || draggingAssetMediaType === "" || !(draggingAssetTargetDurationTime > 0)) {
            _hideFrames()
            return false
        }
        const point = mapToItem(scrollView.contentItem, event.x - assetDraggingPositionInsetX,
                                event.y - assetDraggingPositionInsetY)
        const time = _timeAtContentX(point.x - draggingAssetPointOffset.x)
        for (const track of scrollView.tracks) {
            const inside = point.y >= track.y && point.y < track.y + track.height
            const fits = track.segmentCount() === 0 || track.type === draggingAssetMediaType
            if (!draggingAssetTargetTrackView && inside && fits
                    && scrollView.checkCanDragSegmentType(draggingAssetMediaType, track)) {
                track.showSegmentDraggingFrameOfSegment(null, time, draggingAssetTargetDurationTime,
                                                        scrollView.snapInOtherTracks)
                draggingAssetTargetTrackView = track
                draggingAssetTargetStartTime = track.returnRealValue
                draggingAssetTargetPointInEditArea = Qt.point(point.x - draggingAssetPointOffset.x, point.y)
            } else {
                track.hideSegmentDraggingFrameAtTime()
            }
        }
        return draggingAssetTargetTrackView !== null
    }

    // The drag position in the track area's coordinates decides the edge that scrolls, once the drag has been over
    // the timeline away from the edges.
    function _followForScrolling(event) {
        const finger = mapToItem(scrollView, event.x, event.y)
        if (!draggingAssetTargetPointValid)
            draggingAssetTargetPointValid = assetAutoScroll.isInsideZones(finger, metrics.segmentHeight)
        if (draggingAssetTargetPointValid)
            assetAutoScroll.follow(finger, true, true, metrics.segmentHeight)
    }

    // Under a finger held still, the content moves: so does the landing point, snapped within its track only.
    function _followScrolledContent(dx) {
        const track = draggingAssetTargetTrackView
        if (dx === 0 || !track)
            return
        const point = Qt.point(draggingAssetTargetPointInEditArea.x + dx, draggingAssetTargetPointInEditArea.y)
        draggingAssetTargetPointInEditArea = point
        track.showSegmentDraggingFrameOfSegment(null, _timeAtContentX(point.x), draggingAssetTargetDurationTime, null)
        draggingAssetTargetStartTime = track.returnRealValue
    }

    function _reset() {
        assetAutoScroll.clear()
        draggingAssetTargetTrackView = null
        draggingAssetTargetStartTime = 0
        draggingAssetTargetPointInEditArea = Qt.point(0, 0)
        _clearPayload()
    }

    function _fail(message) {
        app.showTextMessage(message)
        _reset()
    }

    // Waits for the item's file: the drop is run again when it is there. Set before the request goes out, so that
    // an answer that comes at once finds it.
    function _suspendFor(id, kind) {
        _pendingId = id
        _pendingKind = kind
    }

    // The drop, also run again once an asynchronous step has brought the file. True when it was taken (a drop that
    // waits for its file included).
    function _drop() {
        _endOtherModes()
        _hideFrames()
        assetAutoScroll.clear()
        if (!draggingAssetTargetTrackView) {
            _reset()
            return false
        }
        const id = draggingAssetTextParameter
        const assetType = _assetType(draggingAssetMediaType)
        const projectDirectory = mainController.getCurrentProjectDirectory()
        let path = draggingAssetFilePath
        if (path.startsWith(":")) {
            path = mainController.copyResourceToProjectDirectory(path, assetType)
        } else if (id !== "" && !_fileResolved) {
            if (_isWebAddress(path)) {
                _suspendFor(id, "gif")
                editArea.downloadGiphyGifWithId(id, path)
                return true
            }
            if (_isMusicLibraryItem(id) && _isMusicLibraryItem(path)) {
                _suspendFor(id, "music")
                util.copyMusicToDirectoryAsync(id, projectDirectory, "ipodMusic")
                return true
            }
            if (_animatedAssetDownloadError !== 0) {
                _fail(qsTr("Cannot open photo (code=%1)").arg(_animatedAssetDownloadError))
                return false
            }
            if (assetType === AVMainController.MEDIA_ASSET_TYPE_PICTURE && !path.startsWith("/")) {
                _suspendFor(id, "photo")
                util.copyImageToDirectoryAsync(id, projectDirectory, "albumPhoto")
                return true
            }
            if (assetType === AVMainController.MEDIA_ASSET_TYPE_VIDEO && !path.startsWith("/")) {
                _suspendFor(id, "video")
                util.fetchVideoAssetPath(id)
                return true
            }
            // A downloaded GIF: the search result's or the library's animated picture.
            path = assetType !== AVMainController.MEDIA_ASSET_TYPE_PICTURE ? ""
                 : mainController.copyResourceToProjectDirectory(path, AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE)
        }
        if (path === "") {
            _reset()
            return false
        }
        const problem = _problemOf(path, assetType)
        if (problem !== "") {
            _fail(problem)
            return false
        }
        _insert(path, assetType)
        _reset()
        return true
    }

    // What keeps the file from loading as that kind of asset, as the controller's insertion would refuse it
    // (QuickMainController::assetProblem); empty when it loads.
    function _problemOf(path, assetType) {
        const picture = assetType === AVMainController.MEDIA_ASSET_TYPE_PICTURE
                        || assetType === AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE
                        || (assetType === AVMainController.MEDIA_ASSET_TYPE_UNKNOWN
                            && mainController.determineMediaTypeForFile(path) === "IMAGE")
        return picture ? util.pictureLoadProblem(path, false) : util.mediaProblem(path, false)
    }

    // Makes room on the target track and has the controller create the segment there; one undo step.
    function _insert(path, assetType) {
        const track = draggingAssetTargetTrackView
        const time = draggingAssetTargetStartTime
        const duration = draggingAssetTargetDurationTime
        mainController.addUndo()
        if (mainController.getSegmentInsertMode()) {
            Timeline.openTimeOnTrack(mainController, time, duration, track.tag)
        } else {
            mainController.overwriteStartFromTime(time, duration, track, null)
        }
        const meta = {}
        if (assetType === AVMainController.MEDIA_ASSET_TYPE_VIDEO && draggingAssetTextParameter !== "")
            meta.assetId = draggingAssetTextParameter
        if (assetType === AVMainController.MEDIA_ASSET_TYPE_PICTURE && draggingAssetScale !== 1.0)
            meta.scale = draggingAssetScale
        if (assetType === AVMainController.MEDIA_ASSET_TYPE_AUDIO) {
            if (draggingAssetTitle !== "")
                meta.title = draggingAssetTitle
            if (draggingAssetArtist !== "")
                meta.artist = draggingAssetArtist
        }
        mainController.handleDidDropAssetOnTrack(path, assetType, meta, time, track)
        editArea._movePointerToTime(time > 0 ? time + 0.01 : 0, true)
    }

    // Completes a suspended drop with the item's file, or drops it with the message of its error code.
    function _resume(kind, id, path, error, failure) {
        if (id === "" || id !== _pendingId || kind !== _pendingKind)
            return
        _pendingId = ""
        _pendingKind = ""
        if (error !== 0 || path === "") {
            _fail(failure.arg(error))
            return
        }
        draggingAssetFilePath = path
        _fileResolved = true
        _drop()
    }

    // The main view's answer to downloadGiphyGifWithId: the GIF search result's file, empty when the download failed.
    function handleDownloadedGiphyGif(id, filePath) {
        if (id === "" || id !== _pendingId || _pendingKind !== "gif")
            return
        _pendingId = ""
        _pendingKind = ""
        if (filePath === "") {
            _reset()
            return
        }
        draggingAssetFilePath = filePath
        const duration = util.getGifPictureDuration(filePath)
        if (duration > 0)
            draggingAssetTargetDurationTime = duration
        _drop()
    }

    DragAutoScroll {
        id: assetAutoScroll

        objectName: "assetAutoScroll"
        flickable: dropArea.scrollView
        initialAcceleration: dropArea.scrollView ? dropArea.scrollView.scale : 1.0
        maxAcceleration: initialAcceleration
        onScrolled: dropArea._followScrolledContent(dx)
    }

    onEntered: {
        tipManager.hideTipPermanently(TipManager.Tip_Media_Explorer_Help)
        if (!_recognise(drag)) {
            drag.accepted = false
            return
        }
        editArea.dismissPopupBox()
        _endOtherModes()
        drag.accepted = true
    }
    onPositionChanged: {
        drag.accepted = _land(drag)
        _followForScrolling(drag)
    }
    onExited: {
        _hideFrames()
        assetAutoScroll.clear()
        if (_pendingId === "")
            draggingAssetMediaType = ""
    }
    onDropped: {
        drop.accepted = _drop()
        if (drop.accepted)
            drop.acceptProposedAction()
    }

    Connections {
        target: util

        function onGetMediaFileDurationCompleted(duration, file) {
            if (file === dropArea.draggingAssetFilePath && dropArea.draggingAssetMediaType !== "")
                dropArea.draggingAssetTargetDurationTime = duration > 0 ? duration : 2
        }
        function onGetGifPictureDurationCompleted(duration, file) {
            if (file === dropArea.draggingAssetFilePath && duration > 0)
                dropArea.draggingAssetTargetDurationTime = duration
        }
        function onDownloadImageAssetComplete(path, error) {
            if (!dropArea._downloadingAnimatedAsset)
                return
            dropArea._downloadingAnimatedAsset = false
            dropArea._animatedAssetDownloadError = error
            if (error === 0) {
                dropArea.draggingAssetFilePath = path
                util.getGifPictureDurationInThread(path)
            }
        }
        function onCopyImageToDirectoryComplete(path, error) {
            dropArea._resume("photo", dropArea.draggingAssetTextParameter, path, error, qsTr("Cannot open photo (code=%1)"))
        }
        function onCopyMusicToDirectoryComplete(path, error) {
            dropArea._resume("music", dropArea.draggingAssetTextParameter, path, error, qsTr("Cannot open music (code=%1)"))
        }
        function onFetchVideoAssetPathComplete(path, videoId, error) {
            dropArea._resume("video", videoId, path, error, qsTr("Cannot open video (code=%1)"))
        }
        // The transfers of a drop that waits for its file show their progress.
        function onShowProgressHUD(message, progress) {
            if (dropArea._pendingId !== "" || dropArea._downloadingAnimatedAsset)
                app.showProgressHUD(message, progress)
        }
        function onHideProgressHUD() {
            if (dropArea._pendingId !== "" || dropArea._downloadingAnimatedAsset)
                app.hideProgressHUD()
        }
        function onShowWaitingHUD(message) {
            if (dropArea._pendingId !== "")
                app.showWaitingHUD(message)
        }
        function onHideWaitingHUD() {
            if (dropArea._pendingId !== "")
                app.hideWaitingHUD()
        }
    }
}
