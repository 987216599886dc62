import QtQuick 2.15
import "../popups"

// A row of the inspector around the shared slider view under a tag that names the property. The named rows give
// the layout, the titles, the ranges and `load(segment, videoSize)`, which sets the slider view's values; loading
// never reports a change (doNotEmitValueChangement), so opening the inspector records no undo step. Rows are
// editable while the pointer lies in the segment; `framed` rows while the preview shows the transform frame.
CommonEditingView {
    id: row

    property int tag: 0
    property int layout: SliderView.Type_SliderView
    property string title: ""
    property real minValue: 0
    property real maxValue: 1
    property real valueStep: 0.05
    property bool forSpeed: false
    property string title2: ""
    property real minValue2: 0
    property real maxValue2: 1
    property real valueStep2: 1
    property string title3: ""
    property real minValue3: 0
    property real maxValue3: 1
    property real valueStep3: 1
    property string title4: ""
    property string switchTitle: ""
    property bool framed: false
    // Sets the slider view's values from the segment (the slider view is its argument).
    property var load: function (view, segment, videoSize) {}
    // A twin's: sets the slider view's values from the span's state (the slider view is its first argument).
    property var loadTransition: function (view, segment, tId, isBegin) {}
    readonly property SliderView sliderView: contentView

    signal sliderViewValueChanging(var sliderView, int tag, real value)
    signal sliderViewValueChanged(var sliderView, int tag, real value)
    signal sliderViewValue2Changing(var sliderView, int tag, real value)
    signal sliderViewValue2Changed(var sliderView, int tag, real value)
    signal sliderViewValue3Changing(var sliderView, int tag, real value)
    signal sliderViewValue3Changed(var sliderView, int tag, real value)
    signal sliderViewColorChanged(var sliderView, int tag, color color)
    signal sliderViewSwitchValueChanged(var sliderView, int tag, bool on)
    signal sliderViewShadowOffsetChanging(var sliderView, int tag, size offset)
    signal sliderViewShadowOffsetChanged(var sliderView, int tag, size offset)
    signal sliderViewValuesChanged(var sliderView, int tag, real value2, real value3, color color)

    function updateValues(segment, videoSize) {
        const view = contentView
        view.doNotEmitValueChangement = true
        load(view, segment, videoSize)
        view.doNotEmitValueChangement = false
    }

    loadTransitionValues: function (segment, tId, isBegin) {
        const view = contentView
        view.doNotEmitValueChangement = true
        loadTransition(view, segment, tId, isBegin)
        view.doNotEmitValueChangement = false
    }

    function updateControls(frameShown, timeInRange) {
        editingEnabled = framed ? frameShown : timeInRange
        contentView.setControlsEnabled(editingEnabled)
    }

    contentComponent: SliderView {
        objectName: "sliderView" + row.tag
        tag: row.tag
        title: row.title
        minValue: row.minValue
        maxValue: row.maxValue
        valueStep: row.valueStep
        forSpeed: row.forSpeed
        title2: row.title2
        minValue2: row.minValue2
        maxValue2: row.maxValue2
        valueStep2: row.valueStep2
        title3: row.title3
        minValue3: row.minValue3
        maxValue3: row.maxValue3
        valueStep3: row.valueStep3
        title4: row.title4
        switchTitle: row.switchTitle
        popupParent: row.popupParent
        playbackViewRect: row.playbackViewRect
        mainController: row.mainController
        Component.onCompleted: loadContentOfType(row.layout)
        onSliderViewValueChanging: row.sliderViewValueChanging(this, row.tag, value)
        onSliderViewValueChanged: row.sliderViewValueChanged(this, row.tag, value)
        onSliderViewValue2Changing: row.sliderViewValue2Changing(this, row.tag, value)
        onSliderViewValue2Changed: row.sliderViewValue2Changed(this, row.tag, value)
        onSliderViewValue3Changing: row.sliderViewValue3Changing(this, row.tag, value)
        onSliderViewValue3Changed: row.sliderViewValue3Changed(this, row.tag, value)
        onSliderViewColorChanged: row.sliderViewColorChanged(this, row.tag, color)
        onSliderViewSwitchValueChanged: row.sliderViewSwitchValueChanged(this, row.tag, on)
        onSliderViewShadowOffsetChanging: row.sliderViewShadowOffsetChanging(this, row.tag, offset)
        onSliderViewShadowOffsetChanged: row.sliderViewShadowOffsetChanged(this, row.tag, offset)
        onSliderViewValuesChanged: row.sliderViewValuesChanged(this, row.tag, value2, value3, color)
    }
}
