import QtQuick 2.15
import QtQuick.Controls 2.15

// Watches the presses on a popup box's overlay through the application's mouse-press filter: a press above the
// box parent's top edge within 50 points of its leading edge (the phone editor's back button there) raises
// clicked() on the next turn of the event loop. The filter goes with the watch.
Item {
    id: watch

    property Popup box: null
    // While false (a colour grid open over the box, say), presses are let through.
    property bool active: true

    signal clicked()

    property Item _overlay: null
    property var _filter: null

    // The box is in its window once it opens.
    Connections {
        target: watch.box

        function onOpened() {
            if (watch._filter)
                return
            watch._overlay = watch.Overlay.overlay
            if (watch._overlay)
                watch._filter = app.installMouseButtonPressFilter(watch._overlay)
        }
    }

    Component.onDestruction: app.uninstallMouseButtonPressFilter(_overlay, _filter)

    // Presses on the overlay arrive in its coordinates.
    Connections {
        target: app

        function onMousePressEventFilterMouseButtonPressed(pos) {
            const parent = watch.box ? watch.box.parent : null
            if (!parent || !watch.box.visible || !watch.active || !watch._overlay)
                return
            const local = parent.mapFromItem(watch._overlay, pos.x, pos.y)
            const leading = watch.LayoutMirroring.enabled ? local.x > parent.width - 50 : local.x < 50
            if (local.y < 0 && leading)
                Qt.callLater(watch.clicked)
        }
    }
}
