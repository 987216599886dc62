#pragma once

#include "media/assetservices.h"

#include <QDialog>
#include <QImage>

class CameraSource;
class QLabel;
class QPushButton;

// The camera window: the live picture, one button that takes the photo (or starts and then stops the recording)
// and Cancel. It reports the photo or the movie once and closes; closing it any other way is a cancel. Owns its
// source. GUI thread.
//
// Object names, for the tests that drive it: "cameraViewfinder", "cameraCaptureButton", "cameraCancelButton",
// "cameraStatus".
class CameraCaptureDialog : public QDialog
{
    Q_OBJECT

public:
    CameraCaptureDialog(CameraSource *source, bool isVideo, QWidget *parent = nullptr);
    ~CameraCaptureDialog() override;

signals:
    void photoTaken(const QImage &photo);
    void movieRecorded(const QString &path);
    void cancelled();

private:
    void capture();
    void finish();

    CameraSource *m_source;
    const bool m_isVideo;
    bool m_recording = false;
    bool m_finished = false;
    QPushButton *m_captureButton;
    QLabel *m_status;
};

// Receives the camera window's result for the caller of IOSCamera_takePhotoOrVideo: a photo is written as
// "captured_photo.jpg" in the temporary folder (JPEG at full quality, replaced atomically), a movie is passed on by
// its path; the completion gets (path, isVideo) when there is a path. A cancel is logged and calls nothing.
class ImagePickerControllerObserver
{
public:
    ImagePickerControllerObserver(IOSCameraCompletion completion, bool isVideo, void *user);

    void didFinishPickingPhoto(const QImage &photo);
    void didFinishPickingMovie(const QString &path);
    void didCancel();

    // Where photos are written.
    static QString capturedPhotoPath();

private:
    void complete(const QString &path);

    IOSCameraCompletion m_completion;
    bool m_videoOrPhoto;
    void *m_user;
};

// The flow of IOSCamera_takePhotoOrVideo over a given source (the machine's camera, or a test's stand-in): shows a
// camera window over the window the user works in and keeps one observer for it until it closes; presenting again
// closes the window before. Takes the source. GUI thread; returns at once.
void IOSCamera_presentCapture(CameraSource *source, bool isVideo, IOSCameraCompletion completion, void *user);
