import QtQuick 2.15
import QtGraphicalEffects 1.15
import com.korvane.qml.avtypes 1.0
import "later.js" as Later

// A still from the edited video, saved to the photo library: a preview that plays is paused first (the call comes
// again 10 ms later until it has stopped, at most for a second), the controller grabs the frame under the pointer
// and resumes playback when it played before. Its answer, the grabbed picture, shows as a splash centred in the
// root view: faded in over 200 ms, out over 1000 ms, then destroyed.
Item {
    id: grab

    property AVMainController mainController: null
    // Whether the preview plays now.
    property bool playing: false
    // -1 while no grab waits; else whether the preview played when it was asked for.
    property int _playingBefore: -1
    property int _waits: 0

    function grabStill(segment) {
        if (!segment || segment.type !== app.MovieSegmentTypeValue)
            return
        if (_playingBefore < 0) {
            _playingBefore = playing ? 1 : 0
            _waits = 0
        }
        if (playing && _waits < 100) {
            ++_waits
            mainController.pauseIfPlaying()
            Later.after(grab, 10, function () { grab.grabStill(segment) })
            return
        }
        const wasPlaying = _playingBefore === 1
        _playingBefore = -1
        mainController.grabSegmentScreenAsync(segment, wasPlaying)
    }

    Connections {
        target: grab.mainController

        function onShowSegmentScreenSplash(screenImage, size) {
            const parent = app.rootView
            if (parent)
                splashComponent.createObject(parent, {image: screenImage, width: size.width, height: size.height})
        }
    }

    Component {
        id: splashComponent

        Item {
            id: splash

            property alias image: picture.image

            objectName: "segmentScreenSplash"
            anchors.centerIn: parent
            opacity: 0

            ImageView {
                id: picture

                anchors.fill: parent
                visible: false
            }
            DropShadow {
                anchors.fill: picture
                source: picture
                radius: 10
                samples: 21
                color: "#80000000"
            }

            SequentialAnimation {
                running: true

                NumberAnimation { target: splash; property: "opacity"; to: 1; duration: 200 }
                NumberAnimation { target: splash; property: "opacity"; to: 0; duration: 1000 }
                ScriptAction { script: splash.destroy() }
            }
        }
    }
}
