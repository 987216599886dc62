import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "../customs"
import "../later.js" as Later

// The font chooser of titles: the system fonts ("Fonts", one row per family and style under the family's header)
// and the user's own ("My Fonts", with their file names), each row drawn in its font. A tap selects the row and
// raises fontSelected(name, style). The "+" button of My Fonts imports font files through the file dialog; once
// the copies are done the list is reloaded and "%n font(s) added" shown, and a file that is no readable font is
// refused with a message naming it. On creation the current font is looked up among the user's fonts first.
Item {
    id: view

    property string fontName: ""
    property string fontStyle: ""
    property Item popupParent: null
    property color selectedBackColor: "#2C2E32"
    property bool userFonts: false
    property int selectedSystemFontIndex: -1
    property int selectedUserFontIndex: -1
    property bool reloadingFonts: false
    readonly property alias systemFontsModel: systemModel
    readonly property alias userFontsModel: userModel

    signal fontSelected(string name, string style)
    signal howToInstallUserFonts()

    property bool _importing: false
    // The files of the working directory already refused before the import started: the import reports only its
    // own, and counts only its own against the files it copied.
    property var _refusedBefore: []

    function _select(user, index, name, style) {
        selectedUserFontIndex = user ? index : -1
        selectedSystemFontIndex = user ? -1 : index
        fontName = name
        fontStyle = style
        fontSelected(name, style)
    }

    function reloadFonts() {
        reloadingFonts = true
        Later.after(view, 300, function () {
            userModel.refresh()
            view.reloadingFonts = false
            view.selectedUserFontIndex = userModel.findFont(view.fontName, view.fontStyle)
        })
    }

    function _lookUp() {
        const user = userModel.findFont(fontName, fontStyle)
        if (user >= 0) {
            userFonts = true
            selectedUserFontIndex = user
            userList.positionViewAtIndex(user, ListView.Center)
            return
        }
        const system = systemModel.findFont(fontName, fontStyle)
        selectedSystemFontIndex = system
        if (system >= 0)
            systemList.positionViewAtIndex(system, ListView.Center)
    }

    implicitWidth: 320
    implicitHeight: metrics.popupFontsListViewHeight()

    SystemFontsModel { id: systemModel }
    UserFontsModel { id: userModel }

    Component.onCompleted: Qt.callLater(_lookUp)

    Connections {
        target: nativeUI

        function onShowWaitingHUD(text) { if (view._importing) app.showWaitingHUD(text) }
        function onHideWaitingHUD() { if (view._importing) app.hideWaitingHUD() }
        function onCloudSpaceUploadDownloadComplete(uploadOrDownload, fileNum) {
            if (!view._importing || uploadOrDownload)
                return
            view._importing = false
            if (fileNum <= 0)
                return
            const before = userModel.rowCount()
            userModel.refresh()
            view.selectedUserFontIndex = userModel.findFont(view.fontName, view.fontStyle)
            const rejected = app.rejectedUserFontFiles().filter(function (name) {
                return view._refusedBefore.indexOf(name) < 0
            })
            if (rejected.length > 0)
                app.showAlertMessage(qsTr("%1 cannot be read as a font and was not added.").arg(rejected.join(", ")),
                                     qsTr("Import Fonts"))
            const added = fileNum - rejected.length
            if (added > 0)
                app.showTextMessage(qsTr("%n font(s) added", "", added))
        }
    }

    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        height: 36

        Repeater {
            model: [qsTr("Fonts"), qsTr("My Fonts")]

            Text {
                objectName: "fontsTab" + index
                anchors.verticalCenter: parent.verticalCenter
                text: modelData
                color: (index === 1) === view.userFonts ? "#36C8FF" : "white"
                font.pixelSize: 15

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: view.userFonts = index === 1
                }
            }
        }
    }

    ListView {
        id: systemList

        objectName: "systemFontsList"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: !view.userFonts
        model: systemModel
        section.property: "familyName"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Rectangle {
            width: systemList.width
            height: 24
            color: "#191a1c"

            Text {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                text: section
                color: "#8f8f8f"
                font.pixelSize: 12
            }
        }
        delegate: Rectangle {
            objectName: "systemFont_" + model.familyName + "_" + model.styleName
            width: systemList.width
            height: metrics.popupFontsListViewRowHeight()
            color: index === view.selectedSystemFontIndex ? view.selectedBackColor : "transparent"

            Text {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                elide: Text.ElideRight
                text: model.familyName + " - " + model.styleName
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                color: "white"
                font.family: model.familyName
                font.styleName: model.styleName
                font.pixelSize: 15
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: index === view.selectedSystemFontIndex
                text: "\u2713"
                color: "#36C8FF"
                font.pixelSize: 16
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view._select(false, index, model.familyName, model.styleName)
            }
        }
    }

    ListView {
        id: userList

        objectName: "userFontsList"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        visible: view.userFonts
        model: userModel
        delegate: Rectangle {
            objectName: "userFont_" + model.familyName + "_" + model.styleName
            width: userList.width
            height: metrics.popupFontsListViewUserFontsRowHeight()
            color: index === view.selectedUserFontIndex ? view.selectedBackColor : "transparent"

            Column {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40

                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: model.familyName + "-" + model.styleName
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: model.familyName
                    font.styleName: model.styleName
                    font.pixelSize: 15
                }
                Text {
                    width: parent.width
                    elide: Text.ElideMiddle
                    text: model.fileName
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    color: "#8f8f8f"
                    font.pixelSize: 11
                }
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: index === view.selectedUserFontIndex
                text: "\u2713"
                color: "#36C8FF"
                font.pixelSize: 16
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#80656565"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view._select(true, index, model.familyName, model.styleName)
            }
        }
        footer: Item {
            width: userList.width
            height: 44
            visible: userList.count > 0

            TextButton {
                objectName: "reloadFontsButton"
                anchors.centerIn: parent
                text: qsTr("Reload My Fonts")
                onClicked: view.reloadFonts()
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: 8
            visible: userList.count === 0

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No fonts")
                color: "#8f8f8f"
                font.pixelSize: 15
            }
            Text {
                objectName: "howToInstallFontsLink"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("How to install fonts?")
                color: "#36C8FF"
                font.pixelSize: 13
                font.underline: true

                MouseArea {
                    anchors.fill: parent
                    onClicked: view.howToInstallUserFonts()
                }
            }
        }
    }

    // Imports font files through the file dialog.
    Rectangle {
        objectName: "importFontsButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: 44
        height: 44
        radius: 22
        color: importArea.pressed ? "#2a9ccc" : "#36C8FF"
        visible: view.userFonts

        Text {
            anchors.centerIn: parent
            text: "+"
            color: "white"
            font.pixelSize: 26
        }
        MouseArea {
            id: importArea

            anchors.fill: parent
            onClicked: {
                view._refusedBefore = app.rejectedUserFontFiles()
                view._importing = true
                nativeUI.importFromCloudSpace(2)
            }
        }
    }

    // The list is being reloaded.
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        visible: view.reloadingFonts

        BusyIndicator {
            anchors.centerIn: parent
            running: view.reloadingFonts
        }
    }
}
