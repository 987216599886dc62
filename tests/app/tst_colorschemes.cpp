// Colour-adjustment schemes on disk: names cleaned on saving, never overwritten, listed by the part before the
// final ".scheme", loaded only at version 1, removed by name; and no name reaches a file outside "Colors".
#include "app/quickapp.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

// Runs one QuickApp through saving, listing, loading and removing schemes, and checks both what
// the calls return and which files lie on disk. The app and the path of its scheme directory are
// set up once, after the user directories have been redirected. The directory is then deleted
// before each test and each data row, so a test starts without schemes and saving has to create
// the directory.
class TestColorSchemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void savedNamesAreCleaned_data();
    void savedNamesAreCleaned();
    void savingNeverOverwrites();
    void listingIsByNameAndKeepsDots();
    void loadingReadsVersionOneOnly();
    void dottedNamesSaveListLoadAndDelete();
    void namesCannotLeaveTheDirectory_data();
    void namesCannotLeaveTheDirectory();

private:
    QString schemeFile(const QString &fileName) const { return m_directory + QLatin1Char('/') + fileName; }
    // Hidden files are listed too, so a leftover under a dot name would fail a comparison; a
    // directory that does not exist gives an empty list.
    static QStringList filesIn(const QString &directory)
    {
        return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    std::unique_ptr<QuickApp> m_app;
    QString m_directory;
};

void TestColorSchemes::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    // Qt builds AppDataLocation from these two names, so they are set before the path below is
    // taken; it ends in "Korvane/Klipzar/Colors".
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
    m_app = std::make_unique<QuickApp>();
    m_directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Colors");
}

void TestColorSchemes::init()
{
    QDir(m_directory).removeRecursively();
}

void TestColorSchemes::savedNamesAreCleaned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    // Slash and colon each become a space, and the two spaces then before the 2 shrink to one: "My
    // Look 2".
    QTest::newRow("slash and colon") << "My/Look: 2" << "My Look 2.scheme";
    QTest::newRow("backslash") << "a\\b" << "a b.scheme";
    QTest::newRow("white space runs and ends") << "  Warm \t tone  " << "Warm tone.scheme";
    QTest::newRow("three spaces") << "   " << "";
    QTest::newRow("only separators") << "/:\\" << "";
}

void TestColorSchemes::savedNamesAreCleaned()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    // Nine different values, so that exchanged settings would show: the fourth has to be stored as
    // whiteBalance, the ninth as blue.
    const bool saved = m_app->saveColorSchemeAsName(name, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    QCOMPARE(saved, !fileName.isEmpty());
    QCOMPARE(filesIn(m_directory), fileName.isEmpty() ? QStringList() : QStringList{fileName});
    if (saved) {
        const QSettings written(schemeFile(fileName), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(written.value(QStringLiteral("whiteBalance")).toInt(), 4);
        QCOMPARE(written.value(QStringLiteral("blue")).toInt(), 9);
    }
}

void TestColorSchemes::savingNeverOverwrites()
{
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("Warm"), 10, 0, 0, 0, 0, 0, 0, 0, 0));
    QVERIFY(!m_app->saveColorSchemeAsName(QStringLiteral("Warm"), 99, 0, 0, 0, 0, 0, 0, 0, 0));
    // A failed load gives an empty list, for which value(0) is 0, so 10 proves that the first save
    // is still there.
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Warm")).value(0), 10);
}

void TestColorSchemes::listingIsByNameAndKeepsDots()
{
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("cool"), 0, 0, 0, 0, 0, 0, 0, 0, 0));
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("Warm"), 0, 0, 0, 0, 0, 0, 0, 0, 0));
    QFile notes(schemeFile(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    QVERIFY(QDir(m_directory).mkdir(QStringLiteral("folder.scheme")));
    // Names compare by character code, capitals first, hence "Warm" before "cool" although it was
    // saved later; the text file and the folder are left out.
    QCOMPARE(m_app->loadColorSchemesArray(), QStringList({"Warm", "cool"}));
}

void TestColorSchemes::loadingReadsVersionOneOnly()
{
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("Good"), -100, -50, 0, 5, 10, 20, 30, 40, 100));
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Good")),
             QList<int>({-100, -50, 0, 5, 10, 20, 30, 40, 100}));

    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("Newer"), 1, 1, 1, 1, 1, 1, 1, 1, 1));
    // The temporary QSettings writes its change when it is destroyed at the end of this statement,
    // so the load below already meets version 2.
    QSettings(schemeFile(QStringLiteral("Newer.scheme")), QSettings::IniFormat).setValue(QStringLiteral("version"), 2);
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Newer")), QList<int>());

    {
        // The block ends the object, and thereby writes the file, before it is loaded. Absent keys
        // count as 0: hue alone gives 7 at index 5.
        QSettings partial(schemeFile(QStringLiteral("Partial.scheme")), QSettings::IniFormat);
        partial.setValue(QStringLiteral("version"), 1);
        partial.setValue(QStringLiteral("hue"), 7);
    }
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Partial")), QList<int>({0, 0, 0, 0, 0, 7, 0, 0, 0}));
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Missing")), QList<int>());
}

void TestColorSchemes::dottedNamesSaveListLoadAndDelete()
{
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("Warm 1.5"), 15, 0, 0, 0, 0, 0, 0, 0, 0));
    // A name that itself ends in ".scheme" still gets the extension; if it did not, the listing
    // would cut it to "v2.final".
    QVERIFY(m_app->saveColorSchemeAsName(QStringLiteral("v2.final.scheme"), 2, 0, 0, 0, 0, 0, 0, 0, 0));
    QCOMPARE(m_app->loadColorSchemesArray(), QStringList({"Warm 1.5", "v2.final.scheme"}));
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("Warm 1.5")).value(0), 15);
    QCOMPARE(m_app->loadColorSchemeByName(QStringLiteral("v2.final.scheme")).value(0), 2);
    QVERIFY(m_app->removeColorSchemeByName(QStringLiteral("Warm 1.5")));
    QVERIFY(!m_app->removeColorSchemeByName(QStringLiteral("Warm 1.5")));
    QCOMPARE(m_app->loadColorSchemesArray(), QStringList({"v2.final.scheme"}));
}

// Each name has a ".." part and is refused outright, whereas the slash in "My/Look: 2" merely
// becomes a space.
void TestColorSchemes::namesCannotLeaveTheDirectory_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("../x") << "../x";
    QTest::newRow("..") << "..";
    QTest::newRow("deeper") << "a/../../x";
    QTest::newRow("backslashes") << "..\\x";
    QTest::newRow("padded dots") << " .. /x";
}

void TestColorSchemes::namesCannotLeaveTheDirectory()
{
    QFETCH(QString, name);
    // A scheme-like file just outside "Colors" that a careless join would reach.
    const QString outside = QFileInfo(m_directory).absolutePath() + QStringLiteral("/x.scheme");
    {
        // For "../x" a plain join gives "Colors/../x.scheme", which is this file. At version 1
        // with a saturation it would load as a non-empty list, so reaching it fails the test.
        QSettings planted(outside, QSettings::IniFormat);
        planted.setValue(QStringLiteral("version"), 1);
        planted.setValue(QStringLiteral("saturation"), 77);
    }
    QVERIFY(!m_app->saveColorSchemeAsName(name, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    QCOMPARE(m_app->loadColorSchemeByName(name), QList<int>());
    QVERIFY(!m_app->removeColorSchemeByName(name));
    QVERIFY(QFile::exists(outside));
    QCOMPARE(filesIn(m_directory), QStringList());
    QVERIFY2(!m_app->removeColorSchemeByName(QStringLiteral("sub/x")), "separators are refused when removing");
    // init() clears "Colors" alone, so the planted file beside it is removed here.
    QFile::remove(outside);
}

KLZ_TEST_MAIN(TestColorSchemes)
#include "tst_colorschemes.moc"
