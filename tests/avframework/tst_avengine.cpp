// The engine facade's segment, property, keyframe and media functions, on a composition without drawing.
#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/avengine.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/composition/avsegmentproperty.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/segments/avvideosegment.h"
#include "avframework/platform/avengineowner.h"
#include "tests/avframework/support/testsegments.h"
#include "tests/avframework/support/testthreads.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;

// MissingId is never given to a segment, so the tests use it wherever a lookup has to fail.
enum Id { LayerId = 1, SoundId = 2, TextId = 3, MissingId = 99 };

// Polls the condition on the calling thread, sleeping 2 ms between tries. The condition is tested
// before the clock, so one that already holds returns true at once, even with a timeout of 0.
// False means that the time ran out.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// A composition with a layer, a sound and a text segment, reached through an engine record.
struct Engine {
    Engine() : composition(320, 180, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount)
    {
        // The record has to be initialised with the composition before AVEngine_AddTextSegment,
        // which reaches the composition through it. The layer and the sound bypass the engine and
        // go straight into the composition.
        AVEngine_Init(&engine, &composition, &loader, nullptr);
        layer = new TestLayer(0.0, 4.0);
        sound = new TestSound(0.0, 4.0);
        composition.addSegment(layer, LayerId);
        composition.addSegment(sound, SoundId);
        AVEngine_AddTextSegment(&engine, TextId, "Title", 0.0, 4.0);
        // The cast gives null when the segment is absent or of another kind, so a test that relies
        // on the text should verify this pointer first.
        text = dynamic_cast<AVTextSegment *>(composition.findSegment(TextId));
    }
    // The body runs before any member is destroyed, so the loader is stopped while the composition
    // and the engine record still exist.
    ~Engine() { loader.stop(true); }

    // Declaration order matters: members are destroyed in reverse, so the engine record goes
    // first, then the composition, and the loader last. The record was initialised with the
    // addresses of the other two.
    AVImageLoader loader;
    AVComposition composition;
    AVEngine engine;
    TestLayer *layer = nullptr;
    TestSound *sound = nullptr;
    AVTextSegment *text = nullptr;
};

// What a property row reads back: the value as the segment stores it.
double readBack(Engine &e, const QString &what)
{
    // Current values are the set values once evaluated.
    e.layer->updateAtTime(1.0, 0, 0);
    // The evaluation above is made on the layer alone; the sound and text values further down are
    // read as they were set.
    if (what == "rotation")
        return e.layer->currentRotation();
    if (what == "rotationX")
        return e.layer->currentRotationX();
    if (what == "transparency")
        return e.layer->currentTransparency();
    // What follows the six letters of "effect" is the colour index, so "effect8" reads entry 8.
    if (what.startsWith("effect"))
        return e.layer->currentEffectColor(what.mid(6).toInt());
    // Switches are read as 1 or 0, so that one column of doubles can hold the expected value of
    // any row.
    if (what == "chromaKey")
        return e.layer->chromaKeyEnabled() ? 1 : 0;
    if (what == "chromaKeySensitivity")
        return e.layer->chromaKeySensitivity();
    if (what == "borderStroke")
        return e.layer->borderStroke() ? 1 : 0;
    if (what == "strokeTolerance")
        return e.layer->borderStrokeTolerance();
    if (what == "perspective")
        return e.layer->perspectiveEnabled() ? 1 : 0;
    if (what == "borderColorAlpha")
        return e.layer->borderColor().alpha;
    if (what == "volume")
        return e.sound->volume();
    if (what == "pitch")
        return e.sound->pitch();
    if (what == "textSize")
        return e.text->fontSize();
    if (what == "textColorGreen")
        return e.text->textColor().green;
    if (what == "textColorAlpha")
        return e.text->textColor().alpha;
    if (what == "alignment")
        return e.text->alignment();
    if (what == "backColorAlpha")
        return e.text->backColor().alpha;
    if (what == "backInset")
        return e.text->backInset();
    if (what == "backCornerRadius")
        return e.text->backCornerRadius();
    // Ends the test program, so a misspelt name in a data row cannot pass as an unchanged value.
    // It also does not return, which is why no value follows it.
    qFatal("no read-back named %s", qPrintable(what));
}

// Answers null to every request and, despite its name, counts nothing. Two instances differ by
// address only, which is all that the test of the current owner compares.
class CountingOwner : public AVEngineOwner
{
public:
    AVGlUser *renderGlUser() override { return nullptr; }
    AVGlUser *exporterGlUser() override { return nullptr; }
    AVComposition *composition() override { return nullptr; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    uint8_t *loadSegmentImage(int, uint32_t, int, int, int *, int *) override { return nullptr; }
};

} // namespace

// Tests that need a composition build a fresh Engine, so an edit made for one data row cannot
// reach the next. A slot ending in _data fills the table for the slot of the same name, which Qt
// Test then runs once per row.
class TestAVEngine : public QObject
{
    Q_OBJECT

private slots:
    void propertyCodesConvertAndStayWithTheirKind_data();
    void propertyCodesConvertAndStayWithTheirKind();
    void easingValuesMapToEngineCurves_data();
    void easingValuesMapToEngineCurves();
    void transitionEditsReachTheSetAndReleaseTheSegment_data();
    void transitionEditsReachTheSetAndReleaseTheSegment();
    void unknownIdsChangeNothingAndAnswerNothing();
    void currentEngineCarriesItsOwner();
    void trimSettersReachAudioAndBothVideoKinds();
    void trimStartAloneTrimsToTheEndOfTheMedia_data();
    void trimStartAloneTrimsToTheEndOfTheMedia();
    void mediaQueriesAnswerOnlyForTheirKind();
    void removingALoadingVideoDoesNotHang();
};

// A row that applies names the value to read and what it must become. A row that does not apply
// names a witness value that must stay as it was, and its expected column is not looked at.
void TestAVEngine::propertyCodesConvertAndStayWithTheirKind_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QString>("readBack");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<double>("expected"); // when it applies

    // Rounding pi / 2 to float costs about 0.0000025 degrees after the conversion, far inside the
    // 0.0001 that the test allows.
    const float halfPi = float(kPi / 2);
    QTest::newRow("rotation in radians stored in degrees") << int(LayerId) << 4 << QVector<float>{halfPi}
                                                           << "rotation" << true << 90.0;
    QTest::newRow("rotation about X") << int(LayerId) << 5 << QVector<float>{float(-kPi)} << "rotationX" << true
                                      << -180.0;
    QTest::newRow("transparency clamped") << int(LayerId) << 1 << QVector<float>{1.5f} << "transparency" << true
                                          << 1.0;
    // The fraction separates truncation from rounding: 49.9 has to give 49, where rounding would
    // give 50.
    QTest::newRow("effect 49.9 truncated") << int(LayerId) << 20 << QVector<float>{49.9f} << "effect0" << true
                                           << 49.0;
    // The negative twin rules out rounding down, which would turn -49.9 into -50 instead of -49.
    QTest::newRow("effect -49.9 truncated toward zero") << int(LayerId) << 20 << QVector<float>{-49.9f} << "effect0"
                                                        << true << -49.0;
    // With code 20 read back as entry 0, code 28 is entry 28 - 20 = 8. Code 29 further down must
    // already be refused.
    QTest::newRow("last effect code is blue") << int(LayerId) << 28 << QVector<float>{-12.7f} << "effect8" << true
                                              << -12.0;
    // This row and the next fix the rule from both sides: the value is cut to a whole number and
    // only 1 means on. So 1.9 becomes 1 and switches the key on, while 2.0 becomes 2 and switches
    // it off.
    QTest::newRow("chroma key on at 1.9") << int(LayerId) << 50 << QVector<float>{1.9f} << "chromaKey" << true << 1.0;
    QTest::newRow("chroma key off at 2.0") << int(LayerId) << 50 << QVector<float>{2.0f} << "chromaKey" << true
                                           << 0.0;
    QTest::newRow("chroma key sensitivity truncated") << int(LayerId) << 51 << QVector<float>{37.8f}
                                                      << "chromaKeySensitivity" << true << 37.0;
    QTest::newRow("border stroke off below 1") << int(LayerId) << 40 << QVector<float>{0.99f} << "borderStroke"
                                               << true << 0.0;
    QTest::newRow("stroke tolerance truncated") << int(LayerId) << 41 << QVector<float>{12.9f} << "strokeTolerance"
                                                << true << 12.0;
    QTest::newRow("perspective on") << int(LayerId) << 70 << QVector<float>{1.0f} << "perspective" << true << 1.0;
    // The fourth value passed is 0, yet the alpha read back must be 1: this code ignores the alpha
    // it is given. Text colour, code 17, behaves the same way.
    QTest::newRow("border colour is opaque") << int(LayerId) << 11 << QVector<float>{0.1f, 0.2f, 0.3f, 0.0f}
                                             << "borderColorAlpha" << true << 1.0;
    // A picture layer has no volume to read, so its transparency serves as the witness that
    // nothing else was changed by mistake.
    QTest::newRow("volume on a picture layer") << int(LayerId) << 15 << QVector<float>{0.3f} << "transparency"
                                               << false << 0.0;
    QTest::newRow("text size on a picture layer") << int(LayerId) << 16 << QVector<float>{0.3f} << "transparency"
                                                  << false << 0.0;
    QTest::newRow("font name code has its own function") << int(TextId) << 18 << QVector<float>{1.0f} << "textSize"
                                                         << false << 0.0;
    QTest::newRow("code outside the table") << int(LayerId) << 29 << QVector<float>{1.0f} << "effect9" << false
                                            << 0.0;
    QTest::newRow("transparency on a sound") << int(SoundId) << 1 << QVector<float>{0.5f} << "volume" << false
                                             << 0.0;
    // The expected value is written as double(0.3f) because the setter takes floats, and 0.3f
    // widened to double is not exactly 0.3.
    QTest::newRow("volume on a sound") << int(SoundId) << 15 << QVector<float>{0.3f} << "volume" << true
                                       << double(0.3f);
    QTest::newRow("pitch on a sound") << int(SoundId) << 65 << QVector<float>{1.5f} << "pitch" << true << 1.5;
    QTest::newRow("text size") << int(TextId) << 16 << QVector<float>{0.2f} << "textSize" << true << double(0.2f);
    QTest::newRow("text colour is opaque") << int(TextId) << 17 << QVector<float>{0.1f, 0.6f, 0.3f, 0.0f}
                                           << "textColorAlpha" << true << 1.0;
    QTest::newRow("text colour green") << int(TextId) << 17 << QVector<float>{0.1f, 0.6f, 0.3f, 0.0f}
                                       << "textColorGreen" << true << double(0.6f);
    QTest::newRow("alignment truncated") << int(TextId) << 19 << QVector<float>{2.7f} << "alignment" << true << 2.0;
    // Unlike codes 11 and 17, the band colour takes its fourth value as alpha, so 0.4 has to come
    // back instead of 1.
    QTest::newRow("band colour keeps its alpha") << int(TextId) << 30 << QVector<float>{0.1f, 0.2f, 0.3f, 0.4f}
                                                 << "backColorAlpha" << true << double(0.4f);
    QTest::newRow("band inset") << int(TextId) << 31 << QVector<float>{0.05f} << "backInset" << true << double(0.05f);
    QTest::newRow("band corner radius") << int(TextId) << 32 << QVector<float>{0.5f} << "backCornerRadius" << true
                                        << 0.5;
    QTest::newRow("band colour on a sound") << int(SoundId) << 30 << QVector<float>{1, 1, 1, 1} << "volume" << false
                                            << 0.0;
    QTest::newRow("unknown segment") << int(MissingId) << 1 << QVector<float>{0.5f} << "transparency" << false
                                     << 0.0;
}

// Reads the named value, sets the property and reads again. An applied row must return 1 and land
// within 0.0001 of the expected number; a refused one must return 0 and leave the value equal to
// the first reading.
void TestAVEngine::propertyCodesConvertAndStayWithTheirKind()
{
    QFETCH(int, id);
    QFETCH(int, property);
    QFETCH(QVector<float>, values);
    QFETCH(QString, readBack);
    QFETCH(bool, applies);
    QFETCH(double, expected);
    Engine e;
    QVERIFY(e.text);
    // The setter takes four floats, so shorter rows are padded with zeros: a row holding only 0.5
    // is sent as 0.5, 0, 0, 0.
    values.resize(4);
    // The leading :: is needed because the fetched column named readBack hides the function of
    // that name inside this slot.
    const double before = ::readBack(e, readBack);
    QCOMPARE(AVEngine_SetSegmentProperty(&e.engine, id, property, values[0], values[1], values[2], values[3]),
             applies ? 1 : 0);
    const double after = ::readBack(e, readBack);
    if (applies)
        QVERIFY2(std::fabs(after - expected) < 1e-4, qPrintable(QString::number(after)));
    else
        QCOMPARE(after, before);
}

// The values 1 to 16 are the known curves, and the table tries both neighbours of that range. 0,
// -1 and 17 must all fall back to engine code 6, the same code that value 4 asks for.
void TestAVEngine::easingValuesMapToEngineCurves_data()
{
    QTest::addColumn<int>("easing");
    QTest::addColumn<int>("engineCode");
    QTest::newRow("unknown") << 0 << 6;
    QTest::newRow("linear") << 1 << 0;
    QTest::newRow("cubic in") << 2 << 4;
    QTest::newRow("smooth in-out") << 4 << 6;
    QTest::newRow("circular in") << 5 << 16;
    QTest::newRow("back in") << 8 << 25;
    QTest::newRow("elastic in") << 11 << 22;
    QTest::newRow("in-out bounce") << 16 << 30;
    QTest::newRow("past the last") << 17 << 6;
    QTest::newRow("negative") << -1 << 6;
}

// Checks the mapping on both ways in: the easing given when a set is added, and the one given
// later to an existing set.
void TestAVEngine::easingValuesMapToEngineCurves()
{
    QFETCH(int, easing);
    QFETCH(int, engineCode);
    Engine e;
    QCOMPARE(AVEngine_AddSegmentTransition(&e.engine, LayerId, 7, easing, 0.25f, 0.5f), 1);
    AVTransitionSet *set = e.layer->findTransitionSet(7);
    QVERIFY(set);
    QCOMPARE(set->easing(), engineCode);
    // A set obtained with findTransitionSet is handed back with releaseTransitionSet once it has
    // been read. Keep the two paired, and do not use the pointer after the release.
    e.layer->releaseTransitionSet(set);

    // Changing the curve maps the same way.
    AVEngine_AddSegmentTransition(&e.engine, LayerId, 8, 1, 0.0f, 1.0f);
    // Set 8 was added with easing 1, which is engine code 0. In every row except the linear one, a
    // setter that did nothing would therefore leave a wrong code and be noticed.
    QCOMPARE(AVEngine_SetSegmentTransitionEasingType(&e.engine, LayerId, 8, easing), 1);
    set = e.layer->findTransitionSet(8);
    QVERIFY(set);
    QCOMPARE(set->easing(), engineCode);
    e.layer->releaseTransitionSet(set);
}

// The result column is the expected return value. For property edits it also tells whether set 5
// must hold a transition afterwards.
void TestAVEngine::transitionEditsReachTheSetAndReleaseTheSegment_data()
{
    QTest::addColumn<int>("segmentId");
    QTest::addColumn<int>("setId");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("result");
    // Set 5 exists on every segment; set 6 on none.
    QTest::newRow("start of a missing set") << int(LayerId) << 6 << "start" << 0;
    QTest::newRow("duration of a missing set") << int(LayerId) << 6 << "duration" << 0;
    QTest::newRow("easing of a missing set") << int(LayerId) << 6 << "easing" << 0;
    QTest::newRow("property of a missing set") << int(LayerId) << 6 << "position" << 0;
    QTest::newRow("volume of a missing set on a sound") << int(SoundId) << 6 << "volume" << 0;
    QTest::newRow("volume on a layer's set is ignored") << int(LayerId) << 5 << "volume" << 0;
    QTest::newRow("position on a sound's set is ignored") << int(SoundId) << 5 << "position" << 0;
    // Code 16 is accepted by AVEngine_SetSegmentProperty on this same text segment, but it must be
    // refused as a transition.
    QTest::newRow("text size is not animated") << int(TextId) << 5 << "textSize" << 0;
    QTest::newRow("position of a layer's set") << int(LayerId) << 5 << "position" << 1;
    QTest::newRow("rotation of a text's set") << int(TextId) << 5 << "rotation" << 1;
    QTest::newRow("volume of a sound's set") << int(SoundId) << 5 << "volume" << 1;
    QTest::newRow("start of a set") << int(LayerId) << 5 << "start" << 1;
}

// Makes one edit through the engine, then checks three things: the answer, that another thread can
// still take the segment's set, and that set 5 changed exactly when the edit was accepted.
void TestAVEngine::transitionEditsReachTheSetAndReleaseTheSegment()
{
    QFETCH(int, segmentId);
    QFETCH(int, setId);
    QFETCH(QString, edit);
    QFETCH(int, result);
    Engine e;
    // Set 5 begins as a linear curve with start 0 and duration 1 and no property in it. The checks
    // at the end compare against this state.
    for (int id : {int(LayerId), int(SoundId), int(TextId)})
        QCOMPARE(AVEngine_AddSegmentTransition(&e.engine, id, 5, 1, 0.0f, 1.0f), 1);
    AVEngine *engine = &e.engine;
    // -1 is neither of the two expected answers, so an edit name that matches no branch below
    // fails the comparison.
    int answer = -1;
    if (edit == "start")
        answer = AVEngine_SetSegmentTransitionStart(engine, segmentId, setId, 0.25f);
    else if (edit == "duration")
        answer = AVEngine_SetSegmentTransitionDuration(engine, segmentId, setId, 0.25f);
    else if (edit == "easing")
        answer = AVEngine_SetSegmentTransitionEasingType(engine, segmentId, setId, 3);
    else if (edit == "position")
        answer = AVEngine_SetSegmentTransitionProperty(engine, segmentId, setId, 1, 2, 0.5f, 0.25f);
    else if (edit == "rotation")
        answer = AVEngine_SetSegmentTransitionProperty(engine, segmentId, setId, 0, 4, float(kPi), 0.0f);
    else if (edit == "volume")
        answer = AVEngine_SetSegmentTransitionProperty(engine, segmentId, setId, 1, 15, 0.5f, 0.0f);
    else if (edit == "textSize")
        answer = AVEngine_SetSegmentTransitionProperty(engine, segmentId, setId, 1, 16, 0.5f, 0.0f);
    QCOMPARE(answer, result);

    // Whatever happened, the segment is not left locked: another thread can take its set at once.
    AVSegment *segment = e.composition.findSegment(segmentId);
    // Carries the outcome out of the lambda. QVERIFY returns from the function it stands in, so
    // the check is made after runWithin has come back.
    bool found = false;
    // The 2000 limit turns a set that was never released into a failed check instead of a test
    // that waits forever.
    QVERIFY(runWithin(2000, [&] {
        AVTransitionSet *set = segment->findTransitionSet(5);
        found = set != nullptr;
        segment->releaseTransitionSet(set);
    }));
    QVERIFY(found);

    // Set 5 is inspected even when the edit was aimed at set 6, which shows that an edit to a
    // missing set does not land in its neighbour.
    AVTransitionSet *set = segment->findTransitionSet(5);
    const bool animated = set->transition(AVTransitionSlot_Position) || set->transition(AVTransitionSlot_Rotation) ||
                          set->transition(AVTransitionSlot_Volume);
    // Start and the slots are copied into locals first, because the set must not be read once it
    // has been released.
    const double start = set->start();
    segment->releaseTransitionSet(set);
    // A refused start edit must leave the 0.0 that the set was added with. The other branch
    // expects a filled slot whenever the result is 1. Duration and easing fill no slot and appear
    // here only with the missing set, so a successful row for either would need a branch of its
    // own.
    if (edit == "start")
        QCOMPARE(start, result ? 0.25 : 0.0);
    else
        QCOMPARE(animated, result == 1);
}

// Goes through the engine functions with an id that finds no segment, then with segments of the
// wrong kind. Functions that return something must answer 0, false or null; for those that return
// nothing, the segments that do exist are checked for changes.
void TestAVEngine::unknownIdsChangeNothingAndAnswerNothing()
{
    Engine e;
    AVEngine *engine = &e.engine;
    QVERIFY(!AVEngine_RemoveSegment(engine, MissingId));
    QVERIFY(!AVEngine_IsSegmentLoading(engine, MissingId));
    QCOMPARE(AVEngine_AddSegmentTransition(engine, MissingId, 1, 1, 0, 1), 0);
    QCOMPARE(AVEngine_RemoveSegmentTransition(engine, MissingId, 1), 0);
    QCOMPARE(AVEngine_RemoveAllSegmentTransitions(engine, MissingId), 0);
    QCOMPARE(AVEngine_ChangeSegmentTransitionId(engine, MissingId, 1, 2), 0);
    AVEngine_SetSegmentRangeStart(engine, MissingId, 3.0f);
    AVEngine_SetSegmentEnabled(engine, MissingId, false);
    AVEngine_SetText(engine, MissingId, "x");
    AVEngine_SetTextFontNameStyle(engine, MissingId, "Sans", "Bold");
    AVEngine_SetSegmentTrimStart(engine, MissingId, 1.0f);
    QCOMPARE(AVEngine_GetVideoThumbnailCount(engine, MissingId), 0);
    QVERIFY(!AVEngine_GetVideoThumbnail(engine, MissingId, 0));
    QCOMPARE(AVEngine_GetVideoDuration(engine, MissingId), 0.0f);
    QCOMPARE(AVEngine_GetSoundDuration(engine, MissingId), 0.0f);
    // A null string is asked for, which Qt distinguishes from an empty one: "no title known" is
    // not the same as a title without letters.
    QVERIFY(AVEngine_GetSoundTitle(engine, MissingId).isNull());

    // Text functions on other kinds are ignored; the layer keeps its place.
    AVEngine_SetText(engine, LayerId, "x");
    AVEngine_SetTextFontNameStyle(engine, SoundId, "Sans", "Bold");
    // Both values would differ if the range start of 3 or the disabling sent to the missing id had
    // reached the layer instead.
    QCOMPARE(e.layer->rangeStart(), 0.0);
    QVERIFY(e.layer->isEnabled());
    QCOMPARE(e.text->text(), std::string("Title"));

    // The font names: a family of 128 bytes is refused whole, one of 127 is taken.
    AVEngine_SetTextFontNameStyle(engine, TextId, "Serif", "Italic");
    AVEngine_SetTextFontNameStyle(engine, TextId, std::string(128, 'a').c_str(), "Bold");
    QCOMPARE(e.text->fontFamily(), std::string("Serif"));
    // "Bold" would have fitted, but the style must still be Italic: family and style are taken
    // together or not at all.
    QCOMPARE(e.text->fontStyleName(), std::string("Italic"));
    AVEngine_SetTextFontNameStyle(engine, TextId, std::string(127, 'b').c_str(), "Bold");
    QCOMPARE(e.text->fontFamily(), std::string(127, 'b'));
    AVEngine_SetText(engine, TextId, "Second");
    QCOMPARE(e.text->text(), std::string("Second"));
}

void TestAVEngine::currentEngineCarriesItsOwner()
{
    CountingOwner owner;
    CountingOwner other;
    AVEngine engine;
    // The owner is attached before the engine becomes current, since making the engine current is
    // what makes its owner current too.
    AVEngine_SetOwner(&engine, &owner);
    QCOMPARE(AVEngine_GetOwner(&engine), &owner);
    AVEngine_SetCurrent(&engine);
    QCOMPARE(AVEngine_GetCurrent(), &engine);
    QCOMPARE(AVEngineOwner::current(), &owner);
    AVEngine_SetCurrent(nullptr);
    QVERIFY(!AVEngine_GetCurrent());
    QVERIFY(!AVEngineOwner::current());

    // Clearing the engine never unsets an owner that another part made current meanwhile.
    AVEngine_SetCurrent(&engine);
    AVEngineOwner::setCurrent(&other);
    // By now the current owner is no longer the one that belongs to this engine, so clearing the
    // engine has to leave it in place.
    AVEngine_SetCurrent(nullptr);
    QCOMPARE(AVEngineOwner::current(), &other);
    // Both owners live on this function's stack, so the global pointer must be cleared before they
    // go out of scope.
    AVEngineOwner::clearCurrent(&other);
}

// Sets trims on a software video, a hardware video and a sound through the same two engine
// functions, then reads them back from the concrete segment classes.
void TestAVEngine::trimSettersReachAudioAndBothVideoKinds()
{
    Engine e;
    AVEngine *engine = &e.engine;
    const QByteArray clip = KlzTest::fixturePath("clip_25fps_gop25.mp4").toUtf8();
    const QByteArray tone = KlzTest::fixturePath("tone_440_660_44100_stereo.wav").toUtf8();
    // The argument after the 0 selects the reader: 1 gives an AVVideoSegment, 0 an
    // AVHardwareVideoSegment. The casts further down depend on this.
    AVEngine_AddMovieSegment(engine, 10, clip.constData(), 0, 1, 0.0, 0.0, 0.0);
    AVEngine_AddMovieSegment(engine, 11, clip.constData(), 0, 0, 0.0, 0.0, 0.0);
    AVEngine_AddAudioSegment(engine, 12, tone.constData(), 0.0, 0.0, 0.0);
    // The trims are set only after loading has ended. A segment added without a trim length gets
    // one from its media, so the wait makes sure that the values read below come from the setters.
    QVERIFY(waitFor([&] {
        return !AVEngine_IsSegmentLoading(engine, 10) && !AVEngine_IsSegmentLoading(engine, 11) &&
               !AVEngine_IsSegmentLoading(engine, 12);
    }));
    for (int id : {10, 11, 12}) {
        // The length goes in first and must survive the start that follows: it is still 1.5 after
        // the start moves to 0.5.
        AVEngine_SetSegmentTrimDuration(engine, id, 1.5f);
        AVEngine_SetSegmentTrimStart(engine, id, 0.5f);
    }
    auto *software = dynamic_cast<AVVideoSegment *>(e.composition.findSegment(10));
    auto *hardware = dynamic_cast<AVHardwareVideoSegment *>(e.composition.findSegment(11));
    auto *audio = dynamic_cast<AVAudioSegment *>(e.composition.findSegment(12));
    // Null from any cast means a missing segment or one of the wrong class, so this also confirms
    // which class each add call produced.
    QVERIFY(software && hardware && audio);
    QCOMPARE(software->trimDuration(), 1.5);
    QCOMPARE(software->trimStart(), 0.5);
    QCOMPARE(hardware->trimDuration(), 1.5);
    QCOMPARE(hardware->trimStart(), 0.5);
    QCOMPARE(audio->trimDuration(), 1.5);
    QCOMPARE(audio->trimStart(), 0.5);
    // A trim start past the clip's media end is held at the end of the trimmed part.
    AVEngine_SetSegmentTrimStart(engine, 10, 9.0f);
    AVEngine_SetSegmentTrimStart(engine, 11, 9.0f);
    // A start of 0.5 plus a length of 1.5 puts the end at 2.0, and that is where 9.0 is held,
    // although the media itself runs for 4 s.
    QCOMPARE(software->trimStart(), 2.0);
    QCOMPARE(hardware->trimStart(), 2.0);
    // Other kinds are left alone.
    AVEngine_SetSegmentTrimStart(engine, LayerId, 1.0f);
    QCOMPARE(e.layer->rangeStart(), 0.0);
}

void TestAVEngine::trimStartAloneTrimsToTheEndOfTheMedia_data()
{
    QTest::addColumn<int>("kind"); // 0 software video, 1 platform reader video, 2 sound
    QTest::newRow("software video") << 0;
    QTest::newRow("reader video") << 1;
    QTest::newRow("sound") << 2;
}

// Adds one segment with a trim start of 1 and a trim length of 0, lets it load, and expects both
// the trim length and the range on the timeline to be what is left of the media.
void TestAVEngine::trimStartAloneTrimsToTheEndOfTheMedia()
{
    QFETCH(int, kind);
    Engine e;
    AVEngine *engine = &e.engine;
    // 4 s of media; the clip starts 1 s into it and, without a trim length, runs to its end.
    const QByteArray clip = KlzTest::fixturePath("clip_25fps_gop25.mp4").toUtf8();
    constexpr int id = 20;
    if (kind == 2)
        AVEngine_AddAudioSegment(engine, id, clip.constData(), 0.5, 1.0, 0.0);
    else
        AVEngine_AddMovieSegment(engine, id, clip.constData(), 0, kind == 0 ? 1 : 0, 0.5, 1.0, 0.0);
    AVSegment *segment = e.composition.findSegment(id);
    QVERIFY(segment);
    // Waits for any status other than not loaded, so a failed load ends the wait early and is
    // reported by the comparison with 0 below.
    QVERIFY(waitFor([&] { return segment->loadStatus() != AVSegment_StatusNotLoaded; }));
    QCOMPARE(segment->loadStatus(), 0);
    // The length is asked from the engine because it is known beforehand only to within 0.05 s,
    // while the trims are checked to 0.000001. If the media reports 4.02, the trim length must be
    // 3.02.
    const double media = kind == 2 ? double(AVEngine_GetSoundDuration(engine, id))
                                   : double(AVEngine_GetVideoDuration(engine, id));
    QVERIFY(std::abs(media - 4.0) < 0.05);
    double trimStart = 0, trimDuration = 0;
    // The trims are read through the concrete class, hence three casts. If none matched, trimStart
    // would stay 0 and fail the comparison with 1.0.
    if (auto *software = dynamic_cast<AVVideoSegment *>(segment)) {
        trimStart = software->trimStart();
        trimDuration = software->trimDuration();
    } else if (auto *hardware = dynamic_cast<AVHardwareVideoSegment *>(segment)) {
        trimStart = hardware->trimStart();
        trimDuration = hardware->trimDuration();
    } else if (auto *audio = dynamic_cast<AVAudioSegment *>(segment)) {
        trimStart = audio->trimStart();
        trimDuration = audio->trimDuration();
    }
    QCOMPARE(trimStart, 1.0);
    QVERIFY2(std::abs(trimDuration - (media - 1.0)) < 1e-6, qPrintable(QString::number(trimDuration)));
    QVERIFY2(std::abs(segment->rangeDuration() - (media - 1.0)) < 1e-6,
             qPrintable(QString::number(segment->rangeDuration())));
}

// Asks the video questions of sounds and the sound questions of videos, next to the valid pairs. A
// question put to the wrong kind must get 0 or a null string.
void TestAVEngine::mediaQueriesAnswerOnlyForTheirKind()
{
    Engine e;
    AVEngine *engine = &e.engine;
    const QByteArray clip = KlzTest::fixturePath("clip_rotated90.mp4").toUtf8();
    const QByteArray music = KlzTest::fixturePath("music_tagged.mp3").toUtf8();
    const QByteArray tone = KlzTest::fixturePath("tone_440_660_44100_stereo.wav").toUtf8();
    AVEngine_AddMovieSegment(engine, 10, clip.constData(), 0, 1, 0.0, 0.0, 0.0);
    AVEngine_AddMovieSegment(engine, 11, clip.constData(), 0, 0, 0.0, 0.0, 0.0);
    AVEngine_AddAudioSegment(engine, 12, music.constData(), 0.0, 0.0, 0.0);
    AVEngine_AddAudioSegment(engine, 13, tone.constData(), 0.0, 0.0, 0.0);
    // True only when none of the four segments is still waiting for its load; the first one that
    // is ends the pass, and waitFor tries again.
    QVERIFY(waitFor([&] {
        for (int id : {10, 11, 12, 13})
            if (e.composition.findSegment(id)->loadStatus() == AVSegment_StatusNotLoaded)
                return false;
        return true;
    }));
    for (int id : {10, 11}) {
        int width = 0, height = 0;
        QCOMPARE(AVEngine_GetVideoSize(engine, id, &width, &height), 1);
        // Both readers must report the same upright size, 90 wide and 160 high.
        QCOMPARE(QSize(width, height), QSize(90, 160));
        QVERIFY(std::fabs(AVEngine_GetVideoDuration(engine, id) - 2.0f) < 0.05f);
        QCOMPARE(AVEngine_GetSoundDuration(engine, id), 0.0f);
        QVERIFY(AVEngine_GetSoundTitle(engine, id).isNull());
    }
    // No real size is negative, so finding -7 in both afterwards proves that a refused query
    // leaves the caller's variables untouched.
    int width = -7, height = -7;
    QCOMPARE(AVEngine_GetVideoSize(engine, 12, &width, &height), 0);
    QCOMPARE(QSize(width, height), QSize(-7, -7));
    QCOMPARE(AVEngine_GetVideoDuration(engine, 12), 0.0f);
    QCOMPARE(AVEngine_GetSoundTitle(engine, 12), QStringLiteral("Klipzar Test Tone"));
    QCOMPARE(AVEngine_GetSoundArtist(engine, 12), QStringLiteral("Korvane Fixtures"));
    // The segment is a loaded sound, but its file gives no title or artist, and the answer must be
    // null, as it is for a segment of the wrong kind.
    QVERIFY(AVEngine_GetSoundTitle(engine, 13).isNull());
    QVERIFY(AVEngine_GetSoundArtist(engine, 13).isNull());
    QVERIFY(std::fabs(AVEngine_GetSoundDuration(engine, 13) - 3.0f) < 0.01f);
    QCOMPARE(AVEngine_GetSoundDuration(engine, LayerId), 0.0f);
}

// Removes a video right after adding it, without waiting for its load. The id must then be unknown
// to the composition and to the thumbnail query at once.
void TestAVEngine::removingALoadingVideoDoesNotHang()
{
    Engine e;
    const QByteArray clip = KlzTest::fixturePath("clip_25fps_gop25.mp4").toUtf8();
    // The add call answers with the id it was given when the segment was accepted.
    QCOMPARE(AVEngine_AddMovieSegment(&e.engine, 10, clip.constData(), 90, 1, 0.0, 0.0, 0.0), 10);
    QVERIFY(e.composition.findSegment(10)->isVideo());
    QVERIFY(AVEngine_RemoveSegment(&e.engine, 10));
    QVERIFY(!e.composition.findSegment(10));
    QCOMPARE(AVEngine_GetVideoThumbnailCount(&e.engine, 10), 0);
    // Destroyed with the composition while its thumbnails may still be made: the stream's threads are stopped.
}

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp; without
// it the class's meta-object code would not be linked in.
KLZ_TEST_GUILESS_MAIN(TestAVEngine)
#include "tst_avengine.moc"
