#pragma once

#include <QSize>
#include <QString>

// Writes "bench-picture.png" into folder: a diagonal gradient from red to blue of that size, the picture the
// editor benchmarks put on their timelines. Its path, or an empty text when it cannot be written.
QString BenchPicture_Write(const QString &folder, const QSize &size);
