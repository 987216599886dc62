import QtQuick 2.15

// Whether a control in a scrolling panel may take the mouse wheel: only once the user has aimed at it (pressed it,
// or given it the keyboard) and as long as it has kept the keyboard and stayed where it was on the screen then. A
// panel scrolled by the wheel brings other controls under the pointer, and moves the aimed one: none of them takes
// the wheel meant for the panel, which gets it instead. The control calls aim() when it is pressed.
Item {
    id: wheelAim

    property Item control: null

    property var _aimedAt: null

    function _place() {
        return control.mapToItem(null, 0, 0)
    }

    function aim() {
        if (control && control.activeFocus)
            _aimedAt = _place()
    }

    function takesWheel() {
        if (!control || !control.activeFocus || _aimedAt === null)
            return false
        const now = _place()
        return Math.abs(now.x - _aimedAt.x) < 0.5 && Math.abs(now.y - _aimedAt.y) < 0.5
    }

    visible: false

    Connections {
        target: wheelAim.control

        function onActiveFocusChanged() {
            if (wheelAim.control.activeFocus)
                wheelAim.aim()
            else
                wheelAim._aimedAt = null
        }
    }
}
