// Placement and outline of popovers: panels with an arrow pointing at the view that opened them. Shared by the base
// popup view and the text menu. Directions name where the arrow points: 1 up, 2 right, 3 down, 4 left.
.pragma library

var None = 0
var Up = 1
var Right = 2
var Down = 3
var Left = 4

// The rectangle r (in the popup's parent) decides the direction: below a view in the top quarter, above one in the
// bottom quarter, otherwise beside it, on its left when a popover of width w would pass the right margin.
function direction(r, parentWidth, parentHeight, w, margin) {
    if (r.y + r.height < parentHeight / 4)
        return Up
    if (r.y > parentHeight * 3 / 4)
        return Down
    if (r.x + r.width + w > parentWidth - margin)
        return Right
    return Left
}

// Position and paddings of a popover of size w x h in direction dir next to r, offset from it by gap.
function place(dir, r, w, h, gap, arrowHeight) {
    var p = { x: 0, y: 0, top: 0, right: 0, bottom: 0, left: 0, origin: "center" }
    switch (dir) {
    case Up:
        p.x = r.x + r.width / 2 - w / 2
        p.y = r.y + r.height + gap
        p.top = arrowHeight
        p.origin = "top"
        break
    case Right:
        p.x = r.x - w - gap
        p.y = r.y + r.height / 2 - h / 2
        p.right = arrowHeight
        p.origin = "right"
        break
    case Down:
        p.x = r.x + r.width / 2 - w / 2
        p.y = r.y - h - gap
        p.bottom = arrowHeight
        p.origin = "bottom"
        break
    case Left:
        p.x = r.x + r.width + gap
        p.y = r.y + r.height / 2 - h / 2
        p.left = arrowHeight
        p.origin = "left"
        break
    }
    return p
}

// The arrow's tip along its side, kept at least half the arrow plus the corner radius from either end.
function clampTip(tip, sideLength, arrowWidth, radius) {
    var keep = arrowWidth / 2 + radius
    if (sideLength < 2 * keep)
        return sideLength / 2
    return Math.max(keep, Math.min(sideLength - keep, tip))
}

// Traces the outline of a rounded rectangle from (x0, y0) to (x1, y1) on a 2D context. radii: top-left, top-right,
// bottom-right, bottom-left. arrow (optional): { dir, tip, width, height }, the tip measured along its side from the
// side's start (left end for up and down, top end for left and right); the arrow stands outside the rectangle.
function trace(ctx, x0, y0, x1, y1, radii, arrow) {
    var tl = radii[0], tr = radii[1], br = radii[2], bl = radii[3]
    var a = arrow || { dir: None }
    var half = a.width / 2
    ctx.beginPath()
    ctx.moveTo(x0 + tl, y0)
    if (a.dir === Up) {
        ctx.lineTo(x0 + a.tip - half, y0)
        ctx.lineTo(x0 + a.tip, y0 - a.height)
        ctx.lineTo(x0 + a.tip + half, y0)
    }
    ctx.lineTo(x1 - tr, y0)
    if (tr > 0)
        ctx.arcTo(x1, y0, x1, y0 + tr, tr)
    if (a.dir === Right) {
        ctx.lineTo(x1, y0 + a.tip - half)
        ctx.lineTo(x1 + a.height, y0 + a.tip)
        ctx.lineTo(x1, y0 + a.tip + half)
    }
    ctx.lineTo(x1, y1 - br)
    if (br > 0)
        ctx.arcTo(x1, y1, x1 - br, y1, br)
    if (a.dir === Down) {
        ctx.lineTo(x0 + a.tip + half, y1)
        ctx.lineTo(x0 + a.tip, y1 + a.height)
        ctx.lineTo(x0 + a.tip - half, y1)
    }
    ctx.lineTo(x0 + bl, y1)
    if (bl > 0)
        ctx.arcTo(x0, y1, x0, y1 - bl, bl)
    if (a.dir === Left) {
        ctx.lineTo(x0, y0 + a.tip + half)
        ctx.lineTo(x0 - a.height, y0 + a.tip)
        ctx.lineTo(x0, y0 + a.tip - half)
    }
    ctx.lineTo(x0, y0 + tl)
    if (tl > 0)
        ctx.arcTo(x0, y0, x0 + tl, y0, tl)
    ctx.closePath()
}
