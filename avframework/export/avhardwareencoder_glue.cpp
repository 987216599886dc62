/*
 * Wraps the movie writer in free functions that take a plain pointer and, where a call can fail,
 * return an int with 0 for success. A writer goes through create, prepare, appends, then finish or
 * cancel, and last release. One observer and one pool owner are kept for the whole file, so both
 * follow the writer prepared last, and pixel buffers are requested without naming a writer.
 */
#include "avframework/export/avhardwareencoder_glue.h"

#include "avframework/platform/avpixelbuffer.h"

#include <QDebug>

#include <memory>

namespace {

std::unique_ptr<AVHardwareEncoderObserver> s_observer;
AVHardwareEncoder *s_poolOwner = nullptr;

// Invalid data has code 0 in the error domain, which callers would read as success, so it gets its
// own value; a full queue still returns 3.
int resultOf(const AVHardwareEncoderError &error)
{
    return error.code == AVHardwareEncoderError_InvalidData ? AVHardwareEncoder_InvalidDataCode : error.code;
}

// Code 2 ends the text with "(AVHardwareEncoderErrorDomain 2)"; an FFmpeg error, when non-zero,
// follows after a colon.
QString describe(const AVHardwareEncoderError &error)
{
    QString text = QStringLiteral("%1 (%2 %3)").arg(error.description, QLatin1String(AVHardwareEncoder::errorDomain))
                       .arg(error.code);
    if (error.underlying != 0)
        text += QStringLiteral(": %1 (%2)").arg(error.underlyingDescription).arg(error.underlying);
    return text;
}

} // namespace

AVHardwareEncoder *AVHardwareEncoder_Create(const char *outputPath, int width, int height, int codec,
                                            int videoBitrate, int audioBitrate, int frameRate, int sampleRate,
                                            int channels)
{
    AVHardwareEncoderError error;
    std::unique_ptr<AVHardwareEncoder> encoder =
        AVHardwareEncoder::create(QString::fromUtf8(outputPath ? outputPath : ""), width, height, codec,
                                  videoBitrate, audioBitrate, frameRate, sampleRate, channels, &error);
    if (!encoder)
        qWarning().noquote() << "Failed to create encoder:" << describe(error);
    // Ownership passes to the caller, who gives it back through AVHardwareEncoder_Release; null
    // means creation failed.
    return encoder.release();
}

int AVHardwareEncoder_Prepare(AVHardwareEncoder *encoder, AVHardwareEncoderCompletion completion, void *user)
{
    if (!encoder)
        return -1;
    // Set before preparing, because the preparation message arrives during that call.
    s_observer = std::make_unique<AVHardwareEncoderObserver>(completion, user);
    encoder->setDelegate(s_observer.get());
    AVHardwareEncoderError error;
    if (!encoder->prepareToEncode(&error)) {
        qWarning().noquote() << "Movie writer not prepared:" << describe(error);
        return resultOf(error);
    }
    s_poolOwner = encoder;
    // Asking for a buffer starts the timeline at 0, so a first frame at 15/30 lies half a second
    // in instead of becoming the start.
    AVPixelBuffer *first = encoder->createPixelBuffer();
    AVPixelBuffer_Release(first);
    return 0;
}

int AVHardwareEncoder_AppendPixelBuffer(AVHardwareEncoder *encoder, AVPixelBuffer *buffer, int64_t value,
                                        int32_t scale)
{
    if (!encoder)
        return -1;
    AVHardwareEncoderError error;
    return encoder->appendVideoPixelBuffer(buffer, value, scale, &error) ? 0 : resultOf(error);
}

int AVHardwareEncoder_AppendAudio(AVHardwareEncoder *encoder, const uint8_t *bytes, int length, int64_t value,
                                  int32_t scale)
{
    if (!encoder)
        return -1;
    AVHardwareEncoderError error;
    return encoder->appendAudioPCMData(bytes, length, value, scale, &error) ? 0 : resultOf(error);
}

int AVHardwareEncoder_Finish(AVHardwareEncoder *encoder)
{
    if (!encoder)
        return -1;
    // Runs later on the encoding thread, so the 0 returned below does not mean the file is
    // complete; failures here reach only the log.
    encoder->finishEncoding([](const AVHardwareEncoderError *error) {
        if (error)
            qWarning().noquote() << "Encoding finished with error:" << describe(*error);
        else
            qDebug("Encoding completed successfully");
    });
    return 0;
}

void AVHardwareEncoder_Cancel(AVHardwareEncoder *encoder)
{
    if (encoder)
        encoder->cancelEncoding();
}

void AVHardwareEncoder_MarkAudioAsFinished(AVHardwareEncoder *encoder)
{
    if (encoder)
        encoder->markAudioAsFinished();
}

void AVHardwareEncoder_MarkVideoAsFinished(AVHardwareEncoder *encoder)
{
    if (encoder)
        encoder->markVideoAsFinished();
}

AVPixelBuffer *AVHardwareEncoder_CreatePixelBuffer()
{
    return s_poolOwner ? s_poolOwner->createPixelBuffer() : nullptr;
}

void AVHardwareEncoder_Release(AVHardwareEncoder *encoder)
{
    // Cleared first so that later buffer requests return null instead of using a deleted writer.
    if (s_poolOwner == encoder)
        s_poolOwner = nullptr;
    delete encoder;
    // Follows the delete, since the delegate must outlive the writer's last message.
    s_observer.reset();
}

bool AVHardwareEncoder_IsPRORESSupported()
{
    return AVHardwareEncoder::isPRORESSupported();
}

bool AVHardwareEncoder_IsHEVCWithAlphaSupported()
{
    return AVHardwareEncoder::isHEVCWithAlphaSupported();
}
