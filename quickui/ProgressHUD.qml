import QtQuick 2.15
import QtQuick.Controls 2.15
import "customs"

// A progress HUD: a white bar filling its track by progress (0 to 1) above a centred text, moved down by yOffset.
// With a cancelText, a button under the text (or Escape) raises cancelClicked() for work that can stop.
HUDPopup {
    id: hud

    property real yOffset: 0
    property real progress: 0
    property string text: ""
    property string cancelText: ""

    signal cancelClicked()

    readonly property real _trackWidth: app.devicePad ? 240 : 120

    anchors.centerIn: undefined
    x: parent ? (parent.width - width) / 2 : 0
    y: (parent ? (parent.height - height) / 2 : 0) + yOffset
    padding: app.devicePad ? 40 : 20

    contentItem: Column {
        spacing: 8
        focus: true
        Keys.onEscapePressed: if (hud.cancelText !== "") hud.cancelClicked()

        Rectangle {
            objectName: "progressHUDTrack"
            width: hud._trackWidth
            height: 5
            radius: 2.5
            color: "#47484a"

            Rectangle {
                objectName: "progressHUDFill"
                width: Math.max(0, Math.min(1, hud.progress)) * parent.width
                height: parent.height
                radius: 2.5
                color: "white"
            }
        }

        Text {
            width: hud._trackWidth
            text: hud.text
            textFormat: Text.PlainText
            visible: text !== ""
            color: "white"
            font.pixelSize: hud.textSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        TextButton {
            objectName: "progressHUDCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: hud.cancelText !== ""
            text: hud.cancelText
            onClicked: hud.cancelClicked()
        }
    }
}
