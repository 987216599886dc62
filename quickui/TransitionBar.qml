import QtQuick 2.15

// A handle of the selected keyframe span: the left one stands above the span at its start, the right one below it
// at its end.
Image {
    id: bar

    property bool isLeft: true
    readonly property real centerX: x + width / 2
    readonly property int side: app.screenSizeRegardlessDeviceOrientation.height <= 568 ? 30 : 33

    signal barPressed(point globalPoint)
    signal barMoved(point globalPoint)
    signal barReleased()

    objectName: isLeft ? "leftTransitionBar" : "rightTransitionBar"
    source: isLeft ? "qrc:/images/transition_left_trim_bar" : "qrc:/images/transition_right_trim_bar"
    width: side
    height: side
    sourceSize: Qt.size(side, side)
    opacity: 0
    z: 10

    function placeCenterX(centre) {
        x = centre - width / 2
    }

    Component.onCompleted: fadeIn.start()

    NumberAnimation {
        id: fadeIn

        target: bar
        property: "opacity"
        to: 1
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
    }

    MouseArea {
        objectName: bar.objectName + "Area"
        anchors.fill: parent
        preventStealing: true
        onPressed: bar.barPressed(mapToGlobal(mouse.x, mouse.y))
        onPositionChanged: bar.barMoved(mapToGlobal(mouse.x, mouse.y))
        onReleased: bar.barReleased()
        onCanceled: bar.barReleased()
    }
}
