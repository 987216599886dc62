import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// The voice-over box: records one narration with its own AudioRecorder, showing the elapsed time and the input level,
// and keeps the timeline scrolling along from recordStartTime (requestScrollToTime every 30 ms). The first press of
// the round button starts the recording, the second stops it; the recorder then reports the file (soundCaptured),
// and the opener reads getAudioDuration() and getAudioMeterValues() before it closes the box. "Cancel", or Escape,
// closes it before a recording; while one runs nothing closes it. Made for one recording and destroyed when closed
// (its recorder goes with it).
PopupBox {
    id: box

    // The timeline time the voice will start at, given by the opener (seconds).
    property real recordStartTime: 0
    // The wall-clock time the recording began (milliseconds since the epoch), 0 while not recording.
    property real recordStartMs: 0
    property bool recording: false

    signal requestScrollToTime(real time)
    signal soundCaptured(string fileName)

    function getAudioMeterValues() {
        return recorder.getMeterValues()
    }

    function getAudioDuration() {
        return recorder.getDuration()
    }

    property real _lastBlinkMs: 0
    property bool _secondIcon: false
    // While paused: when the pause began (milliseconds since the epoch).
    property real _pausedMs: 0
    property bool _recorderTold: false

    function _pressRecord() {
        if (!recording) {
            // The buttons come back with the recorder's state. A refusal changes nothing: a microphone that is gone
            // or cannot be opened, or no room for the file, has been told through errorOccurs; a device without
            // any input is told here.
            _recorderTold = false
            if (recorder.toggleRecord()) {
                recordButton.enabled = false
                cancelButton.enabled = false
            } else if (!_recorderTold) {
                app.showTextMessage(qsTr("No input device"))
            }
        } else {
            recorder.toggleRecord()
        }
    }

    function _recorderStateChanged(state) {
        if (state === AudioRecorder.RecordingState && recording) {
            // Going on after a pause: the time paused does not count.
            if (_pausedMs > 0)
                recordStartMs += Date.now() - _pausedMs
            _pausedMs = 0
            progressTimer.start()
        } else if (state === AudioRecorder.PausedState) {
            _pausedMs = Date.now()
            progressTimer.stop()
            _secondIcon = false
        } else if (state === AudioRecorder.RecordingState) {
            recording = true
            inputRow.visible = false
            timeLabel.text = "00:00"
            recordButton.enabled = true
            recordStartMs = Date.now()
            _lastBlinkMs = recordStartMs
            progressTimer.start()
            nativeUI.keepBacklightOn(true)
        } else if (state === AudioRecorder.StoppedState) {
            // One recording a box: what is left is to close it.
            recordButton.enabled = false
            cancelButton.enabled = true
            progressTimer.stop()
            recordStartMs = 0
            _secondIcon = false
            nativeUI.keepBacklightOn(false)
            recording = false
        }
    }

    function _progress() {
        var now = Date.now()
        var elapsed = now - recordStartMs
        requestScrollToTime(recordStartTime + elapsed / 1000)
        if (now - _lastBlinkMs >= 300) {
            _lastBlinkMs = now
            _secondIcon = !_secondIcon
            timeLabel.text = util.durationString(Math.floor(elapsed / 1000))
        }
    }

    width: 300
    height: 300
    roundCorners: 0x0f
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - Math.max(screenObserver.safeAreaBottomMargin, 20) : 0
    closePolicy: recording ? Popup.NoAutoClose : Popup.CloseOnEscape

    // Without a level to show the meter goes, and the box is shorter by it.
    Component.onCompleted: {
        if (!recorder.probeEnabled) {
            meter.visible = false
            height -= meter.height + 20
        }
    }

    Component.onDestruction: {
        if (recording)
            nativeUI.keepBacklightOn(false)
    }

    AudioRecorder {
        id: recorder

        onUpdateMeterLevel: meter.level = level
        onRecorderStateChanged: box._recorderStateChanged(state)
        onSoundCaptured: box.soundCaptured(fileName)
        onErrorOccurs: {
            box._recorderTold = true
            app.showTextMessage(errorMessage)
        }
    }

    Timer {
        id: progressTimer

        interval: 30
        repeat: true
        onTriggered: box._progress()
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 20

            Row {
                id: inputRow

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                visible: false

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: recorder.audioInputName
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 14
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: "qrc:/images/move_down"
                }
            }

            Text {
                id: timeLabel

                objectName: "microphoneTimeLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "00:00"
                color: "white"
                font.pixelSize: 14
            }

            AudioLevelMeterView {
                id: meter

                objectName: "microphoneLevelMeter"
                anchors.horizontalCenter: parent.horizontalCenter
                width: app.devicePad ? 320 : 250
                height: app.devicePad ? 65 : 50
                rotation: Qt.application.layoutDirection === Qt.RightToLeft ? 180 : 0
            }

            Button {
                id: recordButton

                objectName: "microphoneRecordButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 40
                padding: 0
                onClicked: box._pressRecord()

                background: Rectangle {
                    radius: 20
                    color: recordButton.enabled ? (recordButton.down ? "#d8d8d8" : "white") : "#555555"
                }

                contentItem: Item {
                    Image {
                        objectName: "microphoneRecordIcon"
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        sourceSize: Qt.size(24, 24)
                        source: box._secondIcon ? "qrc:/images/voice_recording_2" : "qrc:/images/voice_recording_1"
                    }
                }
            }

            Button {
                id: cancelButton

                objectName: "microphoneCancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: qsTr("Cancel")
                onClicked: box.close()

                contentItem: Text {
                    text: cancelButton.text
                    color: "white"
                    opacity: cancelButton.enabled ? 1 : 0.4
                    font.pixelSize: 15
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Item {}
            }
        }
    }
}
