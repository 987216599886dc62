// The controller object: construction and destruction, the reply properties of the request protocol, the project
// facts the screens read, and dimming the segment views.
#include "controller/quickmaincontroller.h"

#include "app/platform/nativeterminationsignals.h"
#include "avframework/core/avbitmap.h"
#include "media/assetvideofetcher.h"
#include "project/model/segment.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kAutoSaveIntervalMs = 30000;

} // namespace

QuickMainController::QuickMainController(QObject *parent)
    : QObject(parent),
      m_timelineScale(Metrics::defaultTimelineScale()),
      m_deviceClass(Metrics::deviceClass()),
      m_devicePixelRatio(Metrics::devicePixelRatio()),
      m_guiThread(QThread::currentThread())
{
    // The engine's callbacks emit these on its threads; the reactions run here, on the GUI thread.
    connect(this, &QuickMainController::avrenderProgressChanged, this,
            &QuickMainController::onAVRenderProgressChanged, Qt::QueuedConnection);
    connect(this, &QuickMainController::avrenderStatusChanged, this, &QuickMainController::onAVRenderStatusChanged,
            Qt::QueuedConnection);
    connect(this, &QuickMainController::avsegmentLoadStatusUpdated, this,
            &QuickMainController::onAVSegmentLoadStatusUpdated, Qt::QueuedConnection);
    connect(this, &QuickMainController::avexporterProgressChanged, this,
            &QuickMainController::onAVExporterUpdateProgressValue, Qt::QueuedConnection);
    connect(this, &QuickMainController::avexporterFinished, this, &QuickMainController::onAVExporterFinished,
            Qt::QueuedConnection);
    connect(this, &QuickMainController::avexporterRemainingTimeChanged, this,
            [this](double remainingSeconds) { onAVExporterUpdateRemainingTime(float(remainingSeconds)); },
            Qt::QueuedConnection);

    // What the segments report reaches the timeline later on this thread: a state change, and a longer project (its
    // duration itself is stored at once). A range changes while the segment's properties lock is held (a handle's
    // edit), and the timeline's handlers may ask the project, whose mutex the project loader holds while it asks a
    // segment: answering at once would take the two locks in the other order.
    connect(this, &QuickMainController::segmentListener_segmentStateChanged, this,
            &QuickMainController::onSegmentStateChanged, Qt::QueuedConnection);
    connect(this, &QuickMainController::segmentListener_segmentRangeChanged, this,
            &QuickMainController::onSegmentRangeChanged, Qt::QueuedConnection);
    connect(this, &QuickMainController::segmentListener_segmentAudioPlotDataDidReady, this,
            &QuickMainController::onSegmentAudioPlotDataDidReady);

    // Grabs of segment pictures complete on the render's thread; the one dispatcher runs here.
    connect(this, &QuickMainController::avcompositionSegmentGrabImageCompleted, this,
            &QuickMainController::onSegmentGrabCompleted, Qt::QueuedConnection);

    m_assetVideoFetcher = new AssetVideoFetcher;
    connect(m_assetVideoFetcher, &AssetVideoFetcher::showProgressHUD, this, &QuickMainController::showProgressHUD);
    connect(m_assetVideoFetcher, &AssetVideoFetcher::hideProgressHUD, this, &QuickMainController::hideProgressHUD);
    connect(m_assetVideoFetcher, &AssetVideoFetcher::fetchVideoAssetPathComplete, this,
            &QuickMainController::onFetchVideoAssetPathComplete);

    m_autoSaveTimer = new QTimer(this);
    connect(m_autoSaveTimer, &QTimer::timeout, this, &QuickMainController::autoSave);
    m_autoSaveTimer->start(kAutoSaveIntervalMs);
    // The executable installs the handlers (and quits after this slot has run); without them nothing arrives.
    connect(NativeTerminationSignals::instance(), &NativeTerminationSignals::received, this,
            [this](int signalNumber) { saveBeforeTermination(signalNumber); });
}

QuickMainController::~QuickMainController()
{
    // The QML may destroy the controller before the preview item: no engine thread may outlive it.
    releaseEngine();
    delete m_assetVideoFetcher;
    m_assetVideoFetcher = nullptr;
    m_autoSaveTimer->stop();
    // A loader still opening the project works on the project manager: it ends before the manager goes.
    if (ProjectLoader *loader = m_projectLoader.data()) {
        disconnect(loader, nullptr, this, nullptr);
        loader->cancel();
        // Cancelling wakes its waits at once; the manager's own destruction waits again should a file read last.
        if (!loader->wait(10000))
            qWarning("The project's loader has not ended within 10 s of its cancellation");
    }
    // A synchronous grab cannot be waiting here; what an asynchronous one was given goes with it.
    AVBitmap_Destroy(m_grab.bitmap);
    m_grab.bitmap = nullptr;
    // The handles outlive this body (children of the controller): none may point at a segment that is going.
    for (const QList<QuickSegment *> &handles : qAsConst(m_handles)) {
        for (QuickSegment *handle : handles)
            handle->clearSegment();
    }
    m_handles.clear();
    for (const DisposedSegment &disposed : qAsConst(m_disposedSegments))
        delete disposed.segment;
    m_disposedSegments.clear();
    delete m_projectManager.exchange(nullptr);
    if (m_thumbnailsCache) {
        m_thumbnailsCache->saveToDiskAsync();
        m_thumbnailsCache = nullptr;
    }
    delete m_shutterSound;
    m_shutterSound = nullptr;
}

// ---- Reply properties: each setter counts the write, and signals only a change ----

void QuickMainController::setReturnItem(QQuickItem *item)
{
    ++m_replyWrites[ReplyItem];
    if (m_returnItem.data() == item)
        return;
    m_returnItem = item;
    emit returnItemChanged();
}

void QuickMainController::setReturnInt(int value)
{
    ++m_replyWrites[ReplyInt];
    if (m_returnInt == value)
        return;
    m_returnInt = value;
    emit returnIntChanged();
}

void QuickMainController::setReturnBool(bool value)
{
    ++m_replyWrites[ReplyBool];
    if (m_returnBool == value)
        return;
    m_returnBool = value;
    emit returnBoolChanged();
}

void QuickMainController::setReturnFloat(float value)
{
    ++m_replyWrites[ReplyFloat];
    if (m_returnFloat == value)
        return;
    m_returnFloat = value;
    emit returnFloatChanged();
}

void QuickMainController::setReturnQSegment(QuickSegment *segment)
{
    ++m_replyWrites[ReplyQSegment];
    if (m_returnQSegment.data() == segment)
        return;
    m_returnQSegment = segment;
    emit returnQSegmentChanged();
}

void QuickMainController::setReturnPoint(const QPoint &point)
{
    ++m_replyWrites[ReplyPoint];
    if (m_returnPoint == point)
        return;
    m_returnPoint = point;
    emit returnPointChanged();
}

void QuickMainController::setReturnString(const QString &text)
{
    ++m_replyWrites[ReplyString];
    if (m_returnString == text)
        return;
    m_returnString = text;
    emit returnStringChanged();
}

// ---- Project facts ----

QColor QuickMainController::backgroundColor()
{
    ProjectManager *manager = projectManager();
    return manager ? QColor::fromRgba(manager->backgroundColor()) : QColor(0, 0, 0, 0);
}

float QuickMainController::videoSizeRatio()
{
    ProjectManager *manager = projectManager();
    return manager ? manager->aspectRatio() : 16.0f / 9.0f;
}

QSize QuickMainController::videoSize()
{
    return projectManager() ? previewPixelSize() : QSize(-1, -1);
}

QString QuickMainController::getProjectName()
{
    return m_projectName;
}

QSize QuickMainController::previewPixelSize() const
{
    const bool tablet = m_deviceClass == Metrics::Tablet;
    const bool smallPhone = m_deviceClass == Metrics::SmallPhone;
    if (ProjectManager *manager = projectManager())
        return manager->previewPixelSize(tablet, smallPhone, m_devicePixelRatio);
    // Without a project: the size of a new project's preset (16:9, landscape).
    return ProjectManager().previewPixelSize(tablet, smallPhone, m_devicePixelRatio);
}

void QuickMainController::enableDisableSegmentViews(bool enabled, QuickSegment *exceptSegment, bool animated)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    // Waits until no other thread is inside the project's lists.
    manager->mutex()->lock();
    manager->mutex()->unlock();
    const Segment *excepted = exceptSegment ? exceptSegment->segment() : nullptr;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        auto *view = qobject_cast<QQuickItem *>(manager->itemAt(index));
        if (manager->segmentAt(index) != excepted)
            emit segmentView_setActivatedWithAnimation(view, enabled, animated);
    }
}

