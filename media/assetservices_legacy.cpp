// Pictures named by the URLs that old projects and drawings stored.
#include "media/assetservices.h"

#include "media/photolibrarysource.h"

#include "avframework/platform/nativeimageloader.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {
const QString kAssetsLibraryScheme = QStringLiteral("assets-library://");

// The local file a stored picture reference names; empty when it names none here.
QString fileOfReference(const QString &url)
{
    if (url.startsWith(QLatin1String("file:")) && !url.startsWith(QLatin1String("file:assets-library:")))
        return QUrl(url, QUrl::TolerantMode).toLocalFile();
    QString reference = QUrl::fromPercentEncoding(url.toUtf8());
    if (reference.startsWith(QLatin1String("file:") + kAssetsLibraryScheme))
        reference = reference.mid(5);
    if (reference.startsWith(kAssetsLibraryScheme)) {
        qDebug().noquote() << "Asset for URL error: there is no asset library on this system for" << reference;
        return QString();
    }
    if (QDir::isAbsolutePath(reference))
        return reference;
    PhotoAsset asset;
    if (!PhotoLibrary::fetchAsset(reference, &asset) || asset.mediaType != PhotoAssetMediaTypeImage)
        return QString();
    return PhotoLibrary_source()->localFile(asset, true, nullptr, nullptr);
}
} // namespace

bool IOSAsset_saveAssetsLibraryImageToFile(const QString &url, const QString &path, bool overwrite)
{
    const QString file = fileOfReference(url);
    if (file.isEmpty())
        return false;
    if (QFileInfo::exists(path) && !overwrite)
        return false;
    const QImage image = nativeLoadImage(file, 0, 0, NativeImageScaling::DecodeScaled, nullptr);
    if (image.isNull()) {
        qDebug().noquote() << "Get data from asset error: cannot read" << file;
        return false;
    }
    // A target without a suffix takes the format that keeps the picture: PNG when it has transparency.
    const QString suffix = QFileInfo(path).suffix();
    const bool png = suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0
                     || (suffix.isEmpty() && image.hasAlphaChannel());
    QSaveFile target(path);
    if (target.open(QIODevice::WriteOnly) && image.save(&target, png ? "PNG" : "JPG", png ? -1 : 100)
        && target.commit())
        return true;
    qDebug().noquote() << "Fail to save photo" << path << target.errorString();
    return false;
}
