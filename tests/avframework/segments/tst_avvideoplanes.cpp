// The plane textures both video segments fill (AVVideoPlanes): planar and semi-planar 4:2:0 frames, stored as a luma
// plane and one texture of chroma texels, draw the same picture as three planes did, rows of any length upload
// alike, and the two sets take frames in turn, so that a frame the GL may still read is never written over by the
// next one. Asked to, they also compute the colours a frame lying texel for pixel is drawn in, exactly.
#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/segments/avvideoplanes.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 36;

// The planes of one planar 4:2:0 frame with detail in every sample, rows `padding` bytes longer than the picture.
struct Frame {
    std::vector<uint8_t> y, u, v;
    int rowY = 0, rowC = 0;

    Frame(int seed, int padding)
    {
        rowY = kWidth + padding;
        rowC = kWidth / 2 + padding;
        y.assign(size_t(rowY) * kHeight, 0);
        u.assign(size_t(rowC) * kHeight / 2, 0);
        v.assign(size_t(rowC) * kHeight / 2, 0);
        for (int r = 0; r < kHeight; ++r)
            for (int x = 0; x < kWidth; ++x)
                y[size_t(r) * rowY + x] = uint8_t(16 + (x * 7 + r * 13 + seed * 31) % 220);
        for (int r = 0; r < kHeight / 2; ++r) {
            for (int x = 0; x < kWidth / 2; ++x) {
                u[size_t(r) * rowC + x] = uint8_t(30 + (x * 11 + r * 5 + seed * 17) % 190);
                v[size_t(r) * rowC + x] = uint8_t(40 + (x * 3 + r * 19 + seed * 23) % 180);
            }
        }
    }
    const uint8_t *planes[3] = {};
    int rows[3] = {};
    void point()
    {
        planes[0] = y.data(), planes[1] = u.data(), planes[2] = v.data();
        rows[0] = rowY, rows[1] = rowC, rows[2] = rowC;
    }
};

} // namespace

class TestAVVideoPlanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void framesDrawAsThreePlanesDid_data();
    void framesDrawAsThreePlanesDid();
    void framesGoIntoTheThreeSetsInTurn();
    void computedPixelsAreThoseTheGlDraws_data();
    void computedPixelsAreThoseTheGlDraws();

private:
    // The planes drawn as the composition draws a video layer of width x height over a target of `scale` times its
    // size.
    QImage drawPlanes(const AVTexture2D *first, const AVTexture2D *second, const AVTexture2D *third, int scale = 2,
                      int width = kWidth, int height = kHeight);

    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

void TestAVVideoPlanes::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

void TestAVVideoPlanes::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

QImage TestAVVideoPlanes::drawPlanes(const AVTexture2D *first, const AVTexture2D *second, const AVTexture2D *third,
                                     int scale, int width, int height)
{
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(scale * width, scale * height);
    AVGlContext_SetRenderTarget(m_context, target);
    AVGlContext_ClearToColor(m_context, 0, 0, 0, 1);
    const AVLayerRenderParams params = testPlainParams();
    AVGlContext_RenderYUV420Texture(m_context, 1, 1, false, first, second, third, width, height, &params, false);
    const QImage image = KlzTest::readFramebuffer(AVDrawableTexture2D_GetFramebuffer(target), scale * width,
                                                  scale * height);
    AVDrawableTexture2D_Destroy(target);
    return image;
}

void TestAVVideoPlanes::framesDrawAsThreePlanesDid_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("colorFlag");
    QTest::addColumn<bool>("semiPlanar"); // the frame comes as NV12: Cb and Cr side by side in one plane
    QTest::newRow("tight rows") << 0 << int(AVStreamColor_None) << false;
    QTest::newRow("padded rows") << 24 << int(AVStreamColor_None) << false;
    QTest::newRow("full range BT.601") << 8 << int(AVStreamColor_FullRange + AVStreamColor_BT601) << false;
    QTest::newRow("NV12, tight rows") << 0 << int(AVStreamColor_None) << true;
    QTest::newRow("NV12, padded rows") << 24 << int(AVStreamColor_None) << true;
}

void TestAVVideoPlanes::framesDrawAsThreePlanesDid()
{
    QFETCH(int, padding);
    QFETCH(int, colorFlag);
    QFETCH(bool, semiPlanar);
    Frame frame(1, padding);
    frame.point();
    // The same samples with Cb and Cr interleaved, rows `padding` bytes longer than the pairs.
    const int rowPairs = kWidth + padding;
    std::vector<uint8_t> pairs(size_t(rowPairs) * kHeight / 2, 0);
    for (int r = 0; r < kHeight / 2; ++r) {
        for (int x = 0; x < kWidth / 2; ++x) {
            pairs[size_t(r) * rowPairs + 2 * x] = frame.u[size_t(r) * frame.rowC + x];
            pairs[size_t(r) * rowPairs + 2 * x + 1] = frame.v[size_t(r) * frame.rowC + x];
        }
    }

    // The three luminance planes of the frame, as they were uploaded before.
    Frame tight(1, 0);
    AVTexture2D *y = AVTexture2D_CreateLuminance(kWidth, kHeight, AVTextureFormat_YUV420P);
    AVTexture2D *u = AVTexture2D_CreateLuminance(kWidth / 2, kHeight / 2, AVTextureFormat_YUV420P);
    AVTexture2D *v = AVTexture2D_CreateLuminance(kWidth / 2, kHeight / 2, AVTextureFormat_YUV420P);
    AVTexture2D_SetLuminanceData(y, tight.y.data(), kWidth, kHeight, false, colorFlag);
    AVTexture2D_SetLuminanceData(u, tight.u.data(), kWidth / 2, kHeight / 2, false, colorFlag);
    AVTexture2D_SetLuminanceData(v, tight.v.data(), kWidth / 2, kHeight / 2, false, colorFlag);
    const QImage threePlanes = drawPlanes(y, u, v);
    AVTexture2D_Destroy(v);
    AVTexture2D_Destroy(u);
    AVTexture2D_Destroy(y);

    AVVideoPlanes planes;
    if (semiPlanar) {
        const uint8_t *given[3] = {frame.y.data(), pairs.data(), nullptr};
        const int rows[3] = {frame.rowY, rowPairs, 0};
        planes.upload(AVStreamFrameFormat_NV12, given, rows, kWidth, kHeight, colorFlag);
    } else {
        planes.upload(AVStreamFrameFormat_YUV420P, frame.planes, frame.rows, kWidth, kHeight, colorFlag);
    }
    QVERIFY(planes.plane(0) && planes.plane(1));
    QVERIFY(!planes.plane(2));
    QCOMPARE(planes.plane(0)->format, int(AVTextureFormat_NV12));
    QCOMPARE(planes.plane(0)->extra, colorFlag);
    const QImage twoPlanes = drawPlanes(planes.plane(0), planes.plane(1), planes.plane(2));
    QCOMPARE(KlzTest::maxImageDifference(twoPlanes, threePlanes), 0);
    // The picture really is there: not one colour.
    QVERIFY(twoPlanes.pixel(10, 10) != twoPlanes.pixel(kWidth, kHeight));
}

void TestAVVideoPlanes::framesGoIntoTheThreeSetsInTurn()
{
    Frame frames[3] = {Frame(1, 0), Frame(2, 0), Frame(3, 0)};
    AVVideoPlanes planes;
    std::vector<const AVTexture2D *> lumas;
    std::vector<QImage> pictures;
    for (Frame &frame : frames) {
        frame.point();
        planes.upload(AVStreamFrameFormat_YUV420P, frame.planes, frame.rows, kWidth, kHeight, 0);
        // Each frame of three in a row has textures of its own, which the frames before keep.
        for (const AVTexture2D *before : lumas)
            QVERIFY(planes.plane(0) != before);
        lumas.push_back(planes.plane(0));
        pictures.push_back(drawPlanes(planes.plane(0), planes.plane(1), nullptr));
        if (pictures.size() > 1)
            QVERIFY(KlzTest::maxImageDifference(pictures[pictures.size() - 2], pictures.back()) > 10);
    }
    // The fourth frame reuses the first frame's textures in place.
    planes.upload(AVStreamFrameFormat_YUV420P, frames[0].planes, frames[0].rows, kWidth, kHeight, 0);
    QCOMPARE(planes.plane(0), lumas[0]);
    QCOMPARE(KlzTest::maxImageDifference(drawPlanes(planes.plane(0), planes.plane(1), nullptr), pictures[0]), 0);
    planes.destroy();
    QVERIFY(planes.isEmpty());
}

void TestAVVideoPlanes::computedPixelsAreThoseTheGlDraws_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("colorFlag");
    QTest::addColumn<bool>("semiPlanar");
    QTest::addColumn<int>("width"); // rows not of whole vectors of pixels as well
    QTest::newRow("video range BT.709") << 0 << int(AVStreamColor_None) << false << kWidth;
    QTest::newRow("full range BT.601, padded rows") << 16 << int(AVStreamColor_FullRange + AVStreamColor_BT601)
                                                     << false << kWidth;
    QTest::newRow("full range BT.709, NV12") << 0 << int(AVStreamColor_FullRange) << true << kWidth;
    QTest::newRow("video range BT.601, NV12, padded rows") << 8 << int(AVStreamColor_BT601) << true << kWidth;
    QTest::newRow("video range BT.709, 54 pixels across") << 0 << int(AVStreamColor_None) << false << 54;
    QTest::newRow("full range BT.709, NV12, 62 pixels across") << 4 << int(AVStreamColor_FullRange) << true << 62;
}

void TestAVVideoPlanes::computedPixelsAreThoseTheGlDraws()
{
    QFETCH(int, padding);
    QFETCH(int, colorFlag);
    QFETCH(bool, semiPlanar);
    QFETCH(int, width);
    // Noise over every sample value, out of video range too, so that every term and both clamps are met.
    std::mt19937 noise(7);
    const int rowY = width + padding, rowC = width + padding;
    std::vector<uint8_t> y(size_t(rowY) * kHeight), c(size_t(rowC) * kHeight / 2);
    for (uint8_t &sample : y)
        sample = uint8_t(noise());
    for (uint8_t &sample : c)
        sample = uint8_t(noise());
    AVVideoPlanes planes;
    const auto upload = [&] {
        if (semiPlanar) {
            const uint8_t *given[3] = {y.data(), c.data(), nullptr};
            const int rows[3] = {rowY, rowC, 0};
            planes.upload(AVStreamFrameFormat_NV12, given, rows, width, kHeight, colorFlag);
        } else {
            // Cb in the first half of each chroma row, Cr in the second.
            const uint8_t *given[3] = {y.data(), c.data(), c.data() + width / 2};
            const int rows[3] = {rowY, rowC, rowC};
            planes.upload(AVStreamFrameFormat_YUV420P, given, rows, width, kHeight, colorFlag);
        }
    };
    int rowPixels = -1;
    for (bool wanted : {false, true}) {
        planes.setPixelsWanted(wanted);
        upload();
        // Only an upload asked to computes them.
        QCOMPARE(planes.pixels(&rowPixels) != nullptr, wanted);
    }
    QCOMPARE(rowPixels, width);
    const uint32_t *pixels = planes.pixels(nullptr);
    // The planes of a frame whose colours were computed are filled when a draw asks for them, from the copies.
    planes.uploadDeferred();
    const QImage drawn = drawPlanes(planes.plane(0), planes.plane(1), planes.plane(2), 1, width, kHeight);
    int largest = 0, differing = 0;
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < width; ++x) {
            const uint32_t computed = pixels[size_t(row) * size_t(rowPixels) + size_t(x)];
            const QRgb shown = drawn.pixel(x, row);
            const int difference = std::max({std::abs(int(computed & 0xff) - qRed(shown)),
                                             std::abs(int(computed >> 8 & 0xff) - qGreen(shown)),
                                             std::abs(int(computed >> 16 & 0xff) - qBlue(shown))});
            QCOMPARE(int(computed >> 24), 255);
            largest = std::max(largest, difference);
            differing += difference > 0 ? 1 : 0;
        }
    }
    QVERIFY2(largest == 0, qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(largest)));
    // A later frame uploaded with the colours no longer wanted has none.
    planes.setPixelsWanted(false);
    upload();
    QVERIFY(!planes.pixels(nullptr));
}

KLZ_TEST_MAIN(TestAVVideoPlanes)
#include "tst_avvideoplanes.moc"
