/*
 * Shows a modal camera window and passes its one result to a completion callback.
 * IOSCamera_takePhotoOrVideo picks a camera, and IOSCamera_presentCapture builds the window and an
 * observer and wires the two together. The window drives its source and turns the source's signals
 * into photoTaken, movieRecorded or cancelled; the observer saves a photo or forwards a movie
 * path. Window and observer are kept in two globals, and presenting again closes the earlier
 * window before its observer is replaced.
 */
#include "media/cameracapturedialog.h"

#include "media/camerasource.h"

#include "app/platform/nativedialogs.h"

#include <QCameraInfo>
#include <QObject>
#include <QDebug>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {
// The one camera window and its observer, from presentation until the window closes.
QPointer<CameraCaptureDialog> g_dialog;
std::unique_ptr<ImagePickerControllerObserver> g_observer;
} // namespace

CameraCaptureDialog::CameraCaptureDialog(CameraSource *source, bool isVideo, QWidget *parent)
    : QDialog(parent)
    , m_source(source)
    , m_isVideo(isVideo)
    , m_captureButton(new QPushButton(isVideo ? QObject::tr("Record") : QObject::tr("Take Photo"), this))
    , m_status(new QLabel(this))
{
    // Makes the source a child of the window, which therefore deletes it.
    m_source->setParent(this);
    setWindowTitle(isVideo ? QObject::tr("Record Video") : QObject::tr("Take Photo"));
    QWidget *viewfinder = m_source->createViewfinder(this);
    viewfinder->setObjectName(QStringLiteral("cameraViewfinder"));
    viewfinder->setMinimumSize(480, 270);
    m_captureButton->setObjectName(QStringLiteral("cameraCaptureButton"));
    m_captureButton->setDefault(true);
    auto *cancel = new QPushButton(QObject::tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cameraCancelButton"));
    m_status->setObjectName(QStringLiteral("cameraStatus"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_captureButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(viewfinder, 1);
    layout->addLayout(buttons);

    connect(m_captureButton, &QPushButton::clicked, this, &CameraCaptureDialog::capture);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Reached by the Cancel button, by Escape and by closing the window, since QDialog turns all
    // of these into a reject.
    connect(this, &QDialog::rejected, this, [this] {
        finish();
        emit cancelled();
    });
    // The result goes out before accept(), because closing may delete the window and with it the
    // observer. accept() does not emit rejected, so no cancel follows.
    connect(m_source, &CameraSource::photoCaptured, this, [this](const QImage &photo) {
        finish();
        emit photoTaken(photo);
        accept();
    });
    connect(m_source, &CameraSource::movieRecorded, this, [this](const QString &path) {
        finish();
        emit movieRecorded(path);
        accept();
    });
    // A failure does not finish the window: it shows the message and resets the button for another
    // try.
    connect(m_source, &CameraSource::failed, this, [this](const QString &message) {
        m_status->setText(message);
        m_recording = false;
        m_captureButton->setText(m_isVideo ? QObject::tr("Record") : QObject::tr("Take Photo"));
        m_captureButton->setEnabled(true);
    });
    // Started after the connections are made, so a failure during the start is shown too.
    m_source->start();
}

CameraCaptureDialog::~CameraCaptureDialog()
{
    // For a window destroyed without being closed. Child objects are deleted only after this body,
    // so the source still exists here.
    finish();
}

void CameraCaptureDialog::capture()
{
    m_status->clear();
    if (!m_isVideo) {
        // Stays disabled until the photo arrives, which closes the window, or a failure enables it
        // again. Stopping a recording works the same way.
        m_captureButton->setEnabled(false);
        m_source->capturePhoto();
    } else if (!m_recording) {
        m_recording = true;
        m_captureButton->setText(QObject::tr("Stop"));
        m_source->startRecording();
    } else {
        m_captureButton->setEnabled(false);
        m_source->stopRecording();
    }
}

// One result at most: the source is silenced and stopped before the window reports.
void CameraCaptureDialog::finish()
{
    if (m_finished)
        return;
    // Set before anything else, so a further call, such as the one from the destructor, does
    // nothing.
    m_finished = true;
    // Disconnected before the stop, since stopping a source may make it emit once more, and that
    // must not count as a second result.
    disconnect(m_source, nullptr, this, nullptr);
    m_source->stop();
}

ImagePickerControllerObserver::ImagePickerControllerObserver(IOSCameraCompletion completion, bool isVideo,
                                                             void *user)
    : m_completion(completion)
    , m_videoOrPhoto(isVideo)
    , m_user(user)
{
}

QString ImagePickerControllerObserver::capturedPhotoPath()
{
    // The name is fixed, so each photo replaces the one before. A caller that wants to keep one
    // has to copy it.
    return QDir::temp().filePath(QStringLiteral("captured_photo.jpg"));
}

void ImagePickerControllerObserver::didFinishPickingPhoto(const QImage &photo)
{
    const QString path = capturedPhotoPath();
    QSaveFile file(path);
    // The conditions run in order: a null photo never touches the disk, and a failed save or
    // commit leaves the previous photo in place. The completion is called only after the commit,
    // when the whole file is there.
    if (!photo.isNull() && file.open(QIODevice::WriteOnly) && photo.save(&file, "JPG", 100) && file.commit()) {
        qDebug().noquote() << "Photo saved to temp directory" << path;
        complete(path);
    } else {
        qDebug("Failed to save photo to temp directory.");
    }
}

void ImagePickerControllerObserver::didFinishPickingMovie(const QString &path)
{
    if (!path.isEmpty())
        complete(path);
}

void ImagePickerControllerObserver::didCancel()
{
    qDebug("User cancelled camera");
}

void ImagePickerControllerObserver::complete(const QString &path)
{
    if (m_completion)
        m_completion(path, m_videoOrPhoto, m_user);
}

void IOSCamera_presentCapture(CameraSource *source, bool isVideo, IOSCameraCompletion completion, void *user)
{
    // Closing a visible window sends its cancel to its own observer through a raw pointer, so this
    // has to happen before g_observer is replaced.
    if (g_dialog)
        g_dialog->close();
    g_observer = std::make_unique<ImagePickerControllerObserver>(completion, isVideo, user);
    ImagePickerControllerObserver *observer = g_observer.get();

    auto *dialog = new CameraCaptureDialog(source, isVideo);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    g_dialog = dialog;
    // The observer is let go as the window closes, after its result was handled.
    QObject::connect(dialog, &CameraCaptureDialog::photoTaken, [observer](const QImage &photo) {
        observer->didFinishPickingPhoto(photo);
    });
    QObject::connect(dialog, &CameraCaptureDialog::movieRecorded, [observer](const QString &path) {
        observer->didFinishPickingMovie(path);
    });
    QObject::connect(dialog, &CameraCaptureDialog::cancelled, [observer] { observer->didCancel(); });
    // The earlier window may be destroyed only after a new one has been presented. The comparison
    // keeps its late signal from releasing the new window's observer.
    QObject::connect(dialog, &QObject::destroyed, [observer] {
        if (g_observer.get() == observer)
            g_observer.reset();
    });

    // Forces the native window into being; without it windowHandle() could still be null when the
    // transient parent is set.
    dialog->winId();
    if (QWindow *top = nativeTopWindow())
        dialog->windowHandle()->setTransientParent(top);
    dialog->show();
}

void IOSCamera_takePhotoOrVideo(bool isVideo, IOSCameraCompletion completion, void *user)
{
    const QList<QCameraInfo> cameras = QCameraInfo::availableCameras();
    // With no camera nothing is shown and the completion is not called.
    if (cameras.isEmpty()) {
        qDebug("Camera not available");
        return;
    }
    // The system may name no default although cameras exist; the first in the list is used then.
    const QCameraInfo camera = QCameraInfo::defaultCamera().isNull() ? cameras.first() : QCameraInfo::defaultCamera();
    IOSCamera_presentCapture(new QtCameraSource(camera, isVideo), isVideo, completion, user);
}
