/*
 * Gives the QML its layout sizes through two routes. The sizes of the fixed editor layout are
 * CONSTANT properties, which a binding reads by name, while the popup, crop and dragging sizes are
 * invokable methods, which QML has to call with parentheses. A CONSTANT property has no notify
 * signal, so a binding does not run again on its account; a value that could change while the
 * program runs would need a NOTIFY signal instead.
 */
#pragma once

#include <QObject>
#include <QSize>

// The device-dependent sizes of Metrics for the QML, published as `metrics`. No state: every member answers the
// Metrics value of the same name, decided afresh from the device class. GUI thread.
class QuickMetrics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int segmentHeight READ segmentHeight CONSTANT)
    Q_PROPERTY(int defaultRulerSizeForOneSecond READ defaultRulerSizeForOneSecond CONSTANT)
    Q_PROPERTY(int rulerStartPosition READ rulerStartPosition CONSTANT)
    Q_PROPERTY(int toolbarHeight READ toolbarHeight CONSTANT)
    Q_PROPERTY(float defaultTimelineScale READ defaultTimelineScale CONSTANT)
    Q_PROPERTY(int firstTrackViewMoveDownOffsetWhenEditing READ firstTrackViewMoveDownOffsetWhenEditing CONSTANT)
    Q_PROPERTY(int toolbarButtonIconHeight READ toolbarButtonIconHeight CONSTANT)
    Q_PROPERTY(int toolbarButtonSeparatorWidth READ toolbarButtonSeparatorWidth CONSTANT)
    Q_PROPERTY(int toolbarButtonSeparatorHeight READ toolbarButtonSeparatorHeight CONSTANT)
    Q_PROPERTY(int toolbarLeftRightIndicatorWidth READ toolbarLeftRightIndicatorWidth CONSTANT)
    Q_PROPERTY(int toolbarButtonGap READ toolbarButtonGap CONSTANT)
    Q_PROPERTY(int eliminateAnimationSize READ eliminateAnimationSize CONSTANT)

public:
    // A parent, when given, deletes this object along with itself.
    explicit QuickMetrics(QObject *parent = nullptr);

    // The getters behind the properties. Each has to keep giving the same answer for the life of
    // the object, because QML is never told to read it again. Renaming one means changing its READ
    // entry as well.
    int segmentHeight() const;
    int defaultRulerSizeForOneSecond() const;
    int rulerStartPosition() const;
    int toolbarHeight() const;
    // The one fractional property; the others are whole numbers.
    float defaultTimelineScale() const;
    int firstTrackViewMoveDownOffsetWhenEditing() const;
    int toolbarButtonIconHeight() const;
    int toolbarButtonSeparatorWidth() const;
    int toolbarButtonSeparatorHeight() const;
    int toolbarLeftRightIndicatorWidth() const;
    int toolbarButtonGap() const;
    int eliminateAnimationSize() const;

    // embed is not used: the embedded and the free-standing sliders have one height.
    Q_INVOKABLE int popupSliderViewHeight(bool embed) const;
    // embed has no default value, so QML must pass it.
    Q_INVOKABLE int popupSliderColorViewHeight(bool embed) const;
    // A QSize reaches QML as one size value, read there through its width and height.
    Q_INVOKABLE QSize popupColorMatrixViewSize() const;
    Q_INVOKABLE int popupColorMatrixViewColorDropperViewSize() const;
    Q_INVOKABLE int popupSliderColor2SlidersViewHeight() const;
    Q_INVOKABLE int popupSliderColor1Switch2SlidersViewHeight() const;
    Q_INVOKABLE int popupSliderColorShadowViewHeight() const;
    Q_INVOKABLE int popupGeometryViewHeight() const;
    Q_INVOKABLE int popupChromaKeyViewHeight() const;
    Q_INVOKABLE int popupColorsScrollViewCollapseItemHeight() const;
    Q_INVOKABLE int popupColorsScrollViewExpandItemHeight() const;
    Q_INVOKABLE int popupColorsScrollViewHeight() const;
    Q_INVOKABLE int popupFontsListViewRowHeight() const;
    Q_INVOKABLE int popupFontsListViewUserFontsRowHeight() const;
    Q_INVOKABLE int popupFontsListViewHeight() const;
    Q_INVOKABLE int popupTransitionsListViewHeight() const;
    Q_INVOKABLE int popupTransitionsListViewTransitionItemHeight() const;
    Q_INVOKABLE int popupEasingFunctionViewHeight() const;
    Q_INVOKABLE QSize popupDrawingModeViewSize() const;
    Q_INVOKABLE int cropViewDotSize() const;
    // is2Buttons has no default either: the caller says which form of the view it is laying out.
    Q_INVOKABLE QSize segmentDraggingOperationViewSize(bool is2Buttons) const;
    Q_INVOKABLE int segmentDraggingOperationViewButtonGap() const;
    Q_INVOKABLE QSize popupMicrophoneViewSize() const;
};
