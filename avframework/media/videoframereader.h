#pragma once

#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AVFrame;
struct AVPixelBuffer;
class AVThread_QThread_Type;
class VideoFrameReader;
class VideoFrameReaderPlayer;

// One frame the reader delivers: the decoded picture itself, in its planes, when the engine draws its layout
// (frame format codes 1, 2, 3, 7, 8, avstreamframe.h), else a BGRA pixel buffer made from it (code 0: alpha, 4:2:2,
// 4:4:4 and other layouts). Taken with VideoFrameReader::getFrame into a frame the caller keeps: the picture's
// record is made once per frame object and only its reference moves, so frames go round without allocations.
// Move by swap; the destructor releases what it holds.
class VideoFrameReaderFrame
{
public:
    VideoFrameReaderFrame() = default;
    ~VideoFrameReaderFrame();
    VideoFrameReaderFrame(const VideoFrameReaderFrame &) = delete;
    VideoFrameReaderFrame &operator=(const VideoFrameReaderFrame &) = delete;

    bool isValid() const { return m_valid; }
    int format() const { return m_format; }
    int colorFlag() const { return m_colorFlag; }
    // The picture's size (stored, not turned).
    int width() const { return m_width; }
    int height() const { return m_height; }
    double time() const { return m_time; }
    double duration() const { return m_duration; }
    // Format 1 to 8: the decoded picture (its data and linesize give the planes); null otherwise.
    const AVFrame *picture() const { return m_valid && m_format != 0 ? m_picture : nullptr; }
    // Format 0: the BGRA picture (the frame keeps its reference); null otherwise.
    const AVPixelBuffer *buffer() const { return m_valid ? m_buffer : nullptr; }

    // Drops the picture or buffer; the frame is empty afterwards.
    void release();
    void swap(VideoFrameReaderFrame &other);

private:
    friend class VideoFrameReader;
    // Holds a new reference to `picture` (its record made once for the frame's life); false when it cannot.
    bool setPicture(const AVFrame *picture, int format, int colorFlag);
    // Takes the reference to `buffer`.
    void setBuffer(AVPixelBuffer *buffer);

    AVFrame *m_picture = nullptr;
    AVPixelBuffer *m_buffer = nullptr;
    bool m_valid = false;
    int m_format = 0;
    int m_colorFlag = 0;
    int m_width = 0;
    int m_height = 0;
    double m_time = 0;
    double m_duration = 0;
    bool m_seekDone = false; // the first frame of a seek: the delegate hears of it when it is taken
    int m_serial = 0;        // the seek it belongs to (decode ahead)
};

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
// one of the process's media loader threads (avmediaload.h: track facts, rotation, HDR and alpha, codec name by
// four-character code, support check, 16 upright thumbnails of the requested height), then serves decoded frames (VideoFrameReaderFrame: the decoder's
// planes, or BGRA pixel buffers for layouts the engine does not draw) on the thread that asks for them, skipping by
// the jump factor, and serves a pending seek on the next frame request. Once woken (awake), and while an export owns
// it (setExporting), it decodes ahead on a thread of its own ("com.korvane.videoframereader.ahead"), a few frames
// before they are asked for, so that the drawing thread only takes them: the preview wakes a clip a moment before it
// starts, and its decoder is set up and its first frames are decoded by then.
//
// Frames come at the stored (unrotated) size; rotate() says how to show them. videoSize() is the stored size too.
//
// Threads and locks: prepareForReading may be called from any thread once; the facts (duration, frameRate, ...)
// may be read once the preparation has been reported. getFrame, sleep, awake and cleanUp come from the engine's
// threads (render or export worker) and take the player lock, which they hold while decoding (the decode-ahead
// thread holds it for each frame it decodes; getFrame then only takes the ahead lock); seekToTime only takes the
// seek lock, so it never waits for a decode. Lock order: player lock, seek lock; the ahead lock is taken alone or
// before the seek lock. The delegate is not owned and must outlive the reader's reports: cleanUp (and destruction)
// drop a preparation still queued or wait for one under way. A sleeping reader holds no player (file, decoder) and no
// thread.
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

    // The next frame into `frame` (what it held is released first), with its time and duration in seconds; false,
    // with `frame` empty, when there is none: not prepared, at the end of the media until the next seek, or cleaned
    // up. Frames are decoded on the calling thread, so a frame that exists is always returned; or, once woken or
    // while exporting, ahead, and then waited for with `wait` (at most aheadWaitLimit while the decoding makes no
    // progress), while without it only a frame decoded ahead already is taken.
    bool getFrame(bool wait, VideoFrameReaderFrame *frame);
    // Frames decoded ahead, and the longest wait for one of them while the decoder does nothing.
    static constexpr int aheadFrames = 3;
    static constexpr double aheadWaitLimit = 5.0;
    // A seek at or past the last frame delivers the last frame.
    // Asks for a seek that the next getFrame serves (delivering the frame due at the time). While a seek is being
    // served a request without `overwrite` does not interrupt it, but it is not lost either: it is served once the
    // current one has delivered its frame, so the last seek of a scrub always wins.
    void seekToTime(double time, bool overwrite);

    // Drop and restore the decoder; frames resume after the last one delivered (the decode-ahead thread restores it
    // and starts decoding at once). cleanUp stops everything for good.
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
    static void preparationEntry(void *user);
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
    // The next frame by the seek and skip rules into `frame`; false when there is none.
    bool produce(VideoFrameReaderFrame *frame);
    bool deliver(const struct AVFrame *frame, double time, bool seekDone, VideoFrameReaderFrame *out);
    // A pixel buffer of the stored size that nobody else holds any more, or a new one.
    AVPixelBuffer *freeBuffer(int width, int height);

    // A taken frame: its seek report.
    void reportTaken(const VideoFrameReaderFrame &frame);

    // Decoding ahead. Start and stop come from the engine's thread, never with the player lock held.
    static void aheadEntry(AVThread_QThread_Type *thread, void *user);
    void aheadMain();
    void startAhead();
    // Stops the decode-ahead thread and waits for it.
    void stopAhead();
    // Ahead control held: joins a decode-ahead thread told to stop, if there is one.
    void joinStoppedAhead();
    // The decode-ahead thread, as it ends: drops its frames, leaving the player where the next frame asked for is
    // the one after the last taken, and the player itself when the reader went to sleep.
    void dropAheadFrames();
    bool takeAhead(bool wait, VideoFrameReaderFrame *frame);
    bool seekRequested();
    // A seek is pending, for media that opened: the decode-ahead thread has a frame to look for once at the end.
    bool aheadSeekDecodable();

    const std::string m_path;
    const QString m_fileName;
    const int m_thumbnailSize;
    std::atomic<VideoFrameReaderDelegate *> m_delegate{nullptr};

    std::atomic<uint64_t> m_preparation{0}; // the preparation's load (avmediaload.h)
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

    std::vector<AVPixelBuffer *> m_buffers; // player lock: the BGRA pictures made so far, reused once free

    // The decode-ahead thread and its queue of frames (a ring of aheadFrames), under the ahead lock.
    std::mutex m_aheadControl; // starting and stopping the thread, taken before the others
    std::mutex m_aheadLock;
    std::condition_variable m_aheadChanged;
    AVThread_QThread_Type *m_ahead = nullptr; // made and joined by the engine's thread only
    bool m_aheadStop = false;
    bool m_aheadSleep = false; // the stop is the reader's sleep: the thread drops the player too
    bool m_aheadAtEnd = false; // the decoder has nothing more until the next seek
    VideoFrameReaderFrame m_aheadFrames[aheadFrames];
    VideoFrameReaderFrame m_aheadScratch; // the ahead thread's frame being decoded
    int m_aheadFirst = 0;
    int m_aheadCount = 0;
    int m_takenSerial = -1;       // the seek of the last frame taken
    double m_takenTimestamp = -1; // the last frame taken
    std::atomic<int> m_serial{0}; // moves with every seek that is served (seek lock when written)

    std::mutex m_seekLock; // the seek request
    double m_seekTime = 0;
    bool m_seekReq = false;
    bool m_seeking = false; // a seek is being served: its frame has not come yet
    bool m_deferredSeek = false; // a request that came while another was served
    double m_deferredTime = 0;
};
