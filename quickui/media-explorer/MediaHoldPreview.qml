import QtQuick 2.15
import QtGraphicalEffects 1.15

// The picture shown while a press is held on a grid cell: at most 70 % of its parent's width and height with its
// own aspect, placed by the touch point (above it, else below, left or right of it, else centred, leaving 44 points
// for the finger and 20 of gap), popping in from half its size once loaded, on a dark rounded backing.
Item {
    id: preview

    property string source: ""
    property bool animated: false
    property point touchPoint: Qt.point(0, 0)

    readonly property Item _picture: animated ? animatedPicture : stillPicture
    readonly property size _natural: _picture.status === Image.Ready ? Qt.size(_picture.implicitWidth, _picture.implicitHeight)
                                                                     : Qt.size(0, 0)
    readonly property real _scale: _natural.width > 0 ? Math.min(1, 0.7 * parent.width / _natural.width,
                                                                 0.7 * parent.height / _natural.height) : 0
    readonly property size _size: Qt.size(_natural.width * _scale, _natural.height * _scale)

    function _place() {
        var w = _size.width, h = _size.height, W = parent.width, H = parent.height
        var x = touchPoint.x, y = touchPoint.y, finger = 44, gap = 20
        var clampX = Math.max(10, Math.min(x - w / 2, W - w - 10))
        var clampY = Math.max(10, Math.min(y - h / 2, H - h - 10))
        if (y - finger - h - gap > 0)
            return Qt.point(clampX, y - finger - h - gap)
        if (y + finger + h + gap < H)
            return Qt.point(clampX, y + finger + gap)
        if (x - finger - w - gap > 0)
            return Qt.point(x - finger - w - gap, clampY)
        if (x + finger + w + gap < W)
            return Qt.point(x + finger + gap, clampY)
        return Qt.point((W - w) / 2, (H - h) / 2)
    }

    objectName: "mediaHoldPreview"
    anchors.fill: parent
    z: 10

    Rectangle {
        id: backing

        readonly property point _at: preview._place()

        x: _at.x - 8
        y: _at.y - 8
        width: preview._size.width + 16
        height: preview._size.height + 16
        radius: 8
        color: "#E0000000"
        visible: preview._natural.width > 0
        opacity: visible ? 1 : 0
        scale: visible ? 1 : 0.5
        layer.enabled: true
        layer.effect: DropShadow {
            verticalOffset: 4
            radius: 12
            color: "#80000000"
        }

        Behavior on opacity { NumberAnimation { duration: app.animationEnabled ? 200 : 0 } }
        Behavior on scale {
            NumberAnimation {
                duration: app.animationEnabled ? 250 : 0
                easing.type: Easing.OutBack
                easing.overshoot: 1.2
            }
        }

        Image {
            id: stillPicture

            objectName: "mediaHoldPreviewPicture"
            x: 8
            y: 8
            width: preview._size.width
            height: preview._size.height
            visible: !preview.animated
            source: preview.animated ? "" : preview.source
            asynchronous: true
            cache: false
            autoTransform: true
            fillMode: Image.PreserveAspectFit
        }

        AnimatedImage {
            id: animatedPicture

            objectName: "mediaHoldPreviewAnimation"
            x: 8
            y: 8
            width: preview._size.width
            height: preview._size.height
            visible: preview.animated
            source: preview.animated ? preview.source : ""
            fillMode: Image.PreserveAspectFit
        }
    }
}
