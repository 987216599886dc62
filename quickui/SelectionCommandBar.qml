import QtQuick 2.15

// The command bar of the timeline's selection modes, centred at the bottom of the editor above the bottom safe area
// (at least 10 points): a translucent rounded panel with an optional title line over a row of text buttons parted by
// thin lines. `commands` lists {cmdId, text, bold}; `enabledCommands` maps a command to false to disable it (drawn at
// half opacity). popup() fades the bar in while it slides up into place over 200 ms. A button reports
// commandClicked(cmdId).
Rectangle {
    id: bar

    property var commands: []
    property var enabledCommands: ({})
    property string title: ""
    readonly property real _horizontalPadding: 30
    readonly property real _verticalPadding: app.devicePad ? 20 : 10
    readonly property real _bottom: Math.max(screenObserver.safeAreaBottomMargin, 10)
    property real _slide: 0

    signal commandClicked(int cmdId)

    function popup() {
        _slide = height
        opacity = 0
        appear.restart()
    }

    function commandButton(cmdId) {
        for (let i = 0; i < buttons.count; ++i) {
            const item = buttons.itemAt(i)
            if (item && item.cmdId === cmdId)
                return item
        }
        return null
    }

    color: "#80000000"
    radius: 10
    width: content.width + 2 * _horizontalPadding
    height: content.height + 2 * _verticalPadding
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - _bottom + _slide : 0
    z: 20

    Column {
        id: content

        anchors.centerIn: parent
        spacing: 6

        Text {
            objectName: "selectionBarTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: bar.title
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 14
            visible: text !== ""
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                id: buttons

                model: bar.commands

                Row {
                    readonly property int cmdId: modelData.cmdId
                    readonly property alias button: button

                    Rectangle {
                        width: 1
                        height: button.height
                        color: "white"
                        opacity: 0.3
                        visible: index > 0
                    }

                    NaviTextButton {
                        id: button

                        objectName: "selectionCommand" + modelData.cmdId
                        text: modelData.text
                        font.pixelSize: 15
                        font.bold: modelData.bold === true
                        leftPadding: 15
                        rightPadding: 15
                        enabled: bar.enabledCommands[modelData.cmdId] !== false
                        onClicked: bar.commandClicked(modelData.cmdId)
                    }
                }
            }
        }
    }

    ParallelAnimation {
        id: appear

        NumberAnimation {
            target: bar
            property: "opacity"
            to: 1
            duration: app.animationEnabled ? 200 : 0
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: bar
            property: "_slide"
            to: 0
            duration: app.animationEnabled ? 200 : 0
            easing.type: Easing.InOutQuad
        }
    }
}
