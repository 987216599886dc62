import QtQuick 2.15
import "../popups"

// A title's background band: its opacity and colour, the spacing around the text in composition pixels and the
// corner radius in per cent (tag 20). Spacing and corners need an opacity above 0.
SliderEditingView {
    contentId: 120
    tag: 20
    layout: SliderView.Type_SliderColor2SlidersView
    title: qsTr("Text Background")
    minValue: 0
    maxValue: 1
    valueStep: 0.05
    title2: qsTr("Spacing")
    minValue2: 0
    maxValue2: 80
    valueStep2: 0.5
    title3: qsTr("Round Corner")
    minValue3: 0
    maxValue3: 100
    valueStep3: 0.5
    load: function (view, segment, videoSize) {
        view.color = segment.textBackColor()
        view.setValue(segment.textBackColorAlpha())
        view.setValue2(Math.min(80, segment.backInsetFraction() * videoSize.width))
        view.setValue3(segment.backCornerRadiusFraction() * 100)
        view.updateEnablesOnSliderValueChanged(segment.textBackColorAlpha() > 0)
        view.updateEnablesOnSwitchChanged(true)
    }
}
