// The classic layout's segment tool bars in the real application window (a phone): a picture with a keyframe span
// and a music segment open from the grid; a double click on the picture pops its tool bar up with the picture's
// commands, which scrolls with the wheel and a mouse drag since it is wider than the window; its buttons' states
// follow the pointer; each command reaches the model and the engine (the editor probe's dump) as one undo step, the
// popup boxes among them opening over the screen, the wide ones joined to their button by a tab; the keyframe tool
// bar edits the span's state and easing and goes back; Apply to all segments copies the picture's look onto the
// chosen copy in batch selection; a music segment gets its few commands only, centred in a wide window; Done ends
// the editing, Remove takes the segment away with the vanishing animation. The undo keys and the navigation bar's undo
// act at once through an open box, on a phone and on a pad in the classic layout. Grabs (classictoolbars-*.png) land
// beside the executable.
#include "app/contextobjects.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editedsegments.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tools/editorprobe/probedump.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kOpenMs = 30000;
const QString kProject = QStringLiteral("ToolBars");

// The picture's commands in the order of its tool bar.
const QList<int> kPictureCommands = {10001, 10010, 10020, 10011, 10002, 10005, 10028, 10024, 10025, 10027, 10012,
                                     10013, 10014, 10006, 10007, 10008, 10009, 10032, 10031, 10003, 10004, 10030};
const QList<int> kMusicCommands = {10001, 10010, 10020, 10011, 10002, 10018, 10029, 10022, 10030};

} // namespace

class TestClassicToolBars : public QObject
{
    Q_OBJECT

public:
    TestClassicToolBars(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();

    void thePicturesToolBarPopsUpWithItsCommands();
    void theRowScrollsWithTheWheelAndAMouseDrag();
    void theButtonsFollowThePointer();
    void theBarKeepsItsScrollAcrossAnUndo();
    void eachCommandReachesTheModelAndTheEngine();
    void popupBoxesOpenAtTheirButtonsAndEditTheSegment();
    void theUndoKeysAndTheBarsUndoActAtOnceThroughAnOpenBox();
    void theKeyframeToolBarEditsTheSpanAndGoesBack();
    void applyToAllCopiesTheLookOntoTheChosenPictures();
    void aMusicSegmentGetsItsFewCommandsAndDoneEndsEditing();
    void aTrackDroppedNowhereGlidesBack();
    void removeTakesTheSegmentAwayWithTheVanishingAnimation();

private:
    QQuickItem *page() const;
    QObject *screen() const;
    QuickMainController *controller() const;
    Segment *segment(const QString &uid) const;
    QuickSegment *handle(const QString &uid) const;
    QJsonObject engineObject(const QString &uid) const;
    // The steps an undo can take back. Not the history's position: an undo at the history's end records the current
    // state as an entry of its own, on which a redo then stands and which the next edit's recording replaces.
    int undoSteps() const
    {
        const ProjectUndoHistory &history = controller()->projectManager()->undoHistory();
        return history.position() + (history.positionHoldsCurrentState() ? 0 : 1);
    }
    bool edit(const QString &uid);
    QQuickItem *bar(const QString &name = QStringLiteral("scrollableToolBar")) const { return m_ui.find(name); }
    QQuickItem *button(int cmdId, QQuickItem *toolBar) const;
    // The button scrolled into view and clicked.
    bool clickButton(int cmdId, const QString &barName = QStringLiteral("scrollableToolBar"));
    // The commands of the bar's buttons, left to right.
    QList<int> commandsOf(QQuickItem *toolBar) const;
    double contentX(QQuickItem *toolBar) const;
    // Drags the main slider of the open slider box from its left end to that fraction of its width.
    void dragBoxSlider(double fraction);
    // The popup box of that name once it is open, or null.
    QObject *openBox(const QString &name) const;
    bool closeBox();
    // Moves the timeline's pointer to a time by dragging its grip.
    void dragPointerTo(double seconds);

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
};

void TestClassicToolBars::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    // The classic layout, also on a pad.
    m_objects->settings.setVideoEditorUI(0);
    SegmentPropertyMapList maps;
    maps.push_back(KlzTest::redPictureWithSpan());
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MUSIC"), 0, 3, 2,
                                               KlzTest::fixturePath(QStringLiteral("music_tagged.mp3"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("music"));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    QMetaObject::invokeMethod(page(), "refresh");
    QVERIFY(m_ui.click(KlzTest::projectCell(m_ui, page(), kProject)));
    QVERIFY(QTest::qWaitFor([this] { return controller() != nullptr; }, kOpenMs));
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), kOpenMs));
    QVERIFY(QTest::qWaitFor([this] {
        return controller()->projectManager()->segmentCount() == 2 && KlzTest::allSegmentsSettled(controller());
    }, kOpenMs));
    QObject *wait = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    QVERIFY(QTest::qWaitFor([wait] { return !wait || !wait->property("visible").toBool(); }, kOpenMs));
    // The window active: keys reach its shortcuts, a popup box's Escape among them, only there.
    QVERIFY(KlzTest::putAwayTips(m_ui));
    QVERIFY(screen());
}

QQuickItem *TestClassicToolBars::page() const
{
    auto *stack = m_ui.find(QStringLiteral("stackView"));
    return stack ? qvariant_cast<QQuickItem *>(stack->property("currentItem")) : nullptr;
}

QObject *TestClassicToolBars::screen() const
{
    QQuickItem *top = page();
    return top && top->objectName() == QLatin1String("mainView") ? top : nullptr;
}

QuickMainController *TestClassicToolBars::controller() const
{
    QObject *s = screen();
    return s ? qvariant_cast<QuickMainController *>(s->property("mainController")) : nullptr;
}

Segment *TestClassicToolBars::segment(const QString &uid) const
{
    return KlzTest::segmentWithUId(controller(), uid);
}

QuickSegment *TestClassicToolBars::handle(const QString &uid) const
{
    return KlzTest::handleWithUId(controller(), uid);
}

QJsonObject TestClassicToolBars::engineObject(const QString &uid) const
{
    return KlzTest::engineObjectWithUId(controller(), uid);
}

bool TestClassicToolBars::edit(const QString &uid)
{
    return KlzTest::editByDoubleClick(m_ui, controller(), uid, m_objects->metrics.rulerStartPosition());
}

QQuickItem *TestClassicToolBars::button(int cmdId, QQuickItem *toolBar) const
{
    return toolBar ? qobject_cast<QQuickItem *>(m_ui.findObject(QStringLiteral("toolBarButton%1").arg(cmdId), toolBar))
                   : nullptr;
}

bool TestClassicToolBars::clickButton(int cmdId, const QString &barName)
{
    QQuickItem *toolBar = bar(barName);
    QQuickItem *target = button(cmdId, toolBar);
    if (!target || !target->isEnabled()) {
        qWarning() << "no enabled button" << cmdId << "on" << barName << toolBar << target
                   << (target ? target->isEnabled() : false);
        return false;
    }
    QMetaObject::invokeMethod(toolBar, "setContentOffset", Q_ARG(QVariant, QPointF(target->x() - 60, 0)));
    QTest::qWait(100);
    return m_ui.click(target);
}

QList<int> TestClassicToolBars::commandsOf(QQuickItem *toolBar) const
{
    QList<QQuickItem *> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName().startsWith(QLatin1String("toolBarButton")))
                found.append(child);
            walk(child);
        }
    };
    walk(toolBar);
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    QList<int> commands;
    for (QQuickItem *item : found)
        commands.append(item->property("cmdId").toInt());
    return commands;
}

double TestClassicToolBars::contentX(QQuickItem *toolBar) const
{
    QVariant offset;
    QMetaObject::invokeMethod(toolBar, "contentOffset", Q_RETURN_ARG(QVariant, offset));
    return offset.toPointF().x();
}

void TestClassicToolBars::dragBoxSlider(double fraction)
{
    QQuickItem *slider = m_ui.waitFor(QStringLiteral("sliderViewMainSlider"));
    QVERIFY(slider);
    const QPointF from = slider->mapToScene(QPointF(9, slider->height() / 2));
    const QPointF to = slider->mapToScene(QPointF(slider->width() * fraction, slider->height() / 2));
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(m_window, (from + (to - from) * (i / 10.0)).toPoint());
        QTest::qWait(20);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    QTest::qWait(300);
}

QObject *TestClassicToolBars::openBox(const QString &name) const
{
    QObject *box = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        box = m_ui.findObject(name, m_window);
        return box && box->property("opened").toBool();
    }, 5000);
    return opened ? box : nullptr;
}

bool TestClassicToolBars::closeBox()
{
    // A press outside the box closes it (over the preview, at the window's top).
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(m_window->width() / 2, 60));
    return QTest::qWaitFor([this] { return screen()->property("popupBox").value<QObject *>() == nullptr; }, 3000);
}

void TestClassicToolBars::dragPointerTo(double seconds)
{
    QQuickItem *grip = m_ui.find(QStringLiteral("pointerGripArea"));
    QVERIFY(grip);
    QVariant now;
    QObject *timeline = m_ui.findObject(QStringLiteral("editAreaView"), m_window);
    QMetaObject::invokeMethod(timeline, "currentPointerTime", Q_RETURN_ARG(QVariant, now));
    const double pointsPerSecond = timeline->property("pointsPerSecond").toDouble();
    const QPointF from = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2));
    m_ui.drag(from, from + QPointF((seconds - now.toDouble()) * pointsPerSecond, 0));
    QTest::qWait(400);
}

void TestClassicToolBars::thePicturesToolBarPopsUpWithItsCommands()
{
    QVERIFY(edit(QStringLiteral("picture")));
    QQuickItem *toolBar = m_ui.waitFor(QStringLiteral("scrollableToolBar"));
    QVERIFY(toolBar);
    QTRY_COMPARE(toolBar->opacity(), 1.0);
    QCOMPARE(commandsOf(toolBar), kPictureCommands);
    // The icons by their names, with the highlighted form where a command has one of its own.
    const struct {
        int cmdId;
        const char *icon, *highlighted;
    } icons[] = {{10028, "editPicture", ""},  {10027, "chromaKey", ""},       {10006, "rotate-90", ""},
                 {10007, "rotate+90", ""},    {10030, "applyToAll", ""},      {10031, "geometry", "geometry2"}};
    const QString folder = QStringLiteral("qrc:/images/toolbar/");
    for (const auto &icon : icons) {
        QQuickItem *shownButton = button(icon.cmdId, toolBar);
        QVERIFY2(shownButton, icon.icon);
        QCOMPARE(shownButton->property("iconSource").toUrl().toString(), folder + icon.icon + ".svg");
        QCOMPARE(shownButton->property("iconSource2").toUrl().toString(),
                 *icon.highlighted ? folder + icon.highlighted + ".svg" : QString());
        QVERIFY2(QFile::exists(QLatin1Char(':') + QUrl(folder + icon.icon + ".svg").path()), icon.icon);
    }
    // It stands on the window's bottom edge, over the timeline, as wide as the screen.
    const QRectF shown = toolBar->mapRectToScene(toolBar->boundingRect());
    QVERIFY2(std::abs(shown.bottom() - m_window->height()) < 1, qPrintable(QString::number(shown.bottom())));
    QCOMPARE(shown.width(), double(m_window->width()));
    QVERIFY(m_ui.grab(QStringLiteral("classictoolbars-picture")));
}

void TestClassicToolBars::theRowScrollsWithTheWheelAndAMouseDrag()
{
    QQuickItem *toolBar = bar();
    QVERIFY(toolBar);
    QQuickItem *row = m_ui.find(QStringLiteral("toolBarScrollView"), toolBar);
    QVERIFY(row);
    // Wider than the window: it scrolls, and the indicators show at both ends.
    QVERIFY(row->property("contentWidth").toDouble() > row->width());
    QVERIFY(m_ui.find(QStringLiteral("toolBarLeftIndicator"), toolBar));
    QVERIFY(m_ui.find(QStringLiteral("toolBarRightIndicator"), toolBar));
    QMetaObject::invokeMethod(toolBar, "setContentOffset", Q_ARG(QVariant, QPointF(0, 0)));
    QVERIFY(m_ui.wheel(row, -2));
    QTRY_VERIFY(contentX(toolBar) > 50);
    const double wheeled = contentX(toolBar);
    QVERIFY(m_ui.wheel(row, 1));
    QTRY_VERIFY(contentX(toolBar) < wheeled);
    // A mouse drag to the left brings the far buttons in.
    QMetaObject::invokeMethod(toolBar, "setContentOffset", Q_ARG(QVariant, QPointF(0, 0)));
    const QPointF centre = row->mapToScene(QPointF(row->width() * 0.8, row->height() / 2));
    m_ui.drag(centre, centre - QPointF(row->width() * 0.5, 0));
    QTRY_VERIFY(contentX(toolBar) > row->width() * 0.3);
    // The arrows at the ends page it: the right one toward the far buttons, the left one back to the first.
    QMetaObject::invokeMethod(toolBar, "setContentOffset", Q_ARG(QVariant, QPointF(0, 0)));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolBarRightIndicator"), toolBar)));
    QTRY_VERIFY(contentX(toolBar) > row->width() * 0.5);
    const double paged = contentX(toolBar);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("toolBarLeftIndicator"), toolBar)));
    QTRY_VERIFY(contentX(toolBar) < paged);
    // No command ran on the way.
    QCOMPARE(controller()->projectManager()->isModified(), false);
}

void TestClassicToolBars::theButtonsFollowThePointer()
{
    QQuickItem *toolBar = bar();
    QVERIFY(toolBar);
    // Inside the picture with the transform frame on show: every command is on.
    for (int cmdId : {10005, 10012, 10013, 10014, 10027, 10030, 10031, 10006})
        QVERIFY2(button(cmdId, toolBar)->isEnabled(), qPrintable(QString::number(cmdId)));
    // Past its end: what needs the pointer in range goes off, and those of the transform frame follow it away.
    dragPointerTo(5.5);
    for (int cmdId : {10012, 10013, 10014, 10027, 10030, 10032, 10005, 10031, 10006, 10024, 10025})
        QTRY_VERIFY2(!button(cmdId, toolBar)->isEnabled(), qPrintable(QString::number(cmdId)));
    // Done, duplicate, split, remove and the keyframes stay.
    for (int cmdId : {10001, 10010, 10020, 10011, 10002})
        QVERIFY2(button(cmdId, toolBar)->isEnabled(), qPrintable(QString::number(cmdId)));
    // Back inside: on again.
    dragPointerTo(1.0);
    for (int cmdId : {10005, 10012, 10014, 10030, 10031})
        QTRY_VERIFY2(button(cmdId, toolBar)->isEnabled(), qPrintable(QString::number(cmdId)));
}

void TestClassicToolBars::eachCommandReachesTheModelAndTheEngine()
{
    struct Case {
        int cmdId;
        const char *what;
        std::function<QVariant()> model;
        std::function<QVariant()> engine;
    };
    QuickSegment *picture = handle(QStringLiteral("picture"));
    const auto values = [this] { return engineObject(QStringLiteral("picture")).value("values").toObject(); };
    const QList<Case> cases = {
        {10006, "rotated clockwise", [picture] { return picture->userTransformRotation(); },
         [values] { return values().value("rotation").toDouble(); }},
        {10007, "rotated back", [picture] { return picture->userTransformRotation(); },
         [values] { return values().value("rotation").toDouble(); }},
        {10008, "flipped horizontally", [picture] { return picture->userTransformHorizontalFlip(); },
         [values] { return values().value("rotationY").toDouble(); }},
        {10009, "flipped vertically", [picture] { return picture->userTransformVerticalFlip(); },
         [values] { return values().value("rotationX").toDouble(); }},
        {10032, "perspective on", [picture] { return picture->perspectiveEnabled(); },
         [values] { return values().value("perspective").toBool(); }},
    };
    for (const Case &c : cases) {
        const QVariant modelBefore = c.model(), engineBefore = c.engine();
        const int steps = undoSteps();
        QVERIFY2(clickButton(c.cmdId), c.what);
        QTRY_VERIFY2(c.model() != modelBefore, c.what);
        QTRY_VERIFY2(c.engine() != engineBefore, c.what);
        QCOMPARE(undoSteps(), steps + 1);
    }
    // The flips show on their buttons.
    QQuickItem *toolBar = bar();
    QVERIFY(toolBar);
    QTRY_VERIFY(button(10008, toolBar)->property("selected").toBool());
    QTRY_VERIFY(button(10032, toolBar)->property("selected").toBool());
    // Duplicate puts a copy after the picture.
    const int count = controller()->projectManager()->segmentCount();
    QVERIFY(clickButton(10010));
    QTRY_COMPARE(controller()->projectManager()->segmentCount(), count + 1);
}

void TestClassicToolBars::theBarKeepsItsScrollAcrossAnUndo()
{
    // The undo rebuilds the timeline and the bar with it; the new bar stands scrolled as the old one was.
    const int steps = undoSteps();
    QVERIFY(clickButton(10008));
    QTRY_VERIFY(handle(QStringLiteral("picture"))->userTransformHorizontalFlip());
    QCOMPARE(undoSteps(), steps + 1);
    QQuickItem *before = bar();
    const double scrolled = contentX(before);
    QVERIFY(scrolled > 50);
    controller()->undoRedo(true);
    QTRY_VERIFY(!handle(QStringLiteral("picture"))->userTransformHorizontalFlip());
    QTRY_VERIFY(bar() && bar() != before && bar()->opacity() == 1.0);
    QCOMPARE(contentX(bar()), scrolled);
}

void TestClassicToolBars::popupBoxesOpenAtTheirButtonsAndEditTheSegment()
{
    QObject *mainView = screen();
    QQuickItem *toolBar = nullptr;
    // The copy made before is edited now; the picture is edited again, its transform frame on show.
    QVERIFY(clickButton(10001));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("scrollableToolBar")));
    QVERIFY(edit(QStringLiteral("picture")));
    toolBar = m_ui.waitFor(QStringLiteral("scrollableToolBar"));
    QVERIFY(toolBar);
    QTRY_VERIFY(button(10005, toolBar)->isEnabled());
    // Transparency: a slider box above its button, which is highlighted while it is open.
    QVERIFY(clickButton(10005));
    QObject *box = openBox(QStringLiteral("popupSliderViewBox"));
    QVERIFY(box);
    QCOMPARE(mainView->property("popupCmdId").toInt(), 10005);
    QVERIFY(button(10005, toolBar)->property("highlighted").toBool());
    // The controller, keeping the open box's command with an undo step, hears it from the screen.
    controller()->setReturnInt(-1);
    emit controller()->getPopupCmdId();
    QCOMPARE(controller()->returnInt(), 10005);
    // Above the bar, in the main view.
    const double boxBottom = box->property("y").toDouble() + box->property("height").toDouble();
    QVERIFY2(boxBottom <= toolBar->y() + 1, qPrintable(QString::number(boxBottom)));
    int steps = undoSteps();
    dragBoxSlider(0.5);
    QTRY_VERIFY(std::abs(handle(QStringLiteral("picture"))->userTransparency() - 0.5) < 0.1);
    QTRY_VERIFY(std::abs(engineObject(QStringLiteral("picture")).value("values").toObject().value("transparency").toDouble()
                         - 0.5) < 0.1);
    QCOMPARE(undoSteps(), steps + 1);
    // The slider has the keyboard now; Escape closes the box, and only the box: the segment stays edited.
    QQuickItem *slider = m_ui.find(QStringLiteral("sliderViewMainSlider"));
    QVERIFY(slider && slider->hasActiveFocus());
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(mainView->property("popupBox").value<QObject *>() == nullptr, 3000);
    QVERIFY(!button(10005, toolBar)->property("highlighted").toBool());
    QCOMPARE(mainView->property("popupCmdId").toInt(), 0);
    QVERIFY(bar() == toolBar && toolBar->isVisible());

    toolBar = m_ui.waitFor(QStringLiteral("scrollableToolBar"));
    QVERIFY(toolBar);
    QTRY_VERIFY(button(10014, toolBar) && button(10014, toolBar)->isEnabled());

    // Shadow: a wide box, joined to its button by the tab while it is open.
    QVERIFY(clickButton(10014));
    QVERIFY(openBox(QStringLiteral("popupSliderViewBox")));
    QVERIFY(toolBar->property("highlightTabView").value<QObject *>());
    // The pointer resting on the button that opened the box raises no tooltip over the box's slider (a tooltip
    // shows half a second after the pointer comes to rest).
    QObject *tip = m_ui.findObject(QStringLiteral("tooltipButtonTip"), button(10014, toolBar));
    QVERIFY(tip);
    QTest::qWait(1200);
    QVERIFY(!tip->property("opened").toBool());
    steps = undoSteps();
    dragBoxSlider(0.8);
    QTRY_VERIFY(engineObject(QStringLiteral("picture")).value("values").toObject().value("shadow").toObject()
                        .value("opacity").toDouble() > 0.5);
    QCOMPARE(undoSteps(), steps + 1);
    QVERIFY(m_ui.grab(QStringLiteral("classictoolbars-shadow")));
    QVERIFY(closeBox());
    QVERIFY(!toolBar->property("highlightTabView").value<QObject *>());

    // Round corner: the radius in composition pixels.
    QVERIFY(clickButton(10013));
    QVERIFY(openBox(QStringLiteral("popupSliderViewBox")));
    dragBoxSlider(0.3);
    QTRY_VERIFY(engineObject(QStringLiteral("picture")).value("values").toObject().value("cornerRadius").toDouble() > 0);
    QVERIFY(closeBox());

    // The colour adjustments and the geometry open their own boxes, and only one box at a time exists.
    for (const auto &[cmdId, name] : {std::pair<int, QString>{10025, QStringLiteral("popupColorsViewBox")},
                                      {10031, QStringLiteral("popupGeometryViewBox")},
                                      {10027, QStringLiteral("popupSliderViewBox")}}) {
        QVERIFY2(clickButton(cmdId), qPrintable(name));
        QVERIFY2(openBox(name), qPrintable(name));
        QCOMPARE(mainView->property("popupCmdId").toInt(), cmdId);
        QVERIFY(closeBox());
    }

    // The wheel over the colour adjustments scrolls their list, every row open and so longer than the box: a slider
    // under the pointer takes none of it until pressed; pressed, one notch steps it, one undo step.
    QVERIFY(clickButton(10025));
    QVERIFY(openBox(QStringLiteral("popupColorsViewBox")));
    for (int index = 0; index < 9; ++index)
        m_ui.findObject(QStringLiteral("colorsRow%1").arg(index), m_window)->setProperty("expanded", true);
    QQuickItem *list = m_ui.find(QStringLiteral("popupColorsScroller"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("contentHeight").toDouble() > list->height() + 100);
    const auto settled = [list] { return QTest::qWaitFor([list] { return !list->property("moving").toBool(); }, 5000); };
    const auto listY = [list] { return list->property("contentY").toDouble(); };
    QQuickItem *saturation = m_ui.waitFor(QStringLiteral("colors0Slider"));
    QVERIFY(saturation && settled());
    steps = undoSteps();
    QVERIFY(m_ui.wheel(saturation, -3));
    QVERIFY(settled());
    QVERIFY(listY() > 0);
    QCOMPARE(undoSteps(), steps);
    QCOMPARE(handle(QStringLiteral("picture"))->colorSaturation(), 0);
    QVERIFY(m_ui.wheel(list, 6));
    QVERIFY(settled());
    QTRY_COMPARE(listY(), 0.0);
    QCOMPARE(handle(QStringLiteral("picture"))->colorSaturation(), 0);
    QVERIFY(m_ui.click(saturation->property("handle").value<QQuickItem *>()));
    QTRY_VERIFY(saturation->hasActiveFocus());
    QVERIFY(m_ui.wheel(saturation, 1));
    QTRY_COMPARE(undoSteps(), steps + 1);
    QTRY_COMPARE(handle(QStringLiteral("picture"))->colorSaturation(), 1);
    QCOMPARE(engineObject(QStringLiteral("picture")).value("values").toObject().value("effects").toArray().at(0).toInt(),
             1);
    QCOMPARE(listY(), 0.0);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(undoSteps(), steps);
    QTRY_COMPARE(handle(QStringLiteral("picture"))->colorSaturation(), 0);
    QTRY_VERIFY(mainView->property("popupBox").value<QObject *>() == nullptr);
}

// With the Transparency box open and its slider holding the keyboard, Ctrl+Z takes the last step back at once,
// closing the box, and Ctrl+Shift+Z brings it again; the navigation bar's undo takes it back with a single press too.
// A pad's classic layout runs this case as well, its boxes pointing at their buttons.
void TestClassicToolBars::theUndoKeysAndTheBarsUndoActAtOnceThroughAnOpenBox()
{
    QObject *mainView = screen();
    const auto boxGone = [mainView] { return mainView->property("popupBox").value<QObject *>() == nullptr; };
    QTRY_VERIFY(boxGone());
    if (!bar() || !bar()->isVisible())
        QVERIFY(edit(QStringLiteral("picture")));
    // The bar up in the window (it rises from the bottom edge when editing starts).
    QTRY_VERIFY(bar() && button(10005, bar()) && button(10005, bar())->isEnabled()
                && bar()->mapRectToScene(bar()->boundingRect()).bottom() <= m_window->height());
    const int steps = undoSteps();
    const float before = handle(QStringLiteral("picture"))->userTransparency();
    QVERIFY(clickButton(10005));
    QVERIFY(openBox(QStringLiteral("popupSliderViewBox")));
    dragBoxSlider(before > 0.5f ? 0.3 : 0.7);
    QTRY_COMPARE(undoSteps(), steps + 1);
    const float dragged = handle(QStringLiteral("picture"))->userTransparency();
    QVERIFY(std::abs(dragged - before) > 0.1f);
    QVERIFY(!boxGone());

    // One undo takes the drag back and closes the box; the redo key brings the drag back with the bar.
    const auto undoneAndRedone = [&] {
        QTRY_COMPARE(undoSteps(), steps);
        QTRY_COMPARE(handle(QStringLiteral("picture"))->userTransparency(), before);
        QTRY_VERIFY(boxGone());
        m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(undoSteps(), steps + 1);
        QTRY_COMPARE(handle(QStringLiteral("picture"))->userTransparency(), dragged);
        QTRY_VERIFY(bar() && button(10005, bar()) && button(10005, bar())->isEnabled());
    };
    QQuickItem *slider = m_ui.waitFor(QStringLiteral("sliderViewMainSlider"));
    QVERIFY(slider && m_ui.click(slider->property("handle").value<QQuickItem *>()));
    QTRY_VERIFY(slider->hasActiveFocus());
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    undoneAndRedone();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(clickButton(10005));
    QVERIFY(openBox(QStringLiteral("popupSliderViewBox")));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("naviUndoButton"))));
    undoneAndRedone();
}

void TestClassicToolBars::theKeyframeToolBarEditsTheSpanAndGoesBack()
{
    QObject *mainView = screen();
    QQuickItem *segmentBar = bar();
    QVERIFY(clickButton(10002));
    QQuickItem *keyframes = m_ui.waitFor(QStringLiteral("scrollableToolBar2"));
    QVERIFY(keyframes);
    // The segment bar steps back, disabled; the first span is selected, its begin state under the pointer.
    QVERIFY(!segmentBar->isEnabled());
    QObject *timeline = m_ui.findObject(QStringLiteral("editAreaView"), m_window);
    auto *view = timeline->property("editingSegmentView").value<QObject *>();
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    QTRY_COMPARE(timeline->property("editingTransitionBeginOrEnd").toInt(), 1);
    QTRY_VERIFY(button(10106, keyframes)->isEnabled());
    QCOMPARE(button(10101, keyframes)->property("iconSource").toUrl().toString(),
             QStringLiteral("qrc:/images/toolbar/back.svg"));
    QVERIFY(m_ui.grab(QStringLiteral("classictoolbars-keyframes")));

    // The begin state's transparency, through the keyframe slider.
    QuickSegment *picture = handle(QStringLiteral("picture"));
    const float beginBefore = picture->transitionTransparency(1, true);
    const int steps = undoSteps();
    QVERIFY(clickButton(10106, QStringLiteral("scrollableToolBar2")));
    dragBoxSlider(0.6);
    QTRY_VERIFY(picture->transitionTransparency(1, true) > 0.4);
    QCOMPARE(undoSteps(), steps + 1);
    QVERIFY(closeBox());

    // Ctrl+Z takes the step back and the editing comes back as it was: the keyframe bar over the obscured segment
    // bar (both made anew), the span selected on its begin state.
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(undoSteps(), steps);
    QTRY_COMPARE(handle(QStringLiteral("picture"))->transitionTransparency(1, true), beginBefore);
    picture = handle(QStringLiteral("picture"));
    keyframes = m_ui.waitFor(QStringLiteral("scrollableToolBar2"));
    QVERIFY(keyframes);
    segmentBar = bar();
    QVERIFY(segmentBar && !segmentBar->isEnabled());
    view = timeline->property("editingSegmentView").value<QObject *>();
    QVERIFY(view);
    QTRY_COMPARE(view->property("transitionId").toInt(), 1);
    QTRY_COMPARE(timeline->property("editingTransitionBeginOrEnd").toInt(), 1);
    QTRY_VERIFY(button(10106, keyframes)->isEnabled());
    QTest::qWait(300);
    QCOMPARE(bar(QStringLiteral("scrollableToolBar2")), keyframes);

    // The placement commands act on the chosen (begin) state, one step each, the segment's own placement and the
    // end state untouched; Perspective is the segment's own switch, turned on and off again.
    const double ownRotation = picture->userTransformRotation();
    const bool ownFlip = picture->userTransformHorizontalFlip(), ownFlop = picture->userTransformVerticalFlip();
    const float endRotation = picture->transitionRotation(1, false);
    const bool perspective = picture->perspectiveEnabled();
    constexpr float quarter = float(M_PI / 2);
    const struct {
        int cmdId;
        float turn;
        bool flip, flop;
    } placements[] = {{10107, quarter, false, false}, {10108, -quarter, false, false}, {10109, 0, true, false},
                      {10110, 0, false, true},         {10117, 0, false, false},       {10117, 0, false, false}};
    for (const auto &placement : placements) {
        QuickSegment *before = handle(QStringLiteral("picture"));
        const float rotation = before->transitionRotation(1, true);
        const bool flip = before->transitionHorizontalFlip(1, true), flop = before->transitionVerticalFlip(1, true);
        const bool switched = before->perspectiveEnabled();
        const int at = undoSteps();
        QVERIFY(clickButton(placement.cmdId, QStringLiteral("scrollableToolBar2")));
        QTRY_COMPARE(undoSteps(), at + 1);
        QuickSegment *after = handle(QStringLiteral("picture"));
        const QString what = QString::number(placement.cmdId);
        QVERIFY2(std::fabs(after->transitionRotation(1, true) - rotation - placement.turn) < 1e-3, qPrintable(what));
        QVERIFY2(after->transitionHorizontalFlip(1, true) == (flip != placement.flip), qPrintable(what));
        QVERIFY2(after->transitionVerticalFlip(1, true) == (flop != placement.flop), qPrintable(what));
        QVERIFY2(after->perspectiveEnabled() == (switched != (placement.cmdId == 10117)), qPrintable(what));
        QCOMPARE(after->transitionRotation(1, false), endRotation);
        QCOMPARE(after->userTransformRotation(), ownRotation);
        QCOMPARE(after->userTransformHorizontalFlip(), ownFlip);
        QCOMPARE(after->userTransformVerticalFlip(), ownFlop);
    }
    picture = handle(QStringLiteral("picture"));
    QCOMPARE(picture->perspectiveEnabled(), perspective);
    // Restore the default gives the begin state the segment's own placement again: its turn, and its flips (both
    // on since the segment's own commands were tried).
    const int atRestore = undoSteps();
    QVERIFY(clickButton(10105, QStringLiteral("scrollableToolBar2")));
    QTRY_COMPARE(undoSteps(), atRestore + 1);
    picture = handle(QStringLiteral("picture"));
    QCOMPARE(picture->transitionRotation(1, true), 0.0f);
    QVERIFY(ownFlip && ownFlop);
    QCOMPARE(picture->transitionHorizontalFlip(1, true), ownFlip);
    QCOMPARE(picture->transitionVerticalFlip(1, true), ownFlop);
    QCOMPARE(picture->userTransformRotation(), ownRotation);
    keyframes = bar(QStringLiteral("scrollableToolBar2"));
    QVERIFY(keyframes);

    // The span's left bar dragged half a second earlier: one step, and the engine's span with the model's times.
    QQuickItem *leftBar = m_ui.waitFor(QStringLiteral("leftTransitionBar"));
    QVERIFY(leftBar);
    const int beforeResize = undoSteps();
    const QPointF grip = leftBar->mapToScene(QPointF(leftBar->width() / 2, leftBar->height() / 2));
    m_ui.drag(grip, grip - QPointF(0.5 * timeline->property("pointsPerSecond").toDouble(), 0));
    QTRY_VERIFY2(std::fabs(picture->transitionStart(1) - 2.0) < 0.1, qPrintable(QString::number(picture->transitionStart(1))));
    QVERIFY(std::fabs(picture->transitionStart(1) + picture->transitionDuration(1) - 3.5) < 0.01);
    QCOMPARE(undoSteps(), beforeResize + 1);
    const QJsonObject resized = engineObject(QStringLiteral("picture")).value("spans").toArray().at(0).toObject();
    QVERIFY(std::fabs(resized.value("start").toDouble() - picture->transitionStart(1) / 4) < 1e-3);
    QVERIFY(std::fabs(resized.value("duration").toDouble() - picture->transitionDuration(1) / 4) < 1e-3);

    // The easing button opens the curves; one chosen goes to the span.
    QVERIFY(clickButton(10113, QStringLiteral("scrollableToolBar2")));
    QQuickItem *cell = m_ui.waitFor(QStringLiteral("easingCell14"));
    QVERIFY(cell);
    // While the curves are open the screen's export command opens nothing over them.
    QMetaObject::invokeMethod(mainView, "shareCommand");
    QTest::qWait(300);
    QVERIFY(!m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window));
    QVERIFY(m_ui.click(cell));
    QTRY_COMPARE(picture->transitionEasingFunction(1), 14);
    QTRY_VERIFY(mainView->property("popupBox").value<QObject *>() == nullptr);

    // No room for a copy after the span: nothing changes and no step is left behind; Remove takes it away.
    const int beforeCopy = undoSteps();
    QVERIFY(clickButton(10102, QStringLiteral("scrollableToolBar2")));
    QTest::qWait(300);
    QCOMPARE(picture->transitionCount(), 1);
    QCOMPARE(undoSteps(), beforeCopy);
    QVERIFY(clickButton(10103, QStringLiteral("scrollableToolBar2")));
    QTRY_COMPARE(picture->transitionCount(), 0);
    QCOMPARE(undoSteps(), beforeCopy + 1);
    QTRY_VERIFY(!button(10102, keyframes)->isEnabled());

    // Ctrl+Z takes the Remove back while no span is selected: the editing still comes back in the keyframe bar
    // over the obscured segment bar, with no span selected.
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(handle(QStringLiteral("picture"))->transitionCount(), 1);
    QCOMPARE(undoSteps(), beforeCopy);
    QTest::qWait(400);
    keyframes = bar(QStringLiteral("scrollableToolBar2"));
    QVERIFY(keyframes);
    segmentBar = bar();
    QVERIFY(segmentBar && !segmentBar->isEnabled());
    view = timeline->property("editingSegmentView").value<QObject *>();
    QVERIFY(view);
    QCOMPARE(view->property("transitionId").toInt(), 0);
    QVERIFY(!button(10102, keyframes)->isEnabled());

    // Back: the keyframe bar goes, the segment bar comes back, no span selected.
    QVERIFY(clickButton(10101, QStringLiteral("scrollableToolBar2")));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("scrollableToolBar2")));
    QTRY_VERIFY(segmentBar->isEnabled());
    QCOMPARE(view->property("transitionId").toInt(), 0);
}

void TestClassicToolBars::applyToAllCopiesTheLookOntoTheChosenPictures()
{
    // The picture and its copy are the candidates, both chosen at first; the music stays dimmed and deaf.
    QString copy;
    for (int i = 0; i < controller()->projectManager()->segmentCount(); ++i) {
        Segment *each = controller()->projectManager()->segmentAt(i);
        if (each->type() == QLatin1String("IMAGE") && each->uid() != QLatin1String("picture"))
            copy = each->uid();
    }
    QVERIFY(!copy.isEmpty());
    // The copy was made before the picture took its transparency, shadow and corners: its look differs.
    QVERIFY(std::abs(handle(copy)->userTransparency() - handle(QStringLiteral("picture"))->userTransparency()) > 0.2);
    QVERIFY(clickButton(10030));
    QQuickItem *batchBar = m_ui.waitFor(QStringLiteral("segmentBatchSelectionView"));
    QVERIFY(batchBar);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("scrollableToolBar")));
    QQuickItem *title = m_ui.find(QStringLiteral("selectionBarTitle"), batchBar);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Selected 2/2 segments"));
    const auto command = [this, batchBar](int cmdId) {
        return m_ui.find(QStringLiteral("selectionCommand%1").arg(cmdId), batchBar);
    };
    QVERIFY(!command(1)->isEnabled());
    QVERIFY(m_ui.click(command(2)));
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Selected 0/2 segments"));
    QVERIFY(!command(3)->isEnabled() && !command(2)->isEnabled() && command(1)->isEnabled());
    // A tap on the music changes nothing; one on the copy chooses it.
    auto *music = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("music")));
    QVERIFY(m_ui.click(music));
    QTest::qWait(300);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Selected 0/2 segments"));
    auto *copyView = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment(copy)));
    QVERIFY(m_ui.click(copyView, QPointF(copyView->width() / 2, copyView->height() - 6)));
    QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Selected 1/2 segments"));
    const int steps = undoSteps();
    QVERIFY(m_ui.click(command(3)));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("segmentBatchSelectionView")));
    QCOMPARE(undoSteps(), steps + 1);
    // Model and engine agree: the copy has the picture's transparency, corners and shadow.
    QuickSegment *host = handle(QStringLiteral("picture"));
    QTRY_VERIFY(std::abs(handle(copy)->userTransparency() - host->userTransparency()) < 1e-4);
    QCOMPARE(segment(copy)->cornerRadiusFraction(), segment(QStringLiteral("picture"))->cornerRadiusFraction());
    QCOMPARE(segment(copy)->shadowOpacity(), segment(QStringLiteral("picture"))->shadowOpacity());
    const QJsonObject mine = engineObject(copy).value("values").toObject();
    const QJsonObject theirs = engineObject(QStringLiteral("picture")).value("values").toObject();
    QVERIFY(std::abs(mine.value("transparency").toDouble() - theirs.value("transparency").toDouble()) < 1e-3);
    QVERIFY(std::abs(mine.value("cornerRadius").toDouble() - theirs.value("cornerRadius").toDouble()) < 1e-3);
    QVERIFY(std::abs(mine.value("shadow").toObject().value("opacity").toDouble()
                     - theirs.value("shadow").toObject().value("opacity").toDouble()) < 1e-3);
}

void TestClassicToolBars::aMusicSegmentGetsItsFewCommandsAndDoneEndsEditing()
{
    QVERIFY(edit(QStringLiteral("music")));
    QQuickItem *toolBar = m_ui.waitFor(QStringLiteral("scrollableToolBar"));
    QVERIFY(toolBar);
    QCOMPARE(commandsOf(toolBar), kMusicCommands);
    // Wider than the phone's window it scrolls; in a wide window the short row is centred, without indicators.
    QQuickItem *row = m_ui.find(QStringLiteral("toolBarScrollView"), toolBar);
    QVERIFY(m_ui.find(QStringLiteral("toolBarLeftIndicator"), toolBar));
    const QSize phone = m_window->size();
    m_window->resize(900, phone.height());
    QTRY_VERIFY(row->property("leftMargin").toDouble() > 0);
    QTRY_VERIFY(!m_ui.find(QStringLiteral("toolBarLeftIndicator"), toolBar));
    QQuickItem *first = button(10001, toolBar), *last = button(10030, toolBar);
    double left = 0, right = 0;
    // Once the row is laid out for the new width.
    QTRY_VERIFY2((left = first->mapToScene(QPointF(0, 0)).x(),
                  right = m_window->width() - last->mapToScene(QPointF(last->width(), 0)).x(),
                  std::abs(left - right) < 2),
                 qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    m_window->resize(phone);
    QTRY_VERIFY(m_ui.find(QStringLiteral("toolBarLeftIndicator"), toolBar));
    QVERIFY(clickButton(10001));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("scrollableToolBar")));
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("music")));
    QVERIFY(!view->property("editing").toBool());
}

void TestClassicToolBars::aTrackDroppedNowhereGlidesBack()
{
    auto *music = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("music")));
    QQuickItem *track = music->parentItem();
    while (track && !track->objectName().startsWith(QLatin1String("trackView-")))
        track = track->parentItem();
    QVERIFY(track);
    QQuickItem *content = track->parentItem();
    const double homeY = track->y();
    const int trackId = segment(QStringLiteral("music"))->trackId();
    // Held on the track's free part past its segment, then moved a little and let go over itself.
    const QPointF from = music->mapToScene(QPointF(music->width() + 30, music->height() / 2));
    QVERIFY(from.x() < m_window->width() - 5);
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    QTest::qWait(700);
    for (int i = 1; i <= 6; ++i) {
        QTest::mouseMove(m_window, (from + QPointF(0, 3 * i)).toPoint());
        QTest::qWait(20);
    }
    QTRY_VERIFY(track->parentItem() != content);
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (from + QPointF(0, 18)).toPoint());
    // Gliding over the screen for 200 ms, then home in the tracks again, opaque, in the same order.
    QTest::qWait(60);
    QVERIFY(track->parentItem() != content);
    QTRY_VERIFY(track->parentItem() == content);
    QCOMPARE(track->y(), homeY);
    QCOMPARE(track->opacity(), 1.0);
    QCOMPARE(segment(QStringLiteral("music"))->trackId(), trackId);
}

void TestClassicToolBars::removeTakesTheSegmentAwayWithTheVanishingAnimation()
{
    QVERIFY(edit(QStringLiteral("music")));
    QVERIFY(m_ui.waitFor(QStringLiteral("scrollableToolBar")));
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment("music")));
    const QPointF head = view->mapToScene(QPointF(40, view->height() / 2));
    const int count = controller()->projectManager()->segmentCount();
    QVERIFY(clickButton(10011));
    // The animation lives for four frames of 30 ms: watched closely.
    QQuickItem *vanishing = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        vanishing = qobject_cast<QQuickItem *>(m_ui.findObject(QStringLiteral("eliminateAnimation"), m_window));
        return vanishing != nullptr;
    }, 5000));
    const QPointF centre = vanishing->mapToScene(QPointF(vanishing->width() / 2, vanishing->height() / 2));
    QVERIFY2(QLineF(centre, head).length() < 3, qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    QTRY_COMPARE(controller()->projectManager()->segmentCount(), count - 1);
    QVERIFY(!segment(QStringLiteral("music")));
    QTRY_VERIFY(!m_ui.findObject(QStringLiteral("eliminateAnimation"), m_window));
}

static int runTests(int argc, char *argv[])
{
    QString namespaceProblem;
    return runInApplicationWindow<TestClassicToolBars>(argc, argv, &namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_classictoolbars.moc"
