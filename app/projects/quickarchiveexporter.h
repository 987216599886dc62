#pragma once

#include "project/archive/projectarchiveexporter.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <atomic>

class AssetVideoFetcher;

// The archive export for the interface (QML type "ArchiveExporter"): starts one ArchiveExporter for a stored project
// of the tree, forwards its messages, and lets the interface cancel it. Before anything is read for the archive,
// library videos that a segment names by a path that no longer opens are fetched again through the video fetcher,
// so that they can travel in the archive; a fetch that fails is reported by a text message and leaves that media
// out.
//
// A project name or folder the name gate refuses, or a project that is not a real directory of the projects tree,
// starts no worker: the front reports EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL with the refusal as its data, then
// finished, after the call has returned.
//
// Threads: made and used on the GUI thread. onExportingBegan runs on the exporter's thread (a direct connection) and
// waits there, at most ten minutes, until every fetch it queued on the GUI thread has reported;
// onFetchVideoAssetPathComplete runs on the GUI thread. The segment maps of the fetch phase are guarded by their
// own lock. Destroying the front while its worker runs cancels the worker and waits for it.
class QuickArchiveExporter : public QObject
{
    Q_OBJECT

public:
    enum Export_Archive_Message_Id {
        EXPORT_ARCHIVE_MSG_TYPE_START = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_START,
        EXPORT_ARCHIVE_MSG_TYPE_PROGRESS = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_PROGRESS,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_PROJECT_DAMAGED = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_PROJECT_DAMAGED,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE =
            ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_NOT_ENOUGH_SPACE,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED =
            ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_FILE_FAILED,
        EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_SEGMENT_PROPERTIES_FAILED =
            ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_WRITE_SEGMENT_PROPERTIES_FAILED,
        EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER,
        EXPORT_ARCHIVE_MSG_TYPE_COMPLETE = ArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE
    };
    Q_ENUM(Export_Archive_Message_Id)

    explicit QuickArchiveExporter(QObject *parent = nullptr);
    ~QuickArchiveExporter() override;

    Q_INVOKABLE QString getProject() const { return m_project; }
    Q_INVOKABLE QString getFolder() const { return m_folder; }

public slots:
    void exportProject(const QString &project, const QString &folder);
    // Cancels the running export (it then ends with EXPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER and leaves no file).
    void cancel();
    void onExportingBegan(ArchiveExporter *exporter);
    void onFetchVideoAssetPathComplete(const QString &path, const QString &videoId, int segId, int error);

signals:
    void message(ArchiveExporter *exporter, int message, QVariant data);
    void finished();
    void showProgressHUD(const QString &message, float progress);
    void hideProgressHUD();
    void showTextMessage(const QString &message);

private:
    AssetVideoFetcher *m_fetcher;
    QMutex m_mapsLock;
    SegmentPropertyMapList m_maps;
    bool m_changed = false;
    // Fetches queued and not yet reported; the fetch phase ends at 0.
    std::atomic<int> m_pendingFetches{0};
    // Set by cancel and by the destructor: the fetch phase stops waiting.
    std::atomic<bool> m_stopFetching{false};
    QString m_project;
    QString m_folder;
    QPointer<ArchiveExporter> m_worker;
};
