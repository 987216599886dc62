import QtQuick 2.15

// The speed (tag 2) as slider positions 0 to 15: speeds 0.25 to 4.0 in quarters, shown as "1.00X".
SliderEditingView {
    contentId: 90
    tag: 2
    title: qsTr("Speed")
    minValue: 0
    maxValue: 15
    valueStep: 1
    forSpeed: true
    load: function (view, segment) { view.setValue(Math.round((segment.speed - 0.25) / 0.25)) }
}
