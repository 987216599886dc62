import QtQuick 2.15
import QtQuick.Window 2.15
import "timeline.js" as Timeline

// The scrolling area of the timeline: one TrackView per track, stacked from the top, each holding its SegmentViews.
// It owns the tracks and the content size, animated scrolling, which segment is edited, the trim bars on that
// segment and the bars of its selected keyframe span, edge snapping across tracks and the range-selection rectangles.
// The controller reaches it through the edit area's request handlers; what it decides it reports by signals.
Flickable {
    id: scrollView

    property Item rulerAreaScrollView: null
    property real scale: 1.0
    property var tracks: []
    property Item editingSegmentView: null
    property bool finishEditingImmediately: false
    property bool willEditingSegmentViewInFirstTrack: false
    property Item leftTrimBar: null
    property Item rightTrimBar: null
    property bool draggingTrimBar: false
    property Item leftTransitionBar: null
    property Item rightTransitionBar: null
    property bool draggingTransitionBar: false
    property bool returnBoolValue: false
    readonly property bool animatedScrollingEditArea: scrolling.running
    property bool selecting: false
    property real selectionStart: 0
    property real selectionEnd: 0
    property bool batchSegmentSelecting: false
    property real vibrateFeedbackTime: Number.MAX_VALUE
    property bool transitionEditingMode: false
    // Set by the edit area once it has taken the edited segment's baseline; until then (editing waits while the
    // preview stops) the trim and span bars refuse presses, since a trim would be measured against a stale baseline.
    property bool editingBegun: false

    // Where the tracks stand while a first-track segment is edited, and the pending moves that wait for a running
    // track animation.
    property real _firstTrackOffset: 0
    property var _bar: ({})
    property var _spanBar: ({})

    signal editAreaScrollViewWillBeginMoving()
    signal editAreaScrollViewDidMoving(real offsetX, real offsetY)
    signal editAreaScrollViewDidEndMoving()
    signal editAreaScrollViewDidEnterEditingSegment(var segment)
    signal editAreaScrollViewDidFinishEditingSegment(var segment)
    signal editAreaScrollViewDidFinishEditingSegmentImmediately(var segment)
    signal editAreaScrollViewBeginTrimSegment(var segment)
    signal editAreaScrollViewSeekToTime(real time)
    signal editAreaScrollViewReloadPreviewForSegment(var segment, bool rangeStart)
    signal editAreaScrollViewGetSegmentOverwriteMode()
    signal editAreaScrollViewDidEnterEditingTransition(var segment, int tId, bool beginOrEnd)
    signal editAreaScrollViewDidFinishEditingTransition(var segment)
    signal editAreaScrollViewSeekToTransition(int tId, bool beginOrEnd)
    signal editAreaScrollViewTappedOnTransitionBar(int tId, bool beginOrEnd)
    signal editAreaScrollViewReloadPreviewForTransition(int tId, bool beginOrEnd)
    signal editAreaScrollViewDidTransitionRangeChange(int tId)
    signal editAreaScrollViewBeginMoveTransition(int tId, bool beginOrEnd)
    signal editAreaScrollViewEndMoveTransition(int tId, bool beginOrEnd, bool moved)
    signal editAreaScrollViewBeginTrimTransition(int tId, bool beginOrEnd)
    signal editAreaScrollViewEndTrimTransition(int tId, bool beginOrEnd, bool trimmed)
    signal editAreaScrollViewBeginDraggingSegment()
    signal editAreaScrollViewEndDraggingSegment()
    signal editAreaScrollViewBeginDraggingTrackView(Item trackView)
    signal editAreaScrollViewEndDraggingTrackView(Item trackView, bool tagsChanged)
    signal editAreaScrollViewDoubleClickedOnFailedSegment(Item segmentView, point pos)
    signal editAreaScrollViewToggleSegmentSelection(Item segmentView)
    signal editAreaScrollViewZoomByWheel(real factor)
    signal editAreaScrollViewCopySegment(var segment)
    signal editAreaScrollViewRemoveSegment(var segment)
    signal editAreaScrollViewMoveSegmentToTrack(var segment, Item trackView, real time)
    signal editAreaScrollViewRemoveTrack(Item trackView)

    // The drag of a segment or a track: the dragged item, the drop button under the finger (0 none, 1 duplicate,
    // 2 remove) and where it would land.
    property Item draggingSegmentView: null
    property point contentOffsetBeforeDragging: Qt.point(0, 0)
    property int draggingOperation: 0
    property Item draggingTargetTrackView: null
    property real draggingTargetStartTime: 0
    property Item segmentDraggingOperationView: null
    property Item draggingTrackFrame: null
    property Item _draggedTrackView: null
    // Auto-scroll while a dragged segment or track is held near an edge.
    property alias draggingSegmentAcceleration: dragAutoScroll.acceleration
    readonly property alias draggingStickOnLeft: dragAutoScroll.stickOnLeft
    readonly property alias draggingStickOnRight: dragAutoScroll.stickOnRight
    readonly property alias draggingStickOnTop: dragAutoScroll.stickOnTop
    readonly property alias draggingStickOnBottom: dragAutoScroll.stickOnBottom

    readonly property real portraitScreenWidth: app.screenSizeRegardlessDeviceOrientation.width
    readonly property real jitter: 3 * Screen.devicePixelRatio

    objectName: "editAreaScrollView"
    clip: true
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds

    // ---- geometry ----

    function _rulerWidth(newScale, duration) {
        return rulerAreaScrollView ? rulerAreaScrollView.rulerWidthWithDuration(newScale, duration)
                                   : Timeline.rulerWidth(newScale, duration, metrics.rulerStartPosition, portraitScreenWidth)
    }

    function _setContentSize(newScale, duration) {
        contentWidth = _rulerWidth(newScale, duration) - Timeline.pointsPerSecond * newScale
        contentHeight = metrics.segmentHeight * tracks.length + 20 + metrics.toolbarHeight
                        + screenObserver.safeAreaBottomMargin
    }

    function _refreshBackgrounds(from) {
        for (let i = Math.max(0, from); i < tracks.length; ++i)
            tracks[i].colorBack = i % 2 === 0
    }

    function _trackIndexOfView(view) {
        for (let i = 0; i < tracks.length; ++i) {
            if (tracks[i].segmentViews.indexOf(view) >= 0)
                return i
        }
        return -1
    }

    function _trackOfView(view) {
        const index = _trackIndexOfView(view)
        return index >= 0 ? tracks[index] : null
    }

    function _timeX(time) {
        return Timeline.timeToX(time, scale, metrics.rulerStartPosition)
    }

    // ---- tracks ----

    function addEmpty(newScale, duration) {
        const track = trackComponent.createObject(scrollView.contentItem, {
            scale: newScale, y: tracks.length * metrics.segmentHeight + _firstTrackOffset,
            width: _rulerWidth(newScale, duration) + 2 * portraitScreenWidth
        })
        track.trackViewDraggingStateChanged.connect(_onTrackDraggingStateChanged)
        track.trackViewDraggingMoving.connect(_onTrackDraggingMoving)
        tracks = tracks.concat([track])
        _setContentSize(newScale, duration)
        scale = newScale
        _refreshBackgrounds(tracks.length - 1)
        return track
    }

    function removeTrack(track) {
        removeTracks([track])
    }

    function removeTracks(list) {
        let first = tracks.length
        const survivors = []
        const finalY = []
        let lift = 0
        for (let i = 0; i < tracks.length; ++i) {
            const track = tracks[i]
            if (list.indexOf(track) >= 0) {
                first = Math.min(first, i)
                lift += track.height
                track.trackViewDraggingStateChanged.disconnect(_onTrackDraggingStateChanged)
                track.trackViewDraggingMoving.disconnect(_onTrackDraggingMoving)
                track.removeAllSegments()
                track.destroy()
                continue
            }
            survivors.push(track)
            finalY.push(track.y - lift)
        }
        tracks = survivors
        for (let i = 0; i < survivors.length; ++i) {
            if (survivors[i].y !== finalY[i])
                survivors[i].moveToY(finalY[i])
        }
        _refreshBackgrounds(first)
        contentHeight = metrics.segmentHeight * tracks.length + 20 + metrics.toolbarHeight
                        + screenObserver.safeAreaBottomMargin
    }

    function removeAllTracks() {
        _endEditingState()
        for (const track of tracks) {
            track.trackViewDraggingStateChanged.disconnect(_onTrackDraggingStateChanged)
            track.removeAllSegments()
            track.destroy()
        }
        tracks = []
    }

    function firstTrack() {
        return tracks.length > 0 ? tracks[0] : null
    }

    function trackByIndex(index) {
        return index >= 0 && index < tracks.length ? tracks[index] : null
    }

    function trackByTag(tag) {
        for (const track of tracks) {
            if (track.tag === tag)
                return track
        }
        return null
    }

    function numberOfTrack() {
        return tracks.length
    }

    function numberOfMovieTrack() {
        return tracks.filter(function (track) { return track.type === "MOVIE" }).length
    }

    function firstMovieTrack() {
        for (const track of tracks) {
            if (track.type === "MOVIE")
                return track
        }
        return null
    }

    function updateTracksByScale(newScale, duration) {
        const changed = newScale !== scale
        for (const track of tracks) {
            track.width = _rulerWidth(newScale, duration) + 2 * portraitScreenWidth
            if (changed)
                track.updateSegmentsWithScale(newScale, false)
        }
        scale = newScale
        updateTrimBarsOnEditingSegment()
        _placeTransitionBars()
        _setContentSize(newScale, duration)
    }

    // ---- scrolling ----

    function contentOffsetX() {
        return Math.round(contentX)
    }

    function contentOffset() {
        return Qt.point(Math.round(contentX), Math.round(contentY))
    }

    function setContentOffsetX(x, animated) {
        setContentOffset(Qt.point(x, contentY), animated)
    }

    function setContentOffset(point, animated) {
        scrolling.stop()
        if (animated && app.animationEnabled) {
            scrollX.to = point.x
            scrollY.to = point.y
            scrolling.start()
        } else {
            contentX = point.x
            contentY = point.y
        }
    }

    function makeSegmentViewVisible(view) {
        const track = _trackOfView(view)
        if (!track)
            return
        let x = contentX
        let y = contentY
        if (track.y < contentY)
            y = track.y
        else if (track.y + track.height > contentY + height)
            y = track.y + track.height - height
        const left = _timeX(view.segment.rangeStart)
        if (left < contentX || left > contentX + width)
            x = left
        setContentOffset(Qt.point(x, y), true)
    }

    onContentXChanged: {
        editAreaScrollViewDidMoving(Math.round(contentX), Math.round(contentY))
        for (const track of tracks)
            track.updateSegmentsSceneVisibilityInTrack()
    }
    onContentYChanged: editAreaScrollViewDidMoving(Math.round(contentX), Math.round(contentY))
    // A wider or narrower window shows other segments without any scrolling.
    onWidthChanged: {
        for (const track of tracks)
            track.updateSegmentsSceneVisibilityInTrack()
    }
    onMovementStarted: editAreaScrollViewWillBeginMoving()
    onMovementEnded: editAreaScrollViewDidEndMoving()

    // The mouse wheel scrolls the tracks in steps of 48 points: a vertical turn vertically while the tracks are
    // taller than the view, else sideways like a horizontal turn (or any turn with Shift). With Control it zooms,
    // by 1.2 a notch.
    function _scrollByWheel(event) {
        if (event.modifiers & Qt.ControlModifier) {
            if (event.angleDelta.y !== 0)
                editAreaScrollViewZoomByWheel(Math.pow(1.2, event.angleDelta.y / 120))
            return
        }
        const sideways = event.angleDelta.x !== 0 || (event.modifiers & Qt.ShiftModifier)
                         || contentHeight <= height
        const delta = (event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y) / 120 * 48
        if (sideways)
            contentX = Math.max(0, Math.min(contentWidth - width, contentX - delta))
        else
            contentY = Math.max(0, Math.min(contentHeight - height, contentY - delta))
        editAreaScrollViewDidEndMoving()
    }

    // Under the content, so that the wheel reaches it wherever the tracks leave it, and before the flickable's own
    // wheel flicking.
    MouseArea {
        parent: scrollView
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.NoButton
        onWheel: scrollView._scrollByWheel(wheel)
    }

    ParallelAnimation {
        id: scrolling

        NumberAnimation { id: scrollX; target: scrollView; property: "contentX"; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { id: scrollY; target: scrollView; property: "contentY"; duration: 200; easing.type: Easing.InOutQuad }
    }

    // ---- states ----

    function isEditing() {
        return editingSegmentView !== null
    }

    function isDraggingBar() {
        return draggingTrimBar || draggingTransitionBar
    }

    function isAnimatingTrackView() {
        for (const track of tracks) {
            if (track.animating)
                return true
        }
        return false
    }

    function enableDisableEditingTracksAndSegments(enabled) {
        for (const track of tracks)
            track.setForbidDrag(!enabled, null)
    }

    function setCancelDragTracksAndSegments() {
        for (const track of tracks)
            track.setCancelDrag()
    }

    // ---- snapping ----

    // Every track but `exceptTrack` snaps the time to its own edges; of those that moved it, the closest result
    // wins (the earlier track on a tie). {time, snapped}.
    function _snapAcrossTracks(time, exceptSegment, exceptTrack) {
        let best = {time: time, snapped: false}
        for (const track of tracks) {
            if (track === exceptTrack)
                continue
            const fitted = track.fitTimeToSegmentsRangeStartOrEnd(time, exceptSegment)
            if (fitted === time)
                continue
            if (!best.snapped || Math.abs(fitted - time) < Math.abs(best.time - time))
                best = {time: fitted, snapped: true}
        }
        return best
    }

    function fitTimeToSegmentsRangeStartOrEndInTracks(time, exceptSegment, exceptTrack) {
        const result = _snapAcrossTracks(time, exceptSegment, exceptTrack)
        returnBoolValue = result.snapped
        return result.time
    }

    // The cross-track snap in the form a track's landing frame asks for.
    function snapInOtherTracks(time, exceptSegment, exceptTrack) {
        return _snapAcrossTracks(time, exceptSegment, exceptTrack)
    }

    // ---- segment views ----

    function registerStateObserverForSegmentView(view) {
        view.segmentViewEditingStateChanged.connect(_onEditingStateChanged)
        view.segmentViewDoubleClickedOnFailedSegment.connect(_onDoubleClickedOnFailedSegment)
        view.segmentViewTransitionIdChanged.connect(_onTransitionIdChanged)
        view.segmentViewDraggingTransitionChanged.connect(_onDraggingTransitionChanged)
        view.segmentViewDraggingStateChanged.connect(_onSegmentDraggingStateChanged)
        view.segmentViewDraggingMoving.connect(_onSegmentDraggingMoving)
        view.segmentViewToggleSegmentSelection.connect(editAreaScrollViewToggleSegmentSelection)
    }

    function deregisterStateObserverForSegmentView(view) {
        view.segmentViewEditingStateChanged.disconnect(_onEditingStateChanged)
        view.segmentViewDoubleClickedOnFailedSegment.disconnect(_onDoubleClickedOnFailedSegment)
        view.segmentViewTransitionIdChanged.disconnect(_onTransitionIdChanged)
        view.segmentViewDraggingTransitionChanged.disconnect(_onDraggingTransitionChanged)
        view.segmentViewDraggingStateChanged.disconnect(_onSegmentDraggingStateChanged)
        view.segmentViewDraggingMoving.disconnect(_onSegmentDraggingMoving)
        view.segmentViewToggleSegmentSelection.disconnect(editAreaScrollViewToggleSegmentSelection)
        if (editingSegmentView === view)
            _endEditingState()
    }

    function _onDoubleClickedOnFailedSegment(view, pos) {
        editAreaScrollViewDoubleClickedOnFailedSegment(view, pos)
    }

    // ---- dragging segments and tracks ----

    function _showOperationView(forTrack) {
        const root = app.rootView ? app.rootView : scrollView.parent
        const frame = scrollView.mapToItem(root, 0, 0)
        segmentDraggingOperationView = operationViewComponent.createObject(root, {
            draggingTrackView: forTrack, boundingRect: Qt.rect(frame.x, frame.y, width, height)
        })
        segmentDraggingOperationView.popupFromBottom()
    }

    // The drop button under a global point: 1 duplicate, 2 remove, 0 none.
    function _operationAt(globalPoint) {
        const bar = segmentDraggingOperationView
        if (!bar)
            return 0
        const local = bar.mapFromGlobal(globalPoint.x, globalPoint.y)
        return bar.checkPointOnOperationButton(local) + 1
    }

    function _endOperationView() {
        let trash = null
        if (segmentDraggingOperationView) {
            trash = segmentDraggingOperationView.getTrashPointInGlobal()
            segmentDraggingOperationView.destroy()
            segmentDraggingOperationView = null
        }
        return trash
    }

    function _movieTrackLimit() {
        return app.compatibleWith2160P() ? 4 : 2
    }

    // A video may open a new video track only below the limit, unless it is alone on its own track.
    function _checkCanDragSegmentToMovieTrack(view, track) {
        const segment = view.segment
        if (segment.type !== "MOVIE" || track.segmentCount() > 0)
            return true
        if (numberOfMovieTrack() < _movieTrackLimit())
            return true
        const own = _trackOfView(view)
        return own !== null && own.segmentCount() === 1
    }

    function checkCanDragSegmentType(type, track) {
        if (type !== "MOVIE" || track.segmentCount() > 0)
            return true
        return numberOfMovieTrack() < _movieTrackLimit()
    }

    function _onSegmentDraggingStateChanged(view, dragging) {
        for (const track of tracks)
            track.setForbidDrag(dragging, view)
        if (dragging) {
            editAreaScrollViewBeginDraggingSegment()
            draggingSegmentView = view
            contentOffsetBeforeDragging = contentOffset()
            draggingOperation = 0
            draggingTargetTrackView = null
            vibrateFeedbackTime = Number.MAX_VALUE
            dragAutoScroll.clear()
            _showOperationView(false)
            return
        }
        editAreaScrollViewEndDraggingSegment()
        const trash = _endOperationView()
        dragAutoScroll.clear()
        for (const track of tracks)
            track.hideSegmentDraggingFrameAtTime()
        const segment = view.segment
        if (draggingOperation === 1) {
            editAreaScrollViewCopySegment(segment)
        } else if (draggingOperation === 2) {
            editAreaScrollViewRemoveSegment(segment)
            if (trash)
                showEliminateAnimationAtPoint(Qt.point(trash.x, trash.y - 40))
        } else if (draggingTargetTrackView) {
            editAreaScrollViewMoveSegmentToTrack(segment, draggingTargetTrackView, draggingTargetStartTime)
        }
        draggingSegmentView = null
        draggingOperation = 0
        draggingTargetTrackView = null
    }

    function _onSegmentDraggingMoving(view, globalPoint) {
        if (view !== draggingSegmentView)
            return
        draggingOperation = _operationAt(globalPoint)
        view.setDraggingOperation(draggingOperation)
        const origin = view.mapToItem(contentItem, 0, 0)
        const time = Math.max(0, Timeline.xToTime(origin.x, scale, metrics.rulerStartPosition))
        const finger = contentItem.mapFromGlobal(globalPoint.x, globalPoint.y)
        draggingTargetTrackView = null
        for (const track of tracks) {
            const inside = finger.y >= track.y && finger.y < track.y + track.height
            const fits = track.segmentCount() === 0 || track.type === view.segment.type
            if (draggingOperation === 0 && inside && fits && _checkCanDragSegmentToMovieTrack(view, track)) {
                const snapped = track.showSegmentDraggingFrameOfSegment(view.segment, time,
                                                                        view.segment.rangeDuration,
                                                                        snapInOtherTracks)
                draggingTargetTrackView = track
                draggingTargetStartTime = track.returnRealValue
                view.setDraggingOperation(3)
                giveSnapFeedback(draggingTargetStartTime, snapped)
            } else {
                track.hideSegmentDraggingFrameAtTime()
            }
        }
        dragAutoScroll.follow(mapFromGlobal(globalPoint.x, globalPoint.y), true, draggingOperation === 0,
                              metrics.segmentHeight)
    }

    function _onTrackDraggingStateChanged(track, dragging) {
        for (const other of tracks)
            other.setForbidDrag(dragging, null)
        if (dragging) {
            editAreaScrollViewBeginDraggingTrackView(track)
            _draggedTrackView = track
            draggingOperation = 0
            draggingTargetTrackView = null
            dragAutoScroll.clear()
            _showOperationView(true)
            return
        }
        const trash = _endOperationView()
        dragAutoScroll.clear()
        _draggedTrackView = null
        if (draggingTrackFrame) {
            draggingTrackFrame.destroy()
            draggingTrackFrame = null
        }
        let tagsChanged = false
        if (draggingOperation === 2) {
            editAreaScrollViewRemoveTrack(track)
            if (trash)
                showEliminateAnimationAtPoint(Qt.point(trash.x, trash.y - 40))
        } else {
            tagsChanged = _moveTrackToTrack(track, draggingTargetTrackView)
        }
        editAreaScrollViewEndDraggingTrackView(track, tagsChanged)
        draggingOperation = 0
        draggingTargetTrackView = null
    }

    function _onTrackDraggingMoving(track, globalPoint) {
        draggingOperation = _operationAt(globalPoint) === 2 ? 2 : 0
        track.setDraggingOperation(draggingOperation)
        const finger = contentItem.mapFromGlobal(globalPoint.x, globalPoint.y)
        let target = null
        for (const other of tracks) {
            const frame = other === track ? other.frameBeforeDragging() : Qt.rect(other.x, other.y, other.width, other.height)
            if (finger.y >= frame.y && finger.y < frame.y + frame.height) {
                target = other
                break
            }
        }
        if (draggingOperation === 2)
            target = null
        if (target !== draggingTargetTrackView) {
            draggingTargetTrackView = target
            if (draggingTrackFrame) {
                draggingTrackFrame.destroy()
                draggingTrackFrame = null
            }
            if (target)
                draggingTrackFrame = trackFrameComponent.createObject(contentItem, {
                    x: contentX, y: target.y, width: width, height: target.height
                })
        }
        track.setDraggingTargetTrackView(target)
        dragAutoScroll.follow(mapFromGlobal(globalPoint.x, globalPoint.y), false, draggingOperation === 0, track.height)
    }

    // Puts the dragged track directly above the target and re-tags all tracks from the top; true when it moved.
    function _moveTrackToTrack(track, target) {
        if (!target || target === track)
            return false
        const from = tracks.indexOf(track)
        let list = tracks.filter(function (other) { return other !== track })
        const at = list.indexOf(target)
        list.splice(at, 0, track)
        if (list.indexOf(track) === from) {
            // Dropped on the track right below it: already where it belongs, back to its own row.
            track.moveToY(_firstTrackOffset + from * metrics.segmentHeight)
            return false
        }
        tracks = list
        for (let i = 0; i < tracks.length; ++i) {
            tracks[i].tag = i + 1
            tracks[i].moveToY(_firstTrackOffset + i * metrics.segmentHeight)
        }
        _refreshBackgrounds(0)
        return true
    }

    function showEliminateAnimationAtPoint(globalPoint) {
        const root = app.rootView ? app.rootView : scrollView.parent
        const local = root.mapFromGlobal(globalPoint.x, globalPoint.y)
        const size = metrics.eliminateAnimationSize
        eliminateComponent.createObject(root, {x: local.x - size / 2, y: local.y - size / 2})
    }

    // A dragged segment is told after each step how far the content has moved since the drag began, so that its
    // glide back after an aborted drop ends on its scrolled place.
    DragAutoScroll {
        id: dragAutoScroll

        objectName: "dragAutoScroll"
        flickable: scrollView
        initialAcceleration: 1.0
        maxAcceleration: scrollView.scale
        accelerationStep: 0.05
        held: scrollView.draggingSegmentView ? scrollView.draggingSegmentView.segmentTouched
              : scrollView._draggedTrackView !== null && scrollView._draggedTrackView.trackTouched
        onScrolled: {
            if (scrollView.draggingSegmentView) {
                const offset = scrollView.contentOffset()
                scrollView.draggingSegmentView.setContentOffsetWhenDragging(
                    Qt.point(offset.x - scrollView.contentOffsetBeforeDragging.x,
                             offset.y - scrollView.contentOffsetBeforeDragging.y))
            }
        }
    }

    Component {
        id: operationViewComponent

        SegmentDraggingOperationView {}
    }

    Component {
        id: trackFrameComponent

        Rectangle {
            objectName: "draggingTrackFrame"
            color: "transparent"
            border.width: 3
            border.color: "#CCFFFF00"
            radius: 3
            z: 2
        }
    }

    Component {
        id: eliminateComponent

        Image {
            id: vanishing

            property int frame: 1

            objectName: "eliminateAnimation"
            width: metrics.eliminateAnimationSize
            height: width
            sourceSize: Qt.size(width, height)
            source: "qrc:/images/animation/eliminate_ani" + frame
            z: 100

            Timer {
                interval: 30
                repeat: true
                running: true
                onTriggered: {
                    if (vanishing.frame >= 4) {
                        stop()
                        vanishing.destroy()
                        return
                    }
                    vanishing.frame += 1
                }
            }
        }
    }

    // ---- editing ----

    function _onEditingStateChanged(view, editing) {
        if (editing)
            _enterEditing(view)
        else
            _finishEditing(view)
    }

    function _enterEditing(view) {
        let previousOnFirst = false
        const newOnFirst = _trackIndexOfView(view) === 0
        if (editingSegmentView && editingSegmentView !== view) {
            previousOnFirst = _trackIndexOfView(editingSegmentView) === 0
            finishEditingImmediately = true
            willEditingSegmentViewInFirstTrack = newOnFirst
            editingSegmentView.setEditing(false)
        }
        editingBegun = false
        editAreaScrollViewDidEnterEditingSegment(view.segment)
        const offset = metrics.firstTrackViewMoveDownOffsetWhenEditing
        let barShift = 0
        if (newOnFirst) {
            const move = previousOnFirst ? 0 : offset
            if (move !== 0)
                _moveTracksBy(move)
            barShift = move
        } else if (previousOnFirst) {
            barShift = -offset
        }
        editingSegmentView = view
        _showTrimBars(app.animationEnabled ? barShift : 0)
        willEditingSegmentViewInFirstTrack = false
    }

    function _finishEditing(view) {
        editingBegun = false
        if (finishEditingImmediately)
            editAreaScrollViewDidFinishEditingSegmentImmediately(view.segment)
        else
            editAreaScrollViewDidFinishEditingSegment(view.segment)
        finishEditingImmediately = false
        if (_trackIndexOfView(view) === 0 && !willEditingSegmentViewInFirstTrack)
            _moveTracksBy(-metrics.firstTrackViewMoveDownOffsetWhenEditing)
        _hideTrimBars()
        if (view.transitionId !== 0)
            view.setTransitionId(0)
        if (editingSegmentView === view)
            editingSegmentView = null
    }

    // Forgets an edited view that is going away, without the signals of a finished edit.
    function _endEditingState() {
        editingBegun = false
        _hideTrimBars()
        _removeTransitionBars()
        editingSegmentView = null
    }

    // Every track moves by the offset once no track is moving any more; a move waits at most 5 s for a running one.
    function _moveTracksBy(offset) {
        _firstTrackOffset = Math.max(0, _firstTrackOffset + offset)
        trackMoveRetry.pending += offset
        trackMoveRetry.deadline = Date.now() + 5000
        trackMoveRetry.tryMove()
    }

    Timer {
        id: trackMoveRetry

        property real pending: 0
        property real deadline: 0

        function tryMove() {
            if (pending === 0) {
                stop()
                return
            }
            if (scrollView.isAnimatingTrackView() && Date.now() < deadline) {
                start()
                return
            }
            stop()
            const offset = pending
            pending = 0
            for (let i = 0; i < scrollView.tracks.length; ++i)
                scrollView.tracks[i].moveToY(i * metrics.segmentHeight + scrollView._firstTrackOffset)
        }

        interval: 50
        onTriggered: tryMove()
    }

    // ---- trim bars ----

    function _barBottomFor(view, shift) {
        const track = _trackOfView(view)
        const trackY = track ? track.y : 0
        return trackY + shift + metrics.segmentHeight
    }

    function _showTrimBars(shift) {
        _hideTrimBars()
        if (!editingSegmentView || transitionEditingMode)
            return
        leftTrimBar = trimBarComponent.createObject(scrollView.contentItem, {isLeft: true})
        rightTrimBar = trimBarComponent.createObject(scrollView.contentItem, {isLeft: false})
        _placeTrimBars(shift)
        leftTrimBar.fadeIn()
        rightTrimBar.fadeIn()
    }

    function _placeTrimBars(shift) {
        const view = editingSegmentView
        if (!view || !view.segment || !leftTrimBar || !rightTrimBar)
            return
        const bottom = _barBottomFor(view, shift)
        leftTrimBar.placeCenterX(_timeX(view.segment.rangeStart))
        rightTrimBar.placeCenterX(_timeX(view.segment.rangeStart + view.segment.rangeDuration))
        leftTrimBar.y = bottom - leftTrimBar.height
        rightTrimBar.y = bottom - rightTrimBar.height
    }

    function _hideTrimBars() {
        if (leftTrimBar)
            leftTrimBar.fadeOutAndDestroy()
        if (rightTrimBar)
            rightTrimBar.fadeOutAndDestroy()
        leftTrimBar = null
        rightTrimBar = null
        draggingTrimBar = false
    }

    function updateTrimBarsOnEditingSegment() {
        _placeTrimBars(0)
    }

    function enterIntoTransitionEditing() {
        transitionEditingMode = true
        _hideTrimBars()
    }

    function exitFromTransitionEditing() {
        transitionEditingMode = false
        _showTrimBars(0)
    }

    function _overwriteMode() {
        returnBoolValue = false
        editAreaScrollViewGetSegmentOverwriteMode()
        return returnBoolValue
    }

    // A light haptic tick on a snap to a new time; a move off the snapped time forgets it.
    function giveSnapFeedback(time, snapped) {
        if (snapped) {
            if (Math.abs(vibrateFeedbackTime - time) > 0.001) {
                nativeUI.generateImpactFeedbackLight()
                vibrateFeedbackTime = time
            }
        } else if (Math.abs(vibrateFeedbackTime - time) > 0.001) {
            vibrateFeedbackTime = Number.MAX_VALUE
        }
    }

    // A bar of the present edit that the edit area is ready for; a bar still fading out after its edit ended is not.
    function _acceptsBarPress(bar, left, right) {
        return editingBegun && bar !== null && (bar === left || bar === right)
    }

    function _onTrimBarPressed(bar, point) {
        const view = editingSegmentView
        if (!view || !view.segment || !_acceptsBarPress(bar, leftTrimBar, rightTrimBar))
            return
        draggingTrimBar = true
        _bar = {bar: bar, pressX: point.x, centre: bar.centerX, moved: false}
        view.segment.beginTrimming()
        editAreaScrollViewBeginTrimSegment(view.segment)
        vibrateFeedbackTime = Number.MAX_VALUE
    }

    function _onTrimBarMoved(bar, point) {
        const view = editingSegmentView
        if (!draggingTrimBar || _bar.bar !== bar || !view || !view.segment)
            return
        if (!_bar.moved && Math.abs(point.x - _bar.pressX) <= jitter)
            return
        _bar.moved = true
        const segment = view.segment
        const oldDuration = segment.rangeDuration
        let centre = _bar.centre + (point.x - _bar.pressX)
        let time = 0
        let snapped = false
        if (bar.isLeft) {
            centre = Math.min(centre, rightTrimBar.x - bar.width / 2)
            time = Timeline.xToTime(centre, scale, metrics.rulerStartPosition)
            if (_overwriteMode()) {
                const fitted = _snapAcrossTracks(time, segment, null)
                time = fitted.time
                snapped = fitted.snapped
            }
        } else {
            centre = Math.max(centre, leftTrimBar.x + leftTrimBar.width + bar.width / 2)
            time = Timeline.xToTime(centre, scale, metrics.rulerStartPosition)
            const fitted = _snapAcrossTracks(time, segment, null)
            time = fitted.time
            snapped = fitted.snapped
        }
        bar.placeCenterX(snapped ? _timeX(time) : centre)
        const accepted = bar.isLeft ? segment.acceptLeftTrimToTime(time) : segment.acceptRightTrimToTime(time)
        if (!accepted) {
            time = segment.returnFloatValue
            bar.placeCenterX(_timeX(time))
        } else {
            giveSnapFeedback(time, snapped)
        }
        view.updateSegmentWithScale(scale, false)
        editAreaScrollViewSeekToTime(time)
        if (segment.rangeDuration > oldDuration && bar.isLeft)
            rightTrimBar.placeCenterX(_timeX(segment.rangeStart + segment.rangeDuration))
    }

    function _onTrimBarReleased(bar) {
        const view = editingSegmentView
        if (!draggingTrimBar || _bar.bar !== bar)
            return
        draggingTrimBar = false
        _bar = {}
        if (!view || !view.segment)
            return
        view.segment.endTrimming()
        editAreaScrollViewReloadPreviewForSegment(view.segment, bar.isLeft)
    }

    // ---- keyframe span bars ----

    function _onTransitionIdChanged(view, tId, beginOrEnd) {
        if (tId > 0) {
            editAreaScrollViewDidEnterEditingTransition(view.segment, tId, beginOrEnd)
            _showTransitionBars(view, tId)
        } else {
            editAreaScrollViewDidFinishEditingTransition(view.segment)
            _removeTransitionBars()
        }
    }

    function _onDraggingTransitionChanged(view, count) {
        const tId = view.transitionId
        if (count === 1)
            editAreaScrollViewBeginMoveTransition(tId, false)
        if (count > 0) {
            _placeTransitionBars()
            if (count > 1)
                _spanBar.spanMoved = true
            return
        }
        if (_spanBar.spanMoved)
            editAreaScrollViewReloadPreviewForTransition(tId, false)
        editAreaScrollViewEndMoveTransition(tId, false, _spanBar.spanMoved === true)
        _spanBar.spanMoved = false
    }

    function _showTransitionBars(view, tId) {
        _removeTransitionBars()
        leftTransitionBar = transitionBarComponent.createObject(scrollView.contentItem, {isLeft: true})
        rightTransitionBar = transitionBarComponent.createObject(scrollView.contentItem, {isLeft: false})
        _spanBar = {view: view, tId: tId}
        _placeTransitionBars()
    }

    function _placeTransitionBars() {
        const view = _spanBar.view
        if (!view || !view.segment || !leftTransitionBar || !rightTransitionBar)
            return
        const segment = view.segment
        const start = segment.rangeStart + segment.transitionStart(_spanBar.tId)
        const end = start + segment.transitionDuration(_spanBar.tId)
        const track = _trackOfView(view)
        const top = track ? track.y : 0
        leftTransitionBar.placeCenterX(_timeX(start))
        rightTransitionBar.placeCenterX(_timeX(end))
        leftTransitionBar.y = top - leftTransitionBar.height
        rightTransitionBar.y = top + metrics.segmentHeight
    }

    function _removeTransitionBars() {
        if (leftTransitionBar)
            leftTransitionBar.destroy()
        if (rightTransitionBar)
            rightTransitionBar.destroy()
        leftTransitionBar = null
        rightTransitionBar = null
        draggingTransitionBar = false
    }

    function _onTransitionBarPressed(bar, point) {
        const view = _spanBar.view
        if (!view || !view.segment || !_acceptsBarPress(bar, leftTransitionBar, rightTransitionBar))
            return
        draggingTransitionBar = true
        _spanBar.pressX = point.x
        _spanBar.centre = bar.centerX
        _spanBar.jittered = false
        _spanBar.dragged = false
        view.segment.beginTrimming()
        editAreaScrollViewBeginTrimTransition(_spanBar.tId, bar.isLeft)
    }

    function _onTransitionBarMoved(bar, point) {
        const view = _spanBar.view
        if (!draggingTransitionBar || !view || !view.segment)
            return
        if (!_spanBar.jittered && Math.abs(point.x - _spanBar.pressX) <= jitter)
            return
        _spanBar.jittered = true
        const segment = view.segment
        // A segment without length or width has no span to drag.
        if (!(segment.rangeDuration > 0) || !(view.width > 0))
            return
        const tId = _spanBar.tId
        const gap = 1 / 25
        const spanStart = segment.rangeStart + segment.transitionStart(tId)
        const spanEnd = spanStart + segment.transitionDuration(tId)
        let centre = _spanBar.centre + (point.x - _spanBar.pressX)
        let time = 0
        if (bar.isLeft) {
            centre = Math.min(centre, rightTransitionBar.centerX - 4)
            const previous = tId - 1
            const earliest = previous > 0
                    ? segment.rangeStart + segment.transitionStart(previous) + segment.transitionDuration(previous) + gap
                    : segment.rangeStart
            time = Math.max(earliest, Timeline.xToTime(centre, scale, metrics.rulerStartPosition))
            segment.setTransitionStart(tId, time - segment.rangeStart)
            segment.setTransitionDuration(tId, spanEnd - time)
        } else {
            centre = Math.max(centre, leftTransitionBar.centerX + 4)
            const next = segment.nextTransitionId(tId)
            const latest = next > 0 ? segment.rangeStart + segment.transitionStart(next) - gap
                                    : segment.rangeStart + segment.rangeDuration - gap
            time = Math.min(latest, Timeline.xToTime(centre, scale, metrics.rulerStartPosition))
            segment.setTransitionDuration(tId, time - spanStart)
        }
        bar.placeCenterX(_timeX(time))
        view.updateSegmentWithScale(scale, false)
        view.frontCover.update()
        editAreaScrollViewDidTransitionRangeChange(tId)
        editAreaScrollViewSeekToTime(time)
        _spanBar.dragged = true
    }

    function _onTransitionBarReleased(bar) {
        const view = _spanBar.view
        if (!draggingTransitionBar)
            return
        draggingTransitionBar = false
        const tId = _spanBar.tId
        const dragged = _spanBar.dragged === true
        if (!dragged) {
            editAreaScrollViewSeekToTransition(tId, bar.isLeft)
            editAreaScrollViewTappedOnTransitionBar(tId, bar.isLeft)
        }
        if (view && view.segment)
            view.segment.endTrimming()
        if (dragged)
            editAreaScrollViewReloadPreviewForTransition(tId, bar.isLeft)
        editAreaScrollViewEndTrimTransition(tId, bar.isLeft, dragged)
    }

    // ---- range selection ----

    function updateSelections() {
        const start = Math.min(selectionStart, selectionEnd)
        const length = Math.abs(selectionEnd - selectionStart)
        for (const track of tracks)
            track.updateSelection(start, length)
    }

    function clearSelections() {
        for (const track of tracks)
            track.clearSelection()
    }

    function hasSelections() {
        for (const track of tracks) {
            if (track.selectionEnabled())
                return true
        }
        return false
    }

    Component {
        id: trackComponent

        TrackView {}
    }

    Component {
        id: trimBarComponent

        TrimBar {
            id: trimBar

            onBarPressed: scrollView._onTrimBarPressed(trimBar, globalPoint)
            onBarMoved: scrollView._onTrimBarMoved(trimBar, globalPoint)
            onBarReleased: scrollView._onTrimBarReleased(trimBar)
        }
    }

    Component {
        id: transitionBarComponent

        TransitionBar {
            id: spanBar

            onBarPressed: scrollView._onTransitionBarPressed(spanBar, globalPoint)
            onBarMoved: scrollView._onTransitionBarMoved(spanBar, globalPoint)
            onBarReleased: scrollView._onTransitionBarReleased(spanBar)
        }
    }
}
