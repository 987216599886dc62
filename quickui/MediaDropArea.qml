import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// Media dragged over the tracks: files from the desktop's file manager ("text/uri-list") and the media panel's
// built-in items. It shows where the item would land on a track of its type (or an empty one), makes room by the
// insert or overwrite rule and hands the file to the controller, which creates the segment.
DropArea {
    id: dropArea

    property AVMainController mainController: null
    property Item editArea: null
    property Item scrollView: null

    property string draggingAssetMediaType: ""
    property string draggingAssetFilePath: ""
    property real draggingAssetScale: 1.0
    property point draggingAssetPointOffset: Qt.point(0, 0)
    property Item draggingAssetTargetTrackView: null
    property real draggingAssetTargetStartTime: 0
    property real draggingAssetTargetDurationTime: 0
    readonly property int assetDraggingPositionInsetX: 10
    readonly property int assetDraggingPositionInsetY: 20

    objectName: "mediaDropArea"
    keys: ["text/uri-list", "media/resource-asset-path"]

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

    // Fills the state from the drag's payload; false for a drag the timeline does not take.
    function _recognise(event) {
        draggingAssetMediaType = ""
        draggingAssetFilePath = ""
        draggingAssetScale = 1.0
        draggingAssetTargetDurationTime = 0
        if (event.hasUrls && event.urls.length > 0 && util.isLocalFile(event.urls[0])) {
            const file = util.toLocalFile(event.urls[0])
            const type = mainController.determineMediaTypeForFile(file)
            if (type === "")
                return false
            draggingAssetMediaType = type
            draggingAssetFilePath = file
            if (type === "IMAGE") {
                draggingAssetTargetDurationTime = settings.photoDuration
                if (file.toUpperCase().endsWith(".GIF"))
                    util.getGifPictureDurationInThread(file)
            } else {
                util.getMediaFileDurationInThread(file)
            }
        } else if (event.formats.indexOf("media/resource-asset-path") >= 0) {
            const type = _mediaTypeOfAssetType(parseInt(event.getDataAsString("media/resource-asset-type")))
            if (type === "")
                return false
            draggingAssetMediaType = type
            draggingAssetFilePath = event.getDataAsString("media/resource-asset-path")
            const length = parseFloat(event.getDataAsString("media/resource-asset-length"))
            draggingAssetTargetDurationTime = type === "IMAGE" && !(length > 0) ? settings.photoDuration : length
            const scale = parseFloat(event.getDataAsString("media/resource-asset-scale"))
            draggingAssetScale = scale > 0 ? scale : 1.0
        } else {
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
        mainController.pauseIfPlaying()
        scrollView.enableDisableEditingTracksAndSegments(true)
    }

    function _hideFrames() {
        for (const track of scrollView.tracks)
            track.hideSegmentDraggingFrameAtTime()
    }

    function _land(event) {
        draggingAssetTargetTrackView = null
        if (draggingAssetFilePath === "" || draggingAssetMediaType === "" || !(draggingAssetTargetDurationTime > 0))
            return false
        const point = mapToItem(scrollView.contentItem, event.x - assetDraggingPositionInsetX,
                                event.y - assetDraggingPositionInsetY)
        const time = Math.max(0, (point.x - draggingAssetPointOffset.x - metrics.rulerStartPosition)
                                 / (metrics.defaultRulerSizeForOneSecond * scrollView.scale))
        for (const track of scrollView.tracks) {
            const inside = point.y >= track.y && point.y < track.y + track.height
            const fits = track.segmentCount() === 0 || track.type === draggingAssetMediaType
            if (!draggingAssetTargetTrackView && inside && fits
                    && scrollView.checkCanDragSegmentType(draggingAssetMediaType, track)) {
                track.showSegmentDraggingFrameOfSegment(null, time, draggingAssetTargetDurationTime,
                                                        scrollView.snapInOtherTracks)
                draggingAssetTargetTrackView = track
                draggingAssetTargetStartTime = track.returnRealValue
            } else {
                track.hideSegmentDraggingFrameAtTime()
            }
        }
        return draggingAssetTargetTrackView !== null
    }

    function _reset() {
        draggingAssetTargetTrackView = null
        draggingAssetTargetStartTime = 0
        draggingAssetMediaType = ""
    }

    // Makes room on the target track and has the controller create the segment there; one undo step.
    function _insert() {
        const track = draggingAssetTargetTrackView
        const time = draggingAssetTargetStartTime
        const duration = draggingAssetTargetDurationTime
        const assetType = _assetType(draggingAssetMediaType)
        let path = draggingAssetFilePath
        if (path.startsWith(":")) {
            path = mainController.copyResourceToProjectDirectory(path, assetType)
            if (path === "")
                return false
        }
        mainController.addUndo()
        if (mainController.getSegmentInsertMode()) {
            const covering = mainController.segmentViewContainsTime(time, track.tag)
            if (covering && covering.segment) {
                const start = covering.segment.rangeStart
                mainController.addTimeToSegmentsInTrack(duration + (time - start), start - 1 / 30, track.tag, true)
            } else {
                mainController.addTimeToSegmentsInTrack(duration, time, track.tag, true)
            }
        } else {
            mainController.overwriteStartFromTime(time, duration, track, null)
        }
        const meta = {}
        if (assetType === AVMainController.MEDIA_ASSET_TYPE_PICTURE && draggingAssetScale !== 1.0)
            meta.scale = draggingAssetScale
        mainController.handleDidDropAssetOnTrack(path, assetType, meta, time, track)
        editArea._movePointerToTime(time > 0 ? time + 0.01 : 0, true)
        return true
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
    onPositionChanged: drag.accepted = _land(drag)
    onExited: {
        _hideFrames()
        draggingAssetMediaType = ""
    }
    onDropped: {
        _endOtherModes()
        _hideFrames()
        if (!draggingAssetTargetTrackView) {
            drop.accepted = false
            _reset()
            return
        }
        drop.accepted = _insert()
        if (drop.accepted)
            drop.acceptProposedAction()
        _reset()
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
    }
}
