// The remembered styles: the defaults and the remembered values each kind of new segment gets, the fraction and
// absolute values that select each other, and the settings group "User" that is read on first use, written only
// on an explicit save after a put, and cleared by reset. The settings live in a private temporary directory.
#include "project/segments/drawingsegment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/textsegment.h"
#include "project/segments/userhabits.h"
#include "tests/testkit/testmain.h"

#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using Puts = std::function<void(UserHabits *)>;
// Qt Test keeps column values as QVariant, so the function type has to be known to the meta-type
// system before addColumn<Puts> is used.
Q_DECLARE_METATYPE(Puts)

namespace {

const QString kGroup = QStringLiteral("User");

// What a new segment of each kind holds before its remembered style is applied: a text keeps the video size its
// font size was chosen for, pictures, drawings and movies their own absolute border, corner and shadow offset.
std::unique_ptr<Segment> newSegment(const QString &kind)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), kind);
    if (kind == QLatin1String("TEXT")) {
        // Differs from every video size the rows put, so a test can tell a kept value from a
        // remembered one.
        map->setText(QStringLiteral("VideoSize"), QStringLiteral("{1280,720}"));
        return std::make_unique<TextSegment>(std::move(map), nullptr, true);
    }
    // 7, 9 and {2,2} are neither defaults nor values that a row puts. Finding them after an apply
    // therefore proves that the key was left alone.
    map->setText(QStringLiteral("BorderWidth"), QStringLiteral("7"));
    map->setText(QStringLiteral("CornerRadius"), QStringLiteral("9"));
    map->setText(QStringLiteral("ShadowPixelOffset"), QStringLiteral("{2,2}"));
    if (kind == QLatin1String("IMAGE"))
        return std::make_unique<ImageSegment>(std::move(map), nullptr, true);
    if (kind == QLatin1String("DRAWING"))
        return std::make_unique<DrawingSegment>(std::move(map), nullptr, true);
    // Every other kind ends up as a movie, here and in apply, so a misspelt kind is not reported
    // but tested as a movie.
    return std::make_unique<MovieSegment>(std::move(map), nullptr, true);
}

// The casts are unchecked: kind must be the one the segment was created with by newSegment,
// otherwise the cast pointer has the wrong type.
void apply(const UserHabits *habits, const QString &kind, Segment *segment)
{
    if (kind == QLatin1String("TEXT"))
        habits->applyHabitsToTextSegment(static_cast<TextSegment *>(segment));
    else if (kind == QLatin1String("IMAGE"))
        habits->applyHabitsToImageSegment(static_cast<ImageSegment *>(segment));
    else if (kind == QLatin1String("DRAWING"))
        habits->applyHabitsToDrawingSegment(static_cast<DrawingSegment *>(segment));
    else
        habits->applyHabitsToMovieSegment(static_cast<MovieSegment *>(segment));
}

// Copies the texts out, so a snapshot taken before an apply does not change with the segment. The
// map's key order also gives checkApplied a fixed order of comparison.
QVariantMap textsOf(const Segment *segment)
{
    QVariantMap texts;
    const auto &all = segment->properties()->texts();
    for (auto it = all.begin(); it != all.end(); ++it)
        texts.insert(it.key(), it.value());
    return texts;
}

// Applies the instance's style of kind to a new segment and checks what it wrote: the expected texts (an invalid
// value for a key that must stay absent), and nothing else changed or added.
void checkApplied(const QString &kind, const QVariantMap &expected, bool onlyExpected)
{
    auto segment = newSegment(kind);
    // Has to be taken between creation and apply; it is the reference for every key that the row
    // does not list.
    const QVariantMap before = textsOf(segment.get());
    apply(UserHabits::instance(), kind, segment.get());
    const QVariantMap after = textsOf(segment.get());

    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // The word "absent" stands in for a missing key, which keeps it apart from a key that is
        // present with an empty text.
        const QString got = after.contains(it.key()) ? after.value(it.key()).toString() : QStringLiteral("absent");
        const QString want = it.value().isValid() ? it.value().toString() : QStringLiteral("absent");
        // The key is part of both compared strings so that a failure message names it. A failing
        // QCOMPARE returns from this helper only: the test is recorded as failed, but the caller's
        // next lines still run.
        QCOMPARE(qPrintable(it.key() + '=' + got), qPrintable(it.key() + '=' + want));
    }
    // Rows that list only the keys of interest stop here. The rows of defaults go on, because they
    // claim to list everything an apply writes.
    if (!onlyExpected)
        return;
    for (auto it = after.begin(); it != after.end(); ++it) {
        // An unlisted key must still have its earlier text. One that was added by the apply
        // compares its text with "absent" and fails.
        if (!expected.contains(it.key()))
            QCOMPARE(qPrintable(it.key() + '=' + it.value().toString()),
                     qPrintable(it.key() + '=' + before.value(it.key(), QStringLiteral("absent")).toString()));
    }
}

// Pictures and drawings share these defaults. The absolute keys are listed because a fraction of 0
// selects the absolute value: the segment's own width 7, radius 9 and offset {2,2} are replaced by
// zeros.
QVariantMap defaultsOfPicturesAndDrawings()
{
    return {
        {"BorderWidthFraction", "0"},
        {"BorderWidth", "0"},
        {"BorderColor", "#ffffffff"},
        {"BorderStroke", "0"},
        {"ShadowOpacity", "0"},
        {"ShadowOffsetFraction", "{0,0}"},
        {"ShadowPixelOffset", "{0,0}"},
        {"ShadowRadiusFraction", "0.003125"},
        {"ShadowColor", "#ff000000"},
        {"CornerRadiusFraction", "0"},
        {"CornerRadius", "0"},
        {"KeySensitivity", "40"},
        {"KeySmoothing", "10"},
        {"KeyColor", "#ff00ff00"},
        {"BorderStrokeTolerance", "100"},
        {"BorderStrokeStrength", "100"},
    };
}

// Counts the keys directly inside the group, so an entry at the top level of the store is not
// included. It opens its own QSettings and does not go through UserHabits.
int storedKeyCount()
{
    QSettings store;
    store.beginGroup(kGroup);
    return store.childKeys().size();
}

// A key that is not stored gives an invalid QVariant, which converts to 0 or an empty text.
QVariant storedValue(const QString &key)
{
    QSettings store;
    return store.value(kGroup + QLatin1Char('/') + key);
}

// Writes behind the back of UserHabits. An instance that has already read the store sees the value
// only after load(), so call this before the first instance() or follow it with a load.
void store(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(kGroup + QLatin1Char('/') + key, value);
    settings.sync();
}

// The tests look at a remembered value through its effect: it is applied to a new segment and the
// resulting text is read. Each call creates its own segment, so earlier applies leave no trace.
QString appliedText(const QString &kind, const QString &key)
{
    auto segment = newSegment(kind);
    apply(UserHabits::instance(), kind, segment.get());
    return segment->properties()->text(key);
}

} // namespace

// UserHabits is one shared instance backed by one store, so every test and every data row depends
// on init having emptied both.
class TestUserHabits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultsApplyToEachKindOfNewSegment_data();
    void defaultsApplyToEachKindOfNewSegment();
    void putChangesWhatTheNextNewSegmentGets_data();
    void putChangesWhatTheNextNewSegmentGets();

    void firstUseLoadsTheStoreUnchanged();
    void savingTwiceWithoutAChangeWritesOnce();
    void putOfTheSameValueStillMakesTheNextSaveWrite();
    void savedValuesLoadBackInTheirTypes();
    void opaqueColourIsStoredAsANegativeInteger();
    void resetDiscardsUnsavedChangesAndClearsTheGroup();

private:
    // A member, so that the directory exists as long as the test object and is deleted with it.
    QTemporaryDir m_settings;
};

void TestUserHabits::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip all the test functions, so nothing runs without
    // a private directory.
    QVERIFY(m_settings.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KlipzarUserHabitsTest"));
    // Both formats are redirected, and this comes before the first QSettings object, because
    // setPath does not move objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // Proves that the redirection took effect. The clear() in init would otherwise empty a store
    // outside the temporary directory.
    QVERIFY(QSettings().fileName().startsWith(m_settings.path()));
}

void TestUserHabits::init()
{
    // reset drops the instance and the group "User"; clear then also removes entries outside the
    // group, such as the "TopLevel" one a test leaves behind. The next instance() thus starts from
    // an empty store.
    UserHabits::reset();
    QSettings().clear();
}

void TestUserHabits::defaultsApplyToEachKindOfNewSegment_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("expected");

    // Each row lists every key the apply writes; all others stay as the segment had them. No border stroke,
    // stroke tolerance and strength, and no corner radius for a text; its own "VideoSize" stays because no video
    // size is remembered.
    QTest::newRow("text") << QStringLiteral("TEXT")
                          << QVariantMap{
                                 {"FontSize", "80"},
                                 {"FontName", "Helvetica"},
                                 {"FontStyle", ""},
                                 {"Color", "#ffffffff"},
                                 {"BorderWidth", "0"},
                                 {"BorderColor", "#ffffff00"},
                                 {"ShadowOpacity", "0"},
                                 {"ShadowOffsetFraction", "{0,0}"},
                                 {"ShadowPixelOffset", "{0,0}"},
                                 {"ShadowRadiusFraction", "0.003125"},
                                 {"ShadowColor", "#ff000000"},
                                 {"Alignment", "1"},
                                 {"BackColor", "#00ff00ff"},
                                 {"BackInset", "0"},
                                 {"BackCorner", "0"},
                                 {"KeySensitivity", "40"},
                                 {"KeySmoothing", "10"},
                                 {"KeyColor", "#ff00ff00"},
                             };
    // Pictures and drawings must give the same result here, although their styles are remembered
    // separately.
    QTest::newRow("picture") << QStringLiteral("IMAGE") << defaultsOfPicturesAndDrawings();
    QTest::newRow("drawing") << QStringLiteral("DRAWING") << defaultsOfPicturesAndDrawings();
    // No absolute values for a movie: its own border width, corner radius and pixel offset stay.
    QTest::newRow("movie") << QStringLiteral("MOVIE")
                           << QVariantMap{
                                  {"BorderWidthFraction", "0"},
                                  {"BorderColor", "#ffffffff"},
                                  {"BorderStroke", "0"},
                                  {"ShadowOpacity", "0"},
                                  {"ShadowOffsetFraction", "{0,0}"},
                                  {"ShadowRadiusFraction", "0.003125"},
                                  {"ShadowColor", "#ff000000"},
                                  {"CornerRadiusFraction", "0"},
                                  {"KeySensitivity", "40"},
                                  {"KeySmoothing", "10"},
                                  {"KeyColor", "#ff00ff00"},
                                  {"BorderStrokeTolerance", "100"},
                                  {"BorderStrokeStrength", "100"},
                              };
}

void TestUserHabits::defaultsApplyToEachKindOfNewSegment()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, expected);

    // true makes the row exhaustive: a key that the apply writes but the row does not list fails
    // the test.
    checkApplied(kind, expected, true);
    // Neither loading from an empty store nor applying the defaults counts as a change, so a save
    // at this point would write nothing.
    QVERIFY(!UserHabits::instance()->isChanged());
}

void TestUserHabits::putChangesWhatTheNextNewSegmentGets_data()
{
    // The rows carry functions and not finished state, because this slot runs before init:
    // anything put here directly would be lost in the reset.
    QTest::addColumn<Puts>("puts");
    QTest::addColumn<QString>("kind");
    // Key to its text after the apply; an invalid value for a key that must be absent.
    QTest::addColumn<QVariantMap>("expected");

    // A size of {0,0} means that no video size is known. FontSize is still written, while the
    // segment keeps the reference it already had.
    QTest::newRow("text size without a video size keeps the segment's")
        << Puts([](UserHabits *h) { h->putTextSize(60, QSizeF(0, 0)); }) << QStringLiteral("TEXT")
        << QVariantMap{{"FontSize", "60"}, {"VideoSize", "{1280,720}"}};
    QTest::newRow("text size with its video size sets both")
        << Puts([](UserHabits *h) { h->putTextSize(60, QSizeF(1920, 1080)); }) << QStringLiteral("TEXT")
        << QVariantMap{{"FontSize", "60"}, {"VideoSize", "{1920,1080}"}};
    // One side of 0 is enough to make the video size unusable; 1920 is not combined with the
    // segment's own height.
    QTest::newRow("text size with half a video size keeps the segment's")
        << Puts([](UserHabits *h) { h->putTextSize(60, QSizeF(1920, 0)); }) << QStringLiteral("TEXT")
        << QVariantMap{{"FontSize", "60"}, {"VideoSize", "{1280,720}"}};
    // Font name and style are only texts here, passed from the record to the segment; no test in
    // this class draws with them.
    QTest::newRow("font and style")
        << Puts([](UserHabits *h) { h->putTextFont(QStringLiteral("DejaVu Serif"), QStringLiteral("Bold")); })
        << QStringLiteral("TEXT") << QVariantMap{{"FontName", "DejaVu Serif"}, {"FontStyle", "Bold"}};
    QTest::newRow("text colours and alignment")
        << Puts([](UserHabits *h) {
               // Colours are full ARGB values and come out as #aarrggbb. The two fractions are
               // floats but must appear as their shortest decimals, "0.01" and not the digits of
               // the nearest binary value.
               h->putTextColor(0xff123456);
               h->putTextBorderSize(3);
               h->putTextBorderColor(0xff654321);
               h->putTextShadowColor(0xff0000ff);
               h->putTextAlignment(2);
               h->putTextBackInsetFraction(0.01f);
               h->putTextBackCornerRadiusFraction(0.02f);
           })
        << QStringLiteral("TEXT")
        << QVariantMap{{"Color", "#ff123456"}, {"BorderWidth", "3"}, {"BorderColor", "#ff654321"},
                       {"ShadowColor", "#ff0000ff"}, {"Alignment", "2"}, {"BackInset", "0.01"},
                       {"BackCorner", "0.02"}};
    // The plate's alpha comes from its own value, (integer)(0.5 x 255) = 0x7f; the colour's alpha byte is not used.
    QTest::newRow("back plate colour and opacity apart")
        << Puts([](UserHabits *h) {
               h->putTextBackColor(0xff112233);
               h->putTextBackColorAlpha(0.5f);
           })
        << QStringLiteral("TEXT") << QVariantMap{{"BackColor", "#7f112233"}};
    // The remembered opacity is still its default of 0, so the colour is stored but the plate does
    // not show until an opacity is put as well.
    QTest::newRow("back plate colour alone stays invisible")
        << Puts([](UserHabits *h) { h->putTextBackColor(0xff112233); }) << QStringLiteral("TEXT")
        << QVariantMap{{"BackColor", "#00112233"}};
    QTest::newRow("shadow offset fraction with a zero side counts as unset")
        << Puts([](UserHabits *h) {
               // The fraction counts only if both sides are nonzero. With {0.01,0} it is written
               // as it stands, and the pixel offset {3,4} is written too.
               h->putTextShadowOffsetFraction(QSizeF(0.01, 0));
               h->putTextShadowOffset(QSizeF(3, 4));
           })
        << QStringLiteral("TEXT") << QVariantMap{{"ShadowOffsetFraction", "{0.01,0}"}, {"ShadowPixelOffset", "{3,4}"}};
    QTest::newRow("shadow offset fraction leaves the pixel offset alone")
        << Puts([](UserHabits *h) {
               // With both sides nonzero the fraction wins, even though the pixel offset was put
               // later. The pixel key is not written, and as a new text has none of its own it
               // stays absent.
               h->putTextShadowOffsetFraction(QSizeF(0.01, 0.02));
               h->putTextShadowOffset(QSizeF(3, 4));
           })
        << QStringLiteral("TEXT") << QVariantMap{{"ShadowOffsetFraction", "{0.01,0.02}"}, {"ShadowPixelOffset", QVariant()}};

    // The fraction is still 0, which selects the absolute width: 5 replaces the segment's 7.
    QTest::newRow("picture border size")
        << Puts([](UserHabits *h) { h->putImageBorderSize(5); }) << QStringLiteral("IMAGE")
        << QVariantMap{{"BorderWidthFraction", "0"}, {"BorderWidth", "5"}};
    QTest::newRow("picture border fraction back to 0 zeroes the size")
        << Puts([](UserHabits *h) {
               // Putting a fraction of 0 also sets the remembered width to 0. The earlier 5 is
               // gone, and since a zero fraction selects the absolute value, the segment gets 0
               // and does not keep its 7.
               h->putImageBorderSize(5);
               h->putImageBorderSizeFraction(0);
           })
        << QStringLiteral("IMAGE") << QVariantMap{{"BorderWidthFraction", "0"}, {"BorderWidth", "0"}};
    QTest::newRow("picture border fraction keeps the segment's own width")
        << Puts([](UserHabits *h) {
               // A nonzero fraction switches the absolute value off: the remembered 5 is not
               // written and the segment's 7 remains next to the fraction.
               h->putImageBorderSize(5);
               h->putImageBorderSizeFraction(0.02f);
           })
        << QStringLiteral("IMAGE") << QVariantMap{{"BorderWidthFraction", "0.02"}, {"BorderWidth", "7"}};
    QTest::newRow("picture corner fraction back to 0 zeroes the radius")
        << Puts([](UserHabits *h) {
               // The corner radius follows the same rule as the border width: the 12 is wiped by
               // the zero fraction and the segment's 9 is overwritten with 0.
               h->putImageCornerRadius(12);
               h->putImageCornerRadiusFraction(0);
           })
        << QStringLiteral("IMAGE") << QVariantMap{{"CornerRadiusFraction", "0"}, {"CornerRadius", "0"}};
    QTest::newRow("picture corner fraction keeps the segment's own radius")
        << Puts([](UserHabits *h) { h->putImageCornerRadiusFraction(0.05f); }) << QStringLiteral("IMAGE")
        << QVariantMap{{"CornerRadiusFraction", "0.05"}, {"CornerRadius", "9"}};
    QTest::newRow("picture shadow and stroke")
        << Puts([](UserHabits *h) {
               // Both sides of the shadow offset fraction are nonzero, so the segment's {2,2}
               // survives. The stroke switch is written as "1". Stroke tolerance and strength have
               // no picture version; movies and drawings read the same two values.
               h->putImageShadowOpacity(0.5f);
               h->putImageShadowRadiusFraction(0.01f);
               h->putImageShadowOffsetFraction(QSizeF(0.01, 0.02));
               h->putImageBorderStroke(true);
               h->putBorderStrokeTolerance(50);
               h->putBorderStrokeStrength(70);
           })
        << QStringLiteral("IMAGE")
        << QVariantMap{{"ShadowOpacity", "0.5"}, {"ShadowRadiusFraction", "0.01"},
                       {"ShadowOffsetFraction", "{0.01,0.02}"}, {"ShadowPixelOffset", "{2,2}"},
                       {"BorderStroke", "1"}, {"BorderStrokeTolerance", "50"}, {"BorderStrokeStrength", "70"}};
    QTest::newRow("picture style is not the drawing style")
        << Puts([](UserHabits *h) {
               // Each kind has its own record. The drawing shows its own defaults, with 0 in place
               // of the segment's 7 and not the 5 put for pictures.
               h->putImageBorderColor(0xff00ff00);
               h->putImageBorderSize(5);
           })
        << QStringLiteral("DRAWING") << QVariantMap{{"BorderColor", "#ffffffff"}, {"BorderWidth", "0"}};

    QTest::newRow("drawing border fraction back to 0 zeroes the size")
        << Puts([](UserHabits *h) {
               // The zero fraction wipes the absolute size for drawings as well, so the 6 does not
               // come through.
               h->putDrawingBorderSize(6);
               h->putDrawingBorderSizeFraction(0);
           })
        << QStringLiteral("DRAWING") << QVariantMap{{"BorderWidthFraction", "0"}, {"BorderWidth", "0"}};
    QTest::newRow("drawing values")
        << Puts([](UserHabits *h) {
               // No fraction is put, so all of them stay 0 and the absolute width 6, offset {5,6}
               // and radius 4 are the values in force.
               h->putDrawingBorderSize(6);
               h->putDrawingBorderColor(0xffabcdef);
               h->putDrawingBorderStroke(true);
               h->putDrawingShadowOpacity(0.25f);
               h->putDrawingShadowOffset(QSizeF(5, 6));
               h->putDrawingShadowColor(0xff010203);
               h->putDrawingCornerRadius(4);
           })
        << QStringLiteral("DRAWING")
        << QVariantMap{{"BorderWidth", "6"}, {"BorderColor", "#ffabcdef"}, {"BorderStroke", "1"},
                       {"ShadowOpacity", "0.25"}, {"ShadowPixelOffset", "{5,6}"}, {"ShadowColor", "#ff010203"},
                       {"CornerRadius", "4"}};
    QTest::newRow("drawing corner fraction back to 0 zeroes the radius")
        << Puts([](UserHabits *h) {
               // The way back from a fraction does not restore the earlier radius: after 4, then
               // 0.1, then 0, the result is 0.
               h->putDrawingCornerRadius(4);
               h->putDrawingCornerRadiusFraction(0.1f);
               h->putDrawingCornerRadiusFraction(0);
           })
        << QStringLiteral("DRAWING") << QVariantMap{{"CornerRadiusFraction", "0"}, {"CornerRadius", "0"}};

    QTest::newRow("movie values, fractions only")
        << Puts([](UserHabits *h) {
               // Movies get fractions only. The offset {0.01,0} has a zero side, which for a text
               // would bring in the pixel offset, but here the segment's own {2,2} stays, as do 7
               // and 9.
               h->putMovieBorderSizeFraction(0.03f);
               h->putMovieBorderColor(0xff102030);
               h->putMovieBorderStroke(true);
               h->putMovieShadowOpacity(0.75f);
               h->putMovieShadowRadiusFraction(0.02f);
               h->putMovieShadowColor(0xff405060);
               h->putMovieShadowOffsetFraction(QSizeF(0.01, 0));
               h->putMovieCornerRadiusFraction(0.04f);
           })
        << QStringLiteral("MOVIE")
        << QVariantMap{{"BorderWidthFraction", "0.03"}, {"BorderColor", "#ff102030"}, {"BorderStroke", "1"},
                       {"ShadowOpacity", "0.75"}, {"ShadowRadiusFraction", "0.02"}, {"ShadowColor", "#ff405060"},
                       {"ShadowOffsetFraction", "{0.01,0}"}, {"CornerRadiusFraction", "0.04"},
                       {"BorderWidth", "7"}, {"CornerRadius", "9"}, {"ShadowPixelOffset", "{2,2}"}};
    QTest::newRow("movie fraction 0 leaves the movie's own width")
        << Puts([](UserHabits *h) {
               // Contrast this with pictures, where the same put writes a width of 0: for a movie
               // no absolute key is touched.
               h->putMovieBorderSizeFraction(0);
               h->putMovieCornerRadiusFraction(0);
           })
        << QStringLiteral("MOVIE") << QVariantMap{{"BorderWidth", "7"}, {"CornerRadius", "9"}};

    // One set of puts is used for four kinds, because the chroma key values are remembered once
    // and not per kind.
    const Puts keying = [](UserHabits *h) {
        h->putChromaKeySensitivity(55);
        h->putChromaKeySmoothing(20);
        h->putChromaKeyColor(0xff0000ff);
        h->putBorderStrokeTolerance(30);
    };
    const QVariantMap keyed{{"KeySensitivity", "55"}, {"KeySmoothing", "20"}, {"KeyColor", "#ff0000ff"}};
    QVariantMap keyedText = keyed;
    // An invalid value demands that the key is absent: texts take part in the chroma key but are
    // given no stroke tolerance. Every other kind must receive the 30.
    keyedText.insert("BorderStrokeTolerance", QVariant());
    QVariantMap keyedOthers = keyed;
    keyedOthers.insert("BorderStrokeTolerance", "30");
    QTest::newRow("chroma key shared by texts") << keying << QStringLiteral("TEXT") << keyedText;
    QTest::newRow("chroma key shared by pictures") << keying << QStringLiteral("IMAGE") << keyedOthers;
    QTest::newRow("chroma key shared by drawings") << keying << QStringLiteral("DRAWING") << keyedOthers;
    QTest::newRow("chroma key shared by movies") << keying << QStringLiteral("MOVIE") << keyedOthers;
}

void TestUserHabits::putChangesWhatTheNextNewSegmentGets()
{
    QFETCH(Puts, puts);
    QFETCH(QString, kind);
    QFETCH(QVariantMap, expected);

    // checkApplied asks for the instance itself, so it sees these puts only as long as no reset
    // comes in between.
    UserHabits *habits = UserHabits::instance();
    puts(habits);
    QVERIFY(habits->isChanged());

    // false, since a row names only the keys its puts are about; the defaults written beside them
    // are covered by the other test.
    checkApplied(kind, expected, false);
    // Applying takes nothing away from the record, and writes nothing to the store.
    QVERIFY(habits->isChanged());
    // init emptied the store and nothing has saved, so even one key here would mean that a put or
    // an apply wrote to it.
    QCOMPARE(storedKeyCount(), 0);
}

void TestUserHabits::firstUseLoadsTheStoreUnchanged()
{
    // These entries must be in place before the first instance() call below, because that call is
    // what reads the store. init has dropped any earlier instance.
    store(QStringLiteral("TextSize"), 44.5);
    store(QStringLiteral("TextFont"), QStringLiteral("DejaVu Sans"));
    store(QStringLiteral("ChromaKeySensitivity"), 12);
    store(QStringLiteral("TextVideoSize"), QSizeF(640, 360));

    QVERIFY(!UserHabits::instance()->isChanged());
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("FontSize")), QStringLiteral("44.5"));
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("FontName")), QStringLiteral("DejaVu Sans"));
    // The remembered {640,360} replaces the {1280,720} the new segment started with, so a size is
    // read back as a usable QSizeF.
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("VideoSize")), QStringLiteral("{640,360}"));
    QCOMPARE(appliedText(QStringLiteral("MOVIE"), QStringLiteral("KeySensitivity")), QStringLiteral("12"));
    // Absent keys gave their defaults.
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("Alignment")), QStringLiteral("1"));

    // An unchanged instance writes nothing.
    UserHabits::instance()->save();
    // The four keys are those stored at the top of the test. A save that did write would have
    // added the rest of the record, 52 keys in all.
    QCOMPARE(storedKeyCount(), 4);
}

void TestUserHabits::savingTwiceWithoutAChangeWritesOnce()
{
    UserHabits *habits = UserHabits::instance();
    habits->putTextSize(60, QSizeF(0, 0));
    habits->save();
    QVERIFY(!habits->isChanged());
    // One put makes the save write the whole record, not just the changed value. Adding or
    // removing a remembered value changes this count.
    QCOMPARE(storedKeyCount(), int(52));
    QCOMPARE(storedValue(QStringLiteral("TextSize")).toFloat(), 60.0f);

    // Someone else's value stays, because the second save writes nothing.
    store(QStringLiteral("TextSize"), 33);
    // The record still holds 60, so a save that wrote again would turn the 33 back into 60.
    habits->save();
    QCOMPARE(storedValue(QStringLiteral("TextSize")).toFloat(), 33.0f);
}

void TestUserHabits::putOfTheSameValueStillMakesTheNextSaveWrite()
{
    UserHabits *habits = UserHabits::instance();
    habits->putTextAlignment(2);
    habits->save();
    // Leaves the store at 7 while the record holds 2, which makes it visible whether the next save
    // writes.
    store(QStringLiteral("TextAlignment"), 7);

    // A put marks the record as changed without comparing it to the value already held. If equal
    // values were skipped, the save would do nothing and the 7 would stay.
    habits->putTextAlignment(2);
    QVERIFY(habits->isChanged());
    habits->save();
    QCOMPARE(storedValue(QStringLiteral("TextAlignment")).toInt(), 2);
}

void TestUserHabits::savedValuesLoadBackInTheirTypes()
{
    UserHabits *habits = UserHabits::instance();
    // The values are picked to expose a lost type: a fractional size, a fractional and a negative
    // offset side, a colour with an alpha below 0xFF, and a negative integer. Each would change if
    // it passed through the wrong conversion.
    habits->putTextSize(72.5f, QSizeF(1920, 1080));
    habits->putTextFont(QStringLiteral("DejaVu Serif"), QStringLiteral("Italic"));
    habits->putTextShadowRadiusFraction(0.0042f);
    habits->putImageBorderStroke(true);
    habits->putImageShadowOffset(QSizeF(1.5, -2));
    habits->putImageShadowColor(0x80102030);
    habits->putChromaKeySmoothing(-3);
    habits->save();

    // Unsaved changes are replaced by what the store holds.
    habits->putTextSize(10, QSizeF(0, 0));
    habits->putImageBorderStroke(false);
    // load replaces the record with the stored values: 10 goes back to 72.5 with its video size,
    // and the stroke goes back to on. The puts made after the save must not survive.
    habits->load();

    auto text = newSegment(QStringLiteral("TEXT"));
    apply(habits, QStringLiteral("TEXT"), text.get());
    // The map belongs to the segment, so the pointer is valid only while the segment lives.
    const SegmentPropertyMap *t = text->properties();
    QCOMPARE(t->text(QStringLiteral("FontSize")), QStringLiteral("72.5"));
    QCOMPARE(t->text(QStringLiteral("VideoSize")), QStringLiteral("{1920,1080}"));
    QCOMPARE(t->text(QStringLiteral("FontName")), QStringLiteral("DejaVu Serif"));
    QCOMPARE(t->text(QStringLiteral("FontStyle")), QStringLiteral("Italic"));
    QCOMPARE(t->text(QStringLiteral("ShadowRadiusFraction")), QStringLiteral("0.0042"));

    auto picture = newSegment(QStringLiteral("IMAGE"));
    apply(habits, QStringLiteral("IMAGE"), picture.get());
    const SegmentPropertyMap *p = picture->properties();
    QCOMPARE(p->text(QStringLiteral("BorderStroke")), QStringLiteral("1"));
    QCOMPARE(p->text(QStringLiteral("ShadowPixelOffset")), QStringLiteral("{1.5,-2}"));
    QCOMPARE(p->text(QStringLiteral("ShadowColor")), QStringLiteral("#80102030"));
    QCOMPARE(p->text(QStringLiteral("KeySmoothing")), QStringLiteral("-3"));

    // Floats are kept as their shortest decimals, readable in the store.
    QCOMPARE(storedValue(QStringLiteral("TextShadowRadiusFraction")).toString(), QStringLiteral("0.0042"));
}

void TestUserHabits::opaqueColourIsStoredAsANegativeInteger()
{
    UserHabits *habits = UserHabits::instance();
    habits->putTextColor(0xFFFFFFFF);
    habits->putChromaKeyColor(0xFF000000);
    habits->save();
    // The 32 bits of 0xFFFFFFFF read as a signed integer are -1. Any colour with an alpha of 0x80
    // or more has the top bit set and is therefore stored as a negative number.
    QCOMPARE(storedValue(QStringLiteral("TextColor")).toInt(), -1);
    QCOMPARE(storedValue(QStringLiteral("ChromaKeyColor")).toInt(), int(0xFF000000));

    // A negative integer written by anyone reads back as the same ARGB value.
    store(QStringLiteral("TextBorderColor"), -16776961); // 0xff0000ff
    // The instance has already read the store, so the border colour written beside it needs an
    // explicit load. The two saved colours make the round trip in the same step.
    habits->load();
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("Color")), QStringLiteral("#ffffffff"));
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("BorderColor")), QStringLiteral("#ff0000ff"));
    QCOMPARE(appliedText(QStringLiteral("MOVIE"), QStringLiteral("KeyColor")), QStringLiteral("#ff000000"));
}

void TestUserHabits::resetDiscardsUnsavedChangesAndClearsTheGroup()
{
    // One entry inside the group that no put here produces and, on the next line, one outside it.
    // They show the extent of reset: the whole group goes, known key or not, and the rest of the
    // store stays.
    store(QStringLiteral("Unrelated"), 1);
    QSettings().setValue(QStringLiteral("TopLevel"), 5);
    UserHabits *habits = UserHabits::instance();
    habits->putTextSize(60, QSizeF(0, 0));
    habits->save();
    // Put after the save, so the reset faces both kinds of state at once: a stored size of 60 and
    // a font that exists only in the record.
    habits->putTextFont(QStringLiteral("DejaVu Serif"), QString());
    // Makes sure there is something to clear; otherwise the zero count after the reset would prove
    // nothing.
    QVERIFY(storedKeyCount() > 0);

    UserHabits::reset();
    QCOMPARE(storedKeyCount(), 0);
    QCOMPARE(QSettings().value(QStringLiteral("TopLevel")).toInt(), 5);

    // The instance is asked for again and the earlier pointer is not reused after the reset. The
    // new one must show the defaults 80 and Helvetica, neither the saved 60 nor the unsaved font.
    QVERIFY(!UserHabits::instance()->isChanged());
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("FontSize")), QStringLiteral("80"));
    QCOMPARE(appliedText(QStringLiteral("TEXT"), QStringLiteral("FontName")), QStringLiteral("Helvetica"));
}

// The moc output is included after this line because a class with Q_OBJECT that is declared in a
// source file needs its generated code in the same translation unit.
KLZ_TEST_GUILESS_MAIN(TestUserHabits)
#include "tst_userhabits.moc"
