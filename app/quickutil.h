#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// The utilities for the QML, published as `util`: most calls go to Util; a few geometry and path helpers; the
// slow media questions answered on a thread of their own; the photo library's pictures and videos through the
// asset services (media/assetservices.h), with their progress on the progress HUD; and the music library's songs
// exported on a thread of their own (media/musiclibrary.h). GUI thread; the duration threads
// touch only their own copy of the path, and every signal is emitted on the GUI thread (a request still running
// when util is gone reports nothing).
class QuickUtil : public QObject
{
    Q_OBJECT

public:
    explicit QuickUtil(QObject *parent = nullptr);

    Q_INVOKABLE int compareTime(float t1, float t2, float waver) const;
    // Edges included.
    Q_INVOKABLE bool pointInRect(const QPointF &pt, const QRectF &rect) const;
    // x + dx1, y + dy1, width + dx2 - dx1, height + dy2 - dy1.
    Q_INVOKABLE QRectF adjustedRectF(const QRectF &rect, double dx1, double dy1, double dx2, double dy2) const;
    Q_INVOKABLE QRectF fitSizeInRect(float w, float h, const QRectF &rect) const;
    Q_INVOKABLE QString durationString(long duration) const;
    Q_INVOKABLE QString fileSizeString(qlonglong size) const;
    // The text after the last "/".
    Q_INVOKABLE QString getFileNameFromPath(const QString &path) const;
    // The file name's suffix after its last dot in upper case ("GIF"); empty without a suffix.
    Q_INVOKABLE QString getFileExtFromPath(const QString &path) const;
    Q_INVOKABLE bool isLocalFile(const QUrl &url) const;
    // A local file URL naming an existing file (a picture worth asking for, where a missing one is no fault).
    Q_INVOKABLE bool isExistingFile(const QUrl &url) const;
    // The local path of a file URL, else the URL's full text.
    Q_INVOKABLE QString toLocalFile(const QUrl &url) const;
    // The file URL of a local path, percent-encoded whole, for every source, player and drag of the QML that names
    // a file: "#", "%", "?", quotes, spaces and newlines are part of a path, never of the address. toLocalFile of
    // what comes back gives the path.
    Q_INVOKABLE QString fileUrl(const QString &path) const;
    // The address of an image provider's picture, the identifier encoded (media/imageproviderurl.h).
    Q_INVOKABLE QString imageUrl(const QString &provider, const QString &id) const;
    // Why the picture cannot be shown (Util::pictureProblem), as a message naming it; empty when it can. source is
    // a local path or a photo-library identifier; built-in resources (":/...") have none. animated: it is played
    // (every frame decoded whole) rather than shown fitted to a bound. decodeFailed: the view's decoder has failed
    // on it, so that a sound header still gets the message of an unreadable picture.
    Q_INVOKABLE QString pictureProblem(const QString &source, bool animated, bool decodeFailed) const;
    // Why the picture cannot be loaded for insertion (Util::pictureLoadProblem: its header and a small decode);
    // empty when it can. source as for pictureProblem.
    Q_INVOKABLE QString pictureLoadProblem(const QString &source, bool animated) const;
    // Why the video or sound cannot be played (Util::mediaProblem); empty when it opens, and for built-in resources.
    // source is a local path or a photo-library identifier. playbackFailed: the player has failed on it.
    Q_INVOKABLE QString mediaProblem(const QString &source, bool playbackFailed) const;
    // What a media player plays for a song's path: a built-in sound's resource (":/...") as "qrc:/...", a file as a
    // file URL, a song of the music library ("ipod-library://item/...") as its file's URL (empty when the song has
    // gone); anything else unchanged.
    Q_INVOKABLE QString playableMusicSource(const QString &path) const;
    // On the calling thread; 0 when the file does not open.
    Q_INVOKABLE float getMediaFileDuration(const QString &file) const;
    Q_INVOKABLE float getGifPictureDuration(const QString &file) const;
    // The same on a thread of their own: the answer arrives as the completion signal with the file it is for.
    Q_INVOKABLE void getMediaFileDurationInThread(const QString &file);
    Q_INVOKABLE void getGifPictureDurationInThread(const QString &file);
    Q_INVOKABLE float radiansToDegrees(float radians) const;
    Q_INVOKABLE float degreesToRadians(float angle) const;
    Q_INVOKABLE void showFileInExplorer(const QString &file);
    Q_INVOKABLE QString archiveProjectFileExtension() const;
    Q_INVOKABLE QString getUserHelpUrl(const QString &topic) const;
    Q_INVOKABLE QString getUserFeedbackUrl() const;
    Q_INVOKABLE QString getUsbTransferUrl() const;
    Q_INVOKABLE void openUrl(const QString &url);
    // True once per version: when "WhatsNewVer" is not this version, stores it and answers true.
    Q_INVOKABLE bool checkCanDisplayWhatsNewAndUpdateState();
    Q_INVOKABLE QString appVersionString() const;
    // The system's language (not the one chosen in the preferences).
    Q_INVOKABLE QString currentLanguage() const;
    Q_INVOKABLE int androidSDKVersion() const { return 0; }
    // The text after the last "/" of the URL text.
    Q_INVOKABLE QString getFileNameFromUrl(const QString &url) const;
    // A local URL naming an existing folder.
    Q_INVOKABLE bool isFolderUrl(const QString &url) const;
    // The project whose folder the local URL names, as {name, folder} (ProjectManager::projectOfDirectory); an
    // empty map for any other URL.
    Q_INVOKABLE QVariantMap projectOfFolderUrl(const QString &url) const;
    // Whether the library picture is a GIF.
    Q_INVOKABLE bool checkAssetImageAnimatable(const QString &imgId) const;
    // A copy of the library picture in the application's cache, made now (blocking, with progress) unless a current
    // one is there; its path, or empty when no copy could be made.
    Q_INVOKABLE QString downloadImageAsset(const QString &imgId);
    // The same in the background: downloadImageAssetComplete(the cache path, 0 or the copy's error).
    Q_INVOKABLE void downloadImageAssetAsync(const QString &imgId);
    // Copies the library picture's bytes into destDir as "<namePrefix>-<n>.<extension>" in the background:
    // copyImageToDirectoryComplete(path, 0), or (empty, error).
    Q_INVOKABLE void copyImageToDirectoryAsync(const QString &imgId, const QString &destDir,
                                               const QString &namePrefix);
    // Exports the music-library song (media/musiclibrary.h) into destDir as "<namePrefix>-<n>.m4a" on a thread of its
    // own, with the waiting HUD while it works: copyMusicToDirectoryComplete(path, 0), or (empty, error).
    Q_INVOKABLE void copyMusicToDirectoryAsync(const QString &musicPath, const QString &destDir,
                                               const QString &namePrefix);
    Q_INVOKABLE int getVideoOrientationFromFile(const QString &filePath) const;
    // Resolves a library video to its file: fetchVideoAssetPathComplete(path, videoId, 0), or (empty, videoId,
    // error) with the codes of AssetVideoFetcher.
    Q_INVOKABLE void fetchVideoAssetPath(const QString &videoId);

signals:
    // A handler that takes only the duration keeps working.
    void getMediaFileDurationCompleted(float duration, const QString &file);
    void getGifPictureDurationCompleted(float duration, const QString &file);
    // Transfers from the library: shown with the translated "Reading from the library...", hidden at their end.
    void showProgressHUD(const QString &message, float progress);
    void hideProgressHUD();
    // The music export: shown with the translated "Opening music...", hidden before its completion.
    void showWaitingHUD(const QString &message);
    void hideWaitingHUD();
    void fetchVideoAssetPathComplete(const QString &path, const QString &videoId, int error);
    void downloadImageAssetComplete(const QString &path, int error);
    void copyImageToDirectoryComplete(const QString &path, int error);
    void copyMusicToDirectoryComplete(const QString &path, int error);

private:
    // Progress of library transfers, on the GUI thread. The callbacks take the request of the transfer: the one
    // reports on the GUI thread it is called on, the other comes from a pool thread.
    void reportTransferProgress(double progress);
    static void progressOnThisThread(void *user, double progress);
    static void progressFromPool(void *user, double progress);
};
