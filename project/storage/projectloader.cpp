/*
 * Opens a project on a thread of its own while the editor builds the timeline on another. run()
 * reads or converts the segment maps, hands them over with a message, waits until
 * setLayoutEditAreaCompleted() is called, then waits for the segments to load before it announces
 * the end. The two sides meet through atomics and through one mutex and condition variable, which
 * cancel() and segmentsFinishedLoading() signal. The manager's properties must be loaded before
 * the thread starts, since run() reads the version and background colour from it. A cancelled
 * opening returns without the closing signals.
 */
#include "project/storage/projectloader.h"

#include <QDeadlineTimer>

#include "project/legacy/plistconverter.h"
#include "project/storage/projectname.h"
#include "project/model/segment.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPoint>
#include <QTemporaryDir>
#include <chrono>

namespace {

// Atomic because the setter and a running loader may be on different threads. A null pointer is
// allowed and makes convertLegacy report that converting is not available.
std::atomic<ProjectLoader::LegacyConverter> propertiesConverter{AVEngine_ConvertLegacyPlistProperties};
std::atomic<ProjectLoader::LegacyConverter> projectConverter{AVEngine_ConvertLegacyPlistProject};

const int kLayoutPollMs = 100;
// The editor builds its timeline on its GUI thread as it gets to the message; one that has not within this long is
// not coming back to it.
const int kLayoutWaitMs = 120000;
const int kLoadPollMs = 1000;
// The longest opening waits for segments that still load (media on a slow or lost network share, a decoder that
// hangs): the editor is then opened with them still showing their loading indicators.
std::atomic<int> loadWaitLimitMs{600000};
// Once-a-second checks before the first progress message: a project that loads within a few seconds shows no counts.
const int kQuietChecks = 4;

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

void ProjectLoader::setLegacyConverters(LegacyConverter properties, LegacyConverter project)
{
    propertiesConverter.store(properties);
    projectConverter.store(project);
}

// Needs a manager, and attaches to it at once so that the manager knows the loader before it
// starts. The object deletes itself after the thread finishes, so callers must not keep a plain
// pointer past that.
ProjectLoader::ProjectLoader(const QString &name, const QString &folder, ProjectManager *manager)
    : QThread(nullptr), m_name(name), m_folder(folder), m_manager(manager)
{
    Q_ASSERT(manager);
    // Signals that carry a ProjectLoader pointer to another thread are queued, which requires the
    // type to be registered.
    qRegisterMetaType<ProjectLoader *>();
    manager->attachLoader(this);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

ProjectLoader::~ProjectLoader()
{
    // Null after managerDestroyed(), when there is nothing left to detach from.
    if (m_manager)
        m_manager->detachLoader(this);
    qDebug() << "ProjectLoader deleted";
}

// The order matters: cancel() ends the waits in run(), wait() lets the thread finish, and only
// then is the pointer cleared, since run() uses it without testing it. Not to be called from the
// loader's own thread, which cannot wait for itself.
void ProjectLoader::managerDestroyed()
{
    cancel();
    wait();
    m_manager = nullptr;
}

// Moves the maps out, so they can be taken once. They are in place from MessageSegmentsReady on.
SegmentPropertyMapList ProjectLoader::takeSegmentPropertyMaps()
{
    return std::move(m_segmentPropertyMaps);
}

// Read when the wait for segments begins; a wait already under way keeps its old limit.
void ProjectLoader::setLoadWaitLimit(int ms)
{
    loadWaitLimitMs.store(ms);
}

// Ends the first wait in run(). The exchange lets only the first call set the modified flag, so a
// repeated call cannot overwrite changes made since, and a cancelled opening leaves the flag
// alone.
void ProjectLoader::setLayoutEditAreaCompleted()
{
    // Settled here, on the editor's thread as it finishes the timeline, and not later on the loader's: a change the
    // editor makes right after (a library file fetched again, a placement converted) must not be cleared by it.
    if (!m_layoutCompleted.exchange(true) && !m_cancelled.load())
        m_manager->setModified(m_modifiedOnceBuilt.load());
}

void ProjectLoader::cancel()
{
    // The flag is set under the mutex so that a waiter which has just tested it cannot fall asleep
    // and miss the notification.
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_cancelled.store(true);
    m_wake.notify_all();
}

// Sleeps for at most ms and returns false as soon as the loader is cancelled. A notification about
// finished loads shares the condition variable but does not cut the pause short, as the predicate
// looks only at cancellation.
bool ProjectLoader::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_cancelled.load(); });
    return !m_cancelled.load();
}

// The flag remembers a notification that arrives while run() is not waiting; the next
// waitForLoads() then returns at once.
void ProjectLoader::segmentsFinishedLoading()
{
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_loadsFinished = true;
    m_wake.notify_all();
}

// Returns true both on a notification and at the deadline, so the caller has to ask the manager
// again. Only cancellation gives false.
bool ProjectLoader::waitForLoads(const QDeadlineTimer &deadline)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()),
                    [this] { return m_cancelled.load() || m_loadsFinished; });
    // Cleared under the same lock that sets it, so a notification that comes after this point is
    // kept for the next wait.
    m_loadsFinished = false;
    return !m_cancelled.load();
}

// Runs one converter, for properties and projects alike. error must not be null; it is written on
// every failure.
bool ProjectLoader::convertLegacy(LegacyConverter converter, const QString &legacyPath, const QString &xmlPath,
                                  QString *error)
{
    if (!converter) {
        *error = QStringLiteral("Converting projects of the earlier format is not available");
        return false;
    }
    QByteArray buffer(1024, '\0');
    const int result = converter(legacyPath.toUtf8().constData(), xmlPath.toUtf8().constData(), buffer.data(),
                                 buffer.size());
    // Success needs both the result 0 and the file itself.
    if (result == 0 && QFileInfo::exists(xmlPath))
        return true;
    // Ends the text even when the converter filled all 1024 bytes.
    buffer[buffer.size() - 1] = '\0';
    *error = QString::fromUtf8(buffer.constData());
    if (error->isEmpty())
        *error = QStringLiteral("The converter gave no file");
    return false;
}

// Converts into a temporary directory, reads the result, renames old keys and writes the final
// file. maps and migrated are set only on success. The temporary directory goes away on every
// return.
bool ProjectLoader::convertLegacyProject(const QString &legacyPath, const QString &xmlPath,
                                         SegmentPropertyMapList *maps, bool *migrated, QString *error)
{
    Q_ASSERT(maps && migrated && error);
    // The converter's output is a stage only: "project.xml" appears once, already migrated, so that no opening
    // that is cut short can leave the unmigrated form behind for the next one to take as current.
    QTemporaryDir stage;
    if (!stage.isValid()) {
        *error = QStringLiteral("No room to convert the project: %1").arg(stage.errorString());
        return false;
    }
    const QString converted = stage.filePath(QStringLiteral("project.xml"));
    if (!convertLegacy(projectConverter.load(), legacyPath, converted, error))
        return false;
    SegmentPropertyMapList read;
    QString why;
    if (ProjectManager::readSegmentList(converted, read, &why) != 0) {
        *error = QStringLiteral("The converted project cannot be read: %1").arg(why);
        return false;
    }
    bool changed = false;
    // The migration stands left of the || so that it runs for each map; the other way round, the
    // first changed map would stop the rest from being migrated.
    for (const auto &map : read)
        changed = migrateSegmentProperties(map.get()) || changed;
    if (ProjectManager::writeSegmentList(xmlPath, read) != 0) {
        *error = QStringLiteral("The converted project cannot be written to %1").arg(xmlPath);
        return false;
    }
    *maps = std::move(read);
    *migrated = changed;
    return true;
}

// Loads the properties into the manager, converting the earlier format first when no XML file
// exists. A file that cannot be read is reported as PropertiesMissing too, and error is filled
// only for a failed conversion.
int ProjectLoader::loadProjectProperties(const QString &name, const QString &folder, ProjectManager *manager,
                                         QString *error)
{
    Q_ASSERT(manager);
    // Tested before any path is built from the names.
    if (!ProjectName::isValid(name) || !ProjectName::isValidFolder(folder))
        return PropertiesMissing;
    const QString xml = ProjectManager::propertiesFilePath(name, folder);
    if (!QFileInfo::exists(xml)) {
        const QString legacy = ProjectManager::legacyPropertiesFilePath(name, folder);
        if (!QFileInfo::exists(legacy))
            return PropertiesMissing;
        QString text;
        if (!convertLegacy(propertiesConverter.load(), legacy, xml, &text)) {
            qWarning().noquote() << "Convert properties from Plist to XML failed " + text;
            if (error)
                *error = text;
            return PropertiesConversionFailed;
        }
    }
    if (manager->loadProperties(name, folder) != 0)
        return PropertiesMissing;
    // With PropertiesTooNew the manager already holds the loaded values; the caller decides from
    // the result.
    return manager->version() > ProjectManager::kCurrentVersion ? PropertiesTooNew : PropertiesLoaded;
}

// Finds the installed spelling of a font whose stored name has no blanks. With "Open Sans"
// installed in the style "Semi Bold", "OpenSans" and "SemiBold" give "Open Sans-Semi Bold". An
// unknown style keeps its given spelling, and an unknown family returns both parts as given.
QString ProjectLoader::matchFontFamily(const QString &family, const QString &style)
{
    const QFontDatabase database;
    const QStringList families = database.families();
    for (const QString &installed : families) {
        if (withoutBlanks(installed) != family)
            continue;
        const QStringList styles = database.styles(installed);
        for (const QString &installedStyle : styles) {
            if (withoutBlanks(installedStyle) == style)
                return installed + QLatin1Char('-') + installedStyle;
        }
        return installed + QLatin1Char('-') + style;
    }
    return family + QLatin1Char('-') + style;
}

// Renames the keys of the earlier format in place and tells whether it found any. It handles the
// green screen values and, for text segments, the combined font name.
bool ProjectLoader::migrateSegmentProperties(SegmentPropertyMap *map)
{
    Q_ASSERT(map);
    bool migrated = false;
    const QString sensitivityKey = QStringLiteral("FxGreenScreenSensitivity");
    const QString smoothKey = QStringLiteral("FxGreenScreenSmooth");
    if (map->contains(sensitivityKey)) {
        migrated = true;
        const QString sensitivity = map->text(sensitivityKey);
        // toInt() gives 0 for text that is no number, so such a value, like 0 itself, leaves the
        // old keys as they are.
        if (sensitivity.toInt() >= 1) {
            map->setText(QStringLiteral("KeyEnabled"), QStringLiteral("1"));
            map->setText(QStringLiteral("KeySensitivity"), sensitivity);
            map->setText(QStringLiteral("KeyColor"), QStringLiteral("#ff00ff00"));
            map->removeText(sensitivityKey);
            if (map->contains(smoothKey)) {
                map->setText(QStringLiteral("KeySmoothing"), map->text(smoothKey));
                map->removeText(smoothKey);
            }
        }
    }
    const QString fontKey = QStringLiteral("FontName");
    if (map->text(QStringLiteral("Type")) == QLatin1String("TEXT") && map->contains(fontKey)) {
        migrated = true;
        const QString fontName = map->text(fontKey);
        QString family = fontName;
        QString style;
        const QStringList pieces = fontName.split(QLatin1Char('-'));
        // Only a name with exactly one hyphen is split. "OpenSans-SemiBold" gives a family and a
        // style; "Arial" stays whole with an empty style.
        if (pieces.size() == 2) {
            family = pieces.at(0);
            style = pieces.at(1);
        }
        const QStringList matched = matchFontFamily(family, style).split(QLatin1Char('-'));
        // An installed name that contains a hyphen itself splits into more than two pieces, and
        // then the family and style found above are kept.
        if (matched.size() == 2) {
            family = matched.at(0);
            style = matched.at(1);
        }
        map->setText(fontKey, family);
        map->setText(QStringLiteral("FontStyle"), style);
    }
    return migrated;
}

// The signals are emitted on the loader's thread. Each early return below a failure sends its own
// message and skips onEnd and MessageFinished.
void ProjectLoader::run()
{
    emit onMessage(this, MessageStarted, QVariant());
    emit onStart(this);

    // A refused name has no files of its own: nothing may be looked for, or converted, outside the tree.
    if (!ProjectName::isValid(m_name) || !ProjectName::isValidFolder(m_folder)) {
        emit onMessage(this, MessageProjectUnreadable, QVariant());
        return;
    }
    const QString xml = ProjectManager::projectFilePath(m_name, m_folder);
    SegmentPropertyMapList maps;
    bool migrated = false;
    if (!QFileInfo::exists(xml)) {
        const QString legacy = ProjectManager::legacyProjectFilePath(m_name, m_folder);
        if (!QFileInfo::exists(legacy)) {
            emit onMessage(this, MessageProjectUnreadable, QVariant());
            return;
        }
        QString text;
        if (!convertLegacyProject(legacy, xml, &maps, &migrated, &text)) {
            qWarning().noquote() << "Convert project from Plist to XML failed " + text;
            emit onMessage(this, MessageLegacyConversionFailed, text);
            return;
        }
    } else if (ProjectManager::loadSegmentProperties(maps, m_name, m_folder) != 0) {
        emit onMessage(this, MessageProjectUnreadable, QVariant());
        return;
    }
    // The version comes from the properties loaded earlier, not from the segment file.
    const bool old = m_manager->version() < 3.0f;
    if (m_cancelled.load())
        return;

    emit onMessage(this, MessageBackgroundColor, int(m_manager->backgroundColor()));
    // An older project, or one whose keys were renamed, is to be written anew.
    m_modifiedOnceBuilt.store(old || migrated);
    // Stored before the message goes out, as the receiver may take the maps right away. The
    // modified flag above is set first for the same reason: the editor may finish its timeline
    // before this thread runs on.
    m_segmentPropertyMaps = std::move(maps);
    emit onMessage(this, MessageSegmentsReady, QVariant());

    const QDeadlineTimer layoutDeadline(kLayoutWaitMs);
    while (!m_layoutCompleted.load()) {
        if (layoutDeadline.hasExpired()) {
            qWarning("The editor has not built its timeline within %d s; the opening ends", kLayoutWaitMs / 1000);
            return;
        }
        // Layout completion sends no notification, so it is noticed at the next poll, up to 100 ms
        // later.
        if (!pause(kLayoutPollMs))
            return;
    }

    QPair<int, int> counts(0, 0);
    // Asked once before waiting, so a project whose segments are all loaded goes straight to the
    // end. counts holds the loaded segments first and all segments second.
    bool loaded = m_manager->allSegmentsLoaded(&counts);
    const QDeadlineTimer loadDeadline(loadWaitLimitMs.load());
    QDeadlineTimer nextCheck(kLoadPollMs);
    int checks = 0;
    while (!loaded) {
        if (loadDeadline.hasExpired()) {
            qWarning("%d of %d segments still load after %d s; the project opens with them loading",
                     counts.second - counts.first, counts.second, loadWaitLimitMs.load() / 1000);
            // Leaves the loop only, so the closing signals are still sent and the project opens.
            break;
        }
        if (!waitForLoads(nextCheck))
            return;
        // A wake-up by finished loads comes before this deadline and does not count as a check.
        // Progress therefore starts at the fifth check, about 5 seconds in, however many segments
        // finish before that.
        if (nextCheck.hasExpired()) {
            if (++checks > kQuietChecks && counts.second >= 1)
                emit onMessage(this, MessageLoadingProgress, QPoint(counts.first, counts.second));
            nextCheck = QDeadlineTimer(kLoadPollMs);
        }
        // A notification says only that loading has moved on, so the manager is asked after every
        // wake-up.
        loaded = m_manager->allSegmentsLoaded(&counts);
    }
    emit onEnd(this);
    emit onMessage(this, MessageFinished, QVariant());
}
