import QtQuick 2.15

// The hand that shows a gesture, over and over: it moves from `from` to `to` in 1000 ms, then taps (taps = 1 or 2
// short circles), or presses and holds (hold), optionally dragging on to `dragTo` while it holds; then it rests
// 2000 ms and starts again. `holding` and `dragProgress` let the scene move along with it.
Item {
    id: hand

    property point from: Qt.point(0, 0)
    property point to: Qt.point(0, 0)
    property int taps: 1
    property bool hold: false
    property point dragTo: to
    property bool dragging: dragTo.x !== to.x || dragTo.y !== to.y
    readonly property bool holding: circle.opacity > 0 && hold
    property real dragProgress: 0
    property real _x: from.x
    property real _y: from.y

    anchors.fill: parent

    Rectangle {
        id: circle

        x: hand._x - width / 2
        y: hand._y - height / 2
        width: 34
        height: 34
        radius: 17
        color: "white"
        opacity: 0
        scale: 0.6
    }

    Image {
        // The finger's tip is at the picture's top, a third from its left.
        x: hand._x - width / 3
        y: hand._y - 4
        width: 40
        height: 46
        sourceSize: Qt.size(40, 46)
        source: "qrc:/images/help-tip/rightHandSolid.svg"
    }

    // Starts once the tip is laid out, so that the points are those of its final size.
    SequentialAnimation {
        running: hand.width > 0 && hand.height > 0 && hand.visible
        loops: Animation.Infinite

        ScriptAction {
            script: {
                hand.dragProgress = 0
                hand._x = hand.from.x
                hand._y = hand.from.y
            }
        }
        ParallelAnimation {
            NumberAnimation { target: hand; property: "_x"; to: hand.to.x; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { target: hand; property: "_y"; to: hand.to.y; duration: 1000; easing.type: Easing.InOutQuad }
        }
        SequentialAnimation {
            loops: hand.hold ? 1 : hand.taps

            ParallelAnimation {
                NumberAnimation { target: circle; property: "opacity"; from: 0; to: 0.7; duration: 120 }
                NumberAnimation { target: circle; property: "scale"; from: 0.6; to: 1; duration: 120 }
            }
            PauseAnimation { duration: hand.hold ? 700 : 60 }
            ParallelAnimation {
                NumberAnimation { target: hand; property: "_x"; to: hand.dragTo.x; duration: hand.dragging ? 1000 : 0; easing.type: Easing.InOutQuad }
                NumberAnimation { target: hand; property: "_y"; to: hand.dragTo.y; duration: hand.dragging ? 1000 : 0; easing.type: Easing.InOutQuad }
                NumberAnimation { target: hand; property: "dragProgress"; to: 1; duration: hand.dragging ? 1000 : 0; easing.type: Easing.InOutQuad }
            }
            NumberAnimation { target: circle; property: "opacity"; to: 0; duration: 120 }
            PauseAnimation { duration: hand.taps > 1 ? 80 : 0 }
        }
        PauseAnimation { duration: 2000 }
    }
}
