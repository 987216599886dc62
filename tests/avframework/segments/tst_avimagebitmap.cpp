// Picture bitmaps of the platform layer: files and Qt resources decoded to the current engine's bound, the status
// codes the image loader turns into load errors, and frames asked of the engine's owner.
#include "avframework/core/avbitmap.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/segments/avimagebitmap.h"
#include "avframework/platform/avengineowner.h"
#include "tests/testkit/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {

// An owner with a composition of a chosen size whose segment 7 has a 3 x 2 picture.
class BoundOwner : public AVEngineOwner
{
public:
    // The owner registers itself for as long as it lives, so declaring one in a test is what makes
    // an engine current. The composition is a member and already built when setCurrent() makes it
    // reachable.
    BoundOwner(int width, int height) : m_composition(width, height, 44100, 2) { setCurrent(this); }
    // Unregisters before the composition member is destroyed. The tests that run without an engine
    // depend on this, as they follow tests that had one.
    ~BoundOwner() override { clearCurrent(this); }
    AVGlUser *renderGlUser() override { return nullptr; }
    AVGlUser *exporterGlUser() override { return nullptr; }
    AVComposition *composition() override { return &m_composition; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    // Stands in for the engine's frame source, with the result chosen by segment id. The pixels
    // come from malloc and belong to the caller; nothing here keeps or frees them.
    uint8_t *loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight, int *width,
                              int *height) override
    {
        // Recorded before the id is looked at, so a request that fails is noted too.
        lastRequest = {segmentId, int(milliseconds), boundWidth, boundHeight};
        // A buffer with a width of 0 differs from no buffer at all: the first must become the
        // status Empty, the null of an unknown id Unreadable.
        if (segmentId == 9) { // a picture without pixels
            *width = 0;
            *height = 2;
            return static_cast<uint8_t *>(std::malloc(4));
        }
        if (segmentId != 7)
            return nullptr;
        *width = 3;
        *height = 2;
        // Four bytes for each of the 3 x 2 pixels, 24 in all, without row padding.
        auto *pixels = static_cast<uint8_t *>(std::malloc(3 * 2 * 4));
        std::memset(pixels, 0x7f, 3 * 2 * 4);
        return pixels;
    }
    struct Request {
        int id, milliseconds, boundWidth, boundHeight;
    } lastRequest{};

private:
    AVComposition m_composition;
};

} // namespace

class TestAVImageBitmap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void picturesAreBoundByTheCompositionsLargerSide_data();
    void picturesAreBoundByTheCompositionsLargerSide();
    void withoutAnEngineTheDefaultBoundApplies();
    void resourcePathsGoThroughQtsReader();
    void failuresCarryTheirStatus();
    void segmentFramesComeFromTheOwner();
    void segmentFramesWithoutAnEngineFail();

private:
    // Removes the directory and the pictures in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_large; // 4000 x 3000
};

void TestAVImageBitmap::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    m_large = m_dir.filePath(QStringLiteral("large.jpg"));
    // The null format lets Qt choose JPEG from the file name. JPEG is lossy, which is why the
    // colours are later compared with a tolerance.
    QVERIFY(image.save(m_large, nullptr, 60));
}

void TestAVImageBitmap::picturesAreBoundByTheCompositionsLargerSide_data()
{
    // The bound is the larger side of the composition, whichever that is, and the 4:3 picture
    // keeps its shape: 4000 x 3000 bound by 1920 gives 3000 * 1920 / 4000 = 1440 lines. A portrait
    // 720 x 1280 binds by 1280 and gives 960.
    QTest::addColumn<QSize>("composition");
    QTest::addColumn<bool>("scaleAfterReading");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false << QSize(1920, 1440);
    QTest::newRow("1920 x 1080, scaled after reading") << QSize(1920, 1080) << true << QSize(1920, 1440);
    QTest::newRow("portrait 720 x 1280") << QSize(720, 1280) << false << QSize(1280, 960);
    // A bound of 8000 is larger than the picture, which must not be enlarged.
    QTest::newRow("8000 x 100 keeps the picture") << QSize(8000, 100) << false << QSize(4000, 3000);
}

void TestAVImageBitmap::picturesAreBoundByTheCompositionsLargerSide()
{
    QFETCH(QSize, composition);
    QFETCH(bool, scaleAfterReading);
    QFETCH(QSize, expected);
    // Has to live through both calls below, since the bound is taken from the current owner's
    // composition.
    BoundOwner owner(composition.width(), composition.height());
    // Both start at -1, a value that is not expected afterwards, so the checks also prove that
    // they were written.
    int rotation = -1, status = -1;
    AVBitmap *bitmap = AVImageBitmap_Create(m_large.toUtf8().constData(), &rotation, &status, scaleAfterReading);
    QVERIFY(bitmap);
    QCOMPARE(status, int(AVImageBitmap_Loaded));
    QCOMPARE(rotation, 0);
    QCOMPARE(QSize(AVBitmap_GetWidth(bitmap), AVBitmap_GetHeight(bitmap)), expected);
    QCOMPARE(AVBitmap_GetFormat(bitmap), int(AVBitmapFormat_32));
    // Blue, green, red, alpha in memory.
    const uint8_t *p = AVBitmap_GetData(bitmap);
    // The red of 200 is the third byte and the blue of 50 the first. The channels are far enough
    // apart that a swapped order fails in spite of the tolerance of 5.
    QVERIFY(std::abs(p[0] - 50) < 6 && std::abs(p[1] - 100) < 6 && std::abs(p[2] - 200) < 6 && p[3] == 255);
    AVBitmap_Destroy(bitmap);

    // The Qt path fits the same way.
    bitmap = AVImageBitmap_CreateWithQt(m_large.toUtf8().constData(), &rotation, &status, scaleAfterReading);
    QVERIFY(bitmap);
    // Compared with the same expected size as the first path, so both decoders have to agree on
    // the rounding and on not enlarging.
    QCOMPARE(QSize(AVBitmap_GetWidth(bitmap), AVBitmap_GetHeight(bitmap)), expected);
    AVBitmap_Destroy(bitmap);
}

void TestAVImageBitmap::withoutAnEngineTheDefaultBoundApplies()
{
    // Guards the precondition: an owner left over from an earlier test would supply its own bound
    // and make the result meaningless.
    QVERIFY(!AVEngineOwner::current());
    int status = -1;
    // The rotation is optional, so a null pointer is accepted for it.
    AVBitmap *bitmap = AVImageBitmap_Create(m_large.toUtf8().constData(), nullptr, &status, false);
    QVERIFY(bitmap);
    QCOMPARE(AVBitmap_GetWidth(bitmap), AVImageBitmap_DefaultBound);
    // Three quarters of the bound follows from the 4:3 shape of the picture.
    QCOMPARE(AVBitmap_GetHeight(bitmap), AVImageBitmap_DefaultBound * 3 / 4);
    AVBitmap_Destroy(bitmap);
}

void TestAVImageBitmap::resourcePathsGoThroughQtsReader()
{
    // The bound is the larger side, 20, which halves the 40 x 30 resource to 20 x 15; binding by
    // the height of 10 would give another size.
    BoundOwner owner(20, 10);
    int status = -1;
    // A path starting with ":/" names a Qt resource inside the program and not a file on disk, so
    // only Qt can read it.
    AVBitmap *bitmap = AVImageBitmap_Create(":/data/picture_40x30.png", nullptr, &status, false);
    QVERIFY(bitmap);
    QCOMPARE(status, 0);
    QCOMPARE(AVBitmap_GetWidth(bitmap), 20);
    QCOMPARE(AVBitmap_GetHeight(bitmap), 15);
    AVBitmap_Destroy(bitmap);
}

void TestAVImageBitmap::failuresCarryTheirStatus()
{
    BoundOwner owner(64, 64);
    int status = -1;
    // Kept in a variable because constData() points into the byte array, which has to exist during
    // the call.
    const QByteArray missing = m_dir.filePath(QStringLiteral("missing.png")).toUtf8();
    QVERIFY(!AVImageBitmap_Create(missing.constData(), nullptr, &status, false));
    QCOMPARE(status, int(AVImageBitmap_Unreadable));
    QVERIFY(!AVImageBitmap_Create(":/data/no_such_picture.png", nullptr, &status, false));
    QCOMPARE(status, int(AVImageBitmap_Unreadable));
    QVERIFY(!AVImageBitmap_Create("", nullptr, &status, false));
    QCOMPARE(status, int(AVImageBitmap_Unreadable));

    // Recognised but cut short: the Qt path tells it apart from an unreadable file.
    QFile whole(QStringLiteral(":/data/picture_40x30.png"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QString cutPath = m_dir.filePath(QStringLiteral("cut.png"));
    QFile cut(cutPath);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, 33 bytes together. The
    // first 40 therefore reveal format and size but no usable pixels.
    cut.write(whole.read(40));
    // Closing writes the buffered bytes out before the file is opened again by its path.
    cut.close();
    QVERIFY(!AVImageBitmap_CreateWithQt(cutPath.toUtf8().constData(), nullptr, &status, false));
    QCOMPARE(status, int(AVImageBitmap_Empty));
}

void TestAVImageBitmap::segmentFramesComeFromTheOwner()
{
    BoundOwner owner(320, 180);
    int status = -1;
    // Asks for segment 7 at 42 ms. The owner above answers with 3 x 2 pixels, and that size must
    // be kept, not enlarged towards the composition.
    AVBitmap *frame = AVSegmentImageBitmap_Create(7, 42, &status);
    QVERIFY(frame);
    QCOMPARE(status, 0);
    QCOMPARE(AVBitmap_GetWidth(frame), 3);
    QCOMPARE(AVBitmap_GetHeight(frame), 2);
    QCOMPARE(owner.lastRequest.milliseconds, 42);
    // Here both sides of the composition are passed on separately, unlike the single larger side
    // used for picture files.
    QCOMPARE(owner.lastRequest.boundWidth, 320);
    QCOMPARE(owner.lastRequest.boundHeight, 180);
    AVBitmap_Destroy(frame);

    // Segment 8 gets a null buffer and segment 9 one with a width of 0, so the two failures have
    // to be told apart by their status.
    QVERIFY(!AVSegmentImageBitmap_Create(8, 0, &status));
    QCOMPARE(status, int(AVImageBitmap_Unreadable));
    QVERIFY(!AVSegmentImageBitmap_Create(9, 0, &status));
    QCOMPARE(status, int(AVImageBitmap_Empty));
}

void TestAVImageBitmap::segmentFramesWithoutAnEngineFail()
{
    QVERIFY(!AVEngineOwner::current());
    int status = -1;
    // Segment 7 would succeed with an owner, so the failure comes from the missing engine alone.
    // It has the same status as an owner that returns nothing.
    QVERIFY(!AVSegmentImageBitmap_Create(7, 0, &status));
    QCOMPARE(status, int(AVImageBitmap_Unreadable));
}

KLZ_TEST_GUILESS_MAIN(TestAVImageBitmap)
#include "tst_avimagebitmap.moc"
