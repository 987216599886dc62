#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QuickLayerProperties;
class Segment;
struct LayerProperties;

// The QML face of one project segment ("AVSegment"). The controller makes one whenever it puts a segment on the
// timeline, with itself as parent; the timeline views keep it, the inspector and the edit popups read and write the
// segment through it. Nearly every member forwards to the segment's operation of the same name; the handle adds
// the read-only properties of the timeline, the float reply of the two trim questions, opaque colour conversion,
// the layer-geometry objects and the presentation of a keyframe span's easing (icon, hint and name).
//
// It does not own its segment. When the segment leaves the project the controller detaches the handle
// (clearSegment), and so is a handle that the QML type registration makes: a detached handle answers neutral values
// (what a segment with nothing stored answers: the model's defaults; no identity, no media, no text) and its setters
// change nothing, so QML that keeps a handle after an undo or a move meets no dangling segment.
//
// Threads: GUI thread. A segment's loading task may read its map meanwhile: every edit holds the segment's
// properties lock (Segment::propertiesMutex).
class QuickSegment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float returnFloatValue READ returnFloatValue WRITE setReturnFloatValue NOTIFY returnFloatValueChanged)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(int avId READ avId CONSTANT)
    Q_PROPERTY(int avId2 READ avId2 CONSTANT)
    Q_PROPERTY(QString uid READ uid CONSTANT)
    Q_PROPERTY(int trackId READ trackId)
    Q_PROPERTY(int fail READ fail)
    Q_PROPERTY(float rangeStart READ rangeStart)
    Q_PROPERTY(float rangeDuration READ rangeDuration)
    Q_PROPERTY(float speed READ speed)
    Q_PROPERTY(bool frontCoverImageAvailable READ frontCoverImageAvailable)
    Q_PROPERTY(float duration READ duration)
    Q_PROPERTY(float trimStart READ trimStart)
    Q_PROPERTY(float trimDuration READ trimDuration)

public:
    // The constructor of the QML type registration: detached from the start.
    explicit QuickSegment(QObject *parent = nullptr);
    QuickSegment(Segment *segment, QObject *parent);

    Segment *segment() const { return m_segment; }
    // Detaches the handle for good.
    void clearSegment() { m_segment = nullptr; }

    // The reply of the trim questions; a write signals only a change beyond Qt's fuzzy comparison.
    float returnFloatValue() const { return m_returnFloatValue; }
    void setReturnFloatValue(float value);

    QString type() const;
    int avId() const;
    int avId2() const;
    QString uid() const;
    int trackId() const;
    // The load error: 0 none, 1 the media cannot be read, 2 the media file is missing.
    int fail() const;
    float rangeStart() const;
    // The timeline length.
    float rangeDuration() const;
    float speed() const;
    bool frontCoverImageAvailable() const;
    // Movies, music and voice: the whole media at the current speed, and the trim window on the timeline; 0 for
    // every other kind.
    float duration() const;
    float trimStart() const;
    float trimDuration() const;

    // ---- 1. Time and trimming ----

    Q_INVOKABLE void setRangeStart(float start);
    Q_INVOKABLE void setSpeed(float speed);
    Q_INVOKABLE bool inSegmentEditableArea(float time);
    // Movies, music and voice: the trim window in media seconds; 0 for every other kind.
    Q_INVOKABLE float trimStartIgnoreSpeed();
    Q_INVOKABLE float trimDurationIgnoreSpeed();
    Q_INVOKABLE void beginTrimming();
    Q_INVOKABLE void endTrimming();
    // The segment moves its left or right edge to the time. False when its media stops it short: the time it
    // could reach is then in returnFloatValue (always the time taken).
    Q_INVOKABLE bool acceptLeftTrimToTime(float time);
    Q_INVOKABLE bool acceptRightTrimToTime(float time);

    // ---- 2. Media facts ----

    Q_INVOKABLE bool hasVideo();
    Q_INVOKABLE QSizeF videoSize();
    Q_INVOKABLE QSizeF originalImageSize();
    Q_INVOKABLE bool hasAudio();

    // ---- 3. Layer geometry: a new object each call, child of this handle ----

    Q_INVOKABLE QuickLayerProperties *defaultLayerPropertiesWithDestinationSize(QSizeF destSize);
    Q_INVOKABLE QuickLayerProperties *layerPropertiesWithDestinationSize(QSizeF destSize);
    Q_INVOKABLE QuickLayerProperties *transitionLayerProperties(int id, bool beginOrEnd, QSizeF destSize);

    // ---- 4. Placement (angles in radians) ----

    Q_INVOKABLE void setUserTransparency(float transparency);
    Q_INVOKABLE float userTransparency();
    Q_INVOKABLE void setUserTransformTranslation(QPointF translation);
    Q_INVOKABLE QPointF userTransformTranslation();
    Q_INVOKABLE void setUserTransformScale(QPointF scale);
    Q_INVOKABLE QPointF userTransformScale();
    Q_INVOKABLE void setUserTransformRotation(double rotation);
    Q_INVOKABLE double userTransformRotation();
    Q_INVOKABLE void setUserTransformAnchorPoint(QPointF anchor);
    Q_INVOKABLE QPointF userTransformAnchorPoint();
    Q_INVOKABLE void setUserTransformRotationX(float rotation);
    Q_INVOKABLE float userTransformRotationX();
    Q_INVOKABLE void setUserTransformRotationY(float rotation);
    Q_INVOKABLE float userTransformRotationY();
    // Bits: 1 horizontal, 2 vertical.
    Q_INVOKABLE void setUserTransformFlip(int flipBits);
    Q_INVOKABLE void setUserTransformClockwiseRotation();
    Q_INVOKABLE void setUserTransformCounterclockwiseRotation();
    Q_INVOKABLE bool userTransformHorizontalFlip();
    Q_INVOKABLE bool userTransformVerticalFlip();
    Q_INVOKABLE void setUserTransformHorizontalFlip(bool on);
    Q_INVOKABLE void setUserTransformVerticalFlip(bool on);

    // ---- 5. Crop and feathering ----

    Q_INVOKABLE void setCropTopLeft(QPointF corner);
    Q_INVOKABLE QPointF cropTopLeft();
    Q_INVOKABLE void setCropBottomRight(QPointF corner);
    Q_INVOKABLE QPointF cropBottomRight();
    Q_INVOKABLE void setFeatheringLeft(float feathering);
    Q_INVOKABLE float featheringLeft();
    Q_INVOKABLE void setFeatheringTop(float feathering);
    Q_INVOKABLE float featheringTop();
    Q_INVOKABLE void setFeatheringRight(float feathering);
    Q_INVOKABLE float featheringRight();
    Q_INVOKABLE void setFeatheringBottom(float feathering);
    Q_INVOKABLE float featheringBottom();
    // No crop: (0, 0) and (1, 1); no feathering: 0.
    Q_INVOKABLE void setCropTopLeftAsDefault();
    Q_INVOKABLE void setCropBottomRightAsDefault();
    Q_INVOKABLE void setFeatheringLeftAsDefault();
    Q_INVOKABLE void setFeatheringTopAsDefault();
    Q_INVOKABLE void setFeatheringRightAsDefault();
    Q_INVOKABLE void setFeatheringBottomAsDefault();

    // ---- 6. Corner offsets ----

    Q_INVOKABLE void setPerspectiveEnabled(bool enabled);
    Q_INVOKABLE bool perspectiveEnabled();
    Q_INVOKABLE void setUserPoint0Offset(QPointF offset);
    Q_INVOKABLE QPointF userPoint0Offset();
    Q_INVOKABLE void setUserPoint1Offset(QPointF offset);
    Q_INVOKABLE QPointF userPoint1Offset();
    Q_INVOKABLE void setUserPoint2Offset(QPointF offset);
    Q_INVOKABLE QPointF userPoint2Offset();
    Q_INVOKABLE void setUserPoint3Offset(QPointF offset);
    Q_INVOKABLE QPointF userPoint3Offset();

    // ---- 7. Keyframe spans (ids from 1; times in seconds from the segment's start) ----

    Q_INVOKABLE int transitionCount();
    Q_INVOKABLE int transitionIdAtIndex(int index);
    Q_INVOKABLE int nextTransitionId(int id);
    Q_INVOKABLE float transitionStart(int id);
    Q_INVOKABLE float transitionDuration(int id);
    Q_INVOKABLE void setTransitionStart(int id, float start);
    Q_INVOKABLE void setTransitionDuration(int id, float duration);
    Q_INVOKABLE int transitionEasingFunction(int id);
    Q_INVOKABLE void setTransitionEasingFunction(int id, int easing);
    Q_INVOKABLE int addTransitionAfterTime(float duration, float time);
    Q_INVOKABLE int duplicateTransition(int id);
    Q_INVOKABLE void removeTransition(int id);
    Q_INVOKABLE float findNextStartForTransitionAfterTime(float duration, float time);
    Q_INVOKABLE void setTransitionAsDefault(int id, bool beginOrEnd);

    // ---- 8. Keyframe state values (beginOrEnd: true the begin state, false the end state) ----

    Q_INVOKABLE void setTransitionTranslation(int id, bool beginOrEnd, QPointF translation);
    Q_INVOKABLE QPointF transitionTranslation(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionScale(int id, bool beginOrEnd, QPointF scale);
    Q_INVOKABLE QPointF transitionScale(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionRotation(int id, bool beginOrEnd, float rotation);
    Q_INVOKABLE float transitionRotation(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionAnchorPoint(int id, bool beginOrEnd, QPointF anchor);
    Q_INVOKABLE QPointF transitionAnchorPoint(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionTransparency(int id, bool beginOrEnd, float transparency);
    Q_INVOKABLE float transitionTransparency(int id, bool beginOrEnd);
    Q_INVOKABLE float transitionRotationX(int id, bool beginOrEnd);
    Q_INVOKABLE float transitionRotationY(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionCropTopLeft(int id, bool beginOrEnd, QPointF corner);
    Q_INVOKABLE QPointF transitionCropTopLeft(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionCropBottomRight(int id, bool beginOrEnd, QPointF corner);
    Q_INVOKABLE QPointF transitionCropBottomRight(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionFeatheringLeft(int id, bool beginOrEnd, float feathering);
    Q_INVOKABLE float transitionFeatheringLeft(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionFeatheringTop(int id, bool beginOrEnd, float feathering);
    Q_INVOKABLE float transitionFeatheringTop(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionFeatheringRight(int id, bool beginOrEnd, float feathering);
    Q_INVOKABLE float transitionFeatheringRight(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionFeatheringBottom(int id, bool beginOrEnd, float feathering);
    Q_INVOKABLE float transitionFeatheringBottom(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionPoint0Offset(int id, bool beginOrEnd, QPointF offset);
    Q_INVOKABLE QPointF transitionPoint0Offset(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionPoint1Offset(int id, bool beginOrEnd, QPointF offset);
    Q_INVOKABLE QPointF transitionPoint1Offset(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionPoint2Offset(int id, bool beginOrEnd, QPointF offset);
    Q_INVOKABLE QPointF transitionPoint2Offset(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionPoint3Offset(int id, bool beginOrEnd, QPointF offset);
    Q_INVOKABLE QPointF transitionPoint3Offset(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorSaturation(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorSaturation(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorBrightness(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorBrightness(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorContrast(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorContrast(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorWhiteBalance(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorWhiteBalance(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorExposure(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorExposure(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorHue(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorHue(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorHighlights(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorHighlights(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorShadows(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorShadows(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorRed(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorRed(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorGreen(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorGreen(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionColorBlue(int id, bool beginOrEnd, int value);
    Q_INVOKABLE int transitionColorBlue(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionMixVolume(int id, bool beginOrEnd, float volume);
    Q_INVOKABLE float transitionMixVolume(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionClockwiseRotation(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionCounterclockwiseRotation(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionHorizontalFlip(int id, bool beginOrEnd, bool on);
    Q_INVOKABLE bool transitionHorizontalFlip(int id, bool beginOrEnd);
    Q_INVOKABLE void setTransitionVerticalFlip(int id, bool beginOrEnd, bool on);
    Q_INVOKABLE bool transitionVerticalFlip(int id, bool beginOrEnd);

    // ---- 9. The easing of a span as the interface shows it (quicksegment_easing.cpp) ----

    // The icon's resource path: "2" appended when highlighted, then "_se" when se; a span id of 0 or below counts as
    // linear.
    Q_INVOKABLE QString easingFunctionIconImageTransition(int tId, bool highlighted, bool se);
    Q_INVOKABLE QString easingFunctionHintTextTransition(int tId);
    Q_INVOKABLE QString easingFunctionTextTransition(int tId);

    // ---- 10. Colour adjustments (-100 to 100) ----

    Q_INVOKABLE void setColorSaturation(int value);
    Q_INVOKABLE int colorSaturation();
    Q_INVOKABLE void setColorBrightness(int value);
    Q_INVOKABLE int colorBrightness();
    Q_INVOKABLE void setColorContrast(int value);
    Q_INVOKABLE int colorContrast();
    Q_INVOKABLE void setColorWhiteBalance(int value);
    Q_INVOKABLE int colorWhiteBalance();
    Q_INVOKABLE void setColorExposure(int value);
    Q_INVOKABLE int colorExposure();
    Q_INVOKABLE void setColorHue(int value);
    Q_INVOKABLE int colorHue();
    Q_INVOKABLE void setColorHighlights(int value);
    Q_INVOKABLE int colorHighlights();
    Q_INVOKABLE void setColorShadows(int value);
    Q_INVOKABLE int colorShadows();
    Q_INVOKABLE void setColorRed(int value);
    Q_INVOKABLE int colorRed();
    Q_INVOKABLE void setColorGreen(int value);
    Q_INVOKABLE int colorGreen();
    Q_INVOKABLE void setColorBlue(int value);
    Q_INVOKABLE int colorBlue();

    // ---- 11. Border and corners. Colours travel opaque: setters drop the alpha, getters answer alpha 255. ----

    Q_INVOKABLE void setBorderWidth(float width);
    Q_INVOKABLE float borderWidth();
    Q_INVOKABLE void setBorderWidthFraction(float fraction);
    Q_INVOKABLE float borderWidthFraction();
    Q_INVOKABLE void setBorderColor(QColor color);
    Q_INVOKABLE QColor borderColor();
    Q_INVOKABLE void setBorderStroke(bool stroke);
    Q_INVOKABLE bool borderStroke();
    Q_INVOKABLE void setBorderStrokeTolerance(int tolerance);
    Q_INVOKABLE int borderStrokeTolerance();
    Q_INVOKABLE void setBorderStrokeStrength(int strength);
    Q_INVOKABLE int borderStrokeStrength();
    Q_INVOKABLE void setCornerRadius(float radius);
    Q_INVOKABLE float cornerRadius();
    Q_INVOKABLE void setCornerRadiusFraction(float fraction);
    Q_INVOKABLE float cornerRadiusFraction();

    // ---- 12. Shadow ----

    Q_INVOKABLE void setShadowOffset(QSizeF offset);
    Q_INVOKABLE QSizeF shadowOffset();
    Q_INVOKABLE void setShadowPixelOffset(QSizeF offset);
    Q_INVOKABLE QSizeF shadowPixelOffset();
    Q_INVOKABLE void setShadowOffsetFraction(QSizeF offset);
    Q_INVOKABLE QSizeF shadowOffsetFraction();
    Q_INVOKABLE bool shadowOffsetFractionExists();
    Q_INVOKABLE void setShadowOpacity(float opacity);
    Q_INVOKABLE float shadowOpacity();
    Q_INVOKABLE void setShadowRadiusWithVideoWidth(float radius, float videoWidth);
    Q_INVOKABLE float shadowRadiusWithVideoWidth(float videoWidth);
    Q_INVOKABLE void setShadowRadiusFraction(float fraction);
    Q_INVOKABLE float shadowRadiusFraction();
    Q_INVOKABLE void setShadowColor(QColor color);
    Q_INVOKABLE QColor shadowColor();

    // ---- 13. Chroma key ----

    Q_INVOKABLE void setChromaKeyEnabled(bool enabled);
    Q_INVOKABLE bool chromaKeyEnabled();
    Q_INVOKABLE void setChromaKeySensitivity(int sensitivity);
    Q_INVOKABLE int chromaKeySensitivity();
    Q_INVOKABLE void setChromaKeySmoothing(int smoothing);
    Q_INVOKABLE int chromaKeySmoothing();
    Q_INVOKABLE void setChromaKeyColor(QColor color);
    Q_INVOKABLE QColor chromaKeyColor();

    // ---- 14. Sound ----

    Q_INVOKABLE void setUserMixVolume(float volume);
    Q_INVOKABLE float userMixVolume();
    Q_INVOKABLE void setPitch(float pitch);
    Q_INVOKABLE float pitch();

    // ---- 15. Text (titles only; neutral for other kinds) ----

    Q_INVOKABLE QString text();
    Q_INVOKABLE void setText(QString text);
    Q_INVOKABLE QString fontName();
    Q_INVOKABLE void setFontName(QString name);
    Q_INVOKABLE QString fontStyle();
    Q_INVOKABLE void setFontStyle(QString style);
    Q_INVOKABLE int alignment();
    Q_INVOKABLE void setAlignment(int alignment);
    // The stored size scaled to that video size.
    Q_INVOKABLE float fontSizeInVideoSize(QSizeF videoSize);
    Q_INVOKABLE void setFontSize(float size, QSizeF videoSize);
    Q_INVOKABLE QColor textColor();
    Q_INVOKABLE void setTextColor(QColor color);
    // Red, green and blue of the back plate; its opacity has its own pair and stays as it is.
    Q_INVOKABLE QColor textBackColor();
    Q_INVOKABLE void setTextBackColor(QColor color);
    Q_INVOKABLE float textBackColorAlpha();
    Q_INVOKABLE void setTextBackColorAlpha(float alpha);
    Q_INVOKABLE float backInsetFraction();
    Q_INVOKABLE void setBackInsetFraction(float inset);
    Q_INVOKABLE float backCornerRadiusFraction();
    Q_INVOKABLE void setBackCornerRadiusFraction(float corner);

    // ---- 16. Drawing ----

    // A drawing's picture file at full size; a picture's upright picture (at most 600 pixels a side); null
    // otherwise.
    Q_INVOKABLE QPixmap fileImage();
    // Saves the new picture of a drawing under the next free name, points the drawing at it and loads it again
    // (the engine then shows the new picture); false when it cannot be written (nothing changes then) or the
    // segment is no drawing.
    Q_INVOKABLE bool setDrawingImage(QPixmap image);
    Q_INVOKABLE void resetDrawingImage();

signals:
    void returnFloatValueChanged();

private:
    // The segment's answer; a detached handle asks a segment with nothing stored.
    template <typename Ask>
    auto read(Ask askSegment) const;
    // The segment's answer, or `neutral` when the handle is detached (identity and facts of the media).
    template <typename Result, typename Ask>
    Result ask(Ask askSegment, Result neutral) const;
    // An edit of the segment under its properties lock; nothing when the handle is detached.
    template <typename Edit>
    void edit(Edit editSegment);
    // The same for a segment of one kind; neutral (nothing) for the other kinds.
    template <typename Kind, typename Result, typename Ask>
    Result askKind(Ask askSegment, Result neutral) const;
    template <typename Kind, typename Edit>
    void editKind(Edit editSegment);
    // A layer-geometry object for the record, child of this handle.
    QuickLayerProperties *wrap(const LayerProperties &properties);

    Segment *m_segment = nullptr;
    float m_returnFloatValue = 0.0f;
};
