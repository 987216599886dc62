import QtQuick 2.15
import "timeline.js" as Timeline

// The time ruler above the tracks: one screen of ticks and labels drawn on a canvas, shifted by the track area's
// horizontal offset (contentX). A tick every second, long and labelled every fifth; under 10 points a second only
// every second second is drawn, so labels fall on multiples of 10 seconds.
Item {
    id: ruler

    property real scale: 1.0
    property real duration: 0
    property real contentX: 0
    readonly property int textSize: app.devicePad ? 10 : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 9 : 10)
    readonly property int textYOffset: 2
    readonly property int rulerStartPosition: metrics.rulerStartPosition
    readonly property int defaultRulerSizeForOneSecond: metrics.defaultRulerSizeForOneSecond
    // The seconds drawn by the last repaint, for probes: [{second, x, long, label}].
    property var drawnTicks: []

    objectName: "rulerAreaScrollView"
    clip: true

    function rulerWidthWithDuration(scale, duration) {
        return Timeline.rulerWidth(scale, duration, rulerStartPosition, app.screenSizeRegardlessDeviceOrientation.width)
    }

    function updateRulerByScale(newScale, newDuration) {
        scale = newScale
        duration = newDuration
        canvas.requestPaint()
    }

    function updateOffset(offset) {
        contentX = offset
    }

    // The ticks of one repaint: seconds from the first one left of the view until one at or beyond the right edge.
    function ticks() {
        const s = defaultRulerSizeForOneSecond * scale
        const small = s < 10
        const step = small ? 2 : 1
        let first = Math.trunc((contentX - rulerStartPosition) / s)
        if (small && first % 2 !== 0)
            first -= 1
        first = Math.max(first, small ? -8 : -4)
        const list = []
        for (let n = first; ; n += step) {
            const x = s * n + rulerStartPosition - contentX
            const isLong = n % 5 === 0
            list.push({second: n, x: x, long: isLong, label: n >= 0 && isLong ? Timeline.rulerLabel(n) : ""})
            if (x >= width)
                break
        }
        return list
    }

    onContentXChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        objectName: "rulerCanvas"
        anchors.fill: parent

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = "#131415"
            ctx.fillRect(0, 0, width, height)
            ctx.strokeStyle = "#656565"
            ctx.fillStyle = "#656565"
            ctx.lineCap = "round"
            ctx.font = ruler.textSize + "px sans-serif"
            // The timeline is never mirrored, but a right-to-left language still reads its labels aligned right:
            // their right edge 23 points right of the tick, where a left-aligned label starts 4 points right of it.
            const rtl = Qt.application.layoutDirection === Qt.RightToLeft
            ctx.textAlign = rtl ? "right" : "left"
            const list = ruler.ticks()
            for (const tick of list) {
                ctx.beginPath()
                ctx.lineWidth = tick.long ? 2 : 1
                ctx.moveTo(tick.x, height - 5)
                ctx.lineTo(tick.x, tick.long ? 6 : height / 2 + 4)
                ctx.stroke()
                if (tick.label !== "")
                    ctx.fillText(tick.label, tick.x + (rtl ? 23 : 4), ruler.textYOffset + ruler.textSize)
            }
            ruler.drawnTicks = list
        }
    }
}
