import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import com.korvane.qml.avtypes 1.0
import "customs"
import "later.js" as Later

// The frame of the file lists of the working directory (local files, archives): a navigation bar with "Edit" (while
// the list has rows), "Done" while editing and "Cancel" otherwise; a search bar whose words narrow the list; the
// rows (each subclass gives its own row); an empty-list text with a link; and a round "+" button that adds files
// through the desktop's file dialog, copying them into the working directory. A press on the bar or the list takes
// the focus from the search field; a tap on the bar scrolls to the top. The list is read again when the
// application comes back to the foreground and when files were added.
PopupView {
    id: popup

    property string title: ""
    property bool editing: false
    property alias searchKeywords: filesModel.searchKeywords
    property alias searchPlaceholder: search.placeholderText
    property alias filter: filesModel.filter
    property alias matchAllKeywords: filesModel.matchAllKeywords
    property alias rowDelegate: list.delegate
    property string emptyTitle: ""
    property string emptyDetail: ""
    property string emptyLink: ""
    property string addDialogTitle: ""
    property var addDialogFilters: []
    readonly property alias filesModel: filesModel
    readonly property alias listView: list
    readonly property int _barHeight: app.devicePad ? 64 : _portrait ? 64 : 44

    signal canceled()
    signal emptyLinkActivated()

    function scrollsToTop() {
        scrollAnimation.to = list.originY
        scrollAnimation.restart()
    }

    function refresh() {
        filesModel.refresh()
    }

    function _showMenu(row, position, title, commands, handler) {
        var menu = menuComponent.createObject(popup.contentItem, { title: title })
        for (var i = 0; i < commands.length; ++i)
            menu.addCommand(commands[i].id, commands[i].text)
        menu.commandClicked.connect(handler)
        var p = row.mapToItem(popup.contentItem, position.x, position.y)
        menu.x = p.x
        menu.y = p.y
        menu.open()
        return menu
    }

    function _updateBar() {
        bar.changeTitle(title, false)
        bar.changeLeftItem(editing ? doneButton : list.count > 0 ? editButton : null, false)
        bar.changeRightItem(editing ? null : cancelButton, false)
    }

    onEditingChanged: _updateBar()
    Component.onCompleted: {
        filesModel.refresh()
        _updateBar()
    }

    Connections {
        target: list

        function onCountChanged() { popup._updateBar() }
    }

    Connections {
        target: app

        function onAppBringToForeground() { filesModel.refresh() }
        function onCopyFilesIntoAppCompleted(n) {
            app.showTextMessage(qsTr("%1 file(s) added").arg(n), 2000)
            filesModel.refresh()
        }
    }

    LocalFilesModel {
        id: filesModel
    }

    NumberAnimation {
        id: scrollAnimation

        target: list
        property: "contentY"
        duration: 500
        easing.type: Easing.InOutQuad
    }

    Component {
        id: editButton

        NaviTextButton {
            objectName: "filesEdit"
            text: qsTr("Edit")
            onClicked: popup.editing = true
        }
    }

    Component {
        id: doneButton

        NaviTextButton {
            objectName: "filesDone"
            text: qsTr("Done")
            onClicked: popup.editing = false
        }
    }

    Component {
        id: cancelButton

        NaviTextButton {
            objectName: "filesCancel"
            text: qsTr("Cancel")
            onClicked: popup.canceled()
        }
    }

    Component {
        id: menuComponent

        TextPopupMenu {
            objectName: "filesMenu"
        }
    }

    FileDialog {
        id: addDialog

        title: popup.addDialogTitle
        nameFilters: popup.addDialogFilters
        selectMultiple: true
        onAccepted: {
            var urls = []
            for (var i = 0; i < fileUrls.length; ++i)
                urls.push(fileUrls[i].toString())
            var application = app
            Later.after(popup, 200, function () { application.copyFilesIntoApp(urls) })
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "filesBar"
            anchors.topMargin: 0
            height: popup._barHeight
            onNaviBarClicked: popup.scrollsToTop()

            TapHandler {
                onPressedChanged: if (pressed) search.dropFocus()
            }
        }

        SearchBar {
            id: search

            objectName: "filesSearch"
            anchors.top: bar.bottom
            width: parent.width
            onTextEdited: filesModel.searchKeywords = text
        }

        ListView {
            id: list

            objectName: "filesList"
            anchors.top: search.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: filesModel
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            TapHandler {
                onPressedChanged: if (pressed) search.dropFocus()
            }

            remove: Transition {
                NumberAnimation { property: "opacity"; to: 0; duration: app.animationEnabled ? 250 : 0 }
            }
            removeDisplaced: Transition {
                NumberAnimation { property: "y"; duration: app.animationEnabled ? 250 : 0 }
            }
        }

        Column {
            objectName: "filesEmpty"
            anchors.centerIn: list
            width: list.width - 40
            spacing: 12
            visible: list.count === 0

            Text {
                width: parent.width
                text: popup.emptyTitle
                color: "#aaaaaa"
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                width: parent.width
                visible: popup.emptyDetail !== ""
                text: popup.emptyDetail
                color: "#aaaaaa"
                font.pixelSize: 14
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Text {
                objectName: "filesEmptyLink"
                width: parent.width
                visible: popup.emptyLink !== ""
                text: popup.emptyLink
                color: "#05a5da"
                font.pixelSize: 15
                font.underline: linkArea.containsMouse
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter

                MouseArea {
                    id: linkArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: popup.emptyLinkActivated()
                }
            }
        }

        RoundButton {
            objectName: "filesAdd"
            anchors.right: parent.right
            anchors.rightMargin: (app.devicePad ? 30 : 15) + screenObserver.safeAreaRightMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: app.devicePad ? 30 : 15 + screenObserver.safeAreaBottomMargin
            width: 40
            height: 40
            visible: !popup.editing
            // The desktop's file dialog takes no folder given before it is shown (it would start where the process
            // was started): it is sent to the home folder once open.
            onClicked: {
                addDialog.open()
                addDialog.folder = addDialog.shortcuts.home
            }

            background: Rectangle {
                radius: width / 2
                color: parent.down ? Qt.darker("#36C8FF", 1.3) : "#36C8FF"
                border.width: parent.visualFocus ? 2 : 0
                border.color: "white"
            }

            contentItem: Text {
                text: "+"
                color: "white"
                font.pixelSize: 28
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
