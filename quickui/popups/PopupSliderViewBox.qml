import QtQuick 2.15
import QtQuick.Controls 2.15

// The slider view in a popup box, standing on its anchor point (position, usually the top centre of the button
// that opened it): half the screen's shorter side wide on tablets with the top corners rounded, the shorter side on
// phones in landscape, the full width on phones in portrait. The tag names the property edited; the view's signals
// come again with the box first.
PopupBox {
    id: box

    enum PopupSliderViewBoxTag {
        Editing_Segment_Transparency_Popup_Slider_View_Tag = 1,
        Editing_Segment_Change_Speed_Popup_Slider_View_Tag,
        Editing_Segment_Volume_Popup_Slider_View_Tag,
        Editing_Segment_Corner_Radius_Popup_Slider_View_Tag,
        Editing_Segment_Pitch_Popup_Slider_View_Tag,
        Movie_Transition_Transparency_Popup_Slider_View_Tag,
        Movie_Transition_Volume_Popup_Slider_View_Tag,
        Drawing_Tuning_View_Text_Size_Popup_Slider_View_Tag,
        Drawing_Tuning_View_Picture_Size_Popup_Slider_View_Tag
    }

    property int tag: 0
    property string title: ""
    property real minValue: 0
    property real maxValue: 1
    property real value: 1
    property real step: 0.2
    property bool displayPercent: false
    property real offsetY: 0

    signal sliderViewValueChanging(var popupBox, real value)
    signal sliderViewValueChanged(var popupBox, real value)

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height

    function getSliderView() {
        return view
    }

    objectName: "popupSliderViewBox"
    roundCorners: app.devicePad || _landscape ? 0x03 : 0
    width: app.devicePad ? _shorterSide / 2 : (_landscape ? _shorterSide : (parent ? parent.width : _shorterSide))
    height: view.implicitHeight + topPadding + bottomPadding
    x: !app.devicePad && !_landscape ? 0 : position.x - width / 2
    y: position.y - height - offsetY
    leftMargin: app.devicePad ? 10 : (_landscape ? screenObserver.safeAreaLeftMargin + 10 : 0)
    rightMargin: app.devicePad ? 10 : (_landscape ? screenObserver.safeAreaRightMargin + 10 : 0)
    Component.onCompleted: view.setValue(value)

    contentItem: SliderView {
        id: view

        objectName: "sliderView"
        title: box.title
        tag: box.tag
        minValue: box.minValue
        maxValue: box.maxValue
        valueStep: box.step
        displayPercent: box.displayPercent
        onSliderViewValueChanging: box.sliderViewValueChanging(box, value)
        onSliderViewValueChanged: box.sliderViewValueChanged(box, value)
    }
}
