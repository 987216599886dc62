// The "Segment" element: a full fixture in and out, texts that must survive, the order of the child elements,
// where reading stops, and input that must not cost keyframes or later segments.
#include "project/model/segment.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentpropertymap.h"
#include "tests/testkit/testmain.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace K = SegmentKeys;

namespace {

// One table row. Both members point to string literals, and mapOf() decodes both as UTF-8. The
// tables rely on u8 literals being plain char, which stops being so in C++20.
struct KeyText
{
    const char *key;
    const char *text;
};

// The fixture's values as they must read, decoded from the XML escapes.
const KeyText kSegmentTexts[] = {
    {"Type", u8"TEXT"},
    {"TrackId", u8"3"},
    {"UId", u8"{0f8fa3c2-5d1e-4b7a-9c11-2e6f0d4a7b93}"},
    {"TimeStamp", u8"1.70001e+12"},
    {"RangeStart", u8"2.5"},
    {"RangeDuration", u8"8"},
    {"Speed", u8"2"},
    {"UserVolume", u8"0.8"},
    {"UserScale", u8"{1.5,-2}"},
    {"UserTranslation", u8"{0.25,-0.5}"},
    {"UserTransparency", u8"0.1"},
    {"UserRotation", u8"1.570796326794897"},
    {"UserFlip", u8"3"},
    {"UserRotationX", u8"3.14159"},
    {"UserRotationY", u8"0"},
    {"UserAnchorPoint", u8"{0.5,0.5}"},
    {"BorderWidth", u8"12"},
    {"BorderWidthFraction", u8"0.01"},
    {"BorderColor", u8"#ffff0000"},
    {"BorderStroke", u8"1"},
    {"BorderStrokeTolerance", u8"80"},
    {"BorderStrokeStrength", u8"60"},
    {"CornerRadius", u8"20"},
    {"CornerRadiusFraction", u8"0.015625"},
    {"ShadowOffset", u8"{0.01,0.02}"},
    {"ShadowPixelOffset", u8"{4,6}"},
    {"ShadowOffsetFraction", u8"{0.003,0.004}"},
    {"ShadowOpacity", u8"0.5"},
    {"ShadowRadiusFraction", u8"0.003125"},
    {"ShadowColor", u8"{0,0,0,1}"},
    {"CropTopLeft", u8"{0.1,0.2}"},
    {"CropBottomRight", u8"{0.9,0.8}"},
    {"ClrSaturation", u8"-20"},
    {"ClrBrightness", u8"10"},
    {"ClrContrast", u8"5"},
    {"ClrWhiteBalance", u8"-3"},
    {"ClrExposure", u8"7"},
    {"ClrHue", u8"45"},
    {"ClrHighlights", u8"12"},
    {"ClrShadows", u8"-12"},
    {"ClrRed", u8"1"},
    {"ClrGreen", u8"2"},
    {"ClrBlue", u8"3"},
    {"KeyEnabled", u8"1"},
    {"KeySensitivity", u8"40"},
    {"KeySmoothing", u8"10"},
    {"KeyColor", u8"#ff00ff00"},
    {"Pitch", u8"1.5"},
    {"UserPoint0Offset", u8"{0.01,0.02}"},
    {"UserPoint1Offset", u8"{-0.01,0.02}"},
    {"UserPoint2Offset", u8"{0.03,-0.04}"},
    {"UserPoint3Offset", u8"{0,0.05}"},
    {"Perspective", u8"1"},
    {"FeatheringX0", u8"0.1"},
    {"FeatheringY0", u8"0.2"},
    {"FeatheringX1", u8"0.3"},
    {"FeatheringY1", u8"0.4"},
    {"File", u8"clip 01.mov"},
    {"PHLocalId", u8"A1B2C3D4-0000-4E5F/L0/001"},
    {"TrimStart", u8"1.25"},
    {"TrimDuration", u8"16"},
    {"DrawSize", u8"{1920,1080}"},
    {"Text", u8"Привет, мир\n你好 \"世界\" & <مرحبا> 🎬\r\n\tend"},
    {"FontSize", u8"80"},
    {"VideoSize", u8"{1280,720}"},
    {"FontName", u8"Noto Sans CJK SC"},
    {"FontStyle", u8"Bold Italic"},
    {"Color", u8"#ffe6e6e6"},
    {"Alignment", u8"1"},
    {"BackColor", u8"#7f00ff00"},
    {"BackInset", u8"0.02"},
    {"BackCorner", u8"0.01"},
    {"URL", u8"song.m4a"},
    {"Title", u8"Ode à la joie — «Live» 'mono'"},
    {"Artist", u8"Ludwig van Beethoven & Co."},
    {"MeterValues", u8"0.1,0.5,0.9,0.4"},
};

// TNote is not among the base keys, yet a span must keep it as an ordinary text.
const KeyText kSpan1Texts[] = {
    {"TStart", u8"0"},
    {"TDuration", u8"0.25"},
    {"TEasingFunction", u8"7"},
    {"TNote", u8"kept as text"},
};

// The begin and end tables of this span hold the same six keys with different values, so a reader
// that swapped the two states would be noticed.
const KeyText kSpan1Begin[] = {
    {"UserVolume", u8"1"},     {"UserScale", u8"{1,1}"}, {"UserTranslation", u8"{0,0}"},
    {"UserRotation", u8"0"},   {"ClrHue", u8"0"},        {"FeatheringX0", u8"0"},
};

const KeyText kSpan1End[] = {
    {"UserVolume", u8"0.5"},      {"UserScale", u8"{2,2}"}, {"UserTranslation", u8"{0.1,-0.1}"},
    {"UserRotation", u8"1.5708"}, {"ClrHue", u8"90"},       {"FeatheringX0", u8"0.25"},
};

const KeyText kSpan2Texts[] = {
    {"TDuration", u8"0.125"},
    {"TStart", u8"0.5"},
};

const KeyText kSpan2Begin[] = {
    {"UserVolume", u8"0.5"},
    {"UserRotation", u8"1.5708"},
    {"UserAnchorPoint", u8"{0,1}"},
};

// The keys stand in another sequence than in kSpan2Begin. That makes no difference, since
// textsOf() sorts its lines before they are compared.
const KeyText kSpan2End[] = {
    {"UserRotation", u8"3.1416"},
    {"UserVolume", u8"0"},
    {"UserAnchorPoint", u8"{1,0}"},
};

// The array size is deduced, so a table can grow without a count to maintain. The result is an
// owning pointer that can be handed straight to appendTransition() or setStateMap(). A key listed
// twice would keep its last text.
template <size_t N>
std::unique_ptr<SegmentPropertyMap> mapOf(const KeyText (&texts)[N])
{
    auto map = std::make_unique<SegmentPropertyMap>();
    for (const KeyText &entry : texts)
        map->setText(QString::fromUtf8(entry.key), QString::fromUtf8(entry.text));
    return map;
}

// The texts of a map as sorted "key=text" lines, so that a failing comparison names the entry.
QStringList textsOf(const SegmentPropertyMap *map)
{
    QStringList lines;
    // The marker keeps a missing map apart from a map without texts, which gives an empty list.
    if (!map)
        return {QStringLiteral("(no map)")};
    for (auto it = map->texts().cbegin(); it != map->texts().cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    lines.sort();
    return lines;
}

// The expected map is built from the tables through the map's own methods and never touches the
// XML code, so a mistake in the reader cannot appear on both sides of the comparison.
SegmentPropertyMap expectedFixtureMap()
{
    // The temporary map is copied by value, after which the spans are appended to the copy.
    SegmentPropertyMap map = *mapOf(kSegmentTexts);
    TransitionMap *first = map.appendTransition(mapOf(kSpan1Texts));
    first->setStateMap(true, mapOf(kSpan1Begin));
    first->setStateMap(false, mapOf(kSpan1End));
    TransitionMap *second = map.appendTransition(mapOf(kSpan2Texts));
    second->setStateMap(true, mapOf(kSpan2Begin));
    second->setStateMap(false, mapOf(kSpan2End));
    return map;
}

// Moves the reader onto the next "Segment" start tag; false at the end of the document.
bool nextSegment(QXmlStreamReader &reader)
{
    // QXmlStreamReader also reports atEnd() after a parse error, so malformed input ends the loop.
    // Reading advances before testing, which moves off the end tag where the previous segment
    // stopped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Segment"))
            return true;
    }
    return false;
}

// Every segment of a document, read the way the project storage reads it: stop at the first error.
QVector<SegmentPropertyMap> readSegments(const QByteArray &xml, bool *error = nullptr)
{
    QXmlStreamReader reader(xml);
    QVector<SegmentPropertyMap> maps;
    bool failed = false;
    // The flag is tested first, so after a failure the reader is not advanced again.
    while (!failed && nextSegment(reader)) {
        SegmentPropertyMap map;
        // loadFromXml() returns true on an error, not on success.
        failed = Segment::loadFromXml(&map, reader);
        // The map is appended even after a failure, so a caller can check what was read before the
        // error.
        maps.append(map);
    }
    if (error)
        *error = failed;
    return maps;
}

// The segments are wrapped in a Project element because an XML document needs exactly one root,
// and several segments may be written. The maps are passed as pointers and not copied, so they
// must outlive the call.
QByteArray writeSegments(const QVector<const SegmentPropertyMap *> &maps)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Project"));
    for (const SegmentPropertyMap *map : maps)
        Segment::writePropertiesXml(map, writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

SegmentPropertyMap roundTrip(const SegmentPropertyMap &map)
{
    const QVector<SegmentPropertyMap> read = readSegments(writeSegments({&map}));
    // value(0) yields a default map when nothing was read, so a failed read shows up as a mismatch
    // and not as an index out of range.
    return read.value(0);
}

// The element names and, for each, whether it is a start or an end, in document order.
QStringList elementSequence(const QByteArray &xml)
{
    QStringList sequence;
    QXmlStreamReader reader(xml);
    // An element in the short form still produces a start and an end, so <TBegin/> appears as
    // "TBegin", "/TBegin".
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            sequence << reader.name().toString();
        else if (reader.isEndElement())
            sequence << QLatin1Char('/') + reader.name().toString();
    }
    return sequence;
}

} // namespace

// The tests work in two directions: maps go through writeSegments() and come back through
// readSegments(), and handwritten XML is read to see what is kept, skipped or reported. Expected
// warnings have to be registered before the reading starts, since Qt Test matches them as they
// arrive. Comparing whole maps covers texts, spans and state maps at once, while elementSequence()
// checks the written structure without using the segment reader.
class TestSegmentXml : public QObject
{
    Q_OBJECT

private slots:
    void fixtureWithEveryKeyLoadsWritesAndReloadsEqual();
    void textsSurviveWriteAndRead_data();
    void textsSurviveWriteAndRead();
    void charactersXmlCannotCarryAreReplacedAndLaterSegmentsSurvive_data();
    void charactersXmlCannotCarryAreReplacedAndLaterSegmentsSurvive();
    void spansAreWrittenInListOrderWithBeginBeforeEnd();
    void emptySpanListRoundTripsAndAbsentListWritesNoChild();
    void emptyMapWritesEmptyElement();
    void attributesNamedLikeKeyframeSlotsAreIgnored();
    void prefixedAttributesAreIgnored();
    void misplacedKeyframeElementsAreSkipped();
    void secondSpanListReplacesTheFirst();
    void readingStopsAtTheSegmentEndTag();
    void readerErrorEndsTheSegmentKeepingWhatWasRead();
    void readerNotOnASegmentReportsAnError();
};

void TestSegmentXml::fixtureWithEveryKeyLoadsWritesAndReloadsEqual()
{
    // The path names a Qt resource, so the fixture has to be built into the test binary or opening
    // it fails.
    QFile file(QStringLiteral(":/segmentxml/segment_every_key.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The flag starts at the opposite of the expected result, so a helper that left it untouched
    // would fail the check.
    bool error = true;
    const QVector<SegmentPropertyMap> loaded = readSegments(file.readAll(), &error);
    QVERIFY(!error);
    QCOMPARE(loaded.size(), 1);

    const SegmentPropertyMap expected = expectedFixtureMap();
    // The total is made up of 57 base keys that hold text, which is the 63 base keys less the 6
    // keyframe keys, and 19 further keys from File to MeterValues.
    QCOMPARE(loaded[0].texts().size(), 76);
    const QStringList keyframeKeys = {K::Transition, K::TStart, K::TDuration, K::TBegin, K::TEnd, K::TEasingFunction};
    QCOMPARE(K::baseKeys().size(), 63);
    // Comparing the two booleans with != demands exactly one of them: a base key either has a text
    // in the fixture or is a keyframe key. A new base key therefore needs a row in kSegmentTexts,
    // an attribute in the fixture and new totals above.
    for (const QString &key : K::baseKeys())
        QVERIFY2(loaded[0].contains(key) != keyframeKeys.contains(key), qPrintable(key));
    // The line lists are compared before the maps, because a failing list comparison names the
    // entry while a failing == says only that something differs.
    QCOMPARE(textsOf(&loaded[0]), textsOf(&expected));
    QCOMPARE(loaded[0].transitionCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const TransitionMap *span = loaded[0].transitionAt(i);
        QCOMPARE(textsOf(span), textsOf(expected.transitionAt(i)));
        QCOMPARE(textsOf(span->stateMap(true)), textsOf(expected.transitionAt(i)->stateMap(true)));
        QCOMPARE(textsOf(span->stateMap(false)), textsOf(expected.transitionAt(i)->stateMap(false)));
    }
    // This also covers what the lists leave out, such as whether a span list is present.
    QVERIFY(loaded[0] == expected);

    const QByteArray written = writeSegments({&loaded[0]});
    // The second read takes the program's own output, so the writer is checked against the tables
    // and not just against the fixture's layout.
    const QVector<SegmentPropertyMap> reloaded = readSegments(written, &error);
    QVERIFY(!error);
    QCOMPARE(reloaded.size(), 1);
    QVERIFY(reloaded[0] == expected);
    // The written form is canonical: writing the reloaded map gives the same bytes.
    QCOMPARE(writeSegments({&reloaded[0]}), written);
}

void TestSegmentXml::textsSurviveWriteAndRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("newlines") << QStringLiteral("first line\nsecond line\n");
    // An XML parser turns a literal newline or tab inside an attribute into a blank. These texts
    // survive only if the writer puts such characters out as character references.
    QTest::newRow("carriage return and tab") << QStringLiteral("a\r\nb\tc");
    QTest::newRow("quotes") << QStringLiteral("\"double\" and 'single'");
    // The text contains the five characters &amp; literally. The ampersand must be escaped once
    // more on writing, or the text would come back as a single &.
    QTest::newRow("markup characters") << QStringLiteral("<b>Tom & Jerry</b> ]]> &amp;");
    QTest::newRow("cyrillic") << QStringLiteral(u"Съешь же ещё этих мягких французских булок");
    QTest::newRow("chinese and japanese") << QStringLiteral(u"视频编辑 ビデオ編集");
    QTest::newRow("arabic and hebrew") << QStringLiteral(u"محرر الفيديو עורך וידאו");
    // Each emoji takes two UTF-16 code units. Valid pairs must pass unchanged, in contrast to the
    // lone halves tested further down.
    QTest::newRow("emoji outside the basic plane") << QStringLiteral(u"🎬🎵 party 🎉");
    QTest::newRow("surrounding blanks") << QStringLiteral("  padded  ");
    // A null QString is stored and an empty text comes back; QString compares the two as equal.
    QTest::newRow("empty") << QString();
}

void TestSegmentXml::textsSurviveWriteAndRead()
{
    QFETCH(QString, text);
    SegmentPropertyMap map;
    map.setText(QStringLiteral("Text"), text);
    map.setText(QStringLiteral("Title"), text);
    const SegmentPropertyMap read = roundTrip(map);
    QCOMPARE(read.text(QStringLiteral("Text")), text);
    // Comparing the whole map also covers Title, so a difference in either attribute is caught.
    QVERIFY(read == map);
}

// Each code unit that XML cannot carry becomes one U+FFFD, so the text keeps its length and its
// other characters keep their positions.
void TestSegmentXml::charactersXmlCannotCarryAreReplacedAndLaterSegmentsSurvive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const QChar fffd(QChar::ReplacementCharacter);
    // 0xD83C is the first half of a pair and "b" is not a second half, so only the half is
    // replaced and the "b" must not be swallowed with it.
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b")
                                         << QStringLiteral("a") + fffd + QStringLiteral("b");
    QTest::newRow("lone low surrogate at end") << QStringLiteral("ab") + QChar(0xDFAC)
                                               << QStringLiteral("ab") + fffd;
    // Both halves are there but in the wrong order, so they form no character and give two
    // replacements, not one.
    QTest::newRow("swapped surrogates") << QString(QChar(0xDFAC)) + QChar(0xD83C) << QString(fffd) + fffd;
    // The "y" must survive, so the text may not be cut at the null as a C string would be.
    QTest::newRow("null") << QStringLiteral("x") + QChar(0) + QStringLiteral("y")
                          << QStringLiteral("x") + fffd + QStringLiteral("y");
    // Only the two control characters are replaced; "[0m" is ordinary text and stays.
    QTest::newRow("bell and escape") << QStringLiteral("\a\x1b[0m") << QString(fffd) + fffd + QStringLiteral("[0m");
    QTest::newRow("vertical tab and form feed") << QStringLiteral("\v\f") << QString(fffd) + fffd;
    // QChar can hold U+FFFE and U+FFFF, but XML 1.0 excludes both from its character range.
    QTest::newRow("noncharacters") << QString(QChar(0xFFFE)) + QChar(0xFFFF) << QString(fffd) + fffd;
}

void TestSegmentXml::charactersXmlCannotCarryAreReplacedAndLaterSegmentsSurvive()
{
    QFETCH(QString, text);
    QFETCH(QString, written);

    // The affected segment stands between two ordinary ones. A parser stops at a character that is
    // not allowed, so one written raw would also cost the segment after it.
    SegmentPropertyMap before;
    before.setText(K::Type, QStringLiteral("IMAGE"));
    before.setText(QStringLiteral("File"), QStringLiteral("before.png"));
    SegmentPropertyMap broken;
    broken.setText(K::Type, QStringLiteral("TEXT"));
    broken.setText(QStringLiteral("Text"), text);
    // The same text goes into the begin state of a span, so the replacement is checked at the
    // nested level too. Each call returns the object just stored, which allows the chain.
    broken.appendTransition(std::make_unique<TransitionMap>())
        ->setStateMap(true, std::make_unique<SegmentPropertyMap>())
        ->setText(QStringLiteral("Note"), text);
    SegmentPropertyMap after;
    after.setText(K::Type, QStringLiteral("MUSIC"));
    after.setText(QStringLiteral("File"), QStringLiteral("after.m4a"));

    bool error = true;
    const QVector<SegmentPropertyMap> read = readSegments(writeSegments({&before, &broken, &after}), &error);
    QVERIFY(!error);
    // All three segments must return: the first and last unchanged, the middle one with only its
    // texts altered.
    QCOMPARE(read.size(), 3);
    QVERIFY(read[0] == before);
    QCOMPARE(read[1].text(QStringLiteral("Text")), written);
    QCOMPARE(read[1].transitionAt(0)->stateMap(true)->text(QStringLiteral("Note")), written);
    QVERIFY(read[2] == after);
}

void TestSegmentXml::spansAreWrittenInListOrderWithBeginBeforeEnd()
{
    SegmentPropertyMap map;
    map.setText(K::Type, QStringLiteral("IMAGE"));
    for (const char *start : {"0.1", "0.6"}) {
        TransitionMap *span = map.appendTransition(std::make_unique<TransitionMap>());
        span->setText(K::TStart, QString::fromLatin1(start));
        // Stored end first: the writer still puts the begin state first.
        span->setStateMap(false, std::make_unique<SegmentPropertyMap>())->setText(K::UserVolume, "0");
        span->setStateMap(true, std::make_unique<SegmentPropertyMap>())->setText(K::UserVolume, "1");
    }
    const QByteArray xml = writeSegments({&map});
    // The expected list fixes the nesting as well as the order: one Transitions element holds both
    // spans, and each span closes before the next one opens.
    QCOMPARE(elementSequence(xml),
             QStringList({"Project", "Segment", "Transitions", "Transition", "TBegin", "/TBegin", "TEnd", "/TEnd",
                          "/Transition", "Transition", "TBegin", "/TBegin", "TEnd", "/TEnd", "/Transition",
                          "/Transitions", "/Segment", "/Project"}));
    const SegmentPropertyMap read = roundTrip(map);
    QVERIFY(read == map);
    // Index 1 must still be the span appended second, so reading keeps the order of the list.
    QCOMPARE(read.transitionAt(1)->text(K::TStart), QStringLiteral("0.6"));
}

void TestSegmentXml::emptySpanListRoundTripsAndAbsentListWritesNoChild()
{
    SegmentPropertyMap withList;
    withList.setText(K::Type, QStringLiteral("TEXT"));
    // Having a list is part of a map's state even without spans. The writer must therefore put out
    // an empty Transitions element, or the reloaded map would differ from the stored one.
    withList.ensureTransitionList();
    const QByteArray xml = writeSegments({&withList});
    QCOMPARE(elementSequence(xml), QStringList({"Project", "Segment", "Transitions", "/Transitions", "/Segment",
                                                "/Project"}));
    const SegmentPropertyMap read = roundTrip(withList);
    QVERIFY(read.hasTransitionList());
    QCOMPARE(read.transitionCount(), 0);

    SegmentPropertyMap withoutList;
    withoutList.setText(K::Type, QStringLiteral("TEXT"));
    // Without a list the Segment element has no child at all, and reading it back must not create
    // a list.
    QCOMPARE(elementSequence(writeSegments({&withoutList})),
             QStringList({"Project", "Segment", "/Segment", "/Project"}));
    QVERIFY(!roundTrip(withoutList).hasTransitionList());
}

void TestSegmentXml::emptyMapWritesEmptyElement()
{
    const SegmentPropertyMap empty;
    const QByteArray xml = writeSegments({&empty});
    // A map without texts still produces an element, so a segment does not vanish from the
    // document. No UId appears, because a bare map is written and no Segment object was
    // constructed.
    QVERIFY2(xml.contains("<Segment/>"), xml.constData());
    QVERIFY(roundTrip(empty).isEmpty());
}

void TestSegmentXml::attributesNamedLikeKeyframeSlotsAreIgnored()
{
    const QByteArray xml = "<Project><Segment Type=\"IMAGE\" Transition=\"garbage\">"
                           "<Transitions><Transition TStart=\"0.5\" TBegin=\"x\" TEnd=\"y\">"
                           "<TBegin UserVolume=\"1\"/></Transition></Transitions>"
                           "</Segment></Project>";
    const QRegularExpression ignored(QStringLiteral("attribute \\w+ of \\w+ ignored"));
    // One expectation is registered for each ignored attribute: Transition on the Segment, and
    // TBegin and TEnd on the Transition. Each registration accounts for a single message, so all
    // three warnings must arrive.
    QTest::ignoreMessage(QtWarningMsg, ignored);
    QTest::ignoreMessage(QtWarningMsg, ignored);
    QTest::ignoreMessage(QtWarningMsg, ignored);
    bool error = true;
    const QVector<SegmentPropertyMap> read = readSegments(xml, &error);
    QVERIFY(!error);
    const SegmentPropertyMap &map = read.value(0);
    // Ignoring an attribute must not cost its neighbours: Type stays on the segment and TStart on
    // the span.
    QCOMPARE(map.texts().keys(), QStringList{K::Type});
    QCOMPARE(map.transitionCount(), 1);
    QCOMPARE(map.transitionAt(0)->texts().keys(), QStringList{K::TStart});
    QCOMPARE(map.transitionAt(0)->stateMap(true)->text(K::UserVolume), QStringLiteral("1"));
    // The attribute TEnd="y" creates no end state; the begin state exists because of the child
    // element TBegin.
    QVERIFY(!map.transitionAt(0)->stateMap(false));
}

void TestSegmentXml::prefixedAttributesAreIgnored()
{
    // The prefix is declared on Project, so the document is well formed and the attribute is
    // dropped by the segment reader, not by an XML error. The declaration is not part of the
    // segment, so the prefixed name could not be written elsewhere on its own.
    const QByteArray xml = "<Project xmlns:k=\"urn:example\"><Segment Type=\"TEXT\" k:Extra=\"1\"/></Project>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("attribute k:Extra of Segment ignored")));
    const QVector<SegmentPropertyMap> read = readSegments(xml);
    QCOMPARE(read.value(0).texts().keys(), QStringList{K::Type});
    // What is kept can always be written into a document of its own and read back.
    QVERIFY(roundTrip(read.value(0)) == read.value(0));
}

void TestSegmentXml::misplacedKeyframeElementsAreSkipped()
{
    // Two elements are out of place: a Transition directly under Segment, and a TEnd directly
    // under Transitions. Each must be passed over together with its content, while the correctly
    // placed span after them is read.
    const QByteArray xml = "<Project><Segment Type=\"MOVIE\">"
                           "<Transition TStart=\"0.1\"><TBegin UserVolume=\"0\"/></Transition>"
                           "<Transitions><TEnd UserVolume=\"0.5\"/>"
                           "<Transition TStart=\"0.2\"><TEnd UserVolume=\"1\"/></Transition></Transitions>"
                           "</Segment><Segment Type=\"TEXT\"/></Project>";
    const QRegularExpression skipped(QStringLiteral("misplaced \\w+ skipped"));
    QTest::ignoreMessage(QtWarningMsg, skipped);
    QTest::ignoreMessage(QtWarningMsg, skipped);
    bool error = true;
    const QVector<SegmentPropertyMap> read = readSegments(xml, &error);
    QVERIFY(!error);
    // Finding both segments shows that skipping consumed exactly the misplaced elements and left
    // the reader in step with the nesting.
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].transitionCount(), 1);
    QCOMPARE(read[0].transitionAt(0)->text(K::TStart), QStringLiteral("0.2"));
    // The skipped Transition held a TBegin, and it must not end up in the span that follows.
    QVERIFY(!read[0].transitionAt(0)->stateMap(true));
    QCOMPARE(read[0].transitionAt(0)->stateMap(false)->text(K::UserVolume), QStringLiteral("1"));
    QCOMPARE(read[1].text(K::Type), QStringLiteral("TEXT"));
}

void TestSegmentXml::secondSpanListReplacesTheFirst()
{
    const QByteArray xml = "<Project><Segment Type=\"IMAGE\">"
                           "<Transitions><Transition TStart=\"0.1\"/><Transition TStart=\"0.3\"/></Transitions>"
                           "<Transitions><Transition TStart=\"0.7\"/></Transitions>"
                           "</Segment></Project>";
    // The spans at 0.1 and 0.3 are discarded when the second list begins; merging would give three
    // spans.
    const SegmentPropertyMap map = readSegments(xml).value(0);
    QCOMPARE(map.transitionCount(), 1);
    QCOMPARE(map.transitionAt(0)->text(K::TStart), QStringLiteral("0.7"));
}

void TestSegmentXml::readingStopsAtTheSegmentEndTag()
{
    // The unknown element has a child with an attribute of its own, so skipping has to cover the
    // whole subtree, and A must not be stored as a text of the segment.
    const QByteArray xml = "<Project><Segment Type=\"IMAGE\"><Unknown><Deeper A=\"1\"/></Unknown></Segment>"
                           "<Layout Pane=\"3\"/></Project>";
    QXmlStreamReader reader(xml);
    QVERIFY(nextSegment(reader));
    SegmentPropertyMap map;
    QVERIFY(!Segment::loadFromXml(&map, reader));
    // The reader has to rest on the closing tag itself. nextSegment() and other callers continue
    // from there, and a reader that went one step further could swallow the element that follows.
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("Segment"));
    QCOMPARE(map.texts().keys(), QStringList{K::Type});
    // From the closing tag the next start element is Layout, so nothing behind the segment was
    // consumed.
    reader.readNextStartElement();
    QCOMPARE(reader.name().toString(), QStringLiteral("Layout"));
}

void TestSegmentXml::readerErrorEndsTheSegmentKeepingWhatWasRead()
{
    // The input breaks off inside the TEnd tag, when the segment's attributes, the span and its
    // begin state are already complete.
    const QByteArray xml = "<Project><Segment Type=\"TEXT\" Text=\"kept\"><Transitions>"
                           "<Transition TStart=\"0.5\"><TBegin UserVolume=\"1\"/><TEnd UserVolume=";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Load segment from xml error: .+")));
    // An error is expected here, so the flag starts at false, the opposite of the checks in the
    // other tests.
    bool error = false;
    const QVector<SegmentPropertyMap> read = readSegments(xml, &error);
    QVERIFY(error);
    // The segment is returned although it failed, and the checks below go down its levels: its own
    // text, the span, and the begin state.
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].text(QStringLiteral("Text")), QStringLiteral("kept"));
    QCOMPARE(read[0].transitionCount(), 1);
    QCOMPARE(read[0].transitionAt(0)->stateMap(true)->text(K::UserVolume), QStringLiteral("1"));
}

void TestSegmentXml::readerNotOnASegmentReportsAnError()
{
    QXmlStreamReader reader(QByteArray("<Project/>"));
    // This places the reader on the Project start tag, which is a start element but not a Segment.
    reader.readNextStartElement();
    SegmentPropertyMap map;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not at a Segment element")));
    // The precondition is checked before anything is stored: the call returns true for an error
    // and leaves the map empty.
    QVERIFY(Segment::loadFromXml(&map, reader));
    QVERIFY(map.isEmpty());
}

KLZ_TEST_GUILESS_MAIN(TestSegmentXml)
#include "tst_segmentxml.moc"
