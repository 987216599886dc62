#pragma once

#include "avframework/composition/avlayersegment.h"
#include "avframework/segments/avvideoplanes.h"
#include "avframework/segments/avvideosegment.h"
#include "avframework/media/videoframereader.h"

#include <atomic>
#include <cstdint>

struct AVBitmap;
struct AVMutex;
struct AVPixelBuffer;
struct AVTexture2D;
class AVHardwareVideoSegment;

// The reader's delegate for one hardware video segment: forwards preparation, seeks and thumbnails to it.
// Threads: as VideoFrameReaderDelegate (preparation and thumbnails on the reader's preparation thread, seeks on the
// thread that fetches frames). Does not own the segment.
class VideoFrameReaderObserver : public VideoFrameReaderDelegate
{
public:
    explicit VideoFrameReaderObserver(AVHardwareVideoSegment *segment) : m_segment(segment) {}

    void videoFrameReaderDidPrepare(VideoFrameReader *reader, bool success, int error) override;
    void videoFrameReaderDidSeekToTime(VideoFrameReader *reader, double time, bool success) override;
    void videoFrameReaderBeforeLoadThumbnails(VideoFrameReader *reader) override;
    void videoFrameReaderDidLoadThumbnail(VideoFrameReader *reader, int error, uint8_t *pixels, int width,
                                          int height) override;

private:
    AVHardwareVideoSegment *m_segment;
};

// A video clip decoded by the platform's reader (VideoFrameReader): the same operations as AVVideoSegment. Frames
// come as the decoder's planes, uploaded into plane textures as the software video segment does (AVVideoPlanes), or
// as BGRA pixel buffers for other layouts, uploaded into one texture of the tag 12 frame after frame.
// When the reader cannot prepare the file the segment reports the reader's code (-2, -3, -9) as its load status
// and answers isHardwareVideo, so that the controller can rebuild it as an AVVideoSegment.
//
// Threads and locks:
// - updateAtTime, suspend, resume, the texture: the drawing (or export) thread with its GL context current. The
//   frame lock guards the held frame and the texture swap; it is let go while the reader decodes (the reader's
//   own player lock is held then), and is taken before the layer's mutex, never inside it.
// - seek, trim, range, thumbnails, facts: GUI thread (facade, composition). The reader's reports come on its
//   preparation thread (prepared, thumbnails) and on the fetching thread (seek done).
class AVHardwareVideoSegment : public AVLayerSegment
{
public:
    // `path` is a local file (UTF-8); the ignored integer is the requested width the facade passes for symmetry
    // with AVVideoSegment; thumbnailSize 0 asks for no thumbnails.
    AVHardwareVideoSegment(const char *path, int compositionWidth, int compositionHeight, int ignored,
                           int thumbnailSize, double rangeStart);
    AVHardwareVideoSegment(const char *path, int compositionWidth, int compositionHeight, int ignored,
                           int thumbnailSize, double rangeStart, double trimStart, double trimDuration);
    // Cleans the reader up (waiting for its preparation), then frees frames, thumbnails and the texture (with the
    // GL context current).
    ~AVHardwareVideoSegment() override;

    void setRangeDuration(double seconds) override;
    void setStatusCallback(StatusCallback callback, void *user) override;
    bool isReady() const override { return m_ready.load(); }
    bool isLoading() const override;
    int mediaFailure() const override;
    uint64_t mediaProgress() const override;
    std::string mediaSource() const override;
    void suspend(int mode) override;
    void resume() override;
    void updateAtTime(double time, int exporting, int playing) override;
    void seek(int reset, double time) override;
    bool isVideo() const override { return true; }
    bool isHardwareVideo() const override { return true; }
    void compositionResized(int width, int height) override;
    void compositionFrameRateChanged(int framesPerSecond) override;
    void compositionExportingChanged(bool exporting) override;
    int rotation() const override;
    const AVTexture2D *texturePlane(int plane) const override;
    AVLayerPlanes *videoPlanes() override { return &m_planes; }
    void planeSourceSize(int *width, int *height) const override;

    // Drawing thread, frame lock held: the pixel buffer's picture becomes the layer's texture (uploaded into it;
    // the buffer is not kept); null destroys the texture and the planes. The change stamp becomes `stamp` (0: now).
    void updateTextureWithPixelBuffer(const AVPixelBuffer *buffer, int width, int height, int colorFlag,
                                      int64_t stamp);

    void setTrimStart(double seconds);
    void setTrimDuration(double seconds);
    double trimStart() const { return m_trimStart.load(); }
    double trimDuration() const { return m_trimDuration.load(); }
    double speedRatio() const { return m_speedRatio.load(); }

    int thumbnailCount() const;
    AVBitmap *thumbnailAt(int index) const;
    void releaseThumbnails();

    double mediaDuration() const;
    // The reader's natural size, exchanged for a quarter turn; 0 × 0 before the preparation.
    void videoSize(int *width, int *height) const;
    void updateJumpFactorByOutputFrameRate(int framesPerSecond);
    void resetDiscardFrameFactor();
    int jumpFactor() const;
    void setHostCallback(AVVideoHostCallback callback, void *user);

    // Media time in seconds for a timeline time (AVTime_ClipMediaTime of the clip's place, speed and trim).
    double mediaTime(double time) const;

    // From the observer.
    void onReaderPrepared(int code);
    void onReaderSeeked(double time);
    void onThumbnailsBegin();
    void onThumbnail(uint8_t *pixels, int width, int height);

private:
    void fetchFrame(bool exporting, bool playing, double time);
    // Frame lock held: uploads a frame and makes it the picture.
    void showFrame(const VideoFrameReaderFrame &frame);
    void releaseHeldFrameLocked();
    void releaseHeldFrame();

    VideoFrameReader *m_reader;
    VideoFrameReaderObserver *m_observer;
    AVMutex *m_frameLock;
    std::atomic<double> m_trimStart{0.0};
    std::atomic<double> m_trimDuration{0.0};
    std::atomic<double> m_speedRatio{1.0};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_justSeeked{false};
    std::atomic<bool> m_prepareStarted{false};

    VideoFrameReaderFrame m_held;     // frame lock: taken before it was due
    VideoFrameReaderFrame m_shown;    // drawing thread: the frame being shown, while it is uploaded
    VideoFrameReaderFrame m_next;     // drawing thread: the frame being taken from the reader
    AVVideoPlanes m_planes;           // frame lock; drawing thread
    AVTexture2D *m_texture = nullptr; // frame lock; drawing thread: BGRA frames
    std::atomic<int> m_frameWidth{0};
    std::atomic<int> m_frameHeight{0};

    std::atomic<AVVideoHostCallback> m_hostCallback{nullptr};
    std::atomic<void *> m_hostUser{nullptr};

    AVThumbnailList m_thumbnails;
};
