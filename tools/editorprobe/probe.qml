import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "qrc:/harness"

// The editor probe's window: the controller, the timeline harness, and the preview item in a playback area that
// fits the project's picture.
Item {
    id: root
    width: 1280
    height: 720

    property real videoRatio: 16 / 9
    readonly property alias controller: controller
    readonly property alias harness: harness
    readonly property alias previewLoader: previewLoader
    readonly property alias playbackArea: playbackArea

    AVMainController {
        id: controller
        objectName: "controller"
    }

    TimelineHarness {
        id: harness
        objectName: "harness"
        mainController: controller
        playbackView: playbackArea
    }

    Rectangle {
        id: playbackArea
        objectName: "playbackArea"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * root.videoRatio)
        height: width / root.videoRatio
        color: "#202020"

        Loader {
            id: previewLoader
            objectName: "previewLoader"
            anchors.fill: parent
            active: false
            sourceComponent: AVVideoView {
                objectName: "preview"
                anchors.fill: parent
                mainController: controller
            }
        }
    }
}
