// The preferences and remembered styles as the QML sees them: setters that signal only real changes and keep
// values in memory until save, the reset of remembered styles, the language answers, styles remembered opaque and
// lost without a save, and the remembered look applied through a segment handle.
#include "app/multilanguage.h"
#include "app/quickuserhabits.h"
#include "app/quickusersettings.h"
#include "tests/testkit/testmain.h"

#include "app/services/usersettings.h"
#include "controller/quicksegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/segmentfactory.h"
#include "project/segments/textsegment.h"
#include "project/segments/userhabits.h"

#include "tests/testkit/isolateduser.h"

#include <QMetaProperty>
#include <QSettings>
#include <QtTest>

// Drives the two QML-facing objects against the process-wide UserSettings and UserHabits, with
// QSettings as the store behind them. A value set on a member is held in the shared instance until
// a save, and UserSettings::load() or UserHabits::load() drops whatever was not saved. The members
// live for the whole run, so init() empties the store and resets the shared state before each test
// function and data row.
class TestQuickPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settersSignalOnlyRealChanges_data();
    void settersSignalOnlyRealChanges();
    void changesStayInMemoryUntilSave();
    void resetForgetsTheRememberedStyles();
    void languageAnswers();
    void stylesAreRememberedOpaque();
    void stylesWithoutASaveAreLost();
    void rememberedLookGoesToTheHandlesSegmentOfItsKind();

private:
    QuickUserSettings m_settings;
    QuickUserHabits m_habits;
};

void TestQuickPreferences::initTestCase()
{
    // The directories are redirected before a QSettings is opened, because init() clears the whole
    // store and must not reach the real user's. If this check fails, QtTest runs none of the test
    // functions.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
}

void TestQuickPreferences::init()
{
    // The store is emptied before load(), so the load finds no keys and falls back to the
    // defaults, such as a photo duration of 2.0.
    QSettings().clear();
    UserSettings::instance()->load();
    UserHabits::reset();
}

void TestQuickPreferences::settersSignalOnlyRealChanges_data()
{
    // Each row needs a value that differs from the default left by init(). With an equal one the
    // second write would count as no change and the expected signal would not come.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("changed");
    QTest::newRow("photoDuration") << "photoDuration" << QVariant(3.5f);
    QTest::newRow("textDuration") << "textDuration" << QVariant(0.1f);
    QTest::newRow("drawingDuration") << "drawingDuration" << QVariant(10.0f);
    QTest::newRow("applyUserHabits") << "applyUserHabits" << QVariant(false);
    QTest::newRow("autoDragDropAlign") << "autoDragDropAlign" << QVariant(false);
    QTest::newRow("hardwareCodec") << "hardwareCodec" << QVariant(false);
    QTest::newRow("workingDir") << "workingDir" << QVariant(QStringLiteral("/somewhere/else"));
    QTest::newRow("autoCopyAssets") << "autoCopyAssets" << QVariant(true);
    QTest::newRow("videoEditorUI") << "videoEditorUI" << QVariant(0);
    QTest::newRow("language") << "language" << QVariant(QStringLiteral("ja_JP"));
}

void TestQuickPreferences::settersSignalOnlyRealChanges()
{
    QFETCH(QString, property);
    QFETCH(QVariant, changed);
    const QMetaObject *meta = m_settings.metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property.toLatin1().constData()));
    // A misspelt property name in a row ends here: indexOfProperty() gives -1, and the invalid
    // property that follows has no notify signal.
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy notified(&m_settings, metaProperty.notifySignal());

    const QVariant current = metaProperty.read(&m_settings);
    // write() answers true even when the setter finds nothing to change, so the signal count and
    // the store's mark are what show that the value was left alone.
    QVERIFY(metaProperty.write(&m_settings, current));
    QCOMPARE(notified.count(), 0);
    QVERIFY2(!UserSettings::instance()->isModified(), "an unchanged value does not mark the store");

    QVERIFY(metaProperty.write(&m_settings, changed));
    QCOMPARE(notified.count(), 1);
    // The notify signal has to carry the new value as its first argument, not just announce a
    // change.
    QCOMPARE(notified.first().first(), changed);
    QCOMPARE(metaProperty.read(&m_settings), changed);
    QVERIFY(UserSettings::instance()->isModified());
}

void TestQuickPreferences::changesStayInMemoryUntilSave()
{
    m_settings.setPhotoDuration(4.0f);
    // Loading without a save throws the 4.0 away. The store is still empty, so the default 2.0
    // comes back.
    UserSettings::instance()->load();
    QCOMPARE(m_settings.photoDuration(), 2.0f);

    m_settings.setPhotoDuration(4.0f);
    m_settings.save();
    UserSettings::instance()->load();
    QCOMPARE(m_settings.photoDuration(), 4.0f);
    // Reads the key itself, past the settings object. Renaming the key would lose the values users
    // already have, and it shows up here.
    QCOMPARE(QSettings().value(QStringLiteral("UserSettings/PhotoDuration")).toFloat(), 4.0f);
}

void TestQuickPreferences::resetForgetsTheRememberedStyles()
{
    m_habits.putTextAlignment(2);
    m_habits.save();
    // The group is listed only while it holds a key, so its presence proves the save and its
    // absence below proves the reset.
    QVERIFY(QSettings().childGroups().contains(QStringLiteral("User")));
    m_settings.resetUserHabits();
    QVERIFY(!QSettings().childGroups().contains(QStringLiteral("User")));
    // No change may stay pending after the reset, or a later save could bring the forgotten styles
    // back.
    QVERIFY(!UserHabits::instance()->isChanged());
}

void TestQuickPreferences::languageAnswers()
{
    QCOMPARE(m_settings.getLanguageDisplayText(QStringLiteral("fr_FR")), QString::fromUtf8("Français"));
    QCOMPARE(m_settings.getCurrentLanguage(), QStringLiteral("en_US"));
    m_settings.setLanguage(QStringLiteral("it_IT"));
    QCOMPARE(m_settings.getCurrentLanguage(), QStringLiteral("it_IT"));
    // A temporary object is enough to change what m_settings answers, so the language is shared
    // and not held by either object.
    MultiLanguage().setLanguage(QStringLiteral("pt_BR"));
    QCOMPARE(m_settings.getCurrentLanguage(), QStringLiteral("pt_BR"));
    MultiLanguage().setLanguage(QStringLiteral("en_US"));
}

void TestQuickPreferences::stylesAreRememberedOpaque()
{
    // The alphas 128, 0 and 10 are all meant to be lost: each colour is stored with alpha ff, so
    // even the fully transparent blue comes back as 0xff0000ff.
    m_habits.putTextColor(QColor(0x11, 0x22, 0x33, 128));
    m_habits.putImageBorderColor(QColor(0, 0, 255, 0));
    m_habits.putChromaKeyColor(QColor(0, 255, 0, 10));
    m_habits.putTextFont(QStringLiteral("DejaVu Sans"), QStringLiteral("Bold"));
    m_habits.putChromaKeySensitivity(55);
    m_habits.save();
    QSettings store;
    // With alpha ff the top bit is set, so the colour reads as a negative int: 0xff112233 is
    // -15654349. The cast to quint32 restores the bits for the comparison.
    QCOMPARE(quint32(store.value(QStringLiteral("User/TextColor")).toInt()), 0xff112233u);
    QCOMPARE(quint32(store.value(QStringLiteral("User/ImageBorderColor")).toInt()), 0xff0000ffu);
    QCOMPARE(quint32(store.value(QStringLiteral("User/ChromaKeyColor")).toInt()), 0xff00ff00u);
    // One putTextFont() call fills two keys, the family here and the style under TextStyle.
    QCOMPARE(store.value(QStringLiteral("User/TextFont")).toString(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(store.value(QStringLiteral("User/TextStyle")).toString(), QStringLiteral("Bold"));
    QCOMPARE(store.value(QStringLiteral("User/ChromaKeySensitivity")).toInt(), 55);
}

void TestQuickPreferences::stylesWithoutASaveAreLost()
{
    m_habits.putTextAlignment(0);
    QVERIFY(UserHabits::instance()->isChanged());
    QVERIFY(!QSettings().childGroups().contains(QStringLiteral("User")));
    // The next run starts from the store.
    UserHabits::instance()->load();
    // Changes another habit so that the save has something to write. The alignment of 0 must not
    // travel along with it.
    m_habits.putTextBackColorAlpha(0.5f);
    m_habits.save();
    // The save writes the alignment too, with its default 1. A missing key would read as 0, so the
    // 1 also proves that the key was written.
    QCOMPARE(QSettings().value(QStringLiteral("User/TextAlignment")).toInt(), 1);
}

namespace {

// Builds a segment from a property map that holds nothing but the type name. The map is handed
// over to the factory, and the caller owns the segment that comes back.
std::unique_ptr<Segment> segmentOfType(const QString &type)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), type);
    return std::unique_ptr<Segment>(createSegment(std::move(map), nullptr));
}

} // namespace

void TestQuickPreferences::rememberedLookGoesToTheHandlesSegmentOfItsKind()
{
    m_habits.putTextColor(QColor(0x10, 0x20, 0x30));
    m_habits.putTextFont(QStringLiteral("DejaVu Serif"), QStringLiteral("Italic"));
    // The size is remembered together with the video it was chosen for: 64 in a 1280x720 picture.
    m_habits.putTextSize(64.0f, QSizeF(1280, 720));
    m_habits.putMovieBorderSizeFraction(0.02f);
    m_habits.putMovieCornerRadiusFraction(0.05f);

    const std::unique_ptr<Segment> title = segmentOfType(QStringLiteral("TEXT"));
    const std::unique_ptr<Segment> other = segmentOfType(QStringLiteral("TEXT"));
    const std::unique_ptr<Segment> movie = segmentOfType(QStringLiteral("MOVIE"));
    // The handles are given raw pointers. They are declared after the owning pointers, so they are
    // destroyed before the segments.
    QuickSegment titleHandle(title.get(), nullptr);
    QuickSegment otherHandle(other.get(), nullptr);
    QuickSegment movieHandle(movie.get(), nullptr);

    // The video size named with a title changes nothing: the size comes with the one remembered with it.
    m_habits.applyHabitsToTextSegment(&titleHandle, QSizeF(640, 360));
    m_habits.applyHabitsToTextSegment(&otherHandle, QSizeF(3840, 2160));
    auto *text = static_cast<TextSegment *>(title.get());
    QCOMPARE(text->color(), qRgb(0x10, 0x20, 0x30));
    QCOMPARE(text->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(text->fontStyle(), QStringLiteral("Italic"));
    QCOMPARE(text->fontSize(QSizeF(1280, 720)), 64.0f);
    // Both titles give 64 at 1280x720 although one was applied with 640x360 and the other with
    // 3840x2160. Had the named size counted, the two would differ.
    QCOMPARE(static_cast<TextSegment *>(other.get())->fontSize(QSizeF(1280, 720)), 64.0f);

    // A handle of another kind, or one without a segment, takes nothing.
    const SegmentPropertyMap before = *movie->properties();
    // The map was copied by value above, so a property written by any of these three calls makes
    // the comparison fail.
    m_habits.applyHabitsToTextSegment(&movieHandle, QSizeF(1280, 720));
    m_habits.applyHabitsToImageSegment(&movieHandle);
    m_habits.applyHabitsToDrawingSegment(&movieHandle);
    QVERIFY(*movie->properties() == before);
    QuickSegment detached;
    // Nothing is compared for these two calls: returning without a crash is the whole check.
    m_habits.applyHabitsToMovieSegment(&detached);
    m_habits.applyHabitsToMovieSegment(nullptr);

    // The same handle that refused the other kinds now takes the movie look, so the refusals came
    // from the kind and not from a dead handle.
    m_habits.applyHabitsToMovieSegment(&movieHandle);
    QCOMPARE(movie->borderWidthFraction(), 0.02f);
    QCOMPARE(movie->cornerRadiusFraction(), 0.05f);
}

KLZ_TEST_GUILESS_MAIN(TestQuickPreferences)
#include "tst_quickpreferences.moc"
