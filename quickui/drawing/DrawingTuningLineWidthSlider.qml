import QtQuick 2.15
import "../customs"

// The line width slider of the drawing tuning strip: a wedge track, a point at the start widening to its full
// 10-point height at the end, in light grey, the part up to the value in the tint; a round white thumb 20 across.
// Mirrored right to left.
CustomHorizontalSlider {
    id: slider

    thumbSize: 20
    trackColor: "transparent"
    tintColor: "transparent"
    opacity: enabled ? 1 : 0.5
    onValueChanged: wedge.requestPaint()
    onWidthChanged: wedge.requestPaint()

    Canvas {
        id: wedge

        z: -1
        x: slider.thumbSize / 2
        width: Math.max(1, slider.width - slider.thumbSize)
        height: 10
        anchors.verticalCenter: parent.verticalCenter
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var mirrored = LayoutMirroring.enabled
            var fill = slider.visualPosition * width
            function wedgePath(to) {
                ctx.beginPath()
                if (mirrored) {
                    ctx.moveTo(width, height / 2)
                    ctx.lineTo(width - to, height / 2 - to / width * height / 2)
                    ctx.lineTo(width - to, height / 2 + to / width * height / 2)
                } else {
                    ctx.moveTo(0, height / 2)
                    ctx.lineTo(to, height / 2 - to / width * height / 2)
                    ctx.lineTo(to, height / 2 + to / width * height / 2)
                }
                ctx.closePath()
            }
            wedgePath(width)
            ctx.fillStyle = "#C0C0C0"
            ctx.fill()
            wedgePath(fill)
            ctx.fillStyle = "#36C8FF"
            ctx.fill()
        }
    }
}
