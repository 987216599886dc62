// Drawing on the preview in the real application window, as a user meets it: a new drawing made from the gutter's
// menu opens the canvas over the preview with its panels; every tool paints where the mouse went (pencil, spray,
// pattern, both gradients, each shape, the rubber, a text, a picture), checked on the window's pixels at the
// gesture and away from it; the swatch's dropper takes the paint off the preview (a press beside its picture leaves
// the paint and the drawing alone); undo and redo inside the canvas, by its buttons and by the keys (the project's history
// left alone); Done stores the picture in the segment as one undo step
// of the project, and the preview and an export show it; cancelling changes nothing; the tool, paint and tuning
// choices come back in the next drawing; a drawing whose segment goes ends cleanly; a drawing that cannot be written
// keeps the previous one and says so.
//
// Driven by synthetic mouse and key events on items found by objectName. ctest runs it in the desktop layout (a
// pad) and in the classic one (a phone); the grabs (drawing-*-desktop.png, drawing-*-classic.png) land beside the
// executable as build artefacts.
#include "app/contextobjects.h"
#include "app/services/util.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/drawingsegment.h"
#include "project/storage/projectmanager.h"
#include "views/quickcanvasview.h"

#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/dialogdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/privatemounts.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOpenMs = 30000;
constexpr int kExportMs = 180000;
const QString kProject = QStringLiteral("Sketch");
constexpr qint64 kFolderBytes = 256 * 1024 * 1024;
QString s_namespaceProblem;

using C = QuickCanvasView;

// Where a shape dragged from one point to another may paint.
enum Reach { InBox, Centred, AroundBox };

using KlzTest::desktopLayout;

QString layoutSuffix()
{
    return desktopLayout() ? QStringLiteral("-desktop") : QStringLiteral("-classic");
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Where two grabs of the same rectangle differ by more than a few levels.
struct Change
{
    int inside = 0;
    int outside = 0;
};

Change changeBetween(const QImage &before, const QImage &after, const QRect &where)
{
    Change change;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (channelDistance(before.pixel(x, y), after.pixel(x, y)) <= 8)
                continue;
            if (where.contains(x, y))
                ++change.inside;
            else
                ++change.outside;
        }
    }
    return change;
}

} // namespace

class TestDrawingMode : public QObject
{
    Q_OBJECT

public:
    TestDrawingMode(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void aNewDrawingOpensTheCanvasOverThePreview();
    void eachToolPaintsWhereDrawn_data();
    void eachToolPaintsWhereDrawn();
    void theRubberErasesWhatWasPainted_data();
    void theRubberErasesWhatWasPainted();
    void aTextAndAPictureArePlaced();
    void theSwatchsDropperTakesThePaintOffThePreview();
    void undoAndRedoInsideTheCanvas();
    void doneStoresThePictureAsOneUndoStep();
    void thePreviewAndTheExportShowTheSameDrawing();
    void cancellingChangesNothing();
    void aDrawingWhoseSegmentGoesEndsCleanly();
    void choicesComeBackInTheNextDrawing();
    void aDrawingThatCannotBeWrittenKeepsThePreviousOne();

private:
    QQuickItem *page() const;
    QObject *editor() const;
    QuickMainController *controller() const;
    QQuickItem *playbackView() const { return m_ui.find(QStringLiteral("playbackView")); }
    QuickCanvasView *canvas() const { return qobject_cast<QuickCanvasView *>(m_ui.find(QStringLiteral("canvasView"))); }
    ProjectManager *manager() const { return controller()->projectManager(); }
    DrawingSegment *lastDrawing() const;
    int undoSteps() const { return manager()->undoHistory().count(); }
    bool answerText(const QString &text, const QString &confirm);
    bool waitForNoHud() const;
    // The add-new button of the gutter, then "Self-Draw": the canvas opens on the new drawing.
    bool addDrawing();
    // The segment inspector's Done while it shows the drawing panels; the navigation bar's on the classic screen.
    QQuickItem *doneButton() const;
    bool done();
    bool cancel();
    // The shades around the preview have gone with the canvas.
    bool shadesGone() const;
    // The window's pixels over the canvas (or the preview, once the canvas has gone).
    QImage grabOver(QQuickItem *item) const;
    QRgb pixelAt(QQuickItem *item, QPointF local) const;
    // A press, moves every 40 ms (the pencil takes one every 33 ms) and a release through the canvas points given
    // as fractions of it.
    void stroke(const QList<QPointF> &fractions) const;
    QPointF scenePoint(QPointF fraction) const;
    // Scrolls what hides the item (its strip's scrolled line, or an item around that clips it: the desktop's
    // segment inspector scrolls its column) until it is wholly in view.
    bool scrollIntoView(QQuickItem *item, QQuickItem *line = nullptr);
    // Scrolls the strip until the button is in view and clicks it.
    bool clickIn(QQuickItem *strip, QQuickItem *button);
    bool clickTool(int cmdId);
    bool choosePaint(int mode);
    // Opens the swatch's popup on the plain colour and starts its grid's dropper: the popup, and the still picture
    // shown once it lies over the preview (null on failure).
    QObject *openPaintPopup() const;
    QQuickItem *startDropper(QObject *popup) const;
    // The desktop's segment inspector and one of its rows by contentId (null where none is made).
    QQuickItem *inspector() const { return m_ui.find(QStringLiteral("segmentInspectorView")); }
    QQuickItem *inspectorRow(int contentId) const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    QSize m_canvasSize;
};

void TestDrawingMode::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectCellNew"), 5000, page())));
    QVERIFY(answerText(kProject, QStringLiteral("Create")));
    // The new project's settings come once it has been made on disk, which a loaded machine may take a while for.
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("projectSettingsDone"), kOpenMs)));
    QVERIFY(QTest::qWaitFor([this] { return controller() != nullptr; }, kOpenMs));
    QVERIFY(m_ui.waitFor(QStringLiteral("videoView"), kOpenMs));
    QVERIFY(waitForNoHud());
    QVERIFY(KlzTest::putAwayTips(m_ui, 1500));
}

QQuickItem *TestDrawingMode::page() const
{
    return KlzTest::currentPage(m_ui);
}

QObject *TestDrawingMode::editor() const
{
    return KlzTest::openEditor(m_ui);
}

QuickMainController *TestDrawingMode::controller() const
{
    return KlzTest::editorController(m_ui);
}

DrawingSegment *TestDrawingMode::lastDrawing() const
{
    DrawingSegment *found = nullptr;
    for (int index = 0; index < manager()->segmentCount(); ++index)
        if (auto *drawing = dynamic_cast<DrawingSegment *>(manager()->segmentAt(index)))
            found = drawing;
    return found;
}

bool TestDrawingMode::answerText(const QString &text, const QString &confirm)
{
    QDialog *dialog = KlzTest::waitForDialog();
    if (!dialog)
        return false;
    if (auto *line = dialog->findChild<QLineEdit *>())
        line->setText(text);
    else if (auto *lines = dialog->findChild<QPlainTextEdit *>())
        lines->setPlainText(text);
    else
        return false;
    const bool clicked = KlzTest::clickButton(dialog, confirm);
    if (!QTest::qWaitFor([] { return !KlzTest::waitForDialog(0); }, 5000))
        return false;
    m_window->requestActivate();
    return clicked && QTest::qWaitForWindowActive(m_window);
}

bool TestDrawingMode::waitForNoHud() const
{
    QObject *wait = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    return QTest::qWaitFor([wait] { return !wait || !wait->property("visible").toBool(); }, kOpenMs);
}

bool TestDrawingMode::addDrawing()
{
    // The gutter shows once no segment is edited.
    if (!m_ui.find(QStringLiteral("gutterAreaScrollView")))
        m_ui.key(Qt::Key_Escape);
    QQuickItem *gutter = m_ui.waitFor(QStringLiteral("gutterAreaScrollView"));
    if (!gutter)
        return false;
    // The last button of the gutter adds a track.
    QQuickItem *addNew = nullptr;
    int highest = -1;
    std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
        const QString name = item->objectName();
        if (name.startsWith(QLatin1String("gutterButton-")) && item->isVisible()) {
            const int tag = name.mid(13).toInt();
            if (tag > highest) {
                highest = tag;
                addNew = item;
            }
        }
        for (QQuickItem *child : item->childItems())
            look(child);
    };
    look(gutter);
    if (!m_ui.click(addNew) || !m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand4")))) {
        qWarning("addDrawing: the gutter's add menu gave no drawing command");
        return false;
    }
    // The drawing mode opens once its full-size canvas is made, which a loaded machine takes seconds for.
    if (!m_ui.waitFor(QStringLiteral("canvasView"), 20000) || !m_ui.waitFor(QStringLiteral("drawingToolsView"))) {
        qWarning("addDrawing: the drawing mode did not open");
        return false;
    }
    return true;
}

QQuickItem *TestDrawingMode::doneButton() const
{
    return m_ui.find(desktopLayout() ? QStringLiteral("inspectorDoneButton") : QStringLiteral("naviDoneButton"));
}

QQuickItem *TestDrawingMode::inspectorRow(int contentId) const
{
    QVariant row;
    if (!inspector()
        || !QMetaObject::invokeMethod(inspector(), "rowOf", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, contentId)))
        return nullptr;
    return row.value<QQuickItem *>();
}

bool TestDrawingMode::done()
{
    QQuickItem *button = doneButton();
    return button && scrollIntoView(button) && m_ui.click(button) && m_ui.waitUntilGone(QStringLiteral("canvasView"))
           && shadesGone();
}

bool TestDrawingMode::shadesGone() const
{
    return m_ui.waitUntilGone(QStringLiteral("drawingMaskView"))
           && m_ui.waitUntilGone(QStringLiteral("drawingMaskViewOnEditArea"))
           && m_ui.waitUntilGone(QStringLiteral("drawingMaskViewOnMediaArea"));
}

bool TestDrawingMode::cancel()
{
    m_ui.key(Qt::Key_Escape);
    return m_ui.waitUntilGone(QStringLiteral("canvasView")) && shadesGone();
}

QImage TestDrawingMode::grabOver(QQuickItem *item) const
{
    QTest::qWait(120);
    const QImage image = m_window->grabWindow();
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return image.copy(QRectF(scene.topLeft() * ratio, scene.size() * ratio).toRect())
        .convertToFormat(QImage::Format_RGB32)
        .scaled(scene.size().toSize());
}

QRgb TestDrawingMode::pixelAt(QQuickItem *item, QPointF local) const
{
    const QImage picture = grabOver(item);
    return picture.pixel(qBound(0, int(local.x()), picture.width() - 1), qBound(0, int(local.y()), picture.height() - 1));
}

QPointF TestDrawingMode::scenePoint(QPointF fraction) const
{
    QQuickItem *view = canvas();
    return view->mapToScene(QPointF(view->width() * fraction.x(), view->height() * fraction.y()));
}

void TestDrawingMode::stroke(const QList<QPointF> &fractions) const
{
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint(fractions.first()).toPoint());
    for (int i = 1; i < fractions.size(); ++i) {
        // Through each leg in steps, as a hand moves.
        const QPointF from = scenePoint(fractions.at(i - 1)), to = scenePoint(fractions.at(i));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(m_window, (from + (to - from) * (step / 4.0)).toPoint(), 40);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint(fractions.last()).toPoint(), 40);
}

void TestDrawingMode::cleanup()
{
    // A case that failed with the classic screen's shape picker open leaves it closed: open, it hides the tuning strip
    // the next cases use. The shape button, chosen while the picker is open, closes it as it opened it.
    if (!m_ui.find(QStringLiteral("drawingShapeToolsView")))
        return;
    QVERIFY(clickIn(m_ui.find(QStringLiteral("drawingToolsView")), m_ui.find(QStringLiteral("drawingToolShape"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("drawingShapeToolsView")));
}

bool TestDrawingMode::scrollIntoView(QQuickItem *item, QQuickItem *line)
{
    const auto sceneRect = [](QQuickItem *of) { return of->mapRectToScene(QRectF(0, 0, of->width(), of->height())); };
    // The innermost item the item does not lie wholly in (the line, or an item around it that clips), or null.
    const auto hiding = [&] {
        const QRectF shown = sceneRect(item);
        if (line && !sceneRect(line).contains(shown))
            return line;
        for (QQuickItem *around = item->parentItem(); around; around = around->parentItem())
            if (around->clip() && !sceneRect(around).contains(shown))
                return around;
        return static_cast<QQuickItem *>(nullptr);
    };
    // Each hiding view is moved at once to where a user's scroll towards the item ends: the item just in view,
    // the view within its bounds (the tests here are about what the buttons do, not about scrolling).
    for (int turn = 0; turn < 4 && hiding(); ++turn) {
        QQuickItem *hider = hiding();
        QQuickItem *view = hider;
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        if (!view)
            break;
        const QRectF shown = sceneRect(hider);
        const QRectF wanted = sceneRect(item);
        const auto shift = [](qreal start, qreal end, qreal shownStart, qreal shownEnd) {
            if (start < shownStart)
                return start - shownStart;
            return end > shownEnd ? std::min(end - shownEnd, start - shownStart) : 0.0;
        };
        const auto scroll = [view](const char *position, const char *origin, const char *content, qreal size,
                                   qreal by) {
            const qreal lowest = view->property(origin).toReal();
            const qreal highest = lowest + std::max<qreal>(0, view->property(content).toReal() - size);
            view->setProperty(position, qBound(lowest, view->property(position).toReal() + by, highest));
        };
        scroll("contentX", "originX", "contentWidth", view->width(),
               shift(wanted.left(), wanted.right(), shown.left(), shown.right()));
        scroll("contentY", "originY", "contentHeight", view->height(),
               shift(wanted.top(), wanted.bottom(), shown.top(), shown.bottom()));
    }
    if (QQuickItem *still = hiding()) {
        qWarning() << item->objectName() << sceneRect(item) << "stays hidden by" << still << sceneRect(still);
        return false;
    }
    // A strip laid out anew (a panel still opening) moves its buttons again: the item is clicked once it stands
    // where it stood a frame before.
    QRectF last = sceneRect(item);
    for (int look = 0; look < 40; ++look) {
        m_ui.waitForNextFrame();
        const QRectF now = sceneRect(item);
        if (now == last)
            return !hiding();
        last = now;
    }
    return false;
}

bool TestDrawingMode::clickIn(QQuickItem *strip, QQuickItem *button)
{
    if (!strip || !button)
        return false;
    // The classic screen's strips are one line that scrolls: a button counts as in view inside its line, clear of
    // the indicators at the line's ends (a click on a button half under one lands on the indicator).
    QQuickItem *line = strip->findChild<QQuickItem *>(QStringLiteral("drawingToolsFlick"));
    if (!line || !scrollIntoView(button, line))
        return false;
    // The pointer comes to the button before it clicks, as a hand does: the tooltip of the button it rested on (the
    // shape button's lies over the shape picker) goes first, or the click would land on it.
    QTest::mouseMove(m_window, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QTest::qWait(20);
    return m_ui.click(button);
}

bool TestDrawingMode::clickTool(int cmdId)
{
    QQuickItem *strip = m_ui.find(QStringLiteral("drawingToolsView"));
    const QString name = QStringLiteral("drawingTool_%1").arg(cmdId);
    QQuickItem *button = m_ui.find(name);
    if (button && button->isVisible())
        return clickIn(strip, button);
    // The short strip of the classic screen: the shape button opens the picker once its shape is chosen.
    QQuickItem *shape = m_ui.find(QStringLiteral("drawingToolShape"));
    if (!shape || !clickIn(strip, shape))
        return false;
    QQuickItem *picker = m_ui.find(QStringLiteral("drawingShapeToolsView"));
    if (!(picker && picker->isVisible()) && !clickIn(strip, shape))
        return false;
    // The shape's button standing still in the picker is the picker standing still.
    QQuickItem *picked = m_ui.waitFor(name);
    picker = m_ui.find(QStringLiteral("drawingShapeToolsView"));
    return picker && picked && clickIn(picker, picked);
}

// The swatch's popup: a paint of the bar; for the plain colour a colour of the grid, for a pattern the first
// picture.
bool TestDrawingMode::choosePaint(int mode)
{
    if (!m_ui.click(m_ui.find(QStringLiteral("drawingColorView"))))
        return false;
    if (!m_ui.click(m_ui.waitFor(QStringLiteral("drawingMode%1").arg(mode))))
        return false;
    if (mode == 1 && !m_ui.click(m_ui.waitFor(QStringLiteral("paletteColor17"))))
        return false;
    if (mode == 2 && !m_ui.click(m_ui.waitFor(QStringLiteral("texture01"))))
        return false;
    if (mode >= 3)
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    return m_ui.waitUntilGone(QStringLiteral("popupDrawingModeViewBox"));
}

void TestDrawingMode::aNewDrawingOpensTheCanvasOverThePreview()
{
    const int steps = undoSteps();
    QVERIFY(addDrawing());
    QVERIFY(lastDrawing());
    QCOMPARE(undoSteps(), steps + 1);
    // The canvas lies over the preview, at the largest export size the machine handles.
    QQuickItem *video = m_ui.find(QStringLiteral("videoView"));
    const QRectF canvasRect = canvas()->mapRectToScene(QRectF(0, 0, canvas()->width(), canvas()->height()));
    const QRectF videoRect = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
    QVERIFY2(std::abs(canvasRect.left() - videoRect.left()) < 1 && std::abs(canvasRect.top() - videoRect.top()) < 1
                 && std::abs(canvasRect.width() - videoRect.width()) < 1.5,
             qPrintable(QStringLiteral("%1 %2").arg(canvasRect.width()).arg(videoRect.width())));
    m_canvasSize = canvas()->getCanvasSize();
    const QSize video720 = controller()->videoSizeForExport(QuickMainController::MOVIE_EXPORT_RESOLUTION_720P);
    QVERIFY(m_canvasSize.width() >= video720.width() && m_canvasSize.height() >= video720.height());
    QVERIFY(m_ui.find(QStringLiteral("drawingColorView")));
    QVERIFY(m_ui.find(QStringLiteral("drawingTuningView")));
    QVERIFY(m_ui.grab(QStringLiteral("drawing-opened") + layoutSuffix()));
    // A dark shade lies over what surrounds the preview: the classic dashboard under the panels; the desktop's
    // timeline and media area.
    const QStringList shades = desktopLayout() ? QStringList{QStringLiteral("drawingMaskViewOnEditArea"),
                                                             QStringLiteral("drawingMaskViewOnMediaArea")}
                                               : QStringList{QStringLiteral("drawingMaskView")};
    for (const QString &name : shades) {
        QQuickItem *shade = m_ui.find(name);
        QVERIFY2(shade, qPrintable(name));
        QCOMPARE(shade->property("color").value<QColor>(), QColor(QStringLiteral("#C0404040")));
        QVERIFY2(shade->width() > 0 && shade->height() > 0, qPrintable(name));
    }
    if (!desktopLayout())
        return;
    QQuickItem *timeline = m_ui.find(QStringLiteral("editAreaView"));
    QQuickItem *timelineShade = m_ui.find(QStringLiteral("drawingMaskViewOnEditArea"));
    QCOMPARE(timelineShade->mapRectToScene(timelineShade->boundingRect()),
             timeline->mapRectToScene(timeline->boundingRect()));
    // The desktop's panels are the segment inspector's self-draw row, under its "Drawing..." Done; the drawing's
    // own rows step aside, and every tool shows at once, the shapes included.
    QQuickItem *selfDraw = inspectorRow(230);
    QVERIFY(selfDraw && selfDraw->isVisible());
    QCOMPARE(m_ui.find(QStringLiteral("drawingToolsView")), m_ui.find(QStringLiteral("drawingToolsView"), selfDraw));
    QCOMPARE(m_ui.find(QStringLiteral("drawingColorView")), m_ui.find(QStringLiteral("drawingColorView"), selfDraw));
    QVERIFY(m_ui.find(QStringLiteral("inspectorDoneButton"), inspector()));
    QVERIFY(!inspectorRow(60)->isVisible());
    for (const int shape : {C::COMMAND_ID_CANVAS_TOOL_LINE, C::COMMAND_ID_CANVAS_TOOL_RECT2,
                            C::COMMAND_ID_CANVAS_TOOL_HEART2})
        QVERIFY(m_ui.find(QStringLiteral("drawingTool_%1").arg(shape), selfDraw));
    QVERIFY(!m_ui.find(QStringLiteral("drawingToolShape")));
}

void TestDrawingMode::eachToolPaintsWhereDrawn_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("paint");
    QTest::addColumn<int>("reach");
    // Pencil and spray strokes run along a line; the shapes are dragged across their box, or from their centre;
    // the heart lies along the drag, its lobes around the start reaching past it.
    QTest::newRow("pencil") << int(C::COMMAND_ID_CANVAS_TOOL_PENCIL) << 1 << int(InBox);
    QTest::newRow("spray") << int(C::COMMAND_ID_CANVAS_TOOL_SPRAY) << 1 << int(InBox);
    QTest::newRow("pattern fill") << int(C::COMMAND_ID_CANVAS_TOOL_RECT2) << 2 << int(InBox);
    QTest::newRow("linear gradient") << int(C::COMMAND_ID_CANVAS_TOOL_ELLIPSE2) << 3 << int(InBox);
    QTest::newRow("radial gradient") << int(C::COMMAND_ID_CANVAS_TOOL_PENCIL) << 4 << int(InBox);
    const QList<int> centred{C::COMMAND_ID_CANVAS_TOOL_TRIANGLE1, C::COMMAND_ID_CANVAS_TOOL_TRIANGLE2,
                             C::COMMAND_ID_CANVAS_TOOL_PENTAGRAM1, C::COMMAND_ID_CANVAS_TOOL_PENTAGRAM2,
                             C::COMMAND_ID_CANVAS_TOOL_PENTAGON1, C::COMMAND_ID_CANVAS_TOOL_PENTAGON2};
    const QList<QPair<const char *, int>> shapes{
        {"line", C::COMMAND_ID_CANVAS_TOOL_LINE},           {"dashed line", C::COMMAND_ID_CANVAS_TOOL_DASHED_LINE},
        {"dotted line", C::COMMAND_ID_CANVAS_TOOL_DOT_LINE}, {"arrow", C::COMMAND_ID_CANVAS_TOOL_ARROW_LINE},
        {"rect", C::COMMAND_ID_CANVAS_TOOL_RECT1},           {"round rect", C::COMMAND_ID_CANVAS_TOOL_ROUNDRECT1},
        {"filled round rect", C::COMMAND_ID_CANVAS_TOOL_ROUNDRECT2},
        {"circle", C::COMMAND_ID_CANVAS_TOOL_CIRCLE1},       {"filled circle", C::COMMAND_ID_CANVAS_TOOL_CIRCLE2},
        {"ellipse", C::COMMAND_ID_CANVAS_TOOL_ELLIPSE1},     {"triangle", C::COMMAND_ID_CANVAS_TOOL_TRIANGLE1},
        {"filled triangle", C::COMMAND_ID_CANVAS_TOOL_TRIANGLE2}, {"rhombus", C::COMMAND_ID_CANVAS_TOOL_RHOMBUS1},
        {"filled rhombus", C::COMMAND_ID_CANVAS_TOOL_RHOMBUS2}, {"pentagram", C::COMMAND_ID_CANVAS_TOOL_PENTAGRAM1},
        {"filled pentagram", C::COMMAND_ID_CANVAS_TOOL_PENTAGRAM2}, {"pentagon", C::COMMAND_ID_CANVAS_TOOL_PENTAGON1},
        {"filled pentagon", C::COMMAND_ID_CANVAS_TOOL_PENTAGON2}, {"heart", C::COMMAND_ID_CANVAS_TOOL_HEART1},
        {"filled heart", C::COMMAND_ID_CANVAS_TOOL_HEART2}};
    for (const auto &shape : shapes)
        QTest::newRow(shape.first) << shape.second << 1
                                   << int(centred.contains(shape.second) ? Centred
                                          : shape.second >= C::COMMAND_ID_CANVAS_TOOL_HEART1 ? AroundBox : InBox);
}

void TestDrawingMode::eachToolPaintsWhereDrawn()
{
    QFETCH(int, tool);
    QFETCH(int, paint);
    QFETCH(int, reach);
    QVERIFY(canvas());
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    // The plain blue of the row before is kept as it is: choosing it again in the popup would change nothing.
    const bool plainBlue = m_ui.find(QStringLiteral("drawingColorView"))->property("mode").toInt() == 1
                           && canvas()->color() == QColor(0, 0, 255);
    if (paint != 1 || !plainBlue)
        QVERIFY(choosePaint(paint));
    QVERIFY(clickTool(tool));
    QTRY_COMPARE(m_ui.find(QStringLiteral("drawingToolsView"))->property("selectedCmdId").toInt(), tool);
    const QImage before = grabOver(canvas());
    const bool alongALine = tool == C::COMMAND_ID_CANVAS_TOOL_PENCIL || tool == C::COMMAND_ID_CANVAS_TOOL_SPRAY;
    if (alongALine)
        stroke({QPointF(0.3, 0.5), QPointF(0.45, 0.5), QPointF(0.6, 0.5)});
    else
        stroke({QPointF(0.3, 0.35), QPointF(0.6, 0.65)});
    const QImage after = grabOver(canvas());
    // Within the gesture's box (a centred shape's reaches as far on the other side of its centre) grown by the
    // line's width (30 canvas pixels) and a spray's scatter.
    const double margin = canvas()->width() * (alongALine ? 60.0 : 30.0) / canvas()->getCanvasSize().width() + 3;
    const QPointF start(0.3 * after.width(), 0.35 * after.height()), end(0.6 * after.width(), 0.65 * after.height());
    const double radius = std::hypot(end.x() - start.x(), end.y() - start.y());
    const QPointF middle = (start + end) / 2;
    const QRectF box = reach == Centred     ? QRectF(start - QPointF(radius, radius), start + QPointF(radius, radius))
                       : reach == AroundBox ? QRectF(middle - QPointF(radius, radius), middle + QPointF(radius, radius))
                                            : QRectF(start, end);
    const Change change = changeBetween(before, after, box.adjusted(-margin, -margin, margin, margin).toAlignedRect());
    // The canvas as it was checked, kept as the case's picture.
    QVERIFY(after.save(QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("drawing-%1%2.png")
                                         .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'),
                                              layoutSuffix()))));
    QVERIFY2(change.inside > 30 && change.outside == 0,
             qPrintable(QStringLiteral("%1 inside, %2 outside").arg(change.inside).arg(change.outside)));
    if (tool == C::COMMAND_ID_CANVAS_TOOL_PENCIL && paint == 1) {
        // The chosen blue at the stroke; where the line is under two points wide (a phone's preview of a large
        // canvas) it is blended with the black behind it, the blue alone.
        const QPoint onStroke(int(0.45 * after.width()), int(0.5 * after.height()));
        QRgb seen = after.pixel(onStroke);
        for (int dy = -2; dy <= 2; ++dy)
            if (qBlue(after.pixel(onStroke + QPoint(0, dy))) > qBlue(seen))
                seen = after.pixel(onStroke + QPoint(0, dy));
        const double shownWidth = canvas()->lineWidth() * canvas()->width() / canvas()->getCanvasSize().width();
        if (shownWidth >= 2)
            QVERIFY2(channelDistance(seen, qRgb(0, 0, 255)) <= 6, qPrintable(QString::number(seen, 16)));
        else
            QVERIFY2(qRed(seen) <= 6 && qGreen(seen) <= 6 && qBlue(seen) >= 40, qPrintable(QString::number(seen, 16)));
    }
}

void TestDrawingMode::theRubberErasesWhatWasPainted_data()
{
    QTest::addColumn<int>("paint");
    QTest::newRow("colour") << 1;
    QTest::newRow("pattern") << 2;
    QTest::newRow("linear gradient") << 3;
    QTest::newRow("radial gradient") << 4;
}

// Whatever the pencil painted with, the rubber clears all of it: a pattern or a gradient chosen before does not
// thin it.
void TestDrawingMode::theRubberErasesWhatWasPainted()
{
    QFETCH(int, paint);
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    QVERIFY(choosePaint(paint));
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_PENCIL));
    const QImage blank = grabOver(canvas());
    const QList<QPointF> line{QPointF(0.2, 0.5), QPointF(0.5, 0.5), QPointF(0.8, 0.5)};
    // The most changed pixel across the line at its middle and at two points between the middle and its ends: a
    // line under two points wide (a large canvas on a small preview) lies between pixel rows, blended with the
    // black behind it.
    const auto changeAcrossTheLine = [&blank](const QImage &shown) {
        int most = 0;
        for (const double along : {0.35, 0.5, 0.65})
            for (int dy = -2; dy <= 2; ++dy) {
                const QPoint at(int(along * blank.width()), blank.height() / 2 + dy);
                most = std::max(most, channelDistance(shown.pixel(at), blank.pixel(at)));
            }
        return most;
    };
    stroke(line);
    const double shownWidth = canvas()->lineWidth() * canvas()->width() / canvas()->getCanvasSize().width();
    const int painted = changeAcrossTheLine(grabOver(canvas()));
    QVERIFY2(painted > (shownWidth >= 2 ? 100 : 40), qPrintable(QString::number(painted)));
    // The switch takes the rubber (the swatch hollow); the same stroke takes the paint away.
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER));
    QCOMPARE(m_ui.find(QStringLiteral("drawingColorView"))->property("mode").toInt(), 0);
    stroke(line);
    const int left = changeAcrossTheLine(grabOver(canvas()));
    QVERIFY2(left <= 8, qPrintable(QString::number(left)));
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER));
    QCOMPARE(m_ui.find(QStringLiteral("drawingColorView"))->property("mode").toInt(), paint);
}

void TestDrawingMode::aTextAndAPictureArePlaced()
{
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    QVERIFY(choosePaint(1));
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_TEXT));
    QVERIFY(m_ui.find(QStringLiteral("drawingTuningEditText")));
    const QImage blank = grabOver(canvas());
    // A press on the canvas asks for the text; it shows at once and goes onto the picture with the done button.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint(QPointF(0.5, 0.5)).toPoint());
    QVERIFY(answerText(QStringLiteral("Hello"), QStringLiteral("OK")));
    QTRY_VERIFY(m_ui.find(QStringLiteral("drawingTuningTextDone"))->isEnabled());
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("drawingTuningTextDone"))));
    const QImage texted = grabOver(canvas());
    const Change text = changeBetween(blank, texted, QRect(QPoint(0, 0), blank.size()));
    QVERIFY2(text.inside > 50, qPrintable(QString::number(text.inside)));

    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_PICTURE));
    const QString picture = KlzTest::fixturePath(QStringLiteral("still_red.png"));
    // The file dialog starts in the Pictures folder, or in the home folder while the user has none (not in the
    // working folder).
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(!QFileInfo::exists(pictures));
    QString startedIn;
    KlzTest::whenDialogShows([&startedIn](QDialog *dialog) {
        QVERIFY(qobject_cast<QFileDialog *>(dialog));
        startedIn = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
        dialog->reject();
    }, 10000);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("drawingTuningOpenPicture"))));
    QTRY_VERIFY_WITH_TIMEOUT(!startedIn.isEmpty(), 10000);
    QCOMPARE(QDir(startedIn).canonicalPath(), QDir::home().canonicalPath());
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(QDir().mkpath(pictures));
    startedIn.clear();
    KlzTest::whenDialogShows([picture, &startedIn](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(qobject_cast<QFileDialog *>(dialog) && edit);
        startedIn = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
        QTest::qWait(200);
        edit->setText(picture);
        QTest::keyClick(edit, Qt::Key_Return);
    }, 10000);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("drawingTuningOpenPicture"))));
    QTRY_VERIFY_WITH_TIMEOUT(m_ui.find(QStringLiteral("drawingTuningPictureDone"))
                                 && m_ui.find(QStringLiteral("drawingTuningPictureDone"))->isEnabled(), 10000);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("drawingTuningPictureDone"))));
    QCOMPARE(QDir(startedIn).canonicalPath(), QDir(pictures).canonicalPath());
    // The picked picture went through the canvas's own file in the cache.
    QVERIFY(QFileInfo::exists(QDir(Util::cacheDirectory()).filePath(QStringLiteral("canvasInsertPicture"))));
    // The red picture lies fitted in the middle of the canvas.
    const QRgb centre = pixelAt(canvas(), QPointF(canvas()->width() * 0.5, canvas()->height() * 0.5));
    QVERIFY2(channelDistance(centre, qRgb(255, 0, 0)) <= 6, qPrintable(QString::number(centre, 16)));
    QVERIFY(m_ui.grab(QStringLiteral("drawing-text-picture") + layoutSuffix()));
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_PENCIL));
}

QObject *TestDrawingMode::openPaintPopup() const
{
    if (!m_ui.click(m_ui.find(QStringLiteral("drawingColorView")))
        || !m_ui.click(m_ui.waitFor(QStringLiteral("drawingMode1"))))
        return nullptr;
    return m_ui.findObject(QStringLiteral("popupDrawingModeViewBox"), m_window);
}

QQuickItem *TestDrawingMode::startDropper(QObject *popup) const
{
    if (!popup || !m_ui.click(m_ui.waitFor(QStringLiteral("colorDropperButton"))))
        return nullptr;
    QQuickItem *picture = m_ui.waitFor(QStringLiteral("colorPickingPicture"));
    if (!picture)
        return nullptr;
    return KlzTest::liesOver(picture, playbackView()) ? picture : nullptr;
}

// The swatch's popup offers its grid's dropper over the preview as it shows (the red picture placed on the drawing
// in its middle): while the dropper picks, the popup's content and background hide, and its picture takes the
// pointer even where the hidden popup stood. Escape, or a press beside the picture, closes the popup with nothing
// chosen, the press never reaching the drawing; a drag on the picture makes the colour under the dropper the paint: the swatch's, the
// canvas's, and that of the next stroke. The popup opens again afterwards as before.
void TestDrawingMode::theSwatchsDropperTakesThePaintOffThePreview()
{
    QQuickItem *swatch = m_ui.find(QStringLiteral("drawingColorView"));
    QVERIFY(swatch);
    const auto swatchColour = [swatch] {
        QColor colour;
        QMetaObject::invokeMethod(swatch, "getColor", Q_RETURN_ARG(QColor, colour));
        return colour;
    };
    const QColor blue = swatchColour();
    QCOMPARE(blue, QColor(0, 0, 255));
    QCOMPARE(canvas()->color(), blue);
    QQuickItem *toolsView = m_ui.find(QStringLiteral("drawingToolsView"));
    const int tool = toolsView->property("selectedCmdId").toInt();

    // Picking hides the popup, still open.
    QObject *popup = openPaintPopup();
    QVERIFY(popup);
    QQuickItem *picture = startDropper(popup);
    QVERIFY(picture);
    auto *background = qvariant_cast<QQuickItem *>(popup->property("background"));
    QVERIFY(background);
    QTRY_VERIFY(!m_ui.find(QStringLiteral("drawingModeBar")));
    QVERIFY(!m_ui.find(QStringLiteral("drawingModeColorGrid")));
    QVERIFY(!background->isVisible());
    QVERIFY(popup->property("opened").toBool());
    QVERIFY(m_ui.grab(QStringLiteral("drawing-dropper") + layoutSuffix()));
    // Escape closes the popup, the drawing still open.
    m_ui.key(Qt::Key_Escape);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("colorPickingPicture")));
    QTRY_VERIFY(!m_ui.findObject(QStringLiteral("popupDrawingModeViewBox"), m_window));
    QVERIFY(m_ui.waitForNextFrame());
    QVERIFY(canvas() && m_ui.find(QStringLiteral("drawingToolsView")));
    QCOMPARE(swatchColour(), blue);

    popup = openPaintPopup();
    QVERIFY(popup);
    picture = startDropper(popup);
    QVERIFY(picture);
    // A press beside the picture and away from where the popup stood (a shade that passes its presses to the
    // canvas, where there is one clear of both) closes the popup, choosing nothing and painting nothing.
    auto *popupItem = qvariant_cast<QQuickItem *>(popup->property("contentItem"))->parentItem();
    const QRectF popupRect = popupItem->mapRectToScene(popupItem->boundingRect());
    const QRectF pictureRect = picture->mapRectToScene(picture->boundingRect());
    QPointF beside(2, 2);
    const QString shadeName = desktopLayout() ? QStringLiteral("drawingMaskViewOnEditArea")
                                              : QStringLiteral("drawingMaskView");
    if (QQuickItem *shade = m_ui.find(shadeName)) {
        const QRectF shadeRect = shade->mapRectToScene(shade->boundingRect());
        for (double fy = 0.9; fy > 0.05; fy -= 0.1) {
            const QPointF at(shadeRect.left() + shadeRect.width() * 0.9, shadeRect.top() + shadeRect.height() * fy);
            if (!popupRect.contains(at) && !pictureRect.contains(at)) {
                beside = at;
                break;
            }
        }
    }
    QVERIFY(!popupRect.contains(beside) && !pictureRect.contains(beside));
    const QPixmap drawn = canvas()->canvasImage();
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, beside.toPoint());
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("colorPickingPicture")));
    QTRY_VERIFY(!m_ui.findObject(QStringLiteral("popupDrawingModeViewBox"), m_window));
    QCOMPARE(swatchColour(), blue);
    QCOMPARE(canvas()->color(), blue);
    QCOMPARE(canvas()->canvasImage().toImage(), drawn.toImage());
    QCOMPARE(toolsView->property("selectedCmdId").toInt(), tool);

    // The drag on the picture, ending on the red picture in the middle, whether or not the hidden popup stood there.
    popup = openPaintPopup();
    QVERIFY(popup);
    QVERIFY(m_ui.find(QStringLiteral("drawingModeBar")));
    picture = startDropper(popup);
    QVERIFY(picture);
    const QPointF middle = picture->mapToScene(QPointF(picture->width() * 0.5, picture->height() * 0.5));
    m_ui.drag(middle + QPointF(-15, -10), middle);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("colorPickingPicture")));
    QTRY_VERIFY(!m_ui.findObject(QStringLiteral("popupDrawingModeViewBox"), m_window));
    const QColor picked = swatchColour();
    QVERIFY2(channelDistance(picked.rgb(), qRgb(255, 0, 0)) <= 2, qPrintable(picked.name()));
    QCOMPARE(canvas()->color(), picked);
    QCOMPARE(canvas()->canvasImage().toImage(), drawn.toImage());

    // The next stroke, on a cleared canvas, is painted in it.
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_PENCIL));
    stroke({QPointF(0.2, 0.5), QPointF(0.5, 0.5), QPointF(0.8, 0.5)});
    // The most opaque pixel across the line at the canvas's middle: the pointer's whole window points lie a few
    // canvas pixels apart.
    const QImage painted = canvas()->canvasImage().toImage();
    const int reach = int(std::ceil(double(painted.width()) / canvas()->width())) + 2;
    QRgb onStroke = 0;
    for (int dy = -reach; dy <= reach; ++dy) {
        const QRgb seen = painted.pixel(painted.width() / 2, painted.height() / 2 + dy);
        if (qAlpha(seen) > qAlpha(onStroke))
            onStroke = seen;
    }
    QVERIFY2(qAlpha(onStroke) == 255 && channelDistance(onStroke, picked.rgb()) <= 2,
             qPrintable(QString::number(onStroke, 16)));

    // The popup opens as before, on the picked colour, and its palette still chooses.
    popup = openPaintPopup();
    QVERIFY(popup);
    background = qvariant_cast<QQuickItem *>(popup->property("background"));
    QVERIFY(m_ui.find(QStringLiteral("drawingModeBar")) && background && background->isVisible());
    QCOMPARE(popup->property("color").value<QColor>(), picked);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("paletteColor17"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("popupDrawingModeViewBox")));
    QCOMPARE(swatchColour(), blue);
    QCOMPARE(canvas()->color(), blue);
}

void TestDrawingMode::undoAndRedoInsideTheCanvas()
{
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    const QImage blank = grabOver(canvas());
    stroke({QPointF(0.2, 0.3), QPointF(0.7, 0.3)});
    const QImage painted = grabOver(canvas());
    QVERIFY(changeBetween(blank, painted, QRect()).outside > 30);
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_UNDO));
    QTRY_VERIFY(changeBetween(blank, grabOver(canvas()), QRect()).outside == 0);
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_REDO));
    QTRY_VERIFY(changeBetween(painted, grabOver(canvas()), QRect()).outside == 0);

    // The keys do what the canvas's undo does: Ctrl+Z takes the stroke back and Ctrl+Shift+Z brings it again, the
    // project's history and the drawing being painted left alone.
    const int position = manager()->undoHistory().position();
    DrawingSegment *drawing = lastDrawing();
    const int segments = manager()->segmentCount();
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(changeBetween(blank, grabOver(canvas()), QRect()).outside == 0);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(changeBetween(painted, grabOver(canvas()), QRect()).outside == 0);
    QCOMPARE(manager()->undoHistory().position(), position);
    QCOMPARE(manager()->segmentCount(), segments);
    QCOMPARE(lastDrawing(), drawing);
    QVERIFY(canvas() && m_ui.find(QStringLiteral("drawingToolsView")));
}

void TestDrawingMode::doneStoresThePictureAsOneUndoStep()
{
    DrawingSegment *drawing = lastDrawing();
    const QString previousFile = drawing->filePath();
    const int steps = undoSteps();
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_CLEAR));
    // A wide line (a fifth of the slider: some 64 canvas pixels).
    QQuickItem *slider = m_ui.find(QStringLiteral("drawingTuningLineWidthSlider"));
    QVERIFY(m_ui.click(slider, QPointF(slider->width() * 0.2, slider->height() / 2)));
    QTRY_VERIFY(canvas()->lineWidth() > 40);
    stroke({QPointF(0.25, 0.5), QPointF(0.75, 0.5)});
    QVERIFY(done());
    QCOMPARE(undoSteps(), steps + 1);
    if (desktopLayout()) {
        // The inspector shows the drawing's rows again, its panels put away.
        QVERIFY(!inspectorRow(230)->isVisible());
        QVERIFY(inspectorRow(60)->isVisible());
    }
    QVERIFY(drawing->filePath() != previousFile);
    QVERIFY(QFileInfo::exists(previousFile));
    const QImage stored = drawing->drawingImage();
    QCOMPARE(stored.size(), m_canvasSize);
    QCOMPARE(qAlpha(stored.pixel(m_canvasSize.width() / 2, m_canvasSize.height() / 2)), 255);
    QCOMPARE(qAlpha(stored.pixel(m_canvasSize.width() / 2, m_canvasSize.height() / 10)), 0);

    // The project's undo takes the whole drawing back, the redo brings it again.
    controller()->undoRedo(true);
    QTRY_COMPARE(lastDrawing()->filePath(), previousFile);
    controller()->undoRedo(false);
    QTRY_VERIFY(lastDrawing()->filePath() != previousFile);
}

void TestDrawingMode::thePreviewAndTheExportShowTheSameDrawing()
{
    QQuickItem *video = m_ui.find(QStringLiteral("videoView"));
    // Left of the middle, where the transform frame around the edited drawing puts its centre handle.
    const QPointF onStroke(video->width() * 0.4, video->height() * 0.5);
    const QPointF away(video->width() * 0.4, video->height() * 0.15);
    // The stroke's middle, the bluest pixel a few points above or below the centre.
    const auto strokePixel = [this, video, onStroke] {
        const QImage picture = grabOver(video);
        QRgb best = picture.pixel(onStroke.toPoint());
        for (int dy = -4; dy <= 4; ++dy) {
            const QRgb seen = picture.pixel(onStroke.toPoint() + QPoint(0, dy));
            if (channelDistance(seen, qRgb(0, 0, 255)) < channelDistance(best, qRgb(0, 0, 255)))
                best = seen;
        }
        return best;
    };
    QTRY_VERIFY_WITH_TIMEOUT(channelDistance(strokePixel(), qRgb(0, 0, 255)) <= 6, 5000);
    const QRgb previewStroke = strokePixel();
    const QRgb previewAway = pixelAt(video, away);
    QVERIFY(m_ui.grab(QStringLiteral("drawing-preview") + layoutSuffix()));

    const bool clicked = desktopLayout() ? m_ui.click(m_ui.find(QStringLiteral("previewShareButton")))
                                         : m_ui.click(m_ui.find(QStringLiteral("naviShareButton")));
    QVERIFY(clicked);
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("exportStartButton"))));
    QObject *popup = m_ui.findObject(QStringLiteral("popupMovieExportingViewBox"), m_window);
    QVERIFY(popup);
    QVERIFY(m_ui.waitFor(QStringLiteral("exportDoneButton"), kExportMs));
    const QString movie = popup->property("previewVideoFile").toString();
    QVERIFY(QFileInfo(movie).isFile());
    const QVector<QImage> frames = decodeMovieFrames(movie, 1920, 1080, 1);
    QVERIFY(!frames.isEmpty());
    QRgb exportedStroke = frames.first().pixel(768, 540);
    for (int dy = -12; dy <= 12; ++dy) {
        const QRgb seen = frames.first().pixel(768, 540 + dy);
        if (channelDistance(seen, qRgb(0, 0, 255)) < channelDistance(exportedStroke, qRgb(0, 0, 255)))
            exportedStroke = seen;
    }
    const QRgb exportedAway = frames.first().pixel(768, 160);
    // Within one level, but for the encoder's rounding of a pure blue.
    QVERIFY2(channelDistance(exportedStroke, previewStroke) <= 12,
             qPrintable(QStringLiteral("%1 %2").arg(exportedStroke, 0, 16).arg(previewStroke, 0, 16)));
    QVERIFY(channelDistance(exportedAway, previewAway) <= 12);
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("exportDoneButton"))));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("exportDoneButton")));
}

void TestDrawingMode::cancellingChangesNothing()
{
    DrawingSegment *drawing = lastDrawing();
    const QString file = drawing->filePath();
    const QByteArray content = [&file] { QFile f(file); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
    const int steps = undoSteps();
    // The drawing opens again (the screens' edit command on the segment being edited), is painted over and left
    // with Escape.
    QVERIFY(QMetaObject::invokeMethod(playbackView(), "segmentEditingEditDrawing"));
    QVERIFY(m_ui.waitFor(QStringLiteral("canvasView")));
    stroke({QPointF(0.2, 0.2), QPointF(0.8, 0.8)});
    QVERIFY(cancel());
    QCOMPARE(drawing->filePath(), file);
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), content);
    QCOMPARE(undoSteps(), steps);
}

// A drawing whose segment goes while it is painted (the project's undo from outside the screen: the editor probe's)
// ends as Escape ends it: canvas, panels and shades gone, no script error; the editor goes on and a new drawing
// opens.
void TestDrawingMode::aDrawingWhoseSegmentGoesEndsCleanly()
{
    static QStringList errors;
    static QtMessageHandler previous = nullptr;
    errors.clear();
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message.contains(QLatin1String("Error")))
            errors.append(message);
        previous(type, context, message);
    });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    const int segments = manager()->segmentCount();
    QVERIFY(addDrawing());
    QTRY_COMPARE(manager()->segmentCount(), segments + 1);
    stroke({QPointF(0.3, 0.3), QPointF(0.6, 0.6)});
    controller()->undoRedo(true);
    QTRY_COMPARE(manager()->segmentCount(), segments);
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("canvasView")));
    QVERIFY(m_ui.waitUntilGone(QStringLiteral("drawingToolsView")));
    QVERIFY(shadesGone());
    QTRY_COMPARE(playbackView()->property("editingMode").toInt(), 0);
    QVERIFY(addDrawing());
    QVERIFY(cancel());
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestDrawingMode::choicesComeBackInTheNextDrawing()
{
    QVERIFY(addDrawing());
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_SPRAY));
    QVERIFY(choosePaint(2));
    QQuickItem *tuning = m_ui.find(QStringLiteral("drawingTuningView"));
    const double width = tuning->property("lineWidth").toDouble();
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("drawingTuningLineWidthIncrease"))));
    QTRY_VERIFY(tuning->property("lineWidth").toDouble() > width);
    const double chosenWidth = tuning->property("lineWidth").toDouble();
    QVERIFY(done());

    QVERIFY(addDrawing());
    QCOMPARE(canvas()->currentShapeKind(), int(C::COMMAND_ID_CANVAS_TOOL_SPRAY));
    QCOMPARE(m_ui.find(QStringLiteral("drawingColorView"))->property("mode").toInt(), 2);
    QVERIFY(!canvas()->patternImage().isNull());
    QCOMPARE(m_ui.find(QStringLiteral("drawingTuningView"))->property("lineWidth").toDouble(), chosenWidth);
    QCOMPARE(double(canvas()->lineWidth()), chosenWidth);
    QVERIFY(clickTool(C::COMMAND_ID_CANVAS_TOOL_PENCIL));
    QVERIFY(choosePaint(1));
}

void TestDrawingMode::aDrawingThatCannotBeWrittenKeepsThePreviousOne()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    // The project's folder becomes a file system of its own with the same files, then read-only.
    const QString directory = ProjectManager::projectDirectory(kProject, QString());
    QTemporaryDir copy;
    QVERIFY(Util::copyDirectory(directory, copy.path(), true));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kFolderBytes, &why), qPrintable(why));
    QVERIFY(Util::copyDirectory(copy.path(), directory, true));
    QVERIFY2(KlzTest::remountTmpfs(directory, kFolderBytes, true, &why), qPrintable(why));

    DrawingSegment *drawing = lastDrawing();
    QVERIFY(drawing && canvas());
    const QString file = drawing->filePath();
    const int steps = undoSteps();
    stroke({QPointF(0.3, 0.3), QPointF(0.7, 0.7)});
    const QImage painted = grabOver(canvas());
    QVERIFY(doneButton() && scrollIntoView(doneButton()));
    QVERIFY(m_ui.click(doneButton()));
    QDialog *alert = KlzTest::waitForDialog();
    QVERIFY(alert);
    QStringList texts;
    for (const QLabel *label : alert->findChildren<QLabel *>())
        texts << label->text();
    QVERIFY2(texts.join(QLatin1Char(' ')).contains(QStringLiteral("could not be saved")), qPrintable(texts.join('|')));
    QVERIFY(KlzTest::clickButton(alert, QStringLiteral("OK")));
    QVERIFY(QTest::qWaitFor([] { return !KlzTest::waitForDialog(0); }, 5000));
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Still drawing, the painting as it was; the segment and the history as they were.
    QVERIFY(canvas());
    QCOMPARE(changeBetween(painted, grabOver(canvas()), QRect()).outside, 0);
    QCOMPARE(drawing->filePath(), file);
    QCOMPARE(undoSteps(), steps);
    // Once the folder is writable again, Done stores it.
    QVERIFY2(KlzTest::remountTmpfs(directory, kFolderBytes, false, &why), qPrintable(why));
    QVERIFY(done());
    QVERIFY(drawing->filePath() != file);
    QCOMPARE(undoSteps(), steps + 1);
}

static int runTests(int argc, char *argv[])
{
    // Before any thread exists.
    if (!KlzTest::enterPrivateMountNamespace(&s_namespaceProblem) && s_namespaceProblem.isEmpty())
        s_namespaceProblem = QStringLiteral("unknown");
    ShellStartUp startUp(argv[0]);
    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(startUp.application(), objects, engine, rootDocumentUrl());
    TestDrawingMode test(window, &objects);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_drawingmode.moc"
