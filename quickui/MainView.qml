import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0

// The classic layout of the editor, a page of the frame's stack whose navigation bar carries back and the editor's
// tools: the preview area (at the top in portrait, at the left in landscape) and, past the main splitter, the
// dashboard with the media area over the timeline. The preview keeps the project's ratio inside its area; the
// preview area's size is kept per project (the controller's layout values). The screen owns the controller of the
// project it shows; opening starts when the frame pushes it and goes on once it is the active page; goBack() asks
// the frame to leave it, which runs the leaving sequence (issueBack) while the preview is shown and pops the page
// after.
//
// The media area over the timeline holds the media explorer; the dashboard splitter under it opens, sizes and
// collapses it, and its size is kept per project. While a segment is edited its tool bars (ClassicSegmentToolBars)
// stand at the bottom of the screen, and their popup boxes over it.
Item {
    id: screen

    property string projectName: ""
    property string projectFolder: ""
    property string title: ""
    // The navigation bar's undo button (the frame's), asked for when it is pressed through an open popup box.
    property var findUndoButton: function () { return null }
    property real videoSizeRatio: 16 / 9
    readonly property bool playing: session.playing
    // The leaving sequence runs (from the back command to the save).
    readonly property bool leaving: session.leaving
    readonly property alias mainController: mainController
    readonly property alias playbackView: playbackView
    readonly property alias editAreaView: editAreaView
    // The segment tool bar, the keyframe tool bar (keyframe editing is on exactly while it exists), the open popup
    // box and the command that opened it.
    readonly property alias scrollableToolBar: toolBars.scrollableToolBar
    readonly property alias scrollableToolBar2: toolBars.scrollableToolBar2
    readonly property alias popupBox: toolBars.popupBox
    readonly property alias popupCmdId: toolBars.popupCmdId

    readonly property bool _pad: app.devicePad
    readonly property real _screenWidth: app.screenSizeRegardlessDeviceOrientation.width
    readonly property real _screenHeight: app.screenSizeRegardlessDeviceOrientation.height
    readonly property bool portrait: width <= height
    property real previewAreaHeight: defaultPreviewAreaSize
    property real previewAreaWidth: defaultPreviewAreaSize
    readonly property real defaultPreviewAreaSize: _pad ? (_screenWidth >= 1000 ? 460 : 350)
                                                        : _screenHeight <= 568 ? 170 : _screenWidth <= 375 ? 200 : 220
    readonly property real previewAreaMinHeight: _pad ? 160 : 80
    readonly property real previewAreaMinWidth: _pad ? 160 : 80
    readonly property int splitterStickBarSize: 20
    readonly property int splitterStickBarInset: 10
    readonly property int playbackViewMargin: _pad ? 28 : 15
    readonly property real mediaAreaSize: mediaArea.size
    readonly property real defaultMediaAreaSize: _pad ? (_screenWidth >= 800 ? 250 : 220) : 160
    readonly property real mediaAreaMinSize: _pad ? 200 : 150
    readonly property real mediaAreaMaxSize: _pad ? 600 : 400

    property bool _initialized: false
    property real _splitterDragStart: 0

    // The commands of the segment tool bar and of the keyframe tool bar.
    enum ToolBarCommand {
        Command_Id_Edit_Segment_Done = 10001,
        Command_Id_Edit_Segment_Edit_Transition = 10002,
        Command_Id_Edit_Segment_Maintain_Ratio = 10003,
        Command_Id_Edit_Segment_Restore_Default = 10004,
        Command_Id_Edit_Segment_Transparency = 10005,
        Command_Id_Edit_Segment_Rotate_Clockwise = 10006,
        Command_Id_Edit_Segment_Rotate_CounterClockwise = 10007,
        Command_Id_Edit_Segment_Flip_Horizontally = 10008,
        Command_Id_Edit_Segment_Flip_Vertically = 10009,
        Command_Id_Edit_Segment_Duplicate = 10010,
        Command_Id_Edit_Segment_Remove = 10011,
        Command_Id_Edit_Segment_Border = 10012,
        Command_Id_Edit_Segment_Corner = 10013,
        Command_Id_Edit_Segment_Shadow = 10014,
        Command_Id_Edit_Segment_Edit_Text = 10015,
        Command_Id_Edit_Segment_Font_Name = 10016,
        Command_Id_Edit_Segment_Font_Size = 10017,
        Command_Id_Edit_Segment_Volume = 10018,
        Command_Id_Edit_Segment_Edit_Drawing = 10019,
        Command_Id_Edit_Segment_Split = 10020,
        Command_Id_Edit_Segment_Grab_Image = 10021,
        Command_Id_Edit_Segment_Change_Speed = 10022,
        Command_Id_Edit_Segment_Text_Alignment = 10023,
        Command_Id_Edit_Segment_Crop = 10024,
        Command_Id_Edit_Segment_Colors = 10025,
        Command_Id_Edit_Segment_Text_Back = 10026,
        Command_Id_Edit_Segment_Chroma_Key = 10027,
        Command_Id_Edit_Segment_Edit_Picture = 10028,
        Command_Id_Edit_Segment_Pitch = 10029,
        Command_Id_Edit_Segment_Apply_To_All = 10030,
        Command_Id_Edit_Segment_Geometry = 10031,
        Command_Id_Edit_Segment_Perspective = 10032,
        Command_Id_Movie_Transition_Done = 10101,
        Command_Id_Movie_Transition_Duplicate = 10102,
        Command_Id_Movie_Transition_Remove = 10103,
        Command_Id_Movie_Transition_Maintain_Ratio = 10104,
        Command_Id_Movie_Transition_Restore_Default = 10105,
        Command_Id_Movie_Transition_Transparency = 10106,
        Command_Id_Movie_Transition_Rotate_Clockwise = 10107,
        Command_Id_Movie_Transition_Rotate_CounterClockwise = 10108,
        Command_Id_Movie_Transition_Flip_Horizontally = 10109,
        Command_Id_Movie_Transition_Flip_Vertically = 10110,
        Command_Id_Movie_Transition_Add = 10111,
        Command_Id_Movie_Transition_Volume = 10112,
        Command_Id_Movie_Transition_EasingFunction = 10113,
        Command_Id_Movie_Transition_Crop = 10114,
        Command_Id_Movie_Transition_Colors = 10115,
        Command_Id_Movie_Transition_Geometry = 10116,
        Command_Id_Movie_Transition_Perspective = 10117
    }

    signal updatePlayPauseButton(bool playing)
    signal setPlayPauseButtonEnabled(bool enabled)
    signal setUndoButtonEnabled(bool enabled)
    signal setNavigationRightBarButtonItemAsDone()
    signal setNavigationRightBarButtonItemAsEditorTools()
    signal goBack()
    // The leaving sequence stopped: the save failed and the user stays.
    signal leavingAbandoned()

    function canBack() {
        return session.canBack()
    }

    function issueBack() {
        session.issueBack()
    }

    function handleCancelOperation() {
        return session.handleCancelOperation()
    }

    // Ctrl+Up and Ctrl+Down zoom the timeline about its centre; true when the key was used.
    function handleKeyEvent(event) {
        if (!(event.modifiers & Qt.ControlModifier) || (event.key !== Qt.Key_Up && event.key !== Qt.Key_Down))
            return false
        editAreaView.zoomBy(event.key === Qt.Key_Up ? 1.2 : 0.8)
        return true
    }

    function transitionEditing() { return toolBars.transitionEditing() }
    function repositionPopupBox() { toolBars.repositionPopupBox() }

    function playPauseCommand() { session.playPauseCommand() }
    function doneCommand() { session.doneCommand() }
    function undoCommand() { session.undoCommand() }
    function shareCommand() { session.shareCommand() }
    function settingsCommand(button) {
        if (_pad)
            editAreaView.popupSettingsOnView(button, 1)
        else
            editAreaView.popupSettingsOnView(null, 0)
    }

    // The layout values as the project keeps them.
    function layoutValues() {
        return {layout: "classic", mediaAreaSize: Math.floor(mediaAreaSize), previewAreaHeight: Math.floor(previewAreaHeight),
                previewAreaWidth: Math.floor(previewAreaWidth)}
    }

    function _readLayoutValues() {
        const height = mainController.layoutParametersL0PreviewAreaPortraitSize()
        previewAreaHeight = height < 0 ? defaultPreviewAreaSize : Math.max(previewAreaMinHeight, height)
        const width = mainController.layoutParametersL0PreviewAreaLandscapeSize()
        previewAreaWidth = width < 0 ? defaultPreviewAreaSize : Math.max(previewAreaMinWidth, width)
        // Phones start with the media area collapsed; a kept 0 stays collapsed.
        const media = mainController.layoutParametersL0MediaAreaSize()
        mediaArea.restore(media < 0 ? (_pad ? defaultMediaAreaSize : 0)
                                    : media === 0 ? 0 : Math.max(mediaAreaMinSize, Math.min(mediaAreaMaxSize, media)))
    }

    // The main splitter's range: from the smallest preview area to the one whose preview fills the screen across.
    function _splitterRange() {
        const m = playbackViewMargin
        if (portrait)
            return {low: previewAreaMinHeight - splitterStickBarInset,
                    high: (width - 2 * m) / videoSizeRatio + 2 * m - splitterStickBarInset}
        const left = screenObserver.safeAreaLeftMargin
        return {low: previewAreaMinWidth + left, high: (height - 2 * m) * videoSizeRatio + 2 * m + left}
    }

    function _clampedSplitterPosition(position) {
        const range = _splitterRange()
        return Math.max(range.low, Math.min(Math.max(range.low, range.high), position))
    }

    function _applySplitterPosition(position) {
        if (portrait)
            previewAreaHeight = position + splitterStickBarInset
        else
            previewAreaWidth = position + splitterStickBarInset
    }

    objectName: "mainView"
    onWidthChanged: toolBars.repositionPopupBox()
    onHeightChanged: toolBars.repositionPopupBox()

    Component.onCompleted: {
        console.log("MainView onCompleted")
        if (!session.init(projectName, projectFolder))
            return
        _initialized = true
        _readLayoutValues()
        app.showWaitingHUD(qsTr("Opening..."))
        session.applyProjectLook()
        videoSizeRatio = mainController.videoSizeRatio()
    }

    StackView.onActivated: {
        if (!_initialized)
            return
        console.log("MainView activated: " + title)
        session.activate()
    }

    AVMainController {
        id: mainController

        objectName: "mainController"
    }

    EditorSession {
        id: session

        mainController: mainController
        playbackView: playbackView
        editAreaView: editAreaView
        mainView: screen
        playbackViewMargin: screen.playbackViewMargin
        mediaAreaView: mediaArea
        drawingPanelsParent: dashboard
        mediaAreaSplitterView: dashboardSplitter
        transitionEditing: toolBars.scrollableToolBar2 !== null
        popupBox: toolBars.popupBox || editAreaView.spanEditing.popupBox
        findUndoButton: screen.findUndoButton
        onGoBack: screen.goBack()
        onLeavingAbandoned: screen.leavingAbandoned()
        onSaveLayoutParameters: screen.mainController.saveL0LayoutParameters(
                                    screen.mediaAreaSize, screen.previewAreaHeight, screen.previewAreaWidth)
        onPlayPauseDisplayChanged: screen.updatePlayPauseButton(playing)
        onShowSegmentEditingView: toolBars.showSegmentToolBar(segment, pointerTime)
        onHideSegmentEditingView: toolBars.hideToolBars()
        onVideoSizeChanged: {
            screen.videoSizeRatio = screen.mainController.videoSizeRatio()
            screen._applySplitterPosition(screen._clampedSplitterPosition(
                                              (screen.portrait ? screen.previewAreaHeight : screen.previewAreaWidth)
                                              - screen.splitterStickBarInset))
        }
    }

    EditorKeys {
        session: session
        scope: screen
        onBackRequested: screen.goBack()
    }

    Connections {
        target: playbackView

        function onSetNavigationRightBarButtonItemAsDone() { screen.setNavigationRightBarButtonItemAsDone() }
        function onUpdateNavigationButtons() { screen.setNavigationRightBarButtonItemAsEditorTools() }
    }

    Item {
        id: previewArea

        objectName: "previewArea"
        x: screen.portrait ? 0 : screenObserver.safeAreaLeftMargin
        width: screen.portrait ? screen.width : screen.previewAreaWidth
        height: screen.portrait ? screen.previewAreaHeight : screen.height

        PlaybackView {
            id: playbackView

            readonly property real _side: (screen.portrait ? previewArea.height : previewArea.width)
                                          - 2 * screen.playbackViewMargin

            anchors.centerIn: parent
            width: screen.portrait ? _side * screen.videoSizeRatio : _side
            height: screen.portrait ? _side : _side / screen.videoSizeRatio
            mainController: mainController
            transformParentView: previewArea
        }
    }

    // The main splitter moves alone while dragged; the areas follow on release.
    SplitterBar {
        id: mainSplitter

        objectName: "mainSplitter"
        vertical: !screen.portrait
        width: screen.portrait ? screen.width : screen.splitterStickBarSize
        height: screen.portrait ? screen.splitterStickBarSize : screen.height
        stickSize: screen.portrait ? Qt.size(118, 6) : Qt.size(6, 62)
        onDragStarted: screen._splitterDragStart = screen.portrait ? y : x
        onDragMoved: {
            const position = screen._clampedSplitterPosition(screen._splitterDragStart + distance)
            if (screen.portrait) {
                y = position
            } else {
                x = position
                editAreaView.makePointerVisible()
            }
        }
        onDragEnded: screen._applySplitterPosition(screen.portrait ? y : x)

        Binding on y {
            when: !mainSplitter.dragging
            value: screen.portrait ? screen.previewAreaHeight - screen.splitterStickBarInset : 0
        }
        Binding on x {
            when: !mainSplitter.dragging
            value: screen.portrait ? 0 : previewArea.x + screen.previewAreaWidth - screen.splitterStickBarInset
        }
    }

    Item {
        id: dashboard

        objectName: "dashboard"
        x: screen.portrait ? 0 : previewArea.x + previewArea.width + screen.splitterStickBarInset
        y: screen.portrait ? previewArea.height + screen.splitterStickBarInset : 0
        width: screen.portrait ? screen.width : screen.width - x - screenObserver.safeAreaRightMargin
        height: screen.height - y

        MediaArea {
            id: mediaArea

            objectName: "mediaArea"
            width: parent.width
            height: size
            visible: height > 0
            minSize: screen.mediaAreaMinSize
            maxSize: screen.mediaAreaMaxSize
            mainController: mainController
            playbackView: playbackView
            editAreaView: editAreaView
        }

        EditAreaView {
            id: editAreaView

            y: mediaArea.height
            width: parent.width
            height: parent.height - y
            mainController: mainController
            escapeKeyEnabled: false
            onSetPlayPauseButtonEnabled: screen.setPlayPauseButtonEnabled(enabled)
            onSetUndoButtonEnabled: screen.setUndoButtonEnabled(enabled)
        }

        // On phones held upright only its right 70 points take drags, so the timeline keeps the rest.
        SplitterBar {
            id: dashboardSplitter

            readonly property bool _narrowGrip: !screen._pad && screen.portrait

            objectName: "dashboardSplitter"
            x: _narrowGrip ? parent.width - 70 : 0
            y: screen.mediaAreaSize - screen.splitterStickBarInset
            width: _narrowGrip ? 70 : parent.width
            height: 20
            stickSize: screen.portrait ? Qt.size(62, 6) : Qt.size(118, 6)
            onDragStarted: mediaArea.dragStarted()
            onDragMoved: mediaArea.dragMoved(distance)
            onDragEnded: mediaArea.dragEnded()
        }
    }

    ClassicSegmentToolBars {
        id: toolBars

        mainController: mainController
        editAreaView: editAreaView
        playbackView: playbackView
        mainView: screen
    }
}
