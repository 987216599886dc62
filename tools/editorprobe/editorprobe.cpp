/*
 * Plays a script of JSON operations against the editor, either in the application's own window or
 * in a small harness window built from QML, and gathers the results for a JSON dump. run() takes
 * the operations in order and runOne() dispatches each by its "op" name, stopping at the first
 * failure. The steps keep the event loop turning in waitFor() until a flag or counter set in
 * watchController() has moved, so the signals must be connected before the project is initialised
 * or opened. A termination signal cuts the waits short and ends the script without an error.
 */
#include "tools/editorprobe/editorprobe.h"

#include "app/platform/nativeterminationsignals.h"
#include "avframework/avengine.h"
#include "controller/quickmaincontroller.h"
#include "views/quickpropertyeditinghandlers.h"
#include "views/quickthreadvideoview.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tools/editorprobe/probedump.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSettings>
#include <QThread>

#include <mutex>

namespace {

// Allowed to each wait of openWindow() separately: exposure, the preview item and its visibility.
// On the editor screen that adds up to 60 s at worst before the last failure is reported.
constexpr int kFirstFrameTimeoutMs = 20000;
// Limits the wait for playback to start or pause, and in close() the wait for the preview to be
// destroyed.
constexpr int kPlayStateTimeoutMs = 5000;
// An undo step waits for the render at most 5 s, then rebuilds.
constexpr int kRebuildTimeoutMs = 8000;
constexpr int kAsyncImageTimeoutMs = 5000;
// Applies to each wait of settlePreview() on its own: two composed frames and one window swap, so
// up to 30 s after the layout pause.
constexpr int kFreshFrameTimeoutMs = 10000;
// Sat out in full before settlePreview() asks for fresh frames, because no signal watched here
// says that the layout has come to rest.
constexpr int kLayoutSettleMs = 300;
// The editor screen saves one second after the back button.
constexpr double kLeavingDelaySeconds = 1.0;
// After the last segment has loaded: the queued reports reach the timeline, the paused frame is drawn again.
constexpr double kSettleSeconds = 0.3;

// The signal that ended the script (GUI thread only: the watcher delivers it there).
int g_terminationSignal = 0;

// The index counts from 0 and the text from 1: index 0 with "play" gives: operation 1 ("play"). An
// operation failing inside a "repeat" is reported under the number and name of the outer "repeat",
// since run() sees only that one.
QString describe(int index, const QJsonObject &operation)
{
    return QStringLiteral("operation %1 (\"%2\")").arg(index + 1).arg(operation.value("op").toString());
}

} // namespace

// Call it before the script runs. Where the handlers cannot be installed, g_terminationSignal
// stays 0 and no wait ends early on account of a signal.
void EditorProbe::stopOnTerminationSignals()
{
    if (!NativeTerminationSignals::install())
        return;
    QObject::connect(NativeTerminationSignals::instance(), &NativeTerminationSignals::received,
                     [](int signalNumber) { g_terminationSignal = signalNumber; });
}

// Stays 0 until a signal arrives and is never reset afterwards, so from then on every waitFor()
// whose condition does not already hold returns false at once.
int EditorProbe::terminationSignal()
{
    return g_terminationSignal;
}

// False means either that the time ran out or that a termination signal came. Callers mostly need
// not tell them apart: they return an error, and run() drops it when the signal is set.
bool EditorProbe::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    return processEventsUntil(done, timeoutMs, true);
}

// The condition is tested before the deadline, so one that already holds gives true even with a
// timeout of 0, and without any event being processed. With 0 and a condition that does not hold,
// the result is false, again with no event processed. Conditions run on the calling thread between
// rounds of events, so what they read must be changed by events or be safe to read across threads.
bool EditorProbe::processEventsUntil(const std::function<bool()> &done, int timeoutMs, bool stopOnTermination)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired() || (stopOnTermination && g_terminationSignal != 0))
            return false;
        // Handles what is pending, for about 10 ms at most, and returns at once when there is
        // nothing, so that the condition is looked at again soon.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Items the timeline destroys go as they would in the event loop, which processEvents alone never does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without the sleep an idle wait would keep a processor core busy, as processEvents() does
        // not block here.
        QThread::msleep(1);
    }
    return true;
}

// The project's directory is worked out once and kept, because dump() still lists its files when
// there is no controller left to ask.
EditorProbe::EditorProbe(const QString &projectName, const QString &folder, const QString &outputDirectory,
                         QQuickWindow *applicationWindow)
    : m_projectName(projectName)
    , m_folder(folder)
    , m_outputDirectory(outputDirectory)
    , m_applicationWindow(applicationWindow)
    , m_projectDirectory(ProjectManager::projectDirectory(projectName, folder))
{
    m_view.setColor(Qt::black);
    // Makes the root item follow the size that openWindow() gives the window; otherwise it would
    // keep its own.
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
}

// An explicit close() beforehand does no harm: the second call finds nothing playing, or in the
// harness no preview, and returns.
EditorProbe::~EditorProbe()
{
    close();
}

// Only builds or finds the editor and its controller. Showing the window and reading the project
// are the script's own steps, "openWindow" and then "open".
EditorProbe::Code EditorProbe::open(QString *error)
{
    return onScreen() ? openScreen(error) : openHarness(error);
}

// Resizing, grabbing and watching for frame swaps go through this, so those steps are the same for
// both kinds of window.
QQuickWindow *EditorProbe::window()
{
    return onScreen() ? m_applicationWindow : &m_view;
}

// Needs m_controller set, and is to be called once for each controller, or every event would be
// counted twice. Starts, stops, rebuilds and messages are counted instead of flagged: a step notes
// the count, triggers the action and waits for the count to grow. A signal sent while the
// triggering call is still running is then not missed, and an older one is not mistaken for the
// answer.
void EditorProbe::watchController()
{
    // m_playing holds the latest state and decides whether a toggle is needed; the two counters
    // prove that a change arrived after a request.
    QObject::connect(m_controller, &QuickMainController::updatePlayPause, m_controller, [this](bool playing) {
        m_playing = playing;
        ++(playing ? m_playStarts : m_playStops);
    });
    // Marks the end of opening whether it succeeded or not. openProject() therefore looks at
    // m_openFailed after this flag.
    QObject::connect(m_controller, &QuickMainController::hideWaitingHUD, m_controller, [this] { m_openEnded = true; });
    QObject::connect(m_controller, &QuickMainController::openProjectFailed, m_controller,
                     [this] { m_openFailed = true; });
    // Kept because openProjectFailed is taken without a text: the message of a failed opening
    // comes from the last alert.
    QObject::connect(m_controller, &QuickMainController::showAlertMessage, m_controller,
                     [this](const QString &message, const QString &title) { m_lastAlert = title + ": " + message; });
    // Only switching the animations back on counts, as that is taken for the end of a timeline
    // rebuild; switching them off is ignored.
    QObject::connect(m_controller, &QuickMainController::setAnimationEnabled, m_controller, [this](bool enabled) {
        if (enabled)
            ++m_rebuildsEnded;
    });
    // An undo with nothing to step back to causes no rebuild, only a message. Counting the
    // messages lets undoRedo() end in that case too, instead of running into its timeout.
    QObject::connect(m_controller, &QuickMainController::showTextMessage, m_controller, [this] { ++m_textMessages; });
}

// Builds the harness from its QML resource, finds its parts by object name, connects the signals
// and only then initialises the controller. NoDisplay means the QML did not build, ProjectFailed
// that the controller refused the project. The preview is not loaded yet; that is left to
// openWindow().
EditorProbe::Code EditorProbe::openHarness(QString *error)
{
    QQmlComponent component(m_view.engine(), QUrl(QStringLiteral("qrc:/editorprobe/probe.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    // The cast gives null both when the component fails to build and when its root is not an item,
    // so one test covers both.
    if (!root) {
        *error = QStringLiteral("the probe's window cannot be built: ") + component.errorString();
        return NoDisplay;
    }
    m_view.setContent(component.url(), &component, root);
    // These object names tie the probe to probe.qml: renaming one there without changing it here
    // makes the lookup return null.
    m_controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    m_harness = root->findChild<QObject *>(QStringLiteral("harness"));
    m_previewLoader = root->findChild<QQuickItem *>(QStringLiteral("previewLoader"));
    // Connected before init(), so that nothing the controller signals while it initialises is
    // lost.
    watchController();
    if (!m_controller->init(m_projectName, m_folder)) {
        *error = QStringLiteral("the project cannot be opened: %1: %2")
                     .arg(m_controller->getErrorTitle(), m_controller->getErrorMessage());
        return ProjectFailed;
    }
    // Can be read only after init() has succeeded. setSettings() sets it again whenever the
    // resolution or the orientation changes.
    root->setProperty("videoRatio", m_controller->videoSizeRatio());
    return Done;
}

// Stops at the first failing operation; what the earlier ones did to the project stays done. An
// element that is not a JSON object becomes an empty one, and so has an empty "op" name that
// matches nothing.
EditorProbe::Code EditorProbe::run(const QJsonArray &operations, QString *error)
{
    for (int index = 0; index < operations.size(); ++index) {
        const QJsonObject operation = operations.at(index).toObject();
        QString reason;
        const Code code = runOne(operation, &reason);
        // The editor ends here as it would: what the operation did not finish is no failure of the script.
        if (g_terminationSignal != 0)
            return Done;
        if (code != Done) {
            *error = describe(index, operation) + QStringLiteral(": ") + reason;
            return code;
        }
    }
    return Done;
}

// Dispatches in stages. The first seven names need no open window; the others need a controller,
// then a known name, then a preview. The order decides which message a script gets: a misspelt
// name is reported as unknown even when the window is not open either.
EditorProbe::Code EditorProbe::runOne(const QJsonObject &operation, QString *reason)
{
    const QString op = operation.value("op").toString();
    if (op == QLatin1String("openWindow"))
        return openWindow(operation, reason);
    if (op == QLatin1String("autoSave"))
        return autoSave(reason);
    if (op == QLatin1String("saveProject"))
        return saveProject(reason);
    if (op == QLatin1String("wait"))
        return wait(operation, reason);
    if (op == QLatin1String("waitForFile"))
        return waitForFile(operation, reason);
    if (op == QLatin1String("preferences"))
        return setPreferences(operation, reason);
    if (op == QLatin1String("repeat"))
        return repeat(operation, reason);
    // The waits, the preferences and "repeat" are dispatched above this test, so a script can
    // still use them after the editor has been left.
    if (!m_controller) {
        *reason = QStringLiteral("the editor has been left");
        return ScriptFailed;
    }
    using Operation = Code (EditorProbe::*)(const QJsonObject &, QString *);
    // Built once, on first use. Ten names share editTimeline(), which gets the whole operation and
    // can tell them apart only by the "op" inside it. A new operation with this signature needs
    // nothing but an entry here.
    static const QHash<QString, Operation> windowed = {
        {QStringLiteral("open"), &EditorProbe::openProject},
        {QStringLiteral("setSettings"), &EditorProbe::setSettings},
        {QStringLiteral("play"), &EditorProbe::play},
        {QStringLiteral("grab"), &EditorProbe::grab},
        {QStringLiteral("edit"), &EditorProbe::edit},
        {QStringLiteral("dump"), &EditorProbe::writeDump},
        {QStringLiteral("export"), &EditorProbe::exportMovie},
        {QStringLiteral("beforeExport"), &EditorProbe::beforeExport},
        {QStringLiteral("reorderTracks"), &EditorProbe::reorderTracks},
        {QStringLiteral("copy"), &EditorProbe::editTimeline},
        {QStringLiteral("split"), &EditorProbe::editTimeline},
        {QStringLiteral("remove"), &EditorProbe::editTimeline},
        {QStringLiteral("move"), &EditorProbe::editTimeline},
        {QStringLiteral("removeTrack"), &EditorProbe::editTimeline},
        {QStringLiteral("shift"), &EditorProbe::editTimeline},
        {QStringLiteral("overwrite"), &EditorProbe::editTimeline},
        {QStringLiteral("drop"), &EditorProbe::editTimeline},
        {QStringLiteral("setMode"), &EditorProbe::editTimeline},
        {QStringLiteral("pointer"), &EditorProbe::editTimeline},
        {QStringLiteral("select"), &EditorProbe::select},
        {QStringLiteral("spanTimes"), &EditorProbe::spanTimes},
        {QStringLiteral("property"), &EditorProbe::editProperty},
        {QStringLiteral("seek"), &EditorProbe::seek},
        {QStringLiteral("segmentImage"), &EditorProbe::segmentImage},
        {QStringLiteral("engineReport"), &EditorProbe::engineReport},
        {QStringLiteral("record"), &EditorProbe::recordVoice},
        {QStringLiteral("click"), &EditorProbe::click},
        {QStringLiteral("key"), &EditorProbe::key},
        {QStringLiteral("drag"), &EditorProbe::drag},
        {QStringLiteral("redraw"), &EditorProbe::redraw},
        {QStringLiteral("draw"), &EditorProbe::draw},
        {QStringLiteral("wheel"), &EditorProbe::wheel},
        {QStringLiteral("span"), &EditorProbe::spanCommand},
        {QStringLiteral("mediaPreview"), &EditorProbe::mediaPreview},
        {QStringLiteral("gifSearch"), &EditorProbe::gifSearch},
        {QStringLiteral("explorer"), &EditorProbe::explorer},
        {QStringLiteral("imagePicker"), &EditorProbe::imagePicker},
        {QStringLiteral("pickMedia"), &EditorProbe::pickMedia},
    };
    // These take no fields and have other signatures, so they are not in the table. A name added
    // here also needs its own branch below: without one it would reach the table lookup at the
    // end, which would give a null member pointer to call.
    static const QStringList simple = {QStringLiteral("pause"), QStringLiteral("undo"), QStringLiteral("redo"),
                                       QStringLiteral("leave")};
    if (!windowed.contains(op) && !simple.contains(op)) {
        *reason = QStringLiteral("unknown operation");
        return ScriptFailed;
    }
    // The preview is missing before "openWindow" and again once close() has unloaded it.
    if (!preview()) {
        *reason = QStringLiteral("the window is not open (\"openWindow\" comes first)");
        return ScriptFailed;
    }
    if (op == QLatin1String("pause"))
        return pause(reason);
    if (op == QLatin1String("undo") || op == QLatin1String("redo"))
        return undoRedo(op == QLatin1String("undo"), reason);
    if (op == QLatin1String("leave"))
        return onScreen() ? leaveScreen(reason) : leave(reason);
    return (this->*windowed.value(op))(operation, reason);
}

// Gives the tracks in the order of the column's child items, which is the order dump() writes them
// in. Without a column the list is empty, not an error.
QList<QQuickItem *> EditorProbe::trackItems() const
{
    if (onScreen())
        return screenTracks();
    // The track column's items in order (the harness's "tracks" is a QML list that does not cross as a QVariant).
    auto *column = m_harness->findChild<QQuickItem *>(QStringLiteral("tracks"));
    return column ? column->childItems() : QList<QQuickItem *>();
}

// Looked up anew on each call, because the harness's loader creates and destroys the item. A
// pointer from here must not be kept across a step that can unload the preview.
QQuickItem *EditorProbe::preview() const
{
    if (onScreen())
        return screenItem(QStringLiteral("videoView"));
    return m_view.rootObject() ? m_view.rootObject()->findChild<QQuickItem *>(QStringLiteral("preview")) : nullptr;
}

// Goes in order: show the window, wait until it is exposed, load the preview in the harness, then
// wait for the preview to become visible, which is taken as its first frame. Each wait that fails
// gives NoDisplay, which sets a machine unable to show the editor apart from a faulty script.
EditorProbe::Code EditorProbe::openWindow(const QJsonObject &operation, QString *error)
{
    // Only a preview that comes from the loader can be refused as open already. Without a loader
    // the step goes on, and so can resize a window that is already showing.
    if (m_previewLoader && preview()) {
        *error = QStringLiteral("the window is open already");
        return ScriptFailed;
    }
    QQuickWindow *shown = window();
    // A width or height that is missing or not a number falls back to 1280 by 720.
    shown->resize(operation.value("width").toInt(1280), operation.value("height").toInt(720));
    shown->show();
    if (!waitFor([shown] { return shown->isExposed(); }, kFirstFrameTimeoutMs)) {
        *error = QStringLiteral("the window was never shown (is there a display?)");
        return NoDisplay;
    }
    // The editor screen shows its preview item itself once it is on show.
    if (m_previewLoader)
        m_previewLoader->setProperty("active", true);
    else
        waitFor([this] { return preview() != nullptr; }, kFirstFrameTimeoutMs);
    // Looked up again after the loader or the wait above: it is null if no preview came into
    // being, and the test for null must come before the wait that uses it.
    QQuickItem *item = preview();
    if (!item || !waitFor([item] { return item->isVisible(); }, kFirstFrameTimeoutMs)) {
        *error = QStringLiteral("the preview showed no frame within %1 s (no OpenGL ES 3.0?)")
                     .arg(kFirstFrameTimeoutMs / 1000);
        return NoDisplay;
    }
    return Done;
}

// Starts the opening in the harness, or joins the one the editor screen has begun, and then waits
// for all segments to settle. "seconds" is 30 when not given and is allowed twice, once for the
// opening and once in settle(), so the default can take about 60 s.
EditorProbe::Code EditorProbe::openProject(const QJsonObject &operation, QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    // Any one of three signs refuses a second opening: an opening that has ended, loaded segments
    // or inert ones. The editor screen is exempt, as it opens the project by itself and may have
    // done so before this step runs.
    if (!onScreen() && (m_openEnded || manager->segmentCount() > 0 || manager->inertSegmentCount() > 0)) {
        *error = QStringLiteral("the project is open already");
        return ScriptFailed;
    }
    // As the editor screen does: the controller waits for the engine, then its loader reads the project, builds
    // the timeline and waits until every segment has loaded.
    const int timeoutMs = int(operation.value("seconds").toDouble(30) * 1000);
    // The editor screen opens the project itself once its preview shows.
    if (!onScreen())
        m_controller->openProject();
    // On the editor screen the flag may be set already, and then this returns at once.
    if (!waitFor([this] { return m_openEnded; }, timeoutMs)) {
        // Names the segments that hold the opening up. One with a load error is left out, since it
        // has finished in its own way.
        QStringList waiting;
        for (int index = 0; index < manager->segmentCount(); ++index) {
            const Segment *segment = manager->segmentAt(index);
            if (!segment->isLoaded() && segment->error() == Segment::NoLoadError)
                waiting << QStringLiteral("%1 (%2, state %3)").arg(segment->uid(), segment->type()).arg(segment->state());
        }
        *error = QStringLiteral("the project did not finish opening within %1 s; not loaded: %2")
                     .arg(timeoutMs / 1000.0)
                     .arg(waiting.isEmpty() ? QStringLiteral("none") : waiting.join(QStringLiteral(", ")));
        return ScriptFailed;
    }
    // Tested only after the wait, because a failed opening ends with the same signal as a
    // successful one.
    if (m_openFailed) {
        *error = QStringLiteral("the project cannot be opened: ") + m_lastAlert;
        return ProjectFailed;
    }
    return settle(timeoutMs, error);
}

// Waits until each segment is loaded or has a load error, so a project with missing media still
// settles. Used after opening, after an undo or redo and after a load report, all of which can set
// segments loading again.
EditorProbe::Code EditorProbe::settle(int timeoutMs, QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    // Gives the names and not just a yes or no, so that the same test can also fill the error
    // message. It reads the manager anew on each call, so segments added or removed during the
    // wait are taken into account.
    const auto loading = [manager] {
        QStringList uids;
        for (int index = 0; index < manager->segmentCount(); ++index) {
            const Segment *segment = manager->segmentAt(index);
            if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
                uids << segment->uid();
        }
        return uids;
    };
    if (!waitFor([&loading] { return loading().isEmpty(); }, timeoutMs)) {
        *error = QStringLiteral("segments still loading after %1 s: %2")
                     .arg(timeoutMs / 1000.0)
                     .arg(loading().join(QStringLiteral(", ")));
        return ScriptFailed;
    }
    // Runs even when nothing was loading, so that the queued updates arrive before the next
    // operation looks at the timeline.
    return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::autoSave(QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    // The flag is read before saving, because the outcome is judged by it: only a project that was
    // modified and still is afterwards counts as not saved. One without changes passes.
    const bool modified = manager->isModified();
    m_controller->autoSave();
    if (modified && manager->isModified()) {
        *error = QStringLiteral("the project could not be saved");
        return OutputFailed;
    }
    return Done;
}

// Every field is optional and a value equal to the current one changes nothing. The fields are
// applied one after the other, so with a valid "frameRate" and an invalid "backgroundColor" the
// new rate is already in when the step fails.
EditorProbe::Code EditorProbe::setSettings(const QJsonObject &operation, QString *error)
{
    // In the settings screen's order: each changed value marks the project modified, then goes in.
    if (operation.contains("fixCoverImage")) {
        const bool fix = operation.value("fixCoverImage").toBool();
        if (fix != m_controller->isFixCoverImage()) {
            m_controller->setModified(true);
            m_controller->setFixCoverImage(fix);
        }
    }
    if (operation.contains("frameRate")) {
        // Narrowed to float before the comparison below: 29.97 as a double differs from 29.97 kept
        // as a float and would look like a change.
        const float rate = float(operation.value("frameRate").toDouble());
        // A value that is not a number reads as 0 and is refused here as well.
        if (!(rate > 0)) {
            *error = QStringLiteral("\"frameRate\" must be a positive number");
            return ScriptFailed;
        }
        if (rate != m_controller->getFrameRate()) {
            m_controller->setModified(true);
            m_controller->setFrameRate(rate);
        }
    }
    if (operation.contains("backgroundColor")) {
        const QColor color(operation.value("backgroundColor").toString());
        if (!color.isValid()) {
            *error = QStringLiteral("\"backgroundColor\" is not a colour (\"#rrggbb\" or \"#aarrggbb\")");
            return ScriptFailed;
        }
        if (color != m_controller->getBackgroundColor()) {
            m_controller->setModified(true);
            m_controller->setBackgroundColor(color);
            // The colour is read back from the controller, so the engine gets the value that the
            // controller keeps.
            m_controller->engine_changeBackgroundColor(m_controller->getBackgroundColor());
            m_controller->preparePlay(0);
            if (onScreen())
                QMetaObject::invokeMethod(screenItem(QStringLiteral("editAreaView")),
                                          "notifyVideoBackgroundColorChanged");
        }
    }
    // Resolution and orientation together decide the video size, so either one brings in both, and
    // the missing one keeps its current value. With only "landscape" given, the preset stays as it
    // is.
    if (operation.contains("resolution") || operation.contains("landscape")) {
        const int resolution = operation.value("resolution").toInt(m_controller->getResolution());
        const bool landscape = operation.value("landscape").toBool(m_controller->isLandscape());
        if (resolution < 0 || resolution > 5) {
            *error = QStringLiteral("\"resolution\" is an aspect preset from 0 to 5");
            return ScriptFailed;
        }
        if (resolution != m_controller->getResolution() || landscape != m_controller->isLandscape()) {
            m_controller->setModified(true);
            m_controller->setResolution(resolution);
            m_controller->setLandscape(landscape);
            // Called once after both values are set, so that the size is never worked out from a
            // new preset with the old orientation.
            m_controller->handleVideoSizeSettingsChanged();
            if (onScreen())
                QMetaObject::invokeMethod(screenItem(QStringLiteral("editAreaView")), "notifyVideoSizeChanged");
            else
                m_view.rootObject()->setProperty("videoRatio", m_controller->videoSizeRatio());
        }
    }
    // Done even when no value changed, so a "grab" that follows finds a freshly drawn preview in
    // either case.
    return settlePreview(error);
}

// Starts playback if it is not running, lets it run for the given time and appends the measured
// frames to m_playbacks. Playback is left running: a second "play" measures on without a restart,
// and "pause" is what stops it.
EditorProbe::Code EditorProbe::play(const QJsonObject &operation, QString *error)
{
    const double seconds = operation.value("seconds").toDouble(-1);
    if (seconds < 0) {
        *error = QStringLiteral("\"seconds\" must be given, 0 or more");
        return ScriptFailed;
    }
    // The times of the frames the render composes while it plays, and the moments the window put a new one on the
    // screen: a swap after the preview's node took a frame (on the thread that renders the window). Both are recorded
    // from before the press, so that a frame composed as the play starts and shown later is counted on both sides.
    QVector<double> times;
    // Context of all the connections below, living in the thread that runs the script. The queued
    // one therefore fills "times" in this thread, and that list needs no lock.
    QObject receiver;
    QObject::connect(m_controller, &QuickMainController::avrenderProgressChanged, &receiver,
                     [&times](double time, double) { times.append(time); }, Qt::QueuedConnection);
    QElapsedTimer clock;
    clock.start();
    // Shared with the window's thread, where a swap may still be reporting after the disconnection.
    struct Presented {
        // Guards the lists and the last count, which the window's thread, the render's thread and
        // this one all touch.
        std::mutex lock;
        QElapsedTimer clock;
        QVector<double> seconds;
        // The preview's frame count at the previous swap. If it was 10, a swap that still sees 10
        // showed nothing new and is not recorded, while one that sees 12 records a single moment.
        int shownBefore = 0;
        QVector<double> reported; // the moments the render reported its frames, on its own thread
    };
    const auto presented = std::make_shared<Presented>();
    // A copy keeps the same starting point, so the moments taken in other threads and the total
    // length below are measured from one origin.
    presented->clock = clock;
    // The preview stays while it plays: nothing here leaves the editor.
    const QuickThreadVideoView *video = qobject_cast<QuickThreadVideoView *>(preview());
    // If the preview is not a QuickThreadVideoView the count stays 0, and no swap is ever recorded
    // as a new frame.
    presented->shownBefore = video ? video->shownFrameCount() : 0;
    // Connected directly, so the slot runs in the emitting thread at the moment of the swap. A
    // queued call would measure when this thread's event loop got round to it.
    const QMetaObject::Connection swaps = QObject::connect(
        window(), &QQuickWindow::frameSwapped, &receiver,
        [presented, video] {
            const int shown = video ? video->shownFrameCount() : 0;
            std::lock_guard<std::mutex> locker(presented->lock);
            if (shown != presented->shownBefore)
                presented->seconds.append(presented->clock.nsecsElapsed() / 1e9);
            presented->shownBefore = shown;
        },
        Qt::DirectConnection);
    // The same signal is connected twice: the queued connection above collects the times of the
    // frames, this direct one the clock moments at which they were reported.
    const QMetaObject::Connection reports = QObject::connect(
        m_controller, &QuickMainController::avrenderProgressChanged, &receiver,
        [presented] {
            std::lock_guard<std::mutex> locker(presented->lock);
            presented->reported.append(presented->clock.nsecsElapsed() / 1e9);
        },
        Qt::DirectConnection);
    if (!m_playing) {
        // Noted before the press, so a start signalled within playPause() itself still counts.
        const int starts = m_playStarts;
        m_controller->playPause();
        if (!waitFor([this, starts] { return m_playStarts > starts; }, kPlayStateTimeoutMs)) {
            *error = QStringLiteral("playback did not start within %1 s").arg(kPlayStateTimeoutMs / 1000);
            return ScriptFailed;
        }
    }
    // The gaps between the frames reported count from here: the start of the sound output comes before.
    {
        std::lock_guard<std::mutex> locker(presented->lock);
        // Only the report moments start afresh. The frame times and the swaps keep what came since
        // before the press, so that both sides still cover the same frames.
        presented->reported.clear();
    }
    const Code waited = wait(QJsonObject{{"seconds", seconds}}, error);
    // Swaps and reports stop first while the queued connection stays on for the two rounds below.
    // In the other order a frame could be counted as shown without its time being in the list.
    QObject::disconnect(swaps);
    QObject::disconnect(reports);
    // The reports of the frames composed up to the last swap counted are still on their way (queued to the
    // controller, then to the receiver): take them in before the receiver goes.
    for (int hop = 0; hop < 2; ++hop)
        QCoreApplication::sendPostedEvents();
    // From here on nothing adds to "times", which is about to be read.
    QObject::disconnect(m_controller, nullptr, &receiver, nullptr);
    std::lock_guard<std::mutex> locker(presented->lock);
    // The length runs from before the press, so it includes the wait for the start: 2500 ms on the
    // clock is passed on as 2.5 s.
    m_playbacks.append(
        ProbeDump::playback(times, presented->seconds, presented->reported, m_controller->getFrameRate(),
                            clock.elapsed() / 1000.0));
    return waited;
}

EditorProbe::Code EditorProbe::pause(QString *error)
{
    // playPause() is a toggle: calling it while nothing plays would start the playback.
    if (!m_playing)
        return Done;
    const int stops = m_playStops;
    m_controller->playPause();
    if (!waitFor([this, stops] { return m_playStops > stops; }, kPlayStateTimeoutMs)) {
        *error = QStringLiteral("playback did not pause within %1 s").arg(kPlayStateTimeoutMs / 1000);
        return ScriptFailed;
    }
    return Done;
}

// Other steps use it too, by handing it a small operation of their own, to let queued work arrive.
EditorProbe::Code EditorProbe::wait(const QJsonObject &operation, QString *error)
{
    const double seconds = operation.value("seconds").toDouble(-1);
    if (seconds < 0) {
        *error = QStringLiteral("\"seconds\" must be given, 0 or more");
        return ScriptFailed;
    }
    // The condition never holds, so events are processed for the whole time and running out is the
    // normal end, which is why the result is ignored. 1.5 gives 1500 ms, 0 returns without
    // processing any event, and a termination signal ends it early.
    waitFor([] { return false; }, int(seconds * 1000));
    return Done;
}

// Waits, 30 s unless told otherwise, only for the file to exist, not for it to be complete. A file
// that is there already passes at once, so a script must not leave an old one in place. A
// termination signal counts as done.
EditorProbe::Code EditorProbe::waitForFile(const QJsonObject &operation, QString *error)
{
    const QString path = operation.value("path").toString();
    if (path.isEmpty()) {
        *error = QStringLiteral("\"path\" names the file to wait for");
        return ScriptFailed;
    }
    const double seconds = operation.value("seconds").toDouble(30);
    if (waitFor([&path] { return QFileInfo::exists(path); }, int(seconds * 1000)) || terminationSignal() != 0)
        return Done;
    *error = QStringLiteral("%1 did not appear within %2 s").arg(path).arg(seconds);
    return ScriptFailed;
}

EditorProbe::Code EditorProbe::setPreferences(const QJsonObject &operation, QString *error)
{
    // Only the application under the probe has a store of its own; the harness would write the user's.
    if (!onScreen()) {
        *error = QStringLiteral("preferences are set on the editor screen only (--screen)");
        return ScriptFailed;
    }
    const QJsonObject values = operation.value("values").toObject();
    if (values.isEmpty()) {
        *error = QStringLiteral("\"values\" holds the preferences to set, by key");
        return ScriptFailed;
    }
    // Opened by the application's organisation and name, so those must be set before this runs.
    // Keys not in "values" keep what they had.
    QSettings store;
    for (auto value = values.begin(); value != values.end(); ++value)
        store.setValue(value.key(), value.value().toVariant());
    // Writes the values out now, so that they are stored by the time the next operation starts.
    store.sync();
    return Done;
}

// Makes sure that what the window shows includes the latest change: a pause for the layout, two
// newly composed frames, then one swap of the window. Without an engine only the pause takes
// place.
EditorProbe::Code EditorProbe::settlePreview(QString *error)
{
    waitFor([] { return false; }, kLayoutSettleMs);
    // Without an engine there is no preview to wait for.
    if (!m_controller->engine())
        return Done;
    // Both flags are declared before the receiver, so they outlive it: locals are destroyed in
    // reverse order, and the connections that write to the flags go first.
    bool composed = false;
    bool shown = false;
    // The receiver goes with this call: reports still queued for it are dropped with it.
    QObject receiver;
    QObject::connect(m_controller, &QuickMainController::avrenderProgressChanged, &receiver,
                     [&composed] { composed = true; }, Qt::QueuedConnection);
    // The render composes one frame ahead of the window, so the first report after the change may still be of a
    // frame begun before it; the frame reported after that one was begun after the change.
    for (int round = 0; round < 2; ++round) {
        // Reset before each request, so that the second round needs a report of its own.
        composed = false;
        m_controller->videoRefresh();
        if (!waitFor([&composed] { return composed; }, kFreshFrameTimeoutMs)) {
            *error = QStringLiteral("the preview composed no frame within %1 s").arg(kFreshFrameTimeoutMs / 1000);
            return ScriptFailed;
        }
    }
    // Connected only after both frames are composed, so earlier swaps do not count. Queued, so the
    // flag is set in the thread that waits for it.
    QObject::connect(window(), &QQuickWindow::frameSwapped, &receiver, [&shown] { shown = true; },
                     Qt::QueuedConnection);
    // A window with nothing to redraw may not swap at all, and the wait below would then run out.
    window()->update();
    if (!waitFor([&shown] { return shown; }, kFreshFrameTimeoutMs)) {
        *error = QStringLiteral("the window showed no frame within %1 s").arg(kFreshFrameTimeoutMs / 1000);
        return ScriptFailed;
    }
    return Done;
}

// Saves the preview's part of the window as a PNG. An absolute "file" is used as it is, a relative
// one goes under the output directory, and missing folders are created.
EditorProbe::Code EditorProbe::grab(const QJsonObject &operation, QString *error)
{
    const QString file = operation.value("file").toString();
    if (file.isEmpty()) {
        *error = QStringLiteral("\"file\" names the PNG file to write");
        return ScriptFailed;
    }
    const QString path = QDir(m_outputDirectory).absoluteFilePath(file);
    // The window as the user sees it, cut to the preview item.
    QQuickItem *item = preview();
    // Scene coordinates are those of the window's content, so the rectangle can cut the grabbed
    // picture. Each side is rounded by itself: a width of 639.6 becomes 640.
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    const QImage picture = window()->grabWindow().copy(
        QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height())));
    if (picture.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path, "PNG")) {
        *error = QStringLiteral("cannot write ") + path;
        return OutputFailed;
    }
    m_grabs.append(QJsonObject{{"file", path}, {"width", picture.width()}, {"height", picture.height()}});
    return Done;
}

// Relies on segmentAt() giving null for the index that stands for an unknown UId. The error is
// filled only then, so callers just return when they get null.
Segment *EditorProbe::segmentOf(const QJsonObject &operation, QString *error) const
{
    const QString uid = operation.value("uid").toString();
    ProjectManager *manager = m_controller->projectManager();
    Segment *segment = manager->segmentAt(manager->indexOfSegmentWithUId(uid));
    if (!segment)
        *error = QStringLiteral("no segment has the UId \"%1\"").arg(uid);
    return segment;
}

namespace {

// The segment's view on the timeline and the handle it holds.
QQuickItem *viewOf(QuickMainController *controller, Segment *segment)
{
    return qobject_cast<QQuickItem *>(controller->projectManager()->itemForSegment(segment));
}

// Accepts null, so it can be chained with viewOf() for a segment that has no view on the timeline.
QuickSegment *handleOf(QQuickItem *view)
{
    return view ? view->property("segment").value<QuickSegment *>() : nullptr;
}

} // namespace

// Both counters are noted before the step starts, and whichever grows first ends the wait: with 4
// rebuilds noted, the fifth one does. A rebuild can set segments loading again, hence the settling
// afterwards.
EditorProbe::Code EditorProbe::undoRedo(bool undo, QString *error)
{
    const int rebuilds = m_rebuildsEnded;
    const int messages = m_textMessages;
    m_controller->undoRedo(undo);
    // A step ends with its rebuild or with a message (nothing to step to, the render busy for too long).
    if (!waitFor([this, rebuilds, messages] { return m_rebuildsEnded > rebuilds || m_textMessages > messages; },
                 kRebuildTimeoutMs)) {
        *error = QStringLiteral("the step did not end within %1 s").arg(kRebuildTimeoutMs / 1000);
        return ScriptFailed;
    }
    return settle(30000, error);
}

EditorProbe::Code EditorProbe::edit(const QJsonObject &operation, QString *error)
{
    Segment *segment = segmentOf(operation, error);
    if (!segment)
        return ScriptFailed;
    // The values must be JSON strings: a number or a boolean reads as an empty text, and that is
    // what would be stored. For a half, write "0.5" in quotes.
    const QJsonObject properties = operation.value("properties").toObject();
    if (properties.isEmpty()) {
        *error = QStringLiteral("\"properties\" gives the stored texts to change");
        return ScriptFailed;
    }
    // As the inspector edits: a snapshot first, then the map, then the engine.
    m_controller->addUndo();
    {
        // Held only while the map changes and released at the end of the block, before the engine
        // is told.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        for (auto it = properties.begin(); it != properties.end(); ++it)
            segment->properties()->setText(it.key(), it.value().toString());
    }
    m_controller->setModified(true);
    m_controller->setSegmentAVProperties(segment);
    // Text has an engine call of its own and is sent in addition to the properties above.
    if (properties.contains("Text"))
        m_controller->engine_setTextSegmentText(segment->serial(), properties.value("Text").toString());
    m_controller->preparePlay(0);
    return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
}

// On the editor screen only "uid" counts. The transition and popup fields are read for the harness
// alone, where nothing but these properties puts the segment into editing.
EditorProbe::Code EditorProbe::select(const QJsonObject &operation, QString *error)
{
    Segment *segment = segmentOf(operation, error);
    if (!segment)
        return ScriptFailed;
    // The timeline's state while the segment is edited, as the editor screens keep it.
    QQuickItem *view = viewOf(m_controller, segment);
    if (onScreen()) {
        // The real timeline enters editing as a double click makes it.
        emit m_controller->segmentView_setEditing(view, true);
        return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
    }
    view->setProperty("editing", true);
    view->setProperty("transitionId", operation.value("transitionId").toInt());
    view->setProperty("transitionBeginOrEnd", operation.value("beginOrEnd").toInt() != 0);
    m_harness->setProperty("editing", true);
    m_harness->setProperty("editingSegmentView", QVariant::fromValue<QObject *>(view));
    m_harness->setProperty("transitionEditing", operation.contains("transitionId"));
    // Three states: 0 for the beginning, 1 for the end and -1 when neither is given. The view's
    // own property above is a boolean and takes a missing value as the beginning.
    m_harness->setProperty("editingTransitionBeginOrEnd", operation.value("beginOrEnd").toInt(-1));
    m_harness->setProperty("popupCmdId", operation.value("popupCmdId").toInt());
    return Done;
}

EditorProbe::Code EditorProbe::spanTimes(const QJsonObject &operation, QString *error)
{
    Segment *segment = segmentOf(operation, error);
    if (!segment)
        return ScriptFailed;
    const int id = operation.value("transitionId").toInt();
    // Spans are numbered from 1, so a missing "transitionId", which reads as 0, is refused here
    // too.
    if (id < 1 || id > segment->transitionCount()) {
        *error = QStringLiteral("the segment has no keyframe span %1").arg(id);
        return ScriptFailed;
    }
    // A time that is not given keeps the span's present value, so a script can move a span without
    // resizing it, or the reverse.
    const float start = float(operation.value("start").toDouble(segment->transitionStart(id)));
    const float duration = float(operation.value("duration").toDouble(segment->transitionDuration(id)));
    // As the timeline commits a span moved or resized by its bars: a snapshot when the gesture begins, the model's
    // times, the modified flag, and the engine's span at once, in both counterparts, as fractions of the segment.
    m_controller->addUndo();
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->setTransitionStart(id, start);
        segment->setTransitionDuration(id, duration);
    }
    m_controller->setModified(true);
    const float length = segment->duration();
    // The model holds seconds and the engine fractions: in a segment of 8 s, a span starting at 2
    // s and lasting 1 s is sent as 0.25 and 0.125. A segment of no length is skipped, as the
    // division would have no meaning.
    if (length > 0.0f) {
        for (int engineId : {segment->serial(), segment->avId2()}) {
            m_controller->engine_setSegmentTransitionStart(engineId, id, start / length);
            m_controller->engine_setSegmentTransitionDuration(engineId, id, duration / length);
        }
    }
    m_controller->preparePlay(0);
    return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::seek(const QJsonObject &operation, QString *error)
{
    const double time = operation.value("time").toDouble(-1);
    if (time < 0) {
        *error = QStringLiteral("\"time\" must be given, 0 or more");
        return ScriptFailed;
    }
    // The timeline's pointer goes first, then the engine, and the refresh has a paused preview
    // draw the frame at the new time.
    setPointerTime(time);
    m_controller->seekToTime(float(time), true);
    m_controller->videoRefresh();
    return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::saveProject(QString *)
{
    // A failure shows as the controller's messages and the modified flag of the dump.
    m_controller->saveProject();
    // Reported as done whatever the outcome, so a script that cares has to look at the dump.
    return Done;
}

EditorProbe::Code EditorProbe::leave(QString *error)
{
    // The editor screen's back command, in its order.
    m_controller->stopAutoSaving();
    m_controller->pauseIfPlaying();
    m_controller->clearAndWaitAssetLoadingThreadPoolComplete();
    m_controller->saveL0LayoutParameters(m_controller->layoutParametersL0MediaAreaSize(),
                                         m_controller->layoutParametersL0PreviewAreaPortraitSize(),
                                         m_controller->layoutParametersL0PreviewAreaLandscapeSize());
    // A termination signal only shortens this pause and still gives Done, so the project is saved
    // below in that case too.
    const Code waited = wait(QJsonObject{{"seconds", kLeavingDelaySeconds}}, error);
    if (waited != Done)
        return waited;
    // The screenshot and the save have to come before clearAll(), while the project is still there
    // to be drawn and written.
    m_controller->takeScreenshot();
    m_controller->saveProject();
    m_controller->clearAll();
    m_controller->clearAllExportedMovieFiles();
    return Done;
}

// Fetches a segment's picture directly or through the asynchronous request and notes how long it
// took. An empty picture is no failure: it is recorded as "null", and the script's reader decides
// what it means.
EditorProbe::Code EditorProbe::segmentImage(const QJsonObject &operation, QString *error)
{
    Segment *segment = segmentOf(operation, error);
    if (!segment)
        return ScriptFailed;
    QuickSegment *handle = handleOf(viewOf(m_controller, segment));
    const bool async = operation.value("async").toBool();
    QElapsedTimer clock;
    clock.start();
    QImage image;
    if (async) {
        bool arrived = false;
        // Connected before the request, so that an answer given at once is not missed.
        const QMetaObject::Connection connection = QObject::connect(
            m_controller, &QuickMainController::segmentImageReady, m_controller,
            [&](const QString &, const QImage &ready) {
                image = ready;
                arrived = true;
            });
        m_controller->getSegmentImageAsync(handle, QStringLiteral("probe"));
        waitFor([&arrived] { return arrived; }, kAsyncImageTimeoutMs);
        // The slot writes to locals of this call, so it is cut off before either return, whether a
        // picture came or not.
        QObject::disconnect(connection);
        if (!arrived) {
            *error = QStringLiteral("no picture arrived within %1 s").arg(kAsyncImageTimeoutMs / 1000);
            return ScriptFailed;
        }
    } else {
        image = m_controller->getSegmentImage(handle);
    }
    // The time is read before the PNG is written, so saving does not count. The asynchronous
    // figure includes the polling of waitFor(), which looks again only after each round of events
    // and its short sleep.
    QJsonObject entry{{"uid", segment->uid()},
                      {"async", async},
                      {"null", image.isNull()},
                      {"width", image.width()},
                      {"height", image.height()},
                      {"milliseconds", double(clock.elapsed())}};
    const QString file = operation.value("file").toString();
    // The file is optional. Without one, or without a picture, the entry simply has no "file".
    if (!file.isEmpty() && !image.isNull()) {
        const QString path = QDir(m_outputDirectory).absoluteFilePath(file);
        if (!image.save(path, "PNG")) {
            *error = QStringLiteral("cannot write ") + path;
            return OutputFailed;
        }
        entry.insert("file", path);
    }
    m_segmentImages.append(entry);
    return Done;
}

EditorProbe::Code EditorProbe::engineReport(const QJsonObject &operation, QString *error)
{
    Segment *segment = segmentOf(operation, error);
    if (!segment)
        return ScriptFailed;
    // What the engine's load callback reports, as if it came from the engine.
    const int id = operation.value("sound").toBool() ? segment->avId2() : segment->serial();
    m_controller->onAVSegmentLoadStatusUpdated(id, operation.value("status").toInt(), 0,
                                               operation.value("hardware").toInt());
    // A report can send a segment back to loading, so the step lasts until it is loaded or has
    // failed, for up to 30 s.
    return settle(30000, error);
}

// Runs the whole list in order, count times: 3 rounds of 2 operations make 6 steps, and 0 does
// nothing. Each goes through runOne() with all its checks, so lists can be nested.
EditorProbe::Code EditorProbe::repeat(const QJsonObject &operation, QString *error)
{
    const int count = operation.value("count").toInt(-1);
    const QJsonArray operations = operation.value("operations").toArray();
    if (count < 0 || operations.isEmpty()) {
        *error = QStringLiteral("\"count\" (0 or more) and \"operations\" must be given");
        return ScriptFailed;
    }
    for (int round = 0; round < count; ++round) {
        for (const QJsonValue &value : operations) {
            const Code code = runOne(value.toObject(), error);
            // With a signal set the code may well be Done; returning it stops the remaining
            // rounds, and run() then ends the script.
            if (code != Done || g_terminationSignal != 0)
                return code;
        }
    }
    return Done;
}

EditorProbe::Code EditorProbe::writeDump(const QJsonObject &operation, QString *error)
{
    const QString file = operation.value("file").toString();
    if (file.isEmpty()) {
        *error = QStringLiteral("\"file\" names the JSON file to write");
        return ScriptFailed;
    }
    // Writes to a temporary file that replaces the target only in commit(), so a failed dump
    // leaves an earlier one as it was. Unlike grab() this creates no folders: the target's folder
    // must exist.
    QSaveFile out(QDir(m_outputDirectory).absoluteFilePath(file));
    const QByteArray text = QJsonDocument(dump()).toJson(QJsonDocument::Indented);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        *error = QStringLiteral("cannot write ") + out.fileName();
        return OutputFailed;
    }
    return Done;
}

// Takes the state as it is now, without waiting, so operations settle before they return. "tracks"
// is read from the timeline's views and "segments" from the controller; having both lets a reader
// find where the two disagree.
QJsonObject EditorProbe::dump() const
{
    // After leaving the editor screen only the screen and the files are left to show.
    if (!m_controller)
        return QJsonObject{{"screen", screenState()}, {"files", ProbeDump::files(m_projectDirectory)},
                           {"grabs", m_grabs}, {"exports", m_exports}, {"playbacks", m_playbacks},
                           {"opening", m_opening}, {"drags", m_drags}, {"pickers", m_pickers}};
    QJsonArray tracks;
    for (QQuickItem *track : trackItems()) {
        QJsonArray views;
        for (const QVariant &viewValue : track->property("segmentViews").toList()) {
            QObject *view = viewValue.value<QObject *>();
            const auto *segment = view->property("segment").value<QuickSegment *>();
            // A view without a segment is still listed, with empty texts and zeros, so the number
            // of entries matches the views on the track.
            views.append(QJsonObject{{"uid", segment ? segment->uid() : QString()},
                                     {"avId", segment ? segment->avId() : 0},
                                     {"avId2", segment ? segment->avId2() : 0},
                                     {"type", segment ? segment->type() : QString()},
                                     {"start", segment ? double(segment->rangeStart()) : 0.0},
                                     {"duration", segment ? double(segment->rangeDuration()) : 0.0},
                                     {"trackId", segment ? segment->trackId() : 0},
                                     {"loading", view->property("loading").toBool()},
                                     {"activated", view->property("activated").toBool()}});
        }
        tracks.append(QJsonObject{{"tag", track->property("tag").toInt()},
                                  {"type", track->property("type").toString()},
                                  {"segments", views}});
    }
    // Filled from the editor screen or from the harness's buttons. Without a harness the list
    // below is empty and the loop adds nothing.
    QJsonArray gutter = onScreen() ? screenGutter() : QJsonArray();
    for (const QVariant &buttonValue : m_harness ? m_harness->property("gutterButtons").toList() : QVariantList()) {
        QObject *button = buttonValue.value<QObject *>();
        gutter.append(QJsonObject{{"tag", button->property("tag").toInt()},
                                  {"type", button->property("type").toString()}});
    }
    const QVariantList log = m_harness ? m_harness->property("log").toList() : QVariantList();
    return QJsonObject{{"screen", screenState()},
                       {"project", ProbeDump::project(m_controller)},
                       {"tracks", tracks},
                       {"gutter", gutter},
                       {"segments", ProbeDump::segments(m_controller)},
                       {"inert", ProbeDump::inertSegments(m_controller)},
                       {"engine", ProbeDump::engine(m_controller)},
                       {"signals", QJsonArray::fromVariantList(log)},
                       {"files", ProbeDump::files(m_controller->getCurrentProjectDirectory())},
                       {"threads", ProbeDump::threadCount()},
                       {"grabs", m_grabs},
                       {"segmentImages", m_segmentImages},
                       {"undo", ProbeDump::undo(m_controller)},
                       {"exports", m_exports},
                       {"recordings", m_recordings},
                       {"playbacks", m_playbacks},
                       {"opening", m_opening},
                       {"drags", m_drags},
                       {"pickers", m_pickers}};
}

// The editor screen is only paused, as its window belongs to the application. The harness is
// paused first and then loses its preview, and the call returns once the item is gone or the time
// is up.
void EditorProbe::close()
{
    if (onScreen()) {
        QString ignored;
        if (m_controller)
            pause(&ignored);
        return;
    }
    // Covers a harness that was never built, a window never opened and a second call.
    if (!m_previewLoader || !preview())
        return;
    QString ignored;
    // The outcome is ignored because closing goes on regardless. After a termination signal the
    // pause is requested but not waited for.
    pause(&ignored);
    // The preview may go by deferred deletion, which the loop below delivers; without that loop
    // the item could still exist when this returns.
    m_previewLoader->setProperty("active", false);
    // Also after a termination signal: the engine goes with the preview before the process ends.
    processEventsUntil([this] { return !preview(); }, kPlayStateTimeoutMs, false);
}
