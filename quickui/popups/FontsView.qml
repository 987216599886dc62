import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// The font chooser of titles and drawn texts: the system's fonts ("Fonts": one row per family and style, drawn in
// that font, under the family's header, which stays at the top while its rows scroll) and the user's own ("My
// Fonts": family and style above the file name). The current font (fontName, fontStyle) carries a check mark and
// is scrolled into view when the view opens, on the tab that holds it. A tap chooses a row: fontSelected(name,
// style). With no fonts of their own the users are told how to install some (howToInstallUserFonts).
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

    signal fontSelected(string name, string style)
    signal howToInstallUserFonts()

    function _select(user, index, name, style) {
        selectedUserFontIndex = user ? index : -1
        selectedSystemFontIndex = user ? -1 : index
        fontName = name
        fontStyle = style
        fontSelected(name, style)
    }

    function _joined(name, style) {
        return style === "" ? name : name + "-" + style
    }

    function reloadUserFonts() {
        reloadingFonts = true
        reload.start()
    }

    objectName: "fontsView"
    Component.onCompleted: Qt.callLater(function () {
        var row = userModel.findFont(view.fontName, view.fontStyle)
        if (row >= 0) {
            view.userFonts = true
            view.selectedUserFontIndex = row
            userList.positionViewAtIndex(row, ListView.Center)
            return
        }
        row = systemModel.findFont(view.fontName, view.fontStyle)
        if (row >= 0) {
            view.selectedSystemFontIndex = row
            systemList.positionViewAtIndex(row, ListView.Center)
        }
    })

    SystemFontsModel {
        id: systemModel
    }

    UserFontsModel {
        id: userModel
    }

    Timer {
        id: reload

        interval: 300
        onTriggered: {
            userModel.refresh()
            view.reloadingFonts = false
            view.selectedUserFontIndex = userModel.findFont(view.fontName, view.fontStyle)
        }
    }

    Row {
        id: tabs

        spacing: 20
        height: 30

        Repeater {
            model: [qsTr("Fonts"), qsTr("My Fonts")]

            Text {
                objectName: index === 0 ? "fontsTabSystem" : "fontsTabUser"
                text: modelData
                color: (index === 1) === view.userFonts ? "#36C8FF" : "white"
                font.pixelSize: app.devicePad ? 15 : 13
                height: tabs.height
                verticalAlignment: Text.AlignVCenter

                TapHandler {
                    onTapped: view.userFonts = index === 1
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
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Rectangle {
            width: systemList.width
            height: 24
            color: "#1f2023"

            Text {
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                text: section
                color: "#8f8f8f"
                font.pixelSize: 12
            }
        }
        delegate: Rectangle {
            width: systemList.width
            height: metrics.popupFontsListViewRowHeight()
            color: index === view.selectedSystemFontIndex ? view.selectedBackColor : "transparent"

            Text {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 50
                elide: Text.ElideRight
                text: view._joined(familyName, styleName)
                color: "white"
                font.family: familyName
                font.styleName: styleName
                font.pixelSize: app.devicePad ? 17 : 15
            }

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "qrc:/images/font_checkmark"
                visible: index === view.selectedSystemFontIndex
            }

            TapHandler {
                onTapped: view._select(false, index, familyName, styleName)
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
            width: userList.width
            height: metrics.popupFontsListViewUserFontsRowHeight()
            color: index === view.selectedUserFontIndex ? view.selectedBackColor : "transparent"

            Column {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 50

                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: view._joined(familyName, styleName)
                    color: "white"
                    font.family: familyName
                    font.styleName: styleName
                    font.pixelSize: app.devicePad ? 17 : 15
                }

                Text {
                    width: parent.width
                    elide: Text.ElideMiddle
                    text: fileName
                    color: "#8f8f8f"
                    font.pixelSize: 11
                }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#2C2E32"
            }

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "qrc:/images/font_checkmark"
                visible: index === view.selectedUserFontIndex
            }

            TapHandler {
                onTapped: view._select(true, index, familyName, styleName)
            }
        }
        footer: Item {
            width: userList.width
            height: userList.count > 0 ? 44 : 0
            visible: userList.count > 0

            Row {
                anchors.centerIn: parent
                spacing: 6

                Image {
                    width: 18
                    height: 18
                    sourceSize: Qt.size(18, 18)
                    source: "qrc:/images/reload_fonts"
                }

                Text {
                    text: qsTr("Reload My Fonts")
                    color: "white"
                    font.pixelSize: 13
                }
            }

            TapHandler {
                onTapped: view.reloadUserFonts()
            }
        }
    }

    Column {
        anchors.centerIn: userList
        spacing: 10
        visible: view.userFonts && userList.count === 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No fonts")
            color: "#8f8f8f"
            font.pixelSize: 15
        }

        Text {
            objectName: "howToInstallFonts"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("How to install fonts?")
            color: "#36C8FF"
            font.pixelSize: 13
            font.underline: true

            TapHandler {
                onTapped: view.howToInstallUserFonts()
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: view.reloadingFonts
        visible: running
    }
}
