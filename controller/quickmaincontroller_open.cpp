// Opening a project: the project manager, the layout and the check of the project's properties; the timeline of
// the project's stored segments.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "avframework/avengine.h"
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/segments/segmentfactory.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <mutex>

namespace {

bool isKnownType(const QString &type)
{
    static const QStringList kinds = {QStringLiteral("MOVIE"), QStringLiteral("IMAGE"), QStringLiteral("DRAWING"),
                                      QStringLiteral("MUSIC"), QStringLiteral("TEXT"), QStringLiteral("VOICE")};
    return kinds.contains(type);
}

} // namespace

bool QuickMainController::init(QString name, QString folder)
{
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
        QQuickItem *track = tracks.value(segment->trackId());
        if (!track) {
            track = requestItem("editAreaScrollView_addEmpty", [this, manager] {
                emit editAreaScrollView_addEmpty(m_timelineScale, manager->duration());
            });
            const int tag = requestInt("gutterAreaScrollView_addEmpty", [this] { emit gutterAreaScrollView_addEmpty(); });
            emit trackView_setTag(track, tag);
            tracks.insert(segment->trackId(), track);
            emit trackView_setType(track, type);
            const int fetched = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
            emit gutterAreaScrollView_setButtonType(fetched, type);
        }
        QuickSegment *handle = makeHandle(segment);
        QQuickItem *view =
            requestItem("trackView_addSegment", [this, track, handle] { emit trackView_addSegment(track, handle); });
        const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
        {
            // Its loading task has started and may be reading the map.
            std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
            segment->setTrackId(tag);
        }
        emit segmentView_updateSegmentWithScale(view, m_timelineScale, true);
        manager->insertSegment(segment, view);
        emit editAreaScrollView_registerStateObserverForSegmentView(view);
    }
    manager->updateDuration();
    emit rulerAreaScrollView_updateRulerByScale(m_timelineScale, manager->duration());
    emit editAreaScrollView_updateTracksByScale(m_timelineScale, manager->duration());
    // The trailing empty track, where new media go.
    addEmptyTrack();
    m_targetTrackView = m_emptyTrackView;
}
