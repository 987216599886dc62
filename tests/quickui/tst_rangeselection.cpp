// Range and batch selection on the timeline in the real application window, in both layouts: holding the pointer
// still starts a range selection at the nearest segment edge (a moved press does not), both pointers snap to edges
// while dragged and stay over their times as the timeline scrolls; Insert blank shifts the included tracks only and
// Delete cuts the range out (closing the gap in insert mode, leaving it in overwrite mode, removing a track it
// empties), each one undo step that the engine follows; a media drop ends either selection mode; batch selection in
// the desktop window copies the edited picture's look onto the chosen ones; the undo keys do nothing during either
// selection, and either ends cleanly when an undo from outside the screen takes its segments away. Driven by
// synthetic mouse and key events,
// checked in the model, the engine (the editor probe's dump) and the undo history. The grabs
// (rangeselection-desktop.png, rangeselection-classic.png) land beside the executable.
#include "app/contextobjects.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editedsegments.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/scripterrorwatch.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kOpenMs = 30000;
const QString kProject = QStringLiteral("Ranges");

// uid → {start, end} on the timeline.
using Layout = QMap<QString, QPair<double, double>>;

// Pictures "a" 0-3, "b" 3-8 and "c" 9-11 on the first track, "d" 2-6 on the second, a music "e" 6-7 on the third;
// "a" is half transparent.
const Layout kFixture = {{"a", {0, 3}}, {"b", {3, 8}}, {"c", {9, 11}}, {"d", {2, 6}}, {"e", {6, 7}}};

} // namespace

class TestRangeSelection : public QObject
{
    Q_OBJECT

public:
    TestRangeSelection(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void holdingThePointerStartsASelectionAtTheNearestEdge();
    void bothPointersSnapAndFollowTheTimeline();
    void insertBlankShiftsTheIncludedTracksOnly();
    void deleteCutsTheRange_data();
    void deleteCutsTheRange();
    void aCutUpToTheEndLeavesThePointerAtTheNewEnd();
    void aMediaDropEndsEitherSelection_data();
    void aMediaDropEndsEitherSelection();
    void batchSelectionCopiesTheLookInTheDesktopWindow();
    void theUndoKeysLeaveEitherSelectionAlone_data();
    void theUndoKeysLeaveEitherSelectionAlone();
    void eitherSelectionEndsCleanlyWhenItsSegmentGoes_data();
    void eitherSelectionEndsCleanlyWhenItsSegmentGoes();

private:
    QuickMainController *controller() const { return KlzTest::editorController(m_ui); }
    QQuickItem *editArea() const { return m_ui.find(QStringLiteral("editAreaView")); }
    QQuickItem *scrollView() const { return editArea()->property("scrollView").value<QQuickItem *>(); }
    QQuickItem *anotherPointer() const { return editArea()->property("anotherPointerView").value<QQuickItem *>(); }
    int undoPosition() const { return controller()->projectManager()->undoHistory().position(); }
    double pointsPerSecond() const { return editArea()->property("pointsPerSecond").toDouble(); }
    double currentTime() const;
    // The x in the edit area where a time stands at the present scroll.
    double xOfTime(double time) const;
    double centreOf(QQuickItem *pointerView) const { return pointerView->x() + pointerView->width() / 2; }
    void setPointerTime(double time);
    QQuickItem *grip(bool another) const;
    // Drags a pointer's grip sideways by that many seconds' worth of points.
    void dragGrip(bool another, double seconds);
    bool startSelectionAt(double time);
    bool selecting() const { return scrollView()->property("selecting").toBool(); }
    // Switches the range selection's rectangle of the track showing that segment off.
    bool excludeTrackOf(const QString &uid);
    QQuickItem *trackOf(const QString &uid) const;
    bool clickBarCommand(int cmdId);
    // Every segment's place in the model, with its engine object's agreeing; a mismatch fails through `problem`.
    Layout layout(QString *problem) const;
    // Waits until the model holds that layout and every engine object agrees with it. A piece an edit makes (the
    // part of a segment a cut leaves after the range) is in the model at once but enters the engine only as its
    // load starts, on the loading thread's report.
    bool reachesLayout(const Layout &expected);
    bool setOverwriteMode(bool overwrite);
    bool backToTheFixture();
    bool editPicture(const QString &uid);
    bool startBatchSelection();
    // A step for the undo to take: a picture dropped on the timeline at the start, loaded. Whether it landed.
    bool dropAPicture();
    // The screen's undo and play buttons that are off, by name.
    QString buttonsOff() const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    // The undo history's position and the placement mode with the fixture loaded, for a failed test to go back to.
    int m_fixturePosition = 0;
    bool m_fixtureOverwrite = false;
};

void TestRangeSelection::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    const QString still = KlzTest::fixturePath(QStringLiteral("still_red.png"));
    SegmentPropertyMapList maps;
    const auto add = [&maps](const QString &uid, const QString &type, int track, const QString &file) {
        const QPair<double, double> range = kFixture.value(uid);
        maps.push_back(ProjectFixtures::segmentMap(type, float(range.first), float(range.second - range.first), track,
                                                   file));
        maps.back()->setText(QStringLiteral("UId"), uid);
    };
    add(QStringLiteral("a"), QStringLiteral("IMAGE"), 1, still);
    maps.back()->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.5"));
    add(QStringLiteral("b"), QStringLiteral("IMAGE"), 1, still);
    add(QStringLiteral("c"), QStringLiteral("IMAGE"), 1, still);
    add(QStringLiteral("d"), QStringLiteral("IMAGE"), 2, still);
    add(QStringLiteral("e"), QStringLiteral("MUSIC"), 3, KlzTest::fixturePath(QStringLiteral("music_tagged.mp3")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("1"));
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    QMetaObject::invokeMethod(KlzTest::currentPage(m_ui), "refresh");
    QVERIFY(KlzTest::openProjectInEditor(m_ui, kProject, [this] { return controller() != nullptr; },
                                         [this] { return KlzTest::allSegmentsSettled(controller()); }));
    QString problem;
    QCOMPARE(layout(&problem), kFixture);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_fixturePosition = undoPosition();
    m_fixtureOverwrite = controller()->getSegmentOverwriteMode();
    // The pointer in the middle of the timeline, away from the edges where a dragged pointer sticks.
    const double middle = (scrollView()->width() / 2 - m_objects->metrics.rulerStartPosition()) / pointsPerSecond();
    setPointerTime(0);
    dragGrip(false, middle);
    QTRY_VERIFY(std::abs(currentTime() - middle) < 0.2);
}

// The tips that come meanwhile (the classic layout's double-tap tip over the timeline) would take the presses.
void TestRangeSelection::init()
{
    KlzTest::putAwayTips(m_ui);
}

// A test that failed half way leaves no mode and no edit behind for the next one.
void TestRangeSelection::cleanup()
{
    for (int i = 0; i < 3 && (selecting() || scrollView()->property("batchSegmentSelecting").toBool()
                              || editArea()->property("editingSegmentView").value<QObject *>()); ++i) {
        m_ui.key(Qt::Key_Escape);
        QTest::qWait(500);
    }
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("segmentBatchSelectionView")));
    if (!QTest::currentTestFailed())
        return;
    for (int steps = undoPosition() - m_fixturePosition; steps > 0; --steps)
        controller()->undoRedo(true);
    QVERIFY(reachesLayout(kFixture));
    QCOMPARE(undoPosition(), m_fixturePosition);
    QVERIFY(setOverwriteMode(m_fixtureOverwrite));
}

double TestRangeSelection::currentTime() const
{
    QVariant time;
    QMetaObject::invokeMethod(editArea(), "currentPointerTime", Q_RETURN_ARG(QVariant, time));
    return time.toDouble();
}

double TestRangeSelection::xOfTime(double time) const
{
    return time * pointsPerSecond() - std::round(scrollView()->property("contentX").toDouble())
           + m_objects->metrics.rulerStartPosition();
}

void TestRangeSelection::setPointerTime(double time)
{
    emit controller()->scrollEditAreaToTime(float(time), false);
    QTRY_VERIFY(std::abs(currentTime() - time) < 0.05);
    QTest::qWait(100);
}

QQuickItem *TestRangeSelection::grip(bool another) const
{
    return another ? m_ui.find(QStringLiteral("anotherPointerGripArea"))
                   : m_ui.find(QStringLiteral("pointerGripArea"), editArea());
}

void TestRangeSelection::dragGrip(bool another, double seconds)
{
    QQuickItem *area = grip(another);
    QVERIFY(area);
    const QPointF from = area->mapToScene(QPointF(area->width() / 2, area->height() / 2));
    QTest::lastMouseTimestamp += 1000;
    m_ui.drag(from, from + QPointF(seconds * pointsPerSecond(), 0));
    QTest::qWait(300);
}

bool TestRangeSelection::startSelectionAt(double time)
{
    setPointerTime(time);
    // The events' clock moves on by the time waited since the last gesture: a press where the last drag ended is
    // no double click.
    QTest::lastMouseTimestamp += 1000;
    m_ui.longPress(grip(false), [this] { return selecting(); });
    if (m_ui.waitFor(QStringLiteral("selectionOperationView")) && selecting())
        return true;
    m_ui.grab(QStringLiteral("rangeselection-no-selection"));
    return false;
}

QQuickItem *TestRangeSelection::trackOf(const QString &uid) const
{
    auto *view = qobject_cast<QQuickItem *>(
        controller()->projectManager()->itemForSegment(KlzTest::segmentWithUId(controller(), uid)));
    return view ? view->parentItem() : nullptr;
}

bool TestRangeSelection::excludeTrackOf(const QString &uid)
{
    QQuickItem *track = trackOf(uid);
    QQuickItem *rectangle = track ? m_ui.find(QStringLiteral("selectionRectangle"), track) : nullptr;
    if (!rectangle || !rectangle->property("switchedOn").toBool() || !m_ui.click(rectangle))
        return false;
    return QTest::qWaitFor([rectangle] { return !rectangle->property("switchedOn").toBool(); }, 2000);
}

bool TestRangeSelection::clickBarCommand(int cmdId)
{
    QQuickItem *bar = m_ui.waitFor(QStringLiteral("selectionOperationView"));
    QQuickItem *button = bar ? m_ui.find(QStringLiteral("selectionCommand%1").arg(cmdId), bar) : nullptr;
    return button && m_ui.click(button);
}

Layout TestRangeSelection::layout(QString *problem) const
{
    Layout places;
    ProjectManager *manager = controller()->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        const double start = segment->rangeStart();
        const double end = start + segment->duration();
        QString uid = segment->uid();
        // A copy split off a fixture segment is named after it.
        if (!kFixture.contains(uid))
            uid = QStringLiteral("copy");
        places.insert(uid, {std::round(start * 100) / 100, std::round(end * 100) / 100});
        const QJsonObject engine = KlzTest::engineObjectWithUId(controller(), segment->uid());
        if (std::abs(engine.value("start").toDouble() - start) > 1e-3
            || std::abs(engine.value("duration").toDouble() - (end - start)) > 1e-3)
            *problem += QStringLiteral("%1: model %2+%3, engine %4+%5; ").arg(segment->uid()).arg(start)
                            .arg(end - start).arg(engine.value("start").toDouble())
                            .arg(engine.value("duration").toDouble());
    }
    return places;
}

bool TestRangeSelection::reachesLayout(const Layout &expected)
{
    QString problem;
    const bool reached = QTest::qWaitFor([&] {
        problem.clear();
        return layout(&problem) == expected && problem.isEmpty() && KlzTest::allSegmentsSettled(controller());
    }, 10000);
    if (!reached)
        qWarning() << "layout" << layout(&problem) << "expected" << expected << problem;
    return reached;
}

bool TestRangeSelection::setOverwriteMode(bool overwrite)
{
    // Low on the toggle: on a phone its upper half lies under the dashboard splitter's grip.
    QQuickItem *toggle = m_ui.find(QStringLiteral("insertOverwriteButton"));
    if (controller()->getSegmentOverwriteMode() != overwrite)
        m_ui.click(toggle, QPointF(toggle->width() / 2, toggle->height() * 0.8));
    return QTest::qWaitFor([this, overwrite] { return controller()->getSegmentOverwriteMode() == overwrite; }, 2000);
}

bool TestRangeSelection::backToTheFixture()
{
    controller()->undoRedo(true);
    return reachesLayout(kFixture);
}

bool TestRangeSelection::editPicture(const QString &uid)
{
    return KlzTest::editByDoubleClick(m_ui, controller(), uid, m_objects->metrics.rulerStartPosition());
}

bool TestRangeSelection::startBatchSelection()
{
    if (!editPicture(QStringLiteral("a"))) {
        qWarning() << "the picture could not be edited";
        return false;
    }
    QQuickItem *button = nullptr;
    if (KlzTest::desktopLayout()) {
        // The inspector's Apply to all segments; at its narrowest, in its tool bar's overflow menu. The inspector
        // slides in from the window's right edge: its tool bar is taken once it lies within the window.
        const QRectF window(QPointF(0, 0), QSizeF(m_window->size()));
        const auto inWindow = [window](QQuickItem *item) {
            return item && item->isVisible() && window.contains(item->mapRectToScene(item->boundingRect()));
        };
        QTest::qWaitFor([&] {
            return inWindow(m_ui.find(QStringLiteral("inspectorTool6")))
                   || inWindow(m_ui.find(QStringLiteral("inspectorToolMore")));
        }, 5000);
        button = m_ui.find(QStringLiteral("inspectorTool6"));
        if (!button) {
            QQuickItem *more = m_ui.find(QStringLiteral("inspectorToolMore"));
            if (!more || !m_ui.click(more))
                return false;
            button = m_ui.waitFor(QStringLiteral("menuCommand6"));
        }
    } else {
        QQuickItem *toolBar = m_ui.waitFor(QStringLiteral("scrollableToolBar"));
        button = toolBar ? qobject_cast<QQuickItem *>(m_ui.findObject(QStringLiteral("toolBarButton10030"), toolBar))
                         : nullptr;
        if (button) {
            QMetaObject::invokeMethod(toolBar, "setContentOffset", Q_ARG(QVariant, QPointF(button->x() - 60, 0)));
            QTest::qWait(300);
        }
    }
    if (!button || !button->isEnabled() || !m_ui.click(button)) {
        qWarning() << "no enabled button to start batch selection:" << button;
        return false;
    }
    return m_ui.waitFor(QStringLiteral("segmentBatchSelectionView")) != nullptr;
}

void TestRangeSelection::holdingThePointerStartsASelectionAtTheNearestEdge()
{
    // A press that moves more than 3 points before the 500 ms does not start one.
    setPointerTime(1.5);
    dragGrip(false, 1.0);
    QTest::qWait(700);
    QVERIFY(!selecting());
    QVERIFY(!m_ui.find(QStringLiteral("selectionOperationView")));

    // Held still over 2.9 s, 0.1 s before the end of "a": the range starts exactly there and ends at the pointer.
    QVERIFY(startSelectionAt(2.9));
    QCOMPARE(scrollView()->property("selectionStart").toDouble(), 3.0);
    QVERIFY(std::abs(scrollView()->property("selectionEnd").toDouble() - 2.9) < 0.05);
    QVERIFY(anotherPointer());
    QVERIFY(std::abs(centreOf(anotherPointer()) - xOfTime(3.0)) < 0.5);
    QVERIFY(editArea()->property("pointer").value<QQuickItem *>()->property("selection").toBool());
    // Every track with segments shows its rectangle, switched on; the bar offers its three commands.
    const QList<QQuickItem *> rectangles = m_ui.findAll(QStringLiteral("selectionRectangle"), editArea());
    QCOMPARE(rectangles.size(), 3);
    for (QQuickItem *rectangle : rectangles)
        QVERIFY(rectangle->property("switchedOn").toBool());
    QQuickItem *bar = m_ui.find(QStringLiteral("selectionOperationView"));
    for (int cmdId : {0, 1, 2})
        QVERIFY(m_ui.find(QStringLiteral("selectionCommand%1").arg(cmdId), bar));
    QVERIFY(m_ui.grab(KlzTest::desktopLayout() ? QStringLiteral("rangeselection-desktop")
                                               : QStringLiteral("rangeselection-classic")));

    // Escape ends it: no bar, no second pointer, no rectangles, and nothing changed.
    const int steps = undoPosition();
    m_ui.key(Qt::Key_Escape);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    QVERIFY(!selecting());
    QVERIFY(!anotherPointer());
    QTRY_VERIFY(m_ui.findAll(QStringLiteral("selectionRectangle"), editArea()).isEmpty());
    QVERIFY(!editArea()->property("pointer").value<QQuickItem *>()->property("selection").toBool());
    QCOMPARE(undoPosition(), steps);
}

void TestRangeSelection::bothPointersSnapAndFollowTheTimeline()
{
    QVERIFY(startSelectionAt(5.0));
    QVERIFY(std::abs(scrollView()->property("selectionStart").toDouble() - 5.0) < 0.05);
    // The second pointer dragged to about 3.1 s lands on the edge at 3 s; the main one to about 7.1 s on 7 s.
    dragGrip(true, -1.9);
    QCOMPARE(scrollView()->property("selectionStart").toDouble(), 3.0);
    QVERIFY(std::abs(centreOf(anotherPointer()) - xOfTime(3.0)) < 0.5);
    QVERIFY(std::abs(currentTime() - 3.0) < 1e-3);
    dragGrip(false, 2.1);
    QCOMPARE(scrollView()->property("selectionEnd").toDouble(), 7.0);
    QVERIFY(std::abs(currentTime() - 7.0) < 1e-3);
    // The rectangles span the range.
    QQuickItem *rectangle = m_ui.find(QStringLiteral("selectionRectangle"), trackOf(QStringLiteral("d")));
    QVERIFY(rectangle);
    QVERIFY(std::abs(rectangle->width() - 4 * pointsPerSecond()) < 0.5);

    // Scrolled there and back, both pointers stay over their times and the range stays.
    QQuickItem *pointer = editArea()->property("pointer").value<QQuickItem *>();
    const double contentX = scrollView()->property("contentX").toDouble();
    for (double by : {30.0, 0.0}) {
        scrollView()->setProperty("contentX", contentX + by);
        QTest::qWait(100);
        QVERIFY(std::abs(centreOf(anotherPointer()) - xOfTime(3.0)) < 0.5);
        QVERIFY(std::abs(centreOf(pointer) - xOfTime(7.0)) < 0.5);
        QCOMPARE(scrollView()->property("selectionStart").toDouble(), 3.0);
        QCOMPARE(scrollView()->property("selectionEnd").toDouble(), 7.0);
    }

    // Cancel selection: the main pointer stays on the time of the pointer dragged last.
    QVERIFY(clickBarCommand(0));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    QVERIFY(std::abs(currentTime() - 7.0) < 1e-3);
    QTRY_VERIFY(std::abs(centreOf(pointer) - xOfTime(7.0)) < 0.5);
}

void TestRangeSelection::insertBlankShiftsTheIncludedTracksOnly()
{
    // 2 s at 5 s on the first track only: "b" (3-8) covers 5 s and moves whole to 7-12, "c" by the same 4 s.
    QVERIFY(startSelectionAt(5.0));
    // The second pointer lies over the main one: it is the one dragged, and the range runs from its end back.
    dragGrip(true, 2.1);
    QCOMPARE(scrollView()->property("selectionStart").toDouble(), 7.0);
    QVERIFY(excludeTrackOf(QStringLiteral("d")));
    QVERIFY(excludeTrackOf(QStringLiteral("e")));
    const int steps = undoPosition();
    QVERIFY(clickBarCommand(1));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    Layout expected = kFixture;
    expected["b"] = {7, 12};
    expected["c"] = {13, 15};
    QVERIFY(reachesLayout(expected));
    QCOMPARE(undoPosition(), steps + 1);
    QTRY_VERIFY(std::abs(controller()->getDuration() - 15.0) < 1e-3);
    QVERIFY(backToTheFixture());
}

void TestRangeSelection::deleteCutsTheRange_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<Layout>("expected");
    // 6-7 cut out of the first and third tracks: "b" keeps 3-6 and its rest 7-8 becomes a copy; the music "e" (6-7)
    // goes and its track with it; "d" on the excluded track stays.
    Layout closed = kFixture;
    closed.remove("e");
    closed["b"] = {3, 6};
    Layout gap = closed;
    closed["copy"] = {6, 7};
    closed["c"] = {8, 10};
    gap["copy"] = {7, 8};
    QTest::newRow("insert mode closes the gap") << false << closed;
    QTest::newRow("overwrite mode leaves it") << true << gap;
}

void TestRangeSelection::deleteCutsTheRange()
{
    QFETCH(bool, overwrite);
    QFETCH(Layout, expected);
    const bool modeBefore = controller()->getSegmentOverwriteMode();
    QVERIFY(setOverwriteMode(overwrite));
    // The second pointer dragged from 4 s to about 6.05 s and the main one to about 7.1 s snap onto 6 s and 7 s.
    QVERIFY(startSelectionAt(4.0));
    dragGrip(true, 2.05);
    QCOMPARE(scrollView()->property("selectionStart").toDouble(), 6.0);
    dragGrip(false, 3.1);
    QCOMPARE(scrollView()->property("selectionEnd").toDouble(), 7.0);
    QVERIFY(excludeTrackOf(QStringLiteral("d")));
    QQuickItem *musicTrack = trackOf(QStringLiteral("e"));
    const int musicTag = musicTrack->property("tag").toInt();
    const int tracks = scrollView()->property("tracks").toList().size();
    const int steps = undoPosition();
    QVERIFY(clickBarCommand(2));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    QVERIFY(reachesLayout(expected));
    QCOMPARE(undoPosition(), steps + 1);
    // The emptied track and its gutter button went; the empty bottom track stays.
    QTRY_COMPARE(scrollView()->property("tracks").toList().size(), tracks - 1);
    QVERIFY(!m_ui.findObject(QStringLiteral("trackView-%1").arg(musicTag), editArea()));
    QVariant button;
    QMetaObject::invokeMethod(editArea()->property("gutter").value<QObject *>(), "buttonOfTag",
                              Q_RETURN_ARG(QVariant, button), Q_ARG(QVariant, musicTag));
    QVERIFY(button.value<QObject *>() == nullptr);
    QVERIFY(backToTheFixture());
    QVERIFY(setOverwriteMode(modeBefore));
}

void TestRangeSelection::aCutUpToTheEndLeavesThePointerAtTheNewEnd()
{
    const bool modeBefore = controller()->getSegmentOverwriteMode();
    QVERIFY(setOverwriteMode(false));
    // 9-11, the last picture "c" to the project's end: the main pointer at the end, the second one dragged back
    // to about 8.95 s snaps onto the picture's start.
    QVERIFY(startSelectionAt(11.0));
    dragGrip(true, -2.05);
    QCOMPARE(scrollView()->property("selectionStart").toDouble(), 9.0);
    QCOMPARE(scrollView()->property("selectionEnd").toDouble(), 11.0);
    QVERIFY(clickBarCommand(2));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("selectionOperationView")));
    QTRY_COMPARE(controller()->getDuration(), 8.0f);
    // The pointer is inside the project, at its new end.
    QTRY_VERIFY2(std::abs(currentTime() - 8.0) < 0.05, qPrintable(QString::number(currentTime())));
    QVERIFY(backToTheFixture());
    QVERIFY(setOverwriteMode(modeBefore));
}

void TestRangeSelection::aMediaDropEndsEitherSelection_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("range selection") << false;
    QTest::newRow("batch selection") << true;
}

void TestRangeSelection::aMediaDropEndsEitherSelection()
{
    QFETCH(bool, batch);
    const QString bar = batch ? QStringLiteral("segmentBatchSelectionView") : QStringLiteral("selectionOperationView");
    setPointerTime(0);
    QVERIFY(batch ? startBatchSelection() : startSelectionAt(1.5));
    const int count = controller()->projectManager()->segmentCount();
    const QUrl picture = QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    QQuickItem *area = scrollView();
    QVERIFY(m_ui.dropFiles(area, {picture}, QPointF(area->width() / 2, m_objects->metrics.segmentHeight() * 1.5)));
    QVERIFY(m_ui.waitUntilGone(bar));
    QVERIFY(!selecting());
    QVERIFY(!scrollView()->property("batchSegmentSelecting").toBool());
    QTRY_COMPARE(controller()->projectManager()->segmentCount(), count + 1);
    QTRY_VERIFY(KlzTest::allSegmentsSettled(controller()));
    QVERIFY(backToTheFixture());
}

void TestRangeSelection::batchSelectionCopiesTheLookInTheDesktopWindow()
{
    if (!KlzTest::desktopLayout())
        QSKIP("the classic layout's batch selection is tested with its tool bars");
    QVERIFY(startBatchSelection());
    QQuickItem *batchBar = m_ui.find(QStringLiteral("segmentBatchSelectionView"));
    QQuickItem *title = m_ui.find(QStringLiteral("selectionBarTitle"), batchBar);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Selected 4/4 segments"));
    const auto command = [this, batchBar](int cmdId) {
        return m_ui.find(QStringLiteral("selectionCommand%1").arg(cmdId), batchBar);
    };
    QVERIFY(m_ui.click(command(2)));
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Selected 0/4 segments"));
    // The music is no candidate; "c" is chosen with a click.
    const auto clickView = [this](const QString &uid) {
        auto *view = qobject_cast<QQuickItem *>(
            controller()->projectManager()->itemForSegment(KlzTest::segmentWithUId(controller(), uid)));
        return view && m_ui.click(view, QPointF(view->width() / 2, view->height() - 6));
    };
    QVERIFY(clickView(QStringLiteral("e")));
    QTest::qWait(300);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Selected 0/4 segments"));
    QVERIFY(clickView(QStringLiteral("c")));
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Selected 1/4 segments"));
    const int steps = undoPosition();
    QVERIFY(m_ui.click(command(3)));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("segmentBatchSelectionView")));
    QCOMPARE(undoPosition(), steps + 1);
    // "c" now has the transparency of "a", in the model and the engine; "b", not chosen, kept its own.
    QuickSegment *host = KlzTest::handleWithUId(controller(), QStringLiteral("a"));
    QTRY_VERIFY(std::abs(KlzTest::handleWithUId(controller(), QStringLiteral("c"))->userTransparency()
                         - host->userTransparency()) < 1e-4);
    QVERIFY(std::abs(KlzTest::handleWithUId(controller(), QStringLiteral("b"))->userTransparency()
                     - host->userTransparency()) > 0.2);
    const double engineC = KlzTest::engineObjectWithUId(controller(), QStringLiteral("c"))
                               .value("values").toObject().value("transparency").toDouble();
    const double engineA = KlzTest::engineObjectWithUId(controller(), QStringLiteral("a"))
                               .value("values").toObject().value("transparency").toDouble();
    QVERIFY(std::abs(engineC - engineA) < 1e-3);
    QVERIFY(backToTheFixture());
}

void TestRangeSelection::theUndoKeysLeaveEitherSelectionAlone_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("range selection") << false;
    QTest::newRow("batch selection") << true;
}

// Where the screen's undo is off, so are the keys: Ctrl+Z and Ctrl+Shift+Z during either selection leave the
// timeline, the history and the selection as they were, and the selection's commands still work.
void TestRangeSelection::theUndoKeysLeaveEitherSelectionAlone()
{
    QFETCH(bool, batch);
    // A step to undo first: a picture dropped on the timeline.
    setPointerTime(0);
    const int count = controller()->projectManager()->segmentCount();
    const QUrl picture = QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    QQuickItem *area = scrollView();
    QVERIFY(m_ui.dropFiles(area, {picture}, QPointF(area->width() / 2, m_objects->metrics.segmentHeight() * 1.5)));
    QTRY_COMPARE(controller()->projectManager()->segmentCount(), count + 1);
    QTRY_VERIFY(KlzTest::allSegmentsSettled(controller()));
    // The new segment brings the classic layout's double-tap tip once loaded: it would take the keys and presses.
    QVERIFY(KlzTest::putAwayTips(m_ui, 2000));
    const int steps = undoPosition();
    // Once the engine holds the dropped picture too.
    QString problem;
    Layout before;
    QTRY_VERIFY2((problem.clear(), before = layout(&problem), problem.isEmpty()), qPrintable(problem));

    const QString barName = batch ? QStringLiteral("segmentBatchSelectionView")
                                  : QStringLiteral("selectionOperationView");
    QVERIFY(batch ? startBatchSelection() : startSelectionAt(1.5));
    QQuickItem *bar = m_ui.find(barName);
    QVERIFY(bar);
    QQuickItem *title = batch ? m_ui.find(QStringLiteral("selectionBarTitle"), bar) : nullptr;
    const QString shown = title ? title->property("text").toString() : QString();
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);

    // The selection goes on under the same bar: the range's second pointer follows a drag, the batch's choice a
    // click, and its Apply copies the look.
    if (batch) {
        QCOMPARE(title->property("text").toString(), shown);
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("selectionCommand2"), bar)));
        QTRY_VERIFY(title->property("text").toString().startsWith(QLatin1String("Selected 0/")));
        // "c" (9-11 s) lies beyond a phone's window: the timeline is scrolled to it first.
        setPointerTime(10);
        auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(
            KlzTest::segmentWithUId(controller(), QStringLiteral("c"))));
        QVERIFY(view && m_ui.click(view, QPointF(view->width() / 2, view->height() - 6)));
        QTRY_VERIFY(title->property("text").toString().startsWith(QLatin1String("Selected 1/")));
    } else {
        const double start = scrollView()->property("selectionStart").toDouble();
        dragGrip(true, 2.05);
        QTRY_VERIFY(scrollView()->property("selectionStart").toDouble() > start);
    }
    QCOMPARE(m_ui.find(barName), bar);
    QCOMPARE(undoPosition(), steps);
    QCOMPARE(layout(&problem), before);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (batch) {
        QVERIFY(m_ui.click(m_ui.find(QStringLiteral("selectionCommand3"), bar)));
        QVERIFY(m_ui.waitUntilGone(barName));
        QCOMPARE(undoPosition(), steps + 1);
        QTRY_VERIFY(std::abs(KlzTest::handleWithUId(controller(), QStringLiteral("c"))->userTransparency()
                             - KlzTest::handleWithUId(controller(), QStringLiteral("a"))->userTransparency())
                    < 1e-4);
        controller()->undoRedo(true);
        QTRY_COMPARE(undoPosition(), steps);
        QTRY_VERIFY(KlzTest::allSegmentsSettled(controller()));
    } else {
        m_ui.key(Qt::Key_Escape);
        QVERIFY(m_ui.waitUntilGone(barName));
    }
    QVERIFY(backToTheFixture());
}

bool TestRangeSelection::dropAPicture()
{
    setPointerTime(0);
    const int count = controller()->projectManager()->segmentCount();
    const QUrl picture = QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("still_red.png")));
    QQuickItem *area = scrollView();
    if (!m_ui.dropFiles(area, {picture}, QPointF(area->width() / 2, m_objects->metrics.segmentHeight() * 1.5)))
        return false;
    if (!QTest::qWaitFor([&] {
            return controller()->projectManager()->segmentCount() == count + 1
                   && KlzTest::allSegmentsSettled(controller());
        }, 10000))
        return false;
    // The new segment brings the classic layout's double-tap tip once loaded: it would take the keys and presses.
    return KlzTest::putAwayTips(m_ui, 2000);
}

QString TestRangeSelection::buttonsOff() const
{
    QStringList off;
    if (KlzTest::desktopLayout()) {
        // The control bar leaves its undo button out while the preview is narrow: the bar's own states, then.
        QQuickItem *bar = m_ui.find(QStringLiteral("previewControlBar"));
        const bool commands = bar && bar->property("commandsEnabled").toBool();
        if (!commands || !bar->property("undoEnabled").toBool())
            off << QStringLiteral("undo");
        if (!commands || !bar->property("playPauseEnabled").toBool())
            off << QStringLiteral("play");
        return off.join(QLatin1Char(' '));
    }
    for (const QString &name : {QStringLiteral("naviUndoButton"), QStringLiteral("naviPlayPauseButton")}) {
        QQuickItem *button = m_ui.find(name);
        if (!button || !button->isEnabled())
            off << name;
    }
    return off.join(QLatin1Char(' '));
}

void TestRangeSelection::eitherSelectionEndsCleanlyWhenItsSegmentGoes_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("range selection") << false;
    QTest::newRow("batch selection") << true;
}

// The project's undo from outside the screen (the editor probe's) rebuilds the timeline under either selection,
// taking the dropped picture inside the range away, and the batch selection's host with every segment: the
// selection ends, its bar gone, the timeline's segments free again and the undo and play buttons on, with no script
// error; the same selection then starts again and its command is one undo step.
void TestRangeSelection::eitherSelectionEndsCleanlyWhenItsSegmentGoes()
{
    QFETCH(bool, batch);
    const KlzTest::ScriptErrorWatch watch;
    QVERIFY(dropAPicture());
    const QString barName = batch ? QStringLiteral("segmentBatchSelectionView")
                                  : QStringLiteral("selectionOperationView");
    QVERIFY(batch ? startBatchSelection() : startSelectionAt(1.5));
    QTRY_VERIFY(!buttonsOff().isEmpty());
    QuickSegment *host = KlzTest::handleWithUId(controller(), QStringLiteral("a"));
    controller()->undoRedo(true);
    QString problem;
    QTRY_VERIFY_WITH_TIMEOUT((problem.clear(), layout(&problem) == kFixture && problem.isEmpty()
                              && KlzTest::allSegmentsSettled(controller())), 10000);
    QVERIFY(KlzTest::handleWithUId(controller(), QStringLiteral("a")) != host);
    QVERIFY(m_ui.waitUntilGone(barName));
    QTRY_VERIFY(!selecting() && !scrollView()->property("batchSegmentSelecting").toBool());
    QTRY_VERIFY2(buttonsOff().isEmpty(), qPrintable(buttonsOff()));
    KlzTest::putAwayTips(m_ui, 1000);

    const int steps = undoPosition();
    if (batch) {
        QVERIFY(startBatchSelection());
        QQuickItem *bar = m_ui.find(barName);
        QVERIFY(bar && m_ui.click(m_ui.find(QStringLiteral("selectionCommand3"), bar)));
        QVERIFY(m_ui.waitUntilGone(barName));
        QTRY_VERIFY(std::abs(KlzTest::handleWithUId(controller(), QStringLiteral("c"))->userTransparency()
                             - KlzTest::handleWithUId(controller(), QStringLiteral("a"))->userTransparency())
                    < 1e-4);
    } else {
        QVERIFY(startSelectionAt(5.0));
        dragGrip(true, 2.1);
        QVERIFY(clickBarCommand(1));
        QVERIFY(m_ui.waitUntilGone(barName));
        QTRY_VERIFY(layout(&problem).value(QStringLiteral("c")).first > kFixture.value(QStringLiteral("c")).first);
    }
    QCOMPARE(undoPosition(), steps + 1);
    QTRY_VERIFY2(buttonsOff().isEmpty(), qPrintable(buttonsOff()));
    QVERIFY(backToTheFixture());
    QVERIFY2(watch.errors().isEmpty(), qPrintable(watch.errors()));
}

static int runTests(int argc, char *argv[])
{
    QString namespaceProblem;
    return runInApplicationWindow<TestRangeSelection>(argc, argv, &namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_rangeselection.moc"
