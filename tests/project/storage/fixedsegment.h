#pragma once

#include "project/model/segment.h"

#include <atomic>

// A segment whose answers the test sets: placed on a track for a time, loaded or not, visual or not, with a media
// file name; counts its destructions. No listener, no loading task. Any thread may flip loaded.
class FixedSegment : public Segment
{
public:
    FixedSegment(int track, float start, float length, const QString &type = QStringLiteral("IMAGE"))
        : Segment(nullptr)
    {
        setType(type);
        setTrackId(track);
        setRangeStart(start);
        setDuration(length);
    }
    ~FixedSegment() override { ++destroyed; }

    bool isLoaded() const override { return loaded.load(); }
    bool isLayer() const override { return layer; }
    QString displayName() const override { return fileName; }
    int avId2() const override { return secondId; }

    std::atomic<bool> loaded{false};
    bool layer = true;
    QString fileName;
    int secondId = 0;

    static inline std::atomic<int> destroyed{0};
};
