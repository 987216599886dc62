/*
 * Gives the QML helpers for time, geometry, paths, URLs and media, some answering at once and slow
 * ones later through signals. Durations and music copies run on a thread of their own and report
 * when it finishes. Picture and video requests send a heap-allocated LibraryRequest through a
 * plain callback, and the completion takes it back and deletes it. These answers are emitted on
 * the GUI thread, and a QuickUtil destroyed meanwhile gets none. Library progress meets in
 * reportTransferProgress, which drives the progress HUD.
 */
#include "app/quickutil.h"

#include "media/assetprogress.h"
#include "media/assetservices.h"
#include "media/imageproviderurl.h"
#include "media/musiclibrary.h"
#include "media/photolibrary.h"

#include "app/services/util.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QThread>

#include <cmath>
#include <memory>

namespace {

// Runs `work` on a thread of its own, which deletes itself once it has ended, and then `done` on the receiver's
// thread.
template <typename Work, typename Done>
void runOnOwnThread(QObject *receiver, Work work, Done done)
{
    QThread *thread = QThread::create(std::move(work));
    // The receiver is the context of the connection: finished is emitted by the ending thread, so
    // done is queued to the receiver's thread.
    QObject::connect(thread, &QThread::finished, receiver, std::move(done));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Started after both connections are made; a very short job could otherwise finish before
    // anything listens, losing the answer and leaving the thread object undeleted.
    thread->start();
}

// Runs compute(file) on a new thread that deletes itself; the answer reaches receiver's signal on the GUI thread,
// and not at all once the receiver is gone (the queued connection goes with it).
template<typename Signal>
void answerOnThread(QuickUtil *receiver, const QString &file, float (*compute)(const QString &), Signal signal)
{
    // Shared by both lambdas: the work writes the float and done reads it after finished. That
    // order makes a lock unnecessary, and the shared pointer keeps the value alive until the last
    // lambda is gone.
    auto answer = std::make_shared<float>(0.0f);
    runOnOwnThread(
        receiver, [file, answer, compute] { *answer = compute(file); },
        [receiver, file, answer, signal] { emit(receiver->*signal)(*answer, file); });
}

// One asynchronous library request's way back to util, made on the GUI thread and deleted by its completion.
struct LibraryRequest
{
    // Turns null when the QuickUtil is destroyed, so a late callback finds no target instead of a
    // dangling pointer.
    QPointer<QuickUtil> util;
};

// Runs call with util on the GUI thread, unless util is gone by then.
void onGuiThread(const QPointer<QuickUtil> &util, std::function<void(QuickUtil *)> call)
{
    // Without an application object, as during shutdown, there is no GUI thread to post to and the
    // call is dropped.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            application,
            [util, call] {
                // Tested here, when the queued call runs, and not on the pool thread, where the
                // object could be destroyed between the test and the call.
                if (util)
                    call(util.data());
            },
            Qt::QueuedConnection);
    }
}

// Completions of the picture requests, which come on a pool thread.
void downloadFinished(const QString &path, int error, void *user)
{
    // Takes back ownership, so the request is deleted on return. No progress callback may use the
    // same user pointer after this. The queued call holds its own copy of the QPointer and does
    // not need the request.
    std::unique_ptr<LibraryRequest> request(static_cast<LibraryRequest *>(user));
    onGuiThread(request->util, [path, error](QuickUtil *util) { emit util->downloadImageAssetComplete(path, error); });
}

void copyFinished(const QString &path, int error, void *user)
{
    std::unique_ptr<LibraryRequest> request(static_cast<LibraryRequest *>(user));
    onGuiThread(request->util,
                [path, error](QuickUtil *util) { emit util->copyImageToDirectoryComplete(path, error); });
}

// The video look-up completes on the GUI thread itself.
void videoFetched(const QString &path, const QString &videoId, const QString &playableUrl, int error, void *user)
{
    Q_UNUSED(playableUrl)
    std::unique_ptr<LibraryRequest> request(static_cast<LibraryRequest *>(user));
    // Emitted directly, without queuing, because this callback already runs on the GUI thread.
    if (request->util)
        emit request->util->fetchVideoAssetPathComplete(path, videoId, error);
}
} // namespace

QuickUtil::QuickUtil(QObject *parent)
    : QObject(parent)
{
}

int QuickUtil::compareTime(float t1, float t2, float waver) const
{
    return Util::compareTime(t1, t2, waver);
}

bool QuickUtil::pointInRect(const QPointF &pt, const QRectF &rect) const
{
    // Normalizing lets a rectangle dragged up or left work: origin (10, 10) with size (-4, -4)
    // becomes 6 to 10 on both axes. All four edges count as inside, so (10, 6) is a hit.
    const QRectF normalized = rect.normalized();
    return pt.x() >= normalized.left() && pt.x() <= normalized.right() && pt.y() >= normalized.top()
           && pt.y() <= normalized.bottom();
}

QRectF QuickUtil::adjustedRectF(const QRectF &rect, double dx1, double dy1, double dx2, double dy2) const
{
    // The first pair moves the top left corner and the second the bottom right: (0, 0, 10, 10)
    // adjusted by 1, 1, -1, -1 starts at (1, 1) and measures 8 by 8.
    return rect.adjusted(dx1, dy1, dx2, dy2);
}

QRectF QuickUtil::fitSizeInRect(float w, float h, const QRectF &rect) const
{
    return Util::fitSizeInRect(rect, w, h);
}

QString QuickUtil::durationString(long duration) const
{
    return Util::durationString(int(duration));
}

QString QuickUtil::fileSizeString(qlonglong size) const
{
    return Util::fileSizeString(size);
}

QString QuickUtil::getFileNameFromPath(const QString &path) const
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is returned.
    // A path ending in a slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString QuickUtil::getFileExtFromPath(const QString &path) const
{
    // The dot is looked for in the name alone, so "/my.dir/clip" has no extension, while
    // "clip.tar.gz" gives "GZ".
    const QString name = getFileNameFromPath(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

bool QuickUtil::isLocalFile(const QUrl &url) const
{
    return url.isLocalFile();
}

QString QuickUtil::toLocalFile(const QUrl &url) const
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QString QuickUtil::fileUrl(const QString &path) const
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString QuickUtil::imageUrl(const QString &provider, const QString &id) const
{
    return ImageProviderUrl_Make(provider, id);
}

QString QuickUtil::pictureProblem(const QString &source, bool animated, bool decodeFailed) const
{
    // Bundled resources, whose paths start with a colon, are not examined, nor is an empty source.
    if (source.isEmpty() || source.startsWith(QLatin1Char(':')))
        return QString();
    // A leading slash marks a file path; other text is taken as a photo library identifier. If
    // that finds no path, the source itself is passed on, so the check still runs.
    const QString path = source.startsWith(QLatin1Char('/')) ? source : PhotoLibrary::pathForLocalIdentifier(source);
    return Util::pictureProblem(path.isEmpty() ? source : path,
                                animated ? BoundedPictureDecode::Whole : BoundedPictureDecode::FittedToBound,
                                decodeFailed);
}

QString QuickUtil::pictureLoadProblem(const QString &source, bool animated) const
{
    if (source.isEmpty() || source.startsWith(QLatin1Char(':')))
        return QString();
    const QString path = source.startsWith(QLatin1Char('/')) ? source : PhotoLibrary::pathForLocalIdentifier(source);
    return Util::pictureLoadProblem(path.isEmpty() ? source : path,
                                    animated ? BoundedPictureDecode::Whole : BoundedPictureDecode::FittedToBound);
}

QString QuickUtil::mediaProblem(const QString &source, bool playbackFailed) const
{
    if (source.isEmpty() || source.startsWith(QLatin1Char(':')))
        return QString();
    const QString path = source.startsWith(QLatin1Char('/')) ? source : PhotoLibrary::pathForLocalIdentifier(source);
    return Util::mediaProblem(path.isEmpty() ? source : path, playbackFailed);
}

QString QuickUtil::playableMusicSource(const QString &path) const
{
    // The order of the tests matters little, as the prefixes exclude each other. A resource path
    // such as ":/a.mp3" becomes "qrc:/a.mp3", and text matching no prefix is returned unchanged.
    if (path.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + path;
    if (path.startsWith(QLatin1Char('/')))
        return fileUrl(path);
    if (path.startsWith(QLatin1String("ipod-library://"))) {
        const QString song = IOSMusic_pathForUrl(path);
        // A song without a path gives an empty string, which the caller must treat as not
        // playable; fileUrl is not called with an empty path.
        return song.isEmpty() ? QString() : fileUrl(song);
    }
    return path;
}

float QuickUtil::getMediaFileDuration(const QString &file) const
{
    return Util::mediaFileDuration(file);
}

float QuickUtil::getGifPictureDuration(const QString &file) const
{
    return Util::gifPictureDuration(file);
}

void QuickUtil::getMediaFileDurationInThread(const QString &file)
{
    // The duration function runs on the new thread, so it must not touch GUI objects. The signal
    // carries the file name too, which lets the QML match answers when several requests overlap.
    answerOnThread(this, file, &Util::mediaFileDuration, &QuickUtil::getMediaFileDurationCompleted);
}

void QuickUtil::getGifPictureDurationInThread(const QString &file)
{
    answerOnThread(this, file, &Util::gifPictureDuration, &QuickUtil::getGifPictureDurationCompleted);
}

float QuickUtil::radiansToDegrees(float radians) const
{
    // The factor is 180 divided by pi. The product is formed in double and rounded once to float,
    // so pi / 2 gives about 90.
    return float(double(radians) * 57.29577951308232);
}

float QuickUtil::degreesToRadians(float angle) const
{
    return float(double(angle) / 180.0 * M_PI);
}

bool QuickUtil::isExistingFile(const QUrl &url) const
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}

void QuickUtil::showFileInExplorer(const QString &file)
{
    Util::showFileInExplorer(file);
}

QString QuickUtil::archiveProjectFileExtension() const
{
    return Util::archiveProjectFileExtension();
}

QString QuickUtil::getUserHelpUrl(const QString &topic) const
{
    return Util::userHelpUrl(topic);
}

QString QuickUtil::getUserFeedbackUrl() const
{
    return Util::userFeedbackUrl();
}

QString QuickUtil::getUsbTransferUrl() const
{
    return Util::usbTransferUrl();
}

void QuickUtil::openUrl(const QString &url)
{
    Util::openUrl(url);
}

bool QuickUtil::checkCanDisplayWhatsNewAndUpdateState()
{
    QSettings store;
    const QString key = QStringLiteral("WhatsNewVer");
    const QString version = Util::appVersionString();
    // A missing key reads as empty and so differs from a real version. Any difference counts, an
    // older version included. Since the new value is stored at once, a second call returns false:
    // ask once and keep the answer.
    if (store.value(key, QString()).toString() == version)
        return false;
    store.setValue(key, version);
    return true;
}

QString QuickUtil::appVersionString() const
{
    return Util::appVersionString();
}

QString QuickUtil::currentLanguage() const
{
    return Util::systemLanguage();
}

QString QuickUtil::getFileNameFromUrl(const QString &url) const
{
    return getFileNameFromPath(url);
}

bool QuickUtil::isFolderUrl(const QString &url) const
{
    const QUrl parsed(url);
    return parsed.isLocalFile() && QFileInfo(parsed.toLocalFile()).isDir();
}

QVariantMap QuickUtil::projectOfFolderUrl(const QString &url) const
{
    const QUrl parsed(url);
    QString name;
    QString folder;
    // The local test comes first, so projectOfDirectory is not called for other URLs. The QML
    // recognises failure by the empty map.
    if (!parsed.isLocalFile() || !ProjectManager::projectOfDirectory(parsed.toLocalFile(), &name, &folder))
        return QVariantMap();
    return {{QStringLiteral("name"), name}, {QStringLiteral("folder"), folder}};
}

int QuickUtil::getVideoOrientationFromFile(const QString &filePath) const
{
    return Util::videoOrientationFromFile(filePath);
}

bool QuickUtil::checkAssetImageAnimatable(const QString &imgId) const
{
    return IOSAsset_isAnimatedImage(imgId);
}

QString QuickUtil::downloadImageAsset(const QString &imgId)
{
    // The request lives on the stack, so the download has to be over, with no more progress calls
    // to come, when the function returns.
    LibraryRequest request{this};
    return IOSAsset_downloadImage(imgId, &QuickUtil::progressOnThisThread, &request);
}

void QuickUtil::downloadImageAssetAsync(const QString &imgId)
{
    // Ownership of the request passes to downloadFinished, which must be called exactly once:
    // without that call the request leaks, and a second would use freed memory.
    IOSAsset_downloadImageAsync(imgId, &QuickUtil::progressFromPool, &downloadFinished, new LibraryRequest{this});
}

void QuickUtil::copyImageToDirectoryAsync(const QString &imgId, const QString &destDir, const QString &namePrefix)
{
    IOSAsset_copyImageToDirectoryAsync(imgId, destDir, namePrefix, &QuickUtil::progressFromPool, &copyFinished,
                                       new LibraryRequest{this});
}

void QuickUtil::fetchVideoAssetPath(const QString &videoId)
{
    // Progress uses the direct variant here, matching videoFetched, which also emits without
    // queuing.
    IOSAsset_fetchVideoPath(videoId, &videoFetched, &QuickUtil::progressOnThisThread, new LibraryRequest{this});
}

void QuickUtil::copyMusicToDirectoryAsync(const QString &musicPath, const QString &destDir, const QString &namePrefix)
{
    struct Answer
    {
        QString path;
        int error = IOSMusicCopyOk;
    };
    auto answer = std::make_shared<Answer>();
    // Shown before the thread starts and hidden in its completion, which arrives in a later turn
    // of the event loop, so the two signals keep their order.
    emit showWaitingHUD(tr("Opening music..."));
    runOnOwnThread(
        this,
        [musicPath, destDir, namePrefix, answer] {
            answer->path = IOSMusic_copyMusicToDirectory(musicPath, destDir, namePrefix, &answer->error);
        },
        [this, answer] {
            // The HUD goes first, so a handler of the completion signal can put up its own
            // message.
            emit hideWaitingHUD();
            emit copyMusicToDirectoryComplete(answer->path, answer->error);
        });
}

void QuickUtil::reportTransferProgress(double progress)
{
    qDebug() << "Download asset progress " << progress;
    if (AssetProgress_hidesHud(progress))
        emit hideProgressHUD();
    else
        emit showProgressHUD(AssetProgress_message(), float(progress));
}

void QuickUtil::progressOnThisThread(void *user, double progress)
{
    // Calls straight through, so it may be used only where the library reports on the GUI thread.
    if (QuickUtil *util = static_cast<LibraryRequest *>(user)->util)
        util->reportTransferProgress(progress);
}

void QuickUtil::progressFromPool(void *user, double progress)
{
    // The pointer and the number are copied into the queued call, so a report still waiting in the
    // queue does not depend on the request, which may be deleted by then.
    onGuiThread(static_cast<LibraryRequest *>(user)->util,
                [progress](QuickUtil *util) { util->reportTransferProgress(progress); });
}
