#pragma once

#include "project/model/layerproperties.h"
#include "project/model/segmentpropertymap.h"

#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

class QPainter;
class QRectF;
class QXmlStreamReader;
class QXmlStreamWriter;
class SegmentListener;

// A timeline item of the project. Its whole persistent state is its property map (texts under keys, keyframe spans
// under "Transition"); the run-time facts beside it (load state and error, serial, flags) are never saved. The
// engine knows a segment only by its serial.
//
// Threads: segments are constructed on the GUI thread only. The map is edited on the GUI thread; other threads (the
// segment's loading task on the asset loading pool, the engine property push) read it. Those readers hold
// propertiesMutex for the whole read, and the GUI thread holds it around edits of a segment that another thread may
// be reading at the time. Reports go to the listener on the thread that made the change. The segment owns its map
// and never owns its listener.
class Segment
{
public:
    enum LoadState { StateCreated = 0, StateLoading = 1, StateMediaOpened = 2, StateLoaded = 4 };
    enum LoadError { NoLoadError = 0, MediaUnreadable = 1, MediaMissing = 2 };

    // A new segment with an empty map and a new "UId"; isNew is true.
    explicit Segment(SegmentListener *listener);
    // A segment rebuilt from stored properties (taking ownership); a "UId" is created only when missing.
    // isNew is false.
    Segment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener);
    // A copy of other placed at start seconds: deep copy of the map with a new "UId" and "TimeStamp".
    // isNew is true. The listener is set only after the copy, so the copy reports nothing while it is made.
    Segment(const Segment *other, SegmentListener *listener, float start);
    virtual ~Segment();

    Segment(const Segment &) = delete;
    Segment &operator=(const Segment &) = delete;

    // ---- Text forms on any map (segment, span or state). Readers treat a null map as one without the key. ----

    static float floatProperty(const SegmentPropertyMap *map, const QString &key, float defaultValue);
    static double doubleProperty(const SegmentPropertyMap *map, const QString &key, double defaultValue);
    static int intProperty(const SegmentPropertyMap *map, const QString &key, int defaultValue);
    // True only when the text reads exactly as the integer 1.
    static bool boolProperty(const SegmentPropertyMap *map, const QString &key, bool defaultValue);
    static QString stringProperty(const SegmentPropertyMap *map, const QString &key, const QString &defaultValue);
    static QPointF pointProperty(const SegmentPropertyMap *map, const QString &key, const QPointF &defaultValue);
    // A scale: a point, (1, 1) when absent, whose negative components read as 1.
    static QPointF scaleProperty(const SegmentPropertyMap *map, const QString &key);
    static QSizeF sizeProperty(const SegmentPropertyMap *map, const QString &key, const QSizeF &defaultValue);
    static QRgb colorProperty(const SegmentPropertyMap *map, const QString &key, QRgb defaultValue);

    static void setStringProperty(SegmentPropertyMap *map, const QString &key, const QString &value);
    // Six significant digits, shortest form.
    static void setFloatProperty(SegmentPropertyMap *map, const QString &key, float value);
    // Sixteen significant digits.
    static void setDoubleProperty(SegmentPropertyMap *map, const QString &key, double value);
    // Six significant digits, kept as a double until written.
    static void setDoubleProperty6(SegmentPropertyMap *map, const QString &key, double value);
    static void setIntProperty(SegmentPropertyMap *map, const QString &key, int value);
    static void setBoolProperty(SegmentPropertyMap *map, const QString &key, bool value);
    static void setPointProperty(SegmentPropertyMap *map, const QString &key, const QPointF &value);
    static void setSizeProperty(SegmentPropertyMap *map, const QString &key, const QSizeF &value);
    // "#" and eight lower-case hexadecimal digits, alpha first.
    static void setColorProperty(SegmentPropertyMap *map, const QString &key, QRgb value);

    // "{x,y}" with both numbers in the float form; parsing falls back to (0, 0) for a point, (-1, -1) for a size.
    static QString pointText(const QPointF &point);
    static QPointF parsePoint(const QString &text);
    static QString sizeText(const QSizeF &size);
    static QSizeF parseSize(const QString &text);

    // "RangeStart", never below 0.
    static float rangeStartOf(const SegmentPropertyMap *map);
    // The timeline length: "RangeDuration" divided by the speed.
    static float durationOf(const SegmentPropertyMap *map);

    // ---- The map and the run-time facts ----

    // The lock of the map (see the class comment). Recursive: an edit may call helpers that take it again. Never held
    // while waiting for another thread or calling into the engine's locks. A standard mutex, which thread checkers
    // see (Qt's own are built without their instrumentation).
    std::recursive_mutex &propertiesMutex() const { return m_propertiesMutex; }
    // Owned by this segment; valid until setProperties or destruction.
    SegmentPropertyMap *properties() { return m_properties.get(); }
    const SegmentPropertyMap *properties() const { return m_properties.get(); }
    // Frees every value of the map; the map itself stays.
    void clearProperties();
    // Replaces this map's values by deep copies of other's, keeps this segment's start, then gives it a new "UId"
    // and "TimeStamp". Reports a range change when a listener is set.
    void copyPropertiesFrom(const Segment *other);
    // Stores a new "UId" when it is missing or empty, and remembers that it had to.
    void ensureUid();
    // "TimeStamp" = now, in milliseconds since 1970.
    void touchTimeStamp();

    SegmentListener *listener() const { return m_listener; }
    int serial() const { return m_serial; }
    int state() const { return m_state.load(); }
    // Stores the state, then reports it to the listener on the calling thread.
    void setState(int state);
    int error() const { return m_error.load(); }
    void setError(int error) { m_error.store(error); }
    bool isNew() const { return m_isNew; }
    void setNew(bool isNew) { m_isNew = isNew; }
    bool hasNewUid() const { return m_hasNewUid; }

    // Process-wide flags and sizes. Any thread.
    static bool compatibleWith1080P();
    static void setCompatibleWith1080P(bool compatible);
    static bool compatibleWith2160P();
    static void setCompatibleWith2160P(bool compatible);
    // The timeline's segment height in whole points, set when a project is opened.
    static float thumbnailHeight();
    static void setThumbnailHeight(float height);

    // ---- Serialisation: one "Segment" element ----

    void saveToXml(QXmlStreamWriter &writer) const;
    // Writes the element of any map: its texts as attributes, then "Transitions" when it has a span list.
    // Characters that XML cannot carry are replaced by U+FFFD so that the document stays readable.
    static void writePropertiesXml(const SegmentPropertyMap *map, QXmlStreamWriter &writer);
    // Called with the reader on a "Segment" start tag and an empty map. Reads up to and including the element's
    // end tag. Returns true when the reader reported an error (the map keeps what was read before it). Files are
    // read through ProjectXmlReader, which bounds the attributes of an element before the reader meets them.
    static bool loadFromXml(SegmentPropertyMap *map, QXmlStreamReader &reader);

    // ---- Typed values ----

    QString type() const;
    void setType(const QString &type);
    int trackId() const;
    void setTrackId(int trackId);
    QString uid() const;

    float rangeStart() const;
    // Stores the start, then reports a range change.
    void setRangeStart(float start);
    // The timeline length: "RangeDuration" / speed.
    float duration() const;
    // Stores "RangeDuration" = length x speed, then reports a range change.
    void setDuration(float length);
    // Reads 1 when the stored value lies outside 0.25..4; the setter clamps to that range.
    float speed() const;
    void setSpeed(float speed);

    float userMixVolume() const;
    void setUserMixVolume(float volume);
    float pitch() const;
    void setPitch(float pitch);
    // Negative components read as 1.
    QPointF userTransformScale() const;
    void setUserTransformScale(const QPointF &scale);
    QPointF userTransformTranslation() const;
    void setUserTransformTranslation(const QPointF &translation);
    float userTransparency() const;
    void setUserTransparency(float transparency);
    double userTransformRotation() const;
    void setUserTransformRotation(double rotation);
    int userTransformFlip() const;
    void setUserTransformFlip(int flipBits);
    float userTransformRotationX() const;
    void setUserTransformRotationX(float radians);
    float userTransformRotationY() const;
    void setUserTransformRotationY(float radians);
    QPointF userTransformAnchorPoint() const;
    void setUserTransformAnchorPoint(const QPointF &anchor);
    QPointF userPoint0Offset() const;
    void setUserPoint0Offset(const QPointF &offset);
    QPointF userPoint1Offset() const;
    void setUserPoint1Offset(const QPointF &offset);
    QPointF userPoint2Offset() const;
    void setUserPoint2Offset(const QPointF &offset);
    QPointF userPoint3Offset() const;
    void setUserPoint3Offset(const QPointF &offset);
    bool perspectiveEnabled() const;
    void setPerspectiveEnabled(bool enabled);

    float borderWidth() const;
    void setBorderWidth(float width);
    float borderWidthFraction() const;
    void setBorderWidthFraction(float fraction);
    void setBorderColor(QRgb color);
    bool borderStroke() const;
    void setBorderStroke(bool stroke);
    int borderStrokeTolerance() const;
    void setBorderStrokeTolerance(int tolerance);
    int borderStrokeStrength() const;
    void setBorderStrokeStrength(int strength);
    float cornerRadius() const;
    void setCornerRadius(float radius);
    float cornerRadiusFraction() const;
    void setCornerRadiusFraction(float fraction);

    QSizeF shadowOffset() const;
    void setShadowOffset(const QSizeF &offset);
    QSizeF shadowPixelOffset() const;
    void setShadowPixelOffset(const QSizeF &offset);
    QSizeF shadowOffsetFraction() const;
    void setShadowOffsetFraction(const QSizeF &offset);
    bool shadowOffsetFractionExists() const;
    float shadowOpacity() const;
    void setShadowOpacity(float opacity);
    float shadowRadiusFraction() const;
    void setShadowRadiusFraction(float fraction);
    // The radius in pixels of a video of this width, stored as a fraction of it.
    void setShadowRadiusWithVideoWidth(float radius, float videoWidth);
    float shadowRadiusWithVideoWidth(float videoWidth) const;
    QRgb shadowColor() const;
    void setShadowColor(QRgb color);

    QPointF cropTopLeft() const;
    void setCropTopLeft(const QPointF &corner);
    QPointF cropBottomRight() const;
    void setCropBottomRight(const QPointF &corner);
    float featheringLeft() const;
    void setFeatheringLeft(float feathering);
    float featheringTop() const;
    void setFeatheringTop(float feathering);
    float featheringRight() const;
    void setFeatheringRight(float feathering);
    float featheringBottom() const;
    void setFeatheringBottom(float feathering);

    int colorSaturation() const;
    void setColorSaturation(int value);
    int colorBrightness() const;
    void setColorBrightness(int value);
    int colorContrast() const;
    void setColorContrast(int value);
    int colorWhiteBalance() const;
    void setColorWhiteBalance(int value);
    int colorExposure() const;
    void setColorExposure(int value);
    int colorHue() const;
    void setColorHue(int value);
    int colorHighlights() const;
    void setColorHighlights(int value);
    int colorShadows() const;
    void setColorShadows(int value);
    int colorRed() const;
    void setColorRed(int value);
    int colorGreen() const;
    void setColorGreen(int value);
    int colorBlue() const;
    void setColorBlue(int value);

    bool chromaKeyEnabled() const;
    void setChromaKeyEnabled(bool enabled);
    int chromaKeySensitivity() const;
    void setChromaKeySensitivity(int sensitivity);
    int chromaKeySmoothing() const;
    void setChromaKeySmoothing(int smoothing);
    QRgb chromaKeyColor() const;
    void setChromaKeyColor(QRgb color);

    // ---- Keyframe spans. An id is a list position + 1 (0 = none); ids shift when spans are inserted or
    // removed. Times are seconds from the segment's start; spans store them as fractions of the timeline length.
    // The per-span accessors read the key's default and ignore a write for an id that names no span. ----

    static int transitionCountOf(const SegmentPropertyMap *map);
    static int transitionIdAtIndexOf(const SegmentPropertyMap *map, int index);
    int transitionCount() const;
    // index + 1 for 0 <= index < count, else 0.
    int transitionIdAtIndex(int index) const;
    // id + 1 while id < count, else 0: iterating from 0 visits every span and ends with 0.
    int nextTransitionId(int id) const;

    // The span's map, null when the id names none. Owned by this segment's map.
    TransitionMap *transitionProperties(int id);
    const TransitionMap *transitionProperties(int id) const;
    // Its "TBegin" (beginOrEnd true) or "TEnd" map, null when absent. Owned by this segment's map.
    SegmentPropertyMap *transitionStateProperties(int id, bool beginOrEnd);
    const SegmentPropertyMap *transitionStateProperties(int id, bool beginOrEnd) const;

    float transitionStart(int id) const;
    void setTransitionStart(int id, float seconds);
    float transitionDuration(int id) const;
    void setTransitionDuration(int id, float seconds);
    // The easing code; 4 (in-out) when unset.
    int transitionEasingFunction(int id) const;
    void setTransitionEasingFunction(int id, int code);

    // One value of a span's begin or end state. Setters create the state map when the span has none.
    float transitionMixVolume(int id, bool beginOrEnd) const;
    void setTransitionMixVolume(int id, bool beginOrEnd, float volume);
    QPointF transitionScale(int id, bool beginOrEnd) const;
    void setTransitionScale(int id, bool beginOrEnd, const QPointF &scale);
    QPointF transitionTranslation(int id, bool beginOrEnd) const;
    void setTransitionTranslation(int id, bool beginOrEnd, const QPointF &translation);
    float transitionTransparency(int id, bool beginOrEnd) const;
    void setTransitionTransparency(int id, bool beginOrEnd, float transparency);
    float transitionRotation(int id, bool beginOrEnd) const;
    void setTransitionRotation(int id, bool beginOrEnd, float rotation);
    int transitionFlip(int id, bool beginOrEnd) const;
    void setTransitionFlip(int id, bool beginOrEnd, int flipBits);
    float transitionRotationX(int id, bool beginOrEnd) const;
    void setTransitionRotationX(int id, bool beginOrEnd, float radians);
    float transitionRotationY(int id, bool beginOrEnd) const;
    void setTransitionRotationY(int id, bool beginOrEnd, float radians);
    QPointF transitionAnchorPoint(int id, bool beginOrEnd) const;
    void setTransitionAnchorPoint(int id, bool beginOrEnd, const QPointF &anchor);
    QPointF transitionCropTopLeft(int id, bool beginOrEnd) const;
    void setTransitionCropTopLeft(int id, bool beginOrEnd, const QPointF &corner);
    QPointF transitionCropBottomRight(int id, bool beginOrEnd) const;
    void setTransitionCropBottomRight(int id, bool beginOrEnd, const QPointF &corner);
    float transitionFeatheringLeft(int id, bool beginOrEnd) const;
    void setTransitionFeatheringLeft(int id, bool beginOrEnd, float feathering);
    float transitionFeatheringTop(int id, bool beginOrEnd) const;
    void setTransitionFeatheringTop(int id, bool beginOrEnd, float feathering);
    float transitionFeatheringRight(int id, bool beginOrEnd) const;
    void setTransitionFeatheringRight(int id, bool beginOrEnd, float feathering);
    float transitionFeatheringBottom(int id, bool beginOrEnd) const;
    void setTransitionFeatheringBottom(int id, bool beginOrEnd, float feathering);
    QPointF transitionPoint0Offset(int id, bool beginOrEnd) const;
    void setTransitionPoint0Offset(int id, bool beginOrEnd, const QPointF &offset);
    QPointF transitionPoint1Offset(int id, bool beginOrEnd) const;
    void setTransitionPoint1Offset(int id, bool beginOrEnd, const QPointF &offset);
    QPointF transitionPoint2Offset(int id, bool beginOrEnd) const;
    void setTransitionPoint2Offset(int id, bool beginOrEnd, const QPointF &offset);
    QPointF transitionPoint3Offset(int id, bool beginOrEnd) const;
    void setTransitionPoint3Offset(int id, bool beginOrEnd, const QPointF &offset);
    int transitionColorSaturation(int id, bool beginOrEnd) const;
    void setTransitionColorSaturation(int id, bool beginOrEnd, int value);
    int transitionColorBrightness(int id, bool beginOrEnd) const;
    void setTransitionColorBrightness(int id, bool beginOrEnd, int value);
    int transitionColorContrast(int id, bool beginOrEnd) const;
    void setTransitionColorContrast(int id, bool beginOrEnd, int value);
    int transitionColorWhiteBalance(int id, bool beginOrEnd) const;
    void setTransitionColorWhiteBalance(int id, bool beginOrEnd, int value);
    int transitionColorExposure(int id, bool beginOrEnd) const;
    void setTransitionColorExposure(int id, bool beginOrEnd, int value);
    int transitionColorHue(int id, bool beginOrEnd) const;
    void setTransitionColorHue(int id, bool beginOrEnd, int value);
    int transitionColorHighlights(int id, bool beginOrEnd) const;
    void setTransitionColorHighlights(int id, bool beginOrEnd, int value);
    int transitionColorShadows(int id, bool beginOrEnd) const;
    void setTransitionColorShadows(int id, bool beginOrEnd, int value);
    int transitionColorRed(int id, bool beginOrEnd) const;
    void setTransitionColorRed(int id, bool beginOrEnd, int value);
    int transitionColorGreen(int id, bool beginOrEnd) const;
    void setTransitionColorGreen(int id, bool beginOrEnd, int value);
    int transitionColorBlue(int id, bool beginOrEnd) const;
    void setTransitionColorBlue(int id, bool beginOrEnd, int value);

    // Places a new span of length seconds at or after the timeline time, else anywhere from the segment's start;
    // its states continue where the previous span ended. Returns its id, or 0 when no gap fits.
    int addTransitionAfterTime(float length, float timelineTime);
    // Copies a span (easing, states) into the first place at or after its end. Returns the copy's id, or 0.
    int duplicateTransition(int id);
    // Frees the span; the ids after it drop by one.
    void removeTransition(int id);
    // Where a span of this length can start at or after time; -1 when no gap fits.
    float findNextStartForTransitionAfterTime(float length, float time) const;
    // The gaps between spans, in list order, as (start, length) pairs.
    QVector<QPair<float, float>> freeTransitionIntervals() const;
    // Fills a state with the 28 animated values: a begin state from the previous span's end state (or the
    // segment's own values for the first span), an end state from its own begin state.
    void setTransitionAsDefault(int id, bool beginOrEnd);
    // True inside the segment before its first span, or anywhere inside when it has none.
    bool inSegmentEditableArea(float timelineTime) const;
    // Writes other's 28 state values of a span into this segment's own keys.
    void setPropertiesFromTransition(int id, const Segment *other, bool beginOrEnd);
    // Every text entry of source, as new texts, into destination; the state maps are left out.
    static void copyPropertyValues(const SegmentPropertyMap *source, SegmentPropertyMap *destination);

    // ---- Operations that each kind may answer differently (in the order of the kinds' overrides) ----

    // The serial of a second engine part (a movie's sound), 0 when none.
    virtual int avId2() const;
    // Takes ownership of a new map; the old one is freed.
    virtual void setProperties(std::unique_ptr<SegmentPropertyMap> properties);
    virtual bool isLoaded() const;
    virtual bool isLayer() const;
    // The engine's load report for one of this segment's engine parts; GUI thread.
    virtual void load(int segId, int status, int loadingThumbnailStatus);
    // The length the kind reports; the timeline length here.
    virtual float durationVirtual() const;
    // "TimeStamp" in milliseconds since 1970, 0 when absent.
    virtual double timeStamp() const;
    virtual bool hasTimeStamp() const;
    // Quarter turns: whole degrees here.
    virtual void setUserTransformClockwiseRotation();
    virtual void setUserTransformCounterclockwiseRotation();
    // Flips: bits 1 (horizontal) and 2 (vertical) of "UserFlip" here.
    virtual void setUserTransformHorizontalFlip(bool on);
    virtual bool userTransformHorizontalFlip() const;
    virtual void setUserTransformVerticalFlip(bool on);
    virtual bool userTransformVerticalFlip() const;
    virtual QRgb borderColor() const;
    virtual void setTransitionClockwiseRotation(int id, bool beginOrEnd);
    virtual void setTransitionCounterclockwiseRotation(int id, bool beginOrEnd);
    virtual void setTransitionHorizontalFlip(int id, bool beginOrEnd, bool on);
    virtual bool transitionHorizontalFlip(int id, bool beginOrEnd) const;
    virtual void setTransitionVerticalFlip(int id, bool beginOrEnd, bool on);
    virtual bool transitionVerticalFlip(int id, bool beginOrEnd) const;
    // Whether the timeline cover picture can be drawn.
    virtual bool isReady() const;
    // Paints the timeline cover (GUI thread; option 255 from the cover) and the second drawing (option 1).
    virtual void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond);
    virtual void drawOverlay(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond);
    // Trims to a timeline time; kinds bounded by their media move the time to the limit. Returns true.
    virtual bool trimLeftToTime(float &time);
    virtual bool trimRightToTime(float &time);
    // Placement of the media in a destination picture; identity here, rectangle untouched.
    virtual QTransform videoFitTransform(const QSizeF &destinationSize, QRectF *rect) const;
    virtual QTransform userTransform(const QSizeF &destinationSize, QRectF *rect) const;
    virtual QTransform transitionTransform(int id, bool beginOrEnd, const QSizeF &destinationSize,
                                           QRectF *rect) const;
    // Placements for a destination size; the neutral record here.
    virtual LayerProperties defaultLayerProperties(const QSizeF &destinationSize) const;
    virtual LayerProperties layerProperties(const QSizeF &destinationSize) const;
    virtual LayerProperties transitionLayerProperties(int id, bool beginOrEnd, const QSizeF &destinationSize) const;
    virtual bool hasAudio() const;
    virtual QString displayName() const;
    virtual void beginTrimming();
    virtual void endTrimming();
    // Refuses the loading tasks that have not started and waits up to timeoutMs (0: not at all) for a running one to
    // end. True when none runs any more; the segment then never reports from a task again and may be deleted at
    // once. Kinds without tasks answer true. GUI thread.
    virtual bool stopLoadingTasks(int timeoutMs);

    // The label painted in place of a cover while the load error is set; needs a listener for its look.
    // GUI thread.
    void drawLoadError(QPainter *painter, const QRect &rect, const QString &text) const;
    // The pixel size at which drawLoadError sets text: from startSize down by one while the text is wider than
    // width, never down to floorSize or below.
    static int loadErrorFontPixelSize(const QString &text, int width, int startSize, int floorSize);

protected:
    // Inserts a span by its start: before the first span that starts strictly later. Returns the new id.
    int insertTransitionSorted(std::unique_ptr<TransitionMap> transition, float startSeconds);
    // The next value of the process-wide serial counter; kinds with a second engine part draw its id here, right
    // after their own serial. GUI thread, like every constructor.
    static int nextSerial();

private:
    SegmentPropertyMap *transitionStateForWrite(int id, bool beginOrEnd);

    std::atomic<int> m_state{StateCreated};
    std::atomic<int> m_error{NoLoadError};
    int m_serial;
    SegmentListener *m_listener;
    std::unique_ptr<SegmentPropertyMap> m_properties;
    mutable std::recursive_mutex m_propertiesMutex;
    bool m_hasNewUid = false;
    bool m_isNew = true;
};
