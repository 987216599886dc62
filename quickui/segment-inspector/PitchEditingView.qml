import QtQuick 2.15

// The sound's pitch (tag 5).
SliderEditingView {
    contentId: 81
    tag: 5
    title: qsTr("Pitch")
    minValue: 0.5
    maxValue: 2
    valueStep: 0.01
    load: function (view, segment) { view.setValue(segment.pitch()) }
}
