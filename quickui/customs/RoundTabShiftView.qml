import QtQuick 2.15
import "roundtab.js" as RoundTab

// The tab shifted to the right: flush with the panel's trailing edge, so only its leading inward curve is drawn.
// Direction 0 opens it toward the right, 1 (the default) upward.
Canvas {
    id: tab

    property int direction: 1
    property color color: "#2C2E32"
    readonly property real radius: 10

    onDirectionChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var box = RoundTab.orient(ctx, direction === 0 ? 2 : 1, width, height)
        RoundTab.traceUp(ctx, box.w, box.h, radius, true, false)
        ctx.fillStyle = color
        ctx.fill()
    }
}
