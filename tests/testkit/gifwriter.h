#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace KlzTest {

// One frame of a generated animated GIF: a picture (at most 256 distinct colours; pixels with alpha below 128 become
// the transparent colour) and its delay in hundredths of a second, as GIF stores it.
struct GifFrame {
    QImage image;
    int delayCentiseconds = 0;
};

// Writes an animated GIF that loops forever, every frame covering the whole picture and replacing the previous one,
// so that a reader's frame k is exactly frames[k].image. All frames must have the size of the first. Returns false
// (with a test warning) when the frames cannot be written.
bool writeGif(const QString &path, const QVector<GifFrame> &frames);

} // namespace KlzTest
