// Editing on the preview in the real application window, as a user meets it: a project with a picture of four
// coloured quadrants and a title opens into the editor, a double-click on the picture's segment starts editing it
// and shows the transform frame, and synthetic mouse, wheel and key events on the frame move the picture, turn it
// (snapping to 45 degrees, with its guide drawn), stretch it, scale it, drag a corner in four-point mode and nudge
// it. After each gesture there is exactly one new undo step, and the segment's stored values, the engine's (as the
// editor probe dumps them) and a grab of the preview agree: the picture's corners lie where the frame says, within
// a pixel or two. Then cropping with feathering (the preview shows the kept part and its soft edge; cancelling
// changes nothing), the colour dropper over the preview (each quadrant's colour within one level), and text typed
// on the preview reaching the title segment and the engine's picture; the crop and the typed text are checked again
// on a frame of an exported movie, read back with FFmpeg. The dropper's colour lands in the border, shadow, chroma key
// and text colour through the inspector's rows. The body is moved once more with the media explorer open beside a
// narrower preview, which it leaves uncovered. While the picture is cropped or the title typed, the undo keys do
// nothing (the screen's undo is off), and when either's segment goes under the mode (an undo from outside the
// screen) the mode ends cleanly; these last cases run in the classic layout too (a phone).
//
// The grabs (preview-*.png) land beside the executable as build artefacts.
#include "app/application.h"
#include "app/contextobjects.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "views/quicktransformview.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/editorlookup.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/scripterrorwatch.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/mediadecode.h"
#include "tools/editorprobe/probedump.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QPointer>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kExportMs = 180000;
constexpr double kPi = 3.14159265358979323846;
const QString kProject = QStringLiteral("Preview editing");

QuickMainController::Segment_Prop_Id pointOffsetProperty(int corner)
{
    return QuickMainController::Segment_Prop_Id(QuickMainController::SEGMENT_PROP_POINT_0_OFFSET + corner);
}

// The bounding box of the bright pixels of the image within the area.
QRect litBox(const QImage &image, const QRect &area)
{
    QRect box;
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(image.pixel(x, y)) > 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

bool dark(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

QString text(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

class TestPreviewEditing : public QObject
{
    Q_OBJECT

public:
    TestPreviewEditing(QQuickWindow *window, QQmlEngine *engine, ContextObjects *objects)
        : m_window(window), m_engine(engine), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();

    void doubleClickOnThePictureShowsTheFrame();
    void draggingTheBodyMovesThePicture_data();
    void draggingTheBodyMovesThePicture();
    void holdingTheFrameLeavesTheWindowAsItWas();
    void aCornerTurnsItSnappingAt45Degrees();
    void aSideStretchesIt();
    void theWheelScalesIt();
    void fourPointModeMovesOneCorner();
    void arrowKeysNudgeItAndUndoTakesItBack();
    void cropWithFeatheringAndCancel();
    void theDropperPicksThePreviewsColours();
    void theDroppersColourLandsInTheEditedProperty();
    void textTypedOnThePreviewReachesTheTitle();
    void theDroppersColourBecomesTheTitlesColour();
    void theUndoKeysLeaveCroppingAndTextEntryAlone_data();
    void theUndoKeysLeaveCroppingAndTextEntryAlone();
    void aModeWhoseSegmentGoesEndsCleanly_data();
    void aModeWhoseSegmentGoesEndsCleanly();

private:
    QObject *editor() const;
    QuickMainController *controller() const;
    QQuickItem *playbackView() const { return m_ui.find(QStringLiteral("playbackView")); }
    QuickTransformView *frame() const;
    QuickSegment *pictureHandle() const { return handleOfType(QStringLiteral("IMAGE")); }
    QuickSegment *handleOfType(const QString &type) const;
    // Whether the screen's undo is on: the preview's control bar's button in the desktop layout, the navigation
    // bar's (shown) otherwise.
    bool undoOn() const;
    // A step the undo can take back: the picture, edited, nudged a pixel right with the arrow key. Whether it was
    // recorded.
    bool nudgeThePicture();
    // Starts editing the first segment of the type, with its frame shown, when it is not edited yet.
    bool editSegmentOfType(const QString &type);
    // Crops the picture or edits the title's text on the preview, the segment being edited first; whether the mode
    // is on, its view (the crop view, the text field holding the keyboard) shown.
    bool enterMode(bool cropping);
    Segment *segmentOfType(const QString &type) const;
    bool openProject();
    bool startEditing(const QString &type);
    // Opens the media area beside the preview (the media explorer in it) or collapses it, by dragging its splitter
    // as the user does; whether the area ends so.
    bool setMediaAreaOpen(bool open);
    bool allSegmentsSettled() const { return KlzTest::allSegmentsSettled(controller()); }
    // The undo history's position: one more for each step recorded (an undo takes it back one, and the next step
    // drops what could have been redone).
    int undoCount() const { return ProbeDump::undo(controller()).value("position").toInt(); }
    // The engine's stored values of the segment.
    QJsonObject engineValues(const Segment *segment) const;
    // The frame's point in window points.
    QPointF onScreen(QPointF framePoint) const { return frame()->mapToScene(framePoint); }
    QImage grabWindow() const;
    // Exports the project at 540p as the export popup's button does and reads back the frame due at `seconds`; its
    // size is the movie's. A null image (and a failure recorded) when the export or the decoding fails.
    QImage exportedFrameAt(const QString &name, double seconds);
    // A window point in pixels of a frame exported at `exportSize`: the preview's picture scaled to it.
    QPointF inExport(QPointF windowPoint, QSize exportSize) const;
    // The inspector row's slider view of the tag, scrolled into the inspector's view.
    QQuickItem *inspectorSlider(int tag) const;
    // Opens the colour grid from the button, picks with its dropper at the window point; whether the grid went.
    bool pickWithDropper(QQuickItem *colourButton, QPointF at) const;
    // Waits until the grab shows the picture's corners where the frame has them; what still disagrees (the grab
    // saved as preview-<name>.png).
    QString cornersShown(const char *grabName) const;
    // Whether the grab shows the picture just inside each corner of the frame and not just outside.
    QString cornersDisagree(const QImage &grab, double margin) const;
    // Model, engine and grab after a gesture: the model's translation, scale and rotation as the frame reports them.
    void checkAgreement(const char *grabName);

    QQuickWindow *m_window;
    QQmlEngine *m_engine;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
};

void TestPreviewEditing::initTestCase()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 4, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_quadrants.png"))));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("picture"));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("TEXT"), 4, 3, 1));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("title"));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Hi"));
    QVERIFY(ProjectFixtures::writeSegments(kProject, maps));
    // The media area collapsed, as its user left it: the preview has the screen's width.
    QFile layout(ProjectManager::projectDirectory(kProject, QString()) + QStringLiteral("/layout.xml"));
    QVERIFY(layout.open(QIODevice::WriteOnly));
    layout.write("<?xml version=\"1.0\"?><Layout L1_MediaAreaHidden=\"1\"/>");
    layout.close();
    QVERIFY(openProject());
}

QObject *TestPreviewEditing::editor() const
{
    return KlzTest::openEditor(m_ui);
}

QuickMainController *TestPreviewEditing::controller() const
{
    QObject *screen = editor();
    return screen ? qvariant_cast<QuickMainController *>(screen->property("mainController")) : nullptr;
}

QuickTransformView *TestPreviewEditing::frame() const
{
    QQuickItem *view = playbackView();
    return view ? qobject_cast<QuickTransformView *>(view->property("transformView").value<QObject *>()) : nullptr;
}

Segment *TestPreviewEditing::segmentOfType(const QString &type) const
{
    ProjectManager *manager = controller()->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index)
        if (manager->segmentAt(index)->type() == type)
            return manager->segmentAt(index);
    return nullptr;
}

QuickSegment *TestPreviewEditing::handleOfType(const QString &type) const
{
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segmentOfType(type)));
    return view ? qvariant_cast<QuickSegment *>(view->property("segment")) : nullptr;
}

bool TestPreviewEditing::undoOn() const
{
    if (KlzTest::desktopLayout()) {
        // The control bar leaves its undo button out while the preview is narrow: the bar's own states, then.
        QQuickItem *bar = m_ui.find(QStringLiteral("previewControlBar"));
        return bar && bar->property("undoEnabled").toBool() && bar->property("commandsEnabled").toBool();
    }
    QQuickItem *button = m_ui.find(QStringLiteral("naviUndoButton"));
    return button && button->isVisible() && button->isEnabled();
}

bool TestPreviewEditing::nudgeThePicture()
{
    if (!editSegmentOfType(QStringLiteral("IMAGE"))) {
        qWarning() << "the picture could not be edited";
        return false;
    }
    // A tip that comes with the editing would take the key: the classic layout's segment bar offers its help a
    // second after it shows.
    if (!KlzTest::putAwayTips(m_ui, 2000)) {
        qWarning() << "a tip stayed";
        return false;
    }
    const int before = undoCount();
    m_ui.key(Qt::Key_Right);
    if (QTest::qWaitFor([&] { return undoCount() == before + 1; }, 5000))
        return true;
    qWarning() << "the arrow key moved nothing; the keyboard with" << m_window->activeFocusItem();
    return false;
}

bool TestPreviewEditing::editSegmentOfType(const QString &type)
{
    Segment *model = segmentOfType(type);
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(model));
    if (!view)
        return false;
    if (view->property("editing").toBool())
        return QTest::qWaitFor([this] { return frame() != nullptr; }, 5000);
    // Another segment's editing ended first (Escape with its frame shown), the pointer over this one.
    if (frame()) {
        m_ui.key(Qt::Key_Escape);
        if (!QTest::qWaitFor([this] { return !frame(); }, 5000))
            return false;
    }
    const double middle = model->rangeStart() + model->duration() / 2;
    emit controller()->scrollEditAreaToTime(float(middle), false);
    controller()->seekToTime(float(middle), true);
    QTest::qWait(300);
    return startEditing(type);
}

bool TestPreviewEditing::enterMode(bool cropping)
{
    const QString type = cropping ? QStringLiteral("IMAGE") : QStringLiteral("TEXT");
    if (!editSegmentOfType(type))
        return false;
    QuickSegment *segment = handleOfType(type);
    QMetaObject::invokeMethod(playbackView(), cropping ? "cropOnSegment" : "editTextOnSegment",
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
    if (cropping)
        return m_ui.waitFor(QStringLiteral("cropView")) != nullptr;
    QQuickItem *field = m_ui.waitFor(QStringLiteral("textEntryEdit"));
    return field && QTest::qWaitFor([field] { return field->hasActiveFocus(); }, 5000);
}

bool TestPreviewEditing::openProject()
{
    return KlzTest::openProjectInEditor(m_ui, kProject, [this] { return editor() && controller(); },
                                        [this] { return allSegmentsSettled(); });
}

// A double-click on the lower part of the segment's view on the timeline, as the user starts editing it.
bool TestPreviewEditing::startEditing(const QString &type)
{
    Segment *segment = segmentOfType(type);
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segment));
    if (!view)
        return false;
    const QRectF shown = view->mapRectToScene(view->boundingRect());
    // Right of the gutter, which lies over the start of the tracks.
    const double left = std::max(shown.left() + 20, m_objects->metrics.rulerStartPosition() + 10.0);
    const QPoint lower(int(std::min(shown.right() - 5, left)), int(shown.bottom() - 6));
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, lower);
    if (!QTest::qWaitFor([view] { return view->property("editing").toBool(); }, 5000))
        return false;
    return QTest::qWaitFor([this] { return frame() && frame()->opacity() == 1.0; }, 5000);
}

bool TestPreviewEditing::setMediaAreaOpen(bool open)
{
    QObject *area = m_ui.findObject(QStringLiteral("mediaArea"), m_window);
    QQuickItem *splitter = m_ui.find(QStringLiteral("topSplitter"));
    if (!area || !splitter)
        return false;
    const double size = area->property("size").toDouble();
    if ((size > 0) == open)
        return true;
    // Opened a little past its smallest size; collapsed by dragging it back past half of that.
    const double minSize = area->property("minSize").toDouble();
    const QPointF from = splitter->mapToScene(QPointF(splitter->width() / 2, splitter->height() / 2));
    QTest::mouseMove(m_window, from.toPoint());
    QTest::qWait(100);
    m_ui.drag(from, from + QPointF(open ? minSize + 40 : -(size + minSize), 0), 16);
    const bool done = QTest::qWaitFor([&] {
        return (area->property("size").toDouble() > 0) == open
               && (m_ui.findObject(QStringLiteral("mediaExplorer"), m_window) != nullptr) == open;
    }, 5000);
    // The preview is laid out at its new size a moment later; the explorer's help tip that comes over the preview
    // the first time is put away, as its reader does.
    QTest::qWait(500);
    return done && KlzTest::putAwayTips(m_ui);
}

QJsonObject TestPreviewEditing::engineValues(const Segment *segment) const
{
    const QJsonArray objects = ProbeDump::engine(controller()).toObject().value("segments").toArray();
    for (const QJsonValue &object : objects)
        if (object.toObject().value("id").toInt() == segment->serial())
            return object.toObject().value("values").toObject();
    return QJsonObject();
}

QImage TestPreviewEditing::grabWindow() const
{
    // The frame's own lines and handles left out.
    frame()->setVisible(false);
    QTest::qWait(50);
    const QImage grab = m_window->grabWindow();
    frame()->setVisible(true);
    return grab;
}

QString TestPreviewEditing::cornersShown(const char *grabName) const
{
    // The engine draws the changed picture a few frames later (a software renderer may take a while).
    QString problems;
    QDeadlineTimer deadline(8000);
    do {
        QTest::qWait(100);
        const QImage grab = grabWindow();
        problems = cornersDisagree(grab, 2);
        if (problems.isEmpty() || deadline.hasExpired()) {
            grab.save(QStringLiteral("preview-%1.png").arg(QLatin1String(grabName)));
            break;
        }
    } while (true);
    return problems;
}

QString TestPreviewEditing::cornersDisagree(const QImage &grab, double margin) const
{
    const QVariantList corners = frame()->currentContentGeometryCorners();
    const QPointF centre = onScreen(frame()->currentContentGeometryCentre());
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    QString problems;
    for (const QVariant &value : corners) {
        const QPointF corner = onScreen(value.toPointF());
        const QPointF towards = centre - corner;
        const QPointF unit = towards / std::hypot(towards.x(), towards.y());
        const QPointF inside = corner + unit * margin, outside = corner - unit * margin;
        const QRgb in = grab.pixel(int(inside.x() * ratio), int(inside.y() * ratio));
        const QRgb out = grab.pixel(int(outside.x() * ratio), int(outside.y() * ratio));
        if (dark(in) || !dark(out))
            problems += QStringLiteral(" corner %1: inside %2 outside %3;").arg(text(corner), QColor(in).name(),
                                                                                 QColor(out).name());
    }
    return problems;
}

void TestPreviewEditing::checkAgreement(const char *grabName)
{
    QuickSegment *segment = pictureHandle();
    const Segment *model = segmentOfType("IMAGE");
    QQuickItem *view = playbackView();
    const QPointF position = frame()->currentContentGeometryPosition();
    const QSizeF size = frame()->currentContentGeometrySize();
    const QPointF defaultPosition = view->property("defaultTransformViewLayerPosition").toPointF();
    const QSizeF defaultSize = view->property("defaultTransformViewLayerSize").toSizeF();
    const QPointF translation = segment->userTransformTranslation();
    QVERIFY2(near(translation.x(), (position.x() - defaultPosition.x()) / view->width(), 1e-4)
                 && near(translation.y(), (position.y() - defaultPosition.y()) / view->height(), 1e-4),
             qPrintable(text(translation)));
    const QPointF scale = segment->userTransformScale();
    QVERIFY2(near(scale.x(), size.width() / defaultSize.width(), 1e-4)
                 && near(scale.y(), size.height() / defaultSize.height(), 1e-4), qPrintable(text(scale)));
    QVERIFY(near(segment->userTransformRotation(), frame()->currentContentGeometryZRotation(), 1e-5));
    const QJsonObject engine = engineValues(model);
    QVERIFY2(near(engine.value("translation").toArray().at(0).toDouble(), translation.x(), 1e-4)
                 && near(engine.value("translation").toArray().at(1).toDouble(), translation.y(), 1e-4),
             qPrintable(QJsonDocument(engine).toJson(QJsonDocument::Compact)));
    QVERIFY(near(engine.value("scale").toArray().at(0).toDouble(), scale.x(), 1e-4));
    QVERIFY(near(engine.value("scale").toArray().at(1).toDouble(), scale.y(), 1e-4));
    QVERIFY(near(engine.value("rotation").toDouble(), segment->userTransformRotation() * 180 / kPi, 1e-3));
    const QString problems = cornersShown(grabName);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

// ---- the transform frame ----

void TestPreviewEditing::doubleClickOnThePictureShowsTheFrame()
{
    QVERIFY(startEditing(QStringLiteral("IMAGE")));
    QCOMPARE(frame()->segment(), pictureHandle());
    // At the default placement the picture fills the preview's height or width; the frame lies on it.
    const QString problems = cornersShown("frame");
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestPreviewEditing::draggingTheBodyMovesThePicture_data()
{
    QTest::addColumn<bool>("explorerOpen");
    QTest::newRow("media area collapsed") << false;
    // The media explorer beside a narrower preview: nothing of the preview under it, the gesture as before.
    QTest::newRow("media explorer open") << true;
}

void TestPreviewEditing::draggingTheBodyMovesThePicture()
{
    QFETCH(bool, explorerOpen);
    if (explorerOpen) {
        QVERIFY(setMediaAreaOpen(true));
        // The area's splitter is outside the picture: its editing may have ended, as a click beside it ends it.
        if (!frame() || frame()->opacity() != 1.0)
            QVERIFY(startEditing(QStringLiteral("IMAGE")));
        auto *explorer = qobject_cast<QQuickItem *>(m_ui.findObject(QStringLiteral("mediaExplorer"), m_window));
        QVERIFY(explorer);
        const QRectF panel = explorer->mapRectToScene(explorer->boundingRect());
        const QRectF preview = playbackView()->mapRectToScene(playbackView()->boundingRect());
        QVERIFY2(!panel.intersects(preview) && preview.width() > 0,
                 qPrintable(QStringLiteral("explorer %1, preview %2").arg(text(panel.topRight()), text(preview.topLeft()))));
        QVERIFY(m_ui.grab(QStringLiteral("preview-explorer-open")));
    }
    // Scaled down first so that the moved and turned picture stays on the preview (the wheel's report is one step).
    const int before = undoCount();
    const QPointF centre = onScreen(frame()->currentContentGeometryCentre());
    bool scaled = false;
    for (int i = 0; i < 80 && frame()->currentContentGeometrySize().width() > 0.35 * playbackView()->width(); ++i) {
        QWheelEvent wheel(centre, QPointF(m_window->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
        scaled = true;
    }
    QTRY_COMPARE(undoCount(), before + (scaled ? 1 : 0));

    const int moving = undoCount();
    const QPointF start = frame()->currentContentGeometryPosition();
    const QPointF grip = onScreen(frame()->currentContentGeometryCentre()) + QPointF(-30, 0);
    // The hand's way in the frame's own points.
    const QPointF way = frame()->mapFromScene(grip + QPointF(70, -25)) - frame()->mapFromScene(grip);
    m_ui.drag(grip, grip + QPointF(70, -25));
    QTRY_COMPARE(undoCount(), moving + 1);
    // The moved box lies on whole points; beside the explorer the box, placed anew for the narrower preview, may
    // also snap to the preview's edges and centre, within the frame's snapping distance.
    const double slack = explorerOpen ? frame()->snappingDist() + 0.5 : 0.5;
    QVERIFY2(near(frame()->currentContentGeometryPosition().x(), start.x() + way.x(), slack)
                 && near(frame()->currentContentGeometryPosition().y(), start.y() + way.y(), slack),
             qPrintable(text(start) + " + " + text(way) + " -> " + text(frame()->currentContentGeometryPosition())));
    checkAgreement(explorerOpen ? "moved-explorer-open" : "moved");
    // The later gestures start from the picture as the first move left it, with the whole width again.
    if (explorerOpen) {
        controller()->undoRedo(true);
        QTRY_COMPARE(undoCount(), moving);
        QVERIFY(setMediaAreaOpen(false));
        if (!frame() || frame()->opacity() != 1.0)
            QVERIFY(startEditing(QStringLiteral("IMAGE")));
    }
}

void TestPreviewEditing::holdingTheFrameLeavesTheWindowAsItWas()
{
    // While the frame is held the areas around the preview are drawn from cached layers: nothing may look different.
    const int before = undoCount();
    const QImage shown = m_window->grabWindow();
    const QPoint grip = (onScreen(frame()->currentContentGeometryCentre()) + QPointF(-30, 0)).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, grip);
    QVERIFY(frame()->interacting());
    const QImage held = m_window->grabWindow();
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, grip);
    QVERIFY(!frame()->interacting());
    // A layer's texture may round an antialiased edge's blend a few levels apart (a glyph's edge in the zoom label
    // came out 3 levels off in one run of three); a shifted, cut or recoloured part differs by far more.
    int largest = 0;
    QPoint where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = held.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))});
            if (difference > largest) {
                largest = difference;
                where = QPoint(x, y);
            }
        }
    if (largest > 4) {
        shown.save(QStringLiteral("preview-before-hold.png"));
        held.save(QStringLiteral("preview-held.png"));
    }
    QVERIFY2(largest <= 4, qPrintable(QStringLiteral("%1 levels at (%2, %3)").arg(largest).arg(where.x()).arg(where.y())));
    QCOMPARE(undoCount(), before);
}

void TestPreviewEditing::aCornerTurnsItSnappingAt45Degrees()
{
    const int before = undoCount();
    const QPointF pivot = onScreen(frame()->currentContentGeometryPivot());
    const QPointF corner = onScreen(frame()->currentContentGeometryCorners().at(2).toPointF());
    const double reach = std::hypot(corner.x() - pivot.x(), corner.y() - pivot.y()) * 1.5;
    const double start = std::atan2(corner.y() - pivot.y(), corner.x() - pivot.x());
    const auto at = [&](double degrees) {
        const double a = start + degrees * kPi / 180;
        return (pivot + QPointF(std::cos(a), std::sin(a)) * reach).toPoint();
    };
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    for (double degrees = 5; degrees <= 44.5; degrees += 4.95)
        QTest::mouseMove(m_window, at(degrees), 10);
    QTest::mouseMove(m_window, at(44.4), 10);
    QVERIFY(near(frame()->currentContentGeometryZRotation(), kPi / 4, 1e-6));
    // The guide of the box's horizontal axis runs across the preview beyond the picture.
    QTest::qWait(200);
    const QImage during = m_window->grabWindow();
    during.save(QStringLiteral("preview-turning.png"));
    const QPointF along(std::cos(kPi / 4), std::sin(kPi / 4));
    const QPointF centre = onScreen(frame()->currentContentGeometryCentre());
    int lit = 0;
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    for (double d = -reach * 1.3; d > -reach * 1.3 - 30; d -= 1) {
        const QPointF p = centre + along * d;
        int brightest = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                brightest = std::max(brightest, qRed(during.pixel(int(p.x() * ratio) + dx, int(p.y() * ratio) + dy)));
        lit += brightest > 30 ? 1 : 0;
    }
    QVERIFY2(lit >= 5, qPrintable(QString::number(lit)));
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, at(44.4), 10);
    QTRY_COMPARE(undoCount(), before + 1);
    QVERIFY(near(pictureHandle()->userTransformRotation(), kPi / 4, 1e-6));
    checkAgreement("turned");
}

void TestPreviewEditing::aSideStretchesIt()
{
    // Back to no turn first (a turn to -45 from 45 snaps at 0), recorded as an edit of its own: unrecorded, it would
    // bring back the state the turn's step holds, and that step would serve as the stretch's too.
    controller()->addUndo();
    pictureHandle()->setUserTransformRotation(0);
    controller()->engine_setSegmentProperty(pictureHandle()->avId(), QuickMainController::SEGMENT_PROP_ROTATE, 0, 0, 0, 0);
    QMetaObject::invokeMethod(playbackView(), "updateTransformViewWithAnimation", Q_ARG(QVariant, false));
    const int before = undoCount();
    const QSizeF size = frame()->currentContentGeometrySize();
    const QPointF centre = frame()->currentContentGeometryCentre();
    const QPointF right = onScreen(centre + QPointF(size.width() / 2, 0));
    m_ui.drag(right, right + QPointF(40, 0));
    QTRY_COMPARE(undoCount(), before + 1);
    QVERIFY2(near(frame()->currentContentGeometrySize().width(), size.width() + 40, 0.5),
             qPrintable(QString::number(frame()->currentContentGeometrySize().width())));
    QCOMPARE(frame()->currentContentGeometrySize().height(), size.height());
    checkAgreement("stretched");
}

void TestPreviewEditing::theWheelScalesIt()
{
    const int before = undoCount();
    const QSizeF size = frame()->currentContentGeometrySize();
    const QPointF centre = onScreen(frame()->currentContentGeometryCentre());
    for (int i = 0; i < 2; ++i) {
        QWheelEvent wheel(centre, QPointF(m_window->mapToGlobal(centre.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
    }
    QTRY_COMPARE(undoCount(), before + 1);
    QTest::qWait(300);
    QCOMPARE(undoCount(), before + 1);
    QVERIFY(frame()->currentContentGeometrySize().width() > size.width() * 1.1);
    checkAgreement("scaled");
}

void TestPreviewEditing::fourPointModeMovesOneCorner()
{
    QuickSegment *segment = pictureHandle();
    segment->setPerspectiveEnabled(true);
    controller()->engine_setSegmentProperty(segment->avId(), QuickMainController::SEGMENT_PROP_PERSPECTIVE_ENABLED, 1, 0,
                                            0, 0);
    QMetaObject::invokeMethod(playbackView(), "showTransformViewAroundSegment", Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
    QTRY_VERIFY(frame() && frame()->isFourPointPositioning());
    const int before = undoCount();
    const QSizeF size = frame()->currentContentGeometrySize();
    const QPointF corner = onScreen(frame()->currentContentGeometryCorners().at(0).toPointF());
    m_ui.drag(corner, corner + QPointF(20, 12));
    QTRY_COMPARE(undoCount(), before + 1);
    const QPointF offset = segment->userPoint0Offset();
    QVERIFY2(near(offset.x(), 20 / size.width(), 1e-3) && near(offset.y(), 12 / size.height(), 1e-3),
             qPrintable(text(offset)));
    const QJsonArray engineOffset = engineValues(segmentOfType("IMAGE")).value("pointOffsets").toArray().at(0).toArray();
    QVERIFY(near(engineOffset.at(0).toDouble(), offset.x(), 1e-4) && near(engineOffset.at(1).toDouble(), offset.y(), 1e-4));
    QCOMPARE(segment->userPoint1Offset(), QPointF());
    checkAgreement("four-point");

    // Skewed quads on the picture as earlier gestures left it (moved, turned, stretched, scaled): the preview shows
    // each corner where the frame puts it.
    const QPointF quads[][4] = {{{0.1, 0.05}, {-0.05, 0.1}, {-0.12, -0.08}, {0.08, -0.1}},
                                {{0.15, 0}, {0, 0}, {-0.1, -0.1}, {0, 0}},
                                {{0, 0.12}, {-0.1, 0}, {0, 0}, {0.12, -0.05}}};
    for (const auto &quad : quads) {
        segment->setUserPoint0Offset(quad[0]);
        segment->setUserPoint1Offset(quad[1]);
        segment->setUserPoint2Offset(quad[2]);
        segment->setUserPoint3Offset(quad[3]);
        for (int corner = 0; corner < 4; ++corner)
            controller()->engine_setSegmentProperty(segment->avId(), pointOffsetProperty(corner), quad[corner].x(),
                                                    quad[corner].y(), 0, 0);
        controller()->preparePlay();
        QMetaObject::invokeMethod(playbackView(), "showTransformViewAroundSegment",
                                  Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
        QTRY_VERIFY(frame() && near(frame()->currentContentGeometryPoint2Offset().x(), quad[2].x(), 1e-5)
                    && near(frame()->currentContentGeometryPoint2Offset().y(), quad[2].y(), 1e-5));
        const QString problems = cornersShown("four-point-skewed");
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }
    for (int corner = 0; corner < 4; ++corner)
        controller()->engine_setSegmentProperty(segment->avId(), pointOffsetProperty(corner), 0, 0, 0, 0);
    segment->setUserPoint0Offset(QPointF());
    segment->setUserPoint1Offset(QPointF());
    segment->setUserPoint2Offset(QPointF());
    segment->setUserPoint3Offset(QPointF());
    // Back to the plain box for what follows: the default placement (one undo step of its own).
    segment->setPerspectiveEnabled(false);
    controller()->engine_setSegmentProperty(segment->avId(), QuickMainController::SEGMENT_PROP_PERSPECTIVE_ENABLED, 0, 0,
                                            0, 0);
    QMetaObject::invokeMethod(playbackView(), "showTransformViewAroundSegment", Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
    QTRY_VERIFY(frame() && !frame()->isFourPointPositioning());
}

void TestPreviewEditing::arrowKeysNudgeItAndUndoTakesItBack()
{
    const int before = undoCount();
    const QPointF translation = pictureHandle()->userTransformTranslation();
    const int outputWidth = controller()->engine_getCompositionWidth();
    m_ui.key(Qt::Key_Right);
    QTRY_COMPARE(undoCount(), before + 1);
    m_ui.key(Qt::Key_Down, Qt::ShiftModifier);
    QTRY_COMPARE(undoCount(), before + 2);
    const QPointF moved = pictureHandle()->userTransformTranslation();
    const int outputHeight = controller()->engine_getCompositionHeight();
    QVERIFY2(near((moved.x() - translation.x()) * outputWidth, 1, 0.05)
                 && near((moved.y() - translation.y()) * outputHeight, 10, 0.5), qPrintable(text(moved)));
    // Ctrl+Z takes the last nudge back.
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(allSegmentsSettled() && pictureHandle()
                                 && near(pictureHandle()->userTransformTranslation().y(), translation.y(), 1e-4), 10000);
}

// ---- cropping ----

void TestPreviewEditing::cropWithFeatheringAndCancel()
{
    if (!frame())
        QVERIFY(startEditing(QStringLiteral("IMAGE")));
    QuickSegment *segment = pictureHandle();
    // The whole picture's box on the window: a point at fractions (u, v) of the picture.
    const QPointF boxCentre = frame()->currentContentGeometryCentre();
    const QSizeF boxSize = frame()->currentContentGeometrySize();
    const double turn = frame()->currentContentGeometryZRotation();
    // The frame goes when cropping starts: its mapping to the window is taken now (it is affine).
    const QPointF origin = frame()->mapToScene(boxCentre);
    const QPointF alongX = frame()->mapToScene(boxCentre + QPointF(1, 0)) - origin;
    const QPointF alongY = frame()->mapToScene(boxCentre + QPointF(0, 1)) - origin;
    const auto onPicture = [=](double u, double v) {
        const double x = (u - 0.5) * boxSize.width(), y = (v - 0.5) * boxSize.height();
        return origin + alongX * (x * std::cos(turn) - y * std::sin(turn))
               + alongY * (x * std::sin(turn) + y * std::cos(turn));
    };
    QMetaObject::invokeMethod(playbackView(), "cropOnSegment", Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
    QQuickItem *cropView = m_ui.waitFor(QStringLiteral("cropView"));
    QVERIFY(cropView);
    QTRY_COMPARE(m_ui.find(QStringLiteral("cropBackView"))->opacity(), 1.0);
    QCOMPARE(cropView->property("cropRect").toRectF(), QRectF(0, 0, 1, 1));
    // The bottom-right handle to the picture's middle: the top-left quadrant (red) is kept.
    const QRectF frameRect = cropView->property("frame").toRectF();
    QQuickItem *bottomRight = m_ui.find(QStringLiteral("cropHandle4"), cropView);
    const QPointF grip = bottomRight->mapToScene(QPointF(bottomRight->width() / 2, bottomRight->height() / 2));
    m_ui.drag(grip, grip - QPointF(frameRect.width() / 2, frameRect.height() / 2));
    QTRY_VERIFY(near(cropView->property("cropRect").toRectF().width(), 0.5, 0.01));
    // The left feathering handle dragged right: a fifth of the way to its half-way end.
    QQuickItem *feather = m_ui.find(QStringLiteral("featheringHandle_left"), cropView);
    QVERIFY(feather);
    const QPointF featherGrip = feather->mapToScene(QPointF(feather->width() / 2, feather->height() / 2));
    m_ui.drag(featherGrip, featherGrip + QPointF(frameRect.width() / 2 * 0.2, 0));
    const double feathering = cropView->property("featheringLeft").toDouble();
    QVERIFY2(feathering > 0.05 && feathering <= 0.5, qPrintable(QString::number(feathering)));
    QVERIFY(m_ui.grab(QStringLiteral("preview-crop-view")));

    // The screen's undo is off while cropping, and so are the keys: the crop goes on as it was.
    const int before = undoCount();
    const QRectF cropped = cropView->property("cropRect").toRectF();
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_ui.find(QStringLiteral("cropView")), cropView);
    QCOMPARE(cropView->property("cropRect").toRectF(), cropped);
    QCOMPARE(pictureHandle(), segment);
    QMetaObject::invokeMethod(editor(), "doneCommand");
    QTRY_VERIFY(!m_ui.find(QStringLiteral("cropView")));
    QTRY_COMPARE(undoCount(), before + 1);
    QVERIFY(near(segment->cropBottomRight().x(), 0.5, 0.01) && near(segment->cropBottomRight().y(), 0.5, 0.01));
    QVERIFY(near(segment->featheringLeft(), feathering, 1e-6));
    const QJsonObject engine = engineValues(segmentOfType("IMAGE"));
    QVERIFY(near(engine.value("cropBottomRight").toArray().at(0).toDouble(), 0.5, 0.01));
    QVERIFY(near(engine.value("feathering").toArray().at(0).toDouble(), feathering, 1e-4));
    // The preview shows red only (the kept quadrant), fading in from its left edge.
    QTest::qWait(500);
    const QImage grab = m_window->grabWindow();
    grab.save(QStringLiteral("preview-cropped.png"));
    QQuickItem *video = m_ui.find(QStringLiteral("videoView"));
    const QRect shown = video->mapRectToScene(video->boundingRect()).toRect();
    int green = 0, blue = 0, red = 0;
    for (int y = shown.top(); y < shown.bottom(); y += 2) {
        for (int x = shown.left(); x < shown.right(); x += 2) {
            const QRgb c = grab.pixel(x, y);
            green += qGreen(c) > 200 && qRed(c) < 60 ? 1 : 0;
            blue += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 ? 1 : 0;
            red += qRed(c) > 200 && qGreen(c) < 60 ? 1 : 0;
        }
    }
    QVERIFY2(red > 100 && green == 0 && blue == 0,
             qPrintable(QStringLiteral("red %1 green %2 blue %3").arg(red).arg(green).arg(blue)));

    // The exported movie shows the same: the kept quadrant (the picture's [0, 0.5] in both directions), nothing of
    // the others, a left edge fading in over the feathering's share of the kept width and a sharp right edge.
    const QImage exported = exportedFrameAt(QStringLiteral("cropped"), 2.0);
    QVERIFY(!exported.isNull());
    const auto at = [&](double u, double v) {
        return exported.pixel(inExport(onPicture(u, v), exported.size()).toPoint());
    };
    const auto isRed = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 70 && qBlue(c) < 70; };
    const auto isDark = [](QRgb c) { return qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50; };
    const double soft = 0.5 * feathering; // the fading strip's width as a fraction of the picture's
    for (const double v : {0.15, 0.25, 0.35}) {
        QVERIFY2(isRed(at(soft + 0.05, v)) && isRed(at(0.46, v)), qPrintable(QColor(at(soft + 0.05, v)).name()));
        QVERIFY2(isDark(at(0.54, v)), qPrintable(QColor(at(0.54, v)).name()));
        int previous = -1;
        for (const double share : {0.2, 0.45, 0.7}) {
            const int level = qRed(at(soft * share, v));
            QVERIFY2(level > previous && level < 235, qPrintable(QStringLiteral("%1 at %2").arg(level).arg(share)));
            previous = level;
        }
        QVERIFY2(qRed(at(soft * 0.2, v)) < 150, qPrintable(QString::number(qRed(at(soft * 0.2, v)))));
    }
    for (const QPointF &away : {QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)})
        QVERIFY2(isDark(at(away.x(), away.y())), qPrintable(QColor(at(away.x(), away.y())).name()));

    // Cropping again and cancelling with Escape changes nothing and records nothing.
    const int afterCrop = undoCount();
    QMetaObject::invokeMethod(playbackView(), "cropOnSegment", Q_ARG(QVariant, QVariant::fromValue<QObject *>(segment)));
    QQuickItem *again = m_ui.waitFor(QStringLiteral("cropView"));
    QVERIFY(again);
    QQuickItem *handle = m_ui.find(QStringLiteral("cropHandle0"), again);
    const QPointF topLeft = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
    m_ui.drag(topLeft, topLeft + QPointF(20, 20));
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY(!m_ui.find(QStringLiteral("cropView")));
    QTest::qWait(300);
    QCOMPARE(undoCount(), afterCrop);
    QCOMPARE(segment->cropTopLeft(), QPointF(0, 0));
}

// ---- the colour dropper ----

void TestPreviewEditing::theDropperPicksThePreviewsColours()
{
    // The crop undone: the four quadrants on show again.
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(allSegmentsSettled() && pictureHandle()
                                 && pictureHandle()->cropBottomRight() == QPointF(1, 1), 10000);
    const struct {
        double fx, fy;
        QColor colour;
    } quadrants[] = {{0.25, 0.25, QColor(255, 0, 0)}, {0.75, 0.25, QColor(0, 255, 0)},
                     {0.25, 0.75, QColor(0, 0, 255)}, {0.75, 0.75, QColor(255, 255, 255)}};
    // The quadrants' centres at a quarter and three quarters of the picture's frame; the dropper takes its picture
    // of the preview as drawn, so the preview must show the undone crop first (a loaded machine draws it late).
    QPointF topLeft, bottomRight;
    const auto quadrantsShown = [&] {
        const QVariantList corners = frame() ? frame()->currentContentGeometryCorners() : QVariantList();
        if (corners.size() != 4)
            return false;
        topLeft = onScreen(corners.at(0).toPointF());
        bottomRight = onScreen(corners.at(2).toPointF());
        const QImage grab = grabWindow();
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        for (const auto &quadrant : quadrants) {
            const QPointF at(topLeft.x() + (bottomRight.x() - topLeft.x()) * quadrant.fx,
                             topLeft.y() + (bottomRight.y() - topLeft.y()) * quadrant.fy);
            if (!KlzTest::sameColour(grab.pixel(int(at.x() * ratio), int(at.y() * ratio)), quadrant.colour, 1))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(quadrantsShown(), 10000);
    QQuickItem *content = m_window->contentItem();
    QQuickItem *preview = playbackView();
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/quickui/popups/PopupColorMatrixViewBox.qml")));
    QPointer<QObject> box = component.create();
    QVERIFY2(box, qPrintable(component.errorString()));
    // Closed whatever happens here: a box left open would stand in the way of the cases after this one.
    const auto closeBox = qScopeGuard([&box] {
        if (box)
            QMetaObject::invokeMethod(box, "close");
        delete box;
    });
    box->setParent(content);
    box->setProperty("parent", QVariant::fromValue<QObject *>(content));
    box->setProperty("mainController", QVariant::fromValue<QObject *>(controller()));
    // The picture goes over the preview, inside the editor's own layer.
    box->setProperty("colorPickingParent", QVariant::fromValue<QObject *>(preview->parentItem()));
    box->setProperty("playbackViewRect", preview->mapRectToScene(preview->boundingRect()));
    QSignalSpy chosen(box, SIGNAL(colorSelected(QVariant, QColor)));
    // The box over the timeline, away from the preview.
    box->setProperty("position", QPointF(m_window->width() / 2.0, m_window->height() - 60.0));
    QMetaObject::invokeMethod(box, "open");
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("colorDropperButton"))));
    QQuickItem *picture = m_ui.waitFor(QStringLiteral("colorPickingPicture"));
    QVERIFY(picture);
    QVERIFY(frame());
    for (const auto &quadrant : quadrants) {
        const QPointF at(topLeft.x() + (bottomRight.x() - topLeft.x()) * quadrant.fx,
                         topLeft.y() + (bottomRight.y() - topLeft.y()) * quadrant.fy);
        chosen.clear();
        m_ui.drag(at + QPointF(-15, -10), at);
        QTest::qWait(200);
        if (chosen.count() != 1)
            m_ui.grab(QStringLiteral("preview-dropper-failed"));
        QTRY_COMPARE(chosen.count(), 1);
        const QColor picked = chosen.first().at(1).value<QColor>();
        QVERIFY2(std::abs(picked.red() - quadrant.colour.red()) <= 1
                     && std::abs(picked.green() - quadrant.colour.green()) <= 1
                     && std::abs(picked.blue() - quadrant.colour.blue()) <= 1,
                 qPrintable(picked.name() + QStringLiteral(" for ") + quadrant.colour.name()));
        // The box hid while the dropper was dragged.
        QCOMPARE(box->property("opacity").toDouble(), 0.0);
    }
    QMetaObject::invokeMethod(box, "close");
    delete box;
    QTRY_VERIFY(!m_ui.find(QStringLiteral("colorPickingPicture")));
}

QImage TestPreviewEditing::exportedFrameAt(const QString &name, double seconds)
{
    // The popup's check first: it saves the modified project, so no save during the export outdates the movie.
    if (!controller()->handleBeforeMovieExporting()) {
        qWarning() << "The export was refused";
        return QImage();
    }
    QSignalSpy ended(controller(), &QuickMainController::popupMovieExportingView_endWithError);
    controller()->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_540P, 30.0f, name);
    if (!ended.wait(kExportMs) && ended.isEmpty()) {
        qWarning() << "The export did not end within" << kExportMs / 1000 << "s";
        return QImage();
    }
    const QString file = ended.first().at(2).toString();
    if (!ended.first().at(0).toString().isEmpty() || file.isEmpty()) {
        qWarning() << "The export failed:" << ended.first().at(0).toString() << ended.first().at(1).toInt();
        return QImage();
    }
    // The preview gets its composition back.
    QTest::qWait(700);
    QString error;
    const KlzTest::DecodedVideoFrame frame = KlzTest::decodeVideoFrameAt(file, seconds, &error);
    if (frame.image.isNull())
        qWarning() << "No exported frame:" << error;
    else
        frame.image.save(QStringLiteral("export-%1.png").arg(name));
    return frame.image;
}

QPointF TestPreviewEditing::inExport(QPointF windowPoint, QSize exportSize) const
{
    QQuickItem *video = m_ui.find(QStringLiteral("videoView"));
    const QRectF shown = video->mapRectToScene(video->boundingRect());
    return QPointF((windowPoint.x() - shown.left()) * exportSize.width() / shown.width(),
                   (windowPoint.y() - shown.top()) * exportSize.height() / shown.height());
}

bool TestPreviewEditing::pickWithDropper(QQuickItem *colourButton, QPointF at) const
{
    if (!colourButton || !colourButton->isEnabled() || !m_ui.click(colourButton))
        return false;
    if (!m_ui.click(m_ui.waitFor(QStringLiteral("colorDropperButton"))))
        return false;
    QQuickItem *picture = m_ui.waitFor(QStringLiteral("colorPickingPicture"));
    if (!picture || !QTest::qWaitFor([picture] { return picture->isVisible(); }, 5000))
        return false;
    // The still picture lies exactly over the preview, wherever the preview now is.
    if (!KlzTest::liesOver(picture, playbackView()))
        return false;
    m_ui.drag(at + QPointF(-15, -10), at);
    // The grid closes with the choice and takes its picture with it.
    return m_ui.waitUntilGone(QStringLiteral("colorPickingPicture"));
}

QQuickItem *TestPreviewEditing::inspectorSlider(int tag) const
{
    QQuickItem *slider = m_ui.waitFor(QStringLiteral("sliderView%1").arg(tag));
    QQuickItem *scroller = m_ui.find(QStringLiteral("segmentInspectorScroller"));
    if (!slider || !scroller)
        return nullptr;
    auto *content = qvariant_cast<QQuickItem *>(scroller->property("contentItem"));
    const double top = slider->mapToItem(content, QPointF(0, 0)).y();
    const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
    scroller->setProperty("contentY", std::min(std::max(0.0, top - 20), most));
    return slider;
}

void TestPreviewEditing::theDroppersColourLandsInTheEditedProperty()
{
    // The inspector's colour buttons of the picture: each opens the colour grid, whose dropper picks a quadrant's
    // colour off the preview; the colour becomes the property's in the segment and the engine, one undo step each.
    // The preview is first shrunk to 75 %, after the inspector has opened: the dropper's picture follows it there.
    QQuickItem *preview = playbackView();
    const double fullWidth = preview->width();
    const auto frameDiagonal = [this] {
        const QVariantList corners = frame() ? frame()->currentContentGeometryCorners() : QVariantList();
        if (corners.size() != 4)
            return 0.0;
        const QPointF d = onScreen(corners.at(2).toPointF()) - onScreen(corners.at(0).toPointF());
        return std::hypot(d.x(), d.y());
    };
    QTRY_VERIFY(frameDiagonal() > 0);
    const double fullDiagonal = frameDiagonal();
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewScaleButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand75"))));
    QTRY_VERIFY(std::abs(preview->width() - fullWidth * 0.75) < fullWidth * 0.05);
    // The frame follows the preview: its diagonal shrinks with it.
    QTRY_VERIFY(std::abs(frameDiagonal() - fullDiagonal * 0.75) < fullDiagonal * 0.05);
    const QVariantList corners = frame()->currentContentGeometryCorners();
    const QPointF topLeft = onScreen(corners.at(0).toPointF()), bottomRight = onScreen(corners.at(2).toPointF());
    QuickSegment *segment = pictureHandle();
    const struct {
        int tag;
        const char *button;
        double fx, fy;
        QColor colour;
        QColor (QuickSegment::*model)();
        const char *engineGroup;
        const char *engineKey;
    } cases[] = {
        {30, "sliderViewColorButton", 0.75, 0.25, QColor(0, 255, 0), &QuickSegment::borderColor, "", "borderColor"},
        {50, "sliderViewColorButton", 0.25, 0.75, QColor(0, 0, 255), &QuickSegment::shadowColor, "shadow", "color"},
        {40, "sliderViewKeyColorButton", 0.25, 0.25, QColor(255, 0, 0), &QuickSegment::chromaKeyColor, "chromaKey",
         "color"},
    };
    for (const auto &c : cases) {
        QQuickItem *slider = inspectorSlider(c.tag);
        QVERIFY2(slider, c.button);
        if (c.tag == 40) {
            // The key's colour is chosen once the key is on.
            const int beforeSwitch = undoCount();
            QVERIFY(m_ui.click(m_ui.find(QStringLiteral("sliderViewSwitch"), slider)));
            QTRY_COMPARE(undoCount(), beforeSwitch + 1);
        }
        const int before = undoCount();
        const QPointF at(topLeft.x() + (bottomRight.x() - topLeft.x()) * c.fx,
                         topLeft.y() + (bottomRight.y() - topLeft.y()) * c.fy);
        QVERIFY(pickWithDropper(m_ui.find(QLatin1String(c.button), slider), at));
        QTRY_COMPARE(undoCount(), before + 1);
        const QColor stored = (segment->*c.model)();
        QVERIFY2(std::abs(stored.red() - c.colour.red()) <= 1 && std::abs(stored.green() - c.colour.green()) <= 1
                     && std::abs(stored.blue() - c.colour.blue()) <= 1,
                 qPrintable(stored.name() + QStringLiteral(" for ") + c.colour.name()));
        const QJsonObject values = engineValues(segmentOfType("IMAGE"));
        const QJsonArray engine = (*c.engineGroup ? values.value(QLatin1String(c.engineGroup)).toObject() : values)
                                      .value(QLatin1String(c.engineKey))
                                      .toArray();
        QVERIFY2(engine.size() >= 3 && near(engine.at(0).toDouble(), stored.redF(), 1e-3)
                     && near(engine.at(1).toDouble(), stored.greenF(), 1e-3)
                     && near(engine.at(2).toDouble(), stored.blueF(), 1e-3),
                 qPrintable(QJsonDocument(values).toJson(QJsonDocument::Compact)));
    }
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("previewScaleButton"))));
    QVERIFY(m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand100"))));
    QTRY_VERIFY(std::abs(preview->width() - fullWidth) < 1);
}

// ---- text entry ----

void TestPreviewEditing::textTypedOnThePreviewReachesTheTitle()
{
    m_ui.key(Qt::Key_Escape);
    QTRY_VERIFY(!frame());
    emit controller()->scrollEditAreaToTime(5, false);
    controller()->seekToTime(5, true);
    QTest::qWait(300);
    QVERIFY(startEditing(QStringLiteral("TEXT")));
    // The title's lit pixels over the preview before typing.
    QQuickItem *video = m_ui.find(QStringLiteral("videoView"));
    const QRect shown = video->mapRectToScene(video->boundingRect()).toRect();
    const QRect typedBefore = litBox(grabWindow(), shown);
    QVERIFY(!typedBefore.isEmpty());
    // The frame's context menu: a double-click on the title's box, then "Edit Text".
    const QPointF centre = onScreen(frame()->currentContentGeometryCentre()) + QPointF(0, 8);
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QObject *menu = nullptr;
    QTRY_VERIFY((menu = m_ui.findObject(QStringLiteral("transformViewMenu"), m_window)));
    QTRY_VERIFY(menu->property("opened").toBool());
    QMetaObject::invokeMethod(menu, "chooseCommand", Q_ARG(QVariant, 4));
    QQuickItem *field = m_ui.waitFor(QStringLiteral("textEntryEdit"));
    QVERIFY(field);
    QTRY_VERIFY(field->hasActiveFocus());
    const int before = undoCount();
    m_ui.typeText(QStringLiteral(" there"));
    QMetaObject::invokeMethod(editor(), "doneCommand");
    QTRY_VERIFY(!m_ui.find(QStringLiteral("textEntryField")));
    QTRY_COMPARE(undoCount(), before + 1);
    auto *titleView = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(segmentOfType("TEXT")));
    auto *title = qvariant_cast<QuickSegment *>(titleView->property("segment"));
    QCOMPARE(title->text(), QStringLiteral("Hi there"));
    QCOMPARE(engineValues(segmentOfType("TEXT")).value("text").toObject().value("text").toString(),
             QStringLiteral("Hi there"));
    QVERIFY(m_ui.grab(QStringLiteral("preview-title")));

    // The next exported movie shows the longer title where the preview does.
    QTest::qWait(500);
    const QRect typed = litBox(grabWindow(), shown);
    QVERIFY2(typed.width() > typedBefore.width() * 1.5,
             qPrintable(QStringLiteral("%1 then %2").arg(typedBefore.width()).arg(typed.width())));
    const QImage exported = exportedFrameAt(QStringLiteral("titled"), 5.0);
    QVERIFY(!exported.isNull());
    const QRect inMovie = litBox(exported, exported.rect());
    const QRectF expected(inExport(typed.topLeft(), exported.size()), inExport(typed.bottomRight(), exported.size()));
    const double tolerance = 4 + exported.width() / double(shown.width());
    QVERIFY2(std::abs(inMovie.left() - expected.left()) <= tolerance
                 && std::abs(inMovie.right() - expected.right()) <= tolerance
                 && std::abs(inMovie.top() - expected.top()) <= tolerance
                 && std::abs(inMovie.bottom() - expected.bottom()) <= tolerance,
             qPrintable(QStringLiteral("movie (%1, %2)-(%3, %4), preview (%5, %6)-(%7, %8)")
                            .arg(inMovie.left()).arg(inMovie.top()).arg(inMovie.right()).arg(inMovie.bottom())
                            .arg(expected.left()).arg(expected.top()).arg(expected.right()).arg(expected.bottom())));
}

void TestPreviewEditing::theDroppersColourBecomesTheTitlesColour()
{
    // The title's text colour picked off the preview's background, away from the letters.
    QTRY_VERIFY(frame());
    Segment *model = segmentOfType("TEXT");
    auto *titleView = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(model));
    auto *title = qvariant_cast<QuickSegment *>(titleView->property("segment"));
    const QColor background = QColor(controller()->getBackgroundColor().rgb());
    QVERIFY(title->textColor().rgb() != background.rgb());
    QQuickItem *slider = inspectorSlider(10);
    QVERIFY(slider);
    const int before = undoCount();
    const QRectF preview = playbackView()->mapRectToScene(playbackView()->boundingRect());
    QVERIFY(pickWithDropper(m_ui.find(QStringLiteral("sliderViewColorButton"), slider),
                            preview.topLeft() + QPointF(preview.width() * 0.05, preview.height() * 0.05)));
    QTRY_COMPARE(undoCount(), before + 1);
    QCOMPARE(title->textColor().rgb(), background.rgb());
    const QJsonArray engine = engineValues(model).value("text").toObject().value("color").toArray();
    QVERIFY(engine.size() >= 3 && near(engine.at(0).toDouble(), background.redF(), 1e-3)
            && near(engine.at(1).toDouble(), background.greenF(), 1e-3)
            && near(engine.at(2).toDouble(), background.blueF(), 1e-3));
}

// ---- the undo keys and the editing modes ----

void TestPreviewEditing::theUndoKeysLeaveCroppingAndTextEntryAlone_data()
{
    QTest::addColumn<bool>("cropping");
    QTest::newRow("cropping") << true;
    QTest::newRow("text entry") << false;
}

// The screen's undo is off while the picture is cropped or the title's text typed on the preview, and so are the
// keys: Ctrl+Z and Ctrl+Shift+Z, with the mode's view holding the keyboard or with the keyboard elsewhere on the
// screen, leave the mode, the history and the segments as they were. Once the mode ends the keys undo again.
void TestPreviewEditing::theUndoKeysLeaveCroppingAndTextEntryAlone()
{
    QFETCH(bool, cropping);
    QVERIFY(nudgeThePicture());
    const int steps = undoCount();
    const QPointF nudged = pictureHandle()->userTransformTranslation();
    QuickSegment *picture = pictureHandle();
    QuickSegment *title = handleOfType(QStringLiteral("TEXT"));
    const QString text = title->text();
    QVERIFY(enterMode(cropping));
    QQuickItem *modeView = m_ui.find(cropping ? QStringLiteral("cropView") : QStringLiteral("textEntryField"));
    QVERIFY(modeView);
    QTRY_VERIFY(!undoOn());
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // The keyboard taken to the preview, out of any field.
    playbackView()->forceActiveFocus();
    QTRY_VERIFY(playbackView()->hasActiveFocus());
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Nothing to wait for: a wrong undo would have rebuilt the segments by now.
    QTest::qWait(500);
    QCOMPARE(m_ui.find(cropping ? QStringLiteral("cropView") : QStringLiteral("textEntryField")), modeView);
    QVERIFY(playbackView()->property("editingMode").toInt() != 0);
    QCOMPARE(undoCount(), steps);
    QCOMPARE(pictureHandle(), picture);
    QCOMPARE(handleOfType(QStringLiteral("TEXT")), title);
    QCOMPARE(pictureHandle()->userTransformTranslation(), nudged);
    QCOMPARE(title->text(), text);

    // Cancelled: nothing recorded, the button on again, and Ctrl+Z takes the nudge back.
    QVERIFY(QMetaObject::invokeMethod(editor(), "handleCancelOperation"));
    QVERIFY(m_ui.waitUntilGone(cropping ? QStringLiteral("cropView") : QStringLiteral("textEntryField")));
    QTRY_COMPARE(playbackView()->property("editingMode").toInt(), 0);
    QCOMPARE(undoCount(), steps);
    QTRY_VERIFY(undoOn());
    QVERIFY(KlzTest::putAwayTips(m_ui, 2000));
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(allSegmentsSettled() && undoCount() == steps - 1 && pictureHandle()
                                 && near(pictureHandle()->userTransformTranslation().x(),
                                         nudged.x() - 1.0 / controller()->engine_getCompositionWidth(), 1e-4),
                             10000);
}

void TestPreviewEditing::aModeWhoseSegmentGoesEndsCleanly_data()
{
    QTest::addColumn<bool>("cropping");
    QTest::newRow("cropping") << true;
    QTest::newRow("text entry") << false;
}

// The segment cropped or titled on the preview goes under the mode (the project's undo from outside the screen, as
// the editor probe's, rebuilds every segment): the mode ends unapplied, its view gone and the screen's undo on
// again, with no script error; the editor goes on, the picture's next edit one undo step.
void TestPreviewEditing::aModeWhoseSegmentGoesEndsCleanly()
{
    QFETCH(bool, cropping);
    const KlzTest::ScriptErrorWatch watch;
    QVERIFY(nudgeThePicture());
    const int steps = undoCount();
    const QString text = handleOfType(QStringLiteral("TEXT"))->text();
    QVERIFY(enterMode(cropping));
    if (!cropping)
        m_ui.typeText(QStringLiteral(" gone"));
    QuickSegment *before = handleOfType(cropping ? QStringLiteral("IMAGE") : QStringLiteral("TEXT"));
    controller()->undoRedo(true);
    QTRY_VERIFY_WITH_TIMEOUT(allSegmentsSettled() && undoCount() == steps - 1, 10000);
    QVERIFY(handleOfType(cropping ? QStringLiteral("IMAGE") : QStringLiteral("TEXT")) != before);
    QVERIFY(m_ui.waitUntilGone(cropping ? QStringLiteral("cropView") : QStringLiteral("textEntryField")));
    QTRY_COMPARE(playbackView()->property("editingMode").toInt(), 0);
    QTRY_VERIFY(undoOn());
    QCOMPARE(handleOfType(QStringLiteral("TEXT"))->text(), text);
    QCOMPARE(pictureHandle()->cropBottomRight(), QPointF(1, 1));

    // The picture edited again and nudged: one step.
    QVERIFY(nudgeThePicture());
    QCOMPARE(undoCount(), steps);
    QVERIFY2(watch.errors().isEmpty(), qPrintable(watch.errors()));
}

static int runTests(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    startUp.application().setQuitOnLastWindowClosed(false);
    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(startUp.application(), objects, engine, rootDocumentUrl());
    TestPreviewEditing test(window, &engine, &objects);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_previewediting.moc"
