/*
 * Translates between the file reference a segment stores and a full path on disk. A file directly
 * inside the project directory is stored by its bare name and joined to that directory again when
 * read, so the reference survives a move of the project. The segment functions fetch the property
 * and the listener's project directory, then leave the work to storedForm and resolve.
 */
#include "project/segments/segmentmediafile.h"

#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SegmentMediaFile {

// An empty string counts as bare too, so resolve tests for emptiness first.
bool isBareName(const QString &stored)
{
    return !stored.contains(QLatin1Char('/')) && !stored.contains(QLatin1Char('\\'));
}

QString storedForm(const QString &path, const QString &projectDirectory)
{
    if (projectDirectory.isEmpty() || !path.startsWith(projectDirectory))
        return path;
    const QString rest = path.mid(projectDirectory.size());
    // For the directory "/p/a", "/p/a/x.png" becomes "x.png". "/p/ab/x.png" shares the prefix but
    // leaves "b/x.png", without a leading slash, and stays whole, as does "/p/a/sub/x.png".
    if (rest.size() < 2 || rest.at(0) != QLatin1Char('/'))
        return path;
    const QString name = rest.mid(1);
    return isBareName(name) ? name : path;
}

QString resolve(const QString &stored, const QString &projectDirectory, Rerooting rerooting)
{
    if (stored.isEmpty())
        return QString();
    if (isBareName(stored))
        return projectDirectory.isEmpty() ? QString() : projectDirectory + QLatin1Char('/') + stored;
    if (rerooting == Rerooting::Documents && stored.contains(QLatin1String("/Documents/"))
        && !QFileInfo::exists(stored)) {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Only the file name is carried over: "/old/Documents/sub/x.png" is looked for directly in
        // the current documents folder.
        const QString candidate = documents + QLatin1Char('/') + QFileInfo(stored).fileName();
        if (!documents.isEmpty() && QFileInfo::exists(candidate))
            return candidate;
    }
    return stored;
}

QString displayName(const QString &stored)
{
    if (stored.isEmpty() || isBareName(stored))
        return stored;
    return QFileInfo(stored).fileName();
}

bool isReadableLocalFile(const QString &path)
{
    // A leading colon marks a Qt resource, which is not a file on disk.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return false;
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isReadable();
}

bool liesInDirectory(const QString &path, const QString &directory)
{
    if (path.isEmpty() || directory.isEmpty())
        return false;
    const QFileInfo file(path);
    // Canonical paths resolve symbolic links and are empty for missing files, so a link is judged
    // by its target. Only direct children match, not files in subdirectories.
    const QString canonicalFile = file.canonicalFilePath();
    const QString canonicalDirectory = QDir(directory).canonicalPath();
    if (canonicalFile.isEmpty() || canonicalDirectory.isEmpty() || !QFileInfo(canonicalFile).isFile())
        return false;
    return QFileInfo(canonicalFile).absolutePath() == canonicalDirectory;
}

static QString projectDirectoryOf(const Segment *segment)
{
    // Without a listener the directory is empty: full paths are then stored unchanged, and bare
    // names resolve to nothing.
    return segment->listener() ? segment->listener()->projectDirectory() : QString();
}

void setSegmentFile(Segment *segment, const QString &path)
{
    Segment::setStringProperty(segment->properties(), SegmentKeys::File,
                               storedForm(path, projectDirectoryOf(segment)));
}

QString segmentFilePath(const Segment *segment, Rerooting rerooting)
{
    return segmentFilePath(segment, Segment::stringProperty(segment->properties(), SegmentKeys::File, QString()),
                           rerooting);
}

QString segmentFilePath(const Segment *segment, const QString &stored, Rerooting rerooting)
{
    return resolve(stored, projectDirectoryOf(segment), rerooting);
}

double timeStampFromFile(Segment *segment, const QString &path, bool *filled)
{
    // Names the base class explicitly, so an override in a derived kind is not called. Zero means
    // no time is stored yet.
    const double stored = segment->Segment::timeStamp();
    if (stored != 0)
        return stored;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return 0;
    const double modified = double(info.lastModified().toMSecsSinceEpoch());
    // Stores the file's modification time in milliseconds, so later calls return it without
    // looking at the file. Only this path writes to filled, so the caller must set it to false
    // beforehand.
    Segment::setDoubleProperty6(segment->properties(), SegmentKeys::TimeStamp, modified);
    *filled = true;
    return modified;
}

} // namespace SegmentMediaFile
