import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The crop view: a still picture of the segment with the crop area over it (the rest darkened), eight handles on
// the area's corners and sides, and four feathering handles inside it that set how softly each side fades out (a
// white gradient strip shows each). Dragging inside the area moves it, a handle resizes it, always within the
// picture. The view only edits cropRect (fractions of the picture) and the four feathering values (fractions of the
// area's width or height, 0 to 0.5); the playback screen reads them when the user confirms.
//
// Where handles overlap on a tiny area, the handle that can open it again wins (the stacking values below); with
// equal values the bottom-right one, then the others in their reverse declaration order.
Item {
    id: cropView

    property rect frame: Qt.rect(0, 0, 0, 0)
    property alias image: picture.image
    property bool normal: false
    property rect cropRect: Qt.rect(0, 0, 0, 0)
    property real featheringLeft: 0
    property real featheringTop: 0
    property real featheringRight: 0
    property real featheringBottom: 0
    readonly property int dotSize: metrics.cropViewDotSize()
    readonly property size minimumSize: Qt.size(0, 0)

    // The icons' transparent border, which the feathering tracks leave out.
    readonly property real _iconPadding: app.devicePad ? 10 : 6
    readonly property string _variant: (normal ? "_normal" : "_transition") + (app.devicePad ? "-pad" : "")
    readonly property bool _featheringShown: area.width >= dotSize && area.height >= dotSize

    // The drag in progress: "crop" (a handle, _dragHandle its tag), "move", "feather" (_dragSide), or "".
    property string _drag: ""
    property int _dragHandle: -1
    property string _dragSide: ""
    property point _pressPoint: Qt.point(0, 0)
    property rect _startRect: Qt.rect(0, 0, 0, 0)

    objectName: "cropView"
    x: frame.x - dotSize / 2
    y: frame.y - dotSize / 2
    width: frame.width + dotSize
    height: frame.height + dotSize

    onFeatheringLeftChanged: _placeFeathering()
    onFeatheringTopChanged: _placeFeathering()
    onFeatheringRightChanged: _placeFeathering()
    onFeatheringBottomChanged: _placeFeathering()
    Component.onCompleted: {
        _updateStacking()
        _placeFeathering()
    }

    // ---- geometry ----

    // The crop area in the picture's points.
    function _areaRect() {
        return Qt.rect(cropRect.x * frame.width, cropRect.y * frame.height,
                       cropRect.width * frame.width, cropRect.height * frame.height)
    }

    function _setAreaRect(r) {
        if (frame.width <= 0 || frame.height <= 0)
            return
        cropRect = Qt.rect(r.x / frame.width, r.y / frame.height, r.width / frame.width, r.height / frame.height)
        _updateStacking()
    }

    // A feathering handle's track: the handle's left (or top) edge at the values 0 and 0.5, and its fixed coordinate.
    function _track(side) {
        const w = area.width, h = area.height, d = dotSize, p = _iconPadding
        switch (side) {
        case "left": return { zero: -p, half: w / 2 - d + p, fixed: h / 3 - d / 2, horizontal: true }
        case "top": return { zero: -p, half: h / 2 - d + p, fixed: 2 * w / 3 - d / 2, horizontal: false }
        case "right": return { zero: w - d + p, half: w / 2 - p, fixed: 2 * h / 3 - d / 2, horizontal: true }
        default: return { zero: h - d + p, half: h / 2 - p, fixed: w / 3 - d / 2, horizontal: false }
        }
    }

    function _featheringValue(side) {
        return side === "left" ? featheringLeft : side === "top" ? featheringTop
             : side === "right" ? featheringRight : featheringBottom
    }

    function _setFeatheringValue(side, value) {
        if (side === "left") featheringLeft = value
        else if (side === "top") featheringTop = value
        else if (side === "right") featheringRight = value
        else featheringBottom = value
    }

    function _featheringHandle(side) {
        return side === "left" ? featherLeft : side === "top" ? featherTop : side === "right" ? featherRight : featherBottom
    }

    function _placeFeathering() {
        const sides = ["left", "top", "right", "bottom"]
        for (let i = 0; i < sides.length; ++i) {
            const t = _track(sides[i]), handle = _featheringHandle(sides[i])
            const along = t.zero + (t.half - t.zero) * _featheringValue(sides[i]) / 0.5
            handle.x = t.horizontal ? along : t.fixed
            handle.y = t.horizontal ? t.fixed : along
        }
        areaPainting.requestPaint()
    }

    // The stacking values that keep a tiny area reachable: the handle that can widen or heighten it again wins.
    function _updateStacking() {
        const r = _areaRect()
        const narrow = r.width < dotSize, low = r.height < dotSize
        const atLeft = r.x <= 0, atTop = r.y <= 0
        const atRight = r.x + r.width >= frame.width, atBottom = r.y + r.height >= frame.height
        const z = [0, 0, 0, 0, 0, 0, 0, 0]
        if (narrow && low && (atLeft || atRight) && (atTop || atBottom)) {
            // The handle of the opposite corner.
            if (atBottom && atLeft) z[2] = 1
            else if (atTop && atLeft) z[4] = 1
            else if (atTop && atRight) z[6] = 1
            else z[0] = 1
        } else if (narrow && atLeft) {
            z[3] = 1
        } else if (narrow && atRight) {
            z[7] = 1
        } else if (low && atTop) {
            z[5] = 1
        } else if (low && atBottom) {
            z[1] = 1
        }
        for (let i = 0; i < 8; ++i)
            cropHandles.itemAt(i).z = z[i]
    }

    // ---- touches ----

    function _inside(item, p) {
        const local = item.mapFromItem(cropView, p.x, p.y)
        return local.x >= 0 && local.y >= 0 && local.x <= item.width && local.y <= item.height
    }

    // The crop handle under p: the highest stacking value, and with equal values the last in the order top-left,
    // top, top-right, right, bottom, bottom-left, left, bottom-right.
    function _cropHandleAt(p) {
        const order = [0, 1, 2, 3, 5, 6, 7, 4]
        let found = -1, foundZ = -1
        for (let i = 0; i < order.length; ++i) {
            const handle = cropHandles.itemAt(order[i])
            if (_inside(handle, p) && handle.z >= foundZ) {
                found = order[i]
                foundZ = handle.z
            }
        }
        return found
    }

    function _press(p) {
        _pressPoint = p
        _startRect = _areaRect()
        if (_featheringShown && _inside(area, p)) {
            const sides = ["left", "top", "right", "bottom"]
            for (let i = 0; i < sides.length; ++i) {
                if (_inside(_featheringHandle(sides[i]), p)) {
                    _drag = "feather"
                    _dragSide = sides[i]
                    label.side = sides[i]
                    label.visible = true
                    return
                }
            }
        }
        const handle = _cropHandleAt(p)
        if (handle >= 0) {
            _drag = "crop"
            _dragHandle = handle
            return
        }
        _drag = _inside(area, p) ? "move" : ""
    }

    function _move(p) {
        const dx = p.x - _pressPoint.x, dy = p.y - _pressPoint.y
        if (_drag === "crop")
            _resize(dx, dy)
        else if (_drag === "move")
            _moveArea(dx, dy)
        else if (_drag === "feather")
            _feather(p)
    }

    function _release() {
        _drag = ""
        label.visible = false
    }

    function _resize(dx, dy) {
        const s = _startRect, W = frame.width, H = frame.height, h = _dragHandle
        let left = s.x, top = s.y, width = s.width, height = s.height
        if (h === 0 || h === 7 || h === 6) {
            left = Math.max(0, s.x + dx)
            width = s.width - (left - s.x)
            if (width < minimumSize.width) {
                width = minimumSize.width
                left = s.x + s.width - width
            }
        }
        if (h === 0 || h === 1 || h === 2) {
            top = Math.max(0, s.y + dy)
            height = s.height - (top - s.y)
            if (height < minimumSize.height) {
                height = minimumSize.height
                top = s.y + s.height - height
            }
        }
        if (h === 2 || h === 3 || h === 4)
            width = Math.max(minimumSize.width, Math.min(s.width + dx, W - left))
        if (h === 6 || h === 5 || h === 4)
            height = Math.max(minimumSize.height, Math.min(s.height + dy, H - top))
        _setAreaRect(Qt.rect(left, top, width, height))
    }

    function _moveArea(dx, dy) {
        const s = _startRect, W = frame.width, H = frame.height
        let left = s.x + dx, top = s.y + dy
        left = Math.max(0, left)
        top = Math.max(0, top)
        left = Math.min(left, W - s.width)
        top = Math.min(top, H - s.height)
        _setAreaRect(Qt.rect(left, top, s.width, s.height))
    }

    function _feather(p) {
        const t = _track(_dragSide)
        if (t.half === t.zero)
            return
        const local = area.mapFromItem(cropView, p.x, p.y)
        const along = (t.horizontal ? local.x : local.y) - dotSize / 2
        const value = Math.max(0, Math.min(0.5, (along - t.zero) / (t.half - t.zero) * 0.5))
        if (value !== _featheringValue(_dragSide))
            _setFeatheringValue(_dragSide, value)
    }

    // ---- the picture and the area ----

    ImageView {
        id: picture

        objectName: "cropPicture"
        x: cropView.dotSize / 2
        y: cropView.dotSize / 2
        width: cropView.frame.width
        height: cropView.frame.height
        mode: ImageView.FILLMODE_STRETCH
    }

    Item {
        id: area

        objectName: "cropArea"
        x: picture.x + cropView.cropRect.x * picture.width
        y: picture.y + cropView.cropRect.y * picture.height
        width: cropView.cropRect.width * picture.width
        height: cropView.cropRect.height * picture.height
        onWidthChanged: cropView._placeFeathering()
        onHeightChanged: cropView._placeFeathering()

        Canvas {
            id: areaPainting

            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                const w = width, h = height
                ctx.clearRect(0, 0, w, h)
                const strips = [
                    { size: cropView.featheringLeft * w, x0: 0, y0: 0, x1: cropView.featheringLeft * w, y1: 0,
                      rect: [0, 0, cropView.featheringLeft * w, h] },
                    { size: cropView.featheringTop * h, x0: 0, y0: 0, x1: 0, y1: cropView.featheringTop * h,
                      rect: [0, 0, w, cropView.featheringTop * h] },
                    { size: cropView.featheringRight * w, x0: w, y0: 0, x1: w - cropView.featheringRight * w, y1: 0,
                      rect: [w - cropView.featheringRight * w, 0, cropView.featheringRight * w, h] },
                    { size: cropView.featheringBottom * h, x0: 0, y0: h, x1: 0, y1: h - cropView.featheringBottom * h,
                      rect: [0, h - cropView.featheringBottom * h, w, cropView.featheringBottom * h] }
                ]
                for (let i = 0; i < strips.length; ++i) {
                    const s = strips[i]
                    if (s.size <= 0)
                        continue
                    const gradient = ctx.createLinearGradient(s.x0, s.y0, s.x1, s.y1)
                    gradient.addColorStop(0, Qt.rgba(1, 1, 1, 1))
                    gradient.addColorStop(1, Qt.rgba(1, 1, 1, 0))
                    ctx.fillStyle = gradient
                    ctx.fillRect(s.rect[0], s.rect[1], s.rect[2], s.rect[3])
                }
                ctx.strokeStyle = cropView.normal ? "#80ECECEC" : "#800C6583"
                ctx.lineWidth = 1
                ctx.strokeRect(0.5, 0.5, w - 1, h - 1)
                ctx.beginPath()
                for (let k = 1; k <= 2; ++k) {
                    ctx.moveTo(w * k / 3, 0)
                    ctx.lineTo(w * k / 3, h)
                    ctx.moveTo(0, h * k / 3)
                    ctx.lineTo(w, h * k / 3)
                }
                ctx.stroke()
            }
        }

        FeatheringHandle { id: featherLeft; side: "left" }
        FeatheringHandle { id: featherTop; side: "top" }
        FeatheringHandle { id: featherRight; side: "right" }
        FeatheringHandle { id: featherBottom; side: "bottom" }
    }

    component FeatheringHandle: Image {
        property string side

        objectName: "featheringHandle_" + side
        width: cropView.dotSize
        height: cropView.dotSize
        visible: cropView._featheringShown
        sourceSize: Qt.size(cropView.dotSize * 2, cropView.dotSize * 2)
        source: "qrc:/images/feathering_" + side + cropView._variant
    }

    component Shade: Rectangle {
        color: "#80000000"
    }

    // The darkened picture around the area: left, above, right, below.
    Shade { x: picture.x; y: area.y; width: area.x - picture.x; height: area.height }
    Shade { x: picture.x; y: picture.y; width: picture.width; height: area.y - picture.y }
    Shade {
        x: area.x + area.width
        y: area.y
        width: picture.x + picture.width - x
        height: area.height
    }
    Shade {
        x: picture.x
        y: area.y + area.height
        width: picture.width
        height: picture.y + picture.height - y
    }

    Repeater {
        id: cropHandles

        readonly property var names: ["top_left", "top", "top_right", "right", "bottom_right", "bottom", "bottom_left",
                                      "left"]

        model: 8

        Image {
            readonly property int tag: index
            readonly property real fx: [0, 0.5, 1, 1, 1, 0.5, 0, 0][index]
            readonly property real fy: [0, 0, 0, 0.5, 1, 1, 1, 0.5][index]

            objectName: "cropHandle" + index
            width: cropView.dotSize
            height: cropView.dotSize
            x: area.x + area.width * fx - width / 2
            y: area.y + area.height * fy - height / 2
            sourceSize: Qt.size(cropView.dotSize * 2, cropView.dotSize * 2)
            source: "qrc:/images/crop_" + cropHandles.names[index] + cropView._variant
        }
    }

    Rectangle {
        id: label

        property string side: "left"
        readonly property Item handle: cropView._featheringHandle(side)

        objectName: "featheringLabel"
        visible: false
        z: 2
        radius: 4
        color: "#B4000000"
        width: labelText.implicitWidth + 12
        height: labelText.implicitHeight + 6
        x: Math.max(0, area.x + handle.x + handle.width / 2 - width / 2)
        y: area.y + handle.y - 10 - height

        Text {
            id: labelText

            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 13
            //: Followed by a percentage on the crop frame ("Feathering 20%"): keep the space at the end.
            text: qsTr("Feathering ") + Math.round(cropView._featheringValue(label.side) * 200) + "%"
        }
    }

    MouseArea {
        anchors.fill: parent
        z: 3
        onPressed: cropView._press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: cropView._move(Qt.point(mouse.x, mouse.y))
        onReleased: cropView._release()
        onCanceled: cropView._release()
    }
}
