import QtQuick 2.15
import QtQuick.Controls 2.15
import QtMultimedia 5.15
import com.korvane.qml.avtypes 1.0

// The item clicked in the media explorer, shown in place of the editor's preview: a still or animated picture, a
// looping video, or a looping song over its artwork, with a play bar for what plays and a close button. It plays
// with its own media player and never touches the editing engine. What cannot be shown (a picture too large or
// unreadable, a video or song that does not play) is said in words in its place (problem). The playback screen
// opens and closes it.
Item {
    id: view

    property string currentMediaId: ""
    property int currentType: 0
    // Why the item shown cannot be: a picture too large or unreadable, a video or song that does not play.
    property string problem: ""
    property string _path: ""

    signal closePressed()
    signal mediaPreviewPressed()

    readonly property bool _plays: currentType === AVMainController.MEDIA_ASSET_TYPE_VIDEO
                                   || currentType === AVMainController.MEDIA_ASSET_TYPE_AUDIO
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    function openMedia(mediaId, type, filePath, artwork, playableUrl) {
        if (currentMediaId !== "" && type !== currentType)
            closeMedia()
        currentMediaId = mediaId
        currentType = type
        problem = ""
        _path = filePath
        const resource = filePath.startsWith(":")
        const file = filePath.startsWith("/")
        switch (type) {
        case AVMainController.MEDIA_ASSET_TYPE_PICTURE:
            problem = util.pictureProblem(filePath, false, false)
            picture.source = problem !== "" ? ""
                           : resource ? "qrc" + filePath
                           : util.imageUrl(file ? "full-scrn" : "ios-asset", filePath)
            break
        case AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE:
            problem = util.pictureProblem(filePath, true, false)
            animation.source = problem !== "" ? ""
                             : resource ? "qrc" + filePath
                             : file ? util.fileUrl(filePath) : filePath
            break
        case AVMainController.MEDIA_ASSET_TYPE_VIDEO:
            problem = playableUrl !== "" ? "" : util.mediaProblem(filePath, false)
            if (problem !== "")
                break
            player.source = playableUrl !== "" ? playableUrl : util.fileUrl(filePath)
            output.orientation = -util.getVideoOrientationFromFile(filePath)
            player.play()
            break
        case AVMainController.MEDIA_ASSET_TYPE_AUDIO:
            player.source = util.playableMusicSource(filePath)
            artworkPicture.source = artwork !== "" ? artwork
                                                   : "qrc:/images/media-explorer/music_preview_artwork_preview"
            player.play()
            break
        default:
            break
        }
    }

    function closeMedia() {
        player.stop()
        player.source = ""
        picture.source = ""
        animation.source = ""
        artworkPicture.source = ""
        problem = ""
        _path = ""
        currentMediaId = ""
        currentType = 0
    }

    // What the decoders found once they tried: the header's problem, else a picture that cannot be read.
    function _pictureFailed(animated) {
        problem = util.pictureProblem(_path, animated, true)
    }

    function _showBar(hideAfterMs) {
        barFade.stop()
        playBar.opacity = 1
        playBar.visible = true
        hideBar.interval = hideAfterMs
        if (hideAfterMs > 0)
            hideBar.restart()
    }

    objectName: "mediaPreviewView"

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Image {
        id: picture

        objectName: "mediaPreviewPicture"
        anchors.fill: parent
        visible: view.currentType === AVMainController.MEDIA_ASSET_TYPE_PICTURE
        fillMode: Image.PreserveAspectFit
        autoTransform: true
        asynchronous: true
        onStatusChanged: if (status === Image.Error) view._pictureFailed(false)
    }

    AnimatedImage {
        id: animation

        objectName: "mediaPreviewAnimation"
        anchors.fill: parent
        visible: view.currentType === AVMainController.MEDIA_ASSET_TYPE_ANIMATED_PICTURE
        fillMode: Image.PreserveAspectFit
        onStatusChanged: if (status === AnimatedImage.Error) view._pictureFailed(true)
    }

    Image {
        id: artworkPicture

        objectName: "mediaPreviewArtwork"
        anchors.fill: parent
        visible: view.currentType === AVMainController.MEDIA_ASSET_TYPE_AUDIO
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(512, 512)
    }

    MediaPlayer {
        id: player

        objectName: "mediaPreviewPlayer"
        loops: MediaPlayer.Infinite
        onError: {
            if (source != "")
                view.problem = util.mediaProblem(view._path, true)
        }
        onPositionChanged: {
            if (!slider.pressed)
                slider.value = position
            elapsed.text = util.durationString(Math.floor(position / 1000))
            remaining.text = "-" + util.durationString(Math.floor((duration - position) / 1000))
        }
        onStatusChanged: {
            if (status === MediaPlayer.Buffered)
                slider.to = Math.max(1, duration)
            if (status === MediaPlayer.Loaded || status === MediaPlayer.Buffered)
                view._showBar(1000)
        }
        onPlaybackStateChanged: {
            if (playbackState === MediaPlayer.PlayingState)
                view._showBar(1000)
            else
                view._showBar(0)
        }
    }

    VideoOutput {
        id: output

        objectName: "mediaPreviewOutput"
        anchors.fill: parent
        visible: view.currentType === AVMainController.MEDIA_ASSET_TYPE_VIDEO
        source: player
    }

    MouseArea {
        objectName: "mediaPreviewArea"
        anchors.fill: parent
        onPressed: {
            view.mediaPreviewPressed()
            if (view._plays)
                view._showBar(3000)
        }
    }

    Timer {
        id: hideBar

        onTriggered: {
            if (view.playing && !barFade.running)
                barFade.start()
        }
    }

    SequentialAnimation {
        id: barFade

        NumberAnimation {
            target: playBar
            property: "opacity"
            to: 0
            duration: app.animationEnabled ? 200 : 0
        }
        PropertyAction {
            target: playBar
            property: "visible"
            value: false
        }
    }

    Rectangle {
        id: playBar

        objectName: "mediaPreviewPlayBar"
        readonly property bool _narrow: parent.width - 20 < 130

        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        visible: false
        x: 10
        width: _narrow ? 50 : parent.width - 20
        height: 35
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        radius: 8
        color: "#c0191919"

        Image {
            id: playPause

            objectName: "mediaPreviewPlayPause"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: view.playing ? "qrc:/images/media-explorer/videoPreviewPause-small"
                                 : "qrc:/images/media-explorer/videoPreviewPlay-small"

            MouseArea {
                anchors.fill: parent
                onClicked: view.playing ? player.pause() : player.play()
            }
        }

        Text {
            id: elapsed

            objectName: "mediaPreviewElapsed"
            anchors.left: playPause.right
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: playBar.width >= 230
            text: "00:00"
            color: "white"
            font.pixelSize: 11
        }

        Slider {
            id: slider

            objectName: "mediaPreviewSlider"
            property bool _wasPlaying: false

            anchors.left: elapsed.visible ? elapsed.right : playPause.right
            anchors.right: remaining.visible ? remaining.left : parent.right
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: playBar.width >= 130
            from: 0
            to: 1
            onPressedChanged: {
                if (pressed) {
                    _wasPlaying = view.playing
                    player.pause()
                } else if (_wasPlaying) {
                    player.play()
                }
            }
            onMoved: if (player.seekable) player.seek(value)
        }

        Text {
            id: remaining

            objectName: "mediaPreviewRemaining"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: playBar.width >= 230
            text: "-00:00"
            color: "white"
            font.pixelSize: 11
        }
    }

    Text {
        objectName: "mediaPreviewProblem"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: view.problem !== ""
        text: view.problem
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
        font.pixelSize: 15
    }

    Image {
        objectName: "mediaPreviewClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        width: app.devicePad ? 32 : 27
        height: app.devicePad ? 33 : 28
        source: app.devicePad ? "qrc:/images/media-explorer/preview_close-pad"
                              : "qrc:/images/media-explorer/preview_close"

        MouseArea {
            anchors.fill: parent
            onClicked: view.closePressed()
        }
    }
}
