import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../later.js" as Later

// The shadow's offset as a square dragged away from its place: a fixed 100 x 80 back position and the movable square
// with its drop shadow. The offset is the back position minus the square's, so dragging the square left by d gives a
// horizontal offset of +d. A drag raises offsetChanging on each move and offsetChanged on release; the four arrow
// buttons move it by 1 (the arrow keys too, Shift: 10), raise offsetChanging and, 350 ms after the last move,
// offsetChanged.
Item {
    id: pad

    property real offsetX: 0
    property real offsetY: 0
    property real shadowAlpha: 1
    property real shadowRadius: 0
    readonly property bool pendingOffset: _pending

    signal offsetChanging(size offset)
    signal offsetChanged(size offset)

    property bool _pending: false
    property int _changeCount: 0
    readonly property real _backX: (width - 100) / 2
    readonly property real _backY: 20

    function setOffset(x, y) {
        offsetX = x
        offsetY = y
    }

    function commit() {
        _pending = false
        offsetChanged(Qt.size(offsetX, offsetY))
    }

    function _moveTo(squareX, squareY) {
        const x = Math.max(-50, Math.min(width - 50, squareX))
        const y = Math.max(-_backY - 40, Math.min(height - 40, squareY))
        offsetX = _backX - x
        offsetY = _backY - y
        offsetChanging(Qt.size(offsetX, offsetY))
    }

    function nudge(dx, dy) {
        _moveTo(square.x + dx, square.y + dy)
        _pending = true
        const count = ++_changeCount
        Later.after(pad, 350, function () {
            if (count === pad._changeCount && pad._pending)
                pad.commit()
        })
    }

    width: parent ? parent.width : 240
    height: 130
    clip: true
    opacity: enabled ? 1 : 0.4
    activeFocusOnTab: true

    Keys.onLeftPressed: nudge(event.modifiers & Qt.ShiftModifier ? -10 : -1, 0)
    Keys.onRightPressed: nudge(event.modifiers & Qt.ShiftModifier ? 10 : 1, 0)
    Keys.onUpPressed: nudge(0, event.modifiers & Qt.ShiftModifier ? -10 : -1)
    Keys.onDownPressed: nudge(0, event.modifiers & Qt.ShiftModifier ? 10 : 1)

    Rectangle {
        x: pad._backX
        y: pad._backY
        width: 100
        height: 80
        color: "transparent"
        border.color: "#656565"
        border.width: 1
    }

    Rectangle {
        id: square

        objectName: "shadowOffsetSquare"
        x: pad._backX - pad.offsetX
        y: pad._backY - pad.offsetY
        width: 100
        height: 80
        color: "#8f8f8f"
        layer.enabled: true
        layer.effect: DropShadow {
            samples: 17
            radius: pad.shadowRadius
            color: Qt.rgba(0, 0, 0, pad.shadowAlpha)
            horizontalOffset: pad.offsetX
            verticalOffset: pad.offsetY
        }

        MouseArea {
            property point grab: Qt.point(0, 0)

            anchors.fill: parent
            preventStealing: true
            onPressed: {
                pad.forceActiveFocus()
                grab = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: {
                const p = mapToItem(pad, mouse.x, mouse.y)
                pad._moveTo(p.x - grab.x, p.y - grab.y)
            }
            onReleased: pad.commit()
        }
    }

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Repeater {
            model: [{text: "\u25B2", dx: 0, dy: -1}, {text: "\u25C0", dx: -1, dy: 0},
                    {text: "\u25B6", dx: 1, dy: 0}, {text: "\u25BC", dx: 0, dy: 1}]

            Rectangle {
                width: 24
                height: 24
                radius: 4
                color: arrowArea.pressed ? "#3a3c41" : "#2c2e32"

                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    color: "white"
                    font.pixelSize: 11
                }
                MouseArea {
                    id: arrowArea

                    anchors.fill: parent
                    onClicked: pad.nudge(modelData.dx, modelData.dy)
                    onPressAndHold: repeatTimer.start()
                    onReleased: repeatTimer.stop()
                }
                Timer {
                    id: repeatTimer

                    interval: 50
                    repeat: true
                    onTriggered: pad.nudge(modelData.dx, modelData.dy)
                }
            }
        }
    }

    Component.onDestruction: if (_pending) commit()
}
