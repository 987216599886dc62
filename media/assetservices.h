#pragma once

#include <QImage>
#include <QString>

// The only code that reads the bytes of photo-library assets (media/photolibrary.h): thumbnails, pictures, copies of
// a picture into a folder, the GIF test and download, the file behind a library video, the sound of a video, the
// camera, and pictures named by the URLs of old projects. Plain functions with plain values and callbacks that take
// the caller's user data; nothing here is a QObject. Every asset is read through the installed source
// (media/photolibrarysource.h), which is where a transfer's progress comes from.
//
// Progress: values from 0 to 1 while a source brings a file here; then -1 once, when the request has its answer
// and before its completion (the picture requests send none for an unknown identifier). Null callbacks are
// skipped. The caller keeps its user data alive until the completion has run.
//
// Threads, per function below. The asynchronous requests run on the asset request pool (two threads of their own,
// apart from the thumbnails on the global pool); their callbacks run where each function says, never inside the
// call unless it says "at once".

using IOSAssetProgressCallback = void (*)(void *user, double progress);
using IOSAssetFileCompletion = void (*)(const QString &path, int error, void *user);
using IOSAssetVideoCompletion = void (*)(const QString &path, const QString &videoId, const QString &playableUrl,
                                         int error, void *user);
using IOSCameraCompletion = void (*)(const QString &path, bool isVideo, void *user);
using IOSAssetAudioCompletion = void (*)(const QString &audioPath, const QString &origVideoPath,
                                         const QString &videoId, void *user);

// Errors of the file completions.
enum IOSAssetFileError {
    IOSAssetFileOk = 0,
    IOSAssetFileNoAsset = -1,   // no picture with that identifier
    IOSAssetFileNoData = -2,    // the source gave no bytes
    IOSAssetFileWriteFailed = -3,
};

// Errors of the video completions.
enum IOSAssetVideoError {
    IOSAssetVideoOk = 0,
    IOSAssetVideoNoAsset = -1,   // no asset with that identifier, or it is not a video
    IOSAssetVideoNoMedia = -3,   // the source could not make the video available
    IOSAssetVideoNoLocalFile = -4, // what the source gave is not a readable local file
};

// ---- Pictures ----

// A thumbnail of a picture or the poster frame of a video that covers width x height (the smallest size of the
// asset's aspect that does, and never larger than the asset), upright by its orientation metadata. Only what is
// already on this machine is read. Null when the asset is unknown or unreadable. Calling thread (the thumbnail
// jobs run it on the global pool).
QImage IOSAsset_thumbnailImage(const QString &assetId, int width, int height);

// The whole picture, upright, scaled down (never up) to fit edge x edge. Null on failure. Calling thread; blocks
// while the source transfers, with progress on the same thread.
QImage IOSAsset_readImage(const QString &assetId, int edge, IOSAssetProgressCallback progress, void *user);

// Copies a picture's unaltered bytes into dir as "<prefix>-<n>.<extension>" (n from 1, the first free name taken
// by exclusive creation; the extension from the bytes' type, "jpg" when it has none), written through a temporary
// file and renamed, so a copy is whole or absent. Returns the new file's absolute path, or empty on any failure.
// Calling thread; blocks while the source transfers. dir must exist.
QString IOSAsset_copyImageDataToDirectory(const QString &assetId, const QString &dir, const QString &prefix,
                                          IOSAssetProgressCallback progress, void *user);
// The same on the asset request pool: the completion gets (path, 0) or (empty, IOSAssetFileError). An unknown
// identifier completes with (empty, -1) at once, on the calling thread; otherwise progress and completion run on
// the pool's thread.
void IOSAsset_copyImageToDirectoryAsync(const QString &assetId, const QString &dir, const QString &prefix,
                                        IOSAssetProgressCallback progress, IOSAssetFileCompletion completion,
                                        void *user);

// Whether the picture is an animated GIF candidate: its file name ends in .gif (any case). Any thread.
bool IOSAsset_isAnimatedImage(const QString &assetId);

// A copy of the picture in the application's cache, named by its identifier with every "/" turned into "_". A
// copy made before is used again unless the picture changed since. Returns that path, or empty when no copy could
// be made (then no file is there). Calling thread; blocks while the source transfers.
QString IOSAsset_downloadImage(const QString &assetId, IOSAssetProgressCallback progress, void *user);
// The same on the asset request pool; completion (path, 0), or (the cache path, error) with the error of the copy.
// A copy that is already there completes with (path, 0) at once, on the calling thread; an unknown identifier
// with (cache path, -1) at once.
void IOSAsset_downloadImageAsync(const QString &assetId, IOSAssetProgressCallback progress,
                                 IOSAssetFileCompletion completion, void *user);

// ---- Videos ----

// Resolves a library video to a readable local file. Returns at once. Progress and completion run on the GUI
// thread, in order, always after the call has returned: (path, videoId, the file's URL as the playable URL, 0),
// or (empty, videoId, empty, IOSAssetVideoError).
void IOSAsset_fetchVideoPath(const QString &videoId, IOSAssetVideoCompletion completion,
                             IOSAssetProgressCallback progress, void *user);

// The first sound track of a library video (videoId) or of a local file (videoPath), as an M4A file of its own
// under a new name in the temporary folder ("audioOnly-XXXXXX.m4a"; AAC is copied as it is, any other sound is
// encoded to AAC). The file then belongs to the caller. Returns at once; the completion runs on the GUI thread
// with the new file's path, or empty on failure, and the videoPath and videoId it was given (the file form reports
// an empty videoId).
void IOSAsset_extractAudioFromPhotosVideo(const QString &videoPath, const QString &videoId,
                                          IOSAssetAudioCompletion completion, void *user);
void IOSAsset_extractAudioFromVideoFile(const QString &videoPath, IOSAssetAudioCompletion completion, void *user);

// ---- Camera ----

// Opens the camera window for a photo (isVideo false) or a video over the window the user works in. Without a
// camera logs "Camera not available" and nothing follows. A photo is written as "captured_photo.jpg" (JPEG at full
// quality) in the temporary folder, a video stays where the recorder wrote it; then the completion gets (path,
// isVideo). Cancelling logs "User cancelled camera" and calls nothing. GUI thread; returns at once.
void IOSCamera_takePhotoOrVideo(bool isVideo, IOSCameraCompletion completion, void *user);

// ---- Pictures of old projects ----

// Writes the picture a URL of an old project names into path: PNG when path ends in .png (any case) or, without a
// suffix, when the picture has transparency; else JPEG at full quality. Only when path does not exist or overwrite
// is set. The URL may be a local file URL, a plain path,
// or a library identifier; it is percent-decoded first. The "assets-library://" URLs of the platform the old
// projects came from ("file:" before it is dropped) name a library that does not exist here: logged, false.
// True when written. Calling thread.
bool IOSAsset_saveAssetsLibraryImageToFile(const QString &url, const QString &path, bool overwrite);
