import QtQuick 2.15
import "media-explorer"

// The playback screen's preview of a media item (MediaPreviewView) in place of the editor's video: made the first
// time an item is clicked, in the screen's parent less the main view's margin, and kept. Showing an item ends the
// segment editing, pauses the editor's playback and hides the video rectangle; the engine is otherwise left alone,
// the preview playing with a player of its own. A second click on the item shown, the preview's close button, the
// back action or the application going to the background hide it: its media is closed and the video shows again.
Item {
    id: mediaPreview

    // The playback screen whose questions answer where the preview goes and what is being edited.
    property Item playbackView: null
    // What the preview replaces while it shows.
    property Item videoRect: null
    property Item view: null
    readonly property bool shown: view !== null && view.visible

    function handleMediaItemClicked(mediaId, type, filePath, artwork, playableUrl) {
        if (shown && view.currentMediaId === mediaId) {
            hide()
            return
        }
        playbackView.returnItemValue = null
        playbackView.getEditingSegmentView()
        const edited = playbackView.returnItemValue
        if (edited)
            edited.setEditing(false)
        if (playbackView.mainController)
            playbackView.mainController.pauseIfPlaying()
        if (!view) {
            playbackView.returnIntValue = 0
            playbackView.getPlaybackViewMargin()
            view = viewComponent.createObject(playbackView.parent, {margin: playbackView.returnIntValue})
        }
        view.openMedia(mediaId, type, filePath, artwork, playableUrl)
        view.visible = true
        videoRect.visible = false
    }

    // False when no preview was showing.
    function hide() {
        if (!shown)
            return false
        view.closeMedia()
        view.visible = false
        videoRect.visible = true
        return true
    }

    Component.onDestruction: if (view) view.destroy()

    Component {
        id: viewComponent

        MediaPreviewView {
            property int margin: 0

            anchors.fill: parent
            anchors.margins: margin
            z: 1
            onClosePressed: mediaPreview.hide()
        }
    }
}
