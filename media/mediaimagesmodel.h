#pragma once

#include "media/mediaalbumsmodel.h"
#include "media/mediaassetsobserver.h"

// The QML type "MediaImagesModel": the pictures of one photo-library album, newest first, one row per picture
// with its local identifier ("id"; "path" is always empty: library pictures are reached by identifier), and the
// services a picture picker needs: the GIF test, a download of the picture into the cache, and a copy into the
// project's folder, with their progress as HUD signals. GUI thread.
class MediaImagesModel : public MediaAlbumsModel
{
    Q_OBJECT
    Q_PROPERTY(QString projectDir READ projectDir WRITE setProjectDir NOTIFY projectDirChanged)

public:
    explicit MediaImagesModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    QString projectDir() const { return m_projectDir; }
    void setProjectDir(const QString &projectDir);

    // The newest picture of each album (its cover), empty for none.
    Q_INVOKABLE QStringList getFolderImageIdList() const { return coverIds(); }
    Q_INVOKABLE int imageCountInFolder(int folderIndex) const { return countInFolder(folderIndex); }
    Q_INVOKABLE bool isImageAnimatable(const QString &imgId) const;
    // Completes with downloadImageAssetComplete(cache path, error).
    Q_INVOKABLE void downloadImageAssetAsync(const QString &imgId);
    // Copies the picture into projectDir as "<namePrefix>-<n>.<ext>"; completes with
    // copyImageToProjectDirectoryComplete(path, error). Nothing happens, and nothing is signalled, without projectDir.
    Q_INVOKABLE void copyImageToProjectDirectoryAsync(const QString &imgId, const QString &namePrefix);

signals:
    void imagesLoaded();
    void copyImageToProjectDirectoryComplete(QString path, int error);
    void downloadImageAssetComplete(QString path, int error);
    void projectDirChanged();

protected:
    void emitLoaded() override { emit imagesLoaded(); }

private:
    ImageAssetsObserver m_observer;
    QString m_projectDir;
};
