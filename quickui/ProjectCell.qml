import QtQuick 2.15
import QtQuick.Controls 2.15

// One cell of the projects grid: the new-project tile (row 0), a project (its cover cropped to 4:3, a warning mark
// when damaged, the name elided in the middle, the date) or a folder (the folder picture in a square with the
// covers of its first four entries in a 2 × 2 arrangement on top, the name, the number of items). In editing mode
// a project or folder shows its selection mark and a menu button. Pictures load in the background and are not
// cached, so a changed cover shows at the next rebuild; only the cells on screen exist, so only their covers load.
//
// A click raises tapped(); a long press longPressed(); a right click, the menu button or the menu key
// menuRequested(anchor) with the item the menu should point at.
Item {
    id: cell

    required property int index
    required property string name
    required property string subtitle
    required property bool folder
    required property bool damaged
    required property string thumbnail
    required property string subthumbnail0
    required property string subthumbnail1
    required property string subthumbnail2
    required property string subthumbnail3

    property bool editing: false
    property bool selected: false
    property bool current: false
    readonly property bool isTile: index === 0
    readonly property real margin: app.devicePad ? 8 : 6
    readonly property real pictureWidth: width - 2 * margin
    readonly property real pictureHeight: Math.round(pictureWidth * 3 / 4)

    signal tapped()
    signal longPressed()
    signal menuRequested(Item anchor)

    objectName: isTile ? "projectCellNew" : "projectCell_" + name

    Rectangle {
        // The keyboard's place in the grid.
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: "transparent"
        border.color: "#36C8FF"
        border.width: 2
        visible: cell.current && cell.GridView.view && cell.GridView.view.activeFocus
    }

    Item {
        id: picture

        x: cell.margin
        y: cell.margin
        width: cell.pictureWidth
        height: cell.pictureHeight
        // A project without a cover picture yet (a new one, before the editor took it) is no fault: its cover is
        // not even asked for, and the placeholder shows.
        // Covers come from outside with the projects: they are decoded at the cell's size within the bounds of
        // outside pictures ("project-cover"), and one past them shows the placeholder.
        readonly property string coverUrl: !cell.isTile && !cell.folder && util.isExistingFile(cell.thumbnail)
                                           ? util.imageUrl("project-cover", cell.thumbnail) : ""

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: "#2C2E32"
            visible: !cell.isTile && !cell.folder
        }

        Image {
            objectName: "projectNoCover"
            anchors.centerIn: parent
            width: 48
            height: 48
            visible: !cell.isTile && !cell.folder && cover.status !== Image.Ready
            source: visible ? "qrc:/images/project_no_cover.svg" : ""
            sourceSize: Qt.size(48, 48)
        }

        Image {
            id: cover

            objectName: "projectCover"
            anchors.fill: parent
            visible: !cell.isTile && !cell.folder
            source: picture.coverUrl
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
            clip: true
        }

        Image {
            objectName: "projectNewTile"
            anchors.fill: parent
            visible: cell.isTile
            source: !visible ? ""
                  : "qrc:/images/" + (cell.editing ? "project_new_disabled" : "project_new_normal")
                    + (app.devicePad ? "_2" : "")
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }

        Item {
            id: folderFrame

            anchors.centerIn: parent
            width: parent.height
            height: parent.height
            visible: cell.folder

            Image {
                anchors.fill: parent
                source: cell.folder ? cell.thumbnail : ""
                sourceSize: Qt.size(width, height)
            }

            Grid {
                x: parent.width * 0.12
                y: parent.height * 0.34
                columns: 2
                spacing: parent.width * 0.04

                Repeater {
                    model: [cell.subthumbnail0, cell.subthumbnail1, cell.subthumbnail2, cell.subthumbnail3]

                    Image {
                        objectName: "folderCover" + index
                        width: folderFrame.width * 0.36
                        height: folderFrame.height * 0.27
                        source: cell.folder && util.isExistingFile(modelData)
                                ? util.imageUrl("project-cover", modelData) : ""
                        sourceSize: Qt.size(width, height)
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                        cache: false
                        clip: true
                    }
                }
            }
        }

        Image {
            objectName: "projectDamagedMark"
            anchors.centerIn: parent
            width: 30
            height: 30
            visible: cell.damaged && !cell.isTile
            source: visible ? "qrc:/images/project_error" : ""
            sourceSize: Qt.size(30, 30)
        }

        Image {
            objectName: "projectCellMark"
            x: 6
            y: 6
            width: 24
            height: 24
            visible: cell.editing && !cell.isTile
            source: !visible ? "" : cell.selected ? "qrc:/images/project_edit_checked"
                                                   : "qrc:/images/project_edit_unchecked"
            sourceSize: Qt.size(24, 24)
        }
    }

    // Under the menu button, so that the button takes its own clicks.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        pressAndHoldInterval: 500
        onClicked: {
            if (mouse.button === Qt.RightButton) {
                if (!cell.isTile)
                    cell.menuRequested(menuButton)
            } else {
                cell.tapped()
            }
        }
        onPressAndHold: if (mouse.button === Qt.LeftButton && !cell.isTile) cell.longPressed()
    }

    ToolButton {
        id: menuButton

        objectName: "projectCellMenu"
        anchors.right: picture.right
        anchors.top: picture.top
        width: 36
        height: 36
        padding: 6
        visible: cell.editing && !cell.isTile
        focusPolicy: Qt.NoFocus
        icon.source: "qrc:/images/project_edit_menu.svg"
        icon.color: "transparent"
        icon.width: 24
        icon.height: 24
        background: null
        onClicked: cell.menuRequested(menuButton)
    }

    Column {
        anchors.top: picture.bottom
        anchors.topMargin: 6
        x: cell.margin
        width: cell.pictureWidth
        visible: !cell.isTile

        Text {
            objectName: "projectCellName"
            width: parent.width
            height: 20
            text: cell.name
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: app.devicePad ? 15 : 13
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            objectName: "projectCellSubtitle"
            width: parent.width
            height: 16
            text: cell.subtitle
            textFormat: Text.PlainText
            color: "#A2A2A2"
            font.pixelSize: app.devicePad ? 12 : 11
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
