#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

class QObject;
class QQmlEngine;
class QQuickItem;
class QuickMainController;
class QuickSegment;
class Segment;

// The steps of opening a project of the test's working directory in a controller without a window, for controllers
// that a test or its QML made. GUI thread.
namespace OpenedProjectSteps {

// init, then the engine with an offscreen render, waiting (at most 10 s) until the render has given the composition
// its GL context. False with `error` set on failure.
bool start(QuickMainController *controller, const QString &name, QString *error);
// Reads the project's segments, builds the timeline, clears the modified flag as the project's loader does once the
// timeline is built, and waits until every segment has loaded or failed and the controller has taken its reports.
bool open(QuickMainController *controller, QString *error, int timeoutMs = 30000);
// As the editor screen opens it: openProject (the wait for the engine, the project's loader, the timeline built from
// the loader's maps), then waits until the controller has hidden the waiting indicator (loading ended or failed)
// and every segment has loaded or failed. False with `error` set when it did not end within the time.
bool openWithLoader(QuickMainController *controller, QString *error, int timeoutMs = 30000);
// Processes events until every segment of the project has loaded or failed, then a little longer.
bool settle(QuickMainController *controller, int timeoutMs = 30000);

} // namespace OpenedProjectSteps

// A project of the test's working directory open in a controller as the editor opens it, without a window: the
// controller's engine runs with an offscreen render, the timeline harness (qrc:/harness) answers the controller's
// requests, and the project's stored segments are built into the timeline and loaded. GUI thread.
class OpenedProject
{
public:
    OpenedProject();
    ~OpenedProject();
    OpenedProject(const OpenedProject &) = delete;
    OpenedProject &operator=(const OpenedProject &) = delete;

    // OpenedProjectSteps on a controller of its own, which the harness answers from then on.
    bool start(const QString &name, QString *error);
    bool open(QString *error, int timeoutMs = 30000);
    bool openWithLoader(QString *error, int timeoutMs = 30000);
    bool settle(int timeoutMs = 30000);
    // start and open in one: the opened project, or null with the reason logged.
    static std::unique_ptr<OpenedProject> startAndOpen(const QString &name);

    QuickMainController *controller() const { return m_controller.get(); }
    QObject *harness() const { return m_harness.get(); }
    QQmlEngine *qmlEngine() const { return m_engine.get(); }
    // The harness's tracks in order, and the handles their segment views hold, track by track.
    QList<QObject *> tracks() const;
    QList<QuickSegment *> handles() const;
    // Puts a segment made by the test on the trailing track as an insertion does: a handle, a view, the project.
    QQuickItem *insert(Segment *segment);
    // The project's segment of that kind, the first in list order; null when none.
    Segment *segmentOfType(const QString &type) const;
    // Every request and command the controller sent the harness, as {name, args}.
    QVariantList log() const;
    // The arguments of each logged call of that name, in order.
    QList<QVariantList> callsOf(const QString &name) const;
    void clearLog();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_harness;
    std::unique_ptr<QuickMainController> m_controller;
};
