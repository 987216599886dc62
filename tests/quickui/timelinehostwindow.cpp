/*
 * Opens a project in a QML view and takes it down again, one view at a time. prepare comes first,
 * and its objects are passed to open and close, which change the caller's view and controller by
 * reference. open closes a view still held, so it can be called again for another project.
 */
#include "tests/quickui/timelinehostwindow.h"

#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/segments/videothumbnailscache.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <cmath>

namespace TimelineHostWindow {

ContextObjects *prepare(const QString &workingDirectory)
{
    if (!ProjectFixtures::useWorkingDirectory(workingDirectory))
        return nullptr;
    registerQmlTypes();
    auto *objects = new ContextObjects;
    objects->app.setAnimationEnabled(false);
    return objects;
}

void close(ContextObjects *objects, std::unique_ptr<QQuickView> &view, QuickMainController *&controller)
{
    if (!view)
        return;
    // The engine is released while the controller still exists, and the root view is cleared
    // before its item is destroyed. The controller was found below the root object, so it goes
    // with the view and its pointer must be dropped.
    if (controller)
        controller->releaseEngine();
    objects->app.setRootView(nullptr);
    view.reset();
    controller = nullptr;
    VideoThumbnailsCache::waitForRunningSaves();
}

bool open(ContextObjects *objects, const QString &project, std::unique_ptr<QQuickView> &view,
          QuickMainController *&controller, QString *error)
{
    close(objects, view, controller);
    view = std::make_unique<QQuickView>();
    // Published before the source is set, since QML looks the names up while it loads.
    objects->publish(view->engine()->rootContext());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl::fromLocalFile(QStringLiteral(KLZ_TIMELINE_HOST)));
    view->resize(900, 420);
    // On failure the view stays with the caller until the next close or open.
    if (view->status() != QQuickView::Ready) {
        *error = QStringLiteral("the host does not load");
        return false;
    }
    objects->app.setRootView(view->rootObject());
    controller = view->rootObject()->findChild<QuickMainController *>(QStringLiteral("controller"));
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) {
        *error = QStringLiteral("the window was not shown");
        return false;
    }
    // A failed start skips the opening, so its error text is kept.
    return OpenedProjectSteps::start(controller, project, error) && OpenedProjectSteps::open(controller, error);
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

QQuickItem *descendant(QQuickItem *root, const QString &name)
{
    // Depth first: a child is compared before its own children, and root itself is not.
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = descendant(child, name))
            return found;
    }
    return nullptr;
}

} // namespace TimelineHostWindow
