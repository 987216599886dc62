import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "later.js" as Later

// The plain files of the working directory: media, fonts and project archives handed to the application or copied
// in. Each row shows its thumbnail cropped to 3:2, its name and size; a tap offers to unarchive an archive (a file
// whose last suffix is the archive extension, in any letter case), to show the file in the file manager and to save
// a copy where the user chooses. While
// editing, each row's "Delete" removes the file at once; a removed font leaves the font lists too.
FileListPopup {
    id: popup

    signal readMoreAboutLocalFiles()
    signal unarchiveProject(string file)

    // A file handed to the application: copied into the local files 200 ms later.
    function openExternalUrl(url) {
        if (url === "")
            return
        var application = app
        Later.after(popup, 200, function () { application.copyFilesIntoApp([url]) })
    }

    title: qsTr("Local Files")
    searchPlaceholder: qsTr("Search files")
    filter: "*"
    emptyTitle: qsTr("No files")
    emptyDetail: qsTr("All media files imported from other apps or computer are displayed here.")
    emptyLink: qsTr("Read more about local files")
    addMenuTitle: qsTr("Add Files")
    onEmptyLinkActivated: readMoreAboutLocalFiles()

    rowDelegate: ItemDelegate {
        id: row

        required property int index
        required property string name
        required property var size
        required property var img

        objectName: "fileRow_" + name
        width: ListView.view.width
        height: 72
        padding: 0
        hoverEnabled: true
        highlighted: ListView.isCurrentItem && ListView.view.activeFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: {
            if (popup.editing)
                return
            var path = popup.filesModel.getFullPathAtIndex(index)
            var commands = []
            if (popup.filesModel.isArchiveFileAtIndex(index))
                commands.push({ id: 1, text: qsTr("Unarchive Project") })
            commands.push({ id: 2, text: qsTr("Open in...") })
            commands.push({ id: 3, text: qsTr("Save a Copy...") })
            var position = Qt.point(row.pressX, row.pressY)
            popup._showMenu(row, position, qsTr("Open File"), commands, function (cmdId) {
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
            Rectangle {
                id: frame

                anchors.left: parent.left
                anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
                anchors.verticalCenter: parent.verticalCenter
                width: 78
                height: 52
                color: "#2C2E32"
                clip: true

                ImageView {
                    objectName: "fileThumbnail"
                    anchors.fill: parent
                    image: row.img
                    mode: ImageView.FILLMODE_PRESERVE_ASPECT_CROP
                }
            }

            Column {
                anchors.left: frame.right
                anchors.leftMargin: 12
                anchors.right: trailing.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3

                Text {
                    objectName: "fileRowName"
                    width: parent.width
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                Text {
                    anchors.left: parent.left
                    text: util.fileSizeString(row.size)
                    color: "#656565"
                    font.pixelSize: 11
                }
            }

            Item {
                id: trailing

                anchors.right: parent.right
                anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
                width: popup.editing ? deleteButton.width : 0
                height: parent.height

                DeleteRowButton {
                    id: deleteButton

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: popup.editing
                    onClicked: {
                        var font = popup.filesModel.isFontFileAtIndex(row.index)
                        popup.filesModel.deleteFileAtIndex(row.index)
                        if (font) {
                            app.unloadUserFonts()
                            app.loadUserFonts()
                        }
                    }
                }
            }
        }
    }
}
