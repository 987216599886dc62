import QtQuick 2.15

// Drag the handle down to show the Media Explorer, and up to hide it. Laid out wider than high in landscape.
TipView {
    id: tip

    property bool landscape: false

    text: qsTr("Drag this handle down to show the Media Explorer, and drag it up to hide the Media Explorer.")

    // The panel that the handle pulls down.
    Rectangle {
        id: panel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: parent.width * (tip.landscape ? 0.5 : 0.8)
        height: handle.y
        radius: 4
        color: "#1f2023"
        opacity: 0.45
    }

    Rectangle {
        id: handle

        readonly property real restY: 10

        anchors.horizontalCenter: parent.horizontalCenter
        y: restY + hand.dragProgress * (parent.height * 0.55)
        width: 64
        height: 10
        radius: 5
        color: "white"
    }

    TipHand {
        id: hand

        from: Qt.point(parent.width * 0.8, parent.height * 0.7)
        to: Qt.point(parent.width / 2, handle.restY + 5)
        dragTo: Qt.point(parent.width / 2, handle.restY + 5 + parent.height * 0.55)
        hold: true
    }
}
