// Media facts read by the utilities from generated files: durations, the turn that shows a video upright (display
// matrix or the tag of older files), GIF loop lengths, and the neutral answers of files that do not open.
#include "app/services/util.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/gifwriter.h"
#include "tests/testkit/toolrun.h"

#include <QTemporaryDir>
#include <QtTest>

using KlzTest::fixturePath;

class TestUtilMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void durations_data();
    void durations();
    void probeReportsFailure_data();
    void probeReportsFailure();
    void videoOrientation_data();
    void videoOrientation();
    void gifDurations();

private:
    QTemporaryDir m_dir;
};

void TestUtilMedia::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A file of the older kind: the turn only as a "rotate" tag, no display matrix (Matroska keeps tags as given;
    // the ffmpeg command turns a lower-case "rotate" into a matrix itself).
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
         fixturePath(QStringLiteral("clip_25fps_gop25.mp4")), QStringLiteral("-c"), QStringLiteral("copy"),
         QStringLiteral("-metadata:s:v:0"), QStringLiteral("ROTATE=180"), m_dir.filePath(QStringLiteral("tag.mkv"))},
        30000);
    QVERIFY2(run.exitCode == 0, run.err.constData());
}

void TestUtilMedia::durations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<float>("seconds");
    QTest::newRow("movie") << fixturePath(QStringLiteral("clip_25fps_gop25.mp4")) << 4.0f;
    QTest::newRow("sound") << fixturePath(QStringLiteral("tone_440_44100_mono.wav")) << 3.0f;
    QTest::newRow("flac") << fixturePath(QStringLiteral("tone_440_660_44100_stereo_30s.flac")) << 30.0f;
    QTest::newRow("noise") << fixturePath(QStringLiteral("corrupt.mp4")) << 0.0f;
    QTest::newRow("empty file") << fixturePath(QStringLiteral("empty.mp3")) << 0.0f;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/clip.mp4") << 0.0f;
    QTest::newRow("a directory") << KlzTest::fixturesDirectory() << 0.0f;
    QTest::newRow("a URL is not a file") << QStringLiteral("http://127.0.0.1:9/clip.mp4") << 0.0f;
}

void TestUtilMedia::durations()
{
    QFETCH(QString, path);
    QFETCH(float, seconds);
    QVERIFY2(qAbs(Util::mediaFileDuration(path) - seconds) < 0.1f, qPrintable(QString::number(
        Util::mediaFileDuration(path))));
}

void TestUtilMedia::probeReportsFailure_data()
{
    // A file, and the duration its probe gives (-1: it fails, the duration untouched).
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("seconds");
    QTest::newRow("noise named as a wave") << "corrupt.wav" << -1.0;
    // The MP3 demuxer takes these at its lowest score, with a stream that states no rate.
    QTest::newRow("noise named as an mp3") << "corrupt.mp3" << -1.0;
    QTest::newRow("empty mp3") << "empty.mp3" << -1.0;
    QTest::newRow("sound only") << "audio_only.m4a" << 3.0;
    QTest::newRow("video only") << "video_only.mp4" << 1.0;
    QTest::newRow("movie with sound") << "clip_25fps_gop25.mp4" << 4.0;
}

void TestUtilMedia::probeReportsFailure()
{
    QFETCH(QString, file);
    QFETCH(double, seconds);
    double duration = -1;
    QCOMPARE(Util::probeMediaFile(fixturePath(file), &duration), seconds >= 0);
    QVERIFY2(qAbs(duration - seconds) < 0.1, qPrintable(QString::number(duration)));
}

void TestUtilMedia::videoOrientation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("degrees");
    QTest::newRow("display matrix: a quarter turn clockwise") << fixturePath(QStringLiteral("clip_rotated90.mp4"))
                                                               << 90;
    QTest::newRow("upright movie") << fixturePath(QStringLiteral("clip_25fps_gop25.mp4")) << 0;
    QTest::newRow("rotate tag of older files") << m_dir.filePath(QStringLiteral("tag.mkv")) << 180;
    QTest::newRow("no video stream") << fixturePath(QStringLiteral("audio_only.m4a")) << 0;
    QTest::newRow("noise") << fixturePath(QStringLiteral("corrupt.mp4")) << 0;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/clip.mp4") << 0;
}

void TestUtilMedia::videoOrientation()
{
    QFETCH(QString, path);
    QTEST(Util::videoOrientationFromFile(path), "degrees");
}

void TestUtilMedia::gifDurations()
{
    QCOMPARE(Util::gifPictureDuration(fixturePath(QStringLiteral("anim_3frames.gif"))), 0.8f);
    QCOMPARE(Util::gifPictureDuration(fixturePath(QStringLiteral("still_red.png"))), 0.0f);
    QImage still(8, 8, QImage::Format_RGB32);
    still.fill(Qt::red);
    const QString single = m_dir.filePath(QStringLiteral("single.gif"));
    QVERIFY(KlzTest::writeGif(single, {{still, 50}}));
    QCOMPARE(Util::gifPictureDuration(single), 0.0f);
    QCOMPARE(Util::gifPictureDuration(QStringLiteral("/nonexistent.gif")), 0.0f);
}

KLZ_TEST_GUILESS_MAIN(TestUtilMedia)
#include "tst_utilmedia.moc"
