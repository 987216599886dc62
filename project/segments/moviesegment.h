#pragma once

#include "project/model/layersegment.h"

#include <QSizeF>

#include <atomic>
#include <memory>
#include <mutex>

class SegmentTaskGuard;
class UserHabits;

// The timeline item of a video clip, with or without sound. In the engine one clip is two segments: the video part
// under the clip's serial and the sound part under avId2, the serial drawn right after it. The clip keeps the
// trim window ("TrimStart", "TrimDuration" in media seconds), follows the engine's load reports for both parts,
// takes over the media length, the natural video size and the thumbnails once the engine knows them, and paints the
// cover strip from the video thumbnails cache.
//
// Threads: constructed on the GUI thread, where load reports and painting also run; its two tasks run on the
// asset loading pool and ask the listener for the engine's facts there. The media length and the video size are
// read by the GUI thread while the thumbnail task writes them, and so are kept under their own lock; the map has
// none (Segment). The destructor waits for a running task (SegmentTaskGuard).
class MovieSegment final : public LayerSegment
{
public:
    // Rebuilt from stored properties (taking ownership); fills a missing "TimeStamp" from the file.
    MovieSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    // A clip the user adds at start; its lengths come from the media when the engine reports it.
    MovieSegment(const QString &filePath, SegmentListener *listener, const UserHabits *habits, float start);
    // A duplicate of other at start.
    MovieSegment(const Segment *other, SegmentListener *listener, float start);
    ~MovieSegment() override;

    // "File", relative to the project directory when the file lies in it.
    void setFile(const QString &path);
    // The absolute path of the media; empty without "File".
    QString filePath() const;
    QString photoLibraryId() const;
    void setPhotoLibraryId(const QString &id);

    // The trim window in media seconds, and on the timeline (divided by the speed).
    float trimStart() const;
    float trimDuration() const;
    float trimStartOnTimeline() const;
    float trimDurationOnTimeline() const;
    void setTrimStartOnTimeline(float seconds);
    void setTrimDurationOnTimeline(float seconds);

    // The natural video size from the engine; (-1, -1) until known. Any thread.
    QSizeF videoSize() const;
    // The media length in seconds, the larger of video and sound; 0 until known. Any thread.
    float mediaDuration() const;
    // The engine loaded the video part.
    bool hasVideo() const { return m_videoLoaded; }
    // Made from a file in this run (not read from a project, not copied).
    bool isNewlyAdded() const { return m_newlyAdded; }

    // The body of the thumbnail task (pool thread): media lengths, video size, the engine's thumbnails into the
    // cache, state 4.
    void fetchThumbnails();

    int avId2() const override;
    bool isLoaded() const override;
    void load(int segId, int status, int loadingThumbnailStatus) override;
    float durationVirtual() const override;
    double timeStamp() const override;
    bool hasTimeStamp() const override;
    bool isReady() const override;
    void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    void drawOverlay(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    bool trimLeftToTime(float &time) override;
    bool trimRightToTime(float &time) override;
    QTransform videoFitTransform(const QSizeF &destinationSize, QRectF *rect) const override;
    QTransform userTransform(const QSizeF &destinationSize, QRectF *rect) const override;
    QTransform transitionTransform(int id, bool beginOrEnd, const QSizeF &destinationSize,
                                   QRectF *rect) const override;
    LayerProperties defaultLayerProperties(const QSizeF &destinationSize) const override;
    bool hasAudio() const override;
    QString displayName() const override;
    bool stopLoadingTasks(int timeoutMs) override;

private:
    // The placement of the video in a destination, scaled, moved and turned by the given values.
    QTransform placement(const QSizeF &destinationSize, const QPointF &scale, const QPointF &translation,
                         double degrees, bool mirrorHorizontally, bool mirrorVertically, QRectF *rect) const;
    // Tiles the cover pictures over rect; offset is the trim in pixels that the strip starts at.
    void drawStrip(QPainter *painter, const QRect &rect, float pixelsPerSecond, int trimOffset, bool clampLow);
    void updateDurations();
    void queueMovieLoadingTask();

    std::shared_ptr<SegmentTaskGuard> m_tasks;
    mutable bool m_hasTimeStamp = false;
    int m_soundId;
    bool m_audioLoaded = false;
    bool m_videoLoaded = false;
    bool m_videoFinished = false;
    bool m_audioReported = false;
    bool m_videoReported = false;
    bool m_newlyAdded = false;

    mutable std::mutex m_factsMutex; // guards m_mediaDuration and m_videoSize
    float m_mediaDuration = 0;
    QSizeF m_videoSize{-1, -1};
};
