import QtQuick 2.15
import QtQuick.Controls 2.15

// The screen's undo button under an open editing popup box: the box is modal, so a press on the button only reaches
// the box's overlay, which would close the box and eat it. The watch sees the presses on the overlay (through the
// application's mouse-press filter, its own) and raises undoPressed() on the next turn of the event loop for a press
// on the button while it is enabled, so that one press both closes the box and undoes.
Item {
    id: watch

    property Popup box: null
    // The undo button, asked for at each press (the screen may have rebuilt it).
    property var findButton: function () { return null }

    signal undoPressed()

    property Item _overlay: null
    property QtObject _filter: null

    function _install() {
        if (_filter)
            return
        _overlay = watch.Overlay.overlay
        if (_overlay)
            _filter = app.installMouseButtonPressFilter(_overlay)
    }

    function _onBox(pos) {
        const button = findButton()
        if (!box || !box.visible || !button || !button.visible || !button.enabled)
            return
        if (button.contains(button.mapFromItem(_overlay, pos.x, pos.y)))
            Qt.callLater(watch.undoPressed)
    }

    visible: false
    onBoxChanged: if (box) _install()
    Component.onDestruction: app.uninstallMouseButtonPressFilter(_overlay, _filter)

    Connections {
        target: watch._filter

        function onMousePressEventFilterMouseButtonPressed(pos) { watch._onBox(pos) }
    }
}
