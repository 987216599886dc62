// The handle itself: its reply value and timeline properties, time and trimming, media facts and layer geometry.
#include "controller/quicksegment.h"

#include "controller/quicklayerproperties.h"
#include "controller/quicksegmentaccess.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/soundsegment.h"

#include <QtGlobal>

#include <memory>

namespace {

// Movies and sounds (music, voice) have a media trim window; every other kind answers 0 (so does a detached handle).
template <typename Read>
float ofTimedKind(const Segment *segment, Read read)
{
    // The cast decides the kind. On a detached handle the pointer is null, dynamic_cast then gives
    // null for both kinds, and the call falls through to 0.
    if (const auto *movie = dynamic_cast<const MovieSegment *>(segment))
        return read(*movie);
    if (const auto *sound = dynamic_cast<const SoundSegment *>(segment))
        return read(*sound);
    return 0.0f;
}

} // namespace

const Segment &neutralSegment()
{
    static const Segment neutral(std::make_unique<SegmentPropertyMap>(), nullptr);
    return neutral;
}

QuickSegment::QuickSegment(QObject *parent) : QObject(parent) {}

// The pointer is borrowed. Whoever deletes the segment has to call clearSegment first, since every
// later read goes through m_segment.
QuickSegment::QuickSegment(Segment *segment, QObject *parent) : QObject(parent), m_segment(segment) {}

void QuickSegment::setReturnFloatValue(float value)
{
    // The comparison is relative: from 10 to 10.00005 counts as equal and the old value stays,
    // while 10.001 is stored and signalled. From 0, a change to any other number is stored.
    if (qFuzzyCompare(m_returnFloatValue, value))
        return;
    m_returnFloatValue = value;
    emit returnFloatValueChanged();
}

// ---- Timeline properties ----

QString QuickSegment::type() const
{
    return ask([](const Segment &s) { return s.type(); }, QString());
}

int QuickSegment::avId() const
{
    // Uses ask rather than read, so that a detached handle answers 0 and not the serial of the
    // shared neutral segment.
    return ask([](const Segment &s) { return s.serial(); }, 0);
}

int QuickSegment::avId2() const
{
    return ask([](const Segment &s) { return s.avId2(); }, 0);
}

QString QuickSegment::uid() const
{
    return ask([](const Segment &s) { return s.uid(); }, QString());
}

int QuickSegment::trackId() const
{
    return ask([](const Segment &s) { return s.trackId(); }, 0);
}

int QuickSegment::fail() const
{
    return ask([](const Segment &s) { return s.error(); }, 0);
}

float QuickSegment::rangeStart() const
{
    return read([](const Segment &s) { return s.rangeStart(); });
}

float QuickSegment::rangeDuration() const
{
    // The names cross here: the segment's duration() is the timeline length, while this class's
    // duration() reads durationVirtual().
    return read([](const Segment &s) { return s.duration(); });
}

float QuickSegment::speed() const
{
    return read([](const Segment &s) { return s.speed(); });
}

bool QuickSegment::frontCoverImageAvailable() const
{
    return read([](const Segment &s) { return s.isReady(); });
}

float QuickSegment::duration() const
{
    return ofTimedKind(m_segment, [](const Segment &s) { return s.durationVirtual(); });
}

float QuickSegment::trimStart() const
{
    // The lambda is generic because ofTimedKind calls it with the concrete movie or sound type,
    // not with the Segment base.
    return ofTimedKind(m_segment, [](const auto &s) { return s.trimStartOnTimeline(); });
}

float QuickSegment::trimDuration() const
{
    return ofTimedKind(m_segment, [](const auto &s) { return s.trimDurationOnTimeline(); });
}

// ---- 1. Time and trimming ----

void QuickSegment::setRangeStart(float start)
{
    edit([start](Segment &s) { s.setRangeStart(start); });
}

void QuickSegment::setSpeed(float speed)
{
    edit([speed](Segment &s) { s.setSpeed(speed); });
}

bool QuickSegment::inSegmentEditableArea(float time)
{
    return read([time](const Segment &s) { return s.inSegmentEditableArea(time); });
}

float QuickSegment::trimStartIgnoreSpeed()
{
    // The segment's trimStart() is in media seconds. The property of the same name on this handle
    // reads trimStartOnTimeline() instead, so the two must not be mixed in one calculation.
    return ofTimedKind(m_segment, [](const auto &s) { return s.trimStart(); });
}

float QuickSegment::trimDurationIgnoreSpeed()
{
    return ofTimedKind(m_segment, [](const auto &s) { return s.trimDuration(); });
}

void QuickSegment::beginTrimming()
{
    edit([](Segment &s) { s.beginTrimming(); });
}

void QuickSegment::endTrimming()
{
    edit([](Segment &s) { s.endTrimming(); });
}

bool QuickSegment::acceptLeftTrimToTime(float time)
{
    // A detached handle takes the time as asked: nothing stops the bar, nothing moves.
    bool accepted = true;
    edit([&time, &accepted](Segment &s) { accepted = s.trimLeftToTime(time); });
    // Set after edit has returned, so handlers of the change signal run outside the lock taken for
    // the edit. Both trim questions share this one reply, so QML must read it before asking the
    // next.
    setReturnFloatValue(time);
    return accepted;
}

bool QuickSegment::acceptRightTrimToTime(float time)
{
    bool accepted = true;
    edit([&time, &accepted](Segment &s) { accepted = s.trimRightToTime(time); });
    setReturnFloatValue(time);
    return accepted;
}

// ---- 2. Media facts ----

bool QuickSegment::hasVideo()
{
    return askKind<MovieSegment>([](const MovieSegment &s) { return s.hasVideo(); }, false);
}

QSizeF QuickSegment::videoSize()
{
    // (-1, -1) is Qt's invalid size, so callers can tell "no movie" with isValid().
    return askKind<MovieSegment>([](const MovieSegment &s) { return s.videoSize(); }, QSizeF(-1, -1));
}

QSizeF QuickSegment::originalImageSize()
{
    return askKind<ImageSegment>([](const ImageSegment &s) { return s.originalImageSize(); }, QSizeF(-1, -1));
}

bool QuickSegment::hasAudio()
{
    return read([](const Segment &s) { return s.hasAudio(); });
}

// ---- 3. Layer geometry ----

QuickLayerProperties *QuickSegment::wrap(const LayerProperties &properties)
{
    // The handle as parent keeps the QML engine from collecting the object, which lives until the
    // handle goes unless it is deleted sooner.
    return new QuickLayerProperties(properties, this);
}

QuickLayerProperties *QuickSegment::defaultLayerPropertiesWithDestinationSize(QSizeF destSize)
{
    // Because read falls back to the neutral segment, a detached handle still returns an object,
    // holding default geometry, and never null.
    return wrap(read([destSize](const Segment &s) { return s.defaultLayerProperties(destSize); }));
}

QuickLayerProperties *QuickSegment::layerPropertiesWithDestinationSize(QSizeF destSize)
{
    return wrap(read([destSize](const Segment &s) { return s.layerProperties(destSize); }));
}

QuickLayerProperties *QuickSegment::transitionLayerProperties(int id, bool beginOrEnd, QSizeF destSize)
{
    return wrap(read([=](const Segment &s) { return s.transitionLayerProperties(id, beginOrEnd, destSize); }));
}
