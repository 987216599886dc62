#pragma once

#include "avframework/media/avframememory.h"
#include "avframework/media/avstream.h"

#include <atomic>
#include <vector>

struct AVBitmap;
struct AVCond;
struct AVMutex;

// The video kind of AVStreamBase: chooses the decoder (VP9 through "libvpx-vp9" when present; other codecs through
// the hardware decoder unless software decoding is forced, falling back to software), fills the frame queue with
// StreamFrames of the frame format codes (planar and two-plane pictures copied plane by plane, other formats
// converted to BGRA), skips frames when the clip plays fast or the source rate is high, extracts thumbnails while
// the file opens, and grabs single pictures on the caller's thread.
//
// Sizes: videoSize is the displayed (upright) size, codedSize the stored one; rotation is read from the stream's
// display matrix. Frames in the queue are stored pictures (not rotated); grabs and thumbnails come out upright.
//
// Threads and locks: the stream mutex serialises every use of the decoder (decode thread, sleep, awaken, thumbnails,
// grabs). Lock order: packet mutex, frame mutex, stream mutex. The speed and rate setters come from the owning
// segment's thread and only store values that the decode thread reads.
class AVVideoStream : public AVStreamBase
{
public:
    // Thumbnail callbacks, called on the loader thread. The thumbnail callback owns `bitmap` (null: that picture
    // could not be made); `index` is always 0.
    using ThumbnailsBeginCallback = void (*)(AVVideoStream *stream, void *user);
    using ThumbnailCallback = void (*)(AVVideoStream *stream, int index, AVBitmap *bitmap, void *user);

    // Any thread. `path` is UTF-8; width and height are not used.
    AVVideoStream(const char *path, int width, int height);
    ~AVVideoStream() override;

    // AVContent: the displayed size (width and height exchanged for a quarter turn); 0 × 0 before the file is open.
    void videoSize(int *width, int *height) override;
    // The base seek, and a decode thread that waits at the end of the stream is released to serve it. From the
    // call on, no frame decoded before it is delivered, even while the read thread has not performed it yet.
    void seek(AVContentSeekCallback callback, void *user, bool accurate, double time) override;
    // The base getFrame, passing by frames of positions left by a seek.
    void getFrame(uint8_t **data, int *size, double *time, int *format, int *stride, int *height, int *width,
                  int *colorFlag, bool wait) override;

    // Takes back the data of a frame from getFrame (its size as getFrame gave it) once it has been shown, for a
    // later frame (avframememory.h). Any thread.
    void recycleFrameData(uint8_t *data, int size);

    // Sleeping ends the decode thread, which closes the decoder as it goes (when decoder release is allowed); the
    // decode thread of the next wake opens it again before its first packet.
    int sleep() override;
    int awaken() override;

    // Opens the video (kind is ignored), runs a pending thumbnail request, and starts the read and decode threads
    // asleep. 0 or the open code.
    int open(int kind) override;
    // Opens the video without threads and computes the sizes, for grabs and size queries. 0 or the open code.
    int openFile();

    // Starts the loader (open on the loader thread) with a thumbnail request: `count` pictures at `fractions` of the
    // duration (copied), each fitted into boxWidth × boxHeight keeping the stored aspect ratio.
    void startLoadingWithThumbnails(LoadCallback loadCallback, void *owner, int count, const float *fractions,
                                    ThumbnailsBeginCallback beginCallback, ThumbnailCallback thumbnailCallback,
                                    void *user, float boxWidth, float boxHeight);

    // A BGRA picture (premultiplied, upright, rows of width × 4 bytes; new[], the caller deletes it) of the frame at
    // `time`, scaled to width × height with the width made even; null on failure (a decoding failure writes -1 to
    // *timeOut). *widthOut and *heightOut receive the picture's size after rotation. Only on a stream whose read
    // thread does not run (after openFile, or inside open): it moves the demuxer, and the read thread owns it.
    uint8_t *grabImageAtTime(bool accurate, int *sizeOut, int *widthOut, int *heightOut, double *timeOut,
                             double time, int width, int height);

    // Any thread, after open.
    double frameRate() const;
    void codedSize(int *width, int *height) const;
    int rotation() const { return m_rotation.load(); }
    void setOutputSize(int width, int height);
    void updateVideoSize();

    // Frame skipping: only every jump-th decoded frame is delivered (seeks always deliver the frame at the target).
    // Segment threads; the decode thread reads the factor before each frame.
    void updateJumpFactor();
    void updateJumpFactorBySpeed(double speed);
    void setDiscardFrameFactor(int factor);
    int getDiscardFrameFactor() const { return m_discardFactor.load(); }
    void updateJumpFactorByOutputFrameRate(int framesPerSecond);
    // While an export owns the composition every frame is delivered (jump factor 1): the layer picks the frame due
    // at each of the export's times, which skipping by count cannot give at every rate and offset.
    void setExporting(bool exporting);
    int getJumpFactor() const { return m_jumpFactor.load(); }
    double speed() const { return m_speed.load(); }

protected:
    void decodeThreadMain() override;

private:
    class Decoder;
    struct ThumbnailRequest
    {
        int count = 0;
        std::vector<float> fractions;
        ThumbnailsBeginCallback begin = nullptr;
        ThumbnailCallback thumbnail = nullptr;
        void *user = nullptr;
        float boxWidth = 0;
        float boxHeight = 0;
    };

    // The smaller of the guessed and the average frame rate; 0 when neither is known.
    double sourceFrameRate() const;
    void extractThumbnails();
    uint8_t *grabLocked(bool accurate, int *sizeOut, int *widthOut, int *heightOut, double *timeOut, double time,
                        int width, int height);
    void flushDecoderLocked();
    // Decode thread, stream mutex held: waits at the end of the stream until awaken, a seek or destruction has
    // moved the wake generation on from `generation`.
    void waitAtEndLocked(int generation);

    std::atomic<int> m_videoWidth{0};
    std::atomic<int> m_videoHeight{0};
    std::atomic<int> m_rotation{0};
    std::atomic<int> m_codedWidth{0};
    std::atomic<int> m_codedHeight{0};
    std::atomic<double> m_frameDuration{1.0 / 30};
    AVMutex *m_streamMutex;
    AVCond *m_streamCond;
    // Under the stream mutex: counts the events that release a decode thread waiting at the end of the stream.
    int m_wakeGeneration = 0;
    std::atomic<bool> m_stopping{false};

    std::atomic<double> m_speed{1.0};
    std::atomic<int> m_jumpFactor{1};
    std::atomic<int> m_discardFactor{1};
    std::atomic<int> m_outputFrameRate{30};
    std::atomic<bool> m_exporting{false};

    ThumbnailRequest m_thumbnails; // written before loading starts, read by the loader thread
    AVFrameMemory m_frameMemory;   // the data of queued frames, given back by the segment
};
