import QtQuick 2.15
import QtQuick.Controls 2.15
import com.korvane.qml.avtypes 1.0
import "customs"

// The desktop layout of the editor, a full-window popup over the frame: the main splitter divides the root area
// (left) from the inspector area (right); the root splitter divides the root area into the top area and the
// timeline below; the top area holds the media area and the preview area with its control bar. The sizes are kept
// per project (the controller's layout values). The screen owns the controller of the project it shows; opening
// starts when the frame creates it and goes on once it has slid in; goBack() asks the frame to leave it, which runs
// the leaving sequence (issueBack) while the preview is shown and closes the screen after.
//
// The media area (MediaArea) holds the media explorer; its width is kept with the other sizes, 0 when the user
// has collapsed it with its splitter. The inspector area opens when a segment is edited,
// with the segment inspector in it (DesktopInspectorSeam; segmentInspectorVisible says when one is shown); with none
// shown it offers "No editing segment" and "Hide".
Popup {
    id: screen

    property string projectName: ""
    property string projectFolder: ""
    property real videoSizeRatio: 16 / 9
    readonly property bool playing: session.playing
    // The leaving sequence runs (from the back command to the save).
    readonly property bool leaving: session.leaving
    readonly property alias mainController: mainController
    readonly property alias playbackView: playbackView
    readonly property alias editAreaView: editAreaView
    // The segment inspector, made on the first segment edited and kept until the screen closes.
    readonly property alias segmentInspectorView: inspectorSeam.segmentInspectorView

    readonly property real _screenWidth: app.screenSizeRegardlessDeviceOrientation.width
    readonly property real _screenHeight: app.screenSizeRegardlessDeviceOrientation.height
    property real inspectorWidth: 0
    property real savedInspectorWidth: defaultInspectorAreaViewWidth
    readonly property real defaultInspectorAreaViewWidth: 285
    readonly property real inspectorAreaViewMinWidth: 285
    readonly property real inspectorAreaViewMaxWidth: width / 2
    readonly property int splitterStickBarSize: 30
    readonly property int splitterStickBarInset: 10
    property real topAreaHeight: defaultTopAreaViewHeight
    readonly property real defaultTopAreaViewHeight: _screenWidth >= 1000 ? 450 : 350
    readonly property real topAreaViewMinHeight: 200
    readonly property real topAreaViewMaxHeight: 0.7 * height
    readonly property real mediaAreaWidth: mediaArea.size
    readonly property real defaultMediaAreaViewWidth: _screenHeight >= 1366 ? 400 : _screenHeight >= 1112 ? 360 : 300
    readonly property int playbackViewMargin: 40
    readonly property int playbackViewMinWidth: 200
    readonly property real mediaAreaViewMinWidth: 250
    readonly property real mediaAreaViewMaxWidth: Math.min(0.7 * topArea.width,
                                                           topArea.width - playbackViewMinWidth - 10)
    property real previewScale: 1.0
    // A segment inspector is on show (while a segment is edited): the inspector area may not collapse.
    readonly property bool segmentInspectorVisible: editAreaView.editingSegmentView !== null

    property bool _initialized: false
    property bool _playPauseEnabled: true
    property real _inspectorDragStartWidth: 0
    property real _rootSplitterDragStartY: 0
    // While the transform frame is dragged only the preview changes: the areas around it are drawn from cached
    // layers meanwhile, one texture each in place of their many items. The layers are opaque (no blending, and what
    // lies behind them is not drawn): the areas lie on the screen's black background, which is what an opaque layer
    // shows where they draw nothing.
    readonly property bool _previewDragged: playbackView.transformView !== null
                                            && playbackView.transformView.interacting === true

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

    function playPauseCommand() { session.playPauseCommand() }
    function doneCommand() { session.doneCommand() }
    function undoCommand() { session.undoCommand() }
    function shareCommand() { session.shareCommand() }
    function settingsCommand(button) { editAreaView.popupSettingsOnView(button, 1) }

    // The layout values as the project keeps them.
    function layoutValues() {
        return {layout: "desktop", mediaAreaWidth: Math.floor(mediaAreaWidth), mediaAreaHidden: mediaArea.collapsed,
                topAreaHeight: Math.floor(topAreaHeight), inspectorWidth: Math.floor(inspectorWidth),
                savedInspectorWidth: Math.floor(savedInspectorWidth), previewScale: previewScale}
    }

    function _readLayoutValues() {
        const top = mainController.layoutParametersL1PreviewAreaSize()
        topAreaHeight = top < 0 ? defaultTopAreaViewHeight : Math.max(topAreaViewMinHeight, top)
        const media = mainController.layoutParametersL1MediaAreaSize()
        mediaArea.restore(mainController.layoutParametersL1MediaAreaHidden() ? 0
                          : media < 0 ? defaultMediaAreaViewWidth
                          : _clamp(media, mediaAreaViewMinWidth, Math.max(mediaAreaViewMinWidth, mediaAreaViewMaxWidth)))
        const inspector = mainController.layoutParametersL1InspectorAreaSize()
        savedInspectorWidth = inspector < 0 ? defaultInspectorAreaViewWidth
                                            : Math.max(inspectorAreaViewMinWidth,
                                                       Math.min(inspectorAreaViewMaxWidth, inspector))
    }

    // Right to left, the areas stand mirrored: the inspector at the left, the media area at the preview's right. x is
    // the place left to right of an item `width` wide inside one `within` wide.
    readonly property bool _mirrored: Qt.application.layoutDirection === Qt.RightToLeft

    function _leading(x, width, within) {
        return _mirrored ? within - x - width : x
    }

    // A splitter's drag in the direction that widens what stands at its start.
    function _along(distance) {
        return _mirrored ? -distance : distance
    }

    function _clamp(value, low, high) {
        return Math.max(low, Math.min(high, value))
    }

    // The preview: the preview area less 40 points on every side, shrunk by the scale about its centre, fitted to
    // the project's ratio.
    function resizePlaybackView() {
        const inset = playbackViewMargin
        const w = previewArea.width - 2 * inset, h = previewArea.height - 2 * inset
        if (w <= 0 || h <= 0)
            return
        const shrink = (1 - previewScale) / 2
        const r = util.fitSizeInRect(videoSizeRatio, 1.0, Qt.rect(inset + shrink * w, inset + shrink * h,
                                                                 w - 2 * shrink * w, h - 2 * shrink * h))
        playbackView.x = r.x
        playbackView.y = r.y
        playbackView.width = r.width
        playbackView.height = r.height
        inspectorSeam.previewPlaced()
    }

    function _resizePlaybackViewSoon() {
        Qt.callLater(resizePlaybackView)
    }

    function setPreviewScale(scale) {
        previewScale = scale
        _resizePlaybackViewSoon()
    }

    function _animateInspectorTo(width) {
        inspectorMotion.stop()
        inspectorMotion.to = width
        inspectorMotion.start()
    }

    function _dragInspector(distance) {
        const candidate = _inspectorDragStartWidth - distance
        const half = inspectorAreaViewMinWidth / 2
        if (inspectorWidth === 0) {
            if (candidate > half && !inspectorMotion.running) {
                savedInspectorWidth = _clamp(candidate, inspectorAreaViewMinWidth, inspectorAreaViewMaxWidth)
                _animateInspectorTo(savedInspectorWidth)
            }
            return
        }
        if (inspectorMotion.running)
            return
        if (candidate < half && !segmentInspectorVisible) {
            _animateInspectorTo(0)
            return
        }
        inspectorWidth = _clamp(candidate, inspectorAreaViewMinWidth, inspectorAreaViewMaxWidth)
        savedInspectorWidth = inspectorWidth
        editAreaView.makePointerVisible()
    }

    objectName: "desktopMainView"
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        color: "black"
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: screen.parent ? screen.parent.height : 0
            to: 0
            duration: app.animationEnabled ? 250 : 0
            easing.type: Easing.InOutQuad
        }
    }

    Component.onCompleted: {
        app.rootView = content
        console.log("MainView onCompleted")
        if (!session.init(projectName, projectFolder))
            return
        _initialized = true
        _readLayoutValues()
        session.setTimeout(function () { app.showWaitingHUD(qsTr("Opening...")) }, 50)
        session.applyProjectLook()
        videoSizeRatio = mainController.videoSizeRatio()
        _resizePlaybackViewSoon()
    }

    onOpened: {
        forceActiveFocus()
        if (!_initialized)
            return
        console.log("MainView activated")
        session.activate()
    }

    contentItem: Item {
        id: content

        objectName: "desktopMainViewContent"

        AVMainController {
            id: mainController

            objectName: "mainController"
        }

        EditorSession {
            id: session

            mainController: mainController
            playbackView: playbackView
            editAreaView: editAreaView
            mainView: content
            mediaAreaView: mediaArea
            transitionEditing: inspectorSeam.transitionEditing
            popupBox: editAreaView.spanEditing.popupBox
            findUndoButton: function () { return controlBar.undoButton }
            drawingShadedAreas: [{item: editAreaView, name: "drawingMaskViewOnEditArea"},
                                 {item: mediaArea, name: "drawingMaskViewOnMediaArea"}]
            playbackViewMargin: screen.playbackViewMargin
            onGoBack: screen.goBack()
            onLeavingAbandoned: screen.leavingAbandoned()
            onSaveLayoutParameters: screen.mainController.saveL1LayoutParameters(
                                        screen.mediaAreaWidth, mediaArea.collapsed,
                                        screen.topAreaHeight, screen.savedInspectorWidth)
            onPlayPauseDisplayChanged: controlBar.playing = playing
            onShowSegmentEditingView: {
                inspectorSeam.show(segment, pointerTime)
                if (screen.inspectorWidth === 0)
                    screen._animateInspectorTo(screen.savedInspectorWidth)
                session.setTimeout(function () { editAreaView.makePointerVisible() }, 200)
            }
            onHideSegmentEditingView: inspectorSeam.hide()
            onVideoSizeChanged: {
                screen.videoSizeRatio = screen.mainController.videoSizeRatio()
                screen._resizePlaybackViewSoon()
            }
        }

        EditorKeys {
            session: session
            scope: content.parent
            onBackRequested: screen.goBack()
        }

        Item {
            id: rootArea

            objectName: "rootArea"
            x: screen._leading(0, width, content.width)
            y: screenObserver.safeAreaTopMargin
            width: content.width - screen.inspectorWidth - screen.splitterStickBarInset
            height: content.height - y

            Item {
                id: topArea

                objectName: "topArea"
                width: parent.width
                height: screen.topAreaHeight

                MediaArea {
                    id: mediaArea

                    objectName: "mediaArea"
                    x: screen._leading(0, width, topArea.width)
                    width: size
                    height: parent.height
                    visible: width > 0
                    verticalBars: true
                    layer.enabled: screen._previewDragged
                    layer.format: ShaderEffectSource.RGB
                    minSize: screen.mediaAreaViewMinWidth
                    maxSize: screen.mediaAreaViewMaxWidth
                    mainController: mainController
                    playbackView: playbackView
                    editAreaView: editAreaView
                }

                Item {
                    id: previewArea

                    objectName: "previewArea"
                    readonly property real _start: mediaArea.collapsed ? 0
                                                                        : mediaArea.width + screen.splitterStickBarInset

                    x: screen._leading(_start, width, topArea.width)
                    width: parent.width - _start
                    height: parent.height - controlBar.height
                    clip: true
                    // The preview keeps at least 200 points: a narrower one takes the room back from the media area.
                    onWidthChanged: {
                        if (width > 0 && width < screen.playbackViewMinWidth && !mediaArea.collapsed
                                && !mediaArea.animating)
                            mediaArea.size = Math.max(0, topArea.width - screen.playbackViewMinWidth
                                                         - screen.splitterStickBarInset)
                        screen._resizePlaybackViewSoon()
                    }
                    onHeightChanged: screen._resizePlaybackViewSoon()

                    PlaybackView {
                        id: playbackView

                        cacheVideoWhileFrameHeld: true
                        mainController: mainController
                        transformParentView: previewArea
                        fullscreenParentView: content
                    }

                    NaviIconButton {
                        objectName: "previewHideButton"
                        // In the corner, away from the frame's handles: a navigation button centres itself otherwise.
                        anchors.verticalCenter: undefined
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: 4
                        icon.source: "qrc:/images/navi_hide.svg"
                        onClicked: screen.goBack()
                    }
                }

                PreviewControlBar {
                    id: controlBar

                    anchors.bottom: parent.bottom
                    x: previewArea.x
                    width: previewArea.width
                    height: implicitHeight
                    layer.enabled: screen._previewDragged
                    layer.format: ShaderEffectSource.RGB
                    previewScale: screen.previewScale
                    playPauseEnabled: screen._playPauseEnabled
                    undoEnabled: session.undoButtonEnabled
                    commandsEnabled: playbackView.editingMode === PlaybackView.NoEditing
                    onPreviewScaleChosen: screen.setPreviewScale(scale)
                    onPlayPauseClicked: screen.playPauseCommand()
                    onUndoClicked: screen.undoCommand()
                    onSettingsClicked: screen.settingsCommand(button)
                    onShareClicked: screen.shareCommand()
                }

                SplitterBar {
                    objectName: "topSplitter"
                    x: screen._leading(screen.mediaAreaWidth - screen.splitterStickBarInset, width, topArea.width)
                    width: screen.splitterStickBarSize
                    height: parent.height
                    vertical: true
                    stickSize: Qt.size(6, 118)
                    trackThickness: screen.splitterStickBarInset
                    onDragStarted: mediaArea.dragStarted()
                    onDragMoved: mediaArea.dragMoved(screen._along(distance))
                    onDragEnded: mediaArea.dragEnded()
                }
            }

            EditAreaView {
                id: editAreaView

                y: screen.topAreaHeight + screen.splitterStickBarInset
                width: parent.width
                height: parent.height - y
                layer.enabled: screen._previewDragged
                layer.format: ShaderEffectSource.RGB
                mainController: mainController
                escapeKeyEnabled: false
                onSetPlayPauseButtonEnabled: screen._playPauseEnabled = enabled
            }

            // The root splitter moves alone while dragged; the areas follow on release.
            SplitterBar {
                id: rootSplitter

                objectName: "rootSplitter"
                width: parent.width
                height: screen.splitterStickBarSize
                trackThickness: screen.splitterStickBarInset
                passiveEnd: screen.splitterStickBarInset
                onDragStarted: screen._rootSplitterDragStartY = y
                onDragMoved: y = screen._clamp(screen._rootSplitterDragStartY + distance,
                                               screen.topAreaViewMinHeight - screen.splitterStickBarInset,
                                               screen.topAreaViewMaxHeight - screen.splitterStickBarInset)
                onDragEnded: screen.topAreaHeight = y + screen.splitterStickBarInset

                Binding on y {
                    when: !rootSplitter.dragging
                    value: screen.topAreaHeight - screen.splitterStickBarInset
                }
            }
        }

        SplitterBar {
            objectName: "mainSplitter"
            x: screen._leading(rootArea.width - screen.splitterStickBarInset, width, content.width)
            y: rootArea.y
            width: screen.splitterStickBarSize
            height: rootArea.height
            vertical: true
            stickSize: Qt.size(6, 118)
            trackThickness: screen.splitterStickBarInset
            onDragStarted: screen._inspectorDragStartWidth = screen.inspectorWidth
            onDragMoved: screen._dragInspector(screen._along(distance))
        }

        Rectangle {
            id: inspectorArea

            objectName: "inspectorArea"
            x: screen._leading(rootArea.width + screen.splitterStickBarInset, width, content.width)
            y: rootArea.y
            width: screen.inspectorWidth
            height: rootArea.height
            color: "#1f2023"
            clip: true
            visible: width > 0
            layer.enabled: screen._previewDragged
            layer.format: ShaderEffectSource.RGB

            // The segment inspector's place; with none on show, the area offers to hide itself.
            Column {
                anchors.centerIn: parent
                spacing: 12
                visible: !screen.segmentInspectorVisible

                Text {
                    objectName: "noEditingSegmentText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No editing segment")
                    color: "#8a8a8a"
                    font.pixelSize: 15
                }
                TextButton {
                    objectName: "inspectorHideButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Hide")
                    onClicked: screen._animateInspectorTo(0)
                }
            }
        }

        DesktopInspectorSeam {
            id: inspectorSeam

            mainController: mainController
            editAreaView: editAreaView
            playbackView: playbackView
            inspectorArea: inspectorArea
            popupParent: content
        }

        NumberAnimation {
            id: inspectorMotion

            target: screen
            property: "inspectorWidth"
            duration: app.animationEnabled ? 200 : 0
            easing.type: Easing.InOutQuad
            onFinished: if (screen.inspectorWidth > 0) editAreaView.makePointerVisible()
        }
    }
}
