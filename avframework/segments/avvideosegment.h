#pragma once

#include "avframework/composition/avlayersegment.h"
#include "avframework/segments/avvideoplanes.h"
#include "avframework/segments/avthumbnaillist.h"

#include <atomic>
#include <cstdint>

struct AVBitmap;
struct AVMutex;
struct AVTexture2D;
class AVContent;
class AVStreamBase;
class AVVideoStream;

// Called when a video segment begins to extract its thumbnails (after the file opened, before the first one), on
// the thread that extracts them. The engine facade installs it to tell the controller that thumbnails are coming.
using AVVideoHostCallback = void (*)(AVLayerSegment *segment, void *user);

// A video clip decoded in software through FFmpeg: a layer whose picture is the frame of an owned AVVideoStream
// that is due at the drawn time, uploaded in the frame's own layout (one to three plane textures, or BGRA).
//
// Time mapping: media time = (timeline time - range start) / speedRatio + trimStart, speedRatio = range duration /
// trimDuration. Loading opens the stream, collects 16 thumbnails and seeks to the range start.
//
// Threads and locks:
// - updateAtTime, suspend, resume and the texture accessors: the drawing (or export) thread, with its GL context
//   current. The frame lock guards the held frame, the plane textures and the speed log; it is taken before the
//   layer's own mutex, never inside it.
// - seek: GUI thread (through the composition) or the drawing thread (a seek put off while another was served).
// - The seek completion runs on the stream's decode thread, the load completion and thumbnails on its loader thread.
// - Trim, range, thumbnail and size accessors: GUI thread (facade). Thumbnails have a lock of their own.
class AVVideoSegment : public AVLayerSegment
{
public:
    // `path` is UTF-8. requestedWidth is the picture width the composition wants (the stream decodes at the
    // stored size); thumbnailHeight 0 asks for no thumbnails. The untrimmed clip shows the whole file.
    AVVideoSegment(const char *path, int compositionWidth, int compositionHeight, int requestedWidth,
                   int thumbnailHeight, double rangeStart);
    AVVideoSegment(const char *path, int compositionWidth, int compositionHeight, int requestedWidth,
                   int thumbnailHeight, double rangeStart, double trimStart, double trimDuration);
    // Stops the stream's threads (waiting for them) and frees frames, thumbnails and textures; textures need the
    // GL context current (the composition destroys removed layers on its drawing thread).
    ~AVVideoSegment() override;

    void setRangeDuration(double seconds) override;
    void setStatusCallback(StatusCallback callback, void *user) override;
    bool isReady() const override;
    bool isLoading() const override;
    int mediaFailure() const override;
    uint64_t mediaProgress() const override;
    std::string mediaSource() const override;
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int exporting, int playing) override;
    void seek(int reset, double time) override;
    bool isVideo() const override;
    void compositionResized(int width, int height) override;
    void compositionFrameRateChanged(int framesPerSecond) override;
    void compositionExportingChanged(bool exporting) override;
    int rotation() const override;

    // Uploads a decoded frame of the current frame format: `width` is the frame's stride (in pixels for codes 1 to
    // 3, in bytes for the 16-bit codes 7 and 8), `height` its rows. Null data destroys every plane. A format code
    // outside 1, 2, 3, 7, 8 is a programming error. The change stamp becomes `stamp` (0: now).
    void updateAVTextureWithData(const uint8_t *data, int width, int height, int colorFlag,
                                 int64_t stamp) override;
    const AVTexture2D *texturePlane(int plane) const override;
    AVLayerPlanes *videoPlanes() override { return &m_planes; }
    void planeSourceSize(int *width, int *height) const override;
    // Drawing thread, GL context current; takes the frame lock. Shows one decoded frame laid out as the stream
    // queues them (StreamFrame: format code, stride, rows, visible width) at once, stamped with its time.
    void presentFrame(const uint8_t *data, int format, int stride, int height, int width, int colorFlag,
                      uint64_t frameMs);

    void setTrimStart(double seconds);
    void setTrimDuration(double seconds);
    double trimStart() const { return m_trimStart.load(); }
    double trimDuration() const { return m_trimDuration.load(); }
    double speedRatio() const { return m_speedRatio.load(); }

    // Thumbnails: owned by the segment; a returned bitmap stays valid until releaseThumbnails or destruction.
    int thumbnailCount() const;
    AVBitmap *thumbnail(int index) const;
    void releaseThumbnails();

    // The stream's facts: duration in seconds, displayed size (quarter turns exchange the sides).
    double mediaDuration() const;
    void videoSize(int *width, int *height) const;
    void setOutputSize(int width, int height);
    void setOutputFrameRate(int framesPerSecond);
    void resetDiscardFrameFactor();
    int discardFrameFactor() const;
    int jumpFactor() const;
    void setSoftwareDecoding(bool software);
    void setHostCallback(AVVideoHostCallback callback, void *user);

    // The visible picture of the last planar frame (0 × 0 before one; a BGRA frame leaves them unchanged).
    int visibleWidth() const { return m_visibleWidth.load(); }
    int visibleHeight() const { return m_visibleHeight.load(); }

    // Media time in seconds for a timeline time (AVTime_ClipMediaTime of the clip's place, speed and trim).
    double mediaTime(double time) const;
    // Drawing thread: feeds the speed log one shown frame (playing, not exporting): the ratio of media time to
    // frame time of ten frames in a row decides the stream's discard factor (2 to 5 when shown frames lag, back to
    // 1 when they keep up). Exposed for tests of the factor rule; updateAtTime calls it.
    void logShownFrame(double mediaSeconds, double frameSeconds, bool firstAfterSeek, bool exporting, bool playing);

private:
    struct HeldFrame {
        uint8_t *data = nullptr;
        double time = 0; // seconds of media
        int format = 0;
        int stride = 0;
        int height = 0;
        int width = 0;
        int colorFlag = 0;
        int size = 0; // bytes of data
    };

    static void loadCompleted(AVStreamBase *stream, int result, void *owner);
    static void seekCompleted(AVContent *content, const uint8_t *data, int size, void *user, double time);
    static void thumbnailsBegin(AVVideoStream *stream, void *user);
    static void thumbnailArrived(AVVideoStream *stream, int index, AVBitmap *bitmap, void *user);

    // Under the frame lock.
    void fetchFrameLocked(double time, bool exporting, bool playing);
    void uploadFrameLocked(const uint8_t *data, int format, int stride, int height, int width, int colorFlag,
                           uint64_t frameMs);
    void freeHeldFrameLocked();
    // Gives a frame's data back to the stream for a later frame (deletes it once the stream is gone).
    void recycle(const HeldFrame &frame);
    void destroyPlanesLocked();
    void freeHeldFrame();
    // Starts the stream's seek to the media time of `time`; the caller has checked that one may start.
    void startSeek(double time);

    AVVideoStream *m_stream;
    AVMutex *m_frameLock;
    const int m_thumbnailHeight;
    std::atomic<double> m_trimStart{0.0};
    std::atomic<double> m_trimDuration{0.0};
    std::atomic<double> m_speedRatio{1.0};

    HeldFrame m_held;            // frame lock
    int m_currentFormat = 0;     // frame lock
    AVVideoPlanes m_planes;        // frame lock; empty while the layer's own texture holds a BGRA frame
    std::atomic<int> m_visibleWidth{0};
    std::atomic<int> m_visibleHeight{0};
    int m_speedLogCount = 0;     // frame lock
    double m_speedLogTotal = 0;  // frame lock

    std::atomic<bool> m_seekCompleted{false};
    std::atomic<bool> m_firstFrameAfterSeek{false};
    // A seek that came while the first frame of the previous one was still awaited: served as soon as that frame
    // has come, so that the last seek of a scrub always wins.
    std::atomic<bool> m_seekPending{false};
    std::atomic<double> m_pendingSeekTime{0.0};

    std::atomic<AVVideoHostCallback> m_hostCallback{nullptr};
    std::atomic<void *> m_hostUser{nullptr};

    AVThumbnailList m_thumbnails;
};
