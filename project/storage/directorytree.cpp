/*
 * Walks directory trees recursively to copy, measure and remove them, and resolves paths to tell
 * whether one lies within another. A copy passes all its checks first, then fills a staging
 * directory through copyTree and copyFile, and only a rename makes it visible under the target
 * name. Copying and measuring share one listing, so the measured size matches what is copied;
 * removal uses a wider listing that includes hidden entries. Links are tested before anything else
 * about an entry, because the other file tests follow them.
 */
#include "project/storage/directorytree.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUuid>

namespace {

// Visible files, directories and links, by name ignoring case; "." and ".." never.
QFileInfoList visibleEntries(const QString &directory)
{
    return QDir(directory).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// State of one copy, passed by reference through the recursion so that done adds up over all
// files. It refers to the caller's progress function, which must outlive the run.
struct CopyRun
{
    qint64 total;
    qint64 done;
    const DirectoryTree::Progress &progress;
};

// On failure a partly written file may remain; copyStaged then removes the whole staging
// directory.
bool copyFile(const QFileInfo &source, const QString &destination, CopyRun &run)
{
    QFile in(source.absoluteFilePath());
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // Pieces of 1 MiB keep memory flat for movies of any size and give the progress something to report.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        // A negative count is a read error and 0 is the end of the file. Taking both as the end
        // would pass off a truncated file as complete. A file of 2.5 MiB gives pieces of 1, 1 and
        // 0.5 MiB, then 0.
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            return false;
        run.done += got;
        if (run.progress)
            run.progress(run.done, run.total);
    }
    // QFile buffers writes, so a full disk may show only here or on closing. Both are checked
    // before the file counts as copied.
    if (!out.flush())
        return false;
    out.close();
    if (out.error() != QFileDevice::NoError)
        return false;
    const QFile::Permissions permissions = out.permissions();
    if (!(permissions & QFile::WriteOwner))
        out.setPermissions(permissions | QFile::WriteOwner);
    return true;
}

bool copyTree(const QString &source, const QString &destination, CopyRun &run)
{
    // mkdir fails when the directory exists, so a copy is never merged into old content.
    if (!QDir().mkdir(destination))
        return false;
    for (const QFileInfo &entry : visibleEntries(source)) {
        const QString to = destination + QLatin1Char('/') + entry.fileName();
        // Must come before isDir() and isFile(), which would answer for the link's target.
        if (entry.isSymLink()) {
            qDebug().noquote() << "Copy leaves out the link" << entry.absoluteFilePath();
            continue;
        }
        if (entry.isDir()) {
            if (!copyTree(entry.absoluteFilePath(), to, run))
                return false;
        } else if (entry.isFile()) {
            if (!copyFile(entry, to, run))
                return false;
        }
    }
    return true;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool DirectoryTree::copyStaged(const QString &source, const QString &target, QString *error,
                               const Progress &progress, const std::function<bool(const QString &)> &prepare)
{
    const QFileInfo sourceInfo(source);
    // isDir() is true for a link to a directory, so links need their own test.
    if (!sourceInfo.isDir() || sourceInfo.isSymLink()) {
        setError(error, QStringLiteral("The source is not a directory"));
        return false;
    }
    const QFileInfo targetInfo(target);
    // exists() is false for a broken link, hence the link test first. Hidden and system entries
    // count as content: a directory that holds only a marker file is not empty, and rmdir below
    // would fail on it.
    if (targetInfo.isSymLink()
        || (targetInfo.exists() && (!targetInfo.isDir() || !QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden
                                                                                   | QDir::System
                                                                                   | QDir::NoDotAndDotDot)))) {
        setError(error, QStringLiteral("The target already exists"));
        return false;
    }
    // A target on disk cannot lie inside a resource path, so only real directories are compared.
    if (!source.startsWith(QLatin1Char(':')) && isInside(target, source)) {
        setError(error, QStringLiteral("A directory cannot be copied into itself"));
        return false;
    }
    const QString parent = targetInfo.absolutePath();
    if (!QFileInfo(parent).isDir()) {
        setError(error, QStringLiteral("The target's directory does not exist"));
        return false;
    }
    // This is also the total that progress is measured against.
    const qint64 bytes = size(source);
    const QStorageInfo storage(parent);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes) {
        setError(error, QStringLiteral("Not enough free space: %1 bytes needed, %2 available")
                            .arg(bytes)
                            .arg(storage.bytesAvailable()));
        return false;
    }

    // Hidden, and short whatever the target is called: a target name near the length limit still gets its copy.
    const QString staging = parent + QStringLiteral("/.partial-") + QUuid::createUuid().toString(QUuid::Id128);
    // The staging name has a fixed length of 41 characters: 9 for the prefix and 32 hexadecimal
    // digits. It lies in the target's own directory, so the final step is a rename and not another
    // copy.
    CopyRun run{bytes, 0, progress};
    bool ok = copyTree(source, staging, run);
    if (!ok)
        setError(error, QStringLiteral("Copying failed"));
    if (ok && prepare && !prepare(staging)) {
        setError(error, QStringLiteral("The copy cannot be completed"));
        ok = false;
    }
    // rmdir removes only an empty directory, so anything put into the target since the check above
    // is kept and the copy fails instead.
    if (ok && targetInfo.exists() && !QDir().rmdir(target)) {
        setError(error, QStringLiteral("The target cannot be replaced"));
        ok = false;
    }
    if (ok && !QDir().rename(staging, target)) {
        setError(error, QStringLiteral("The copy cannot be put in place"));
        ok = false;
    }
    // Also right when the staging directory was never made, since remove() counts a missing path
    // as removed.
    if (!ok)
        remove(staging);
    return ok;
}

qint64 DirectoryTree::size(const QString &path)
{
    qint64 total = 0;
    for (const QFileInfo &entry : visibleEntries(path)) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            total += size(entry.absoluteFilePath());
        else if (entry.isFile())
            total += entry.size();
    }
    return total;
}

bool DirectoryTree::remove(const QString &path)
{
    const QFileInfo info(path);
    // Comes before the existence test, because a broken link reports that it does not exist and
    // would otherwise be left behind.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(path);
    // A failed entry does not stop the loop; as much as possible is removed and the failure is
    // reported at the end.
    bool ok = true;
    // Hidden and system entries must be listed too, or they would stay and make the final rmdir
    // fail.
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (!remove(entry.absoluteFilePath()))
            ok = false;
    }
    return QDir().rmdir(path) && ok;
}

bool DirectoryTree::isInside(const QString &inner, const QString &outer)
{
    // An outer directory that does not exist has no canonical path and contains nothing.
    const QString realOuter = QFileInfo(outer).canonicalFilePath();
    if (realOuter.isEmpty())
        return false;
    // Resolve the deepest existing part of inner, then put back the part that does not exist yet.
    QString existing = QFileInfo(inner).absoluteFilePath();
    QString rest;
    // For /p/A/new/x with only /p/A existing, rest grows to "/x" and then "/new/x", and existing
    // ends as /p/A. Reaching a path that is its own parent means nothing of it exists.
    while (!QFileInfo::exists(existing)) {
        const QFileInfo info(existing);
        rest = QLatin1Char('/') + info.fileName() + rest;
        const QString parent = info.absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    const QString realInner = QFileInfo(existing).canonicalFilePath() + rest;
    // The added slash keeps a sibling with the same beginning out: /p/AB is not inside /p/A.
    return realInner == realOuter || realInner.startsWith(realOuter + QLatin1Char('/'));
}
