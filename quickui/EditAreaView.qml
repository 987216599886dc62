import QtQuick 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import "timeline.js" as Timeline
import "later.js" as Later
import "customs"

// The editor's timeline screen: the pointer strip with the insert/overwrite toggle, the ruler, the gutter of track
// buttons, the tracks and the pointer. It answers the controller's timeline requests synchronously (the reply is
// written before the request's emission returns), keeps the zoom and the pointer, and relates the pointer to time:
// the time under the pointer is (rounded scroll offset + pointerOffset) / (24 × scale).
Item {
    id: editArea

    property AVMainController mainController: null

    property real scale: metrics.defaultTimelineScale
    readonly property real minScaleFactorValue: 0.2
    readonly property real maxScaleFactorValue: 4.0
    property bool overwriteMode: false
    property bool playing: false

    // The pointer's centre minus the ruler's start, in points of the visible area.
    property real pointerOffset: 0
    property bool draggingPointer: false
    property bool draggingAnotherPointer: false
    property point draggingStartPoint: Qt.point(0, 0)
    property bool draggingPointerMoved: false
    property bool pointerStickOnLeft: false
    property bool pointerStickOnRight: false
    property real draggingPointerAcceleration: 1.0

    property real pinchScale: 1.0
    property real pinchContentX: 0
    property real pinchTime: 0

    // The edited segment's baseline and the pointer's place when editing began.
    property real segmentStartTimeBeforeEditing: 0
    property real segmentEndTimeBeforeEditing: 0
    property real pointerTimeOnEditingSegment: Number.MAX_SAFE_INTEGER
    property bool stickPointerTimeOnEnterEditing: false
    property int editingTransitionBeginOrEnd: -1

    // Replies of the main view to this screen's requests.
    property Item returnItemValue: null
    property bool returnBoolValue: false
    property rect returnRectValue: Qt.rect(0, 0, 0, 0)
    // Escape reaches handleCancelOperation through this screen's own key; an editor screen that runs the whole
    // cancel order itself turns it off.
    property bool escapeKeyEnabled: true

    readonly property alias scrollView: scrollView
    readonly property alias ruler: ruler
    readonly property alias gutter: gutter
    readonly property alias pointer: pointer
    readonly property alias editingSegmentView: scrollView.editingSegmentView
    readonly property alias popupMovieExportingViewBox: popups.popupMovieExportingViewBox
    readonly property alias projectSettingsPopup: popups.projectSettingsPopup
    readonly property alias imagePickerPopup: popups.imagePickerPopup
    readonly property alias videoPickerPopup: popups.videoPickerPopup
    readonly property alias musicPickerPopup: popups.musicPickerPopup
    readonly property alias popupMicrophoneViewBox: popups.popupMicrophoneViewBox
    // The property editing handlers (the inspector's and the editing popups' values applied to the edited segment).
    readonly property alias propertyEditing: propertyEditing
    // The keyframe span commands and their popups.
    readonly property alias spanEditing: spanEditing
    // Range selection: the second pointer and the command bar while one is on.
    readonly property alias rangeSelection: rangeSelection
    readonly property alias anotherPointerView: rangeSelection.anotherPointerView
    readonly property alias selectionOperationView: rangeSelection.selectionOperationView

    readonly property int pointerAreaHeight: 21
    // 18 on small phones, else 20.
    readonly property int rulerAreaHeight: !app.devicePad && app.screenSizeRegardlessDeviceOrientation.height <= 568
                                           ? 18 : 20
    readonly property real pointsPerSecond: metrics.defaultRulerSizeForOneSecond * scale

    signal showTransformViewAroundSegment(var segment)
    signal hideTransformView()
    signal showSegmentEditingViewForSegment(var segment, real pointerTime)
    signal hideSegmentEditingView()
    signal checkVolumeEnabled()
    signal segmentEditingStateChanged()
    signal segmentEditingNotifyTransitionsChanged()
    signal getTransformView()
    signal getTransitionEditing()
    signal updateEditingSegmentToolBarButtons(real pointerTime)
    signal updateTransformViewWithAnimation(bool animated)
    signal hideMediaPreview()
    signal dismissPopupBox()
    // A GIF search result dropped on the timeline must be downloaded; the answer is handleDownloadedGiphyGif.
    signal downloadGiphyGifWithId(string id, string url)
    signal finishEditingTransitionCommand()
    // A keyframe span of the edited segment was selected on the timeline (beginOrEnd: its begin state's bar).
    signal didEnterEditingTransition(int tId, bool beginOrEnd)
    signal updateEditingMovieTransitionToolBarButtons()
    // Requests and notices for the main view (the reply slot is written before the emission returns).
    signal getDefaultTransformViewLayerRect()
    signal getPlaybackView()
    signal getEditingText()
    signal getEditingDrawing()
    signal getCropping()
    signal getMainView()
    signal setPlayPauseButtonEnabled(bool enabled)
    signal setUndoButtonEnabled(bool enabled)
    signal notifyVideoSizeChanged()
    signal notifyVideoBackgroundColorChanged()
    signal goBack()

    // The commands of the transitions popup: a custom span and the ready-made ones (KeyframeSpanEditing.presetGroups).
    enum TransitionCommand {
        Command_Id_Transition_Type_Custom = 10201,
        Command_Id_Transition_Type_FadeInFadeOut = 10202,
        Command_Id_Transition_Type_FadeIn = 10203,
        Command_Id_Transition_Type_FadeOut = 10204,
        Command_Id_Transition_Type_LeftInRightOut = 10205,
        Command_Id_Transition_Type_RightInLeftOut = 10206,
        Command_Id_Transition_Type_LeftIn = 10207,
        Command_Id_Transition_Type_LeftOut = 10208,
        Command_Id_Transition_Type_RightIn = 10209,
        Command_Id_Transition_Type_RightOut = 10210,
        Command_Id_Transition_Type_UpInDownOut = 10211,
        Command_Id_Transition_Type_DownInUpOut = 10212,
        Command_Id_Transition_Type_UpIn = 10213,
        Command_Id_Transition_Type_UpOut = 10214,
        Command_Id_Transition_Type_DownIn = 10215,
        Command_Id_Transition_Type_DownOut = 10216,
        Command_Id_Transition_Type_ShrinkInShrinkOut = 10217,
        Command_Id_Transition_Type_GrowInGrowOut = 10218,
        Command_Id_Transition_Type_ShrinkIn = 10219,
        Command_Id_Transition_Type_ShrinkOut = 10220,
        Command_Id_Transition_Type_GrowIn = 10221,
        Command_Id_Transition_Type_GrowOut = 10222,
        Command_Id_Transition_Type_OpenInCloseOut = 10223,
        Command_Id_Transition_Type_OpenIn = 10224,
        Command_Id_Transition_Type_CloseOut = 10225,
        Command_Id_Transition_Type_WipeInWipeOut = 10226,
        Command_Id_Transition_Type_WipeIn = 10227,
        Command_Id_Transition_Type_WipeOut = 10228
    }

    objectName: "editAreaView"
    // The timeline runs left to right in every language.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // ---- time and the pointer ----

    function currentPointerTime() {
        return (scrollView.contentOffsetX() + pointerOffset) / pointsPerSecond
    }

    function _placePointer(offset, animated) {
        pointerOffset = offset
        pointer.moveCenterXTo(offset + metrics.rulerStartPosition, animated)
    }

    function _scrollEditAreaToTime(time, animated) {
        if (draggingPointer || draggingAnotherPointer || scrollView.isDraggingBar())
            return
        let offset = time * pointsPerSecond - pointerOffset
        if (scrollView.moving || offset === scrollView.contentOffsetX())
            return
        if (offset < 0) {
            offset = 0
            _placePointer(time * pointsPerSecond, animated)
        }
        scrollView.setContentOffsetX(offset, animated)
    }

    function _movePointerToTime(time, animated) {
        const offset = time * pointsPerSecond - scrollView.contentOffsetX()
        if (offset < 0 || offset > scrollView.width - 2 * metrics.rulerStartPosition)
            scrollView.setContentOffsetX(scrollView.contentX + offset - pointerOffset, animated)
        else
            _placePointer(offset, animated)
    }

    function _movePointerToTime2(time) {
        pointer.moveCenterXTo(time * pointsPerSecond - scrollView.contentOffsetX() + metrics.rulerStartPosition, false)
    }

    // The main view's answer to downloadGiphyGifWithId: the downloaded file, or empty when the download failed.
    function handleDownloadedGiphyGif(id, filePath) {
        mediaDropArea.handleDownloadedGiphyGif(id, filePath)
    }

    // After the screen became narrower: a pointer at or past the right edge comes back one pointer width inside it,
    // the timeline scrolled so that the time under the pointer stays. For the second pointer of a range selection
    // the main one moves left by as much, and both follow the scroll back over their times.
    function makePointerVisible() {
        const edge = pointer.parent.width
        const time = currentPointerTime()
        if (pointer.centerX() >= edge) {
            _placePointer(edge - pointer.width - metrics.rulerStartPosition, false)
        } else {
            const another = rangeSelection.anotherPointerView
            if (!another || another.centerX() < edge)
                return
            const shift = another.centerX() - (edge - pointer.width)
            pointerOffset -= shift
            pointer.moveCenterXTo(pointer.centerX() - shift, false)
        }
        scrollView.setContentOffsetX(time * pointsPerSecond - pointerOffset, false)
    }

    // ---- pointer dragging ----

    function _pointerBand() {
        return {left: metrics.rulerStartPosition, right: ruler.width - metrics.rulerStartPosition}
    }

    // The pointer being dragged: the second one of a range selection, else the main one.
    function _draggedPointerView() {
        return draggingAnotherPointer ? rangeSelection.anotherPointerView : pointer
    }

    // Without a range selection a press held still for 500 ms starts one; with it the time under "the pointer" is
    // the pressed pointer's.
    function _onPointerPressed(globalPoint) {
        draggingPointer = true
        draggingStartPoint = globalPoint
        mainController.pauseIfPlaying()
        if (!rangeSelection.selecting) {
            draggingPointerMoved = false
            pointerHold.restart()
            return
        }
        pointerOffset = pointer.centerX() - metrics.rulerStartPosition
        mainController.seekToTime(false)
    }

    function _onAnotherPointerPressed() {
        const another = rangeSelection.anotherPointerView
        if (!another)
            return
        draggingAnotherPointer = true
        mainController.pauseIfPlaying()
        pointerOffset = another.centerX() - metrics.rulerStartPosition
        mainController.seekToTime(false)
    }

    function _onPointerMoved(centre, globalPoint) {
        if (!draggingPointer && !draggingAnotherPointer)
            return
        const view = _draggedPointerView()
        const band = _pointerBand()
        const x = Math.max(0, Math.min(ruler.width, centre))
        const stickLeft = x < band.left
        const stickRight = x > band.right
        if ((stickLeft && !pointerStickOnLeft) || (stickRight && !pointerStickOnRight)) {
            draggingPointerAcceleration = 1.0
            autoScroll.restartAfterDelay()
        }
        pointerStickOnLeft = stickLeft
        pointerStickOnRight = stickRight
        let placed = x
        if (rangeSelection.selecting && !stickLeft && !stickRight) {
            const time = (scrollView.contentOffsetX() + x - band.left) / pointsPerSecond
            const snap = scrollView.snapInOtherTracks(time, null, null)
            if (snap.snapped)
                placed = snap.time * pointsPerSecond - scrollView.contentOffsetX() + band.left
            scrollView.giveSnapFeedback(snap.time, snap.snapped)
        }
        view.moveCenterXTo(placed, false)
        if (rangeSelection.selecting)
            pointerOffset = placed - band.left
        else
            pointerOffset = stickLeft ? 0 : stickRight ? band.right - band.left : x - band.left
        if (Math.abs(globalPoint.x - draggingStartPoint.x) > 3 || Math.abs(globalPoint.y - draggingStartPoint.y) > 3)
            draggingPointerMoved = true
        if (rangeSelection.selecting)
            rangeSelection.followDraggedPointer()
        mainController.seekToTime(false)
    }

    function _onPointerReleased() {
        if (!draggingPointer && !draggingAnotherPointer)
            return
        const view = _draggedPointerView()
        pointerHold.stop()
        pointerStickOnLeft = false
        pointerStickOnRight = false
        autoScroll.stop()
        const band = _pointerBand()
        const centre = view.centerX()
        if (centre < band.left || centre > band.right) {
            pointerOffset = centre < band.left ? 0 : band.right - band.left
            view.moveCenterXTo(pointerOffset + band.left, true)
            if (rangeSelection.selecting)
                rangeSelection.followDraggedPointer()
        }
        draggingPointer = false
        draggingAnotherPointer = false
        mainController.seekToTime(true)
    }

    Timer {
        id: pointerHold

        interval: 500
        onTriggered: {
            if (editArea.draggingPointer && !editArea.draggingPointerMoved)
                editArea._enterIntoEditAreaSelectingState()
        }
    }

    Timer {
        id: autoScroll

        property bool started: false

        function restartAfterDelay() {
            started = false
            interval = 500
            restart()
        }

        interval: 500
        repeat: true
        onTriggered: {
            if (!editArea.pointerStickOnLeft && !editArea.pointerStickOnRight) {
                stop()
                return
            }
            interval = 50
            const step = 24 * editArea.draggingPointerAcceleration
            const maxX = Math.max(0, scrollView.contentWidth - scrollView.width)
            const x = editArea.pointerStickOnLeft ? Math.max(0, scrollView.contentX - step)
                                                  : Math.min(maxX, scrollView.contentX + step)
            scrollView.setContentOffsetX(x, false)
            editArea.draggingPointerAcceleration = Timeline.grownAcceleration(editArea.draggingPointerAcceleration,
                                                                              0.05, editArea.scale)
        }
    }

    // ---- zoom ----

    function _insideTrackArea(globalPoint) {
        const local = scrollView.mapFromGlobal(globalPoint.x, globalPoint.y)
        return local.x >= 0 && local.y >= 0 && local.x <= scrollView.width && local.y <= scrollView.height
    }

    function pinchScaleBegin(centerPt) {
        if (!_insideTrackArea(centerPt))
            return false
        mainController.pauseIfPlaying()
        hideMediaPreview()
        pinchScale = scale
        pinchContentX = scrollView.contentX
        pinchTime = currentPointerTime()
        const local = scrollView.mapFromGlobal(centerPt.x, centerPt.y)
        app.postMouseReleaseEventToItem(scrollView, local.x, local.y)
        return true
    }

    function pinchScaleUpdate(centerPt, factor) {
        if (!_insideTrackArea(centerPt))
            return false
        if (playing)
            return true
        setZoom(Math.max(minScaleFactorValue, Math.min(maxScaleFactorValue, pinchScale * factor)))
        if (rangeSelection.selecting)
            rangeSelection.followTimeline()
        _scrollToTimeAtOnce(pinchTime)
        return true
    }

    function pinchScaleEnd(centerPt) {
        if (!_insideTrackArea(centerPt))
            return false
        if (!playing)
            mainController.seekToTime(true)
        return true
    }

    // The zoom factor for the ruler, the tracks and the project.
    function setZoom(newScale) {
        scale = newScale
        mainController.setScale(newScale)
        const duration = mainController.getDuration()
        ruler.updateRulerByScale(newScale, duration)
        scrollView.updateTracksByScale(newScale, duration)
    }

    // Puts the time under the pointer without animation, even when that needs a negative offset's pointer move.
    function _scrollToTimeAtOnce(time) {
        let offset = Math.round(time * pointsPerSecond - pointerOffset)
        if (offset < 0) {
            offset = 0
            _placePointer(time * pointsPerSecond, false)
        }
        scrollView.setContentOffsetX(offset, false)
    }

    // One whole zoom step (keys and the wheel) around the centre of the timeline.
    function zoomBy(factor) {
        const centre = scrollView.mapToGlobal(scrollView.width / 2, scrollView.height / 2)
        if (pinchScaleBegin(centre)) {
            pinchScaleUpdate(centre, factor)
            pinchScaleEnd(centre)
        }
    }

    Shortcut {
        sequence: "Ctrl+Up"
        onActivated: editArea.zoomBy(1.2)
    }

    Shortcut {
        sequence: "Ctrl+Down"
        onActivated: editArea.zoomBy(0.8)
    }

    // ---- segment editing ----

    readonly property real _longestWait: 5000
    property bool _timeInImageSegmentTimeRange: false

    function isEditing() {
        return scrollView.isEditing()
    }

    function setScrollAreaUserInteractionEnabled(enabled) {
        scrollView.interactive = enabled
        scrollView.enabled = enabled
    }

    function cancelDragTracksAndSegments() {
        scrollView.setCancelDragTracksAndSegments()
    }

    // Runs action once ready() holds, checking every interval ms; gives up after five seconds or as soon as alive()
    // fails (the segment or its view went meanwhile). The timers are children of this screen: leaving it ends them.
    function _whenReady(ready, alive, interval, action) {
        const deadline = Date.now() + _longestWait
        const attempt = function () {
            if (!alive())
                return
            if (ready()) {
                action()
                return
            }
            if (Date.now() >= deadline) {
                console.warn("EditAreaView: gave up waiting after", _longestWait, "ms")
                return
            }
            Later.after(editArea, interval, attempt)
        }
        attempt()
    }

    function _viewExists(segment) {
        return segment !== null && mainController.segmentViewBySegment(segment) !== null
    }

    function _transformFrame() {
        returnItemValue = null
        getTransformView()
        return returnItemValue
    }

    function _onDidEnterEditingSegment(segment) {
        if (playing) {
            mainController.pauseIfPlaying()
            // Editing may end, or move to another segment, while the preview stops.
            const stillEdited = function () {
                const view = editArea.mainController.segmentViewBySegment(segment)
                return view !== null && view.editing
            }
            _whenReady(function () { return !editArea.playing }, stillEdited, 10,
                       function () { editArea._beginEditing(segment) })
            return
        }
        _beginEditing(segment)
    }

    function _beginEditing(segment) {
        tipManager.hideTipPermanently(TipManager.Tip_Segment_Operation_Double_Tap)
        const start = segment.rangeStart
        const end = start + segment.rangeDuration
        segmentStartTimeBeforeEditing = start
        segmentEndTimeBeforeEditing = end
        let t = currentPointerTime()
        const inside = !(t <= start || t >= end - 0.01)
        pointerTimeOnEditingSegment = start + 1 / 30
        if (!inside && !stickPointerTimeOnEnterEditing) {
            _scrollEditAreaToTime(pointerTimeOnEditingSegment, true)
            mainController.seekToTime(pointerTimeOnEditingSegment, true)
            t = pointerTimeOnEditingSegment
        }
        mainController.enableDisableSegmentViews(false, segment, true)
        if (segment.inSegmentEditableArea(t))
            showTransformViewAroundSegment(segment)
        showSegmentEditingViewForSegment(segment, t)
        _timeInImageSegmentTimeRange = t >= start && t < end
        pointer.editing = true
        scrollView.editingBegun = true
        gutter.fadeOutAndHide(200)
        segmentEditingStateChanged()
    }

    function _onDidFinishEditingSegment(segment) {
        mainController.enableDisableSegmentViews(true, null, true)
        hideTransformView()
        hideSegmentEditingView()
        if (Math.abs(currentPointerTime() - pointerTimeOnEditingSegment) <= 0.01)
            _scrollEditAreaToTime(segment.rangeStart, true)
        pointer.editing = false
        gutter.showAndFadeIn(200, function () {
            if (editArea._viewExists(segment))
                editArea._adjustTrackForEditingSegment(segment, true)
        })
        segmentEditingStateChanged()
    }

    function _onDidFinishEditingSegmentImmediately(segment) {
        mainController.enableDisableSegmentViews(true, null, false)
        hideTransformView()
        hideSegmentEditingView()
        pointer.editing = false
        gutter.show()
        _adjustTrackForEditingSegment(segment, true)
        segmentEditingStateChanged()
    }

    // Moves the track's later segments, or cuts what the segment now covers, after the segment's edges changed;
    // then the engine gets the new trim and range. True when anything changed.
    function _adjustTrackForEditingSegment(segment, forceInsert) {
        const start = segment.rangeStart
        const end = start + segment.rangeDuration
        if (start === segmentStartTimeBeforeEditing && end === segmentEndTimeBeforeEditing) {
            segmentStartTimeBeforeEditing = start
            segmentEndTimeBeforeEditing = end
            return false
        }
        if (mainController.getSegmentInsertMode() || forceInsert) {
            if (Math.abs(start - segmentStartTimeBeforeEditing) > 0.001) {
                const shift = segmentStartTimeBeforeEditing - start
                segment.setRangeStart(segmentStartTimeBeforeEditing)
                mainController.engine_setSegmentRangeStart(segment.avId, segment.rangeStart)
                if (segment.avId2 > 0)
                    mainController.engine_setSegmentRangeStart(segment.avId2, segment.rangeStart)
                const view = mainController.segmentViewBySegment(segment)
                if (view)
                    view.updateSegmentWithScale(scale, true)
                mainController.addTimeToSegmentsInTrack(shift, segment.rangeStart, segment.trackId, true)
            }
            if (Math.abs(end - segmentEndTimeBeforeEditing) > 0.001)
                mainController.addTimeToSegmentsInTrack(end - segmentEndTimeBeforeEditing, segment.rangeStart,
                                                        segment.trackId, true)
        } else {
            mainController.overwriteStartFromTime(start, end - start, scrollView.trackByTag(segment.trackId), segment)
        }
        const ids = segment.avId2 > 0 ? [segment.avId, segment.avId2] : [segment.avId]
        if (segment.type === "MOVIE" || segment.type === "MUSIC" || segment.type === "VOICE") {
            const trimIds = segment.type === "MOVIE" ? ids : [segment.avId]
            for (const id of trimIds) {
                mainController.engine_setSegmentTrimStart(id, segment.trimStartIgnoreSpeed())
                mainController.engine_setSegmentTrimDuration(id, segment.trimDurationIgnoreSpeed())
            }
        }
        for (const id of ids) {
            mainController.engine_setSegmentRangeStart(id, segment.rangeStart)
            mainController.engine_setSegmentRangeDuration(id, segment.rangeDuration)
        }
        updateDurationAndRelayout()
        mainController.preparePlay(500)
        mainController.setModified(true)
        segmentStartTimeBeforeEditing = segment.rangeStart
        segmentEndTimeBeforeEditing = segment.rangeStart + segment.rangeDuration
        return true
    }

    // The project's duration recomputed, in the engine too; the ruler and the tracks re-laid when it changed.
    function updateDurationAndRelayout() {
        mainController.engine_updateDuration()
        const duration = mainController.getDuration()
        mainController.updateDuration()
        const newDuration = mainController.getDuration()
        if (newDuration !== duration || newDuration !== ruler.duration) {
            ruler.updateRulerByScale(scale, newDuration)
            scrollView.updateTracksByScale(scale, newDuration)
        }
    }

    // A selection mode begins: the edited segment leaves editing and the gutter hides at once; the segment's
    // track is adjusted here, since the gutter's fade-in that would have done it is dropped. Returns that segment,
    // or null when none was edited.
    function endEditingAndHideGutter() {
        const view = scrollView.editingSegmentView
        if (!view || !view.segment)
            return null
        const segment = view.segment
        view.setEditing(false)
        gutter.hide()
        _adjustTrackForEditingSegment(segment, true)
        return segment
    }

    function _onBeginTrimSegment(segment) {
        mainController.addUndo()
        mainController.pauseIfPlaying()
    }

    function _onTrimReleased(segment, rangeStart) {
        if (!_adjustTrackForEditingSegment(segment, false))
            mainController.discardLastUndo()
        else
            segmentEditingNotifyTransitionsChanged()
        scrollView.updateTrimBarsOnEditingSegment()
        _whenReady(function () { return !editArea.playing }, function () { return editArea._viewExists(segment) }, 10,
                   function () {
            const edge = rangeStart ? segment.rangeStart : segment.rangeStart + segment.rangeDuration
            editArea._movePointerToTime(edge, true)
            Later.after(editArea, 50, function () { editArea.mainController.seekToTime(true) })
        })
    }

    // The main view's answers: keyframe-span editing mode is on; the volume button of its tool bar is enabled.
    function _transitionEditing() {
        returnBoolValue = false
        getTransitionEditing()
        return returnBoolValue
    }

    function _volumeEnabled() {
        returnBoolValue = false
        checkVolumeEnabled()
        return returnBoolValue
    }

    // Which state of a selected span of 0.2 s or more the time lies on, within 0.1 s: 1 its start (tried first),
    // 0 its end, -1 neither (also without a selected span).
    function _spanSideAtTime(segment, tId, time) {
        if (tId <= 0)
            return -1
        const duration = segment.transitionDuration(tId)
        if (!(duration >= 0.2))
            return -1
        const start = segment.rangeStart + segment.transitionStart(tId)
        if (Math.abs(time - start) <= 0.1)
            return 1
        if (Math.abs(time - (start + duration)) <= 0.1)
            return 0
        return -1
    }

    // The transform frame and the tool bars follow the time (the pointer's when negative) while a segment is edited.
    function adjustEditingControlStates(time) {
        const view = scrollView.editingSegmentView
        if (!view || !view.segment)
            return
        const segment = view.segment
        const t = time < 0 ? currentPointerTime() : time
        const frame = _transformFrame()
        const sound = segment.type === "MUSIC" || segment.type === "VOICE"
        if (_transitionEditing()) {
            editingTransitionBeginOrEnd = _spanSideAtTime(segment, view.transitionId, t)
            if (editingTransitionBeginOrEnd >= 0) {
                if (!frame) {
                    updateEditingMovieTransitionToolBarButtons()
                    showTransformViewAroundSegment(segment)
                }
                return
            }
            if (frame) {
                updateEditingMovieTransitionToolBarButtons()
                hideTransformView()
            }
            if (view.transitionId > 0 && sound && _volumeEnabled())
                updateEditingMovieTransitionToolBarButtons()
            return
        }
        if (segment.inSegmentEditableArea(t)) {
            if (!frame)
                showTransformViewAroundSegment(segment)
            updateEditingSegmentToolBarButtons(t)
        } else {
            if (frame)
                hideTransformView()
            updateEditingSegmentToolBarButtons(t)
            if (sound && _volumeEnabled())
                updateEditingSegmentToolBarButtons(t)
        }
        const now = currentPointerTime()
        const inside = now >= segment.rangeStart && now < segment.rangeStart + segment.rangeDuration
        if (inside !== _timeInImageSegmentTimeRange) {
            _timeInImageSegmentTimeRange = inside
            updateEditingSegmentToolBarButtons(now)
        }
    }

    function splitSegment(segment) {
        if (!segment || _transitionEditing())
            return
        const time = currentPointerTime()
        const start = segment.rangeStart
        const end = start + segment.rangeDuration
        if (time < start || time >= end || time - start <= 0.05 || end - time <= 0.05) {
            app.showTextMessage(qsTr("Move timeline to the position to split"))
            return
        }
        if (segment.transitionCount() === 0) {
            mainController.splitSegment_New(segment, time)
            return
        }
        const view = mainController.segmentViewBySegment(segment)
        const centre = view ? view.mapToItem(editArea, 0, view.height / 2).y : scrollView.y + scrollView.height / 2
        const menu = splitMenuComponent.createObject(editArea)
        menu.addCommand(0, "qrc:/images/split_behavior_0", qsTr("Duplicate and shorten the transition(s)"))
        menu.addCommand(1, "qrc:/images/split_behavior_1", qsTr("Don't shorten the transition(s)"))
        menu.commandClicked.connect(function (cmdId) {
            const at = editArea.currentPointerTime()
            if (cmdId === 0)
                editArea.mainController.splitSegment_Old(segment, at)
            else
                editArea.mainController.splitSegment_New(segment, at)
        })
        menu.x = pointer.centerX()
        menu.y = centre
        menu.open()
    }

    // Removes the segment of a view once no track moves, its editing has ended and the render is idle; each wait is
    // bounded and ends when the view or its segment went meanwhile.
    function continueRemoveSegment(segmentView) {
        if (!segmentView || !segmentView.segment)
            return
        const segment = segmentView.segment
        const alive = function () { return editArea._viewExists(segment) }
        _whenReady(function () { return !scrollView.isAnimatingTrackView() }, alive, 50, function () {
            editArea._whenReady(function () { return !segmentView.editing && segmentView._backCover === null },
                                alive, 100, function () {
                editArea._whenReady(function () {
                    if (editArea.mainController.isRenderIdle())
                        return true
                    editArea.mainController.forceRenderIdle()
                    return false
                }, alive, 100, function () {
                    // The segment vanishes where its head was: 40 points in, half a track down.
                    const at = segmentView.mapToGlobal(40, metrics.segmentHeight / 2)
                    editArea.mainController.removeSegment(segment)
                    scrollView.showEliminateAnimationAtPoint(at)
                })
            })
        })
    }

    // A segment whose media failed cannot be edited: a double click offers to delete it.
    function _onDoubleClickedOnFailedSegment(segmentView, globalPoint) {
        const at = editArea.mapFromGlobal(globalPoint.x, globalPoint.y)
        const menu = failedSegmentMenuComponent.createObject(editArea, {x: at.x, y: at.y})
        menu.addCommand(1, qsTr("Delete"))
        menu.commandClicked.connect(function (cmdId) {
            if (cmdId === 1)
                Later.after(editArea, 200, function () { editArea.continueRemoveSegment(segmentView) })
        })
        menu.open()
    }

    // ---- keyframe spans moved and resized on the timeline ----

    // The undo step recorded when a span was grabbed or a span bar pressed, until the gesture ends.
    property bool _spanUndoRecorded: false

    function _editedSegment() {
        const view = scrollView.editingSegmentView
        return view && view.segment ? view.segment : null
    }

    // The pointer on a state of the selected span: its begin (1/600 s inside its start) or its end (as far inside
    // its end); the preview shows it, the keyframe tool bar and the transform frame follow. Waits while playing.
    function seekToTransition(tId, beginOrEnd) {
        const segment = _editedSegment()
        if (!segment || tId <= 0)
            return
        if (playing) {
            _whenReady(function () { return !editArea.playing },
                       function () { return editArea._editedSegment() === segment }, 10,
                       function () { editArea.seekToTransition(tId, beginOrEnd) })
            return
        }
        const spanStart = segment.rangeStart + segment.transitionStart(tId)
        const time = beginOrEnd ? spanStart + 1 / 600 : spanStart + segment.transitionDuration(tId) - 1 / 600
        _movePointerToTime(time, true)
        mainController.seekToTime(time, true)
        editingTransitionBeginOrEnd = beginOrEnd ? 1 : 0
        updateEditingMovieTransitionToolBarButtons()
        showTransformViewAroundSegment(segment)
    }

    // Keyframe editing mode as the main view enters and leaves it: the segment's first span selected when none is,
    // the trim bars hidden while it lasts.
    function enterEditingFirstTransition() {
        const view = scrollView.editingSegmentView
        if (view && view.segment && view.transitionId <= 0 && view.segment.transitionCount() > 0)
            view.setTransitionId(view.segment.transitionIdAtIndex(0), true)
    }

    function enterIntoTransitionEditing() {
        scrollView.enterIntoTransitionEditing()
    }

    function exitFromTransitionEditing() {
        scrollView.exitFromTransitionEditing()
    }

    function _onDidEnterEditingTransition(tId, beginOrEnd) {
        mainController.pauseIfPlaying()
        didEnterEditingTransition(tId, beginOrEnd)
    }

    function _onBeginChangingSpan(pause) {
        mainController.addUndo()
        _spanUndoRecorded = true
        if (pause)
            mainController.pauseIfPlaying()
    }

    // A gesture on a span ended: a change stays as the step recorded when it began, no change drops that step.
    function _onEndChangingSpan(changed) {
        if (!_spanUndoRecorded)
            return
        _spanUndoRecorded = false
        if (changed)
            mainController.setModified(true)
        else
            mainController.discardLastUndo()
    }

    // After a move or a resize: the preview on the span's state at the bar (the end for a moved span), and the
    // span's start and length, as fractions of the segment's length, in both engine counterparts.
    function _onSpanChanged(tId, beginOrEnd) {
        const segment = _editedSegment()
        if (!segment)
            return
        seekToTransition(tId, beginOrEnd)
        const length = segment.rangeDuration
        if (length > 0) {
            for (const id of segment.avId2 > 0 ? [segment.avId, segment.avId2] : [segment.avId]) {
                mainController.engine_setSegmentTransitionStart(id, tId, segment.transitionStart(tId) / length)
                mainController.engine_setSegmentTransitionDuration(id, tId, segment.transitionDuration(tId) / length)
            }
        }
        mainController.preparePlay(500)
    }

    // ---- keyframe span commands of the main view's tool bars ----

    function addTransitionAndShowPopupOnButton(button, pos, cmdId, toolbar, containerView) {
        spanEditing.addTransitionAndShowPopupOnButton(button, pos, cmdId, toolbar, containerView)
    }

    function addTransitionWithCommand(cmdId) {
        spanEditing.addTransitionWithCommand(cmdId)
    }

    function popupEasingFunctionViewOnButton(button, pos, cmdId, toolbar, containerView) {
        spanEditing.popupEasingFunctionViewOnButton(button, pos, cmdId, toolbar, containerView)
    }

    function repositionPopupBox() {
        spanEditing.repositionPopupBox()
    }

    function segmentTransitionEditingDuplicate(segment, tId) {
        spanEditing.duplicate(segment, tId)
    }

    function segmentTransitionEditingRemove(segment, tId) {
        spanEditing.remove(segment, tId)
    }

    function segmentTransitionEditingRotateClockwise(segment, tId) {
        spanEditing.turnState(segment, tId, "clockwise")
    }

    function segmentTransitionEditingRotateCounterClockwise(segment, tId) {
        spanEditing.turnState(segment, tId, "counterClockwise")
    }

    function segmentTransitionEditingFlipHorizontally(segment, tId) {
        spanEditing.turnState(segment, tId, "horizontal")
    }

    function segmentTransitionEditingFlipVertically(segment, tId) {
        spanEditing.turnState(segment, tId, "vertical")
    }

    function segmentTransitionEditingPerspective(segment, tId) {
        spanEditing.togglePerspective(segment)
    }

    // ---- batch selection ----

    // The edited segment's look offered to the other segments of its type.
    function segmentEditingApplyToAllSegments() {
        batchSelection.enter()
    }

    function exitFromBatchSegmentSelectionState() {
        batchSelection.exit()
    }

    function batchSelecting() {
        return batchSelection.selecting
    }

    // ---- range selection ----

    function _enterIntoEditAreaSelectingState() {
        rangeSelection.enter()
    }

    function exitFromEditAreaSelectingState() {
        rangeSelection.exit()
    }

    RangeSelection {
        id: rangeSelection

        editArea: editArea
        mainController: editArea.mainController
    }

    SegmentBatchSelection {
        id: batchSelection

        editArea: editArea
        mainController: editArea.mainController
    }

    // ---- the back action ----

    // The back or cancel action (Escape on a desktop); true when the timeline used it. While a segment is edited
    // it leaves keyframe editing mode, or ends the editing; while editing is still being entered (the gutter has
    // not faded out yet) it is taken and changes nothing.
    function handleCancelOperation() {
        if (popups.popupMovieExportingViewBox) {
            popups.cancelRunningExport()
            return true
        }
        if (rangeSelection.selecting) {
            rangeSelection.exit()
            return true
        }
        if (batchSelection.selecting) {
            batchSelection.exit()
            return true
        }
        const view = scrollView.editingSegmentView
        if (!view)
            return false
        if (_transitionEditing())
            finishEditingTransitionCommand()
        else if (gutter.opacity === 0)
            view.setEditing(false)
        return true
    }

    Shortcut {
        sequence: "Escape"
        enabled: editArea.escapeKeyEnabled
                 && (scrollView.editingSegmentView !== null || batchSelection.selecting || rangeSelection.selecting)
        onActivated: editArea.handleCancelOperation()
    }

    // Leaving the editor: the edited segment is left as it is, its editing ended at once.
    function endEditing() {
        const view = scrollView.editingSegmentView
        if (view)
            view.setEditing(false)
    }

    // ---- the popups ----

    // No export popup while a span's transitions or easing popup is open.
    function popupSharing() {
        if (spanEditing.popupBox)
            return
        popups.popupSharing()
    }
    function popupSettingsOnView(pointerToView, pointerDirection) {
        popups.popupSettingsOnView(pointerToView, pointerDirection)
    }
    function exportRunning() { return popups.exportRunning() }
    function cancelRunningExport() { popups.cancelRunningExport() }
    function closePopups() { popups.closePopups() }
    // A still of the edited video saved to the photo library.
    function segmentEditingVideoGrabImage() { stillGrab.grabStill(_editedSegment()) }

    KeyframeSpanEditing {
        id: spanEditing

        editArea: editArea
        mainController: editArea.mainController
    }

    SegmentPropertyEditing {
        id: propertyEditing

        editArea: editArea
        mainController: editArea.mainController
    }

    EditAreaPopups {
        id: popups

        mainController: editArea.mainController
        segmentEditing: scrollView.editingSegmentView !== null
        onRequestScrollToTime: editArea._scrollEditAreaToTime(time, false)
        onNotifyVideoSizeChanged: editArea.notifyVideoSizeChanged()
        onNotifyVideoBackgroundColorChanged: editArea.notifyVideoBackgroundColorChanged()
    }

    SegmentStillGrab {
        id: stillGrab

        mainController: editArea.mainController
        playing: editArea.playing
    }

    // ---- the insert/overwrite toggle ----

    function toggleInsertOverwriteMode() {
        mainController.toggleInsertOverwriteMode()
        mainController.setModified(true)
        overwriteMode = mainController.getSegmentOverwriteMode()
        app.showTextMessage(overwriteMode ? qsTr("Overwrite Mode On") : qsTr("Insert Mode On"))
    }

    // ---- the layout ----

    // The screen's own colour, under every piece.
    Rectangle {
        anchors.fill: parent
        color: "#131415"
    }

    Item {
        id: pointerStrip

        objectName: "pointerStrip"
        width: editArea.width
        height: editArea.pointerAreaHeight

        TooltipButton {
            objectName: "insertOverwriteButton"
            anchors.right: parent.right
            width: 40
            height: 20
            padding: 0
            iconSource: editArea.overwriteMode ? "qrc:/images/segment_overwrite" : "qrc:/images/segment_insert"
            iconSize: 20
            tipText: editArea.overwriteMode ? qsTr("Toggle Insert/Overwrite Mode\nCurrent: Overwrite mode")
                                            : qsTr("Toggle Insert/Overwrite Mode\nCurrent: Insert mode")
            onClicked: editArea.toggleInsertOverwriteMode()
        }
    }

    RulerAreaScrollView {
        id: ruler

        y: pointerStrip.height
        width: editArea.width
        height: editArea.rulerAreaHeight
    }

    EditAreaScrollView {
        id: scrollView

        property point lastOffset: Qt.point(-1, -1)

        y: ruler.y + ruler.height
        width: editArea.width
        height: editArea.height - y
        rulerAreaScrollView: ruler

        onEditAreaScrollViewGetSegmentOverwriteMode: returnBoolValue = editArea.mainController.getSegmentOverwriteMode()
        onEditAreaScrollViewWillBeginMoving: editArea.mainController.pauseIfPlaying()
        onEditAreaScrollViewDidMoving: {
            if (offsetX === lastOffset.x && offsetY === lastOffset.y)
                return
            lastOffset = Qt.point(offsetX, offsetY)
            ruler.contentX = offsetX
            gutter.contentY = offsetY
            if (selecting)
                rangeSelection.followTimeline()
            const pointerDragged = editArea.draggingPointer || editArea.draggingAnotherPointer
            if (!editArea.playing && !animatedScrollingEditArea && (!selecting || pointerDragged))
                editArea.mainController.seekToTime(false)
        }
        onEditAreaScrollViewDidEndMoving: {
            if (!editArea.playing)
                editArea.mainController.seekToTime(true)
        }
        onEditAreaScrollViewZoomByWheel: editArea.zoomBy(factor)
        onEditAreaScrollViewDidEnterEditingSegment: editArea._onDidEnterEditingSegment(segment)
        onEditAreaScrollViewDidFinishEditingSegment: editArea._onDidFinishEditingSegment(segment)
        onEditAreaScrollViewDidFinishEditingSegmentImmediately: editArea._onDidFinishEditingSegmentImmediately(segment)
        onEditAreaScrollViewDoubleClickedOnFailedSegment: editArea._onDoubleClickedOnFailedSegment(segmentView, pos)
        onEditAreaScrollViewBeginTrimSegment: editArea._onBeginTrimSegment(segment)
        onEditAreaScrollViewSeekToTime: editArea.mainController.issueSeekToTime(time, false)
        onEditAreaScrollViewReloadPreviewForSegment: editArea._onTrimReleased(segment, rangeStart)
        onEditAreaScrollViewBeginMoveTransition: editArea._onBeginChangingSpan(false)
        onEditAreaScrollViewEndMoveTransition: editArea._onEndChangingSpan(moved)
        onEditAreaScrollViewBeginTrimTransition: editArea._onBeginChangingSpan(true)
        onEditAreaScrollViewDidTransitionRangeChange: editArea.mainController.setModified(true)
        onEditAreaScrollViewEndTrimTransition: editArea._onEndChangingSpan(trimmed)
        onEditAreaScrollViewSeekToTransition: editArea.seekToTransition(tId, beginOrEnd)
        onEditAreaScrollViewDidFinishEditingTransition: editArea.editingTransitionBeginOrEnd = -1
        onEditAreaScrollViewDidEnterEditingTransition: editArea._onDidEnterEditingTransition(tId, beginOrEnd)
        onEditAreaScrollViewToggleSegmentSelection: batchSelection.toggle(segmentView)
        onEditAreaScrollViewReloadPreviewForTransition: editArea._onSpanChanged(tId, beginOrEnd)
        onEditAreaScrollViewBeginDraggingSegment: {
            editArea.mainController.pauseIfPlaying()
            tipManager.hideTipPermanently(TipManager.Tip_Segment_Operation_Press_And_Drag)
        }
        onEditAreaScrollViewCopySegment: editArea.mainController.copySegment(segment)
        onEditAreaScrollViewRemoveSegment: editArea.mainController.removeSegment(segment)
        onEditAreaScrollViewMoveSegmentToTrack: editArea.mainController.moveSegmentToTrack(segment, trackView, time)
        onEditAreaScrollViewRemoveTrack: editArea.mainController.removeTrack(trackView)
        onEditAreaScrollViewBeginDraggingTrackView: {
            editArea.mainController.pauseIfPlaying()
            gutter.hide()
        }
        onEditAreaScrollViewEndDraggingTrackView: {
            editArea.mainController.doEndDraggingTrackView(trackView, tagsChanged)
            gutter.showAndFadeIn(300, null)
        }
    }

    MediaDropArea {
        id: mediaDropArea

        x: scrollView.x
        y: scrollView.y
        width: scrollView.width
        height: scrollView.height
        mainController: editArea.mainController
        editArea: editArea
        scrollView: scrollView
    }

    // Fades out and hides while a segment is edited, hides at once while a track is dragged.
    GutterAreaScrollView {
        id: gutter

        y: scrollView.y
        height: scrollView.height

        onFunctionButtonClicked: editArea.mainController.handleFunctionButtonClicked(tag)
    }

    Component {
        id: splitMenuComponent

        IconTextPopupMenu {
            objectName: "splitMenu"
            title: qsTr("How to deal with the existing transition(s)?")
            iconSize: 27
        }
    }

    Component {
        id: failedSegmentMenuComponent

        TextPopupMenu {
            objectName: "failedSegmentMenu"
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
        }
    }

    PointerView {
        id: pointer

        x: metrics.rulerStartPosition - width / 2
        y: 0
        height: editArea.height

        PointerGrip {
            objectName: "pointerGripArea"
            pointerView: pointer
            width: parent.width
            height: editArea.pointerAreaHeight + ruler.height
            onGripPressed: editArea._onPointerPressed(globalPoint)
            onGripMoved: editArea._onPointerMoved(centre, globalPoint)
            onGripReleased: editArea._onPointerReleased()
        }
    }

    // The mode is the open project's: read again whenever the controller lays the timeline out, which it does at
    // the end of every opening.
    function _readOverwriteMode() {
        overwriteMode = mainController ? mainController.getSegmentOverwriteMode() : false
    }

    Component.onCompleted: _readOverwriteMode()

    // ---- the controller's requests ----

    Connections {
        target: editArea.mainController

        function onUpdatePlayPause(playing) { editArea.playing = playing }
        function onCurrentPointerTime() { mainController.returnFloat = editArea.currentPointerTime() }
        function onScrollEditAreaToTime(time, animated) { editArea._scrollEditAreaToTime(time, animated) }
        function onTransitionEditing() { mainController.returnBool = editArea._transitionEditing() }
        function onGetTransformView() {
            editArea.returnItemValue = null
            editArea.getTransformView()
            mainController.returnItem = editArea.returnItemValue
        }
        function onHideTransformView() { editArea.hideTransformView() }
        function onUpdateTransformViewWithAnimation(animated) { editArea.updateTransformViewWithAnimation(animated) }
        function onUpdateEditingSegmentToolBarButtons() {
            editArea.updateEditingSegmentToolBarButtons(editArea.currentPointerTime())
        }
        function onGetEditingTransitionBeginOrEnd() { mainController.returnInt = editArea.editingTransitionBeginOrEnd }
        function onSetAnimationEnabled(enabled) { app.animationEnabled = enabled }
        function onSetStickPointerTimeOnEnterEditing(stick) { editArea.stickPointerTimeOnEnterEditing = stick }
        function onSetSegmentStartTimeBeforeEditing(time) { editArea.segmentStartTimeBeforeEditing = time }
        function onSetSegmentEndTimeBeforeEditing(time) { editArea.segmentEndTimeBeforeEditing = time }
        function onResetPointerTimeOnEditingSegment() { editArea.pointerTimeOnEditingSegment = Number.MAX_SAFE_INTEGER }
        function onDismissPopupBox() { editArea.dismissPopupBox() }
        function onAdjustEditingControlStates(time) { editArea.adjustEditingControlStates(time) }
        function onAdjustTrackForEditingSegment(segment, forceInsert) { editArea._adjustTrackForEditingSegment(segment, forceInsert) }

        function onEditAreaScrollView_addEmpty(scale, duration) { mainController.returnItem = scrollView.addEmpty(scale, duration) }
        function onEditAreaScrollView_updateTracksByScale(scale, duration) { scrollView.updateTracksByScale(scale, duration) }
        function onEditAreaScrollView_registerStateObserverForSegmentView(view) { scrollView.registerStateObserverForSegmentView(view) }
        function onEditAreaScrollView_deregisterStateObserverForSegmentView(view) { scrollView.deregisterStateObserverForSegmentView(view) }
        function onEditAreaScrollView_trackByTag(tag) { mainController.returnItem = scrollView.trackByTag(tag) }
        function onEditAreaScrollView_trackByIndex(index) { mainController.returnItem = scrollView.trackByIndex(index) }
        function onEditAreaScrollView_isEditing() { mainController.returnBool = scrollView.isEditing() }
        function onEditAreaScrollView_editingSegmentView() { mainController.returnItem = scrollView.editingSegmentView }
        function onEditAreaScrollView_removeTrack(track) { scrollView.removeTrack(track) }
        // The tracks go for an undo's rebuild: a range selection over them ends first, as its cancel ends it.
        function onEditAreaScrollView_removeAllTracks() {
            rangeSelection.exit()
            scrollView.removeAllTracks()
        }
        function onEditAreaScrollView_numberOfTrack() { mainController.returnInt = scrollView.numberOfTrack() }
        function onEditAreaScrollView_contentOffset() { mainController.returnPoint = scrollView.contentOffset() }
        function onEditAreaScrollView_setContentOffset(offset, animated) { scrollView.setContentOffset(offset, animated) }
        function onEditAreaScrollView_enterIntoTransitionEditing() { scrollView.enterIntoTransitionEditing() }
        function onEditAreaScrollView_updateSelections() { scrollView.updateSelections() }
        function onEditAreaScrollView_numberOfMovieTrack() { mainController.returnInt = scrollView.numberOfMovieTrack() }
        function onEditAreaScrollView_firstMovieTrack() { mainController.returnItem = scrollView.firstMovieTrack() }
        function onEditAreaScrollView_makeSegmentViewVisible(view) { scrollView.makeSegmentViewVisible(view) }
        function onRulerAreaScrollView_updateRulerByScale(scale, duration) {
            ruler.updateRulerByScale(scale, duration)
            editArea._readOverwriteMode()
        }
        function onGutterAreaScrollView_addEmpty() { mainController.returnInt = gutter.addEmpty() }
        function onGutterAreaScrollView_removeButton(tag) { gutter.removeButton(tag) }
        function onGutterAreaScrollView_setButtonType(tag, type) { gutter.setButtonType(tag, type) }
        function onGutterAreaScrollView_updateTagsAndTypes(tags, types) { gutter.updateTagsAndTypes(tags, types) }
        function onGutterAreaScrollView_removeAllButtons() { gutter.removeAllButtons() }
        function onGutterAreaScrollView_buttonOfTag(tag) { mainController.returnItem = gutter.buttonOfTag(tag) }
        function onGutterAreaScrollView_isAddNewButton(tag) { mainController.returnBool = gutter.isAddNewButton(tag) }
        function onTrackView_setTag(track, tag) { if (track) track.tag = tag }
        function onTrackView_fetchTag(track) { mainController.returnInt = track ? track.tag : 0 }
        function onTrackView_setType(track, type) { if (track) track.type = type }
        function onTrackView_getType(track) { mainController.returnString = track ? track.type : "" }
        function onTrackView_addSegment(track, segment) { mainController.returnItem = track ? track.addSegment(segment) : null }
        function onTrackView_segmentCount(track) { mainController.returnInt = track ? track.segmentCount() : 0 }
        function onTrackView_segmentViewAtIndex(track, index) { mainController.returnItem = track ? track.segmentViewAtIndex(index) : null }
        function onTrackView_removeSegment(track, segment, animated) { if (track) track.removeSegment(segment, animated) }
        function onTrackView_removeAllSegments(track) { if (track) track.removeAllSegments() }
        function onTrackView_startTimeForAddSegment(track) { mainController.returnFloat = track ? track.startTimeForAddSegment() : 0 }
        function onSegmentView_updateSegmentWithScale(view, scale, animated) { if (view) view.updateSegmentWithScale(scale, animated) }
        function onSegmentView_showLoadingIndicator(view) { if (view) view.showLoadingIndicator() }
        function onSegmentView_hideLoadingIndicator(view) { if (view) view.hideLoadingIndicator() }
        function onSegmentView_setActivatedWithAnimation(view, enabled, animated) { if (view) view.setActivatedWithAnimation(enabled, animated) }
        function onSegmentView_getQSegment(view) { mainController.returnQSegment = view ? view.segment : null }
        function onSegmentView_setEditing(view, editing) { if (view) view.setEditing(editing) }
        function onSegmentView_getTransitionId(view) { mainController.returnInt = view ? view.transitionId : 0 }
        function onSegmentView_setTransitionId(view, tId, beginOrEnd) { if (view) view.setTransitionId(tId, beginOrEnd) }
    }
}
