import QtQuick 2.15
import "popover.js" as Popover

// The background of a popup: a rounded panel, with an arrow toward the pointed-at view when it is a popover, filled,
// optionally stroked with a one-pixel border and shadowed. The canvas reaches past the popup by the shadow's room.
Item {
    id: root

    property int direction: Popover.None
    property Item pointerToView: null
    property real radius: 10
    property var cornerRadii: [radius, radius, radius, radius]
    property real arrowWidth: 20
    property real arrowHeight: 15
    property color fillColor: "#1f2023"
    property color strokeColor: "transparent"
    property bool stroked: false
    property bool shadow: false
    readonly property real _room: shadow ? 16 : 1
    function repaint() {
        canvas.requestPaint()
    }

    // Where the arrow's tip lies along its side (from the side's top or left end): on the pointed-at view's centre
    // line, clear of the rounded corners.
    function arrowTip() {
        if (!pointerToView || direction === Popover.None)
            return 0
        var centre = root.mapFromItem(pointerToView, pointerToView.width / 2, pointerToView.height / 2)
        if (direction === Popover.Up || direction === Popover.Down)
            return Popover.clampTip(centre.x, root.width, arrowWidth, radius)
        return Popover.clampTip(centre.y, root.height, arrowWidth, radius)
    }

    function _bodyInset(side) {
        return direction === side ? arrowHeight : 0
    }

    onDirectionChanged: repaint()
    onFillColorChanged: repaint()
    onStrokeColorChanged: repaint()
    onStrokedChanged: repaint()
    onCornerRadiiChanged: repaint()
    onWidthChanged: repaint()
    onHeightChanged: repaint()
    onVisibleChanged: if (visible) repaint()

    Canvas {
        id: canvas

        anchors.fill: parent
        anchors.margins: -root._room

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var m = root._room
            var x0 = m + root._bodyInset(Popover.Left)
            var y0 = m + root._bodyInset(Popover.Up)
            var x1 = m + root.width - root._bodyInset(Popover.Right)
            var y1 = m + root.height - root._bodyInset(Popover.Down)
            if (root.stroked) {
                // Half-pixel inset: a one-pixel line falls on whole pixels.
                x0 += 0.5; y0 += 0.5; x1 -= 0.5; y1 -= 0.5
            }
            var tip = root.arrowTip()
            var vertical = root.direction === Popover.Up || root.direction === Popover.Down
            var arrow = root.direction === Popover.None ? null : {
                dir: root.direction,
                tip: tip + m - (vertical ? x0 : y0),
                width: root.arrowWidth,
                height: root.arrowHeight
            }
            Popover.trace(ctx, x0, y0, x1, y1, root.cornerRadii, arrow)
            if (root.shadow) {
                ctx.shadowColor = Qt.rgba(0, 0, 0, 0.45)
                ctx.shadowBlur = 10
                ctx.shadowOffsetY = 2
            }
            ctx.fillStyle = root.fillColor
            ctx.fill()
            if (root.stroked) {
                ctx.shadowColor = "transparent"
                ctx.shadowBlur = 0
                ctx.lineWidth = 1
                ctx.strokeStyle = root.strokeColor
                ctx.stroke()
            }
        }
    }
}
