import QtQuick 2.15
import com.korvane.qml.avtypes 1.0

// The timeline screen's property editing handlers: the inspector's rows and the editing popups report values here,
// and the handlers (AVPropertyEditingHandlers) apply them to the segment being edited, or to the state of its
// selected keyframe span, in the model, the engine and the remembered styles, one undo step a gesture. This item
// adds what the timeline does around them: the speed, which re-lays the timeline; the preview or the text entry
// refreshed, the transform frame animated and the inspector told after a change.
Item {
    id: editing

    property Item editArea: null
    property AVMainController mainController: null
    readonly property alias handlers: handlers

    // The text entry shows the title's new look while it is typed.
    signal updateTextViewProperties(var segment)
    signal segmentEditingNotifyTextFontDidChange()
    signal segmentEditingNotifyGeometryDidChange()

    function _segment() {
        const view = editArea ? editArea.editingSegmentView : null
        return view && view.segment ? view.segment : null
    }

    // The target and whether the text is being typed, as the timeline and the preview have them now.
    function _sync() {
        const view = editArea.editingSegmentView
        handlers.segment = view ? view.segment : null
        handlers.transitionId = view && editArea._transitionEditing() ? view.transitionId : 0
        handlers.transitionBeginOrEnd = editArea.editingTransitionBeginOrEnd
        editArea.returnBoolValue = false
        editArea.getEditingText()
        handlers.textTyping = editArea.returnBoolValue
        return handlers.segment !== null
    }

    // ---- slider views ----

    // Every value signal of a slider view's host (an inspector row or a popup box, each sending itself first)
    // reaches the handler of the same name.
    function relaySliderSignals(source) {
        for (const name of ["ValueChanged", "ValueChanging", "ColorChanged", "Value2Changed", "Value2Changing",
                            "Value3Changed", "Value3Changing", "SwitchValueChanged", "ShadowOffsetChanging",
                            "ShadowOffsetChanged", "ValuesChanged"])
            source["sliderView" + name].connect(editing["handleSliderView" + name])
    }

    function handleSliderViewValueChanging(sliderView, tag, value) {
        if (_sync())
            handlers.sliderValueChanging(tag, value, sliderView ? sliderView.color : "transparent")
    }

    function handleSliderViewValueChanged(sliderView, tag, value) {
        if (!_sync())
            return
        if (!handlers.sliderValueChanged(tag, value, sliderView ? sliderView.color : "transparent"))
            _changeSpeed(value)
    }

    function handleSliderViewValue2Changing(sliderView, tag, value) { if (_sync()) handlers.sliderValue2Changing(tag, value) }
    function handleSliderViewValue2Changed(sliderView, tag, value) { if (_sync()) handlers.sliderValue2Changed(tag, value) }
    function handleSliderViewValue3Changing(sliderView, tag, value) { if (_sync()) handlers.sliderValue3Changing(tag, value) }
    function handleSliderViewValue3Changed(sliderView, tag, value) { if (_sync()) handlers.sliderValue3Changed(tag, value) }
    function handleSliderViewColorChanged(sliderView, tag, color) { if (_sync()) handlers.sliderColorChanged(tag, color) }
    function handleSliderViewSwitchValueChanged(sliderView, tag, on) {
        if (_sync())
            handlers.sliderSwitchValueChanged(tag, on)
    }
    function handleSliderViewShadowOffsetChanging(sliderView, tag, offset) {
        if (_sync())
            handlers.sliderShadowOffsetChanging(tag, offset)
    }
    function handleSliderViewShadowOffsetChanged(sliderView, tag, offset) {
        if (_sync())
            handlers.sliderShadowOffsetChanged(tag, offset)
    }
    function handleSliderViewValuesChanged(sliderView, tag, value2, value3, color) {
        if (_sync())
            handlers.sliderValuesChanged(tag, value2, value3, color)
    }

    // The speed for a slider position: playback pauses first (the commit waits for it, one undo step in all); the
    // track is rearranged as after a trim, and the pointer keeps its place in the media.
    function _changeSpeed(position) {
        const segment = _segment()
        if (!segment)
            return
        if (editArea.playing) {
            mainController.pauseIfPlaying()
            editArea._whenReady(function () { return !editing.editArea.playing },
                                function () { return editing._segment() === segment }, 10,
                                function () { editing._changeSpeed(position) })
            return
        }
        const into = editArea.currentPointerTime() - segment.rangeStart
        const oldSpeed = segment.speed
        _sync()
        if (!handlers.changeSpeed(position))
            return
        const view = editArea.editingSegmentView
        view.updateSegmentWithScale(editArea.scale, false)
        if (!editArea._adjustTrackForEditingSegment(segment, false))
            mainController.discardLastUndo()
        editArea.scrollView.updateTrimBarsOnEditingSegment()
        const time = segment.rangeStart + into * oldSpeed / segment.speed
        editArea._scrollEditAreaToTime(time, false)
        mainController.seekToTime(time, true)
    }

    // ---- the colour adjustment view (channels in its order: saturation … blue) ----

    function handleColorsViewChanging(channel, value) { if (_sync()) handlers.colorChanging(channel, value) }
    function handleColorsViewChanged(channel, value) { if (_sync()) handlers.colorChanged(channel, value) }

    function handleColorsViewSchemeChanged(colorsView, saturation, brightness, contrast, whiteBalance, exposure, hue,
                                           red, green, blue) {
        if (_sync())
            handlers.colorSchemeChanged([saturation, brightness, contrast, whiteBalance, exposure, hue, red, green,
                                         blue])
    }

    function handleColorsViewApplyToAllSegmentsRequested(colorsView, saturation, brightness, contrast, whiteBalance,
                                                         exposure, hue, red, green, blue) {
        mainController.handleColorsApplyToAllSegmentsRequested(saturation, brightness, contrast, whiteBalance,
                                                               exposure, hue, red, green, blue)
    }

    // ---- text ----

    function handleFontsViewFontChanged(fontsView, name, style) {
        if (_sync())
            handlers.fontChanged(name, style)
    }

    function segmentEditingChangeTextAlignment(segment) {
        if (_sync())
            handlers.changeTextAlignment()
    }

    function segmentEditingSetTextAlignment(alignment) {
        if (_sync())
            handlers.setTextAlignment(alignment)
    }

    // ---- placement ----

    // The placement commands: in keyframe editing the selected span's edited state turns and flips (nothing while
    // the pointer stands on neither of its states) and the perspective switch is the segment's own, through the
    // span commands; otherwise the segment turns and flips.
    function _spanTarget() {
        const view = editArea.editingSegmentView
        return view && view.segment && editArea._transitionEditing() ? view : null
    }

    function _turn(how, segmentCommand) {
        const span = _spanTarget()
        if (span)
            editArea.spanEditing.turnState(span.segment, span.transitionId, how)
        else if (_sync())
            segmentCommand()
    }

    function segmentEditingRotateClockwiseAction() { _turn("clockwise", handlers.rotateClockwise) }
    function segmentEditingRotateCounterClockwiseAction() { _turn("counterClockwise", handlers.rotateCounterClockwise) }
    function segmentEditingFlipHorizontallyAction() { _turn("horizontal", handlers.flipHorizontally) }
    function segmentEditingFlipVerticalAction() { _turn("vertical", handlers.flipVertically) }

    function segmentEditingPerspectiveAction() {
        const span = _spanTarget()
        if (span) {
            editArea.spanEditing.togglePerspective(span.segment)
            return
        }
        if (!_sync())
            return
        if (!handlers.togglePerspective()) {
            editArea.returnItemValue = null
            editArea.getPlaybackView()
            const playback = editArea.returnItemValue
            if (playback && playback.transformView && playback.transformView.setActivePointIndex)
                playback.transformView.setActivePointIndex(0)
        }
    }

    function segmentEditingBeforeUpdateGeometry() { if (_sync()) handlers.beforeUpdateGeometry() }
    function segmentEditingUpdateGeometry(map) { if (_sync()) handlers.updateGeometry(map) }
    function segmentEditingAfterUpdateGeometry() { if (_sync()) handlers.afterUpdateGeometry() }
    function segmentEditingSetGeometry(map) { if (_sync()) handlers.setGeometry(map) }
    function segmentEditingUpdateGeometryCornerOffset(index, x, y) {
        if (_sync())
            handlers.updateGeometryCornerOffset(index, x, y)
    }
    function segmentEditingSetGeometryCornerOffset(index, x, y) {
        if (_sync())
            handlers.setGeometryCornerOffset(index, x, y)
    }
    function segmentEditingSetGeometryCornerIndex(index) {
        editArea.returnItemValue = null
        editArea.getPlaybackView()
        const playback = editArea.returnItemValue
        if (playback && playback.transformView && playback.transformView.setActivePointIndex)
            playback.transformView.setActivePointIndex(index)
    }

    AVPropertyEditingHandlers {
        id: handlers

        mainController: editing.mainController
        onTextLookChanged: {
            if (textTyping)
                editing.updateTextViewProperties(segment)
        }
        onTextFontChanged: {
            const view = editing.editArea.editingSegmentView
            if (view)
                view.updateSegmentWithScale(editing.editArea.scale, false)
            editing.segmentEditingNotifyTextFontDidChange()
        }
        onGeometryChanged: {
            editing.editArea.updateTransformViewWithAnimation(true)
            if (committed) {
                editing.editArea.updateEditingSegmentToolBarButtons(editing.editArea.currentPointerTime())
                editing.segmentEditingNotifyGeometryDidChange()
            }
        }
    }
}
