import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The media explorer's video albums: a tapped video is resolved to its file and reported with videoClicked.
MediaAlbumsPicker {
    id: picker

    signal videoClicked(string videoPath, string videoId, string playableUrl)

    objectName: "mediaVideosPicker"
    videos: true
    albumsModel: videosModel
    gridComponent: Component {
        MediaVideosGridView {
            onItemClicked: {
                if (videoPath !== "")
                    picker.videoClicked(videoPath, videoId, "")
                else
                    videosModel.fetchVideoAssetPath(videoId)
            }
        }
    }

    MediaVideosModel {
        id: videosModel

        onVideosLoaded: picker._listed()
        onFetchVideoAssetPathComplete: {
            if (error === 0)
                picker.videoClicked(path, videoId, playableUrl)
            else
                app.showTextMessage(qsTr("Cannot open video (code=%1)").arg(error))
        }
    }
}
