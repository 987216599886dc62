// Opening a project: the project manager, the layout and the check of the project's properties; the wait for the
// engine, the project's loader and its messages; the timeline of the project's stored segments; the end of loading.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentfactory.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"

#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <mutex>

namespace {

// The longest openProject waits for the preview to build the engine; a preview that draws at all does so within a
// second or two.
constexpr int kEngineWaitMs = 20000;
// After the last segment has loaded: the tip about segment operations.
constexpr int kOperationTipDelayMs = 1000;

bool isKnownType(const QString &type)
{
    static const QStringList kinds = {QStringLiteral("MOVIE"), QStringLiteral("IMAGE"), QStringLiteral("DRAWING"),
                                      QStringLiteral("MUSIC"), QStringLiteral("TEXT"), QStringLiteral("VOICE")};
    return kinds.contains(type);
}

} // namespace

bool QuickMainController::init(QString name, QString folder)
{
    // Before anything is read: a project converted, or its layout read, while another editor writes it would mix
    // the two editors' files. A directory where no lock can be made (read-only) takes no editor's writes either; a
    // name that leads out of the projects tree gets no lock file made for it there.
    const QString directory = ProjectManager::projectDirectory(name, folder);
    m_projectLock.release();
    if (ProjectManager::isInProjectsTree(directory) && m_projectLock.take(directory) == ProjectLock::Held) {
        qWarning().noquote() << "The project" << name << "is open in process" << m_projectLock.holder().pid << "of"
                             << QString::fromUtf8(m_projectLock.holder().hostName);
        m_errorTitle = tr("Project Already Open");
        m_errorMessage = tr("The project \"%1\" is open in another Klipzar editor. Leave it there, then open it here.")
                             .arg(name);
        return false;
    }
    Segment::setThumbnailHeight(float(Metrics::segmentHeight()));
    AVEngine_SetDecoderReleaseAllowed(true);
    m_projectName = name;
    m_projectFolder = folder;

    auto *manager = new ProjectManager;
    manager->setProjectName(name);
    manager->setProjectFolder(folder);
    delete m_projectManager.exchange(manager);
    if (m_thumbnailsCache)
        m_thumbnailsCache->saveToDiskAsync();
    m_thumbnailsCache = new VideoThumbnailsCache;
    manager->loadLayout();

    QString error;
    const int result = ProjectLoader::loadProjectProperties(name, folder, manager, &error);
    if (result == ProjectLoader::PropertiesLoaded) {
        m_errorMessage.clear();
        m_errorTitle.clear();
        return true;
    }
    switch (result) {
    case ProjectLoader::PropertiesConversionFailed:
        m_errorTitle = tr("Convert Project Failed");
        m_errorMessage = error;
        break;
    case ProjectLoader::PropertiesMissing:
        m_errorTitle = tr("Open Project Failed");
        m_errorMessage = tr("Current movie project is damaged.");
        break;
    case ProjectLoader::PropertiesTooNew:
        m_errorTitle = tr("Higher Version Project");
        m_errorMessage = tr("Klipzar can not open the higher version movie project. Please update Klipzar to the "
                            "latest version.");
        break;
    default:
        m_errorTitle.clear();
        m_errorMessage = error;
        break;
    }
    if (m_errorMessage.isEmpty())
        m_errorMessage = tr("Open properties error occurs (%1)").arg(result);
    return false;
}

QString QuickMainController::getErrorMessage()
{
    return m_errorMessage;
}

QString QuickMainController::getErrorTitle()
{
    return m_errorTitle;
}

void QuickMainController::openProject()
{
    // The preview item builds the engine when it first draws: it must be painted meanwhile.
    const QDeadlineTimer deadline(kEngineWaitMs);
    while (!composition() || !composition()->glContext()) {
        if (deadline.hasExpired()) {
            qWarning("No GL context for the preview after %d ms", kEngineWaitMs);
            failOpening(tr("The preview cannot draw on this display (OpenGL ES 3.0 is needed)."),
                        tr("Open Project Failed"));
            return;
        }
        qDebug("Still wait until opengl context setup ok...");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    clearAllExportedMovieFiles();
    startProjectLoader();
}

void QuickMainController::startProjectLoader()
{
    ProjectManager *manager = projectManager();
    if (!manager || m_projectLoader)
        return;
    auto *loader = new ProjectLoader(m_projectName, m_projectFolder, manager);
    connect(loader, &ProjectLoader::onMessage, this, &QuickMainController::onProjectLoaderMessage);
    connect(loader, &ProjectLoader::onEnd, this, &QuickMainController::onProjectLoaderEnd, Qt::DirectConnection);
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    m_projectLoader = loader;
    loader->start(QThread::currentThread()->priority());
}

void QuickMainController::onProjectLoaderMessage(ProjectLoader *loader, int message, QVariant data)
{
    switch (message) {
    case ProjectLoader::MessageLoadingProgress: {
        const QPoint counts = data.toPoint();
        emit showWaitingHUD(QStringLiteral("<html>%1<br><font color=\"gray\"><i>%2/%3</i></font></html>")
                                .arg(tr("Opening..."))
                                .arg(counts.x())
                                .arg(counts.y()));
        break;
    }
    case ProjectLoader::MessageSegmentsReady:
        buildTimeline(loader->takeSegmentPropertyMaps());
        loader->setLayoutEditAreaCompleted();
        break;
    case ProjectLoader::MessageBackgroundColor:
        if (AVEngine *engine = this->engine()) {
            const QColor color = QColor::fromRgba(QRgb(data.toUInt()));
            AVEngine_SetBackgroundColor(engine, float(color.redF()), float(color.greenF()), float(color.blueF()),
                                        float(color.alphaF()));
        }
        break;
    case ProjectLoader::MessageLegacyConversionFailed: {
        QString text = data.toString();
        if (text.isEmpty())
            text = tr("Open project error occurs (%1)").arg(message);
        failOpening(text, tr("Convert Project Failed"));
        break;
    }
    case ProjectLoader::MessageProjectUnreadable:
        failOpening(tr("Current movie project is damaged."), tr("Open Project Failed"));
        break;
    case ProjectLoader::MessageFinished:
        finishOpening();
        break;
    default:
        break;
    }
}

void QuickMainController::failOpening(const QString &message, const QString &title)
{
    emit showAlertMessage(message, title);
    emit hideWaitingHUD();
    emit openProjectFailed();
}

void QuickMainController::finishOpening()
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    emit hideWaitingHUD();
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, manager->duration());
    // The segments got their engine objects in the order their loading began: the drawing order is the list's.
    restoreDrawingOrder();
    if (manager->segmentCount() < 1) {
        if (requestBool("checkMediaAreaVisible", [this] { emit checkMediaAreaVisible(); }))
            showMediaExplorerHelpTip();
        else
            showMediaExplorerActivationTip();
        return;
    }
    QTimer::singleShot(kOperationTipDelayMs, this, [this] { showSegmentOperationTip(nullptr); });
}

QQuickItem *QuickMainController::addTrack()
{
    ProjectManager *manager = projectManager();
    const float duration = manager ? manager->duration() : 0.0f;
    QQuickItem *track = requestItem("editAreaScrollView_addEmpty", [this, duration] {
        emit editAreaScrollView_addEmpty(m_timelineScale, duration);
    });
    m_emptyTrackView = track;
    const int tag = requestInt("gutterAreaScrollView_addEmpty", [this] { emit gutterAreaScrollView_addEmpty(); });
    emit trackView_setTag(track, tag);
    return track;
}

QQuickItem *QuickMainController::trackForStoredId(QHash<int, QPointer<QQuickItem>> *tracks, int trackId,
                                                  const QString &type)
{
    if (QQuickItem *track = tracks->value(trackId))
        return track;
    QQuickItem *track = addTrack();
    tracks->insert(trackId, track);
    emit trackView_setType(track, type);
    const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
    emit gutterAreaScrollView_setButtonType(tag, type);
    return track;
}

QQuickItem *QuickMainController::placeOnTrack(Segment *segment, QQuickItem *track, bool animated)
{
    QuickSegment *handle = makeHandle(segment);
    QQuickItem *view =
        requestItem("trackView_addSegment", [this, track, handle] { emit trackView_addSegment(track, handle); });
    const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
    {
        // Its loading task may be reading the map.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->setTrackId(tag);
    }
    emit segmentView_updateSegmentWithScale(view, m_timelineScale, animated);
    return view;
}

void QuickMainController::onProjectLoaderEnd(ProjectLoader *)
{
    // Runs on the loader's thread as it ends; the loader deletes itself afterwards and nothing is left to do here.
}

void QuickMainController::buildTimeline(SegmentPropertyMapList maps)
{
    ProjectManager *manager = projectManager();
    if (!manager)
        return;
    // The track of each stored track id, made when the id is first met.
    QHash<int, QPointer<QQuickItem>> tracks;
    for (std::unique_ptr<SegmentPropertyMap> &map : maps) {
        const QString type = map->text(SegmentKeys::Type);
        if (!isKnownType(type)) {
            qWarning().noquote() << QStringLiteral("Segment %1 of unknown type \"%2\" kept as it is, not shown")
                                        .arg(map->text(SegmentKeys::UId), type);
            manager->keepInertSegment(std::move(map));
            continue;
        }
        Segment *segment = createSegment(std::move(map), this);
        QQuickItem *view = placeOnTrack(segment, trackForStoredId(&tracks, segment->trackId(), type), true);
        // In track and start order once all are in (one sort, not a search for each of thousands).
        manager->appendSegment(segment, view);
        emit editAreaScrollView_registerStateObserverForSegmentView(view);
    }
    sortSegmentList({});
    manager->updateDuration();
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, manager->duration());
    emit editAreaScrollView_updateTracksByScale(m_timelineScale, manager->duration());
    // The trailing empty track, where new media go.
    addTrack();
}
