#pragma once

#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AVPixelBuffer;
class AVThread_QThread_Type;
class VideoFrameReader;
class VideoFrameReaderPlayer;

// Result codes of VideoFrameReader::prepareForReading, reported through the delegate.
enum VideoFrameReaderError {
    VideoFrameReaderError_None = 0,
    VideoFrameReaderError_CannotOpen = -2,   // the file cannot be opened or its facts cannot be read
    VideoFrameReaderError_Unsupported = -3,  // not a format or codec this system decodes, or thumbnails failed
    VideoFrameReaderError_NoVideoTrack = -9,
};

// The reader's reports. Each has an empty default, so a delegate answers only what it wants. The preparation and
// thumbnail reports arrive on the reader's preparation thread, the seek report on the thread that asked for the frame.
class VideoFrameReaderDelegate
{
public:
    virtual ~VideoFrameReaderDelegate();
    virtual void videoFrameReaderDidPrepare(VideoFrameReader *reader, bool success, int error);
    virtual void videoFrameReaderDidSeekToTime(VideoFrameReader *reader, double time, bool success);
    virtual void videoFrameReaderBeforeLoadThumbnails(VideoFrameReader *reader);
    // `pixels` (width × height × 4 bytes, premultiplied BGRA, upright) passes to the receiver (delete[]).
    virtual void videoFrameReaderDidLoadThumbnail(VideoFrameReader *reader, int error, uint8_t *pixels, int width,
                                                  int height);
};

// The platform's reader of one movie file for the hardware video segment, built on FFmpeg: it prepares the file on
// a thread of its own (track facts, rotation, HDR and alpha, codec name by four-character code, support check, 16
// upright thumbnails of the requested height), then serves decoded frames as BGRA pixel buffers on the thread that
// asks for them, skipping by the jump factor, and serves a pending seek on the next frame request.
//
// Frames come at the stored (unrotated) size; rotate() says how to show them. videoSize() is the stored size too.
//
// Threads and locks: prepareForReading may be called from any thread once; the facts (duration, frameRate, ...)
// may be read once the preparation has been reported. getFrame, sleep, awake and cleanUp come from the engine's
// threads (render or export worker) and take the player lock, which they hold while decoding; seekToTime only takes
// the seek lock, so it never waits for a decode. The delegate is not owned and must outlive the reader's reports:
// cleanUp (and destruction) wait for the preparation thread.
class VideoFrameReader
{
public:
    // `path` is a local file (UTF-8); thumbnailSize is the thumbnails' height in pixels, 0 or less for none.
    VideoFrameReader(const QString &path, int thumbnailSize);
    ~VideoFrameReader();
    VideoFrameReader(const VideoFrameReader &) = delete;
    VideoFrameReader &operator=(const VideoFrameReader &) = delete;

    void setDelegate(VideoFrameReaderDelegate *delegate) { m_delegate.store(delegate); }

    // Starts the preparation; it ends with videoFrameReaderDidPrepare (once). Later calls are ignored.
    void prepareForReading();
    bool isReady() const { return m_ready.load(); }
    // 0 while frames can be served; VideoFrameReaderError_CannotOpen while the file cannot be opened for them (it
    // went away after the preparation). Any thread.
    int failure() const { return m_failure.load(); }
    // Pictures decoded so far: an export tells a slow reader from a stuck one by whether it moves. Any thread.
    uint64_t progress() const { return m_progress.load(std::memory_order_relaxed); }
    const std::string &path() const { return m_path; }

    // The next frame (one reference, the caller releases it) with its time and duration in seconds, or null: not
    // prepared, at the end of the media until the next seek, or cleaned up. Frames are decoded on the calling
    // thread, so a frame that exists is always returned; `wait` is kept for callers that poll.
    AVPixelBuffer *getFrame(bool wait, double *timestamp, double *duration);
    // A seek at or past the last frame delivers the last frame.
    // Asks for a seek that the next getFrame serves (delivering the frame due at the time). While a seek is being
    // served a request without `overwrite` does not interrupt it, but it is not lost either: it is served once the
    // current one has delivered its frame, so the last seek of a scrub always wins.
    void seekToTime(double time, bool overwrite);

    // Drop and restore the decoder; frames resume after the last one delivered. cleanUp stops everything for good.
    void sleep();
    void awake();
    void cleanUp();

    // Jump factor: deliver every n-th frame. Any engine thread.
    void updateJumpFactorBySpeed(double speed);
    void updateJumpFactorByOutputFrameRate(int framesPerSecond);
    void setDiscardFrameFactor(int factor);
    // While an export owns the composition every frame is delivered (jump factor 1), so that the layer can show
    // the frame due at each of the export's times, whatever its rate and offset.
    void setExporting(bool exporting);
    int getJumpFactor() const { return m_jumpFactor.load(); }

    // Facts, valid after the preparation.
    double duration() const { return m_duration; }
    double frameRate() const { return m_frameRate; }
    QSize videoSize() const { return m_videoSize; }
    int rotate() const { return m_rotate; }
    bool hasAlphaChannel() const { return m_hasAlpha; }
    bool isHDR() const { return m_hdrType != 0; }
    int hdrType() const { return m_hdrType; }
    QString videoCodec() const { return m_videoCodec; }
    uint32_t videoCodecType() const { return m_videoCodecType; }
    QString fileName() const { return m_fileName; }

    // Whether the movie writer can encode HEVC, HEVC with alpha, and ProRes 4444 with alpha on this system.
    static bool isHEVCSupported();
    static bool isHEVCWithAlphaSupported();
    static bool isPRORESSupported();

private:
    static void preparationEntry(AVThread_QThread_Type *thread, void *user);
    void prepare();
    int readFacts(QString *problem);
    int loadThumbnails();
    bool makeThumbnails(std::vector<std::unique_ptr<uint8_t[]>> *pictures, QSize *size);
    void report(bool success, int error);
    void updateJumpFactor();

    // Player lock held.
    bool setUpPlayer();
    void tearDownPlayer();
    const struct AVFrame *takeFrame(double *time);
    AVPixelBuffer *deliver(const struct AVFrame *frame, double time, bool seekDone, double *timestamp,
                           double *duration);

    const std::string m_path;
    const QString m_fileName;
    const int m_thumbnailSize;
    std::atomic<VideoFrameReaderDelegate *> m_delegate{nullptr};

    AVThread_QThread_Type *m_preparation = nullptr;
    std::atomic<bool> m_preparing{false};
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_failure{0};
    std::atomic<uint64_t> m_progress{0};

    // Facts: written by the preparation before it reports, read-only afterwards. The frame rate is also read by the
    // jump factor, which the segment's range and speed change from the GUI thread while the preparation runs.
    double m_duration = 0;
    std::atomic<double> m_frameRate{30.0};
    QSize m_videoSize;
    int m_rotate = 0;
    bool m_hasAlpha = false;
    int m_hdrType = 0;
    QString m_videoCodec = QStringLiteral("unknown");
    uint32_t m_videoCodecType = 0;
    double m_frameDuration = 0;
    int m_thumbnailAttempts = 0;

    std::atomic<double> m_speed{1.0};
    std::atomic<int> m_outputFrameRate{30};
    std::atomic<int> m_discardFactor{1};
    std::atomic<int> m_jumpFactor{1};
    std::atomic<bool> m_exporting{false};

    std::mutex m_playerLock; // the player and the fields below it
    std::unique_ptr<VideoFrameReaderPlayer> m_player;
    bool m_cleanedUp = false;
    std::atomic<bool> m_reachEnd{false}; // also read by seekToTime
    bool m_outputDone = false;
    int m_skip = 0;               // pictures to pass by before the next delivered one
    double m_resumeAfter = -1;    // after waking: pictures up to this time were delivered before
    struct AVFrame *m_candidate;  // while seeking: the latest picture at or before the target
    double m_candidateTime = 0;
    struct AVFrame *m_lookahead;  // the picture after a seek's candidate, delivered next
    double m_lookaheadTime = 0;
    bool m_hasLookahead = false;
    struct AVFrame *m_current;    // the lookahead while it is being delivered
    double m_frameTimestamp = -1; // the last frame delivered; -1 before any
    double m_lastFrameDuration = 0;

    std::mutex m_seekLock; // the seek request
    double m_seekTime = 0;
    bool m_seekReq = false;
    bool m_seeking = false; // a seek is being served: its frame has not come yet
    bool m_deferredSeek = false; // a request that came while another was served
    double m_deferredTime = 0;
};
