/*
 * Serves folder names from a cached list, so the disk is read only by load and refresh. Both go
 * through scanFolders inside a model reset, and rowCount and data then answer from the cache.
 */
#include "app/projects/projectfoldersmodel.h"

#include "project/storage/projectmanager.h"
#include "project/storage/projectname.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

ProjectFoldersModel::ProjectFoldersModel(QObject *parent) : QAbstractListModel(parent) {}

int ProjectFoldersModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_folders.size();
}

QVariant ProjectFoldersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_folders.size() || role != NameRole)
        return QVariant();
    return m_folders.at(index.row());
}

QHash<int, QByteArray> ProjectFoldersModel::roleNames() const
{
    return {{NameRole, "name"}};
}

void ProjectFoldersModel::load(const QString &folder)
{
    m_folder = folder;
    refresh();
}

void ProjectFoldersModel::refresh()
{
    beginResetModel();
    scanFolders();
    endResetModel();
}

void ProjectFoldersModel::scanFolders()
{
    m_folders.clear();
    const QString projects = ProjectManager::projectsDirectory();
    // The list is already empty here, so a refused level shows no rows instead of those of the
    // level before.
    if (projects.isEmpty() || (!m_folder.isEmpty() && !ProjectName::isValid(m_folder)))
        return;
    const QString directory = m_folder.isEmpty() ? projects : projects + QLatin1Char('/') + m_folder;
    // NoSymLinks below filters the entries only; the directory itself needs its own test.
    if (QFileInfo(directory).isSymLink())
        return;
    QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime timeA = a.lastModified();
        const QDateTime timeB = b.lastModified();
        // The name breaks ties because the entries arrive unsorted: without it, folders of equal
        // time could change places between two refreshes.
        return timeA != timeB ? timeA > timeB : a.fileName() < b.fileName();
    });
    for (const QFileInfo &entry : qAsConst(entries)) {
        if (ProjectName::isValid(entry.fileName())
            && QFileInfo::exists(entry.absoluteFilePath() + QStringLiteral("/.folder")))
            m_folders.append(entry.fileName());
    }
}
