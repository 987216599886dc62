/*
 * Copies between two open devices in a loop where a non-empty reason text doubles as the failure
 * flag, so the first error ends the loop and skips the flush.
 */
#include "app/platform/nativefilecopy.h"

#include <QFileDevice>
#include <QIODevice>

namespace {
constexpr qint64 kChunk = 4 * 1024 * 1024;
} // namespace

bool nativeCopyFileData(QIODevice &source, QFileDevice &target, QString *error)
{
    QString reason;
    while (reason.isEmpty() && !source.atEnd()) {
        const QByteArray chunk = source.read(kChunk);
        if (chunk.isEmpty())
            reason = source.errorString();
        else if (target.write(chunk) != chunk.size())
            reason = target.errorString();
    }
    // Written bytes may still sit in the device's buffer, so a write error can surface only here.
    if (reason.isEmpty() && !target.flush())
        reason = target.errorString();
    if (reason.isEmpty())
        return true;
    if (error)
        *error = reason;
    return false;
}
