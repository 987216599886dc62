#pragma once

#include <QSize>
#include <QSizeF>

// Device-dependent sizes in points, chosen by the class of the device. Each value is decided afresh on every call
// from the device class and the screen (app/platform/nativedeviceclass.h), so the answers follow a screen change
// and never depend on the orientation. The functions without a device class read the screen and belong to the GUI
// thread; those given a class (every default argument can be passed explicitly) may run anywhere.
class Metrics
{
public:
    enum DeviceClass {
        Tablet,      // the large-screen idiom
        SmallPhone,  // longer screen side under 569 points
        NarrowPhone, // not small, shorter side under 376 points
        DefaultPhone
    };

    // The class of a device with this idiom and screen size in points (orientation does not matter).
    static DeviceClass deviceClassOf(bool tabletIdiom, const QSizeF &screenSize);
    // The class of this device.
    static DeviceClass deviceClass();

    // The screen's size in points in its current orientation (a forced phone's simulated screen); (0, 0) without a
    // screen.
    static QSizeF screenSize();
    // The same as (shorter side, longer side).
    static QSizeF portraitScreenSize();
    // The primary screen's device pixel ratio; 1 without a screen.
    static qreal devicePixelRatio();

    // The timeline's segment height: 54 on a tablet, 34 on a small phone, else 38.
    static int segmentHeight();
    static int segmentHeight(DeviceClass deviceClass);
    // Points of timeline for one second at zoom 1, on every device.
    static int defaultRulerSizeForOneSecond();
    static int rulerStartPosition(DeviceClass c = deviceClass());
    static int toolbarHeight(DeviceClass c = deviceClass());
    static float defaultTimelineScale(DeviceClass c = deviceClass());
    static int firstTrackViewMoveDownOffsetWhenEditing(DeviceClass c = deviceClass());
    static int toolbarButtonIconHeight(DeviceClass c = deviceClass());
    static int toolbarButtonSeparatorWidth();
    static int toolbarButtonSeparatorHeight();
    static int toolbarLeftRightIndicatorWidth(DeviceClass c = deviceClass());
    static int toolbarButtonGap(DeviceClass c = deviceClass());
    static int eliminateAnimationSize();

    static int popupSliderViewHeight(DeviceClass c = deviceClass());
    static int popupSliderColorViewHeight(DeviceClass c = deviceClass());
    static QSize popupColorMatrixViewSize(DeviceClass c = deviceClass());
    static int popupColorMatrixViewColorDropperViewSize();
    static int popupSliderColor2SlidersViewHeight(DeviceClass c = deviceClass());
    static int popupSliderColor1Switch2SlidersViewHeight(DeviceClass c = deviceClass());
    static int popupSliderColorShadowViewHeight(DeviceClass c = deviceClass());
    static int popupGeometryViewHeight(DeviceClass c = deviceClass());
    static int popupChromaKeyViewHeight(DeviceClass c = deviceClass());
    // On phones these two follow the longer screen side (in points) against 736 instead of the phone classes.
    static int popupColorsScrollViewCollapseItemHeight(DeviceClass c = deviceClass(),
                                                       qreal longerSide = portraitScreenSize().height());
    static int popupColorsScrollViewExpandItemHeight(DeviceClass c = deviceClass(),
                                                     qreal longerSide = portraitScreenSize().height());
    static int popupColorsScrollViewHeight(DeviceClass c = deviceClass());
    static int popupFontsListViewRowHeight(DeviceClass c = deviceClass());
    static int popupFontsListViewUserFontsRowHeight(DeviceClass c = deviceClass());
    static int popupFontsListViewHeight(DeviceClass c = deviceClass());
    static int popupTransitionsListViewHeight(DeviceClass c = deviceClass());
    static int popupTransitionsListViewTransitionItemHeight(DeviceClass c = deviceClass());
    static int popupEasingFunctionViewHeight(DeviceClass c = deviceClass());
    static QSize popupDrawingModeViewSize(DeviceClass c = deviceClass());
    static int cropViewDotSize(DeviceClass c = deviceClass());
    static QSize segmentDraggingOperationViewSize(bool twoButtons, DeviceClass c = deviceClass());
    static int segmentDraggingOperationViewButtonGap(DeviceClass c = deviceClass());
    // Chosen by the idiom, not the class: 300 x 220 on a phone, 400 x 240 on anything else.
    static QSize popupMicrophoneViewSize(bool phoneIdiom = deviceIsPhone());
    // The preview of a saved screenshot: 300 x 300 on a tablet, else 200 x 200.
    static QSize screenshotSplashSize(DeviceClass c = deviceClass());

private:
    static bool deviceIsPhone();
};
