import QtQuick 2.15

// Drag a footage from the Media Explorer straight onto a track. In landscape the explorer stands beside the
// track, otherwise above it.
TipView {
    id: tip

    property bool landscape: false

    text: qsTr("You can drag a footage from the Media Explorer and drop it directly at the desired location on a track.")

    Grid {
        id: media

        x: 0
        y: 0
        columns: 3
        spacing: 6

        Repeater {
            model: 6

            Rectangle {
                width: tip.landscape ? 46 : 52
                height: tip.landscape ? 34 : 38
                radius: 4
                color: index === 0 ? "#5a7fa8" : "#1f2023"
                opacity: index === 0 ? (hand.holding ? 0.5 : 1) : 0.5
            }
        }
    }

    TipTrack {
        id: track

        x: tip.landscape ? media.width + 20 : 0
        y: tip.landscape ? (parent.height - height) / 2 : parent.height - height - 4
        width: parent.width - x
        segmentWidth: 70
        segmentX: hand.dragProgress === 1 ? width * 0.45 : -1000
    }

    // The footage on its way to the track.
    Rectangle {
        x: hand._x - width / 2
        y: hand._y - height / 2
        width: 52
        height: 38
        radius: 4
        color: "#5a7fa8"
        border.color: "#ffd60a"
        border.width: 2
        visible: hand.holding && hand.dragProgress > 0 && hand.dragProgress < 1
    }

    TipHand {
        id: hand

        from: Qt.point(parent.width * 0.7, parent.height * 0.45)
        to: Qt.point(26, 19)
        dragTo: Qt.point(track.x + track.width * 0.45 + 35, track.y + track.height / 2)
        hold: true
    }
}
