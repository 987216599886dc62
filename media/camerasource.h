#pragma once

#include <QCameraInfo>
#include <QImage>
#include <QObject>
#include <QString>

class QCamera;
class QCameraImageCapture;
class QMediaRecorder;
class QWidget;

// What the camera window records from: a live picture, a photo on request, a recording between start and stop.
// The camera window owns its source. GUI thread; results arrive as signals on it.
class CameraSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A widget that shows the live picture, made for the window that holds it.
    virtual QWidget *createViewfinder(QWidget *parent) = 0;
    virtual void start() = 0;
    // Stops the picture and a recording still running; no result follows a stop.
    virtual void stop() = 0;
    // Takes a photo: photoCaptured or failed follows.
    virtual void capturePhoto() = 0;
    // Records until stopRecording: movieRecorded or failed follows it.
    virtual void startRecording() = 0;
    virtual void stopRecording() = 0;

signals:
    void photoCaptured(const QImage &photo);
    // The recorded movie's path.
    void movieRecorded(const QString &path);
    void failed(const QString &message);
};

// The machine's camera through Qt Multimedia (GStreamer's camera bin on this desktop). Photos pass through a
// temporary file the camera writes, which is removed once read; recordings stay where the recorder put them, in the
// temporary folder.
class QtCameraSource : public CameraSource
{
    Q_OBJECT

public:
    QtCameraSource(const QCameraInfo &camera, bool video, QObject *parent = nullptr);

    QWidget *createViewfinder(QWidget *parent) override;
    void start() override;
    void stop() override;
    void capturePhoto() override;
    void startRecording() override;
    void stopRecording() override;

private:
    QCamera *m_camera;
    QCameraImageCapture *m_imageCapture = nullptr;
    QMediaRecorder *m_recorder = nullptr;
    bool m_stopping = false;
};
