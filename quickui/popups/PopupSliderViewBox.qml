import QtQuick 2.15
import QtQuick.Controls 2.15

// The slider view in a popup box over the editor, opened from a tool button (position: the button's top centre).
// Set at creation: the layout, the tag and titles, the ranges, the values, the colour, the switch and the shadow
// offset; they are loaded silently. Every view signal comes again with the box first. Tablets: half the screen's
// shorter side wide, the top corners rounded, the bottom at the anchor; phones: the shorter side wide (the whole
// width in portrait, square corners). A press above the parent's top edge within 50 points of its leading edge
// raises layoutNaviLeftAreaClicked() (the phone editor's back).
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
    enum PopupSliderColorViewBoxTag {
        Editing_Segment_Font_Size_Popup_Slider_Color_View_Tag = 10,
        Editing_Segment_Text_Border_Popup_Slider_Color_View_Tag = 11
    }
    enum PopupSliderColor2SlidersViewBoxTag {
        Editing_Segment_Text_Back_Popup_Slider_Color_2_Sliders_View_Tag = 20
    }
    enum PopupSliderColor1Switch2SlidersViewBoxTag {
        Editing_Segment_Image_Border_Popup_Slider_Color_1_Switch_2_Sliders_View_Tag = 30
    }
    enum PopupSliderColorChromaKeyViewBoxTag {
        Editing_Segment_Chroma_Key_Popup_Slider_Color_View_Tag = 40
    }
    enum PopupSliderColorShadowViewBoxTag {
        Editing_Segment_Shadow_Popup_Slider_Color_View_Tag = 50
    }

    property int type: 0
    property int tag: 0
    property string title: ""
    property real minValue: 0
    property real maxValue: 1
    property real value: 1
    property real step: 0.2
    property bool forSpeed: false
    property bool displayPercent: false
    property color color: "transparent"
    property rect playbackViewRect: Qt.rect(0, 0, 0, 0)
    property string label2: ""
    property real minValue2: 0
    property real maxValue2: 1
    property real step2: 0.2
    property real value2: 0
    property string label3: ""
    property real minValue3: 0
    property real maxValue3: 1
    property real step3: 0.2
    property real value3: 0
    property string label4: ""
    property bool forChromaKey: false
    property string switchTitle: ""
    property bool switchValue: true
    property size shadowOffset: Qt.size(0, 0)
    property real offsetY: 0
    readonly property bool isColor2SlidersView: sliderView.isColor2SlidersView
    readonly property bool isShadowView: sliderView.isShadowView

    signal sliderViewValueChanging(var popupBox, int tag, real value)
    signal sliderViewValueChanged(var popupBox, int tag, real value)
    signal sliderViewValue2Changing(var popupBox, int tag, real value)
    signal sliderViewValue2Changed(var popupBox, int tag, real value)
    signal sliderViewValue3Changing(var popupBox, int tag, real value)
    signal sliderViewValue3Changed(var popupBox, int tag, real value)
    signal sliderViewColorChanged(var popupBox, int tag, color color)
    signal sliderViewSwitchValueChanged(var popupBox, int tag, bool on)
    signal sliderViewShadowOffsetChanging(var popupBox, int tag, size offset)
    signal sliderViewShadowOffsetChanged(var popupBox, int tag, size offset)
    signal sliderViewValuesChanged(var popupBox, int tag, real value2, real value3, color color)
    signal layoutNaviLeftAreaClicked()

    readonly property real _shorterSide: Math.min(app.screenSizeRegardlessDeviceOrientation.width,
                                                  app.screenSizeRegardlessDeviceOrientation.height)
    readonly property bool _landscape: parent && parent.width > parent.height
    // A phone in landscape: the tall layouts (two sliders, shadow) rise over half the tool bar, all corners round.
    readonly property bool _risesInLandscape: !app.devicePad && _landscape && (isColor2SlidersView || isShadowView)

    function getSliderView() {
        return sliderView
    }

    function setSliderThumbStickOnMiddleRuler(value, granularity) {
        sliderView.setSliderThumbStickOnMiddleRuler(value, granularity)
    }

    objectName: "popupSliderViewBox"
    width: app.devicePad ? _shorterSide / 2 : _shorterSide
    x: app.devicePad || _landscape ? position.x - width / 2 : 0
    y: _risesInLandscape ? position.y - height + metrics.toolbarHeight / 2 : position.y - height - offsetY
    roundCorners: _risesInLandscape ? 0x0f : app.devicePad || _landscape ? 0x03 : 0
    leftMargin: app.devicePad ? 10 : _landscape ? screenObserver.safeAreaLeftMargin + 10 : 0
    rightMargin: app.devicePad ? 10 : _landscape ? screenObserver.safeAreaRightMargin + 10 : 0

    contentItem: SliderView {
        id: sliderView

        title: box.title
        tag: box.tag
        minValue: box.minValue
        maxValue: box.maxValue
        valueStep: box.step
        forSpeed: box.forSpeed
        displayPercent: box.displayPercent
        popupParent: box.parent
        playbackViewRect: box.playbackViewRect
        title2: box.label2
        minValue2: box.minValue2
        maxValue2: box.maxValue2
        valueStep2: box.step2
        title3: box.label3
        minValue3: box.minValue3
        maxValue3: box.maxValue3
        valueStep3: box.step3
        title4: box.label4
        switchTitle: box.switchTitle
        onSliderViewValueChanging: box.sliderViewValueChanging(box, box.tag, value)
        onSliderViewValueChanged: box.sliderViewValueChanged(box, box.tag, value)
        onSliderViewValue2Changing: box.sliderViewValue2Changing(box, box.tag, value)
        onSliderViewValue2Changed: box.sliderViewValue2Changed(box, box.tag, value)
        onSliderViewValue3Changing: box.sliderViewValue3Changing(box, box.tag, value)
        onSliderViewValue3Changed: box.sliderViewValue3Changed(box, box.tag, value)
        onSliderViewColorChanged: box.sliderViewColorChanged(box, box.tag, color)
        onSliderViewSwitchValueChanged: box.sliderViewSwitchValueChanged(box, box.tag, on)
        onSliderViewShadowOffsetChanging: box.sliderViewShadowOffsetChanging(box, box.tag, offset)
        onSliderViewShadowOffsetChanged: box.sliderViewShadowOffsetChanged(box, box.tag, offset)
        onSliderViewValuesChanged: box.sliderViewValuesChanged(box, box.tag, value2, value3, color)
    }

    Component.onCompleted: {
        sliderView.loadContentOfType(type)
        sliderView.forChromaKey = forChromaKey || type === SliderView.Type_SliderColorChromaKeyView
        sliderView.doNotEmitValueChangement = true
        sliderView.color = color
        sliderView.setValue(value)
        sliderView.setValue2(value2)
        sliderView.setValue3(value3)
        sliderView.setSwitchValue(switchValue)
        sliderView.setShadowOffset(shadowOffset)
        sliderView.updateEnablesOnSliderValueChanged(value > 0)
        sliderView.updateEnablesOnSwitchChanged(switchValue)
        sliderView.doNotEmitValueChangement = false
    }

    NaviLeftAreaWatch {
        box: box
        active: !sliderView.colorGridOpen
        onClicked: box.layoutNaviLeftAreaClicked()
    }
}
