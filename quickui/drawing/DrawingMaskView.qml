import QtQuick 2.15

// The shade over what lies around the preview while a drawing is painted ("#C0404040", over the content it
// covers): it takes the presses, moves and releases there and passes them on as global positions (the screen hands
// them to the canvas).
Rectangle {
    id: mask

    signal maskPressed(real globalX, real globalY)
    signal maskMoved(real globalX, real globalY)
    signal maskReleased(real globalX, real globalY)

    color: "#C0404040"

    MouseArea {
        anchors.fill: parent
        onPressed: { const at = mapToGlobal(mouse.x, mouse.y); mask.maskPressed(at.x, at.y) }
        onPositionChanged: { const at = mapToGlobal(mouse.x, mouse.y); mask.maskMoved(at.x, at.y) }
        onReleased: { const at = mapToGlobal(mouse.x, mouse.y); mask.maskReleased(at.x, at.y) }
        onCanceled: { const at = mapToGlobal(mouseX, mouseY); mask.maskReleased(at.x, at.y) }
    }
}
