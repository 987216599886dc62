// Text bitmaps: line layout (paragraphs, wrapping, insets), the background boxes, and the outline's width.
#include "avframework/core/avbitmap.h"
#include "avframework/segments/avframework_qt_imp_text.h"
#include "tests/testkit/testmain.h"

#include <QFont>
#include <QImage>
#include <QtTest>

namespace {

// Gives a copy that can outlive the bitmap. The inner QImage only wraps the bitmap's memory
// without owning it, so without copy() the image would dangle after AVBitmap_Destroy(). The stride
// of width * 4 relies on rows without padding.
QImage toImage(const AVBitmap *bitmap)
{
    return QImage(AVBitmap_GetData(bitmap), AVBitmap_GetWidth(bitmap), AVBitmap_GetHeight(bitmap),
                  AVBitmap_GetWidth(bitmap) * 4, QImage::Format_ARGB32_Premultiplied)
        .copy();
}

// Colours are red, green, blue and alpha from 0 to 1. Clear has alpha 0, which turns off the ink,
// outline or background it is given for.
const AVColor kClear{0, 0, 0, 0};
const AVColor kWhite{1, 1, 1, 1};
const AVColor kRed{1, 0, 0, 1};

} // namespace

class TestAVTextBitmap : public QObject
{
    Q_OBJECT

private slots:
    void paragraphsKeepEmptyLines();
    void longTextWrapsInsideTheWidth();
    void insetAppliesOnlyWithAVisibleBackground_data();
    void insetAppliesOnlyWithAVisibleBackground();
    void backgroundBoxIsPaintedBehindTheText();
    void outlineIsStrokedAtItsWidth_data();
    void outlineIsStrokedAtItsWidth();
    void alignmentPlacesTheLine_data();
    void alignmentPlacesTheLine();
    void emptySizeGivesNoBitmap();
};

// A blank line must survive as an entry of its own with its own height, or the text after it would
// move up. Strictly increasing tops prove that.
void TestAVTextBitmap::paragraphsKeepEmptyLines()
{
    const QFont font = AVTextBitmap_Font("DejaVu Sans", "", 20);
    const QVector<AVTextBitmapLine> lines = AVTextBitmap_Layout(QStringLiteral("one\n\ntwo"), font, 0, 0, 0, 400);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, QStringLiteral("one"));
    // A null QString compares equal to an empty one, so either form of blank line passes.
    QCOMPARE(lines[1].text, QString());
    QCOMPARE(lines[2].text, QStringLiteral("two"));
    QVERIFY(lines[1].rect.top() > lines[0].rect.top());
    QVERIFY(lines[2].rect.top() > lines[1].rect.top());
}

void TestAVTextBitmap::longTextWrapsInsideTheWidth()
{
    const QFont font = AVTextBitmap_Font("DejaVu Sans", "", 20);
    const QVector<AVTextBitmapLine> lines = AVTextBitmap_Layout(
        QStringLiteral("several words that cannot fit on one short line"), font, 0, 0, 0, 120);
    // At least three lines show that the text was really broken up; a layout that merely clipped
    // one line to 120 pixels would pass the check of the right edges alone.
    QVERIFY(lines.size() >= 3);
    // One pixel beyond the width of 120 is tolerated. The line's text is printed on failure to
    // show where the break went wrong.
    for (const AVTextBitmapLine &line : lines)
        QVERIFY2(line.rect.right() <= 121, qPrintable(line.text));
}

void TestAVTextBitmap::insetAppliesOnlyWithAVisibleBackground_data()
{
    // The inset belongs to the background box, so with a back alpha of 0 it is ignored and the
    // text starts at 0 even though 10 is passed.
    QTest::addColumn<float>("backAlpha");
    QTest::addColumn<float>("inset");
    QTest::addColumn<int>("left");
    QTest::newRow("transparent back, inset 10: full width from 0") << 0.0f << 10.0f << 0;
    QTest::newRow("visible back, inset 10") << 1.0f << 10.0f << 10;
    QTest::newRow("visible back, no inset") << 1.0f << 0.0f << 0;
}

void TestAVTextBitmap::insetAppliesOnlyWithAVisibleBackground()
{
    QFETCH(float, backAlpha);
    QFETCH(float, inset);
    QFETCH(int, left);
    // The first ink column of a left-aligned "I" sits at the layout's left edge plus the glyph's bearing.
    AVBitmap *bitmap = AVTextBitmap_Create(200, 60, "I", 40, "DejaVu Sans", "", 0, kRed, 0, kClear,
                                           AVColor{0, 0, 1, backAlpha}, inset, 0);
    QVERIFY(bitmap);
    const QImage image = toImage(bitmap);
    // Stays at -1 when no ink is found, which then fails the comparison with left, as left is
    // never negative.
    int firstInk = -1;
    // Columns are scanned from the left and the outer condition ends the search after the first
    // hit, since the break leaves only the inner loop. The ink is red on a blue box, so the red
    // channel tells text from background.
    for (int x = 0; x < image.width() && firstInk < 0; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qRed(image.pixel(x, y)) > 128) {
                firstInk = x;
                break;
            }
        }
    }
    QVERIFY(firstInk >= left);
    // The glyph's bearing may add up to 9 pixels. An inset of 10 therefore allows columns 10 to 19
    // and no inset 0 to 9; the two ranges do not meet, so a wrongly applied or dropped inset
    // fails.
    QVERIFY2(firstInk < left + 10, qPrintable(QString::number(firstInk)));
    AVBitmap_Destroy(bitmap);
}

void TestAVTextBitmap::backgroundBoxIsPaintedBehindTheText()
{
    AVBitmap *bitmap = AVTextBitmap_Create(200, 80, "Box", 30, "DejaVu Sans", "", 0, kWhite, 0, kClear,
                                           AVColor{0, 0, 1, 1}, 6, 0);
    // Pixel (2, 20) lies within the inset of 6, where no glyph can reach, so the colour can be
    // compared exactly.
    const QImage image = toImage(bitmap);
    // Just inside the inset, left of the text: background; far right, beyond the line: clear.
    QCOMPARE(image.pixel(2, 20), qRgba(0, 0, 255, 255));
    // The box follows its line of text rather than filling the 200 x 80 bitmap, so the last column
    // and the bottom row are still clear where they are sampled.
    QCOMPARE(qAlpha(image.pixel(199, 20)), 0);
    QCOMPARE(qAlpha(image.pixel(100, 79)), 0);
    AVBitmap_Destroy(bitmap);
}

void TestAVTextBitmap::outlineIsStrokedAtItsWidth_data()
{
    QTest::addColumn<float>("outline");
    QTest::addColumn<int>("expectedBand");
    QTest::newRow("no outline") << 0.0f << 0;
    // The outline is given in hundredths of the font size: 5 / 100 * 100 pixels is a pen 5 pixels
    // wide. With another font size the expected band changes too.
    QTest::newRow("5 hundredths of a 100-pixel font") << 5.0f << 5;
}

void TestAVTextBitmap::outlineIsStrokedAtItsWidth()
{
    QFETCH(float, outline);
    QFETCH(int, expectedBand);
    // Transparent ink: only the outline shows. Across the stem of an "l", the outline crosses two edges, each band
    // as wide as the pen.
    AVBitmap *bitmap = AVTextBitmap_Create(200, 160, "l", 100, "DejaVu Sans", "", 1, kClear, outline, kRed,
                                           kClear, 0, 0);
    const QImage image = toImage(bitmap);
    // The typical row (the median of the rows the outline crosses) is one through the stem.
    QVector<int> rows;
    // Counts the pixels that are at least half covered in each row, which leaves out faint
    // antialiasing. Rows without any are dropped, so they cannot pull the median down to zero.
    for (int y = 0; y < image.height(); ++y) {
        int covered = 0;
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 127;
        if (covered > 0)
            rows.append(covered);
    }
    if (expectedBand == 0) {
        QVERIFY(rows.isEmpty());
    } else {
        QVERIFY(!rows.isEmpty());
        // At the top and bottom of the stem the pen runs along the whole edge and covers more
        // pixels. Sorting and taking the middle row avoids those few.
        std::sort(rows.begin(), rows.end());
        const int typical = rows[rows.size() / 2];
        // Two edges of 5 pixels make 10, and 9 to 11 is accepted.
        QVERIFY2(std::abs(typical - 2 * expectedBand) <= 1, qPrintable(QString::number(typical)));
    }
    AVBitmap_Destroy(bitmap);
}

void TestAVTextBitmap::alignmentPlacesTheLine_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("minCentre");
    QTest::addColumn<int>("maxCentre");
    // The centre of the line is tested, not its edges, so the ranges hold for any text up to 120
    // pixels wide: left-aligned its centre is at most 60, right-aligned at least 340 of the 400
    // pixels.
    QTest::newRow("left") << 0 << 0 << 60;
    QTest::newRow("centred") << 1 << 170 << 230;
    QTest::newRow("right") << 2 << 340 << 400;
}

// Looks only at the rectangles of the layout, so no bitmap is drawn or has to be destroyed.
void TestAVTextBitmap::alignmentPlacesTheLine()
{
    QFETCH(int, alignment);
    QFETCH(int, minCentre);
    QFETCH(int, maxCentre);
    const QFont font = AVTextBitmap_Font("DejaVu Sans", "", 30);
    const QVector<AVTextBitmapLine> lines = AVTextBitmap_Layout(QStringLiteral("abc"), font, alignment, 0, 0, 400);
    QCOMPARE(lines.size(), 1);
    const double centre = lines[0].rect.center().x();
    QVERIFY2(centre >= minCentre && centre <= maxCentre, qPrintable(QString::number(centre)));
}

void TestAVTextBitmap::emptySizeGivesNoBitmap()
{
    // A zero and a negative side are both refused with null, so nothing is allocated and there is
    // nothing to destroy.
    QVERIFY(!AVTextBitmap_Create(0, 10, "x", 10, "", "", 0, kWhite, 0, kClear, kClear, 0, 0));
    QVERIFY(!AVTextBitmap_Create(10, -1, "x", 10, "", "", 0, kWhite, 0, kClear, kClear, 0, 0));
}

KLZ_TEST_MAIN(TestAVTextBitmap)
#include "tst_avframework_qt_imp_text.moc"
