/*
 * Drives a real controller through opening a project without a window, with a QML harness standing
 * in for the screens. The free functions hold the steps and work on a controller passed in; the
 * class makes its own controller, connects it to the harness and forwards to them. start() has to
 * come first, because it creates the controller that the other methods use without checking for
 * it. After that either open() or openWithLoader() builds the timeline, and both end in settle().
 * Tests then read the result from the harness, as tracks, handles and logged calls.
 */
#include "tests/controller/support/openedproject.h"

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectmanager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kGlContextTimeoutMs = 10000;
// After the last segment has loaded: its queued reports reach the controller.
constexpr int kSettleMs = 200;

} // namespace

OpenedProject::OpenedProject() : m_engine(std::make_unique<QQmlEngine>())
{
    registerControllerQmlTypes();
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick 2.15\nimport \"qrc:/harness\"\nTimelineHarness {}\n", QUrl());
    m_harness.reset(component.create());
    // A constructor has no error to return, so a failed harness is only logged here and start()
    // later turns the null pointer into its own error.
    if (!m_harness)
        qWarning().noquote() << "The timeline harness cannot be made:" << component.errorString();
}

OpenedProject::~OpenedProject()
{
    // The order matters. The engine is released while the harness can still answer the controller,
    // then the harness lets go of the controller before it is deleted, so that QML holds no
    // pointer to a dead object. The harness itself goes before the QML engine that made it, which
    // is destroyed with the members afterwards.
    if (m_controller)
        m_controller->releaseEngine();
    if (m_harness)
        m_harness->setProperty("mainController", QVariant::fromValue<QObject *>(nullptr));
    m_controller.reset();
    m_harness.reset();
    VideoThumbnailsCache::waitForRunningSaves();
}

namespace OpenedProjectSteps {

bool start(QuickMainController *controller, const QString &name, QString *error)
{
    if (!controller->init(name, QString())) {
        *error = controller->getErrorTitle() + QStringLiteral(": ") + controller->getErrorMessage();
        return false;
    }
    // The null argument takes the place of a window.
    controller->setupEngine(nullptr);
    // The wait keeps processing events, which lets queued work on this thread go on. The
    // composition may still be null on early polls, so each poll asks for it again before asking
    // for its context.
    const bool ready = QTest::qWaitFor(
        [controller] {
            AVComposition *composition = controller->composition();
            return composition && composition->glContext();
        },
        kGlContextTimeoutMs);
    if (!ready)
        *error = QStringLiteral("the render made no GL context within %1 ms").arg(kGlContextTimeoutMs);
    return ready;
}

bool open(QuickMainController *controller, QString *error, int timeoutMs)
{
    ProjectManager *manager = controller->projectManager();
    SegmentPropertyMapList maps;
    // Zero means success; any other value is the storage's error code and is put into the message.
    const int read = ProjectManager::loadSegmentProperties(maps, manager->projectName(), manager->projectFolder());
    if (read != 0) {
        *error = QStringLiteral("the segments cannot be read (%1)").arg(read);
        return false;
    }
    controller->buildTimeline(std::move(maps));
    // Cleared before settling rather than after, so a change made while the segments load still
    // shows as modified.
    manager->setModified(false);
    if (!settle(controller, timeoutMs)) {
        *error = QStringLiteral("segments still loading after %1 ms").arg(timeoutMs);
        return false;
    }
    return true;
}

bool openWithLoader(QuickMainController *controller, QString *error, int timeoutMs)
{
    // The spy is attached before openProject, so a signal sent during that very call is counted
    // too.
    QSignalSpy hidden(controller, &QuickMainController::hideWaitingHUD);
    controller->openProject();
    // The indicator is also hidden when opening fails, so a true result does not prove that the
    // project opened. A test that cares has to look at openProjectFailed as well.
    if (!QTest::qWaitFor([&hidden] { return hidden.count() > 0; }, timeoutMs)) {
        *error = QStringLiteral("the project did not finish opening within %1 ms").arg(timeoutMs);
        return false;
    }
    if (!settle(controller, timeoutMs)) {
        *error = QStringLiteral("segments still loading after %1 ms").arg(timeoutMs);
        return false;
    }
    return true;
}

bool settle(QuickMainController *controller, int timeoutMs)
{
    ProjectManager *manager = controller->projectManager();
    const bool settled = QTest::qWaitFor(
        [manager] {
            // The count is read again on each poll. A project without segments is settled at once,
            // and a segment with a load error counts as finished, otherwise one missing file would
            // use up the whole timeout.
            for (int index = 0; index < manager->segmentCount(); ++index) {
                const Segment *segment = manager->segmentAt(index);
                if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
                    return false;
            }
            return true;
        },
        timeoutMs);
    // This wait is added after a timeout too, so a call with 30000 ms can take about 30200 ms.
    QTest::qWait(kSettleMs);
    return settled;
}

} // namespace OpenedProjectSteps

bool OpenedProject::start(const QString &name, QString *error)
{
    if (!m_harness) {
        *error = QStringLiteral("no timeline harness");
        return false;
    }
    m_controller = std::make_unique<QuickMainController>();
    // The harness gets the controller before init and the engine setup run, so it can answer
    // requests made during them.
    m_harness->setProperty("mainController", QVariant::fromValue<QObject *>(m_controller.get()));
    return OpenedProjectSteps::start(m_controller.get(), name, error);
}

bool OpenedProject::open(QString *error, int timeoutMs)
{
    return OpenedProjectSteps::open(m_controller.get(), error, timeoutMs);
}

bool OpenedProject::openWithLoader(QString *error, int timeoutMs)
{
    return OpenedProjectSteps::openWithLoader(m_controller.get(), error, timeoutMs);
}

bool OpenedProject::settle(int timeoutMs)
{
    return OpenedProjectSteps::settle(m_controller.get(), timeoutMs);
}

QList<QObject *> OpenedProject::tracks() const
{
    QList<QObject *> list;
    // The tracks are the child items of the item whose object name is "tracks"; without that item
    // the list is empty.
    if (auto *column = m_harness->findChild<QQuickItem *>(QStringLiteral("tracks"))) {
        for (QQuickItem *track : column->childItems())
            list.append(track);
    }
    return list;
}

QList<QuickSegment *> OpenedProject::handles() const
{
    QList<QuickSegment *> list;
    for (QObject *track : tracks()) {
        for (const QVariant &view : track->property("segmentViews").toList()) {
            // Views whose segment is null or of another type are left out, so the list can be
            // shorter than the number of views.
            if (auto *handle = view.value<QObject *>()->property("segment").value<QuickSegment *>())
                list.append(handle);
        }
    }
    return list;
}

QQuickItem *OpenedProject::insert(Segment *segment)
{
    const QList<QObject *> all = tracks();
    auto *track = qobject_cast<QQuickItem *>(all.isEmpty() ? nullptr : all.last());
    QuickSegment *handle = m_controller->makeHandle(segment);
    // The view is read from returnItem straight after the signal, so the harness has to answer
    // while the signal is being emitted. The track is null when there are none yet.
    emit m_controller->trackView_addSegment(track, handle);
    QQuickItem *view = m_controller->returnItem();
    m_controller->projectManager()->insertSegment(segment, view);
    return view;
}

Segment *OpenedProject::segmentOfType(const QString &type) const
{
    ProjectManager *manager = m_controller->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        if (manager->segmentAt(index)->type() == type)
            return manager->segmentAt(index);
    }
    return nullptr;
}

QVariantList OpenedProject::log() const
{
    return m_harness->property("log").toList();
}

QList<QVariantList> OpenedProject::callsOf(const QString &name) const
{
    QList<QVariantList> calls;
    for (const QVariant &entry : log()) {
        const QVariantMap call = entry.toMap();
        if (call.value("name").toString() == name)
            calls << call.value("args").toList();
    }
    return calls;
}

void OpenedProject::clearLog()
{
    m_harness->setProperty("log", QVariantList());
}

std::unique_ptr<OpenedProject> OpenedProject::startAndOpen(const QString &name)
{
    auto project = std::make_unique<OpenedProject>();
    QString error;
    if (!project->start(name, &error) || !project->open(&error)) {
        // Returning null also destroys the partly started project, with its controller and
        // harness.
        qWarning().noquote() << name << error;
        return nullptr;
    }
    return project;
}
