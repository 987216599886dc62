/*
 * Exercises a bitmap handled through free functions: creation with zeroed or supplied pixels,
 * copying, destruction and the search for visible pixels. Creation answers null for a request it
 * cannot meet, so tests check the pointer before using it. Each successful creation is matched by
 * AVBitmap_Destroy, which also releases the pixels.
 */
#include "avframework/core/avbitmap.h"
#include "tests/testkit/testmain.h"

#include <QPoint>
#include <QRect>
#include <QTest>
#include <QVector>

#include <cstdlib>
#include <cstring>

class TestAVBitmap : public QObject
{
    Q_OBJECT

private slots:
    void createdBitmapIsZeroFilledWithTightRows_data();
    void createdBitmapIsZeroFilledWithTightRows();
    void impossibleSizesGiveNoBitmap_data();
    void impossibleSizesGiveNoBitmap();
    void createWithDataTakesOwnershipAndRefusesNull();
    void setDataCopiesTheWholePicture();
    void destroyAcceptsNullAndReturnsNull();
    void visibleBoxHoldsEveryPixelWithAlpha_data();
    void visibleBoxHoldsEveryPixelWithAlpha();
};

void TestAVBitmap::createdBitmapIsZeroFilledWithTightRows_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("32 bits") << int(AVBitmapFormat_32) << 32;
    QTest::newRow("24 bits") << int(AVBitmapFormat_24) << 24;
    QTest::newRow("16 bits") << int(AVBitmapFormat_16) << 16;
    // An unknown format still gives a bitmap with its size and format recorded, but with 0 bits
    // per pixel and so no buffer.
    QTest::newRow("format 4 has no bytes") << 4 << 0;
    QTest::newRow("format 0 has no bytes") << 0 << 0;
}

void TestAVBitmap::createdBitmapIsZeroFilledWithTightRows()
{
    QFETCH(int, format);
    QFETCH(int, bitsPerPixel);
    AVBitmap *bmp = AVBitmap_Create(7, 3, format);
    QVERIFY(bmp);
    QCOMPARE(AVBitmap_GetWidth(bmp), 7);
    QCOMPARE(AVBitmap_GetHeight(bmp), 3);
    QCOMPARE(AVBitmap_GetFormat(bmp), format);
    QCOMPARE(AVBitmap_BitsPerPixel(bmp), bitsPerPixel);
    // Width 7 exposes row padding: 24 bits give 21 bytes, where rows aligned to four bytes would
    // take 24.
    QCOMPARE(AVBitmap_RowBytes(bmp), 7 * bitsPerPixel / 8);
    QCOMPARE(bmp->reserved, 0);
    const int size = 3 * AVBitmap_RowBytes(bmp);
    QCOMPARE(AVBitmap_GetData(bmp) == nullptr, size == 0);
    for (int i = 0; i < size; ++i)
        QCOMPARE(int(AVBitmap_GetData(bmp)[i]), 0);
    QCOMPARE(AVBitmap_Destroy(bmp), nullptr);
}

void TestAVBitmap::impossibleSizesGiveNoBitmap_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("negative width") << -1 << 10;
    QTest::newRow("negative height") << 10 << -1;
    // 65536 x 65536 is 2^32 pixels, which wraps to 0 in 32-bit arithmetic, so the size has to be
    // checked in a wider type or before multiplying.
    QTest::newRow("beyond 2 GiB") << 65536 << 65536;
}

void TestAVBitmap::impossibleSizesGiveNoBitmap()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(AVBitmap_Create(width, height, AVBitmapFormat_32), nullptr);
    // A refused call must leave the buffer with the caller: this byte is on the stack and could
    // not be freed.
    uint8_t byte = 0;
    QCOMPARE(AVBitmap_CreateWithData(&byte, width, height, AVBitmapFormat_32), nullptr);
}

void TestAVBitmap::createWithDataTakesOwnershipAndRefusesNull()
{
    QCOMPARE(AVBitmap_CreateWithData(nullptr, 2, 2, AVBitmapFormat_32), nullptr);
    // 2 x 2 pixels of 4 bytes. The bitmap takes over the block, so it has to come from the heap.
    auto *pixels = static_cast<uint8_t *>(std::malloc(16));
    std::memset(pixels, 0x5a, 16);
    AVBitmap *bmp = AVBitmap_CreateWithData(pixels, 2, 2, AVBitmapFormat_32);
    QVERIFY(bmp);
    // The same pointer comes back, so the pixels are adopted and not copied.
    QCOMPARE(AVBitmap_GetData(bmp), pixels);
    AVBitmap_Destroy(bmp); // frees the pixels: AddressSanitizer builds would report a leak otherwise
}

void TestAVBitmap::setDataCopiesTheWholePicture()
{
    AVBitmap *bmp = AVBitmap_Create(3, 2, AVBitmapFormat_24);
    QVERIFY(bmp);
    uint8_t source[18];
    // The values 1 to 18 are distinct and never 0, so neither a short copy nor swapped rows could
    // pass against the zero-filled buffer. SetData takes no length, so the source must hold the
    // full 3 x 2 x 3 bytes.
    for (int i = 0; i < 18; ++i)
        source[i] = uint8_t(i + 1);
    AVBitmap_SetData(bmp, source);
    QCOMPARE(std::memcmp(AVBitmap_GetData(bmp), source, sizeof source), 0);
    AVBitmap_Destroy(bmp);
}

void TestAVBitmap::destroyAcceptsNullAndReturnsNull()
{
    QCOMPARE(AVBitmap_Destroy(nullptr), nullptr);
}

void TestAVBitmap::visibleBoxHoldsEveryPixelWithAlpha_data()
{
    QTest::addColumn<QVector<QPoint>>("visible"); // pixels of a 9 x 5 bitmap with alpha 1, the rest 0
    QTest::addColumn<QRect>("box");
    QTest::newRow("nothing visible") << QVector<QPoint>{} << QRect();
    QTest::newRow("one pixel") << QVector<QPoint>{{4, 2}} << QRect(4, 2, 1, 1);
    QTest::newRow("two corners") << QVector<QPoint>{{8, 0}, {0, 4}} << QRect(0, 0, 9, 5);
    // Columns 2 to 6 and rows 1 to 3 give a box 5 wide and 3 high.
    QTest::newRow("a row and a column apart") << QVector<QPoint>{{2, 1}, {6, 1}, {3, 3}} << QRect(2, 1, 5, 3);
}

void TestAVBitmap::visibleBoxHoldsEveryPixelWithAlpha()
{
    QFETCH(QVector<QPoint>, visible);
    QFETCH(QRect, box);
    AVBitmap *bmp = AVBitmap_Create(9, 5, AVBitmapFormat_32);
    QVERIFY(bmp);
    uint8_t *data = AVBitmap_GetData(bmp);
    // Colour without alpha is not visible: premultiplied pictures have none, and alpha alone decides.
    for (int i = 0; i < 9 * 5; ++i)
        data[4 * i] = 200;
    // Alpha is the fourth byte of a pixel: (4, 2) is pixel 22, so byte 91 is set. Alpha 1 is the
    // smallest value that counts as visible.
    for (const QPoint &p : visible)
        data[4 * (p.y() * 9 + p.x()) + 3] = 1;
    int found[4] = {-1, -1, -1, -1};
    QVERIFY(AVBitmap_VisibleBox(bmp, found));
    // The right and bottom edges found are exclusive, while this QRect constructor takes inclusive
    // corners, hence the minus one. With nothing visible the call still succeeds and gives four
    // zeros, which become an empty rectangle.
    QCOMPARE(QRect(QPoint(found[0], found[1]), QPoint(found[2] - 1, found[3] - 1)), box.isNull() ? QRect(0, 0, 0, 0)
                                                                                                  : box);
    AVBitmap_Destroy(bmp);
    AVBitmap *small = AVBitmap_Create(2, 2, AVBitmapFormat_24);
    // 24-bit pixels carry no alpha, so the search is refused.
    QVERIFY(!AVBitmap_VisibleBox(small, found));
    AVBitmap_Destroy(small);
}

KLZ_TEST_GUILESS_MAIN(TestAVBitmap)
#include "tst_avbitmap.moc"
