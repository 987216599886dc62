import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The editor's picture picker: the photo library's albums. A tapped picture is copied into the project's folder
// ("albumPhoto-<n>") and reported with didChooseImage(path, 1.0); a second tap while a copy runs does nothing. A
// press held on a picture shows it large until the button is up (animated GIFs once copied into the cache). The
// camera button takes a photo, moved into the project and reported the same way.
MediaPickerPopup {
    id: popup

    property string projectDir: ""
    property bool _copying: false
    property var _preview: null
    property bool _holding: false
    property point _holdPos: Qt.point(0, 0)

    signal didChooseImage(string path, real scale)

    objectName: "imagePickerPopup"
    keyPrefix: "imagePicker"
    folderKey: "imagePickerMediaImagesFolder"
    allAlbumsTitle: qsTr("All Pictures")
    cameraIcon: "qrc:/images/media-explorer/picker_camera"
    albumsModel: imagesModel
    gridComponent: Component {
        MediaImagesGridView {
            onItemClicked: popup._pictureTapped(imagePath)
            onItemLongPressed: popup._pictureHeld(imagePath, pos)
            onItemReleased: popup._released()
        }
    }

    function _pictureTapped(id) {
        if (_copying)
            return
        _copying = true
        imagesModel.copyImageToProjectDirectoryAsync(id, "albumPhoto")
    }

    function _pictureHeld(id, globalPos) {
        _holding = true
        _holdPos = globalPos
        if (imagesModel.isImageAnimatable(id))
            imagesModel.downloadImageAssetAsync(id)
        else
            _showPreview("image://ios-asset/" + id, false)
    }

    function _released() {
        _holding = false
        if (_preview)
            _preview.destroy()
        _preview = null
    }

    function _showPreview(source, animated) {
        if (!_holding)
            return
        if (_preview)
            _preview.destroy()
        var area = contentItem
        var at = area.mapFromGlobal(_holdPos.x, _holdPos.y)
        _preview = previewComponent.createObject(area, { source: source, animated: animated, touchPoint: at })
    }

    onCameraClicked: nativeUI.takePhoto()
    onClosed: _released()

    MediaImagesModel {
        id: imagesModel

        projectDir: popup.projectDir
        onImagesLoaded: popup._albumsListed()
        onCopyImageToProjectDirectoryComplete: {
            popup._copying = false
            if (error === 0 && path !== "")
                popup.didChooseImage(path, 1.0)
            else
                app.showTextMessage(qsTr("Cannot open photo (code=%1)").arg(error))
        }
        onDownloadImageAssetComplete: {
            if (error === 0)
                popup._showPreview("file://" + path, true)
            else
                app.showTextMessage(qsTr("Cannot open photo (code=%1)").arg(error))
        }
    }

    Connections {
        target: nativeUI
        function onTakePhotoVideoComplete(path, isVideo) {
            if (isVideo || path === "" || !popup.mainController)
                return
            var moved = popup.mainController.moveCameraFileToProjectDirectory(path,
                                                                             AVMainController.MEDIA_ASSET_TYPE_PICTURE)
            if (moved !== "")
                popup.didChooseImage(moved, 1.0)
        }
    }

    Component {
        id: previewComponent

        MediaHoldPreview {}
    }
}
