/*
 * Produces a still from the start of a video in three steps: open the stream, work out a size from
 * its upright dimensions, and grab the picture at time 0. Every failure on the way returns a null
 * image.
 */
#include "app/services/videoposterframe.h"

#include "avframework/media/avvideostream.h"

#include <memory>

QImage videoPosterFrame(const QString &path, const QSize &box, Qt::AspectRatioMode mode)
{
    if (box.isEmpty())
        return QImage();
    AVVideoStream stream(path.toUtf8().constData(), 0, 0);
    stream.setSoftwareDecoding(true);
    if (stream.openFile() != 0)
        return QImage();
    int uprightWidth = 0, uprightHeight = 0;
    stream.videoSize(&uprightWidth, &uprightHeight);
    const QSize upright(uprightWidth, uprightHeight);
    if (upright.isEmpty())
        return QImage();

    QSize target = upright.scaled(box, mode);
    // Scaling to a larger box would enlarge the picture, so the video's own size is used instead.
    if (target.width() > upright.width() || target.height() > upright.height())
        target = upright;
    // Extreme shapes can round to nothing: 10000 x 10 fitted into 100 x 100 gives a height of 0.
    target = target.expandedTo(QSize(1, 1));
    // The grab takes the stored picture's size and turns the result upright itself.
    const bool quarterTurn = stream.rotation() == 90 || stream.rotation() == 270;
    const QSize stored = quarterTurn ? target.transposed() : target;

    int bytes = 0, width = 0, height = 0;
    double time = 0;
    std::unique_ptr<uint8_t[]> pixels(
        stream.grabImageAtTime(false, &bytes, &width, &height, &time, 0.0, stored.width(), stored.height()));
    if (!pixels || width < 1 || height < 1)
        return QImage();
    // The QImage borrows the grabbed buffer, which is freed on return; copy() gives the result its
    // own pixels.
    return QImage(pixels.get(), width, height, width * 4, QImage::Format_ARGB32_Premultiplied).copy();
}
