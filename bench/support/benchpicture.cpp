/*
 * Draws in memory and saves under one fixed name, so a second call for a folder overwrites its
 * picture.
 */
#include "bench/support/benchpicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

QString BenchPicture_Write(const QString &folder, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(220, 60, 40));
    gradient.setColorAt(1, QColor(40, 80, 220));
    painter.fillRect(image.rect(), gradient);
    // Finishes drawing before the image is read for saving.
    painter.end();
    const QString path = folder + QStringLiteral("/bench-picture.png");
    return image.save(path) ? path : QString();
}
