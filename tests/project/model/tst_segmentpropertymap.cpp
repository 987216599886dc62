// The property map of a segment: ownership and copies, the text form of every value type, and what the typed
// accessors read from missing or damaged texts.
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentpropertymap.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace K = SegmentKeys;

// Every slot builds its own map or Segment, so slots share no state and can run alone or in any
// sequence. The usual path is to store a value through a setter and check the raw text, or to
// plant a raw text and check what the typed accessors make of it, which pins both directions of
// the conversion separately. A slot whose name ends in _data only fills a table; Qt Test runs the
// slot of the same name without that ending once per row, so the two names must be changed
// together.
class TestSegmentPropertyMap : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeepAndEqual();
    void reservedKeysNeverHoldText();
    void storingAKeyTwiceKeepsTheLastText();
    void spanListInsertsAtClampedPositions();

    void floatsAreWrittenWithSixSignificantDigits_data();
    void floatsAreWrittenWithSixSignificantDigits();
    void roundedFloatReadsBackRounded();
    void doublesAreWrittenWithTheirDigitCount_data();
    void doublesAreWrittenWithTheirDigitCount();
    void numbersReadFromText_data();
    void numbersReadFromText();
    void pointsAndSizesReadFromText_data();
    void pointsAndSizesReadFromText();
    void pointsAndSizesAreWrittenInBraces();
    void colorsReadFromText_data();
    void colorsReadFromText();
    void colorsAreWrittenAlphaFirstInLowerCase();

    void absentKeysReadTheirDefaults();
    void speedReadsOneOutsideItsRangeAndSetterClamps_data();
    void speedReadsOneOutsideItsRangeAndSetterClamps();
    void damagedValuesReadTheirFallbacksWithoutRepair();
    void shadowOffsetFractionWinsOnlyWhenPresent();
    void shadowRadiusFollowsTheVideoWidth();
};

void TestSegmentPropertyMap::copiesAreDeepAndEqual()
{
    SegmentPropertyMap source;
    source.setText(K::Type, QStringLiteral("IMAGE"));
    TransitionMap *span = source.appendTransition(std::make_unique<TransitionMap>());
    span->setText(K::TStart, QStringLiteral("0.1"));
    // The flag true selects the begin state and false the end state. The call returns the map that
    // the span now holds, so a text can still be set after ownership has moved.
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>())->setText(K::UserVolume, QStringLiteral("1"));
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>())->setText(K::UserVolume, QStringLiteral("0"));

    SegmentPropertyMap copy(source);
    QVERIFY(copy == source);
    // Equality alone would also hold if the copy shared its spans with the source, so the
    // addresses of the span and of its state map must differ too.
    QVERIFY(copy.transitionAt(0) != source.transitionAt(0));
    QVERIFY(copy.transitionAt(0)->stateMap(true) != source.transitionAt(0)->stateMap(true));

    // The edit is made at the deepest level: "0.5" in the copy must leave "1" in the source, and
    // the inequality below shows that comparison descends into the state maps.
    copy.transitionAt(0)->stateMap(true)->setText(K::UserVolume, QStringLiteral("0.5"));
    QCOMPARE(source.transitionAt(0)->stateMap(true)->text(K::UserVolume), QStringLiteral("1"));
    QVERIFY(copy != source);

    SegmentPropertyMap assigned;
    // The target starts with a key that the source lacks, so an assignment that merged instead of
    // replacing would leave Pitch behind.
    assigned.setText(K::Pitch, QStringLiteral("2"));
    assigned = source;
    QVERIFY(assigned == source);
    QVERIFY(!assigned.contains(K::Pitch));

    // An absent list and an empty one are different states of a map.
    SegmentPropertyMap withEmptyList;
    // This creates a list without spans. The map still holds no text, yet it no longer counts as
    // empty, and clear() has to drop the list as well as the texts.
    withEmptyList.ensureTransitionList();
    QVERIFY(withEmptyList != SegmentPropertyMap());
    QVERIFY(!withEmptyList.isEmpty());
    withEmptyList.clear();
    QVERIFY(withEmptyList.isEmpty());
}

void TestSegmentPropertyMap::reservedKeysNeverHoldText()
{
    SegmentPropertyMap map;
    map.appendTransition(std::make_unique<TransitionMap>());
    // These three names stand for child structures. Each pass registers one expected warning, and
    // Qt Test fails the slot if a registered message does not arrive, so every refusal has to be
    // reported.
    for (const QString &key : {K::Transition, K::TBegin, K::TEnd}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds keyframes, not text")));
        QVERIFY(!map.setText(key, QStringLiteral("junk")));
        // For the Transition key this holds although the map has a span list: contains() answers
        // for texts, not for the list.
        QVERIFY(!map.contains(key));
    }
    // The refused text must not disturb the span appended at the start.
    QCOMPARE(map.transitionCount(), 1);
}

void TestSegmentPropertyMap::storingAKeyTwiceKeepsTheLastText()
{
    SegmentPropertyMap map;
    // The first call stores "0.5" and the second replaces it with "0.25", so one entry remains.
    Segment::setFloatProperty(&map, K::UserVolume, 0.5f);
    Segment::setFloatProperty(&map, K::UserVolume, 0.25f);
    QCOMPARE(map.texts().size(), 1);
    QCOMPARE(map.text(K::UserVolume), QStringLiteral("0.25"));
}

void TestSegmentPropertyMap::spanListInsertsAtClampedPositions()
{
    SegmentPropertyMap map;
    QCOMPARE(map.transitionCount(), 0);
    QVERIFY(!map.hasTransitionList());
    // Insertion takes over the span, so each one carries a text by which its position can be
    // recognised afterwards.
    auto named = [](const char *name) {
        auto span = std::make_unique<TransitionMap>();
        span->setText(QStringLiteral("Name"), QString::fromLatin1(name));
        return span;
    };
    map.insertTransition(5, named("b"));  // past the end: appended
    map.insertTransition(-3, named("a")); // before the start: first
    // Index 1 lies inside the list [a, b], so it is used as given and yields [a, m, b].
    map.insertTransition(1, named("m"));
    QStringList order;
    for (int i = 0; i < map.transitionCount(); ++i)
        order << map.transitionAt(i)->text(QStringLiteral("Name"));
    QCOMPARE(order, QStringList({"a", "m", "b"}));
    // Lookup does not clamp as insertion does: with three spans, indexes 3 and -1 both give null.
    QVERIFY(!map.transitionAt(3));
    QVERIFY(!map.transitionAt(-1));
    // Index 7 is past the three spans and must leave the front of the list alone; removing index 0
    // then drops "a" and moves "m" to the front.
    map.removeTransitionAt(7);
    map.removeTransitionAt(0);
    QCOMPARE(map.transitionAt(0)->text(QStringLiteral("Name")), QStringLiteral("m"));
}

// The expected texts have at most six significant digits and no trailing zeros. Small and large
// magnitudes switch to an exponent: 0.003125 stays in fixed form, while 1e-05 and 1.23457e+06 do
// not.
void TestSegmentPropertyMap::floatsAreWrittenWithSixSignificantDigits_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1.0f << "1";
    QTest::newRow("half") << 0.5f << "0.5";
    // As a double, 0.1f is about 0.10000000149; limiting it to six digits removes the noise of the
    // widening.
    QTest::newRow("tenth widened from float") << 0.1f << "0.1";
    QTest::newRow("small fraction") << 0.003125f << "0.003125";
    QTest::newRow("exponent form") << 1e-05f << "1e-05";
    QTest::newRow("negative") << -2.5f << "-2.5";
    // The seventh digit decides the rounding: 1.23456|78 becomes 1.23457.
    QTest::newRow("more than six digits") << 1.2345678f << "1.23457";
    QTest::newRow("large") << 1234567.0f << "1.23457e+06";
    QTest::newRow("pi") << 3.14159265f << "3.14159";
    // The sign of zero and values that are not finite are dropped on writing, so "-0", "nan" and
    // "inf" do not get into the stored text.
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << "0";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << "0";
}

void TestSegmentPropertyMap::floatsAreWrittenWithSixSignificantDigits()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    SegmentPropertyMap map;
    Segment::setFloatProperty(&map, K::UserVolume, value);
    // The raw text is compared, not the value read back, so an error in the reader cannot cancel
    // out one in the writer.
    QCOMPARE(map.text(K::UserVolume), text);
}

void TestSegmentPropertyMap::roundedFloatReadsBackRounded()
{
    SegmentPropertyMap map;
    Segment::setFloatProperty(&map, K::UserTransparency, 0.123456789f);
    // Digits dropped on writing are gone: 0.123456789f is stored as "0.123457", and that text is
    // what the accessor parses.
    QCOMPARE(Segment::floatProperty(&map, K::UserTransparency, 0), 0.123457f);
}

// The flag sixteenDigits chooses the setter: true for the one that writes sixteen significant
// digits, false for the one that writes six.
void TestSegmentPropertyMap::doublesAreWrittenWithTheirDigitCount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("sixteenDigits");
    QTest::addColumn<QString>("text");
    QTest::newRow("rotation pi") << M_PI << true << "3.141592653589793";
    // The double nearest to this value is 1.5707963267948966 with seventeen digits; the sixteenth
    // is rounded up, which gives the ending 897.
    QTest::newRow("rotation quarter turn") << M_PI / 2 << true << "1.570796326794897";
    QTest::newRow("rotation negative zero") << -0.0 << true << "0";
    // Six digits of 1700000123456 are 1.70000e+12, and the trailing zeros go as well, so the final
    // 123456 is lost on writing.
    QTest::newRow("time stamp keeps six leading digits") << 1700000123456.0 << false << "1.7e+12";
    QTest::newRow("time stamp zero") << 0.0 << false << "0";
}

void TestSegmentPropertyMap::doublesAreWrittenWithTheirDigitCount()
{
    QFETCH(double, value);
    QFETCH(bool, sixteenDigits);
    QFETCH(QString, text);
    SegmentPropertyMap map;
    // Both branches use the same key, so the number of digits depends on the setter called and not
    // on the key.
    if (sixteenDigits)
        Segment::setDoubleProperty(&map, K::UserRotation, value);
    else
        Segment::setDoubleProperty6(&map, K::UserRotation, value);
    QCOMPARE(map.text(K::UserRotation), text);
}

// Each text is read as three types. An integer needs the whole text to be one, so "2.5" reads 0
// and not 2, and a bool is true for 1 but not for 2.
void TestSegmentPropertyMap::numbersReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("asFloat");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::newRow("one") << "1" << 1.0f << 1 << true;
    QTest::newRow("two is not true") << "2" << 2.0f << 2 << false;
    QTest::newRow("zero") << "0" << 0.0f << 0 << false;
    QTest::newRow("decimal") << "2.5" << 2.5f << 0 << false;
    QTest::newRow("negative") << "-7" << -7.0f << -7 << false;
    QTest::newRow("padded") << " 3 " << 3.0f << 3 << false;
    QTest::newRow("word") << "true" << 0.0f << 0 << false;
    QTest::newRow("empty") << "" << 0.0f << 0 << false;
    // The dot is the decimal sign; a comma makes the whole text unreadable instead of ending the
    // number at 2.
    QTest::newRow("comma decimal") << "2,5" << 0.0f << 0 << false;
    QTest::newRow("nan") << "nan" << 0.0f << 0 << false;
    // The largest float is about 3.4e38. A text beyond it reads 0 and not infinity, just as "nan"
    // reads 0.
    QTest::newRow("beyond float") << "1e39" << 0.0f << 0 << false;
}

void TestSegmentPropertyMap::numbersReadFromText()
{
    QFETCH(QString, text);
    QFETCH(float, asFloat);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    SegmentPropertyMap map;
    map.setText(K::TrackId, text);
    // The default 9 occurs in no row, so a wrong fallback to it would show. A text that is present
    // but unreadable gives 0, not the default.
    QCOMPARE(Segment::floatProperty(&map, K::TrackId, 9), asFloat);
    QCOMPARE(Segment::intProperty(&map, K::TrackId, 9), asInt);
    QCOMPARE(Segment::boolProperty(&map, K::TrackId, true), asBool);
    // Only an absent key reads the default.
    QCOMPARE(Segment::intProperty(&map, K::Pitch, 9), 9);
    // A null map reads like a map without the key.
    QCOMPARE(Segment::intProperty(nullptr, K::TrackId, 9), 9);
}

// Both types share the syntax but fail differently: an unreadable point is (0, 0), while an
// unreadable size is (-1, -1), the invalid QSizeF. Once the braces enclose a field, a missing or
// non-numeric number counts as 0.
void TestSegmentPropertyMap::pointsAndSizesReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("two numbers") << "{1.5,-2}" << QPointF(1.5, -2) << QSizeF(1.5, -2);
    QTest::newRow("blanks around numbers") << "{ 1 , 2 }" << QPointF(1, 2) << QSizeF(1, 2);
    QTest::newRow("one field") << "{7}" << QPointF(7, 0) << QSizeF(7, 0);
    QTest::newRow("non-numeric field") << "{a,2}" << QPointF(0, 2) << QSizeF(0, 2);
    QTest::newRow("extra fields ignored") << "{1,2,3}" << QPointF(1, 2) << QSizeF(1, 2);
    QTest::newRow("no braces") << "1,2" << QPointF(0, 0) << QSizeF(-1, -1);
    // Braces without a field count as unreadable, unlike "{7}", so the size is (-1, -1) and not
    // (0, 0).
    QTest::newRow("only braces") << "{}" << QPointF(0, 0) << QSizeF(-1, -1);
    QTest::newRow("open brace only") << "{1,2" << QPointF(0, 0) << QSizeF(-1, -1);
    QTest::newRow("empty") << "" << QPointF(0, 0) << QSizeF(-1, -1);
}

void TestSegmentPropertyMap::pointsAndSizesReadFromText()
{
    QFETCH(QString, text);
    QFETCH(QPointF, point);
    QFETCH(QSizeF, size);
    SegmentPropertyMap map;
    map.setText(K::UserTranslation, text);
    // The default (9, 9) matches no row: even an empty text is present and therefore does not read
    // the default.
    QCOMPARE(Segment::pointProperty(&map, K::UserTranslation, QPointF(9, 9)), point);
    QCOMPARE(Segment::sizeProperty(&map, K::UserTranslation, QSizeF(9, 9)), size);
    QCOMPARE(Segment::parsePoint(text), point);
    QCOMPARE(Segment::parseSize(text), size);
}

void TestSegmentPropertyMap::pointsAndSizesAreWrittenInBraces()
{
    // The written form has a comma and no blanks, and whole numbers carry no decimals.
    QCOMPARE(Segment::pointText(QPointF(0.5, -0.25)), QStringLiteral("{0.5,-0.25}"));
    QCOMPARE(Segment::sizeText(QSizeF(1280, 720)), QStringLiteral("{1280,720}"));
    // Each number goes through the float form.
    QCOMPARE(Segment::pointText(QPointF(1.0 / 3.0, -0.0)), QStringLiteral("{0.333333,0}"));
}

// The two notations order their components differently: eight hash digits put alpha first, while
// the brace form lists red, green, blue and then alpha, each from 0 to 1.
void TestSegmentPropertyMap::colorsReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    QTest::newRow("hash form") << "#ff00ff00" << 0xFF00FF00u;
    QTest::newRow("hash form with alpha") << "#80123456" << 0x80123456u;
    // A form without alpha is opaque, and each short digit is doubled: f00 becomes ff0000 with
    // alpha ff.
    QTest::newRow("short hash form") << "#f00" << 0xFFFF0000u;
    QTest::newRow("colour name") << "red" << 0xFFFF0000u;
    QTest::newRow("older brace form") << "{1,0,0,1}" << 0xFFFF0000u;
    // 0.5 * 255 is 127.5, cut to 127 or 0x7F; rounding would give 0x80.
    QTest::newRow("brace form truncates") << "{0.5,0.5,0.5,0.5}" << 0x7F7F7F7Fu;
    // One component outside 0 to 1 discards the whole colour and gives 0, whereas a missing alpha
    // merely counts as 0 and keeps the red.
    QTest::newRow("brace component out of range") << "{2,0,0,1}" << 0u;
    QTest::newRow("brace negative component") << "{-0.5,0,0,1}" << 0u;
    QTest::newRow("brace missing alpha") << "{1,0,0}" << 0x00FF0000u;
    // An unreadable text gives opaque black, not the default. Only an empty text is treated like
    // an absent key, which differs from the numbers and points above.
    QTest::newRow("not a colour") << "notacolour" << 0xFF000000u;
    QTest::newRow("empty reads default") << "" << 0xFF123456u;
}

void TestSegmentPropertyMap::colorsReadFromText()
{
    QFETCH(QString, text);
    QFETCH(uint, color);
    SegmentPropertyMap map;
    map.setText(K::ShadowColor, text);
    QCOMPARE(Segment::colorProperty(&map, K::ShadowColor, 0xFF123456), QRgb(color));
    QCOMPARE(Segment::colorProperty(&map, K::KeyColor, 0xFF123456), QRgb(0xFF123456));
}

void TestSegmentPropertyMap::colorsAreWrittenAlphaFirstInLowerCase()
{
    SegmentPropertyMap map;
    Segment::setColorProperty(&map, K::KeyColor, 0xFF00FF00);
    QCOMPARE(map.text(K::KeyColor), QStringLiteral("#ff00ff00"));
    // The alpha 0x0A starts with a zero digit. The text must be padded to eight digits, or the
    // components would shift when it is read back.
    Segment::setColorProperty(&map, K::KeyColor, 0x0A0B0CDE);
    QCOMPARE(map.text(K::KeyColor), QStringLiteral("#0a0b0cde"));
    QCOMPARE(Segment::colorProperty(&map, K::KeyColor, 0), QRgb(0x0A0B0CDE));
}

// An absent key does not simply mean zero: scale, speed, volume and pitch read 1, and a missing
// shadow offset fraction reads as the invalid size, while the two other shadow offsets read (0,
// 0).
void TestSegmentPropertyMap::absentKeysReadTheirDefaults()
{
    Segment segment(std::make_unique<SegmentPropertyMap>(), nullptr);
    QCOMPARE(segment.type(), QString());
    QCOMPARE(segment.trackId(), 0);
    QCOMPARE(segment.rangeStart(), 0.0f);
    QCOMPARE(segment.duration(), 0.0f);
    QCOMPARE(segment.speed(), 1.0f);
    QCOMPARE(segment.userMixVolume(), 1.0f);
    QCOMPARE(segment.pitch(), 1.0f);
    QCOMPARE(segment.userTransformScale(), QPointF(1, 1));
    QCOMPARE(segment.userTransformTranslation(), QPointF(0, 0));
    QCOMPARE(segment.userTransformRotation(), 0.0);
    QCOMPARE(segment.userTransformAnchorPoint(), QPointF(0.5, 0.5));
    QCOMPARE(segment.borderColor(), QRgb(0xFFFFFFFF));
    QCOMPARE(segment.borderStrokeTolerance(), 100);
    QCOMPARE(segment.borderStrokeStrength(), 100);
    QCOMPARE(segment.shadowOffset(), QSizeF(0, 0));
    QCOMPARE(segment.shadowPixelOffset(), QSizeF(0, 0));
    QCOMPARE(segment.shadowOffsetFraction(), QSizeF(-1, -1));
    QCOMPARE(segment.shadowRadiusFraction(), 0.003125f);
    QCOMPARE(segment.shadowColor(), QRgb(0xFF000000));
    QCOMPARE(segment.cropTopLeft(), QPointF(0, 0));
    QCOMPARE(segment.cropBottomRight(), QPointF(1, 1));
    QCOMPARE(segment.chromaKeyEnabled(), false);
    QCOMPARE(segment.chromaKeySensitivity(), 40);
    QCOMPARE(segment.chromaKeySmoothing(), 10);
    QCOMPARE(segment.chromaKeyColor(), QRgb(0xFF00FF00));
    QCOMPARE(segment.perspectiveEnabled(), false);
    QCOMPARE(segment.timeStamp(), 0.0);
    QCOMPARE(segment.transitionCount(), 0);
    // Reading never writes: only "UId" was added by the constructor.
    QCOMPARE(segment.properties()->texts().keys(), QStringList{K::UId});
}

// The valid range runs from 0.25 to 4, both ends included. Reading and setting treat a value
// outside it differently: a stored "8" reads 1, while setting 8 writes the nearer bound, "4".
void TestSegmentPropertyMap::speedReadsOneOutsideItsRangeAndSetterClamps_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<float>("read");
    QTest::addColumn<float>("set");
    QTest::addColumn<QString>("written");
    QTest::newRow("inside") << "2" << 2.0f << 2.0f << "2";
    QTest::newRow("upper bound") << "4" << 4.0f << 4.0f << "4";
    QTest::newRow("lower bound") << "0.25" << 0.25f << 0.25f << "0.25";
    QTest::newRow("too fast") << "8" << 1.0f << 8.0f << "4";
    QTest::newRow("too slow") << "0.1" << 1.0f << 0.1f << "0.25";
    QTest::newRow("zero") << "0" << 1.0f << 0.0f << "0.25";
    // The word reads as 0, which lies outside the range and so becomes 1; the -3 passed to the
    // setter is raised to 0.25.
    QTest::newRow("damaged") << "fast" << 1.0f << -3.0f << "0.25";
}

void TestSegmentPropertyMap::speedReadsOneOutsideItsRangeAndSetterClamps()
{
    QFETCH(QString, stored);
    QFETCH(float, read);
    QFETCH(float, set);
    QFETCH(QString, written);
    // A null map is accepted: the segment then has one of its own, which properties() returns.
    Segment segment(nullptr);
    segment.properties()->setText(K::Speed, stored);
    segment.properties()->setText(K::RangeDuration, QStringLiteral("8"));
    QCOMPARE(segment.speed(), read);
    // The duration is the range duration divided by the speed as read: 8 at speed 2 lasts 4, and a
    // stored "0" divides by 1.
    QCOMPARE(segment.duration(), 8.0f / read);
    segment.setSpeed(set);
    QCOMPARE(segment.properties()->text(K::Speed), written);
}

void TestSegmentPropertyMap::damagedValuesReadTheirFallbacksWithoutRepair()
{
    Segment segment(nullptr);
    SegmentPropertyMap *map = segment.properties();
    map->setText(K::RangeStart, QStringLiteral("-2"));
    // Only the negative component of a scale is replaced by 1, so {-1,2} reads (1, 2).
    map->setText(K::UserScale, QStringLiteral("{-1,2}"));
    map->setText(K::ShadowOffset, QStringLiteral("0.1,0.1"));
    // A bool is true for 1 alone, so 2 reads false here as well.
    map->setText(K::BorderStroke, QStringLiteral("2"));
    QCOMPARE(segment.rangeStart(), 0.0f);
    QCOMPARE(segment.userTransformScale(), QPointF(1, 2));
    QCOMPARE(segment.shadowOffset(), QSizeF(-1, -1));
    QCOMPARE(segment.borderStroke(), false);

    // Without braces the whole point is unreadable and becomes (0, 0). Zero is not negative, so
    // the replacement by 1 does not apply.
    map->setText(K::UserScale, QStringLiteral("1,2"));
    QCOMPARE(segment.userTransformScale(), QPointF(0, 0));

    // The accessors substitute values only in what they return; the stored texts stay as they
    // were.
    QCOMPARE(map->text(K::RangeStart), QStringLiteral("-2"));
    QCOMPARE(map->text(K::UserScale), QStringLiteral("1,2"));
    QCOMPARE(map->text(K::ShadowOffset), QStringLiteral("0.1,0.1"));
}

void TestSegmentPropertyMap::shadowOffsetFractionWinsOnlyWhenPresent()
{
    Segment segment(nullptr);
    // Presence is asked separately because an absent fraction reads (-1, -1); the setter then
    // creates the key, and negative components are stored unchanged.
    QVERIFY(!segment.shadowOffsetFractionExists());
    segment.setShadowOffsetFraction(QSizeF(0.01, -0.02));
    QVERIFY(segment.shadowOffsetFractionExists());
    QCOMPARE(segment.properties()->text(K::ShadowOffsetFraction), QStringLiteral("{0.01,-0.02}"));
}

void TestSegmentPropertyMap::shadowRadiusFollowsTheVideoWidth()
{
    Segment segment(nullptr);
    // The radius is stored as a fraction of the width, 4 / 1280 = 0.003125, and scales with the
    // width asked for: 0.003125 * 1920 = 6.
    segment.setShadowRadiusWithVideoWidth(4, 1280);
    QCOMPARE(segment.properties()->text(K::ShadowRadiusFraction), QStringLiteral("0.003125"));
    QCOMPARE(segment.shadowRadiusWithVideoWidth(1920), 6.0f);
}

// A Q_OBJECT class defined in a .cpp needs its generated moc file included after the class, or its
// meta-object code is missing at link time.
KLZ_TEST_GUILESS_MAIN(TestSegmentPropertyMap)
#include "tst_segmentpropertymap.moc"
