import QtQuick 2.15
import QtQuick.Controls 2.15
import QtMultimedia 5.15
import com.korvane.qml.avtypes 1.0
import "../customs"

// The video picker's player: the video's thumbnail until the first play, a tap (or the play button) toggling play
// and pause, a slider that follows and seeks, "Cancel" and "Choose", and "Extract Audio" when the video has sound.
// chosen(audioOnly) reports the choice; the view stops its player when it goes.
Rectangle {
    id: view

    property string path: ""
    property string source: ""
    property string videoId: ""
    property bool _wasPlaying: false

    signal canceled()
    signal chosen(bool audioOnly)

    function pause() {
        player.pause()
    }

    function _toggle() {
        thumbnail.visible = false
        output.visible = true
        if (player.playbackState === MediaPlayer.PlayingState)
            player.pause()
        else
            player.play()
    }

    objectName: "videoPickerPlayer"
    anchors.fill: parent
    color: "black"
    z: 5

    MediaPlayer {
        id: player

        source: view.source !== "" ? view.source : util.fileUrl(view.path)
    }

    VideoOutput {
        id: output

        objectName: "videoPickerOutput"
        anchors.fill: parent
        anchors.topMargin: 44
        // The picture ends above "Extract Audio" when the video has sound, so the button never covers it.
        anchors.bottomMargin: bottomBar.height + (extractAudio.visible ? extractAudio.height + 16 : 0)
        // Upright as the thumbnail is: turned back by the rotation the file's metadata asks for.
        orientation: -util.getVideoOrientationFromFile(view.path)
        source: player
        visible: false
    }

    ImageView {
        id: thumbnail

        anchors.fill: output
        mode: ImageView.FILLMODE_PRESERVE_ASPECT_FIT
        requestThumbnailSize: Math.max(app.screenSizeRegardlessDeviceOrientation.width,
                                       app.screenSizeRegardlessDeviceOrientation.height)
        videoId: view.videoId
    }

    MouseArea {
        anchors.fill: output
        onClicked: view._toggle()
    }

    Slider {
        id: slider

        objectName: "videoPickerSlider"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        from: 0
        to: Math.max(1, player.duration)
        onMoved: {
            if (player.seekable)
                player.seek(value)
            thumbnail.visible = false
            output.visible = true
        }
        onPressedChanged: {
            if (pressed) {
                view._wasPlaying = player.playbackState === MediaPlayer.PlayingState
                player.pause()
            } else if (view._wasPlaying) {
                player.play()
            }
        }

        Binding on value {
            when: !slider.pressed
            value: player.position
        }
    }

    TextButton {
        id: extractAudio

        objectName: "videoPickerExtractAudio"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 8
        visible: player.hasAudio
        text: qsTr("Extract Audio")
        onClicked: view.chosen(true)
    }

    Row {
        id: bottomBar

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 44
        spacing: 20
        leftPadding: 10

        TextButton {
            objectName: "videoPickerCancel"
            text: qsTr("Cancel")
            onClicked: view.canceled()
        }
        TextButton {
            objectName: "videoPickerPlayPause"
            text: player.playbackState === MediaPlayer.PlayingState ? "❚❚" : "▶"
            onClicked: view._toggle()
        }
        TextButton {
            objectName: "videoPickerChoose"
            text: qsTr("Choose")
            font.bold: true
            onClicked: view.chosen(false)
        }
    }

    Component.onDestruction: player.stop()
}
