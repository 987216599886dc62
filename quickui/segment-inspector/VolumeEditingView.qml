import QtQuick 2.15

// The segment's volume (tag 3); the thumb sticks to 1.0 within 0.1. A movie's sound is edited while the transform
// frame is shown, every other sound while the pointer lies in the segment.
SliderEditingView {
    id: row

    property bool _movie: false

    contentId: 80
    tag: 3
    title: qsTr("Volume")
    minValue: 0
    maxValue: 10
    valueStep: 0.05
    load: function (view, segment) {
        row._movie = segment.type === app.MovieSegmentTypeValue
        view.setValue(segment.userMixVolume())
    }
    framed: _movie
    Component.onCompleted: contentView.setSliderThumbStickOnMiddleRuler(1.0, 0.1)
}
