import QtQuick 2.15
import QtQuick.Controls 2.15

// The application's navigation bar with its standard items: on the left the menu, back or archive-folder button;
// on the right "Edit", "Done" or the editor's tools (play or pause, share, settings, undo). Each button raises its
// signal; the settings button passes itself, so that a popup can point at it.
NaviBar {
    id: bar

    signal naviBarMenuButtonClicked()
    signal naviBarBackButtonClicked()
    signal naviBarArchiveFolderButtonClicked()
    signal naviBarEditButtonClicked()
    signal naviBarDoneButtonClicked()
    signal naviBarPlayPauseButtonClicked()
    signal naviBarShareButtonClicked()
    signal naviBarSettingsButtonClicked(var button)
    signal naviBarUndoButtonClicked()

    function showLeftItemAsEmpty(animated) { changeLeftItem(null, animated) }
    function showLeftItemAsDefault(animated) { changeLeftItem(menuButton, animated) }
    function showLeftItemAsBack(animated) { changeLeftItem(backButton, animated) }
    function showLeftItemAsArchiveFolder(animated) { changeLeftItem(archiveFolderButton, animated) }
    function showRightItemAsEmpty(animated) { changeRightItem(null, animated) }
    function showRightItemAsEdit(animated) { changeRightItem(editButton, animated) }
    function showRightItemAsDone(animated) { changeRightItem(doneButton, animated) }
    function showRightItemAsEditorTools(animated) { changeRightItem(editorTools, animated) }

    function updateRightItemAsEdit() {
        var item = currentRightItem()
        if (item && item.isEditButton)
            item.text = Qt.binding(function () { return qsTr("Edit") })
    }

    function updatePlayPauseToolButton(playing) {
        var item = currentRightItem()
        if (item && item.isEditorTools)
            item.playing = playing
    }

    function setPlayPauseToolButtonEnabled(enabled) {
        var item = currentRightItem()
        if (item && item.isEditorTools)
            item.playPauseEnabled = enabled
    }

    // The editor tools' undo button while they are shown, else null.
    function editorUndoButton() {
        var item = currentRightItem()
        return item && item.isEditorTools ? item.undoButton : null
    }

    function setUndoToolButtonEnabled(enabled) {
        var item = currentRightItem()
        if (item && item.isEditorTools)
            item.undoEnabled = enabled
    }

    Component {
        id: menuButton

        NaviIconButton {
            objectName: "naviMenuButton"
            icon.source: "qrc:/images/navi_menu.svg"
            onClicked: bar.naviBarMenuButtonClicked()
        }
    }

    Component {
        id: backButton

        NaviIconButton {
            objectName: "naviBackButton"
            icon.source: "qrc:/images/navi_back.svg"
            rotation: LayoutMirroring.enabled ? 180 : 0
            onClicked: bar.naviBarBackButtonClicked()
        }
    }

    Component {
        id: archiveFolderButton

        NaviIconButton {
            objectName: "naviArchiveFolderButton"
            icon.source: "qrc:/images/navi_archive_folder.svg"
            icon.width: 27
            icon.height: 27
            onClicked: bar.naviBarArchiveFolderButtonClicked()
        }
    }

    Component {
        id: editButton

        NaviTextButton {
            readonly property bool isEditButton: true

            objectName: "naviEditButton"
            text: qsTr("Edit")
            onClicked: bar.naviBarEditButtonClicked()
        }
    }

    Component {
        id: doneButton

        NaviTextButton {
            id: done

            objectName: "naviDoneButton"
            implicitHeight: 30
            leftPadding: 10
            rightPadding: 10
            text: qsTr("Done")
            background: Rectangle {
                radius: 5
                color: done.down ? Qt.darker("#36C8FF", 1.3) : "#36C8FF"
                border.width: done.visualFocus ? 2 : 0
                border.color: "white"
            }
            onClicked: bar.naviBarDoneButtonClicked()
        }
    }

    Component {
        id: editorTools

        Row {
            id: tools

            readonly property bool isEditorTools: true
            readonly property alias undoButton: undoButton
            property bool playing: false
            property bool playPauseEnabled: true
            property bool undoEnabled: true

            objectName: "naviEditorTools"
            layoutDirection: Qt.RightToLeft
            spacing: app.devicePad ? 15 : 10

            NaviIconButton {
                objectName: "naviPlayPauseButton"
                icon.source: tools.playing ? "qrc:/images/navi_pause.svg" : "qrc:/images/navi_play.svg"
                enabled: tools.playPauseEnabled
                opacity: enabled ? 1 : 0.3
                onClicked: bar.naviBarPlayPauseButtonClicked()
            }
            NaviIconButton {
                objectName: "naviShareButton"
                icon.source: "qrc:/images/navi_share.svg"
                onClicked: bar.naviBarShareButtonClicked()
            }
            NaviIconButton {
                id: settingsButton

                objectName: "naviSettingsButton"
                icon.source: "qrc:/images/navi_settings.svg"
                onClicked: bar.naviBarSettingsButtonClicked(settingsButton)
            }
            NaviIconButton {
                id: undoButton

                objectName: "naviUndoButton"
                icon.source: "qrc:/images/navi_undo.svg"
                enabled: tools.undoEnabled
                opacity: enabled ? 1 : 0.3
                onClicked: bar.naviBarUndoButtonClicked()
            }
        }
    }
}
