import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The editor's desktop keys, the same in both layouts: Space plays and pauses, Ctrl+Z undoes, Ctrl+Shift+Z (or
// Ctrl+Y) redoes, Escape is the back action (the cancel order, then leaving the editor), Delete removes the edited
// segment, S splits it at the pointer, the arrows nudge the segment edited on the preview by a pixel of the output
// (ten with Shift). The timeline's own keys zoom it (Ctrl+Up, Ctrl+Down, Ctrl and the wheel).
// None acts while a text field has the keyboard, while a popup over the editor has it (its keys are its own: a
// shortcut of the same key below it would swallow them), or while the editor is being left (the segment editing's
// popup box gets undo and redo of its own: PopupUndoWatch). Undo and redo follow the screen's undo button
// (EditorSession.undoOrRedo): the drawing's own undo while a drawing is painted, nothing where the button is off.
Item {
    id: keys

    property EditorSession session: null
    // The item whose keyboard the editor's is: the desktop editor's popup (its content's parent), or the page.
    property Item scope: null

    // The back action after the cancel order: the screen's goBack, which the frame turns into leaving.
    signal backRequested()

    objectName: "editorKeys"

    readonly property bool _active: session !== null && !session.leaving && !_typing && !_popupHasKeyboard
    readonly property bool _typing: {
        const item = Window.activeFocusItem
        return item !== null && item.cursorPosition !== undefined && !item.readOnly
    }
    // The keyboard lies in the window's popup layer, outside the editor's own.
    readonly property bool _popupHasKeyboard: {
        const overlay = keys.Overlay.overlay
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === keys.scope)
                return false
            if (item === overlay)
                return true
        }
        return false
    }

    Shortcut {
        sequence: "Space"
        enabled: keys._active
        onActivated: keys.session.playPauseCommand()
    }
    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: keys._active
        onActivated: keys.session.undoOrRedo(false)
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: keys._active
        onActivated: keys.session.undoOrRedo(true)
    }
    Shortcut {
        sequence: "Escape"
        enabled: keys._active
        onActivated: if (!keys.session.handleCancelOperation()) keys.backRequested()
    }
    Shortcut {
        sequences: [StandardKey.Delete]
        enabled: keys._active
        onActivated: keys.session.removeEditedSegment()
    }
    Shortcut {
        sequence: "S"
        enabled: keys._active
        onActivated: keys.session.splitEditedSegment()
    }

    Repeater {
        model: [["Left", -1, 0], ["Right", 1, 0], ["Up", 0, -1], ["Down", 0, 1],
                ["Shift+Left", -10, 0], ["Shift+Right", 10, 0], ["Shift+Up", 0, -10], ["Shift+Down", 0, 10]]

        Item {
            Shortcut {
                sequence: modelData[0]
                enabled: keys._active && keys.session.playbackView.transformView !== null
                onActivated: keys.session.playbackView.nudgeEditedSegment(modelData[1], modelData[2])
            }
        }
    }
}
