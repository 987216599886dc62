/*
 * Keeps the rows of one directory in memory and runs the projects grid's file operations on it. An
 * operation checks its names, changes the disk, and then patches the rows, rescans, or leaves the
 * refresh to the caller. Duplicate, copy and move set m_busy, wait for a worker in runWorker and
 * finish in endLongOperation, which also carries out a postponed load. Row 0 is the new-project
 * tile, so loops over real entries start at 1.
 */
#include "app/projects/projectslistmodel.h"

#include "project/storage/copyormoveprojectstask.h"
#include "project/storage/dircopier.h"
#include "project/storage/directorytree.h"
#include "project/storage/projectlock.h"
#include "project/storage/projectmanager.h"
#include "project/storage/projectname.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QUuid>
#include <QXmlStreamWriter>

namespace {
const QString kFolderMarker = QStringLiteral(".folder");
const QString kExampleMarker = QStringLiteral("example.dat");

// A hidden entry beside the ones the model makes or removes: never listed, so a half-made or half-removed entry
// never shows; the scan and the copies leave hidden entries out.
QString stagingPath(const QString &directory, const char *purpose)
{
    // A fresh UUID for each call keeps two operations from meeting on one name, as in ".removing-"
    // followed by 32 hex digits. The path lies in the same directory as the final entry, so a
    // plain rename moves it into or out of view.
    return QStringLiteral("%1/.%2-%3")
        .arg(directory, QLatin1String(purpose), QUuid::createUuid().toString(QUuid::Id128));
}

// NewOnly makes the open fail when the path already exists. The error is read after close because
// closing flushes the buffer, and a full disk may show only then.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// isDir follows links, so a link to a directory would pass without the second test.
bool isRealDirectory(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// exists follows links and is false for a link whose target is gone; the second test makes such a
// name count as taken too.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isFolderDirectory(const QString &path)
{
    return QFileInfo::exists(path + QLatin1Char('/') + kFolderMarker);
}

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
} // namespace

ProjectsListModel::ProjectsListModel(QObject *parent) : QAbstractListModel(parent)
{
    // Qt tells the application object, and only it, that the translation changed.
    QCoreApplication::instance()->installEventFilter(this);
}

ProjectsListModel::~ProjectsListModel()
{
    // Destroyed while a call of ours waits for its worker (the page went away meanwhile): no worker thread may
    // outlive the model; the waiting call notices and returns without touching it.
    if (m_worker)
        m_worker->wait();
}

int ProjectsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant ProjectsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    const Item &row = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case SubtitleRole:
        return row.subtitle;
    case FolderRole:
        return row.folder;
    case DamagedRole:
        return row.damaged;
    case ThumbnailRole:
        return row.thumbnail;
    case Subthumbnail0Role:
    case Subthumbnail1Role:
    case Subthumbnail2Role:
    case Subthumbnail3Role:
        // Relies on the four sub-thumbnail roles being consecutive in the enum: Subthumbnail2Role
        // minus Subthumbnail0Role is 2, the third array element.
        return row.subthumbnails[role - Subthumbnail0Role];
    default:
        return QVariant();
    }
}

bool ProjectsListModel::eventFilter(QObject *watched, QEvent *event)
{
    // The rows must not be empty, since the last index of the change would otherwise be -1. Only
    // the name and subtitle are announced as changed, and the event is passed on to the base class
    // rather than consumed.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !m_items.isEmpty()) {
        for (Item &row : m_items)
            updateItemTexts(row);
        emit dataChanged(index(0), index(m_items.size() - 1), {NameRole, SubtitleRole});
    }
    return QAbstractListModel::eventFilter(watched, event);
}

QHash<int, QByteArray> ProjectsListModel::roleNames() const
{
    return {{NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {FolderRole, "folder"},
            {DamagedRole, "damaged"},
            {ThumbnailRole, "thumbnail"},
            {Subthumbnail0Role, "subthumbnail0"},
            {Subthumbnail1Role, "subthumbnail1"},
            {Subthumbnail2Role, "subthumbnail2"},
            {Subthumbnail3Role, "subthumbnail3"}};
}

QString ProjectsListModel::refusalText(const QString &name)
{
    // There is no default case: a check result without a case of its own ends at the empty text
    // below, the same answer as for a valid name.
    switch (ProjectName::check(name)) {
    case ProjectName::Valid:
        return QString();
    case ProjectName::Empty:
        return tr("Please enter a name");
    case ProjectName::DotOrDotDot:
    case ProjectName::Hidden:
        return tr("A name cannot begin with a dot");
    case ProjectName::Separator:
        return tr("A name cannot contain \"/\" or \"\\\"");
    case ProjectName::ControlCharacter:
        return tr("A name cannot contain control characters");
    case ProjectName::TooLong:
        return tr("The name is too long");
    }
    return QString();
}

// An empty result means that nothing may be listed or changed. Callers must test it before they
// use a path built from it, because an empty directory plus "/" and a name points at the root of
// the file system.
QString ProjectsListModel::currentProjectDirectory() const
{
    const QString projects = ProjectManager::projectsDirectory();
    if (projects.isEmpty())
        return QString();
    if (m_folder.isEmpty())
        return projects;
    const QString directory = projects + QLatin1Char('/') + m_folder;
    if (!ProjectName::isValid(m_folder) || QFileInfo(directory).isSymLink())
        return QString();
    return directory;
}

QString ProjectsListModel::listedEntryPath(const QString &name, const QString &refusedText)
{
    if (!ProjectName::isValid(name)) {
        fail(refusalText(name));
        return QString();
    }
    const QString directory = currentProjectDirectory();
    const QString path = directory + QLatin1Char('/') + name;
    // The empty test stands first so that the disk is not asked about a path without a directory.
    // The later tests then demand a real directory that lies directly in the listed one.
    if (directory.isEmpty() || !isRealDirectory(path) || !ProjectName::isDirectChild(directory, path)) {
        fail(refusedText);
        return QString();
    }
    return path;
}

void ProjectsListModel::rescan()
{
    // Changes the rows without telling the views, so callers must wrap it in a model reset, as
    // resetAroundRescan does.
    m_items.clear();
    const QString directory = currentProjectDirectory();
    qDebug().noquote() << "Current project directory" << directory;
    if (directory.isEmpty()) {
        // Without a usable directory one blank item still takes row 0, so the tile stays in its
        // place.
        m_items.append(Item());
    } else {
        scanFolder(directory, m_items);
    }
    for (Item &row : m_items) {
        updateItemTexts(row);
        if (row.folder)
            updateSubthumbnails(row);
    }
}

void ProjectsListModel::resetAroundRescan()
{
    beginResetModel();
    rescan();
    endResetModel();
}

void ProjectsListModel::load(const QString &folder)
{
    // m_folder keeps its value until the running operation ends, because a duplicate still inserts
    // its new row into the rows of the directory listed now.
    if (m_busy) {
        m_pendingFolder = folder;
        m_refreshPending = true;
        return;
    }
    m_folder = folder;
    resetAroundRescan();
}

void ProjectsListModel::refresh()
{
    if (m_busy) {
        m_pendingFolder = m_folder;
        m_refreshPending = true;
        return;
    }
    resetAroundRescan();
}

int ProjectsListModel::refreshAndKeepItemVisible(const QString &item)
{
    // The rebuild is only noted for later here, so there is no row number to give yet.
    if (m_busy) {
        refresh();
        return -1;
    }
    beginResetModel();
    rescan();
    const int row = indexOfProject(item);
    endResetModel();
    return row;
}

// Compares the name texts of the rows, with case, and the first match wins. The tile takes part,
// so 0 can come back as well as -1; deleteProjects and renameProject treat both as no row to
// change.
int ProjectsListModel::indexOfProject(const QString &projectName) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).name == projectName)
            return i;
    }
    return -1;
}

bool ProjectsListModel::refusedWhileBusy()
{
    if (m_busy)
        fail(tr("Please wait until the running operation has ended"));
    return m_busy;
}

// After true the caller must reach endLongOperation, or the model stays busy. The one exception is
// a false from runWorker, when there is no model left to release.
bool ProjectsListModel::beginLongOperation()
{
    if (refusedWhileBusy())
        return false;
    m_busy = true;
    emit busyChanged();
    return true;
}

void ProjectsListModel::endLongOperation()
{
    // The flag falls before the signal, so a slot that reads it sees the model idle. The postponed
    // folder becomes the listed one only here, just before its rescan.
    m_busy = false;
    emit busyChanged();
    if (m_refreshPending) {
        m_refreshPending = false;
        m_folder = m_pendingFolder;
        resetAroundRescan();
    }
}

bool ProjectsListModel::refusedWhileOpen(const QString &path, const QString &failure)
{
    // For a folder the projects inside it are probed instead of the folder directory. A folder
    // without projects leaves nothing to probe and is not refused.
    QStringList projects{path};
    if (isFolderDirectory(path)) {
        QList<Item> children;
        scanFolder(path, children);
        projects.clear();
        for (int i = 1; i < children.size(); ++i)
            projects.append(children.at(i).fileInfo.absoluteFilePath());
    }
    for (const QString &project : qAsConst(projects)) {
        // Taken here and given up at once: a lock this process can take is held by no editor.
        ProjectLock probe;
        if (probe.take(project) == ProjectLock::Held) {
            fail(withReason(failure, tr("\"%1\" is open in a Klipzar editor. Leave it there first.")
                                         .arg(QFileInfo(project).fileName())));
            return true;
        }
    }
    return false;
}

bool ProjectsListModel::runWorker(QThread &worker)
{
    // The nested loop can run code that destroys this model, so the guard lives on the stack,
    // where it can still be read afterwards.
    QPointer<ProjectsListModel> self(this);
    m_worker = &worker;
    QEventLoop loop;
    // Connected before the start so that an early end is not missed. The signal comes from the
    // worker's thread and its quit is queued to this one, so a worker that ends between the
    // isFinished test and exec still ends the loop.
    connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start();
    // The loop also ends when the application quits; the worker still finishes its item first.
    if (!worker.isFinished())
        loop.exec();
    // The finished signal is emitted while the thread is still winding down. The callers keep the
    // worker on their stack, and a QThread must not be destroyed while it runs.
    worker.wait();
    if (!self)
        return false;
    m_worker = nullptr;
    return true;
}

QStringList ProjectsListModel::deleteProjects(const QStringList &items)
{
    QStringList removed;
    if (refusedWhileBusy())
        return removed;
    const QString directory = currentProjectDirectory();
    // Stops at the first refusal or failure; names already handled stay removed and are still
    // returned.
    for (const QString &name : items) {
        const QString path = listedEntryPath(name, tr("Failed to remove the item(s)"));
        if (path.isEmpty() || refusedWhileOpen(path, tr("Failed to remove the item(s)")))
            break;
        // Out of sight first, in one rename: whatever the removal then meets, no half-removed project is listed.
        const QString staged = stagingPath(directory, "removing");
        if (!QDir().rename(path, staged)) {
            fail(tr("Failed to remove the item(s)"));
            break;
        }
        // The rename has already taken the item out of the list, so leftovers are only logged and
        // the name still counts as removed.
        if (!DirectoryTree::remove(staged))
            qWarning().noquote() << "Some files of the removed item stay hidden in" << staged;
        removed.append(name);
    }
    for (const QString &name : qAsConst(removed)) {
        // Looked up again for each name because a removal shifts the rows below it: once row 2 is
        // gone, the former row 3 is row 2.
        const int row = indexOfProject(name);
        if (row < 1)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_items.removeAt(row);
        endRemoveRows();
    }
    return removed;
}

bool ProjectsListModel::renameProject(const QString &item, const QString &newName)
{
    if (refusedWhileBusy())
        return false;
    const QString from = listedEntryPath(item, tr("Rename failed"));
    if (from.isEmpty() || refusedWhileOpen(from, tr("Rename failed")))
        return false;
    if (!ProjectName::isValid(newName)) {
        fail(refusalText(newName));
        return false;
    }
    const QString directory = currentProjectDirectory();
    const QString target = directory + QLatin1Char('/') + newName;
    // QDir::rename never replaces an existing entry (an empty directory of that name included).
    if (entryExists(target) || !QDir().rename(from, target)) {
        // Looking at the target again picks the message: if it is there, the name was taken,
        // perhaps only since the first test; otherwise the rename itself failed.
        fail(entryExists(target) ? tr("An item with the name \"%1\" already exists").arg(newName) : tr("Rename failed"));
        return false;
    }

    const int row = indexOfProject(item);
    // The disk has the new name but no listed row matches the old one, so there is nothing to
    // patch and a refresh brings the rows up to date.
    if (row < 1) {
        refresh();
        return true;
    }
    Item &renamed = m_items[row];
    renamed.fileInfo = QFileInfo(target);
    if (renamed.folder) {
        // The children still hold paths under the old folder name. They are rebuilt before
        // updateSubthumbnails, which takes the covers from them; child 0 is the tile and has no
        // path.
        for (int i = 1; i < renamed.children.size(); ++i) {
            Item &child = renamed.children[i];
            child.fileInfo = QFileInfo(target + QLatin1Char('/') + child.fileInfo.fileName());
        }
        updateSubthumbnails(renamed);
    }
    updateItemTexts(renamed);
    const QModelIndex changed = index(row);
    // An empty role list tells the views that every role of the row may have changed.
    emit dataChanged(changed, changed, {});
    return true;
}

QString ProjectsListModel::nextFreeName(const CandidateName &candidateOf, const QString &base,
                                        const QString &directory) const
{
    if (directory.isEmpty())
        return QString();
    // There are only so many entries: some candidate is free.
    for (int n = 0;; ++n) {
        QString candidate = candidateOf(base, n);
        // Counted in UTF-8 bytes, not characters, so an accented letter can weigh two. With a base
        // of 40 bytes and a candidate 3 bytes over the limit, the base is cut to fit 37. Each n
        // starts again from the full base, since a number such as 10 takes a byte more than 9.
        const int excess = candidate.toUtf8().size() - ProjectName::kMaxBytes;
        if (excess > 0) {
            // Too long for one directory entry: the base gives way, the pattern's own words stay.
            const QString shortened = ProjectName::fitted(base, QString(), base.toUtf8().size() - excess);
            if (shortened.isEmpty())
                return QString();
            candidate = candidateOf(shortened, n);
        }
        if (ProjectName::isValid(candidate) && !entryExists(directory + QLatin1Char('/') + candidate))
            return candidate;
    }
}

QString ProjectsListModel::nextCopyProjectNameOfProject(const QString &project)
{
    if (!ProjectName::isValid(project))
        return QString();
    return nextFreeName(
        [](const QString &base, int n) {
            // Untranslated, "Trip" gives "Trip Copy", then "Trip Copy 1", then "Trip Copy 2".
            return n == 0 ? tr("%1 Copy").arg(base) : tr("%1 Copy %2").arg(base).arg(n);
        },
        project, currentProjectDirectory());
}

QString ProjectsListModel::nextNewProjectName()
{
    return nextFreeName(
        [](const QString &, int n) { return n == 0 ? tr("New Movie") : tr("New Movie %1").arg(n); }, QString(),
        currentProjectDirectory());
}

int ProjectsListModel::duplicateProject(const QString &project, const QString &newProject)
{
    const QString source = listedEntryPath(project, tr("Failed to duplicate movie"));
    if (source.isEmpty())
        return -1;
    if (isFolderDirectory(source)) {
        fail(tr("Failed to duplicate movie"));
        return -1;
    }
    if (!ProjectName::isValid(newProject)) {
        fail(refusalText(newProject));
        return -1;
    }
    const QString directory = currentProjectDirectory();
    const QString target = directory + QLatin1Char('/') + newProject;
    // Making the directory claims the name before the worker starts. From here on each failure has
    // to take it away again; rmdir does so only while it is empty.
    if (entryExists(target) || !QDir(directory).mkdir(newProject)) {
        fail(tr("The named movie already exists"));
        return -1;
    }
    if (!beginLongOperation()) {
        QDir(directory).rmdir(newProject);
        return -1;
    }
    const QString text = tr("Duplicating movie...");
    emit showProgressHUD(text, 0);
    DirCopier copier(nullptr, source, target);
    // With this as context the progress is delivered in the model's thread, and the connection
    // goes away with the model.
    connect(&copier, &DirCopier::progressChanged, this, [this, text](float progress) {
        emit showProgressHUD(text, progress);
    });
    // The model is gone, so neither the HUD signal nor endLongOperation may follow.
    if (!runWorker(copier))
        return -1;
    emit hideProgressHUD();

    int result = -1;
    if (!copier.result()) {
        // The copy is staged: the target is still the empty directory made above, which goes again.
        QDir(directory).rmdir(newProject);
        fail(withReason(tr("Failed to duplicate movie"), copier.errorText()));
    } else {
        // Removed before projectRow looks at the directory, so that the copy is not described with
        // the example's marker in it.
        QFile::remove(target + QLatin1Char('/') + kExampleMarker);
        Item row = projectRow(target);
        updateItemTexts(row);
        // The place is worked out before the insertion because beginInsertRows needs the final
        // index while the list is still unchanged.
        result = sortedRow(m_items, row);
        beginInsertRows(QModelIndex(), result, result);
        m_items.insert(result, row);
        endInsertRows();
    }
    endLongOperation();
    return result;
}

int ProjectsListModel::newFolder(const QString &newFolderName)
{
    if (refusedWhileBusy())
        return -1;
    const QString projects = ProjectManager::projectsDirectory();
    if (!ProjectName::isValid(newFolderName)) {
        fail(refusalText(newFolderName));
        return -1;
    }
    const QString target = projects + QLatin1Char('/') + newFolderName;
    if (projects.isEmpty() || entryExists(target)) {
        fail(projects.isEmpty() ? tr("Create new folder exception occurs")
                                : tr("An item with the name \"%1\" already exists").arg(newFolderName));
        return -1;
    }
    // Made with its marker under a hidden name, then renamed into place: never a folder without its marker.
    const QString staging = stagingPath(projects, "new-folder");
    if (!QDir().mkdir(staging)) {
        fail(tr("Create new folder exception occurs"));
        return -1;
    }
    // The marker can be empty: isFolderDirectory asks only whether it exists.
    if (!writeWhole(staging + QLatin1Char('/') + kFolderMarker, QByteArray())) {
        DirectoryTree::remove(staging);
        fail(tr("Create new folder exception occurs"));
        return -1;
    }
    if (!QDir().rename(staging, target)) {
        DirectoryTree::remove(staging);
        fail(entryExists(target) ? tr("An item with the name \"%1\" already exists").arg(newFolderName)
                                 : tr("Create new folder exception occurs"));
        return -1;
    }
    if (!m_folder.isEmpty())
        return 0;

    // The row is put together by hand, without a scan: the folder was just made, so its list of
    // children stays empty.
    Item row;
    row.fileInfo = QFileInfo(target);
    row.folder = true;
    row.date = row.fileInfo.lastModified();
    updateItemTexts(row);
    updateSubthumbnails(row);
    const int at = sortedRow(m_items, row);
    beginInsertRows(QModelIndex(), at, at);
    m_items.insert(at, row);
    endInsertRows();
    return at;
}

bool ProjectsListModel::newProject(const QString &newProjectName)
{
    if (refusedWhileBusy())
        return false;
    if (!ProjectName::isValid(newProjectName)) {
        fail(refusalText(newProjectName));
        return false;
    }
    const QString directory = currentProjectDirectory();
    const QString target = directory + QLatin1Char('/') + newProjectName;
    if (directory.isEmpty() || !isRealDirectory(directory) || entryExists(target)) {
        fail(entryExists(target) ? tr("The named movie already exists") : tr("Failed to create movie file"));
        return false;
    }
    // Both files are written under a hidden name, then the project is renamed into place: whole or not at all.
    const QString staging = stagingPath(directory, "new-project");
    // The chain stops at the first step that fails, and made then keeps the rename below from
    // running.
    const bool made = QDir().mkdir(staging)
                      && writeWhole(staging + QStringLiteral("/project.xml"),
                                    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project/>"))
                      && writeWhole(staging + QStringLiteral("/properties.xml"),
                                    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                      "<Properties version=\"7\"/>"));
    if (!made || !QDir().rename(staging, target)) {
        DirectoryTree::remove(staging);
        fail(entryExists(target) ? tr("The named movie already exists") : tr("Failed to create movie file"));
        return false;
    }
    // The caller learns only success, not a row, so the whole list is rebuilt and the new project
    // falls into its sorted place.
    resetAroundRescan();
    return true;
}

bool ProjectsListModel::copyOrMoveProjectsToFolder(const QStringList &items, const QString &destFolder,
                                                   bool copyOrMove)
{
    const QString failure = copyOrMove ? tr("Failed to duplicate movie") : tr("Failed to move movie");
    const QString projects = ProjectManager::projectsDirectory();
    if (!destFolder.isEmpty() && !ProjectName::isValid(destFolder)) {
        fail(refusalText(destFolder));
        return false;
    }
    const QString destination = destFolder.isEmpty() ? projects : projects + QLatin1Char('/') + destFolder;
    // The root needs no marker, but a named destination must be a real directory holding one;
    // otherwise projects could be put inside another project.
    if (projects.isEmpty()
        || (!destFolder.isEmpty() && (!isRealDirectory(destination) || !isFolderDirectory(destination)))) {
        fail(withReason(failure, tr("No folder \"%1\"").arg(destFolder)));
        return false;
    }

    QStringList sources;
    QStringList folders;
    // All names are resolved before the worker starts, so one refused name ends the call with
    // nothing copied or moved.
    for (const QString &name : items) {
        const QString path = listedEntryPath(name, failure);
        // Only a move tests for open editors, since a copy leaves the source where it is.
        if (path.isEmpty() || (!copyOrMove && refusedWhileOpen(path, failure)))
            return false;
        if (!isFolderDirectory(path)) {
            sources.append(path);
            continue;
        }
        // A folder travels as its projects, not as the folder directory.
        folders.append(path);
        // A selection of one project and a folder holding two gives three sources.
        QList<Item> children;
        scanFolder(path, children);
        for (int i = 1; i < children.size(); ++i)
            sources.append(children.at(i).fileInfo.absoluteFilePath());
    }
    if (!beginLongOperation())
        return false;

    const QString text = copyOrMove ? tr("Copying items...") : tr("Moving items...");
    emit showProgressHUD(text, 0);
    CopyOrMoveProjectsTask task(nullptr, sources, destination, copyOrMove);
    connect(&task, &CopyOrMoveProjectsTask::progressChanged, this, [this, text](float progress) {
        emit showProgressHUD(text, progress);
    });
    if (!runWorker(task))
        return false;
    emit hideProgressHUD();

    const QPair<bool, int> result = task.result();
    if (result.first) {
        emit showTextMessage(copyOrMove ? tr("%n item(s) copied", nullptr, result.second)
                                        : tr("%n item(s) moved", nullptr, result.second));
    } else {
        fail(withReason(failure, task.errorText()));
    }
    // Runs after a failed move as well; what decides is whether projects are left in the folder.
    if (!copyOrMove) {
        // A folder whose projects all went elsewhere goes too (an empty one as well).
        for (const QString &folderPath : qAsConst(folders)) {
            QList<Item> left;
            scanFolder(folderPath, left);
            // The tile alone makes one row, so a size of 1 means no project is left, while 2 keeps
            // the folder. The path is checked again because the removal takes a whole tree.
            if (left.size() <= 1 && isRealDirectory(folderPath) && ProjectManager::isInProjectsTree(folderPath))
                DirectoryTree::remove(folderPath);
        }
    }
    // Comes after the folder removal, so that a postponed refresh no longer finds the emptied
    // folders.
    endLongOperation();
    return result.first;
}

void ProjectsListModel::saveProjectProperties(const QString &projectName, const QString &projectFolder,
                                              int resolution, bool landscape, float frameRate, bool fixCoverImage,
                                              const QColor &backgroundColor)
{
    // Failures here are reported through showTextMessage and leave lastError as it was. The path
    // is put together first, but the name checks come before any test of it on disk.
    const QString directory = ProjectManager::projectDirectory(projectName, projectFolder);
    if (!ProjectName::isValid(projectName) || !ProjectName::isValidFolder(projectFolder)
        || !isRealDirectory(directory) || !ProjectManager::isInProjectsTree(directory)) {
        emit showTextMessage(tr("Failed to open project file"));
        return;
    }
    // QSaveFile writes to a temporary file and replaces the real one in commit, so an interrupted
    // save leaves the earlier properties whole.
    QSaveFile file(ProjectManager::propertiesFilePath(projectName, projectFolder));
    if (!file.open(QIODevice::WriteOnly)) {
        emit showTextMessage(tr("Failed to open project file"));
        return;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Properties"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("7"));
    writer.writeAttribute(QStringLiteral("direction"), landscape ? QStringLiteral("1") : QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("resolution"), QString::number(resolution));
    // Six significant digits hide the rounding of the float: 29.97 is written as 29.97 and 30 as
    // 30.
    writer.writeAttribute(QStringLiteral("frameRate"), QString::number(frameRate, 'g', 6));
    writer.writeAttribute(QStringLiteral("fixCoverImage"), fixCoverImage ? QStringLiteral("1") : QStringLiteral("0"));
    // The alpha comes first, so opaque black is written as #ff000000.
    writer.writeAttribute(QStringLiteral("backgroundColor"), backgroundColor.name(QColor::HexArgb));
    writer.writeEndElement();
    writer.writeEndDocument();
    // After a writer error commit is not called, and the temporary file is dropped when file goes
    // out of scope.
    if (writer.hasError() || !file.commit())
        emit showTextMessage(tr("Failed to open project file"));
}
