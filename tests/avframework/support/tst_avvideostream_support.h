#pragma once

// Helpers shared by the video stream and video reader tests: clips made on the fly in pixel formats that the media
// fixtures do not carry, and reading a frame index out of any frame format a stream queues. Test code only.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace VideoTest {

// Runs ffmpeg with `arguments` (after the common quiet flags), waiting at most 60 s; true when it succeeded.
bool runFfmpeg(const QStringList &arguments, QString *error = nullptr);

// Copies `source` with its index moved to the front ("faststart") and cuts the copy at half of its bytes: a file
// that opens with all its facts and ends early.
bool makeTruncatedFastStart(const QString &source, const QString &target, QString *error = nullptr);

// The frame index painted into a queued frame of the given format code (1, 2, 3, 7, 8 read the luma plane; 0 reads
// BGRA rows of `stride` pixels), or -1.
int frameIndexOf(const uint8_t *data, int format, int stride, int width, int height);

// Luma of the first pixel of a frame of the given format code, scaled to 8 bits (for 0: the B, G, R bytes are not
// luma; answers -1).
int firstLuma(const uint8_t *data, int format);

} // namespace VideoTest
