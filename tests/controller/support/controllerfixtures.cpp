/*
 * Gives QML tests direct access to the files of a named project and to a controller's
 * unsaved-changes flag. Paths are built afresh on each call from the project name, with an empty
 * folder argument, so no state is kept between calls.
 */
#include "tests/controller/support/controllerfixtures.h"

#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"

#include <QDir>
#include <QFile>

QString ControllerFixtures::projectDirectory(const QString &project) const
{
    return ProjectManager::projectDirectory(project, QString());
}

bool ControllerFixtures::exists(const QString &project, const QString &file) const
{
    return QFile::exists(QDir(projectDirectory(project)).filePath(file));
}

bool ControllerFixtures::makeFile(const QString &project, const QString &file) const
{
    QFile out(QDir(projectDirectory(project)).filePath(file));
    // A short write counts as failure: all five bytes of "movie" must be taken. The directory is
    // not made here, so the open fails when it is missing.
    return out.open(QIODevice::WriteOnly) && out.write("movie") == 5;
}

QString ControllerFixtures::readFile(const QString &project, const QString &file) const
{
    QFile in(QDir(projectDirectory(project)).filePath(file));
    // An unreadable file and an empty one both give an empty string; exists() tells them apart.
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

bool ControllerFixtures::isModified(QuickMainController *controller) const
{
    return controller && controller->projectManager() && controller->projectManager()->isModified();
}
