/*
 * Turns an archive file into a finished project directory. run() normalizes the path and hands
 * over to importArchive(), which checks the file and the free space, has a ProjectArchiveReader
 * parse the header, lets extractEntries() unpack into a staging directory, then picks the final
 * name, settles the segment list and renames. The order matters: the media paths are confined to
 * the final directory, so its name must be known before the list is settled, and the list must be
 * settled before the rename makes the project visible. The atomic cancel flag is the one member
 * another thread may write during the run.
 */
#include "project/archive/projectarchiveimporter.h"

#include "project/archive/importedmediapaths.h"
#include "project/archive/projectarchivereader.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectname.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// An import that ends within this time still shows its progress for this long before the final message.
const int kMinimumDurationMs = 1000;

} // namespace

// Nothing is checked or opened here; a bad path is reported by message once the thread runs.
ArchiveImporter::ArchiveImporter(const QString &archiveFile, const QString &outputDirectory, QObject *parent)
    : QThread(parent), m_archiveFile(archiveFile), m_outputDirectory(outputDirectory)
{
    // A queued connection stores the signal's arguments, so the pointer type of onMessage must be
    // registered before the first emit from the importer's thread.
    qRegisterMetaType<ArchiveImporter *>();
}

ArchiveImporter::~ArchiveImporter()
{
    qDebug() << "ArchiveImporter deleted";
}

// Only raises the flag, which is never lowered again. The thread notices it at the next chunk or
// entry, so messages may still arrive after this call, and a cancel made after the check that
// follows unpacking has no effect.
void ArchiveImporter::cancel()
{
    m_cancelled.store(true);
}

QString ArchiveImporter::uniqueDirectoryName(const QString &name, const QString &directory)
{
    return ProjectName::firstFreeIn(directory, name);
}

void ArchiveImporter::run()
{
    if (m_archiveFile.startsWith(QLatin1String("file://")))
        m_archiveFile = QUrl(m_archiveFile).toLocalFile();
    importArchive();
}

// Alternates readEntryHeader() and copyEntryContent() until the reader reports the end. True means
// that nothing went wrong, not that everything was unpacked: a stop also returns true, so the
// caller must look at its own cancel flag before using the directory.
bool ArchiveImporter::extractEntries(ProjectArchiveReader &reader, const QString &directory,
                                     const ChunkCallback &afterChunk, const std::atomic<bool> *cancelled,
                                     QString *error)
{
    Q_ASSERT(error);
    for (;;) {
        const ProjectArchiveReader::Status status = reader.readEntryHeader();
        if (status == ProjectArchiveReader::EndOfArchive)
            return true;
        if (status != ProjectArchiveReader::Ok) {
            *error = reader.errorText();
            return false;
        }
        const QString name = reader.entryFileName();
        qDebug().noquote() << "Create media file name: " + QStringLiteral("\"%1\"").arg(name)
                           << " size: " << reader.entrySize();
        QFile file;
        // An empty name marks an entry the reader would not accept as a file name. The file stays
        // closed, but the content is still read below with no output, because the next header
        // begins right after it.
        if (name.isEmpty()) {
            qWarning().noquote() << "Archive entry refused, not a file name:" << reader.rawEntryName().toHex();
        } else {
            file.setFileName(directory + QLatin1Char('/') + name);
            // With Truncate, a later entry of the same name replaces the earlier one.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                *error = QStringLiteral("\"%1\" cannot be created: %2").arg(name, file.errorString());
                return false;
            }
        }
        const ProjectArchiveReader::CopyResult copied =
            reader.copyEntryContent(file.isOpen() ? &file : nullptr, afterChunk);
        if (copied == ProjectArchiveReader::CopyStopped)
            return true;
        if (copied != ProjectArchiveReader::Copied) {
            *error = reader.errorText();
            return false;
        }
        // The last bytes may still sit in the buffer: a full disk shows only here.
        if (file.isOpen() && (!file.flush() || file.error() != QFileDevice::NoError)) {
            *error = QStringLiteral("\"%1\" cannot be written: %2").arg(name, file.errorString());
            return false;
        }
        file.close();
        if (cancelled && cancelled->load())
            return true;
    }
}

// When both forms were unpacked, "project.xml" wins and the property list is not looked at. Runs
// while the files still lie in staging, so it reads and writes in directory but judges media paths
// against finalDirectory: the staging name is gone after the rename, and paths built on it would
// lead nowhere.
bool ArchiveImporter::settleSegmentList(const QString &directory, const QString &finalDirectory, QString *error)
{
    const QString xml = directory + QStringLiteral("/project.xml");
    SegmentPropertyMapList maps;
    if (QFileInfo::exists(xml)) {
        QString why;
        if (ProjectManager::readSegmentList(xml, maps, &why) != 0) {
            *error = QStringLiteral("The archive is damaged: its segment list cannot be read (%1)").arg(why);
            return false;
        }
    } else {
        // An archive of an earlier version carries the property-list form only.
        bool migrated = false;
        QString why;
        if (!ProjectLoader::convertLegacyProject(directory + QStringLiteral("/project.plist"), xml, &maps, &migrated,
                                                 &why)) {
            *error = QStringLiteral("The archive is damaged: its project of the earlier format cannot be "
                                    "converted (%1)").arg(why);
            return false;
        }
    }
    // The list is written back only when confine() reports changes; otherwise the file stays
    // exactly as it was unpacked or converted.
    if (ImportedMediaPaths::confine(maps, finalDirectory) > 0 && ProjectManager::writeSegmentList(xml, maps) != 0) {
        *error = QStringLiteral("\"project.xml\" cannot be written");
        return false;
    }
    return true;
}

// Every way out emits one closing message and returns. Endings met before the START message come
// without it, so a receiver must not rely on START to have been seen.
void ArchiveImporter::importArchive()
{
    const QFileInfo archive(m_archiveFile);
    if (!archive.isFile()) {
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_FILE_NOT_FOUND, QVariant());
        return;
    }
    // The archive's own size serves as the estimate of the space needed, and later as the 100
    // percent of the progress.
    const qint64 needed = archive.size();
    const QStorageInfo storage(m_outputDirectory);
    // Free space that cannot be told is not taken for enough: the whole archive then counts as missing.
    const qint64 available = storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
    qDebug().noquote() << "Import archive need space: " << needed << " available space: " << available;
    if (available < 0) {
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE, QVariant(needed));
        return;
    }
    // With 500 bytes needed and 300 available, the message carries 200.
    if (available <= needed) {
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE, QVariant(needed - available));
        return;
    }
    m_done = 0;
    m_total = needed;
    emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_START, QVariant());

    QFile file(m_archiveFile);
    if (!file.open(QIODevice::ReadOnly)) {
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_OPEN_FILE, QVariant());
        return;
    }
    // The reader works on file through a plain pointer, so file must stay open until the last
    // entry is copied and must outlive the reader's use.
    ProjectArchiveReader reader(&file);
    switch (reader.readHeader()) {
    case ProjectArchiveReader::Ok:
        break;
    case ProjectArchiveReader::NotAnArchive:
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_MAGIC_CODE_WRONG, QVariant());
        return;
    case ProjectArchiveReader::TooNew:
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_VERSION_NUMBER_WRONG, QVariant());
        return;
    // Reached when the header is cut short after its magic or its project name is unusable; the
    // log has the exact reason.
    default:
        qWarning().noquote() << "Import archive refused:" << reader.errorText();
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_GET_PROJECT_NAME, QVariant());
        return;
    }
    const QString projectName = reader.projectName();
    qDebug().noquote() << "Import project name: " + projectName;

    // Built under a hidden name (the projects tree does not list hidden entries) and renamed into place whole.
    QTemporaryDir staging(m_outputDirectory + QStringLiteral("/.import-XXXXXX"));
    if (!staging.isValid()) {
        qWarning().noquote() << "Import archive cannot create a directory in" << m_outputDirectory;
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_CREATE_DIR, QVariant());
        return;
    }
    QElapsedTimer clock;
    clock.start();

    // Called on this thread after each chunk. Only entry content is counted, while the total also
    // includes headers, so the percentage stays a little below 100: 900 content bytes in an
    // archive of 1000 end at 90. Returning false makes the copy stop.
    const ChunkCallback progress = [this](qint64 chunk) {
        m_done += chunk;
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_PROGRESS, int(m_total > 0 ? m_done * 100 / m_total : 0));
        return !m_cancelled.load();
    };
    QString error;
    bool extracted = extractEntries(reader, staging.path(), progress, &m_cancelled, &error);
    file.close();
    // The pause is added to the time already spent: unpacking in 200 ms ends after about 1200 ms.
    // It comes before the cancel check, so a cancel during the pause still counts, and failed
    // imports wait as well.
    if (clock.elapsed() < kMinimumDurationMs)
        QThread::msleep(kMinimumDurationMs);

    // The staging directory removes itself with everything in it on every way out but the rename.
    if (m_cancelled.load()) {
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER, QVariant());
        return;
    }
    // The name is chosen at the end, so that a project made meanwhile under the same name is not taken.
    const QString target = m_outputDirectory + QLatin1Char('/') + uniqueDirectoryName(projectName, m_outputDirectory);
    // Skipped after a failed extraction, so that error keeps the first reason.
    if (extracted)
        extracted = settleSegmentList(staging.path(), target, &error);
    if (!extracted) {
        qWarning().noquote() << "Import archive failed:" << error;
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL, error);
        return;
    }
    // Staging was made inside the output directory, so this is a rename between neighbours and not
    // a copy. On failure auto-removal is still on and staging is cleaned up.
    if (!QDir().rename(staging.path(), target)) {
        qWarning().noquote() << "Import archive cannot create" << target;
        emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_CREATE_DIR, QVariant());
        return;
    }
    // Must follow the successful rename: the files now belong to the project, and the destructor
    // has nothing left to remove.
    staging.setAutoRemove(false);
    // QTemporaryDir makes its directory for its owner alone; a project directory is an ordinary one.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Set before COMPLETE is emitted and on no other path, so an empty value means that no project
    // was made.
    m_projectDirectory = QFileInfo(target).absoluteFilePath();
    emit onMessage(this, IMPORT_ARCHIVE_MSG_TYPE_COMPLETE, QVariant());
}
