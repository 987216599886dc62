#pragma once

// How the members of QuickSegment reach its segment: one place that answers a detached handle neutrally and that
// holds the segment's properties lock around every edit. For quicksegment*.cpp only.

#include "controller/quicksegment.h"
#include "project/model/segment.h"

#include <QColor>
#include <mutex>

// Colours cross the handle opaque: a stored value gets the colour's red, green and blue with alpha 255, and a stored
// value is answered as an opaque colour.
inline QRgb opaqueRgb(const QColor &color)
{
    return color.rgb();
}

inline QColor opaqueColor(QRgb value)
{
    return QColor(qRed(value), qGreen(value), qBlue(value));
}

// What a segment with nothing stored answers (the model's defaults): the values of a detached handle. GUI thread.
const Segment &neutralSegment();

template <typename Ask>
auto QuickSegment::read(Ask askSegment) const
{
    return askSegment(m_segment ? *m_segment : neutralSegment());
}

template <typename Result, typename Ask>
Result QuickSegment::ask(Ask askSegment, Result neutral) const
{
    return m_segment ? Result(askSegment(*m_segment)) : neutral;
}

template <typename Edit>
void QuickSegment::edit(Edit editSegment)
{
    if (!m_segment)
        return;
    // A loading task may be reading the map on its thread.
    std::lock_guard<std::recursive_mutex> locker(m_segment->propertiesMutex());
    editSegment(*m_segment);
}

template <typename Kind, typename Result, typename Ask>
Result QuickSegment::askKind(Ask askSegment, Result neutral) const
{
    const auto *kind = dynamic_cast<const Kind *>(m_segment);
    return kind ? Result(askSegment(*kind)) : neutral;
}

template <typename Kind, typename Edit>
void QuickSegment::editKind(Edit editSegment)
{
    auto *kind = dynamic_cast<Kind *>(m_segment);
    if (!kind)
        return;
    std::lock_guard<std::recursive_mutex> locker(kind->propertiesMutex());
    editSegment(*kind);
}

// A getter and a setter that only forward.
#define KLZ_SEGMENT_VALUE(Type, getter, setter)                                                                   \
    Type QuickSegment::getter() { return read([](const Segment &s) { return Type(s.getter()); }); }              \
    void QuickSegment::setter(Type value) { edit([value](Segment &s) { s.setter(value); }); }

// The same for a value of a keyframe span's begin or end state.
#define KLZ_SEGMENT_STATE_VALUE(Type, getter, setter)                                                             \
    Type QuickSegment::getter(int id, bool beginOrEnd)                                                            \
    {                                                                                                             \
        return read([id, beginOrEnd](const Segment &s) { return Type(s.getter(id, beginOrEnd)); });              \
    }                                                                                                             \
    void QuickSegment::setter(int id, bool beginOrEnd, Type value)                                                \
    {                                                                                                             \
        edit([id, beginOrEnd, value](Segment &s) { s.setter(id, beginOrEnd, value); });                          \
    }
