// The projects list model's rows: the scan of a directory, the project order and the texts of a row.
#include "app/projects/projectslistmodel.h"

#include "app/services/util.h"

#include <QDir>
#include <QUrl>

namespace {
const QString kFolderMarker = QStringLiteral(".folder");
const QString kProjectFile = QStringLiteral("project.xml");
const QString kLegacyProjectFile = QStringLiteral("project.plist");
const QString kExampleMarker = QStringLiteral("example.dat");
const QString kCover = QStringLiteral("shot.jpg");

QDateTime epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

// A picture's URL: resource paths (":/...") as "qrc:/...", files as escaped file URLs, so that a project name with
// "#", "?" or "%" still names its own cover.
QString pictureUrl(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QStringLiteral("qrc") + path;
    return QUrl::fromLocalFile(path).toString();
}

ProjectsListModel::Item folderRow(const QFileInfo &entry)
{
    ProjectsListModel::Item row;
    row.fileInfo = entry;
    row.folder = true;
    ProjectsListModel::scanFolder(entry.absoluteFilePath(), row.children);
    row.date = entry.lastModified();
    if (row.children.size() > 1) {
        QDateTime newest = epoch();
        for (const ProjectsListModel::Item &child : qAsConst(row.children)) {
            if (!child.date.isNull() && child.date > newest)
                newest = child.date;
        }
        row.date = newest;
    }
    return row;
}
} // namespace

const QString ProjectsListModel::kNewProjectTileName = QStringLiteral("/NEW/");

ProjectsListModel::Item ProjectsListModel::projectRow(const QString &directory)
{
    Item row;
    row.fileInfo = QFileInfo(directory);
    row.date = row.fileInfo.lastModified();
    const QFileInfo project(directory + QLatin1Char('/') + kProjectFile);
    const QFileInfo legacy(directory + QLatin1Char('/') + kLegacyProjectFile);
    if (project.exists())
        row.date = project.lastModified();
    else if (legacy.exists())
        row.date = legacy.lastModified();
    else
        row.damaged = true;
    if (QFileInfo::exists(directory + QLatin1Char('/') + kExampleMarker))
        row.date = epoch();
    return row;
}

void ProjectsListModel::scanFolder(const QString &directory, QList<Item> &rows)
{
    rows.clear();
    const QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        // Listed whatever its name (hidden entries, the tree's markers and staging names, are not taken): a
        // project made outside the application under a name the gate refuses is still the user's.
        if (QFileInfo::exists(entry.absoluteFilePath() + QLatin1Char('/') + kFolderMarker))
            insertSorted(rows, folderRow(entry));
        else
            insertSorted(rows, projectRow(entry.absoluteFilePath()));
    }
    rows.insert(0, Item());
}

void ProjectsListModel::insertSorted(QList<Item> &rows, const Item &row)
{
    rows.insert(placeInOrder(rows, row, 0), row);
}

int ProjectsListModel::sortedRow(const QList<Item> &rows, const Item &row)
{
    return placeInOrder(rows, row, 1);
}

int ProjectsListModel::placeInOrder(const QList<Item> &rows, const Item &row, int first)
{
    // Past every row that is later, or as late and named before it.
    const QString name = row.fileInfo.fileName();
    int at = first;
    while (at < rows.size()) {
        const Item &other = rows.at(at);
        const bool later = other.date > row.date;
        const bool sameButBefore = other.date == row.date && other.fileInfo.fileName() < name;
        if (!later && !sameButBefore)
            break;
        ++at;
    }
    return qMin(at, qMax(rows.size(), first));
}

void ProjectsListModel::updateItemTexts(Item &row)
{
    QString thumbnail;
    if (row.fileInfo.isDir() && row.folder) {
        thumbnail = QStringLiteral(":/images/project_folder");
        row.name = row.fileInfo.fileName();
        const int n = row.children.size() - 1;
        if (n >= 2)
            //: A folder's subtitle in the projects grid; a folder of one item says "(1 Item)".
            row.subtitle = tr("(%n Items)", nullptr, n);
        else if (n == 1)
            row.subtitle = tr("(1 Item)");
        else
            row.subtitle = tr("(Empty)");
    } else if (row.fileInfo.isDir()) {
        thumbnail = row.fileInfo.absoluteFilePath() + QLatin1Char('/') + kCover;
        row.name = row.fileInfo.fileName();
        if (row.date != epoch())
            row.subtitle = Util::dateString(row.date);
    } else {
        thumbnail = QStringLiteral(":/images/project_new_normal");
        row.name = kNewProjectTileName;
    }
    row.thumbnail = pictureUrl(thumbnail);
}

void ProjectsListModel::updateSubthumbnails(Item &row)
{
    for (int k = 0; k < 4; ++k) {
        row.subthumbnails[k].clear();
        if (k + 1 < row.children.size()) {
            const QFileInfo &child = row.children.at(k + 1).fileInfo;
            row.subthumbnails[k] = pictureUrl(child.absoluteFilePath() + QLatin1Char('/') + kCover);
        }
    }
}
