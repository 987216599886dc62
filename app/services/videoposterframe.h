#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A video's poster frame: its first picture, decoded through the engine's video stream in software and turned
// upright by the file's display matrix, scaled to a box: fitted inside it (Qt::KeepAspectRatio) or covering it
// (Qt::KeepAspectRatioByExpanding), never larger than the video itself. The stored picture's width is made even
// (the scaler's rule), so one side may differ from the box by a pixel.
//
// Any thread; it opens the file for itself and closes it before returning (only local regular files, as the engine
// opens them). A null image when the file has no decodable video or the box is empty.
QImage videoPosterFrame(const QString &path, const QSize &box, Qt::AspectRatioMode mode);
