// Video planes through the composition's video path: a layer that feeds planes of known colours in every frame
// format (8-bit planar and two-plane 4:2:0, packed 4:2:2, 10-bit two-plane and planar; video and full range) is
// drawn in those colours, by the BT.709 or BT.601 matrix their colour code names; 10-bit planes are filtered as samples, not as bits; a format no program reads is skipped.
#include "avframework/composition/avcomposition.h"
#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/gl/avtexture.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Even, so the chroma planes that halve it come out whole: 16 pixels give 8 chroma samples.
constexpr int kSide = 16;

// A video layer whose planes the test made: what a video segment hands the composition once a frame is decoded.
class PlaneLayer : public AVLayerSegment
{
public:
    // Keeps the three pointers without copying or freeing the textures, so whoever made the planes
    // must keep them alive until drawing is done. A plane the format does not use is passed as
    // null.
    PlaneLayer(const AVTexture2D *y, const AVTexture2D *u, const AVTexture2D *v)
        : AVLayerSegment(kSide, kSide, 0.0, 10.0), m_planes{y, u, v}
    {
        setPictureSize(kSide, kSide);
        setLoadStatus(0);
    }
    bool isVideo() const override { return true; }
    const AVTexture2D *texturePlane(int plane) const override
    {
        // A null answer can mean two things: a plane number outside 0 to 2, or a plane the test
        // left out.
        return plane >= 0 && plane < 3 ? m_planes[plane] : nullptr;
    }

private:
    const AVTexture2D *m_planes[3];
};

// Atomic because Qt calls a message handler on whichever thread logs.
std::atomic<int> g_unknownFormatLogs{0};
QtMessageHandler g_previousHandler = nullptr;

// Counts by the text of the message, so the test that uses it depends on the wording "unknown
// format". Every message still goes on to the earlier handler and reaches the test log.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("unknown format")))
        ++g_unknownFormatLogs;
    g_previousHandler(type, context, message);
}

} // namespace

class TestAVGlVideoPlanes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void planesOfAKnownColourDrawThatColour_data();
    void planesOfAKnownColourDrawThatColour();
    void tenBitPlanesAreFilteredAsSamples_data();
    void tenBitPlanesAreFilteredAsSamples();
    void unknownFormatIsSkippedAndLoggedOnce();

private:
    // Draws a frame of the composition with one PlaneLayer over blue.
    QImage drawThroughComposition(const AVTexture2D *y, const AVTexture2D *u, const AVTexture2D *v);

    std::unique_ptr<AVGlOffscreenOwner> m_owner;
};

// Runs before every data row, so each row gets its own owner. Its context stays current afterwards
// because the tests make textures before they draw.
void TestAVGlVideoPlanes::init()
{
    m_owner = std::make_unique<AVGlOffscreenOwner>();
    QVERIFY(m_owner->initialize());
    AVGlContext_MakeCurrent(m_owner.get());
}

void TestAVGlVideoPlanes::cleanup()
{
    AVGlContext_DoneCurrent(m_owner.get());
    m_owner.reset();
}

// Expects the owner's context to be current on entry and leaves it current on return, so callers
// can create and destroy textures around the call. In between, the owner renders with the context
// released by this thread.
QImage TestAVGlVideoPlanes::drawThroughComposition(const AVTexture2D *y, const AVTexture2D *u, const AVTexture2D *v)
{
    AVGlContext_DoneCurrent(m_owner.get());
    QImage frame;
    {
        // The inner block ends the composition's life only after the owner has been detached from
        // it, so the owner is never left attached to a destroyed composition.
        AVComposition composition(kSide, kSide, 44100, 2);
        composition.setBackgroundColor(AVColor{0.0f, 0.0f, 1.0f, 1.0f});
        composition.addSegment(new PlaneLayer(y, u, v), 1);
        m_owner->attach(&composition);
        frame = m_owner->renderFrame(1.0);
        // Draws a second frame whose picture is not returned. Each call of this helper therefore
        // sends the layer through the renderer twice.
        m_owner->drawFrame(1.1);
        m_owner->attach(nullptr);
    }
    AVGlContext_MakeCurrent(m_owner.get());
    return frame;
}

// Crosses 13 kinds of planes with 7 colours into 91 rows, named like "NV12 BT.601, orange". Full
// range is tried only for the 8-bit I420 and NV12 kinds.
void TestAVGlVideoPlanes::planesOfAKnownColourDrawThatColour_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<bool>("bt601");
    QTest::addColumn<QRgb>("color");
    const struct {
        const char *name;
        int format;
        bool full;
        bool bt601;
    } kinds[] = {{"I420", AVTextureFormat_YUV420P, false, false},
                 {"I420 full range", AVTextureFormat_YUV420P, true, false},
                 {"I420 BT.601", AVTextureFormat_YUV420P, false, true},
                 {"I420 BT.601 full range", AVTextureFormat_YUV420P, true, true},
                 {"NV12", AVTextureFormat_NV12, false, false},
                 {"NV12 full range", AVTextureFormat_NV12, true, false},
                 {"NV12 BT.601", AVTextureFormat_NV12, false, true},
                 {"NV12 BT.601 full range", AVTextureFormat_NV12, true, true},
                 {"UYVY", AVTextureFormat_UYVY422, false, false},
                 {"P010", AVTextureFormat_P010, false, false},
                 {"P010 BT.601", AVTextureFormat_P010, false, true},
                 {"10-bit planar", AVTextureFormat_YUV420P10, false, false},
                 {"10-bit planar BT.601", AVTextureFormat_YUV420P10, false, true}};
    // The greys carry no chroma and look the same under both matrices, so they test the range:
    // video-range white has luma 235, which misses 255 by 20 if taken as full range. The saturated
    // colours are the ones that show a wrong matrix. None is the blue background, so a layer that
    // was not drawn cannot pass.
    const struct {
        const char *name;
        QRgb color;
    } colors[] = {{"red", qRgb(255, 0, 0)},     {"green", qRgb(0, 255, 0)},       {"mid grey", qRgb(128, 128, 128)},
                  {"white", qRgb(255, 255, 255)}, {"black", qRgb(0, 0, 0)}, {"orange", qRgb(230, 140, 30)},
                  {"dark teal", qRgb(20, 90, 100)}};
    for (const auto &kind : kinds) {
        for (const auto &color : colors)
            QTest::newRow(QByteArray(kind.name) + ", " + color.name)
                << kind.format << kind.full << kind.bt601 << color.color;
    }
}

void TestAVGlVideoPlanes::planesOfAKnownColourDrawThatColour()
{
    QFETCH(int, format);
    QFETCH(bool, fullRange);
    QFETCH(bool, bt601);
    QFETCH(QRgb, color);
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    // One flat colour, so pixels that share a chroma sample lose nothing by it.
    picture.fill(color);
    const TestPlanes planes(format, picture, fullRange, bt601);
    const QImage frame = drawThroughComposition(planes.y, planes.u, planes.v);
    QVERIFY(!frame.isNull());
    // The margin of 4 allows for rounding to whole plane values and back to RGB.
    for (const QPoint &p : {QPoint(1, 1), QPoint(8, 8), QPoint(14, 3)})
        KLZ_COMPARE_PIXEL(frame, p.x(), p.y(), color, 4);
}

void TestAVGlVideoPlanes::tenBitPlanesAreFilteredAsSamples_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("P010") << int(AVTextureFormat_P010);
    QTest::newRow("10-bit planar") << int(AVTextureFormat_YUV420P10);
}

void TestAVGlVideoPlanes::tenBitPlanesAreFilteredAsSamples()
{
    // Four columns, dark grey to light grey, stretched over 64: a smooth ramp. Blending the bit fields of two
    // samples would jump around; nearest sampling would give four steps.
    QFETCH(int, format);
    // Two rows give the 4:2:0 chroma planes one full row; the four columns give them two samples.
    QImage picture(4, 2, QImage::Format_RGB32);
    const int greys[4] = {40, 90, 160, 210};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y)
            picture.setPixel(x, y, qRgb(greys[x], greys[x], greys[x]));
    }
    const TestPlanes planes(format, picture, false);
    const QImage image = testDrawPlanes(m_owner->glContext(), planes, testPlainParams(), 64, 32, qRgb(0, 0, 255));
    QSet<int> levels;
    int previous = -1;
    for (int x = 0; x < 64; ++x) {
        const QRgb pixel = image.pixel(x, 16);
        // The source is grey throughout, so channels that drift apart point to wrong chroma, and
        // the blue background would fail here too.
        QVERIFY2(qAbs(qRed(pixel) - qGreen(pixel)) <= 4 && qAbs(qBlue(pixel) - qGreen(pixel)) <= 4,
                 qPrintable(QStringLiteral("x %1: %2").arg(x).arg(KlzTest::describeColor(pixel))));
        // Starting from -1 lets the first column pass; later ones may fall by 1 for rounding.
        QVERIFY2(qGreen(pixel) >= previous - 1, qPrintable(QStringLiteral("x %1 falls to %2").arg(x).arg(qGreen(pixel))));
        previous = qGreen(pixel);
        // Groups greens by fours. Nearest sampling would give only the groups 10, 22, 40 and 52,
        // while a ramp from 40 to 210 can fill up to 43, so more than 12 proves blending.
        levels.insert(qGreen(pixel) / 4);
    }
    QVERIFY2(levels.size() > 12, qPrintable(QString::number(levels.size())));
    // The outermost columns lie beyond the centres of the end texels (column 0 sits at 0.03 of a
    // texel, the first centre at 0.5), so they must show the end greys unblended.
    KLZ_COMPARE_PIXEL(image, 0, 16, qRgb(40, 40, 40), 4);
    KLZ_COMPARE_PIXEL(image, 63, 16, qRgb(210, 210, 210), 4);
}

void TestAVGlVideoPlanes::unknownFormatIsSkippedAndLoggedOnce()
{
    const QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    AVTexture2D *odd = AVTexture2D_CreateLuminance(kSide, kSide, 5);
    // A light grey, which would stand out against the blue background if the plane were drawn
    // after all.
    const std::vector<uint8_t> bytes(kSide * kSide, 200);
    AVTexture2D_SetLuminanceData(odd, bytes.data(), kSide, kSide, false, 0);
    g_unknownFormatLogs = 0;
    g_previousHandler = qInstallMessageHandler(countingHandler);
    const QImage first = drawThroughComposition(odd, nullptr, nullptr);
    const QImage second = drawThroughComposition(odd, nullptr, nullptr);
    // Restored before the comparisons, because a failing one returns at once and would leave the
    // counting handler installed for later tests.
    qInstallMessageHandler(g_previousHandler);
    AVTexture2D_Destroy(odd);
    KLZ_COMPARE_PIXEL(first, 8, 8, qRgb(0, 0, 255), 2);
    KLZ_COMPARE_PIXEL(second, 8, 8, qRgb(0, 0, 255), 2);
    // Two calls of two frames each meet the format four times, yet only one message may appear.
    QCOMPARE(g_unknownFormatLogs.load(), 1);
}

KLZ_TEST_MAIN(TestAVGlVideoPlanes)
#include "tst_avglvideoplanes.moc"
