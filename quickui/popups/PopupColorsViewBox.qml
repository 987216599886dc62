import QtQuick 2.15
import QtQuick.Controls 2.15

// The colour adjustment view in a popup box, placed as the slider popup is (in phone landscape it rises by half
// the tool bar height, all corners rounded). The nine values are set at creation; every signal comes again under
// the prefix colorsView with the box first.
PopupBox {
    id: box

    property int saturation: 0
    property int brightness: 0
    property int contrast: 0
    property int whiteBalance: 0
    property int exposure: 0
    property int hue: 0
    property int red: 0
    property int green: 0
    property int blue: 0

    signal colorsViewChanging(var popupBox, int channel, int value)
    signal colorsViewChanged(var popupBox, int channel, int value)
    signal colorsViewSchemeChanged(var popupBox, int saturation, int brightness, int contrast, int whiteBalance,
                                   int exposure, int hue, int red, int green, int blue)
    signal colorsViewApplyToAllSegmentsRequested(var popupBox, int saturation, int brightness, int contrast,
                                                 int whiteBalance, int exposure, int hue, int red, int green, int blue)
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    function getColorsView() {
        return colorsView
    }

    objectName: "popupColorsViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    height: Math.min(metrics.popupColorsScrollViewHeight(), colorsView.fitHeight + 2 * padding)
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: !app.devicePad && _landscape ? position.y - height + metrics.toolbarHeight / 2 : position.y - height
    roundCorners: !app.devicePad && _landscape ? 0x0f : app.devicePad ? 0x03 : 0
    leftMargin: app.devicePad ? 10 : _landscape ? screenObserver.safeAreaLeftMargin + 10 : 0
    rightMargin: app.devicePad ? 10 : _landscape ? screenObserver.safeAreaRightMargin + 10 : 0

    contentItem: Flickable {
        objectName: "popupColorsScroller"
        contentHeight: colorsView.fitHeight
        clip: true

        ColorsView {
            id: colorsView

            width: parent.width
            popupParent: box.parent
            onChannelChanging: box.colorsViewChanging(box, channel, value)
            onChannelChanged: box.colorsViewChanged(box, channel, value)
            onColorSchemeChanged: box.colorsViewSchemeChanged(box, saturation, brightness, contrast, whiteBalance,
                                                              exposure, hue, red, green, blue)
            onColorApplyToAllSegmentsRequested: box.colorsViewApplyToAllSegmentsRequested(box, saturation,
                                                                                           brightness, contrast,
                                                                                           whiteBalance, exposure,
                                                                                           hue, red, green, blue)
        }
    }

    NaviLeftAreaWatch {
        box: box
        onClicked: box.layoutNaviLeftAreaClicked()
    }

    Component.onCompleted: colorsView.setValues(saturation, brightness, contrast, whiteBalance, exposure, hue, red,
                                                green, blue)
}
