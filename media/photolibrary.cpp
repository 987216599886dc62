/*
 * Maps files of the Pictures and Videos folders to identifiers and back, and describes a file as
 * an asset. Both directions start from libraryFolders, asked afresh on each call, and both put the
 * relative part through isListedRelativePath, so they accept the same places. fetchAsset resolves
 * an identifier and hands the file to assetOfFile, which takes the kind of media from
 * mediaTypeOfFileName. That method's suffix table is the state that changes between calls, and it
 * has a mutex of its own.
 */
#include "media/photolibrary.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QSet>

#include <algorithm>

namespace {
// The keys are the first part of the identifiers, so changing one leaves identifiers kept from
// earlier runs unresolved.
const QString kPicturesKey = QStringLiteral("Pictures");
const QString kVideosKey = QStringLiteral("Videos");

struct LibraryFolder
{
    QString key;
    QString path;
};

// Lists the folders that have a path, whether or not they are on disk; existingFolders adds that
// check.
QVector<LibraryFolder> libraryFolders()
{
    QVector<LibraryFolder> result;
    const QString pictures = nativePicturesFolder();
    const QString videos = nativeVideosFolder();
    if (!pictures.isEmpty())
        result.append({kPicturesKey, pictures});
    if (!videos.isEmpty())
        result.append({kVideosKey, videos});
    return result;
}

// The MIME types of the pictures the image reader decodes, made once.
const QSet<QString> &readablePictureTypes()
{
    static const QSet<QString> types = [] {
        QSet<QString> names;
        for (const QByteArray &type : QImageReader::supportedMimeTypes())
            names.insert(QString::fromLatin1(type));
        return names;
    }();
    return types;
}

// A part of an identifier's path: not empty, and not hidden, which also keeps out "." and "..".
bool isListedName(const QString &part)
{
    return !part.isEmpty() && !part.startsWith(QLatin1Char('.'));
}
} // namespace

bool PhotoLibrary::isListedRelativePath(const QString &relative)
{
    // split keeps empty parts, so "", "/a" and "a//b" are all refused.
    const QStringList parts = relative.split(QLatin1Char('/'));
    return std::all_of(parts.cbegin(), parts.cend(), isListedName);
}

QVector<PhotoLibrary::Folder> PhotoLibrary::existingFolders()
{
    QVector<Folder> result;
    for (const LibraryFolder &folder : libraryFolders()) {
        if (QFileInfo(folder.path).isDir())
            result.append({folder.key, folder.path});
    }
    return result;
}

QStringList PhotoLibrary::folders()
{
    QStringList result;
    for (const Folder &folder : existingFolders())
        result.append(folder.path);
    return result;
}

QString PhotoLibrary::localIdentifierForPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The deeper folder wins when one library folder lies inside the other.
    QString best;
    int bestLength = -1;
    for (const LibraryFolder &folder : libraryFolders()) {
        // The added slash keeps "/u/Pictures2/a.jpg" from counting as inside "/u/Pictures".
        if (clean.startsWith(folder.path + QLatin1Char('/')) && folder.path.size() > bestLength) {
            // With Videos at "/u/Pictures/Videos", the file "/u/Pictures/Videos/a.mp4" first gives
            // "Pictures/Videos/a.mp4"; the longer match then replaces it with "Videos/a.mp4".
            best = folder.key + clean.mid(folder.path.size());
            bestLength = folder.path.size();
        }
    }
    // Without a match best is empty, its relative part is one empty name, and the result is empty
    // as well.
    return isListedRelativePath(best.mid(best.indexOf(QLatin1Char('/')) + 1)) ? best : QString();
}

QString PhotoLibrary::pathForLocalIdentifier(const QString &localIdentifier)
{
    const int slash = localIdentifier.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QString();
    const QString key = localIdentifier.left(slash);
    const QString relative = localIdentifier.mid(slash + 1);
    if (!isListedRelativePath(relative))
        return QString();
    for (const LibraryFolder &folder : libraryFolders()) {
        if (folder.key == key)
            return folder.path + QLatin1Char('/') + relative;
    }
    return QString();
}

// The type database's answer by extension is the same for every name with that last suffix (media types have no
// globs of two suffixes), so each suffix is asked once: a walk of thousands of photos asks once.
PhotoAssetMediaType PhotoLibrary::mediaTypeOfFileName(const QString &fileName)
{
    static const QMimeDatabase database;
    static QMutex lock;
    static QHash<QString, PhotoAssetMediaType> bySuffix;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The suffix keeps its dot and letter case, so ".JPG" and ".jpg" are two entries. A name with
    // no dot, or only a leading one, has no suffix here and is looked up each time.
    const QString suffix = dot > 0 ? fileName.mid(dot) : QString();
    if (!suffix.isEmpty()) {
        QMutexLocker locked(&lock);
        const auto known = bySuffix.constFind(suffix);
        if (known != bySuffix.constEnd())
            return known.value();
    }
    // The lock is not held during the look-up: two threads may ask for the same suffix at once,
    // and both then store the same answer.
    const QMimeType mime = database.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    PhotoAssetMediaType type = PhotoAssetMediaTypeUnknown;
    if (mime.name().startsWith(QLatin1String("video/")))
        type = PhotoAssetMediaTypeVideo;
    else if (readablePictureTypes().contains(mime.name()))
        type = PhotoAssetMediaTypeImage;
    if (!suffix.isEmpty()) {
        QMutexLocker locked(&lock);
        bySuffix.insert(suffix, type);
    }
    return type;
}

bool PhotoLibrary::fetchAsset(const QString &localIdentifier, PhotoAsset *asset)
{
    const QString path = pathForLocalIdentifier(localIdentifier);
    return !path.isEmpty() && assetOfFile(localIdentifier, QFileInfo(path), asset);
}

bool PhotoLibrary::assetOfFile(const QString &localIdentifier, const QFileInfo &file, PhotoAsset *asset)
{
    const PhotoAssetMediaType type = mediaTypeOfFileName(file.fileName());
    // The checks come before the first write, which keeps the asset untouched on failure.
    if (!file.isFile() || type == PhotoAssetMediaTypeUnknown)
        return false;
    asset->localIdentifier = localIdentifier;
    asset->path = file.filePath();
    asset->mediaType = type;
    asset->creationDate = file.lastModified();
    const int folderEnd = localIdentifier.indexOf(QLatin1Char('/'));
    const int nameStart = localIdentifier.lastIndexOf(QLatin1Char('/'));
    // In "Pictures/Trips/2024/beach.jpg" the slashes are at 8 and 19, so 10 characters from 9 give
    // "Trips/2024". For "Pictures/beach.jpg" both are 8 and the length would be -1, which mid
    // takes as "up to the end"; max makes it 0.
    asset->album = localIdentifier.mid(folderEnd + 1, std::max(0, nameStart - folderEnd - 1));
    return true;
}
