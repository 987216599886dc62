import QtQuick 2.15

// The play button of one row of a song list, with the row's progress bar (3 points high, along the row's bottom)
// while it plays: a click starts the row's preview in player, or stops it when the row plays already.
Item {
    id: button

    property MusicPreviewPlayer player: null
    property Item row: null
    property string path: ""
    readonly property bool playing: player !== null && row !== null && player.playingRow === row

    width: 32
    height: 32

    Image {
        objectName: "musicPreviewIcon"
        anchors.centerIn: parent
        width: 22
        height: 22
        sourceSize: Qt.size(44, 44)
        source: button.playing ? "qrc:/images/media-explorer/videoStop" : "qrc:/images/media-explorer/videoPlay"
    }

    MouseArea {
        objectName: "musicPreviewButton"
        anchors.fill: parent
        onClicked: {
            if (button.playing)
                button.player.stop()
            else
                button.player.play(button.row, button.path)
        }
    }

    Rectangle {
        objectName: "musicPreviewProgress"
        parent: button.row
        anchors.bottom: parent ? parent.bottom : undefined
        height: 3
        width: button.playing && parent ? parent.width * button.player.progress : 0
        visible: button.playing
        color: "#36C8FF"
    }
}
