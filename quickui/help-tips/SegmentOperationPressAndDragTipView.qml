import QtQuick 2.15

// Press and hold a segment until its yellow frame appears, then drag it along the track.
TipView {
    id: tip

    text: qsTr("Press and hold on a segment till the yellow frame appears, then you can drag it to the place you want.")

    TipTrack {
        id: track

        readonly property real startX: width * 0.12

        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        segmentX: startX + hand.dragProgress * (hand.dragTo.x - hand.to.x)
        framed: hand.holding
    }

    TipHand {
        id: hand

        from: Qt.point(parent.width * 0.8, parent.height * 0.7)
        to: Qt.point(track.startX + track.segmentWidth / 2, track.y + track.height / 2)
        dragTo: Qt.point(parent.width - track.segmentWidth / 2 - parent.width * 0.12, to.y)
        hold: true
    }
}
