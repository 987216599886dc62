#pragma once

#include <atomic>
#include <cstdint>

class AVContent;

// Reports the first frame delivered after a seek: its bytes (not owned by the receiver, valid only during the
// call; AVContent_EndMarker() when the stream ended before any frame came), their size and their time. Runs on the
// content's decode thread.
using AVContentSeekCallback = void (*)(AVContent *content, const uint8_t *data, int size, void *user, double time);

// The non-null stand-in for data in a seek report given at the end of the stream; receivers test data for null only.
const uint8_t *AVContent_EndMarker();

// The engine's abstract media source behind the video and audio segments: a frame at a time, the picture size, and
// seeking with a completion report. AVStreamBase implements it for FFmpeg-decoded files.
//
// Threads: every operation may be called from the owning segment's threads (drawing, mixing, export, facade); the
// seek report arrives on the content's own decode thread. The seek words below are written by seek and read by that
// thread, hence atomic.
class AVContent
{
public:
    AVContent() = default;
    virtual ~AVContent();
    AVContent(const AVContent &) = delete;
    AVContent &operator=(const AVContent &) = delete;

    // Takes the next decoded frame and writes its fields to the outputs given (any output but data and size may be
    // null). No frame: *data is null. The caller owns *data and frees it with delete[]. With wait set, blocks while
    // the content is awake and frames are still to come.
    virtual void getFrame(uint8_t **data, int *size, double *time, int *format, int *stride, int *height,
                          int *width, int *colorFlag, bool wait) = 0;
    // Displayed picture size; 0 × 0 for content without pictures.
    virtual void videoSize(int *width, int *height) = 0;
    // Moves to `time` (seconds of media); the callback reports the first frame delivered there.
    virtual void seek(AVContentSeekCallback callback, void *user, bool accurate, double time) = 0;

protected:
    std::atomic<double> m_seekTime{0.0};
    std::atomic<AVContentSeekCallback> m_seekCallback{nullptr};
    std::atomic<void *> m_seekUser{nullptr};
};
