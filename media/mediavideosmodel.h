#pragma once

#include "media/mediaalbumsmodel.h"
#include "media/mediaassetsobserver.h"

#include <QHash>
#include <QSet>

// The QML type "MediaVideosModel": the videos of one photo-library album, newest first, one row per video with
// its local identifier ("id"; "path" always empty), its length in seconds ("duration") and its date in seconds
// since 1970 ("date"); and the resolution of a video to a readable file, with its progress as HUD signals.
//
// A video's length is read from its file on the global thread pool the first time a row of it is asked for (so only
// for the cells shown), and its row changes when it is known; 0 until then, and for a file that cannot be read.
//
// GUI thread.
class MediaVideosModel : public MediaAlbumsModel
{
    Q_OBJECT

public:
    enum VideoRoles { DurationRole = PathRole + 1, DateRole };

    explicit MediaVideosModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The newest video of each album (its cover), empty for none.
    Q_INVOKABLE QStringList getFolderVideoIdList() const { return coverIds(); }
    Q_INVOKABLE int videoCountInFolder(int folderIndex) const { return countInFolder(folderIndex); }
    // The videos are listed again when the library changes: asking does nothing.
    Q_INVOKABLE void refreshVideos() {}
    // Completes with fetchVideoAssetPathComplete(path, videoId, playableUrl, error).
    Q_INVOKABLE void fetchVideoAssetPath(const QString &videoId);

signals:
    // Declared for the QML's handlers, never emitted: the listing has no thread or start of its own to report.
    void threadBeginVideosLoading();
    void threadEndVideosLoading();
    void videosLoadingStarted();
    void videosLoaded();
    void fetchVideoAssetPathComplete(QString path, QString videoId, QString playableUrl, int error);

protected:
    void emitLoaded() override { emit videosLoaded(); }

private:
    double durationOf(const QString &id) const;
    void durationKnown(const QString &id, double duration);

    VideoAssetsObserver m_observer;
    // Lengths read so far, and the videos being read, by identifier.
    mutable QHash<QString, double> m_durations;
    mutable QSet<QString> m_probing;
};
