import QtQuick 2.15

// The application's own slider. A press beside the thumb jumps there; the thumb then follows the finger or the
// mouse without a drag threshold, every change raising moved(). Arrows, Page Up/Down, Home/End and the wheel step
// it by stepSize (a hundredth of the range unless set; with Shift, ten of them), also raising moved(); the wheel only
// once the user has aimed at the slider (WheelAim), else it goes on to the panel under it. Mirrored under
// right-to-left layout.
Item {
    id: slider

    property real from: 0
    property real to: 100
    property real value: 0
    property real stepSize: (to - from) / 100
    readonly property real visualPosition: to === from ? 0 : (value - from) / (to - from)
    readonly property bool pressed: area.pressed
    property color tintColor: "#36C8FF"
    property color trackColor: "#191A1C"
    property color thumbColor: "white"
    property int thumbSize: 18
    property alias background: track
    readonly property alias handle: thumb

    signal moved()

    readonly property bool _mirrored: LayoutMirroring.enabled
    readonly property real _travel: Math.max(0, width - thumb.width)

    function _clamp(v) {
        var low = Math.min(from, to), high = Math.max(from, to)
        return Math.max(low, Math.min(high, v))
    }

    // The value at a thumb position (its left edge), mirrored for right to left.
    function _valueAtThumbX(thumbX) {
        if (_travel <= 0)
            return from
        var fraction = Math.max(0, Math.min(1, thumbX / _travel))
        return from + (to - from) * (_mirrored ? 1 - fraction : fraction)
    }

    function _setValue(v) {
        var next = _clamp(v)
        if (next !== value) {
            value = next
            moved()
        }
    }

    function _step(count) {
        _setValue(value + count * stepSize)
    }

    implicitWidth: 200
    implicitHeight: thumbSize + 8
    activeFocusOnTab: true

    function _times(modifiers) {
        return modifiers & Qt.ShiftModifier ? 10 : 1
    }

    // The keys it steps by are its own while it has the keyboard, before any shortcut of the same key.
    Keys.onShortcutOverride: {
        const own = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down, Qt.Key_PageUp, Qt.Key_PageDown, Qt.Key_Home,
                     Qt.Key_End]
        event.accepted = own.indexOf(event.key) >= 0
    }
    Keys.onLeftPressed: _step((_mirrored ? 1 : -1) * _times(event.modifiers))
    Keys.onRightPressed: _step((_mirrored ? -1 : 1) * _times(event.modifiers))
    Keys.onUpPressed: _step(_times(event.modifiers))
    Keys.onDownPressed: _step(-_times(event.modifiers))
    Keys.onPressed: {
        if (event.key === Qt.Key_PageUp)
            _step(10)
        else if (event.key === Qt.Key_PageDown)
            _step(-10)
        else if (event.key === Qt.Key_Home)
            _setValue(from)
        else if (event.key === Qt.Key_End)
            _setValue(to)
        else
            return
        event.accepted = true
    }

    Rectangle {
        id: track

        x: thumb.width / 2
        width: slider.width - thumb.width
        height: 4
        radius: 2
        anchors.verticalCenter: parent.verticalCenter
        color: slider.trackColor

        Rectangle {
            // From the leading edge to the thumb.
            x: slider._mirrored ? thumb.x : 0
            width: slider._mirrored ? track.width - thumb.x : thumb.x
            height: parent.height
            radius: 2
            color: slider.tintColor
        }
    }

    Rectangle {
        id: thumb

        x: (slider._mirrored ? 1 - slider.visualPosition : slider.visualPosition) * slider._travel
        anchors.verticalCenter: parent.verticalCenter
        width: slider.thumbSize
        height: slider.thumbSize
        radius: width / 2
        color: area.pressed ? Qt.darker(slider.thumbColor, 1.1) : slider.thumbColor
        border.width: slider.activeFocus ? 2 : 0
        border.color: slider.tintColor
    }

    WheelAim {
        id: wheelAim

        control: slider
    }

    MouseArea {
        id: area

        // Where in the thumb the finger holds it.
        property real grab: 0

        anchors.fill: parent
        preventStealing: true
        onPressed: {
            slider.forceActiveFocus(Qt.MouseFocusReason)
            wheelAim.aim()
            if (mouse.x >= thumb.x && mouse.x <= thumb.x + thumb.width) {
                grab = mouse.x - thumb.x
            } else {
                grab = thumb.width / 2
                slider._setValue(slider._valueAtThumbX(mouse.x - grab))
            }
        }
        onPositionChanged: slider._setValue(slider._valueAtThumbX(mouse.x - grab))
        onWheel: {
            if (!wheelAim.takesWheel()) {
                wheel.accepted = false
                return
            }
            var delta = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : -wheel.angleDelta.x
            var steps = Math.round(delta / 120)
            if (steps === 0)
                steps = delta > 0 ? 1 : -1
            slider._step((wheel.inverted ? -steps : steps) * slider._times(wheel.modifiers))
        }
    }
}
