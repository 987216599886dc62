#pragma once

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>

// Stateless helpers shared by the engine, the project model and the interface. The class is a QObject only to be
// the translation context of its texts; every operation is static and keeps no state, so any thread may call it.
class Util : public QObject
{
    Q_OBJECT

public:
    // Compares two times with a tolerance: 0 when -waver <= t1 - t2 <= waver, 1 when t1 - t2 is above waver,
    // -1 when below -waver. Any thread.
    static int compareTime(float t1, float t2, float waver);

    // The largest rectangle of aspect w:h centred inside rect (aspect fit); an empty rectangle at its centre when
    // a side is not positive. Any thread.
    static QRectF fitSizeInRect(const QRectF &rect, float w, float h);

    // The picture at path, decoded at most maxSize pixels on its longer side (aspect kept, never scaled up) and
    // turned upright by the orientation stored in the file. The format is taken from the content, not the name.
    // A null image when the file cannot be read. Any thread; the caller owns the image.
    static QImage loadImage(const QString &path, int maxSize);

    // The application's writable cache location as an absolute path; the directory is not created. Any thread.
    static QString cacheDirectory();
};
