/*
 * Hands out layout measures as methods of a QObject. Each method forwards to the function of the
 * same name in Metrics and returns its answer, so the numbers themselves are decided there and not
 * here. The methods read no state of the object and do not depend on each other, so they can be
 * called in any order, and two instances answer alike. A new measure needs its function in Metrics
 * and a forwarding method here.
 */
#include "app/quickmetrics.h"

#include "app/services/metrics.h"

// The parent goes straight to QObject, which deletes this object together with it; with a null
// parent the creator has to see to that.
QuickMetrics::QuickMetrics(QObject *parent)
    : QObject(parent)
{
}

int QuickMetrics::segmentHeight() const
{
    // Asked anew on each call and not stored, here as in the methods below, so there is no copy to
    // bring up to date when Metrics answers differently.
    return Metrics::segmentHeight();
}

int QuickMetrics::defaultRulerSizeForOneSecond() const
{
    return Metrics::defaultRulerSizeForOneSecond();
}

int QuickMetrics::rulerStartPosition() const
{
    return Metrics::rulerStartPosition();
}

int QuickMetrics::toolbarHeight() const
{
    return Metrics::toolbarHeight();
}

float QuickMetrics::defaultTimelineScale() const
{
    // The one fractional measure here; storing it in an int would cut off the fraction.
    return Metrics::defaultTimelineScale();
}

int QuickMetrics::firstTrackViewMoveDownOffsetWhenEditing() const
{
    return Metrics::firstTrackViewMoveDownOffsetWhenEditing();
}

int QuickMetrics::toolbarButtonIconHeight() const
{
    return Metrics::toolbarButtonIconHeight();
}

int QuickMetrics::toolbarButtonSeparatorWidth() const
{
    return Metrics::toolbarButtonSeparatorWidth();
}

int QuickMetrics::toolbarButtonSeparatorHeight() const
{
    return Metrics::toolbarButtonSeparatorHeight();
}

int QuickMetrics::toolbarLeftRightIndicatorWidth() const
{
    return Metrics::toolbarLeftRightIndicatorWidth();
}

int QuickMetrics::toolbarButtonGap() const
{
    return Metrics::toolbarButtonGap();
}

int QuickMetrics::eliminateAnimationSize() const
{
    return Metrics::eliminateAnimationSize();
}

// The flag is accepted but does not reach Metrics: true and false give the same height.
int QuickMetrics::popupSliderViewHeight(bool) const
{
    return Metrics::popupSliderViewHeight();
}

// As above, the flag does not influence the result.
int QuickMetrics::popupSliderColorViewHeight(bool) const
{
    return Metrics::popupSliderColorViewHeight();
}

QSize QuickMetrics::popupColorMatrixViewSize() const
{
    return Metrics::popupColorMatrixViewSize();
}

int QuickMetrics::popupColorMatrixViewColorDropperViewSize() const
{
    return Metrics::popupColorMatrixViewColorDropperViewSize();
}

int QuickMetrics::popupSliderColor2SlidersViewHeight() const
{
    return Metrics::popupSliderColor2SlidersViewHeight();
}

int QuickMetrics::popupSliderColor1Switch2SlidersViewHeight() const
{
    return Metrics::popupSliderColor1Switch2SlidersViewHeight();
}

int QuickMetrics::popupSliderColorShadowViewHeight() const
{
    return Metrics::popupSliderColorShadowViewHeight();
}

int QuickMetrics::popupGeometryViewHeight() const
{
    return Metrics::popupGeometryViewHeight();
}

int QuickMetrics::popupChromaKeyViewHeight() const
{
    return Metrics::popupChromaKeyViewHeight();
}

int QuickMetrics::popupColorsScrollViewCollapseItemHeight() const
{
    return Metrics::popupColorsScrollViewCollapseItemHeight();
}

int QuickMetrics::popupColorsScrollViewExpandItemHeight() const
{
    // The state of an item is not passed in, so the caller chooses between this height and the
    // collapsed one.
    return Metrics::popupColorsScrollViewExpandItemHeight();
}

int QuickMetrics::popupColorsScrollViewHeight() const
{
    return Metrics::popupColorsScrollViewHeight();
}

int QuickMetrics::popupFontsListViewRowHeight() const
{
    return Metrics::popupFontsListViewRowHeight();
}

int QuickMetrics::popupFontsListViewUserFontsRowHeight() const
{
    return Metrics::popupFontsListViewUserFontsRowHeight();
}

int QuickMetrics::popupFontsListViewHeight() const
{
    return Metrics::popupFontsListViewHeight();
}

int QuickMetrics::popupTransitionsListViewHeight() const
{
    return Metrics::popupTransitionsListViewHeight();
}

int QuickMetrics::popupTransitionsListViewTransitionItemHeight() const
{
    return Metrics::popupTransitionsListViewTransitionItemHeight();
}

int QuickMetrics::popupEasingFunctionViewHeight() const
{
    return Metrics::popupEasingFunctionViewHeight();
}

QSize QuickMetrics::popupDrawingModeViewSize() const
{
    return Metrics::popupDrawingModeViewSize();
}

int QuickMetrics::cropViewDotSize() const
{
    return Metrics::cropViewDotSize();
}

QSize QuickMetrics::segmentDraggingOperationViewSize(bool is2Buttons) const
{
    // Here the flag is passed on, unlike in the slider heights above, so the size may differ
    // between the two cases.
    return Metrics::segmentDraggingOperationViewSize(is2Buttons);
}

int QuickMetrics::segmentDraggingOperationViewButtonGap() const
{
    return Metrics::segmentDraggingOperationViewButtonGap();
}

QSize QuickMetrics::popupMicrophoneViewSize() const
{
    // Returned by value: a caller that alters its QSize changes nothing for others.
    return Metrics::popupMicrophoneViewSize();
}
