/*
 * Derives a device class from the platform's idiom and screen size and picks layout sizes by it.
 * deviceClass reads the device and passes what it finds to deviceClassOf, which decides from its
 * arguments alone. The size functions then choose through byClass, with a value for each class, or
 * tabletOrPhone, where the phone classes share one; a few sizes are the same on every device.
 * Nothing is cached here, so each defaulted class argument asks the platform again.
 */
#include "app/services/metrics.h"

#include "app/platform/nativedeviceclass.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
// One value per class, in the order of the enumeration.
template<typename T>
T byClass(Metrics::DeviceClass c, T tablet, T smallPhone, T narrowPhone, T defaultPhone)
{
    // DefaultPhone leaves the switch instead of returning, so the final return also answers for a
    // value outside the enumeration.
    switch (c) {
    case Metrics::Tablet:
        return tablet;
    case Metrics::SmallPhone:
        return smallPhone;
    case Metrics::NarrowPhone:
        return narrowPhone;
    case Metrics::DefaultPhone:
        break;
    }
    return defaultPhone;
}

template<typename T>
T tabletOrPhone(Metrics::DeviceClass c, T tablet, T phone)
{
    return c == Metrics::Tablet ? tablet : phone;
}
} // namespace

Metrics::DeviceClass Metrics::deviceClassOf(bool tabletIdiom, const QSizeF &screenSize)
{
    // The idiom is tested before the size, so a small tablet is still a Tablet.
    if (tabletIdiom)
        return Tablet;
    const qreal longer = std::max(screenSize.width(), screenSize.height());
    const qreal shorter = std::min(screenSize.width(), screenSize.height());
    // The longer side is tested first: 320 x 568 is a SmallPhone although its shorter side is also
    // under 376. 375 x 667 passes this test and becomes a NarrowPhone, and 414 x 736 passes both.
    // An empty size without the tablet idiom gives SmallPhone.
    if (longer < 569)
        return SmallPhone;
    if (shorter < 376)
        return NarrowPhone;
    return DefaultPhone;
}

Metrics::DeviceClass Metrics::deviceClass()
{
    return deviceClassOf(nativeDeviceIsPad(), screenSize());
}

bool Metrics::deviceIsPhone()
{
    return nativeDeviceIsPhone();
}

QSizeF Metrics::screenSize()
{
    return nativeScreenSize();
}

QSizeF Metrics::portraitScreenSize()
{
    // A landscape 667 x 375 becomes (375, 667). The longer side must stay in height(), where the
    // default arguments of the two item-height functions with a longerSide look for it.
    const QSizeF size = screenSize();
    return QSizeF(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
}

qreal Metrics::devicePixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int Metrics::segmentHeight()
{
    return segmentHeight(deviceClass());
}

int Metrics::segmentHeight(DeviceClass deviceClass)
{
    return byClass(deviceClass, 54, 34, 38, 38);
}

int Metrics::defaultRulerSizeForOneSecond()
{
    return 24;
}

int Metrics::rulerStartPosition(DeviceClass c)
{
    return byClass(c, 65, 42, 46, 46);
}

int Metrics::toolbarHeight(DeviceClass c)
{
    return byClass(c, 64, 45, 50, 50);
}

float Metrics::defaultTimelineScale(DeviceClass c)
{
    return tabletOrPhone(c, 1.25f, 1.0f);
}

int Metrics::firstTrackViewMoveDownOffsetWhenEditing(DeviceClass c)
{
    return tabletOrPhone(c, 50, 30);
}

int Metrics::toolbarButtonIconHeight(DeviceClass c)
{
    return tabletOrPhone(c, 33, 27);
}

int Metrics::toolbarButtonSeparatorWidth()
{
    return 5;
}

int Metrics::toolbarButtonSeparatorHeight()
{
    return 16;
}

int Metrics::toolbarLeftRightIndicatorWidth(DeviceClass c)
{
    return tabletOrPhone(c, 15, 10);
}

int Metrics::toolbarButtonGap(DeviceClass c)
{
    return byClass(c, 15, 10, 12, 12);
}

int Metrics::eliminateAnimationSize()
{
    return 40;
}

int Metrics::popupSliderViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 120, 100);
}

int Metrics::popupSliderColorViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 120, 100);
}

QSize Metrics::popupColorMatrixViewSize(DeviceClass c)
{
    return byClass(c, QSize(363, 400), QSize(280, 320), QSize(320, 360), QSize(340, 370));
}

int Metrics::popupColorMatrixViewColorDropperViewSize()
{
    return 120;
}

int Metrics::popupSliderColor2SlidersViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 284, 254);
}

int Metrics::popupSliderColor1Switch2SlidersViewHeight(DeviceClass c)
{
    // Both values lie 60 points above those of the popup with two sliders and no switch: 344
    // against 284, and 314 against 254.
    return tabletOrPhone(c, 344, 314);
}

int Metrics::popupSliderColorShadowViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 360, 320);
}

int Metrics::popupGeometryViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 220, 190);
}

int Metrics::popupChromaKeyViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 330, 300);
}

int Metrics::popupColorsScrollViewCollapseItemHeight(DeviceClass c, qreal longerSide)
{
    // longerSide matters on phones only, and the limit itself counts as large: 735 gives 30, 736
    // gives 40, while a tablet gets 45 whatever is passed.
    return tabletOrPhone(c, 45, longerSide < 736 ? 30 : 40);
}

int Metrics::popupColorsScrollViewExpandItemHeight(DeviceClass c, qreal longerSide)
{
    // Uses the same limit as the collapsed height and stays 50 points above it in each case: 45 to
    // 95, 30 to 80, 40 to 90.
    return tabletOrPhone(c, 95, longerSide < 736 ? 80 : 90);
}

int Metrics::popupColorsScrollViewHeight(DeviceClass c)
{
    return byClass(c, 420, 260, 300, 340);
}

int Metrics::popupFontsListViewRowHeight(DeviceClass c)
{
    return tabletOrPhone(c, 45, 30);
}

int Metrics::popupFontsListViewUserFontsRowHeight(DeviceClass c)
{
    return tabletOrPhone(c, 60, 45);
}

int Metrics::popupFontsListViewHeight(DeviceClass c)
{
    return byClass(c, 400, 254, 300, 340);
}

int Metrics::popupTransitionsListViewHeight(DeviceClass c)
{
    return byClass(c, 360, 244, 300, 320);
}

int Metrics::popupTransitionsListViewTransitionItemHeight(DeviceClass c)
{
    return tabletOrPhone(c, 45, 40);
}

int Metrics::popupEasingFunctionViewHeight(DeviceClass c)
{
    return tabletOrPhone(c, 350, 310);
}

QSize Metrics::popupDrawingModeViewSize(DeviceClass c)
{
    return byClass(c, QSize(383, 454), QSize(300, 377), QSize(342, 415), QSize(356, 425));
}

int Metrics::cropViewDotSize(DeviceClass c)
{
    return tabletOrPhone(c, 40, 30);
}

QSize Metrics::segmentDraggingOperationViewSize(bool twoButtons, DeviceClass c)
{
    if (c == Tablet)
        return twoButtons ? QSize(280, 80) : QSize(140, 80);
    return twoButtons ? QSize(180, 57) : QSize(100, 57);
}

int Metrics::segmentDraggingOperationViewButtonGap(DeviceClass c)
{
    return tabletOrPhone(c, 50, 35);
}

QSize Metrics::popupMicrophoneViewSize(bool phoneIdiom)
{
    // A device that is neither phone nor tablet gets the larger size here, though deviceClassOf
    // still puts it in a phone class by its screen.
    return phoneIdiom ? QSize(300, 220) : QSize(400, 240);
}

QSize Metrics::screenshotSplashSize(DeviceClass c)
{
    return tabletOrPhone(c, QSize(300, 300), QSize(200, 200));
}
