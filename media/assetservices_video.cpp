// Videos of the library: the file behind a video, and the sound of a video as a file of its own.
#include "media/assetservices.h"

#include "media/assetrequests.h"
#include "media/audiotrackextractor.h"
#include "media/photolibrarysource.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <functional>

namespace {
// The type is checked after the fetch, so *asset may be filled in even when the answer is false.
// Use it only when this returns true.
bool fetchVideo(const QString &videoId, PhotoAsset *asset)
{
    return PhotoLibrary::fetchAsset(videoId, asset) && asset->mediaType == PhotoAssetMediaTypeVideo;
}

// The caller's progress callback, reached on the GUI thread from the pool thread the source reports on.
struct GuiProgress
{
    IOSAssetProgressCallback progress;
    void *user;
};

void progressOnGuiThread(void *user, double value)
{
    // Taken as a copy, because the original sits on the stack of the pool task and may be gone by
    // the time the GUI thread runs the delivery.
    const GuiProgress target = *static_cast<GuiProgress *>(user);
    if (target.progress)
        AssetRequests_deliverOnGuiThread([target, value] { target.progress(target.user, value); });
}

// On the pool: finds the file to read (empty for none), extracts its sound, and completes on the GUI thread. A
// failed extraction leaves no file behind.
void extractInBackground(std::function<QString()> sourceFile, const QString &videoPath, const QString &videoId,
                         IOSAssetAudioCompletion completion, void *user)
{
    AssetRequests_run([sourceFile, videoPath, videoId, completion, user] {
        const QString file = sourceFile();
        QString audioPath;
        // Reserves a unique name that ends in .m4a. Auto-removal is off because a finished file
        // has to outlive this object; nothing here deletes it after a success.
        QTemporaryFile output(QDir::tempPath() + QStringLiteral("/audioOnly-XXXXXX.m4a"));
        output.setAutoRemove(false);
        QString reason = QStringLiteral("no file to extract from");
        if (!file.isEmpty() && output.open()) {
            // Only the name is needed from here on: the extractor opens the file again by its
            // path.
            output.close();
            if (AudioTrackExtractor_Extract(file, output.fileName(), &reason)) {
                audioPath = output.fileName();
                qDebug().noquote() << "Generate audio m4a OK" << audioPath;
            } else {
                QFile::remove(output.fileName());
            }
        }
        // The path is set on success alone, so an empty one covers a missing source, a temporary
        // file that could not be created and a failed extraction alike.
        if (audioPath.isEmpty())
            qDebug().noquote() << "Generate audio m4a Fail" << reason;
        AssetRequests_deliverOnGuiThread([=] {
            if (completion)
                completion(audioPath, videoPath, videoId, user);
        });
    });
}
} // namespace

void IOSAsset_fetchVideoPath(const QString &videoId, IOSAssetVideoCompletion completion,
                             IOSAssetProgressCallback progress, void *user)
{
    PhotoAsset asset;
    if (!fetchVideo(videoId, &asset)) {
        // An unknown video is answered through the same delivery as a normal result, with progress
        // -1 first and the completion second. The completion has to be last because it may free
        // user, as AssetVideoFetcher::onComplete does.
        AssetRequests_deliverOnGuiThread([=] {
            if (progress)
                progress(user, -1);
            if (completion)
                completion(QString(), videoId, QString(), IOSAssetVideoNoAsset, user);
        });
        return;
    }
    AssetRequests_run([=] {
        // Lives on this task's stack, so the pointer handed to localFile is good only until that
        // call returns.
        GuiProgress target{progress, user};
        const QString file = PhotoLibrary_source()->localFile(asset, true, &progressOnGuiThread, &target);
        const QFileInfo facts(file);
        // The order of the tests matters: an empty answer means no media at all, while a path to a
        // folder, a vanished file or an unreadable one counts as no local file. Path and URL stay
        // empty for both.
        const int error = file.isEmpty()                               ? IOSAssetVideoNoMedia
                          : !facts.isFile() || !facts.isReadable() ? IOSAssetVideoNoLocalFile
                                                                     : IOSAssetVideoOk;
        const QString path = error == IOSAssetVideoOk ? facts.absoluteFilePath() : QString();
        const QString playableUrl = error == IOSAssetVideoOk ? QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) : QString();
        AssetRequests_deliverOnGuiThread([=] {
            if (progress)
                progress(user, -1);
            if (completion)
                completion(path, videoId, playableUrl, error, user);
        });
    });
}

void IOSAsset_extractAudioFromPhotosVideo(const QString &videoPath, const QString &videoId,
                                          IOSAssetAudioCompletion completion, void *user)
{
    PhotoAsset asset;
    const bool known = fetchVideo(videoId, &asset);
    // An unknown id is not reported here. The lambda yields an empty path instead, and the
    // completion then gets an empty audio path. The asset is captured by value because this
    // function returns before the pool needs it.
    extractInBackground(
        [known, asset] { return known ? PhotoLibrary_source()->localFile(asset, true, nullptr, nullptr) : QString(); },
        videoPath, videoId, completion, user);
}

void IOSAsset_extractAudioFromVideoFile(const QString &videoPath, IOSAssetAudioCompletion completion, void *user)
{
    extractInBackground(
        [videoPath] {
            // Checked on the pool, when the work starts. A missing file or a folder gives the
            // empty path that extractInBackground takes as no source.
            const QFileInfo file(videoPath);
            return file.isFile() ? file.absoluteFilePath() : QString();
        },
        videoPath, QString(), completion, user);
}
