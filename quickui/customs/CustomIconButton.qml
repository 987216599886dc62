import QtQuick 2.15
import QtGraphicalEffects 1.15

// An icon drawn in iconColor that reacts to presses. released() comes on every release, clicked() on a release
// inside, canceled() when the press is taken away. With autoRepeat, holding it also raises clicked() after 300 ms
// and then every 100 ms; the repeats are counted from the press time, so a late timer loses none. Space and Enter
// click it from the keyboard (a held Space repeats with autoRepeat).
Item {
    id: button

    property real iconWidth: 24
    property real iconHeight: 24
    property url iconSource
    property color iconColor: "white"
    readonly property bool pressed: area.pressed
    property bool autoRepeat: false

    signal clicked()
    signal released()
    signal canceled()

    property int _repeats: 0
    property double _pressTime: 0

    function _catchUpRepeats() {
        var elapsed = Date.now() - _pressTime
        var due = elapsed >= 300 ? Math.floor((elapsed - 300) / 100) + 1 : 0
        while (_repeats < due) {
            ++_repeats
            clicked()
        }
    }

    implicitWidth: iconWidth
    implicitHeight: iconHeight
    activeFocusOnTab: true
    opacity: enabled ? 1 : 0.25

    Keys.onPressed: {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (!event.isAutoRepeat || autoRepeat)
            clicked()
    }

    Image {
        id: icon

        anchors.centerIn: parent
        width: button.iconWidth
        height: button.iconHeight
        sourceSize: Qt.size(button.iconWidth, button.iconHeight)
        source: button.iconSource
        fillMode: Image.PreserveAspectFit
        visible: false
    }

    ColorOverlay {
        anchors.fill: icon
        source: icon
        color: area.pressed ? Qt.darker(button.iconColor, 1.6) : button.iconColor
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 5
        color: "transparent"
        border.width: 2
        border.color: "#36C8FF"
        visible: button.activeFocus
    }

    Timer {
        id: repeat

        interval: 300
        repeat: true
        onTriggered: {
            interval = 100
            button._catchUpRepeats()
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        anchors.margins: -6
        onPressed: {
            button._pressTime = Date.now()
            button._repeats = 0
            if (button.autoRepeat) {
                repeat.interval = 300
                repeat.start()
            }
        }
        onReleased: {
            repeat.stop()
            button.released()
            if (containsMouse) {
                if (button.autoRepeat)
                    button._catchUpRepeats()
                button.clicked()
            }
        }
        onCanceled: {
            repeat.stop()
            button.canceled()
        }
    }
}
