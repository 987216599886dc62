/*
 * Measures the room on the disk that receives saved movies and words the messages for a movie that
 * does not fit. Each measurement passes through nativeFileSystemFreeSpace, so an installed probe
 * changes the figures and the messages together.
 */
#include "app/services/nativestoragespace.h"

#include "app/platform/nativephotolibraryfolders.h"
#include "app/platform/nativetext.h"
#include "app/services/util.h"

#include <QObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <sys/statvfs.h>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {
// What the system should keep free for itself.
constexpr qint64 kSystemReserve = 209715200;

// Atomic because measuring and replacing may happen on different threads; null selects statvfs.
std::atomic<NativeFreeSpaceProbe> g_probe{nullptr};

qint64 measureFreeSpace(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    // Climbs until something exists: with only "/home/u" present, "/home/u/Videos/Klipzar" is
    // measured there. The test for "/" ends the loop, since the root is its own parent.
    while (!QFileInfo::exists(existing) && existing != QStringLiteral("/"))
        existing = QFileInfo(existing).absolutePath();
    struct statvfs facts;
    if (statvfs(QFile::encodeName(existing).constData(), &facts) != 0)
        return -1;
    // Blocks open to ordinary users, in units of f_frsize. Both factors are widened first:
    // 1,000,000 blocks of 4096 bytes already exceed 32 bits.
    return qint64(facts.f_bavail) * qint64(facts.f_frsize);
}

} // namespace

qint64 nativeFileSystemFreeSpace(const QString &path)
{
    // Loaded once, so a probe reset by another thread cannot become null between the test and the
    // call.
    const NativeFreeSpaceProbe probe = g_probe.load();
    return probe ? probe(path) : measureFreeSpace(path);
}

void nativeSetFreeSpaceProbe(NativeFreeSpaceProbe probe)
{
    g_probe.store(probe);
}

qint64 nativeFreeDiskSpace()
{
    const qint64 free = nativeFileSystemFreeSpace(nativeSavedMoviesFolder());
    // With 150 MiB free this gives minus 50 MiB, so callers must take any negative value, not just
    // -1, as no usable room.
    return free < 0 ? -1 : free - kSystemReserve;
}

void nativeCheckStorageSpace(const char *error, char *message, int messageSize, const char *moviePath)
{
    if (error) {
        nativeCopyUtf8(QByteArray(error), message, messageSize);
        return;
    }
    const qint64 available = nativeFileSystemFreeSpace(nativeSavedMoviesFolder());
    const qint64 beyondReserve = nativeFreeDiskSpace();
    const qint64 free = available < 0 || beyondReserve < 0 ? -1 : std::max(available, beyondReserve);
    const QFileInfo movie(QString::fromUtf8(moviePath ? moviePath : ""));
    // A path that is not a regular file gives -1, which leads to the short message.
    const qint64 size = movie.isFile() ? movie.size() : -1;

    QString text;
    // The missing amount is counted from all the free space, without the reserve: 300 MiB free and
    // a movie of 500 MiB report 200 MiB.
    if (free > 0 && size > 0 && free < size) {
        //: %1 is a size ("1.5 MB"), %2 the place to free it in ("this computer's disk").
        text = QObject::tr("There's not enough storage space to save the output video. About %1 more space is "
                           "needed. \n\nYou can make more storage available by deleting items in %2.")
                   .arg(nativeSizeString(quint64(size - free)), QObject::tr("this computer's disk"));
    } else {
        text = QObject::tr("No enough storage space.");
    }
    nativeCopyUtf8(text.toUtf8(), message, messageSize);
}

QString nativeExportStorageMessage(qint64 moreBytes)
{
    if (moreBytes <= 0)
        return QObject::tr("No enough storage space.");
    //: %1 is a size ("1.5 MB"), %2 the place to free it in ("this computer's disk").
    return QObject::tr("There's not enough storage space to export the movie. About %1 more space is needed. "
                       "\n\nYou can make more storage available by deleting items in %2.")
        .arg(nativeSizeString(quint64(moreBytes)), QObject::tr("this computer's disk"));
}

QString nativeSizeString(quint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(QLocale().toString(bytes));
    // Capped before the cast, because a larger value would turn negative as qint64.
    return Util::fileSizeString(qint64(std::min<quint64>(bytes, quint64(std::numeric_limits<qint64>::max()))));
}
