// The editor probe's count of a playback, the figure the editor screen's benchmark reports: the frames the window
// showed against the frame slots that passed on the clock, and the movie slots the composed frames covered.
#include "tests/testkit/testmain.h"
#include "tools/editorprobe/probedump.h"

#include <QJsonObject>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(QVector<double>)

namespace {

// count moments from `from`, `step` seconds apart, leaving out the indexes in `skipped`.
QVector<double> every(double from, double step, int count, const QVector<int> &skipped = {})
{
    QVector<double> times;
    for (int index = 0; index < count; ++index) {
        if (!skipped.contains(index))
            times << from + index * step;
    }
    return times;
}

} // namespace

class TestProbePlayback : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatTheScreenShowed_data();
    void countsWhatTheScreenShowed();
    void longestFrameGapIsTheLongestTimeBetweenReports_data();
    void longestFrameGapIsTheLongestTimeBetweenReports();
};

void TestProbePlayback::countsWhatTheScreenShowed_data()
{
    QTest::addColumn<QVector<double>>("composed");
    QTest::addColumn<QVector<double>>("presented");
    QTest::addColumn<int>("slotsComposed");
    QTest::addColumn<int>("slotsDue");
    QTest::addColumn<int>("framesShown");
    QTest::addColumn<int>("slotsShown");
    QTest::addColumn<int>("framesDue");

    // At 30 fps. A frame a slot, composed and shown in time: nothing dropped.
    QTest::newRow("in time") << every(0.0, 1 / 30.0, 30) << every(0.51, 1 / 30.0, 30) << 30 << 30 << 30 << 30 << 30;
    // Composed at 60 a second and shown as fast: every slot once, whatever the surplus (the 60 frames shown span
    // 29.5 slots, which touch 31 where the slots fit them best).
    QTest::newRow("twice as fast") << every(0.0, 1 / 60.0, 60) << every(0.2, 1 / 60.0, 60) << 30 << 30 << 60 << 31
                                   << 31;
    // Every frame composed in time, but the screen missed two slots (a late window): the user saw two dropped.
    QTest::newRow("shown late") << every(0.0, 1 / 30.0, 30) << every(0.3, 1 / 30.0, 30, {10, 20}) << 30 << 30 << 28
                                << 28 << 30;
    // A frame composed two slots after the one before leaves a movie slot without a frame, and a slot of the screen.
    QTest::newRow("composed late") << every(0.0, 1 / 30.0, 30, {5}) << every(0.0, 1 / 30.0, 30, {5}) << 29 << 30
                                   << 29 << 29 << 30;
    // The first frame reached the screen two thirds of a slot later than those after it would have: laid from the
    // first frame, the slots give the second frame the first one's slot; laid where the frames fit, none is dropped.
    QVector<double> firstLate = every(0.3, 1 / 30.0, 30);
    firstLate.first() += 0.66 / 30.0;
    QTest::newRow("first shown late") << every(0.0, 1 / 30.0, 30) << firstLate << 30 << 30 << 30 << 30 << 30;
    // The window stalled for two slots, then showed three frames at once: wherever the slots lie, one of them
    // is left without a new frame.
    QVector<double> burst = every(0.3, 1 / 30.0, 30);
    burst[10] += 1.94 / 30.0;
    burst[11] += 0.97 / 30.0;
    QTest::newRow("a stall and a burst") << every(0.0, 1 / 30.0, 30) << burst << 30 << 30 << 30 << 29 << 30;
    QTest::newRow("nothing") << QVector<double>() << QVector<double>() << 0 << 0 << 0 << 0 << 0;
}

void TestProbePlayback::countsWhatTheScreenShowed()
{
    QFETCH(QVector<double>, composed);
    QFETCH(QVector<double>, presented);
    const QJsonObject playback = ProbeDump::playback(composed, presented, {}, 30.0, 1.0);
    QCOMPARE(playback.value("framesComposed").toInt(), composed.size());
    QTEST(playback.value("slotsComposed").toInt(), "slotsComposed");
    QTEST(playback.value("slotsDue").toInt(), "slotsDue");
    QTEST(playback.value("framesShown").toInt(), "framesShown");
    QTEST(playback.value("slotsShown").toInt(), "slotsShown");
    QTEST(playback.value("framesDue").toInt(), "framesDue");
}

void TestProbePlayback::longestFrameGapIsTheLongestTimeBetweenReports_data()
{
    QTest::addColumn<QVector<double>>("reported");
    QTest::addColumn<double>("longestGapMs");

    QTest::newRow("a frame a slot") << every(0.5, 1 / 30.0, 30) << 1000 / 30.0;
    // The render stalled for the seventh frame: three slots between two reports.
    QTest::newRow("a stall") << every(0.5, 1 / 30.0, 30, {5, 6}) << 3000 / 30.0;
    QTest::newRow("one frame") << QVector<double>{0.5} << 0.0;
    QTest::newRow("none") << QVector<double>() << 0.0;
}

void TestProbePlayback::longestFrameGapIsTheLongestTimeBetweenReports()
{
    QFETCH(QVector<double>, reported);
    QFETCH(double, longestGapMs);
    const QJsonObject playback = ProbeDump::playback({}, {}, reported, 30.0, 1.0);
    QVERIFY2(std::fabs(playback.value("longestFrameGapMs").toDouble() - longestGapMs) < 1e-6,
             qPrintable(QString::number(playback.value("longestFrameGapMs").toDouble())));
}

KLZ_TEST_GUILESS_MAIN(TestProbePlayback)
#include "tst_probeplayback.moc"
