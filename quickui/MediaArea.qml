import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "media-explorer"

// The editor's media area and the media explorer in it. size is the area's extent along its splitter (0:
// collapsed); the screen lays the area out with it and drives it from its splitter: dragStarted, dragMoved with the
// distance from the press, dragEnded. A collapsed area opens once the drag passes half of minSize, an open one
// collapses when it falls below half of it, both animated over 200 ms; otherwise the size follows the drag within
// [minSize, maxSize]. The explorer is made when the area opens and faded in, faded out when it closes, and destroyed
// when a drag leaves the area collapsed. Its taps go to the preview, its downloaded GIFs to the timeline.
Item {
    id: area

    property real size: 0
    property real minSize: 150
    property real maxSize: 400
    // The explorer's strips run across the top and the bottom (the desktop layout) rather than down the sides.
    property bool verticalBars: false
    property AVMainController mainController: null
    property Item playbackView: null
    property Item editAreaView: null
    readonly property bool collapsed: size === 0
    readonly property Item explorer: loader.item
    readonly property bool animating: motion.running

    property real _dragStartSize: 0
    property bool _dragging: false
    property real _lastCandidate: 0
    // An opening that a drag started: when it ends, the area catches up with where the pointer went meanwhile.
    property bool _catchUp: false
    property bool _userInteractionEnabled: true

    // The size the project kept, shown without animation.
    function restore(value) {
        motion.stop()
        size = value
        if (value > 0)
            _showExplorer(false)
    }

    function dragStarted() {
        _dragging = true
        _dragStartSize = size
    }

    function dragMoved(distance) {
        const candidate = _dragStartSize + distance
        const half = minSize / 2
        _lastCandidate = candidate
        if (motion.running)
            return
        if (collapsed) {
            if (candidate > half) {
                animateTo(_clamp(candidate))
                _catchUp = true
            }
            return
        }
        if (candidate < half) {
            animateTo(0)
            return
        }
        size = _clamp(candidate)
    }

    function dragEnded() {
        _dragging = false
        if (collapsed && !motion.running)
            loader.active = false
    }

    function animateTo(value) {
        _catchUp = false
        motion.stop()
        motion.to = value
        if (value > 0)
            _showExplorer(true)
        else if (explorer)
            explorer.fadeOut()
        motion.start()
    }

    function setUserInteractionEnabled(enabled) {
        _userInteractionEnabled = enabled
        if (explorer)
            explorer.setUserInteractionEnabled(enabled)
    }

    // A GIF search result dropped on the timeline is downloaded by the explorer; without one the drop learns at once
    // that there is no file.
    function downloadGiphyGifWithId(id, url) {
        if (explorer)
            explorer.downloadGiphyGifWithId(id, url)
        else
            editAreaView.handleDownloadedGiphyGif(id, "")
    }

    function _clamp(value) {
        return Math.max(minSize, Math.min(Math.max(minSize, maxSize), value))
    }

    function _showExplorer(animated) {
        loader.active = true
        explorer.setUserInteractionEnabled(_userInteractionEnabled)
        if (animated)
            explorer.fadeIn()
        else
            explorer.opacity = 1
    }

    clip: true

    NumberAnimation {
        id: motion

        target: area
        property: "size"
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
        onFinished: {
            const catchUp = area._catchUp
            area._catchUp = false
            if (area.size > 0) {
                // The pointer moved on while the area opened: it catches up.
                if (catchUp && area._lastCandidate > area.minSize / 2)
                    area.size = area._clamp(area._lastCandidate)
                tipManager.hideTipPermanently(TipManager.Tip_Media_Explorer_Activation)
                area.mainController.showTip(TipManager.Tip_Media_Explorer_Help, area, 1000)
            } else {
                tipManager.hideTipPermanently(TipManager.Tip_Media_Explorer_Help)
                if (!area._dragging)
                    loader.active = false
            }
        }
    }

    Loader {
        id: loader

        active: false
        anchors.fill: parent
        sourceComponent: MediaExplorer {
            verticalBars: area.verticalBars
            projectDir: area.mainController ? area.mainController.getCurrentProjectDirectory() : ""
            onGiphyGifDownloaded: area.editAreaView.handleDownloadedGiphyGif(id, filePath)
            onMediaClicked: area.playbackView.handleMediaItemClicked(mediaId, type, path, artwork, playableUrl)
        }
    }
}
