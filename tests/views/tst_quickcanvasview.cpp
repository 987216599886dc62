// The drawing canvas in a window under Xvfb, driven by synthetic mouse events as a user's mouse drives it: every
// tool paints where it is drawn (the canvas picture at the stroke's points and away from them, and the window's
// pixels over it), the paints (colour, hardness, pattern, both gradients, the rubber), text and picture placing,
// undo and redo, the choice of tool, and that a move repaints only the part of the picture it changed. The canvas
// is 1920 x 1080 in an item of 480 x 270: four canvas pixels to an item unit.
#include "tests/testkit/isolateduser.h"
#include "project/drawing/lineshape.h"
#include "tests/testkit/testmain.h"
#include "views/quickcanvasview.h"
#include "views/quickdrawingcolorview.h"
#include "views/viewsqmltypes.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kItemWidth = 480;
constexpr int kItemHeight = 270;
constexpr int kCanvasWidth = 1920;
constexpr int kCanvasHeight = 1080;
constexpr int kScale = kCanvasWidth / kItemWidth;
// Longer than the pencil's 33 ms between moves.
constexpr int kMoveGapMs = 40;
constexpr int kTimeoutMs = 5000;

using Cmd = QuickCanvasView::Canvas_Cmd_Id;

// The canvas subclass records the part of the item every paint repainted.
class RecordingCanvas : public QuickCanvasView
{
public:
    using QuickCanvasView::QuickCanvasView;

    void paint(QPainter *painter) override
    {
        paintedRects.append(painter->hasClipping() ? painter->clipBoundingRect() : QRectF(0, 0, width(), height()));
        QuickCanvasView::paint(painter);
    }

    QVector<QRectF> paintedRects;
};

QPixmap filled(const QSize &size, const QColor &color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class TestQuickCanvasView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachToolPaintsWhereItIsDrawn_data();
    void eachToolPaintsWhereItIsDrawn();
    void sprayScattersDotsAlongItsPath();
    void strokesTakeTheColourAndTheHardness();
    void patternAndGradientsTextureTheStrokes();
    void rubberErasesAlongItsStroke();
    void aMoveRepaintsOnlyThePartItChanged();
    void aThinStrokeShowsOnASmallItem_data();
    void aThinStrokeShowsOnASmallItem();
    void textIsPlacedResizedDraggedAndCommitted();
    void pictureIsPlacedWithItsTransparency();
    void undoAndRedoStepThroughTheStrokes();
    void undoWaitsForTheHistoryBetweenTheWaitingSignals();
    void toolCommandsSelectToolsAndStyles_data();
    void toolCommandsSelectToolsAndStyles();
    void hardnessIsTheColoursAlpha();

private:
    // Press at the first point, a move to each next one (kMoveGapMs apart), release at the last; then waits for the
    // tool's deferred redraw.
    void stroke(const QVector<QPoint> &points);
    QColor canvasAt(int itemX, int itemY) const;
    QColor windowAt(int itemX, int itemY) const;

    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    RecordingCanvas *m_canvas = nullptr;
};

void TestQuickCanvasView::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    registerViewsQmlTypes();
}

void TestQuickCanvasView::init()
{
    m_view = std::make_unique<QQuickView>();
    m_view->setColor(Qt::white);
    m_view->resize(kItemWidth, kItemHeight);
    m_canvas = new RecordingCanvas(m_view->contentItem());
    m_canvas->setSize(QSizeF(kItemWidth, kItemHeight));
    m_canvas->initWithCanvasSize(kCanvasWidth, kCanvasHeight);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestQuickCanvasView::cleanup()
{
    m_view.reset();
    m_canvas = nullptr;
}

void TestQuickCanvasView::stroke(const QVector<QPoint> &points)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, points.first());
    for (int i = 1; i < points.size(); ++i)
        QTest::mouseMove(m_view.get(), points[i], kMoveGapMs);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, points.last(), kMoveGapMs);
    // The drag tools draw 10 ms after their last move.
    QTest::qWait(40);
}

QColor TestQuickCanvasView::canvasAt(int itemX, int itemY) const
{
    return m_canvas->canvasImage().toImage().pixelColor(itemX * kScale, itemY * kScale);
}

QColor TestQuickCanvasView::windowAt(int itemX, int itemY) const
{
    return m_view->grabWindow().pixelColor(itemX, itemY);
}

void TestQuickCanvasView::eachToolPaintsWhereItIsDrawn_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<QPoint>("painted");
    QTest::addColumn<QPoint>("clear");

    const QVector<QPoint> box = {QPoint(100, 60), QPoint(200, 130), QPoint(300, 200)};
    QTest::newRow("pencil") << int(Cmd::COMMAND_ID_CANVAS_TOOL_PENCIL)
                            << QVector<QPoint>{QPoint(100, 100), QPoint(200, 100), QPoint(300, 100), QPoint(400, 100)}
                            << QPoint(200, 100) << QPoint(200, 200);
    QTest::newRow("line") << int(Cmd::COMMAND_ID_CANVAS_TOOL_LINE) << QVector<QPoint>{QPoint(100, 100), QPoint(300, 200)}
                          << QPoint(200, 150) << QPoint(300, 100);
    QTest::newRow("arrow") << int(Cmd::COMMAND_ID_CANVAS_TOOL_ARROW_LINE)
                           << QVector<QPoint>{QPoint(100, 100), QPoint(300, 100)} << QPoint(150, 100)
                           << QPoint(200, 150);
    QTest::newRow("rectangle outline") << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT1) << box << QPoint(100, 130)
                                       << QPoint(200, 130);
    QTest::newRow("filled rectangle") << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT2) << box << QPoint(200, 130)
                                      << QPoint(350, 230);
    QTest::newRow("filled round rectangle") << int(Cmd::COMMAND_ID_CANVAS_TOOL_ROUNDRECT2) << box << QPoint(200, 130)
                                            << QPoint(350, 230);
    // The circle keeps the box's shorter side: 140 from (100, 60).
    QTest::newRow("filled circle") << int(Cmd::COMMAND_ID_CANVAS_TOOL_CIRCLE2) << box << QPoint(170, 130)
                                   << QPoint(280, 130);
    QTest::newRow("filled ellipse") << int(Cmd::COMMAND_ID_CANVAS_TOOL_ELLIPSE2) << box << QPoint(200, 130)
                                    << QPoint(105, 65);
    QTest::newRow("filled rhombus") << int(Cmd::COMMAND_ID_CANVAS_TOOL_RHOMBUS2) << box << QPoint(200, 130)
                                    << QPoint(110, 70);
    // Centred shapes: the start is the centre, the current point a vertex.
    const QVector<QPoint> centred = {QPoint(200, 130), QPoint(200, 100), QPoint(200, 60)};
    QTest::newRow("filled triangle") << int(Cmd::COMMAND_ID_CANVAS_TOOL_TRIANGLE2) << centred << QPoint(200, 130)
                                     << QPoint(300, 230);
    QTest::newRow("filled pentagon") << int(Cmd::COMMAND_ID_CANVAS_TOOL_PENTAGON2) << centred << QPoint(200, 130)
                                     << QPoint(300, 230);
    QTest::newRow("filled pentagram") << int(Cmd::COMMAND_ID_CANVAS_TOOL_PENTAGRAM2) << centred << QPoint(200, 130)
                                      << QPoint(300, 230);
    // The heart's tip at the start, the notch between its lobes at the current point.
    QTest::newRow("filled heart") << int(Cmd::COMMAND_ID_CANVAS_TOOL_HEART2)
                                  << QVector<QPoint>{QPoint(200, 220), QPoint(200, 150), QPoint(200, 100)}
                                  << QPoint(200, 180) << QPoint(60, 60);
}

void TestQuickCanvasView::eachToolPaintsWhereItIsDrawn()
{
    QFETCH(int, tool);
    QFETCH(QVector<QPoint>, points);
    QFETCH(QPoint, painted);
    QFETCH(QPoint, clear);

    m_canvas->setCurrentShapeById(tool);
    QSignalSpy began(m_canvas, &QuickCanvasView::canvasViewDrawBegan);
    stroke(points);
    QCOMPARE(began.count(), 1);

    // Opaque green, 30 canvas pixels wide, as a new canvas paints.
    QCOMPARE(canvasAt(painted.x(), painted.y()), QColor(0, 255, 0));
    QCOMPARE(canvasAt(clear.x(), clear.y()).alpha(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(near(windowAt(painted.x(), painted.y()), QColor(0, 255, 0)), kTimeoutMs);
    QCOMPARE(windowAt(clear.x(), clear.y()), QColor(Qt::white));
}

void TestQuickCanvasView::sprayScattersDotsAlongItsPath()
{
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_SPRAY);
    stroke({QPoint(100, 135), QPoint(200, 135), QPoint(300, 135), QPoint(380, 135)});
    const QImage picture = m_canvas->canvasImage().toImage();
    // Dots within half the line width (15 canvas pixels) of the path, a mist rather than a solid line.
    int inBand = 0;
    int outside = 0;
    const int y = 135 * kScale;
    for (int cy = y - 60; cy <= y + 60; ++cy) {
        for (int cx = 120 * kScale; cx < 360 * kScale; cx += 2) {
            const bool dot = qAlpha(picture.pixel(cx, cy)) > 0;
            if (qAbs(cy - y) <= 17)
                inBand += dot;
            else
                outside += dot;
        }
    }
    const int bandPixels = (360 - 120) * kScale / 2 * 35;
    QVERIFY2(inBand > bandPixels / 20, qPrintable(QString::number(inBand)));
    QVERIFY2(inBand < bandPixels * 3 / 4, qPrintable(QString::number(inBand)));
    QCOMPARE(outside, 0);
}

void TestQuickCanvasView::strokesTakeTheColourAndTheHardness()
{
    m_canvas->setColor(Qt::red);
    stroke({QPoint(50, 50), QPoint(150, 50), QPoint(250, 50), QPoint(350, 50)});
    QCOMPARE(canvasAt(150, 50), QColor(Qt::red));

    m_canvas->setColor(Qt::blue);
    m_canvas->setHardness(0.5);
    stroke({QPoint(50, 150), QPoint(150, 150), QPoint(250, 150), QPoint(350, 150)});
    const QColor half = canvasAt(150, 150);
    QCOMPARE(half.alpha(), 127);
    QCOMPARE(half.blue(), 255);
    // A translucent stroke crossing itself keeps one opacity.
    m_canvas->setColor(Qt::blue);
    stroke({QPoint(100, 230), QPoint(200, 230), QPoint(200, 180), QPoint(150, 180), QPoint(150, 260)});
    QCOMPARE(canvasAt(150, 230).alpha(), 127);
}

void TestQuickCanvasView::patternAndGradientsTextureTheStrokes()
{
    // A pattern of two halves: red on the left, blue on the right.
    QPixmap pattern(200, 200);
    pattern.fill(Qt::red);
    {
        QPainter painter(&pattern);
        painter.fillRect(100, 0, 100, 200, Qt::blue);
    }
    m_canvas->setPatternImage(pattern);
    // Scaled to fit the canvas: 1080 canvas pixels a tile, the left half red. A filled rectangle is a pattern fill.
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_RECT2);
    stroke({QPoint(10, 20), QPoint(200, 100), QPoint(260, 200)});
    QCOMPARE(canvasAt(50, 100), QColor(Qt::red));
    QCOMPARE(canvasAt(200, 100), QColor(Qt::blue));

    m_canvas->clearCanvas();
    QuickDrawingColorView paint;
    paint.setCanvasSize(QSize(kCanvasWidth, kCanvasHeight));
    paint.setLinearGradientStartColor(Qt::red);
    paint.setLinearGradientEndColor(Qt::blue);
    paint.setLinearGradientStartLocation(QPointF(0, 0.5));
    paint.setLinearGradientMode();
    paint.setLinearGradientEndLocation(QPointF(1, 0.5));
    m_canvas->setPatternImage(paint.getPattern());
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_LINEARGRADIENT);
    stroke({QPoint(10, 135), QPoint(120, 135), QPoint(240, 135), QPoint(360, 135), QPoint(470, 135)});
    QVERIFY(near(canvasAt(12, 135), QColor(250, 0, 5), 8));
    QVERIFY(near(canvasAt(240, 135), QColor(128, 0, 128), 8));
    QVERIFY(near(canvasAt(465, 135), QColor(7, 0, 248), 8));

    m_canvas->clearCanvas();
    paint.setRadialGradientStartColor(Qt::white);
    paint.setRadialGradientEndColor(Qt::black);
    paint.setRadialGradientStartLocation(QPointF(0.5, 0.5));
    paint.setRadialGradientMode();
    paint.setRadialGradientEndLocation(QPointF(0.75, 0.5));
    m_canvas->setPatternImage(paint.getPattern());
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_RADIALGRADIENT);
    stroke({QPoint(240, 135), QPoint(300, 135), QPoint(360, 135), QPoint(420, 135)});
    QVERIFY(qGray(canvasAt(242, 135).rgb()) > 240);
    QVERIFY(qGray(canvasAt(300, 135).rgb()) < 160);
    QCOMPARE(canvasAt(380, 135), QColor(Qt::black));

    // Back to a plain colour: the pattern is dropped first, as the hosts do.
    m_canvas->setPatternImageNull();
    m_canvas->setColor(Qt::green);
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_PENCIL);
    stroke({QPoint(100, 40), QPoint(200, 40), QPoint(300, 40)});
    QCOMPARE(canvasAt(200, 40), QColor(Qt::green));
}

void TestQuickCanvasView::rubberErasesAlongItsStroke()
{
    m_canvas->setCanvasImage(filled(QSize(kCanvasWidth, kCanvasHeight), Qt::blue));
    m_canvas->setRubberMode(true);
    m_canvas->setColor(Qt::white);
    stroke({QPoint(100, 135), QPoint(200, 135), QPoint(300, 135), QPoint(400, 135)});
    QCOMPARE(canvasAt(200, 135).alpha(), 0);
    QCOMPARE(canvasAt(200, 60), QColor(Qt::blue));
    // Where the rubber passed the window shows what lies under the canvas.
    QTRY_COMPARE_WITH_TIMEOUT(windowAt(200, 135), QColor(Qt::white), kTimeoutMs);
    QCOMPARE(windowAt(200, 60), QColor(Qt::blue));
}

void TestQuickCanvasView::aMoveRepaintsOnlyThePartItChanged()
{
    // A long wavy stroke across the whole item in short moves.
    QVector<QPoint> points;
    for (int i = 0; i <= 40; ++i)
        points.append(QPoint(20 + i * 11, int(135 + 60 * std::sin(i / 4.0))));
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, points.first());
    QTest::qWait(50);
    // Something the stroke's backup does not hold: a full restore would wipe it, a local one leaves it.
    QPixmap marker(kCanvasWidth, kCanvasHeight);
    marker.fill(Qt::transparent);
    {
        QPainter painter(&marker);
        painter.fillRect(QRect(460 * kScale, 250 * kScale, 40, 40), Qt::magenta);
    }
    m_canvas->paintedRects.clear();
    m_canvas->setCanvasImage(marker);
    // The new picture repaints the whole item once, whenever a loaded machine gets to it; the stroke's repaints are
    // the ones after it.
    const double itemArea = double(kItemWidth) * kItemHeight;
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_canvas->paintedRects.cbegin(), m_canvas->paintedRects.cend(),
                                         [&](const QRectF &rect) { return rect.width() * rect.height() >= itemArea; }),
                             kTimeoutMs);
    m_canvas->paintedRects.clear();
    for (int i = 1; i < points.size(); ++i)
        QTest::mouseMove(m_view.get(), points[i], kMoveGapMs);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, points.last(), kMoveGapMs);
    QTest::qWait(60);

    QCOMPARE(canvasAt(462, 252), QColor(Qt::magenta));
    QVERIFY(m_canvas->paintedRects.size() >= 5);
    // Each repaint covers the last piece or two of the stroke with its margin, never the item.
    for (const QRectF &rect : qAsConst(m_canvas->paintedRects)) {
        QVERIFY2(rect.width() * rect.height() < itemArea / 8,
                 qPrintable(QStringLiteral("%1 x %2").arg(rect.width()).arg(rect.height())));
    }
}

// A phone's preview shows a 1080p canvas at a sixth of its size, a 4K one at a twelfth: a line a few canvas pixels
// wide is under a point wide there, and must still tint the item wherever it lies (scaled straight down, rows of
// the item miss it whole).
void TestQuickCanvasView::aThinStrokeShowsOnASmallItem_data()
{
    QTest::addColumn<QSize>("item");
    QTest::addColumn<float>("lineWidth");
    QTest::newRow("a sixth") << QSize(300, 169) << 10.0f;
    QTest::newRow("a twelfth") << QSize(150, 84) << 4.0f;
}

void TestQuickCanvasView::aThinStrokeShowsOnASmallItem()
{
    QFETCH(QSize, item);
    QFETCH(float, lineWidth);
    m_view->resize(item);
    m_canvas->setSize(QSizeF(item));
    QTest::qWait(50);
    m_canvas->setColor(QColor(0, 0, 255));
    m_canvas->setLineWidth(lineWidth);
    const int left = item.width() / 4, right = item.width() * 3 / 4, middle = item.width() / 2;
    QVector<int> rows;
    for (int row = 1; row <= 4; ++row)
        rows << item.height() * row / 5;
    for (int y : rows)
        stroke({QPoint(left, y), QPoint((left + middle) / 2, y), QPoint(middle, y), QPoint(right, y)});
    const QImage picture = m_canvas->canvasImage().toImage();
    for (int y : rows)
        QCOMPARE(picture.pixelColor(middle * kCanvasWidth / item.width(), y * kCanvasHeight / item.height()).blue(),
                 255);
    QTest::qWait(100);
    const QImage shown = m_view->grabWindow();
    for (int y : rows) {
        int reddest = 255;
        for (int dy = -2; dy <= 2; ++dy)
            reddest = qMin(reddest, shown.pixelColor(middle, y + dy).red());
        QVERIFY2(reddest < 235, qPrintable(QStringLiteral("row %1: red %2 at least").arg(y).arg(reddest)));
    }
}

void TestQuickCanvasView::textIsPlacedResizedDraggedAndCommitted()
{
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_TEXT);
    m_canvas->setTextFont(QStringLiteral("DejaVu Sans"), QString());
    m_canvas->setTextSize(300);
    m_canvas->setTextAlign(Qt::AlignHCenter);
    QSignalSpy asked(m_canvas, &QuickCanvasView::canvasViewShowTextInputDialog);
    QSignalSpy changed(m_canvas, &QuickCanvasView::canvasViewTextChanged);
    QSignalSpy resized(m_canvas, &QuickCanvasView::canvasViewTextSizeChangedByGesture);

    // A press inside the frame asks for the text, empty, a moment later.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 135));
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kTimeoutMs);
    QCOMPARE(asked.first().at(1).toString(), QString());
    QVERIFY(!m_canvas->canUndo());

    m_canvas->setTextInputComplete(QStringLiteral("H"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("H"));
    QVERIFY(m_canvas->canUndo());
    // A letter of 75 item units, centred: the stems across the middle are painted with the tool's colour.
    auto greenAcross = [this](int fromX, int toX) {
        const QImage picture = m_canvas->canvasImage().toImage();
        int green = 0;
        for (int x = fromX * kScale; x < toX * kScale; ++x)
            green += picture.pixelColor(x, 135 * kScale) == QColor(0, 255, 0);
        return green;
    };
    const int green = greenAcross(200, 280);
    QVERIFY(green > 20);
    QCOMPARE(canvasAt(20, 135).alpha(), 0);

    // The wheel resizes the pending text: 640 pixels double it.
    QWheelEvent wheel(QPointF(240, 135), m_view->mapToGlobal(QPoint(240, 135)), QPoint(0, 640), QPoint(0, 5120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.get(), &wheel);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.last().at(1).toFloat(), 600.0f);
    m_canvas->setTextSize(300);

    // A drag moves the block with the pointer: 120 units to the right.
    stroke({QPoint(240, 135), QPoint(300, 135), QPoint(360, 135)});
    QCOMPARE(greenAcross(0, 300), 0);
    QVERIFY(greenAcross(320, 400) > 20);

    // A double click asks for the text again, with the text.
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(360, 135));
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 2, kTimeoutMs);
    QCOMPARE(asked.last().at(1).toString(), QStringLiteral("H"));

    m_canvas->setTextComplete();
    QCOMPARE(changed.last().at(1).toString(), QString());
    QVERIFY(greenAcross(320, 400) > 20);
    // Committing with nothing pending says nothing; the text was one step: undo takes it away.
    m_canvas->setTextComplete();
    QCOMPARE(changed.count(), 2);
    m_canvas->undo();
    QCOMPARE(greenAcross(0, 480), 0);
}

void TestQuickCanvasView::pictureIsPlacedWithItsTransparency()
{
    // 200 x 100: an opaque red left half, a transparent right half.
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.fillRect(0, 0, 100, 100, Qt::red);
    }
    const QString file = m_dir.filePath(QStringLiteral("sticker.png"));
    QVERIFY(picture.save(file));
    m_canvas->setCanvasImage(filled(QSize(kCanvasWidth, kCanvasHeight), Qt::blue));
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_PICTURE);
    QSignalSpy asked(m_canvas, &QuickCanvasView::canvasViewShowOpenPictureDialog);
    QSignalSpy changed(m_canvas, &QuickCanvasView::canvasViewPictureChanged);
    QSignalSpy resized(m_canvas, &QuickCanvasView::canvasViewPictureSizeChangedByGesture);

    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 135));
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, kTimeoutMs);
    m_canvas->setOpenPictureComplete(QUrl::fromLocalFile(file).toString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(1).toBool(), false);
    // Fitted into the item (480 x 240 at size 1), shown at 0.8: 384 x 192 centred, from (48, 39).
    m_canvas->setPictureSize(0.8f);
    QCOMPARE(canvasAt(100, 135), QColor(Qt::red));
    QCOMPARE(canvasAt(380, 135), QColor(Qt::blue));

    // A pinch to twice the size, and beyond the largest size: clamped at 4.
    m_canvas->handlePinch(1, QPointF(), 1);
    m_canvas->handlePinch(2, QPointF(), 2);
    QCOMPARE(resized.last().at(1).toFloat(), 1.6f);
    m_canvas->handlePinch(2, QPointF(), 100);
    QCOMPARE(resized.last().at(1).toFloat(), 4.0f);
    m_canvas->handlePinch(3, QPointF(), 1);
    m_canvas->setPictureSize(0.8f);

    m_canvas->setPictureComplete();
    QCOMPARE(changed.last().at(1).toBool(), true);
    QCOMPARE(canvasAt(100, 135), QColor(Qt::red));
    QCOMPARE(canvasAt(380, 135), QColor(Qt::blue));
    QCOMPARE(canvasAt(10, 10), QColor(Qt::blue));

    // A file that cannot be read changes nothing.
    m_canvas->setOpenPictureComplete(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("none.png"))).toString());
    QCOMPARE(changed.count(), 2);
}

void TestQuickCanvasView::undoAndRedoStepThroughTheStrokes()
{
    QSignalSpy history(m_canvas, &QuickCanvasView::canvasViewHistoryChanged);
    QVERIFY(!m_canvas->canUndo() && !m_canvas->canRedo());
    stroke({QPoint(50, 60), QPoint(150, 60), QPoint(250, 60), QPoint(350, 60)});
    m_canvas->setColor(Qt::red);
    stroke({QPoint(50, 200), QPoint(150, 200), QPoint(250, 200), QPoint(350, 200)});
    QCOMPARE(history.count(), 2);

    m_canvas->undo();
    QCOMPARE(canvasAt(150, 60), QColor(0, 255, 0));
    QCOMPARE(canvasAt(150, 200).alpha(), 0);
    QVERIFY(m_canvas->canRedo());
    m_canvas->undo();
    QCOMPARE(canvasAt(150, 60).alpha(), 0);
    QVERIFY(!m_canvas->canUndo());
    m_canvas->undo();
    QCOMPARE(canvasAt(150, 60).alpha(), 0);

    m_canvas->redo();
    QCOMPARE(canvasAt(150, 60), QColor(0, 255, 0));
    m_canvas->redo();
    QCOMPARE(canvasAt(150, 200), QColor(Qt::red));
    QVERIFY(!m_canvas->canRedo());
    QTRY_COMPARE_WITH_TIMEOUT(windowAt(150, 200), QColor(Qt::red), kTimeoutMs);

    // A clear is a step of its own; a new step forgets what could be redone.
    m_canvas->clearCanvas();
    QCOMPARE(canvasAt(150, 200).alpha(), 0);
    m_canvas->undo();
    QCOMPARE(canvasAt(150, 200), QColor(Qt::red));
    m_canvas->undo();
    QVERIFY(m_canvas->canRedo());
    stroke({QPoint(50, 130), QPoint(150, 130), QPoint(250, 130)});
    QVERIFY(!m_canvas->canRedo());
    m_canvas->redo();
    QCOMPARE(canvasAt(150, 200).alpha(), 0);
    QCOMPARE(canvasAt(150, 130), QColor(Qt::red));
}

void TestQuickCanvasView::undoWaitsForTheHistoryBetweenTheWaitingSignals()
{
    // Noise compresses slowly: the history is still writing when the undo comes.
    QImage noise(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32);
    QRandomGenerator generator(3);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = generator.generate() | 0xff000000u;
    }
    m_canvas->setCanvasImage(QPixmap::fromImage(noise));
    QSignalSpy showWaiting(m_canvas, &QuickCanvasView::canvasViewShowWaiting);
    QSignalSpy hideWaiting(m_canvas, &QuickCanvasView::canvasViewHideWaiting);
    m_canvas->setColor(Qt::black);
    m_canvas->clearCanvas();
    m_canvas->undo();
    QCOMPARE(showWaiting.count(), 1);
    QCOMPARE(hideWaiting.count(), 1);
    QCOMPARE(canvasAt(100, 100).rgba(), noise.pixel(100 * kScale, 100 * kScale));
}

void TestQuickCanvasView::toolCommandsSelectToolsAndStyles_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("style");

    // Starting from the pencil in style 1, with the rectangle's style 2 set first where the row keeps the style.
    QTest::newRow("filled rectangle") << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT2) << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT1)
                                      << 2;
    QTest::newRow("rectangle outline") << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT1)
                                       << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT1) << 1;
    QTest::newRow("filled heart") << int(Cmd::COMMAND_ID_CANVAS_TOOL_HEART2) << int(Cmd::COMMAND_ID_CANVAS_TOOL_HEART1)
                                  << 2;
    QTest::newRow("pattern") << int(Cmd::COMMAND_ID_CANVAS_TOOL_PATTERN) << int(Cmd::COMMAND_ID_CANVAS_TOOL_PENCIL)
                             << 1;
    QTest::newRow("spray") << int(Cmd::COMMAND_ID_CANVAS_TOOL_SPRAY) << int(Cmd::COMMAND_ID_CANVAS_TOOL_SPRAY) << 1;
    QTest::newRow("text") << int(Cmd::COMMAND_ID_CANVAS_TOOL_TEXT) << int(Cmd::COMMAND_ID_CANVAS_TOOL_TEXT) << 1;
    const QVector<int> keeping = {Cmd::COMMAND_ID_CANVAS_TOOL_CLEAR, Cmd::COMMAND_ID_CANVAS_TOOL_UNDO,
                                  Cmd::COMMAND_ID_CANVAS_TOOL_REDO, Cmd::COMMAND_ID_CANVAS_TOOL_SAVETOALBUM,
                                  Cmd::COMMAND_ID_CANVAS_TOOL_SWITCHPENCILRUBBER, 10300, 10338};
    for (int keep : keeping) {
        QTest::newRow(qPrintable(QStringLiteral("keeps on %1").arg(keep)))
            << keep << int(Cmd::COMMAND_ID_CANVAS_TOOL_RECT1) << 2;
    }
}

void TestQuickCanvasView::toolCommandsSelectToolsAndStyles()
{
    QFETCH(int, command);
    QFETCH(int, tool);
    QFETCH(int, style);

    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_RECT2);
    m_canvas->setCurrentShapeById(command);
    QCOMPARE(m_canvas->currentShapeKind(), tool);
    QCOMPARE(m_canvas->style(), style);

    // The four line commands choose one line tool with at most one of its flags.
    auto *line = m_canvas->findChild<LineShape *>();
    QVERIFY(line);
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_DOT_LINE);
    QCOMPARE(m_canvas->currentShapeKind(), int(Cmd::COMMAND_ID_CANVAS_TOOL_LINE));
    QVERIFY(line->dotted() && !line->dashed() && !line->arrow());
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_DASHED_LINE);
    QVERIFY(!line->dotted() && line->dashed() && !line->arrow());
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_ARROW_LINE);
    QVERIFY(!line->dotted() && !line->dashed() && line->arrow());
    m_canvas->setCurrentShapeById(Cmd::COMMAND_ID_CANVAS_TOOL_LINE);
    QVERIFY(!line->dotted() && !line->dashed() && !line->arrow());
}

void TestQuickCanvasView::hardnessIsTheColoursAlpha()
{
    QCOMPARE(m_canvas->getCanvasSize(), QSize(kCanvasWidth, kCanvasHeight));
    QCOMPARE(m_canvas->lineWidth(), 30.0f);
    QCOMPARE(m_canvas->color(), QColor(0, 255, 0));
    m_canvas->setHardness(0.5f);
    QCOMPARE(m_canvas->color().alpha(), 127);
    m_canvas->setColor(QColor(10, 20, 30, 255));
    QCOMPARE(m_canvas->color(), QColor(10, 20, 30, 127));
    QCOMPARE(m_canvas->hardness(), 127.0f / 255.0f);
}

KLZ_TEST_MAIN(TestQuickCanvasView)
#include "tst_quickcanvasview.moc"
