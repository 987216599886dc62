#include "project/archive/projectarchiveexporter.h"

#include "project/archive/projectarchive.h"
#include "project/archive/projectarchivewriter.h"
#include "project/storage/projectname.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

// Export progress is sent at every multiple of this many bytes of one file, and once at its end.
const qint64 kProgressStep = 10 * 1048576;

// The archive is written under a temporary name of its own name and ".XXXXXX", which must fit one directory entry
// as well.
const int kMaxArchiveNameBytes = ProjectName::kMaxBytes - 7;

const QString kType = QStringLiteral("Type");
const QString kFile = QStringLiteral("File");
const QString kUrl = QStringLiteral("URL");

// The files of the project directory that may travel: regular files, not hidden, not links (a link could pull a
// file from anywhere on the machine into an archive that is then handed to others).
QStringList projectFiles(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The entry name pattern of a segment type that names external media; empty for the other types.
QString entryPattern(const QString &type)
{
    if (type == QLatin1String("IMAGE"))
        return QStringLiteral("sharingImage-%1.%2");
    if (type == QLatin1String("MOVIE"))
        return QStringLiteral("sharingMovie-%1.%2");
    if (type == QLatin1String("MUSIC"))
        return QStringLiteral("sharingMusic-%1.%2");
    return QString();
}

QString mediaKey(const SegmentPropertyMap &map)
{
    if (map.text(kType) == QLatin1String("MUSIC") && !map.contains(kFile))
        return kUrl;
    return kFile;
}

bool isExternalPath(const QString &path)
{
    return path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\'));
}

// A stored path under an earlier Documents location (the application's data moves with reinstalls): the file of
// the same name in the current one, when there is such a file; else the path as stored.
QString repairedPath(const QString &stored)
{
    if (!stored.contains(QLatin1String("/Documents/")) || QFileInfo::exists(stored))
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString candidate = documents + QLatin1Char('/') + QFileInfo(stored).fileName();
    if (!documents.isEmpty() && ProjectArchive::regularFileSize(candidate, true) >= 0)
        return candidate;
    return stored;
}

bool isUnder(const QString &path, const QString &directory)
{
    return !directory.isEmpty() && path.startsWith(directory + QLatin1Char('/'));
}

// Whether a media source may be read: a path that leads into the project directory must end inside it, so that a
// link there can never pull a file from elsewhere on the machine into the archive.
bool staysInProject(const QString &source, const QString &projectDirectory)
{
    const QString path = QDir::cleanPath(QFileInfo(source).absoluteFilePath());
    const QString real = QFileInfo(projectDirectory).canonicalFilePath();
    if (!isUnder(path, QDir::cleanPath(QFileInfo(projectDirectory).absoluteFilePath())) && !isUnder(path, real))
        return true;
    return isUnder(QFileInfo(source).canonicalFilePath(), real);
}

// Each distinct stored external path once, in project order, with its (repaired) source; the source is empty for
// a path into the project directory that a link leads out of.
QList<QPair<QString, QString>> externalSources(const SegmentPropertyMapList &maps, const QString &projectDirectory)
{
    QList<QPair<QString, QString>> sources;
    QStringList handled;
    for (const auto &map : maps) {
        if (entryPattern(map->text(kType)).isEmpty())
            continue;
        const QString stored = map->text(mediaKey(*map));
        if (!isExternalPath(stored) || handled.contains(stored))
            continue;
        handled << stored;
        const QString source = repairedPath(stored);
        if (!staysInProject(source, projectDirectory)) {
            qWarning().noquote() << "Archive export leaves out" << source << ": a link leads it out of the project";
            sources << qMakePair(stored, QString());
            continue;
        }
        sources << qMakePair(stored, source);
    }
    return sources;
}

} // namespace

ArchiveExporter::ArchiveExporter(const QString &project, const QString &folder, const QString &outputDirectory,
                                 QObject *parent)
    : QThread(parent), m_project(project), m_folder(folder), m_outputDirectory(outputDirectory)
{
    qRegisterMetaType<ArchiveExporter *>();
}

void ArchiveExporter::cancel()
{
    m_cancelled.store(true);
}

void ArchiveExporter::run()
{
    emit beforeExporting(this);
    exportArchive();
    emit afterExporting(this);
}

qint64 ArchiveExporter::totalExportSize(const QString &project, const QString &folder)
{
    SegmentPropertyMapList maps;
    if (ProjectManager::loadSegmentProperties(maps, project, folder) != 0)
        return -1;
    const QString directory = ProjectManager::projectDirectory(project, folder);
    qint64 total = 0;
    for (const QString &name : projectFiles(directory))
        total += std::max<qint64>(0, ProjectArchive::regularFileSize(directory + QLatin1Char('/') + name, false));
    for (const auto &source : externalSources(maps, directory))
        total += std::max<qint64>(0, ProjectArchive::regularFileSize(source.second, true));
    return total;
}

QString ArchiveExporter::archivePath() const
{
    const QString name = ProjectName::firstFree(
        m_project, QLatin1Char('.') + ProjectArchive::fileExtension(),
        [this](const QString &candidate) {
            const QFileInfo entry(m_outputDirectory + QLatin1Char('/') + candidate);
            return entry.exists() || entry.isSymLink();
        },
        kMaxArchiveNameBytes);
    return name.isEmpty() ? QString() : m_outputDirectory + QLatin1Char('/') + name;
}

ArchiveExporter::EntryResult ArchiveExporter::writeFileEntry(ProjectArchiveWriter &writer, const QString &source,
                                                             const QString &entryName, bool followLinks)
{
    QFile file;
    if (!ProjectArchive::openRegularFile(file, source, followLinks))
        return EntryUnreadable;
    const qint64 size = file.size();
    const ProjectArchiveWriter::Result result =
        writer.writeEntry(entryName, &file, size, [this](qint64 entryBytes, qint64 chunkBytes) {
            m_done += chunkBytes;
            if (entryBytes % kProgressStep == 0)
                emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_PROGRESS, int(m_total > 0 ? m_done * 100 / m_total : 0));
            return !m_cancelled.load();
        });
    switch (result) {
    case ProjectArchiveWriter::Written:
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_PROGRESS, int(m_total > 0 ? m_done * 100 / m_total : 0));
        return EntryWritten;
    case ProjectArchiveWriter::Stopped:
        return EntryCancelled;
    case ProjectArchiveWriter::SourceShort:
        qWarning().noquote() << "Write file error:" << source << "ended before" << size << "bytes";
        return EntryFailed;
    case ProjectArchiveWriter::WriteFailed:
        break;
    }
    qWarning().noquote() << "Write file error:" << source;
    return EntryFailed;
}

ArchiveExporter::EntryResult ArchiveExporter::writeExternalMedia(ProjectArchiveWriter &writer,
                                                                  SegmentPropertyMapList &maps)
{
    const QString directory = ProjectManager::projectDirectory(m_project, m_folder);
    QStringList given;
    for (const auto &source : externalSources(maps, directory)) {
        const QString &stored = source.first;
        if (source.second.isEmpty() || ProjectArchive::regularFileSize(source.second, true) < 0)
            continue; // missing media stays missing in the unpacked project, as it is here
        QString type;
        for (const auto &map : maps) {
            if (map->text(mediaKey(*map)) == stored && !entryPattern(map->text(kType)).isEmpty()) {
                type = map->text(kType);
                break;
            }
        }
        const QString pattern = entryPattern(type);
        const QString suffix = QFileInfo(source.second).suffix().toLower();
        QString name;
        for (int n = 1;; ++n) {
            name = pattern.arg(n).arg(suffix);
            if (!given.contains(name) && !QFileInfo::exists(directory + QLatin1Char('/') + name))
                break;
        }
        const EntryResult result = writeFileEntry(writer, source.second, name, true);
        if (result == EntryUnreadable)
            return EntryFailed;
        if (result != EntryWritten)
            return result;
        // Only "File" is rewritten, and only in segments of the type that gave the entry.
        for (const auto &map : maps) {
            const QString file = map->text(kFile);
            if (map->text(kType) == type && !file.isEmpty() && isExternalPath(file) && file == stored)
                map->setText(kFile, name);
        }
        given << name;
    }
    return EntryWritten;
}

void ArchiveExporter::exportArchive()
{
    // Named before any work: a name that cannot be made is a failure now, not after every entry was written.
    const QString path = archivePath();
    if (path.isEmpty()) {
        qWarning().noquote() << "No archive name can be made for" << m_project;
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL, QVariant());
        return;
    }
    const qint64 needed = totalExportSize(m_project, m_folder);
    if (needed < 0) {
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_PROJECT_DAMAGED, QVariant());
        return;
    }
    const QStorageInfo storage(m_outputDirectory);
    // Free space that cannot be told is not taken for enough: the whole archive then counts as missing.
    const qint64 available = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
    qDebug().noquote() << "Export archive need space: " << needed << " available space: " << available;
    if (available < 0) {
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE, QVariant(needed));
        return;
    }
    if (available <= needed) {
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE, QVariant(needed - available));
        return;
    }
    m_total = needed;
    m_done = 0;
    emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_START, QVariant());

    qDebug().noquote() << "Output archive file " + QStringLiteral("\"%1\"").arg(path);
    // Written under a temporary name beside the archive and renamed at the end: the archives list, file sharing
    // and transfers never see a half-written archive under its name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Cannot create archive" << path << file.errorString();
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL, QVariant());
        return;
    }
    auto fail = [this, &file](int message) {
        file.cancelWriting();
        emit onMessage(this, m_cancelled.load() ? int(EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER) : message, QVariant());
    };
    ProjectArchiveWriter writer(&file);
    if (!writer.writeHeader(m_project)) {
        fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED);
        return;
    }

    SegmentPropertyMapList maps;
    ProjectManager::loadSegmentProperties(maps, m_project, m_folder);

    const QString directory = ProjectManager::projectDirectory(m_project, m_folder);
    for (const QString &name : projectFiles(directory)) {
        const QString source = directory + QLatin1Char('/') + name;
        if (ProjectArchive::isExcludedEntry(name) || ProjectArchive::regularFileSize(source, false) < 1)
            continue;
        const EntryResult result = writeFileEntry(writer, source, name, false);
        if (result != EntryWritten) {
            fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED);
            return;
        }
    }
    if (writeExternalMedia(writer, maps) != EntryWritten) {
        fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED);
        return;
    }

    const QByteArray segmentList = ProjectManager::segmentListDocument(maps);
    if (segmentList.isEmpty()) {
        fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_SEGMENT_PROPERTIES_FAILED);
        return;
    }
    maps.clear();
    if (!writer.writeEntry(QStringLiteral("project.xml"), segmentList)) {
        fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED);
        return;
    }
    if (m_cancelled.load()) {
        fail(EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER);
        return;
    }
    // The explicit flush matters: a write-out that fails inside commit() itself (a full disk taking the last
    // buffered bytes) would otherwise put a truncated archive in place.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        qWarning().noquote() << "Write archive failed:" << file.errorString();
        fail(EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED);
        return;
    }
    if (!file.commit()) {
        qWarning().noquote() << "Write archive failed:" << file.errorString();
        emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED, QVariant());
        return;
    }
    emit onMessage(this, EXPORT_ARCHIVE_MSG_TYPE_COMPLETE, path);
}
