#pragma once

#include "project/storage/projectmanager.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <atomic>

class ProjectArchiveWriter;

// Writes one stored project, with every media file its segments use from outside its directory, into a new
// archive file, on a thread of its own, and reports every step by onMessage. The archive is written under a
// temporary name and appears under its own name only when it is whole: a failed, cancelled or interrupted export
// leaves no file. Only regular files travel: links, devices and FIFOs in the project directory are left out, and
// a segment's media path into the project directory is never followed out of it through a link.
//
// Threads: constructed and started by its owner's thread; run(), onMessage, beforeExporting and afterExporting
// on the exporter's thread (a direct connection to beforeExporting runs there, before anything is read, and may
// still change the project's files); cancel() from any thread. The owner connects finished to deleteLater.
class ArchiveExporter : public QThread
{
    Q_OBJECT

public:
    enum Export_Archive_Message_Id {
        EXPORT_ARCHIVE_MSG_TYPE_START = 1,
        EXPORT_ARCHIVE_MSG_TYPE_PROGRESS = 2,         // data: int percent
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL = 3,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_PROJECT_DAMAGED = 4,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE = 5, // data: qint64 bytes missing
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED = 6,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_SEGMENT_PROPERTIES_FAILED = 7,
        EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER = 8,
        EXPORT_ARCHIVE_MSG_TYPE_COMPLETE = 100        // data: the archive's full path
    };
    Q_ENUM(Export_Archive_Message_Id)

    // project: the project directory's name; folder: its folder in the projects tree (empty at the top);
    // outputDirectory: where the archive is made.
    ArchiveExporter(const QString &project, const QString &folder, const QString &outputDirectory,
                    QObject *parent = nullptr);

    QString projectName() const { return m_project; }
    QString folder() const { return m_folder; }

    // Bytes the archive will take at most: every file of the project directory plus each external media file
    // once; -1 when the project's segment list cannot be read. Any thread.
    static qint64 totalExportSize(const QString &project, const QString &folder);

public slots:
    // Any thread. Looked at after every chunk: a cancelled export ends with message 8 and leaves no file.
    void cancel();

signals:
    void onMessage(ArchiveExporter *exporter, int message, QVariant data);
    void beforeExporting(ArchiveExporter *exporter);
    void afterExporting(ArchiveExporter *exporter);

protected:
    void run() override;

private:
    enum EntryResult { EntryWritten, EntryUnreadable, EntryFailed, EntryCancelled };

    void exportArchive();
    // The archive's path: name.ext, else the first free "name (n).ext" in the output directory, the name shortened
    // so that the file name (and the writer's temporary one) fits; empty when none can be made.
    QString archivePath() const;
    // Project-directory files are taken only as they are (followLinks false); external media are what the user
    // chose, and a media library may well hand them out through links.
    EntryResult writeFileEntry(ProjectArchiveWriter &writer, const QString &source, const QString &entryName,
                               bool followLinks);
    // Writes each external media file once under its new name and rewrites the segments that name it.
    EntryResult writeExternalMedia(ProjectArchiveWriter &writer, SegmentPropertyMapList &maps);

    QString m_project;
    QString m_folder;
    QString m_outputDirectory;
    std::atomic<bool> m_cancelled{false};
    qint64 m_total = 0;
    qint64 m_done = 0;
};

Q_DECLARE_METATYPE(ArchiveExporter *)
