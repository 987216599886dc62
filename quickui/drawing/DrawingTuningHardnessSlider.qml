import QtQuick 2.15
import "../customs"

// The hardness slider of the drawing tuning strip: a rounded 10-point bar over a checkerboard (a transparent
// paint), the part up to the value in the tint; a round white thumb 20 across. Mirrored right to left.
CustomHorizontalSlider {
    id: slider

    thumbSize: 20
    trackColor: "transparent"
    tintColor: "transparent"
    opacity: enabled ? 1 : 0.5
    onValueChanged: bar.requestPaint()
    onWidthChanged: bar.requestPaint()

    Canvas {
        id: bar

        z: -1
        x: slider.thumbSize / 2
        width: Math.max(1, slider.width - slider.thumbSize)
        height: 10
        anchors.verticalCenter: parent.verticalCenter
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, 5, 5)
            ctx.clip()
            // The checkerboard of "qrc:/images/drawing/hollow_back_half" at its half size: 5-point squares.
            ctx.fillStyle = "#ffffff"
            ctx.fillRect(0, 0, width, height)
            ctx.fillStyle = "#c8c8c8"
            for (var x = 0; x < width; x += 5) {
                for (var y = 0; y < height; y += 5) {
                    if ((x / 5 + y / 5) % 2 === 0)
                        ctx.fillRect(x, y, 5, 5)
                }
            }
            var fill = slider.visualPosition * width
            ctx.fillStyle = "#36C8FF"
            ctx.fillRect(LayoutMirroring.enabled ? width - fill : 0, 0, fill, height)
        }
    }
}
