/*
 * Lets a Segment run without the editor behind it. Three callbacks, for state, range and plot
 * data, leave a Report with a snapshot of the segment; the questions are answered at once with
 * fixed values, and the engine appears to have no thumbnails, durations or titles. A test triggers
 * work on a segment, then looks at reports() or kinds(), with clear() between phases.
 */
#pragma once

#include "project/projectmanager.h"
#include "project/segmentlistener.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

// A listener that records every report with what the segment held at that moment, and answers the editor's
// questions with the editor's constants. Reports may come from any thread.
class FakeSegmentListener : public SegmentListener
{
public:
    struct Report
    {
        QString kind;      // "state", "range" or "plot"
        // Not owned. Once the segment has been destroyed this pointer is good for comparison only.
        Segment *segment;
        int reportedState; // the state a "state" report carries, else -1
        // Can differ from reportedState if the segment has already moved on by the time the report
        // is recorded.
        int storedState;   // what the segment held when the report came, like the start and timeline length
        float rangeStart;
        float duration;
        // The thread that delivered the report, for checking where a callback ran.
        QThread *thread;
    };

    QVector<Report> reports() const;
    QStringList kinds() const;
    void clear();

    ProjectManager manager;
    // Open for a test to change. The mutex doesn't cover it, so set it before other threads can
    // ask.
    QString directory = QStringLiteral("/projects/Demo");

    void segmentStateChanged(Segment *segment, int newState) override;
    void segmentRangeChanged(Segment *segment) override;
    ProjectManager *projectManager() override { return &manager; }
    QString projectDirectory() override { return directory; }
    QString loadErrorText() override { return QStringLiteral("Load Error"); }
    QString fileNotFoundText() override { return QStringLiteral("File Not Found"); }
    float errorLabelMargin() override { return 5; }
    QRgb errorLabelBackgroundColor() override { return 0xFFFFFF00; }
    QRgb errorLabelTextColor() override { return 0xFF000000; }
    float errorLabelFontSize() override { return 12; }
    float coverLabelMargin() override { return 5; }
    QRgb coverLabelLightColor() override { return 0xFFE6E6E6; }
    QRgb coverLabelDarkColor() override { return 0xFF000000; }
    float coverLabelShadowOffset() override { return 0.5f; }
    float coverLabelFontSize() override { return 12; }
    QString musicPlaceholderText() override { return QStringLiteral("<Music>"); }
    QString noTextPlaceholderText() override { return QStringLiteral("<No text>"); }
    int engineVideoThumbnailCount(Segment *) override { return 0; }
    QPixmap *engineVideoThumbnail(Segment *, int) override { return nullptr; }
    void releaseEngineVideoThumbnails(Segment *) override {}
    float engineVideoDuration(Segment *) override { return 0; }
    float engineSoundDuration(Segment *) override { return 0; }
    // A negative size is invalid in Qt, so it can't be mistaken for a real video size.
    QSizeF engineVideoSize(Segment *) override { return QSizeF(-1, -1); }
    QString engineSoundTitle(Segment *) override { return QString(); }
    QString engineSoundArtist(Segment *) override { return QString(); }
    void storeVideoThumbnail(Segment *, int, QPixmap *picture) override;
    VideoThumbnails *cachedVideoThumbnails(Segment *) override { return nullptr; }
    float devicePixelRatio() override { return 1; }
    // 96 values for each second: 2.5 seconds give 240.
    float plotValueCount(Segment *, float seconds) override { return float(96.0 * seconds); }
    void segmentAudioPlotDataDidReady(Segment *segment) override;

private:
    void record(const QString &kind, Segment *segment, int reportedState);

    // Mutable because the const readers have to lock it too.
    mutable QMutex m_mutex;
    QVector<Report> m_reports;
};
