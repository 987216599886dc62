import QtQuick 2.15
import "../popups"

// A title's text size in composition pixels and its colour (tag 10).
SliderEditingView {
    contentId: 30
    tag: 10
    layout: SliderView.Type_SliderColorView
    title: qsTr("Text Size & Color")
    minValue: 1
    maxValue: 960
    valueStep: 1
    load: function (view, segment, videoSize) {
        view.color = segment.textColor()
        view.setValue(Math.max(1, Math.min(960, Math.round(segment.fontSizeInVideoSize(videoSize)))))
    }
}
