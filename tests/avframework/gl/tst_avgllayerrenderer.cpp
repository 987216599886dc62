// The layer renderer through AVGlContext_RenderTexture on real GL: fit, orientation, crop, corners, feathering,
// opacity, frame border, placement and corner offsets, checked on read-back pixels of small targets. Pixels are
// taken away from polygon edges (these targets are not multisampled).
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avglgeometry.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Draws small generated pictures into off-screen targets and compares hand-picked pixels with
// colours or positions worked out beforehand. A drawing test starts from neutral layer parameters,
// changes the fields it is about, and passes picture, parameters and target size to one shared
// helper that uploads, clears, renders and reads back. The GL context and the renderer context are
// shared by the whole run, while textures and targets live for a single draw. The fit and
// homography functions are also called directly, where exact numbers say more than pixels.
const QRgb kBackground = qRgba(0, 0, 0, 255);
const QRgb kRed = qRgba(255, 0, 0, 255);
const QRgb kGreen = qRgba(0, 255, 0, 255);
const QRgb kBlue = qRgba(0, 0, 255, 255);
const QRgb kYellow = qRgba(255, 255, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);

// Zeroing first makes orientation, translation, rotations, corner radius, border, feathering and
// corner offsets neutral; the lines after it set the fields whose neutral value is not zero. A new
// field whose neutral value is not zero has to be added here. The memset also requires the struct
// to stay plain data.
AVLayerRenderParams plainParams()
{
    AVLayerRenderParams params;
    std::memset(&params, 0, sizeof(params));
    params.anchor[0] = params.anchor[1] = 0.5f;
    params.scale[0] = params.scale[1] = 1.0f;
    // Elements 2 and 3 are the right and bottom edges, not a width and height. Left at zero they
    // would make the crop empty, and nothing would be drawn.
    params.crop[2] = params.crop[3] = 1.0f;
    params.opacity = 1.0f;
    return params;
}

// The fill takes a raw pixel value, so a translucent colour would have to be premultiplied by the
// caller. The colours used here are opaque, where both forms are equal.
QImage solid(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Left half `left`, right half `right`.
QImage halves(int width, int height, QRgb left, QRgb right)
{
    // The whole picture gets the right colour first and the left half is painted over it, so with
    // an odd width the extra column belongs to the right.
    QImage image = solid(width, height, right);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is returned.
    QPainter(&image).fillRect(0, 0, width / 2, height, QColor::fromRgba(left));
    return image;
}

// Top-left red, top-right green, bottom-right blue, bottom-left yellow.
QImage quadrants(int side)
{
    // The image starts with undefined contents and only the four rectangles fill it, so the side
    // must be even. With 33, h would be 16 and the last row and column would stay undefined.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const int h = side / 2;
    painter.fillRect(0, 0, h, h, QColor::fromRgba(kRed));
    painter.fillRect(h, 0, h, h, QColor::fromRgba(kGreen));
    painter.fillRect(h, h, h, h, QColor::fromRgba(kBlue));
    painter.fillRect(0, h, h, h, QColor::fromRgba(kYellow));
    return image;
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test once for each row of the
// slot with the same name plus _data. No slot relies on pixels left by another, because each draw
// makes and clears its own target.
class TestAVGlLayerRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pictureIsFittedAndCentred();
    void orientationTurnsThePictureClockwise_data();
    void orientationTurnsThePictureClockwise();
    void quarterTurnFitsTheTurnedPicture();
    void cropShowsOnlyTheCroppedPartInPlace_data();
    void cropShowsOnlyTheCroppedPartInPlace();
    void emptyCropDrawsNothingNotEvenTheBorder();
    void cornerRadiusClearsTheCorners_data();
    void cornerRadiusClearsTheCorners();
    void halfOpaqueWhiteOverBlackGivesMidGrey();
    void frameBorderCoversThePicturesOuterBand();
    void placementMovesScalesAndTurns_data();
    void placementMovesScalesAndTurns();
    void cornerOffsetMovesOnlyItsCorner();
    void skewedCornersLandWherePlacementPutsThem_data();
    void skewedCornersLandWherePlacementPutsThem();
    void featheringFadesTowardsTheEdge();
    void rotationInDepthLooksTheSameAtEveryOutputSize();
    void homographyMapsTheFourCorners();

private:
    QImage draw(const QImage &picture, const AVLayerRenderParams &params, int targetWidth, int targetHeight);

    // Lives as long as the test object, so GL outlasts the renderer context, which cleanupTestCase
    // releases earlier.
    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

// A failed check returns from the slot at once, so the renderer context is not created without a
// valid GL context. A failure here also keeps Qt Test from running the test functions.
void TestAVGlLayerRenderer::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

void TestAVGlLayerRenderer::cleanupTestCase()
{
    // The pointer is still null when setup stopped before creating the context.
    if (m_context)
        AVGlContext_Uninit(m_context);
}

// Renders one picture over opaque black and returns the target's pixels. The target must be set
// before the clear and the render, and the read-back must come before the target is destroyed.
QImage TestAVGlLayerRenderer::draw(const QImage &picture, const AVLayerRenderParams &params, int targetWidth,
                                   int targetHeight)
{
    // The upload passes only a width and a height, no row stride. At 32 bits per pixel QImage rows
    // have no padding, so the conversion also guarantees tightly packed rows. The named copy keeps
    // the bits alive during the upload.
    const QImage bgra = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    AVTexture2D *texture = AVTexture2D_Create(bgra.width(), bgra.height());
    AVTexture2D_SetData(texture, bgra.constBits(), bgra.width(), bgra.height(), false);
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(targetWidth, targetHeight);
    AVGlContext_SetRenderTarget(m_context, target);
    // The same opaque black as kBackground, which is how the tests recognise pixels the layer did
    // not cover.
    AVGlContext_ClearToColor(m_context, 0, 0, 0, 1);
    AVGlContext_RenderTexture(m_context, 1, 1, false, texture, 0, 0, &params, false);
    const QImage result = KlzTest::readFramebuffer(targetWidth, targetHeight);
    AVDrawableTexture2D_Destroy(target);
    AVTexture2D_Destroy(texture);
    return result;
}

void TestAVGlLayerRenderer::pictureIsFittedAndCentred()
{
    // 64 x 36 into 36 x 64: the full width, 20.25 rows high, centred (rows 21.9 to 42.1).
    const QImage image = draw(solid(64, 36, kWhite), plainParams(), 36, 64);
    // The scale is 36 / 64 = 0.5625, and 36 * 0.5625 gives the 20.25 rows. Columns 0 and 35 show
    // that the full width is covered, while rows 20 and 44 lie about two rows outside the picture.
    KLZ_COMPARE_PIXEL(image, 18, 32, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 0, 24, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 35, 40, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 18, 20, kBackground, 0);
    KLZ_COMPARE_PIXEL(image, 18, 44, kBackground, 0);
    // The same rule on large sizes: 1080 / 1920 = 0.5625 and 1080 * 0.5625 = 607.5. The half pixel
    // must survive, so the fit may not round to whole pixels.
    const AVGlLayerFit fit = AVGlGeometry_Fit(1920, 1080, 1080, 1920, 0);
    QCOMPARE(fit.width, 1080.0f);
    QCOMPARE(fit.height, 607.5f);
}

// Expected colours are listed clockwise from the top left. Each further quarter turn shifts the
// list by one place: at 90 the yellow from the bottom left arrives at the top left.
void TestAVGlLayerRenderer::orientationTurnsThePictureClockwise_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRgb>("topLeft");
    QTest::addColumn<QRgb>("topRight");
    QTest::addColumn<QRgb>("bottomRight");
    QTest::addColumn<QRgb>("bottomLeft");
    QTest::newRow("0") << 0 << kRed << kGreen << kBlue << kYellow;
    QTest::newRow("90") << 90 << kYellow << kRed << kGreen << kBlue;
    QTest::newRow("180") << 180 << kBlue << kYellow << kRed << kGreen;
    QTest::newRow("270") << 270 << kGreen << kBlue << kYellow << kRed;
    QTest::newRow("45 counts as 0") << 45 << kRed << kGreen << kBlue << kYellow;
}

void TestAVGlLayerRenderer::orientationTurnsThePictureClockwise()
{
    QFETCH(int, orientation);
    QFETCH(QRgb, topLeft);
    QFETCH(QRgb, topRight);
    QFETCH(QRgb, bottomRight);
    QFETCH(QRgb, bottomLeft);
    AVLayerRenderParams params = plainParams();
    params.orientation = orientation;
    const QImage image = draw(quadrants(32), params, 32, 32);
    // Samples sit in the middle of each 16-pixel quadrant, far from the seams, so filtering cannot
    // mix colours and the match can be exact.
    KLZ_COMPARE_PIXEL(image, 8, 8, topLeft, 0);
    KLZ_COMPARE_PIXEL(image, 24, 8, topRight, 0);
    KLZ_COMPARE_PIXEL(image, 24, 24, bottomRight, 0);
    KLZ_COMPARE_PIXEL(image, 8, 24, bottomLeft, 0);
}

void TestAVGlLayerRenderer::quarterTurnFitsTheTurnedPicture()
{
    // A 64 x 32 source turned a quarter shows as 32 x 64 and fits a 32 x 32 target as 16 x 32, centred.
    AVLayerRenderParams params = plainParams();
    params.orientation = 90;
    const QImage image = draw(halves(64, 32, kRed, kBlue), params, 32, 32);
    // The 16-pixel-wide result covers columns 8 to 23, so columns 4 and 28 are background on
    // either side.
    KLZ_COMPARE_PIXEL(image, 4, 16, kBackground, 0);
    KLZ_COMPARE_PIXEL(image, 28, 16, kBackground, 0);
    // The source's left half (red) is on top after the clockwise turn.
    KLZ_COMPARE_PIXEL(image, 16, 2, kRed, 0);
    // Columns 10 and 21 are just inside the picture's sides, and rows 12 and 29 lie on either side
    // of the colour seam at row 16.
    KLZ_COMPARE_PIXEL(image, 10, 12, kRed, 0);
    KLZ_COMPARE_PIXEL(image, 21, 29, kBlue, 0);
}

void TestAVGlLayerRenderer::cropShowsOnlyTheCroppedPartInPlace_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QRectF>("crop"); // left, top, right - left, bottom - top
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<QRgb>("shownColor");
    QTest::addColumn<QPoint>("hidden");
    // Left red, right blue; turned by 90 it shows red on top and blue below.
    QTest::newRow("right half") << 0 << QRectF(0.5, 0, 0.5, 1) << QPoint(24, 16) << kBlue << QPoint(8, 16);
    QTest::newRow("left half") << 0 << QRectF(0, 0, 0.5, 1) << QPoint(8, 16) << kRed << QPoint(24, 16);
    // The crop applies to the picture as shown, after the turn. Cropping the source's bottom half
    // first and turning it afterwards would leave the left side of the target covered instead of
    // the bottom.
    QTest::newRow("bottom of a turned picture") << 90 << QRectF(0, 0.5, 1, 0.5) << QPoint(16, 24) << kBlue
                                                << QPoint(16, 8);
    QTest::newRow("top-left quarter of a turned picture")
        << 90 << QRectF(0, 0, 0.5, 0.5) << QPoint(8, 8) << kRed << QPoint(24, 8);
}

// The hidden point also proves that the kept part is not refitted. For the right half, a recentred
// strip would cover columns 8 to 23, so column 8 would be picture and column 24 background.
void TestAVGlLayerRenderer::cropShowsOnlyTheCroppedPartInPlace()
{
    QFETCH(int, orientation);
    QFETCH(QRectF, crop);
    QFETCH(QPoint, shown);
    QFETCH(QRgb, shownColor);
    QFETCH(QPoint, hidden);
    AVLayerRenderParams params = plainParams();
    params.orientation = orientation;
    params.crop[0] = float(crop.left());
    params.crop[1] = float(crop.top());
    // QRectF computes right() as left plus width, which turns the row's size into the edge the
    // parameters expect: 0.5 + 0.5 = 1 for the right half.
    params.crop[2] = float(crop.right());
    params.crop[3] = float(crop.bottom());
    const QImage image = draw(halves(32, 32, kRed, kBlue), params, 32, 32);
    KLZ_COMPARE_PIXEL(image, shown.x(), shown.y(), shownColor, 0);
    KLZ_COMPARE_PIXEL(image, hidden.x(), hidden.y(), kBackground, 0);
}

void TestAVGlLayerRenderer::emptyCropDrawsNothingNotEvenTheBorder()
{
    AVLayerRenderParams params = plainParams();
    // Equal left and right edges give a crop of zero width. The white border is wide enough that
    // any part of it drawn by mistake would show in the whole-image comparison.
    params.crop[0] = params.crop[2] = 0.3f;
    params.borderWidth = 0.2f;
    params.borderColor = AVColor{1, 1, 1, 1};
    const QImage image = draw(solid(32, 32, kRed), params, 32, 32);
    QCOMPARE(KlzTest::maxImageDifference(image, solid(32, 32, kBackground).convertToFormat(image.format())), 0);
}

// The radius is in target pixels. With radius 8 the arc is centred at (8, 8): the middle of pixel
// (1, 1) is 9.2 away and cleared, that of (5, 1) is 7.0 away and kept. Clamped to 16, the circle
// is centred at (16, 16): pixel (4, 4) is 16.3 away and falls just outside, while (16, 1) is about
// 14.5 away.
void TestAVGlLayerRenderer::cornerRadiusClearsTheCorners_data()
{
    QTest::addColumn<float>("radius");
    QTest::addColumn<QPoint>("cleared");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("8 pixels") << 8.0f << QPoint(1, 1) << QPoint(5, 1);
    QTest::newRow("8 pixels, bottom right") << 8.0f << QPoint(30, 30) << QPoint(30, 26);
    // Larger than half the side: clamped to a circle.
    QTest::newRow("clamped to a circle") << 100.0f << QPoint(4, 4) << QPoint(16, 1);
}

void TestAVGlLayerRenderer::cornerRadiusClearsTheCorners()
{
    QFETCH(float, radius);
    QFETCH(QPoint, cleared);
    QFETCH(QPoint, kept);
    AVLayerRenderParams params = plainParams();
    params.cornerRadius = radius;
    const QImage image = draw(solid(32, 32, kWhite), params, 32, 32);
    KLZ_COMPARE_PIXEL(image, cleared.x(), cleared.y(), kBackground, 0);
    KLZ_COMPARE_PIXEL(image, kept.x(), kept.y(), kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 16, 16, kWhite, 0);
}

void TestAVGlLayerRenderer::halfOpaqueWhiteOverBlackGivesMidGrey()
{
    AVLayerRenderParams params = plainParams();
    params.opacity = 0.5f;
    const QImage image = draw(solid(16, 16, kWhite), params, 16, 16);
    // Half of 255 is 127.5, so the tolerance absorbs rounding in either direction.
    KLZ_COMPARE_PIXEL(image, 8, 8, qRgba(128, 128, 128, 255), 2);
}

void TestAVGlLayerRenderer::frameBorderCoversThePicturesOuterBand()
{
    // 0.1 of a 40-pixel target: a 4-pixel band over the picture's edge, the picture not enlarged.
    AVLayerRenderParams params = plainParams();
    params.borderWidth = 0.1f;
    params.borderColor = AVColor{1, 0, 0, 1};
    const QImage image = draw(solid(40, 40, kGreen), params, 40, 40);
    // The band covers columns and rows 0 to 3 and 36 to 39. Point (2, 2) checks that it also fills
    // the corner, and the green points at 5 and 34 lie just inside its inner edge.
    for (const QPoint &p : {QPoint(1, 20), QPoint(20, 1), QPoint(38, 20), QPoint(20, 38), QPoint(2, 2)})
        KLZ_COMPARE_PIXEL(image, p.x(), p.y(), kRed, 0);
    for (const QPoint &p : {QPoint(5, 20), QPoint(20, 5), QPoint(20, 20), QPoint(34, 34)})
        KLZ_COMPARE_PIXEL(image, p.x(), p.y(), kGreen, 0);

    // A half-transparent border colour blends by its alpha.
    params.borderColor = AVColor{1, 0, 0, 0.5f};
    const QImage blended = draw(solid(40, 40, kGreen), params, 40, 40);
    // The expected green is 0: under the band the picture does not show through, and the
    // half-transparent red blends with the black background. Blended over the green picture, the
    // green channel would be near 128.
    KLZ_COMPARE_PIXEL(blended, 1, 20, qRgba(128, 0, 0, 255), 2);
}

// Translation is a share of the target size and scaling works about the anchor. Centred at half
// size, the picture covers columns and rows 16 to 47, red up to column 31. Moving by 0.25 adds 16
// pixels, giving 32 to 63. With the anchor at (0, 0) it covers 0 to 31 instead. Background points
// are chosen where a picture left unmoved, or scaled about its centre, would often show.
void TestAVGlLayerRenderer::placementMovesScalesAndTurns_data()
{
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("blueAt");
    QTest::addColumn<QPoint>("backgroundAt");
    // A 64 x 64 picture, left red and right blue, in a 64 x 64 target.
    QTest::newRow("half size, centred") << QPointF(0, 0) << QPointF(0.5, 0.5) << 0.5f << 0.0f << QPoint(20, 32)
                                        << QPoint(44, 32) << QPoint(8, 32);
    QTest::newRow("moved right by a quarter of the width")
        << QPointF(0.25, 0) << QPointF(0.5, 0.5) << 0.5f << 0.0f << QPoint(36, 32) << QPoint(60, 32)
        << QPoint(24, 32);
    QTest::newRow("moved down by a quarter of the height")
        << QPointF(0, 0.25) << QPointF(0.5, 0.5) << 0.5f << 0.0f << QPoint(20, 56) << QPoint(44, 56)
        << QPoint(20, 24);
    QTest::newRow("scaled about the top-left anchor")
        << QPointF(0, 0) << QPointF(0, 0) << 0.5f << 0.0f << QPoint(8, 8) << QPoint(24, 8) << QPoint(40, 40);
    QTest::newRow("a quarter turn is clockwise")
        << QPointF(0, 0) << QPointF(0.5, 0.5) << 0.5f << float(M_PI / 2) << QPoint(32, 20) << QPoint(32, 44)
        << QPoint(8, 32);
    // Turned about its top-left corner, the picture swings to the left of it; the translation brings it back.
    QTest::newRow("turned about the top-left anchor")
        << QPointF(0.5, 0) << QPointF(0, 0) << 0.5f << float(M_PI / 2) << QPoint(16, 8) << QPoint(16, 24)
        << QPoint(48, 16);
}

// For the turn about the top-left anchor, a point (x, y) goes to (-y, x), so the half-size picture
// covers columns -32 to 0. The translation of 0.5 adds 32 pixels and brings it to columns 0 to 31,
// with red in rows 0 to 15 and blue below.
void TestAVGlLayerRenderer::placementMovesScalesAndTurns()
{
    QFETCH(QPointF, translation);
    QFETCH(QPointF, anchor);
    QFETCH(float, scale);
    QFETCH(float, rotation);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, blueAt);
    QFETCH(QPoint, backgroundAt);
    AVLayerRenderParams params = plainParams();
    params.translation[0] = float(translation.x());
    params.translation[1] = float(translation.y());
    params.anchor[0] = float(anchor.x());
    params.anchor[1] = float(anchor.y());
    params.scale[0] = params.scale[1] = scale;
    params.rotation = rotation;
    const QImage image = draw(halves(64, 64, kRed, kBlue), params, 64, 64);
    KLZ_COMPARE_PIXEL(image, redAt.x(), redAt.y(), kRed, 0);
    KLZ_COMPARE_PIXEL(image, blueAt.x(), blueAt.y(), kBlue, 0);
    KLZ_COMPARE_PIXEL(image, backgroundAt.x(), backgroundAt.y(), kBackground, 0);
}

void TestAVGlLayerRenderer::cornerOffsetMovesOnlyItsCorner()
{
    AVLayerRenderParams params = plainParams();
    // Offsets are x, y pairs for top left, top right, bottom right and bottom left. Here the
    // corner moves 0.25 * 64 = 16 pixels, so the left edge runs from (16, 0) to (0, 64); in row 1
    // it lies near column 15.6, between the two samples.
    params.cornerOffsets[0] = 0.25f; // top-left corner a quarter of the width to the right
    const QImage image = draw(solid(64, 64, kWhite), params, 64, 64);
    KLZ_COMPARE_PIXEL(image, 6, 1, kBackground, 0);
    KLZ_COMPARE_PIXEL(image, 20, 1, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 62, 1, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 62, 62, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 1, 62, kWhite, 0);

    // Offsets within 1e-4 leave the picture a rectangle.
    params.cornerOffsets[0] = 0.00009f;
    // Index 5 is the y offset of the bottom-right corner. Using opposite signs on two corners
    // shows that the threshold goes by magnitude.
    params.cornerOffsets[5] = -0.00009f;
    const QImage unchanged = draw(solid(64, 64, kWhite), params, 64, 64);
    QCOMPARE(KlzTest::maxImageDifference(unchanged, solid(64, 64, kWhite).convertToFormat(unchanged.format())), 0);
}

// Each row needs exactly eight offsets, since they are copied whole into the parameters and read
// back by index up to 7. The placed corners must also stay more than two pixels inside the 320 x
// 240 target.
void TestAVGlLayerRenderer::skewedCornersLandWherePlacementPutsThem_data()
{
    QTest::addColumn<QVector<float>>("offsets");
    QTest::addColumn<QPointF>("translation");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<QPointF>("anchor");
    QTest::newRow("pulled in, moved right and down")
        << QVector<float>{0.1f, 0.05f, -0.05f, 0.1f, -0.12f, -0.08f, 0.08f, -0.1f} << QPointF(0.15, 0.1) << 0.6f
        << 0.0f << QPointF(0.5, 0.5);
    QTest::newRow("two corners pulled, moved left, turned")
        << QVector<float>{0.15f, 0, 0, 0, -0.1f, -0.1f, 0, 0} << QPointF(-0.15, 0.05) << 0.5f << 0.4f
        << QPointF(0.5, 0.5);
    QTest::newRow("turned about the top-left anchor")
        << QVector<float>{0, 0.1f, -0.1f, 0, 0, 0, 0.12f, -0.05f} << QPointF(0.2, 0.12) << 0.6f << 0.3f
        << QPointF(0, 0);
}

void TestAVGlLayerRenderer::skewedCornersLandWherePlacementPutsThem()
{
    // Each corner moves by its offset on the fitted picture and then goes through the placement as any point of
    // the picture does: anchor, scale, turn, translation. The picture fills the target when unplaced.
    QFETCH(QVector<float>, offsets);
    QFETCH(QPointF, translation);
    QFETCH(float, scale);
    QFETCH(float, rotation);
    QFETCH(QPointF, anchor);
    const int tW = 320, tH = 240;
    AVLayerRenderParams params = plainParams();
    std::copy(offsets.begin(), offsets.end(), params.cornerOffsets);
    params.translation[0] = float(translation.x());
    params.translation[1] = float(translation.y());
    params.scale[0] = params.scale[1] = scale;
    params.rotation = rotation;
    params.anchor[0] = float(anchor.x());
    params.anchor[1] = float(anchor.y());
    const QImage image = draw(solid(160, 120, kWhite), params, tW, tH);

    // Corner directions in the order of the offsets, with y pointing down.
    const int signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Shift from centre-based coordinates to ones with the anchor at the origin, so that scale and
    // turn leave the anchor fixed. For anchor (0, 0) it is (160, 120), which puts an unshifted
    // top-left corner (-160, -120) exactly at the origin.
    const double ax = (0.5 - anchor.x()) * tW, ay = (0.5 - anchor.y()) * tH;
    const double c = std::cos(double(rotation)), s = std::sin(double(rotation));
    QPointF corners[4], centre;
    for (int i = 0; i < 4; ++i) {
        // In the first row the top-left corner gives x = (-160 + 32) * 0.6 = -76.8 and y = (-120 +
        // 12) * 0.6 = -64.8. Adding the translation (48, 24) and half the target (160, 120) puts
        // it at (131.2, 79.2).
        const double x = (signs[i][0] * tW / 2.0 + tW * offsets[2 * i] + ax) * scale;
        const double y = (signs[i][1] * tH / 2.0 + tH * offsets[2 * i + 1] + ay) * scale;
        corners[i] = QPointF(c * x - s * y - ax + translation.x() * tW + tW / 2.0,
                             s * x + c * y - ay + translation.y() * tH + tH / 2.0);
        centre += corners[i] / 4;
    }
    // Two pixels inside each corner the picture, two pixels outside the background.
    for (int i = 0; i < 4; ++i) {
        // Stepping along the line to the mean of the corners gives a point inside and one outside
        // for whatever skew and turn the row has.
        const QPointF towards = centre - corners[i];
        const QPointF unit = towards / std::hypot(towards.x(), towards.y());
        const QPoint inside = (corners[i] + unit * 2).toPoint(), outside = (corners[i] - unit * 2).toPoint();
        // Reading a pixel outside the image would give no usable colour, so a row whose corners
        // come too near the target's edge fails here first.
        QVERIFY(image.rect().contains(inside) && image.rect().contains(outside));
        QVERIFY2(qRed(image.pixel(inside)) > 200 && qRed(image.pixel(outside)) < 50,
                 qPrintable(QStringLiteral("corner %1 at (%2, %3): inside %4, outside %5")
                                .arg(i)
                                .arg(corners[i].x())
                                .arg(corners[i].y())
                                .arg(qRed(image.pixel(inside)))
                                .arg(qRed(image.pixel(outside)))));
    }
}

void TestAVGlLayerRenderer::featheringFadesTowardsTheEdge()
{
    // The left edge fades over half the picture's width.
    AVLayerRenderParams params = plainParams();
    params.feathering[0] = 0.5f;
    const QImage image = draw(solid(64, 16, kWhite), params, 64, 16);
    const int edge = qRed(image.pixel(0, 8));
    // The fade is 0.5 * 64 = 32 pixels wide. The middle of pixel 16 is 16.5 / 32 of the way in,
    // which gives about 131 of 255.
    const int quarter = qRed(image.pixel(16, 8));
    QVERIFY2(edge < 12, qPrintable(QString::number(edge)));
    QVERIFY2(std::abs(quarter - 131) <= 6, qPrintable(QString::number(quarter)));
    // Within the fade, brightness may stay level from one column to the next but must not drop.
    for (int x = 1; x < 32; ++x)
        QVERIFY(qRed(image.pixel(x, 8)) >= qRed(image.pixel(x - 1, 8)));
    KLZ_COMPARE_PIXEL(image, 40, 8, kWhite, 0);
    KLZ_COMPARE_PIXEL(image, 63, 8, kWhite, 0);

    // On a crop the width is a share of the kept part: the left half kept, its left edge fading over a quarter of
    // the picture.
    params.crop[2] = 0.5f;
    const QImage cropped = draw(solid(64, 16, kWhite), params, 64, 16);
    // Half of the kept 32 pixels is a 16-pixel fade, so pixel 8 is 8.5 / 16 of the way in, about
    // 136. Column 20 is past the fade but still kept, and column 40 is cropped away.
    QVERIFY2(std::abs(qRed(cropped.pixel(8, 8)) - 136) <= 12, qPrintable(QString::number(qRed(cropped.pixel(8, 8)))));
    KLZ_COMPARE_PIXEL(cropped, 20, 8, kWhite, 0);
    KLZ_COMPARE_PIXEL(cropped, 40, 8, kBackground, 0);
}

void TestAVGlLayerRenderer::rotationInDepthLooksTheSameAtEveryOutputSize()
{
    // Turned about Y, the near edge grows and the far edge shrinks; the same layer at twice the output size must
    // show the same shape, scaled.
    AVLayerRenderParams params = plainParams();
    params.rotationY = 0.9f;
    params.scale[0] = params.scale[1] = 0.8f;
    // Measures how much of one column the picture covers, as a share of the image height, so that
    // images of different sizes can be compared. The fraction must stay below 1, or x would fall
    // outside the image.
    const auto columnHeight = [](const QImage &image, double fraction) {
        const int x = int(fraction * image.width());
        int covered = 0;
        for (int y = 0; y < image.height(); ++y)
            covered += qRed(image.pixel(x, y)) > 127;
        return double(covered) / image.height();
    };
    const QImage small = draw(solid(160, 90, kWhite), params, 160, 90);
    // The source stays 160 x 90 and only the target grows, to four times the size on each side, so
    // a difference in shape can only come from the output size.
    const QImage large = draw(solid(160, 90, kWhite), params, 640, 360);
    const double leftSmall = columnHeight(small, 0.35), rightSmall = columnHeight(small, 0.65);
    // Depth is accepted whichever side is nearer; the test fixes no direction. The 0.05 is 4.5 of
    // the small target's 90 rows, and the 0.025 allowed between sizes is 2.25 rows, enough for
    // edges falling on different pixel rows.
    QVERIFY2(std::fabs(leftSmall - rightSmall) > 0.05, "rotation about Y shows no depth");
    QVERIFY2(std::fabs(columnHeight(large, 0.35) - leftSmall) < 0.025,
             qPrintable(QStringLiteral("%1 vs %2").arg(columnHeight(large, 0.35)).arg(leftSmall)));
    QVERIFY2(std::fabs(columnHeight(large, 0.65) - rightSmall) < 0.025,
             qPrintable(QStringLiteral("%1 vs %2").arg(columnHeight(large, 0.65)).arg(rightSmall)));
}

// The target corners do not form a parallelogram: opposite corners sum to (10, 5) and (3, 10). No
// affine transform can map the rectangle onto them, so the perspective terms must be right as
// well.
void TestAVGlLayerRenderer::homographyMapsTheFourCorners()
{
    const double from[8] = {-50, -30, 50, -30, 50, 30, -50, 30};
    const double to[8] = {-40, -30, 55, -20, 50, 35, -52, 30};
    const AVTransform m = AVGlGeometry_Homography(from, to);
    for (int i = 0; i < 4; ++i) {
        const float x = float(from[2 * i]), y = float(from[2 * i + 1]);
        // The matrix is stored by columns, with translation in elements 12 and 13. Points lie in
        // the z = 0 plane, so the third column is left out, and x and y must be divided by this w
        // to give the final position.
        const float w = m.m[3] * x + m.m[7] * y + m.m[15];
        QVERIFY(std::fabs((m.m[0] * x + m.m[4] * y + m.m[12]) / w - float(to[2 * i])) < 1e-3f);
        QVERIFY(std::fabs((m.m[1] * x + m.m[5] * y + m.m[13]) / w - float(to[2 * i + 1])) < 1e-3f);
    }
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after it
// for its meta-object code to be compiled.
KLZ_TEST_MAIN(TestAVGlLayerRenderer)
#include "tst_avgllayerrenderer.moc"
