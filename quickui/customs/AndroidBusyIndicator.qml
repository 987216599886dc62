import QtQuick 2.15

// A spinner of one arc with round caps whose sweep grows from 40 to 320 degrees and back, 2000 ms each way, while
// the whole turns once a second.
Item {
    id: spinner

    property bool running: false
    property real circleWidth: 4
    property real inset: 4
    property color color: "white"

    property real _sweep: 40

    implicitWidth: 40
    implicitHeight: 40
    visible: running

    SequentialAnimation on _sweep {
        running: spinner.running && spinner.visible
        loops: Animation.Infinite
        NumberAnimation { from: 40; to: 320; duration: 2000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 320; to: 40; duration: 2000; easing.type: Easing.InOutQuad }
    }

    on_SweepChanged: arc.requestPaint()

    Canvas {
        id: arc

        anchors.fill: parent

        RotationAnimation on rotation {
            running: spinner.running && spinner.visible
            loops: Animation.Infinite
            from: 0
            to: 360
            duration: 1000
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var r = Math.min(width, height) / 2 - spinner.inset - spinner.circleWidth / 2
            var start = -Math.PI
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.max(0, r), start, start + spinner._sweep * Math.PI / 180, false)
            ctx.lineWidth = spinner.circleWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = spinner.color
            ctx.stroke()
        }
    }
}
