#pragma once

#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <functional>

class ProjectArchiveReader;

// Unpacks one project archive into a new project directory, on a thread of its own, and reports every step by
// onMessage. The directory is built under a hidden staging name and renamed into place only when the whole
// archive has been read: a cancelled, damaged or truncated archive, or a disk that fills up, leaves nothing, and
// the message of a damaged one says so. Before the rename the segment list is settled: an archive of an earlier
// version that carries only "project.plist" is converted (and migrated) into "project.xml", and media paths that
// do not name a file of the new project are cleared (ImportedMediaPaths).
//
// Threads: constructed and started by its owner's thread; run() and onMessage on the importer's thread; cancel()
// from any thread. The owner connects finished to deleteLater and must not destroy the importer while it runs.
class ArchiveImporter : public QThread
{
    Q_OBJECT

public:
    enum Import_Archive_Message_Id {
        IMPORT_ARCHIVE_MSG_TYPE_START = 1,
        IMPORT_ARCHIVE_MSG_TYPE_PROGRESS = 2,               // data: int percent
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL = 3,          // data: the reason (damaged archive, failed write)
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_FILE_NOT_FOUND = 4,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE = 5, // data: qint64 bytes missing
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_OPEN_FILE = 6,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_MAGIC_CODE_WRONG = 7,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_VERSION_NUMBER_WRONG = 8,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_GET_PROJECT_NAME = 9,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_CREATE_DIR = 10,
        IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER = 11,
        IMPORT_ARCHIVE_MSG_TYPE_COMPLETE = 100
    };
    Q_ENUM(Import_Archive_Message_Id)

    // archiveFile: a path or a "file://" URL. outputDirectory: where the project directory is made.
    ArchiveImporter(const QString &archiveFile, const QString &outputDirectory, QObject *parent = nullptr);
    ~ArchiveImporter() override;

    // name itself when nothing of that name is in directory, else the first free "name (n)" (file or directory,
    // links included), the name shortened so that the number fits (ProjectName::firstFreeIn). Any thread.
    static QString uniqueDirectoryName(const QString &name, const QString &directory);

    // Unpacks the entries that follow a header reader has read into directory (which exists), calling afterChunk
    // after each chunk with its size (false stops, as does cancelled after an entry). False with error set when
    // the archive is damaged or a file cannot be written; what was made in directory then stays for the caller to
    // remove. Any thread.
    using ChunkCallback = std::function<bool(qint64 chunkBytes)>;
    static bool extractEntries(ProjectArchiveReader &reader, const QString &directory, const ChunkCallback &afterChunk,
                               const std::atomic<bool> *cancelled, QString *error);

    // The directory made by a completed import (absolute path); empty before and after any other ending. Read
    // after the thread has finished.
    QString projectDirectory() const { return m_projectDirectory; }

public slots:
    // Any thread. Looked at after every chunk and every entry.
    void cancel();

signals:
    void onMessage(ArchiveImporter *importer, int message, QVariant data);

protected:
    void run() override;

private:
    void importArchive();
    // Reads (or converts) the segment list unpacked into directory and confines its media paths to
    // finalDirectory, where the project will live; false with error set when there is no usable segment list.
    static bool settleSegmentList(const QString &directory, const QString &finalDirectory, QString *error);

    QString m_archiveFile;
    QString m_outputDirectory;
    QString m_projectDirectory;
    std::atomic<bool> m_cancelled{false};
    qint64 m_done = 0;
    qint64 m_total = 0;
};

Q_DECLARE_METATYPE(ArchiveImporter *)
