#include "tests/controller/support/projectfixtures.h"

#include "project/storage/projectmanager.h"

#include <QDir>
#include <QFile>

namespace ProjectFixtures {

bool useWorkingDirectory(const QString &root)
{
    if (!QDir().mkpath(root))
        return false;
    ProjectManager::setWorkingDirectory(root);
    return !ProjectManager::projectsDirectory().isEmpty();
}

bool writeEmptyProject(const QString &name, const QString &folder)
{
    return QDir().mkpath(ProjectManager::projectDirectory(name, folder));
}

bool writeProject(const QString &name, const Settings &settings, const QString &folder)
{
    if (!writeEmptyProject(name, folder))
        return false;
    ProjectManager manager;
    manager.setProjectName(name);
    manager.setProjectFolder(folder);
    manager.setResolution(settings.resolution);
    manager.setDirection(settings.landscape);
    manager.setFrameRate(settings.frameRate);
    manager.setFixCoverImage(settings.fixCoverImage);
    manager.setBackgroundColor(settings.background);
    manager.setVersion(settings.version);
    return manager.saveSegments(name, folder) == 0 && manager.saveProperties(name, folder) == 0;
}

bool writeLegacyProject(const QString &name, const QByteArray &plist, const QString &folder)
{
    if (!writeEmptyProject(name, folder))
        return false;
    QFile file(ProjectManager::legacyPropertiesFilePath(name, folder));
    return file.open(QIODevice::WriteOnly) && file.write(plist) == plist.size();
}

} // namespace ProjectFixtures
