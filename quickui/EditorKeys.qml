import QtQuick 2.15
import QtQuick.Window 2.15

// The editor's desktop keys, the same in both layouts: Space plays and pauses, Ctrl+Z undoes, Ctrl+Shift+Z (or Ctrl+Y) redoes,
// Escape is the back action (the cancel order, then leaving the editor), Delete removes the edited segment, S splits
// it at the pointer. The
// timeline's own keys zoom it (Ctrl+Up, Ctrl+Down, Ctrl and the wheel). None acts while a text field has the
// keyboard or while the editor is being left.
Item {
    id: keys

    property EditorSession session: null
    property bool enabled: true

    // The back action after the cancel order: the screen's goBack, which the frame turns into leaving.
    signal backRequested()

    objectName: "editorKeys"

    readonly property bool _active: enabled && session !== null && !session.leaving && !_typing
    readonly property bool _typing: {
        const item = Window.activeFocusItem
        return item !== null && item.cursorPosition !== undefined && !item.readOnly
    }

    Shortcut {
        sequence: "Space"
        enabled: keys._active
        onActivated: keys.session.playPauseCommand()
    }
    Shortcut {
        sequences: [StandardKey.Undo]
        enabled: keys._active
        onActivated: keys.session.undoCommand()
    }
    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: keys._active
        onActivated: keys.session.redoCommand()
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
}
