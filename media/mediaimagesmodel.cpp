/*
 * Connects the picture services to the shared album model. Each asynchronous call hands the
 * service a heap Request; progress reports read it, and the completion consumes it and emits the
 * result signal on the GUI thread. The blocking download has no completion and uses a Request of
 * its own.
 */
#include "media/mediaimagesmodel.h"

#include "media/assetservices.h"

#include <QDebug>

MediaImagesModel::MediaImagesModel(QObject *parent)
    : MediaAlbumsModel(PhotoAssetMediaTypeImage, parent)
{
    // The observer needs its model before start(), whose report can come at once. As a member it
    // does not exist yet while the base constructor runs, so the base cannot start the listing
    // itself.
    m_observer.initWithModel(this);
    start(&m_observer);
}

QHash<int, QByteArray> MediaImagesModel::roleNames() const
{
    return {{IdRole, "id"}, {PathRole, "path"}};
}

void MediaImagesModel::setProjectDir(const QString &projectDir)
{
    if (projectDir == m_projectDir)
        return;
    m_projectDir = projectDir;
    emit projectDirChanged();
}

bool MediaImagesModel::isImageAnimatable(const QString &imgId) const
{
    return IOSAsset_isAnimatedImage(imgId);
}

void MediaImagesModel::progressOfPictureRequest(void *user, double progress)
{
    qDebug().nospace() << "Download image asset progress " << progress;
    progressOfRequest(user, progress);
}

QString MediaImagesModel::downloadImageAsset(const QString &imgId)
{
    // A Request on the stack is enough: the call blocks until the download is over, and
    // progressOfRequest copies the pointer before queuing anything.
    Request request(this);
    return IOSAsset_downloadImage(imgId, &progressOfPictureRequest, &request);
}

void MediaImagesModel::downloadImageAssetAsync(const QString &imgId)
{
    IOSAsset_downloadImageAsync(
        imgId, &progressOfPictureRequest,
        [](const QString &path, int error, void *user) {
            takeRequest<MediaImagesModel>(
                user, [path, error](MediaImagesModel *model) { emit model->downloadImageAssetComplete(path, error); });
        },
        newRequest());
}

void MediaImagesModel::copyImageToProjectDirectoryAsync(const QString &imgId, const QString &namePrefix)
{
    // Leaves before newRequest(), since only a completion would delete the Request.
    if (m_projectDir.isEmpty())
        return;
    IOSAsset_copyImageToDirectoryAsync(
        imgId, m_projectDir, namePrefix, &progressOfPictureRequest,
        [](const QString &path, int error, void *user) {
            takeRequest<MediaImagesModel>(user, [path, error](MediaImagesModel *model) {
                emit model->copyImageToProjectDirectoryComplete(path, error);
            });
        },
        newRequest());
}
