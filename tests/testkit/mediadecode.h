#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace KlzTest {

// Reference decoding straight through FFmpeg, independent of the engine, for checking generated media and what the
// engine's streams deliver. Plain functions, callable from any thread; results belong to the caller.

struct DecodedVideoFrame
{
    QImage image;   // the stored picture (no rotation applied), Format_RGB32
    double time;    // best-effort timestamp in seconds as the file states it (no start-time correction)
};

// Decodes the best video stream, at most maxFrames frames (all when negative). Empty on failure, with the reason
// in error when given.
QVector<DecodedVideoFrame> decodeVideoFrames(const QString &path, int maxFrames = -1, QString *error = nullptr);

// The first frame of the best video stream whose time is at or after `seconds`; a null image when there is none or
// the file cannot be decoded, with the reason in error when given.
DecodedVideoFrame decodeVideoFrameAt(const QString &path, double seconds, QString *error = nullptr);

// Decodes the best audio stream into interleaved signed 16-bit samples at the given rate and channel count.
bool decodeAudio(const QString &path, int sampleRate, int channels, QVector<qint16> *out, QString *error = nullptr);

// Clockwise display rotation of the best video stream from its display matrix (0, 90, 180 or 270); 0 without one.
int videoDisplayRotation(const QString &path);

} // namespace KlzTest
