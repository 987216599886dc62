import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"
import "../later.js" as Later

// One slider row of the slider view: the slider, a decrease button, the value label and an increase button. It
// reports changing(value) while the user drags, holds a step button, turns the wheel or presses an arrow key, and
// changed(value) once per gesture: on the slider's release, 350 ms after the last step of a button, the wheel or the
// keys. Steps keep to the step grid (the value snapped upward within a step) and to the range; a held button
// repeats after 500 ms and then every 50 ms. Shift with the wheel or an arrow key takes ten steps. A double click on
// the value lets the user type it in the label's units; a typed value is clamped to the range and shown clamped;
// text that is no number is refused with a message. Nothing is reported while `loading`.
Item {
    id: row

    property real minValue: 0
    property real maxValue: 1
    property real step: 0.2
    property real value: 0
    property bool loading: false
    // The label of a value, and the value of a typed text (NaN when it is no number).
    property var format: function (v) { return v.toFixed(2) }
    property var parse: function (text) { return Number(text) }
    // A value the drag snaps to (forSpeed, the middle ruler): the view gives it.
    property var dragFilter: function (v) { return v }
    readonly property bool pressed: slider.pressed || _held !== 0
    readonly property alias slider: slider
    property real stagedValue: 0
    property string objectPrefix: ""

    signal changing(real value)
    signal changed(real value)
    // A step button was pressed or released (the view suspends the middle ruler meanwhile).
    signal stepping(bool on)

    property int _held: 0
    property int _changeCount: 0
    property bool _commitPending: false

    // The view loads a value: shown, staged, nothing reported.
    function load(v) {
        value = v
        stagedValue = v
        slider.value = v
        label.text = format(v)
    }

    function _snapped(v) {
        let f = 1
        while (step * f < 1 - 1e-9)
            f *= 10
        let n = Math.floor(v * f + 0.5)
        const s = Math.max(1, Math.floor(step * f + 1e-9))
        while (n % s !== 0)
            ++n
        return Math.max(Math.min(minValue, maxValue), Math.min(Math.max(minValue, maxValue), n / f))
    }

    function _show(v, report) {
        value = v
        slider.value = v
        label.text = format(v)
        if (report && !loading)
            changing(v)
    }

    // One step up (1) or down (-1), count times; false when the value stayed.
    function stepBy(direction, count) {
        let v = value
        for (let i = 0; i < count; ++i)
            v = _snapped(v + direction * step)
        if (v === value)
            return false
        _show(v, true)
        return true
    }

    // The end of a gesture: the value reported once when it differs from the staged one.
    function release() {
        _commitPending = false
        if (value === stagedValue)
            return
        stagedValue = value
        if (!loading)
            changed(value)
    }

    function _scheduleRelease() {
        const count = ++_changeCount
        _commitPending = true
        Later.after(row, 350, function () {
            if (count === row._changeCount && row._held === 0 && !slider.pressed)
                row.release()
        })
    }

    function _press(direction) {
        _held = direction
        ++_changeCount
        stepping(true)
        stepBy(direction, 1)
        repeat.interval = 500
        repeat.restart()
    }

    function _releaseButton() {
        if (_held === 0)
            return
        _held = 0
        repeat.stop()
        stepping(false)
        _scheduleRelease()
    }

    function typeValue(text) {
        const trimmed = text.trim()
        const v = trimmed.length ? parse(trimmed) : NaN
        if (isNaN(v)) {
            app.showTextMessage(qsTr("Please enter a number"))
            label.text = format(value)
            return false
        }
        const clamped = Math.max(Math.min(minValue, maxValue), Math.min(Math.max(minValue, maxValue), v))
        _show(clamped, true)
        release()
        return true
    }

    implicitHeight: 34
    opacity: enabled ? 1 : 0.4

    Timer {
        id: repeat

        repeat: false
        onTriggered: {
            if (row._held === 0)
                return
            if (!row.stepBy(row._held, 1))
                return
            interval = 50
            start()
        }
    }

    CustomHorizontalSlider {
        id: slider

        objectName: row.objectPrefix + "Slider"
        anchors.left: parent.left
        anchors.right: decrease.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        from: row.minValue
        to: row.maxValue
        stepSize: row.step
        onMoved: {
            const v = pressed ? row.dragFilter(value) : row._snapped(value)
            row._show(v, true)
            if (!pressed)
                row._scheduleRelease()
        }
        onPressedChanged: if (!pressed) row.release()
    }

    CustomIconButton {
        id: decrease

        objectName: row.objectPrefix + "Decrease"
        anchors.right: label.left
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/images/value_decrease.svg"
        iconWidth: 22
        iconHeight: 22
        width: 28
        height: 28

        MouseArea {
            anchors.fill: parent
            onPressed: row._press(-1)
            onReleased: row._releaseButton()
            onCanceled: row._releaseButton()
        }
    }

    TextField {
        id: label

        objectName: row.objectPrefix + "Value"
        anchors.right: increase.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(48, contentWidth + 8)
        readOnly: !activeFocus
        selectByMouse: true
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: 13
        padding: 2
        text: "0.00"
        background: Rectangle {
            color: label.activeFocus ? "#2c2e32" : "transparent"
            radius: 3
        }
        // Reading it needs no focus; a double click starts typing.
        MouseArea {
            anchors.fill: parent
            enabled: !label.activeFocus
            onDoubleClicked: {
                label.forceActiveFocus()
                label.selectAll()
            }
        }
        // Typing done, the keyboard goes back to the row (and the editor's keys act again).
        onAccepted: {
            row.typeValue(text)
            row.forceActiveFocus()
        }
        onActiveFocusChanged: if (!activeFocus) text = row.format(row.value)
        Keys.onEscapePressed: row.forceActiveFocus()
    }

    CustomIconButton {
        id: increase

        objectName: row.objectPrefix + "Increase"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/images/value_increase.svg"
        iconWidth: 22
        iconHeight: 22
        width: 28
        height: 28

        MouseArea {
            anchors.fill: parent
            onPressed: row._press(1)
            onReleased: row._releaseButton()
            onCanceled: row._releaseButton()
        }
    }

    // A gesture still waiting for its commit is reported before the row goes.
    Component.onDestruction: if (_commitPending || _held !== 0) release()
}
