/*
 * Drives a picker through real clicks and confirms each step by polling the QML objects'
 * properties. The edit area is looked up by name on every call, and the controller and the picker
 * are read from its properties, so no pointer is kept between steps. A test opens the editor
 * first, then opens the picker, may change its tab, and taps an item; the insertion counts only
 * when picker, model, undo position and engine all agree.
 */
#include "tests/quickui/editareapickers.h"

#include "app/tipmanager.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editedsegments.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tools/editorprobe/probedump.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>

namespace KlzTest {

namespace {

// The limit applies to each wait on its own: tapAndAwaitInsertion() has three in a row and may
// take a minute before it fails.
constexpr int kWaitMs = 20000;

} // namespace

// The window driver is kept as a reference and the property name as a bare pointer, so both must
// outlive this object.
EditAreaPickers::EditAreaPickers(QQuickWindow *window, const WindowDriver &ui, const char *pickerProperty,
                                 int menuCommand, const QString &grabPrefix)
    : m_window(window), m_ui(ui), m_pickerProperty(pickerProperty), m_menuCommand(menuCommand),
      m_grabPrefix(grabPrefix)
{
}

bool EditAreaPickers::openEditorOn(const QString &project)
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 8, 1,
                                               fixturePath(QStringLiteral("still_red.png"))));
    if (!ProjectFixtures::writeProject(project, ProjectFixtures::Settings())
        || !ProjectFixtures::writeSegments(project, maps)) {
        qWarning("The project %s could not be written", qPrintable(project));
        return false;
    }
    for (const QString &key : TipManager::tipKeys())
        TipManager::instance()->hideTip(key);
    // The first condition says when the editor is there, the second when its segments have
    // settled; the second relies on a controller, which the first has checked.
    return openProjectInEditor(m_ui, project, [this] { return editArea() && controller(); },
                               [this] { return allSegmentsSettled(controller()); });
}

bool EditAreaPickers::closePicker()
{
    if (editArea() && picker())
        QMetaObject::invokeMethod(picker(), "close");
    // The condition is tested before waiting, so with no picker open this returns true at once.
    return QTest::qWaitFor([this] { return !picker(); }, kWaitMs);
}

QObject *EditAreaPickers::editArea() const
{
    return m_ui.findObject(QStringLiteral("editAreaView"), m_window);
}

QuickMainController *EditAreaPickers::controller() const
{
    QObject *area = editArea();
    return area ? qvariant_cast<QuickMainController *>(area->property("mainController")) : nullptr;
}

QObject *EditAreaPickers::picker() const
{
    QObject *area = editArea();
    // Null both without an edit area and when the property holds no object; the waits for the
    // picker to go rely on the latter.
    return area ? area->property(m_pickerProperty).value<QObject *>() : nullptr;
}

int EditAreaPickers::undoPosition() const
{
    return ProbeDump::undo(controller()).value("position").toInt();
}

QQuickItem *EditAreaPickers::gutterButton(int trackIndex) const
{
    auto *scroll = qvariant_cast<QQuickItem *>(editArea()->property("scrollView"));
    const QVariantList tracks = scroll->property("tracks").toList();
    // Negative indexes count from the end: with 3 tracks, -1 gives 2. An index out of range yields
    // an empty variant, hence a null track and no button. The button's name carries the track's
    // tag, not its index.
    auto *track = qvariant_cast<QQuickItem *>(tracks.value(trackIndex < 0 ? tracks.size() + trackIndex : trackIndex));
    return track ? m_ui.find(QStringLiteral("gutterButton-%1").arg(track->property("tag").toInt())) : nullptr;
}

bool EditAreaPickers::openPicker(int trackIndex, double pointerTime)
{
    // Emitting the controller's signal asks the view to scroll. The pointer time is then polled
    // until it is within 0.05 s of the target, since a segment inserted too early would land at
    // another time.
    emit controller()->scrollEditAreaToTime(float(pointerTime), false);
    const bool placed = QTest::qWaitFor([&] {
        QVariant time;
        QMetaObject::invokeMethod(editArea(), "currentPointerTime", Q_RETURN_ARG(QVariant, time));
        return std::fabs(time.toDouble() - pointerTime) < 0.05;
    }, kWaitMs);
    QQuickItem *button = gutterButton(trackIndex);
    if (!placed || !m_ui.click(button)) {
        qWarning("No header button of track %d, or the pointer is not at %g s", trackIndex, pointerTime);
        return false;
    }
    // Only -1 goes through the media type menu. Naming the same bottom track by its positive index
    // would skip this step and leave the menu unanswered.
    if (trackIndex == -1 && !m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand%1").arg(m_menuCommand)))) {
        qWarning("No entry %d in the media type menu", m_menuCommand);
        m_ui.grab(grabName("no-menu"));
        return false;
    }
    if (!QTest::qWaitFor([this] { return picker() && picker()->property("opened").toBool(); }, kWaitMs)) {
        qWarning("The picker did not open");
        return false;
    }
    // The picker scrolls its pages back to where they were 100 ms after it shows.
    QTest::qWait(300);
    return true;
}

bool EditAreaPickers::selectTab(QQuickItem *tab, int index)
{
    if (picker()->property("tabIndex").toInt() == index)
        return true;
    return m_ui.click(tab) && QTest::qWaitFor([&] { return picker()->property("tabIndex").toInt() == index; }, kWaitMs);
}

const Segment *EditAreaPickers::tapAndAwaitInsertion(QQuickItem *item, QPointF at)
{
    // Both counts are taken before the click, as they are what the results are compared with
    // afterwards.
    ProjectManager *manager = controller()->projectManager();
    const int segments = manager->segmentCount();
    const int undo = undoPosition();
    if (!m_ui.click(item, at))
        return nullptr;
    if (!QTest::qWaitFor([&] { return !picker(); }, kWaitMs)) {
        qWarning("The picker stayed open");
        m_ui.grab(grabName("stayed-open"));
        return nullptr;
    }
    if (!QTest::qWaitFor([&] {
            return manager->segmentCount() == segments + 1 && allSegmentsSettled(controller());
        }, kWaitMs)) {
        qWarning("%d segments, %d before", manager->segmentCount(), segments);
        return nullptr;
    }
    // Exactly one step is accepted: from position 3 it must be 4, so an insertion that leaves no
    // undo step fails just like one split into two.
    if (undoPosition() != undo + 1) {
        qWarning("Undo position %d, %d before", undoPosition(), undo);
        return nullptr;
    }
    // The old count is the index of the last segment now: with 1 segment before, the new one is
    // read at index 1.
    const Segment *inserted = manager->segmentAt(segments);
    // Settling in the model does not prove that the engine has the segment, so its object is
    // awaited separately, under the segment's serial.
    const bool inEngine = QTest::qWaitFor(
        [&] { return !KlzTest::engineObjectWithId(controller(), inserted->serial()).isEmpty(); }, kWaitMs);
    if (!inEngine)
        qWarning("The new segment is not in the engine");
    return inEngine ? inserted : nullptr;
}

QString EditAreaPickers::grabName(const char *what) const
{
    // The prefix "music" and "no-menu" give "music-no-menu-desktop" or "music-no-menu-classic", so
    // grabs of the two layouts do not overwrite each other.
    return QStringLiteral("%1-%2%3").arg(m_grabPrefix, QLatin1String(what), desktopLayout() ? "-desktop" : "-classic");
}

} // namespace KlzTest
