/*
 * Drives VideoFrameReader against real clips and checks what it reports and which frames it
 * serves. A test builds a reader on a clip, attaches a RecordingDelegate, waits in prepare() for
 * the preparation report and then pulls pictures through takeFrame(), which turns them into plain
 * Frame values. The main evidence is a frame index drawn into the fixture pictures: reading it
 * back tells exactly which source frame arrived, so order, skipping and seeking are checked by
 * number instead of by timing alone. Clips come from the fixture folder or from a temporary folder
 * that initTestCase() fills with ffmpeg before the other tests run. Preparation must be reported
 * before facts or frames are asked for, except where a test checks the refusal itself.
 */
#include "avframework/media/avstream.h"
#include "avframework/media/avvideopicture.h"
#include "avframework/platform/avpixelbuffer.h"
#include "avframework/media/videoframereader.h"
#include "avframework/media/videoframereader_facts.h"
#include "tests/avframework/media/tst_avstream_support.h"
#include "tests/avframework/support/tst_avvideostream_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVector>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {

// Records what a reader reports; the reports come from the reader's preparation thread and the frame thread.
class RecordingDelegate : public VideoFrameReaderDelegate
{
public:
    // The counter goes up last because waiting tests poll it: once they see it above zero, success
    // and error already hold the reported values. Counting first would let a test read the initial
    // error of 1.
    void videoFrameReaderDidPrepare(VideoFrameReader *, bool success, int error) override
    {
        this->success.store(success);
        this->error.store(error);
        ++prepared;
    }
    // A failed seek is stored as -1, which cannot equal the time of a served frame, so a test
    // comparing the two also notices the failure. The time is stored before the counter for the
    // same reason as in the preparation report.
    void videoFrameReaderDidSeekToTime(VideoFrameReader *, double time, bool success) override
    {
        seekTime.store(success ? time : -1);
        ++seeks;
    }
    // The probe gets +1 here and -1 with the sixteenth picture, so the sum over several delegates
    // tells how many readers are between those two points at one moment.
    void videoFrameReaderBeforeLoadThumbnails(VideoFrameReader *) override
    {
        ++beforeThumbnails;
        if (probe)
            probe(+1);
    }
    // The callback owns the pixel buffer and has to release it with delete[]. QImage only wraps
    // that memory without copying it, so the index is read before the release and the image is not
    // touched afterwards.
    void videoFrameReaderDidLoadThumbnail(VideoFrameReader *, int error, uint8_t *pixels, int width,
                                          int height) override
    {
        QImage image(pixels, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
        int turn = -1;
        const int index = KlzTest::readFrameIndexAnyRotation(image, &turn);
        delete[] pixels;
        {
            // One lock covers the four lists so that entry i of each describes the same thumbnail.
            // Reading the index happens before the lock is taken, which keeps the locked part
            // short.
            QMutexLocker lock(&mutex);
            sizes.append(QSize(width, height));
            indices.append(index);
            turns.append(turn);
            errors.append(error);
        }
        // The sixteenth picture closes the batch that the announcement opened. The count sits
        // behind the test for a probe, so it advances only while a probe is set.
        if (probe && ++thumbnails == 16)
            probe(-1);
    }

    std::atomic<int> prepared{0};
    std::atomic<bool> success{false};
    // Starts at a non-zero value so that a report that never came cannot pass for error 0, which
    // the tests read as success.
    std::atomic<int> error{1};
    std::atomic<int> seeks{0};
    std::atomic<double> seekTime{-1};
    std::atomic<int> beforeThumbnails{0};
    std::atomic<int> thumbnails{0};
    // Optional, and has to be set before preparation starts, because the reader's callbacks read
    // it without a lock.
    std::function<void(int)> probe;
    // Guards the lists below while they are filled. Tests read them without it, after the
    // preparation report has been seen.
    QMutex mutex;
    QVector<QSize> sizes;
    QVector<int> indices;
    QVector<int> turns;
    QVector<int> errors;
};

// A picture reduced to plain values, with nothing pointing back into the reader. The defaults
// describe "no frame": an index of -1 never matches an expected index, so tests may compare the
// index without looking at valid first.
struct Frame
{
    int index = -1;
    double time = -1;
    double duration = -1;
    int width = 0;
    int height = 0;
    uint8_t pixel[4] = {0, 0, 0, 0}; // the picture's centre, B G R A
    bool valid = false;
};

// The next frame, as BGRA whether the reader gave the decoder's planes or a pixel buffer.
Frame takeFrame(VideoFrameReader *reader)
{
    Frame frame;
    VideoFrameReaderFrame taken;
    // At the end of the media, after a failure or after cleanUp() the reader gives nothing, and
    // the untouched Frame with valid false is what ends the callers' loops.
    if (!reader->getFrame(true, &taken))
        return frame;
    frame.valid = true;
    frame.time = taken.time();
    frame.duration = taken.duration();
    frame.width = taken.width();
    frame.height = taken.height();
    // Declared outside the branch because base may point into it until the index and the centre
    // pixel have been read.
    std::vector<uint8_t> converted;
    const uint8_t *base = nullptr;
    int stride = 0;
    if (const AVPixelBuffer *buffer = taken.buffer()) {
        base = AVPixelBuffer_GetBaseAddress(buffer);
        // The row length comes from the buffer, since rows may be padded beyond width × 4. The
        // converted copy below is packed, so there the two are equal.
        stride = AVPixelBuffer_GetBytesPerRow(buffer);
    } else {
        stride = frame.width * 4;
        converted.resize(size_t(stride) * size_t(frame.height));
        // The context starts as null for each picture and whatever the conversion leaves in it is
        // freed below, so no scaler state is carried from one frame, or one clip, to the next.
        SwsContext *sws = nullptr;
        if (!AVVideoPicture_ToBGRA(taken.picture(), frame.width, frame.height, SWS_BILINEAR, &sws, converted.data(),
                                   stride))
            return Frame{};
        sws_freeContext(sws);
        base = converted.data();
    }
    frame.index = KlzTest::readFrameIndex(base, frame.width, frame.height, stride);
    // For a 64x36 picture this is row 18, column 32: base + 18 × stride + 128 bytes. The widening
    // to size_t comes before the multiplication, so the offset is not computed in int.
    const uint8_t *centre = base + size_t(frame.height / 2) * stride + size_t(frame.width / 2) * 4;
    std::copy(centre, centre + 4, frame.pixel);
    return frame;
}

// The delegate is attached before the preparation starts, otherwise a quick report could be
// missed. True means that a report arrived within 30 seconds, not that it was a success: callers
// check error or success themselves.
bool prepare(VideoFrameReader *reader, RecordingDelegate *delegate)
{
    reader->setDelegate(delegate);
    reader->prepareForReading();
    return StreamTest::waitFor([&] { return delegate->prepared.load() > 0; }, 30000);
}

} // namespace

// Most tests come as a pair: the _data slot fills a table, and Qt Test runs the slot of the same
// name once per row. Readers and delegates are local to a test, so the rows share nothing but the
// generated clips, which the tests treat as read-only.
class TestVideoFrameReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void preparationReportsTheTrackFacts_data();
    void preparationReportsTheTrackFacts();
    void preparationFailuresGiveTheirCodes_data();
    void preparationFailuresGiveTheirCodes();
    void codecNamesFollowTheFourCharacterCode_data();
    void codecNamesFollowTheFourCharacterCode();
    void jumpFactorFollowsRateSpeedAndOutput_data();
    void jumpFactorFollowsRateSpeedAndOutput();
    void truncatedFilePlaysItsDataButFailsItsThumbnails();

    void thumbnailsAreSixteenPicturesOfTheAskedHeight_data();
    void thumbnailsAreSixteenPicturesOfTheAskedHeight();
    void thumbnailsOfTwoReadersNeverOverlap();

    void framesPlayInOrderSkippingByTheJumpFactor_data();
    void framesPlayInOrderSkippingByTheJumpFactor();
    void seekServesTheFrameDueAtTheTime_data();
    void seekServesTheFrameDueAtTheTime();
    void decodingAheadServesTheFramesInTurn_data();
    void decodingAheadServesTheFramesInTurn();
    void endOfMediaGivesNoFramesUntilTheNextSeek();
    void mediaGoneBeforeExportingFailsItsFramesAtOnce();
    void lastSeekOfAScrubWins();
    void sleepAndAwakeResumeAfterTheLastFrame();
    void wokenReaderDecodesItsFirstFramesAhead();
    void noFramesBeforePreparationOrAfterCleanUp();
    void pixelFormatsShowTheirColours_data();
    void pixelFormatsShowTheirColours();

private:
    // The "gen:" prefix, four characters long, selects a clip made by initTestCase():
    // "gen:red_nv12.nut" becomes red_nv12.nut in the temporary folder. Other names are looked up
    // among the fixtures.
    QString clip(const QString &name) const
    {
        return name.startsWith(QLatin1String("gen:")) ? m_dir.filePath(name.mid(4))
                                                      : KlzTest::fixturePath(name);
    }
    // Lives as long as the test object and removes its content on destruction, so the generated
    // clips stay available to all the tests.
    QTemporaryDir m_dir;
};

// Makes the clips that need an exact colour, pixel format or transfer function. When a check in
// here fails, Qt Test runs none of the test functions, so a missing encoder shows up as one
// failure with ffmpeg's message.
void TestVideoFrameReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    // 0.4 s at 25 frames per second gives 10 frames, enough for the three that the colour test
    // takes. They are plain red and carry no frame index.
    const QString red = QStringLiteral("color=c=0xff0000:s=64x36:d=0.4:r=25");
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", red, "-pix_fmt", "nv12", "-c:v", "rawvideo",
                                   m_dir.filePath("red_nv12.nut")},
                                  &error),
             qPrintable(error));
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", red, "-pix_fmt", "yuv420p", "-c:v", "rawvideo",
                                   m_dir.filePath("red_yuv420p.nut")},
                                  &error),
             qPrintable(error));
    // The transfer function is what sets this clip and the next apart as HDR: smpte2084 is PQ,
    // expected as type 1, and arib-std-b67 is HLG, expected as type 2. Both are 10-bit H.264, so
    // the codec alone does not decide it.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", red, "-c:v", "libx264", "-pix_fmt", "yuv420p10le",
                                   "-color_trc", "smpte2084", "-color_primaries", "bt2020", "-colorspace", "bt2020nc",
                                   m_dir.filePath("red_pq10.mkv")},
                                  &error),
             qPrintable(error));
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", red, "-c:v", "libx264", "-pix_fmt", "yuv420p10le",
                                   "-color_trc", "arib-std-b67", m_dir.filePath("red_hlg10.mkv")},
                                  &error),
             qPrintable(error));
    // Half-transparent red in a ProRes profile that stores alpha. It serves both the alpha flag in
    // the track facts and the premultiplied colours in the pixel format test.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000@0.5:s=64x36:d=0.4:r=25,format=yuva444p10le",
                                   "-c:v", "prores_ks", "-profile:v", "4444", "-pix_fmt", "yuva444p10le",
                                   m_dir.filePath("red_alpha_prores4444.mov")},
                                  &error),
             qPrintable(error));
    QVERIFY(VideoTest::makeTruncatedFastStart(KlzTest::fixturePath("clip_25fps_gop25.mp4"),
                                              m_dir.filePath("truncated_faststart.mp4"), &error));
}

// --- preparation -----------------------------------------------------------------------------------------------------

void TestVideoFrameReader::preparationReportsTheTrackFacts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("hdr");
    QTest::newRow("h264 mp4") << "clip_25fps_gop25.mp4" << QSize(160, 90) << 0 << 25.0 << 4.0 << "avc1"
                              << "H.264/AVC" << false << 0;
    // The natural size stays unrotated; the rotation is reported apart.
    QTest::newRow("rotated") << "clip_rotated90.mp4" << QSize(160, 90) << 90 << 25.0 << 2.0 << "avc1" << "H.264/AVC"
                             << false << 0;
    QTest::newRow("vp9 webm") << "clip_vp9.webm" << QSize(160, 90) << 0 << 25.0 << 2.0 << "vp09" << "VP9" << false
                              << 0;
    // NTSC film rate: 24000 / 1001 is about 23.976, and the 1e-3 tolerance of the test is narrow
    // enough to tell it from 24.
    QTest::newRow("23.976 fps") << "clip_23.976fps.mp4" << QSize(160, 90) << 0 << 24000 / 1001.0 << 3.0 << "avc1"
                                << "H.264/AVC" << false << 0;
    QTest::newRow("prores 4444 with alpha") << "gen:red_alpha_prores4444.mov" << QSize(64, 36) << 0 << 25.0 << 0.4
                                            << "ap4h" << "Apple ProRes 4444" << true << 0;
    QTest::newRow("PQ in matroska") << "gen:red_pq10.mkv" << QSize(64, 36) << 0 << 25.0 << 0.4 << "avc1"
                                    << "H.264/AVC" << false << 1;
    QTest::newRow("HLG") << "gen:red_hlg10.mkv" << QSize(64, 36) << 0 << 25.0 << 0.4 << "avc1" << "H.264/AVC"
                         << false << 2;
    // A code without a known name is expected to come back as "Unknown (code)" and not as an empty
    // text.
    QTest::newRow("uncompressed 4:2:2") << "clip_uyvy422.mov" << QSize(160, 90) << 0 << 25.0 << 0.4 << "2vuy"
                                        << "Unknown (2vuy)" << false << 0;
}

void TestVideoFrameReader::preparationReportsTheTrackFacts()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, rotate);
    QFETCH(double, rate);
    QFETCH(double, duration);
    QFETCH(QString, code);
    QFETCH(QString, codec);
    QFETCH(bool, alpha);
    QFETCH(int, hdr);
    // A thumbnail height of 0 asks for no thumbnails, which is why the test ends by checking that
    // no batch was announced.
    VideoFrameReader reader(clip(file), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QCOMPARE(delegate.error.load(), 0);
    QVERIFY(delegate.success.load());
    QVERIFY(reader.isReady());
    QCOMPARE(reader.videoSize(), size);
    QCOMPARE(reader.rotate(), rotate);
    QVERIFY(std::fabs(reader.frameRate() - rate) < 1e-3);
    QVERIFY2(std::fabs(reader.duration() - duration) < 0.05, qPrintable(QString::number(reader.duration())));
    QCOMPARE(VideoFrameReader_CodeText(reader.videoCodecType()), code);
    QCOMPARE(reader.videoCodec(), codec);
    QCOMPARE(reader.hasAlphaChannel(), alpha);
    QCOMPARE(reader.hdrType(), hdr);
    QCOMPARE(reader.isHDR(), hdr != 0);
    // Leaves a little time for a second report to arrive, so the count below shows that
    // preparation reports once and not merely at least once.
    QThread::msleep(20);
    QCOMPARE(delegate.prepared.load(), 1);
    QCOMPARE(delegate.beforeThumbnails.load(), 0);
}

void TestVideoFrameReader::preparationFailuresGiveTheirCodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "gen:no_such_clip.mp4" << int(VideoFrameReaderError_CannotOpen);
    // Nothing follows the prefix, so the path is the temporary folder itself: it exists but cannot
    // be opened as a clip.
    QTest::newRow("a directory") << "gen:" << int(VideoFrameReaderError_CannotOpen);
    QTest::newRow("not media") << "corrupt.mp4" << int(VideoFrameReaderError_Unsupported);
    QTest::newRow("truncated without index") << "truncated_noindex.mp4" << int(VideoFrameReaderError_Unsupported);
    QTest::newRow("audio only") << "audio_only.m4a" << int(VideoFrameReaderError_NoVideoTrack);
    // A cover picture is stored in the file like a video stream, yet it must not count as a video
    // track.
    QTest::newRow("music with a cover picture") << "music_tagged.mp3" << int(VideoFrameReaderError_NoVideoTrack);
}

void TestVideoFrameReader::preparationFailuresGiveTheirCodes()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    // Thumbnails are asked for on purpose, so the failure has to be reported also on the path that
    // would go on to make them.
    VideoFrameReader reader(clip(file), 60);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QCOMPARE(delegate.error.load(), code);
    QVERIFY(!delegate.success.load());
    QVERIFY(!reader.isReady());
    // After a failed preparation a frame request has to return false and leave the caller's frame
    // invalid.
    VideoFrameReaderFrame frame;
    QVERIFY(!reader.getFrame(true, &frame));
    QVERIFY(!frame.isValid());
    QThread::msleep(20);
    QCOMPARE(delegate.prepared.load(), 1);
}

void TestVideoFrameReader::codecNamesFollowTheFourCharacterCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    const char *const table[][2] = {
        {"ap4h", "Apple ProRes 4444"},  {"ap4x", "Apple ProRes 4444 XQ"},  {"apch", "Apple ProRes 422 HQ"},
        {"apcn", "Apple ProRes 422"},   {"apco", "Apple ProRes 422 Proxy"}, {"apcs", "Apple ProRes 422 LT"},
        {"aprh", "Apple ProRes RAW HQ"}, {"aprn", "Apple ProRes RAW"},      {"avc1", "H.264/AVC"},
        {"hvc1", "H.265/HEVC"},         {"mp1v", "MPEG-1"},                {"mp2v", "MPEG-2"},
        {"mp4v", "MPEG-4 Part 2"},      {"muxa", "H.265/HEVC with Alpha"}, {"vp09", "VP9"},
        {"MJPG", "Unknown (MJPG)"},
    };
    for (const auto &row : table)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestVideoFrameReader::codecNamesFollowTheFourCharacterCode()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    const QByteArray bytes = code.toLatin1();
    // Packs the code with its first character in the lowest byte: "avc1" becomes 0x31637661. The
    // cast to uint8_t comes first because char may be signed, and a negative value would set the
    // upper bits as well.
    const uint32_t type = uint32_t(uint8_t(bytes[0])) | uint32_t(uint8_t(bytes[1])) << 8 |
                          uint32_t(uint8_t(bytes[2])) << 16 | uint32_t(uint8_t(bytes[3])) << 24;
    QCOMPARE(VideoFrameReader_CodecName(type), name);
    QCOMPARE(VideoFrameReader_CodeText(type), code);
}

void TestVideoFrameReader::jumpFactorFollowsRateSpeedAndOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("discard");
    QTest::addColumn<int>("jump");
    // The expected jumps fit rate / speed / output × discard, where speed stretches time, so 0.5
    // plays twice as fast. 240 fps at 30 gives 8, and discard 2 makes it 16. 25 fps at speed 0.5
    // is 50 frames per second; over 30 that is 1.67, expected as 2, and over 60 it is 0.83,
    // expected as 1.
    QTest::newRow("60 fps at 30") << "clip_60fps.mp4" << 1.0 << 30 << 1 << 2;
    QTest::newRow("60 fps at 60") << "clip_60fps.mp4" << 1.0 << 60 << 1 << 1;
    QTest::newRow("240 fps at 30") << "clip_240fps.mp4" << 1.0 << 30 << 1 << 8;
    QTest::newRow("240 fps at 30, discard 2") << "clip_240fps.mp4" << 1.0 << 30 << 2 << 16;
    QTest::newRow("30 fps twice as fast") << "clip_30fps_longgop.mp4" << 0.5 << 30 << 1 << 2;
    QTest::newRow("25 fps twice as fast") << "clip_25fps_gop25.mp4" << 0.5 << 30 << 1 << 2;
    QTest::newRow("25 fps twice as fast at 60") << "clip_25fps_gop25.mp4" << 0.5 << 60 << 1 << 1;
}

void TestVideoFrameReader::jumpFactorFollowsRateSpeedAndOutput()
{
    QFETCH(QString, file);
    QFETCH(double, speed);
    QFETCH(int, output);
    QFETCH(int, discard);
    QFETCH(int, jump);
    VideoFrameReader reader(clip(file), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    reader.updateJumpFactorBySpeed(speed);
    reader.updateJumpFactorByOutputFrameRate(output);
    reader.setDiscardFrameFactor(discard);
    QCOMPARE(reader.getJumpFactor(), jump);
}

void TestVideoFrameReader::truncatedFilePlaysItsDataButFailsItsThumbnails()
{
    // The index is whole but the data stops at half of the clip: frames come until the data ends, thumbnails of
    // the second half cannot be made, and after three attempts the preparation fails as unsupported.
    VideoFrameReader withThumbnails(clip("gen:truncated_faststart.mp4"), 40);
    RecordingDelegate failing;
    QVERIFY(prepare(&withThumbnails, &failing));
    QCOMPARE(failing.error.load(), int(VideoFrameReaderError_Unsupported));
    QCOMPARE(failing.beforeThumbnails.load(), 1);
    QCOMPARE(failing.thumbnails.load(), 0);

    // The same file without thumbnails prepares well, which shows that the failure above comes
    // from the thumbnails and not from opening the clip.
    VideoFrameReader plain(clip("gen:truncated_faststart.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&plain, &delegate));
    QCOMPARE(delegate.error.load(), 0);
    int count = 0;
    // The limit of 200, twice the length of the whole clip, ends the loop if the reader should
    // keep giving frames.
    for (Frame frame = takeFrame(&plain); frame.valid && count < 200; frame = takeFrame(&plain)) {
        QCOMPARE(frame.index, count);
        ++count;
    }
    // The range is wide because the cut falls at a byte position and not at a frame. The lower
    // bound shows that real data was played, the upper one that the clip did end early.
    QVERIFY2(count > 20 && count < 100, qPrintable(QString::number(count)));
    QVERIFY(!takeFrame(&plain).valid);
}

// --- thumbnails ------------------------------------------------------------------------------------------------------

void TestVideoFrameReader::thumbnailsAreSixteenPicturesOfTheAskedHeight_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("frames");
    // The width follows the height in the picture's own proportions: 160x90 at height 45 gives
    // 80x45. The rotated clip is shown as 90x160, so height 80 gives a width of 45.
    QTest::newRow("landscape") << "clip_25fps_gop25.mp4" << 45 << QSize(80, 45) << 0 << 100;
    QTest::newRow("long GOP") << "clip_30fps_longgop.mp4" << 90 << QSize(160, 90) << 0 << 120;
    // Drawn as the display matrix shows the clip: portrait.
    QTest::newRow("rotated") << "clip_rotated90.mp4" << 80 << QSize(45, 80) << 90 << 50;
}

void TestVideoFrameReader::thumbnailsAreSixteenPicturesOfTheAskedHeight()
{
    QFETCH(QString, file);
    QFETCH(int, height);
    QFETCH(QSize, size);
    QFETCH(int, turn);
    QFETCH(int, frames);
    VideoFrameReader reader(clip(file), height);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QCOMPARE(delegate.error.load(), 0);
    QCOMPARE(delegate.beforeThumbnails.load(), 1);
    QCOMPARE(delegate.sizes.size(), 16);
    const double rate = reader.frameRate();
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(delegate.sizes[i], size);
        QCOMPARE(delegate.turns[i], turn);
        QCOMPARE(delegate.errors[i], 0);
        // Thumbnail i shows the frame due at duration × i / 15 (the last frame for the very end).
        const int due = std::min(frames - 1, int(std::floor(reader.duration() * i / 15 * rate + 1e-6)));
        QCOMPARE(delegate.indices[i], due);
    }
}

void TestVideoFrameReader::thumbnailsOfTwoReadersNeverOverlap()
{
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    // Keeps the highest number of readers seen inside a batch at once. Adding to the atomic
    // returns the new sum in the same step, and a failed exchange reloads seen, so the loop ends
    // once the stored maximum is at least now.
    auto probe = [&](int step) {
        const int now = inside += step;
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    };
    VideoFrameReader first(clip("clip_30fps_longgop.mp4"), 40);
    VideoFrameReader second(clip("clip_25fps_gop25.mp4"), 40);
    RecordingDelegate a, b;
    a.probe = probe;
    b.probe = probe;
    // Both delegates are attached before either reader starts, and neither start waits for the
    // other, so the two batches really compete.
    first.setDelegate(&a);
    second.setDelegate(&b);
    first.prepareForReading();
    second.prepareForReading();
    QVERIFY(StreamTest::waitFor([&] { return a.prepared.load() && b.prepared.load(); }, 30000));
    QCOMPARE(a.thumbnails.load(), 16);
    QCOMPARE(b.thumbnails.load(), 16);
    QCOMPARE(most.load(), 1);
}

// --- frames and seeks ------------------------------------------------------------------------------------------------

void TestVideoFrameReader::framesPlayInOrderSkippingByTheJumpFactor_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("jump");
    QTest::addColumn<int>("frames");
    QTest::newRow("25 fps") << "clip_25fps_gop25.mp4" << 1.0 << 30 << 1 << 100;
    QTest::newRow("long GOP with B-frames") << "clip_30fps_longgop.mp4" << 1.0 << 30 << 1 << 120;
    // Speed 2.0 needs 15 frames per second from a 30 fps clip, fewer than the output shows, so
    // nothing is skipped. Speed 0.5 needs 60 for an output of 30, hence the jump of 2.
    QTest::newRow("30 fps at speed 2 (half as fast)") << "clip_30fps_longgop.mp4" << 2.0 << 30 << 1 << 120;
    QTest::newRow("30 fps at speed 0.5 (twice as fast)") << "clip_30fps_longgop.mp4" << 0.5 << 30 << 2 << 120;
    QTest::newRow("60 fps at 30") << "clip_60fps.mp4" << 1.0 << 30 << 2 << 120;
    QTest::newRow("240 fps at 30") << "clip_240fps.mp4" << 1.0 << 30 << 8 << 240;
    QTest::newRow("240 fps at 120") << "clip_240fps.mp4" << 1.0 << 120 << 2 << 240;
    QTest::newRow("vp9") << "clip_vp9.webm" << 1.0 << 30 << 1 << 50;
    QTest::newRow("stream starting at 11.4 s") << "clip_start10s.ts" << 1.0 << 30 << 1 << 50;
}

void TestVideoFrameReader::framesPlayInOrderSkippingByTheJumpFactor()
{
    QFETCH(QString, file);
    QFETCH(double, speed);
    QFETCH(int, output);
    QFETCH(int, jump);
    QFETCH(int, frames);
    VideoFrameReader reader(clip(file), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    reader.updateJumpFactorBySpeed(speed);
    reader.updateJumpFactorByOutputFrameRate(output);
    QCOMPARE(reader.getJumpFactor(), jump);
    const double rate = reader.frameRate();
    int count = 0;
    for (;; ++count) {
        const Frame frame = takeFrame(&reader);
        if (!frame.valid)
            break;
        QCOMPARE(frame.index, count * jump);
        // Times count from the start of the clip, also for the stream whose own timestamps begin
        // later. Half a frame of tolerance absorbs timestamp rounding but would not hide a
        // neighbouring frame's time.
        QVERIFY(std::fabs(frame.time - frame.index / rate) < 0.5 / rate);
        // The duration stays that of one source frame even when frames are skipped.
        QVERIFY(std::fabs(frame.duration - 1 / rate) < 1e-6);
        QCOMPARE(QSize(frame.width, frame.height), reader.videoSize());
        // Keeps the test from running on without end if the reader never reports the end of the
        // media.
        QVERIFY(count <= frames);
    }
    // Division rounding up, because frame 0 is served too: 240 frames with a jump of 8 give 30,
    // while 5 frames with a jump of 2 would give 0, 2 and 4, so (5 + 1) / 2 = 3.
    QCOMPARE(count, (frames + jump - 1) / jump);
}

void TestVideoFrameReader::seekServesTheFrameDueAtTheTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("index");
    QTest::newRow("long GOP, far from the keyframe") << "clip_30fps_longgop.mp4" << 3.2 << 96;
    // The frame on screen at the target is wanted, not the nearest one to come: 1.51 s × 30 is
    // 45.3, so frame 45.
    QTest::newRow("long GOP, between frames") << "clip_30fps_longgop.mp4" << 1.51 << 45;
    QTest::newRow("onto a keyframe") << "clip_25fps_gop25.mp4" << 2.0 << 50;
    QTest::newRow("just before a keyframe") << "clip_25fps_gop25.mp4" << 1.96 << 49;
    QTest::newRow("back to the start") << "clip_25fps_gop25.mp4" << 0.0 << 0;
    QTest::newRow("negative is the start") << "clip_25fps_gop25.mp4" << -2.0 << 0;
    QTest::newRow("past the end is the last frame") << "clip_25fps_gop25.mp4" << 9.0 << 99;
    QTest::newRow("240 fps") << "clip_240fps.mp4" << 0.5 << 120;
    QTest::newRow("shifted start") << "clip_start10s.ts" << 1.0 << 25;
}

void TestVideoFrameReader::seekServesTheFrameDueAtTheTime()
{
    QFETCH(QString, file);
    QFETCH(double, target);
    QFETCH(int, index);
    VideoFrameReader reader(clip(file), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    // Takes a frame first so that the seek has to leave a position where decoding is already under
    // way, also in the row that goes back to the start.
    QVERIFY(takeFrame(&reader).valid);
    reader.seekToTime(target, true);
    const Frame frame = takeFrame(&reader);
    QVERIFY(frame.valid);
    QCOMPARE(frame.index, index);
    QCOMPARE(delegate.seeks.load(), 1);
    // The time reported is that of the frame served, not the target: a seek to 9.0 s in the 4 s
    // clip reports the time of frame 99.
    QCOMPARE(delegate.seekTime.load(), frame.time);
    const Frame next = takeFrame(&reader);
    // Frame 99 is the last one of the 25 fps clip and has no successor to compare with. Elsewhere
    // playback must go on from the frame the seek landed on.
    if (index < 99)
        QCOMPARE(next.index, index + 1);
}

void TestVideoFrameReader::decodingAheadServesTheFramesInTurn_data()
{
    // While exporting, frames are decoded ahead on a thread of the reader's: after `taken` frames, `interruption`
    // happens, and the next frames must be `expected` (then one after the other), as if nothing had been decoded
    // ahead. Interruptions: 0 none (the whole clip plays), 1 a seek to 2.0 s, 2 the export ends, 3 sleep and wake,
    // 4 a seek to 2.0 s, its frame decoded ahead, and the export ends before it is taken.
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("interruption");
    QTest::addColumn<int>("expected");
    QTest::newRow("every frame in order") << 0 << 0 << 0;
    QTest::newRow("a seek drops the frames decoded for the position left") << 5 << 1 << 50;
    QTest::newRow("the end of the export goes on after the last frame taken") << 10 << 2 << 10;
    QTest::newRow("sleeping and waking go on after the last frame taken") << 7 << 3 << 7;
    QTest::newRow("the end of the export serves a seek whose frame was not taken") << 3 << 4 << 50;
}

void TestVideoFrameReader::decodingAheadServesTheFramesInTurn()
{
    QFETCH(int, taken);
    QFETCH(int, interruption);
    QFETCH(int, expected);
    VideoFrameReader reader(clip("clip_25fps_gop25.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    reader.setExporting(true);
    for (int i = 0; i < taken; ++i)
        QCOMPARE(takeFrame(&reader).index, i);
    // The decoding gets ahead of the taking meanwhile.
    QThread::msleep(150);
    switch (interruption) {
    case 1:
        reader.seekToTime(2.0, true);
        break;
    case 2:
        reader.setExporting(false);
        break;
    case 3:
        reader.sleep();
        reader.awake();
        break;
    case 4:
        reader.seekToTime(2.0, true);
        // The pause lets the frame for 2.0 s be decoded ahead, so that ending the export finds the
        // seek already served inside the reader but its frame not yet handed out.
        QThread::msleep(150);
        reader.setExporting(false);
        break;
    default:
        break;
    }
    int count = 0;
    for (int index = expected;; ++index, ++count) {
        const Frame frame = takeFrame(&reader);
        if (!frame.valid)
            break;
        QCOMPARE(frame.index, index);
    }
    // Playing to the end also shows that no frame was lost or repeated at the interruption: from
    // frame 50 there must be 50 more, from frame 7 there must be 93.
    QCOMPARE(count, 100 - expected);
    // A seek is reported once, even when its frame was decoded ahead and then had to be served
    // again after the export ended.
    QCOMPARE(delegate.seeks.load(), interruption == 1 || interruption == 4 ? 1 : 0);
}

void TestVideoFrameReader::endOfMediaGivesNoFramesUntilTheNextSeek()
{
    VideoFrameReader reader(clip("clip_25fps_allintra.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    int count = 0;
    while (takeFrame(&reader).valid)
        ++count;
    QCOMPARE(count, 50);
    // Asking again after the end must neither start over nor wait. The seek that follows brings
    // the reader back: 1.0 s × 25 is frame 25.
    QVERIFY(!takeFrame(&reader).valid);
    reader.seekToTime(1.0, false);
    QCOMPARE(takeFrame(&reader).index, 25);
}

void TestVideoFrameReader::mediaGoneBeforeExportingFailsItsFramesAtOnce()
{
    // Prepared, then the file goes away before the export wakes the reader with a seek pending: the decoder cannot
    // be set up, and the frame asked for fails at once with the reader's failure, not after a wait for frames.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QFile::copy(clip("clip_25fps_gop25.mp4"), copy));
    VideoFrameReader reader(copy, 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QVERIFY(QFile::remove(copy));
    reader.setExporting(true);
    reader.seekToTime(1.0, true);
    QElapsedTimer asking;
    asking.start();
    QVERIFY(!takeFrame(&reader).valid);
    // The limit is turned into milliseconds and halved, so a request that sat out the reader's
    // wait for frames decoded ahead would fail here even though it also returns no frame.
    QVERIFY2(asking.elapsed() < VideoFrameReader::aheadWaitLimit * 1000 / 2,
             qPrintable(QString::number(asking.elapsed())));
    QVERIFY(reader.failure() != 0);
    reader.setExporting(false);
}

void TestVideoFrameReader::lastSeekOfAScrubWins()
{
    VideoFrameReader reader(clip("clip_30fps_longgop.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    // The scrub: seeks without overwrite from another thread while the drawing thread keeps asking for frames;
    // many arrive while an earlier one is being served.
    std::atomic<bool> scrubbing{true};
    // 301 seeks climb evenly from 0.5 s to 3.0 s. The short pause after every tenth makes them
    // come in bursts, so some meet a reader that is busy and others one that has caught up.
    std::thread scrubber([&] {
        for (int i = 0; i <= 300; ++i) {
            reader.seekToTime(0.5 + i * (2.5 / 300), false);
            if (i % 10 == 0)
                QThread::usleep(500);
        }
        scrubbing.store(false);
    });
    int lastIndex = -1;
    while (scrubbing.load()) {
        const Frame frame = takeFrame(&reader);
        if (frame.valid)
            lastIndex = frame.index;
    }
    scrubber.join();
    // Once the scrub stops the picture reaches its last target (3.0 s, frame 90) and stays there.
    const Frame frame = takeFrame(&reader);
    QVERIFY(frame.valid);
    // The loop may already have taken frame 90 before it saw the flag, and then the next request
    // goes on to 91. Otherwise the last seek is still to be served and gives 90.
    if (lastIndex == 90)
        QCOMPARE(frame.index, 91);
    else
        QCOMPARE(frame.index, 90);
}

void TestVideoFrameReader::sleepAndAwakeResumeAfterTheLastFrame()
{
    VideoFrameReader reader(clip("clip_30fps_longgop.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    for (int i = 0; i < 40; ++i)
        QCOMPARE(takeFrame(&reader).index, i);
    // Frame 39 was the last one taken, so 40 has to follow, with nothing skipped or repeated
    // although the reader was put to sleep in between.
    reader.sleep();
    reader.awake();
    QCOMPARE(takeFrame(&reader).index, 40);
    // A frame request also wakes a sleeping reader; a seek made while asleep is served.
    reader.sleep();
    reader.seekToTime(2.0, true);
    QCOMPARE(takeFrame(&reader).index, 60);
    QCOMPARE(delegate.seeks.load(), 1);
}

void TestVideoFrameReader::wokenReaderDecodesItsFirstFramesAhead()
{
    // The preview wakes a clip's reader a moment before the clip starts, with the clip's seek pending: the reader's
    // own thread sets the decoder up and decodes the seek's frames before any is asked for.
    VideoFrameReader reader(clip("clip_30fps_longgop.mp4"), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    reader.setDiscardFrameFactor(2);
    reader.seekToTime(2.0, true);
    reader.awake();
    // Progress is polled instead of asking for a frame, because a request wakes the reader and
    // decodes by itself, which would hide a reader that does nothing ahead.
    QVERIFY2(StreamTest::waitFor([&] { return reader.progress() > 0; }, 10000), "nothing was decoded ahead");
    QCOMPARE(takeFrame(&reader).index, 60);
    QCOMPARE(delegate.seeks.load(), 1);
    // With a discard factor of 2 on a 30 fps clip the reader steps by two frames, from 60 to 62,
    // also for frames decoded ahead.
    QCOMPARE(takeFrame(&reader).index, 62);
    // A seek while awake is served ahead too.
    reader.seekToTime(1.0, true);
    QCOMPARE(takeFrame(&reader).index, 30);
    QCOMPARE(takeFrame(&reader).index, 32);
    // An export that takes the reader over gets every frame from the one after the last taken, not those the
    // preview decoded ahead by its own jump factor.
    reader.setExporting(true);
    // Frame 32 was the last one taken, so the export starts at 33, a frame the preview's step of
    // two would have left out.
    QCOMPARE(takeFrame(&reader).index, 33);
    QCOMPARE(takeFrame(&reader).index, 34);
}

void TestVideoFrameReader::noFramesBeforePreparationOrAfterCleanUp()
{
    VideoFrameReader reader(clip("clip_25fps_gop25.mp4"), 0);
    // Before preparation a request has to come back without a frame instead of waiting for a
    // preparation nobody has started.
    QVERIFY(!takeFrame(&reader).valid);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QVERIFY(takeFrame(&reader).valid);
    reader.cleanUp();
    QVERIFY(!takeFrame(&reader).valid);
    // cleanUp() is final: neither waking the reader nor seeking brings frames back.
    reader.awake();
    reader.seekToTime(1.0, true);
    QVERIFY(!takeFrame(&reader).valid);

    // Cleaning up while the thumbnails are being made ends the preparation without a report.
    RecordingDelegate late;
    {
        VideoFrameReader busy(clip("clip_30fps_longgop.mp4"), 90);
        busy.setDelegate(&late);
        busy.prepareForReading();
        busy.cleanUp();
    }
    // Zero or one report is accepted, since how far the preparation gets before cleanUp() depends
    // on the threads. A second one is not.
    QVERIFY(late.prepared.load() <= 1);
}

void TestVideoFrameReader::pixelFormatsShowTheirColours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("yuv420p") << "gen:red_yuv420p.nut" << 0 << 0 << 255 << 255 << false;
    QTest::newRow("nv12") << "gen:red_nv12.nut" << 0 << 0 << 255 << 255 << false;
    QTest::newRow("yuv420p10 PQ") << "gen:red_pq10.mkv" << 0 << 0 << 255 << 255 << false;
    // Premultiplied means the colour is already scaled by the alpha: full red at half alpha is 255
    // × 0.5, about 128, in both the red and the alpha channel.
    QTest::newRow("prores 4444 half alpha, premultiplied") << "gen:red_alpha_prores4444.mov" << 0 << 0 << 128 << 128
                                                           << false;
    // -1 leaves a channel unchecked. These fixtures have no single known colour, so the frame
    // index read back from the picture shows that the conversion kept it legible, and alpha must
    // be opaque.
    QTest::newRow("uyvy422") << "clip_uyvy422.mov" << -1 << -1 << -1 << 255 << true;
    QTest::newRow("yuv420p10") << "clip_10bit.mkv" << -1 << -1 << -1 << 255 << true;
    QTest::newRow("full-range mjpeg") << "clip_mjpeg_fullrange.avi" << -1 << -1 << -1 << 255 << true;
    QTest::newRow("rgb24") << "clip_rgb24.mov" << -1 << -1 << -1 << 255 << true;
}

void TestVideoFrameReader::pixelFormatsShowTheirColours()
{
    QFETCH(QString, file);
    QFETCH(int, blue);
    QFETCH(int, green);
    QFETCH(int, red);
    QFETCH(int, alpha);
    QFETCH(bool, indexed);
    VideoFrameReader reader(clip(file), 0);
    RecordingDelegate delegate;
    QVERIFY(prepare(&reader, &delegate));
    QCOMPARE(delegate.error.load(), 0);
    for (int i = 0; i < 3; ++i) {
        const Frame frame = takeFrame(&reader);
        QVERIFY(frame.valid);
        const int expected[4] = {blue, green, red, alpha};
        for (int c = 0; c < 4; ++c) {
            // The tolerance of 4 allows for rounding between YUV and RGB and for lossy encoding,
            // while a wrong matrix or swapped red and blue would go far beyond it.
            if (expected[c] >= 0)
                QVERIFY2(std::abs(frame.pixel[c] - expected[c]) <= 4,
                         qPrintable(QStringLiteral("channel %1: %2").arg(c).arg(frame.pixel[c])));
        }
        if (indexed)
            QCOMPARE(frame.index, i);
    }
}

// The test class is declared in this source file and not in a header, so the output of moc has to
// be included after it for its slots to be found.
KLZ_TEST_GUILESS_MAIN(TestVideoFrameReader)
#include "tst_videoframereader.moc"
