#pragma once

#include <QAbstractListModel>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QVector>

#include <atomic>
#include <memory>

// The files of one directory of the application (QML type "LocalFilesModel"; by default the working directory,
// where files handed to the application land), newest first, filtered by a media class ("image/*", "video/*",
// "audio/*" by MIME type) or by space-separated name patterns (wildcards, any letter case), and narrowed by search
// words: a file stays when its name holds at least one of them, or every one with matchAllKeywords, any letter case.
//
// Thumbnails and media durations are made lazily, for the rows a view asks for, by LocalThumbnailLoadingTask jobs
// on the global thread pool (a 130-pixel edge); archives and fonts show placeholders and start no job. Thumbnails
// and durations belong to the entries, not the rows, so they survive a change of the search words. A rescan drops
// every job started before it; a job never touches a model that is gone (the model's destructor waits for the one
// delivering at that moment, later ones find it gone), and a completion lands only on the row that still shows the
// file it was made for.
//
// Threads: GUI thread, but for the jobs, which read thumbnails under the picture lock and report through the queued
// thumbnailLoadCompleted.
class LocalFilesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory NOTIFY directoryChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString searchKeywords READ searchKeywords WRITE setSearchKeywords NOTIFY searchKeywordsChanged)
    Q_PROPERTY(bool matchAllKeywords READ matchAllKeywords WRITE setMatchAllKeywords NOTIFY matchAllKeywordsChanged)

public:
    // dateTime is the modification date as text (Util::dateString); modified the modification time itself, for
    // rows that show the time of day too.
    enum Roles { NameRole = Qt::UserRole, PathRole, SizeRole, DateTimeRole, ImgRole, DurationRole, ModifiedRole };

    explicit LocalFilesModel(QObject *parent = nullptr);
    ~LocalFilesModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString directory() const { return m_directory; }
    void setDirectory(const QString &directory);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    QString searchKeywords() const { return m_searchKeywords; }
    void setSearchKeywords(const QString &keywords);
    bool matchAllKeywords() const { return m_matchAllKeywords; }
    void setMatchAllKeywords(bool all);

    // Whether row still shows the file at path without its thumbnail. Any thread (under the picture lock).
    bool needsThumbnail(int row, const QString &path) const;
    // Jobs started so far; for tests and the benchmark.
    int startedTaskCount() const { return m_taskCounter.load(); }

    // What the jobs share with the model, so that it outlives the model.
    struct TaskGate
    {
        QMutex lock;
        LocalFilesModel *model = nullptr; // null once the model is gone; read and cleared under the lock
        std::atomic<int> cancelMark{0};   // jobs numbered at or below it are dropped
    };

public slots:
    void refresh();
    void deleteFileAtIndex(int index);
    QString getFullPathAtIndex(int index) const;
    QImage getImageAtIndex(int index) const;
    double getDurationAtIndex(int index) const;
    bool isArchiveFileAtIndex(int index) const;
    bool isFontFileAtIndex(int index) const;
    void onThumbnailLoadCompleted(const QImage &image, double duration, int row, const QString &path);

signals:
    void directoryChanged();
    void filterChanged();
    void searchKeywordsChanged();
    void matchAllKeywordsChanged();
    // A job's result for the row it was made for, and the file it was made for.
    void thumbnailLoadCompleted(const QImage &image, double duration, int row, const QString &path);

private:
    void rescan();
    void rebuildVisibleEntries();
    // The rows again from the entries (no rescan), inside a model reset.
    void resetVisibleEntries();
    int entryOfRow(int row) const;
    QImage thumbnailOfRow(int row) const;
    QImage placeholder(int which) const;

    QString m_directory;
    QString m_filter;
    QString m_searchKeywords;
    bool m_matchAllKeywords = false;

    QVector<QFileInfo> m_entries;
    // The entries' absolute paths, made on the GUI thread: what the jobs compare with (a file information fills
    // its caches lazily, even in its const calls).
    QVector<QString> m_paths;
    QVector<int> m_rowMap;
    mutable QVector<QImage> m_thumbnails;
    QVector<double> m_durations;
    mutable QMutex m_pictureLock;
    mutable QMutex m_durationLock;
    mutable std::atomic<int> m_taskCounter{0};
    mutable QImage m_placeholders[3];
    std::shared_ptr<TaskGate> m_gate;
};
