import QtQuick 2.15

// The pictures of one photo-library album (a MediaImagesModel): a click reports the picture's path, or its
// identifier when it has none (always, for the library); a press held 500 ms reports the picture and the press's
// global position for the preview, and itemReleased() follows once the button is up.
MediaGridView {
    id: grid

    signal itemClicked(string imagePath)
    signal itemLongPressed(string imagePath, var pos)
    signal itemReleased()

    objectName: "mediaImagesGrid"
    emptyText: qsTr("No images")

    delegate: MediaGridCell {
        readonly property string _path: model.path !== "" ? model.path : model.id

        width: grid.cellEdge
        height: grid.cellEdge
        gridView: grid
        assetId: model.id
        thumbnailSize: grid.cellEdge
        draggable: grid.usage === 1
        onClicked: grid.itemClicked(_path)
        onHeld: grid.itemLongPressed(_path, globalPos)
        onReleased: grid.itemReleased()
    }
}
