import QtQuick 2.15

// The playhead: a vertical line with a grip at the top. The same view is the main pointer and the second pointer of
// a range selection; its look follows the state (selection, second pointer, editing, normal).
Item {
    id: pointer

    property bool selection: false
    property bool anotherPointer: false
    property bool editing: false
    readonly property int pointerStickWidth: 52

    objectName: "pointerView"
    width: pointerStickWidth

    function centerX() {
        return x + width / 2
    }

    function moveCenterXTo(newCenterX, animated) {
        glide.stop()
        if (animated && app.animationEnabled) {
            glide.to = newCenterX - width / 2
            glide.start()
        } else {
            x = newCenterX - width / 2
        }
    }

    readonly property string lineSource: anotherPointer ? "qrc:/images/pointer_yellow_dashed_line"
                                       : selection ? "qrc:/images/pointer_yellow_line"
                                       : editing ? "qrc:/images/pointer_dashed_line" : "qrc:/images/pointer_gradient_line"
    readonly property bool lineTiled: anotherPointer || (!selection && editing)
    readonly property string gripSource: anotherPointer ? "qrc:/images/pointer_yellow_dashed_button_2"
                                       : selection ? "qrc:/images/pointer_yellow_button" : "qrc:/images/pointer_button"
    readonly property size gripSize: anotherPointer ? Qt.size(50, 22) : Qt.size(27, 22)

    Image {
        objectName: "pointerLine"
        x: (pointer.width - width) / 2
        y: pointer.anotherPointer ? 20 : 0
        width: 2.5
        height: pointer.height - y
        source: pointer.lineSource
        fillMode: pointer.lineTiled ? Image.TileVertically : Image.Stretch
    }

    Image {
        objectName: "pointerGrip"
        x: (pointer.width - width) / 2 + (pointer.anotherPointer ? 0 : 0.5)
        y: 0
        width: pointer.gripSize.width
        height: pointer.gripSize.height
        sourceSize: pointer.gripSize
        fillMode: Image.PreserveAspectFit
        source: pointer.gripSource
    }

    NumberAnimation {
        id: glide

        target: pointer
        property: "x"
        duration: 200
        easing.type: Easing.InOutQuad
    }
}
