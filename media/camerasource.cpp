/*
 * Drives a camera through Qt Multimedia for either still photos or video, as chosen at
 * construction. Photos go through an image capture that writes a temporary file, which is read
 * back and deleted; movies go through a recorder whose file is handed on by path. Results and
 * errors come back later as signals, mostly from the lambdas set up in the constructor. A
 * viewfinder is attached separately, and start() has to run before anything can be captured.
 */
#include "media/camerasource.h"

#include <QCamera>
#include <QCameraImageCapture>
#include <QCameraViewfinder>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMediaRecorder>
#include <QUrl>

QtCameraSource::QtCameraSource(const QCameraInfo &camera, bool video, QObject *parent)
    : CameraSource(parent)
    , m_camera(new QCamera(camera, this))
{
    m_camera->setCaptureMode(video ? QCamera::CaptureVideo : QCamera::CaptureStillImage);
    connect(m_camera, qOverload<QCamera::Error>(&QCamera::error), this,
            [this] { emit failed(m_camera->errorString()); });
    if (!video) {
        m_imageCapture = new QCameraImageCapture(m_camera, this);
        // The image is loaded into memory first, so the file can go whether or not it was
        // readable.
        connect(m_imageCapture, &QCameraImageCapture::imageSaved, this, [this](int, const QString &file) {
            const QImage photo(file);
            QFile::remove(file);
            if (photo.isNull())
                emit failed(tr("The photo could not be read."));
            else
                emit photoCaptured(photo);
        });
        connect(m_imageCapture, qOverload<int, QCameraImageCapture::Error, const QString &>(&QCameraImageCapture::error),
                this, [this](int, QCameraImageCapture::Error, const QString &message) { emit failed(message); });
        return;
    }
    m_recorder = new QMediaRecorder(m_camera, this);
    connect(m_recorder, &QMediaRecorder::stateChanged, this, [this](QMediaRecorder::State state) {
        // Only the change to the stopped state matters, and only when stopRecording() or the
        // recorder itself caused it. When stop() did, the recording is abandoned and nothing is
        // reported.
        if (state != QMediaRecorder::StoppedState || m_stopping)
            return;
        // The location is asked back from the recorder, because the name it was given has no
        // extension and the recorder may add one.
        const QString path = m_recorder->actualLocation().toLocalFile();
        if (path.isEmpty() || !QFile::exists(path))
            emit failed(tr("The recording could not be written."));
        else
            emit movieRecorded(path);
    });
    connect(m_recorder, qOverload<QMediaRecorder::Error>(&QMediaRecorder::error), this,
            [this] { emit failed(m_recorder->errorString()); });
}

QWidget *QtCameraSource::createViewfinder(QWidget *parent)
{
    auto *viewfinder = new QCameraViewfinder(parent);
    m_camera->setViewfinder(viewfinder);
    return viewfinder;
}

void QtCameraSource::start()
{
    m_stopping = false;
    m_camera->start();
}

void QtCameraSource::stop()
{
    // Set before the recorder is stopped, as its state change may arrive inside that call.
    m_stopping = true;
    if (m_recorder && m_recorder->state() != QMediaRecorder::StoppedState)
        m_recorder->stop();
    m_camera->stop();
}

void QtCameraSource::capturePhoto()
{
    if (!m_imageCapture)
        return;
    m_camera->searchAndLock();
    // The name can be fixed because the imageSaved handler removes the file after reading it.
    m_imageCapture->capture(QDir::temp().filePath(QStringLiteral("camera_capture.jpg")));
    m_camera->unlock();
}

void QtCameraSource::startRecording()
{
    if (!m_recorder)
        return;
    // The time in the name keeps recordings started in different seconds from overwriting each
    // other.
    const QString name =
        QStringLiteral("captured_video-%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    m_recorder->setOutputLocation(QUrl::fromLocalFile(QDir::temp().filePath(name)));
    m_recorder->record();
}

void QtCameraSource::stopRecording()
{
    // m_stopping stays false here, so the state change that follows reports the movie.
    if (m_recorder)
        m_recorder->stop();
}
