// The engine's text layer drawn through a real composition on GL (llvmpipe): where its pixels land for each scale,
// anchor, keyframe and alignment, its outline and line bands, the bitmap's resolution and its limits, what an edit
// or a suspend does to the picture, and the rules of its setters.
#include "avframework/core/avbitmap.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/core/avrect.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/composition/avtransitionset.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QFontDatabase>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

// One edit of a text segment, as a row of a data table.
using TextEdit = std::function<void(AVTextSegment *)>;
// QVariant carries the data table cells, so a std::function needs this registration before
// addColumn and QFETCH can use it. It has to stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(TextEdit)

namespace {

// A small composition: the text box at scale 1 is 320 × 90 and sits centred, rows 45 to 135.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
// QRect's right() and bottom() are the last pixels inside, here 319 and 134, not 320 and 135.
// Checks that sample near the corners rely on this.
const QRect kReferenceBox(0, 45, 320, 90);

// Antialiased edge pixels over black fall below the threshold and are not counted, so boxes
// measured with this can be slightly tighter than the glyphs. A mid-grey of about 128 is neither
// light nor dark.
bool isLight(QRgb p)
{
    return qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160;
}

bool isDark(QRgb p)
{
    return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
}

// The upper limits on green and blue keep white text out, so a red band under white glyphs is
// measured apart from them.
bool isRed(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// The bounding box of the pixels that match; null when none do.
QRect boxOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one. The
    // first match therefore sets the box and later ones grow it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int countOf(const QImage &image, const std::function<bool(QRgb)> &matches)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += matches(image.pixel(x, y));
    return n;
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// `inner` lies within `outer`, give or take a pixel of antialiasing.
bool liesWithin(const QRect &inner, const QRect &outer)
{
    // QRect::contains is false for a null rectangle, so an empty `inner` never passes. Callers
    // still check for missing ink first, to get a clearer message.
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}

} // namespace

// Qt runs init and cleanup around each row of each test, so every row starts with its own GL owner
// and an empty composition. A slot ending in _data fills the table for the slot of the same name,
// and its column names must match the names given to QFETCH.
class TestAVTextSegment : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titlePixelsLieInsideTheScaledAnchoredBox_data();
    void titlePixelsLieInsideTheScaledAnchoredBox();
    void keyframedScaleAndAnchorKeepTheTextWherePlaced_data();
    void keyframedScaleAndAnchorKeepTheTextWherePlaced();
    void evaluationUndoesTheFitIntoTheComposition_data();
    void evaluationUndoesTheFitIntoTheComposition();
    void alignmentMovesTheLine_data();
    void alignmentMovesTheLine();
    void borderWidthOutlinesTheGlyphsNotThePicture();
    void backColourPaintsABandBehindEachLine_data();
    void backColourPaintsABandBehindEachLine();
    void cornerRadiusLeavesTheTextAlone();
    void mirroredScaleStillDrawsTheText();
    void bitmapFollowsTheScaleAtTheReferenceSize_data();
    void bitmapFollowsTheScaleAtTheReferenceSize();
    void largeScaleIsCappedAndKeepsItsSizeOnScreen_data();
    void largeScaleIsCappedAndKeepsItsSizeOnScreen();
    void zeroScaleFailsUntilTheScaleReturns();
    void emptyTextRemovesThePictureAndKeepsTheStatus();
    void editsRenderOnceAndSuspendFreesThePicture();
    void compositionResizeGivesANewReferenceSize();
    void everySetterMarksTheLookChanged_data();
    void everySetterMarksTheLookChanged();
    void fontNamesFollowTheirLengthRules_data();
    void fontNamesFollowTheirLengthRules();
    void emojiDrawInColour();

private:
    // Adds a segment to the composition and returns it for further edits. The tests do not delete
    // the returned pointer.
    AVTextSegment *addText(const char *text, int id = 1);
    // The default time lies inside the window from 0 to 10 that addText gives its segments, so a
    // plain frame() shows the text.
    QImage frame(double t = 1.0) { return m_owner->renderFrame(t); }

    // The owner holds the GL context and only borrows the composition, through the raw pointer
    // passed to attach.
    std::unique_ptr<AVGlOffscreenOwner> m_owner;
    std::unique_ptr<AVComposition> m_composition;
};

void TestAVTextSegment::init()
{
    m_owner = std::make_unique<AVGlOffscreenOwner>();
    QVERIFY(m_owner->initialize());
    m_composition = std::make_unique<AVComposition>(kWidth, kHeight, 44100, 2);
    // Opaque black makes every light pixel a text pixel. The band test also reads dark pixels as
    // uncovered background.
    m_composition->setBackgroundColor(AVColor{0.0f, 0.0f, 0.0f, 1.0f});
    m_owner->attach(m_composition.get());
}

void TestAVTextSegment::cleanup()
{
    // The owner was given a raw pointer, so it is detached before the composition is destroyed.
    // The owner goes last, which keeps it alive while the composition and its segments are torn
    // down.
    m_owner->attach(nullptr);
    m_composition.reset();
    m_owner.reset();
}

AVTextSegment *TestAVTextSegment::addText(const char *text, int id)
{
    // The box is 320 × 90 in a 320 × 180 composition: full width and half the height. That is the
    // reference size that scale 1 stands for.
    auto *segment = new AVTextSegment(text, kWidth, kHeight / 2, kWidth, kHeight, 0.0, 10.0);
    // Naming the font keeps the measured glyph sizes independent of the segment's default font.
    segment->setFontNameStyle("DejaVu Sans", "");
    m_composition->addSegment(segment, id);
    return segment;
}

void TestAVTextSegment::titlePixelsLieInsideTheScaledAnchoredBox_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPointF>("anchor");
    // The box that the ink must stay in, in frame pixels. At half scale about the centre (160,
    // 90), the 160 × 45 box runs from y = 67.5 to 112.5, so the row allows the 46 pixel rows 67 to
    // 112.
    QTest::addColumn<QRect>("box");

    QTest::newRow("scale 1") << 1.0f << QPointF(0.5, 0.5) << kReferenceBox;
    // Smaller text stays pinned at its anchor's place in the reference box.
    QTest::newRow("half, centre anchor") << 0.5f << QPointF(0.5, 0.5) << QRect(80, 67, 160, 46);
    QTest::newRow("half, top-left anchor") << 0.5f << QPointF(0, 0) << QRect(0, 45, 160, 45);
    // The bottom-right corner (320, 135) stays fixed, so the 160 × 45 box starts at 320 - 160 =
    // 160 and 135 - 45 = 90.
    QTest::newRow("half, bottom-right anchor") << 0.5f << QPointF(1, 1) << QRect(160, 90, 160, 45);
}

void TestAVTextSegment::titlePixelsLieInsideTheScaledAnchoredBox()
{
    QFETCH(float, scale);
    QFETCH(QPointF, anchor);
    QFETCH(QRect, box);

    AVTextSegment *text = addText("Title");
    text->setScale(scale, scale);
    text->setAnchor(float(anchor.x()), float(anchor.y()));
    const QRect ink = boxOf(frame(), isLight);
    QVERIFY2(!ink.isNull(), "no text drawn");
    QVERIFY2(liesWithin(ink, box), qPrintable(describe(ink) + " outside " + describe(box)));
    // Left-aligned, on the first line: the ink starts at the box's top-left corner, not somewhere inside it.
    QVERIFY2(ink.left() - box.left() < box.width() / 10 && ink.top() - box.top() < box.height() / 2,
             qPrintable(describe(ink) + " far from the top-left of " + describe(box)));
}

void TestAVTextSegment::keyframedScaleAndAnchorKeepTheTextWherePlaced_data()
{
    // In every row the anchor in effect is the top-left corner, either set or keyframed, so that
    // corner is the fixed point of the comparison. Where the scale is keyframed, `shrink` is
    // keyScale / setScale: 0.5 / 0.5 = 1 and 0.5 / 1 = 0.5.
    QTest::addColumn<float>("setScale");
    QTest::addColumn<float>("setAnchor");
    QTest::addColumn<float>("keyScale");  // 0: no scale keyframe
    QTest::addColumn<float>("keyAnchor"); // -1: no anchor keyframe
    QTest::addColumn<float>("shrink");    // the keyframed picture against the set one, about the box's corner

    // Keyframes at the set values change nothing.
    QTest::newRow("scale keyframed at the set scale") << 0.5f << 0.0f << 0.5f << -1.0f << 1.0f;
    // The set anchor is the centre and the keyframes say corner. The text must land at the corner,
    // so the keyframed anchor wins over the set one.
    QTest::newRow("anchor keyframed to the corner") << 0.5f << 0.5f << 0.0f << 0.0f << 1.0f;
    QTest::newRow("both") << 0.5f << 0.5f << 0.5f << 0.0f << 1.0f;
    // A keyframed scale below the set one shrinks the rendered box about its anchor.
    QTest::newRow("scale keyframed to half") << 1.0f << 0.0f << 0.5f << -1.0f << 0.5f;
    // Both overrides at once: the box halves, and it does so about the keyframed corner rather
    // than the set centre.
    QTest::newRow("scale to half, anchor keyframed") << 1.0f << 0.5f << 0.5f << 0.0f << 0.5f;
}

// Measures the text once without keyframes, as a reference, then replaces it with a keyframed
// segment and compares the two ink boxes. Measuring real output avoids assumptions about glyph
// sizes.
void TestAVTextSegment::keyframedScaleAndAnchorKeepTheTextWherePlaced()
{
    QFETCH(float, setScale);
    QFETCH(float, setAnchor);
    QFETCH(float, keyScale);
    QFETCH(float, keyAnchor);
    QFETCH(float, shrink);

    // The text at its set scale, pinned at the box's top-left corner by a set anchor...
    AVTextSegment *reference = addText("Title", 1);
    reference->setScale(setScale, setScale);
    reference->setAnchor(0, 0);
    const QRect placed = boxOf(frame(), isLight);
    QVERIFY(!placed.isNull());
    // The reference has to go before the second frame, or its pixels would be part of the second
    // ink box.
    QVERIFY(m_composition->removeSegment(1));

    // ...and with keyframes over the whole segment (begin and end equal).
    AVTextSegment *text = addText("Title", 2);
    text->setScale(setScale, setScale);
    text->setAnchor(setAnchor, setAnchor);
    // With equal begin and end values the interpolated value is the same throughout, so the time
    // of the frame does not affect the result.
    auto *set = new AVTransitionSet(1, 0.0, 1.0);
    if (keyScale > 0) {
        set->setScaleBegin(keyScale, keyScale);
        set->setScaleEnd(keyScale, keyScale);
    }
    // Zero is a real anchor value, the corner, so "no keyframe" is marked by a negative number
    // here, while the scale can use 0 for it.
    if (keyAnchor >= 0) {
        set->setAnchorBegin(keyAnchor, keyAnchor);
        set->setAnchorEnd(keyAnchor, keyAnchor);
    }
    text->addTransitionSet(set);
    const QRect ink = boxOf(frame(), isLight);
    QVERIFY2(!ink.isNull(), "no text drawn");

    const QPointF corner = kReferenceBox.topLeft();
    // Scales the reference ink about the box's corner. With ink starting at (10, 55) and a shrink
    // of 0.5, the corner (0, 45) gives an expected start of (5, 50).
    const QPointF topLeft = corner + (QPointF(placed.topLeft()) - corner) * shrink;
    const QSizeF size = QSizeF(placed.size()) * shrink;
    // Two pixels of slack on position and size absorb the resampling of antialiased edges when a
    // rendered picture is drawn smaller.
    QVERIFY2(qAbs(ink.left() - topLeft.x()) <= 2 && qAbs(ink.top() - topLeft.y()) <= 2 &&
                 qAbs(ink.width() - size.width()) <= 2 && qAbs(ink.height() - size.height()) <= 2,
             qPrintable(describe(ink) + " instead of " + describe(QRectF(topLeft, size).toRect())));
}

// The renderer fits each bitmap into the composition before it applies the current scale, so
// evaluation has to cancel that fit. A 480 × 540 bitmap is fitted at twice its size, hence a
// current scale of 0.5 although the set scale is 0.25 × 1.
void TestAVTextSegment::evaluationUndoesTheFitIntoTheComposition_data()
{
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<QPointF>("currentScale");
    // What evaluation adds to the set translation, as a fraction of the composition. In the narrow
    // corner row the fitted 960 × 1080 picture has its corner at (480, 0), but the box belongs at
    // (0, 270). The move is -480 / 1920 = -0.25 and 270 / 1080 = 0.25.
    QTest::addColumn<QPointF>("translationShift");

    // On 1920 × 1080: the 1920 × 540 box fits by width, so a uniform scale needs no shift for any anchor.
    QTest::newRow("scale 1") << QPointF(1, 1) << QPointF(0.5, 0.5) << QPointF(1, 1) << QPointF(0, 0);
    QTest::newRow("half") << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << QPointF(0, 0);
    QTest::newRow("half, corner anchor") << QPointF(0.5, 0.5) << QPointF(0, 0) << QPointF(0.5, 0.5)
                                         << QPointF(0, 0);
    // 480 × 540 fits by height as 960 × 1080.
    QTest::newRow("narrow, corner anchor") << QPointF(0.25, 1) << QPointF(0, 0) << QPointF(0.5, 0.5)
                                           << QPointF(-0.25, 0.25);
    // Fitted picture and reference box share their centre, so scaling about the centre leaves the
    // text in place and nothing is shifted.
    QTest::newRow("narrow, centre anchor") << QPointF(0.25, 1) << QPointF(0.5, 0.5) << QPointF(0.5, 0.5)
                                           << QPointF(0, 0);
}

void TestAVTextSegment::evaluationUndoesTheFitIntoTheComposition()
{
    QFETCH(QPointF, scale);
    QFETCH(QPointF, anchor);
    QFETCH(QPointF, currentScale);
    QFETCH(QPointF, translationShift);

    // The size is set before the segment is added. A resize changes the reference size of segments
    // already in the composition, which would upset the numbers of the table.
    m_composition->setSize(1920, 1080, 0);
    auto *text = new AVTextSegment("Title", 1920, 540, 1920, 1080, 0.0, 10.0);
    m_composition->addSegment(text, 1);
    text->setScale(float(scale.x()), float(scale.y()));
    text->setAnchor(float(anchor.x()), float(anchor.y()));
    // A translation other than zero shows that the shift is added to the set value and does not
    // replace it.
    text->setTranslation(0.1f, -0.2f);
    QVERIFY(!m_owner->renderFrame(1.0).isNull());

    // The bitmap has the scaled box's own pixels, 0.25 × 1920 = 480 wide in the narrow rows, not
    // the fitted size.
    QCOMPARE(text->pictureWidth(), int(scale.x() * 1920));
    QCOMPARE(text->pictureHeight(), int(scale.y() * 540));
    QVERIFY(qAbs(text->currentScale().x - currentScale.x()) < 1e-5);
    QVERIFY(qAbs(text->currentScale().y - currentScale.y()) < 1e-5);
    QVERIFY(qAbs(text->currentTranslation().x - float(0.1 + translationShift.x())) < 1e-5);
    QVERIFY(qAbs(text->currentTranslation().y - float(-0.2 + translationShift.y())) < 1e-5);
    // The correction goes into scale and translation alone; the anchor comes through as it was
    // set.
    QCOMPARE(text->currentAnchor().x, float(anchor.x()));
    QCOMPARE(text->currentAnchor().y, float(anchor.y()));
}

void TestAVTextSegment::alignmentMovesTheLine_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("minCentre");
    QTest::addColumn<int>("maxCentre");

    QTest::newRow("left") << 0 << 0 << 80;
    // The box spans the full 320 columns, so a centred line has its middle near x = 160, here give
    // or take 20.
    QTest::newRow("centre") << 1 << 140 << 180;
    QTest::newRow("right") << 2 << 240 << 320;
    // A code outside 0 to 2 is accepted and laid out like 0.
    QTest::newRow("unknown code is left") << 7 << 0 << 80;
}

void TestAVTextSegment::alignmentMovesTheLine()
{
    QFETCH(int, alignment);
    QFETCH(int, minCentre);
    QFETCH(int, maxCentre);

    AVTextSegment *text = addText("Hi");
    text->setAlignment(alignment);
    const QRect ink = boxOf(frame(), isLight);
    QVERIFY2(!ink.isNull(), "no text drawn");
    const int centre = ink.center().x();
    QVERIFY2(centre >= minCentre && centre <= maxCentre,
             qPrintable(QStringLiteral("line centred at x = %1, expected %2..%3").arg(centre).arg(minCentre)
                            .arg(maxCentre)));
}

void TestAVTextSegment::borderWidthOutlinesTheGlyphsNotThePicture()
{
    // Mid-grey counts as neither light nor dark, so white pixels can only be glyphs and black ones
    // only outline.
    m_composition->setBackgroundColor(AVColor{0.5f, 0.5f, 0.5f, 1.0f});
    AVTextSegment *text = addText("HI");
    // The font size is a fraction of the reference width: 0.2 × 320 = 64 pixels.
    text->setFontSize(0.2f);
    const QImage plain = frame();
    QCOMPARE(countOf(plain, isDark), 0);
    const QRect plainGlyphs = boxOf(plain, isLight);
    QVERIFY(!plainGlyphs.isNull());

    // 10 hundredths of a 64-pixel font: a 6.4-pixel pen, half of it outside each glyph edge.
    text->setBorderWidth(10);
    text->setBorderColor(AVColor{0, 0, 0, 1});
    const QImage outlined = frame();
    const QRect glyphs = boxOf(outlined, isLight);
    const QRect dark = boxOf(outlined, isDark);
    QVERIFY2(!dark.isNull(), "no outline drawn");
    // Half of the 6.4-pixel pen, 3.2 pixels, should show beyond the glyphs. The outline must
    // therefore reach at least 2 pixels past them on every side, and at most 4 plus the pixel that
    // liesWithin allows.
    QVERIFY2(dark.adjusted(2, 2, -2, -2).contains(glyphs) && liesWithin(dark, glyphs.adjusted(-4, -4, 4, 4)),
             qPrintable("outline " + describe(dark) + " around glyphs " + describe(glyphs)));
    // The stroke is drawn under the glyphs, not over them: their inner parts stay light.
    QVERIFY(countOf(outlined, isLight) > countOf(plain, isLight) / 2);
    // The lines move down by half the pen, so that the outline of the first one is not cut off.
    QVERIFY2(glyphs.top() - plainGlyphs.top() >= 2 && glyphs.top() - plainGlyphs.top() <= 4,
             qPrintable(describe(glyphs) + " after " + describe(plainGlyphs)));
    // The border is the glyphs' outline only: no frame around the picture, which reaches the box's corners.
    QCOMPARE(text->borderWidth(), 0.0f);
    // These samples sit one pixel inside the box's bottom corners, at (318, 133) and (1, 133). The
    // single line of text is at the top, so a dark pixel here could only come from a frame.
    QVERIFY(!isDark(outlined.pixel(kReferenceBox.right() - 1, kReferenceBox.bottom() - 1)));
    QVERIFY(!isDark(outlined.pixel(kReferenceBox.left() + 1, kReferenceBox.bottom() - 1)));
}

void TestAVTextSegment::backColourPaintsABandBehindEachLine_data()
{
    QTest::addColumn<float>("alpha");
    QTest::addColumn<float>("inset");
    QTest::addColumn<float>("cornerRadius");

    QTest::newRow("square bands") << 1.0f << 0.02f << 0.0f;
    QTest::newRow("rounded bands") << 1.0f << 0.02f << 1.0f;
    QTest::newRow("no inset") << 1.0f << 0.0f << 0.0f;
    QTest::newRow("transparent back colour") << 0.0f << 0.02f << 0.0f;
}

void TestAVTextSegment::backColourPaintsABandBehindEachLine()
{
    QFETCH(float, alpha);
    QFETCH(float, inset);
    QFETCH(float, cornerRadius);

    // The empty middle line shows whether each line gets its own band. At 0.05 × 320 = 16 pixels
    // of font size, all three lines fit into the 90 rows.
    AVTextSegment *text = addText("A\n\nB");
    text->setFontSize(0.05f);
    text->setBackColor(1, 0, 0, alpha);
    text->setBackInset(inset);
    text->setBackCornerRadius(cornerRadius);
    const QImage image = frame();
    const QRect ink = boxOf(image, isLight);
    QVERIFY(!ink.isNull());
    const QRect band = boxOf(image, isRed);
    // With no alpha the inset must be ignored as well, or switching the band off would leave the
    // text indented.
    if (alpha == 0) {
        QVERIFY2(band.isNull(), "a transparent back colour was painted");
        QVERIFY2(ink.left() <= 2, "lines moved in by the inset of an invisible band");
        return;
    }
    QVERIFY2(!band.isNull(), "no band drawn");
    // The inset is a fraction of the reference width like the font size: 0.02 × 320 = 6.4,
    // truncated to 6. The one-pixel allowances below absorb the lost fraction.
    const int margin = int(inset * kWidth);
    // The band grows by the inset around each line, and the lines move in by the inset.
    QVERIFY2(band.left() <= ink.left() - margin + 1 && band.top() <= ink.top() - margin + 1 &&
                 band.bottom() >= ink.bottom() + margin - 1,
             qPrintable("band " + describe(band) + " around ink " + describe(ink)));
    QVERIFY2(liesWithin(band, kReferenceBox), qPrintable("band " + describe(band)));
    QVERIFY(ink.left() >= margin);
    // Between the two text lines lies an empty one. Grown by an inset it has a band of its own, so the colour runs
    // on from line to line; without one it has nothing to grow, and a gap opens.
    const int column = band.left() + std::max(margin, 1); // the middle of the empty line's band
    int rowsWithout = 0;
    // The scan keeps a margin away from the band's top and bottom edges. Glyph pixels in this
    // column are light or mixed with red, not dark, so only bare background is counted.
    for (int y = band.top() + margin + 1; y < band.bottom() - margin; ++y)
        rowsWithout += isDark(image.pixel(column, y)); // the black background shows through
    if (margin > 0)
        QVERIFY2(rowsWithout == 0, qPrintable(QStringLiteral("%1 rows without a band").arg(rowsWithout)));
    else
        QVERIFY2(rowsWithout > 5, "the empty line got a band");
    // The band's top-left corner is cut only when rounded.
    QCOMPARE(isRed(image.pixel(band.left(), band.top())), cornerRadius == 0);
}

void TestAVTextSegment::cornerRadiusLeavesTheTextAlone()
{
    AVTextSegment *text = addText("Title");
    // A band gives the corner radius something visible to round, so an effect by mistake would
    // show up in the pixels.
    text->setBackColor(1, 0, 0, 1);
    const QImage before = frame();
    // The picture's corner radius does not apply to text: the setter stores nothing and asks for
    // no new render. Rounding the bands is the job of setBackCornerRadius.
    text->setCornerRadius(0.5f);
    QVERIFY(!text->lookChanged());
    QCOMPARE(text->cornerRadius(), 0.0f);
    QCOMPARE(KlzTest::maxImageDifference(frame(), before), 0);
}

void TestAVTextSegment::mirroredScaleStillDrawsTheText()
{
    AVTextSegment *text = addText("Hi");
    const QRect upright = boxOf(frame(), isLight);
    QVERIFY(!upright.isNull());
    // Only the sign changes, so each column x should move to 319 - x: ink from 3 to 40 would end
    // up from 279 to 316. The rows stay the same.
    text->setScale(-1, 1);
    const QImage image = frame();
    // A negative scale is a valid size, unlike zero, which ends in an error status.
    QCOMPARE(text->loadStatus(), 0);
    const QRect mirrored = boxOf(image, isLight);
    QVERIFY2(!mirrored.isNull(), "a mirrored text is not drawn");
    // Flipped about the box's centre: the left-aligned line now ends at the right edge.
    QVERIFY2(qAbs(mirrored.left() - (kWidth - 1 - upright.right())) <= 1 &&
                 qAbs(mirrored.right() - (kWidth - 1 - upright.left())) <= 1 && mirrored.top() == upright.top(),
             qPrintable(describe(mirrored) + " is not the mirror of " + describe(upright)));
}

void TestAVTextSegment::bitmapFollowsTheScaleAtTheReferenceSize_data()
{
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<QSize>("bitmap");

    QTest::newRow("scale 1") << QPointF(1, 1) << QSize(1920, 540);
    QTest::newRow("half") << QPointF(0.5, 0.5) << QSize(960, 270);
    QTest::newRow("narrow") << QPointF(0.25, 1) << QSize(480, 540);
    // 0.3333 × 1920 = 639.9 and 0.3333 × 540 = 179.98 give 639 and 179: the size is cut, not
    // rounded.
    QTest::newRow("fractional pixels truncate") << QPointF(0.3333, 0.3333) << QSize(639, 179);
    // The bitmap takes the magnitude of the scale. The flip is left to drawing, so it costs no
    // extra pixels and gives no negative size.
    QTest::newRow("mirrored") << QPointF(-0.5, 0.5) << QSize(960, 270);
    QTest::newRow("upside down") << QPointF(0.5, -0.5) << QSize(960, 270);
}

void TestAVTextSegment::bitmapFollowsTheScaleAtTheReferenceSize()
{
    QFETCH(QPointF, scale);
    QFETCH(QSize, bitmap);

    // No GL needed: resume renders, and the bitmap waits for the drawing thread's upload.
    AVTextSegment text("Title", 1920, 540, 1920, 1080, 0.0, 10.0);
    text.setScale(float(scale.x()), float(scale.y()));
    text.resume();
    QVERIFY(text.bitmap());
    QCOMPARE(QSize(AVBitmap_GetWidth(text.bitmap()), AVBitmap_GetHeight(text.bitmap())), bitmap);
    QCOMPARE(text.loadStatus(), 0);
    // Rendering clears the flag, so another resume without edits has nothing to do.
    QVERIFY(!text.lookChanged());
}

void TestAVTextSegment::largeScaleIsCappedAndKeepsItsSizeOnScreen_data()
{
    QTest::addColumn<QPointF>("scale");

    QTest::newRow("within every limit") << QPointF(4, 4);
    // The box would be 11520 × 3240, over 37 million pixels.
    QTest::newRow("too many pixels") << QPointF(6, 6);
    QTest::newRow("wider than a texture") << QPointF(12, 0.2);
    QTest::newRow("taller than a texture") << QPointF(0.2, 40);
    // The height is 0.002 × 540 = 1.08, so one row. Shrinking the width to the texture limit must
    // not take the height down to zero.
    QTest::newRow("one row, wider than a texture") << QPointF(12, 0.002);
    QTest::newRow("both") << QPointF(20, 20);
}

// A capped bitmap trades sharpness only. The test checks that it respects both limits, is not
// smaller than they require, keeps its aspect ratio, and still covers the full box on screen.
void TestAVTextSegment::largeScaleIsCappedAndKeepsItsSizeOnScreen()
{
    QFETCH(QPointF, scale);

    m_composition->setSize(1920, 1080, 0);
    auto *text = new AVTextSegment("Title", 1920, 540, 1920, 1080, 0.0, 10.0);
    m_composition->addSegment(text, 1);
    text->setScale(float(scale.x()), float(scale.y()));
    QVERIFY(!m_owner->renderFrame(1.0).isNull());
    QCOMPARE(text->loadStatus(), 0);
    QVERIFY2(text->texture(), "the bitmap did not reach the GPU");

    QVERIFY(m_owner->glContext());
    // The limit is asked of the running context, so the expectations follow whatever driver the
    // test runs on.
    const int maxSide = AVGlContext_GetMaxTextureSize(m_owner->glContext());
    // Truncated the way the segment sizes its bitmap, so that an uncapped one can be compared
    // exactly.
    const double boxWidth = std::trunc(scale.x() * 1920), boxHeight = std::trunc(scale.y() * 540);
    const int pw = text->pictureWidth(), ph = text->pictureHeight();
    const QString sizes = QStringLiteral("bitmap %1 x %2 for a box of %3 x %4, texture limit %5")
                              .arg(pw).arg(ph).arg(boxWidth).arg(boxHeight).arg(maxSide);
    // The product is taken in 64 bits, since two sides near a large texture limit can overflow an
    // int.
    QVERIFY2(pw <= maxSide && ph <= maxSide && qint64(pw) * ph <= AVTextSegment_MaxBitmapPixels, qPrintable(sizes));
    // As sharp as the limits allow: the limit that binds is (nearly) reached, or the box is taken as it is.
    const bool full = pw == int(boxWidth) && ph == int(boxHeight);
    // One pixel less than the limit still counts as reaching it, because a scaled side may lose
    // its fraction to truncation. The 0.99 below does the same for the pixel count.
    const bool sideBound = pw >= maxSide - 1 || ph >= maxSide - 1;
    const bool pixelBound = double(pw) * ph >= 0.99 * double(AVTextSegment_MaxBitmapPixels);
    QVERIFY2(full || sideBound || pixelBound, qPrintable(sizes));
    // Cutting a side to whole pixels changes it by less than one pixel, a relative error below 1 /
    // pw or 1 / ph. The sum of both bounds the error of the ratio. For a bitmap of one row this
    // allowance is wide, as it has to be.
    QVERIFY2(qAbs(double(pw) / ph - boxWidth / boxHeight) <= boxWidth / boxHeight * (1.0 / pw + 1.0 / ph),
             qPrintable("aspect changed: " + sizes));

    // On screen the box keeps its full size: the renderer fits the bitmap into the composition and the current
    // scale takes it from there.
    const AVRect fitted = AVRect_FitSize(float(pw), float(ph), 0, 0, 1920, 1080);
    // A 7680 × 2160 box has the composition's width when fitted, 1920 × 540, so the current scale
    // must come to about 4 however far the bitmap was reduced.
    QVERIFY2(qAbs(text->currentScale().x * fitted.width - boxWidth) <= boxWidth * 2e-3 &&
                 qAbs(text->currentScale().y * fitted.height - boxHeight) <= boxHeight * 2e-3,
             qPrintable(QStringLiteral("shown as %1 x %2; ").arg(text->currentScale().x * fitted.width)
                            .arg(text->currentScale().y * fitted.height) + sizes));
}

void TestAVTextSegment::zeroScaleFailsUntilTheScaleReturns()
{
    AVTextSegment *text = addText("Title");
    QVERIFY(!boxOf(frame(), isLight).isNull());
    // A width of 0 × 320 = 0 leaves no bitmap to render. The old picture must disappear too, not
    // stay on screen beside the error.
    text->setScale(0, 1);
    QVERIFY(boxOf(frame(), isLight).isNull());
    QCOMPARE(text->loadStatus(), -113);
    text->setScale(1, 1);
    QVERIFY(!boxOf(frame(), isLight).isNull());
    // The failure does not stick: the next successful render resets the status.
    QCOMPARE(text->loadStatus(), 0);
}

void TestAVTextSegment::emptyTextRemovesThePictureAndKeepsTheStatus()
{
    AVTextSegment *text = addText("Title");
    QVERIFY(!boxOf(frame(), isLight).isNull());
    QCOMPARE(text->loadStatus(), 0);

    // Having nothing to draw is not an error. The texture is dropped, but the status stays 0,
    // unlike with a zero scale.
    text->setText("");
    QVERIFY(boxOf(frame(), isLight).isNull());
    QVERIFY(!text->texture());
    QCOMPARE(text->loadStatus(), 0);

    // A null pointer is accepted and also draws nothing, and the segment can still take a new text
    // afterwards.
    text->setText(nullptr);
    QVERIFY(boxOf(frame(), isLight).isNull());
    text->setText("Back");
    QVERIFY(!boxOf(frame(), isLight).isNull());
    QCOMPARE(text->text(), std::string("Back"));
}

void TestAVTextSegment::editsRenderOnceAndSuspendFreesThePicture()
{
    AVTextSegment *text = addText("Title");
    QVERIFY(!boxOf(frame(1.0), isLight).isNull());
    // The stamp tells whether a new picture was uploaded: nonzero after the first upload,
    // unchanged while the texture is kept, and different after a new one.
    const int64_t uploaded = text->changeStamp();
    QVERIFY(uploaded != 0);
    QVERIFY(!text->bitmap()); // the pixels live on the GPU only
    // Frames without edits keep the texture.
    frame(2.0);
    QCOMPARE(text->changeStamp(), uploaded);

    // An edit renders again and swaps the texture at the next frame.
    text->setTextColor(1, 0, 0, 1);
    QVERIFY(text->lookChanged());
    const QImage red = frame(2.0);
    QVERIFY(text->changeStamp() != uploaded);
    QVERIFY(countOf(red, isRed) > 0);
    // No white pixel may remain, so the new picture replaces the old one and is not drawn over it.
    QCOMPARE(countOf(red, isLight), 0);

    // Far outside its window the segment lets go of its picture; back inside it renders again.
    frame(100.0);
    // The window runs from 0 to 10, so t = 100 is far past its end. Both the texture and any
    // bitmap still waiting must be gone.
    QVERIFY(text->isSuspended());
    QVERIFY(!text->texture());
    QVERIFY(!text->bitmap());
    // The edit survives the suspend: the text comes back red because it is rendered again from the
    // segment's own settings.
    QVERIFY(countOf(frame(1.0), isRed) > 0);
}

void TestAVTextSegment::compositionResizeGivesANewReferenceSize()
{
    AVTextSegment *text = addText("Title");
    frame();
    QCOMPARE(text->pictureWidth(), kWidth);
    m_composition->setSize(640, 361, 0);
    // The reference size follows at once, before any frame is drawn, and keeps its share of the
    // composition: all of 640, and half of 361, which is 180.5 cut to 180.
    QCOMPARE(text->referenceWidth(), 640);
    QCOMPARE(text->referenceHeight(), 180);
    QVERIFY(text->lookChanged());
    const QImage image = frame();
    QCOMPARE(image.size(), QSize(640, 361));
    QCOMPARE(text->pictureWidth(), 640);
    QCOMPARE(text->pictureHeight(), 180);
    // The font follows the composition width too: a 60-pixel font, about twice the glyph height of before.
    const QRect ink = boxOf(image, isLight);
    // "Title" has no descenders, so the ink height is that of its tall letters. A font still at
    // its old size of about 30 pixels would stay below the lower bound.
    QVERIFY2(ink.height() > 35 && ink.height() < 60, qPrintable(describe(ink)));
}

void TestAVTextSegment::everySetterMarksTheLookChanged_data()
{
    using Edit = TextEdit;
    QTest::addColumn<Edit>("edit");

    QTest::newRow("text") << Edit([](AVTextSegment *s) { s->setText("Other"); });
    QTest::newRow("font") << Edit([](AVTextSegment *s) { s->setFontNameStyle("DejaVu Serif", "Bold"); });
    QTest::newRow("font size") << Edit([](AVTextSegment *s) { s->setFontSize(0.2f); });
    QTest::newRow("text colour") << Edit([](AVTextSegment *s) { s->setTextColor(1, 0, 0, 1); });
    QTest::newRow("alignment") << Edit([](AVTextSegment *s) { s->setAlignment(1); });
    QTest::newRow("back colour") << Edit([](AVTextSegment *s) { s->setBackColor(0, 0, 1, 1); });
    QTest::newRow("back inset") << Edit([](AVTextSegment *s) { s->setBackInset(0.01f); });
    QTest::newRow("back corner radius") << Edit([](AVTextSegment *s) { s->setBackCornerRadius(0.5f); });
    QTest::newRow("outline width") << Edit([](AVTextSegment *s) { s->setBorderWidth(5); });
    QTest::newRow("outline colour") << Edit([](AVTextSegment *s) { s->setBorderColor(AVColor{1, 0, 0, 1}); });
    QTest::newRow("scale") << Edit([](AVTextSegment *s) { s->setScale(0.5f, 0.5f); });
    QTest::newRow("reference size") << Edit([](AVTextSegment *s) { s->setReferenceSize(100, 50); });
}

void TestAVTextSegment::everySetterMarksTheLookChanged()
{
    QFETCH(TextEdit, edit);

    AVTextSegment text("Title", 320, 90, 320, 180, 0.0, 10.0);
    // A new segment starts out marked, which is what makes the first resume render.
    QVERIFY(text.lookChanged());
    text.resume();
    QVERIFY(!text.lookChanged());
    AVBitmap *before = text.bitmap();
    QVERIFY(before);
    text.resume();
    QCOMPARE(text.bitmap(), before); // nothing changed, nothing rendered

    edit(&text);
    QVERIFY(text.lookChanged());
    // This render may release the earlier bitmap, so `before` must not be used from here on.
    text.resume();
    QVERIFY(!text.lookChanged());
    // Only presence is checked, since a new bitmap could be given the old one's address and
    // comparing pointers would prove nothing.
    QVERIFY(text.bitmap());
}

void TestAVTextSegment::fontNamesFollowTheirLengthRules_data()
{
    QTest::addColumn<QByteArray>("family");
    // A separate flag is needed because constData() of a null QByteArray still returns a valid
    // pointer to an empty string.
    QTest::addColumn<bool>("nullFamily");
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<QByteArray>("expectedFamily");
    QTest::addColumn<QByteArray>("expectedStyle");
    QTest::addColumn<bool>("marked");

    // Lengths on either side of the two limits: a family may have up to 127 bytes and a style up
    // to 31.
    const QByteArray f127(127, 'f'), f128(128, 'f'), s31(31, 's'), s32(32, 's');
    QTest::newRow("both taken") << QByteArray("Serif") << false << QByteArray("Bold") << QByteArray("Serif")
                                << QByteArray("Bold") << true;
    QTest::newRow("family of 127 bytes") << f127 << false << QByteArray("Bold") << f127 << QByteArray("Bold")
                                         << true;
    // A family that is too long rejects the whole call. The style is not taken either, although it
    // is valid, and no render is asked for.
    QTest::newRow("family of 128 bytes") << f128 << false << QByteArray("Bold") << QByteArray("Old")
                                         << QByteArray("Italic") << false;
    QTest::newRow("style of 31 bytes") << QByteArray("Serif") << false << s31 << QByteArray("Serif") << s31
                                       << true;
    // A style that is too long is dropped alone: the new family is taken, the old style stays, and
    // the look is marked because the family changed.
    QTest::newRow("style of 32 bytes") << QByteArray("Serif") << false << s32 << QByteArray("Serif")
                                       << QByteArray("Italic") << true;
    // An empty style is a value like any other and replaces the old one; it does not mean "keep".
    QTest::newRow("empty style") << QByteArray("Serif") << false << QByteArray("") << QByteArray("Serif")
                                 << QByteArray("") << true;
    QTest::newRow("null family") << QByteArray() << true << QByteArray("Bold") << QByteArray("Old")
                                 << QByteArray("Italic") << false;
}

void TestAVTextSegment::fontNamesFollowTheirLengthRules()
{
    QFETCH(QByteArray, family);
    QFETCH(bool, nullFamily);
    QFETCH(QByteArray, style);
    QFETCH(QByteArray, expectedFamily);
    QFETCH(QByteArray, expectedStyle);
    QFETCH(bool, marked);

    AVTextSegment text("Title", 320, 90, 320, 180, 0.0, 10.0);
    text.setFontNameStyle("Old", "Italic");
    // Rendering clears the flag that construction and the first font call left set, so the final
    // check sees only the effect of the call under test.
    text.resume();
    QVERIFY(!text.lookChanged());

    text.setFontNameStyle(nullFamily ? nullptr : family.constData(), style.constData());
    QCOMPARE(QByteArray::fromStdString(text.fontFamily()), expectedFamily);
    QCOMPARE(QByteArray::fromStdString(text.fontStyleName()), expectedStyle);
    QCOMPARE(text.lookChanged(), marked);
}

void TestAVTextSegment::emojiDrawInColour()
{
    // Without this font the glyph could be missing or come from another font, and the check would
    // say nothing about colour drawing, so the test is skipped rather than failed.
    if (!QFontDatabase().families().contains(QStringLiteral("Noto Color Emoji")))
        QSKIP("the colour-emoji font (fonts-noto-color-emoji) is not installed");
    addText("\xF0\x9F\x8D\x8E"); // red apple
    const QImage image = frame();
    // The text colour is left at its default, which the other tests see as white, so red pixels
    // can only come from the font's own colours.
    QVERIFY2(countOf(image, isRed) > 20, "the emoji is not drawn in colour");
    QVERIFY(liesWithin(boxOf(image, isRed), kReferenceBox));
}

KLZ_TEST_MAIN(TestAVTextSegment)
#include "tst_avtextsegment.moc"
