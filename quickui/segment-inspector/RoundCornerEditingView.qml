import QtQuick 2.15

// A picture's corner radius in composition pixels (tag 4), up to the screen's shorter side.
SliderEditingView {
    contentId: 130
    tag: 4
    title: qsTr("Round Corner")
    minValue: 0
    maxValue: Math.min(app.screenSizeRegardlessDeviceOrientation.width, app.screenSizeRegardlessDeviceOrientation.height)
    valueStep: 1
    load: function (view, segment, videoSize) {
        const w = videoSize.width
        const radius = segment.cornerRadiusFraction() > 0 ? segment.cornerRadiusFraction() * w
                                                          : segment.cornerRadius() / 1280 * w
        view.setValue(Math.min(maxValue, radius))
    }
}
