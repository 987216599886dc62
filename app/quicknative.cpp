/*
 * Forwards the calls of the QML to the native functions and brings their results back as signals.
 * Blocking dialogs return their answer directly; the camera, the file dialogs and the audio
 * extraction instead take a plain function and a user pointer, and the functions at the top turn
 * that pointer back into the QuickNative to emit on. The pointer is a NativeRequest, whose guarded
 * link turns null when the QuickNative is destroyed, so a late result is dropped.
 */
#include "app/quicknative.h"

#include "media/assetservices.h"

#include "app/platform/nativedialogs.h"
#include "app/platform/nativewindowfeatures.h"
#include "app/services/nativedocumentpicker.h"
#include "app/services/nativefeedbackmail.h"
#include "app/services/nativesharing.h"
#include "app/services/util.h"
#include "app/transfer/nativewebserver.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace {
// receiver is the QuickNative itself, as init() passes it, and not a NativeRequest like the one
// the other callbacks get. The two kinds of pointer must not be mixed, since the cast cannot
// notice it.
void reportStatusBarTap(void *receiver)
{
    emit static_cast<QuickNative *>(receiver)->statusBarTapped();
}

// A camera or extraction request's way back to nativeUI, made on the GUI thread; both complete there.
struct NativeRequest
{
    // Turns null by itself when the QuickNative is destroyed; the callbacks test it before they
    // emit.
    QPointer<QuickNative> native;
};

// Leaves the request alone, because it is the static one of cameraRequest() and serves the next
// photo or video too.
void photoOrVideoTaken(const QString &path, bool isVideo, void *user)
{
    if (QuickNative *native = static_cast<NativeRequest *>(user)->native)
        emit native->takePhotoVideoComplete(path, isVideo);
}

void audioExtracted(const QString &audioPath, const QString &origVideoPath, const QString &videoId, void *user)
{
    // Takes over the request that extractAudioFromVideo() allocated and frees it on return, even
    // when nativeUI is gone. The callback may therefore run only once for each request.
    std::unique_ptr<NativeRequest> request(static_cast<NativeRequest *>(user));
    if (request->native)
        emit request->native->extractAudioComplete(audioPath, origVideoPath, videoId);
}

// The camera keeps one observer at a time, and a cancelled window calls nothing back: the request of the camera
// is therefore one that lives as long as nativeUI. So is the file dialogs' (the last request wins).
NativeRequest *cameraRequest(QuickNative *native)
{
    // One object for the whole program: each call points it at the latest caller, and a request
    // still under way then reports there too.
    static NativeRequest request;
    request.native = native;
    return &request;
}

NativeRequest *documentPickerRequest(QuickNative *native)
{
    // Kept apart from the camera's request, but shared by import and export.
    static NativeRequest request;
    request.native = native;
    return &request;
}

// The feedback mail names the version of the release it was written for.
const char kFeedbackVersion[] = "2.6.2";

void reportBusy(bool busy, const QString &text, void *receiver)
{
    QuickNative *native = static_cast<NativeRequest *>(receiver)->native;
    if (!native)
        return;
    // The text matters only when the work begins; the end just hides the display.
    if (busy)
        emit native->showWaitingHUD(text);
    else
        emit native->hideWaitingHUD();
}

void importBusy(bool busy, void *receiver)
{
    // The context "QObject" and the English text together are the key of the translation, so
    // changing either one loses the translated text.
    reportBusy(busy, QCoreApplication::translate("QObject", "Importing file..."), receiver);
}

void exportBusy(bool busy, void *receiver)
{
    reportBusy(busy, QCoreApplication::translate("QObject", "Sending file..."), receiver);
}

// Import and export both end here; exported tells them apart and becomes the first argument of the
// signal.
void pickerCompleted(bool exported, int fileCount, void *receiver)
{
    if (QuickNative *native = static_cast<NativeRequest *>(receiver)->native)
        emit native->cloudSpaceUploadDownloadComplete(exported, fileCount);
}
} // namespace

QuickNative::QuickNative(QObject *parent)
    : QObject(parent)
{
}

QuickNative::~QuickNative()
{
    // Starting the server hands over no pointer to this object, so the server cannot notice the
    // object's end by itself. The call is made whether or not a server was started.
    nativeStopWebServer();
}

void QuickNative::init()
{
    nativeInstallStatusBarTap(&reportStatusBarTap, this);
}

QString QuickNative::inputText(const QString &title, const QString &message, const QString &text,
                               const QString &okText, const QString &cancelText, bool selectAll, bool multiLine)
{
    Q_UNUSED(multiLine)
    char buffer[1024] = {};
    // The toUtf8() temporaries live until the end of this whole statement, which covers the time
    // the dialog is open. buffer starts zeroed, so it reads as an empty text if nothing is written
    // to it.
    const int result = nativeInputTextModal(title.toUtf8().constData(), message.toUtf8().constData(),
                                            text.toUtf8().constData(), okText.toUtf8().constData(),
                                            cancelText.toUtf8().constData(), selectAll, buffer, sizeof buffer);
    return result == 1 ? QString::fromUtf8(buffer) : QString();
}

QUrl QuickNative::picturesFolder() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(!pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

bool QuickNative::openVideoFile(const QString &videoFile)
{
    return nativePlayVideo(videoFile.toUtf8().constData());
}

void QuickNative::shareFile(const QString &file, const QRect &rect)
{
    nativeShareFile(file.toUtf8().constData(), rect);
}

void QuickNative::showHideStatusBar(bool show)
{
    nativeShowStatusBar(show);
}

int QuickNative::showMessageDialog(const QString &title, const QString &message, const QString &okText,
                                   const QString &cancelText, const QString &otherText)
{
    return nativeMessageDialogModal(title.toUtf8().constData(), message.toUtf8().constData(),
                                    okText.toUtf8().constData(), cancelText.toUtf8().constData(),
                                    otherText.toUtf8().constData());
}

void QuickNative::keepBacklightOn(bool on)
{
    Util::keepBacklightOn(on);
}

void QuickNative::generateImpactFeedbackMedium()
{
    // The argument is the strength: 2 for medium here, 1 for light below.
    nativeImpactFeedback(2);
}

void QuickNative::generateImpactFeedbackLight()
{
    nativeImpactFeedback(1);
}

QString QuickNative::takePhoto()
{
    // The flag chooses between a photo (false) and a video (true), and photoOrVideoTaken() hands
    // the kind on with the path.
    IOSCamera_takePhotoOrVideo(false, &photoOrVideoTaken, cameraRequest(this));
    return QString();
}

QString QuickNative::takeVideo()
{
    IOSCamera_takePhotoOrVideo(true, &photoOrVideoTaken, cameraRequest(this));
    return QString();
}

void QuickNative::requestScreenOrientation(int orientation)
{
    nativeRequestOrientation(orientation);
}

bool QuickNative::feedbackBySendingEmail()
{
    return nativeComposeFeedbackMail(kFeedbackVersion);
}

void QuickNative::uploadToCloudSpace(const QString &file)
{
    // Both callbacks receive the same pointer, so both must treat it as a NativeRequest.
    nativeExportWithDocumentPicker(file, &exportBusy, &pickerCompleted, documentPickerRequest(this));
}

void QuickNative::importFromCloudSpace(int filterType)
{
    nativeImportWithDocumentPicker(filterType, ProjectManager::workingDirectory(), &importBusy, &pickerCompleted,
                                   documentPickerRequest(this));
}

QString QuickNative::startWebServer(bool transferArchives)
{
    return nativeStartWebServer(transferArchives);
}

void QuickNative::stopWebServer()
{
    nativeStopWebServer();
}

void QuickNative::extractAudioFromVideo(const QString &videoPath, const QString &videoId)
{
    // Every extraction has a request of its own, unlike the camera, so several can run at once
    // without mixing up their receivers. audioExtracted() frees it.
    auto *request = new NativeRequest{this};
    if (videoId.isEmpty())
        IOSAsset_extractAudioFromVideoFile(videoPath, &audioExtracted, request);
    else
        IOSAsset_extractAudioFromPhotosVideo(videoPath, videoId, &audioExtracted, request);
}
