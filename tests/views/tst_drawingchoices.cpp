// The drawing panels' remembered choices: the tool strip's tool and the tuning strip's values in their settings
// groups, the paint swatch's modes, colours, pattern and gradients in "DrawingColorView", each read when a panel is
// made and written when it goes; what counts as a change; and the paint's patterns as the swatch renders them. The
// settings store is the test's own.
#include "app/services/util.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"
#include "views/quickcanvasview.h"
#include "views/quickdrawingcolorview.h"
#include "views/quickdrawingtoolsviewproperties.h"
#include "views/quickdrawingtuningviewproperties.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A block in a test plays one session: leaving it destroys the panels, which write their choices,
// and panels made afterwards read them back. The class has no members; what the tests share is the
// settings store, which init() empties before each test and each data row, so no test depends on
// another's choices.
class TestDrawingChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshInstallStartsWithTheDefaults();
    void everyStoredChoiceComesBackInTheNextSession();
    void pictureSizeStartsAfreshInEverySession();
    void settersNotifyOnlyRealChanges_data();
    void settersNotifyOnlyRealChanges();
    void hollowModeReturnsToTheEarlierPaint();
    void patternModeStartsWithTheFirstBuiltInPattern();
    void gradientsRenderWhenTheirEndLocationIsSet();
    void theSameCanvasSizeAgainChangesNothing();
    void aRememberedPatternOrGradientIsMadeAtTheCanvasSize_data();
    void aRememberedPatternOrGradientIsMadeAtTheCanvasSize();
    void aStoredColourThatIsNoColourReadsAsInvalid();
};

// This has to come before the first use of QSettings, because init() clears whatever store is
// current. If it fails, Qt Test runs no test and init() is not reached either, so the user's own
// settings are not emptied.
void TestDrawingChoices::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
}

void TestDrawingChoices::init()
{
    // Panels destroyed at the end of the previous test have just written their values, so the
    // store is rarely empty at this point.
    QSettings().clear();
}

// The store is empty here, so what the panels show comes from their built-in fallbacks.
void TestDrawingChoices::freshInstallStartsWithTheDefaults()
{
    QuickDrawingToolsViewProperties tools;
    QCOMPARE(tools.selectedCmdId(), int(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_PENCIL));

    QuickDrawingTuningViewProperties tuning;
    QCOMPARE(tuning.lineWidth(), 10.0f);
    QCOMPARE(tuning.hardness(), 1.0f);
    QCOMPARE(tuning.rubberLineWidth(), 15.0f);
    QCOMPARE(tuning.rubberHardness(), 1.0f);
    QCOMPARE(tuning.textSize(), 300.0f);
    QCOMPARE(tuning.textFont(), QStringLiteral("Helvetica"));
    // QString compares null and empty as equal, so either one passes.
    QCOMPARE(tuning.textStyle(), QString());
    QCOMPARE(tuning.textAlign(), 4);
    QCOMPARE(tuning.pictureSize(), 0.8f);

    QuickDrawingColorView paint;
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModeColor));
    QCOMPARE(paint.getColor(), QColor(0, 255, 0));
    QCOMPARE(paint.getLinearGradientStartLocation(), QPointF(0.15, 0.5));
    QCOMPARE(paint.getLinearGradientEndLocation(), QPointF(0.85, 0.5));
    QCOMPARE(paint.getLinearGradientStartColor(), QColor(0, 255, 0));
    QCOMPARE(paint.getLinearGradientEndColor(), QColor(255, 255, 0));
    QCOMPARE(paint.getRadialGradientStartLocation(), QPointF(0.5, 0.5));
    QCOMPARE(paint.getRadialGradientEndLocation(), QPointF(0.85, 0.85));
    // This is what a default QSize() holds: an invalid size, meaning that no canvas has been
    // announced yet.
    QCOMPARE(paint.canvasSize(), QSize(-1, -1));
}

// The first block sets the values and ends the session, the second looks at the raw keys, and the
// panels made after them must show the same values. Most values differ from the defaults, so a key
// that is not written or read shows up.
void TestDrawingChoices::everyStoredChoiceComesBackInTheNextSession()
{
    {
        QuickDrawingToolsViewProperties tools;
        tools.setSelectedCmdId(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_HEART2);
        QuickDrawingTuningViewProperties tuning;
        tuning.setLineWidth(42.5f);
        tuning.setHardness(0.35f);
        tuning.setRubberLineWidth(77);
        tuning.setRubberHardness(0.6f);
        tuning.setTextSize(123);
        tuning.setTextFont(QStringLiteral("DejaVu Serif"));
        tuning.setTextStyle(QStringLiteral("Bold"));
        tuning.setTextAlign(2);
        QuickDrawingColorView paint;
        paint.setCanvasSize(QSize(640, 360));
        paint.setColor(QColor(10, 20, 30));
        paint.setPatternFile(QStringLiteral(":/images/texture/07"));
        paint.setRadialGradientStartColor(QColor(1, 2, 3));
        // The alpha of 0 checks that transparency is stored as well, not only the red, green and
        // blue parts.
        paint.setRadialGradientEndColor(QColor(4, 5, 6, 0));
        paint.setRadialGradientStartLocation(QPointF(0.25, 0.75));
        paint.setRadialGradientEndLocation(QPointF(0.5, 0.5));
        paint.setLinearGradientStartColor(QColor(7, 8, 9));
        paint.setLinearGradientEndColor(QColor(11, 12, 13));
        paint.setLinearGradientStartLocation(QPointF(0.1, 0.2));
        paint.setLinearGradientEndLocation(QPointF(0.9, 0.8));
        // The order matters: hollow comes last, so it is the current mode, and the radial gradient
        // before it becomes the mode to return to.
        paint.setRadialGradientMode();
        paint.setHollowMode();
    }
    {
        // QSettings objects of one process share their data, so what the panels wrote is visible
        // here without a sync.
        QSettings store;
        QCOMPARE(store.value(QStringLiteral("DrawingToolsView/SelectedCmdId")).toInt(),
                 int(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_HEART2));
        QCOMPARE(store.value(QStringLiteral("DrawingTuningView/FontName")).toString(),
                 QStringLiteral("DejaVu Serif"));
        // The modes are compared with plain numbers, so renumbering the enum, which would change
        // the meaning of stores already written, fails here.
        QCOMPARE(store.value(QStringLiteral("DrawingColorView/Mode")).toInt(), 0);
        QCOMPARE(store.value(QStringLiteral("DrawingColorView/ModeNonHollow")).toInt(), 4);
        // Neither the hardness nor the picture size is kept for the paint.
        QVERIFY(!store.contains(QStringLiteral("DrawingColorView/Hardness")));
        QVERIFY(!store.contains(QStringLiteral("DrawingTuningView/PictureSize")));
    }
    // From here on the panels stand outside the blocks: they are made after the first session has
    // been written.
    QuickDrawingToolsViewProperties tools;
    QCOMPARE(tools.selectedCmdId(), int(QuickCanvasView::COMMAND_ID_CANVAS_TOOL_HEART2));
    QuickDrawingTuningViewProperties tuning;
    QCOMPARE(tuning.lineWidth(), 42.5f);
    QCOMPARE(tuning.hardness(), 0.35f);
    QCOMPARE(tuning.rubberLineWidth(), 77.0f);
    QCOMPARE(tuning.rubberHardness(), 0.6f);
    QCOMPARE(tuning.textSize(), 123.0f);
    QCOMPARE(tuning.textFont(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(tuning.textStyle(), QStringLiteral("Bold"));
    QCOMPARE(tuning.textAlign(), 2);
    QuickDrawingColorView paint;
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModeHollow));
    QCOMPARE(paint.getColor(), QColor(10, 20, 30));
    QCOMPARE(paint.getPatternFile(), QStringLiteral(":/images/texture/07"));
    QCOMPARE(paint.getRadialGradientStartColor(), QColor(1, 2, 3));
    QCOMPARE(paint.getRadialGradientEndColor(), QColor(4, 5, 6, 0));
    QCOMPARE(paint.getRadialGradientStartLocation(), QPointF(0.25, 0.75));
    QCOMPARE(paint.getRadialGradientEndLocation(), QPointF(0.5, 0.5));
    QCOMPARE(paint.getLinearGradientStartColor(), QColor(7, 8, 9));
    QCOMPARE(paint.getLinearGradientEndColor(), QColor(11, 12, 13));
    QCOMPARE(paint.getLinearGradientStartLocation(), QPointF(0.1, 0.2));
    QCOMPARE(paint.getLinearGradientEndLocation(), QPointF(0.9, 0.8));
    // Back from hollow, the panel returns to the radial gradient it left, rendered for the canvas.
    paint.setCanvasSize(QSize(200, 100));
    // The mode to return to comes from the stored ModeNonHollow, since this panel was never in
    // another mode itself.
    paint.restoreNonHollowMode();
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModeRadialGradient));
    // The first session's canvas was 640 by 360, so this size shows that the gradient was rendered
    // for the present canvas.
    QCOMPARE(paint.getPattern().size(), QSize(200, 100));
}

void TestDrawingChoices::pictureSizeStartsAfreshInEverySession()
{
    {
        QuickDrawingTuningViewProperties tuning;
        tuning.setPictureSize(2);
        QCOMPARE(tuning.pictureSize(), 2.0f);
    }
    // The first panel has been destroyed by now, so a stored 2 would appear here instead of the
    // default.
    QuickDrawingTuningViewProperties tuning;
    QCOMPARE(tuning.pictureSize(), 0.8f);
}

// Each row gives a starting value, a new value and whether the change must be announced.
void TestDrawingChoices::settersNotifyOnlyRealChanges_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("from");
    QTest::addColumn<QVariant>("to");
    QTest::addColumn<bool>("notified");

    // Floats near 10 lie about 1e-6 apart, so 10.00001f really is another number than 10.0f.
    // Silence here therefore comes from a tolerance, not from rounding.
    QTest::newRow("line width within 1e-5") << QByteArray("lineWidth") << QVariant(10.0f) << QVariant(10.00001f)
                                            << false;
    QTest::newRow("line width by 0.01") << QByteArray("lineWidth") << QVariant(10.0f) << QVariant(10.01f) << true;
    // Zero has rows of its own because a tolerance scaled by the values shrinks to nothing there:
    // 0 to 0 must stay silent, while 0.001 must still count.
    QTest::newRow("hardness 0 to 0") << QByteArray("hardness") << QVariant(0.0f) << QVariant(0.0f) << false;
    QTest::newRow("hardness 0 to 0.001") << QByteArray("hardness") << QVariant(0.0f) << QVariant(0.001f) << true;
    QTest::newRow("same font") << QByteArray("textFont") << QVariant(QStringLiteral("A")) << QVariant(QStringLiteral("A"))
                               << false;
    QTest::newRow("other font") << QByteArray("textFont") << QVariant(QStringLiteral("A"))
                                << QVariant(QStringLiteral("B")) << true;
    QTest::newRow("same alignment") << QByteArray("textAlign") << QVariant(1) << QVariant(1) << false;
    QTest::newRow("other alignment") << QByteArray("textAlign") << QVariant(1) << QVariant(2) << true;
}

// Going through property names and QVariant lets one body cover floats, strings and integers.
void TestDrawingChoices::settersNotifyOnlyRealChanges()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, from);
    QFETCH(QVariant, to);
    QFETCH(bool, notified);

    QuickDrawingTuningViewProperties tuning;
    // The starting value is set before the spy exists, so its own signal is not counted.
    // setProperty() returns false for a name the class does not declare, which catches a misspelt
    // row.
    QVERIFY(tuning.setProperty(property, from));
    // The notify signal is looked up from the property itself, so a row needs only the property's
    // name.
    const QMetaProperty meta = tuning.metaObject()->property(tuning.metaObject()->indexOfProperty(property));
    QSignalSpy changed(&tuning, meta.notifySignal());
    QVERIFY(tuning.setProperty(property, to));
    QCOMPARE(changed.count(), notified ? 1 : 0);

    QuickDrawingToolsViewProperties tools;
    QSignalSpy toolChanged(&tools, &QuickDrawingToolsViewProperties::selectedCmdIdChanged);
    // Setting the tool it already has must be silent too. This part does not use the row's values.
    tools.setSelectedCmdId(tools.selectedCmdId());
    QCOMPARE(toolChanged.count(), 0);
}

void TestDrawingChoices::hollowModeReturnsToTheEarlierPaint()
{
    QuickDrawingColorView paint;
    paint.setCanvasSize(QSize(300, 200));
    paint.setPatternFile(QStringLiteral(":/images/texture/03"));
    paint.setPatternMode();
    QVERIFY(!paint.getPattern().isNull());
    paint.setHollowMode();
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModeHollow));
    // The pattern is read again from its file when the panel comes back to it.
    paint.setPatternFile(QStringLiteral(":/images/texture/05"));
    // Asking for hollow a second time must not make hollow the mode to return to; the restore
    // below still has to end in pattern mode.
    paint.setHollowMode();
    paint.restoreNonHollowMode();
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModePattern));
    QCOMPARE(paint.getPatternFile(), QStringLiteral(":/images/texture/05"));
    // 300 is the width of the 300 by 200 canvas set above; the swatch must have loaded its picture
    // at the same size.
    const QImage expected = Util::loadImage(QStringLiteral(":/images/texture/05"), 300);
    // Both sides are brought to one format, because images of different formats do not compare
    // equal even where their colours agree.
    QCOMPARE(paint.getPattern().toImage().convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));

    // Starting in hollow mode leaves the mode to come back to alone.
    paint.setColorMode();
    paint.setHollowMode();
    paint.setHollowModeStatically();
    paint.restoreNonHollowMode();
    QCOMPARE(paint.getMode(), int(QuickDrawingColorView::ModeColor));
}

void TestDrawingChoices::patternModeStartsWithTheFirstBuiltInPattern()
{
    QuickDrawingColorView paint;
    paint.setCanvasSize(QSize(1920, 1080));
    QVERIFY(paint.getPatternFile().isEmpty());
    // With no file chosen, entering the mode must both pick a file name and load its picture.
    paint.setPatternMode();
    QCOMPARE(paint.getPatternFile(), QStringLiteral(":/images/texture/01"));
    QVERIFY(!paint.getPattern().isNull());
    // Every built-in pattern is a square picture that the swatch and the canvas can read.
    for (int n = 1; n <= 16; ++n) {
        // The number is padded with zeros to two digits, so 7 gives ":/images/texture/07". The
        // names have no extension, so the format is recognised from the contents.
        const QImage pattern(QStringLiteral(":/images/texture/%1").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY2(!pattern.isNull() && pattern.width() == pattern.height(), qPrintable(QString::number(n)));
    }
    // An unreadable file gives no pattern.
    paint.setPatternFile(QStringLiteral("/nonexistent/pattern.png"));
    // The panel is still in pattern mode, so the new name takes effect at once; the failed load
    // must clear the earlier picture, not leave it showing.
    QVERIFY(paint.getPattern().isNull());
}

// Locations are fractions of the canvas. Changing a colour alone leaves the rendered picture as it
// was; setting the end location renders it anew, so callers set that last.
void TestDrawingChoices::gradientsRenderWhenTheirEndLocationIsSet()
{
    QuickDrawingColorView paint;
    paint.setCanvasSize(QSize(400, 200));
    paint.setLinearGradientMode();
    const QImage before = paint.getPattern().toImage();
    QCOMPARE(before.size(), QSize(400, 200));
    // From (0.15, 0.5) green to (0.85, 0.5) yellow: green at the left end, yellow at the right.
    QCOMPARE(before.pixelColor(10, 100), QColor(0, 255, 0));
    // On a canvas 400 wide the gradient runs from 0.15 x 400 = 60 to 0.85 x 400 = 340. Columns 10
    // and 390 lie beyond its ends, where the colours are pure, so they can be compared exactly.
    QCOMPARE(before.pixelColor(390, 100), QColor(255, 255, 0));

    paint.setLinearGradientStartColor(Qt::red);
    // The start colour is already red, yet the picture is still the old one, pixel for pixel.
    QCOMPARE(paint.getPattern().toImage(), before);
    paint.setLinearGradientEndColor(Qt::blue);
    // This is the end location the panel already has. The setter must render even so, since this
    // call is what brings in both new colours.
    paint.setLinearGradientEndLocation(QPointF(0.85, 0.5));
    const QImage after = paint.getPattern().toImage();
    QCOMPARE(after.pixelColor(10, 100), QColor(Qt::red));
    QCOMPARE(after.pixelColor(390, 100), QColor(Qt::blue));

    // Radial: the start colour at the centre, the end colour from the end location's distance on.
    paint.setRadialGradientStartColor(Qt::white);
    paint.setRadialGradientEndColor(Qt::black);
    paint.setRadialGradientStartLocation(QPointF(0.5, 0.5));
    paint.setRadialGradientMode();
    // The centre is at (200, 100) and the end at (300, 100), so the radius is 100 pixels.
    paint.setRadialGradientEndLocation(QPointF(0.75, 0.5));
    const QImage radial = paint.getPattern().toImage();
    // The middle of this pixel lies slightly off the centre, so it is not quite white; the limit
    // leaves room for that.
    QVERIFY(qGray(radial.pixel(200, 100)) > 245);
    // 60 pixels out of 100 must be darker than 20 out of 100, which shows the direction of the
    // gradient without fixing its exact greys.
    QVERIFY(qGray(radial.pixel(200 + 60, 100)) < qGray(radial.pixel(200 + 20, 100)));
    // The corner is about 223 pixels from the centre, well past the radius of 100, so it has the
    // pure end colour.
    QCOMPARE(radial.pixelColor(399, 0), QColor(Qt::black));
}

void TestDrawingChoices::theSameCanvasSizeAgainChangesNothing()
{
    QuickDrawingColorView paint;
    QSignalSpy changed(&paint, &QuickDrawingColorView::canvasSizeChanged);
    paint.setCanvasSize(QSize(1280, 720));
    paint.setCanvasSize(QSize(1280, 720));
    // The one signal belongs to the first call, which replaces the invalid starting size.
    QCOMPARE(changed.count(), 1);
}

void TestDrawingChoices::aRememberedPatternOrGradientIsMadeAtTheCanvasSize_data()
{
    QTest::addColumn<int>("mode");
    // The modes are cast to int because the column, the fetched value and getMode() all use int.
    QTest::newRow("pattern") << int(QuickDrawingColorView::ModePattern);
    QTest::newRow("linear gradient") << int(QuickDrawingColorView::ModeLinearGradient);
    QTest::newRow("radial gradient") << int(QuickDrawingColorView::ModeRadialGradient);
}

// The next session's panel starts in the remembered paint before the screen gives it the canvas size: the picture
// the canvas strokes with is there once the size is.
void TestDrawingChoices::aRememberedPatternOrGradientIsMadeAtTheCanvasSize()
{
    QFETCH(int, mode);
    {
        QuickDrawingColorView paint;
        // This size differs from the one the next session gets, so a picture kept at the old size
        // would be noticed.
        paint.setCanvasSize(QSize(320, 180));
        if (mode == QuickDrawingColorView::ModePattern)
            paint.setPatternMode();
        else if (mode == QuickDrawingColorView::ModeLinearGradient)
            paint.setLinearGradientMode();
        else
            paint.setRadialGradientMode();
    }
    QuickDrawingColorView next;
    QCOMPARE(next.getMode(), mode);
    // The mode was read when the panel was made, but a gradient cannot be rendered without a size,
    // so this setter has to produce the picture.
    next.setCanvasSize(QSize(640, 360));
    // The pattern row stops at this check: the built-in patterns are square, so their size cannot
    // equal the canvas's.
    QVERIFY(!next.getPattern().isNull());
    // A gradient covers the canvas.
    if (mode != QuickDrawingColorView::ModePattern)
        QCOMPARE(next.getPattern().size(), QSize(640, 360));
}

void TestDrawingChoices::aStoredColourThatIsNoColourReadsAsInvalid()
{
    // The value must be in the store before the panel is made, because the panel reads it then.
    QSettings().setValue(QStringLiteral("DrawingColorView/Color"), QStringLiteral("not a colour"));
    QuickDrawingColorView paint;
    // A bad value comes back as an invalid colour and is not replaced by the default green, so
    // code that uses getColor() has to expect one.
    QVERIFY(!paint.getColor().isValid());
}

KLZ_TEST_MAIN(TestDrawingChoices)
#include "tst_drawingchoices.moc"
