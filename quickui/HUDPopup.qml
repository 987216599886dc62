import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame of the HUDs: a dark rounded panel centred in its parent that fades in and out over 100 ms and closes
// only when told to (never by itself, a tap outside or Escape). White text, 16 points on a tablet, 14 on a phone.
Popup {
    id: hud

    readonly property int textSize: app.devicePad ? 16 : 14

    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: parent

    background: Rectangle {
        radius: 5
        color: "#383838"
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: app.animationEnabled ? 100 : 0 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: app.animationEnabled ? 100 : 0 }
    }
}
