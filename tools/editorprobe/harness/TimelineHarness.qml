import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// A timeline for tests and the editor probe: it answers every request the controller makes of the editor's
// timeline and screens with real items (tracks with tag and type, segment views holding their handle, gutter
// buttons, a pointer time) and logs every request and command with its arguments, in order.
//
// The answers can be set from outside (pointerTime, editing, editingSegmentView, transitionEditing, ...), and a
// request named in `silent` goes unanswered, as when no screen handles it.
Item {
    id: harness

    property var mainController: null

    property real pointerTime: 0
    property bool editing: false
    property Item editingSegmentView: null
    property bool transitionEditing: false
    property int editingTransitionBeginOrEnd: -1
    property Item transformView: null
    property Item playbackView: harness
    property int popupCmdId: 0
    property bool mediaAreaVisible: true
    property Item mediaAreaView: null
    property Item mediaAreaSplitterView: null
    property bool tipShown: false
    property point contentOffset: Qt.point(0, 0)
    property real rulerScale: 1
    property real rulerDuration: 0
    property var silent: []

    // Every request and command as {name, args}; written by the handlers, read by the probe and the tests.
    property var log: []
    readonly property alias trackColumn: trackColumn
    readonly property var tracks: trackColumn.children
    property var gutterButtons: []
    property int lastGutterTag: 0

    Column {
        id: trackColumn
        objectName: "tracks"
    }

    Item {
        id: gutter
        objectName: "gutter"
    }

    Component { id: trackComponent; Track {} }
    Component { id: segmentViewComponent; SegmentView {} }
    Component { id: gutterButtonComponent; GutterButton {} }

    // The log's form of an argument: items by object name, handles by UId and engine ids.
    function describe(value) {
        if (value === null || value === undefined)
            return null
        if (typeof value === "object" && value.avId !== undefined && value.uid !== undefined)
            return {uid: value.uid, avId: value.avId, avId2: value.avId2, type: value.type}
        if (typeof value === "object" && value.objectName !== undefined)
            return value.objectName
        if (typeof value === "object" && value.x !== undefined && value.y !== undefined && value.width === undefined)
            return [value.x, value.y]
        if (typeof value === "object" && value.width !== undefined && value.height !== undefined)
            return [value.width, value.height]
        if (Array.isArray(value))
            return value.map(describe)
        return value
    }

    function record(name, args) {
        const entry = {name: name, args: Array.prototype.slice.call(args).map(describe)}
        log.push(entry)
        return silent.indexOf(name) < 0
    }

    function trackOfTag(tag) {
        for (let i = 0; i < tracks.length; ++i) {
            if (tracks[i].tag === tag)
                return tracks[i]
        }
        return null
    }

    function buttonOfTag(tag) {
        for (let i = 0; i < gutterButtons.length; ++i) {
            if (gutterButtons[i].tag === tag)
                return gutterButtons[i]
        }
        return null
    }

    function viewOfSegment(track, segment) {
        for (let i = 0; i < track.segmentViews.length; ++i) {
            if (track.segmentViews[i].segment === segment)
                return track.segmentViews[i]
        }
        return null
    }

    function removeView(track, view) {
        track.segmentViews = track.segmentViews.filter(function (other) { return other !== view })
        if (editingSegmentView === view)
            editingSegmentView = null
        view.destroy()
    }

    function removeTrackItem(track) {
        for (const view of track.segmentViews.slice())
            removeView(track, view)
        track.destroy()
    }

    Connections {
        target: harness.mainController

        // Messages for the application frame.
        function onShowWaitingHUD(message) { record("showWaitingHUD", arguments) }
        function onHideWaitingHUD() { record("hideWaitingHUD", arguments) }
        function onShowProgressHUD(message, progress) { record("showProgressHUD", arguments) }
        function onHideProgressHUD() { record("hideProgressHUD", arguments) }
        function onShowAlertMessage(message, title) { record("showAlertMessage", arguments) }
        function onShowAlertMessageWithButtonText(message, title, buttonText) {
            record("showAlertMessageWithButtonText", arguments)
        }
        function onShowTextMessage(message) { record("showTextMessage", arguments) }

        // The editor screens.
        function onUpdatePlayPause(playing) { record("updatePlayPause", arguments) }
        function onSaveSegmentEditingViewState() { record("saveSegmentEditingViewState", arguments) }
        function onRestoreSegmentEditingViewState() { record("restoreSegmentEditingViewState", arguments) }
        function onGetPopupCmdId() {
            if (record("getPopupCmdId", arguments))
                harness.mainController.returnInt = harness.popupCmdId
        }
        function onSetPopupCmdId(cmdId) {
            record("setPopupCmdId", arguments)
            harness.popupCmdId = cmdId
        }
        function onSetScrollableToolbarButtonHighlightedByCommandId(cmdId) {
            record("setScrollableToolbarButtonHighlightedByCommandId", arguments)
        }
        function onSetTransitionEditing() {
            record("setTransitionEditing", arguments)
            harness.transitionEditing = true
        }
        function onNotifyPlaybackProgressDidChange(time) { record("notifyPlaybackProgressDidChange", arguments) }
        function onEditTextOnSegment(segment) { record("editTextOnSegment", arguments) }
        function onEditDrawingOnSegment(segment) { record("editDrawingOnSegment", arguments) }
        function onOpenProjectFailed() { record("openProjectFailed", arguments) }
        function onGetPlaybackView() {
            if (record("getPlaybackView", arguments))
                harness.mainController.returnItem = harness.playbackView
        }
        function onHideMediaPreview() { record("hideMediaPreview", arguments) }
        function onShowTip(tipType, pointerView, delay) {
            if (record("showTip", arguments))
                harness.mainController.returnBool = harness.tipShown
        }
        function onCheckMediaAreaVisible() {
            if (record("checkMediaAreaVisible", arguments))
                harness.mainController.returnBool = harness.mediaAreaVisible
        }
        function onGetMediaAreaView() {
            if (record("getMediaAreaView", arguments))
                harness.mainController.returnItem = harness.mediaAreaView
        }
        function onGetMediaAreaSplitterView() {
            if (record("getMediaAreaSplitterView", arguments))
                harness.mainController.returnItem = harness.mediaAreaSplitterView
        }
        function onSegmentImageReady(callbackId, image) { record("segmentImageReady", [callbackId]) }

        // The timeline.
        function onScrollEditAreaToTime(time, animated) {
            record("scrollEditAreaToTime", arguments)
            harness.pointerTime = time
        }
        function onCurrentPointerTime() {
            if (record("currentPointerTime", arguments))
                harness.mainController.returnFloat = harness.pointerTime
        }
        function onAdjustEditingControlStates(time) { record("adjustEditingControlStates", arguments) }
        function onTransitionEditing() {
            if (record("transitionEditing", arguments))
                harness.mainController.returnBool = harness.transitionEditing
        }
        function onAdjustTrackForEditingSegment(segment, forceInsert) {
            record("adjustTrackForEditingSegment", arguments)
        }
        function onSetSegmentStartTimeBeforeEditing(time) { record("setSegmentStartTimeBeforeEditing", arguments) }
        function onSetSegmentEndTimeBeforeEditing(time) { record("setSegmentEndTimeBeforeEditing", arguments) }
        function onGetTransformView() {
            if (record("getTransformView", arguments))
                harness.mainController.returnItem = harness.transformView
        }
        function onHideTransformView() {
            record("hideTransformView", arguments)
            harness.transformView = null
        }
        function onUpdateTransformViewWithAnimation(animated) { record("updateTransformViewWithAnimation", arguments) }
        function onUpdateEditingSegmentToolBarButtons() { record("updateEditingSegmentToolBarButtons", arguments) }
        function onGetEditingTransitionBeginOrEnd() {
            if (record("getEditingTransitionBeginOrEnd", arguments))
                harness.mainController.returnInt = harness.editingTransitionBeginOrEnd
        }
        function onSetAnimationEnabled(enabled) { record("setAnimationEnabled", arguments) }
        function onSetStickPointerTimeOnEnterEditing(stick) { record("setStickPointerTimeOnEnterEditing", arguments) }
        function onDismissPopupBox() { record("dismissPopupBox", arguments) }
        function onResetPointerTimeOnEditingSegment() { record("resetPointerTimeOnEditingSegment", arguments) }
        function onShowMediaTypeSelectionPopup(pointerToView) { record("showMediaTypeSelectionPopup", arguments) }
        function onShowMicrophonePopup() { record("showMicrophonePopup", arguments) }
        function onShowSegmentScreenSplash(screenImage, size) { record("showSegmentScreenSplash", [size]) }
        function onPickMusic(pointerToView) { record("pickMusic", arguments) }
        function onPickImage(pointerToView) { record("pickImage", arguments) }
        function onPickVideo(pointerToView) { record("pickVideo", arguments) }

        // The edit area.
        function onEditAreaScrollView_addEmpty(scale, duration) {
            if (!record("editAreaScrollView_addEmpty", arguments))
                return
            const track = trackComponent.createObject(trackColumn, {scale: scale, duration: duration})
            harness.mainController.returnItem = track
        }
        function onEditAreaScrollView_updateTracksByScale(scale, duration) {
            record("editAreaScrollView_updateTracksByScale", arguments)
            for (let i = 0; i < tracks.length; ++i) {
                tracks[i].scale = scale
                tracks[i].duration = duration
            }
        }
        function onEditAreaScrollView_registerStateObserverForSegmentView(segmentView) {
            record("editAreaScrollView_registerStateObserverForSegmentView", arguments)
            if (segmentView)
                segmentView.observed = true
        }
        function onEditAreaScrollView_deregisterStateObserverForSegmentView(segmentView) {
            record("editAreaScrollView_deregisterStateObserverForSegmentView", arguments)
            if (segmentView)
                segmentView.observed = false
        }
        function onEditAreaScrollView_trackByTag(tag) {
            if (record("editAreaScrollView_trackByTag", arguments))
                harness.mainController.returnItem = trackOfTag(tag)
        }
        function onEditAreaScrollView_trackByIndex(index) {
            if (record("editAreaScrollView_trackByIndex", arguments))
                harness.mainController.returnItem = index >= 0 && index < tracks.length ? tracks[index] : null
        }
        function onEditAreaScrollView_isEditing() {
            if (record("editAreaScrollView_isEditing", arguments))
                harness.mainController.returnBool = harness.editing
        }
        function onEditAreaScrollView_editingSegmentView() {
            if (record("editAreaScrollView_editingSegmentView", arguments))
                harness.mainController.returnItem = harness.editingSegmentView
        }
        function onEditAreaScrollView_removeTrack(trackView) {
            record("editAreaScrollView_removeTrack", arguments)
            if (trackView)
                removeTrackItem(trackView)
        }
        function onEditAreaScrollView_removeAllTracks() {
            record("editAreaScrollView_removeAllTracks", arguments)
            for (const track of Array.prototype.slice.call(tracks))
                removeTrackItem(track)
        }
        function onEditAreaScrollView_numberOfTrack() {
            if (record("editAreaScrollView_numberOfTrack", arguments))
                harness.mainController.returnInt = tracks.length
        }
        function onEditAreaScrollView_contentOffset() {
            if (record("editAreaScrollView_contentOffset", arguments))
                harness.mainController.returnPoint = Qt.point(Math.round(harness.contentOffset.x),
                                                              Math.round(harness.contentOffset.y))
        }
        function onEditAreaScrollView_setContentOffset(offset, animated) {
            record("editAreaScrollView_setContentOffset", arguments)
            harness.contentOffset = offset
        }
        function onEditAreaScrollView_enterIntoTransitionEditing() {
            record("editAreaScrollView_enterIntoTransitionEditing", arguments)
        }
        function onEditAreaScrollView_updateSelections() { record("editAreaScrollView_updateSelections", arguments) }
        function onEditAreaScrollView_numberOfMovieTrack() {
            if (!record("editAreaScrollView_numberOfMovieTrack", arguments))
                return
            let count = 0
            for (let i = 0; i < tracks.length; ++i)
                count += tracks[i].type === "MOVIE" ? 1 : 0
            harness.mainController.returnInt = count
        }
        function onEditAreaScrollView_firstMovieTrack() {
            if (!record("editAreaScrollView_firstMovieTrack", arguments))
                return
            let first = null
            for (let i = 0; i < tracks.length && !first; ++i)
                first = tracks[i].type === "MOVIE" ? tracks[i] : null
            harness.mainController.returnItem = first
        }
        function onEditAreaScrollView_makeSegmentViewVisible(trackView) {
            record("editAreaScrollView_makeSegmentViewVisible", arguments)
        }

        // The ruler and the gutter.
        function onRulerAreaScrollView_updateRulerByScale(scale, duration) {
            record("rulerAreaScrollView_updateRulerByScale", arguments)
            harness.rulerScale = scale
            harness.rulerDuration = duration
        }
        function onGutterAreaScrollView_addEmpty() {
            if (!record("gutterAreaScrollView_addEmpty", arguments))
                return
            harness.lastGutterTag += 1
            const button = gutterButtonComponent.createObject(gutter, {tag: harness.lastGutterTag})
            harness.gutterButtons = harness.gutterButtons.concat([button])
            harness.mainController.returnInt = button.tag
        }
        function onGutterAreaScrollView_removeButton(tag) {
            record("gutterAreaScrollView_removeButton", arguments)
            const button = buttonOfTag(tag)
            if (!button)
                return
            harness.gutterButtons = harness.gutterButtons.filter(function (other) { return other !== button })
            button.destroy()
        }
        function onGutterAreaScrollView_setButtonType(tag, type) {
            record("gutterAreaScrollView_setButtonType", arguments)
            const button = buttonOfTag(tag)
            if (button)
                button.type = type
        }
        function onGutterAreaScrollView_updateTagsAndTypes(tags, types) {
            record("gutterAreaScrollView_updateTagsAndTypes", arguments)
            for (let i = 0; i < tags.length && i < harness.gutterButtons.length; ++i) {
                harness.gutterButtons[i].tag = tags[i]
                harness.gutterButtons[i].type = types[i]
            }
        }
        function onGutterAreaScrollView_removeAllButtons() {
            record("gutterAreaScrollView_removeAllButtons", arguments)
            for (const button of harness.gutterButtons)
                button.destroy()
            harness.gutterButtons = []
        }
        function onGutterAreaScrollView_buttonOfTag(tag) {
            if (record("gutterAreaScrollView_buttonOfTag", arguments))
                harness.mainController.returnItem = buttonOfTag(tag)
        }
        function onGutterAreaScrollView_isAddNewButton(tag) {
            if (!record("gutterAreaScrollView_isAddNewButton", arguments))
                return
            const buttons = harness.gutterButtons
            harness.mainController.returnBool = buttons.length > 0 && buttons[buttons.length - 1].tag === tag
        }

        // The tracks.
        function onTrackView_setTag(trackView, tag) {
            record("trackView_setTag", arguments)
            if (trackView)
                trackView.tag = tag
        }
        function onTrackView_fetchTag(trackView) {
            if (record("trackView_fetchTag", arguments))
                harness.mainController.returnInt = trackView ? trackView.tag : 0
        }
        function onTrackView_setType(trackView, type) {
            record("trackView_setType", arguments)
            if (trackView)
                trackView.type = type
        }
        function onTrackView_getType(trackView) {
            if (record("trackView_getType", arguments))
                harness.mainController.returnString = trackView ? trackView.type : ""
        }
        function onTrackView_addSegment(trackView, segment) {
            if (!record("trackView_addSegment", arguments))
                return
            const view = segmentViewComponent.createObject(trackView, {segment: segment})
            trackView.segmentViews = trackView.segmentViews.concat([view])
            harness.mainController.returnItem = view
        }
        function onTrackView_segmentCount(trackView) {
            if (record("trackView_segmentCount", arguments))
                harness.mainController.returnInt = trackView ? trackView.segmentViews.length : 0
        }
        function onTrackView_segmentViewAtIndex(trackView, index) {
            if (record("trackView_segmentViewAtIndex", arguments))
                harness.mainController.returnItem = trackView && index >= 0 && index < trackView.segmentViews.length
                                                    ? trackView.segmentViews[index] : null
        }
        function onTrackView_removeSegment(trackView, segment, animated) {
            record("trackView_removeSegment", arguments)
            const view = trackView ? viewOfSegment(trackView, segment) : null
            if (view)
                removeView(trackView, view)
        }
        function onTrackView_removeAllSegments(trackView) {
            record("trackView_removeAllSegments", arguments)
            if (!trackView)
                return
            for (const view of trackView.segmentViews.slice())
                removeView(trackView, view)
        }
        function onTrackView_startTimeForAddSegment(trackView) {
            if (!record("trackView_startTimeForAddSegment", arguments))
                return
            let end = 0
            for (const view of trackView ? trackView.segmentViews : [])
                end = Math.max(end, view.segment.rangeStart + view.segment.rangeDuration)
            harness.mainController.returnFloat = end
        }

        // The segment views.
        function onSegmentView_updateSegmentWithScale(segmentView, scale, animated) {
            record("segmentView_updateSegmentWithScale", arguments)
            if (segmentView)
                segmentView.layout(scale)
        }
        function onSegmentView_showLoadingIndicator(segmentView) {
            record("segmentView_showLoadingIndicator", arguments)
            if (segmentView)
                segmentView.loading = true
        }
        function onSegmentView_hideLoadingIndicator(segmentView) {
            record("segmentView_hideLoadingIndicator", arguments)
            if (segmentView)
                segmentView.loading = false
        }
        function onSegmentView_setActivatedWithAnimation(segmentView, enabled, animated) {
            record("segmentView_setActivatedWithAnimation", arguments)
            if (segmentView)
                segmentView.activated = enabled
        }
        function onSegmentView_getQSegment(segmentView) {
            if (record("segmentView_getQSegment", arguments))
                harness.mainController.returnQSegment = segmentView ? segmentView.segment : null
        }
        function onSegmentView_setEditing(segmentView, editing) {
            record("segmentView_setEditing", arguments)
            if (!segmentView)
                return
            segmentView.editing = editing
            harness.editing = editing
            harness.editingSegmentView = editing ? segmentView : null
        }
        function onSegmentView_getTransitionId(segmentView) {
            if (record("segmentView_getTransitionId", arguments))
                harness.mainController.returnInt = segmentView ? segmentView.transitionId : 0
        }
        function onSegmentView_setTransitionId(segmentView, tId, beginOrEnd) {
            record("segmentView_setTransitionId", arguments)
            if (!segmentView)
                return
            segmentView.transitionId = tId
            segmentView.transitionBeginOrEnd = beginOrEnd === true
        }

        // The export popup.
        function onPopupMovieExportingView_updateProgress(progress) {
            record("popupMovieExportingView_updateProgress", arguments)
        }
        function onPopupMovieExportingView_updateRemainingTime(remainingTime) {
            record("popupMovieExportingView_updateRemainingTime", arguments)
        }
        function onPopupMovieExportingView_endWithError(error, code, videoFile, thumbImage, additionalMessage) {
            record("popupMovieExportingView_endWithError", [error, code, videoFile, additionalMessage])
        }
        function onPopupMovieExportingView_dismiss() { record("popupMovieExportingView_dismiss", arguments) }
    }
}
