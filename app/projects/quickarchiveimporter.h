#pragma once

#include "project/archive/projectarchiveimporter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

// The archive import for the interface (QML type "ArchiveImporter"): starts one ArchiveImporter for an archive file
// and forwards its messages, and lets the interface cancel it. The output directory must be the projects directory
// or a real directory of the projects tree; any other starts no worker: the front reports
// IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL with the refusal as its data, then finished, after the call has returned.
// What the archive holds is confined by the importer itself (names, paths, a staged directory).
//
// GUI thread. Destroying the front while its worker runs cancels the worker and waits for it.
class QuickArchiveImporter : public QObject
{
    Q_OBJECT

public:
    enum Import_Archive_Message_Id {
        IMPORT_ARCHIVE_MSG_TYPE_START = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_START,
        IMPORT_ARCHIVE_MSG_TYPE_PROGRESS = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_PROGRESS,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_FILE_NOT_FOUND = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_FILE_NOT_FOUND,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_OPEN_FILE = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_OPEN_FILE,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_MAGIC_CODE_WRONG = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_MAGIC_CODE_WRONG,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_VERSION_NUMBER_WRONG =
            ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_VERSION_NUMBER_WRONG,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_GET_PROJECT_NAME =
            ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_GET_PROJECT_NAME,
        IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_CREATE_DIR = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_CANNOT_CREATE_DIR,
        IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER,
        IMPORT_ARCHIVE_MSG_TYPE_COMPLETE = ArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_COMPLETE
    };
    Q_ENUM(Import_Archive_Message_Id)

    explicit QuickArchiveImporter(QObject *parent = nullptr);
    ~QuickArchiveImporter() override;

public slots:
    // archiveFile: a path or a "file://" URL.
    void importProject(const QString &archiveFile, const QString &outputDirectory);
    // Cancels the running import (it then ends with IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER and leaves nothing).
    void cancel();

signals:
    void message(ArchiveImporter *importer, int message, QVariant data);
    void finished();

private:
    QPointer<ArchiveImporter> m_worker;
};
