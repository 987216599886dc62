// Pictures of the library: thumbnails, whole pictures, copies into a folder, the GIF test and the cache downloads.
#include "media/assetservices.h"

#include "media/assetrequests.h"
#include "media/photolibrarysource.h"

#include "app/platform/nativefilecopy.h"
#include "app/platform/nativenumberedfile.h"
#include "app/services/util.h"
#include "app/services/videoposterframe.h"
#include "avframework/platform/boundedpicture.h"
#include "avframework/platform/nativeimageloader.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

namespace {
// Enough of a file's head for its type to be recognised.
constexpr qint64 kTypeSniffBytes = 4096;

void report(IOSAssetProgressCallback progress, void *user, double value)
{
    if (progress)
        progress(user, value);
}

// The media type is read only after a successful fetch has filled the asset. A video's identifier
// fails here just as an unknown one does.
bool fetchPicture(const QString &assetId, PhotoAsset *asset)
{
    return PhotoLibrary::fetchAsset(assetId, asset) && asset->mediaType == PhotoAssetMediaTypeImage;
}

// Thumbnails pass transferAllowed as false, so they settle for what is already here; whole
// pictures and copies pass true and may block.
QString localFile(const PhotoAsset &asset, bool transferAllowed, IOSAssetProgressCallback progress, void *user)
{
    return PhotoLibrary_source()->localFile(asset, transferAllowed, progress, user);
}

// The extension for a file of these first bytes: the preferred suffix of their picture type, "jpg" without one.
QString extensionForData(const QByteArray &head)
{
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForData(head);
    // PNG bytes give "png"; bytes recognised as something other than a picture, such as plain
    // text, fall through to "jpg".
    const QString suffix = type.name().startsWith(QLatin1String("image/")) ? type.preferredSuffix() : QString();
    return suffix.isEmpty() ? QStringLiteral("jpg") : suffix;
}

// The copy behind both copy forms; *error gets the IOSAssetFileError.
QString copyPicture(const PhotoAsset &asset, const QString &dir, const QString &prefix,
                    IOSAssetProgressCallback progress, void *user, int *error)
{
    const QString file = localFile(asset, true, progress, user);
    // Sent once the source has answered, with or without a file, and before any byte is written:
    // the end mark says nothing about the copy's success.
    report(progress, user, -1);
    QFile source(file);
    if (file.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        *error = IOSAssetFileNoData;
        return QString();
    }
    // Peeking leaves the read position at the start, so the copy below still includes these first
    // bytes. A plain read would cut them off the new file.
    const QString extension = extensionForData(source.peek(kTypeSniffBytes));
    QString reason;
    // Creating the file reserves its name, so two copies running at once with the same prefix get
    // different numbers. With "tempAsset" and PNG bytes the first is "tempAsset-1.png", the next
    // "tempAsset-2.png".
    const QString path = nativeCreateNumberedFile(
        dir, [&](int n) { return QStringLiteral("%1-%2.%3").arg(prefix).arg(n).arg(extension); }, 1, &reason);
    if (!path.isEmpty()) {
        // The bytes go to a temporary file of QSaveFile's own, and commit() renames that over the
        // reserved one. Until then the reserved name holds no picture data.
        QSaveFile target(path);
        if (target.open(QIODevice::WriteOnly) && nativeCopyFileData(source, target, &reason) && target.commit()) {
            qDebug().noquote() << "Copy asset to path" << path;
            *error = IOSAssetFileOk;
            return path;
        }
        if (reason.isEmpty())
            reason = target.errorString();
        // The reserved file must go when the copy fails, or it would stay behind under a valid
        // name and use up its number.
        QFile::remove(path);
    }
    qDebug().noquote() << "Copy asset failed:" << reason;
    *error = IOSAssetFileWriteFailed;
    return QString();
}

QString cachePathFor(const QString &assetId)
{
    return Util::cacheDirectory() + QLatin1Char('/') + QString(assetId).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// A cached copy is used while the library's picture is not newer than it.
bool cachedCopyIsCurrent(const QString &cachePath, const QString &assetId)
{
    const QFileInfo cached(cachePath);
    // Also false for a missing path, which sends the caller on to a fresh copy.
    if (!cached.isFile())
        return false;
    PhotoAsset asset;
    // A picture the library no longer finds keeps its cached copy, as there is nothing to renew it
    // from. Equal times count as current.
    return !fetchPicture(assetId, &asset) || cached.lastModified() >= asset.creationDate;
}

// Moves a finished temporary copy to its cache name, replacing an outdated copy.
bool moveIntoCache(const QString &temporary, const QString &cachePath)
{
    // QFile::rename does not overwrite, so an outdated copy has to be removed first. Removing a
    // name that does not exist just fails, and that result is ignored.
    QFile::remove(cachePath);
    if (QFile::rename(temporary, cachePath))
        return true;
    QFile::remove(temporary);
    return false;
}

// Carries the caller's callbacks and user pointer through the copy request, which has room for a
// single user pointer. Allocated by IOSAsset_downloadImageAsync and freed by finishDownload; it is
// filled by position, so the order of the fields matters.
struct DownloadRequest
{
    QString cachePath;
    IOSAssetProgressCallback progress;
    IOSAssetFileCompletion completion;
    void *user;
};

// Only borrows the request: progress comes before the completion, which is what frees it.
void forwardDownloadProgress(void *user, double value)
{
    const auto *request = static_cast<DownloadRequest *>(user);
    report(request->progress, request->user, value);
}

void finishDownload(const QString &temporary, int error, void *user)
{
    // Takes ownership, so the request is freed after the caller's completion has run. That relies
    // on the copy calling its completion exactly once, which both of its branches do.
    std::unique_ptr<DownloadRequest> request(static_cast<DownloadRequest *>(user));
    // A failed copy passes an empty temporary path, and the error test keeps it from reaching
    // moveIntoCache, which would delete the existing cache file.
    if (error == IOSAssetFileOk && !moveIntoCache(temporary, request->cachePath))
        error = IOSAssetFileWriteFailed;
    if (request->completion)
        request->completion(request->cachePath, error, request->user);
}
} // namespace

QImage IOSAsset_thumbnailImage(const QString &assetId, int width, int height)
{
    PhotoAsset asset;
    if (width < 1 || height < 1 || !PhotoLibrary::fetchAsset(assetId, &asset))
        return QImage();
    const QString file = localFile(asset, false, nullptr, nullptr);
    if (file.isEmpty())
        return QImage();
    // Expanding makes the result cover the box, not fit inside it: a 4000x3000 asset asked for at
    // 100x100 comes out about 133x100.
    if (asset.mediaType == PhotoAssetMediaTypeVideo)
        return videoPosterFrame(file, QSize(width, height), Qt::KeepAspectRatioByExpanding);
    return BoundedPicture_Read(file, QSize(width, height), Qt::KeepAspectRatioByExpanding, false);
}

QImage IOSAsset_readImage(const QString &assetId, int edge, IOSAssetProgressCallback progress, void *user)
{
    PhotoAsset asset;
    if (!fetchPicture(assetId, &asset))
        return QImage();
    const QString file = localFile(asset, true, progress, user);
    // The end mark precedes the decoding, so a HUD driven by it is gone while a large picture is
    // still being decoded.
    report(progress, user, -1);
    const QImage image = file.isEmpty()
                             ? QImage()
                             : nativeLoadImage(file, edge, edge, NativeImageScaling::DecodeScaled, nullptr);
    if (image.isNull())
        qDebug("Read asset image failed");
    else
        qDebug("Return asset image size %dx%d", image.width(), image.height());
    return image;
}

QString IOSAsset_copyImageDataToDirectory(const QString &assetId, const QString &dir, const QString &prefix,
                                          IOSAssetProgressCallback progress, void *user)
{
    PhotoAsset asset;
    if (!fetchPicture(assetId, &asset))
        return QString();
    // The error code is dropped here; an empty path is the caller's one sign of failure.
    int error = 0;
    return copyPicture(asset, dir, prefix, progress, user, &error);
}

void IOSAsset_copyImageToDirectoryAsync(const QString &assetId, const QString &dir, const QString &prefix,
                                        IOSAssetProgressCallback progress, IOSAssetFileCompletion completion,
                                        void *user)
{
    PhotoAsset asset;
    if (!fetchPicture(assetId, &asset)) {
        if (completion)
            completion(QString(), IOSAssetFileNoAsset, user);
        return;
    }
    // Everything is captured by value because the caller's strings may be gone when the work runs.
    // The user pointer is copied as a bare pointer, so what it points to must outlive the
    // completion.
    AssetRequests_run([asset, dir, prefix, progress, completion, user] {
        int error = 0;
        const QString path = copyPicture(asset, dir, prefix, progress, user, &error);
        if (completion)
            completion(path, error, user);
    });
}

bool IOSAsset_isAnimatedImage(const QString &assetId)
{
    PhotoAsset asset;
    return fetchPicture(assetId, &asset)
           && QFileInfo(asset.path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

QString IOSAsset_downloadImage(const QString &assetId, IOSAssetProgressCallback progress, void *user)
{
    const QString path = cachePathFor(assetId);
    if (cachedCopyIsCurrent(path, assetId))
        return path;
    const QString cache = Util::cacheDirectory();
    // The copy needs an existing folder, and the cache folder may not have been created yet.
    QDir().mkpath(cache);
    // Copied under a numbered temporary name first, so an unfinished copy does not appear under
    // the cache name, where a later call would take it for a current one.
    const QString temporary = IOSAsset_copyImageDataToDirectory(assetId, cache, QStringLiteral("tempAsset"),
                                                                progress, user);
    return !temporary.isEmpty() && moveIntoCache(temporary, path) ? path : QString();
}

void IOSAsset_downloadImageAsync(const QString &assetId, IOSAssetProgressCallback progress,
                                 IOSAssetFileCompletion completion, void *user)
{
    const QString path = cachePathFor(assetId);
    if (cachedCopyIsCurrent(path, assetId)) {
        if (completion)
            completion(path, IOSAssetFileOk, user);
        return;
    }
    const QString cache = Util::cacheDirectory();
    QDir().mkpath(cache);
    // For an unknown identifier finishDownload runs inside this call and frees the request, so
    // nothing after it may touch the request.
    IOSAsset_copyImageToDirectoryAsync(assetId, cache, QStringLiteral("tempAsset"), &forwardDownloadProgress,
                                       &finishDownload, new DownloadRequest{path, progress, completion, user});
}
