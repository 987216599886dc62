import QtQuick 2.15

// One timeline track of the harness: its tag and type and the segment views on it, in the order they were added.
Item {
    property int tag: 0
    property string type: ""
    property var segmentViews: []
    property real scale: 1
    property real duration: 0

    objectName: "track-" + tag
    width: Math.max(1, duration * scale * 24)
    height: 40
}
