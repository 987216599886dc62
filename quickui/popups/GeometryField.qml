import QtQuick 2.15
import QtQuick.Controls 2.15
import "../customs"
import "../later.js" as Later

// One field of the geometry view: its label, the value with its unit (one decimal) and a decrease and an increase
// button. A button's first press raises beforeChanging() and steps by 0.1; held, it repeats after 500 ms and then
// every 50 ms; each step raises changing(value); 350 ms after the release afterChanging() and committed(value)
// follow. Typed text: empty is 0, a number outside the range is clamped (and shown clamped), anything else is
// refused with a message and the field shows its value again; Enter or leaving the field commits.
Item {
    id: field

    property string label: ""
    property string unit: "%"
    property real value: 0
    property real minValue: -999.9
    property real maxValue: 999.9
    readonly property bool editing: input.activeFocus
    readonly property alias input: input
    // The narrowest the field gets with its widest value still shown whole.
    readonly property real minimumWidth: caption.width + decrease.width + increase.width
                                         + Math.ceil(widest.advanceWidth) + 2 + 2 * input.padding + 8

    signal beforeChanging()
    signal changing(real value)
    signal afterChanging()
    signal committed(real value)

    property int _held: 0
    property int _changeCount: 0
    property bool _stepping: false

    function show(v) {
        value = v
        input.text = format(v)
    }

    function format(v) {
        return (Math.round(v * 10) / 10).toFixed(1) + unit
    }

    // The typed text as a value; NaN when it is no number. Blanks and the unit are not part of it.
    function read(text) {
        let t = text.replace(/\s/g, "")
        if (t.endsWith(unit))
            t = t.slice(0, -unit.length)
        if (t.length === 0)
            return 0
        const v = Number(t)
        return isNaN(v) ? NaN : v
    }

    function clamp(v) {
        return Math.max(minValue, Math.min(maxValue, v))
    }

    function commitTyped() {
        const v = read(input.text)
        if (isNaN(v)) {
            app.showTextMessage(qsTr("Please enter a number"))
            input.text = format(value)
            return false
        }
        show(clamp(v))
        committed(value)
        return true
    }

    function _step() {
        const v = clamp(Math.round((value + _held * 0.1) * 10) / 10)
        if (v === value)
            return false
        show(v)
        changing(v)
        return true
    }

    function _press(direction) {
        if (!_stepping)
            beforeChanging()
        _stepping = true
        _held = direction
        ++_changeCount
        _step()
        repeat.interval = 500
        repeat.restart()
    }

    function _release() {
        if (_held === 0)
            return
        _held = 0
        repeat.stop()
        const count = ++_changeCount
        Later.after(field, 350, function () {
            if (count !== field._changeCount || field._held !== 0)
                return
            field._stepping = false
            field.afterChanging()
            field.committed(field.value)
        })
    }

    implicitWidth: 150
    implicitHeight: 32
    opacity: enabled ? 1 : 0.4

    TextMetrics {
        id: widest

        font: input.font
        text: field.format(Math.abs(field.minValue) > Math.abs(field.maxValue) ? field.minValue : field.maxValue)
    }

    Timer {
        id: repeat

        onTriggered: {
            if (field._held !== 0 && field._step()) {
                interval = 50
                start()
            }
        }
    }

    Text {
        id: caption

        anchors.left: parent.left
        width: 18
        anchors.verticalCenter: parent.verticalCenter
        text: field.label
        horizontalAlignment: Text.AlignLeft
        color: "white"
        font.pixelSize: 13
    }

    CustomIconButton {
        id: decrease

        objectName: field.objectName + "Decrease"
        anchors.left: caption.right
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/images/value_decrease.svg"
        iconWidth: 20
        iconHeight: 20

        MouseArea {
            anchors.fill: parent
            onPressed: field._press(-1)
            onReleased: field._release()
            onCanceled: field._release()
        }
    }

    TextField {
        id: input

        objectName: field.objectName + "Input"
        anchors.left: decrease.right
        anchors.right: increase.left
        anchors.margins: 2
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.pixelSize: 13
        padding: 2
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: field.format(field.value)
        background: Rectangle {
            color: input.activeFocus ? "#2c2e32" : "#191a1c"
            radius: 3
        }
        // Typing done, the keyboard goes back to the field (and the editor's keys act again).
        onAccepted: {
            field.commitTyped()
            field.forceActiveFocus()
        }
        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
            else if (text !== field.format(field.value))
                field.commitTyped()
        }
        Keys.onEscapePressed: {
            text = field.format(field.value)
            field.forceActiveFocus()
        }
    }

    CustomIconButton {
        id: increase

        objectName: field.objectName + "Increase"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "qrc:/images/value_increase.svg"
        iconWidth: 20
        iconHeight: 20

        MouseArea {
            anchors.fill: parent
            onPressed: field._press(1)
            onReleased: field._release()
            onCanceled: field._release()
        }
    }
}
