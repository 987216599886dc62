import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// One page of the copy and move destination picker: the folders of one level of the projects tree (a tap enters
// one), and a toolbar with "New Folder" (on the root page only) and "Copy" or "Move", which chooses this page's own
// folder ("" for the projects directory itself). Up and Down move through the rows, Enter enters one.
FocusScope {
    id: view

    property int operation: 0
    property string folder: ""

    signal folderClicked(string folder)
    signal newFolder()
    signal folderSelected(string folder)

    function refresh() {
        foldersModel.refresh()
    }

    Component.onCompleted: foldersModel.load(folder)

    ProjectFoldersModel {
        id: foldersModel
    }

    ListView {
        id: list

        objectName: "projectFoldersList"
        anchors.top: parent.top
        anchors.bottom: toolbar.top
        width: parent.width
        clip: true
        focus: true
        model: foldersModel
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: ItemDelegate {
            id: row

            required property string name
            required property int index

            objectName: "folderRow_" + name
            width: ListView.view.width
            height: 50
            padding: 0
            hoverEnabled: true
            highlighted: ListView.isCurrentItem && list.activeFocus
            onClicked: view.folderClicked(name)
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            background: Rectangle {
                color: row.down ? "#2C2E32" : row.highlighted ? "#26282c" : row.hovered ? "#222327" : "transparent"
            }

            contentItem: Item {
                Image {
                    id: icon

                    anchors.left: parent.left
                    anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: "qrc:/images/project_folder_small"
                }

                Text {
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: arrow.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15
                    elide: Text.ElideMiddle
                }

                Image {
                    id: arrow

                    anchors.right: parent.right
                    anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: "qrc:/images/project_folder_enter"
                    mirror: row.mirrored
                }
            }
        }
    }

    Rectangle {
        id: toolbar

        anchors.bottom: parent.bottom
        width: parent.width
        height: 50 + screenObserver.safeAreaBottomMargin
        color: "#18191b"

        NaviTextButton {
            objectName: "foldersNewFolder"
            anchors.left: parent.left
            anchors.leftMargin: 15 + screenObserver.safeAreaLeftMargin
            anchors.verticalCenter: undefined
            y: 5
            enabled: view.folder === ""
            text: qsTr("New Folder")
            font.pixelSize: 15
            onClicked: view.newFolder()
        }

        NaviTextButton {
            objectName: "foldersChoose"
            anchors.right: parent.right
            anchors.rightMargin: 15 + screenObserver.safeAreaRightMargin
            anchors.verticalCenter: undefined
            y: 5
            text: view.operation === 0 ? qsTr("Copy") : qsTr("Move")
            font.pixelSize: 15
            font.weight: Font.DemiBold
            textColor: "#36C8FF"
            onClicked: view.folderSelected(view.folder)
        }
    }
}
