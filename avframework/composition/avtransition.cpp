/*
 * Evaluates one keyframed span: fractions of the segment's duration become seconds, progress
 * becomes an eased blend, and the kind's write() stores the result. Because the fractions are
 * rescaled on each evaluation, a changed segment duration moves and stretches the span.
 */
#include "avframework/composition/avtransition.h"

#include "avframework/composition/avsegment.h"

AVTransition::AVTransition(float begin, float end, double start, double duration)
    : AVTransition(begin, 0.0f, end, 0.0f, start, duration)
{
}

AVTransition::AVTransition(float beginX, float beginY, float endX, float endY, double start, double duration)
    : m_beginX(beginX), m_beginY(beginY), m_endX(endX), m_endY(endY), m_start(start), m_duration(duration),
      m_easing(AVEasing_Default), m_curve(AVEasing_Function(AVEasing_Default))
{
}

void AVTransition::setBegin(float x, float y)
{
    m_beginX = x;
    m_beginY = y;
}

void AVTransition::setEnd(float x, float y)
{
    m_endX = x;
    m_endY = y;
}

void AVTransition::setEasing(int engineCode)
{
    m_easing = engineCode;
    m_curve = AVEasing_Function(engineCode);
}

double AVTransition::spanEnd(double segmentDuration) const
{
    return segmentDuration * m_start + segmentDuration * m_duration;
}

int AVTransition::applyAtTime(AVSegment *segment, AVTransition **held, double tau)
{
    const double d = segment->rangeDuration();
    const double spanStart = d * m_start;
    const double end = spanEnd(d);
    const bool active = spanStart <= tau && !(end < tau);

    // This comes before the appliesTo check, so a span of the wrong sort can be held too;
    // applyEndValue checks again before it writes.
    if (held && !active && end < tau) {
        // Equal ends keep the transition met first.
        if (*held == nullptr || (*held)->spanEnd(d) < end)
            *held = this;
    }
    if (!active || !appliesTo(segment))
        return 0;

    const double length = d * m_duration;
    // A span of zero length is one instant; it shows its end value there rather than 0/0.
    const double p = length > 0 ? (tau - spanStart) / length : 1.0;
    const double k = blendsLinearly() ? p : m_curve(p);
    const float x = float(m_beginX + k * float(m_endX - m_beginX));
    const float y = float(m_beginY + k * float(m_endY - m_beginY));
    write(segment, x, y);
    return 1;
}

void AVTransition::applyEndValue(AVSegment *segment)
{
    if (appliesTo(segment))
        write(segment, m_endX, m_endY);
}
