import QtQuick 2.15
import "../popups"

// The chroma key (tag 40): on or off, sensitivity, smoothing and the key colour; "Restore default values" in its
// options sets the three at once.
SliderEditingView {
    contentId: 160
    tag: 40
    layout: SliderView.Type_SliderColorChromaKeyView
    title: qsTr("Chroma Key")
    switchTitle: qsTr("On/Off")
    title2: qsTr("Sensitivity")
    minValue2: 0
    maxValue2: 100
    valueStep2: 1
    title3: qsTr("Smoothing")
    minValue3: 0
    maxValue3: 100
    valueStep3: 1
    title4: qsTr("Key Color")
    load: function (view, segment) {
        view.color = segment.chromaKeyColor()
        view.setSwitchValue(segment.chromaKeyEnabled())
        view.setValue2(segment.chromaKeySensitivity())
        view.setValue3(segment.chromaKeySmoothing())
        view.updateEnablesOnSliderValueChanged(true)
        view.updateEnablesOnSwitchChanged(segment.chromaKeyEnabled())
    }
}
