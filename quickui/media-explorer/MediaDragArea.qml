import QtQuick 2.15

// The press-and-drag gesture of the media panel's lists and grids, over one cell: a press held 150 ms arms it and
// keeps the press from the scrolling list (flickable); once armed, a move of more than 10 points from the press in x
// or in y grabs grabTarget as the drag picture and starts an automatic copy drag of mimeData, with "data/hotspot-x"
// and "data/hotspot-y" added. hotSpotAtPress puts the hot spot at the press's x and the cell's height, else at the
// cell's bottom-right corner. Release or cancel disarms it and gives the list its presses back. Clicks and long
// presses that start no drag come through as tapped() and pressAndHoldAt(global position); with draggable false the
// area only clicks. With droppable false (an item that cannot be inserted) the move that would start the drag
// reports dragRefused() instead, once per press.
MouseArea {
    id: area

    property bool draggable: true
    property var mimeData: ({})
    property Item grabTarget: parent
    property Flickable flickable: null
    property bool hotSpotAtPress: false
    property bool droppable: true
    readonly property bool dragging: _state === 3

    signal tapped()
    signal pressAndHoldAt(point globalPos)
    signal dragRefused()

    // 0 idle, 1 armed, 2 grabbing the drag picture, 3 dragging.
    property int _state: 0
    // The press started a drag: its release is no tap, though the drag has ended before it.
    property bool _dragged: false
    property point _pressPos: Qt.point(0, 0)
    property var _grab: null

    function _start() {
        _dragged = true
        if (!droppable) {
            _end()
            area.dragRefused()
            return
        }
        _state = 2
        const hot = hotSpotAtPress ? Qt.point(_pressPos.x, area.height) : Qt.point(area.width, area.height)
        grabTarget.grabToImage(function (result) {
            if (area._state !== 2)
                return
            area._grab = result
            const data = Object.assign({}, area.mimeData)
            data["data/hotspot-x"] = String(hot.x)
            data["data/hotspot-y"] = String(hot.y)
            proxy.Drag.mimeData = data
            proxy.Drag.imageSource = result.url
            proxy.Drag.hotSpot = hot
            area._state = 3
            proxy.Drag.active = true
        })
    }

    function _end() {
        const wasDragging = _state === 3
        _state = 0
        _grab = null
        proxy.Drag.hotSpot = Qt.point(0, 0)
        if (flickable)
            flickable.interactive = true
        if (wasDragging)
            proxy.Drag.active = false
    }

    // Once armed, the press is the drag's: no list or handler above may take it.
    preventStealing: _state !== 0
    onPressed: {
        _pressPos = Qt.point(mouse.x, mouse.y)
        _dragged = false
        arm.restart()
    }
    onPositionChanged: {
        if (_state === 1 && (Math.abs(mouse.x - _pressPos.x) > 10 || Math.abs(mouse.y - _pressPos.y) > 10))
            _start()
    }
    onClicked: if (_state === 0 && !_dragged) area.tapped()
    onPressAndHold: if (_state <= 1) area.pressAndHoldAt(mapToGlobal(mouse.x, mouse.y))
    onReleased: {
        arm.stop()
        if (_state !== 3)
            _end()
    }
    onCanceled: {
        arm.stop()
        if (_state !== 3)
            _end()
    }

    Timer {
        id: arm

        interval: 150
        onTriggered: {
            if (!area.pressed || !area.draggable)
                return
            area._state = 1
            if (area.flickable)
                area.flickable.interactive = false
        }
    }

    Item {
        id: proxy

        anchors.fill: parent
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.onDragFinished: area._end()
    }
}
