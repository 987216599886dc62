import QtQuick 2.15
import "../popups"

// A picture's border in composition pixels with its colour, and the border that follows the picture's shape
// (stroke) with its tolerance and intensity (tag 30). The stroke needs a border above 0.
SliderEditingView {
    contentId: 110
    tag: 30
    layout: SliderView.Type_SliderColor1Switch2SlidersView
    title: qsTr("Border Size & Color")
    minValue: 0
    maxValue: 64
    valueStep: 0.5
    //: The border row's switch: the border follows the outline of the picture's visible content.
    switchTitle: qsTr("Stroke")
    title2: qsTr("Tolerance")
    minValue2: 0
    maxValue2: 100
    valueStep2: 1
    title3: qsTr("Intensity")
    minValue3: 0
    maxValue3: 100
    valueStep3: 1
    load: function (view, segment, videoSize) {
        const w = videoSize.width
        const width = segment.borderWidthFraction() > 0 ? Math.min(64, segment.borderWidthFraction() * w)
                                                        : segment.borderWidth() / 1280 * w
        view.color = segment.borderColor()
        view.setValue(Math.min(64, width))
        view.setSwitchValue(segment.borderStroke())
        view.setValue2(segment.borderStrokeTolerance())
        view.setValue3(segment.borderStrokeStrength())
        view.updateEnablesOnSliderValueChanged(width > 0)
        view.updateEnablesOnSwitchChanged(segment.borderStroke())
    }
}
