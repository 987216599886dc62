import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The media explorer's picture albums: a tapped picture is reported with imageClicked: an animated GIF once it is
// copied into the cache (its file, animated true), any other picture by its identifier.
MediaAlbumsPicker {
    id: picker

    signal imageClicked(string imagePath, bool animated)

    objectName: "mediaImagesPicker"
    albumsModel: imagesModel
    gridComponent: Component {
        MediaImagesGridView {
            onItemClicked: picker._pictureTapped(imagePath)
        }
    }

    function _pictureTapped(id) {
        if (!imagesModel.isImageAnimatable(id)) {
            imageClicked(id, false)
            return
        }
        imagesModel.downloadImageAssetAsync(id)
    }

    MediaImagesModel {
        id: imagesModel

        onImagesLoaded: picker._listed()
        onDownloadImageAssetComplete: {
            if (error === 0 && path !== "")
                picker.imageClicked(path, true)
            else
                app.showTextMessage(qsTr("Cannot open photo (code=%1)").arg(error))
        }
    }
}
