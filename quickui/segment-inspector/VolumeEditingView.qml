import QtQuick 2.15

// The segment's volume (tag 3); the thumb sticks to 1.0 within 0.1. A movie's sound is edited while the transform
// frame is shown, every other sound while the pointer lies in the segment. As a twin, the volume of the selected
// keyframe span's begin or end state (tag 7).
SliderEditingView {
    id: row

    property bool _movie: false

    contentId: transitionEditing ? 210 : 80
    tag: transitionEditing ? 7 : 3
    title: qsTr("Volume")
    minValue: 0
    maxValue: 10
    valueStep: 0.05
    load: function (view, segment) {
        row._movie = segment.type === app.MovieSegmentTypeValue
        view.setValue(segment.userMixVolume())
    }
    loadTransition: function (view, segment, tId, isBegin) { view.setValue(segment.transitionMixVolume(tId, isBegin)) }
    framed: _movie
    Component.onCompleted: contentView.setSliderThumbStickOnMiddleRuler(1.0, 0.1)
}
