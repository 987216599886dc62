// Opening a project: the project manager, the layout and the check of the project's properties.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "avframework/avengine.h"
#include "project/model/segment.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"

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
