import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "customs"

// The full-screen preview's back: black over its whole parent, holding the video rectangle while the preview is
// full screen, with a top panel (the close button) and a bottom panel (elapsed time, a slider over the movie,
// remaining time, play and pause). The panels hide themselves 3 s after playback starts and stay while paused; a
// click shows or hides them. Holding the slider pauses playback, moving it seeks without playing, letting it go
// seeks and plays again if it played before.
Rectangle {
    id: back

    property AVMainController mainController: null
    property bool playing: false
    property real duration: 0
    readonly property alias videoHolder: videoHolder
    readonly property bool panelsShown: topPanel.opacity > 0

    // Milliseconds until the panels hide; negative: they stay.
    property int _timeLeft: -1
    property bool _playingBeforeSliding: false

    signal toggleRequested()
    signal playPauseRequested()

    function togglePanels() {
        if (panelsShown) {
            _timeLeft = 0
        } else {
            topPanel.opacity = 1
            _restartCountdown()
        }
    }

    function _restartCountdown() {
        _timeLeft = playing ? 3000 : -1
    }

    function showProgress(time, duration) {
        back.duration = duration
        if (!slider.pressed)
            slider.value = duration > 0 ? time / duration * 100 : 0
        elapsed.text = util.durationString(time)
        remaining.text = "-" + util.durationString(Math.max(0, duration - time))
    }

    function fadeOut() {
        fade.to = 0
        fade.start()
    }

    function _timeOfSlider() {
        return slider.value * duration / 100
    }

    objectName: "fullscreenBack"
    anchors.fill: parent
    color: "black"

    onPlayingChanged: _restartCountdown()

    NumberAnimation {
        id: fade

        target: back
        property: "opacity"
        duration: app.animationEnabled ? 200 : 0
    }

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: back.toggleRequested()
        onClicked: back.togglePanels()
    }

    Item {
        id: videoHolder

        anchors.fill: parent
    }

    Timer {
        interval: 500
        repeat: true
        running: true
        onTriggered: {
            if (back._timeLeft < 0)
                return
            back._timeLeft = Math.max(0, back._timeLeft - 500)
            if (back._timeLeft === 0)
                topPanel.opacity = 0
        }
    }

    Rectangle {
        id: topPanel

        objectName: "fullscreenTopPanel"
        x: screenObserver.safeAreaLeftMargin + 10
        y: screenObserver.safeAreaTopMargin + 10
        width: closeButton.width + 10
        height: closeButton.height + 10
        radius: 10
        color: "#80404040"
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: app.animationEnabled ? 200 : 0 } }

        NaviIconButton {
            id: closeButton

            objectName: "fullscreenCloseButton"
            anchors.centerIn: parent
            icon.source: "qrc:/images/navi_hide.svg"
            onClicked: back.toggleRequested()
        }
    }

    Rectangle {
        objectName: "fullscreenBottomPanel"
        x: screenObserver.safeAreaLeftMargin + 10
        width: back.width - x - screenObserver.safeAreaRightMargin - 10
        height: 50
        y: back.height - screenObserver.safeAreaBottomMargin - 10 - height
        radius: 10
        color: "#80404040"
        opacity: topPanel.opacity
        visible: opacity > 0

        Row {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 10

            Text {
                id: elapsed

                objectName: "fullscreenElapsed"
                anchors.verticalCenter: parent.verticalCenter
                text: "00:00"
                color: "white"
                font.pixelSize: 13
            }
            CustomSlider {
                id: slider

                objectName: "fullscreenSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - elapsed.width - remaining.width - playButton.width - 3 * parent.spacing
                from: 0
                to: 100
                onPressedChanged: {
                    const controller = back.mainController
                    if (!controller)
                        return
                    if (pressed) {
                        back._playingBeforeSliding = back.playing
                        controller.pauseIfPlaying()
                    } else {
                        controller.seekToTime(back._timeOfSlider(), true)
                        if (back._playingBeforeSliding)
                            controller.playPause()
                    }
                }
                onMoved: {
                    const controller = back.mainController
                    if (!controller)
                        return
                    const time = back._timeOfSlider()
                    controller.scrollEditAreaToTime(time, false)
                    controller.seekToTime(time, false)
                }
            }
            Text {
                id: remaining

                objectName: "fullscreenRemaining"
                anchors.verticalCenter: parent.verticalCenter
                text: "-00:00"
                color: "white"
                font.pixelSize: 13
            }
            NaviIconButton {
                id: playButton

                objectName: "fullscreenPlayPauseButton"
                icon.source: back.playing ? "qrc:/images/navi_pause.svg" : "qrc:/images/navi_play.svg"
                onClicked: back.playPauseRequested()
            }
        }
    }
}
