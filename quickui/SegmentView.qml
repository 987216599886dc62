import QtQuick 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import "customs"
import "timeline.js" as Timeline

// One segment on a track: its front cover, the dimmed whole media behind a video or sound while it is edited, a
// loading spinner, and the gestures of the timeline (double tap to edit, press and hold to drag, press inside a
// keyframe span to select and move it, tap in batch selection). It reports to the scroll view by signals and
// changes nothing in the project but a span's start while the span is moved.
Item {
    id: view

    property var segment: null
    property real scale: 1.0
    property alias backgroundColor: frontCover.backgroundColor
    property alias speedString: frontCover.speedString
    property alias dragging: frontCover.dragging
    property alias dragMoving: frontCover.dragMoving
    property bool forbidDrag: false
    property bool activated: true
    property bool editing: false
    property bool segmentTouched: false
    property int transitionId: 0
    property int draggingTransition: 0
    property int draggingOperation: 0
    property point contentOffsetWhenDragging: Qt.point(0, 0)
    property bool batchSelecting: false
    property bool batchSelected: false
    property bool batchSelectingHost: false
    readonly property alias frontCover: frontCover
    readonly property bool loading: spinner.running

    property Item _backCover: null
    property point _pressPoint
    property real _spanPressX: 0
    property int _grabbedSpan: 0
    property bool _spanMoved: false
    property rect _frameInTrack
    property Item _track: null
    property rect _frameInRoot
    property point _grabOffset
    property bool _animateLayout: false

    signal segmentViewEditingStateChanged(Item segmentView, bool editing)
    signal segmentViewDoubleClickedOnFailedSegment(Item segmentView, point pos)
    signal segmentViewTransitionIdChanged(Item segmentView, int tId, bool beginOrEnd)
    signal segmentViewDraggingTransitionChanged(Item segmentView, int count)
    signal segmentViewDraggingStateChanged(Item segmentView, bool dragging)
    signal segmentViewDraggingMoving(Item segmentView, point point)
    signal segmentViewToggleSegmentSelection(Item segmentView)

    readonly property real portraitScreenWidth: app.screenSizeRegardlessDeviceOrientation.width
    readonly property real jitter: 3 * Screen.devicePixelRatio

    objectName: segment ? "segmentView-" + segment.uid : "segmentView"
    height: metrics.segmentHeight

    Behavior on x {
        enabled: view._animateLayout && app.animationEnabled
        NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
    }
    Behavior on width {
        enabled: view._animateLayout && app.animationEnabled
        NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
    }

    function updateSegmentWithScale(newScale, animated) {
        scale = newScale
        frontCover.scale = newScale
        if (!segment)
            return
        _animateLayout = animated
        x = Timeline.timeToX(segment.rangeStart, newScale, metrics.rulerStartPosition) + portraitScreenWidth
        width = Timeline.pointsPerSecond * newScale * segment.rangeDuration
        _animateLayout = false
        speedString = Timeline.speedLabel(segment.speed)
        if (segment.frontCoverImageAvailable)
            frontCover.update()
        if (_backCover)
            _placeBackCover()
    }

    function updateSceneVisibility() {
        frontCover.updateSceneVisibility()
    }

    function _hasBackCover() {
        return segment && (segment.type === "MOVIE" || segment.type === "MUSIC" || segment.type === "VOICE")
    }

    // The whole media, from where the untrimmed media would start.
    function _placeBackCover() {
        const start = segment.rangeStart - segment.trimStart
        _backCover.x = Timeline.timeToX(start, scale, metrics.rulerStartPosition) + portraitScreenWidth
        _backCover.width = Timeline.pointsPerSecond * scale * segment.duration
        _backCover.scale = scale
        _backCover.update()
    }

    function setEditing(edit) {
        if (editing === edit)
            return
        editing = edit
        if (edit) {
            z = 1
            segmentViewEditingStateChanged(view, true)
            if (_hasBackCover() && parent) {
                if (_backCover)
                    _backCover.destroy()
                _backCover = backCoverComponent.createObject(parent, {quickSegment: segment, y: view.y,
                                                                      backgroundColor: view.backgroundColor})
                _placeBackCover()
                _backCover.opacity = 1
            }
            return
        }
        segmentViewEditingStateChanged(view, false)
        if (_backCover) {
            const cover = _backCover
            cover.fadeOutThen(function () {
                cover.destroy()
                if (view._backCover === cover) {
                    view._backCover = null
                    if (!view.editing)
                        view.z = 0
                }
            })
        } else {
            z = 0
        }
    }

    function enterEditing() {
        if (!editing)
            setEditing(true)
    }

    function isEditing() {
        return editing
    }

    function exitEditingFinished() {
        return _backCover === null
    }

    function setTransitionId(tId, beginOrEnd) {
        transitionId = tId
        segmentViewTransitionIdChanged(view, tId, beginOrEnd === true)
    }

    function transitionViewFrame(tId) {
        const duration = segment ? segment.rangeDuration : 0
        if (!segment || !(duration > 0) || !(width > 0))
            return Qt.rect(0, 0, 0, height)
        return Qt.rect(segment.transitionStart(tId) * width / duration, 0,
                       segment.transitionDuration(tId) * width / duration, height)
    }

    function setActivatedWithAnimation(value, animated) {
        activated = value
        dimming.duration = animated && app.animationEnabled ? 200 : 0
        dimmer.opacity = value ? 0 : 1
    }

    function showLoadingIndicator() {
        spinner.running = true
    }

    function hideLoadingIndicator() {
        spinner.running = false
    }

    function isDraggingTransition() {
        return draggingTransition > 0
    }

    function setDraggingTransition(count) {
        draggingTransition = count
        segmentViewDraggingTransitionChanged(view, count)
    }

    function setDraggingOperation(op) {
        draggingOperation = op
    }

    function setContentOffsetWhenDragging(offset) {
        if (dragging)
            contentOffsetWhenDragging = offset
    }

    function isActivated() {
        return activated
    }

    function setCancelDrag() {
        segmentTouched = false
        holdTimer.stop()
    }

    function setBatchSegmentSelecting(selecting) {
        batchSelecting = selecting
    }

    function changePositionAnimated(point, callback) {
        glide.stop()
        glide.callback = callback || null
        glideX.to = point.x
        glideY.to = point.y
        glide.start()
    }

    function fadeOut(callback) {
        removal.callback = callback
        removal.start()
    }

    function _spanAt(localX) {
        if (!segment)
            return 0
        for (let index = 0; index < segment.transitionCount(); ++index) {
            const id = segment.transitionIdAtIndex(index)
            const frame = transitionViewFrame(id)
            if (frame.width > 0 && localX >= frame.x && localX <= frame.x + frame.width)
                return id
        }
        return 0
    }

    function _startDragging() {
        dragging = true
        frontCover.update()
        segmentViewDraggingStateChanged(view, true)
        touchArea.preventStealing = true
        dragOverlay.visible = true
        dragOverlay.color = "#4DFFFF00"
    }

    function _endDragging() {
        draggingOperation = 0
        contentOffsetWhenDragging = Qt.point(0, 0)
        dragOverlay.visible = false
        dragOverlay.color = "#00FFFF00"
        dragMoving = false
        dragging = false
        frontCover.update()
        segmentViewDraggingStateChanged(view, false)
        touchArea.preventStealing = false
    }

    // Back into the track at the frame it left.
    function _returnIntoTrack() {
        parent = _track
        x = _frameInTrack.x
        y = _frameInTrack.y
        _track = null
    }

    AVSegmentFrontCover {
        id: frontCover

        objectName: "frontCover"
        anchors.fill: parent
        quickSegment: view.segment

        // The cover's picture holds the placeholder of an untitled music or empty text in the language it was
        // painted in.
        Connections {
            target: app

            function onLanguageChanged() { frontCover.update() }
        }
    }

    CocoaBusyIndicator {
        id: spinner

        objectName: "loadingIndicator"
        x: 5
        width: view.height
        height: view.height
        lines: 8
        length: 30
        bWidth: 15
        bRadius: 20
        bgColor: "transparent"
    }

    Rectangle {
        id: dragOverlay

        anchors.fill: parent
        radius: 3
        visible: false
        color: "#00FFFF00"
        opacity: view.dragMoving ? 0.4 : 1

        Behavior on color {
            ColorAnimation { duration: app.animationEnabled ? 200 : 0 }
        }
    }

    Rectangle {
        id: dimmer

        objectName: "dimmer"
        anchors.fill: parent
        color: "#80000000"
        opacity: 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { id: dimming; duration: 0 }
        }
    }

    Loader {
        anchors.fill: parent
        active: view.batchSelecting && (view.batchSelectingHost || view.batchSelected)
        sourceComponent: view.batchSelectingHost ? hostFrame : selectedFrame
    }

    Component {
        id: hostFrame

        Canvas {
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const lineWidth = 2
                const inset = 1 + lineWidth / 2
                ctx.strokeStyle = "#FFFFFF00"
                ctx.lineWidth = lineWidth
                ctx.lineCap = "butt"
                ctx.setLineDash([1, 1])
                ctx.beginPath()
                ctx.roundedRect(inset, inset, width - 2 * inset, height - 2 * inset, 3, 3)
                ctx.stroke()
            }
        }
    }

    Component {
        id: selectedFrame

        Rectangle {
            color: "#4DFFFF00"
            radius: 3

            Image {
                readonly property real side: Math.min(20, view.width)

                source: "qrc:/images/segment_selecting_check"
                width: side
                height: side
                y: 8
                x: view.width - side - (view.width < 20 ? 0 : Math.min(8, (view.width - 20) / 2))
                visible: side >= 10
            }
        }
    }

    MouseArea {
        id: touchArea

        objectName: "segmentTouchArea"
        anchors.fill: parent

        onDoubleClicked: {
            if (view.dragging || view.forbidDrag)
                return
            if (view.segment && view.segment.fail !== 0) {
                view.setCancelDrag()
                view.segmentViewDoubleClickedOnFailedSegment(view, mapToGlobal(mouse.x, mouse.y))
                return
            }
            view.setCancelDrag()
            view.setEditing(!view.editing)
        }
        onPressed: {
            if (!view.activated || view.batchSelecting)
                return
            const point = mapToGlobal(mouse.x, mouse.y)
            view._pressPoint = point
            if (view.editing) {
                const id = view._spanAt(mouse.x)
                if (id > 0) {
                    view.setTransitionId(id, false)
                    view._grabbedSpan = id
                    view._spanPressX = view.transitionViewFrame(id).x
                    view._spanMoved = false
                    preventStealing = true
                    view.setDraggingTransition(1)
                }
                return
            }
            if (view.forbidDrag)
                return
            view.segmentTouched = true
            if (view.dragging)
                view._endDragging()
            holdTimer.restart()
        }
        onPositionChanged: {
            const point = mapToGlobal(mouse.x, mouse.y)
            const far = Math.abs(point.x - view._pressPoint.x) > view.jitter
                        || Math.abs(point.y - view._pressPoint.y) > view.jitter
            if (view.dragging) {
                if (!view.dragMoving && far && app.rootView) {
                    view._track = view.parent
                    view._frameInTrack = Qt.rect(view.x, view.y, view.width, view.height)
                    const inRoot = view.mapToItem(app.rootView, 0, 0)
                    view._frameInRoot = Qt.rect(inRoot.x, inRoot.y, view.width, view.height)
                    // Where the press took it, so that it follows the mouse from there.
                    const origin = view.mapToGlobal(0, 0)
                    view._grabOffset = Qt.point(view._pressPoint.x - origin.x, view._pressPoint.y - origin.y)
                    view.dragMoving = true
                    view.parent = app.rootView
                    view.x = inRoot.x
                    view.y = inRoot.y
                    view.frontCover.update()
                }
                if (view.dragMoving) {
                    const local = app.rootView.mapFromGlobal(point.x, point.y)
                    view.x = local.x - view._grabOffset.x
                    view.y = local.y - view._grabOffset.y
                    view.segmentViewDraggingMoving(view, point)
                }
                return
            }
            if (view._grabbedSpan > 0) {
                if (!view._spanMoved && !far)
                    return
                view._spanMoved = true
                view._moveGrabbedSpan(point.x - view._pressPoint.x)
                return
            }
            if (far)
                view.setCancelDrag()
        }
        onReleased: finish()
        onCanceled: finish()
        onClicked: {
            if (view.batchSelecting)
                view.segmentViewToggleSegmentSelection(view)
        }

        function finish() {
            view.segmentTouched = false
            holdTimer.stop()
            if (view.dragging) {
                if (view._track && view.draggingOperation === 0) {
                    const offset = view.contentOffsetWhenDragging
                    view.changePositionAnimated(Qt.point(view._frameInRoot.x - offset.x, view._frameInRoot.y - offset.y),
                                                function () {
                                                    view._returnIntoTrack()
                                                    view._endDragging()
                                                })
                    return
                }
                if (view._track)
                    view._returnIntoTrack()
                view._endDragging()
                return
            }
            if (view._grabbedSpan > 0) {
                view._grabbedSpan = 0
                preventStealing = false
                view.setDraggingTransition(0)
            }
        }
    }

    // The span keeps its length; it stays 1/25 s from its neighbours and inside the segment.
    function _moveGrabbedSpan(travel) {
        const id = _grabbedSpan
        const duration = segment.rangeDuration
        if (!(duration > 0) || !(width > 0))
            return
        const frame = transitionViewFrame(id)
        const gap = Timeline.pointsPerSecond * scale / 25
        let low = 0
        if (id - 1 > 0) {
            const previous = transitionViewFrame(id - 1)
            low = previous.x + previous.width + gap
        }
        let high = width - frame.width
        const next = segment.nextTransitionId(id)
        if (next > 0)
            high = transitionViewFrame(next).x - gap - frame.width
        const newX = Math.max(low, Math.min(high, _spanPressX + travel))
        segment.setTransitionStart(id, newX * duration / width)
        frontCover.update()
        setDraggingTransition(draggingTransition + 1)
    }

    Timer {
        id: holdTimer

        interval: 300
        onTriggered: {
            // A drag forbidden while the press was held is refused like a press made while it was forbidden.
            if (view.segmentTouched && !view.editing && !view.forbidDrag)
                view._startDragging()
            else
                view.segmentTouched = false
        }
    }

    ParallelAnimation {
        id: glide

        property var callback: null

        NumberAnimation { id: glideX; target: view; property: "x"; duration: app.animationEnabled ? 200 : 0; easing.type: Easing.InOutQuad }
        NumberAnimation { id: glideY; target: view; property: "y"; duration: app.animationEnabled ? 200 : 0; easing.type: Easing.InOutQuad }
        onFinished: {
            if (callback) {
                const call = callback
                callback = null
                call()
            }
        }
    }

    NumberAnimation {
        id: removal

        property var callback: null

        target: view
        property: "opacity"
        to: 0
        duration: 200
        onFinished: callback()
    }

    Component {
        id: backCoverComponent

        AVSegmentBackCover {
            id: back

            function fadeOutThen(done) {
                fadeOutAnimation.done = done
                fadeOutAnimation.start()
            }

            objectName: "backCover"
            height: metrics.segmentHeight
            opacity: 0

            Behavior on opacity {
                enabled: !fadeOutAnimation.running
                NumberAnimation { duration: app.animationEnabled ? 200 : 0 }
            }

            NumberAnimation {
                id: fadeOutAnimation

                property var done: null

                target: back
                property: "opacity"
                to: 0
                duration: app.animationEnabled ? 200 : 0
                onFinished: done()
            }
        }
    }
}
