import QtQuick 2.15

// A trim handle of the edited segment. Its touch area reaches 20 points beyond its outer side and above it, and
// stops `metrics.segmentHeight` - 10 points above its bottom, so the part over the segment stays the segment's.
Image {
    id: bar

    property bool isLeft: true
    readonly property real centerX: x + width / 2

    signal barPressed(point globalPoint)
    signal barMoved(point globalPoint)
    signal barReleased()

    objectName: isLeft ? "leftTrimBar" : "rightTrimBar"
    source: app.devicePad ? "qrc:/images/trim_bar-pad"
                          : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? "qrc:/images/trim_bar"
                                                                                     : "qrc:/images/trim_bar-2")
    width: app.devicePad ? 29 : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 22 : 24)
    height: app.devicePad ? 85 : (app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 59 : 64)
    sourceSize: Qt.size(width, height)
    opacity: 0
    z: 10

    function placeCenterX(centre) {
        x = centre - width / 2
    }

    function fadeIn() {
        fade.stop()
        fade.to = 1
        fade.start()
    }

    function fadeOutAndDestroy() {
        fade.stop()
        fade.to = 0
        fade.destroyAtEnd = true
        fade.start()
    }

    NumberAnimation {
        id: fade

        property bool destroyAtEnd: false

        target: bar
        property: "opacity"
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
        onFinished: {
            if (destroyAtEnd)
                bar.destroy()
        }
    }

    MouseArea {
        objectName: bar.objectName + "Area"
        x: bar.isLeft ? -20 : 0
        y: -20
        width: bar.width + 20
        height: bar.height + 20 - (metrics.segmentHeight - 10)
        preventStealing: true
        onPressed: bar.barPressed(mapToGlobal(mouse.x, mouse.y))
        onPositionChanged: bar.barMoved(mapToGlobal(mouse.x, mouse.y))
        onReleased: bar.barReleased()
        onCanceled: bar.barReleased()
    }
}
