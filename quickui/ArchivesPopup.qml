import QtQuick 2.15
import QtQuick.Controls 2.15

// The project archives in the working directory, newest first, narrowed to the names that hold every search word.
// A tap offers to unarchive the archive, to show it in the file manager or to save a copy where the user chooses;
// while editing, each row has a "Delete" button that removes the file at once. "+" brings archives in: the USB
// transfer guide, the Wi-Fi transfer of archives only, or archives chosen in the file dialog.
FileListPopup {
    id: popup

    signal readMoreAboutArchives()
    signal unarchiveProject(string file)

    title: qsTr("Archives")
    searchPlaceholder: qsTr("Search archives")
    filter: "*." + util.archiveProjectFileExtension()
    matchAllKeywords: true
    emptyTitle: qsTr("No archives")
    emptyLink: qsTr("How to export and import movie projects?")
    addMenuTitle: qsTr("Add Archives")
    transferArchives: true
    importFilterType: 1
    onEmptyLinkActivated: readMoreAboutArchives()

    rowDelegate: ItemDelegate {
        id: row

        required property int index
        required property string name
        required property string dateTime
        required property date modified
        required property var size

        objectName: "archiveRow_" + name
        width: ListView.view.width
        height: 60
        padding: 0
        hoverEnabled: true
        highlighted: ListView.isCurrentItem && ListView.view.activeFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: {
            if (popup.editing)
                return
            var path = popup.filesModel.getFullPathAtIndex(index)
            var position = Qt.point(row.pressX, row.pressY)
            popup._showMenu(row, position, qsTr("Open Archive"),
                            [{ id: 1, text: qsTr("Unarchive Project") }, { id: 2, text: qsTr("Open in...") },
                             { id: 3, text: qsTr("Save a Copy...") }],
                            function (cmdId) {
                                if (cmdId === 1) {
                                    popup.unarchiveProject(path)
                                } else if (cmdId === 3) {
                                    popup.exportFile(path)
                                } else {
                                    var p = row.mapToItem(null, position.x, position.y)
                                    nativeUI.shareFile(path, Qt.rect(p.x, p.y, 1, 1))
                                }
                            })
        }

        background: Rectangle {
            color: row.down ? "#2C2E32" : row.highlighted ? "#26282c" : row.hovered ? "#222327" : "transparent"
        }

        contentItem: Item {
            Image {
                id: icon

                anchors.left: parent.left
                anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                sourceSize: Qt.size(36, 36)
                source: "qrc:/images/archives_archive"
            }

            Column {
                anchors.left: icon.right
                anchors.leftMargin: 12
                anchors.right: trailing.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Text {
                    objectName: "archiveRowName"
                    width: parent.width
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15
                    elide: Text.ElideMiddle
                }

                // Its date and time of day: "Today 14:05".
                Text {
                    objectName: "archiveRowDate"
                    anchors.left: parent.left
                    text: row.dateTime + " " + row.modified.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                    color: "#656565"
                    font.pixelSize: 11
                }
            }

            Item {
                id: trailing

                anchors.right: parent.right
                anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
                height: parent.height
                width: popup.editing ? deleteButton.width : sizeText.width

                Text {
                    id: sizeText

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !popup.editing
                    text: util.fileSizeString(row.size)
                    color: "#656565"
                    font.pixelSize: 11
                }

                DeleteRowButton {
                    id: deleteButton

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: popup.editing
                    onClicked: popup.filesModel.deleteFileAtIndex(row.index)
                }
            }
        }
    }
}
