// The full engine push of segments of every kind, built from property maps as a project file holds them: the values
// the engine keeps afterwards (the conversion table, the border, corner and shadow rules, the text branch, volume
// and pitch on the right id), the keyframe spans against the model's, the wait for a running split, and a rendered
// frame of a half transparent picture.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avtransition.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/core/aveasing.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avtextsegment.h"
#include "controller/enginepropertypush.h"
#include "project/model/segment.h"
#include "project/segments/segmentfactory.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <mutex>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

namespace {

using Properties = QVector<QPair<QString, QString>>;

// The shared composition is 1920 by 1080, while pixel sizes in the stored properties refer to a
// width of 1280. The two differ on purpose of the checks: a value divided by the wrong width gives
// a different number.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The values every visual kind shares, in their stored text form.
const Properties kLook = {
    {"UserTransparency", "0.25"},     {"UserTranslation", "{0.1,-0.2}"}, {"UserScale", "{1.5,0.5}"},
    {"UserRotation", "1.5707963"},    {"UserRotationX", "0.5"},          {"UserRotationY", "3.1415927"},
    {"UserAnchorPoint", "{0.25,0.75}"}, {"UserPoint0Offset", "{0.01,0.02}"}, {"UserPoint1Offset", "{0.03,0.04}"},
    {"UserPoint2Offset", "{0.05,0.06}"}, {"UserPoint3Offset", "{0.07,0.08}"}, {"Perspective", "1"},
    {"CropTopLeft", "{0.1,0.2}"},     {"CropBottomRight", "{0.9,0.8}"}, {"FeatheringX0", "0.01"},
    {"FeatheringY0", "0.02"},         {"FeatheringX1", "0.03"},          {"FeatheringY1", "0.04"},
    {"ClrSaturation", "10"},          {"ClrBrightness", "-20"},          {"ClrContrast", "30"},
    {"ClrWhiteBalance", "-40"},       {"ClrExposure", "50"},             {"ClrHue", "-60"},
    {"ClrRed", "70"},                 {"ClrGreen", "-80"},               {"ClrBlue", "90"},
    {"ClrHighlights", "55"},          {"ClrShadows", "-55"},             {"KeyEnabled", "1"},
    {"KeySensitivity", "35"},         {"KeySmoothing", "12"},            {"KeyColor", "#ff00ff00"},
    {"ShadowOpacity", "0.6"},         {"ShadowRadiusFraction", "0.02"},  {"ShadowColor", "#ff336699"},
};

// Every value goes in as text, numbers included, so a push also depends on the model parsing it.
// The range of 0 and 4 matches the 0 and 4 that make() passes for pictures and titles. The caller
// owns the map.
std::unique_ptr<SegmentPropertyMap> mapOf(const QString &type, const Properties &properties)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    Segment::setStringProperty(map.get(), QStringLiteral("Type"), type);
    Segment::setStringProperty(map.get(), QStringLiteral("RangeStart"), QStringLiteral("0"));
    Segment::setStringProperty(map.get(), QStringLiteral("RangeDuration"), QStringLiteral("4"));
    for (const auto &entry : properties)
        Segment::setStringProperty(map.get(), entry.first, entry.second);
    return map;
}

// The tolerance is absolute and inclusive. QCOMPARE on floats is relative instead, which leaves
// practically no room when the expected value is 0, so computed values that may be 0 go through
// here.
bool close(double a, double b, double tolerance = 1e-5)
{
    return std::abs(a - b) <= tolerance;
}

// A keyframe span in the form the model stores it.
void addSpan(SegmentPropertyMap *map, float start, float duration, int easing, const Properties &begin,
             const Properties &end)
{
    auto span = std::make_unique<TransitionMap>();
    Segment::setFloatProperty(span.get(), QStringLiteral("TStart"), start);
    Segment::setFloatProperty(span.get(), QStringLiteral("TDuration"), duration);
    Segment::setIntProperty(span.get(), QStringLiteral("TEasingFunction"), easing);
    // An empty list still yields a map, so a span without any keys has two valid, empty states.
    auto state = [](const Properties &values) {
        auto stateMap = std::make_unique<SegmentPropertyMap>();
        for (const auto &entry : values)
            Segment::setStringProperty(stateMap.get(), entry.first, entry.second);
        return stateMap;
    };
    // The flag picks the end of the span: true stores the beginning state, false the final one.
    span->setStateMap(true, state(begin));
    span->setStateMap(false, state(end));
    // The span moves into the map and must be complete by now. The order of these calls decides
    // the ids: the first span is expected as set 1 in the engine, the second as set 2.
    map->appendTransition(std::move(span));
}

} // namespace

// The tests share one composition and one engine, and make() leaves its engine objects there until
// cleanupTestCase. Tests stay apart because each looks up only the ids of its own segment. The
// rendering test builds a separate composition, so leftovers cannot show in its frame.
class TestEnginePropertyPush : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyVisualKindGetsTheLook_data();
    void everyVisualKindGetsTheLook();
    void borderCornerAndShadowRules_data();
    void borderCornerAndShadowRules();
    void aTitleGetsItsTextLook();
    void volumeAndPitchReachOnlyTheSoundObjects();
    void keyframeSpansEqualTheModels();
    void spansWaitForARunningSplit();
    void halfTransparencyHalvesARenderedRed();

private:
    // A model segment of that kind and its engine objects under its ids.
    std::unique_ptr<Segment> make(const QString &type, std::unique_ptr<SegmentPropertyMap> map);
    // Null also when the id belongs to an object of another class. The tests use that to tell
    // picture and sound objects apart. The composition keeps ownership of the result.
    AVLayerSegment *layer(int id) { return dynamic_cast<AVLayerSegment *>(m_composition->findSegment(id)); }
    AVAudioSegment *sound(int id) { return dynamic_cast<AVAudioSegment *>(m_composition->findSegment(id)); }
    void push(const Segment *segment);

    std::unique_ptr<AVComposition> m_composition;
    std::unique_ptr<AVImageLoader> m_loader;
    AVEngine m_engine;
    // Both are handed to the push. The flag is true only within spansWaitForARunningSplit, which
    // sets it back so that later pushes do not see a split.
    std::mutex m_splitLock;
    std::atomic<bool> m_splitInProgress{false};
};

void TestEnginePropertyPush::initTestCase()
{
    m_composition = std::make_unique<AVComposition>(kWidth, kHeight, 44100, 2);
    m_loader = std::make_unique<AVImageLoader>();
    // The engine gets plain pointers; this class goes on owning the composition and the loader, so
    // both have to exist before this call and stay until the last engine call.
    AVEngine_Init(&m_engine, m_composition.get(), m_loader.get(), nullptr);
}

void TestEnginePropertyPush::cleanupTestCase()
{
    // The loader stops while the composition still exists and is destroyed after it, so no segment
    // that refers to the loader can outlive it.
    m_loader->stop(true);
    m_composition.reset();
    m_loader.reset();
}

std::unique_ptr<Segment> TestEnginePropertyPush::make(const QString &type, std::unique_ptr<SegmentPropertyMap> map)
{
    // The factory takes over the map and returns a plain pointer, which is owned from here on.
    // When it returns null, no engine object is added and the caller gets null.
    std::unique_ptr<Segment> segment(createSegment(std::move(map), nullptr));
    if (!segment)
        return nullptr;
    // The byte arrays are named locals so that the constData() pointers stay valid during the
    // engine calls below.
    const QByteArray picture = KlzTest::fixturePath(QStringLiteral("still_red.png")).toUtf8();
    const QByteArray movie = KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4")).toUtf8();
    const QByteArray tone = KlzTest::fixturePath(QStringLiteral("tone_440_660_44100_stereo.wav")).toUtf8();
    // The model's serial is the engine id. The push and all the lookups in the tests rely on this
    // match.
    const int id = segment->serial();
    if (type == QLatin1String("IMAGE") || type == QLatin1String("DRAWING")) {
        AVEngine_AddImageSegment(&m_engine, id, picture.constData(), false, 0, 4);
    } else if (type == QLatin1String("TEXT")) {
        AVEngine_AddTextSegment(&m_engine, id, "Title", 0, 4);
    } else if (type == QLatin1String("MOVIE")) {
        // A movie is two engine objects made from the same file: the picture under the serial, the
        // sound under avId2. Without the second one there would be nothing to receive volume and
        // pitch.
        AVEngine_AddMovieSegment(&m_engine, id, movie.constData(), 0, 1, 0, 0, 0);
        AVEngine_AddAudioSegment(&m_engine, segment->avId2(), movie.constData(), 0, 0, 0);
    } else {
        // Any type not named above ends up here as a sound object under its serial; the tests use
        // this for MUSIC and VOICE.
        AVEngine_AddAudioSegment(&m_engine, id, tone.constData(), 0, 0, 0);
    }
    return segment;
}

void TestEnginePropertyPush::push(const Segment *segment)
{
    // This call can block: while a split is flagged and its lock is held, it does not return until
    // the lock is free.
    EnginePropertyPush(&m_engine).pushSegment(segment, &m_splitLock, m_splitInProgress);
}

void TestEnginePropertyPush::everyVisualKindGetsTheLook_data()
{
    // Only kinds with a picture are listed, since the test needs a layer under the serial; MUSIC
    // and VOICE have a sound object there.
    QTest::addColumn<QString>("type");
    for (const char *type : {"IMAGE", "DRAWING", "MOVIE", "TEXT"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

void TestEnginePropertyPush::everyVisualKindGetsTheLook()
{
    QFETCH(QString, type);
    std::unique_ptr<Segment> segment = make(type, mapOf(type, kLook));
    QVERIFY(segment);
    push(segment.get());
    AVLayerSegment *engine = layer(segment->serial());
    QVERIFY(engine);

    QCOMPARE(engine->transparency(), 0.25f);
    QCOMPARE(engine->translation().x, 0.1f);
    QCOMPARE(engine->translation().y, -0.2f);
    // Angles arrive in radians and are kept in degrees.
    QVERIFY(close(engine->rotationDegrees(), 90.0, 1e-4));
    QVERIFY(close(engine->rotationXDegrees(), 0.5 * 180 / M_PI, 1e-4));
    // Floats near 180 lie about 0.000015 apart, so the default tolerance of 0.00001 would be too
    // tight for angles in degrees.
    QVERIFY(close(engine->rotationYDegrees(), 180.0, 1e-4));
    QCOMPARE(engine->anchor().x, 0.25f);
    QCOMPARE(engine->anchor().y, 0.75f);
    // The corners in kLook rise in steps of 0.02. Corner 2, for example, gives 0.01 + 0.04 = 0.05
    // and 0.02 + 0.04 = 0.06, the stored UserPoint2Offset, so a mixed-up corner or axis fails.
    for (int corner = 0; corner < 4; ++corner) {
        QCOMPARE(engine->pointOffset(corner).x, 0.01f + 0.02f * corner);
        QCOMPARE(engine->pointOffset(corner).y, 0.02f + 0.02f * corner);
    }
    QVERIFY(engine->perspectiveEnabled());
    QCOMPARE(engine->cropTopLeft().x, 0.1f);
    QCOMPARE(engine->cropBottomRight().y, 0.8f);
    // The engine index runs X0, Y0, X1, Y1: index 0 holds FeatheringX0 with 0.01 and index 3 holds
    // FeatheringY1 with 0.04.
    QCOMPARE(engine->feathering(0), 0.01f);
    QCOMPARE(engine->feathering(3), 0.04f);
    // The position in this array is the engine's effect index, from saturation at 0 to blue at 8.
    // Hue is 5, which the keyframe test uses again.
    const int effects[] = {10, -20, 30, -40, 50, -60, 70, -80, 90};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(engine->effectColor(i), effects[i]);
    // Highlights and shadows have no engine value: nothing beyond the nine effects was written.
    for (int i = 9; i < 20; ++i)
        QCOMPARE(engine->effectColor(i), 0);
    QVERIFY(engine->chromaKeyEnabled());
    QCOMPARE(engine->chromaKeySensitivity(), 35);
    QCOMPARE(engine->chromaKeySmoothing(), 12);
    // Stored colours have alpha first: #ff00ff00 is opaque green. Read with alpha last, the same
    // text would give a red of 1, which the next check rules out.
    QCOMPARE(engine->chromaKeyColor().green, 1.0f);
    QCOMPARE(engine->chromaKeyColor().red, 0.0f);
    QCOMPARE(engine->shadowOpacity(), 0.6f);
    QCOMPARE(engine->shadowRadius(), 0.02f);
    // From #ff336699 the red is 0x33 / 255 = 0.2 and the blue 0x99 / 255 = 0.6.
    QVERIFY(close(engine->shadowColor().red, 0x33 / 255.0) && close(engine->shadowColor().blue, 0x99 / 255.0));
    if (type != QLatin1String("TEXT")) {
        // A text keeps its own scale rule; the others take the stored scale.
        QCOMPARE(engine->scale().x, 1.5f);
        QCOMPARE(engine->scale().y, 0.5f);
    }
}

void TestEnginePropertyPush::borderCornerAndShadowRules_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<float>("border");
    QTest::addColumn<bool>("borderColored");
    QTest::addColumn<float>("corner");
    QTest::addColumn<QPointF>("shadowOffset");

    // Pure red makes the check simple: a red part of 1 in the engine means the colour was sent, 0
    // means it was held back.
    const QPair<QString, QString> red{"BorderColor", "#ffff0000"};
    // 12 / 1280 = 0.009375 and 64 / 1280 = 0.05. Dividing by the composition's 1920 would give
    // 0.00625 and fail.
    QTest::newRow("pixels of the reference width")
        << Properties{{"BorderWidth", "12"}, red, {"CornerRadius", "64"}} << 12.0f / 1280 << true << 0.05f
        << QPointF(0, 0);
    // The pixel values would give 0.009375 and 0.05; the fractions 0.02 and 0.03 must replace
    // them.
    QTest::newRow("fractions win over pixels")
        << Properties{{"BorderWidth", "12"}, {"BorderWidthFraction", "0.02"}, red, {"CornerRadius", "64"},
                      {"CornerRadiusFraction", "0.03"}}
        << 0.02f << true << 0.03f << QPointF(0, 0);
    // The map has a colour but no width, so the width is 0 and the engine's red must stay 0.
    QTest::newRow("no border: no colour, but the stroke values")
        << Properties{red, {"BorderStroke", "1"}, {"BorderStrokeTolerance", "20"}, {"BorderStrokeStrength", "40"}}
        << 0.0f << false << 0.0f << QPointF(0, 0);
    QTest::newRow("stroke values with a border")
        << Properties{{"BorderWidthFraction", "0.01"}, red, {"BorderStroke", "1"}, {"BorderStrokeTolerance", "20"},
                      {"BorderStrokeStrength", "40"}}
        << 0.01f << true << 0.0f << QPointF(0, 0);
    // A fraction counts as set because it is present, not because it differs from zero. Testing it
    // for zero would fall through to the pixels and give (0.05, -0.025).
    QTest::newRow("a shadow fraction of (0, 0) wins over pixels")
        << Properties{{"ShadowOffsetFraction", "{0,0}"}, {"ShadowPixelOffset", "{64,-32}"}, {"ShadowOffset", "{9,9}"}}
        << 0.0f << false << 0.0f << QPointF(0, 0);
    // Both axes are divided by the width: 64 / 1280 = 0.05 and -32 / 1280 = -0.025. The pixel
    // offset also wins over the plain one of (9, 9).
    QTest::newRow("shadow pixels of the reference width")
        << Properties{{"ShadowPixelOffset", "{64,-32}"}, {"ShadowOffset", "{9,9}"}} << 0.0f << false << 0.0f
        << QPointF(0.05, -0.025);
    QTest::newRow("the plain shadow offset unchanged")
        << Properties{{"ShadowOffset", "{0.01,0.02}"}} << 0.0f << false << 0.0f << QPointF(0.01, 0.02);
}

void TestEnginePropertyPush::borderCornerAndShadowRules()
{
    QFETCH(Properties, properties);
    QFETCH(float, border);
    QFETCH(bool, borderColored);
    QFETCH(float, corner);
    QFETCH(QPointF, shadowOffset);
    std::unique_ptr<Segment> segment = make(QStringLiteral("IMAGE"), mapOf(QStringLiteral("IMAGE"), properties));
    push(segment.get());
    AVLayerSegment *engine = layer(segment->serial());
    QVERIFY(engine);
    // The tolerance is tighter than the default because these fractions are small, with expected
    // values between 0 and 0.05.
    QVERIFY(close(engine->borderWidth(), border, 1e-7));
    QCOMPARE(engine->borderColor().red, borderColored ? 1.0f : 0.0f);
    QVERIFY(close(engine->cornerRadius(), corner, 1e-7));
    QVERIFY(close(engine->shadowOffset().x, shadowOffset.x()));
    QVERIFY(close(engine->shadowOffset().y, shadowOffset.y()));
    // The stroke values go whatever the width, as stored (or their defaults).
    QCOMPARE(engine->borderStroke(), segment->borderStroke());
    QCOMPARE(engine->borderStrokeTolerance(), segment->borderStrokeTolerance());
    QCOMPARE(engine->borderStrokeStrength(), segment->borderStrokeStrength());
}

void TestEnginePropertyPush::aTitleGetsItsTextLook()
{
    // The font size was chosen for a 1280 wide video. Scaled to this composition it is 48 * 1920 /
    // 1280 = 72, and 72 / 1920 = 0.0375 is again 48 / 1280. The border of 12 and corner of 64 are
    // the same as in the picture rules, where they become fractions, so a title wrongly treated
    // that way shows.
    const Properties look = {{"Text", "Title"},         {"FontSize", "48"},          {"VideoSize", "{1280,720}"},
                             {"Color", "#ff102030"},    {"FontName", "DejaVu Sans"}, {"FontStyle", "Bold"},
                             {"Alignment", "2"},        {"BackColor", "#80ff8000"},  {"BackInset", "0.05"},
                             {"BackCorner", "0.5"},     {"BorderWidth", "12"},       {"BorderColor", "#ff0000ff"},
                             {"CornerRadius", "64"}};
    std::unique_ptr<Segment> segment = make(QStringLiteral("TEXT"), mapOf(QStringLiteral("TEXT"), look));
    push(segment.get());
    // Two casts in a row: a missing object, one that is no layer and a layer that is no text all
    // end as null.
    auto *text = dynamic_cast<AVTextSegment *>(layer(segment->serial()));
    QVERIFY(text);
    // 48 pixels chosen at 1280 are 72 at 1920, sent as a fraction of the width.
    QVERIFY(close(text->fontSize(), 72.0 / kWidth));
    QVERIFY(close(text->textColor().red, 0x10 / 255.0) && close(text->textColor().blue, 0x30 / 255.0));
    QCOMPARE(text->textColor().alpha, 1.0f);
    QCOMPARE(QString::fromStdString(text->fontFamily()), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QString::fromStdString(text->fontStyleName()), QStringLiteral("Bold"));
    QCOMPARE(text->alignment(), 2);
    // The band keeps its own alpha.
    QCOMPARE(text->backColor().red, 1.0f);
    QVERIFY(close(text->backColor().green, 0x80 / 255.0));
    // 0x80 / 255 is about 0.502. The tolerance of 0.005 is slightly more than one step of an 8 bit
    // channel, 1 / 255, so 0.5 passes too.
    QVERIFY(close(text->backColor().alpha, 0x80 / 255.0, 0.005));
    QCOMPARE(text->backInset(), 0.05f);
    QCOMPARE(text->backCornerRadius(), 0.5f);
    // A title's outline is sent as stored, and it gets no corner radius.
    QCOMPARE(text->outlineWidth(), 12.0f);
    QCOMPARE(text->outlineColor().blue, 1.0f);
    QCOMPARE(text->cornerRadius(), 0.0f);
}

void TestEnginePropertyPush::volumeAndPitchReachOnlyTheSoundObjects()
{
    const Properties values = {{"UserVolume", "0.5"}, {"Pitch", "1.5"}};
    std::unique_ptr<Segment> movie = make(QStringLiteral("MOVIE"), mapOf(QStringLiteral("MOVIE"), values));
    push(movie.get());
    QVERIFY(movie->avId2() != 0);
    QVERIFY(layer(movie->serial()));
    // The object under the serial is a layer and no sound object, so the values checked below can
    // only have arrived through avId2.
    QVERIFY(!sound(movie->serial()));
    AVAudioSegment *movieSound = sound(movie->avId2());
    QVERIFY(movieSound);
    QCOMPARE(movieSound->volume(), 0.5f);
    QCOMPARE(movieSound->pitch(), 1.5);

    for (const char *type : {"MUSIC", "VOICE"}) {
        std::unique_ptr<Segment> segment = make(QString::fromLatin1(type), mapOf(QString::fromLatin1(type), values));
        push(segment.get());
        AVAudioSegment *engine = sound(segment->serial());
        // The type is the failure message, because both kinds run through one loop without data
        // rows of their own.
        QVERIFY2(engine, type);
        QCOMPARE(engine->volume(), 0.5f);
        QCOMPARE(engine->pitch(), 1.5);
    }
}

void TestEnginePropertyPush::keyframeSpansEqualTheModels()
{
    std::unique_ptr<SegmentPropertyMap> map = mapOf(QStringLiteral("MOVIE"), {});
    // The first span moves transparency, position and volume, the second only rotation and hue.
    // Each therefore leaves out properties that the checks below still expect to find in the
    // engine's set.
    addSpan(map.get(), 0.0f, 0.25f, 1, {{"UserTransparency", "0"}, {"UserTranslation", "{0,0}"}, {"UserVolume", "1"}},
            {{"UserTransparency", "1"}, {"UserTranslation", "{0.5,0.25}"}, {"UserVolume", "0"}});
    addSpan(map.get(), 0.5f, 0.5f, 14, {{"UserRotation", "0"}, {"ClrHue", "-30"}},
            {{"UserRotation", "3.1415927"}, {"ClrHue", "30"}});
    std::unique_ptr<Segment> movie = make(QStringLiteral("MOVIE"), std::move(map));
    // Spans of an earlier push go: the push replaces them on both objects.
    for (int id : {movie->serial(), movie->avId2()})
        AVEngine_AddSegmentTransition(&m_engine, id, 9, 1, 0, 1);
    push(movie.get());
    // The second push must replace what the first one wrote. If it appended, the id lists below
    // would not be exactly 1 and 2.
    push(movie.get());

    AVLayerSegment *picture = layer(movie->serial());
    AVAudioSegment *audio = sound(movie->avId2());
    QVERIFY(picture && audio);
    // The outer parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as a separator of macro arguments.
    QCOMPARE(picture->transitionSetIds(), (std::vector<int>{1, 2}));
    QCOMPARE(audio->transitionSetIds(), (std::vector<int>{1, 2}));
    for (int id = 1; id <= 2; ++id) {
        // A set that was found has to be handed back with releaseTransitionSet. QVERIFY and
        // QCOMPARE leave the function on failure, so the values are first copied into locals, then
        // the set is released, and only then are they checked.
        AVTransitionSet *set = picture->findTransitionSet(id);
        QVERIFY(set);
        const double start = set->start(), duration = set->duration();
        const int easing = set->easing();
        AVTransition *translation = set->transition(AVTransitionSlot_Position);
        AVTransition *rotation = set->transition(AVTransitionSlot_Rotation);
        AVTransition *hue = set->effectTransition(5);
        // The -1 stands in for a missing transition, so that reading does not crash and the
        // release still happens; the QVERIFY further down then reports it. After the release the
        // transition pointers are only tested for null.
        const float translationEnd[2] = {translation ? translation->endX() : -1, translation ? translation->endY() : -1};
        const float rotationEnd = rotation ? rotation->endX() : -1;
        const float hueBegin = hue ? hue->beginX() : 0;
        picture->releaseTransitionSet(set);
        // The engine keeps start and duration as fractions of the segment's length, hence the
        // division by the model's duration.
        QVERIFY(close(start, movie->transitionStart(id) / movie->duration()));
        QVERIFY(close(duration, movie->transitionDuration(id) / movie->duration()));
        // The model's easing number is not compared directly; it passes through the conversion to
        // the engine's code first.
        QCOMPARE(easing, AVEasing_EngineCode(movie->transitionEasingFunction(id)));
        // All three must exist in both sets, even though the first span names no rotation or hue
        // and the second no position.
        QVERIFY(translation && rotation && hue);
        if (id == 1) {
            QCOMPARE(translationEnd[0], 0.5f);
            QCOMPARE(translationEnd[1], 0.25f);
        } else {
            // Keyframe angles are converted to degrees like the static ones, so 3.1415927 ends as
            // 180, while the hue of -30 goes through unchanged.
            QVERIFY(close(rotationEnd, 180.0, 1e-4));
            QCOMPARE(hueBegin, -30.0f);
        }
        // The sound object animates its volume only.
        AVTransitionSet *soundSet = audio->findTransitionSet(id);
        QVERIFY(soundSet);
        AVTransition *volume = soundSet->transition(AVTransitionSlot_Volume);
        // Asked before the release, since the set must not be used afterwards. The position slot
        // stands for the picture properties here.
        const bool onlyVolume = !soundSet->transition(AVTransitionSlot_Position);
        const float volumeEnd = volume ? volume->endX() : -1;
        audio->releaseTransitionSet(soundSet);
        QVERIFY(volume && onlyVolume);
        // The first span fades the volume to 0. The second has no UserVolume in its states, and
        // neither has the segment; the expected end is then 1.
        QCOMPARE(volumeEnd, id == 1 ? 0.0f : 1.0f);
    }

    // Without spans in the model the engine's go too.
    std::unique_ptr<Segment> still = make(QStringLiteral("IMAGE"), mapOf(QStringLiteral("IMAGE"), {}));
    // Set 3 is put in by hand, so the empty list after the push proves a removal and not just that
    // nothing was added.
    AVEngine_AddSegmentTransition(&m_engine, still->serial(), 3, 1, 0, 1);
    push(still.get());
    QVERIFY(layer(still->serial())->transitionSetIds().empty());
}

void TestEnginePropertyPush::spansWaitForARunningSplit()
{
    std::unique_ptr<SegmentPropertyMap> map = mapOf(QStringLiteral("IMAGE"), {{"UserTransparency", "0.5"}});
    addSpan(map.get(), 0.0f, 0.5f, 1, {}, {});
    std::unique_ptr<Segment> segment = make(QStringLiteral("IMAGE"), std::move(map));
    // Id 7 marks the old state: the model's single span arrives as 1, so the id alone tells
    // whether the spans were replaced.
    AVEngine_AddSegmentTransition(&m_engine, segment->serial(), 7, 1, 0, 1);

    // Flag and lock are both set before the thread starts; otherwise the push could get past the
    // split check before the lock is taken.
    m_splitInProgress = true;
    m_splitLock.lock();
    std::atomic<bool> done{false};
    std::thread pool([&] {
        push(segment.get());
        done = true;
    });
    // This gives the other thread time to send the look and reach the lock. The checks that follow
    // look at the state in which it waits.
    QTest::qWait(200);
    // The look is in already; the spans are not touched while the split holds its lock.
    QCOMPARE(layer(segment->serial())->transparency(), 0.5f);
    QCOMPARE(layer(segment->serial())->transitionSetIds(), std::vector<int>{7});
    // The push has not returned, so it is waiting and has not simply skipped the spans.
    QVERIFY(!done);
    m_splitLock.unlock();
    // Joining first makes sure the push has finished before the flag is cleared and the final
    // spans are read.
    pool.join();
    m_splitInProgress = false;
    QCOMPARE(layer(segment->serial())->transitionSetIds(), std::vector<int>{1});
}

void TestEnginePropertyPush::halfTransparencyHalvesARenderedRed()
{
    AVGlOffscreenOwner owner;
    if (!owner.initialize())
        QSKIP("no OpenGL ES 3.0 context");
    // The background is opaque black, so the red in the frame comes from the picture alone.
    AVComposition composition(64, 36, 44100, 2);
    composition.setBackgroundColor(AVColor{0, 0, 0, 1});
    AVImageLoader loader;
    AVEngine engine;
    AVEngine_Init(&engine, &composition, &loader, nullptr);
    owner.attach(&composition);

    const QByteArray red = KlzTest::fixturePath(QStringLiteral("still_red.png")).toUtf8();
    QVector<int> reds;
    for (const char *transparency : {"0", "0.5"}) {
        std::unique_ptr<Segment> segment(
            createSegment(mapOf(QStringLiteral("IMAGE"), {{"UserTransparency", QString::fromLatin1(transparency)}}),
                          nullptr));
        AVEngine_AddImageSegment(&engine, segment->serial(), red.constData(), false, 0, 4);
        // No lock is passed here; the split flag beside it is false at this point.
        EnginePropertyPush(&engine).pushSegment(segment.get(), nullptr, m_splitInProgress);
        // Time 1.0 lies inside the picture's range of 0 to 4.
        const QImage frame = owner.renderFrame(1.0);
        QVERIFY(!frame.isNull());
        // (32, 18) is the middle of the 64 by 36 frame, away from the picture's edges.
        reds << qRed(frame.pixel(32, 18));
        // The opaque picture has to go before the next round. Left below the half transparent one,
        // it would keep the pixel at full red.
        AVEngine_RemoveSegment(&engine, segment->serial());
    }
    // The composition is declared after the owner and so is destroyed first; detaching it here
    // keeps the owner from holding a dead pointer. The colour checks come after this cleanup,
    // since a failing one leaves the function.
    owner.attach(nullptr);
    loader.stop(true);
    QCOMPARE(reds[0], 255);
    // Half of 255 is 127.5, so 126 to 130 is accepted to allow for rounding in the blend. The
    // message shows the value that was read.
    QVERIFY2(qAbs(reds[1] - 128) <= 2, qPrintable(QString::number(reds[1])));
}

// The Q_OBJECT class is declared in a .cpp, so its moc output must be included below for the test
// slots to be found and linked.
KLZ_TEST_MAIN(TestEnginePropertyPush)
#include "tst_enginepropertypush.moc"
