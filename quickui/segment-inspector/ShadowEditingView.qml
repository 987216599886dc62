import QtQuick 2.15
import "../popups"

// The shadow (tag 50): its opacity and colour, its blur radius in composition pixels and its offset on the pad.
// Radius and offset need an opacity above 0. Offsets stored before they were fractions or pixels (both zero) are
// the legacy ones, scaled by 100 and 80.
SliderEditingView {
    contentId: 140
    tag: 50
    layout: SliderView.Type_SliderColorShadowView
    title: qsTr("Shadow")
    minValue: 0
    maxValue: 1
    valueStep: 0.05
    title2: qsTr("Radius")
    minValue2: 0
    maxValue2: 32
    valueStep2: 1
    load: function (view, segment, videoSize) {
        const w = videoSize.width
        let offset
        if (segment.shadowOffsetFractionExists()) {
            const f = segment.shadowOffsetFraction()
            offset = Qt.size(f.width * w, f.height * w)
        } else {
            let p = segment.shadowPixelOffset()
            if (p.width === 0 && p.height === 0) {
                const legacy = segment.shadowOffset()
                p = Qt.size(legacy.width * 100, legacy.height * 80)
            }
            offset = Qt.size(p.width / 1280 * w, p.height / 1280 * w)
        }
        view.color = segment.shadowColor()
        view.setShadowOffset(offset)
        view.setValue(segment.shadowOpacity())
        view.setValue2(segment.shadowRadiusWithVideoWidth(w))
        view.updateEnablesOnSliderValueChanged(segment.shadowOpacity() > 0)
        view.updateEnablesOnSwitchChanged(true)
    }
}
