import QtQuick 2.15
import QtQuick.Controls 2.15

// How a popover comes and goes: 50 ms after opening it grows from a tenth of its size out of its arrow (200 ms,
// OutBack) while fading in; on closing it shrinks and fades out (200 ms, InOutQuad). At once without animations.
QtObject {
    id: motion

    property Popup popup: null
    readonly property int duration: app.animationEnabled ? 200 : 0

    property Transition exit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "scale"; to: 0.1; duration: motion.duration; easing.type: Easing.InOutQuad }
            NumberAnimation { property: "opacity"; to: 0; duration: motion.duration; easing.type: Easing.InOutQuad }
        }
    }

    property SequentialAnimation enter: SequentialAnimation {
        PauseAnimation { duration: motion.duration ? 50 : 0 }
        ParallelAnimation {
            NumberAnimation { target: motion.popup; property: "scale"; from: 0.1; to: 1; duration: motion.duration; easing.type: Easing.OutBack }
            NumberAnimation { target: motion.popup; property: "opacity"; from: 0; to: 1; duration: motion.duration }
        }
    }
}
