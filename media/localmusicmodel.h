#pragma once

#include "media/musiclibraryscan.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVector>

// The user's music library as folders of songs (QML type "LocalMusicModel"): folder 0 with every song, then one per
// album, then one per playlist (media/musiclibraryscan.h). The library is read on a worker thread as the model is
// made; musicLoaded reports it, with no folder current yet. selectFolder makes a folder current: its songs are the
// model's rows (roles name, artist, resPath, duration, artwork). A chosen song is exported into projectDir as an
// M4A file by copyMusicToProjectDirectoryAsync, on a thread of its own, with the waiting indicator shown meanwhile;
// copyMusicToProjectDirectoryComplete reports the new file, or an empty path with the music library's error code.
// An export that ends after the model has gone removes its file and reports nothing: whoever showed the waiting
// indicator for it hides it when the model goes.
//
// Threads: GUI thread; the worker threads only read files and hand their results back queued.
class LocalMusicModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString projectDir READ projectDir WRITE setProjectDir NOTIFY projectDirChanged)

public:
    enum Roles { NameRole = Qt::UserRole, ArtistRole, ResPathRole, DurationRole, ArtworkRole = Qt::UserRole + 5 };

    explicit LocalMusicModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString projectDir() const { return m_projectDir; }
    void setProjectDir(const QString &dir);

    Q_INVOKABLE QStringList getFolderList() const;
    Q_INVOKABLE int musicCountInFolder(int folderIndex) const;
    // Makes the folder current (an index outside the list stands for folder 0) and returns its name; "" when the
    // library is not read yet.
    Q_INVOKABLE QString selectFolder(int folderIndex);
    Q_INVOKABLE QString getErrorMessage() const { return m_errorMessage; }
    Q_INVOKABLE void copyMusicToProjectDirectoryAsync(const QString &musicPath, const QString &namePrefix);

signals:
    void musicLoaded();
    void errorOccurs(const QString &errorMesssage);
    void projectDirChanged();
    void showWaitingHUD(const QString &message);
    void hideWaitingHUD();
    void copyMusicToProjectDirectoryComplete(const QString &path, int error);
    void folderChanged();

private:
    void loadMusic(const QVector<MusicFolder> &folders);

    QVector<MusicFolder> m_folders;
    int m_current = -1;
    QString m_errorMessage;
    QString m_projectDir;
};
