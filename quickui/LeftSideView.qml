import QtQuick 2.15
import QtQuick.Controls 2.15

// The side menu: the logo and version under a black header, then the commands. A tap, or Enter on the row the
// arrows moved to (once takeKeyboard gave it the keyboard), raises commandTriggered with the row's command.
Rectangle {
    id: side

    enum LeftSideMenuCommandId {
        SettingsCommandId = 101,
        ArchivesCommandId = 102,
        HelpCommandId = 103,
        FeedbackCommandId = 104,
        LocalFilesCommandId = 105
    }

    readonly property bool _phoneLandscape: !app.devicePad && parent && parent.width > parent.height

    signal commandTriggered(int cmdId)

    function _fillEntries() {
        entries.clear()
        entries.append({ title: qsTr("Settings"), cmdId: LeftSideView.SettingsCommandId, icon: "qrc:/images/leftside_settings.svg" })
        entries.append({ title: qsTr("Local Files"), cmdId: LeftSideView.LocalFilesCommandId, icon: "qrc:/images/leftside_local_files.svg" })
        entries.append({ title: qsTr("Help Center"), cmdId: LeftSideView.HelpCommandId, icon: "qrc:/images/leftside_help_support.svg" })
        entries.append({ title: qsTr("Feedback"), cmdId: LeftSideView.FeedbackCommandId, icon: "qrc:/images/leftside_feedback.svg" })
    }

    // The keyboard goes to the commands, the first one current.
    function takeKeyboard() {
        list.currentIndex = 0
        list.forceActiveFocus()
    }

    color: "#18191b"
    height: parent ? parent.height : 0

    Component.onCompleted: _fillEntries()

    Connections {
        target: app

        function onLanguageChanged() {
            side._fillEntries()
        }
    }

    ListModel {
        id: entries
    }

    Rectangle {
        id: strip

        width: parent.width
        height: screenObserver.safeAreaTopMargin + 18
        color: "black"
    }

    Rectangle {
        id: header

        anchors.top: strip.bottom
        width: parent.width
        height: parent.width * 9 / 16
        color: "black"

        Image {
            anchors.fill: parent
            anchors.margins: 10
            anchors.bottomMargin: 10 + version.height + 10
            source: "qrc:/images/app_logo.svg"
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            id: version

            objectName: "leftSideVersion"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: parent.width
            height: 30
            text: "V" + util.appVersionString()
            color: "white"
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ListView {
        id: list

        objectName: "leftSideList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: side._phoneLandscape ? 0 : Math.max(screenObserver.safeAreaBottomMargin, 10)
        width: parent.width
        clip: true
        model: entries
        currentIndex: -1
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        footer: Item { height: 20 }
        Keys.onReturnPressed: if (currentItem) currentItem.clicked()
        Keys.onEnterPressed: if (currentItem) currentItem.clicked()

        ScrollIndicator.vertical: ScrollIndicator {
            id: indicator

            objectName: "leftSideScrollIndicator"
            contentItem: Rectangle {
                implicitWidth: 4
                radius: 2
                color: "#101010"
                opacity: indicator.active ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 250 }
                }
            }
        }

        delegate: ItemDelegate {
            id: row

            objectName: "leftSideEntry" + model.cmdId
            width: ListView.view.width
            height: 50
            padding: 0
            hoverEnabled: true
            highlighted: ListView.isCurrentItem && list.activeFocus
            onClicked: side.commandTriggered(model.cmdId)

            background: Rectangle {
                color: row.down ? "#2c2e32" : row.highlighted ? "#26282c" : row.hovered ? "#1f2023" : "transparent"
            }

            contentItem: Item {
                Image {
                    id: icon

                    anchors.left: parent.left
                    anchors.leftMargin: screenObserver.safeAreaLeftMargin + 15
                    anchors.verticalCenter: parent.verticalCenter
                    width: 27
                    height: 27
                    sourceSize: Qt.size(27, 27)
                    source: model.icon
                }

                Text {
                    anchors.left: icon.right
                    anchors.leftMargin: 15
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.title
                    horizontalAlignment: Text.AlignLeft
                    color: "white"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
            }
        }
    }
}
