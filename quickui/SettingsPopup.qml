import QtQuick 2.15
import QtQuick.Controls 2.15
import "customs"

// The settings panel: language, the editor layout of a tablet, the default durations of new pictures, texts and
// drawings, remembered segment properties (and their reset), alignment guides and hardware acceleration. Changes
// take effect at once through `settings`; "Done" writes them to the settings store and raises finished().
PopupView {
    id: popup

    signal finished()

    readonly property var languageCodes: ["ar", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
                                          "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
    readonly property int _barHeight: app.devicePad || _portrait ? 64 : 44
    property string _languageText: ""

    function _refreshLanguageText() {
        _languageText = settings.getLanguageDisplayText(settings.getCurrentLanguage())
    }

    function _openMenu(row, position, commands, handler) {
        var menu = menuComponent.createObject(popup.contentItem)
        for (var i = 0; i < commands.length; ++i)
            menu.addCommand(i, commands[i].text)
        menu.commandClicked.connect(function (cmdId) { handler(commands[cmdId].value) })
        var p = row.mapToItem(popup.contentItem, position.x, position.y)
        var bottom = app.rootView ? popup.contentItem.mapFromItem(app.rootView, 0, app.rootView.height).y - 10
                                  : popup.contentItem.height - 10
        menu.height = Math.min(menu.implicitHeight, bottom - p.y)
        menu.x = p.x
        menu.y = p.y
        menu.open()
    }

    function _chooseLanguage(row, position) {
        var commands = []
        for (var i = 0; i < languageCodes.length; ++i)
            commands.push({ text: settings.getLanguageDisplayText(languageCodes[i]), value: languageCodes[i] })
        _openMenu(row, position, commands, function (code) {
            if (code === settings.getCurrentLanguage())
                return
            settings.language = code
            popup._refreshLanguageText()
            app.switchLanguage()
        })
    }

    function _resetUserHabits() {
        var answer = nativeUI.showMessageDialog("", qsTr("Do you really want to reset the saved segment properties?"),
                                                qsTr("OK"), qsTr("Cancel"), "")
        if (answer === 1) {
            settings.resetUserHabits()
            app.showTextMessage(qsTr("Segment properties reset successfully"))
        }
    }

    Component.onCompleted: {
        _refreshLanguageText()
        bar.changeTitle(qsTr("Settings"), false)
        bar.changeRightItem(doneButton, false)
    }

    Connections {
        target: app

        function onLanguageChanged() {
            bar.changeTitle(qsTr("Settings"), false)
            bar.changeRightItem(doneButton, false)
            popup._refreshLanguageText()
        }
    }

    Component {
        id: doneButton

        NaviTextButton {
            objectName: "settingsDone"
            text: qsTr("Done")
            onClicked: {
                settings.save()
                popup.finished()
            }
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "settingsMenu"
        }
    }

    component Separator: Rectangle {
        x: 15 + screenObserver.safeAreaLeftMargin
        width: parent.width - x
        height: 1
        color: "#2C2E32"
    }

    component DurationRow: Item {
        id: durationRow

        property string title: ""
        property real value: 2

        signal moved(real value)

        width: parent.width
        height: 80

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
            anchors.right: valueText.left
            y: 14
            text: durationRow.title
            horizontalAlignment: Text.AlignLeft
            color: "white"
            font.pixelSize: 15
            elide: Text.ElideRight
        }

        Text {
            id: valueText

            anchors.right: parent.right
            anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
            y: 14
            //: A default duration in seconds, such as "2.0s".
            text: qsTr("%1s").arg(durationRow.value.toFixed(1))
            color: "#A2A2A2"
            font.pixelSize: 15
        }

        CustomHorizontalSlider {
            objectName: durationRow.objectName + "Slider"
            anchors.left: parent.left
            anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
            anchors.right: parent.right
            anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
            y: 44
            height: 26
            from: 0.1
            to: 10.0
            stepSize: 0.1
            value: durationRow.value
            onMoved: durationRow.moved(value)
        }
    }

    component SwitchRow: SettingsRow {
        id: switchRow

        property bool on: false

        signal toggledTo(bool on)

        onClicked: toggledTo(!on)

        CustomSwitch {
            objectName: switchRow.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.NoFocus
            checked: switchRow.on
            onToggled: {
                switchRow.toggledTo(checked)
                checked = Qt.binding(function () { return switchRow.on })
            }
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "settingsBar"
            anchors.topMargin: 0
            height: popup._barHeight
        }

        Flickable {
            id: scroll

            objectName: "settingsScroll"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: column

                width: scroll.width

                SettingsRow {
                    id: languageRow

                    objectName: "languageRow"
                    title: qsTr("Language")
                    trailingRoom: languageValue.width + 30
                    // At the point the row was pressed.
                    onClicked: popup._chooseLanguage(languageRow, Qt.point(pressX, pressY))

                    Text {
                        id: languageValue

                        objectName: "languageValue"
                        anchors.right: parent.right
                        anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
                        anchors.verticalCenter: parent.verticalCenter
                        text: popup._languageText
                        color: "#A2A2A2"
                        font.pixelSize: 15
                    }
                }
                Separator {}

                SettingsRow {
                    id: layoutRow

                    objectName: "editorLayoutRow"
                    visible: app.devicePad
                    height: visible ? 80 : 0
                    title: qsTr("Video Editor UI Layout")
                    onClicked: popup._openMenu(layoutRow, Qt.point(layoutRow.width / 2, layoutRow.height / 2),
                                               //: The editor's two layouts: Desktop (preview, media and inspector side by
                                               //: side) and Classic (the tools in the navigation bar).
                                               [{ text: qsTr("Desktop"), value: 1 }, { text: qsTr("Classic"), value: 0 }],
                                               function (value) { settings.videoEditorUI = value })

                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
                        anchors.verticalCenter: parent.verticalCenter
                        text: settings.videoEditorUI === 1 ? qsTr("Desktop") : qsTr("Classic")
                        color: "#A2A2A2"
                        font.pixelSize: 15
                    }
                }
                Separator { visible: app.devicePad }

                DurationRow {
                    objectName: "photoDuration"
                    title: qsTr("Default Photo Duration")
                    value: settings.photoDuration
                    onMoved: settings.photoDuration = value
                }
                DurationRow {
                    objectName: "textDuration"
                    title: qsTr("Default Text Duration")
                    value: settings.textDuration
                    onMoved: settings.textDuration = value
                }
                DurationRow {
                    objectName: "drawingDuration"
                    title: qsTr("Default Self-Drawing Duration")
                    value: settings.drawingDuration
                    onMoved: settings.drawingDuration = value
                }
                Separator {}

                SwitchRow {
                    objectName: "applyUserHabits"
                    title: qsTr("Auto Save/Apply Segment Properties")
                    detail: qsTr("Save segment properties and apply to the newly added segments")
                    on: settings.applyUserHabits
                    onToggledTo: settings.applyUserHabits = on
                }

                SettingsRow {
                    objectName: "resetUserHabitsRow"
                    height: 50
                    title: qsTr("Reset Saved Segment Properties")
                    onClicked: popup._resetUserHabits()
                }
                Separator {}

                SwitchRow {
                    objectName: "autoDragDropAlign"
                    title: qsTr("Auto Align When Moving Objects")
                    detail: qsTr("Show guides when moving object to center/edges and use haptic feedback when snapping to guides.")
                    on: settings.autoDragDropAlign
                    onToggledTo: settings.autoDragDropAlign = on
                }
                Separator {}

                SwitchRow {
                    objectName: "hardwareCodec"
                    title: qsTr("Hardware Acceleration")
                    detail: on ? qsTr("Enabled: high performance, loss compatibility")
                               : qsTr("Disabled: better compatibility, loss performance")
                    on: settings.hardwareCodec
                    onToggledTo: settings.hardwareCodec = on
                }
                Separator {}

                Item { width: 1; height: Math.max(10, screenObserver.safeAreaBottomMargin) }
            }
        }
    }
}
