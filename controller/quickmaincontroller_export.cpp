// The movie export flow: the checks before the export popup opens, the output file named after the project and the
// settings, the delivery of a movie exported earlier with the same settings, the exporter that renders the
// composition on its own thread while the preview render is detached, its progress for the popup, and the end of
// every run (success, failure, cancel), which gives the composition back to the preview.
#include "controller/quickmaincontroller.h"

#include "app/services/nativesavetolibrary.h"
#include "app/services/nativestoragespace.h"
#include "app/services/usersettings.h"
#include "app/services/videoposterframe.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/export/avhardwareencoder_glue.h"
#include "avframework/playback/avrender.h"
#include "controller/exportsizes.h"
#include "project/model/assetloadingthreadpool.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kAudioSampleRate = 44100;
constexpr int kAudioChannels = 2;
// A busy render is asked to idle and the export tried again this much later, for at most kRenderIdleWaitMs; a render
// still busy then, or one whose threads do not stop when the export takes the composition, refuses the export.
constexpr int kRenderIdleRetryMs = 100;
constexpr int kRenderIdleWaitMs = 5000;
// After a stop that timed out, the render's threads are looked at this often, for at most this long, and the render
// started again once they have ended.
constexpr int kRenderRestartPollMs = 100;
constexpr int kRenderRestartWaitMs = 30000;
constexpr int kRedrawAfterExportMs = 500;
constexpr float kDeliveryProgress = 0.99f;
// The photo library's message buffer, and the output path the export's interface keeps (terminator included).
constexpr int kLibraryMessageSize = 1024;
constexpr int kExporterPathCapacity = 1024;
// The longest file name the file system takes; the movie is first written as ".<name>.part".
constexpr int kFileNameCapacity = 255;
constexpr int kMovieThumbnailSide = 320;
// What the photo library answers when it kept the movie only in the shared files.
constexpr char kKeptInFileSharing[] = "INVALID_ID_DATA";
// The exporter's code of a run the system interrupted, and the popup's code of a movie the library refused.
constexpr int kExportInterrupted = 6;
constexpr int kLibrarySaveFailed = -100;
// The popup's code of an export refused because the preview's render would not let the composition go.
constexpr int kPreviewStillDrawing = -101;

bool fitsTheExporter(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    const QByteArray partName = "." + QFileInfo(path).fileName().toUtf8() + ".part";
    return utf8.size() < kExporterPathCapacity && partName.size() <= kFileNameCapacity;
}

} // namespace

bool QuickMainController::handleBeforeMovieExporting()
{
    if (AssetLoadingThreadPool::instance()->activeThreadCount() > 0) {
        emit showTextMessage(tr("Please wait a moment"));
        return false;
    }
    ProjectManager *manager = projectManager();
    if (!manager || !(manager->duration() > 0.0f)) {
        emit showTextMessage(tr("No content to export"));
        return false;
    }
    // Saving a modified project also deletes the movies exported from its earlier state.
    if (manager->isModified())
        saveProject();
    return true;
}

QString QuickMainController::exportCodecForProject() const
{
    ProjectManager *manager = projectManager();
    if (!manager || qAlpha(manager->backgroundColor()) != 0)
        return QStringLiteral("h264");
    // A transparent movie: a codec that keeps the alpha channel.
    return AVHardwareEncoder_IsHEVCWithAlphaSupported() ? QStringLiteral("hevc") : QStringLiteral("prores");
}

void QuickMainController::exportMovie(int, int resolution, float frameRate, QString name)
{
    exportMovieWithCodec(resolution, frameRate, name, exportCodecForProject());
}

void QuickMainController::exportMovieWithCodec(int resolution, float frameRate, const QString &name,
                                               const QString &codec)
{
    // One export at a time: a second request while one runs (or waits for the render) would otherwise find the
    // half-written movie or start a second exporter.
    if (m_exportInProgress) {
        qWarning("An export is under way; the new export request is ignored");
        return;
    }
    m_exportInProgress = true;
    m_exportResolution = resolution;
    m_exportFrameRate = frameRate;
    m_exportName = name;
    m_exportCodec = codec;
    m_exportInvalidated = false;
    continueMovieExport(QDeadlineTimer(kRenderIdleWaitMs));
}

void QuickMainController::continueMovieExport(QDeadlineTimer renderIdleDeadline)
{
    AVEngine *engine = this->engine();
    if (engine) {
        AVEngine_Pause(engine);
        if (!AVEngine_IsRenderIdle(engine)) {
            // The composition is never drawn by the render and the exporter at once: no export over a busy render.
            if (renderIdleDeadline.hasExpired()) {
                qWarning("Export: the render was not idle within %d ms; the export is refused", kRenderIdleWaitMs);
                refuseMovieExport(tr("The preview is busy. Please try again."), kPreviewStillDrawing);
                return;
            }
            AVEngine_ForceRenderIdle(engine);
            QTimer::singleShot(kRenderIdleRetryMs, this,
                               [this, renderIdleDeadline] { continueMovieExport(renderIdleDeadline); });
            return;
        }
    }
    m_exportFilePath = exportedMovieFilePath(m_exportResolution, m_exportCodec, m_exportFrameRate);
    if (!fitsTheExporter(m_exportFilePath)) {
        refuseMovieExport(tr("The project's folder lies too deep for an export. Please move or rename the project."),
                          AVExporterResult_NoOutput);
        return;
    }
    // Movies appear under their name only when complete, and saving with changes deletes them: an existing file is
    // a finished export of the project as it is.
    if (QFileInfo::exists(m_exportFilePath)) {
        m_exportInProgress = false;
        deliverExportedMovie();
        return;
    }
    switch (startMovieExporter(m_exportFilePath)) {
    case ExporterStarted:
        break;
    case RenderStillRunning:
        refuseMovieExport(tr("The preview is busy. Please try again."), kPreviewStillDrawing);
        break;
    case NoEngine:
        refuseMovieExport(
            tr("An error occurs when exporting the movie. (error code = %1)").arg(int(AVExporterResult_NoGl)),
            AVExporterResult_NoGl);
        break;
    }
}

void QuickMainController::refuseMovieExport(const QString &message, int code)
{
    m_exportInProgress = false;
    emit popupMovieExportingView_endWithError(message, code, QString(), QImage(), QString());
}

QString QuickMainController::exportedMovieFilePath(int resolution, const QString &codec, float frameRate) const
{
    return ProjectManager::projectDirectory(m_projectName, m_projectFolder) + QLatin1Char('/')
           + exportedMovieFileName(m_projectName, resolution, codec, frameRate);
}

QuickMainController::ExporterStart QuickMainController::startMovieExporter(const QString &file)
{
    AVComposition *composition = this->composition();
    AVRender *render = this->render();
    ProjectManager *manager = projectManager();
    if (!composition || !render || !manager || exporter())
        return NoEngine;
    // The composition belongs to one of the two at a time: the render lets it go before the exporter takes it, and
    // a render whose threads still run keeps it.
    if (AVEngine *engine = this->engine())
        AVEngine_Pause(engine);
    if (render->stop(true)) {
        qWarning("Export: the render's threads did not stop in time; the export is refused");
        restartRenderOnceStopped(QDeadlineTimer(kRenderRestartWaitMs));
        return RenderStillRunning;
    }
    const QSize size = videoSizeForExport(m_exportResolution);
    const bool alpha = qAlpha(manager->backgroundColor()) == 0;
    const QByteArray path = file.toUtf8();
    auto *exporter = new AVExporter(size.width(), size.height(),
                                    exportVideoBitRate(m_exportResolution, m_exportFrameRate),
                                    int(m_exportFrameRate), exportCodecIndex(m_exportCodec), alpha,
                                    kAudioSampleRate, kAudioChannels, exportAudioBitRate(m_exportResolution),
                                    path.constData());
    if (!UserSettings::instance()->hardwareCodec())
        exporter->setPath(AVExporterPath_FFmpeg);
    exporter->setCallback(&QuickMainController::exporterCallback, this);
    exporter->setOwner(this);
    render->setComposition(nullptr);
    composition->setSize(size.width(), size.height(), 1);
    exporter->setComposition(composition);
    exporter->setImageLoader(m_imageLoader.load());
    m_exporter.store(exporter, std::memory_order_release);
    m_exportProgress = 0;
    exporter->start();
    emit popupMovieExportingView_updateProgress(0.0f);
    return ExporterStarted;
}

void QuickMainController::restartRenderOnceStopped(QDeadlineTimer deadline)
{
    AVRender *render = this->render();
    if (!render || exporter())
        return;
    if (render->hasRunningThreads()) {
        if (deadline.hasExpired()) {
            qWarning("The render's threads have not ended within %d ms; the preview stays still",
                     kRenderRestartWaitMs);
            return;
        }
        QTimer::singleShot(kRenderRestartPollMs, this, [this, deadline] { restartRenderOnceStopped(deadline); });
        return;
    }
    render->startThreads();
    const float time = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    render->seek(1, time);
    emit issueUpdate();
}

void QuickMainController::finishMovieExporter()
{
    AVExporter *exporter = m_exporter.exchange(nullptr);
    if (!exporter)
        return;
    // The worker has reported its end; the destructor waits for it to return.
    exporter->detachComposition();
    delete exporter;
    AVComposition *composition = this->composition();
    AVRender *render = this->render();
    if (!composition || !render)
        return;
    const QSize preview = previewPixelSize();
    composition->setSize(preview.width(), preview.height(), 0);
    render->setComposition(composition);
    render->startThreads();
    const float time = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    render->seek(1, time);
    QTimer::singleShot(kRedrawAfterExportMs, this, [this] { emit issueUpdate(); });
}

void QuickMainController::onAVExporterFinished(int err)
{
    // A late report of an exporter torn down with the engine.
    if (!exporter())
        return;
    const qint64 writtenBytes = exporter()->writtenBytes();
    finishMovieExporter();
    m_exportInProgress = false;
    if (err == 0) {
        deliverExportedMovie();
        return;
    }
    if (err == AVExporterResult_Cancelled) {
        emit popupMovieExportingView_dismiss();
        emit showTextMessage(tr("Export canceled"));
        QFile::remove(m_exportFilePath);
        return;
    }
    if (err == kExportInterrupted) {
        emit popupMovieExportingView_endWithError(
            tr("Please do not close %1 or lock your device.").arg(QStringLiteral("Klipzar")), err, QString(),
            QImage(), QString());
    } else if (err == AVExporterResult_NoRoom) {
        // The disk filled up: the user is told how much more room the movie wants, as saving it into the library
        // tells.
        const qint64 bitsPerSecond = qint64(exportVideoBitRate(m_exportResolution, m_exportFrameRate))
                                     + exportAudioBitRate(m_exportResolution);
        ProjectManager *manager = projectManager();
        const double duration = manager ? double(manager->duration()) : 0.0;
        const qint64 more = exportMoreBytesNeeded(writtenBytes, m_exportProgress, bitsPerSecond, duration);
        qWarning("Export: the disk took no more after %lld bytes; about %lld more are needed", writtenBytes, more);
        emit popupMovieExportingView_endWithError(nativeExportStorageMessage(more), err, QString(), QImage(),
                                                  QString());
    } else {
        emit popupMovieExportingView_endWithError(
            tr("An error occurs when exporting the movie. (error code = %1)").arg(err), err, QString(), QImage(),
            QString());
    }
    clearAllExportedMovieFiles();
}

void QuickMainController::deliverExportedMovie()
{
    const QString file = m_exportFilePath;
    // A finished export whose movie is not there is an export error: exporting again could loop.
    if (!QFileInfo(file).isFile()) {
        emit popupMovieExportingView_endWithError(
            tr("An error occurs when exporting the movie. (error code = %1)").arg(int(AVExporterResult_NoOutput)),
            AVExporterResult_NoOutput, QString(), QImage(), QString());
        return;
    }
    emit popupMovieExportingView_updateProgress(kDeliveryProgress);
    char message[kLibraryMessageSize] = {};
    QImage picture;
    const bool saved = nativeSaveVideoToAlbum(file.toUtf8().constData(), message, kLibraryMessageSize, &picture);
    const QString text = QString::fromUtf8(message);
    if (saved) {
        if (picture.isNull())
            picture = movieThumbnailImage(file, kMovieThumbnailSide);
        const QString additional = text == QLatin1String(kKeptInFileSharing)
                                       ? tr("Save to Photos failed. Saved to File Sharing instead.")
                                       : text;
        emit popupMovieExportingView_endWithError(QString(), 0, file, picture, additional);
    } else {
        emit popupMovieExportingView_endWithError(text, kLibrarySaveFailed, file, picture, QString());
        clearAllExportedMovieFiles();
    }
    // The project was saved with changes while the movie was written: the movie shows the state before them and
    // must not be delivered again as the project's.
    if (m_exportInvalidated)
        QFile::remove(file);
    m_exportInvalidated = false;
}

QImage QuickMainController::movieThumbnailImage(const QString &file, int side)
{
    const QImage frame = videoPosterFrame(file, QSize(side, side), Qt::KeepAspectRatio);
    return frame.isNull() ? QImage() : frame.convertToFormat(QImage::Format_RGB16);
}

void QuickMainController::cancelMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->cancel();
}

void QuickMainController::pauseMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->pause();
}

void QuickMainController::resumeMovieExporting()
{
    if (AVExporter *exporter = this->exporter())
        exporter->resume();
}

void QuickMainController::onAVExporterUpdateProgressValue(float percent)
{
    qDebug() << "Export progress " << percent;
    m_exportProgress = percent;
    // The bar reaches its end only when the movie has been delivered.
    emit popupMovieExportingView_updateProgress(percent * kDeliveryProgress);
}

void QuickMainController::onAVExporterUpdateRemainingTime(float time)
{
    qDebug().nospace() << "Export remaining time " << time << " seconds";
    emit popupMovieExportingView_updateRemainingTime(time);
}
