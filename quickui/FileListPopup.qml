import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "customs"

// The frame of the file lists of the working directory (local files, archives): a navigation bar with "Edit" (while
// the list has rows), "Done" while editing and "Cancel" otherwise; a search bar whose words narrow the list; the
// rows (each subclass gives its own row); an empty-list text with a link; and a round "+" button whose menu adds
// files: the USB transfer guide, the Wi-Fi transfer screen (for archives only when transferArchives is set) and the
// import through the file dialog (nativeUI.importFromCloudSpace with importFilterType), which copies the chosen
// files into the working directory. A press on the bar or the list takes the focus from the search field; a tap on
// the bar scrolls to the top. The list is read again when the application comes back to the foreground, when files
// were added and when a transfer screen closes.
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
    property string addMenuTitle: ""
    property bool transferArchives: false
    property int importFilterType: 0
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

    // A row's "Save a Copy..." command: the file dialog saves a copy where the user chooses.
    function exportFile(path) {
        nativeUI.uploadToCloudSpace(path)
    }

    function _showAddMenu(button) {
        var menu = _showMenu(button, Qt.point(button.width / 2, 0), addMenuTitle,
                             [{ id: 1, text: qsTr("USB Transfer") }, { id: 2, text: qsTr("Wi-Fi Transfer") },
                              { id: 3, text: qsTr("Import Files...") }],
                             function (cmdId) {
                                 if (cmdId === 1)
                                     popup._openTransfer(usbTransferComponent)
                                 else if (cmdId === 2)
                                     popup._openTransfer(wifiTransferComponent)
                                 else
                                     nativeUI.importFromCloudSpace(popup.importFilterType)
                             })
        menu.objectName = "filesAddMenu"
        // Above the button, inside the popup.
        menu.x = Math.max(0, Math.min(menu.x - menu.width / 2, popup.contentItem.width - menu.width))
        menu.y = Math.max(0, menu.y - menu.height)
    }

    // The transfer screen lives beside the popup (on the root view) and may outlast it, as when the application
    // quits with the screen open: the list is read again only while it still exists.
    property var _transfer: null

    function _openTransfer(component) {
        var transfer = component.createObject(app.rootView)
        _transfer = transfer
        transfer.closed.connect(function () {
            if (popup && popup._transfer === transfer)
                popup._transfer = null
            if (filesModel)
                filesModel.refresh()
            transfer.destroy()
        })
        transfer.open()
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
    Component.onDestruction: {
        if (_transfer)
            _transfer.close()
    }

    Connections {
        target: list

        function onCountChanged() { popup._updateBar() }
    }

    Connections {
        target: app

        function onAppBringToForeground() { filesModel.refresh() }
        function onCopyFilesIntoAppCompleted(n) {
            app.showTextMessage(qsTr("%n file(s) added", "", n), 2000)
            filesModel.refresh()
        }
    }

    Connections {
        target: nativeUI

        function onShowWaitingHUD(text) { app.showWaitingHUD(text) }
        function onHideWaitingHUD() { app.hideWaitingHUD() }
        function onCloudSpaceUploadDownloadComplete(uploadOrDownload, fileNum) {
            if (uploadOrDownload || fileNum <= 0)
                return
            app.showTextMessage(qsTr("%n file(s) added", "", fileNum), 2000)
            filesModel.refresh()
        }
    }

    Component {
        id: usbTransferComponent

        USBTransferPopup {}
    }

    Component {
        id: wifiTransferComponent

        WifiTransferPopup {
            objectName: "wifiTransferPopup"
            transferArchives: popup.transferArchives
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
            id: addButton

            objectName: "filesAdd"
            anchors.right: parent.right
            anchors.rightMargin: (app.devicePad ? 30 : 15) + screenObserver.safeAreaRightMargin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: app.devicePad ? 30 : 15 + screenObserver.safeAreaBottomMargin
            width: 40
            height: 40
            visible: !popup.editing
            onClicked: popup._showAddMenu(addButton)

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
