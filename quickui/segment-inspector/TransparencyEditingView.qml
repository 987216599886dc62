import QtQuick 2.15

// The segment's transparency (tag 1), editable while the transform frame is shown.
SliderEditingView {
    contentId: 70
    tag: 1
    title: qsTr("Transparency")
    minValue: 0
    maxValue: 1
    valueStep: 0.05
    framed: true
    load: function (view, segment) { view.setValue(segment.userTransparency()) }
}
