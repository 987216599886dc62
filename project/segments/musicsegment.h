#pragma once

#include "project/segments/soundsegment.h"

#include <atomic>

class PlotData;

namespace SegmentKeys {
// An older way to name a music file: read only, and only as a bare name when "File" is absent.
inline const QString URL = QStringLiteral("URL");
inline const QString Title = QStringLiteral("Title");
inline const QString Artist = QStringLiteral("Artist");
} // namespace SegmentKeys

// The timeline item of a music track, a sound effect or an audio file. Its strip shows the waveform of the whole
// track (made once, after the first load report, by the waveform task) under the title and artist; a track taken
// from a plain file takes its title and artist from the file's tags once the engine has read them.
//
// Threads as SoundSegment. The waveform is published to the GUI thread through an atomic pointer and its own
// generated flag, which is set last; the strip draws only a waveform whose flag is set. What other threads read of
// the map (the loader's isLoaded, the waveform task's file) they read under propertiesMutex; no other thread
// writes it.
class MusicSegment final : public SoundSegment
{
public:
    // Rebuilt from stored properties (taking ownership). Every constructor queues the loading task, with or
    // without a listener.
    MusicSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    // A new track of the file at start; title and artist are stored when not empty.
    MusicSegment(const QString &filePath, const QString &title, const QString &artist, SegmentListener *listener,
                 float start);
    MusicSegment(const Segment *other, SegmentListener *listener, float start);
    ~MusicSegment() override;

    // "File", relative to the project directory when the file lies in it.
    void setFile(const QString &path);
    // The absolute path of the track: from "File", else from a bare "URL"; empty otherwise.
    QString filePath() const;
    QString title() const;
    QString artist() const;
    QString photoLibraryId() const;
    void setPhotoLibraryId(const QString &id);
    // The track came from a file without library information: its tags name it after loading.
    void markAsPlainFile();

    // The body of the waveform task (pool thread): makes the waveform once and tells the listener when it was
    // filled.
    void generatePlotData();
    // The waveform; null until the task made it, unfilled until it is generated. Owned by this segment.
    const PlotData *plotData() const { return m_plotData.load(std::memory_order_acquire); }

    bool isLoaded() const override;
    void load(int segId, int status, int loadingThumbnailStatus) override;
    bool isReady() const override;
    void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    void drawOverlay(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    QString displayName() const override;

    // A waveform never asks for more values than this, whatever the track's length.
    static constexpr int kMaxPlotValues = 2048;

private:
    void queueMusicLoadingTask();
    // Whether "Title" is stored, read under the map's lock.
    bool hasTitle() const;
    const PlotData *generatedPlotData() const;

    std::atomic<PlotData *> m_plotData{nullptr};
    bool m_plainFile = false;
};
