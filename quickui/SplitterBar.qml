import QtQuick 2.15

// A splitter between two areas of the editor: a track along its length (trackThickness across, centred; none when
// 0) with a grey stick bar in its middle, and a drag that reports how far the pointer went since the press, in
// window points. A cancelled drag ends like a release.
Item {
    id: splitter

    property size stickSize: Qt.size(118, 6)
    property real stickRadius: 3
    property color trackColor: "black"
    property real trackThickness: 0
    // The drag runs along x (an upright splitter) rather than y.
    property bool vertical: false
    // Points at the far end (right or bottom) that leave presses to what lies under them.
    property real passiveEnd: 0
    readonly property bool dragging: dragArea.pressed

    signal dragStarted()
    signal dragMoved(real distance)
    signal dragEnded()

    Rectangle {
        objectName: "splitterTrack"
        anchors.centerIn: parent
        width: splitter.vertical ? splitter.trackThickness : parent.width
        height: splitter.vertical ? parent.height : splitter.trackThickness
        color: splitter.trackColor
        visible: splitter.trackThickness > 0
    }

    Rectangle {
        objectName: "splitterStick"
        anchors.centerIn: parent
        width: splitter.stickSize.width
        height: splitter.stickSize.height
        radius: splitter.stickRadius
        color: "#656565"
    }

    MouseArea {
        id: dragArea

        property real start: 0

        function along(mouse) {
            const p = mapToItem(null, mouse.x, mouse.y)
            return splitter.vertical ? p.x : p.y
        }

        width: splitter.vertical ? parent.width - splitter.passiveEnd : parent.width
        height: splitter.vertical ? parent.height : parent.height - splitter.passiveEnd
        preventStealing: true
        cursorShape: splitter.vertical ? Qt.SplitHCursor : Qt.SplitVCursor
        onPressed: {
            start = along(mouse)
            splitter.dragStarted()
        }
        onPositionChanged: splitter.dragMoved(along(mouse) - start)
        onReleased: splitter.dragEnded()
        onCanceled: splitter.dragEnded()
    }
}
