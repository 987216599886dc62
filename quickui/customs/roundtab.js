// Outlines of the tab shapes that join a button to the panel it opens: a tab with rounded outer corners whose open
// side merges into the panel through inward curves. Traced for a tab opening upward in a w x h box; other
// directions are drawn by turning the context.
.pragma library

// flareLeft and flareRight: whether the inward curve on that side is drawn (the tab is then r narrower there).
function traceUp(ctx, w, h, r, flareLeft, flareRight) {
    var left = flareLeft ? r : 0
    var right = flareRight ? w - r : w
    ctx.beginPath()
    ctx.moveTo(0, 0)
    ctx.lineTo(w, 0)
    if (flareRight)
        ctx.arc(w, r, r, -Math.PI / 2, Math.PI, true)
    ctx.lineTo(right, h - r)
    ctx.arcTo(right, h, right - r, h, r)
    ctx.lineTo(left + r, h)
    ctx.arcTo(left, h, left, h - r, r)
    ctx.lineTo(left, flareLeft ? r : 0)
    if (flareLeft)
        ctx.arc(0, r, r, 0, -Math.PI / 2, true)
    ctx.closePath()
}

// Turns the context so that a tab traced upward in a w x h box opens toward direction (0 left, 1 up, 2 right) of
// the item's own width x height box. Returns the box to trace in.
function orient(ctx, direction, width, height) {
    if (direction === 0) {
        ctx.translate(0, height)
        ctx.rotate(-Math.PI / 2)
        return { w: height, h: width }
    }
    if (direction === 2) {
        ctx.translate(width, 0)
        ctx.rotate(Math.PI / 2)
        return { w: height, h: width }
    }
    return { w: width, h: height }
}
