// Media files of the project: their kind, and the project directory they go into.
#include "controller/quickmaincontroller.h"

#include "project/storage/projectmanager.h"

#include <QMimeDatabase>

QString QuickMainController::determineMediaTypeForFile(QString file)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    if (mime.startsWith(QLatin1String("image/")))
        return QStringLiteral("IMAGE");
    if (mime.startsWith(QLatin1String("video/")))
        return QStringLiteral("MOVIE");
    if (mime.startsWith(QLatin1String("audio/")))
        return QStringLiteral("MUSIC");
    return QString();
}

QString QuickMainController::getCurrentProjectDirectory()
{
    return ProjectManager::projectDirectory(m_projectName, m_projectFolder);
}
