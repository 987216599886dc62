#pragma once

#include <QQuickView>
#include <QString>

#include <memory>

class ContextObjects;
class QQuickItem;
class QuickMainController;

// The timeline host (timeline/TimelineHost.qml: the edit area with its controller, standing for the main view) in a
// window of 900 × 420 with the context objects published, opened on a project of the test's working directory as
// the editor opens it. GUI thread.
namespace TimelineHostWindow {

// The test's set-up before any window: the working directory, the QML types, the context objects with animations
// off (the caller owns them); null when the working directory cannot be used.
ContextObjects *prepare(const QString &workingDirectory);
// The window shown with the project open and loaded, in `view` and `controller`; false with `error` set on failure.
bool open(ContextObjects *objects, const QString &project, std::unique_ptr<QQuickView> &view,
          QuickMainController *&controller, QString *error);
// Releases the controller's engine and closes the window.
void close(ContextObjects *objects, std::unique_ptr<QQuickView> &view, QuickMainController *&controller);

// Two numbers within the tolerance of each other.
bool near(double a, double b, double tolerance = 0.01);
// An item below root in the item tree (delegates of a list are not QObject children of the list), or null.
QQuickItem *descendant(QQuickItem *root, const QString &name);

} // namespace TimelineHostWindow
