/*
 * Builds segments, gives them identity, reports their changes and supplies the default answers of
 * the virtual operations. The constructors and copyPropertiesFrom leave a non-null map with a
 * "UId"; setState, setRangeStart and setDuration write first and report to the listener second.
 * Turns, flips and trims read a value, change it and store it through the ordinary setters. No
 * method here locks propertiesMutex, so that is left to the caller.
 */
#include "project/model/segment.h"

#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace K = SegmentKeys;

namespace {

std::atomic<bool> s_compatibleWith1080P{false};
std::atomic<bool> s_compatibleWith2160P{false};
std::atomic<float> s_thumbnailHeight{0};

// Quarter turn on whole degrees: the integer part of the rotation, plus or minus 90, remainder by 360 keeping the
// sign of the dividend (0 - 90 stays -90).
double quarterTurnDegrees(double degrees, double step)
{
    // Truncating first drops the fraction for good: 10.5 turns to 100, and a turn back gives 10. A
    // full circle wraps, so 270 + 90 gives 0.
    return std::fmod(std::trunc(degrees) + step, 360.0);
}

} // namespace

// ---- Construction ----

Segment::Segment(SegmentListener *listener)
    : m_serial(nextSerial())
    , m_listener(listener)
    , m_properties(std::make_unique<SegmentPropertyMap>())
{
    ensureUid();
}

Segment::Segment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener)
    : m_serial(nextSerial())
    , m_listener(listener)
    , m_properties(properties ? std::move(properties) : std::make_unique<SegmentPropertyMap>())
    , m_isNew(false)
{
    // A stored "UId" is kept; if there was none, hasNewUid tells that this id did not come from
    // the stored properties.
    ensureUid();
}

Segment::Segment(const Segment *other, SegmentListener *listener, float start)
    : m_serial(nextSerial())
    , m_listener(nullptr)
    , m_properties(std::make_unique<SegmentPropertyMap>())
{
    Q_ASSERT(other);
    // Must precede the copy: copyPropertiesFrom reads the start from this map and writes it back
    // over the one taken from other.
    setFloatProperty(properties(), K::RangeStart, start);
    copyPropertiesFrom(other);
    m_listener = listener;
}

Segment::~Segment() = default;

int Segment::nextSerial()
{
    static std::atomic<int> counter{0};
    // Counting before returning makes the first serial 1, which leaves 0 free for avId2 to mean
    // none.
    return ++counter;
}

void Segment::clearProperties()
{
    m_properties->clear();
}

// A segment at 5 s that copies one running from 12 to 15 s ends up running from 5 to 8 s.
void Segment::copyPropertiesFrom(const Segment *other)
{
    Q_ASSERT(other);
    const float start = rangeStart();
    // Copy first, then replace: other may be this segment.
    SegmentPropertyMap copy(*other->properties());
    *m_properties = std::move(copy);
    setRangeStart(start);
    // ensureUid keeps a non-empty id, so the copied one has to go first or both segments would
    // share it.
    m_properties->removeText(K::UId);
    ensureUid();
    touchTimeStamp();
}

void Segment::ensureUid()
{
    if (!uid().isEmpty())
        return;
    setStringProperty(properties(), K::UId, QUuid::createUuid().toString(QUuid::WithBraces));
    m_hasNewUid = true;
}

void Segment::touchTimeStamp()
{
    setDoubleProperty6(properties(), K::TimeStamp, double(QDateTime::currentMSecsSinceEpoch()));
}

// ---- State and reports ----

void Segment::setState(int state)
{
    // Stored before the report so that a listener calling state() sees the new value. setError
    // reports nothing, so an error that belongs to this state has to be stored before this call.
    m_state.store(state);
    if (m_listener)
        m_listener->segmentStateChanged(this, state);
}

void Segment::setRangeStart(float start)
{
    setFloatProperty(properties(), K::RangeStart, start);
    if (m_listener)
        m_listener->segmentRangeChanged(this);
}

void Segment::setDuration(float length)
{
    // At speed 2 a length of 4 s is stored as 8, which duration() divides back to 4.
    setFloatProperty(properties(), K::RangeDuration, length * speed());
    if (m_listener)
        m_listener->segmentRangeChanged(this);
}

bool Segment::compatibleWith1080P() { return s_compatibleWith1080P.load(); }
void Segment::setCompatibleWith1080P(bool compatible) { s_compatibleWith1080P.store(compatible); }
bool Segment::compatibleWith2160P() { return s_compatibleWith2160P.load(); }
void Segment::setCompatibleWith2160P(bool compatible) { s_compatibleWith2160P.store(compatible); }
float Segment::thumbnailHeight() { return s_thumbnailHeight.load(); }
void Segment::setThumbnailHeight(float height) { s_thumbnailHeight.store(height); }

// ---- Base behaviour of the operations that kinds replace ----

int Segment::avId2() const { return 0; }

void Segment::setProperties(std::unique_ptr<SegmentPropertyMap> properties)
{
    // Null becomes an empty map because other methods dereference m_properties unchecked. No "UId"
    // is created and no range change is reported here.
    m_properties = properties ? std::move(properties) : std::make_unique<SegmentPropertyMap>();
}

bool Segment::isLoaded() const { return false; }
bool Segment::isLayer() const { return false; }
void Segment::load(int, int, int) {}
float Segment::durationVirtual() const { return duration(); }
double Segment::timeStamp() const { return doubleProperty(properties(), K::TimeStamp, 0); }
bool Segment::hasTimeStamp() const { return false; }

void Segment::setUserTransformClockwiseRotation()
{
    setUserTransformRotation(quarterTurnDegrees(userTransformRotation(), 90));
}

void Segment::setUserTransformCounterclockwiseRotation()
{
    setUserTransformRotation(quarterTurnDegrees(userTransformRotation(), -90));
}

void Segment::setUserTransformHorizontalFlip(bool on)
{
    const int bits = userTransformFlip();
    // Only bit 1 changes, so the vertical flip survives: 3 with on false becomes 2.
    setUserTransformFlip(on ? (bits | 1) : (bits & ~1));
}

bool Segment::userTransformHorizontalFlip() const { return userTransformFlip() & 1; }

void Segment::setUserTransformVerticalFlip(bool on)
{
    const int bits = userTransformFlip();
    setUserTransformFlip(on ? (bits | 2) : (bits & ~2));
}

bool Segment::userTransformVerticalFlip() const { return userTransformFlip() & 2; }

void Segment::setTransitionClockwiseRotation(int id, bool beginOrEnd)
{
    setTransitionRotation(id, beginOrEnd, float(quarterTurnDegrees(transitionRotation(id, beginOrEnd), 90)));
}

void Segment::setTransitionCounterclockwiseRotation(int id, bool beginOrEnd)
{
    setTransitionRotation(id, beginOrEnd, float(quarterTurnDegrees(transitionRotation(id, beginOrEnd), -90)));
}

void Segment::setTransitionHorizontalFlip(int id, bool beginOrEnd, bool on)
{
    const int bits = transitionFlip(id, beginOrEnd);
    setTransitionFlip(id, beginOrEnd, on ? (bits | 1) : (bits & ~1));
}

bool Segment::transitionHorizontalFlip(int id, bool beginOrEnd) const { return transitionFlip(id, beginOrEnd) & 1; }

void Segment::setTransitionVerticalFlip(int id, bool beginOrEnd, bool on)
{
    const int bits = transitionFlip(id, beginOrEnd);
    setTransitionFlip(id, beginOrEnd, on ? (bits | 2) : (bits & ~2));
}

bool Segment::transitionVerticalFlip(int id, bool beginOrEnd) const { return transitionFlip(id, beginOrEnd) & 2; }

bool Segment::isReady() const { return false; }
void Segment::drawThumbnail(QPainter *, const QRect &, int, float) {}
void Segment::drawOverlay(QPainter *, const QRect &, int, float) {}

// Start 10 and length 5 trimmed to 12 give length 3 and the same end, 15. Moving the start first
// would make the difference 0 and leave the length unchanged. A listener gets two reports, the
// first still with the old start.
bool Segment::trimLeftToTime(float &time)
{
    // The end stays where it was: shorten by what the start moves, then move the start.
    setDuration(duration() - (time - rangeStart()));
    setRangeStart(time);
    return true;
}

bool Segment::trimRightToTime(float &time)
{
    setDuration(time - rangeStart());
    return true;
}

QTransform Segment::videoFitTransform(const QSizeF &, QRectF *) const { return QTransform(); }
QTransform Segment::userTransform(const QSizeF &, QRectF *) const { return QTransform(); }
QTransform Segment::transitionTransform(int, bool, const QSizeF &, QRectF *) const { return QTransform(); }
LayerProperties Segment::defaultLayerProperties(const QSizeF &) const { return LayerProperties(); }
LayerProperties Segment::layerProperties(const QSizeF &) const { return LayerProperties(); }
LayerProperties Segment::transitionLayerProperties(int, bool, const QSizeF &) const { return LayerProperties(); }
bool Segment::hasAudio() const { return false; }
QString Segment::displayName() const { return QString(); }
void Segment::beginTrimming() {}
void Segment::endTrimming() {}
bool Segment::stopLoadingTasks(int) { return true; }

// ---- Load-error label ----

int Segment::loadErrorFontPixelSize(const QString &text, int width, int startSize, int floorSize)
{
    QFont font;
    int size = std::max(startSize, 1);
    font.setPixelSize(size);
    int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // The next size is checked before it is taken, so shrinking stops one above the floor: from 14
    // with floor 10 the last size is 11, even if the text is still too wide. A start at or below
    // the floor is not lowered.
    int lowered = size - 1;
    while (textWidth > width && lowered > floorSize && lowered > 0) {
        size = lowered;
        font.setPixelSize(size);
        textWidth = QFontMetrics(font).horizontalAdvance(text);
        lowered = size - 1;
    }
    return size;
}

void Segment::drawLoadError(QPainter *painter, const QRect &rect, const QString &text) const
{
    if (!m_listener || !painter || rect.isEmpty())
        return;

    painter->save();
    // fromRgba keeps the alpha of the listener's colour, which constructing a QColor directly from
    // a QRgb would ignore.
    painter->fillRect(rect, QColor::fromRgba(m_listener->errorLabelBackgroundColor()));
    painter->setPen(QColor::fromRgba(m_listener->errorLabelTextColor()));

    const int margin = int(m_listener->errorLabelMargin());
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    // Two margins can use up a narrow rectangle: width 7 with margin 4 leaves -1, and only the
    // background is painted.
    if (textRect.width() >= 1) {
        QFont font;
        // The floor is a quarter of the height: 60 pixels give 15, so a larger start size shrinks
        // to 16 at most.
        font.setPixelSize(loadErrorFontPixelSize(text, textRect.width(), int(m_listener->errorLabelFontSize()),
                                                 rect.height() / 4));
        painter->setFont(font);
        // Shortens text that is still too wide at the smallest size, measured with the font that
        // draws it.
        const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
    }
    painter->restore();
}
