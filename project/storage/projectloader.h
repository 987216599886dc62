#pragma once

#include "project/storage/projectmanager.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Opens a project on a thread of its own: reads (and, for a legacy project, converts) the segments, hands their
// property maps to the editor, waits until the editor has built its timeline and until every segment has loaded,
// and reports each stage by a message code.
//
// Threads: constructed, started, cancelled and destroyed on the GUI thread; run() on the loader's thread, which
// emits onMessage, onStart and onEnd there. The loader deletes itself when its thread has finished (the thread's
// finished signal is connected to deleteLater), so the caller never deletes a started loader.
//
// The manager is not owned, and the loader never outlives it: the manager cancels every loader working on it and
// waits for its run to end before it goes away. Cancelling wakes the loader's waits at once; a cancelled run sends
// no further message (in particular no 100) and just ends.
//
// The opening ends as soon as the last segment has loaded: the manager wakes the loader when the last of the
// segments its check found loading reports that it has finished (ProjectManager::segmentLoadChanged). The check
// also runs once a second, for whatever finishes without a report; from the fifth of those checks on, each sends the
// counts the one before it found (message 2).
class ProjectLoader : public QThread
{
    Q_OBJECT

public:
    enum Message {
        MessageStarted = 1,
        MessageLoadingProgress = 2,          // data: QPoint(loaded, total)
        MessageSegmentsReady = 5,            // the maps are ready to be taken
        MessageBackgroundColor = 6,          // data: the ARGB colour as an int
        MessageLegacyConversionFailed = 14,  // data: the converter's text
        MessageProjectUnreadable = 15,
        MessageFinished = 100
    };
    Q_ENUM(Message)

    enum PropertiesResult {
        PropertiesLoaded = 0,
        PropertiesConversionFailed = 11,
        PropertiesMissing = 12,
        PropertiesTooNew = 13
    };

    // The legacy property-list converter: legacy file, XML file to write (both UTF-8), a zero-filled buffer for
    // a NUL-terminated UTF-8 failure text and its size; 0 when the XML file has been written.
    using LegacyConverter = int (*)(const char *legacyPath, const char *xmlPath, char *error, int errorSize);
    // Installs the converters of properties and segment files (the property-list converters unless replaced);
    // without one, a legacy-only project is refused with a clear text. GUI thread, before any loader runs.
    static void setLegacyConverters(LegacyConverter properties, LegacyConverter project);

    // Registers with the manager (GUI thread).
    ProjectLoader(const QString &name, const QString &folder, ProjectManager *manager);
    ~ProjectLoader() override;

    // The project's properties into manager, converting a legacy properties file first. GUI thread, before the
    // loader starts. 0, 11 (error gets the converter's text), 12 or 13.
    static int loadProjectProperties(const QString &name, const QString &folder, ProjectManager *manager,
                                     QString *error);
    // The longest a loader waits for the segments to load before it ends the opening all the same (message 100 with
    // segments still loading); 10 minutes unless set. Any thread, before the loaders it should apply to start.
    static void setLoadWaitLimit(int ms);
    // "family-style" of the installed family and style whose names, without blanks, equal the given ones; the
    // given names where none matches. Any thread.
    static QString matchFontFamily(const QString &family, const QString &style);
    // Applies the renamed keys of older projects to one map; true when the map had any of them.
    static bool migrateSegmentProperties(SegmentPropertyMap *map);
    // Converts a legacy "project.plist" into xmlPath, migrating every segment before the file is written: the
    // XML file appears once, whole and in the present form, or not at all. maps receives the migrated segments,
    // migrated whether any map changed; false with error set on failure. Any thread (the loader's, an import's).
    static bool convertLegacyProject(const QString &legacyPath, const QString &xmlPath,
                                     SegmentPropertyMapList *maps, bool *migrated, QString *error);

    // GUI thread, while handling MessageSegmentsReady (the loader does not touch them after sending it). The
    // caller owns what it takes; maps not taken are freed with the loader.
    SegmentPropertyMapList takeSegmentPropertyMaps();

public slots:
    // The editor has built its timeline for MessageSegmentsReady: the modified flag is settled at once (set only for
    // a project to be written anew: older or migrated). Any thread, once; the manager must still exist.
    void setLayoutEditAreaCompleted();
    // Ends the run as soon as possible. Any thread.
    void cancel();

signals:
    void onMessage(ProjectLoader *loader, int message, QVariant data);
    void onStart(ProjectLoader *loader);
    void onEnd(ProjectLoader *loader);

protected:
    void run() override;

private:
    friend class ProjectManager;
    // Called by the manager's destructor on the GUI thread: the manager is going away.
    void managerDestroyed();
    // Called by the manager, on any thread: every segment the last check found loading has finished.
    void segmentsFinishedLoading();
    // Sleeps ms unless cancelled meanwhile; false when cancelled.
    bool pause(int ms);
    // Sleeps until the deadline, until the segments may all have loaded (segmentsFinishedLoading, also when it came
    // before) or until cancelled; false when cancelled.
    bool waitForLoads(const QDeadlineTimer &deadline);
    static bool convertLegacy(LegacyConverter converter, const QString &legacyPath, const QString &xmlPath,
                              QString *error);

    SegmentPropertyMapList m_segmentPropertyMaps;
    QString m_name;
    QString m_folder;
    ProjectManager *m_manager;
    std::atomic<bool> m_layoutCompleted{false};
    std::atomic<bool> m_modifiedOnceBuilt{false};
    std::atomic<bool> m_cancelled{false};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_loadsFinished = false; // m_wakeMutex
};

Q_DECLARE_METATYPE(ProjectLoader *)
