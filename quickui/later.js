// One-shot delays of the interface. Each call makes a timer of its own, a child of owner, that runs callback once
// after timeout milliseconds and is destroyed as it fires; a delay whose owner goes first never runs. The delays
// are made on the fly and never pile up for the session.
.pragma library

function after(owner, timeout, callback) {
    var timer = Qt.createQmlObject("import QtQuick 2.15; Timer { repeat: false }", owner, "later.js")
    timer.interval = Math.max(0, timeout)
    timer.triggered.connect(function () {
        timer.destroy()
        callback()
    })
    timer.start()
    return timer
}
