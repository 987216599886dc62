// The editor probe's figures of a measured drag from the frames' times and the moves': which frame first shows a
// move, the moves left without a frame of their own, each frame's own work against its frame-to-frame time.
#include "tests/testkit/testmain.h"
#include "tools/editorprobe/frametimes.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<double>)

namespace {

qint64 ns(double ms)
{
    return qint64(ms * 1e6);
}

} // namespace

class TestFrameTimes : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfADrag_data();
    void figuresOfADrag();
};

void TestFrameTimes::figuresOfADrag_data()
{
    // Frames as the start of their synchronisation (-1: rendered only), of their work and their swap, in ms.
    QTest::addColumn<QVector<double>>("synced");
    QTest::addColumn<QVector<double>>("started");
    QTest::addColumn<QVector<double>>("swapped");
    QTest::addColumn<QVector<double>>("moves");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("medianMs");
    QTest::addColumn<double>("workMedianMs");
    QTest::addColumn<double>("latencyMedianMs");
    QTest::addColumn<double>("latencyP95Ms");
    QTest::addColumn<int>("dropped");

    QTest::newRow("a frame per move") << QVector<double>{5, 21, 37} << QVector<double>{5, 21, 37}
                                      << QVector<double>{10, 26, 42} << QVector<double>{0, 16, 32} << 48.0
                                      << 3 << 16.0 << 5.0 << 10.0 << 10.0 << 0;
    // The second move's first frame was synchronised after the third move: dropped. The frames swapped after the
    // release count for the moves only.
    QTest::newRow("a slow frame") << QVector<double>{5, 41, 70} << QVector<double>{5, 41, 70}
                                  << QVector<double>{40, 60, 80} << QVector<double>{0, 16, 32} << 65.0
                                  << 2 << 20.0 << 19.0 << 40.0 << 44.0 << 1;
    // A frame rendered without synchronising shows no move.
    QTest::newRow("a frame rendered only") << QVector<double>{-1, 20} << QVector<double>{3, 20}
                                           << QVector<double>{8, 25} << QVector<double>{0} << 30.0
                                           << 2 << 17.0 << 5.0 << 25.0 << 25.0 << 0;
    QTest::newRow("the last move never shown") << QVector<double>{5} << QVector<double>{5} << QVector<double>{10}
                                               << QVector<double>{0, 16} << 20.0 << 1 << 0.0 << 0.0 << 10.0
                                               << 10.0 << 1;
    QTest::newRow("a redraw") << QVector<double>{2, 12} << QVector<double>{2, 12} << QVector<double>{9, 18}
                              << QVector<double>{} << -1.0 << 2 << 9.0 << 6.0 << 0.0 << 0.0 << 0;
}

void TestFrameTimes::figuresOfADrag()
{
    QFETCH(QVector<double>, synced);
    QFETCH(QVector<double>, started);
    QFETCH(QVector<double>, swapped);
    QFETCH(QVector<double>, moves);
    QFETCH(double, end);
    QFETCH(int, frames);
    QFETCH(double, medianMs);
    QFETCH(double, workMedianMs);
    QFETCH(double, latencyMedianMs);
    QFETCH(double, latencyP95Ms);
    QFETCH(int, dropped);

    QVector<FrameTimes::Frame> recorded;
    for (int i = 0; i < swapped.size(); ++i)
        recorded << FrameTimes::Frame{synced.at(i) < 0 ? -1 : ns(synced.at(i)), ns(started.at(i)), ns(swapped.at(i))};
    QVector<qint64> sent;
    for (double move : moves)
        sent << ns(move);
    const QJsonObject figures = FrameTimes::figures(recorded, sent, end < 0 ? -1 : ns(end));

    QCOMPARE(figures.value("moves").toInt(), int(moves.size()));
    QCOMPARE(figures.value("frames").toInt(), frames);
    QCOMPARE(figures.value("medianMs").toDouble(), medianMs);
    QCOMPARE(figures.value("workMedianMs").toDouble(), workMedianMs);
    if (moves.isEmpty()) {
        QVERIFY(!figures.contains("latencyMedianMs"));
        QVERIFY(!figures.contains("droppedMoves"));
        return;
    }
    QCOMPARE(figures.value("latencyMedianMs").toDouble(), latencyMedianMs);
    QCOMPARE(figures.value("latencyP95Ms").toDouble(), latencyP95Ms);
    QCOMPARE(figures.value("droppedMoves").toInt(), dropped);
}

KLZ_TEST_GUILESS_MAIN(TestFrameTimes)
#include "tst_frametimes.moc"
