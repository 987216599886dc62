import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.korvane.qml.avtypes 1.0
import "later.js" as Later
import "customs"

// The preview half of the editor: the preview item (AVVideoView) on a rectangle of the project's background colour
// (a checkerboard when that colour is fully transparent), the full-screen preview with its own play controls, and the
// switch between the modal editing modes that take the preview over (cropping, text entry, drawing: at most one at a
// time, each entered and left through enterEditingMode and exitEditingMode). The main view creates it, sets
// mainController and the colours, shows and hides the preview item, and answers its questions synchronously: a
// question signal returns with the answer in the reply slot it names.
//
// Mouse: while a segment is edited on the preview, presses, drags and releases anywhere on it move the segment (the
// transform frame, PreviewTransformFrame, takes them); a double click toggles full screen; in full screen a click
// shows or hides the panels. A pinch of 1.5 or more enters full screen, one of 0.5 or less leaves it; with a frame
// shown it scales the segment. Escape reaches handleCancelOperation through the main view.
Item {
    id: playbackView

    enum EditingMode { NoEditing, Cropping, EditingText, EditingDrawing }

    property alias backgroundColor: videoRect.color
    property AVMainController mainController: null
    // Holds the transform frame, the text field and the canvas of the editing modes.
    property Item transformParentView: null
    property Item fullscreenParentView: app.rootView
    // The transform frame over the edited segment; null until one is shown.
    property Item transformView: null
    property point defaultTransformViewLayerPosition: Qt.point(0, 0)
    property size defaultTransformViewLayerSize: Qt.size(0, 0)
    property Item returnItemValue: null
    property int returnIntValue: 0
    property bool returnBoolValue: false
    property real returnRealValue: 0
    property real videoSizeRatio: 16 / 9
    readonly property Item videoView: videoLoader.item
    property bool fullscreen: false
    // The screen lies black around the preview: while the frame is held the video may be drawn from a cached layer
    // whose pixel-aligned edge shows black beyond the preview (below).
    property bool cacheVideoWhileFrameHeld: false
    readonly property int editingMode: _editingMode
    // The segment the editing mode works on; the mode ends, unapplied, when the segment goes (an undo's rebuild).
    readonly property QtObject editingModeSegment: _editingModeSegment
    // The media explorer's preview of an asset, shown in place of the video; null until one is first shown.
    readonly property Item mediaPreviewView: mediaPreview.view
    // The drawing canvas while a drawing is painted (PlaybackDrawingMode), else null.
    readonly property Item canvasView: _drawingMode ? _drawingMode.canvas : null

    property int _editingMode: PlaybackView.NoEditing
    property QtObject _editingModeSegment: null
    property Item _editingModeView: null
    property var _endEditingMode: null
    property Item _fullscreenBack: null
    property Item _drawingMode: null

    signal getMainView()
    signal getEditingSegmentView()
    signal getEditingTransitionBeginOrEnd()
    signal getTransitionEditing()
    signal getDrawingTuningView()
    signal getDrawingColorView()
    signal getDrawingToolsView()
    signal getPlaying()
    signal getCurrentPointerTime()
    signal getScale()
    signal getPlaybackViewMargin()

    signal hideScrollableToolBarTemporarily()
    signal hideScrollableToolBar2Temporarily()
    signal restoreTemporarilyHiddenScrollableToolBar()
    signal restoreTemporarilyHiddenScrollableToolBar2()
    signal setNavigationRightBarButtonItemAsDone()
    signal setEditScrollAreaUserInteractionEnabled(bool enabled)
    signal setMediaExplorerUserInteractionEnabled(bool enabled)
    signal updateNavigationButtons()
    signal updatePlayPause()
    signal adjustEditingControlStates()
    signal segmentEditingNotifyCropping(bool cropping)
    signal segmentEditingNotifyEditingText(bool editing)
    signal segmentEditingNotifyEditingDrawing(bool editing)
    signal segmentEditingNotifyWillEndEditDrawing()
    // The drawing mode's requests to the screen (its panels and mask) and the canvas's reports.
    signal createEditDrawingMaskView()
    signal destroyEditDrawingMaskView()
    signal createEditDrawingToolViewsWithVideoSize(size videoSize)
    signal destroyEditDrawingToolViews()
    signal canvasViewDrawBegan()
    signal canvasViewTextChanged(string text)
    signal canvasViewTextSizeChangedByGesture(real size)
    signal canvasViewPictureChanged(bool isImgNull)
    signal canvasViewPictureSizeChangedByGesture(real size)
    signal playPause()
    signal updateEditingSegmentToolBarButtons()
    signal updateEditingMovieTransitionToolBarButtons()
    signal segmentEditingNotifyGeometryDidChange()
    signal segmentEditingNotifyGeometryCornerIndexDidChange(int index)
    signal showToolButtonHelpTip()

    objectName: "playbackView"

    // Out of the rebuild that took the segment away, on the next turn.
    on_EditingModeSegmentChanged: if (!_editingModeSegment) Qt.callLater(_endModeOfGoneSegment)
    onXChanged: _followGeometry()
    onYChanged: _followGeometry()
    onWidthChanged: _followGeometry()
    onHeightChanged: _followGeometry()

    function setTimeout(callback, timeout) {
        return Later.after(playbackView, timeout, callback)
    }

    // ---- the preview item ----

    function showVideoView(controller) {
        videoLoader.controller = controller
        videoLoader.active = true
    }

    // Unloading the item releases the controller's engine.
    function unshowVideoView() {
        videoLoader.active = false
        videoLoader.controller = null
    }

    function videoViewDisplayed() {
        return videoLoader.active
    }

    // ---- questions to the main view ----

    function _askBool(question) {
        returnBoolValue = false
        question()
        return returnBoolValue
    }

    function _askItem(question) {
        returnItemValue = null
        question()
        return returnItemValue
    }

    function _askReal(question) {
        returnRealValue = 0
        question()
        return returnRealValue
    }

    function _playing() {
        return _askBool(getPlaying)
    }

    // The segment being edited on the timeline, or null.
    function editedSegment() {
        returnItemValue = null
        getEditingSegmentView()
        return returnItemValue ? returnItemValue.segment : null
    }

    // The keyframe state being edited: {id, end} (end true for the span's end state), or null.
    function editedKeyframe() {
        returnItemValue = null
        getEditingSegmentView()
        const view = returnItemValue
        returnIntValue = -1
        getEditingTransitionBeginOrEnd()
        const beginOrEnd = returnIntValue
        if (!view || view.transitionId <= 0 || beginOrEnd < 0)
            return null
        return { id: view.transitionId, end: beginOrEnd > 0 }
    }

    // ---- the transform frame (PreviewTransformFrame) ----

    function showTransformViewAroundSegment(segment) {
        transformFrame.show(segment)
    }

    function hideTransformView() {
        transformFrame.hide()
    }

    function updateTransformViewWithAnimation(animated) {
        transformFrame.refresh(animated)
    }

    function updateTransformViewPlaybackBounds() {
        transformFrame.updatePlaybackBounds()
    }

    function transformViewHandlePinch(type, centerPt, scale) {
        return transformView ? transformView.handlePinch2(type, centerPt, scale) : false
    }

    function transformViewOperation1() {
        transformFrame.maintainAspectRatio()
    }

    function transformViewOperation2() {
        transformFrame.restoreDefault()
    }

    // Moves the edited segment by pixels of the output (one undo step); false without a frame.
    function nudgeEditedSegment(dx, dy) {
        return transformFrame.nudge(dx, dy)
    }

    property var _cornerIndexes: ({})

    function setCornerIndexForSegment(segment, cornerIndex) {
        _cornerIndexes[segment.uid] = cornerIndex
    }

    function getCornerIndexForSegment(segment) {
        const index = _cornerIndexes[segment.uid]
        return index === undefined ? 0 : index
    }

    // The screen moved or resized: the frame and the modes' views follow.
    function _followGeometry() {
        transformFrame.refresh(true)
        transformFrame.updatePlaybackBounds()
        cropMode.refit()
    }

    PreviewTransformFrame {
        id: transformFrame

        playbackView: playbackView
    }

    // ---- cropping (PreviewCropMode) and text entry (PreviewTextEntry) ----

    function cropOnSegment(segment) {
        cropMode.cropOnSegment(segment)
    }

    function processCropImage(image) {
        cropMode.processCropImage(image)
    }

    function endCrop(ok) {
        cropMode.endCrop(ok)
    }

    function segmentEditingEditText() {
        textEntry.editTextOnSegment(editedSegment())
    }

    function editTextOnSegment(textSegment) {
        textEntry.editTextOnSegment(textSegment)
    }

    function endEditText(ok) {
        textEntry.endEditText(ok)
    }

    PreviewCropMode {
        id: cropMode

        playbackView: playbackView
    }

    PreviewTextEntry {
        id: textEntry

        playbackView: playbackView
    }

    // ---- the modal editing modes ----
    // Cropping, text entry and drawing take the preview over through one entry and one exit. A mode is entered with
    // its view (destroyed when it is left) and its own end, end(ok), which finishes the mode's work (applying it
    // when ok) and then calls exitEditingMode().

    function isCropping() {
        return _editingMode === PlaybackView.Cropping
    }

    function isEditingText() {
        return _editingMode === PlaybackView.EditingText
    }

    function isEditingDrawing() {
        return _editingMode === PlaybackView.EditingDrawing
    }

    function _notifyEditingMode(mode, on) {
        if (mode === PlaybackView.Cropping)
            segmentEditingNotifyCropping(on)
        else if (mode === PlaybackView.EditingText)
            segmentEditingNotifyEditingText(on)
        else if (mode === PlaybackView.EditingDrawing)
            segmentEditingNotifyEditingDrawing(on)
    }

    // The common entry, for a mode on a segment: the frame goes, the tool bars hide for the while, the navigation
    // offers "Done", the timeline and the media explorer stop taking touches. False when a mode is already on
    // (nothing changes then).
    function enterEditingMode(mode, view, end, segment) {
        if (_editingMode !== PlaybackView.NoEditing || mode === PlaybackView.NoEditing || !segment)
            return false
        if (fullscreen)
            toggleFullscreen()
        hideTransformView()
        _editingMode = mode
        _editingModeView = view
        _endEditingMode = end
        _editingModeSegment = segment
        hideScrollableToolBarTemporarily()
        if (mode === PlaybackView.Cropping)
            hideScrollableToolBar2Temporarily()
        setNavigationRightBarButtonItemAsDone()
        setEditScrollAreaUserInteractionEnabled(false)
        setMediaExplorerUserInteractionEnabled(false)
        _notifyEditingMode(mode, true)
        return true
    }

    // The common exit, once the mode's own end has done its work.
    function exitEditingMode() {
        const mode = _editingMode
        if (mode === PlaybackView.NoEditing)
            return
        if (_editingModeView)
            _editingModeView.destroy()
        _editingModeView = null
        _endEditingMode = null
        _editingMode = PlaybackView.NoEditing
        _editingModeSegment = null
        updateNavigationButtons()
        updatePlayPause()
        setTimeout(function () { playbackView.adjustEditingControlStates() }, 500)
        restoreTemporarilyHiddenScrollableToolBar()
        if (mode === PlaybackView.Cropping)
            restoreTemporarilyHiddenScrollableToolBar2()
        setEditScrollAreaUserInteractionEnabled(true)
        setMediaExplorerUserInteractionEnabled(true)
        _notifyEditingMode(mode, false)
    }

    function _endModeOfGoneSegment() {
        if (!_editingModeSegment && _editingMode !== PlaybackView.NoEditing)
            endEditingMode(false)
    }

    // Ends the mode that is on, applying it when ok; false when none is on.
    function endEditingMode(ok) {
        if (_editingMode === PlaybackView.NoEditing)
            return false
        if (_editingMode === PlaybackView.EditingDrawing && !ok)
            segmentEditingNotifyWillEndEditDrawing()
        _endEditingMode(ok)
        return true
    }

    // ---- drawing (PlaybackDrawingMode) ----

    function segmentEditingEditDrawing() {
        returnItemValue = null
        getEditingSegmentView()
        const view = returnItemValue
        if (view && view.segment)
            editDrawingOnSegment(view.segment)
    }

    // The canvas, at the largest export size the machine handles, covers the preview and shows the segment's
    // drawing, which the preview stops showing meanwhile; the screen makes the panels, which then feed the canvas.
    function editDrawingOnSegment(drawingSegment) {
        if (_editingMode !== PlaybackView.NoEditing || !drawingSegment || !transformParentView || !mainController)
            return
        const resolution = app.compatibleWith2160P() ? AVMainController.MOVIE_EXPORT_RESOLUTION_4K
                         : app.compatibleWith1080P() ? AVMainController.MOVIE_EXPORT_RESOLUTION_1080P
                         : AVMainController.MOVIE_EXPORT_RESOLUTION_720P
        const size = mainController.videoSizeForExport(resolution)
        createEditDrawingMaskView()
        const drawing = drawingModeComponent.createObject(transformParentView, {
            playbackView: playbackView,
            mainController: mainController,
            segment: drawingSegment,
            canvasSize: size
        })
        drawing.begin()
        drawingSegment.resetDrawingImage()
        mainController.engine_setSegmentEnabled(drawingSegment.avId, false)
        createEditDrawingToolViewsWithVideoSize(size)
        _drawingMode = drawing
        initEditDrawingCanvasView(drawing.canvas, _askItem(getDrawingTuningView), _askItem(getDrawingColorView),
                                  _askItem(getDrawingToolsView))
        enterEditingMode(PlaybackView.EditingDrawing, drawing, endEditDrawing, drawingSegment)
        mainController.setCanvasView(drawing.canvas)
        mainController.preparePlay(200)
    }

    function initEditDrawingCanvasView(canvas, tuningView, colorView, toolsView) {
        if (_drawingMode)
            _drawingMode.init(tuningView, colorView, toolsView)
    }

    // Stores the picture when ok; a picture that cannot be written keeps the mode on.
    function endEditDrawing(ok) {
        if (!_drawingMode || !_drawingMode.end(ok))
            return
        _drawingMode = null
        destroyEditDrawingToolViews()
        destroyEditDrawingMaskView()
        exitEditingMode()
        showToolButtonHelpTip()
    }

    // The drawing's own undo or redo of a stroke, as its tool strip's buttons give them.
    function undoDrawingStroke(redo) {
        if (_drawingMode)
            _drawingMode.undoStroke(redo)
    }

    function handleDrawingMainViewMousePressed(x, y) {
        if (_drawingMode)
            _drawingMode.handleDrawingMainViewMousePressed(x, y)
    }

    function handleDrawingMainViewMouseMoved(x, y) {
        if (_drawingMode)
            _drawingMode.handleDrawingMainViewMouseMoved(x, y)
    }

    function handleDrawingMainViewMouseReleased(x, y) {
        if (_drawingMode)
            _drawingMode.handleDrawingMainViewMouseReleased(x, y)
    }

    // ---- the media preview ----

    function handleMediaItemClicked(mediaId, type, filePath, artwork, playableUrl) {
        mediaPreview.handleMediaItemClicked(mediaId, type, filePath, artwork, playableUrl)
    }

    function hideMediaPreview() {
        return mediaPreview.hide()
    }

    PlaybackMediaPreview {
        id: mediaPreview

        playbackView: playbackView
        videoRect: videoRect
    }

    // The back action: leaves full screen, else ends the editing mode without applying it, else hides the media
    // preview. True when something was cancelled.
    function handleCancelOperation() {
        if (fullscreen) {
            toggleFullscreen()
            return true
        }
        if (endEditingMode(false))
            return true
        return hideMediaPreview()
    }

    // ---- full screen ----

    function _safeArea(parentItem) {
        return Qt.rect(screenObserver.safeAreaLeftMargin, screenObserver.safeAreaTopMargin,
                       parentItem.width - screenObserver.safeAreaLeftMargin - screenObserver.safeAreaRightMargin,
                       parentItem.height - screenObserver.safeAreaTopMargin - screenObserver.safeAreaBottomMargin)
    }

    function toggleFullscreen() {
        if (_editingMode !== PlaybackView.NoEditing || !fullscreenParentView)
            return
        if (!fullscreen) {
            _fullscreenBack = fullscreenComponent.createObject(fullscreenParentView, {playing: _playing()})
            const start = videoRect.mapToItem(_fullscreenBack, 0, 0)
            videoRect.parent = _fullscreenBack.videoHolder
            videoRect.x = start.x
            videoRect.y = start.y
            fullscreen = true
            videoMotion.moveTo(util.fitSizeInRect(videoSizeRatio, 1.0, _safeArea(_fullscreenBack)))
            nativeUI.showHideStatusBar(false)
        } else {
            const back = _fullscreenBack
            const home = playbackView.mapToItem(back, 0, 0)
            fullscreen = false
            nativeUI.showHideStatusBar(true)
            back.fadeOut()
            videoMotion.moveTo(Qt.rect(home.x, home.y, playbackView.width, playbackView.height), function () {
                videoRect.parent = playbackView
                videoRect.x = 0
                videoRect.y = 0
                videoRect.width = Qt.binding(function () { return playbackView.width })
                videoRect.height = Qt.binding(function () { return playbackView.height })
                back.destroy()
            })
            _fullscreenBack = null
        }
    }

    function updateFullscreenPlayPauseButton(playing) {
        if (_fullscreenBack)
            _fullscreenBack.playing = playing
    }

    function updateFullscreenProgress(time, duration) {
        if (_fullscreenBack)
            _fullscreenBack.showProgress(time, duration)
    }

    Connections {
        target: app

        function onAppSentToBackground() {
            if (playbackView.mainController)
                playbackView.mainController.pauseIfPlaying()
            playbackView.hideMediaPreview()
        }
        function onAppBringToForeground() {
            const controller = playbackView.mainController
            if (!controller)
                return
            const time = playbackView._askReal(playbackView.getCurrentPointerTime)
            controller.seekToTime(time, true)
            playbackView.setTimeout(function () { controller.scrollEditAreaToTime(time, false) }, 10)
        }
    }

    Rectangle {
        id: videoRect

        // While the frame over the preview is held the engine's picture stands still (the change reaches the
        // engine on the release): it is drawn from one opaque cached layer meanwhile, not scaled from the
        // composition's size and blended over the background at every window frame. Only over an opaque
        // background or the checkerboard, which the layer shows as they are. The layer's texture starts on a
        // whole pixel of the window, so that the picture in it falls on the pixels it falls on when drawn directly.
        readonly property bool _cached: playbackView.cacheVideoWhileFrameHeld && playbackView.transformView !== null
                                        && playbackView.transformView.interacting === true
                                        && (color.a === 1 || color.a === 0)
        property rect _cachedArea: Qt.rect(0, 0, width, height)

        objectName: "videoRect"
        width: playbackView.width
        height: playbackView.height
        color: "black"
        layer.enabled: _cached
        layer.sourceRect: _cachedArea
        layer.format: ShaderEffectSource.RGB
        on_CachedChanged: {
            if (!_cached)
                return
            const ratio = Screen.devicePixelRatio
            const origin = mapToItem(null, 0, 0)
            const fx = (origin.x * ratio - Math.floor(origin.x * ratio)) / ratio
            const fy = (origin.y * ratio - Math.floor(origin.y * ratio)) / ratio
            _cachedArea = Qt.rect(-fx, -fy, Math.ceil((width + fx) * ratio) / ratio,
                                  Math.ceil((height + fy) * ratio) / ratio)
        }

        // A fully transparent background shows a checkerboard.
        Checkerboard {
            objectName: "checkerboard"
            anchors.fill: parent
            visible: videoRect.color.a === 0
        }

        Loader {
            id: videoLoader

            property AVMainController controller: null

            anchors.fill: parent
            active: false
            sourceComponent: AVVideoView {
                objectName: "videoView"
                mainController: videoLoader.controller
            }
        }

        MouseArea {
            // The frame over the edited segment takes the preview's touches (those it did not take itself).
            readonly property Item frame: playbackView.fullscreen ? null : playbackView.transformView

            objectName: "previewMouseArea"
            anchors.fill: parent
            onPressed: if (frame) frame.handleMousePressEventQML(mapToGlobal(mouse.x, mouse.y), mouse.button,
                                                                 mouse.buttons, mouse.modifiers)
            onPositionChanged: if (frame) frame.handleMouseMoveEventQML(mapToGlobal(mouse.x, mouse.y), mouse.button,
                                                                        mouse.buttons, mouse.modifiers)
            onReleased: if (frame) frame.handleMouseReleaseEventQML(mapToGlobal(mouse.x, mouse.y), mouse.button,
                                                                    mouse.buttons, mouse.modifiers)
            onDoubleClicked: {
                if (frame)
                    frame.handleMouseDoubleClickEventQML(mapToGlobal(mouse.x, mouse.y), mouse.button, mouse.buttons,
                                                         mouse.modifiers)
                playbackView.toggleFullscreen()
            }
            onClicked: if (playbackView._fullscreenBack) playbackView._fullscreenBack.togglePanels()
        }

        // A pinch over the edited segment scales it.
        PinchHandler {
            target: null
            enabled: playbackView.transformView !== null && !playbackView.fullscreen
            onActiveChanged: playbackView.transformViewHandlePinch(active ? 1 : 3, videoRect.mapToGlobal(centroid.position),
                                                                   activeScale)
            onActiveScaleChanged: if (active) playbackView.transformViewHandlePinch(2, videoRect.mapToGlobal(centroid.position),
                                                                                    activeScale)
        }

        PinchHandler {
            target: null
            enabled: !playbackView.transformView || playbackView.fullscreen
            onActiveScaleChanged: {
                if (activeScale >= 1.5 && !playbackView.fullscreen)
                    playbackView.toggleFullscreen()
                else if (activeScale <= 0.5 && playbackView.fullscreen)
                    playbackView.toggleFullscreen()
            }
        }
    }

    // The video rectangle's glide into and out of full screen.
    ParallelAnimation {
        id: videoMotion

        property var then: null

        function moveTo(rect, next) {
            stop()
            then = next || null
            toX.to = rect.x
            toY.to = rect.y
            toWidth.to = rect.width
            toHeight.to = rect.height
            start()
        }

        NumberAnimation { id: toX; target: videoRect; property: "x"; duration: app.animationEnabled ? 200 : 0 }
        NumberAnimation { id: toY; target: videoRect; property: "y"; duration: app.animationEnabled ? 200 : 0 }
        NumberAnimation { id: toWidth; target: videoRect; property: "width"; duration: app.animationEnabled ? 200 : 0 }
        NumberAnimation { id: toHeight; target: videoRect; property: "height"; duration: app.animationEnabled ? 200 : 0 }
        onFinished: {
            const next = then
            then = null
            if (next)
                next()
        }
    }

    Component {
        id: drawingModeComponent

        PlaybackDrawingMode {}
    }

    Component {
        id: fullscreenComponent

        FullscreenPreviewBack {
            mainController: playbackView.mainController
            onToggleRequested: playbackView.toggleFullscreen()
            onPlayPauseRequested: playbackView.playPause()
        }
    }
}
