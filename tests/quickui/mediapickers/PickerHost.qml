import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "qrc:/quickui/media-explorer"

// The media explorer's documents in a window: one of them open at a time, made by the test through open(), with a
// log of what they reported.
Item {
    id: host

    property var shown: null
    property var log: []

    width: 900
    height: 640

    function open(name, properties) {
        close()
        var component = Qt.createComponent("qrc:/quickui/media-explorer/" + name + ".qml")
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        shown = component.createObject(host, properties || {})
        if (shown.open)
            shown.open()
        else
            shown.anchors.fill = host
        return shown
    }

    function close() {
        if (shown)
            shown.destroy()
        shown = null
        log = []
    }

    function record(entry) {
        var next = log.slice()
        next.push(entry)
        log = next
    }

    Connections {
        target: host.shown
        ignoreUnknownSignals: true
        function onDidChooseImage(path, scale) { host.record(["didChooseImage", path, scale]) }
        function onDidChooseVideo(path, videoId, audioOnly) { host.record(["didChooseVideo", path, videoId, audioOnly]) }
        function onImageClicked(imagePath, animated) { host.record(["imageClicked", imagePath, animated]) }
        function onVideoClicked(videoPath, videoId, playableUrl) { host.record(["videoClicked", videoPath, videoId]) }
        function onClosePressed() { host.record(["closePressed"]) }
    }
}
