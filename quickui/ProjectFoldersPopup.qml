import QtQuick 2.15
import QtQuick.Controls 2.15

// The destination picker of copy and move: a navigation bar titled "Copy to" or "Move to" the folder on top, a
// "Cancel" button, and a stack of folder pages that starts at the projects directory; a tapped folder pushes its
// page, the back button pops it. Each page's own button chooses its folder.
PopupView {
    id: popup

    property int operation: 0
    property string folderText: qsTr("Movies")
    readonly property string title: operation === 0 ? qsTr("Copy to %1").arg(folderText)
                                                    : qsTr("Move to %1").arg(folderText)
    readonly property int _barHeight: app.devicePad || _portrait ? 64 : 44

    signal newFolder()
    signal canceled()
    signal folderSelected(int operation, string folder)

    function refresh() {
        if (stack.currentItem)
            stack.currentItem.refresh()
    }

    function _back() {
        if (stack.depth <= 1)
            return
        stack.pop()
        folderText = stack.currentItem.folder !== "" ? stack.currentItem.folder : qsTr("Movies")
        if (stack.depth === 1)
            bar.changeLeftItem(null, true)
    }

    onTitleChanged: bar.changeTitle(title, true)
    Component.onCompleted: {
        bar.changeTitle(title, false)
        bar.changeRightItem(cancelButton, false)
    }

    Component {
        id: cancelButton

        NaviTextButton {
            objectName: "foldersCancel"
            text: qsTr("Cancel")
            onClicked: popup.canceled()
        }
    }

    Component {
        id: backButton

        NaviIconButton {
            objectName: "foldersBack"
            icon.source: "qrc:/images/navi_back.svg"
            rotation: LayoutMirroring.enabled ? 180 : 0
            onClicked: popup._back()
        }
    }

    Component {
        id: pageComponent

        ProjectFoldersView {
            operation: popup.operation
            onFolderClicked: {
                stack.push(pageComponent, { folder: folder })
                popup.folderText = folder
                bar.changeLeftItem(backButton, true)
            }
            onNewFolder: popup.newFolder()
            onFolderSelected: popup.folderSelected(popup.operation, folder)
        }
    }

    contentItem: Item {
        NaviBar {
            id: bar

            objectName: "foldersBar"
            anchors.topMargin: 0
            height: popup._barHeight
        }

        StackView {
            id: stack

            objectName: "foldersStack"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            focus: true
            initialItem: pageComponent
        }
    }
}
