import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The base of the small editing popups that float next to the control that opened them: modal, a dark panel whose
// corners are rounded where roundCorners says (1 top left, 2 top right, 4 bottom right, 8 bottom left), placed
// against the anchor point `position` (centred on it unless a subclass places itself) and kept 10 points, and at
// least the safe areas, inside the window. Fades in over 200 ms. Escape or a press outside closes it.
Popup {
    id: box

    property int roundCorners: 0
    property point position: Qt.point(app.screenSizeRegardlessDeviceOrientation.width / 2,
                                      app.screenSizeRegardlessDeviceOrientation.height / 2)
    property color backgroundColor: "#f307080a"

    modal: true
    dim: false
    focus: true
    padding: 12
    topMargin: Math.max(10, screenObserver.safeAreaTopMargin)
    leftMargin: Math.max(10, screenObserver.safeAreaLeftMargin)
    rightMargin: Math.max(10, screenObserver.safeAreaRightMargin)
    bottomMargin: Math.max(10, screenObserver.safeAreaBottomMargin)
    x: position.x - width / 2
    y: position.y - height / 2

    background: PopoverBackground {
        fillColor: box.backgroundColor
        cornerRadii: [box.roundCorners & 1 ? 10 : 0, box.roundCorners & 2 ? 10 : 0,
                      box.roundCorners & 4 ? 10 : 0, box.roundCorners & 8 ? 10 : 0]
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: app.animationEnabled ? 200 : 0
            easing.type: Easing.InOutQuad
        }
    }
}
