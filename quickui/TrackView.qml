import QtQuick 2.15
import QtQuick.Window 2.15
import "timeline.js" as Timeline

// One row of the timeline: the segment views of one track, edge snapping to them, the landing frame of a dragged or
// dropped segment, the track's part of a range selection, and the long press that drags the track itself. It holds
// no project data: the controller gives it its tag and type and decides which segments it shows.
Item {
    id: track

    property real scale: 1.0
    property bool colorBack: false
    property int tag: 0
    property string type: ""
    property var segmentViews: []
    property bool forbidDrag: false
    property real returnRealValue: 0
    property bool dragging: false
    property int draggingOperation: 0
    property Item draggingTargetTrackView: null
    property bool trackTouched: false
    property int trackTouchNumber: 0
    property bool animating: false

    property point _pressPoint
    property rect _frameBeforeDragging
    property bool _movedOut: false
    property Item _landingFrame: null
    property Item _selection: null
    property Item _contentParent: null
    property point _grabOffset

    signal trackViewDraggingStateChanged(Item trackView, bool dragging)
    signal trackViewDraggingMoving(Item trackView, point point)

    readonly property real portraitScreenWidth: app.screenSizeRegardlessDeviceOrientation.width
    readonly property string backgroundSource: {
        const size = app.devicePad ? "-54" : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? "-34" : "-38")
        return "qrc:/images/" + (colorBack ? "segment_back_color" : "segment_back") + size
    }

    objectName: "trackView-" + tag
    x: -portraitScreenWidth
    height: metrics.segmentHeight

    // The x of a time inside the track.
    function xOfTime(time) {
        return Timeline.timeToX(time, scale, metrics.rulerStartPosition) + portraitScreenWidth
    }

    function addSegment(segment) {
        const colours = {"MUSIC": "#404028", "VOICE": "#252C3F", "TEXT": "#412D2E"}
        const properties = {segment: segment, scale: track.scale, x: xOfTime(segment.rangeStart), width: 0}
        if (colours[segment.type] !== undefined)
            properties.backgroundColor = colours[segment.type]
        const view = segmentViewComponent.createObject(track, properties)
        segmentViews = segmentViews.concat([view])
        return view
    }

    function segmentViewBySegment(segment) {
        for (const view of segmentViews) {
            if (view.segment === segment)
                return view
        }
        return null
    }

    function segmentCount() {
        return segmentViews.length
    }

    function segmentViewAtIndex(index) {
        return index >= 0 && index < segmentViews.length ? segmentViews[index] : null
    }

    function _dropView(view) {
        segmentViews = segmentViews.filter(function (other) { return other !== view })
        view.destroy()
    }

    function removeSegment(segment, animated) {
        const view = segmentViewBySegment(segment)
        if (!view)
            return
        if (!animated || !app.animationEnabled) {
            view.visible = false
            _dropView(view)
            return
        }
        view.fadeOut(function () { track._dropView(view) })
    }

    function removeAllSegments() {
        for (const view of segmentViews)
            view.destroy()
        segmentViews = []
    }

    function updateSegmentsWithScale(newScale, animated) {
        scale = newScale
        for (const view of segmentViews)
            view.updateSegmentWithScale(newScale, animated)
    }

    function setForbidDrag(forbid, except) {
        forbidDrag = forbid
        for (const view of segmentViews) {
            if (view !== except)
                view.forbidDrag = forbid
        }
    }

    function geometry() {
        return Qt.rect(x, y, width, height)
    }

    // The edges of its segments but the one showing `except`, in list order.
    function _ranges(except) {
        const ranges = []
        for (const view of segmentViews) {
            if (!view.segment || view.segment === except)
                continue
            ranges.push({start: view.segment.rangeStart, end: view.segment.rangeStart + view.segment.rangeDuration})
        }
        return ranges
    }

    // A time within 6 points (0.25 / scale seconds) of a segment's start or end is moved onto it; the first match in
    // list order wins. Nothing snaps while the preference is off.
    function fitTimeToSegmentsRangeStartOrEnd(time, except) {
        if (!settings.autoDragDropAlign)
            return time
        return Timeline.snapToRanges(time, _ranges(except), 0.25 / scale).time
    }

    function _snaps(time, except) {
        if (!settings.autoDragDropAlign)
            return {time: time, snapped: false}
        return Timeline.snapToRanges(time, _ranges(except), 0.25 / scale)
    }

    // Where a dragged segment would land: its start snapped to this track, else its end, else (with the function
    // for the other tracks) its start there, else its end there. A time of exactly 0 never snaps.
    function showSegmentDraggingFrameOfSegment(segment, time, duration, fitTimeInTracksFunc) {
        let landing = time
        let snapped = false
        if (time !== 0) {
            const start = _snaps(time, segment)
            const end = _snaps(time + duration, segment)
            if (start.snapped) {
                landing = start.time
                snapped = true
            } else if (end.snapped) {
                landing = end.time - duration
                snapped = true
            } else if (fitTimeInTracksFunc) {
                const otherStart = fitTimeInTracksFunc(time, segment, track)
                if (otherStart.snapped) {
                    landing = otherStart.time
                    snapped = true
                } else {
                    const otherEnd = fitTimeInTracksFunc(time + duration, segment, track)
                    if (otherEnd.snapped) {
                        landing = otherEnd.time - duration
                        snapped = true
                    }
                }
            }
        }
        returnRealValue = landing
        if (!_landingFrame)
            _landingFrame = landingFrameComponent.createObject(track)
        _landingFrame.x = xOfTime(landing)
        _landingFrame.width = Timeline.pointsPerSecond * scale * duration
        return snapped
    }

    function hideSegmentDraggingFrameAtTime() {
        if (_landingFrame) {
            _landingFrame.destroy()
            _landingFrame = null
        }
    }

    function updateSelection(start, length) {
        if (segmentViews.length === 0)
            return
        if (!_selection)
            _selection = selectionComponent.createObject(track)
        _selection.x = xOfTime(start)
        _selection.width = Timeline.pointsPerSecond * scale * length
    }

    function clearSelection() {
        if (_selection) {
            _selection.destroy()
            _selection = null
        }
    }

    function selectionEnabled() {
        return _selection !== null && _selection.switchedOn
    }

    function startTimeForAddSegment() {
        let end = 0
        for (const view of segmentViews) {
            if (view.segment)
                end = Math.max(end, view.segment.rangeStart + view.segment.rangeDuration)
        }
        return end
    }

    function setCancelDrag() {
        trackTouched = false
        for (const view of segmentViews)
            view.setCancelDrag()
    }

    function updateSegmentsSceneVisibilityInTrack() {
        for (const view of segmentViews)
            view.updateSceneVisibility()
    }

    function isDragging() {
        return dragging
    }

    function frameBeforeDragging() {
        return _frameBeforeDragging
    }

    function setDraggingOperation(op) {
        draggingOperation = op
    }

    function setDraggingTargetTrackView(target) {
        draggingTargetTrackView = target
    }

    function moveDownTrackByOffset(offset) {
        moveToY(y + offset)
    }

    function moveToY(newY) {
        glide.stop()
        if (!app.animationEnabled) {
            y = newY
            animating = false
            return
        }
        glide.to = newY
        animating = true
        glide.start()
    }

    function _setDragging(value) {
        if (dragging === value)
            return
        dragging = value
        trackViewDraggingStateChanged(track, value)
    }

    function _endDragging() {
        overlay.opacity = 0
        overlay.visible = false
        _setDragging(false)
        draggingTargetTrackView = null
        draggingOperation = 0
        trackArea.preventStealing = false
    }

    NumberAnimation {
        id: glide

        target: track
        property: "y"
        duration: 200
        easing.type: Easing.InOutQuad
        onFinished: track.animating = false
    }

    Image {
        anchors.fill: parent
        source: track.backgroundSource
        fillMode: Image.TileHorizontally
    }

    // Presses outside the segments, which take their own first.
    MouseArea {
        id: trackArea

        readonly property real jitter: 3 * Screen.devicePixelRatio

        anchors.fill: parent
        onPressed: {
            if (track.segmentViews.length === 0 || glideHome.running)
                return
            for (const view of track.segmentViews) {
                if (view.editing || !view.activated)
                    return
            }
            if (track.forbidDrag)
                return
            track.trackTouched = true
            track.trackTouchNumber += 1
            track._pressPoint = mapToGlobal(mouse.x, mouse.y)
            if (track.dragging)
                track._endDragging()
            longPress.touchNumber = track.trackTouchNumber
            longPress.restart()
        }
        onPositionChanged: {
            const point = mapToGlobal(mouse.x, mouse.y)
            const far = Math.abs(point.x - track._pressPoint.x) > jitter || Math.abs(point.y - track._pressPoint.y) > jitter
            if (!track.dragging) {
                if (far)
                    track.trackTouched = false
                return
            }
            if (!track._movedOut && far && app.rootView) {
                track._movedOut = true
                const content = track.parent
                track._frameBeforeDragging = Qt.rect(track.x, track.y, track.width, track.height)
                const inRoot = track.mapToItem(app.rootView, 0, 0)
                track._contentParent = content
                track.parent = app.rootView
                track.x = inRoot.x
                track.y = inRoot.y
                track.opacity = 0.4
                track._grabOffset = Qt.point(point.x - inRoot.x, point.y - inRoot.y)
            }
            if (track._movedOut) {
                const local = app.rootView.mapFromGlobal(point.x, point.y)
                track.y = local.y - track._grabOffset.y
                track.trackViewDraggingMoving(track, point)
            }
        }
        onReleased: finish()
        onCanceled: finish()

        function finish() {
            track.trackTouched = false
            longPress.stop()
            if (!track.dragging)
                return
            if (!track._movedOut) {
                track._endDragging()
                return
            }
            const content = track._contentParent
            const home = track._frameBeforeDragging
            const target = track.draggingTargetTrackView
            track._movedOut = false
            // Dropped nowhere: it glides back to the place it left, over the root, then returns there.
            if ((target === null || target === track) && track.draggingOperation === 0 && app.animationEnabled) {
                const inRoot = content.mapToItem(app.rootView, home.x, home.y)
                glideHome.glideTo(Qt.point(inRoot.x, inRoot.y), function () { track._returnInto(content, home) })
                return
            }
            // Back in the scroll content, whose coordinates differ from the root's by the scroll offsets: the
            // place it left, or the target's frame.
            track._returnInto(content, (target === null || target === track) ? home : Qt.rect(target.x, target.y, 0, 0))
        }
    }

    function _returnInto(content, frame) {
        parent = content
        x = frame.x
        y = frame.y
        opacity = 1
        _endDragging()
    }

    ParallelAnimation {
        id: glideHome

        property var done: null

        function glideTo(point, done) {
            homeX.to = point.x
            homeY.to = point.y
            glideHome.done = done
            restart()
        }

        NumberAnimation { id: homeX; target: track; property: "x"; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { id: homeY; target: track; property: "y"; duration: 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: track; property: "opacity"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
        onFinished: {
            const done = glideHome.done
            glideHome.done = null
            if (done)
                done()
        }
    }

    Timer {
        id: longPress

        property int touchNumber: 0

        interval: 500
        onTriggered: {
            if (!track.trackTouched || touchNumber !== track.trackTouchNumber)
                return
            // Forbidden while the press was held: refused, as a press made while forbidden is.
            if (track.forbidDrag) {
                track.trackTouched = false
                return
            }
            trackArea.preventStealing = true
            track._setDragging(true)
            overlay.visible = true
            overlay.opacity = 1
        }
    }

    Rectangle {
        id: overlay

        objectName: "trackDraggingOverlay"
        anchors.fill: parent
        color: "#4DFFFF00"
        visible: false
        opacity: 0
        z: 3

        Behavior on opacity {
            NumberAnimation { duration: app.animationEnabled ? 200 : 0 }
        }
    }

    Component {
        id: segmentViewComponent

        SegmentView {}
    }

    Component {
        id: landingFrameComponent

        Rectangle {
            objectName: "landingFrame"
            height: track.height
            color: "transparent"
            border.width: 3
            border.color: "#CCFFFF00"
            radius: 3
            z: 2
        }
    }

    Component {
        id: selectionComponent

        Rectangle {
            property bool switchedOn: true

            objectName: "selectionRectangle"
            height: track.height
            color: switchedOn ? "#4CFFFF00" : "transparent"
            z: 2

            MouseArea {
                anchors.fill: parent
                onClicked: parent.switchedOn = !parent.switchedOn
            }
        }
    }
}
