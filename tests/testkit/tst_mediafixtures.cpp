/*
 * Opens the generated fixture files with Qt and FFmpeg and compares their sizes, pixels, delays,
 * tags and start times with fixed expectations. The tests only read, except the last, which runs
 * the generating script once over the existing directory and once into an empty one, then compares
 * modification times and hashes. FFmpeg files come from openInput as an Input that closes itself,
 * which matters because a failed QVERIFY or QCOMPARE returns from the test at once.
 */
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavformat/avformat.h>
}

// The generated media are what tests/fixtures/README.md says they are: the properties other tests rely on, checked
// with readers other than the engine's (Qt's image readers, FFmpeg directly).
class TestMediaFixtures : public QObject
{
    Q_OBJECT

private slots:
    void stillsHaveTheirStatedColours();
    void exifOrientationSixTurnsTheStillClockwise();
    void gifHasItsFrameDelaysAndExactColours();
    void brokenFilesDoNotOpen_data();
    void brokenFilesDoNotOpen();
    void truncatedFilesOpenAndEndEarly();
    void flacFramesHold16384Samples();
    void taggedMusicStartsWithItsCoverPacket();
    void offsetFilesStartLate();
    void secondRunChangesNothingAndAFreshRunGivesTheSameBytes();
};

namespace {

// The FFmpeg call wants the address of a pointer, which it sets to null. It gets that of the
// parameter, a local copy, so the unique_ptr's own member is not touched.
struct InputCloser { void operator()(AVFormatContext *c) const { avformat_close_input(&c); } };
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

// Opens a file with FFmpeg and reads its stream facts; null when either step fails.
Input openInput(const QString &path)
{
    AVFormatContext *raw = nullptr;
    // On failure FFmpeg has already freed the context, so there is nothing to close here.
    if (avformat_open_input(&raw, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return Input();
    // Ownership passes on before the streams are probed, so a failed probe closes the file through
    // the destructor.
    Input input(raw);
    if (avformat_find_stream_info(raw, nullptr) < 0)
        return Input();
    return input;
}

// The tolerance is inclusive and applies to each channel on its own. Alpha counts too: a colour
// made with qRgb has alpha 255, so a translucent pixel does not match it.
bool sameColour(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance && qAbs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

void TestMediaFixtures::stillsHaveTheirStatedColours()
{
    const QImage red(KlzTest::fixturePath("still_red.png"));
    QCOMPARE(red.size(), QSize(64, 36));
    QCOMPARE(red.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(red.pixel(63, 35), qRgb(255, 0, 0));

    const QImage green(KlzTest::fixturePath("still_green.jpg"));
    QCOMPARE(green.size(), QSize(64, 36));
    // JPEG is lossy, so pure green may come back a few steps off, while the PNG pixels above have
    // to be exact.
    QVERIFY(sameColour(green.pixel(32, 18), qRgb(0, 255, 0), 4));

    const QImage half(KlzTest::fixturePath("still_red_halfalpha.png"));
    QVERIFY(half.hasAlphaChannel());
    QVERIFY(sameColour(half.convertToFormat(QImage::Format_ARGB32).pixel(10, 10), qRgba(255, 0, 0, 128), 1));

    const QImage quadrants(KlzTest::fixturePath("still_quadrants.png"));
    QCOMPARE(quadrants.size(), QSize(64, 36));
    QCOMPARE(quadrants.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(quadrants.pixel(63, 0), qRgb(0, 255, 0));
    QCOMPARE(quadrants.pixel(0, 35), qRgb(0, 0, 255));
    QCOMPARE(quadrants.pixel(63, 35), qRgb(255, 255, 255));
    // In a picture of 64 by 36 these two pixels touch diagonally at the centre, so a quadrant
    // border that is off by one fails here.
    QCOMPARE(quadrants.pixel(31, 17), qRgb(255, 0, 0));
    QCOMPARE(quadrants.pixel(32, 18), qRgb(255, 255, 255));

    QVERIFY(QImage(KlzTest::fixturePath("corrupt.png")).isNull());
}

void TestMediaFixtures::exifOrientationSixTurnsTheStillClockwise()
{
    QImageReader reader(KlzTest::fixturePath("still_orientation6.jpg"));
    QCOMPARE(reader.transformation(), QImageIOHandler::TransformationRotate90);
    // The reader reports the size as stored; only the picture read with the automatic transform
    // has its sides swapped.
    QCOMPARE(reader.size(), QSize(64, 36));
    reader.setAutoTransform(true);
    const QImage shown = reader.read();
    QCOMPARE(shown.size(), QSize(36, 64));
    // The clockwise turn moves stored (x, y) to (35 - y, x). The pixel at (18, 8) therefore comes
    // from stored (8, 17) in the left half, and (18, 56) from (56, 17) in the right half.
    QVERIFY(sameColour(shown.pixel(18, 8), qRgb(255, 0, 0), 8));
    QVERIFY(sameColour(shown.pixel(18, 56), qRgb(0, 0, 255), 8));
}

void TestMediaFixtures::gifHasItsFrameDelaysAndExactColours()
{
    QImageReader reader(KlzTest::fixturePath("anim_3frames.gif"));
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.imageCount(), 3);
    const QRgb colours[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const int delays[3] = {100, 200, 500};
    for (int i = 0; i < 3; ++i) {
        const QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(frame.size(), QSize(32, 32));
        // The OR forces alpha to opaque on the read side, so only the colour is compared.
        QCOMPARE(frame.pixel(16, 16) | 0xff000000u, colours[i]);
        QCOMPARE(reader.nextImageDelay(), delays[i]);
    }

    // The delays as stored, in hundredths of a second, from each frame's graphic control extension (21 F9 04):
    // readers raise delays this short (Qt and FFmpeg both make the 1 cs frames 100 ms long).
    const QVector<int> stored[2] = {{10, 20, 50}, {1, 1}};
    const char *files[2] = {"anim_3frames.gif", "anim_1cs.gif"};
    for (int f = 0; f < 2; ++f) {
        QFile file(KlzTest::fixturePath(files[f]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVector<int> delays;
        // After the three marker bytes comes one byte of flags, then the delay in two bytes, low
        // byte first: 32 00 reads as 50, which is 500 ms. The bound on at + 6 keeps both delay
        // bytes inside the file.
        for (int at = bytes.indexOf("\x21\xf9\x04"); at >= 0 && at + 6 < bytes.size();
             at = bytes.indexOf("\x21\xf9\x04", at + 1))
            delays.append(uchar(bytes[at + 4]) | (uchar(bytes[at + 5]) << 8));
        QCOMPARE(delays, stored[f]);
    }
}

void TestMediaFixtures::brokenFilesDoNotOpen_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("mp4 without index") << "truncated_noindex.mp4";
    QTest::newRow("noise as mp4") << "corrupt.mp4";
    QTest::newRow("noise as wav") << "corrupt.wav";
    QTest::newRow("noise as mp3") << "corrupt.mp3";
    QTest::newRow("empty mp3") << "empty.mp3";
}

void TestMediaFixtures::brokenFilesDoNotOpen()
{
    QFETCH(QString, file);
    // A null Input stands for a failed open as well as for a failed stream probe, so either counts
    // as not opening.
    QVERIFY(!openInput(KlzTest::fixturePath(file)));
}

void TestMediaFixtures::truncatedFilesOpenAndEndEarly()
{
    for (const char *file : {"truncated_faststart.m4a", "truncated_tone.mp3", "truncated_tone.wav"}) {
        QVERIFY2(openInput(KlzTest::fixturePath(file)), file);
        QVector<qint16> samples;
        QString error;
        // A decoder may report the cut as an error; either way less than the full 3 s comes out.
        KlzTest::decodeAudio(KlzTest::fixturePath(file), 44100, 2, &samples, &error);
        // Stereo output has two samples per frame, so half the size is the frame count, and it
        // must stay below two seconds.
        QVERIFY2(samples.size() / 2 < 2 * 44100, file);
    }
}

void TestMediaFixtures::flacFramesHold16384Samples()
{
    for (const char *file : {"tone_flac_frame16384.flac", "ramp_index_44100_stereo.flac"}) {
        Input input = openInput(KlzTest::fixturePath(file));
        QVERIFY(input);
        QCOMPARE(input->streams[0]->codecpar->format, int(AV_SAMPLE_FMT_S16));
        AVPacket *packet = av_packet_alloc();
        QCOMPARE(av_read_frame(input.get(), packet), 0);
        // FFmpeg gives FLAC streams a time base of one sample, so the packet's duration is its
        // number of samples.
        QCOMPARE(packet->duration, int64_t(16384));
        av_packet_free(&packet);
    }
}

void TestMediaFixtures::taggedMusicStartsWithItsCoverPacket()
{
    Input input = openInput(KlzTest::fixturePath("music_tagged.mp3"));
    QVERIFY(input);
    QCOMPARE(QString::fromUtf8(av_dict_get(input->metadata, "title", nullptr, 0)->value),
             QStringLiteral("Klipzar Test Tone"));
    QCOMPARE(QString::fromUtf8(av_dict_get(input->metadata, "artist", nullptr, 0)->value),
             QStringLiteral("Korvane Fixtures"));
    AVPacket *packet = av_packet_alloc();
    // FFmpeg hands out an attached picture ahead of the sound, so the first packet has to be the
    // cover, byte for byte the JPEG it was made from.
    QCOMPARE(av_read_frame(input.get(), packet), 0);
    QFile cover(KlzTest::fixturePath("music_cover.jpg"));
    QVERIFY(cover.open(QIODevice::ReadOnly));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(packet->data), packet->size), cover.readAll());
    QVERIFY(input->streams[packet->stream_index]->disposition & AV_DISPOSITION_ATTACHED_PIC);
    av_packet_free(&packet);
}

void TestMediaFixtures::offsetFilesStartLate()
{
    Input ramp = openInput(KlzTest::fixturePath("ramp_index_start5s.mkv"));
    QVERIFY(ramp);
    // The start time counts units of the stream's time base: with a base of 1/1000, a start of
    // 5000 gives 5.0 s.
    QCOMPARE(ramp->streams[0]->start_time * av_q2d(ramp->streams[0]->time_base), 5.0);
    Input ts = openInput(KlzTest::fixturePath("clip_start10s.ts"));
    QVERIFY(ts);
    for (unsigned i = 0; i < ts->nb_streams; ++i)
        QVERIFY(ts->streams[i]->start_time * av_q2d(ts->streams[i]->time_base) > 10.0);
}

void TestMediaFixtures::secondRunChangesNothingAndAFreshRunGivesTheSameBytes()
{
    const QString script = QStringLiteral(KLZ_MAKE_MEDIA_SCRIPT);
    const QDir fixtures(KlzTest::fixturesDirectory());
    const QStringList names = fixtures.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // Without a lower bound an empty directory would pass, since the loops below would have
    // nothing to compare.
    QVERIFY(names.size() > 40);
    auto digest = [](const QString &path) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        return hash.result();
    };
    QHash<QString, QDateTime> modified;
    for (const QString &name : names)
        modified.insert(name, QFileInfo(fixtures.filePath(name)).lastModified());

    QProcess again;
    again.start("bash", {script, fixtures.absolutePath()});
    QVERIFY(again.waitForFinished(30000));
    QCOMPARE(again.exitCode(), 0);
    // Times are compared and not contents, because a file rewritten with the same bytes would
    // otherwise go unnoticed.
    for (const QString &name : names)
        QCOMPARE(QFileInfo(fixtures.filePath(name)).lastModified(), modified.value(name));

    QTemporaryDir fresh;
    QVERIFY(fresh.isValid());
    QProcess run;
    run.start("bash", {script, fresh.path()});
    // This run has to make every file from nothing, so it gets more time than the one that finds
    // them all in place.
    QVERIFY(run.waitForFinished(100000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    const QStringList freshNames = QDir(fresh.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // Both lists are sorted by name, so this one comparison finds missing files as well as extra
    // ones.
    QCOMPARE(freshNames, names);
    for (const QString &name : names)
        QVERIFY2(digest(fixtures.filePath(name)) == digest(QDir(fresh.path()).filePath(name)), qPrintable(name));
}

KLZ_TEST_GUILESS_MAIN(TestMediaFixtures)
#include "tst_mediafixtures.moc"
