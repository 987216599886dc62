#pragma once

#include <QByteArray>
#include <QSize>

namespace KlzTest {

// Tiny picture files whose headers declare far more pixels than they hold, as a hostile sender makes them: a
// decoder that believes the header allocates the declared size before it finds there is nothing to read.

// A GIF of a two-colour table whose logical screen is `screen` and whose first frame reaches `firstFrame` from the
// top-left corner, followed by `frames` - 1 frames of one pixel. The header Qt's reader reports is the first frame's
// size when the screen is far larger than it, while its decoder still allocates the screen.
QByteArray hostileGif(const QSize &screen, const QSize &firstFrame, int frames = 1);
// A PNG whose header declares `size` (interlaced or not), with a few bytes of image data.
QByteArray hostilePng(const QSize &size, bool interlaced);
// A PNG of `size` (interlaced or not) whose every grey pixel is black: a small file that decodes for real, at the
// memory of its size when decoded whole.
QByteArray blackPng(const QSize &size, bool interlaced);
// A greyscale JPEG whose frame header declares `size`, baseline or progressive, with no scan data.
QByteArray hostileJpeg(const QSize &size, bool progressive);

// The most memory this process has held so far (its peak resident size), in megabytes: what believing such a header
// would take shows as a jump.
qint64 peakResidentMegabytes();

} // namespace KlzTest
