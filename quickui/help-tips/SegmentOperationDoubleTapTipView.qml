import QtQuick 2.15

// Double tap on a segment to enter and leave its editing state.
TipView {
    id: tip

    text: qsTr("Double tap on a segment to enter into the editing state, and double tap on it again to exit from the editing state.")

    TipTrack {
        id: track

        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        segmentX: (width - segmentWidth) / 2
    }

    TipHand {
        id: hand

        from: Qt.point(parent.width * 0.8, parent.height * 0.7)
        to: Qt.point(parent.width / 2, track.y + track.height / 2)
        taps: 2
    }
}
