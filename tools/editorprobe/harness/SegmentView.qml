import QtQuick 2.15

// One segment view of the harness, holding the segment's handle and the states the controller sets on it.
Item {
    property var segment: null
    property int transitionId: 0
    property bool transitionBeginOrEnd: false
    property bool editing: false
    property bool activated: true
    property bool loading: false
    property bool observed: false
    property real scale: 1

    objectName: segment ? "segment-" + segment.uid : "segment"
    height: 36

    // Laid out as the timeline lays out a segment: 24 points a second at scale 1.
    function layout(newScale) {
        scale = newScale
        if (!segment)
            return
        x = segment.rangeStart * newScale * 24
        width = Math.max(1, segment.rangeDuration * newScale * 24)
    }
}
