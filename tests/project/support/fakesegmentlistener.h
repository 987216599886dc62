#pragma once

#include "project/storage/projectmanager.h"
#include "project/model/segmentlistener.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

class VideoThumbnailsCache;

// A listener that records every report with what the segment held at that moment, and answers the editor's
// questions with the editor's constants. Reports may come from any thread.
class FakeSegmentListener : public SegmentListener
{
public:
    struct Report
    {
        QString kind;      // "state", "range" or "plot"
        Segment *segment;
        int reportedState; // the state a "state" report carries, else -1
        int storedState;   // what the segment held when the report came, like the start and timeline length
        float rangeStart;
        float duration;
        QThread *thread;
    };

    QVector<Report> reports() const;
    QStringList kinds() const;
    void clear();

    ProjectManager manager;
    QString directory = QStringLiteral("/projects/Demo");

    // What the engine read of the media, answered for every segment. Tests fill it before loading starts (from
    // the fixture as FFmpeg decodes it, or with fixed values) and leave it alone while tasks run.
    struct EngineFacts
    {
        float videoDuration = 0;
        float soundDuration = 0;
        QSizeF videoSize{-1, -1};
        QVector<QImage> videoThumbnails;
        QString soundTitle;
        QString soundArtist;
    };
    EngineFacts engine;
    // When set, movie thumbnails are stored in and read from it under the movie's file path.
    VideoThumbnailsCache *thumbnailsCache = nullptr;
    float pixelRatio = 1;
    // Called after a state report was recorded, on the reporting thread: a test plays the editor's part here
    // (opening an animated picture, blocking a task on purpose).
    std::function<void(Segment *, int)> onStateChanged;
    std::atomic<int> releasedThumbnails{0};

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
    int engineVideoThumbnailCount(Segment *) override { return engine.videoThumbnails.size(); }
    QPixmap *engineVideoThumbnail(Segment *, int index) override;
    void releaseEngineVideoThumbnails(Segment *) override { ++releasedThumbnails; }
    float engineVideoDuration(Segment *) override { return engine.videoDuration; }
    float engineSoundDuration(Segment *) override { return engine.soundDuration; }
    QSizeF engineVideoSize(Segment *) override { return engine.videoSize; }
    QString engineSoundTitle(Segment *) override { return engine.soundTitle; }
    QString engineSoundArtist(Segment *) override { return engine.soundArtist; }
    void storeVideoThumbnail(Segment *segment, int index, QPixmap *picture) override;
    VideoThumbnails *cachedVideoThumbnails(Segment *segment) override;
    float devicePixelRatio() override { return pixelRatio; }
    float plotValueCount(Segment *, float seconds) override { return float(96.0 * seconds); }
    void segmentAudioPlotDataDidReady(Segment *segment) override;

private:
    void record(const QString &kind, Segment *segment, int reportedState);

    mutable QMutex m_mutex;
    QVector<Report> m_reports;
};
