#pragma once

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

// The frames and timing of an animated GIF file: whether it animates, how long one loop lasts, and the picture shown
// at a given time. Picture segments hold one per animated file; the engine asks for the frame of the playback time
// through its owner on every drawn frame.
//
// The file is read once at construction with FFmpeg's GIF demuxer, which keeps each frame's delay as the file
// stores it (a delay of 0 becomes one hundredth of a second, the smallest step it can express); the compressed
// frames stay in memory and are decoded on demand, forward from the last frame decoded, so playing forward decodes
// each frame once.
//
// Threads: any thread; the decoder state is guarded by the source's own mutex, so the GUI thread and the render
// thread may both ask.
class GifImageSource : public QObject
{
    Q_OBJECT
public:
    // Opens the file (a local regular file within the bounds of animated pictures, BoundedPicture_*; anything else
    // gives a source that is not animatable). Never fails.
    explicit GifImageSource(const QString &filePath, QObject *parent = nullptr);
    ~GifImageSource() override;

    // True when the file opened and has more than one frame.
    bool animatable() const { return m_animatable; }
    // Seconds of one loop: the sum of the frame delays; 0 when not animatable.
    double totalTime() const { return m_totalTime; }
    // Each frame's delay in seconds, in frame order (empty when not animatable).
    QVector<float> frameDelays() const { return m_delays; }

    // Index of the frame shown at `time` seconds: time wraps at the total time; frame k covers
    // [its start, its start + its delay), so at an exact boundary the later frame shows. -1 for a negative time or a
    // source that does not animate.
    int frameIndexAtTime(double time) const;

    // A newly malloc'ed, zero-initialised buffer holding the frame shown at `time`: width x height x 4 bytes, rows
    // top to bottom, blue, green, red, alpha in memory, premultiplied. Its size goes to `size` (may be null) whenever
    // a frame was decoded. Null when there is no frame at that time or decoding fails. The caller frees it with free().
    uint8_t *frameImageAtTime(float time, QSize *size = nullptr);

private:
    void releaseDecoder();
    bool decodeUpTo(int index);

    bool m_animatable = false;
    double m_totalTime = 0.0;
    QVector<float> m_delays;
    QVector<AVPacket *> m_packets;
    struct CodecSetup;
    CodecSetup *m_setup = nullptr; // codec parameters of the stream, kept to rebuild the decoder

    QMutex m_decodeMutex;          // guards the decoder and the decoded frame
    AVCodecContext *m_decoder = nullptr;
    AVFrame *m_frame = nullptr;
    int m_decodedIndex = -1;       // frame held in m_frame, -1 when none
};
