// The text and picture tools on a small canvas: where a block is placed, the guide frame while placing and its
// absence after the commit, the eraser, the requests for content, and the repaint regions.
#include "project/drawing/pictureshape.h"
#include "project/drawing/textshape.h"
#include "tests/project/drawing/testcanvas.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

namespace {

constexpr int kText = 10329;
constexpr int kPicture = 10330;

QPixmap solidPicture(const QSize &size, const QColor &color)
{
    QPixmap picture(size);
    picture.fill(color);
    return picture;
}

// The guide frame is gray; the tools paint red text or blue pictures.
bool isGray(const QColor &c)
{
    // Unpainted pixels have alpha 0 and are excluded. Pure red and pure blue fail by a difference
    // of 255 between two neighbouring channels, while the margin of 16 lets slightly tinted grays
    // through.
    return c.alpha() > 0 && qAbs(c.red() - c.green()) < 16 && qAbs(c.green() - c.blue()) < 16;
}

int grayPixels(const TestCanvas &canvas)
{
    int count = 0;
    for (int y = 0; y < canvas.picture().height(); ++y)
        for (int x = 0; x < canvas.picture().width(); ++x)
            count += isGray(canvas.pixel(x, y));
    return count;
}

} // namespace

// Each test fills the context of a small canvas, builds a tool on that context, attaches it and
// then makes the calls the canvas would make. A slot ending in _data supplies the rows for the
// slot of the same name without the ending.
class TestTextPictureShapes : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsFittedScaledAndDisplaced_data();
    void pictureIsFittedScaledAndDisplaced();
    void placedPictureHasAGuideFrameUntilCommitted();
    void pictureOpacityIsTheToolAlpha();
    void pictureEraserClearsWherePictureWouldPaint();
    void frameUpdateMakesTheNextPictureDrawRepaintTheFrame();

    void textBlockIsCentredByItsBoundingSize_data();
    void textBlockIsCentredByItsBoundingSize();
    void committedTextHasNoGuideFrame();
    void textEraserClearsWhereTextWouldPaint();
    void drawWithoutTextRepaintsAllAndForgetsTheFrame();
    void zeroSizeFrameDrawsNoText();
    void frameUpdateKeepsTheCanvasFrameWhileTextIsPresent();

    void pressAsksForContentOnlyWhenEmptyAndInsideTheFrame_data();
    void pressAsksForContentOnlyWhenEmptyAndInsideTheFrame();
    void committingNothingPaintsNothingAndResetsTheOffset();
};

void TestTextPictureShapes::pictureIsFittedScaledAndDisplaced_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QRect>("expected");

    // Fitted to 400 x 200, scaled to 320 x 160, centred.
    QTest::newRow("centred") << QSize(400, 400) << QSize(200, 100) << 0.8f << QPointF(0, 0)
                             << QRect(40, 120, 320, 160);
    // The offset is a fraction of the frame: 0.25 x 400 = 100, so the left edge moves from 40 to
    // 140.
    QTest::newRow("a quarter of the frame to the right") << QSize(400, 400) << QSize(200, 100) << 0.8f
                                                         << QPointF(0.25, 0) << QRect(140, 120, 320, 160);
    // -0.5 x 400 = -200 moves the top from 120 to -80. The block may leave the frame; its position
    // is not clamped.
    QTest::newRow("half the frame up") << QSize(400, 400) << QSize(200, 100) << 0.8f << QPointF(0, -0.5)
                                       << QRect(40, -80, 320, 160);
    // The height limits the fit: 300 / 200 = 1.5 against 400 / 100 = 4, giving 150 x 300. The left
    // edge is (400 - 150) / 2 = 125.
    QTest::newRow("tall picture fills the height") << QSize(400, 300) << QSize(100, 200) << 1.0f << QPointF(0, 0)
                                                   << QRect(125, 0, 150, 300);
    // (401 - 320) / 2 halves as integers to 40 before the offset 200.5 is added: 240, not 241.
    QTest::newRow("odd frame halves as integers") << QSize(401, 400) << QSize(200, 100) << 0.8f
                                                  << QPointF(0.5, 0) << QRect(240, 120, 320, 160);
    QTest::newRow("zero-size frame places nothing") << QSize(0, 0) << QSize(200, 100) << 0.8f << QPointF(0, 0)
                                                    << QRect();
    // A default QSize is invalid, which tells the test to leave the context without a picture.
    QTest::newRow("no picture, no place") << QSize(400, 400) << QSize() << 0.8f << QPointF(0, 0) << QRect();
}

void TestTextPictureShapes::pictureIsFittedScaledAndDisplaced()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, picture);
    QFETCH(float, scale);
    QFETCH(QPointF, offset);
    QFETCH(QRect, expected);

    // Smaller than the frames in the rows, since the placement follows the frame set below and not
    // the size of the canvas.
    TestCanvas canvas(QSize(100, 100));
    canvas.setFrame(QRect(QPoint(0, 0), frame));
    if (picture.isValid())
        canvas.context().picture = solidPicture(picture, Qt::blue);
    // Despite its name this is a factor, applied after the picture has been fitted to the frame.
    canvas.context().pictureSize = scale;
    canvas.context().pictureOffset = offset;
    PictureShape shape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&shape);

    // The rectangle can be asked for before anything has been drawn.
    QCOMPARE(shape.pictureRect(), expected);
    // Nothing to place draws nothing, whatever the frame.
    if (expected.isNull()) {
        shape.draw();
        QVERIFY(canvas.paintedBounds().isNull());
        // Even with nothing to place, draw() asks for one full repaint, so that a block shown
        // earlier would disappear.
        QCOMPARE(canvas.displayAllCount, 1);
    }
}

void TestTextPictureShapes::placedPictureHasAGuideFrameUntilCommitted()
{
    TestCanvas canvas(QSize(400, 400));
    // Backs up the blank canvas, so each restoreBackup() below wipes the previous block and its
    // guide frame.
    canvas.backUp();
    canvas.context().picture = solidPicture(QSize(200, 100), Qt::blue);
    PictureShape shape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&shape);

    shape.draw();
    // The picture at (40, 120, 320, 160), the guide frame one unit outside it, the region three units outside.
    QCOMPARE(canvas.pixel(40, 120).rgb(), QColor(Qt::blue).rgb());
    // The last pixel of the picture: 40 + 320 - 1 = 359 and 120 + 160 - 1 = 279.
    QCOMPARE(canvas.pixel(359, 279).rgb(), QColor(Qt::blue).rgb());
    // The line may land on either of the two columns beside the picture, so gray in one of them is
    // enough.
    QVERIFY(isGray(canvas.pixel(38, 200)) || isGray(canvas.pixel(39, 200)));
    QCOMPARE(canvas.alpha(200, 110), 0);
    // Three units on each side: 40 - 3 = 37, 120 - 3 = 117, 320 + 6 = 326 and 160 + 6 = 166.
    QCOMPARE(canvas.displayRects.last(), QRect(37, 117, 326, 166));

    // The canvas moves the block: restore, then draw; the region covers where it was and where it is.
    canvas.context().pictureOffset = QPointF(0.1, 0);
    canvas.restoreBackup();
    shape.draw();
    QCOMPARE(canvas.alpha(60, 200), 0);
    QCOMPARE(canvas.pixel(80, 200).rgb(), QColor(Qt::blue).rgb());
    // The offset of 0.1 x 400 = 40 moves the region from x = 37 to 77. United, the two run from 37
    // to 77 + 326 = 403, a width of 366. Without the old part, a trace of the block would stay on
    // screen.
    QCOMPARE(canvas.displayRects.last(), QRect(37, 117, 366, 166));

    canvas.restoreBackup();
    // The commit paints the picture once more without the guide frame, which is why the canvas is
    // restored first.
    shape.pictureDidSet();
    QCOMPARE(grayPixels(canvas), 0);
    QCOMPARE(canvas.pixel(80, 120).rgb(), QColor(Qt::blue).rgb());
    QCOMPARE(canvas.pixel(399, 279).rgb(), QColor(Qt::blue).rgb());
    QCOMPARE(canvas.alpha(79, 200), 0);
    // The committed picture's own rectangle united with the guide-framed one before it.
    QCOMPARE(canvas.displayRects.last(), QRect(77, 117, 326, 166));
    // The offset belongs to the block just committed; if it stayed, the next picture would start
    // out displaced.
    QCOMPARE(canvas.context().pictureOffset, QPointF(0, 0));
}

void TestTextPictureShapes::pictureOpacityIsTheToolAlpha()
{
    TestCanvas canvas(QSize(400, 400));
    canvas.setTool(QColor(255, 0, 0, 128), 4);
    canvas.context().picture = solidPicture(QSize(200, 100), Qt::blue);
    PictureShape shape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&shape);

    // Committing without an earlier draw() is allowed.
    shape.pictureDidSet();
    // Allows one step for rounding when the opacity is applied. The tool's colour gives only its
    // alpha: the picture stays blue although the tool is red.
    QVERIFY(qAbs(canvas.alpha(200, 200) - 128) <= 1);
    QCOMPARE(canvas.pixel(200, 200).blue(), 255);
}

void TestTextPictureShapes::pictureEraserClearsWherePictureWouldPaint()
{
    TestCanvas canvas(QSize(400, 400));
    canvas.fill(Qt::green);
    canvas.context().eraser = true;
    canvas.context().picture = solidPicture(QSize(200, 100), Qt::blue);
    PictureShape shape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&shape);

    shape.pictureDidSet();
    // This point and the next lie one pixel inside opposite corners of the block at (40, 120, 320,
    // 160). The two after them lie above it and to its left, where the green must survive.
    QCOMPARE(canvas.alpha(41, 121), 0);
    QCOMPARE(canvas.alpha(358, 278), 0);
    QCOMPARE(canvas.alpha(200, 100), 255);
    QCOMPARE(canvas.alpha(30, 200), 255);
}

void TestTextPictureShapes::frameUpdateMakesTheNextPictureDrawRepaintTheFrame()
{
    TestCanvas canvas(QSize(400, 400));
    PictureShape shape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&shape);

    // Without a picture the frame is not even asked for.
    shape.updateFrameRect();
    canvas.context().picture = solidPicture(QSize(200, 100), Qt::blue);
    // The region is the block's alone, so the updateFrameRect() call made without a picture has
    // left nothing behind.
    shape.draw();
    QCOMPARE(canvas.displayRects.last(), QRect(37, 117, 326, 166));

    shape.updateFrameRect();
    shape.draw();
    // With a picture present the update brings in the whole canvas frame, and the union with the
    // block's region is that frame.
    QCOMPARE(canvas.displayRects.last(), QRect(0, 0, 400, 400));
}

void TestTextPictureShapes::textBlockIsCentredByItsBoundingSize_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("centre");

    // Frame 400 x 300: the block's centre at (200, 150) plus the offset in fractions of the frame, whatever the
    // alignment, a vertical one included.
    for (int alignment : {int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter | Qt::AlignBottom)}) {
        const QByteArray name = QByteArray("alignment ") + QByteArray::number(alignment);
        QTest::newRow(name + ", no offset") << alignment << QPointF(0, 0) << QPointF(200, 150);
        // 200 + 0.1 x 400 = 240 and 150 - 0.2 x 300 = 90.
        QTest::newRow(name + ", offset") << alignment << QPointF(0.1, -0.2) << QPointF(240, 90);
    }
}

void TestTextPictureShapes::textBlockIsCentredByItsBoundingSize()
{
    QFETCH(int, alignment);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, centre);

    TestCanvas canvas(QSize(400, 300));
    ShapeContext &context = canvas.context();
    // Two lines of different width, since alignment makes no difference to a single line.
    context.text = QStringLiteral("Klipzar\nis a wide title");
    context.textPixelSize = 30;
    context.textAlignment = alignment;
    context.textOffset = offset;
    TextShape shape(kText, &context, nullptr);
    canvas.attach(&shape);

    shape.draw();
    // A text draw asks for a full repaint, where a picture draw names the region it touched.
    QCOMPARE(canvas.displayAllCount, 1);
    // The guide frame encloses the block, so the painted area is centred where the block is.
    const QRect painted = canvas.paintedBounds();
    QVERIFY(!painted.isNull());
    // Makes sure that two lines of text were laid out, so the centre isn't measured on a few stray
    // pixels.
    QVERIFY(painted.width() > 100 && painted.height() > 40);
    const QPointF paintedCentre = QRectF(painted).center();
    // Two pixels of slack absorb the rounding of font metrics and of the guide frame.
    QVERIFY2(qAbs(paintedCentre.x() - centre.x()) <= 2 && qAbs(paintedCentre.y() - centre.y()) <= 2,
             qPrintable(QStringLiteral("painted centre (%1, %2)").arg(paintedCentre.x()).arg(paintedCentre.y())));
    QVERIFY(grayPixels(canvas) > 0);
    // The text itself lies inside the guide frame.
    int textPixels = 0;
    // Skips two pixels on each side, where the guide frame runs, and counts only strongly red,
    // nearly opaque pixels, not the soft edges of the letters.
    for (int y = painted.top() + 2; y < painted.bottom() - 1; ++y)
        for (int x = painted.left() + 2; x < painted.right() - 1; ++x)
            textPixels += canvas.pixel(x, y).red() > 200 && canvas.alpha(x, y) > 200;
    QVERIFY2(textPixels > 300, qPrintable(QString::number(textPixels)));

    // The frame rectangle is the layout area grown by 2: it starts just outside the guide frame.
    const QRect frame = shape.frameRect();
    QVERIFY2(qAbs(frame.left() - (painted.left() - 1)) <= 1, qPrintable(QString::number(frame.left())));
    QVERIFY(qAbs(frame.right() - painted.right()) <= 2);
    // The layout area is extremely tall whatever the text, so the bottom edge of frameRect() says
    // nothing about where the text ends.
    QVERIFY(frame.bottom() > 99999);
}

void TestTextPictureShapes::committedTextHasNoGuideFrame()
{
    TestCanvas canvas(QSize(400, 300));
    canvas.backUp();
    ShapeContext &context = canvas.context();
    context.text = QStringLiteral("Klipzar");
    context.textPixelSize = 40;
    context.textOffset = QPointF(0.1, 0.1);
    TextShape shape(kText, &context, nullptr);
    canvas.attach(&shape);

    shape.draw();
    // Shows that there was a guide frame to lose; otherwise the zero after the commit would prove
    // nothing.
    QVERIFY(grayPixels(canvas) > 0);
    canvas.restoreBackup();
    shape.textDidSet();

    QCOMPARE(grayPixels(canvas), 0);
    const QRect painted = canvas.paintedBounds(128);
    QVERIFY(!painted.isNull());
    // 200 + 0.1 x 400 = 240. The margin is wider than for a framed block because the bounds are
    // now those of the letters, which needn't be symmetrical within their box.
    QVERIFY(qAbs(QRectF(painted).center().x() - 240) <= 4);
    QCOMPARE(context.textOffset, QPointF(0, 0));
    // Once committed, the text is part of the picture and the tool no longer tracks a frame for
    // it.
    QVERIFY(shape.frameRect().isNull());
}

void TestTextPictureShapes::textEraserClearsWhereTextWouldPaint()
{
    TestCanvas canvas(QSize(400, 300));
    canvas.fill(Qt::green);
    ShapeContext &context = canvas.context();
    context.eraser = true;
    context.text = QStringLiteral("WWW");
    context.textPixelSize = 60;
    TextShape shape(kText, &context, nullptr);
    canvas.attach(&shape);

    shape.textDidSet();
    int cleared = 0;
    // A window of 200 x 100 pixels around the centre (200, 150). Only pixels erased completely
    // count, so the smoothed edges of the letters don't.
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 300; ++x)
            cleared += canvas.alpha(x, y) == 0;
    QVERIFY2(cleared > 500, qPrintable(QString::number(cleared)));
    QCOMPARE(canvas.alpha(5, 5), 255);
    QCOMPARE(canvas.alpha(395, 295), 255);
}

void TestTextPictureShapes::drawWithoutTextRepaintsAllAndForgetsTheFrame()
{
    TestCanvas canvas(QSize(400, 300));
    TextShape shape(kText, &canvas.context(), nullptr);
    canvas.attach(&shape);
    // Set after the tool was built: it reads the context when it draws, not when it is
    // constructed.
    canvas.context().text = QStringLiteral("Klipzar");
    canvas.context().textPixelSize = 30;
    shape.draw();
    QVERIFY(!shape.frameRect().isNull());

    canvas.context().text.clear();
    canvas.restoreBackup();
    shape.draw();
    // One full repaint for the draw with text and one for the draw without.
    QCOMPARE(canvas.displayAllCount, 2);
    QVERIFY(shape.frameRect().isNull());
}

void TestTextPictureShapes::zeroSizeFrameDrawsNoText()
{
    TestCanvas canvas(QSize(400, 300));
    canvas.setFrame(QRect(0, 0, 0, 0));
    canvas.context().text = QStringLiteral("Klipzar");
    // The canvas has not set a pixel size yet.
    canvas.context().textPixelSize = 0;
    TextShape shape(kText, &canvas.context(), nullptr);
    canvas.attach(&shape);

    shape.draw();
    shape.textDidSet();
    QVERIFY(canvas.paintedBounds().isNull());
    // draw() and textDidSet() ask for one full repaint each, since there is text even though it
    // has no room.
    QCOMPARE(canvas.displayAllCount, 2);
    QVERIFY(shape.frameRect().isNull());
}

void TestTextPictureShapes::frameUpdateKeepsTheCanvasFrameWhileTextIsPresent()
{
    TestCanvas canvas(QSize(400, 300));
    canvas.setFrame(QRect(0, 0, 300, 200));
    TextShape shape(kText, &canvas.context(), nullptr);
    canvas.attach(&shape);

    shape.updateFrameRect();
    QVERIFY(shape.frameRect().isNull());
    canvas.context().text = QStringLiteral("Klipzar");
    shape.updateFrameRect();
    // The frame is the one given to setFrame(), not the 400 x 300 of the canvas.
    QCOMPARE(shape.frameRect(), QRect(0, 0, 300, 200));
}

void TestTextPictureShapes::pressAsksForContentOnlyWhenEmptyAndInsideTheFrame_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("withContent");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("requests");

    // The frame is (0, 0, 300, 200): its last column is 299 and its last row 199.
    for (bool text : {true, false}) {
        const QByteArray tool = text ? "text" : "picture";
        QTest::newRow(tool + ": empty, inside") << text << false << QPoint(150, 100) << 1;
        QTest::newRow(tool + ": empty, on the far corner") << text << false << QPoint(299, 199) << 1;
        QTest::newRow(tool + ": empty, outside") << text << false << QPoint(300, 100) << 0;
        QTest::newRow(tool + ": with content, inside") << text << true << QPoint(150, 100) << 0;
    }
}

void TestTextPictureShapes::pressAsksForContentOnlyWhenEmptyAndInsideTheFrame()
{
    QFETCH(bool, text);
    QFETCH(bool, withContent);
    QFETCH(QPoint, press);
    QFETCH(int, requests);

    // Both tools share one canvas and one context, so a request of the wrong kind shows up in the
    // other counter.
    TestCanvas canvas(QSize(400, 300));
    canvas.setFrame(QRect(0, 0, 300, 200));
    TextShape textShape(kText, &canvas.context(), nullptr);
    PictureShape pictureShape(kPicture, &canvas.context(), nullptr);
    canvas.attach(&textShape);
    canvas.attach(&pictureShape);
    if (withContent) {
        canvas.context().text = QStringLiteral("Klipzar");
        canvas.context().picture = solidPicture(QSize(20, 10), Qt::blue);
    }

    // The two pointers need a common type for the conditional, and the touches then go through the
    // base class as they would for other shapes.
    Shape *shape = text ? static_cast<Shape *>(&textShape) : static_cast<Shape *>(&pictureShape);
    shape->begin(press);
    shape->move(press + QPoint(5, 5));
    // Runs the whole gesture, so an expected count of 1 also means that neither the move nor the
    // release asks again.
    shape->end(press + QPoint(5, 5));
    QCOMPARE(text ? canvas.textRequests : canvas.pictureRequests, requests);
    QCOMPARE(text ? canvas.pictureRequests : canvas.textRequests, 0);
    // Moving a block is the canvas's business: the tool paints nothing on touches.
    QVERIFY(canvas.paintedBounds().isNull());
    QVERIFY(canvas.displayRects.isEmpty());
    QCOMPARE(canvas.displayAllCount, 0);
}

void TestTextPictureShapes::committingNothingPaintsNothingAndResetsTheOffset()
{
    TestCanvas canvas(QSize(400, 300));
    ShapeContext &context = canvas.context();
    // Offsets other than zero, so that the reset can be seen.
    context.textOffset = QPointF(0.3, 0.2);
    context.pictureOffset = QPointF(-0.1, 0.4);
    TextShape textShape(kText, &context, nullptr);
    PictureShape pictureShape(kPicture, &context, nullptr);
    canvas.attach(&textShape);
    canvas.attach(&pictureShape);

    textShape.textDidSet();
    pictureShape.pictureDidSet();
    QCOMPARE(context.textOffset, QPointF(0, 0));
    QCOMPARE(context.pictureOffset, QPointF(0, 0));
    QVERIFY(canvas.paintedBounds().isNull());
    QVERIFY(canvas.displayRects.isEmpty());
    // Without content a commit doesn't even ask for a repaint, unlike a commit of text in a
    // zero-size frame.
    QCOMPARE(canvas.displayAllCount, 0);
}

KLZ_TEST_MAIN(TestTextPictureShapes)
#include "tst_textpictureshapes.moc"
