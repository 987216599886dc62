import QtQuick 2.15

// One exhibit of the gallery: a caption over a framed area whose content is centred in it.
Item {
    id: cell

    property string caption: ""
    default property alias content: stage.data
    readonly property alias stage: stage

    objectName: "galleryCell"
    width: 240
    height: 140

    Text {
        id: label

        width: parent.width
        text: cell.caption
        color: "#9a9da3"
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    Rectangle {
        id: stage

        anchors.top: label.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 6
        color: "#26282c"
    }
}
