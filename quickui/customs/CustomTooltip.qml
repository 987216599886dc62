import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "../popover.js" as Popover

// A tooltip in the tint with an arrow toward its view: above the view, or below it when there is no room above.
// The arrow's tip stays under the view's centre, clear of the rounded corners. Fades in over 100 ms.
ToolTip {
    id: tip

    property int arrowHeight: 10
    property int arrowWidth: 10
    property Item targetView: parent
    property real displayOffset: 0
    // Up when the tooltip lies below its view, else down.
    readonly property int arrowDirection: _below ? Popover.Up : Popover.Down
    property int fontSize: app.devicePad ? 14 : 13

    // Decided as the tooltip shows: below when the window has no room above the view.
    property bool _below: false

    parent: targetView
    x: targetView ? (targetView.width - width) / 2 : 0
    y: _below ? (targetView ? targetView.height : 0) + displayOffset : -height - displayOffset
    margins: 6
    topPadding: 8 + (_below ? arrowHeight : 0)
    bottomPadding: 8 + (_below ? 0 : arrowHeight)
    leftPadding: 12
    rightPadding: 12
    closePolicy: Popup.NoAutoClose

    contentItem: Text {
        text: tip.text
        color: "white"
        font.pixelSize: tip.fontSize
        font.weight: Font.Medium
        horizontalAlignment: Text.AlignHCenter
    }

    background: PopoverBackground {
        id: body

        direction: tip.arrowDirection
        pointerToView: tip.targetView
        arrowWidth: 2 * tip.arrowWidth
        arrowHeight: tip.arrowHeight
        fillColor: "#36C8FF"
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: app.animationEnabled ? 100 : 0 }
    }
    exit: Transition {}

    onAboutToShow: _below = targetView ? targetView.mapToItem(null, 0, 0).y < implicitHeight + displayOffset + 10 : false
    onOpened: body.repaint()
    onXChanged: body.repaint()
    onYChanged: body.repaint()
}
