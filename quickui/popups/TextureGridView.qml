import QtQuick 2.15
import QtQuick.Dialogs 1.3
import "../later.js" as Later

// The pattern grid of the paint popup: the sixteen built-in patterns in five columns (a pressed one at half
// opacity; a click reports its picture, patternSelected(":/images/texture/nn")), and "Custom Picture...", which
// lets the user pick a picture of their own; the controller copies it (handleCustomPatternImage) and its copy is
// reported, an empty path when the copy failed.
Item {
    id: grid

    property int paletteColorSize: 35
    property var mainController: null

    signal patternSelected(var imgPath)

    readonly property real _cell: width / 5

    function _customPictureChosen(url) {
        var controller = mainController
        var path = controller ? controller.handleCustomPatternImage(url.toString()) : ""
        patternSelected(path)
    }

    objectName: "textureGridView"
    implicitHeight: 4 * _cell + 10 + paletteColorSize

    Item {
        id: cells

        width: parent.width
        height: 4 * grid._cell

        Repeater {
            model: 16

            Image {
                readonly property string number: (index + 1 < 10 ? "0" : "") + (index + 1)

                objectName: "texture" + number
                x: (index % 5) * grid._cell
                y: Math.floor(index / 5) * grid._cell
                width: grid._cell
                height: grid._cell
                sourceSize: Qt.size(width, height)
                source: "qrc:/images/texture/" + number
                opacity: area.pressed ? 0.5 : 1

                MouseArea {
                    id: area

                    anchors.fill: parent
                    onClicked: grid.patternSelected(":/images/texture/" + parent.number)
                }
            }
        }
    }

    Rectangle {
        objectName: "customPatternButton"
        y: cells.height + 10
        width: parent.width
        height: grid.paletteColorSize
        radius: 5
        color: customArea.pressed ? "#2C2E32" : "transparent"
        border.width: 1
        border.color: "white"

        Text {
            anchors.centerIn: parent
            text: qsTr("Custom Picture...")
            color: "white"
            font.pixelSize: 14
        }

        MouseArea {
            id: customArea

            anchors.fill: parent
            onClicked: {
                // The folder is told once the dialog is shown (see PlaybackDrawingMode).
                var dialog = dialogComponent.createObject(grid)
                dialog.open()
                dialog.folder = nativeUI.picturesFolder()
            }
        }
    }

    Component {
        id: dialogComponent

        FileDialog {
            title: qsTr("Insert a Picture")
            nameFilters: [qsTr("Image files (*.jpg *.png)")]
            onAccepted: {
                var url = fileUrl
                Later.after(grid, 200, function () { grid._customPictureChosen(url) })
                destroy()
            }
            onRejected: destroy()
        }
    }
}
