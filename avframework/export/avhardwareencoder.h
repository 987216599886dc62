#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

struct AVPixelBuffer;
class AVHardwareEncoder;

// Writer codecs.
enum AVHardwareEncoderCodec {
    AVHardwareEncoderCodec_H264 = 0,
    AVHardwareEncoderCodec_HEVC = 1,
    AVHardwareEncoderCodec_ProRes4444 = 2,
    AVHardwareEncoderCodec_HEVCWithAlpha = 3,
};

// Writer states.
enum AVHardwareEncoderState {
    AVHardwareEncoderState_Created = 0,
    AVHardwareEncoderState_Prepared = 1,  // file open, header written, timeline not started
    AVHardwareEncoderState_Encoding = 2,  // timeline started
    AVHardwareEncoderState_Finishing = 3,
    AVHardwareEncoderState_Finished = 4,  // written completely, or cancelled
    AVHardwareEncoderState_Failed = 5,
};

// Error codes of the "AVHardwareEncoderErrorDomain".
enum AVHardwareEncoderErrorCode {
    AVHardwareEncoderError_InvalidData = 0,    // parameters, pixel buffer or PCM data
    AVHardwareEncoderError_SetupFailed = 1,    // writer, inputs or start of writing
    AVHardwareEncoderError_WrongState = 2,
    AVHardwareEncoderError_NotReady = 3,       // an input not ready for more data; a failed append or finish
    AVHardwareEncoderError_FileRemoval = 4,
    AVHardwareEncoderError_Interrupted = 6,
};

// One failure: the domain's code and description, and the FFmpeg error underneath where there is one (0 when
// none). After a failed append on a writer whose encoding has failed, `code` is the FFmpeg error code itself.
struct AVHardwareEncoderError {
    int code = 0;
    QString description;
    int underlying = 0;
    QString underlyingDescription;
};

// What a writer tells its delegate. Every message has an empty default, so a delegate answers only those it
// overrides. encoderDidFinishPreparation, encoderDidStartEncoding and the errors of appends come on the thread that
// called the writer; the finishing messages on the writer's encoding thread (its completion context).
class AVHardwareEncoderDelegate
{
public:
    virtual ~AVHardwareEncoderDelegate() = default;
    virtual void encoderDidFinishPreparation(AVHardwareEncoder *) {}
    virtual void encoderDidStartEncoding(AVHardwareEncoder *) {}
    virtual void encoderDidEncounterError(AVHardwareEncoder *, const AVHardwareEncoderError &) {}
    virtual void encoderDidFinishWriting(AVHardwareEncoder *) {}
};

// The movie writer: one video input fed with BGRA pixel buffers (premultiplied, as the engine composes them) and
// optionally one AAC audio input fed with interleaved signed 16-bit PCM, written to an MPEG-4 file (H.264, HEVC) or
// a QuickTime file (ProRes 4444, HEVC with alpha) through FFmpeg: libx264, libx265, prores_ks and FFmpeg's AAC.
//
// Each input has a bounded queue; an append that finds its queue full is refused with error 3 ("... not ready for
// more data") and the caller tries again later, while the encoding thread ("com.korvane.AVHardwareEncoder.encode")
// converts, encodes and writes what is queued. Sizes are rounded down to even values: the 4:2:0 and 4:2:2 encoders
// refuse odd ones.
//
// Threads: every call except the accessors runs on the writer's serial queue, a worker thread named
// "com.korvane.AVHardwareEncoder.sync"; the calling thread waits for it (finishEncoding does not), so calls from
// several threads are serialised. The finishing handler and the finishing delegate messages run on the encoding
// thread. The delegate is not owned and must outlive the writer's last message. Owned by its creator; destroying
// a writer that has not finished cancels it.
class AVHardwareEncoder
{
public:
    static constexpr const char *errorDomain = "AVHardwareEncoderErrorDomain";
    // Input queue bounds: frames waiting for the video encoder, seconds of sound waiting for the audio encoder.
    static constexpr int videoQueueLimit = 3;
    static constexpr double audioQueueSeconds = 1.0;

    // Any thread. Fails, returning null with "Invalid encoder parameters" (code 0), for an empty path, a size
    // below 2 x 2, a bit rate or frame rate of 0, an unknown codec, or sound parameters that cannot be (a non-zero
    // audio bit rate with a sample rate or channel count below 1). An audio bit rate of 0 means no audio input.
    static std::unique_ptr<AVHardwareEncoder> create(const QString &outputPath, int width, int height, int codec,
                                                     int videoBitrate, int audioBitrate, int frameRate,
                                                     int sampleRate, int channels,
                                                     AVHardwareEncoderError *error = nullptr);
    ~AVHardwareEncoder();
    AVHardwareEncoder(const AVHardwareEncoder &) = delete;
    AVHardwareEncoder &operator=(const AVHardwareEncoder &) = delete;

    void setDelegate(AVHardwareEncoderDelegate *delegate);
    int state() const;
    int encodedWidth() const;
    int encodedHeight() const;
    // The codec actually written: HEVC with alpha becomes HEVC (this FFmpeg has no encoder for it).
    int writtenCodec() const;

    // Removes a file at the output path, opens the encoders and the file and writes the header: state 1.
    bool prepareToEncode(AVHardwareEncoderError *error = nullptr);
    // Timestamps are value / scale seconds. The first append in state 1 starts the timeline at its own timestamp.
    // The writer keeps a reference to the pixel buffer until it is encoded; the PCM bytes are copied.
    bool appendVideoPixelBuffer(AVPixelBuffer *buffer, int64_t value, int32_t scale,
                                AVHardwareEncoderError *error = nullptr);
    bool appendAudioPCMData(const uint8_t *data, int length, int64_t value, int32_t scale,
                            AVHardwareEncoderError *error = nullptr);
    // Returns at once. In state 1 or 2: state 3; what is queued is encoded, the encoders drained and the file
    // completed, then state 4 (or 5) and the handler, with the error or null, on the encoding thread. In any other
    // state the handler hears "Encoder is not in encoding state" at once and the delegate nothing.
    void finishEncoding(std::function<void(const AVHardwareEncoderError *error)> handler);
    // In state 1 or 2: drops what is queued, closes and removes the partial file, state 4.
    void cancelEncoding();
    void markAudioAsFinished();
    void markVideoAsFinished();
    // A pixel buffer of the encoded size from the writer's pool (a buffer is reused once the writer and every
    // other holder have released it); the caller holds one reference. In state 1 this starts the timeline at 0.
    // Null when the writer is not prepared.
    AVPixelBuffer *createPixelBuffer();

    // This platform's capabilities: ProRes 4444 is written by prores_ks; HEVC with alpha is not available.
    static bool isHEVCWithAlphaSupported();
    static bool isPRORESSupported();

private:
    struct Private;
    explicit AVHardwareEncoder(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};
