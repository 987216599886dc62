// Device facts and process settings of the bridge: the memory rule of 2160P exports, the open-files limit, the
// device identifier and the move of the old tip keys, the system font and text cut to a buffer.
#include "app/platform/nativedevice.h"
#include "app/platform/nativefilelimit.h"
#include "app/platform/nativetext.h"
#include "app/platform/nativeuserdefaults.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/isolateduser.h"

#include <QFontDatabase>
#include <QSettings>
#include <QUuid>
#include <QtTest>

#include <sys/resource.h>

class TestNativeDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void memoryRuleNeedsMoreThan1024Megabytes_data();
    void memoryRuleNeedsMoreThan1024Megabytes();
    void fileLimitIsRaisedWithinTheHardLimitAndNeverLowered();
    void deviceIdentifierIsStoredOnceAndKept();
    void oldTipKeysAreRemovedOnlyWhenTheyExist();
    void utf8IsCutAtACharacterBoundary_data();
    void utf8IsCutAtACharacterBoundary();
    void systemFontFitsItsBuffer();
};

void TestNativeDevice::initTestCase()
{
    // Must come before anything touches QSettings: init() clears the store, and without the
    // isolated directories that would be the real settings of whoever runs the tests.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    // A default-constructed QSettings finds its store by these two names, so they are set before
    // the first init().
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
}

void TestNativeDevice::init()
{
    // The tests share one store, so a key left by one of them would change what the next one
    // finds.
    QSettings().clear();
}

void TestNativeDevice::memoryRuleNeedsMoreThan1024Megabytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<bool>("allowed");
    // Held in 64 bits, as 16384 of these are 17179869184 bytes, too many for a 32-bit product.
    const quint64 megabyte = 1024 * 1024;
    QTest::newRow("512 MB") << 512 * megabyte << false;
    QTest::newRow("exactly 1024 MB") << 1024 * megabyte << false;
    // The rule goes by whole megabytes: 100 bytes on top of 1024 MB still count as 1024, which is
    // not more than 1024.
    QTest::newRow("1024 MB and a few bytes") << 1024 * megabyte + 100 << false;
    QTest::newRow("1025 MB") << 1025 * megabyte << true;
    QTest::newRow("16 GB") << 16384 * megabyte << true;
    // A memory size of 0 stands for unknown and is refused like too little memory.
    QTest::newRow("unknown") << quint64(0) << false;
}

void TestNativeDevice::memoryRuleNeedsMoreThan1024Megabytes()
{
    QFETCH(quint64, bytes);
    QTEST(nativeMemoryAllows2160P(bytes), "allowed");
}

void TestNativeDevice::fileLimitIsRaisedWithinTheHardLimitAndNeverLowered()
{
    rlimit original;
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &original), 0);
    // The test starts from a soft limit of 256 and later asks for 300, so the hard limit has to
    // leave room for both.
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max < 300)
        QSKIP("the hard limit of open files is too low to test raising the soft one");

    rlimit low = original;
    // Lowers just the soft limit, to have something to raise. A lowered hard limit could not be
    // raised again without privileges.
    low.rlim_cur = 256;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);

    nativeSetFileLimit(10240);
    rlimit raised;
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &raised), 0);
    // The request is capped by the hard limit: with a hard limit of 4096 the result is 4096, with
    // none it is the full 10240.
    const rlim_t expected = original.rlim_max == RLIM_INFINITY ? 10240 : qMin<rlim_t>(10240, original.rlim_max);
    QCOMPARE(raised.rlim_cur, expected);
    QCOMPARE(raised.rlim_max, original.rlim_max);

    // Asks for no more than what is already set, since the expected value is at least 300 after
    // the check above. The soft limit must stay where it is.
    nativeSetFileLimit(300);
    rlimit kept;
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &kept), 0);
    QCOMPARE(kept.rlim_cur, expected);

    nativeLogFileLimits();
    // The limit belongs to the whole process, so the tests that follow would otherwise run with
    // the changed one.
    setrlimit(RLIMIT_NOFILE, &original);
}

void TestNativeDevice::deviceIdentifierIsStoredOnceAndKept()
{
    const QString first = nativeDeviceIdentifier();
    // QUuid gives a null value for text it cannot parse, so this shows that the new identifier is
    // a well-formed UUID.
    QVERIFY(!QUuid::fromString(first).isNull());
    QCOMPARE(QSettings().value(QStringLiteral("Uid")).toString(), first);
    QCOMPARE(nativeDeviceIdentifier(), first);

    // A stored value is handed back as it is, even when it is no UUID.
    QSettings().setValue(QStringLiteral("Uid"), QStringLiteral("stored-before"));
    QCOMPARE(nativeDeviceIdentifier(), QStringLiteral("stored-before"));
    QSettings().setValue(QStringLiteral("Uid"), QString());
    QCOMPARE(nativeDeviceIdentifier(), QString());
}

void TestNativeDevice::oldTipKeysAreRemovedOnlyWhenTheyExist()
{
    const QStringList oldKeys{QStringLiteral("SegmentOperationDoubleTapTip"),
                              QStringLiteral("SegmentOperationPressAndDragTip"), QStringLiteral("ToolButtonHelpTip"),
                              QStringLiteral("MediaExplorerActivationTip"), QStringLiteral("MediaExplorerHelpTip")};
    {
        QSettings store;
        // One of the old keys, but not the double-tap key that triggers the move, so nothing may
        // be removed yet.
        store.setValue(oldKeys.at(1), true);
        // Ends like an old key but sits in the Tip group. It stays in the store through both calls
        // and is checked at the end.
        store.setValue(QStringLiteral("Tip/SegmentOperationDoubleTapTip"), true);
    }
    QVERIFY2(!nativeMigrateOldTipKeys(), "only the old double-tap key marks an old installation");
    QVERIFY(QSettings().contains(oldKeys.at(1)));

    {
        QSettings store;
        for (const QString &key : oldKeys)
            store.setValue(key, true);
        store.setValue(QStringLiteral("Launch2"), 3);
    }
    QVERIFY(nativeMigrateOldTipKeys());
    QSettings store;
    for (const QString &key : oldKeys)
        QVERIFY2(!store.contains(key), qPrintable(key));
    QVERIFY2(store.contains(QStringLiteral("Tip/SegmentOperationDoubleTapTip")), "grouped keys stay");
    QCOMPARE(store.value(QStringLiteral("Launch2")).toInt(), 3);
    // The first run removed the key that marks an old installation, so a second run finds nothing
    // to do.
    QVERIFY(!nativeMigrateOldTipKeys());
}

void TestNativeDevice::utf8IsCutAtACharacterBoundary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QString>("copied");
    QTest::newRow("fits") << "abc" << 8 << "abc";
    // The buffer size includes the closing zero: three letters and the zero fill 4 bytes.
    QTest::newRow("exactly fits with the zero") << "abc" << 4 << "abc";
    QTest::newRow("ascii cut") << "abcdef" << 4 << "abc";
    // "é" is two bytes, "€" three, the emoji four.
    QTest::newRow("two-byte character across the cut") << QString::fromUtf8("aé") << 3 << "a";
    QTest::newRow("two-byte character just fits") << QString::fromUtf8("aé") << 4 << QString::fromUtf8("aé");
    // Needs 1 + 3 bytes for "a€" and one for the zero, 5 in all. With 4 the whole "€" is dropped,
    // although two of its bytes would fit.
    QTest::newRow("three-byte character across the cut") << QString::fromUtf8("a€b") << 4 << "a";
    // Four bytes are free for text. "ab" takes two, and the four-byte emoji does not fit in the
    // other two.
    QTest::newRow("four-byte character across the cut") << QString::fromUtf8("ab😀") << 5 << "ab";
    QTest::newRow("buffer of one byte") << "abc" << 1 << "";
}

void TestNativeDevice::utf8IsCutAtACharacterBoundary()
{
    QFETCH(QString, text);
    QFETCH(int, bufferSize);
    QFETCH(QString, copied);
    // Larger than the largest size in the table and filled with x, so a missing closing zero shows
    // up in the checks below.
    QByteArray buffer(16, 'x');
    const int length = nativeCopyUtf8(text.toUtf8(), buffer.data(), bufferSize);
    // The length returned is in bytes and leaves out the closing zero, which is why the zero
    // stands at exactly that index.
    QCOMPARE(length, copied.toUtf8().size());
    QCOMPARE(buffer.at(length), '\0');
    QCOMPARE(QString::fromUtf8(buffer.constData()), copied);
}

void TestNativeDevice::systemFontFitsItsBuffer()
{
    char buffer[256];
    const int size = nativeSystemFont(buffer, sizeof buffer);
    QVERIFY(size > 0);
    QVERIFY(qstrlen(buffer) > 0);
    QCOMPARE(QString::fromUtf8(buffer), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());

    char tiny[3];
    nativeSystemFont(tiny, sizeof tiny);
    // Three bytes hold at most two of text and the zero. The cut name must still be terminated for
    // qstrlen to stop inside the buffer.
    QVERIFY(qstrlen(tiny) <= 2);
}

KLZ_TEST_MAIN(TestNativeDevice)
#include "tst_nativedevice.moc"
