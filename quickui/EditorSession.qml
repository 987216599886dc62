import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "later.js" as Later
import "drawing"

// What both editor screens do alike with the project they show: the opening and leaving sequences around the
// controller, the controller's messages passed on to the frame, the answers to the controller's, the preview's and
// the timeline's questions (written synchronously into their reply slots), and the editor's commands (play, undo,
// redo, settings, export, done, back). The screen gives it the controller, the preview, the timeline and the item it
// answers as the main view, and handles what differs between the layouts through the signals below.
//
// Leaving saves the project; a save that fails keeps the user in the editor, told so, with the choice to leave
// without saving (the files on disk then stay as the last successful save left them).
Item {
    id: session

    property AVMainController mainController: null
    property Item playbackView: null
    property Item editAreaView: null
    // The main view in the answers: the screen (classic layout) or its content item (desktop layout).
    property Item mainView: null
    property int playbackViewMargin: 0
    // The item tips are shown in.
    property Item tipContainer: mainView
    property Item mediaAreaView: null
    property Item mediaAreaSplitterView: null
    readonly property bool playing: _playing
    readonly property bool leaving: _leaving
    // Keyframe-span editing mode, as the segment tool bars or the inspector keep it.
    property bool transitionEditing: false
    // Where the drawing panels go while a drawing is painted (over the classic screen's dashboard); none where the
    // screen's segment inspector holds them (the desktop layout).
    property Item drawingPanelsParent: null
    readonly property Item drawingPanels: _drawingPanels
    // Where the panels are not over the screen, the areas shaded while a drawing is painted, each {item, name}
    // (the desktop layout's timeline and media area).
    property var drawingShadedAreas: []
    // The open popup box of the segment editing (the screen says which), or null.
    property QtObject popupBox: null
    // The screen's undo button, asked for when it is pressed through an open popup box.
    property var findUndoButton: function () { return null }
    // The screen's undo is on: the timeline turns it off in its batch and range selections, and there is none while
    // a text, drawing or crop edit holds the preview.
    readonly property bool undoEnabled: _undoButtonEnabled && playbackView !== null
                                        && playbackView.editingMode === PlaybackView.NoEditing
    readonly property bool undoButtonEnabled: _undoButtonEnabled

    property bool _playing: false
    property bool _leaving: false
    property bool _undoButtonEnabled: true
    property Item _drawingPanels: null
    property var _drawingMasks: []

    // The screen leaves the frame: its goBack().
    signal goBack()
    // The layout values to be written now (the leaving sequence, before the project is saved).
    signal saveLayoutParameters()
    // Refresh the play and pause display of the screen.
    signal playPauseDisplayChanged(bool playing)
    // A leaving that was asked for did not happen: the save failed and the user stays in the editor.
    signal leavingAbandoned()
    signal showSegmentEditingView(var segment, real pointerTime)
    signal hideSegmentEditingView()
    signal videoSizeChanged()

    function setTimeout(callback, timeout) {
        return Later.after(session, timeout, callback)
    }

    // ---- opening ----

    // The controller takes the project; when it refuses, its alert is shown on the next turn and the screen leaves.
    function init(projectName, projectFolder) {
        if (mainController.init(projectName, projectFolder))
            return true
        const message = mainController.getErrorMessage(), title = mainController.getErrorTitle()
        setTimeout(function () {
            app.showAlertMessage(message, title)
            session.goBack()
        }, 0)
        return false
    }

    function applyProjectLook() {
        playbackView.backgroundColor = mainController.backgroundColor()
        playbackView.videoSizeRatio = mainController.videoSizeRatio()
    }

    // The screen is on show: the preview item builds the engine, then the project opens.
    function activate() {
        playbackView.showVideoView(mainController)
        setTimeout(function () { session.mainController.openProject() }, 0)
    }

    // ---- leaving ----

    function canBack() {
        return !playbackView.videoViewDisplayed()
    }

    // The leaving sequence: an export that runs is cancelled first and waited for.
    function issueBack() {
        if (_leaving)
            return
        if (editAreaView.exportRunning()) {
            editAreaView.cancelRunningExport()
            setTimeout(function () { session.issueBack() }, 100)
            return
        }
        _leaving = true
        playbackView.hideMediaPreview()
        mainController.stopAutoSaving()
        mainController.pauseIfPlaying()
        mainController.clearAndWaitAssetLoadingThreadPoolComplete()
        editAreaView.closePopups()
        playbackView.endEditingMode(false)
        if (playbackView.fullscreen)
            playbackView.toggleFullscreen()
        editAreaView.endEditing()
        app.showWaitingHUD(qsTr("Saving..."))
        saveLayoutParameters()
        setTimeout(function () { session._saveAndClose() }, 1000)
    }

    function _saveAndClose() {
        mainController.takeScreenshot()
        if (!mainController.saveProject()) {
            app.hideWaitingHUD()
            _leaving = false
            mainController.startAutoSaving()
            leavingAbandoned()
            saveFailedQuestion.open()
            return
        }
        mainController.clearAll()
        mainController.clearAllExportedMovieFiles()
        _close()
    }

    // The user's choice after a failed save: the session's changes stay unwritten, the files on disk as the last
    // successful save left them (with the media they name); the undo history goes.
    function leaveWithoutSaving() {
        mainController.stopAutoSaving()
        mainController.discardUnsavedChanges()
        _close()
    }

    function _close() {
        mainController.releaseProject()
        habits.save()
        playbackView.unshowVideoView()
        goBack()
        app.hideWaitingHUD()
    }

    // ---- commands ----

    function playPauseCommand() {
        mainController.playPause()
    }

    function undoCommand() {
        mainController.pauseIfPlaying()
        mainController.undoRedo(true)
    }

    function redoCommand() {
        mainController.pauseIfPlaying()
        mainController.undoRedo(false)
    }

    // The undo and redo keys (and the undo button pressed through a popup box) do what the screen's undo does where
    // the user stands: the project's undo where the button is on, closing an open popup box first; the drawing's own
    // undo while a drawing is painted; nothing else.
    function undoOrRedo(redo) {
        if (playbackView.isEditingDrawing()) {
            playbackView.undoDrawingStroke(redo)
            return
        }
        if (!undoEnabled || _leaving)
            return
        if (popupBox)
            popupBox.close()
        if (redo)
            redoCommand()
        else
            undoCommand()
    }

    function shareCommand() {
        editAreaView.popupSharing()
    }

    // Ends the text entry, drawing or cropping in progress, applying it.
    function doneCommand() {
        playbackView.endEditingMode(true)
    }

    // The back or cancel action: the preview first, then the timeline; true when one of them took it.
    function handleCancelOperation() {
        return playbackView.handleCancelOperation() || editAreaView.handleCancelOperation()
    }

    // Delete: the edited segment goes, as the inspector's remove command does.
    function removeEditedSegment() {
        const view = editAreaView.editingSegmentView
        if (!view || playbackView.editingMode !== PlaybackView.NoEditing)
            return
        view.setEditing(false)
        editAreaView.continueRemoveSegment(view)
    }

    // S: the edited segment splits at the pointer, as the segment tools' split does.
    function splitEditedSegment() {
        const view = editAreaView.editingSegmentView
        if (view && playbackView.editingMode === PlaybackView.NoEditing)
            editAreaView.splitSegment(view.segment)
    }

    function refreshPlayPauseDisplay() {
        if (playbackView.editingMode !== PlaybackView.NoEditing)
            return
        playPauseDisplayChanged(_playing)
        playbackView.updateFullscreenPlayPauseButton(_playing)
    }

    function readVideoSizeRatio() {
        playbackView.videoSizeRatio = mainController.videoSizeRatio()
        videoSizeChanged()
    }

    // ---- the drawing panels ----

    function createDrawingPanels(canvasSize) {
        destroyDrawingPanels()
        if (!drawingPanelsParent)
            return
        // The preview in the coordinates of the item the paint popup opens on, for its colour dropper.
        const rect = playbackView.mapToItem(mainView, 0, 0, playbackView.width, playbackView.height)
        _drawingPanels = drawingPanelsComponent.createObject(drawingPanelsParent, {
            canvasSize: canvasSize,
            playbackViewRect: rect,
            popupParentView: mainView
        })
    }

    function destroyDrawingPanels() {
        if (_drawingPanels)
            _drawingPanels.destroy()
        _drawingPanels = null
    }

    function createDrawingMasks() {
        destroyDrawingMasks()
        const masks = []
        for (const area of drawingShadedAreas)
            masks.push(drawingMaskComponent.createObject(area.item, {objectName: area.name}))
        _drawingMasks = masks
    }

    function destroyDrawingMasks() {
        for (const mask of _drawingMasks)
            mask.destroy()
        _drawingMasks = []
    }

    Component {
        id: drawingMaskComponent

        DrawingMaskView {
            anchors.fill: parent
            // Above the area's own content and its popups' anchors.
            z: 100
            onMaskPressed: session.playbackView.handleDrawingMainViewMousePressed(globalX, globalY)
            onMaskMoved: session.playbackView.handleDrawingMainViewMouseMoved(globalX, globalY)
            onMaskReleased: session.playbackView.handleDrawingMainViewMouseReleased(globalX, globalY)
        }
    }

    Component {
        id: drawingPanelsComponent

        DrawingPanelsView {
            anchors.fill: parent
            mainController: session.mainController
            onMaskPressed: session.playbackView.handleDrawingMainViewMousePressed(globalX, globalY)
            onMaskMoved: session.playbackView.handleDrawingMainViewMouseMoved(globalX, globalY)
            onMaskReleased: session.playbackView.handleDrawingMainViewMouseReleased(globalX, globalY)
        }
    }

    PopupUndoWatch {
        box: session.popupBox
        findButton: session.findUndoButton
        onUndoPressed: session.undoOrRedo(false)
        onUndoKeyPressed: if (!session.leaving) session.undoOrRedo(redo)
    }

    NativeMessageDialog {
        id: saveFailedQuestion

        objectName: "saveFailedQuestion"
        title: qsTr("Failed to save movie")
        message: qsTr("The changes of this session could not be written to the disk. Free some space and leave "
                      + "again to save them, or leave without saving them.")
        confirmText: qsTr("Stay in the Editor")
        otherText: qsTr("Leave Without Saving")
        onOtherClicked: session.leaveWithoutSaving()
    }

    Connections {
        target: session.mainController

        function onShowWaitingHUD(message) { app.showWaitingHUD(message) }
        function onHideWaitingHUD() { app.hideWaitingHUD() }
        function onShowProgressHUD(message, progress) { app.showProgressHUD(message, progress) }
        function onHideProgressHUD() { app.hideProgressHUD() }
        function onShowAlertMessage(message, title) { app.showAlertMessage(message, title) }
        function onShowAlertMessageWithButtonText(message, title, buttonText) {
            app.showAlertMessageWithButtonText(message, title, buttonText)
        }
        function onShowTextMessage(message) { app.showTextMessage(message) }
        function onUpdatePlayPause(playing) {
            session._playing = playing
            session.refreshPlayPauseDisplay()
        }
        function onNotifyPlaybackProgressDidChange(time) {
            session.playbackView.updateFullscreenProgress(time, session.mainController.getDuration())
        }
        function onGetPlaybackView() { session.mainController.returnItem = session.playbackView }
        // A new drawing opens on the preview.
        function onEditDrawingOnSegment(segment) { session.playbackView.editDrawingOnSegment(segment) }
        function onHideMediaPreview() { session.playbackView.hideMediaPreview() }
        function onEditTextOnSegment(segment) { session.playbackView.editTextOnSegment(segment) }
        // Nothing is saved: the project stays as it is on disk.
        function onOpenProjectFailed() {
            session.playbackView.unshowVideoView()
            session.goBack()
        }
        function onShowTip(tipType, pointerView, delay) {
            session.mainController.returnBool = tipManager.showTip(tipType, pointerView, session.tipContainer,
                                                                   delay, false)
        }
        function onCheckMediaAreaVisible() {
            session.mainController.returnBool = session.mediaAreaView !== null && !session.mediaAreaView.collapsed
        }
        function onGetMediaAreaView() { session.mainController.returnItem = session.mediaAreaView }
        function onGetMediaAreaSplitterView() { session.mainController.returnItem = session.mediaAreaSplitterView }
    }

    Connections {
        target: session.playbackView

        function onGetMainView() { session.playbackView.returnItemValue = session.mainView }
        function onGetEditingSegmentView() {
            session.playbackView.returnItemValue = session.editAreaView.editingSegmentView
        }
        function onGetEditingTransitionBeginOrEnd() {
            session.playbackView.returnIntValue = session.editAreaView.editingTransitionBeginOrEnd
        }
        function onGetTransitionEditing() { session.playbackView.returnBoolValue = session.transitionEditing }
        function onGetPlaying() { session.playbackView.returnBoolValue = session._playing }
        function onGetCurrentPointerTime() {
            session.playbackView.returnRealValue = session.editAreaView.currentPointerTime()
        }
        function onGetScale() { session.playbackView.returnRealValue = session.editAreaView.scale }
        function onGetPlaybackViewMargin() { session.playbackView.returnIntValue = session.playbackViewMargin }
        function onPlayPause() { session.playPauseCommand() }
        function onUpdatePlayPause() { session.refreshPlayPauseDisplay() }
        function onSetEditScrollAreaUserInteractionEnabled(enabled) {
            session.editAreaView.setScrollAreaUserInteractionEnabled(enabled)
        }
        function onAdjustEditingControlStates() { session.editAreaView.adjustEditingControlStates(-1) }
        function onSetMediaExplorerUserInteractionEnabled(enabled) {
            if (session.mediaAreaView)
                session.mediaAreaView.setUserInteractionEnabled(enabled)
        }
        function onGetDrawingTuningView() {
            session.playbackView.returnItemValue = session._drawingPanels ? session._drawingPanels.tuningView : null
        }
        function onGetDrawingColorView() {
            session.playbackView.returnItemValue = session._drawingPanels ? session._drawingPanels.colorView : null
        }
        function onGetDrawingToolsView() {
            session.playbackView.returnItemValue = session._drawingPanels ? session._drawingPanels.toolsView : null
        }
        function onCreateEditDrawingToolViewsWithVideoSize(videoSize) { session.createDrawingPanels(videoSize) }
        function onDestroyEditDrawingToolViews() { session.destroyDrawingPanels() }
        function onCreateEditDrawingMaskView() { session.createDrawingMasks() }
        function onDestroyEditDrawingMaskView() { session.destroyDrawingMasks() }
        function onCanvasViewDrawBegan() {
            if (session._drawingPanels)
                session._drawingPanels.canvasDrawBegan()
        }
    }

    Connections {
        target: session.editAreaView

        function onSetUndoButtonEnabled(enabled) { session._undoButtonEnabled = enabled }
        function onGetTransformView() { session.editAreaView.returnItemValue = session.playbackView.transformView }
        function onGetTransitionEditing() { session.editAreaView.returnBoolValue = session.transitionEditing }
        function onGetDefaultTransformViewLayerRect() {
            const position = session.playbackView.defaultTransformViewLayerPosition
            const size = session.playbackView.defaultTransformViewLayerSize
            session.editAreaView.returnRectValue = Qt.rect(position.x, position.y, size.width, size.height)
        }
        function onGetPlaybackView() { session.editAreaView.returnItemValue = session.playbackView }
        function onGetEditingText() { session.editAreaView.returnBoolValue = session.playbackView.isEditingText() }
        function onGetEditingDrawing() {
            session.editAreaView.returnBoolValue = session.playbackView.isEditingDrawing()
        }
        function onGetCropping() { session.editAreaView.returnBoolValue = session.playbackView.isCropping() }
        function onGetMainView() { session.editAreaView.returnItemValue = session.mainView }
        function onShowTransformViewAroundSegment(segment) { session.playbackView.showTransformViewAroundSegment(segment) }
        function onHideTransformView() { session.playbackView.hideTransformView() }
        function onUpdateTransformViewWithAnimation(animated) {
            session.playbackView.updateTransformViewWithAnimation(animated)
        }
        function onShowSegmentEditingViewForSegment(segment, pointerTime) {
            session.showSegmentEditingView(segment, pointerTime)
        }
        function onHideSegmentEditingView() { session.hideSegmentEditingView() }
        // No editing control is there to carry a volume button yet.
        function onCheckVolumeEnabled() { session.editAreaView.returnBoolValue = false }
        function onNotifyVideoSizeChanged() { session.readVideoSizeRatio() }
        function onNotifyVideoBackgroundColorChanged() {
            session.playbackView.backgroundColor = session.mainController.backgroundColor()
        }
        // A GIF search result dropped on the timeline: the media area's explorer downloads it.
        function onDownloadGiphyGifWithId(id, url) { session.mediaAreaView.downloadGiphyGifWithId(id, url) }
        function onHideMediaPreview() { session.playbackView.hideMediaPreview() }
        function onGoBack() { session.goBack() }
    }
}
