import QtQuick 2.15
import "../popups"

// A title's outline width as stored and its colour (tag 11).
SliderEditingView {
    contentId: 100
    tag: 11
    layout: SliderView.Type_SliderColorView
    title: qsTr("Border Size & Color")
    minValue: 0
    maxValue: 32
    valueStep: 0.5
    load: function (view, segment) {
        view.color = segment.borderColor()
        view.setValue(Math.min(32, segment.borderWidth()))
    }
}
