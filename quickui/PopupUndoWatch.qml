import QtQuick 2.15
import QtQuick.Controls 2.15

// The screen's undo under an open editing popup box. The box is modal, so a press on the undo button only reaches
// the box's overlay, which would close the box and eat it: the watch sees the presses on the overlay (through the
// application's mouse-press filter, its own) and raises undoPressed() on the next turn of the event loop for a press
// on the button while it is enabled, so that one press both closes the box and undoes. An open popup also blocks
// the window's shortcuts outside it: the undo and redo keys are given to the box itself (undoKeyPressed, with redo
// set for the redo keys) while it is open; a text field in it keeps its own.
Item {
    id: watch

    property Popup box: null
    // The undo button, asked for at each press (the screen may have rebuilt it).
    property var findButton: function () { return null }

    signal undoPressed()
    signal undoKeyPressed(bool redo)

    property Item _overlay: null
    property QtObject _filter: null
    property Item _keys: null

    function _giveKeys() {
        if (_keys)
            _keys.destroy()
        _keys = box && box.contentItem ? keysComponent.createObject(box.contentItem) : null
    }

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
    onBoxChanged: {
        if (box)
            _install()
        _giveKeys()
    }
    Component.onDestruction: {
        app.uninstallMouseButtonPressFilter(_overlay, _filter)
        if (_keys)
            _keys.destroy()
    }

    Component {
        id: keysComponent

        Item {
            Shortcut {
                sequences: [StandardKey.Undo]
                onActivated: watch.undoKeyPressed(false)
            }
            Shortcut {
                sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
                onActivated: watch.undoKeyPressed(true)
            }
        }
    }

    Connections {
        target: watch._filter

        function onMousePressEventFilterMouseButtonPressed(pos) { watch._onBox(pos) }
    }
}
