// The export's writer path: composed frames and the mixed sound go to the movie writer (avhardwareencoder.h), which
// encodes them on its own threads; an input that is not ready for more data is retried, never reported.
#include "avframework/export/avexporter.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/export/avhardwareencoder.h"
#include "avframework/export/avhardwareencoder_glue.h"
#include "avframework/core/avthread.h"
#include "avframework/core/avtime.h"
#include "avframework/platform/avpixelbuffer.h"

#include <QDebug>

#include <vector>

namespace {

constexpr double refusedFramePause = 0.05;
constexpr double refusedSoundPause = 0.005;
constexpr double resultPoll = 0.01;
// The writer drains its encoders and completes the file after the last append; far longer than that means it
// will never answer.
constexpr double writerResultLimit = 120.0;

// The writer codec of a job codec: HEVC asks for alpha when the movie keeps transparency.
int writerCodecFor(int codec, bool alpha)
{
    if (codec == AVExporterCodec_HEVC)
        return alpha ? AVHardwareEncoderCodec_HEVCWithAlpha : AVHardwareEncoderCodec_HEVC;
    return codec;
}

} // namespace

int AVExporter::encodeWithHardwareEncoder()
{
    if (!openExport()) {
        closeExport();
        return reportAndReturn(finishFile(AVExporterResult_NoGl));
    }
    const bool hasAudio = m_composition->hasLoadedSound();
    std::vector<uint8_t> sound(size_t(m_audioSampleRate) * size_t(m_audioChannels) * 2);
    m_encoderResult = resultPending;
    const std::string partial = temporaryPath();
    m_encoder = AVHardwareEncoder_Create(partial.c_str(), m_width, m_height, writerCodecFor(m_codec, m_alpha),
                                         m_videoBitrate, hasAudio ? m_audioBitrate : 0, m_frameRate,
                                         m_audioSampleRate, m_audioChannels);
    int result = 0;
    bool cancelled = false;
    bool finishing = false;
    if (!m_encoder)
        result = AVExporterResult_NoWriter;
    else
        result = AVHardwareEncoder_Prepare(m_encoder, &AVExporter::setEncoderResult, this);

    if (result == 0) {
        const int width = m_encoder->encodedWidth();
        const int height = m_encoder->encodedHeight();
        const int64_t frameCount = videoFrameCount();
        int64_t frameIndex = 0;    // the next frame to append
        int64_t composedIndex = 0; // the next frame to compose: frames in between are in flight
        int64_t sampleIndex = 0;
        AVPixelBuffer *pendingFrame = nullptr;
        int pendingSound = 0;
        bool videoActive = true;
        bool audioActive = hasAudio;
        bool soundNext = false;    // the previous pass asked for sound
        bool soundRefused = false; // the last sound append was refused as not ready

        const auto stopHere = [&]() {
            AVHardwareEncoder_Cancel(m_encoder);
            result = AVExporterResult_Cancelled;
            cancelled = true;
        };

        while (videoActive || audioActive) {
            if (m_stop) {
                stopHere();
                break;
            }
            if (readinessFailed()) {
                AVHardwareEncoder_Cancel(m_encoder);
                result = AVExporterResult_SegmentNotReady;
                break;
            }
            waitWhilePaused();
            if (m_stop) {
                stopHere();
                break;
            }
            bool takeSound = false;
            if (!videoActive || soundNext)
                takeSound = audioActive;
            else if (!audioActive || soundRefused)
                takeSound = false;
            else
                takeSound = double(composedIndex) / m_frameRate > double(sampleIndex) / m_audioSampleRate;
            soundNext = false;

            if (takeSound) {
                if (pendingSound == 0) {
                    const int read = pullAudio(double(sampleIndex) / m_audioSampleRate, sound.data(),
                                               int(sound.size()), sampleIndex);
                    if (read == 0) {
                        AVHardwareEncoder_MarkAudioAsFinished(m_encoder);
                        audioActive = false;
                        afterStep(double(composedIndex) / m_frameRate, double(sampleIndex) / m_audioSampleRate,
                                  hasAudio, double(composedIndex) / m_frameRate);
                        continue;
                    }
                    pendingSound = read;
                }
                const int code = AVHardwareEncoder_AppendAudio(m_encoder, sound.data(), pendingSound, sampleIndex,
                                                               m_audioSampleRate);
                if (code == AVHardwareEncoderError_NotReady) {
                    soundRefused = true;
                    if (!videoActive) {
                        soundNext = true;
                        AVThread_Sleep(refusedSoundPause);
                    }
                    continue;
                }
                if (code != 0) {
                    AVHardwareEncoder_Cancel(m_encoder);
                    result = code;
                    break;
                }
                soundRefused = false;
                sampleIndex += pendingSound / m_audioChannels / 2;
                pendingSound = 0;
            } else {
                if (!pendingFrame) {
                    const double t = double(composedIndex) / m_frameRate;
                    const bool ended = composedIndex >= frameCount;
                    if (!ended) {
                        const int composed = composeAndQueue(t, width, height, true);
                        if (composed < 0) {
                            AVHardwareEncoder_Cancel(m_encoder);
                            result = AVExporterResult_ReadBackFailed;
                            break;
                        }
                        // Paused while composing: this frame is composed again after the pause, so none is lost.
                        if (composed == 0)
                            continue;
                        ++composedIndex;
                    }
                    if (ended && framesInFlight() == 0) {
                        AVHardwareEncoder_MarkVideoAsFinished(m_encoder);
                        videoActive = false;
                        afterStep(t, double(sampleIndex) / m_audioSampleRate, hasAudio, t);
                        continue;
                    }
                    // While the GL works on the frames in flight, the oldest goes on to the writer once the queue
                    // is full, and every one of them once the video has ended.
                    if (!ended && !isReadBackFull()) {
                        const double composedPosition = double(composedIndex) / m_frameRate;
                        afterStep(composedPosition, double(sampleIndex) / m_audioSampleRate, hasAudio,
                                  composedPosition);
                        continue;
                    }
                    AVPixelBuffer *buffer = AVHardwareEncoder_CreatePixelBuffer();
                    // The writer takes the engine's picture layout: blue, green, red, alpha.
                    if (!buffer || !takeComposedFrame(AVPixelBuffer_GetBaseAddress(buffer),
                                                      AVPixelBuffer_GetBytesPerRow(buffer), true)) {
                        AVPixelBuffer_Release(buffer);
                        AVHardwareEncoder_Cancel(m_encoder);
                        result = AVExporterResult_ReadBackFailed;
                        break;
                    }
                    pendingFrame = buffer;
                }
                const int code = AVHardwareEncoder_AppendPixelBuffer(m_encoder, pendingFrame, frameIndex, m_frameRate);
                if (code == AVHardwareEncoderError_NotReady) {
                    AVThread_Sleep(refusedFramePause);
                    soundNext = audioActive;
                    continue;
                }
                AVPixelBuffer_Release(pendingFrame);
                pendingFrame = nullptr;
                if (code != 0) {
                    AVHardwareEncoder_Cancel(m_encoder);
                    result = code;
                    break;
                }
                ++frameIndex;
            }
            const double videoPosition = double(composedIndex) / m_frameRate;
            afterStep(videoPosition, double(sampleIndex) / m_audioSampleRate, hasAudio, videoPosition);
        }
        AVPixelBuffer_Release(pendingFrame);
        // The last step may have been the one that found a segment that cannot be made ready.
        if (result == 0 && readinessFailed()) {
            AVHardwareEncoder_Cancel(m_encoder);
            result = AVExporterResult_SegmentNotReady;
        }
        if (result == 0) {
            m_encoderResult = resultPending;
            AVHardwareEncoder_Finish(m_encoder);
            finishing = true;
        }
    }

    closeExport();
    if (finishing) {
        const double started = AVTime_Now();
        while (m_encoderResult.load() == resultPending) {
            if (AVTime_Now() - started > writerResultLimit) {
                qWarning("Export: the movie writer did not finish within %.0f s", writerResultLimit);
                break;
            }
            AVThread_Sleep(resultPoll);
        }
        const int written = m_encoderResult.load();
        result = written == resultPending ? AVExporterResult_WriterSilent : written;
    }
    AVHardwareEncoder_Release(m_encoder);
    m_encoder = nullptr;
    if (cancelled)
        result = AVExporterResult_Cancelled;
    return reportAndReturn(finishFile(result));
}
