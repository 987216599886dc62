import QtQuick 2.15

// One slot of the navigation bar: fades to an opacity over 250 ms (fadeTo(1) or fadeTo(0)), or shows (-1) or hides
// (-2) at once. It is visible while its opacity is above 0.
Item {
    id: slot

    function fadeTo(target) {
        fade.stop()
        if (target < 0) {
            opacity = target === -1 ? 1 : 0
            return
        }
        fade.to = target
        fade.duration = app.animationEnabled ? 250 : 0
        fade.start()
    }

    height: parent ? parent.height : 0
    visible: opacity > 0

    NumberAnimation {
        id: fade

        target: slot
        property: "opacity"
    }
}
