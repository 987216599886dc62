/*
 * Plays, seeks, grabs from and makes thumbnails of short clips through the video stream class, and
 * compares what comes out with known frames, times and pixel layouts. The indexed clips carry a
 * frame number in the picture itself, so a test can tell which picture arrived, not just that one
 * did. Playback tests open a stream, awaken it and poll without blocking until the decode ends;
 * grab tests stop at openFile, because a grab is refused once the read thread runs. Callbacks
 * arrive on the stream's own threads, so they write to atomics or under a mutex, and the tests
 * wait for them with a deadline. The clips generated in initTestCase have to exist before the
 * tests that open them.
 */
#include "avframework/core/avbitmap.h"
#include "avframework/media/avvideopicture.h"
#include "avframework/media/avvideostream.h"
#include "avframework/media/avvideostream_frame.h"
#include "tests/avframework/media/tst_avstream_support.h"
#include "tests/avframework/support/tst_avvideostream_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/testmain.h"

#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <cmath>
#include <memory>

namespace {

// A delivered frame copied out of the stream's buffer, so it stays readable after that buffer is
// deleted.
struct DeliveredFrame
{
    double time;
    // Read back from the picture, not counted on delivery, so a skipped, repeated or swapped frame
    // shows up as a wrong number.
    int index;
    int format;
    // The expected values add up from parts: 100 for the BT.601 matrix and 10 for full range, so
    // 110 means both. PQ gives 1 and HLG gives 2.
    int colorFlag;
    int firstLuma;
    QByteArray bytes;
    // The unit depends on the format: pixels for BGRA and uyvy422, bytes of the first plane's row
    // for the other layouts.
    int stride;
    // 0 for BGRA frames, whose row length is given by stride alone.
    int width;
    int height;
};

// Every frame an awake stream delivers until its decode ends (or `limit` frames), polling with a deadline.
QVector<DeliveredFrame> pullFrames(AVVideoStream *stream, int limit = -1, int milliseconds = 20000)
{
    // On a timeout the frames collected so far are returned without an error, so callers check the
    // count or isDecodeEnd to notice a stall.
    QVector<DeliveredFrame> frames;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds && (limit < 0 || frames.size() < limit)) {
        uint8_t *data = nullptr;
        int size = 0;
        double time = 0;
        int format = -1, stride = 0, height = 0, width = 0, flag = 0;
        stream->getFrame(&data, &size, &time, &format, &stride, &height, &width, &flag, false);
        if (!data) {
            // An empty queue alone does not mean the end. The last frame may have been queued
            // between the empty look above and this check, so the queue is read once more after
            // the end flag is seen; leaving at once could lose that frame.
            if (stream->isDecodeEnd()) {
                stream->getFrame(&data, &size, &time, &format, &stride, &height, &width, &flag, false);
                if (!data)
                    break;
            } else {
                QThread::msleep(1);
                continue;
            }
        }
        // The caller owns the buffer getFrame hands out. Index, luma and a deep copy of the bytes
        // are all taken here, before the delete[] below.
        frames.append({time, VideoTest::frameIndexOf(data, format, stride, width, height), format, flag,
                       VideoTest::firstLuma(data, format), QByteArray(reinterpret_cast<char *>(data), size), stride,
                       width, height});
        delete[] data;
    }
    return frames;
}

// Gives null when the open fails, so callers verify the pointer before using it. Software decoding
// is chosen before the open, so the setting is already in place when the stream sets itself up.
std::unique_ptr<AVVideoStream> openAwake(const QString &path)
{
    auto stream = std::make_unique<AVVideoStream>(path.toUtf8().constData(), 0, 0);
    stream->setSoftwareDecoding(true);
    if (stream->open(AVStreamKind_Video) != 0)
        return nullptr;
    stream->awaken();
    return stream;
}

// The first frame delivered after a seek, with its report.
DeliveredFrame frameAfterSeek(AVVideoStream *stream, double target, StreamTest::SeekReports *reports)
{
    // The seek has to drop frames queued before it, or the first frame pulled here would be an old
    // one; the index checks in the callers depend on that. The reports object must outlive the
    // callback, which runs on the decode thread.
    stream->seek(StreamTest::SeekReports::callback, reports, true, target);
    const QVector<DeliveredFrame> frames = pullFrames(stream, 1);
    // A timeout or an empty stream gives index -1, which matches no expected frame, so the
    // caller's comparison fails instead of reading an empty vector.
    return frames.isEmpty() ? DeliveredFrame{-1, -1, -1, -1, -1, {}, 0, 0, 0} : frames.first();
}

// Thumbnails one stream reports; callbacks run on its loader thread.
struct ThumbnailLog
{
    // Guards the three vectors below. They grow together, so entry i of each describes the same
    // picture. The tests read them without the lock, but not before `loaded` is set.
    QMutex mutex;
    QVector<QSize> sizes;
    QVector<int> indices;
    QVector<int> turns; // clockwise turn of the index pattern in each picture
    std::atomic<int> begun{0};
    std::atomic<int> missing{0};
    std::atomic<bool> loaded{false};
    // Starts at 1 so that a load that never reported cannot be mistaken for success, which is 0.
    std::atomic<int> result{1};

    static void begin(AVVideoStream *, void *user) { ++static_cast<ThumbnailLog *>(user)->begun; }
    static void thumbnail(AVVideoStream *, int, AVBitmap *bitmap, void *user)
    {
        auto *self = static_cast<ThumbnailLog *>(user);
        // A null bitmap stands for a thumbnail that could not be made. It is counted apart, so the
        // vectors hold real pictures alone.
        if (!bitmap) {
            ++self->missing;
            return;
        }
        const int w = AVBitmap_GetWidth(bitmap);
        const int h = AVBitmap_GetHeight(bitmap);
        // This QImage wraps the bitmap's memory without copying it, so the index has to be read
        // before the bitmap is destroyed below.
        QImage image(AVBitmap_GetData(bitmap), w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
        int degrees = -1;
        const int index = KlzTest::readFrameIndexAnyRotation(image, &degrees);
        // The callback owns the bitmap and must free it. The slow pattern reading is finished by
        // now, so the lock is held just for the appends.
        AVBitmap_Destroy(bitmap);
        QMutexLocker lock(&self->mutex);
        self->sizes.append(QSize(w, h));
        self->indices.append(index);
        self->turns.append(degrees);
    }
    static void loadDone(AVStreamBase *, int result, void *owner)
    {
        auto *self = static_cast<ThumbnailLog *>(owner);
        // The result is stored before `loaded`, so a thread that sees `loaded` true also sees the
        // final result.
        self->result.store(result);
        self->loaded.store(true);
    }
};

// Counts how many streams are inside a thumbnail extraction at once.
struct OverlapProbe
{
    // Raised when a stream begins its thumbnails and lowered when its sixteenth picture arrives.
    std::atomic<int> inside{0};
    // The highest value `inside` has reached. It stays at 1 if the streams take turns and becomes
    // 2 if they overlap even briefly.
    std::atomic<int> most{0};
    std::atomic<int> done{0};
    std::atomic<int> pictures[2] = {{0}, {0}};
};
// Global because the probe callbacks are registered with a null user pointer. The counters are not
// reset, so they fit a single run of a single test.
OverlapProbe g_probe;
AVVideoStream *g_probeStreams[2] = {nullptr, nullptr};

void probeBegin(AVVideoStream *, void *)
{
    const int now = ++g_probe.inside;
    int most = g_probe.most.load();
    // Raises the maximum without a lock. When another thread changes it first,
    // compare_exchange_weak loads the newer value into `most`, and the loop goes on only while
    // `now` is still larger.
    while (now > most && !g_probe.most.compare_exchange_weak(most, now)) {
    }
}

void probeThumbnail(AVVideoStream *stream, int, AVBitmap *bitmap, void *)
{
    AVBitmap_Destroy(bitmap);
    // The stream pointer tells the two loads apart, so both entries of g_probeStreams have to be
    // set before loading starts.
    const int which = stream == g_probeStreams[0] ? 0 : 1;
    // 16 must match the number of thumbnails the test requests. With no separate callback for the
    // end of an extraction, the sixteenth picture marks it; a smaller request would leave `inside`
    // raised and `done` short.
    if (++g_probe.pictures[which] == 16) {
        --g_probe.inside;
        ++g_probe.done;
    }
}

// Evenly spaced positions from the start to the end of the clip, both included: i = 0 gives 0, i =
// 3 gives 0.2 and i = 15 gives exactly 1.
QVector<float> sixteenFractions()
{
    QVector<float> fractions;
    for (int i = 0; i < 16; ++i)
        fractions.append(float(i) / 15.0f);
    return fractions;
}

// A synthetic decoded picture of a format, every byte of plane n set to 16 + n.
AVFrame *makePicture(AVPixelFormat format, int width, int height, AVColorRange range, AVColorTransferCharacteristic trc)
{
    // Format and size have to be set before av_frame_get_buffer, which works out the planes and
    // row lengths from them. Returns null if that allocation fails; otherwise the caller frees the
    // frame.
    AVFrame *frame = av_frame_alloc();
    frame->format = format;
    frame->width = width;
    frame->height = height;
    frame->color_range = range;
    frame->color_trc = trc;
    frame->colorspace = AVCOL_SPC_BT709; // the matrix flag has a test of its own
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    // The two formats named here keep everything in one plane. The others used by these tests are
    // 4:2:0, where a chroma plane has half the rows: 5 for a picture of 10.
    const bool subsampled = format != AV_PIX_FMT_UYVY422 && format != AV_PIX_FMT_RGB24;
    for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
        const int rows = (plane == 0 || !subsampled) ? height : height / 2;
        // Fills whole rows including their padding, since linesize may be longer than the visible
        // width.
        memset(frame->data[plane], 16 + plane, size_t(frame->linesize[plane]) * size_t(rows));
    }
    return frame;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once before the
// rest. A slot ending in _data fills a table for the slot named without that ending, which then
// runs once for each row, with a fresh stream each time.
class TestAVVideoStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void openReportsSizesRateAndRotation_data();
    void openReportsSizesRateAndRotation();
    void openFailuresGiveTheirCodes_data();
    void openFailuresGiveTheirCodes();
    void truncatedFilePlaysUntilItsDataEnds();
    void jumpFactorFollowsRateSpeedAndOutput_data();
    void jumpFactorFollowsRateSpeedAndOutput();

    void playbackDeliversEveryFrameAtItsTime_data();
    void playbackDeliversEveryFrameAtItsTime();
    void highRateSourcesDeliverEveryJumpthFrame_data();
    void highRateSourcesDeliverEveryJumpthFrame();
    void fastClipSkipsFramesAndSlowClipKeepsAll();
    void accurateSeekDeliversTheFrameDueAtTheTarget_data();
    void accurateSeekDeliversTheFrameDueAtTheTarget();
    void lastSeekOfAScrubWins();
    void seekAfterTheEndIsServed();
    void sleepingStreamDeliversNothingAndWakesAtTheSeek();

    void pixelFormatsReachTheQueueInTheirLayout_data();
    void pixelFormatsReachTheQueueInTheirLayout();
    void frameBuilderLaysOutEveryFormat_data();
    void frameBuilderLaysOutEveryFormat();
    void matrixFlagFollowsTheTagAndTheHeight_data();
    void matrixFlagFollowsTheTagAndTheHeight();
    void alphaPicturesArePremultipliedBGRA();

    void grabReturnsTheUprightFrameAtTheTime_data();
    void grabReturnsTheUprightFrameAtTheTime();
    void grabMakesTheWidthEven();
    void grabIsRefusedWhileTheReadThreadRuns();
    void thumbnailsAreMadeWhileLoading_data();
    void thumbnailsAreMadeWhileLoading();
    void thumbnailsOfTwoStreamsNeverOverlap();
    void destroyingALoadingStreamDoesNotHang();

private:
    QString clip(const char *name) const { return KlzTest::fixturePath(QString::fromLatin1(name)); }
    QString generated(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Holds the generated clips; the directory and its contents are removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestAVVideoStream::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them runs
    // against a clip that was not made.
    QVERIFY(m_dir.isValid());
    QString error;
    // Red pictures in formats the fixtures lack: nv12, PQ 10-bit and ProRes 4444 with half alpha.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000:s=64x36:d=0.4:r=25", "-pix_fmt", "nv12",
                                   "-c:v", "rawvideo", generated("red_nv12.nut")},
                                  &error),
             qPrintable(error));
    // The colour options are expected to tag the stream, not to recolour it: the format test still
    // looks for luma 81 in this clip, together with the PQ flag. At 25 fps, 0.4 s gives 10 frames,
    // enough for the tests that pull 3.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000:s=64x36:d=0.4:r=25", "-c:v", "libx264",
                                   "-pix_fmt", "yuv420p10le", "-color_trc", "smpte2084", "-color_primaries", "bt2020",
                                   "-colorspace", "bt2020nc", generated("red_pq10.mkv")},
                                  &error),
             qPrintable(error));
    // The 4444 profile together with a yuva pixel format carries the alpha plane through the
    // encoder, so the decoded picture is still half transparent.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000@0.5:s=64x36:d=0.4:r=25,format=yuva444p10le",
                                   "-c:v", "prores_ks", "-profile:v", "4444", "-pix_fmt", "yuva444p10le",
                                   generated("red_alpha_prores4444.mov")},
                                  &error),
             qPrintable(error));
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000:s=64x36:d=0.4:r=25", "-pix_fmt", "yuv420p",
                                   "-c:v", "rawvideo", generated("red_yuv420p.nut")},
                                  &error),
             qPrintable(error));
    // With fast start the index sits ahead of the media data, so the cut file still opens and
    // reports its full duration. The truncated fixture without an index fails to open instead.
    QVERIFY2(VideoTest::makeTruncatedFastStart(clip("clip_25fps_gop25.mp4"), generated("truncated_faststart.mp4"),
                                               &error),
             qPrintable(error));
}

// --- opening -----------------------------------------------------------------------------------------------------

void TestAVVideoStream::openReportsSizesRateAndRotation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("displayed");
    QTest::addColumn<QSize>("coded");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("duration");
    QTest::newRow("25 fps") << "clip_25fps_gop25.mp4" << QSize(160, 90) << QSize(160, 90) << 0 << 25.0 << 4.0;
    // The `.0` matters: integer division would give 23 instead of 23.976.
    QTest::newRow("23.976 fps") << "clip_23.976fps.mp4" << QSize(160, 90) << QSize(160, 90) << 0 << 24000 / 1001.0
                                << 3.0;
    QTest::newRow("240 fps") << "clip_240fps.mp4" << QSize(160, 90) << QSize(160, 90) << 0 << 240.0 << 1.0;
    // The coded picture is still 160 x 90; a quarter turn swaps the sides of the displayed size.
    QTest::newRow("display matrix turns 90") << "clip_rotated90.mp4" << QSize(90, 160) << QSize(160, 90) << 90
                                             << 25.0 << 2.0;
    QTest::newRow("vp9") << "clip_vp9.webm" << QSize(160, 90) << QSize(160, 90) << 0 << 25.0 << 2.0;
}

void TestAVVideoStream::openReportsSizesRateAndRotation()
{
    QFETCH(QString, file);
    QFETCH(QSize, displayed);
    QFETCH(QSize, coded);
    QFETCH(int, rotation);
    QFETCH(double, rate);
    QFETCH(double, duration);
    AVVideoStream stream(clip(file.toUtf8().constData()).toUtf8().constData(), 0, 0);
    // Before the open the stream reports a default of 30, which none of the rows expects, so the
    // later check proves that the rate came from the file.
    QCOMPARE(stream.frameRate(), 30.0);
    QCOMPARE(stream.openFile(), 0);
    int w = 0, h = 0;
    stream.videoSize(&w, &h);
    QCOMPARE(QSize(w, h), displayed);
    stream.codedSize(&w, &h);
    QCOMPARE(QSize(w, h), coded);
    QCOMPARE(stream.rotation(), rotation);
    // 0.001 is tight enough to tell 23.976 from 24. The duration check below allows 0.1 s, two and
    // a half frames at 25 fps.
    QVERIFY2(std::fabs(stream.frameRate() - rate) < 1e-3, qPrintable(QString::number(stream.frameRate())));
    QVERIFY2(std::fabs(stream.duration() - duration) < 0.1, qPrintable(QString::number(stream.duration())));
}

void TestAVVideoStream::openFailuresGiveTheirCodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "no_such_clip.mp4" << AVERROR(ENOENT);
    QTest::newRow("audio only") << "audio_only.m4a" << int(AVStreamError_NoVideoStream);
    QTest::newRow("not media") << "corrupt.mp4" << int(AVERROR_INVALIDDATA);
    QTest::newRow("truncated without index") << "truncated_noindex.mp4" << int(AVERROR_INVALIDDATA);
}

void TestAVVideoStream::openFailuresGiveTheirCodes()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    // The missing file is looked for in the temporary directory, where nothing of that name is
    // created.
    const QString path = file.startsWith("no_such") ? generated("no_such_clip.mp4") : clip(file.toUtf8().constData());
    AVVideoStream stream(path.toUtf8().constData(), 0, 0);
    QCOMPARE(stream.open(AVStreamKind_Video), code);
    QVERIFY(!stream.isOpen());
    // Starting from -1 shows that videoSize really writes 0 x 0 for a stream that failed to open,
    // instead of leaving the variables alone.
    int w = -1, h = -1;
    stream.videoSize(&w, &h);
    QCOMPARE(QSize(w, h), QSize(0, 0));
    int size = 0, gw = 0, gh = 0;
    double t = 0;
    QVERIFY(!stream.grabImageAtTime(true, &size, &gw, &gh, &t, 0, 160, 90));
}

void TestAVVideoStream::truncatedFilePlaysUntilItsDataEnds()
{
    auto stream = openAwake(generated("truncated_faststart.mp4"));
    QVERIFY(stream);
    // The duration comes from the index, so it is still about 4 s although much of the data is
    // gone.
    QVERIFY(stream->duration() > 3.9);
    const QVector<DeliveredFrame> frames = pullFrames(stream.get());
    // How many frames survive the cut is not fixed, so the count is only bounded: some must play,
    // and fewer than the 100 of the whole clip.
    QVERIFY2(frames.size() > 20 && frames.size() < 100, qPrintable(QString::number(frames.size())));
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i].index, i);
    QVERIFY(stream->isDecodeEnd());
    // A seek into the missing half ends at once instead of waiting for data.
    StreamTest::SeekReports reports;
    // 3.5 s would be frame 87 at 25 fps, which lies beyond the cut.
    stream->seek(StreamTest::SeekReports::callback, &reports, true, 3.5);
    QVERIFY(pullFrames(stream.get()).isEmpty());
    QVERIFY(StreamTest::waitFor([&] { return reports.count.load() == 1; }));
    QVERIFY(reports.endMarker.load());
    // The grab path gives no picture there either.
    AVVideoStream grabber(generated("truncated_faststart.mp4").toUtf8().constData(), 0, 0);
    // A stream of its own, opened with openFile alone, because the awake one above would refuse
    // any grab.
    QCOMPARE(grabber.openFile(), 0);
    int bytes = 0, w = 0, h = 0;
    double at = 0;
    QVERIFY(!grabber.grabImageAtTime(true, &bytes, &w, &h, &at, 3.5, 160, 90));
    // The same stream has to stay usable after its failed grab. 0.4 s at 25 fps is frame 10, well
    // before the cut.
    uint8_t *early = grabber.grabImageAtTime(true, &bytes, &w, &h, &at, 0.4, 160, 90);
    QVERIFY(early);
    QCOMPARE(KlzTest::readFrameIndex(early, w, h, w * 4), 10);
    delete[] early;
}

void TestAVVideoStream::jumpFactorFollowsRateSpeedAndOutput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("discard");
    QTest::addColumn<int>("jump");
    // The factor says how many source frames go by for each one delivered: 60 fps shown at 30
    // gives 2, and 240 at 30 gives 8.
    QTest::newRow("60 fps at 30") << "clip_60fps.mp4" << 1.0 << 30 << 1 << 2;
    QTest::newRow("60 fps at 60") << "clip_60fps.mp4" << 1.0 << 60 << 1 << 1;
    QTest::newRow("240 fps at 30") << "clip_240fps.mp4" << 1.0 << 30 << 1 << 8;
    // The discard factor multiplies the jump: 240 / 30 = 8, times 2 makes 16.
    QTest::newRow("240 fps at 30, discard 2") << "clip_240fps.mp4" << 1.0 << 30 << 2 << 16;
    QTest::newRow("240 fps at 120") << "clip_240fps.mp4" << 1.0 << 120 << 1 << 2;
    // Speed here scales the duration, so 0.5 means twice as fast. 30 fps then runs like 60, and 60
    // / 30 = 2.
    QTest::newRow("30 fps twice as fast") << "clip_30fps_longgop.mp4" << 0.5 << 30 << 1 << 2;
    // Played half as fast, 30 fps runs like 15. The factor stays at 1, as no source frame needs to
    // be skipped.
    QTest::newRow("30 fps half as fast") << "clip_30fps_longgop.mp4" << 2.0 << 30 << 1 << 1;
    // 25 fps at double speed is 50 a second, and 50 / 30 = 1.67 gives 2, so the fraction is not
    // simply cut off. At 60 the same 50 gives 0.83 and the factor 1.
    QTest::newRow("25 fps twice as fast") << "clip_25fps_gop25.mp4" << 0.5 << 30 << 1 << 2;
    QTest::newRow("25 fps twice as fast at 60") << "clip_25fps_gop25.mp4" << 0.5 << 60 << 1 << 1;
    QTest::newRow("output below 30 counts as 30") << "clip_60fps.mp4" << 1.0 << 10 << 1 << 2;
}

void TestAVVideoStream::jumpFactorFollowsRateSpeedAndOutput()
{
    QFETCH(QString, file);
    QFETCH(double, speed);
    QFETCH(int, output);
    QFETCH(int, discard);
    QFETCH(int, jump);
    AVVideoStream stream(clip(file.toUtf8().constData()).toUtf8().constData(), 0, 0);
    QCOMPARE(stream.openFile(), 0);
    stream.updateJumpFactorBySpeed(speed);
    stream.updateJumpFactorByOutputFrameRate(output);
    stream.setDiscardFrameFactor(discard);
    QCOMPARE(stream.getJumpFactor(), jump);
    // The discard factor is read back as it was set; its effect shows in the jump factor alone.
    QCOMPARE(stream.getDiscardFrameFactor(), discard);
}

// --- playback and seeking ------------------------------------------------------------------------------------------

void TestAVVideoStream::playbackDeliversEveryFrameAtItsTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("count");
    QTest::newRow("25 fps, GOP 25") << "clip_25fps_gop25.mp4" << 25.0 << 100;
    QTest::newRow("30 fps, long GOP, B-frames") << "clip_30fps_longgop.mp4" << 30.0 << 120;
    QTest::newRow("23.976 fps") << "clip_23.976fps.mp4" << 24000 / 1001.0 << 72;
    QTest::newRow("vp9") << "clip_vp9.webm" << 25.0 << 50;
    // Frame times count from the stream's own start, so frame 0 is expected near 0 although its
    // timestamp in the file is 11.4 s.
    QTest::newRow("stream starts at 11.4 s") << "clip_start10s.ts" << 25.0 << 50;
}

void TestAVVideoStream::playbackDeliversEveryFrameAtItsTime()
{
    QFETCH(QString, file);
    QFETCH(double, rate);
    QFETCH(int, count);
    auto stream = openAwake(clip(file.toUtf8().constData()));
    QVERIFY(stream);
    const QVector<DeliveredFrame> frames = pullFrames(stream.get());
    QCOMPARE(frames.size(), count);
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].index, i);
        // Half a frame either way, 0.02 s at 25 fps, leaves room for container rounding but not
        // for a neighbouring frame's time.
        QVERIFY2(std::fabs(frames[i].time - i / rate) < 0.5 / rate,
                 qPrintable(QStringLiteral("frame %1 at %2").arg(i).arg(frames[i].time)));
    }
    QVERIFY(stream->isDecodeEnd());
}

void TestAVVideoStream::highRateSourcesDeliverEveryJumpthFrame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("jump");
    QTest::newRow("240 fps at 30") << "clip_240fps.mp4" << 30 << 8;
    QTest::newRow("240 fps at 120") << "clip_240fps.mp4" << 120 << 2;
    QTest::newRow("60 fps at 30") << "clip_60fps.mp4" << 30 << 2;
    QTest::newRow("60 fps at 60") << "clip_60fps.mp4" << 60 << 1;
}

void TestAVVideoStream::highRateSourcesDeliverEveryJumpthFrame()
{
    QFETCH(QString, file);
    QFETCH(int, output);
    QFETCH(int, jump);
    // Built by hand instead of through openAwake, because the output rate is to be set before the
    // open. The jump factor checked after it shows that the setting is kept and combined with the
    // rate found in the file.
    auto stream = std::make_unique<AVVideoStream>(clip(file.toUtf8().constData()).toUtf8().constData(), 0, 0);
    stream->setSoftwareDecoding(true);
    stream->updateJumpFactorByOutputFrameRate(output);
    QCOMPARE(stream->open(AVStreamKind_Video), 0);
    QCOMPARE(stream->getJumpFactor(), jump);
    stream->awaken();
    const QVector<DeliveredFrame> frames = pullFrames(stream.get());
    const double rate = stream->frameRate();
    // Rounding keeps a duration a little under its true value from losing a frame. 1.0 s at 240
    // fps is 240 source frames; divided by a jump of 8, 30 are delivered.
    QCOMPARE(frames.size(), int(std::round(stream->duration() * rate)) / jump);
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].index, i * jump);
        QVERIFY(std::fabs(frames[i].time - i * jump / rate) < 0.5 / rate);
    }
}

void TestAVVideoStream::fastClipSkipsFramesAndSlowClipKeepsAll()
{
    auto stream = openAwake(clip("clip_30fps_longgop.mp4"));
    QVERIFY(stream);
    // The factor changes while the stream is already decoding. The seek to 0 below starts the clip
    // again, so that the whole run uses the new factor: 120 frames at a factor of 2 give 60, with
    // indices 0, 2, 4 and so on.
    stream->updateJumpFactorBySpeed(0.5);
    StreamTest::SeekReports reports;
    stream->seek(StreamTest::SeekReports::callback, &reports, true, 0);
    QVector<DeliveredFrame> frames = pullFrames(stream.get());
    QCOMPARE(frames.size(), 60);
    for (int i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i].index, 2 * i);

    stream->updateJumpFactorBySpeed(2.0);
    // The stream has just reached its decode end, so this seek also has to bring it back to work.
    stream->seek(StreamTest::SeekReports::callback, &reports, true, 0);
    frames = pullFrames(stream.get());
    QCOMPARE(frames.size(), 120);
    QCOMPARE(frames.last().index, 119);
}

void TestAVVideoStream::accurateSeekDeliversTheFrameDueAtTheTarget_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("index");
    QTest::newRow("long GOP, far from the keyframe") << "clip_30fps_longgop.mp4" << 3.2 << 96;
    // 1.51 * 30 = 45.3, so the frame due is 45, which is on screen from 1.5 s until 1.533 s.
    QTest::newRow("long GOP, between frames") << "clip_30fps_longgop.mp4" << 1.51 << 45;
    QTest::newRow("onto a keyframe") << "clip_25fps_gop25.mp4" << 2.0 << 50;
    // Keyframes are 25 frames apart, so frame 49 is the last before the one at 50. It can be
    // reached only by decoding forward from frame 25.
    QTest::newRow("just before a keyframe") << "clip_25fps_gop25.mp4" << 1.96 << 49;
    QTest::newRow("negative time is 0") << "clip_25fps_gop25.mp4" << -3.0 << 0;
    QTest::newRow("240 fps") << "clip_240fps.mp4" << 0.5 << 120;
    // The target counts from the stream's start, not from the timestamps in the file, so 1.0 s is
    // frame 25.
    QTest::newRow("shifted start") << "clip_start10s.ts" << 1.0 << 25;
}

void TestAVVideoStream::accurateSeekDeliversTheFrameDueAtTheTarget()
{
    QFETCH(QString, file);
    QFETCH(double, target);
    QFETCH(int, index);
    auto stream = openAwake(clip(file.toUtf8().constData()));
    QVERIFY(stream);
    // A few frames are pulled first so that the seek interrupts a playing stream.
    QVERIFY(!pullFrames(stream.get(), 3).isEmpty());
    StreamTest::SeekReports reports;
    const DeliveredFrame first = frameAfterSeek(stream.get(), target, &reports);
    QCOMPARE(first.index, index);
    // The report comes from the decode thread and is not tied to the moment the frame is pulled,
    // so it is waited for.
    QVERIFY(StreamTest::waitFor([&] { return reports.count.load() == 1; }));
    QVERIFY(!reports.endMarker.load() && !reports.nullData.load());
    QCOMPARE(reports.size.load(), first.bytes.size());
    // A frame that starts before the target but covers it is shown at the target itself.
    QVERIFY(first.time <= std::max(target, 0.0) + 1e-9);
    // Playback goes on from there without a gap.
    const QVector<DeliveredFrame> next = pullFrames(stream.get(), 3);
    QCOMPARE(next.size(), 3);
    // The following frame is one jump further on, which is not always index + 1: with a factor of
    // 8, frame 128 follows frame 120.
    QCOMPARE(next[0].index, index + stream->getJumpFactor());
}

void TestAVVideoStream::lastSeekOfAScrubWins()
{
    auto stream = openAwake(clip("clip_30fps_longgop.mp4"));
    QVERIFY(stream);
    StreamTest::SeekReports reports;
    // A scrub: many seeks faster than any of them completes, ending at 2.5 s.
    for (int i = 0; i <= 40; ++i) {
        // The last round has i = 40, so the final target is 0.5 + 2.0 = 2.5 s, frame 75 at 30 fps.
        stream->seek(StreamTest::SeekReports::callback, &reports, true, 0.5 + i * 0.05);
        // The short pause after every fourth seek lets the decode thread start on some of them, so
        // that seeks are overtaken both while waiting and while being served.
        if (i % 4 == 0)
            QThread::msleep(1);
    }
    const QVector<DeliveredFrame> frames = pullFrames(stream.get(), 1);
    QCOMPARE(frames.size(), 1);
    // The first frame out must already belong to the last seek; a frame left over from an
    // overtaken one fails here.
    QCOMPARE(frames[0].index, 75);
    QVERIFY(StreamTest::waitFor([&] { return reports.count.load() >= 1; }));
    // Leaves time for a late report of an overtaken seek, which would overwrite the stored time.
    // How many reports arrive is not fixed, so the check above asks for at least one.
    QThread::msleep(50);
    QVERIFY(std::fabs(reports.time.load() - 2.5) < 1e-6);
}

void TestAVVideoStream::seekAfterTheEndIsServed()
{
    auto stream = openAwake(clip("clip_25fps_allintra.mp4"));
    QVERIFY(stream);
    QCOMPARE(pullFrames(stream.get()).size(), 50);
    QVERIFY(stream->isDecodeEnd());
    // The decode thread waits at the end of the stream; a seek must release it.
    StreamTest::SeekReports reports;
    const DeliveredFrame first = frameAfterSeek(stream.get(), 1.0, &reports);
    QCOMPARE(first.index, 25);

    // A seek past the end targets the duration and reports the end; the report may call back into the stream.
    struct EndReport
    {
        AVVideoStream *stream;
        std::atomic<int> count{0};
        std::atomic<bool> marker{false};
        static void callback(AVContent *, const uint8_t *data, int, void *user, double)
        {
            auto *self = static_cast<EndReport *>(user);
            // This call would hang if the stream reported while holding a lock that setOutputSize
            // also needs.
            self->stream->setOutputSize(160, 90);
            self->marker.store(data == AVContent_EndMarker());
            // Counted last, so a test that sees the count also sees the marker.
            ++self->count;
        }
    } endReport{stream.get()};
    stream->seek(EndReport::callback, &endReport, true, 99);
    QVERIFY(stream->isSeekPastEnd());
    const QVector<DeliveredFrame> tail = pullFrames(stream.get());
    // The last frame may or may not be delivered for a target at the very end, so both outcomes
    // pass.
    QVERIFY(tail.size() <= 1);
    QVERIFY(StreamTest::waitFor([&] { return endReport.count.load() == 1; }));
    // And the stream still serves seeks afterwards.
    QCOMPARE(frameAfterSeek(stream.get(), 0.2, &reports).index, 5);
}

void TestAVVideoStream::sleepingStreamDeliversNothingAndWakesAtTheSeek()
{
    // A static setting shared by the streams of the process, which is why the end of this test
    // switches it back.
    AVStreamBase::setDecoderReleaseAllowed(true);
    auto stream = openAwake(clip("clip_25fps_gop25.mp4"));
    QVERIFY(stream);
    QVERIFY(!pullFrames(stream.get(), 2).isEmpty());
    // 1 means the state changed and 0 that the stream was already asleep; awaken below answers in
    // the same way.
    QCOMPARE(stream->sleep(), 1);
    QCOMPARE(stream->sleep(), 0);
    StreamTest::SeekReports reports;
    // A seek given to a sleeping stream is kept and served on waking: 3.0 s at 25 fps is frame 75,
    // the first frame expected after awaken.
    stream->seek(StreamTest::SeekReports::callback, &reports, true, 3.0);
    uint8_t *data = nullptr;
    int size = 0;
    // The last argument asks for a blocking read, unlike the polling helpers. On a sleeping stream
    // it has to return without data; waiting for a frame would hang here.
    stream->getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    QVERIFY(!data);
    QCOMPARE(stream->awaken(), 1);
    const QVector<DeliveredFrame> frames = pullFrames(stream.get(), 1);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].index, 75);
    AVStreamBase::setDecoderReleaseAllowed(false);
}

// --- pixel formats -------------------------------------------------------------------------------------------------

void TestAVVideoStream::pixelFormatsReachTheQueueInTheirLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("isGenerated");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("colorFlag");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("luma"); // expected luma of the first pixel (8-bit scale), -1: not checked
    // Red in limited-range BT.601 is Y 81 (ffmpeg converts the red source with that matrix for every file). The
    // small untagged files are standard definition, so they carry the BT.601 flag (100).
    QTest::newRow("yuv420p") << "red_yuv420p.nut" << true << 1 << 100 << false << 81;
    QTest::newRow("h264 yuv420p") << "clip_25fps_gop25.mp4" << false << 1 << 100 << true << -1;
    QTest::newRow("nv12") << "red_nv12.nut" << true << 3 << 100 << false << 81;
    // 110 is the BT.601 flag, 100, plus 10 for full range.
    QTest::newRow("full-range mjpeg") << "clip_mjpeg_fullrange.avi" << false << 1 << 110 << true << -1;
    QTest::newRow("uyvy422") << "clip_uyvy422.mov" << false << 2 << 100 << true << -1;
    QTest::newRow("yuv420p10") << "clip_10bit.mkv" << false << 8 << 100 << true << -1;
    // This clip is tagged BT.2020, so the BT.601 flag is absent despite its small size, and just
    // the 1 for PQ is left.
    QTest::newRow("yuv420p10 with PQ") << "red_pq10.mkv" << true << 8 << 1 << false << 81;
    QTest::newRow("rgb24 through BGRA") << "clip_rgb24.mov" << false << 0 << 0 << true << -1;
}

void TestAVVideoStream::pixelFormatsReachTheQueueInTheirLayout()
{
    QFETCH(QString, file);
    QFETCH(bool, isGenerated);
    QFETCH(int, format);
    QFETCH(int, colorFlag);
    QFETCH(bool, indexed);
    QFETCH(int, luma);
    const QByteArray name = file.toUtf8();
    auto stream = openAwake(isGenerated ? generated(name.constData()) : clip(name.constData()));
    QVERIFY(stream);
    const QVector<DeliveredFrame> frames = pullFrames(stream.get(), 3);
    QCOMPARE(frames.size(), 3);
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].format, format);
        QCOMPARE(frames[i].colorFlag, colorFlag);
        if (indexed)
            QCOMPARE(frames[i].index, i);
        // 81 is the limited-range luma of pure red: 16 + 219 * 0.299 = 81.5. Two steps of slack
        // cover rounding in the conversion and the encoder.
        if (luma >= 0)
            QVERIFY2(std::abs(frames[i].firstLuma - luma) <= 2, qPrintable(QString::number(frames[i].firstLuma)));
    }
    // BGRA frames report their row length in pixels through stride and leave width at 0, so the
    // byte count is stride * height * 4.
    if (format == 0) {
        QCOMPARE(frames[0].width, 0);
        QCOMPARE(frames[0].bytes.size(), frames[0].stride * frames[0].height * 4);
    }
}

void TestAVVideoStream::matrixFlagFollowsTheTagAndTheHeight_data()
{
    QTest::addColumn<int>("colorspace");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("flag");
    // An explicit tag outranks the size: 10 rows without a tag would count as standard definition,
    // but the BT.709 tag gives 0. The next row shows the reverse with 720 rows.
    QTest::newRow("BT.709 tag, small") << int(AVCOL_SPC_BT709) << 10 << 0;
    QTest::newRow("BT.470BG tag, HD") << int(AVCOL_SPC_BT470BG) << 720 << 100;
    QTest::newRow("SMPTE 170M tag") << int(AVCOL_SPC_SMPTE170M) << 10 << 100;
    // Without a tag the height decides: 576 rows still count as standard definition and 720 do
    // not.
    QTest::newRow("untagged 576 rows") << int(AVCOL_SPC_UNSPECIFIED) << 576 << 100;
    QTest::newRow("untagged 720 rows") << int(AVCOL_SPC_UNSPECIFIED) << 720 << 0;
    QTest::newRow("BT.2020 tag") << int(AVCOL_SPC_BT2020_NCL) << 10 << 0;
}

// Both video paths must pick the same matrix: the GL programs by this flag, the BGRA conversion by the same rule.
void TestAVVideoStream::matrixFlagFollowsTheTagAndTheHeight()
{
    QFETCH(int, colorspace);
    QFETCH(int, height);
    QFETCH(int, flag);
    AVFrame *picture = makePicture(AV_PIX_FMT_NV12, 16, height, AVCOL_RANGE_MPEG, AVCOL_TRC_UNSPECIFIED);
    QVERIFY(picture);
    // Replaces the BT.709 tag that makePicture puts on its frames.
    picture->colorspace = AVColorSpace(colorspace);
    // Starts as null and is passed by address, so the builder can leave a scaler behind for the
    // caller to free. sws_freeContext accepts null, which covers pictures that need no scaler.
    SwsContext *sws = nullptr;
    StreamFrame frame;
    QVERIFY(AVVideoStream_MakeFrame(picture, 16, height, &sws, nullptr, &frame));
    QCOMPARE(frame.colorFlag, flag);
    QCOMPARE(AVVideoPicture_IsBT601(picture), flag == 100);
    sws_freeContext(sws);
    av_frame_free(&picture);
}

void TestAVVideoStream::frameBuilderLaysOutEveryFormat_data()
{
    QTest::addColumn<int>("pixelFormat");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("trc");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flag");
    // 0 marks a format that is converted to packed BGRA instead of having its planes copied.
    QTest::addColumn<int>("planes");
    QTest::newRow("yuv420p") << int(AV_PIX_FMT_YUV420P) << int(AVCOL_RANGE_MPEG) << 0 << 1 << 0 << 3;
    QTest::newRow("yuv420p full range") << int(AV_PIX_FMT_YUV420P) << int(AVCOL_RANGE_JPEG) << 0 << 1 << 10 << 3;
    // This pixel format is full range by definition, so the flag is 10 even though no range is
    // set.
    QTest::newRow("yuvj420p") << int(AV_PIX_FMT_YUVJ420P) << 0 << 0 << 1 << 10 << 3;
    QTest::newRow("nv12") << int(AV_PIX_FMT_NV12) << int(AVCOL_RANGE_MPEG) << 0 << 3 << 0 << 2;
    QTest::newRow("nv12 full range") << int(AV_PIX_FMT_NV12) << int(AVCOL_RANGE_JPEG) << 0 << 3 << 10 << 2;
    QTest::newRow("uyvy422") << int(AV_PIX_FMT_UYVY422) << 0 << 0 << 2 << 0 << 1;
    // For 10-bit pictures the transfer function decides the flag: PQ gives 1, HLG 2 and BT.709 0.
    QTest::newRow("p010 PQ") << int(AV_PIX_FMT_P010LE) << 0 << int(AVCOL_TRC_SMPTE2084) << 7 << 1 << 2;
    QTest::newRow("p010 HLG") << int(AV_PIX_FMT_P010LE) << 0 << int(AVCOL_TRC_ARIB_STD_B67) << 7 << 2 << 2;
    QTest::newRow("p010 SDR") << int(AV_PIX_FMT_P010LE) << 0 << int(AVCOL_TRC_BT709) << 7 << 0 << 2;
    QTest::newRow("yuv420p10 HLG") << int(AV_PIX_FMT_YUV420P10LE) << 0 << int(AVCOL_TRC_ARIB_STD_B67) << 8 << 2 << 3;
    QTest::newRow("rgb24 to BGRA") << int(AV_PIX_FMT_RGB24) << 0 << 0 << 0 << 0 << 0;
}

void TestAVVideoStream::frameBuilderLaysOutEveryFormat()
{
    QFETCH(int, pixelFormat);
    QFETCH(int, range);
    QFETCH(int, trc);
    QFETCH(int, code);
    QFETCH(int, flag);
    QFETCH(int, planes);
    // A width of 20 is likely to be padded to longer rows by the allocator, so code that mixes up
    // width and row length gives wrong offsets.
    const int width = 20, height = 10;
    AVFrame *picture = makePicture(AVPixelFormat(pixelFormat), width, height, AVColorRange(range),
                                   AVColorTransferCharacteristic(trc));
    QVERIFY(picture);
    SwsContext *sws = nullptr;
    StreamFrame frame;
    QVERIFY(AVVideoStream_MakeFrame(picture, width, height, &sws, nullptr, &frame));
    QCOMPARE(frame.format, code);
    QCOMPARE(frame.colorFlag, flag);
    // BGRA is packed without padding, so the size is exactly 20 * 10 * 4 = 800 bytes.
    if (planes == 0) {
        QCOMPARE(frame.stride, width);
        QCOMPARE(frame.height, height);
        QCOMPARE(frame.width, 0);
        QCOMPARE(frame.size, width * height * 4);
    } else {
        QCOMPARE(frame.width, width);
        QCOMPARE(frame.height, height);
        // uyvy422 takes two bytes per pixel, and half its row length gives the stride in pixels.
        QCOMPARE(frame.stride, code == 2 ? picture->linesize[0] / 2 : picture->linesize[0]);
        // The planes follow each other with the decoder's row lengths, the chroma planes half as high.
        int offset = 0;
        for (int plane = 0; plane < planes; ++plane) {
            // makePicture filled plane n with 16 + n, so the first byte at each offset shows which
            // plane begins there. With rows of 64, 32 and 32 bytes, for example, the planes of a
            // 10-row yuv420p picture start at 0, 640 and 800, and the size is 960.
            QCOMPARE(int(frame.data[offset]), 16 + plane);
            offset += picture->linesize[plane] * (plane == 0 ? height : height / 2);
        }
        QCOMPARE(frame.size, offset);
    }
    sws_freeContext(sws);
    av_frame_free(&picture);
}

void TestAVVideoStream::alphaPicturesArePremultipliedBGRA()
{
    auto stream = openAwake(generated("red_alpha_prores4444.mov"));
    QVERIFY(stream);
    const QVector<DeliveredFrame> frames = pullFrames(stream.get(), 1);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].format, 0);
    // Pixel 32 of row 18, the middle of the 64 x 36 picture, at four bytes per pixel. The rows are
    // taken to be 64 pixels long, without padding.
    const auto *p = reinterpret_cast<const uint8_t *>(frames[0].bytes.constData()) + (18 * 64 + 32) * 4;
    // Red at alpha 0.5, premultiplied: B 0, G 0, R about 128, A about 128.
    QVERIFY2(p[0] <= 3 && p[1] <= 3 && std::abs(p[2] - 128) <= 3 && std::abs(p[3] - 128) <= 3,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3])));
}

// --- grabbing and thumbnails ----------------------------------------------------------------------------------------

void TestAVVideoStream::grabReturnsTheUprightFrameAtTheTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accurate");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("grabbedAt");
    QTest::addColumn<QSize>("size");
    QTest::newRow("accurate, long GOP") << "clip_30fps_longgop.mp4" << true << 2.0 << 60 << 2.0 << QSize(160, 90);
    // An inaccurate grab stops at the keyframe before the target. Keyframes are 1 s apart here, so
    // 1.5 s gives frame 25 at 1.0 s.
    QTest::newRow("inaccurate lands on the keyframe") << "clip_25fps_gop25.mp4" << false << 1.5 << 25 << 1.0
                                                      << QSize(160, 90);
    QTest::newRow("negative time grabs at 0") << "clip_25fps_gop25.mp4" << true << -1.0 << 0 << 0.0 << QSize(160, 90);
    // The clip has 100 frames at 25 fps, so the last is frame 99, at 99 / 25 = 3.96 s.
    QTest::newRow("past the end grabs the last frame") << "clip_25fps_gop25.mp4" << true << 50.0 << 99 << 3.96
                                                       << QSize(160, 90);
    QTest::newRow("display matrix applied") << "clip_rotated90.mp4" << true << 1.0 << 25 << 1.0 << QSize(90, 160);
    // Half of 160 x 90 would be 80 x 45; the picture is scaled to the 80 x 46 asked for, not
    // fitted to the clip's proportions.
    QTest::newRow("half size") << "clip_25fps_allintra.mp4" << true << 0.4 << 10 << 0.4 << QSize(80, 46);
}

void TestAVVideoStream::grabReturnsTheUprightFrameAtTheTime()
{
    QFETCH(QString, file);
    QFETCH(bool, accurate);
    QFETCH(double, time);
    QFETCH(int, index);
    QFETCH(double, grabbedAt);
    QFETCH(QSize, size);
    AVVideoStream stream(clip(file.toUtf8().constData()).toUtf8().constData(), 0, 0);
    QCOMPARE(stream.openFile(), 0);
    const bool quarter = stream.rotation() == 90;
    // The requested size applies before the turn, so a 90 x 160 result is asked for as 160 x 90.
    const QSize request = quarter ? size.transposed() : size;
    int bytes = 0, w = 0, h = 0;
    // A value no row expects, so a grab that leaves the time unset is noticed.
    double at = -5;
    uint8_t *pixels = stream.grabImageAtTime(accurate, &bytes, &w, &h, &at, time, request.width(), request.height());
    QVERIFY(pixels);
    QCOMPARE(QSize(w, h), size);
    QCOMPARE(bytes, w * h * 4);
    QVERIFY2(std::fabs(at - grabbedAt) < 0.02, qPrintable(QString::number(at)));
    // The image uses the grabbed buffer without copying it, so the delete[] has to come after the
    // last read.
    const QImage image(pixels, w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
    int turn = -1;
    QCOMPARE(KlzTest::readFrameIndexAnyRotation(image, &turn), index);
    // The index pattern turns with the picture, so its angle shows that the display matrix was
    // applied, once and in the right direction.
    QCOMPARE(turn, stream.rotation());
    delete[] pixels;
}

void TestAVVideoStream::grabMakesTheWidthEven()
{
    AVVideoStream stream(clip("clip_25fps_gop25.mp4").toUtf8().constData(), 0, 0);
    QCOMPARE(stream.openFile(), 0);
    int bytes = 0, w = 0, h = 0;
    double at = 0;
    uint8_t *pixels = stream.grabImageAtTime(true, &bytes, &w, &h, &at, 1.0, 101, 60);
    QVERIFY(pixels);
    // 101 is raised to 102, giving 102 * 60 * 4 = 24480 bytes. A width of 0, tried below, is
    // refused instead of being raised.
    QCOMPARE(QSize(w, h), QSize(102, 60));
    QCOMPARE(bytes, 24480);
    delete[] pixels;
    QVERIFY(!stream.grabImageAtTime(true, &bytes, &w, &h, &at, 1.0, 0, 60));
}

void TestAVVideoStream::grabIsRefusedWhileTheReadThreadRuns()
{
    auto stream = openAwake(clip("clip_25fps_gop25.mp4"));
    QVERIFY(stream);
    int bytes = 0, w = 0, h = 0;
    double at = 0;
    QVERIFY(!stream->grabImageAtTime(true, &bytes, &w, &h, &at, 1.0, 160, 90));
    // Playback is untouched by the refused grab.
    const QVector<DeliveredFrame> frames = pullFrames(stream.get(), 3);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[2].index, 2);
}

void TestAVVideoStream::thumbnailsAreMadeWhileLoading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("turn");
    // The box asked for is 200 x 50, so the height is the limit: 50 * 160 / 90 = 88.9, and the
    // width comes out as the even 90.
    QTest::newRow("landscape") << "clip_25fps_gop25.mp4" << QSize(90, 50) << 0;
    // Shown as the display matrix says: turned a quarter clockwise, portrait.
    QTest::newRow("display matrix applied") << "clip_rotated90.mp4" << QSize(50, 90) << 90;
    QTest::newRow("vp9") << "clip_vp9.webm" << QSize(90, 50) << 0;
}

void TestAVVideoStream::thumbnailsAreMadeWhileLoading()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, turn);
    AVVideoStream stream(clip(file.toUtf8().constData()).toUtf8().constData(), 0, 0);
    ThumbnailLog log;
    const QVector<float> fractions = sixteenFractions();
    // The same log is passed twice: once for the load report and once for the thumbnail callbacks.
    stream.startLoadingWithThumbnails(ThumbnailLog::loadDone, &log, 16, fractions.constData(), ThumbnailLog::begin,
                                      ThumbnailLog::thumbnail, &log, 200, 50);
    QVERIFY(StreamTest::waitFor([&] { return log.loaded.load(); }, 30000));
    QCOMPARE(log.result.load(), 0);
    QCOMPARE(log.begun.load(), 1);
    QCOMPARE(log.missing.load(), 0);
    QCOMPARE(log.sizes.size(), 16);
    for (const QSize &s : log.sizes)
        QCOMPARE(s, size);
    for (int t : log.turns)
        QCOMPARE(t, turn);
    // Upright and spread over the clip: indices rise from the start towards the end.
    for (int i = 1; i < log.indices.size(); ++i)
        QVERIFY(log.indices[i] >= log.indices[i - 1]);
    QCOMPARE(log.indices.first(), 0);
    // A set of sixteen zeros would pass the rising check above, so the last picture must also lie
    // beyond the start.
    QVERIFY(log.indices[15] > 0);
    // After the thumbnails the stream plays from its start.
    stream.awaken();
    const QVector<DeliveredFrame> frames = pullFrames(&stream, 2);
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0].index, 0);
}

void TestAVVideoStream::thumbnailsOfTwoStreamsNeverOverlap()
{
    AVVideoStream first(clip("clip_30fps_longgop.mp4").toUtf8().constData(), 0, 0);
    AVVideoStream second(clip("clip_25fps_gop25.mp4").toUtf8().constData(), 0, 0);
    // Set before either load starts, since probeThumbnail compares against these pointers from a
    // loader thread.
    g_probeStreams[0] = &first;
    g_probeStreams[1] = &second;
    ThumbnailLog a, b;
    const QVector<float> fractions = sixteenFractions();
    first.startLoadingWithThumbnails(ThumbnailLog::loadDone, &a, 16, fractions.constData(), probeBegin,
                                     probeThumbnail, nullptr, 160, 90);
    second.startLoadingWithThumbnails(ThumbnailLog::loadDone, &b, 16, fractions.constData(), probeBegin,
                                      probeThumbnail, nullptr, 160, 90);
    QVERIFY(StreamTest::waitFor([&] { return a.loaded.load() && b.loaded.load(); }, 30000));
    // Both streams must have delivered all sixteen pictures; otherwise a maximum of 1 could just
    // mean that one of them never ran.
    QCOMPARE(g_probe.done.load(), 2);
    QCOMPARE(g_probe.most.load(), 1);
}

void TestAVVideoStream::destroyingALoadingStreamDoesNotHang()
{
    // Declared outside the block below so that it outlives the stream, whose loader thread may
    // still write to it while the destructor waits.
    ThumbnailLog log;
    const QVector<float> fractions = sixteenFractions();
    QElapsedTimer timer;
    timer.start();
    {
        AVVideoStream stream(clip("clip_30fps_longgop.mp4").toUtf8().constData(), 0, 0);
        // The block ends right after this call, so the stream is destroyed while its load is still
        // queued or running.
        stream.startLoadingWithThumbnails(ThumbnailLog::loadDone, &log, 16, fractions.constData(),
                                          ThumbnailLog::begin, ThumbnailLog::thumbnail, &log, 160, 90);
    }
    QVERIFY(timer.elapsed() < 10000);
    // A load that had begun was waited for to its end; one still queued was dropped, and never calls back.
    if (log.begun.load() > 0)
        QVERIFY(log.loaded.load());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file;
// without it the class would have no meta-object and the program would not link.
KLZ_TEST_GUILESS_MAIN(TestAVVideoStream)
#include "tst_avvideostream.moc"
