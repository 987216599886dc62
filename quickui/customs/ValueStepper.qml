import QtQuick 2.15
import "stepping.js" as Stepping

// The behaviour of a slider's value buttons, for the buttons to drive: press(direction) takes one step at once and,
// while held, another after 500 ms and then one every 50 ms, each onto the step's grid (stepping.js) and within the
// range; a step that changes nothing (at a bound) ends the repetition. Each step that changes the value raises
// changing(value); release() raises changed(value) once, 350 ms later, unless another press came meanwhile (then
// that one's release reports). The stepper reads and writes the value through read() and write(value).
Item {
    id: stepper

    property real step: 1
    property real from: 0
    property real to: 1
    property var read: function () { return 0 }
    property var write: function (value) {}
    readonly property bool held: repeat.running || _direction !== 0

    signal changing(real value)
    signal changed(real value)

    property int _direction: 0

    function press(direction) {
        commit.stop()
        _direction = direction
        repeat.interval = 500
        if (_step())
            repeat.start()
    }

    function release() {
        repeat.stop()
        _direction = 0
        commit.restart()
    }

    // A release still waiting reports at once (the control goes away).
    function flush() {
        if (!commit.running)
            return
        commit.stop()
        changed(read())
    }

    function _step() {
        var before = read()
        var next = Stepping.snapped(before, step, _direction, from, to)
        if (next === before)
            return false
        write(next)
        changing(next)
        return true
    }

    Timer {
        id: repeat

        repeat: true
        onTriggered: {
            interval = 50
            if (!stepper._step())
                stop()
        }
    }

    Timer {
        id: commit

        interval: 350
        onTriggered: stepper.changed(stepper.read())
    }
}
