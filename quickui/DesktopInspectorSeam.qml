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

    function _create() {
        const component = Qt.createComponent("segment-inspector/SegmentInspectorView.qml")
        if (component.status !== Component.Ready) {
            console.warn("DesktopInspectorSeam:", component.errorString())
            return null
        }
        const inspector = component.createObject(inspectorArea, {
            popupParent: popupParent, videoSizeForCanvas: _canvasSize(), visible: false, opacity: 0,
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
    }

    Connections {
        target: seam.editAreaView ? seam.editAreaView.propertyEditing : null

        function onSegmentEditingNotifyGeometryDidChange() {
            const segment = seam._editedSegment()
            if (segment && seam.segmentInspectorView)
                seam.segmentInspectorView.updateGeometryValues(segment)
        }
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
