import QtQuick 2.15

// A stylised timeline track for the tips: a dark lane with a segment of metrics.segmentHeight in it. The segment's
// frame turns yellow while `framed`.
Item {
    id: track

    property real segmentX: 0
    property real segmentWidth: 110
    property bool framed: false
    readonly property alias segment: segment

    height: metrics.segmentHeight + 12

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: "#1f2023"
        opacity: 0.55
    }

    Rectangle {
        id: segment

        x: track.segmentX
        anchors.verticalCenter: parent.verticalCenter
        width: track.segmentWidth
        height: metrics.segmentHeight
        radius: 4
        color: "#5a7fa8"
        border.width: track.framed ? 3 : 1
        border.color: track.framed ? "#ffd60a" : "#8fb0d4"

        Row {
            anchors.fill: parent
            anchors.margins: 4
            spacing: 3
            clip: true

            Repeater {
                model: 4

                Rectangle {
                    width: (segment.width - 8 - 9) / 4
                    height: parent.height
                    radius: 2
                    color: "#7a9cc4"
                }
            }
        }
    }
}
