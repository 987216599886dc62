// The drag tools and the pencil painting into a small canvas: geometry probed at points worked out from the tools'
// formulas, each closed tool in each style, the repaint rectangles, the deferred and coalesced redraws, and the
// strokes that must paint nothing.
#include "project/drawing/ellipseshape.h"
#include "project/drawing/heartshape.h"
#include "project/drawing/lineshape.h"
#include "project/drawing/pencilshape.h"
#include "project/drawing/pentagramshape.h"
#include "project/drawing/polygonshape.h"
#include "project/drawing/rectshape.h"
#include "project/drawing/roundrectshape.h"
#include "project/drawing/sprayshape.h"
#include "tests/project/drawing/testcanvas.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <memory>

namespace {

// The canvas's command ids of the tools.
enum Tool {
    Pencil = 10301,
    Line = 10309,
    Rect = 10310,
    RoundRect = 10312,
    Circle = 10314,
    Ellipse = 10316,
    Triangle = 10318,
    Rhombus = 10320,
    Pentagram = 10322,
    Pentagon = 10324,
    Heart = 10326,
};

// The tool objects as the canvas makes them.
std::unique_ptr<Shape> makeShape(int tool, ShapeContext *context)
{
    switch (tool) {
    case Pencil:
        return std::make_unique<PencilShape>(tool, context, nullptr);
    case Line:
        return std::make_unique<LineShape>(tool, context, nullptr);
    case Rect:
        return std::make_unique<RectShape>(tool, context, nullptr);
    case RoundRect:
        return std::make_unique<RoundRectShape>(tool, context, nullptr);
    case Circle:
        return std::make_unique<EllipseShape>(tool, context, true, nullptr);
    case Ellipse:
        return std::make_unique<EllipseShape>(tool, context, false, nullptr);
    case Triangle:
        return std::make_unique<PolygonShape>(tool, context, 3, PolygonShape::Centred, nullptr);
    case Rhombus:
        return std::make_unique<PolygonShape>(tool, context, 4, PolygonShape::InBox, nullptr);
    case Pentagram:
        return std::make_unique<PentagramShape>(tool, context, nullptr);
    case Pentagon:
        return std::make_unique<PolygonShape>(tool, context, 5, PolygonShape::Centred, nullptr);
    case Heart:
        return std::make_unique<HeartShape>(tool, context, nullptr);
    }
    return nullptr;
}

const QVector<int> kDragTools = {Line, Rect, RoundRect, Circle, Ellipse, Triangle, Rhombus, Pentagram, Pentagon, Heart};

constexpr int kCanvasSide = 200;
constexpr int kTimeoutMs = 2000;
// Longer than the redraw delay by a wide margin, for checking that nothing more comes.
constexpr int kSettleMs = 60;

// Painted: nearly opaque. Clear: untouched. The pen is 4 wide, so probes on a line lie inside it and probes off it
// keep at least 2.5 units away.
constexpr int kPainted = 200;

struct Geometry
{
    int tool;
    QPoint start;
    QPoint current;
    QVector<QPoint> onOutline;
    QVector<QPoint> inside;
    QVector<QPoint> outside;
};

// Drags worked out by hand from the tools' formulas.
QVector<Geometry> closedGeometries()
{
    return {
        // Dragged up and to the left: the box runs from the smaller to the larger corner, (40, 50) to (160, 150).
        {Rect, {160, 150}, {40, 50}, {{40, 100}, {100, 50}, {159, 100}, {100, 149}, {40, 50}},
         {{100, 100}, {60, 70}}, {{20, 100}, {100, 30}, {180, 180}}},
        // Corners of radius 20 about (60, 70) and its mirror images: the box corner lies outside, 45 degrees of
        // the arc lie at (45.9, 55.9).
        {RoundRect, {40, 50}, {160, 150}, {{40, 100}, {100, 50}, {45, 55}},
         {{100, 100}}, {{40, 50}, {159, 149}, {20, 100}}},
        // The box (40, 40) to (160, 100) squared to side 60: centre (70, 70), radius 30; (130, 70) would lie on
        // the unsquared ellipse.
        {Circle, {40, 40}, {160, 100}, {{40, 70}, {99, 70}, {70, 40}, {70, 99}},
         {{70, 70}}, {{130, 70}, {150, 95}}},
        // Centre (100, 100), half-axes 60 and 50; (142.4, 135.4) is the point at 45 degrees.
        {Ellipse, {40, 50}, {160, 150}, {{40, 100}, {159, 100}, {100, 50}, {142, 135}},
         {{100, 100}}, {{45, 55}, {155, 145}}},
        // Centre (100, 110), one vertex at (100, 30): the others at (169.3, 150) and (30.7, 150).
        {Triangle, {100, 110}, {100, 30}, {{100, 149}, {134, 90}},
         {{100, 110}}, {{40, 60}, {160, 60}, {100, 170}}},
        // Through the midpoints of the box (40, 50) to (160, 150): (100, 50), (160, 100), (100, 150), (40, 100).
        {Rhombus, {40, 50}, {160, 150}, {{130, 75}, {70, 125}},
         {{100, 100}}, {{45, 55}, {155, 145}}},
        // Centre (100, 100), outer radius 80, the first outer point at (100, 20), the first inner one at
        // (117.96, 75.28); (129.4, 59.5) lies between two points, beyond the inner radius.
        {Pentagram, {100, 100}, {100, 20}, {{108, 47}},
         {{100, 100}, {100, 50}}, {{129, 59}, {71, 59}, {100, 185}}},
        // Centre (100, 100), radius 80, vertices from (100, 20); the bottom edge lies at y = 164.7.
        {Pentagon, {100, 100}, {100, 20}, {{100, 164}},
         {{100, 100}}, {{30, 30}, {170, 30}, {100, 180}}},
        // Tip (100, 170), notch (100, 70): control points (13.4, 120), (21.8, 7.7), (178.2, 7.7), (186.6, 120);
        // the lobes pass (38.2, 77.9), (161.8, 77.9) and (52.5, 124.5) and rise to about y = 52.
        {Heart, {100, 170}, {100, 70}, {{38, 77}, {161, 77}, {52, 124}},
         {{100, 120}, {70, 100}}, {{100, 40}, {100, 185}, {20, 160}}},
    };
}

QString toolName(int tool)
{
    switch (tool) {
    case Pencil: return QStringLiteral("pencil");
    case Line: return QStringLiteral("line");
    case Rect: return QStringLiteral("rectangle");
    case RoundRect: return QStringLiteral("rounded rectangle");
    case Circle: return QStringLiteral("circle");
    case Ellipse: return QStringLiteral("ellipse");
    case Triangle: return QStringLiteral("triangle");
    case Rhombus: return QStringLiteral("rhombus");
    case Pentagram: return QStringLiteral("pentagram");
    case Pentagon: return QStringLiteral("pentagon");
    case Heart: return QStringLiteral("heart");
    }
    return QString();
}

QString pointList(const QVector<QPoint> &points)
{
    QStringList texts;
    for (const QPoint &p : points)
        texts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return texts.join(QStringLiteral(", "));
}

} // namespace

class TestCanvasShapes : public QObject
{
    Q_OBJECT

private slots:
    void closedToolsPaintInEachStyle_data();
    void closedToolsPaintInEachStyle();
    void unknownStylePaintsNothingButAsksForRepaint_data();
    void unknownStylePaintsNothingButAsksForRepaint();
    void repaintRectangleIsTheBoundsWithMargin_data();
    void repaintRectangleIsTheBoundsWithMargin();
    void eachMoveRedrawsLaterOverTheRestoredBackup();
    void pressAndReleaseWithoutMovePaintsNothing_data();
    void pressAndReleaseWithoutMovePaintsNothing();
    void degenerateDragPaintsNothing_data();
    void degenerateDragPaintsNothing();
    void lineStylesPaintAlongTheLine_data();
    void lineStylesPaintAlongTheLine();
    void arrowHeadEndsAtTheCurrentPoint_data();
    void arrowHeadEndsAtTheCurrentPoint();
    void eraserClearsAlongALine();

    void burstOfPencilMovesRedrawsOnce();
    void pencilStrokeRunsFromPressToTheLastMidpoint();
    void translucentPencilKeepsOneOpacityWhereItCrossesItself();
    void pencilEraserClearsAlongTheStroke();
    void pencilTapPaintsNothing();
    void pencilRedrawsOnlyWhereItsNewPiecesLie();
    void sprayDotsStayNearThePathAndNeverRestore();
    void sprayTapLeavesAPuffAndTheEraserSpraysHoles();

private:
    // Press at start, move to current, release there, and wait for the move's redraw.
    void drag(TestCanvas &canvas, Shape *shape, const QPoint &start, const QPoint &current);
};

void TestCanvasShapes::drag(TestCanvas &canvas, Shape *shape, const QPoint &start, const QPoint &current)
{
    const int before = canvas.displayRects.size();
    canvas.press(shape, start);
    shape->move(current);
    shape->end(current);
    QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), before + 1, kTimeoutMs);
}

void TestCanvasShapes::closedToolsPaintInEachStyle_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("eraser");
    QTest::addColumn<QVector<QPoint>>("painted");
    QTest::addColumn<QVector<QPoint>>("clear");

    for (const Geometry &g : closedGeometries()) {
        const QByteArray name = toolName(g.tool).toUtf8();
        // Outline: the outline is painted, its inside and outside are not.
        QTest::newRow(name + " outline") << g.tool << g.start << g.current << int(ShapeContext::StyleOutline)
                                         << false << g.onOutline << (g.inside + g.outside);
        QTest::newRow(name + " filled") << g.tool << g.start << g.current << int(ShapeContext::StyleFilled)
                                        << false << g.inside << g.outside;
        // With the eraser on an opaque canvas, "painted" means cleared.
        QTest::newRow(name + " eraser outline") << g.tool << g.start << g.current
                                                << int(ShapeContext::StyleOutline) << true << g.onOutline
                                                << (g.inside + g.outside);
        QTest::newRow(name + " eraser filled") << g.tool << g.start << g.current << int(ShapeContext::StyleFilled)
                                               << true << g.inside << g.outside;
    }
}

void TestCanvasShapes::closedToolsPaintInEachStyle()
{
    QFETCH(int, tool);
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);
    QFETCH(int, style);
    QFETCH(bool, eraser);
    QFETCH(QVector<QPoint>, painted);
    QFETCH(QVector<QPoint>, clear);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    if (eraser)
        canvas.fill(Qt::blue);
    canvas.context().style = style;
    canvas.context().eraser = eraser;
    auto shape = makeShape(tool, &canvas.context());
    canvas.attach(shape.get());
    drag(canvas, shape.get(), start, current);

    for (const QPoint &p : painted) {
        const int a = canvas.alpha(p.x(), p.y());
        if (eraser)
            QVERIFY2(a < 255 - kPainted, qPrintable(QStringLiteral("not cleared at %1: alpha %2").arg(pointList({p})).arg(a)));
        else
            QVERIFY2(a > kPainted, qPrintable(QStringLiteral("not painted at %1: alpha %2").arg(pointList({p})).arg(a)));
    }
    for (const QPoint &p : clear) {
        const int a = canvas.alpha(p.x(), p.y());
        QVERIFY2(a == (eraser ? 255 : 0), qPrintable(QStringLiteral("touched at %1: alpha %2").arg(pointList({p})).arg(a)));
    }
    if (!eraser)
        QCOMPARE(canvas.pixel(painted.first().x(), painted.first().y()).rgb(), QColor(Qt::red).rgb());
}

void TestCanvasShapes::unknownStylePaintsNothingButAsksForRepaint_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");
    for (const Geometry &g : closedGeometries())
        QTest::newRow(toolName(g.tool).toUtf8()) << g.tool << g.start << g.current;
}

void TestCanvasShapes::unknownStylePaintsNothingButAsksForRepaint()
{
    QFETCH(int, tool);
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.context().style = 3;
    auto shape = makeShape(tool, &canvas.context());
    canvas.attach(shape.get());
    drag(canvas, shape.get(), start, current);

    QVERIFY(canvas.paintedBounds().isNull());
    QVERIFY(!canvas.displayRects.first().isEmpty());
}

void TestCanvasShapes::repaintRectangleIsTheBoundsWithMargin_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QRect>("expected");

    // Line width 4: every bound grows by 5.
    QTest::newRow("rectangle dragged backwards") << int(Rect) << false << QPoint(160, 150) << QPoint(40, 50)
                                                 << QRect(35, 45, 130, 110);
    QTest::newRow("rounded rectangle") << int(RoundRect) << false << QPoint(40, 50) << QPoint(160, 150)
                                       << QRect(35, 45, 130, 110);
    // The circle inscribed in the square at (10, 10) of side 20.
    QTest::newRow("circle in the shorter side") << int(Circle) << false << QPoint(10, 10) << QPoint(50, 30)
                                                << QRect(5, 5, 30, 30);
    QTest::newRow("ellipse in the whole box") << int(Ellipse) << false << QPoint(10, 10) << QPoint(50, 30)
                                              << QRect(5, 5, 50, 30);
    // Centre plus and minus the radius 80.
    QTest::newRow("pentagram") << int(Pentagram) << false << QPoint(100, 100) << QPoint(100, 20)
                               << QRect(15, 15, 170, 170);
    QTest::newRow("centred triangle") << int(Triangle) << false << QPoint(100, 110) << QPoint(100, 30)
                                      << QRect(15, 25, 170, 170);
    QTest::newRow("rhombus in the box") << int(Rhombus) << false << QPoint(40, 50) << QPoint(160, 150)
                                        << QRect(35, 45, 130, 110);
    // The control points stick out beyond the drag: x from 13 to 186, y from 7 to the tip at 170.
    QTest::newRow("heart with its control points") << int(Heart) << false << QPoint(100, 170) << QPoint(100, 70)
                                                   << QRect(8, 2, 183, 173);
    QTest::newRow("plain line") << int(Line) << false << QPoint(30, 100) << QPoint(170, 100)
                                << QRect(25, 95, 150, 10);
    // Head base corners at (150, 90) and (150, 110) with pen width 4.
    QTest::newRow("arrow with its head corners") << int(Line) << true << QPoint(30, 100) << QPoint(170, 100)
                                                 << QRect(25, 85, 150, 30);
}

void TestCanvasShapes::repaintRectangleIsTheBoundsWithMargin()
{
    QFETCH(int, tool);
    QFETCH(bool, arrow);
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);
    QFETCH(QRect, expected);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    auto shape = makeShape(tool, &canvas.context());
    if (arrow)
        static_cast<LineShape *>(shape.get())->setArrow(true);
    canvas.attach(shape.get());
    drag(canvas, shape.get(), start, current);
    QCOMPARE(canvas.displayRects.first(), expected);
}

void TestCanvasShapes::eachMoveRedrawsLaterOverTheRestoredBackup()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    RectShape shape(Rect, &canvas.context(), nullptr);
    canvas.attach(&shape);

    canvas.press(&shape, QPoint(40, 50));
    QCOMPARE(canvas.backupRequests, 1);
    shape.move(QPoint(160, 150));
    // The redraw waits for the event loop.
    QCOMPARE(canvas.restoreRequests, 0);
    QVERIFY(canvas.displayRects.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), 1, kTimeoutMs);
    QVERIFY(canvas.alpha(159, 100) > kPainted);

    shape.move(QPoint(80, 90));
    shape.end(QPoint(80, 90));
    QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), 2, kTimeoutMs);
    QCOMPARE(canvas.restoreRequests, 2);
    // The first rectangle is gone, the second one stays; the repaint still covers the first.
    QCOMPARE(canvas.alpha(159, 100), 0);
    QVERIFY(canvas.alpha(80, 70) > kPainted);
    QCOMPARE(canvas.displayRects.at(1), QRect(35, 45, 130, 110));

    QTest::qWait(kSettleMs);
    QCOMPARE(canvas.displayRects.size(), 2);
}

void TestCanvasShapes::pressAndReleaseWithoutMovePaintsNothing_data()
{
    QTest::addColumn<int>("tool");
    for (int tool : kDragTools)
        QTest::newRow(toolName(tool).toUtf8()) << tool;
}

void TestCanvasShapes::pressAndReleaseWithoutMovePaintsNothing()
{
    QFETCH(int, tool);
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.context().style = ShapeContext::StyleFilled;
    auto shape = makeShape(tool, &canvas.context());
    canvas.attach(shape.get());

    canvas.press(shape.get(), QPoint(100, 100));
    shape->end(QPoint(100, 100));
    QTest::qWait(kSettleMs);

    QCOMPARE(canvas.backupRequests, 1);
    QCOMPARE(canvas.restoreRequests, 0);
    QVERIFY(canvas.displayRects.isEmpty());
    QVERIFY(canvas.paintedBounds().isNull());
}

void TestCanvasShapes::degenerateDragPaintsNothing_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");

    const QPoint p(100, 100);
    QTest::newRow("heart back at its tip") << int(Heart) << p << p;
    QTest::newRow("pentagram back at its centre") << int(Pentagram) << p << p;
    QTest::newRow("triangle back at its centre") << int(Triangle) << p << p;
    QTest::newRow("pentagon back at its centre") << int(Pentagon) << p << p;
    QTest::newRow("line back at its start") << int(Line) << p << p;
    QTest::newRow("rectangle of zero height") << int(Rect) << QPoint(40, 100) << QPoint(160, 100);
    QTest::newRow("rounded rectangle of zero width") << int(RoundRect) << QPoint(100, 40) << QPoint(100, 160);
    QTest::newRow("ellipse of zero height") << int(Ellipse) << QPoint(40, 100) << QPoint(160, 100);
    QTest::newRow("circle of zero side") << int(Circle) << QPoint(40, 100) << QPoint(160, 100);
    QTest::newRow("rhombus of zero height") << int(Rhombus) << QPoint(40, 100) << QPoint(160, 100);
}

void TestCanvasShapes::degenerateDragPaintsNothing()
{
    QFETCH(int, tool);
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    auto shape = makeShape(tool, &canvas.context());
    canvas.attach(shape.get());
    canvas.press(shape.get(), start);
    shape->move(QPoint(150, 30));
    shape->move(current);
    shape->end(current);
    QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), 2, kTimeoutMs);

    QVERIFY(canvas.paintedBounds().isNull());
    QVERIFY(!canvas.displayRects.last().isEmpty());
}

void TestCanvasShapes::lineStylesPaintAlongTheLine_data()
{
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("dashed") << true << false << true;
    QTest::newRow("dotted") << false << true << true;
}

void TestCanvasShapes::lineStylesPaintAlongTheLine()
{
    QFETCH(bool, dashed);
    QFETCH(bool, dotted);
    QFETCH(bool, gaps);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    LineShape shape(Line, &canvas.context(), nullptr);
    shape.setDashed(dashed);
    shape.setDotted(dotted);
    canvas.attach(&shape);
    drag(canvas, &shape, QPoint(30, 100), QPoint(170, 100));

    int painted = 0;
    int clear = 0;
    for (int x = 40; x < 160; ++x) {
        const int a = canvas.alpha(x, 100);
        painted += a > kPainted;
        clear += a == 0;
    }
    if (gaps) {
        QVERIFY2(painted > 10 && clear > 10, qPrintable(QStringLiteral("%1 painted, %2 clear").arg(painted).arg(clear)));
    } else {
        QCOMPARE(painted, 120);
    }
    // Nothing beside the line: the pen is 4 wide.
    QCOMPARE(canvas.alpha(100, 104), 0);
    QCOMPARE(canvas.alpha(100, 95), 0);
}

void TestCanvasShapes::arrowHeadEndsAtTheCurrentPoint_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QVector<QPoint>>("painted");
    QTest::addColumn<QVector<QPoint>>("clear");

    // Pen width 4: the head is 20 long and 20 wide. Length 140: its base at (150, 100), corners (150, 90) and
    // (150, 110); (148, 94) lies before the base beside the shaft.
    QTest::newRow("long, to the right") << QPoint(30, 100) << QPoint(170, 100)
                                        << QVector<QPoint>{{100, 100}, {160, 96}, {160, 103}, {166, 100}}
                                        << QVector<QPoint>{{148, 94}, {148, 106}, {173, 100}, {25, 100}};
    // Upwards: base at (100, 50), corners (90, 50) and (110, 50).
    QTest::newRow("long, upwards") << QPoint(100, 170) << QPoint(100, 30)
                                   << QVector<QPoint>{{100, 100}, {101, 40}, {98, 40}, {100, 33}}
                                   << QVector<QPoint>{{93, 55}, {107, 55}, {100, 26}}
                                   ;
    // Length 10, shorter than the head: the base lies at (90, 100), behind the start point, and the head still
    // ends at (110, 100).
    QTest::newRow("shorter than its head") << QPoint(100, 100) << QPoint(110, 100)
                                           << QVector<QPoint>{{92, 93}, {92, 106}, {106, 100}}
                                           << QVector<QPoint>{{86, 93}, {113, 100}, {100, 89}};
}

void TestCanvasShapes::arrowHeadEndsAtTheCurrentPoint()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, current);
    QFETCH(QVector<QPoint>, painted);
    QFETCH(QVector<QPoint>, clear);

    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    LineShape shape(Line, &canvas.context(), nullptr);
    shape.setArrow(true);
    canvas.attach(&shape);
    drag(canvas, &shape, start, current);

    for (const QPoint &p : painted)
        QVERIFY2(canvas.alpha(p.x(), p.y()) > kPainted, qPrintable(pointList({p})));
    for (const QPoint &p : clear)
        QVERIFY2(canvas.alpha(p.x(), p.y()) == 0, qPrintable(pointList({p})));
}

void TestCanvasShapes::eraserClearsAlongALine()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.fill(Qt::blue);
    canvas.context().eraser = true;
    LineShape shape(Line, &canvas.context(), nullptr);
    canvas.attach(&shape);
    drag(canvas, &shape, QPoint(30, 100), QPoint(170, 100));

    QCOMPARE(canvas.alpha(100, 100), 0);
    QCOMPARE(canvas.alpha(100, 106), 255);
    QCOMPARE(canvas.pixel(100, 106).rgb(), QColor(Qt::blue).rgb());
}

void TestCanvasShapes::burstOfPencilMovesRedrawsOnce()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);

    canvas.press(&shape, QPoint(30, 100));
    QCOMPARE(canvas.backupRequests, 1);
    // Five moves with no event processing between them: all within one redraw delay.
    for (const QPoint &p : {QPoint(60, 100), QPoint(90, 110), QPoint(120, 100), QPoint(150, 110), QPoint(180, 100)})
        shape.move(p);
    QCOMPARE(canvas.restoreRequests, 0);
    QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), 1, kTimeoutMs);
    QTest::qWait(kSettleMs);
    QCOMPARE(canvas.displayRects.size(), 1);
    QCOMPARE(canvas.restoreRequests, 1);
    // Every piece added by the burst, grown by line width + 1.
    QCOMPARE(canvas.displayRects.first(), QRect(25, 95, 160, 20));

    // The release draws at once, and asks only for the piece it added.
    shape.end(QPoint(180, 100));
    QCOMPARE(canvas.restoreRequests, 2);
    QCOMPARE(canvas.displayRects.size(), 2);
    QCOMPARE(canvas.displayRects.last(), QRect(145, 95, 40, 20));
}

void TestCanvasShapes::pencilStrokeRunsFromPressToTheLastMidpoint()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);

    canvas.press(&shape, QPoint(30, 100));
    for (int x = 60; x <= 150; x += 30)
        shape.move(QPoint(x, 100));
    shape.end(QPoint(170, 100));

    // From the press point (30) to the midpoint of the last two points (160), with round caps of radius 2.
    for (const QPoint &p : {QPoint(30, 100), QPoint(100, 100), QPoint(158, 100)})
        QVERIFY2(canvas.alpha(p.x(), p.y()) > kPainted, qPrintable(pointList({p})));
    for (const QPoint &p : {QPoint(25, 100), QPoint(164, 100), QPoint(100, 104), QPoint(100, 95)})
        QVERIFY2(canvas.alpha(p.x(), p.y()) == 0, qPrintable(pointList({p})));
}

void TestCanvasShapes::translucentPencilKeepsOneOpacityWhereItCrossesItself()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.setTool(QColor(255, 0, 0, 128), 6);
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);

    // Right along y = 100, round a loop, then up through (100, 100) again; every move waits for its redraw, so
    // the stroke is repainted several times over.
    canvas.press(&shape, QPoint(40, 100));
    int draws = 0;
    for (const QPoint &p : {QPoint(100, 100), QPoint(160, 100), QPoint(160, 160), QPoint(100, 160), QPoint(100, 40)}) {
        shape.move(p);
        ++draws;
        QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), draws, kTimeoutMs);
    }
    shape.end(QPoint(100, 20));

    const int single = canvas.alpha(70, 100);
    const int crossing = canvas.alpha(100, 100);
    QVERIFY2(qAbs(single - 128) <= 3, qPrintable(QString::number(single)));
    QVERIFY2(qAbs(crossing - single) <= 3, qPrintable(QStringLiteral("%1 against %2").arg(crossing).arg(single)));
    QVERIFY(qAbs(canvas.alpha(100, 60) - single) <= 3);
}

void TestCanvasShapes::pencilEraserClearsAlongTheStroke()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.fill(Qt::blue);
    canvas.context().eraser = true;
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);

    canvas.press(&shape, QPoint(30, 100));
    shape.move(QPoint(100, 100));
    shape.move(QPoint(150, 100));
    shape.end(QPoint(170, 100));

    QCOMPARE(canvas.alpha(60, 100), 0);
    QCOMPARE(canvas.alpha(120, 100), 0);
    QCOMPARE(canvas.alpha(120, 106), 255);
}

void TestCanvasShapes::pencilTapPaintsNothing()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);

    canvas.press(&shape, QPoint(50, 50));
    shape.end(QPoint(50, 50));
    QCOMPARE(canvas.displayRects.size(), 1);
    QVERIFY(canvas.paintedBounds().isNull());
}

void TestCanvasShapes::pencilRedrawsOnlyWhereItsNewPiecesLie()
{
    // Shown at a third of its size, as a canvas in a preview: the parts restored are whole canvas pixels.
    const QSize size(600, 600);
    const QColor color(0, 0, 255, 140);
    const QVector<QPoint> path = {QPoint(20, 100), QPoint(60, 40), QPoint(120, 110), QPoint(60, 160), QPoint(30, 60),
                                  QPoint(150, 60), QPoint(180, 180)};

    // The reference: the same stroke in one burst, repainted once.
    TestCanvas whole(size);
    whole.setScale(3, 3);
    whole.setTool(color, 7);
    PencilShape reference(Pencil, &whole.context(), nullptr);
    whole.attach(&reference);
    whole.press(&reference, path.first());
    for (int i = 1; i < path.size(); ++i)
        reference.move(path[i]);
    reference.end(path.last());
    // The release draws at once; the moves' pending redraw has nothing left to add.
    QTest::qWait(kSettleMs);
    QCOMPARE(whole.displayRects.size(), 1);

    TestCanvas canvas(size);
    canvas.setScale(3, 3);
    canvas.setTool(color, 7);
    PencilShape shape(Pencil, &canvas.context(), nullptr);
    canvas.attach(&shape);
    canvas.press(&shape, path.first());
    // Something the backup does not hold, far from the stroke: a restore of the whole picture would wipe it.
    canvas.paintOutsideBackup(QRect(560, 560, 20, 20), Qt::red);
    for (int i = 1; i < path.size(); ++i) {
        const int before = canvas.displayRects.size();
        shape.move(path[i]);
        QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), before + 1, kTimeoutMs);
    }
    shape.end(path.last());

    QCOMPARE(canvas.pixel(570, 570), QColor(Qt::red));
    canvas.paintOutsideBackup(QRect(560, 560, 20, 20), Qt::transparent);
    // Redrawn piece by piece, the translucent stroke is the one painted at once, crossings included.
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = canvas.picture().pixel(x, y);
            const QRgb b = whole.picture().pixel(x, y);
            const int d = qMax(qAbs(qAlpha(a) - qAlpha(b)), qAbs(qBlue(a) - qBlue(b)));
            worst = qMax(worst, d);
        }
    }
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    QCOMPARE(canvas.alpha(90 * 3, 75 * 3), whole.alpha(90 * 3, 75 * 3));
}

void TestCanvasShapes::sprayDotsStayNearThePathAndNeverRestore()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.setTool(Qt::red, 20);
    SprayShape shape(10302, &canvas.context(), nullptr);
    canvas.attach(&shape);
    canvas.press(&shape, QPoint(20, 100));
    for (const QPoint &p : {QPoint(60, 100), QPoint(100, 100), QPoint(140, 100)}) {
        const int before = canvas.displayRects.size();
        shape.move(p);
        QTRY_COMPARE_WITH_TIMEOUT(canvas.displayRects.size(), before + 1, kTimeoutMs);
    }
    shape.end(QPoint(180, 100));

    // Within half the width (10) and a dot's radius of the line, and a mist, not a band.
    const QRect bounds = canvas.paintedBounds();
    QVERIFY2(bounds.top() >= 100 - 13 && bounds.bottom() <= 100 + 13, qPrintable(QStringLiteral("%1..%2")
                                                                             .arg(bounds.top()).arg(bounds.bottom())));
    QVERIFY(bounds.left() >= 20 - 13 && bounds.right() <= 180 + 13);
    int painted = 0;
    for (int x = 20; x < 180; ++x) {
        for (int y = 90; y <= 110; ++y)
            painted += canvas.alpha(x, y) > 0;
    }
    QVERIFY2(painted > 160 * 21 / 10 && painted < 160 * 21 * 9 / 10, qPrintable(QString::number(painted)));
    // Sprayed paint adds up: nothing is ever restored.
    QCOMPARE(canvas.restoreRequests, 0);
    // Every draw asks for the part its dots cover.
    for (const QRect &rect : qAsConst(canvas.displayRects))
        QVERIFY(rect.contains(QPoint(rect.center().x(), 100)));
}

void TestCanvasShapes::sprayTapLeavesAPuffAndTheEraserSpraysHoles()
{
    TestCanvas canvas(QSize(kCanvasSide, kCanvasSide));
    canvas.setTool(Qt::red, 20);
    SprayShape shape(10302, &canvas.context(), nullptr);
    canvas.attach(&shape);
    canvas.press(&shape, QPoint(100, 100));
    shape.end(QPoint(100, 100));
    const QRect puff = canvas.paintedBounds();
    QVERIFY(!puff.isNull());
    QVERIFY(QRect(100 - 13, 100 - 13, 27, 27).contains(puff));

    TestCanvas opaque(QSize(kCanvasSide, kCanvasSide));
    opaque.fill(Qt::blue);
    opaque.setTool(Qt::white, 20);
    opaque.context().eraser = true;
    SprayShape rubber(10302, &opaque.context(), nullptr);
    opaque.attach(&rubber);
    opaque.press(&rubber, QPoint(20, 100));
    rubber.move(QPoint(180, 100));
    rubber.end(QPoint(180, 100));
    int holes = 0;
    for (int x = 20; x < 180; ++x)
        holes += opaque.alpha(x, 100) < 255;
    QVERIFY(holes > 5);
    QCOMPARE(opaque.alpha(100, 150), 255);
}

KLZ_TEST_MAIN(TestCanvasShapes)
#include "tst_canvasshapes.moc"
