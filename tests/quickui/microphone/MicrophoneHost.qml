import QtQuick 2.15
import "qrc:/quickui/popups"

// The microphone box over a window, made as the edit area makes it: with the time the voice will start, the size
// of the metrics, closed once the file came (after its length and levels are read) and destroyed when closed.
// What the box asked for and handed over is kept for the test.
Item {
    id: host

    // Every time the box asked the timeline to scroll to, with the wall-clock time of the request.
    property var scrollRequests: []
    // One {fileName, duration, meterValues} for each captured file.
    property var captured: []
    property int boxesDestroyed: 0
    property var box: null

    function openBox(startTime) {
        box = boxComponent.createObject(host, {recordStartTime: startTime})
        box.open()
        return box
    }

    width: 1000
    height: 700

    Rectangle {
        anchors.fill: parent
        color: "#202225"
    }

    Component {
        id: boxComponent

        PopupMicrophoneViewBox {
            width: metrics.popupMicrophoneViewSize().width
            height: metrics.popupMicrophoneViewSize().height
            onRequestScrollToTime: host.scrollRequests.push({time: time, at: Date.now()})
            onSoundCaptured: {
                host.captured.push({fileName: fileName, duration: getAudioDuration(),
                                    meterValues: getAudioMeterValues()})
                close()
            }
            onClosed: destroy()
            Component.onDestruction: host.boxesDestroyed++
        }
    }
}
