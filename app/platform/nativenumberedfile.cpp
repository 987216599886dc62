#include "app/platform/nativenumberedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Far more names than any folder holds; a series this long means something else is wrong.
constexpr int kMaxAttempts = 1000000;
} // namespace

QString nativeCreateNumberedFile(const QString &directory, const std::function<QString(int number)> &nameOf,
                                 int first, QString *error)
{
    const QDir dir(directory);
    for (int attempt = 0, number = first; attempt < kMaxAttempts; ++attempt, ++number) {
        const QString path = dir.absoluteFilePath(nameOf(number));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // NewOnly fails on a taken name (a dangling link takes it too) and on every real failure alike; only the
        // first moves on.
        const QFileInfo taken(path);
        if (!taken.exists() && !taken.isSymLink()) {
            if (error)
                *error = file.errorString();
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("No free name left in %1").arg(directory);
    return QString();
}
