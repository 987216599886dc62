/*
 * Checks the tolerance compare and the two clocks of avtime.h. The compare test is table-driven:
 * Qt Test runs the _data slot first, then the slot of the same name once per row, so column names
 * and types must match the QFETCH calls. The clock tests read real time and therefore assert
 * ranges, not exact values.
 */
#include "avframework/core/avtime.h"
#include "tests/testkit/testmain.h"

#include <QDateTime>
#include <QTest>
#include <QThread>

class TestAVTime : public QObject
{
    Q_OBJECT

private slots:
    void compareRoundsTheDifferenceToSinglePrecision_data();
    void compareRoundsTheDifferenceToSinglePrecision();
    void monotonicClockAdvancesInMicroseconds();
    void wallClockIsTheTimeOfDay();
};

void TestAVTime::compareRoundsTheDifferenceToSinglePrecision_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("result");

    QTest::newRow("half the tolerance above") << 1.0000005 << 1.0 << 1e-6 << 0;
    QTest::newRow("twice the tolerance above") << 1.000002 << 1.0 << 1e-6 << 1;
    QTest::newRow("clearly below") << 0.5 << 1.0 << 1e-6 << -1;
    QTest::newRow("equal") << 3.25 << 3.25 << 1e-6 << 0;
    // Near a segment's end at 5 s: what the rounding of the difference decides.
    QTest::newRow("1.5e-6 before the end") << 4.9999985 << 5.0 << 1e-6 << -1;
    QTest::newRow("5e-7 before the end") << 4.9999995 << 5.0 << 1e-6 << 0;
    QTest::newRow("5e-7 before a start") << 1.9999995 << 2.0 << 1e-6 << 0;
    QTest::newRow("zero tolerance") << 1.0000005 << 1.0 << 0.0 << 1;
    QTest::newRow("large times keep their sign") << 100000.5 << 100000.0 << 1e-6 << 1;
}

void TestAVTime::compareRoundsTheDifferenceToSinglePrecision()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, tolerance);
    QFETCH(int, result);
    QCOMPARE(AVTime_Compare(a, b, tolerance), result);
    // Swapping the arguments must flip the sign, so every row is checked both ways and a result of
    // 0 stays 0.
    QCOMPARE(AVTime_Compare(b, a, tolerance), -result);
}

void TestAVTime::monotonicClockAdvancesInMicroseconds()
{
    const int64_t before = AVTime_MonotonicMicros();
    QThread::msleep(20);
    const int64_t elapsed = AVTime_MonotonicMicros() - before;
    // The bounds also pin the unit: a 20 ms sleep is about 20000 µs, while a clock in milliseconds
    // would give about 20 and one in nanoseconds about 20000000.
    QVERIFY2(elapsed >= 19000 && elapsed < 2000000, qPrintable(QString::number(elapsed)));
}

void TestAVTime::wallClockIsTheTimeOfDay()
{
    const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    QVERIFY(qAbs(AVTime_Now() - now) < 1.0);
}

KLZ_TEST_GUILESS_MAIN(TestAVTime)
#include "tst_avtime.moc"
