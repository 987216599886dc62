import QtQuick 2.15

// The segment's transparency (tag 1), editable while the transform frame is shown; as a twin, the transparency of
// the selected keyframe span's begin or end state (tag 6).
SliderEditingView {
    contentId: transitionEditing ? 200 : 70
    tag: transitionEditing ? 6 : 1
    title: qsTr("Transparency")
    minValue: 0
    maxValue: 1
    valueStep: 0.05
    framed: true
    load: function (view, segment) { view.setValue(segment.userTransparency()) }
    loadTransition: function (view, segment, tId, isBegin) { view.setValue(segment.transitionTransparency(tId, isBegin)) }
}
