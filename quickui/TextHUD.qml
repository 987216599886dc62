import QtQuick 2.15
import QtQuick.Controls 2.15

// A message HUD that leaves the interface usable: the text word-wrapped to at most five lines, as wide as it needs
// but with the HUD no wider than the parent less 60 (300 without a parent), so that it never meets the edges.
HUDPopup {
    id: hud

    property string text: ""

    readonly property real _maxTextWidth: (parent ? parent.width - 60 : 300) - leftPadding - rightPadding

    modal: false
    // Presses go through to what lies under it (the microphone box's Cancel, near the window's bottom).
    enabled: false
    padding: app.devicePad ? 30 : 15
    contentWidth: Math.min(message.implicitWidth, _maxTextWidth)
    contentHeight: message.implicitHeight

    contentItem: Text {
        id: message

        objectName: "textHUDText"
        text: hud.text
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: hud.textSize
        wrapMode: Text.Wrap
        maximumLineCount: 5
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
