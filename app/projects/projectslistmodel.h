#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <functional>

class QThread;

// The rows of one directory of the projects tree behind the projects grid (QML type "ProjectsListModel"): the
// new-project tile first, then the projects and folders, newest first. It also carries out the browser's file
// operations on that directory (create, rename, duplicate, delete, new folder, copy or move into a folder, the
// first properties of a new project) and then updates its rows. A failed operation leaves its text in lastError.
//
// Every name that comes in (an item of the listed directory, a new name, a folder) passes the name gate
// (ProjectName) and must name an entry directly inside the directory it belongs to before anything touches the
// disk; symbolic links are never listed nor operated on, so nothing outside the projects tree is reached. Each
// operation is whole or nothing: new entries are made under a hidden staging name and renamed into place, removed
// ones are first renamed out of sight, copies are staged by the workers.
//
// Duplicating and copying or moving run on a worker thread while the call waits in a nested event loop (the HUD
// signals and the worker's progress reach the interface meanwhile); while it runs (busy) every other operation on
// the rows is refused with lastError set, and a refresh asked for is carried out once the first has ended.
//
// The scan lists every visible directory, also one whose name the gate would refuse (made outside the application):
// the gate still refuses such a name as a new name, and operations on such an entry are refused with its text.
//
// GUI thread.
class ProjectsListModel : public QAbstractListModel
{
    Q_OBJECT
    // A duplicate, copy or move is running.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    struct Item
    {
        QFileInfo fileInfo;   // the row's directory; empty for the new-project tile
        bool damaged = false; // a project directory without "project.xml" and "project.plist"
        bool folder = false;
        QList<Item> children; // a folder's own rows, tile first
        QDateTime date;       // what the rows are ordered by; null for the tile
        QString name;
        QString subtitle;
        QString thumbnail;
        QString subthumbnails[4];
    };

    enum Roles {
        NameRole = Qt::UserRole,
        SubtitleRole,
        FolderRole,
        DamagedRole,
        ThumbnailRole,
        Subthumbnail0Role,
        Subthumbnail1Role,
        Subthumbnail2Role,
        Subthumbnail3Role
    };

    // The name of the new-project tile's row.
    static const QString kNewProjectTileName;

    explicit ProjectsListModel(QObject *parent = nullptr);
    ~ProjectsListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The listed folder: empty for the root of the tree.
    QString folder() const { return m_folder; }
    bool isBusy() const { return m_busy; }
    const QList<Item> &items() const { return m_items; }

    // The scan of one directory into rows: tile first, then every visible, non-link subdirectory, whatever its name,
    // as a folder (it
    // holds ".folder"; its children scanned the same way) or a project, in project order.
    static void scanFolder(const QString &directory, QList<Item> &rows);
    // Inserts row by the project order: newest first, equal dates by directory name (case-sensitive), the
    // examples (dated at the epoch) after every dated row.
    static void insertSorted(QList<Item> &rows, const Item &row);
    // Where row goes among rows that are already listed, the tile staying first: from 1 to rows' count.
    static int sortedRow(const QList<Item> &rows, const Item &row);
    // The row texts (name, subtitle, thumbnail URL) from the row's file information and date.
    static void updateItemTexts(Item &row);
    // A folder's four sub-thumbnails: the covers of its first four entries.
    static void updateSubthumbnails(Item &row);
    // A project row of directory, dated as the scan dates it.
    static Item projectRow(const QString &directory);

    // The text lastError takes when the name gate refuses name, for each refusal.
    static QString refusalText(const QString &name);

public slots:
    void load(const QString &folder);
    void refresh();
    // Rebuilds the rows and returns the row of item, or -1.
    int refreshAndKeepItemVisible(const QString &item);

public:
    Q_INVOKABLE QString lastError() const { return m_lastError; }
    // The names actually removed, in the given order; the first failure ends the removal.
    Q_INVOKABLE QStringList deleteProjects(const QStringList &items);
    Q_INVOKABLE bool renameProject(const QString &item, const QString &newName);
    Q_INVOKABLE QString nextCopyProjectNameOfProject(const QString &project);
    // The row of the new project, -1 on failure.
    Q_INVOKABLE int duplicateProject(const QString &project, const QString &newProject);
    // Always directly under the projects directory, whatever is listed. The new row when the root is listed, 0
    // when a folder is listed (the new folder has no row there), -1 on failure.
    Q_INVOKABLE int newFolder(const QString &newFolderName);
    // copyOrMove true copies, false moves. The rows are not updated: the caller refreshes.
    Q_INVOKABLE bool copyOrMoveProjectsToFolder(const QStringList &items, const QString &destFolder, bool copyOrMove);
    Q_INVOKABLE bool newProject(const QString &newProjectName);
    Q_INVOKABLE QString nextNewProjectName();
    Q_INVOKABLE void saveProjectProperties(const QString &projectName, const QString &projectFolder, int resolution,
                                           bool landscape, float frameRate, bool fixCoverImage,
                                           const QColor &backgroundColor);
    // The listed directory's absolute path; empty when the listed folder is not a folder the gate accepts.
    Q_INVOKABLE QString currentProjectDirectory() const;
    Q_INVOKABLE int indexOfProject(const QString &projectName) const;

protected:
    // The rows' subtitles ("(3 Items)", "Today") follow the application's language.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void showWaitingHUD(const QString &text);
    void hideWaitingHUD();
    void showProgressHUD(const QString &text, float progress);
    void hideProgressHUD();
    void showTextMessage(const QString &text);
    void busyChanged();

private:
    // The place of row in the project order, walking rows from first on.
    static int placeInOrder(const QList<Item> &rows, const Item &row, int first);
    void rescan();
    void resetAroundRescan();
    // The path of the listed entry name, after the gate; empty with lastError set to refusedText (or the gate's
    // own text when refusedText is empty) when it is refused or is no directory of the listed one.
    QString listedEntryPath(const QString &name, const QString &refusedText);
    // The first candidate of n = 0, 1, 2, ... that names nothing in directory, the base shortened when a candidate
    // would not fit one directory entry; empty when even that cannot be made.
    using CandidateName = std::function<QString(const QString &base, int n)>;
    QString nextFreeName(const CandidateName &candidateOf, const QString &base, const QString &directory) const;
    // True, with lastError set, while a duplicate, copy or move runs: no other operation on the rows may start then.
    bool refusedWhileBusy();
    // True, with lastError set to failure and the reason, when the project at path (a folder: any of its projects) is
    // open in an editor, this one's or another process's: renamed, moved or removed under it, the editor would go on
    // saving into a directory that is no longer the project, or make it anew.
    bool refusedWhileOpen(const QString &path, const QString &failure);
    // A duplicate, copy or move: refused while another one runs; at its end a refresh asked for meanwhile is
    // carried out.
    bool beginLongOperation();
    void endLongOperation();
    // Starts worker and waits for it in a nested event loop. False when this model was destroyed meanwhile (its
    // destructor waited for the worker): the caller must then return at once, touching nothing of the model.
    bool runWorker(QThread &worker);
    void fail(const QString &text) { m_lastError = text; }

    QString m_folder;
    QList<Item> m_items;
    QString m_lastError;
    bool m_busy = false;
    bool m_refreshPending = false;
    QString m_pendingFolder;
    QThread *m_worker = nullptr;
};
