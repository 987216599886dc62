// Colour-effect programs through the real renderer: every adjustment moves the channels the way its control says,
// on RGBA pictures and on every kind of video plane, keeps alpha, and the generated programs are cached by exactly
// the request they answer.
#include "avframework/gl/avglcoloreffects.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "tests/avframework/gl/testplanes.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QResource>
#include <QtTest>

#include <cstring>

// The engine's shader resource (klz_add_shader_resources names it after its target); the macros declare its
// functions in the enclosing namespace, which must be the global one.
static void initEngineShaders()
{
    Q_INIT_RESOURCE(klz_resources_shaders);
}

// Takes the engine's shaders out of Qt's resource system. BrokenEffectSource is its one caller
// here and puts them back two steps later; in between, their paths do not resolve, so no program
// may be built there.
static void cleanupEngineShaders()
{
    Q_CLEANUP_RESOURCE(klz_resources_shaders);
}

namespace {

// Side of the pictures and of the targets they are drawn to. It is even, so subsampled chroma
// divides without remainder, and pixel (4, 4), which the checks read, lies well away from the
// edges.
constexpr int kSide = 8;
constexpr double kPi = 3.14159265358979323846;

// fill() with a QRgb stores the raw pixel value, and the format is premultiplied, so a translucent
// colour has to be passed already multiplied: qRgba(128, 0, 0, 128) is full red at half alpha.
QImage solid(QRgb color)
{
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Plain parameters with one effect switched on. The same index selects the enable flag and the row
// of parameters, so the two cannot drift apart; an effect with fewer than three parameters leaves
// the rest at 0.
AVLayerRenderParams withEffect(int effect, float p0, float p1 = 0, float p2 = 0)
{
    AVLayerRenderParams params = testPlainParams();
    params.effectEnables[effect] = 1;
    params.effectParams[effect][0] = p0;
    params.effectParams[effect][1] = p1;
    params.effectParams[effect][2] = p2;
    return params;
}

// -1: the channel falls by more than the tolerance, +1: it rises by more, 0: it stays within it.
int direction(int before, int after)
{
    // Absorbs 8-bit rounding. The comparison is strict: from 128, a result of 131 still counts as
    // unchanged and 132 as a rise.
    constexpr int kTolerance = 3;
    return after > before + kTolerance ? 1 : after < before - kTolerance ? -1 : 0;
}

// A channel whose direction the row does not prescribe.
constexpr int kAny = 2;

// kAny is 2, outside the -1 .. 1 that direction() returns, so an open channel can never be
// confused with a real expectation.
bool moves(int before, int after, int expected)
{
    return expected == kAny || direction(before, after) == expected;
}

// Warnings of the colour effects, counted while a test runs.
QAtomicInt effectWarnings;
// Filled from the return value of qInstallMessageHandler, and used both to pass messages on and to
// put the old handler back after a test.
QtMessageHandler previousHandler = nullptr;

// Counts by the message prefix, so a change of that wording in the engine makes the counts drop to
// 0. Other messages are passed on as well, which keeps Qt Test's own logging and ignoreMessage
// working.
void countEffectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Colour effects:")))
        effectWarnings.fetchAndAddRelaxed(1);
    previousHandler(type, context, message);
}

// While it lives, the RGB effect source is one that does not compile. The resource that registers first answers a
// path, so the engine's shaders step aside while the broken one registers, and come back behind it.
class BrokenEffectSource
{
public:
    BrokenEffectSource()
    {
        // Without this step the engine's copy, registered earlier, would go on answering the path
        // and the broken source would never be read.
        cleanupEngineShaders();
        // A constructor cannot fail a test, so the result is kept for the caller to check through
        // isRegistered().
        m_registered = QResource::registerResource(QStringLiteral(KLZ_BROKEN_EFFECT_RCC));
        // Runs even when the registration failed, so that later tests still find the engine's
        // shaders.
        initEngineShaders();
    }
    // Covers a test that leaves early through a failed QVERIFY; otherwise the broken source would
    // leak into the tests after it.
    ~BrokenEffectSource() { restore(); }
    bool isRegistered() const { return m_registered; }
    // May be called more than once: the tests call it in mid-run and the destructor calls it
    // again, when the cleared flag turns it into a no-op. Afterwards the engine's own source
    // answers the path.
    void restore()
    {
        if (m_registered)
            QResource::unregisterResource(QStringLiteral(KLZ_BROKEN_EFFECT_RCC));
        m_registered = false;
    }

private:
    bool m_registered = false;
};

// Sums the caches of the different input kinds. An entry whose builds have failed is counted too:
// the test with the lasting failure expects 1 here without ever getting a program.
int totalEntries(const AVGlContext *context)
{
    int count = 0;
    for (const AVGlEffectColorCache &cache : context->effectColorPrograms)
        count += cache.count;
    return count;
}

} // namespace

// Two kinds of tests share this class. Those that draw use m_context and judge pixels; those that
// count cache entries or failed builds create a context of their own, because earlier draws have
// already filled the caches of the shared one.
class TestAVGlColorEffects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void adjustmentMovesTheChannelsItsWay_data();
    void adjustmentMovesTheChannelsItsWay();
    void saturationRemovesColourAndKeepsAlpha();
    void hueHalfTurnMakesRedCyanDominant();
    void everyVideoKindGetsItsEffects_data();
    void everyVideoKindGetsItsEffects();
    void programsAreCachedByExactlyTheirRequest();
    void markersMustStandInTheirOrder();
    void failedProgramIsBuiltAgainOnALaterRequest();
    void sourceThatStaysBrokenIsGivenUpAfterItsTries();

private:
    // Lives as long as the test object, so the GL context still exists when cleanupTestCase
    // releases the renderer's objects.
    KlzTest::GlTestContext m_gl;
    AVGlContext *m_context = nullptr;
};

// The GL context is checked first, since the renderer's context compiles programs in it. A failure
// here makes Qt Test skip the test functions.
void TestAVGlColorEffects::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_context = AVGlContext_Create(nullptr);
    QVERIFY(m_context);
}

// Qt Test calls this even after a failed initTestCase, hence the null check.
void TestAVGlColorEffects::cleanupTestCase()
{
    if (m_context)
        AVGlContext_Uninit(m_context);
}

// The last three columns are the expected directions of red, green and blue, in the terms of
// direction() and kAny. Rows check the sign of a change and not its size, so the shader formulas
// can be tuned without touching them.
void TestAVGlColorEffects::adjustmentMovesTheChannelsItsWay_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<float>("p0");
    QTest::addColumn<float>("p1");
    QTest::addColumn<float>("p2");
    QTest::addColumn<QRgb>("input");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Parameters as the composition gives them for the inspector's -100 .. 100.
    const QRgb grey = qRgb(128, 128, 128);
    QTest::newRow("saturation -100 greys red") << int(AVLayerEffect_Saturation) << 0.0f << 0.f << 0.f
                                               << qRgb(255, 0, 0) << -1 << 1 << 1;
    // A muted red is needed here: pure red already sits at 255 and 0 and could not move any
    // further.
    QTest::newRow("saturation +100 deepens a muted red") << int(AVLayerEffect_Saturation) << 2.0f << 0.f << 0.f
                                                         << qRgb(180, 100, 100) << 1 << -1 << -1;
    QTest::newRow("brightness +50 lifts") << int(AVLayerEffect_Brightness) << 0.5f << 0.f << 0.f << qRgb(60, 80, 100)
                                          << 1 << 1 << 1;
    QTest::newRow("brightness -50 darkens") << int(AVLayerEffect_Brightness) << -0.5f << 0.f << 0.f
                                            << qRgb(200, 180, 160) << -1 << -1 << -1;
    // Blue at 128 is the pivot and has to stay, while 160 and 96, which lie 32 above and below it,
    // have to move apart.
    QTest::newRow("contrast +100 spreads from mid grey") << int(AVLayerEffect_Contrast) << 4.0f << 0.f << 0.f
                                                         << qRgb(160, 96, 128) << 1 << -1 << 0;
    QTest::newRow("contrast -100 flattens to mid grey") << int(AVLayerEffect_Contrast) << 0.0f << 0.f << 0.f
                                                        << qRgb(220, 40, 128) << -1 << 1 << 0;
    // The parameter is a temperature in kelvin. Grey starts with equal channels, so a shift
    // between red and blue shows directly; green is left open because its change depends on the
    // conversion used.
    QTest::newRow("white balance 10000 K warms") << int(AVLayerEffect_WhiteBalance) << 10000.0f << 0.f << 0.f
                                                 << grey << 1 << kAny << -1;
    QTest::newRow("white balance 2500 K cools") << int(AVLayerEffect_WhiteBalance) << 2500.0f << 0.f << 0.f << grey
                                                << -1 << kAny << 1;
    QTest::newRow("exposure +1 stop") << int(AVLayerEffect_Exposure) << 1.0f << 0.f << 0.f << qRgb(60, 80, 100)
                                      << 1 << 1 << 1;
    QTest::newRow("exposure -2 stops") << int(AVLayerEffect_Exposure) << -2.0f << 0.f << 0.f << qRgb(200, 180, 160)
                                       << -1 << -1 << -1;
    // The hue parameter is an angle in radians: the end of the control's range, 100, arrives as a
    // half turn.
    QTest::newRow("hue +100 turns red cyan") << int(AVLayerEffect_Hue) << float(kPi) << 0.f << 0.f
                                             << qRgb(255, 0, 0) << -1 << 1 << 1;
    // The one row that uses all three parameters. They differ from each other, so a mix-up of
    // channels would show: 1.5 lifts red, 1.0 leaves green and 0.5 lowers blue.
    QTest::newRow("rgb levels per channel") << int(AVLayerEffect_RGB) << 1.5f << 1.0f << 0.5f << grey << 1 << 0
                                            << -1;
    // The effect is enabled with its neutral value, so the generated program does run and has to
    // return the picture within the tolerance.
    QTest::newRow("unchanged values change nothing") << int(AVLayerEffect_Saturation) << 1.0f << 0.f << 0.f
                                                     << qRgb(200, 100, 50) << 0 << 0 << 0;
}

void TestAVGlColorEffects::adjustmentMovesTheChannelsItsWay()
{
    QFETCH(int, effect);
    QFETCH(float, p0);
    QFETCH(float, p1);
    QFETCH(float, p2);
    QFETCH(QRgb, input);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // The target starts as opaque black; an opaque picture over it has to end with alpha 255,
    // which the last check demands exactly.
    const QImage image = testDrawPicture(m_context, solid(input), withEffect(effect, p0, p1, p2), kSide, kSide,
                                         qRgba(0, 0, 0, 255));
    const QRgb out = image.pixel(4, 4);
    const QString got = KlzTest::describeColor(out);
    QVERIFY2(moves(qRed(input), qRed(out), red), qPrintable(got));
    QVERIFY2(moves(qGreen(input), qGreen(out), green), qPrintable(got));
    QVERIFY2(moves(qBlue(input), qBlue(out), blue), qPrintable(got));
    QCOMPARE(qAlpha(out), 255);
}

void TestAVGlColorEffects::saturationRemovesColourAndKeepsAlpha()
{
    // Half-transparent red over a transparent target: grey at the same alpha.
    const QImage image = testDrawPicture(m_context, solid(qRgba(128, 0, 0, 128)),
                                         withEffect(AVLayerEffect_Saturation, 0.0f), kSide, kSide, qRgba(0, 0, 0, 0));
    const QRgb out = image.pixel(4, 4);
    QVERIFY2(qAbs(qAlpha(out) - 128) <= 2, qPrintable(KlzTest::describeColor(out)));
    QVERIFY2(qAbs(qRed(out) - qGreen(out)) <= 2 && qAbs(qGreen(out) - qBlue(out)) <= 2,
             qPrintable(KlzTest::describeColor(out)));
    // Black would pass the equality checks above as well. With the BT.709 weight of red, 0.2126,
    // the premultiplied 128 would give about 27, well over this limit.
    QVERIFY(qRed(out) > 10); // grey, not black: the luma of red
}

void TestAVGlColorEffects::hueHalfTurnMakesRedCyanDominant()
{
    const QImage image = testDrawPicture(m_context, solid(qRgb(255, 0, 0)), withEffect(AVLayerEffect_Hue, float(kPi)),
                                         kSide, kSide, qRgba(0, 0, 0, 255));
    const QRgb out = image.pixel(4, 4);
    // Stricter than the table's row for the same angle, which accepts any change above 3: green
    // and blue must each lead red by more than 60.
    QVERIFY2(qGreen(out) > qRed(out) + 60 && qBlue(out) > qRed(out) + 60, qPrintable(KlzTest::describeColor(out)));
}

void TestAVGlColorEffects::everyVideoKindGetsItsEffects_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("I420") << int(AVTextureFormat_YUV420P);
    QTest::newRow("NV12") << int(AVTextureFormat_NV12);
    QTest::newRow("UYVY") << int(AVTextureFormat_UYVY422);
    QTest::newRow("P010") << int(AVTextureFormat_P010);
    QTest::newRow("10-bit planar") << int(AVTextureFormat_YUV420P10);
}

void TestAVGlColorEffects::everyVideoKindGetsItsEffects()
{
    QFETCH(int, format);
    const TestPlanes planes(format, solid(qRgb(230, 40, 40)), false);
    // Drawn without effects first, so that a wrong plane upload or colour conversion fails here
    // and is not blamed on the effect. The blue background would show if the layer were not drawn
    // at all.
    const QImage plain = testDrawPlanes(m_context, planes, testPlainParams(), kSide, kSide, qRgba(0, 0, 255, 255));
    KLZ_COMPARE_PIXEL(plain, 4, 4, qRgb(230, 40, 40), 4);
    const QImage grey = testDrawPlanes(m_context, planes, withEffect(AVLayerEffect_Saturation, 0.0f), kSide, kSide,
                                       qRgba(0, 0, 255, 255));
    const QRgb out = grey.pixel(4, 4);
    // Blue left from the clear fails the equality of green and blue, and black fails the limit on
    // red, so only a real grey passes.
    QVERIFY2(qAbs(qRed(out) - qGreen(out)) <= 3 && qAbs(qGreen(out) - qBlue(out)) <= 3 && qRed(out) > 40,
             qPrintable(KlzTest::describeColor(out)));
}

void TestAVGlColorEffects::programsAreCachedByExactlyTheirRequest()
{
    AVGlContext *context = AVGlContext_Create(nullptr);
    QVERIFY(context);
    uint8_t saturation[AVLayerRenderParams_EffectCount] = {};
    saturation[AVLayerEffect_Saturation] = 1;
    uint8_t both[AVLayerRenderParams_EffectCount] = {};
    both[AVLayerEffect_Saturation] = both[AVLayerEffect_Brightness] = 1;

    const AVGlProgram *a = AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0);
    QVERIFY(a && a->name != 0);
    // The GL name identifies the program. Getting the same name again shows that a repeated
    // request was answered without a new build.
    const GLuint aName = a->name;
    const AVGlProgram *b = AVGlContext_FindEffectColorProgramWithEnables(context, both, false, 0);
    QVERIFY(b && b->name != 0 && b->name != aName);
    QCOMPARE(totalEntries(context), 2);
    QCOMPARE(AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0)->name, aName);
    QCOMPARE(totalEntries(context), 2);

    // With the key in the same pass: an entry of its own.
    const AVGlProgram *keyed = AVGlContext_FindEffectColorProgramWithEnables(context, saturation, true, 0);
    QVERIFY(keyed && keyed->name != aName);
    // A uniform the linked program does not use has location -1. The sensitivity is therefore
    // present with the key and absent from the program built without it.
    QVERIFY(keyed->uniforms[AVGlUniform_ThresholdSensitivity] >= 0);
    QVERIFY(a->uniforms[AVGlUniform_ThresholdSensitivity] < 0);

    // The same set for NV12 comes from another source, in another cache.
    const AVGlProgram *nv12 = AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false,
                                                                           AVTextureFormat_NV12);
    QVERIFY(nv12 && nv12->name != aName);
    QVERIFY(nv12->uniforms[AVGlUniform_SamplerU] >= 0);
    QCOMPARE(context->effectColorPrograms[AVGlInput_NV12].count, 1);
    // Three RGB entries: saturation, saturation with brightness, and saturation with the key.
    QCOMPARE(context->effectColorPrograms[AVGlInput_RGB].count, 3);

    // Past the first 8 entries the cache grows and keeps answering.
    uint8_t enables[AVLayerRenderParams_EffectCount] = {};
    // The bits of the counter select the effects: 5 is binary 101 and enables effects 0 and 2.
    // Counting from 1 to 11 gives 11 different sets, none of them empty.
    for (int combination = 1; combination < 12; ++combination) {
        for (int effect = 0; effect < 7; ++effect)
            enables[effect] = (combination >> effect) & 1;
        QVERIFY(AVGlContext_FindEffectColorProgramWithEnables(context, enables, false, AVTextureFormat_YUV420P));
    }
    QCOMPARE(context->effectColorPrograms[AVGlInput_YUV].count, 11);
    // Eleven entries do not fit in the first 8, so the storage must have grown at least once to
    // reach this capacity.
    QVERIFY(context->effectColorPrograms[AVGlInput_YUV].capacity >= 16);
    AVGlContext_Uninit(context);
}

void TestAVGlColorEffects::markersMustStandInTheirOrder()
{
    // The expected order has saturation before brightness; this text has them the other way round.
    const QByteArray misordered = "#define BRIGHTNESS_COLOR 0\n#define SATURATION_COLOR 0\n";
    uint8_t both[AVLayerRenderParams_EffectCount] = {};
    both[AVLayerEffect_Saturation] = both[AVLayerEffect_Brightness] = 1;
    // The function edits the text in place. QByteArray detaches on writing, so misordered stays
    // intact for the next cases.
    QByteArray text = misordered;
    QVERIFY(!AVGlColorEffects_SwitchOnMarkers(&text, both, false));

    uint8_t one[AVLayerRenderParams_EffectCount] = {};
    one[AVLayerEffect_Saturation] = 1;
    text = misordered;
    // Only the markers of enabled effects are looked for, so with saturation alone the order does
    // not matter. Its 0 becomes 1 and the brightness line stays as it was.
    QVERIFY(AVGlColorEffects_SwitchOnMarkers(&text, one, false));
    QCOMPARE(text, QByteArray("#define BRIGHTNESS_COLOR 0\n#define SATURATION_COLOR 1\n"));

    // The key's marker comes last; a source without it cannot take the key.
    text = misordered;
    QVERIFY(!AVGlColorEffects_SwitchOnMarkers(&text, one, true));
}

void TestAVGlColorEffects::failedProgramIsBuiltAgainOnALaterRequest()
{
    AVGlContext *context = AVGlContext_Create(nullptr);
    QVERIFY(context);
    uint8_t saturation[AVLayerRenderParams_EffectCount] = {};
    saturation[AVLayerEffect_Saturation] = 1;
    // The counter is shared by the tests that install the handler, so each of them starts it from
    // zero.
    effectWarnings = 0;
    previousHandler = qInstallMessageHandler(countEffectWarnings);
    {
        BrokenEffectSource broken;
        QVERIFY(broken.isRegistered());
        QVERIFY(!AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0));
        // The failure has passed (the source builds again), but the next requests are answered from the failure
        // until the wait is over: a failure does not rebuild on every frame.
        broken.restore();
        // These requests use up exactly the first wait, although the source is good again. The one
        // after the loop is the first that may build.
        for (int request = 0; request < AVGlEffectColor_FirstRetryWait; ++request)
            QVERIFY(!AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0));
    }
    const AVGlProgram *later = AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0);
    // Put back before the checks, so that a failing one does not leave the counting handler
    // installed.
    qInstallMessageHandler(previousHandler);
    QVERIFY(later && later->name != 0);
    QVERIFY(later->uniforms[AVGlUniform_Saturation] >= 0);
    QCOMPARE(AVGlContext_FindEffectColorProgramWithEnables(context, saturation, false, 0), later);
    // The successful build took over the entry of the failed one; a second entry for the same
    // request would make this 2.
    QCOMPARE(totalEntries(context), 1);
    QCOMPARE(int(effectWarnings), 1);
    AVGlContext_Uninit(context);
}

void TestAVGlColorEffects::sourceThatStaysBrokenIsGivenUpAfterItsTries()
{
    AVGlContext *context = AVGlContext_Create(nullptr);
    QVERIFY(context);
    uint8_t brightness[AVLayerRenderParams_EffectCount] = {};
    brightness[AVLayerEffect_Brightness] = 1;
    effectWarnings = 0;
    previousHandler = qInstallMessageHandler(countEffectWarnings);
    BrokenEffectSource broken;
    QVERIFY(broken.isRegistered());
    // Waits of 30, 60 and 120 requests after the first three failures: the fourth build comes with request 214.
    int requests = 0;
    const AVGlEffectColorEntry *entry = nullptr;
    // The bound only stops a test that would never end: if the last attempt is not reached,
    // requests is 1000 and the comparison after the loop fails.
    for (; requests < 1000; ++requests) {
        QVERIFY(!AVGlContext_FindEffectColorProgramWithEnables(context, brightness, false, 0));
        // Read after the request, because the first request is what creates the entry. In a fresh
        // context with a single kind of request it is entry 0.
        entry = &context->effectColorPrograms[AVGlInput_RGB].entries[0];
        if (entry->failedBuilds == AVGlEffectColor_BuildAttempts)
            break;
    }
    // requests is the index at which the loop stopped, 213, so 214 requests were made: four builds
    // and 210 answers from the waits between them.
    QCOMPARE(requests + 1, 1 + 30 + 1 + 60 + 1 + 120 + 1);
    broken.restore();
    // Given up: not even a source that builds again is tried any more, and there was one warning in all.
    for (int request = 0; request < 1000; ++request)
        QVERIFY(!AVGlContext_FindEffectColorProgramWithEnables(context, brightness, false, 0));
    qInstallMessageHandler(previousHandler);
    QCOMPARE(entry->failedBuilds, AVGlEffectColor_BuildAttempts);
    QCOMPARE(totalEntries(context), 1);
    // Four builds failed but one warning was logged: the retries stay silent.
    QCOMPARE(int(effectWarnings), 1);
    AVGlContext_Uninit(context);
}

KLZ_TEST_MAIN(TestAVGlColorEffects)
#include "tst_avglcoloreffects.moc"
