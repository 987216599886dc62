import QtQuick 2.15
import QtQuick.Controls 2.15
import "customs"

// A waiting HUD: a spinner turning while the HUD is shown, the text below; never narrower than 0.9 of its height.
HUDPopup {
    id: hud

    property string text: ""

    padding: app.devicePad ? 30 : 15
    width: Math.max(implicitWidth, 0.9 * implicitHeight)

    contentItem: Column {
        spacing: 8

        CocoaBusyIndicator {
            objectName: "waitHUDSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            running: hud.visible
            lines: 8
            length: 60
            bWidth: 25
            bRadius: 30
            bgColor: "transparent"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: hud.text
            textFormat: Text.PlainText
            visible: text !== ""
            color: "white"
            font.pixelSize: hud.textSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
