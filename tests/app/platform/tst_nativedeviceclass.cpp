// The device class a desktop plays: a tablet unless forced, by the command line over the environment, and the
// simulated phone screens of the forced phone classes.
#include "app/platform/nativedeviceclass.h"
#include "tests/testkit/testmain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

// Lets the enum be a column type of the test data tables below.
Q_DECLARE_METATYPE(NativeDeviceClass)

class TestNativeDeviceClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void namesParse_data();
    void namesParse();
    void environmentForcesAndTheCommandLineWins();
    void forcedClassesGiveIdiomAndScreen_data();
    void forcedClassesGiveIdiomAndScreen();
    void tabletIdiomFollowsTheShorterScreenSide_data();
    void tabletIdiomFollowsTheShorterScreenSide();
};

void TestNativeDeviceClass::initTestCase()
{
    // Read once, at the first question: set before anything asks.
    qputenv(NativeDeviceClassVariable, " Small-Phone ");
}

void TestNativeDeviceClass::cleanup()
{
    // The forced class is state of the whole process. Automatic removes it, so the next test
    // starts from the environment value again.
    nativeSetDeviceClass(NativeDeviceClass::Automatic);
}

void TestNativeDeviceClass::namesParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<NativeDeviceClass>("deviceClass");
    QTest::newRow("pad") << "pad" << true << NativeDeviceClass::Pad;
    QTest::newRow("phone") << "phone" << true << NativeDeviceClass::Phone;
    QTest::newRow("small-phone") << "small-phone" << true << NativeDeviceClass::SmallPhone;
    // White space around the name and upper case are ignored, but the hyphen in small-phone is
    // required, as the last row shows.
    QTest::newRow("any case, white space") << "  PHONE\n" << true << NativeDeviceClass::Phone;
    QTest::newRow("tablet is not a name") << "tablet" << false << NativeDeviceClass::Automatic;
    QTest::newRow("empty") << "" << false << NativeDeviceClass::Automatic;
    QTest::newRow("small phone with a space") << "small phone" << false << NativeDeviceClass::Automatic;
}

void TestNativeDeviceClass::namesParse()
{
    QFETCH(QString, text);
    // Starts as Automatic, the value the refused rows expect, so a refused name must not leave
    // another class here.
    NativeDeviceClass parsed = NativeDeviceClass::Automatic;
    QTEST(nativeParseDeviceClass(text, &parsed), "valid");
    QTEST(parsed, "deviceClass");
}

void TestNativeDeviceClass::environmentForcesAndTheCommandLineWins()
{
    // The variable was set with capitals and spaces around the name, so this also shows that it
    // goes through the same tolerant parsing.
    QCOMPARE(nativeDeviceClass(), NativeDeviceClass::SmallPhone);
    QVERIFY(nativeDeviceIsPhone());
    nativeSetDeviceClass(NativeDeviceClass::Pad);
    QCOMPARE(nativeDeviceClass(), NativeDeviceClass::Pad);
    QVERIFY(nativeDeviceIsPad());
    // Automatic is not a class of its own here: it lifts the forced one, and the environment's
    // SmallPhone shows through again.
    nativeSetDeviceClass(NativeDeviceClass::Automatic);
    QCOMPARE(nativeDeviceClass(), NativeDeviceClass::SmallPhone);
}

void TestNativeDeviceClass::forcedClassesGiveIdiomAndScreen_data()
{
    QTest::addColumn<NativeDeviceClass>("forced");
    QTest::addColumn<bool>("pad");
    QTest::addColumn<QSizeF>("screen");
    // A forced pad has no simulated size, so the expected value is taken from the running screen.
    // This needs the application object to exist when the table is built.
    QTest::newRow("pad: the real screen") << NativeDeviceClass::Pad << true
                                          << QSizeF(QGuiApplication::primaryScreen()->size());
    // The phone classes report fixed sizes, whatever display the test runs on.
    QTest::newRow("phone") << NativeDeviceClass::Phone << false << QSizeF(375, 667);
    QTest::newRow("small phone") << NativeDeviceClass::SmallPhone << false << QSizeF(320, 568);
}

void TestNativeDeviceClass::forcedClassesGiveIdiomAndScreen()
{
    QFETCH(NativeDeviceClass, forced);
    QFETCH(bool, pad);
    // Wins over the small phone in the environment, so the pad and phone rows hold in spite of it.
    nativeSetDeviceClass(forced);
    QCOMPARE(nativeDeviceIsPad(), pad);
    // The two idioms exclude each other: exactly one of them is true for a forced class.
    QCOMPARE(nativeDeviceIsPhone(), !pad);
    QTEST(nativeScreenSize(), "screen");
}

// The limit is 600 on the shorter side, itself included. 800 x 600 passes, while 1000 x 599 fails
// although it is wider. Turning the screen changes nothing: 1920 x 1080 and 1080 x 1920 both have
// 1080 as the shorter side.
void TestNativeDeviceClass::tabletIdiomFollowsTheShorterScreenSide_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<bool>("tablet");
    QTest::newRow("desktop display") << QSizeF(1920, 1080) << true;
    QTest::newRow("desktop display in portrait") << QSizeF(1080, 1920) << true;
    QTest::newRow("shorter side exactly 600") << QSizeF(800, 600) << true;
    QTest::newRow("phone-sized Linux device") << QSizeF(360, 720) << false;
    QTest::newRow("shorter side just under 600") << QSizeF(1000, 599) << false;
}

void TestNativeDeviceClass::tabletIdiomFollowsTheShorterScreenSide()
{
    QFETCH(QSizeF, screen);
    QTEST(nativeIsTabletScreen(screen), "tablet");
}

KLZ_TEST_MAIN(TestNativeDeviceClass)
#include "tst_nativedeviceclass.moc"
