import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The editor's video picker: the photo library's video albums. A tapped video is resolved to its file (a second
// tap while that runs does nothing) and shown in the player view, whose "Choose" reports didChooseVideo(path, id,
// false) and "Extract Audio" didChooseVideo(path, id, true); a video that does not open only says so. The camera button records a video, moved into the
// project and reported at once.
MediaPickerPopup {
    id: popup

    property bool _fetching: false
    property var _player: null

    signal didChooseVideo(string path, string videoId, bool audioOnly)
    signal showVideoAddressWarning()

    objectName: "videoPickerPopup"
    keyPrefix: "videoPicker"
    folderKey: "videoPickerMediaVideosFolder"
    allAlbumsTitle: qsTr("All Videos")
    cameraIcon: "qrc:/images/media-explorer/picker_video"
    videos: true
    albumsModel: videosModel
    gridComponent: Component {
        MediaVideosGridView {
            onItemClicked: popup._videoTapped(videoId)
        }
    }

    function _videoTapped(id) {
        if (_fetching)
            return
        _fetching = true
        videosModel.fetchVideoAssetPath(id)
    }

    function _openPlayer(path, source, id) {
        _closePlayer()
        _player = playerComponent.createObject(contentItem, { path: path, source: source, videoId: id })
    }

    function _closePlayer() {
        if (_player)
            _player.destroy()
        _player = null
    }

    onCameraClicked: nativeUI.takeVideo()
    onClosed: _closePlayer()

    MediaVideosModel {
        id: videosModel

        onVideosLoaded: popup._albumsListed()
        onFetchVideoAssetPathComplete: {
            popup._fetching = false
            const problem = error === 0 ? util.mediaProblem(path, false) : ""
            if (problem !== "")
                app.showTextMessage(problem)
            else if (error === 0)
                popup._openPlayer(path, playableUrl, videoId)
            else
                app.showTextMessage(qsTr("Cannot open video (code=%1)").arg(error))
        }
    }

    Connections {
        target: nativeUI
        function onTakePhotoVideoComplete(path, isVideo) {
            if (!isVideo || path === "" || !popup.mainController)
                return
            var moved = popup.mainController.moveCameraFileToProjectDirectory(path,
                                                                             AVMainController.MEDIA_ASSET_TYPE_VIDEO)
            if (moved !== "")
                popup.didChooseVideo(moved, "", false)
        }
    }

    Connections {
        target: app
        function onAppSentToBackground() { if (popup._player) popup._player.pause() }
    }

    Component {
        id: playerComponent

        VideoPickerPlayerView {
            onCanceled: popup._closePlayer()
            onChosen: {
                if (!audioOnly)
                    popup.showVideoAddressWarning()
                var path = this.path, id = this.videoId
                popup._closePlayer()
                popup.didChooseVideo(path, id, audioOnly)
            }
        }
    }
}
