import QtQuick 2.15
import "timeline.js" as Timeline

// Scrolls the timeline while something dragged is held near an edge of the track area: left of its left edge +
// the ruler start or right of its right edge - the ruler start, above its top + one track height or below its bottom
// - the bottom safe area - one track height. A side that starts sticking scrolls 500 ms later, then every 50 ms:
// sideways by one second's points x acceleration / 2 (the acceleration starting at initialAcceleration and growing by
// accelerationStep up to maxAcceleration, never falling), up or down by 10 points, never past the content's bounds.
// Each step that moved the content is reported with how far it moved it.
Item {
    id: autoScroll

    property Flickable flickable: null
    property real initialAcceleration: 1.0
    property real maxAcceleration: 1.0
    property real accelerationStep: 0
    property real acceleration: 1.0
    property bool stickOnLeft: false
    property bool stickOnRight: false
    property bool stickOnTop: false
    property bool stickOnBottom: false
    // False once the finger that holds the dragged thing has let go: nothing scrolls from then on, so that what
    // glides back after the release lands where the content stands.
    property bool held: true

    signal scrolled(real dx, real dy)

    // Whether a point of the flickable lies inside the track area and in none of the edge zones.
    function isInsideZones(point, trackHeight) {
        const zones = _zones(point, trackHeight)
        return point.x >= 0 && point.y >= 0 && point.x <= flickable.width && point.y <= flickable.height
               && !zones.left && !zones.right && !zones.top && !zones.bottom
    }

    // The dragged thing is at point (flickable coordinates); horizontal and vertical say which sides may stick.
    function follow(point, horizontal, vertical, trackHeight) {
        if (!held)
            return
        const zones = _zones(point, trackHeight)
        const left = horizontal && zones.left
        const right = horizontal && zones.right
        const top = vertical && zones.top
        const bottom = vertical && zones.bottom
        if ((left && !stickOnLeft) || (right && !stickOnRight)) {
            acceleration = initialAcceleration
            sideways.interval = 500
            sideways.restart()
        }
        if ((top && !stickOnTop) || (bottom && !stickOnBottom)) {
            upDown.interval = 500
            upDown.restart()
        }
        stickOnLeft = left
        stickOnRight = right
        stickOnTop = top
        stickOnBottom = bottom
        if (!left && !right)
            sideways.stop()
        if (!top && !bottom)
            upDown.stop()
    }

    function clear() {
        stickOnLeft = false
        stickOnRight = false
        stickOnTop = false
        stickOnBottom = false
        sideways.stop()
        upDown.stop()
    }

    onHeldChanged: {
        if (!held)
            clear()
    }

    function _zones(point, trackHeight) {
        const inset = metrics.rulerStartPosition
        return {
            left: point.x < inset,
            right: point.x > flickable.width - inset,
            top: point.y < trackHeight,
            bottom: point.y > flickable.height - screenObserver.safeAreaBottomMargin - trackHeight
        }
    }

    Timer {
        id: sideways

        repeat: true
        onTriggered: {
            interval = 50
            const flickable = autoScroll.flickable
            const step = Timeline.pointsPerSecond * autoScroll.acceleration / 2
            const maxX = Math.max(0, flickable.contentWidth - flickable.width)
            const before = flickable.contentX
            flickable.contentX = autoScroll.stickOnLeft ? Math.max(0, before - step) : Math.min(maxX, before + step)
            autoScroll.acceleration = Timeline.grownAcceleration(autoScroll.acceleration, autoScroll.accelerationStep,
                                                                 autoScroll.maxAcceleration)
            if (flickable.contentX !== before)
                autoScroll.scrolled(flickable.contentX - before, 0)
        }
    }

    Timer {
        id: upDown

        repeat: true
        onTriggered: {
            interval = 50
            const flickable = autoScroll.flickable
            const maxY = Math.max(0, flickable.contentHeight - flickable.height)
            const before = flickable.contentY
            flickable.contentY = autoScroll.stickOnTop ? Math.max(0, before - 10) : Math.min(maxY, before + 10)
            if (flickable.contentY !== before)
                autoScroll.scrolled(0, flickable.contentY - before)
        }
    }
}
