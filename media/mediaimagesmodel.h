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
    // The pictures are listed again when the library changes: asking does nothing.
    Q_INVOKABLE void refreshImages() {}
    Q_INVOKABLE bool isImageAnimatable(const QString &imgId) const;
    // The picture's copy in the cache (IOSAsset_downloadImage), empty when none could be made; blocks the GUI
    // thread while the source transfers, its progress going to the HUD signals as the next events.
    Q_INVOKABLE QString downloadImageAsset(const QString &imgId);
    // Completes with downloadImageAssetComplete(cache path, error).
    Q_INVOKABLE void downloadImageAssetAsync(const QString &imgId);
    // Copies the picture into projectDir as "<namePrefix>-<n>.<ext>"; completes with
    // copyImageToProjectDirectoryComplete(path, error). Nothing happens, and nothing is signalled, without projectDir.
    Q_INVOKABLE void copyImageToProjectDirectoryAsync(const QString &imgId, const QString &namePrefix);

signals:
    // Declared for the QML's handlers, never emitted: the listing has no thread or start of its own to report.
    void threadBeginImagesLoading();
    void threadEndImagesLoading();
    void imagesLoadingStarted();
    void imagesLoaded();
    void copyImageToProjectDirectoryComplete(QString path, int error);
    void downloadImageAssetComplete(QString path, int error);
    void projectDirChanged();

protected:
    void emitLoaded() override { emit imagesLoaded(); }

private:
    // progressOfRequest, each value also written to the debug output. Any thread.
    static void progressOfPictureRequest(void *user, double progress);

    ImageAssetsObserver m_observer;
    QString m_projectDir;
};
