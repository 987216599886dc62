import QtQuick 2.15
import QtQuick.Controls 2.15
import "customs"

// The desktop editor's bar under the preview, 44 points high: the preview scale at the left (its menu offers 100 %,
// 75 %, 50 % and 25 %), play and pause in the middle, and at the right undo (while the bar is wider than 320
// points), the project settings (wider than 220) and export. Disabled buttons are drawn at a quarter of their
// opacity.
Item {
    id: bar

    property real previewScale: 1.0
    property bool playing: false
    property bool playPauseEnabled: true
    property bool undoEnabled: true
    // Off while a text entry, a drawing or a crop takes the preview over.
    property bool commandsEnabled: true
    readonly property alias undoButton: undoButton

    signal previewScaleChosen(real scale)
    signal playPauseClicked()
    signal undoClicked()
    signal settingsClicked(var button)
    signal shareClicked()

    function openScaleMenu() {
        const menu = scaleMenuComponent.createObject(Overlay.overlay)
        for (const percent of [100, 75, 50, 25])
            menu.addCommand(percent, percent + "%")
        menu.commandClicked.connect(function (percent) { bar.previewScaleChosen(percent / 100) })
        const p = scaleButton.mapToItem(Overlay.overlay, 0, 0)
        menu.x = p.x
        menu.y = Math.max(10, p.y - menu.height)
        menu.open()
    }

    objectName: "previewControlBar"
    implicitHeight: 44

    Button {
        id: scaleButton

        objectName: "previewScaleButton"
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 26
        leftPadding: 8
        rightPadding: 8
        text: Math.floor(bar.previewScale * 100) + "%"
        font.pixelSize: 13
        onClicked: bar.openScaleMenu()

        background: Rectangle {
            radius: 4
            color: scaleButton.down ? "#2C2E32" : "transparent"
            border.width: 1
            border.color: scaleButton.visualFocus ? "#36C8FF" : "#8a8a8a"
        }
        contentItem: Text {
            text: scaleButton.text
            font: scaleButton.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    NaviIconButton {
        objectName: "previewPlayPauseButton"
        anchors.centerIn: parent
        icon.source: bar.playing ? "qrc:/images/navi_pause.svg" : "qrc:/images/navi_play.svg"
        enabled: bar.playPauseEnabled && bar.commandsEnabled
        opacity: enabled ? 1 : 0.25
        onClicked: bar.playPauseClicked()
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        NaviIconButton {
            id: undoButton

            objectName: "previewUndoButton"
            visible: bar.width > 320
            icon.source: "qrc:/images/navi_undo.svg"
            enabled: bar.undoEnabled && bar.commandsEnabled
            opacity: enabled ? 1 : 0.25
            onClicked: bar.undoClicked()
        }
        NaviIconButton {
            id: settingsButton

            objectName: "previewSettingsButton"
            visible: bar.width > 220
            icon.source: "qrc:/images/navi_settings.svg"
            enabled: bar.commandsEnabled
            opacity: enabled ? 1 : 0.25
            onClicked: bar.settingsClicked(settingsButton)
        }
        NaviIconButton {
            objectName: "previewShareButton"
            icon.source: "qrc:/images/navi_share.svg"
            enabled: bar.commandsEnabled
            opacity: enabled ? 1 : 0.25
            onClicked: bar.shareClicked()
        }
    }

    Component {
        id: scaleMenuComponent

        TextPopupMenu {
            objectName: "previewScaleMenu"
            title: qsTr("Preview Scale")
            backColor: "#E6191A1C"
            selectedBackColor: "#2C2E32"
        }
    }
}
