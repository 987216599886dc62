/*
 * Drives a real window from the projects grid to an edited segment, mostly through objects found
 * by name and the QML properties they expose. openProject comes first: it stores the expected
 * segment count that settled compares with the model. The editor screen is looked up afresh on
 * use, not kept, and the controller, inspector and edit area are read from its properties.
 * Segments, handles and engine values are then reached through that controller. undoPosition,
 * edit, endEditing and pointerTime need an open editor.
 */
#include "tests/quickui/inspectorwindow.h"

#include "app/contextobjects.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/quickui/editedsegments.h"
#include "tests/quickui/projectsgrid.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>


namespace KlzTest {

namespace {

// Granted to each wait that names it, not to the opening as a whole, so a slow opening may take
// several times this long.
constexpr int kOpenMs = 30000;

} // namespace

QQuickItem *InspectorWindow::page() const
{
    auto *stack = m_ui.find(QStringLiteral("stackView"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

bool InspectorWindow::openProject(const QString &name, int segments)
{
    // Stored before the waits below, since settled reads it.
    m_segments = segments;
    if (!QTest::qWaitForWindowExposed(m_window) || !m_ui.waitFor(QStringLiteral("projectsGrid")))
        return false;
    // The media area collapsed, as its user left it: the preview keeps room for all its controls beside the inspector.
    QFile layout(ProjectManager::projectDirectory(name, QString()) + QStringLiteral("/layout.xml"));
    // Opening for writing truncates, so a layout already saved in the project is replaced; it
    // fails if the project's directory does not exist.
    if (!layout.open(QIODevice::WriteOnly))
        return false;
    layout.write("<?xml version=\"1.0\"?><Layout L1_MediaAreaHidden=\"1\"/>");
    // Closed before the click, so that the buffered text is on disk when the project is read.
    layout.close();
    QMetaObject::invokeMethod(page(), "refresh");
    if (!m_ui.click(projectCell(m_ui, page(), name)))
        return false;
    // Until the screen exists controller gives null and settled gives false, so a half-open editor
    // keeps these waits going.
    if (!QTest::qWaitFor([this] { return controller() != nullptr; }, kOpenMs)
        || !m_ui.waitFor(QStringLiteral("videoView"), kOpenMs)
        || !QTest::qWaitFor([this] { return settled(); }, kOpenMs))
        return false;
    // Looked up once; a HUD that is not found counts as gone.
    QObject *wait = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    if (!QTest::qWaitFor([wait] { return !wait || !wait->property("visible").toBool(); }, kOpenMs))
        return false;
    // The editor's keys act in the active window only.
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window))
        return false;
    // A tip shown goes with Escape (which, with none, would leave the editor).
    if (!putAwayTips(m_ui))
        return false;
    return screen() != nullptr;
}

QObject *InspectorWindow::screen() const
{
    return m_ui.findObject(QStringLiteral("desktopMainView"), m_window);
}

QuickMainController *InspectorWindow::controller() const
{
    QObject *s = screen();
    return s ? qvariant_cast<QuickMainController *>(s->property("mainController")) : nullptr;
}

QQuickItem *InspectorWindow::inspector() const
{
    QObject *s = screen();
    return s ? s->property("segmentInspectorView").value<QQuickItem *>() : nullptr;
}

QObject *InspectorWindow::editArea() const
{
    QObject *s = screen();
    return s ? s->property("editAreaView").value<QObject *>() : nullptr;
}

bool InspectorWindow::settled() const
{
    QuickMainController *c = controller();
    ProjectManager *manager = c ? c->projectManager() : nullptr;
    // Without this count a list still being filled would pass: with 3 expected, 2 loaded segments
    // are not enough, and an empty project would skip the loop. Unlike allSegmentsSettled, a load
    // error does not count as settled here.
    if (!manager || manager->segmentCount() < m_segments)
        return false;
    for (int index = 0; index < manager->segmentCount(); ++index)
        if (manager->segmentAt(index)->state() != Segment::StateLoaded)
            return false;
    return true;
}

Segment *InspectorWindow::segment(const QString &uid) const
{
    return segmentWithUId(controller(), uid);
}

QuickSegment *InspectorWindow::handle(const QString &uid) const
{
    return handleWithUId(controller(), uid);
}

QJsonObject InspectorWindow::engineObject(const QString &uid, bool sound) const
{
    return engineObjectWithUId(controller(), uid, sound);
}

QVariant InspectorWindow::engineValue(const QString &uid, const QString &path, bool sound) const
{
    QJsonValue value = engineObject(uid, sound);
    const QStringList steps = path.split('/');
    // "spans/0" starts at the object itself, while "a/b/2" first steps into "values". Splitting an
    // empty path still gives one empty step, so first() has an element.
    if (steps.first() != QLatin1String("spans") && steps.first() != QLatin1String("duration"))
        value = value.toObject().value("values");
    for (const QString &step : steps) {
        bool index = false;
        // A step that parses as a whole number is an array position, so a key spelled as a number
        // cannot be reached. A missing key or a position out of range gives an undefined value,
        // which ends as an invalid QVariant.
        const int i = step.toInt(&index);
        value = index ? value.toArray().at(i) : value.toObject().value(step);
    }
    return value.toVariant();
}

int InspectorWindow::undoPosition() const
{
    return controller()->projectManager()->undoHistory().position();
}

bool InspectorWindow::edit(const QString &uid)
{
    Segment *s = segment(uid);
    auto *view = s ? qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(s)) : nullptr;
    auto *scroller = m_ui.find(QStringLiteral("editAreaScrollView"));
    if (!view || !scroller)
        return false;
    // Already in editing: no second double click is sent.
    if (view->property("editing").toBool())
        return true;
    const QRectF area = scroller->mapRectToScene(scroller->boundingRect());
    // The view's place is measured again after each wheel step. With the area from 100 to 500, a
    // view at 520 to 600 gets a step of -1 and one at 60 to 140 a step of 1. A view taller than
    // the area may never fit, so the loop ends after 20 tries, about 5 s of waiting, and the
    // double click is tried anyway.
    for (int tries = 0; tries < 20; ++tries) {
        const QRectF shown = view->mapRectToScene(view->boundingRect());
        if (shown.bottom() > area.bottom())
            m_ui.wheel(scroller, -1);
        else if (shown.top() < area.top())
            m_ui.wheel(scroller, 1);
        else
            break;
        QTest::qWait(250);
    }
    return editByDoubleClick(m_ui, controller(), uid, m_objects->metrics.rulerStartPosition());
}

bool InspectorWindow::endEditing()
{
    QObject *area = editArea();
    // The condition itself presses Escape, but looks first: a key sent after editing has ended
    // could leave the editor. The pause lets one press take effect before the next look.
    return QTest::qWaitFor([this, area] {
        if (!area->property("editingSegmentView").value<QObject *>())
            return true;
        m_ui.key(Qt::Key_Escape);
        QTest::qWait(300);
        return false;
    }, 5000);
}

QQuickItem *InspectorWindow::row(int contentId) const
{
    QQuickItem *panel = inspector();
    if (!panel)
        return nullptr;
    QVariant found;
    QMetaObject::invokeMethod(panel, "rowOf", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, contentId));
    auto *item = found.value<QQuickItem *>();
    // A hidden row is returned too, but not scrolled to; rowShown relies on this to tell hidden
    // from shown.
    if (item && item->isVisible()) {
        QMetaObject::invokeMethod(panel, "setContentOffset", Q_ARG(QVariant, item->y()));
        QTest::qWait(100);
    }
    return item;
}

QQuickItem *InspectorWindow::within(QQuickItem *row, const QString &name) const
{
    return m_ui.find(name, row);
}

// Goes through row, so asking about a visible row also scrolls the inspector.
bool InspectorWindow::rowShown(int contentId) const
{
    QQuickItem *item = row(contentId);
    return item && item->isVisible();
}

bool InspectorWindow::typeInto(QQuickItem *field, const QString &text) const
{
    if (!field)
        return false;
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier,
                       field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    QTest::qWait(100);
    // Selecting the whole text first makes the typing replace it, wherever the double click put
    // the cursor.
    m_ui.key(Qt::Key_A, Qt::ControlModifier);
    m_ui.key(Qt::Key_Backspace);
    m_ui.typeText(text);
    m_ui.key(Qt::Key_Return);
    QTest::qWait(300);
    // Says that the keys were sent, not that the field accepted the value.
    return true;
}

double InspectorWindow::pointerTime() const
{
    QVariant time;
    QMetaObject::invokeMethod(editArea(), "currentPointerTime", Q_RETURN_ARG(QVariant, time));
    return time.toDouble();
}

} // namespace KlzTest
