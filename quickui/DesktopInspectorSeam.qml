import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "segment-inspector"
import "later.js" as Later

// The desktop layout's segment inspector and its connections: made on the first segment edited, inside the
// inspector area, and kept until the screen closes; faded in when a segment is edited and out when editing ends
// (200 ms, in-out quadratic; hidden when the fade-out ends). Its value signals go to the timeline's property
// editing handlers, its commands to the timeline, the preview and the controller; the preview's and the timeline's
// notices refresh it.
Item {
    id: seam

    property AVMainController mainController: null
    property Item editAreaView: null
    property Item playbackView: null
    // The inspector's place and the item its popups open over.
    property Item inspectorArea: null
    property Item popupParent: null
    property SegmentInspectorView segmentInspectorView: null
    readonly property bool inspectorShown: segmentInspectorView !== null && segmentInspectorView.visible
    // Keyframe editing is on while the inspector is in its keyframe mode; the timeline and the preview ask for it.
    readonly property bool transitionEditing: segmentInspectorView !== null && segmentInspectorView.transitionEditing

    function _handlers() {
        return editAreaView.propertyEditing
    }

    function _editedSegment() {
        const view = editAreaView.editingSegmentView
        return view && view.segment ? view.segment : null
    }

    function _canvasSize() {
        const resolution = app.compatibleWith2160P() ? AVMainController.MOVIE_EXPORT_RESOLUTION_4K
                                                     : app.compatibleWith1080P() ? AVMainController.MOVIE_EXPORT_RESOLUTION_1080P
                                                                                 : AVMainController.MOVIE_EXPORT_RESOLUTION_720P
        return mainController.videoSizeForExport(resolution)
    }

    function _playbackRect() {
        return playbackView.mapToItem(popupParent, 0, 0, playbackView.width, playbackView.height)
    }

    // The preview has been laid out again (the screen calls this at every layout of it): the inspector's dropper
    // takes its still picture over the preview where it now is.
    function previewPlaced() {
        if (segmentInspectorView)
            segmentInspectorView.playbackViewRect = _playbackRect()
    }

    function _create() {
        const component = Qt.createComponent("segment-inspector/SegmentInspectorView.qml")
        if (component.status !== Component.Ready) {
            console.warn("DesktopInspectorSeam:", component.errorString())
            return null
        }
        const inspector = component.createObject(inspectorArea, {
            popupParent: popupParent, mainController: mainController, videoSizeForCanvas: _canvasSize(),
            visible: false, opacity: 0,
            width: Qt.binding(function () { return seam.inspectorArea.width }),
            height: Qt.binding(function () { return seam.inspectorArea.height })})
        _connect(inspector)
        return inspector
    }

    function _connect(inspector) {
        const h = _handlers()
        const relays = ["SliderViewValueChanged", "SliderViewValueChanging", "SliderViewColorChanged",
                        "SliderViewValue2Changed", "SliderViewValue2Changing", "SliderViewValue3Changed",
                        "SliderViewValue3Changing", "SliderViewSwitchValueChanged", "SliderViewShadowOffsetChanging",
                        "SliderViewShadowOffsetChanged", "SliderViewValuesChanged"]
        for (const name of relays) {
            const signalName = name.charAt(0).toLowerCase() + name.slice(1)
            inspector[signalName].connect(h["handle" + name])
        }
        inspector.colorChanging.connect(function (view, channel, value) { h.handleColorsViewChanging(channel, value) })
        inspector.colorChanged.connect(function (view, channel, value) { h.handleColorsViewChanged(channel, value) })
        inspector.colorSchemeChanged.connect(h.handleColorsViewSchemeChanged)
        inspector.colorApplyToAllSegmentsRequested.connect(h.handleColorsViewApplyToAllSegmentsRequested)
        inspector.textFontChanged.connect(h.handleFontsViewFontChanged)
        inspector.textAlignmentChanged.connect(h.segmentEditingSetTextAlignment)

        // Geometry: one drag is before, updates, after, then the commit.
        inspector.beforeGeometryValueChanging.connect(h.segmentEditingBeforeUpdateGeometry)
        inspector.afterGeometryValueChanging.connect(h.segmentEditingAfterUpdateGeometry)
        const geometry = {X: "x", Y: "y", Width: "w", Height: "h", Rotation: "r"}
        for (const field in geometry) {
            const key = geometry[field]
            inspector["geometry" + field + "ValueChanging"].connect(function (value) {
                const map = {}
                map[key] = value
                h.segmentEditingUpdateGeometry(map)
            })
            inspector["geometry" + field + "ValueChanged"].connect(function (value) {
                const map = {}
                map[key] = value
                h.segmentEditingSetGeometry(map)
            })
        }
        inspector.geometryWidthHeightValueChanging.connect(function (w, hh) { h.segmentEditingUpdateGeometry({w: w, h: hh}) })
        inspector.geometryWidthHeightValueChanged.connect(function (w, hh) { h.segmentEditingSetGeometry({w: w, h: hh}) })
        inspector.geometryCornerOffsetChanging.connect(h.segmentEditingUpdateGeometryCornerOffset)
        inspector.geometryCornerOffsetChanged.connect(h.segmentEditingSetGeometryCornerOffset)
        inspector.geometryCornerIndexChanged.connect(h.segmentEditingSetGeometryCornerIndex)
        inspector.rotateClockwiseAction.connect(h.segmentEditingRotateClockwiseAction)
        inspector.rotateCounterClockwiseAction.connect(h.segmentEditingRotateCounterClockwiseAction)
        inspector.flipHorizontalAction.connect(h.segmentEditingFlipHorizontallyAction)
        inspector.flipVerticalAction.connect(h.segmentEditingFlipVerticalAction)
        inspector.perspectiveAction.connect(h.segmentEditingPerspectiveAction)
        // The frame is brought up to the values typed into the rows first: it fits what the user sees.
        inspector.maintainAspectRatioAction.connect(function () {
            seam.playbackView.updateTransformViewWithAnimation(false)
            seam.playbackView.transformViewOperation1()
        })
        inspector.restoreDefaultAction.connect(function () { seam.playbackView.transformViewOperation2() })
        inspector.cropAction.connect(function () {
            const segment = seam._editedSegment()
            if (segment && segment.type !== app.MusicSegmentTypeValue && segment.type !== app.VoiceSegmentTypeValue
                    && seam.playbackView.cropOnSegment)
                seam.playbackView.cropOnSegment(segment)
        })

        // Commands.
        inspector.didFinishCommand.connect(function () {
            const view = seam.editAreaView.editingSegmentView
            if (view)
                view.setEditing(false)
        })
        inspector.duplicateSegmentCommand.connect(function () {
            const segment = seam._editedSegment()
            if (segment)
                seam.mainController.copySegment(segment)
        })
        inspector.splitSegmentCommand.connect(function () {
            const segment = seam._editedSegment()
            if (segment)
                Qt.callLater(function () { seam.editAreaView.splitSegment(segment) })
        })
        inspector.removeSegmentCommand.connect(function () {
            const view = seam.editAreaView.editingSegmentView
            if (!view)
                return
            view.setEditing(false)
            seam.editAreaView.continueRemoveSegment(view)
        })
        inspector.editPicture.connect(function (issueView) {
            const segment = seam._editedSegment()
            if (segment && segment.type === app.ImageSegmentTypeValue)
                seam.mainController.segmentEditingChangePicture(0, issueView)
        })
        inspector.editText.connect(function () {
            if (seam.playbackView.segmentEditingEditText)
                seam.playbackView.segmentEditingEditText()
        })
        inspector.editDrawing.connect(function () {
            if (seam.playbackView.segmentEditingEditDrawing)
                seam.playbackView.segmentEditingEditDrawing()
        })
        inspector.doneAction.connect(function () { seam.playbackView.endEditingMode(true) })
        // The self-draw row's panels feed the canvas of the drawing that starts; the drawing mode follows them
        // from then on.
        inspector.startDrawing.connect(function (colorView, tuningView, toolsView) {
            seam.playbackView.initEditDrawingCanvasView(null, tuningView, colorView, toolsView)
        })
        inspector.applyToAllSegmentsCommand.connect(function () { seam._timeline("segmentEditingApplyToAllSegments", []) })
        inspector.videoGrabImage.connect(function () { seam.editAreaView.segmentEditingVideoGrabImage() })
        _connectTransitions(inspector)
    }

    // The keyframe spans: the mode entered and left, a span and its side chosen, the span commands of the
    // timeline.
    function _connectTransitions(inspector) {
        inspector.enterEditTransitionCommand.connect(function () {
            seam._enterTransitionEditing(function () { seam.selectTransitionAtIndex(0) })
        })
        inspector.exitEditTransitionCommand.connect(seam.exitTransitionEditing)
        inspector.transitionSelectionIndexChanged.connect(seam.selectTransitionAtIndex)
        inspector.transitionBeginOrEndPositionChanged.connect(function (beginOrEnd) {
            const view = seam.editAreaView.editingSegmentView
            if (!view || view.transitionId <= 0)
                return
            // The seek waits (bounded) for the pause to take effect.
            seam.mainController.pauseIfPlaying()
            seam.editAreaView.seekToTransition(view.transitionId, beginOrEnd === 1)
        })
        inspector.popupEasingFunctionsViewOnButton.connect(function (button) {
            const at = button.mapToItem(seam.popupParent, button.width / 2,
                                        button.height / 2 + metrics.popupEasingFunctionViewHeight() / 2)
            seam._timeline("popupEasingFunctionViewOnButton", [button, at, 0, null, seam.popupParent])
        })
        inspector.addTransitionActionOnButton.connect(function (button) {
            const at = button.mapToItem(seam.popupParent, button.width / 2, button.height / 2)
            seam._timeline("addTransitionAndShowPopupOnButton", [button, at, 0, null, seam.popupParent])
        })
        inspector.removeTransitionWithId.connect(function (tId) {
            const view = seam.editAreaView.editingSegmentView
            if (view && tId > 0 && tId === view.transitionId)
                seam._timeline("segmentTransitionEditingRemove", [seam._editedSegment(), tId])
        })
        inspector.duplicateTransitionWithId.connect(function (tId) {
            const view = seam.editAreaView.editingSegmentView
            if (view && tId > 0 && tId === view.transitionId)
                seam._timeline("segmentTransitionEditingDuplicate", [seam._editedSegment(), tId])
        })
    }

    // The keyframe mode: the inspector shows the spans list, the timeline hides the trim bars, the transform frame
    // goes; 200 ms later, with the segment still edited in that mode, `then` runs.
    function _enterTransitionEditing(then) {
        const segment = _editedSegment()
        if (!segment || !segmentInspectorView)
            return
        segmentInspectorView.enterEditTransition()
        editAreaView.scrollView.enterIntoTransitionEditing()
        editAreaView.hideTransformView()
        Later.after(seam, 200, function () {
            if (seam._editedSegment() === segment && seam.transitionEditing)
                then()
        })
    }

    // A span selected on the timeline or by a command (one added, duplicated or selected again after an undo):
    // outside the keyframe mode the mode comes first and the preview goes to the span's state a moment later; in
    // it, the list and the twins follow.
    function _didEnterEditingTransition(tId, beginOrEnd) {
        if (segmentInspectorView && !transitionEditing)
            _enterTransitionEditing(function () { seam.editAreaView.seekToTransition(tId, beginOrEnd) })
        _transitionStateChanged()
    }

    // A keyframe span command of the timeline, by name; false (with a warning) where the timeline has none.
    function _timeline(name, args) {
        const command = editAreaView[name]
        if (typeof command !== "function") {
            console.warn("DesktopInspectorSeam: the timeline has no", name)
            return false
        }
        command.apply(editAreaView, args)
        return true
    }

    // The span at a place of the segment's list becomes the edited one; any other place selects none, which also
    // refreshes the twins and hides the transform frame.
    function selectTransitionAtIndex(index) {
        const view = editAreaView.editingSegmentView
        const segment = _editedSegment()
        if (!view || !segment || !segmentInspectorView)
            return
        const tId = index >= 0 && index < segment.transitionCount() ? segment.transitionIdAtIndex(index) : 0
        view.setTransitionId(tId, false)
        if (tId <= 0) {
            editAreaView.editingTransitionBeginOrEnd = -1
            editAreaView.hideTransformView()
        }
        segmentInspectorView.updateTransitionControls(segment, tId, editAreaView.editingTransitionBeginOrEnd)
    }

    function exitTransitionEditing() {
        const view = editAreaView.editingSegmentView
        const segment = _editedSegment()
        if (!segmentInspectorView || !segmentInspectorView.transitionEditing)
            return
        if (segment)
            segmentInspectorView.exitEditTransition(segment)
        else
            segmentInspectorView.obscureInspector()
        if (view)
            view.setTransitionId(0, false)
        editAreaView.editingTransitionBeginOrEnd = -1
        editAreaView.scrollView.exitFromTransitionEditing()
        editAreaView.adjustEditingControlStates(-1)
        updateControls(-1)
    }

    // The timeline's showSegmentEditingViewForSegment.
    function show(segment, pointerTime) {
        if (!segmentInspectorView)
            segmentInspectorView = _create()
        const inspector = segmentInspectorView
        if (!inspector)
            return
        inspector.playbackViewRect = _playbackRect()
        inspector.updateInspector(segment, playbackView.transformView,
                                  Qt.size(mainController.engine_getCompositionWidth(),
                                          mainController.engine_getCompositionHeight()))
        fadeOut.stop()
        if (!inspector.visible) {
            inspector.opacity = 0
            inspector.visible = true
            fadeIn.restart()
        } else {
            fadeIn.stop()
            inspector.opacity = 1
        }
        Later.after(seam, 200, function () { seam.updateControls(seam.editAreaView.currentPointerTime()) })
    }

    function hide() {
        if (!segmentInspectorView || !segmentInspectorView.visible)
            return
        if (segmentInspectorView.transitionEditing)
            editAreaView.scrollView.exitFromTransitionEditing()
        segmentInspectorView.obscureInspector()
        fadeIn.stop()
        fadeOut.restart()
    }

    function updateControls(pointerTime) {
        const segment = _editedSegment()
        if (!segment || !segmentInspectorView)
            return
        const t = pointerTime < 0 ? editAreaView.currentPointerTime() : pointerTime
        const inRange = t >= segment.rangeStart && t < segment.rangeStart + segment.rangeDuration
        segmentInspectorView.updateControls(segment, playbackView.transformView, inRange, t)
    }

    // The transform frame moved the segment or its span state: the geometry row shows it.
    function _geometryChanged() {
        const segment = _editedSegment()
        const inspector = segmentInspectorView
        if (!segment || !inspector)
            return
        if (inspector.transitionEditing)
            inspector.updateTransitionGeometryValues(segment, editAreaView.editingSegmentView.transitionId,
                                                     editAreaView.editingTransitionBeginOrEnd)
        else
            inspector.updateGeometryValues(segment)
    }

    // The edited span or its side changed: the list and the twins follow.
    function _transitionStateChanged() {
        const view = editAreaView.editingSegmentView
        if (view && view.segment && transitionEditing)
            segmentInspectorView.updateTransitionControls(view.segment, view.transitionId,
                                                          editAreaView.editingTransitionBeginOrEnd)
    }

    NumberAnimation {
        id: fadeIn

        target: seam.segmentInspectorView
        property: "opacity"
        to: 1
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
    }

    NumberAnimation {
        id: fadeOut

        target: seam.segmentInspectorView
        property: "opacity"
        to: 0
        duration: app.animationEnabled ? 200 : 0
        easing.type: Easing.InOutQuad
        onFinished: if (seam.segmentInspectorView) seam.segmentInspectorView.visible = false
    }

    Connections {
        target: seam.editAreaView

        function onUpdateEditingSegmentToolBarButtons(pointerTime) { seam.updateControls(pointerTime) }
        function onSegmentEditingNotifyTransitionsChanged() {
            const segment = seam._editedSegment()
            if (segment && seam.segmentInspectorView)
                seam.segmentInspectorView.updateTransitionsValues(segment)
        }
        function onShowTransformViewAroundSegment(segment) { Qt.callLater(seam.updateControls, -1) }
        function onHideTransformView() { Qt.callLater(seam.updateControls, -1) }
        function onUpdateEditingMovieTransitionToolBarButtons() { seam._transitionStateChanged() }
        function onDidEnterEditingTransition(tId, beginOrEnd) { seam._didEnterEditingTransition(tId, beginOrEnd) }
        function onFinishEditingTransitionCommand() { seam.exitTransitionEditing() }
        function onCheckVolumeEnabled() {
            const inspector = seam.segmentInspectorView
            seam.editAreaView.returnBoolValue = inspector !== null
                    && (inspector.transitionEditing ? inspector.isTransitionVolumeEnabled() : inspector.isVolumeEnabled())
        }
    }

    // An undo or redo edits the segment again: the inspector comes back scrolled as it was, and, taken in keyframe
    // editing, in its keyframe mode (the controller selects the span again itself).
    property real _savedContentOffset: -1

    Connections {
        target: seam.mainController

        function onSetTransitionEditing() {
            if (seam.segmentInspectorView && seam._editedSegment())
                seam.segmentInspectorView.enterEditTransition()
        }
        // The inspector's popups are not kept across an undo.
        function onGetPopupCmdId() { seam.mainController.returnInt = 0 }
        function onSaveSegmentEditingViewState() {
            seam._savedContentOffset = seam.inspectorShown ? seam.segmentInspectorView.contentOffset() : -1
        }
        function onRestoreSegmentEditingViewState() {
            const offset = seam._savedContentOffset
            seam._savedContentOffset = -1
            if (offset < 0 || !seam.segmentInspectorView)
                return
            // Once the rows have been laid out again for the segment.
            seam.segmentInspectorView.setContentOffset(offset)
            Qt.callLater(function () {
                if (seam.segmentInspectorView)
                    seam.segmentInspectorView.setContentOffset(offset)
            })
        }
    }

    Connections {
        target: seam.editAreaView ? seam.editAreaView.propertyEditing : null

        function onSegmentEditingNotifyGeometryDidChange() { seam._geometryChanged() }
        function onSegmentEditingNotifyTextFontDidChange() {
            const segment = seam._editedSegment()
            if (segment && seam.segmentInspectorView)
                seam.segmentInspectorView.updateTextFontValue(segment)
        }
        function onUpdateTextViewProperties(segment) {
            if (seam.playbackView.updateTextViewProperties)
                seam.playbackView.updateTextViewProperties(segment)
        }
    }

    Connections {
        target: seam.playbackView

        function onSegmentEditingNotifyGeometryDidChange() { seam._geometryChanged() }
        function onSegmentEditingNotifyGeometryCornerIndexDidChange(index) {
            const inspector = seam.segmentInspectorView
            if (!inspector)
                return
            if (inspector.transitionEditing)
                inspector.updateTransitionGeometryCornerIndex(index)
            else
                inspector.updateGeometryCornerIndex(index)
        }
        function onUpdateEditingMovieTransitionToolBarButtons() { seam._transitionStateChanged() }
        function onSegmentEditingNotifyCropping(cropping) {
            if (seam.segmentInspectorView)
                seam.segmentInspectorView.switchDoneState(cropping, qsTr("Cropping..."), 0)
        }
        function onSegmentEditingNotifyEditingText(editing) {
            if (seam.segmentInspectorView)
                seam.segmentInspectorView.switchDoneState(editing, qsTr("Editing..."), 1)
        }
        function onSegmentEditingNotifyEditingDrawing(editing) {
            if (seam.segmentInspectorView)
                seam.segmentInspectorView.switchDoneState(editing, qsTr("Drawing..."), 2)
        }
    }
}
