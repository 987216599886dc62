#pragma once

#include "project/storage/projectundohistory.h"
#include "project/model/segmentpropertymap.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QRgb>
#include <QSet>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>
#include <mutex>

class ProjectLoader;
class QObject;
class Segment;

// Segment property maps read from a project or snapshot file, in file order; whoever holds the list owns them.
using SegmentPropertyMapList = std::vector<std::unique_ptr<SegmentPropertyMap>>;

// The storage of projects. The static side knows the projects tree on disk (working directory, "Projects", the
// path of every file of a project) and installs the example projects. An instance is one open project: its
// segments in timeline order with the timeline item of each, its properties, the layout of the editor's panes, the
// modified flag and the undo snapshots.
//
// Files are written whole or not at all (StagedFiles: written under a temporary name, then renamed over the old
// one), so a failed or interrupted save leaves the previous file whole; the save of the open project writes its two
// files as one (saveProjectFiles). File operations return 0 on success, -1 when the file or its directory cannot be opened
// or created (also for a name or folder that ProjectName refuses), -2 when writing failed, or the XML reader's
// error code (positive).
//
// Threads: the instance belongs to the GUI thread; the project loader's thread also calls loadSegmentProperties,
// version, backgroundColor, setModified and allSegmentsLoaded, and segments report segmentLoadChanged from any
// thread. The mutex (not recursive) guards the segment and item lists, the segment and properties files and undo
// recording: every operation whose comment says "Locks" holds it for its whole run, and no caller may hold it while
// calling one. Properties, layout and undo stepping are not locked (GUI thread only). The static operations keep no
// lock.
class ProjectManager
{
public:
    // The format version this editor writes; projects of a higher one are not opened.
    static constexpr float kCurrentVersion = 7.0f;

    ProjectManager();
    // First cancels every loader still working on this project and waits for its run to end; then deletes every
    // segment still in the list (under the lock). The items are not owned. GUI thread.
    virtual ~ProjectManager();

    ProjectManager(const ProjectManager &) = delete;
    ProjectManager &operator=(const ProjectManager &) = delete;

    // ---- The projects tree ----

    // The working directory; when unset, the platform's writable documents location.
    static QString workingDirectory();
    // Empty means the default again. Called once at start-up with the "WorkingDir" preference.
    static void setWorkingDirectory(const QString &path);
    // "Projects" under the working directory, created when missing; empty when it cannot be made.
    static QString projectsDirectory();
    // The project's directory: projects directory / [folder /] name. No check of the name here: the file
    // operations and the tree operations check it.
    static QString projectDirectory(const QString &name, const QString &folder);
    static QString projectFilePath(const QString &name, const QString &folder);
    static QString legacyProjectFilePath(const QString &name, const QString &folder);
    static QString propertiesFilePath(const QString &name, const QString &folder);
    static QString legacyPropertiesFilePath(const QString &name, const QString &folder);
    static QString layoutFilePath(const QString &name, const QString &folder);
    static QString historyDirectory(const QString &name, const QString &folder);
    // history / "project%03d.xml".
    static QString historyFilePath(const QString &name, const QString &folder, int number);
    // Whether path names an entry strictly below the projects directory (resolved through links, the entry itself
    // not followed) whose own name ProjectName accepts: the only places the tree operations may touch.
    static bool isInProjectsTree(const QString &path);
    // The name and folder (empty at the top) of the project whose directory path is: a directory of the projects
    // tree, at its top or in one of its folders, that is no folder itself. False for any other path. Links are
    // resolved.
    static bool projectOfDirectory(const QString &path, QString *name, QString *folder);
    // Installs "Examples" from the resources once: nothing happens when the folder exists. The copy is staged,
    // so an interrupted start-up never leaves a half-made examples folder that would then stay for good.
    static void copyExampleProjects();
    // Reads the "Segment" elements of "project.xml" into maps appended to list. 0, -1 or a reader error code; the
    // maps read before an error stay in the list.
    static int loadSegmentProperties(SegmentPropertyMapList &list, const QString &name, const QString &folder);
    // The same for the segment-list document at path (a project's, an archive's or a converted one); error, when
    // given, receives why a read failed.
    static int readSegmentList(const QString &path, SegmentPropertyMapList &list, QString *error = nullptr);
    // The segment-list document of maps as "project.xml" holds it (declaration, "Project", one "Segment" per map,
    // four blanks of indentation); empty when the writer failed.
    static QByteArray segmentListDocument(const SegmentPropertyMapList &maps);
    // Writes that document to path, whole or not at all. 0, -1 or -2.
    static int writeSegmentList(const QString &path, const SegmentPropertyMapList &maps);

    // ---- The open project ----

    void setProjectName(const QString &name) { m_name = name; }
    QString projectName() const { return m_name; }
    void setProjectFolder(const QString &folder) { m_folder = folder; }
    QString projectFolder() const { return m_folder; }

    float version() const { return m_version.load(); }
    void setVersion(float version) { m_version.store(version); }
    // The aspect preset: 1 = 16:9, 2 = 1:1, 3 = 5:4, 4 = 19.5:9, 5 = 21:9, any other value = 4:3.
    int resolution() const { return m_resolution; }
    void setResolution(int resolution) { m_resolution = resolution; }
    // The orientation: true = landscape, false = portrait.
    bool direction() const { return m_direction; }
    void setDirection(bool landscape) { m_direction = landscape; }
    float frameRate() const { return m_frameRate; }
    void setFrameRate(float frameRate) { m_frameRate = frameRate; }
    float duration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    bool fixCoverImage() const { return m_fixCoverImage; }
    void setFixCoverImage(bool fix) { m_fixCoverImage = fix; }
    // Kept within [0.125, 1] when read from the file.
    float imageScale() const { return m_imageScale; }
    void setImageScale(float scale) { m_imageScale = scale; }
    QRgb backgroundColor() const { return m_backgroundColor.load(); }
    void setBackgroundColor(QRgb color) { m_backgroundColor.store(color); }
    // 0 = insert mode, 1 = overwrite mode.
    int segmentMode() const { return m_segmentMode; }
    void setSegmentMode(int mode) { m_segmentMode = mode; }
    bool edit() const { return m_edit; }
    void setEdit(bool edit) { m_edit = edit; }

    // Any thread.
    bool isModified() const { return m_modified.load(); }
    void setModified(bool modified);

    // ---- Segments and their items. Indices are 0-based; outside the list they are ignored or give null. ----

    // Locks.
    int segmentCount() const;
    // Locks. Owned by this manager while in the list.
    Segment *segmentAt(int index) const;
    // Locks. Not owned.
    QObject *itemAt(int index) const;
    QObject *itemForSegment(const Segment *segment) const;
    // Locks. Whether the segment is in the list; compares pointers only, so it may be asked of a pointer to a
    // segment that has left the project.
    bool containsSegment(const Segment *segment) const;
    // Locks. Replaces the item paired with the segment at index; the modified flag stays.
    void setItemAt(QObject *item, int index);
    // Locks. Takes the segment over. Keeps the list ordered by track, then start; a segment starting at the same
    // time as others of its track goes after them. A segment already in the list is refused. Sets modified.
    void insertSegment(Segment *segment, QObject *item);
    // Locks. Appends (taking the segment over); refused for a segment already in the list. Sets modified.
    void appendSegment(Segment *segment, QObject *item);
    // Locks. Takes the pair out without deleting the segment (the caller owns it again); sets modified only when
    // something was removed.
    void removeSegment(Segment *segment);
    void removeSegmentAt(int index);
    // Locks. Empties both lists; the caller owns the segments again. Sets modified.
    void clearSegments();
    // Locks. TrackId 0 on every segment.
    void resetSegmentTracks();
    // Locks. -1 when none.
    int indexOfSegmentWithUId(const QString &uid) const;
    // Locks. The segment whose serial or second engine id is id; -1 when none (0 is never an engine id).
    int indexOfSegmentWithId(int id) const;
    // Locks. The same segment itself, found without walking the list (the engine reports by id, for thousands of
    // segments); null when none.
    Segment *segmentWithId(int id) const;
    // Locks.
    int segmentCountInTrack(int track) const;
    // Locks. The item of the first segment on track covering time (start <= time < end); null when none.
    QObject *itemAtTrackAndTime(int track, float time) const;
    // Locks. The latest end of a "MOVIE" segment; 0 when none.
    float movieEndTime() const;
    // Locks. Sets the duration to the latest end of a segment with a positive length (0 when none).
    void updateDuration();
    // Locks. The serials of the visual segments in list order, at most capacity of them written into ids;
    // returns how many were written.
    int visualSegmentIds(int *ids, int capacity) const;
    // Locks. Whether every segment has finished loading; loaded and total go to counts when given. A segment
    // whose media failed to load (its load error is set) has finished too: it will not load any more, and
    // waiting for it would keep a project with a missing file from ever opening. The segments still loading are
    // remembered, for segmentLoadChanged.
    bool allSegmentsLoaded(QPair<int, int> *counts = nullptr) const;
    // Any thread, the lock not held (a loading task reports from inside its segment's state change; it is not
    // taken here either). The segment's load state may have changed: once every segment the latest
    // allSegmentsLoaded found still loading has finished, or has left the list, the loaders working on this project
    // are woken to look again at once.
    void segmentLoadChanged(const Segment *segment);
    // ---- Inert entries: "Segment" elements of a type this editor does not know (a newer or a damaged file). They
    // are kept as read, get no view and no engine object, take no part in the timeline, and saveSegments writes
    // them back unchanged after the segments, so that opening and saving such a project loses nothing. Undo
    // snapshots leave them out: no undo step touches them. ----

    // Locks. Takes the map over.
    void keepInertSegment(std::unique_ptr<SegmentPropertyMap> map);
    // Locks.
    int inertSegmentCount() const;
    // Locks. Owned by this manager (valid while it lives); null outside the list.
    const SegmentPropertyMap *inertSegmentAt(int index) const;

    // Locks. Whether a segment other than skip uses a file of that name.
    bool isFileUsedByOtherSegment(const QString &fileName, const Segment *skip) const;
    // Locks. The file names that the segments and every undo snapshot of the history name (a segment's
    // displayName; in a snapshot, the file-name part of "File", else a bare "URL"): what a clean-up of the project
    // directory must keep. A drawing's earlier picture stays in use while a snapshot that an undo can bring back
    // names it; once the history is removed, only the segments' files are. GUI thread.
    QSet<QString> usedFileNames() const;

    // ---- Files ----

    // Locks. Writes "project.xml", creating the project directory when missing. 0, -1 or -2.
    int saveSegments(const QString &name, const QString &folder);
    // Locks. Reads "properties.xml" into the properties. 0, -1 or a reader error code.
    int loadProperties(const QString &name, const QString &folder);
    // Locks. Writes "properties.xml". 0, -1 or -2.
    int saveProperties(const QString &name, const QString &folder);
    // Locks. Saves the project: "project.xml" and "properties.xml" (with `version`) as one, so that a reader never
    // sees one file of this save with the other of an earlier one, and never the new version over the old segments:
    // after a failure both are as they were, and a crash part-way leaves at most "project.xml" new. Creates the
    // project directory when missing. On success the version is `version`. 0, -1 or -2.
    int saveProjectFiles(const QString &name, const QString &folder, float version);
    // "layout.xml" of this manager's project. GUI thread; 0, -1 or a reader error code, and 0, -1 or -2.
    int loadLayout();
    int saveLayout();

    // ---- Layout of the editor's panes (GUI thread). Absent sizes read -1. ----

    int l0PreviewAreaPortraitSize() const { return layoutValue(QStringLiteral("L0_PreviewAreaPortraitSize")); }
    void setL0PreviewAreaPortraitSize(int size) { m_layout.insert(QStringLiteral("L0_PreviewAreaPortraitSize"), size); }
    int l0PreviewAreaLandscapeSize() const { return layoutValue(QStringLiteral("L0_PreviewAreaLandscapeSize")); }
    void setL0PreviewAreaLandscapeSize(int size) { m_layout.insert(QStringLiteral("L0_PreviewAreaLandscapeSize"), size); }
    int l0MediaAreaSize() const { return layoutValue(QStringLiteral("L0_MediaAreaSize")); }
    void setL0MediaAreaSize(int size) { m_layout.insert(QStringLiteral("L0_MediaAreaSize"), size); }
    int l1MediaAreaSize() const { return layoutValue(QStringLiteral("L1_MediaAreaSize")); }
    void setL1MediaAreaSize(int size) { m_layout.insert(QStringLiteral("L1_MediaAreaSize"), size); }
    bool l1MediaAreaHidden() const;
    void setL1MediaAreaHidden(bool hidden) { m_layout.insert(QStringLiteral("L1_MediaAreaHidden"), hidden ? 1 : 0); }
    int l1PreviewAreaSize() const { return layoutValue(QStringLiteral("L1_PreviewAreaSize")); }
    void setL1PreviewAreaSize(int size) { m_layout.insert(QStringLiteral("L1_PreviewAreaSize"), size); }
    int l1InspectorAreaSize() const { return layoutValue(QStringLiteral("L1_InspectorAreaSize")); }
    void setL1InspectorAreaSize(int size) { m_layout.insert(QStringLiteral("L1_InspectorAreaSize"), size); }
    // Every entry, including keys read from the file that no getter names.
    const QHash<QString, int> &layout() const { return m_layout; }

    // ---- Picture sizes ----

    // Width / height of the project picture.
    float aspectRatio() const;
    // (width part, height part), portrait swapped.
    QPair<float, float> aspectRatioParts() const;
    // The editing preview size in pixels for this device (GUI thread: it reads the screen).
    QSize previewPixelSize() const;
    // The same for a device class and pixel ratio (any thread).
    QSize previewPixelSize(bool tablet, bool smallPhone, qreal devicePixelRatio) const;

    // ---- Undo snapshots ----

    // Locks. Records the current segments as the next snapshot. 0, -1 (history directory or file cannot be
    // made) or -2 (writing failed); a failed recording leaves the history as it was. While the current segments are
    // still those the last recording wrote (the edit it was made for changed nothing), that recording is the
    // snapshot of this edit too: nothing is written.
    int addUndo(const QString &name, const QString &folder);
    // Locks. The same, recorded as the pending base (the state an undo leaves).
    int addUndoBase(const QString &name, const QString &folder);
    // GUI thread (records the base under the lock). The state before the current one, owned by the caller; null
    // when there is nothing to undo or it cannot be read (the history then stays where it was).
    std::unique_ptr<SegmentPropertyMapList> loadUndoSnapshot();
    // GUI thread. The state after the current one; null as for undo.
    std::unique_ptr<SegmentPropertyMapList> loadRedoSnapshot();
    // GUI thread. Takes back the last recording (its file stays on disk) while nothing has changed the history
    // since; nothing after a failed recording, an undo or a redo.
    void discardLastUndo();
    // Locks. The edit the last recording was made for has ended without changing the segments: that recording is
    // taken back as discardLastUndo does, so that the next undo takes back a change. False (nothing happens) when the
    // segments differ from it, or when anything but a recording has changed the history since.
    bool dropUnchangedUndo();
    // GUI thread. Deletes the history directory and empties the history.
    void removeHistory(const QString &name, const QString &folder);
    const ProjectUndoHistory &undoHistory() const { return m_undo; }

    // For callers that must wait until a running list operation has ended.
    std::mutex *mutex() const { return &m_mutex; }

private:
    friend class ProjectLoader;
    // The loaders working on this project, so that none outlives it. GUI thread.
    void attachLoader(ProjectLoader *loader);
    void detachLoader(ProjectLoader *loader);

    int layoutValue(const QString &key) const { return m_layout.value(key, -1); }
    int indexOf(const Segment *segment) const;
    void insertAt(int index, Segment *segment, QObject *item);
    int writeSnapshot(const QString &name, const QString &folder, bool base);
    int writeSnapshotLocked(const QString &name, const QString &folder, bool base);
    // Under the lock: the project directory, made when missing (false when it cannot be, or the name is refused),
    // and the documents of the two project files.
    bool makeProjectDirectory(const QString &name, const QString &folder) const;
    QByteArray projectDocument() const;
    QByteArray propertiesDocument(float version) const;
    // Under the lock: the current segments as a snapshot holds them.
    QByteArray snapshotDocument() const;
    // Locks. The history has changed otherwise than by a recording: the last one can no longer be taken back.
    void forgetLastRecording();
    static std::unique_ptr<SegmentPropertyMapList> readSnapshot(const QString &path);

    // Under the lock: the list's bookkeeping of the engine ids, kept with every change of the list.
    void indexIds(Segment *segment);
    void forgetIds(const Segment *segment);
    // Under the lock: a segment leaves the list, or all of them do (null), and is not waited for any more.
    void stopWatchingLoad(const Segment *segment);
    // With the load watch lock held: the segments waited for have all finished.
    void wakeLoadersLocked() const;

    QList<Segment *> m_segments;
    QList<QObject *> m_items;
    // Every segment of the list by its serial and by its second engine id (serials are never shared).
    QHash<int, Segment *> m_segmentsById;
    SegmentPropertyMapList m_inertSegments;
    QString m_name;
    QString m_folder;
    QHash<QString, int> m_layout;
    std::atomic<float> m_version{kCurrentVersion};
    int m_resolution = 1;
    bool m_direction = true;
    float m_frameRate = 30.0f;
    float m_duration = 0.0f;
    bool m_fixCoverImage = false;
    float m_imageScale = 1.0f;
    std::atomic<QRgb> m_backgroundColor{0xff000000};
    int m_segmentMode = 0;
    bool m_edit = false;
    std::atomic<bool> m_modified{false};
    ProjectUndoHistory m_undo;
    // The document of the last recording while the history can still take it back, else empty.
    QByteArray m_lastRecording;
    mutable std::mutex m_mutex;
    // The segments the latest allSegmentsLoaded found still loading. Its lock is taken alone or inside m_mutex,
    // and only m_loadersMutex is taken inside it.
    mutable std::mutex m_loadWatchMutex;
    mutable QSet<const Segment *> m_stillLoading;
    mutable std::mutex m_loadersMutex;
    QList<ProjectLoader *> m_loaders;
};
