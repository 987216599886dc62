import QtQuick 2.15
import "roundtab.js" as RoundTab

// The tab that joins a button to the panel it opens: open toward the panel (direction 0 left, 1 up, 2 right), with
// inward curves of radius 10 where it meets the panel; shift 1 leaves the leading curve out (a tab at the panel's
// edge).
Canvas {
    id: tab

    property int direction: 1
    property color color: "#2C2E32"
    property int shift: 0
    readonly property real radius: 10

    onDirectionChanged: requestPaint()
    onColorChanged: requestPaint()
    onShiftChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var box = RoundTab.orient(ctx, direction, width, height)
        RoundTab.traceUp(ctx, box.w, box.h, radius, shift !== 1, true)
        ctx.fillStyle = color
        ctx.fill()
    }
}
