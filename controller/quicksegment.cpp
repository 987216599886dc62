#include "controller/quicksegment.h"

#include "project/model/segment.h"

QuickSegment::QuickSegment(QObject *parent) : QObject(parent) {}

QuickSegment::QuickSegment(Segment *segment, QObject *parent) : QObject(parent), m_segment(segment) {}

QString QuickSegment::type() const
{
    return m_segment ? m_segment->type() : QString();
}

int QuickSegment::avId() const
{
    return m_segment ? m_segment->serial() : 0;
}

int QuickSegment::avId2() const
{
    return m_segment ? m_segment->avId2() : 0;
}

QString QuickSegment::uid() const
{
    return m_segment ? m_segment->uid() : QString();
}

int QuickSegment::trackId() const
{
    return m_segment ? m_segment->trackId() : 0;
}

float QuickSegment::rangeStart() const
{
    return m_segment ? m_segment->rangeStart() : 0.0f;
}

float QuickSegment::rangeDuration() const
{
    return m_segment ? m_segment->duration() : 0.0f;
}
