import QtQuick 2.15

// A spinner of bars around the centre that light up one after another and fade back, leaving a trail. Sizes are
// given for a 200-point indicator and scale with its width. Shown only while running.
Rectangle {
    id: spinner

    property bool running: false
    property int lines: 11
    property real length: 10
    property real bWidth: 5
    property real bRadius: 13
    property real corner: 1
    property int speed: 100
    property real trail: 0.6
    property bool clockWise: true
    property real fgOpacity: 0.7
    property color fgColor: "#7B756B"
    property color highlightColor: "white"
    property color bgColor: "black"

    readonly property real _scale: width / 200
    property int _next: 0

    implicitWidth: 40
    implicitHeight: 40
    color: bgColor
    visible: running

    Timer {
        interval: spinner.speed
        repeat: true
        running: spinner.running && spinner.visible
        triggeredOnStart: true
        onTriggered: {
            var index = spinner.clockWise ? spinner._next : (spinner.lines - spinner._next) % spinner.lines
            bars.itemAt(index).light()
            spinner._next = (spinner._next + 1) % spinner.lines
        }
        onRunningChanged: spinner._next = 0
    }

    Repeater {
        id: bars

        model: spinner.lines

        Item {
            id: slot

            function light() {
                glow.restart()
            }

            x: spinner.width / 2
            y: spinner.height / 2
            rotation: index * 360 / spinner.lines

            Rectangle {
                id: bar

                x: -width / 2
                y: -spinner.bRadius * spinner._scale - height
                width: spinner.bWidth * spinner._scale
                height: spinner.length * spinner._scale
                radius: spinner.corner * width / 2
                antialiasing: true
                color: spinner.fgColor
                opacity: spinner.fgOpacity
            }

            SequentialAnimation {
                id: glow

                PropertyAction { target: bar; property: "opacity"; value: 1 }
                PropertyAction { target: bar; property: "color"; value: spinner.highlightColor }
                PauseAnimation { duration: spinner.speed }
                ParallelAnimation {
                    NumberAnimation { target: bar; property: "opacity"; to: spinner.fgOpacity; duration: spinner.speed }
                    ColorAnimation {
                        target: bar
                        property: "color"
                        to: spinner.fgColor
                        duration: spinner.speed * spinner.lines * spinner.trail
                    }
                }
            }
        }
    }
}
