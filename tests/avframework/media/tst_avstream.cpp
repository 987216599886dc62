/*
 * Drives the stream base through a small subclass that needs no decoder. The base reads packets on
 * one thread and queues them; EchoStream's decode thread turns each into a frame holding its
 * stream index and timestamp, and the tests take these frames with getFrame or pullAll. A serial
 * number on packets and frames ties them to a seek, so what belongs to an earlier position can be
 * told apart and dropped. A stream must be opened, directly or by the loader, and then woken
 * before frames flow. Shared state is read through atomics, and the tests wait by polling with a
 * time limit.
 */
#include "avframework/media/avstream.h"
#include "avframework/core/avthread.h"
#include "tests/avframework/media/tst_avstream_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the echo stream's decode thread makes of one packet.
struct PacketInfo
{
    // These values travel as the raw bytes of a frame and are read back by infos, so the struct
    // must stay plain data that can be copied with memcpy.
    int streamIndex;
    int64_t pts;
};

// The stream base with a decode thread that turns each packet into a frame describing it, so that the base's
// queues, serials, bounds and seeks can be watched without a real decoder. The protected operations are opened up
// for the tests.
class EchoStream : public AVStreamBase
{
public:
    // Only the path is handed on; the file is opened by open or startLoading.
    explicit EchoStream(const QString &path) : AVStreamBase(path.toUtf8().constData()) {}
    // The shutdown belongs in this destructor: the decode thread runs the override below and
    // counts in m_pushed, both of which are gone by the time the base destructor runs.
    ~EchoStream() override { shutdown(); }

    // Adds finishOpening to the base's open, and only after a success, so a failed open passes its
    // code on unchanged.
    int open(int kind) override
    {
        const int result = AVStreamBase::open(kind);
        if (result != 0)
            return result;
        finishOpening();
        return 0;
    }

    using AVStreamBase::closeCodecTemporarily;
    using AVStreamBase::reopenCodec;
    using AVStreamBase::readStreamIndex;
    // In seconds of media time, after the base has clamped it.
    double seekTarget() const { return m_seekTime.load(); }
    int serial() const { return m_serial.load(); }
    AVCodecContext *codecContext() const { return m_codecContext; }
    // Counts every frame pushed since the start or the last reset. It does not fall when frames
    // are taken, so it equals the queue's length only while nothing has been read.
    int framesQueued() const { return m_pushed.load(); }
    // A seek, and right after it the frame that a decode thread finishes just then from a packet of the old
    // position: it carries the serial of before the seek, which the read thread has not moved on yet. Time -1.
    void seekLeavingALateFrame(double time)
    {
        // The serial has to be read before the seek, since afterwards it may already have moved on
        // and the frame would pass as a new one.
        const int32_t serial = m_serial.load();
        AVStreamBase::seek(nullptr, nullptr, true, time);
        StreamFrame late;
        late.size = sizeof(PacketInfo);
        // The array is made with new[] because whoever receives a frame frees it with delete[]. It
        // is zeroed, as no packet stands behind it.
        late.data = new uint8_t[sizeof(PacketInfo)]();
        late.time = -1;
        late.serial = serial;
        // Moving the frame hands its data to the queue. This push goes round m_pushed, which
        // counts the decode thread's frames only.
        pushFrame(std::move(late));
    }
    void resetFramesQueued() { m_pushed.store(0); }

protected:
    // Each turn takes one packet, drops it if it is from before a seek, and otherwise echoes it as
    // a frame. The first frame after a seek is also reported to the seek's callback.
    void decodeThreadMain() override
    {
        // Remembers a finished seek over several turns, because the packets that follow it may be
        // old or empty and the report needs a frame of the new position.
        bool reportOwed = false;
        while (!isDecodeStopping()) {
            StreamPacket packet = popPacket();
            // The stop is checked again after the pop, as it may have been asked for in the
            // meantime; the packet is then not worth handling.
            if (isDecodeStopping())
                break;
            // exchange reads and clears the flag in one step, so a seek finishing at the same
            // moment is not lost between a read and a separate reset.
            if (m_seekDone.exchange(false))
                reportOwed = true;
            // A packet with another serial was read for an earlier position. It is skipped before
            // anything else, so it can neither mark the end nor answer a seek.
            if (packet.serial != m_serial.load())
                continue;
            // An empty packet means there is nothing to decode now. It is the end only if reading
            // has ended too; otherwise the thread rests 10 ms and tries again.
            if (packet.isEmpty()) {
                if (isReadEnd())
                    setDecodeEnd(true);
                AVThread_Sleep(0.01);
                continue;
            }
            // A real packet after the end means that a seek went back into the media, so the end
            // mark has to go or readers would stop too early.
            if (isDecodeEnd())
                setDecodeEnd(false);
            StreamFrame frame;
            frame.size = sizeof(PacketInfo);
            frame.data = new uint8_t[sizeof(PacketInfo)];
            const PacketInfo info{packet.packet->stream_index, packet.packet->pts};
            std::memcpy(frame.data, &info, sizeof info);
            // Media time is counted from the stream's first timestamp and scaled by its time base:
            // with a base of 1/1000 and a start of 5000, a packet at 6000 is at 1.0 s.
            frame.time = (packet.packet->pts - startTimestamp()) * av_q2d(m_stream->time_base);
            // The frame takes the serial of its packet and not the current one. If a seek comes in
            // while the frame is being made, it is still recognised as old.
            frame.serial = packet.serial;
            // The report comes before the push: the callback is given frame.data, and once the
            // frame is moved into the queue a reader may take that array and free it.
            if (reportOwed) {
                noteSeekReported();
                if (AVContentSeekCallback callback = m_seekCallback.load())
                    callback(this, frame.data, frame.size, m_seekUser.load(), frame.time);
                reportOwed = false;
            }
            pushFrame(std::move(frame));
            // Counted after the push, so a frame held back at a full queue is not yet included.
            // The bound test relies on this.
            ++m_pushed;
        }
    }

private:
    // Raised by the decode thread while the test thread reads or resets it, hence atomic.
    std::atomic<int> m_pushed{0};
};

// Every packet of one stream of a file, read straight through FFmpeg: the reference for what reaches the queue.
int countPackets(const QString &path, AVMediaType type)
{
    // Gives -1 when the file cannot be opened, a value that no packet count can match.
    AVFormatContext *format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return -1;
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, type, -1, -1, nullptr, 0);
    AVPacket *packet = av_packet_alloc();
    int count = 0;
    while (av_read_frame(format, packet) >= 0) {
        // The comparison adds 1 for a packet of the chosen stream and 0 for any other.
        count += packet->stream_index == index;
        // av_read_frame hands over a reference with each packet, which has to be released before
        // the packet is used for the next read.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return count;
}

// Turns the pulled bytes back into PacketInfo values. The frames lie one after another in samples,
// and each must be exactly one PacketInfo long, so item i belongs to buffer i.
QVector<PacketInfo> infos(const StreamTest::Buffers &buffers)
{
    QVector<PacketInfo> result;
    const auto *raw = reinterpret_cast<const PacketInfo *>(buffers.samples.constData());
    for (int i = 0; i < buffers.sizes.size(); ++i)
        result.append(raw[i]);
    return result;
}

} // namespace

// The stream base: opening (only local regular files), the open codes, queues with seek serials and bounds,
// sleeping and waking, seeking, the loader and the video decoder set-up.
class TestAVStream : public QObject
{
    Q_OBJECT

private slots:
    void openGivesTheCodeOfEachKindOfFile_data();
    void openGivesTheCodeOfEachKindOfFile();
    void onlyLocalRegularFilesOpen_data();
    void onlyLocalRegularFilesOpen();
    void referencesInsideAFileToOtherFilesAreRefused_data();
    void referencesInsideAFileToOtherFilesAreRefused();
    void namedPipeIsRefusedWithoutBlocking();
    void unreadableFileGivesPermissionError();
    void failedOpenDoesNotLeaveAHalfOpenFile();
    void durationComesFromTheChosenStream_data();
    void durationComesFromTheChosenStream();
    void packetsOfOtherStreamsNeverReachTheQueue_data();
    void packetsOfOtherStreamsNeverReachTheQueue();
    void seekTargetIsClampedToTheMedia();
    void seekBeforeOpeningIsIgnored();
    void sleepAndAwakenChangeStateOnce();
    void asleepStreamAnswersAtOnceAndHoldsNothing();
    void asleepStreamHoldsNoThreadAndNoFile_data();
    void asleepStreamHoldsNoThreadAndNoFile();
    void awakeStreamHoldsAtMostItsFrameBound_data();
    void awakeStreamHoldsAtMostItsFrameBound();
    void seekWhileAsleepDeliversOnlyTheNewPositionAfterWaking();
    void framesOfTheOldPositionAreNeverDeliveredAfterASeek();
    void mediaTimeZeroIsTheStreamsFirstTimestamp();
    void loaderReportsOnItsOwnThread();
    void videoDecoderOpensLaterAndIsReleasedOnlyWhenAllowed();
    void vp9UsesItsOwnDecoderNeverHardware();
    void destroyingAStreamStopsItsThreadsAtAnyPoint();
};

void TestAVStream::openGivesTheCodeOfEachKindOfFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("movie as video") << "clip_25fps_gop25.mp4" << int(AVStreamKind_Video) << 0;
    QTest::newRow("movie as audio") << "clip_25fps_gop25.mp4" << int(AVStreamKind_Audio) << 0;
    QTest::newRow("wav as audio") << "tone_440_660_44100_stereo.wav" << int(AVStreamKind_Audio) << 0;
    QTest::newRow("video-only as audio") << "video_only.mp4" << int(AVStreamKind_Audio)
                                         << int(AVStreamError_NoAudioStream);
    QTest::newRow("audio-only as video") << "audio_only.m4a" << int(AVStreamKind_Video)
                                         << int(AVStreamError_NoVideoStream);
    QTest::newRow("wav as video") << "tone_440_44100_mono.wav" << int(AVStreamKind_Video)
                                  << int(AVStreamError_NoVideoStream);
    QTest::newRow("mp4 without index") << "truncated_noindex.mp4" << int(AVStreamKind_Audio)
                                       << int(AVERROR_INVALIDDATA);
    QTest::newRow("noise as mp4") << "corrupt.mp4" << int(AVStreamKind_Video) << int(AVERROR_INVALIDDATA);
    QTest::newRow("empty file") << "empty.mp3" << int(AVStreamKind_Audio) << int(AVERROR(EINVAL));
    QTest::newRow("cut mp4 with index first") << "truncated_faststart.m4a" << int(AVStreamKind_Audio) << 0;
}

// isOpen must agree with the code returned, while the kind asked for is kept even when the open
// fails.
void TestAVStream::openGivesTheCodeOfEachKindOfFile()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(int, expected);
    EchoStream stream(KlzTest::fixturePath(file));
    QCOMPARE(stream.open(kind), expected);
    QCOMPARE(stream.isOpen(), expected == 0);
    QCOMPARE(stream.kind(), kind);
}

// Things that exist but are not regular files give EINVAL. Text that looks like a protocol or a
// device is taken as a plain file name, so it gives ENOENT because no such file exists.
void TestAVStream::onlyLocalRegularFilesOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected");
    const QString tone = KlzTest::fixturePath("tone_440_44100_mono.wav");
    QTest::newRow("missing file") << KlzTest::fixturesDirectory() + "/no-such-file.wav" << AVERROR(ENOENT);
    QTest::newRow("empty path") << QString() << AVERROR(EINVAL);
    QTest::newRow("directory") << KlzTest::fixturesDirectory() << AVERROR(EINVAL);
    QTest::newRow("character device") << "/dev/zero" << AVERROR(EINVAL);
    QTest::newRow("concat protocol") << "concat:" + tone + "|" + tone << AVERROR(ENOENT);
    QTest::newRow("file protocol") << "file:" + tone << AVERROR(ENOENT);
    QTest::newRow("http url") << "http://127.0.0.1:9/a.wav" << AVERROR(ENOENT);
    QTest::newRow("pipe") << "pipe:0" << AVERROR(ENOENT);
    QTest::newRow("lavfi device") << "sine=frequency=440" << AVERROR(ENOENT);
}

void TestAVStream::onlyLocalRegularFilesOpen()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    EchoStream stream(path);
    QCOMPARE(stream.open(AVStreamKind_Audio), expected);
    QVERIFY(!stream.isOpen());
}

void TestAVStream::referencesInsideAFileToOtherFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("hls playlist") << "list.m3u8"
                                  << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3.0,\ntone.wav\n"
                                                "#EXT-X-ENDLIST\n");
    QTest::newRow("concat script") << "list.ffconcat" << QByteArray("ffconcat version 1.0\nfile 'tone.wav'\n");
}

// Both lists name a file that lies beside them and can be played, so following the reference would
// succeed. The open must fail because following it is refused.
void TestAVStream::referencesInsideAFileToOtherFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::copy(KlzTest::fixturePath("tone_440_44100_mono.wav"), dir.filePath("tone.wav")));
    QFile list(dir.filePath(name));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(content);
    // Closing writes the buffered text out, so that the stream sees the whole list.
    list.close();

    // A counter-check: the tone opens by itself from the same folder, so a failure of the list
    // cannot be blamed on the copy.
    EchoStream referenced(dir.filePath("tone.wav"));
    QCOMPARE(referenced.open(AVStreamKind_Audio), 0);
    EchoStream stream(dir.filePath(name));
    const int result = stream.open(AVStreamKind_Audio);
    // Only the sign is checked, as the exact code is not part of what this test fixes.
    QVERIFY2(result < 0, qPrintable(QString::number(result)));
    QVERIFY(!stream.isOpen());
}

void TestAVStream::namedPipeIsRefusedWithoutBlocking()
{
    // Opening a pipe for reading would block until a writer comes; the stream must not even try.
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.wav");
    // Nobody opens the writing end, so an attempt to open this pipe for blocking reads would hang
    // here.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EchoStream stream(path);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(stream.open(AVStreamKind_Audio), AVERROR(EINVAL));
    QVERIFY(timer.elapsed() < 1000);
}

void TestAVStream::unreadableFileGivesPermissionError()
{
    // The superuser can read a file without any permission bits, so the expected error would not
    // come.
    if (geteuid() == 0)
        QSKIP("permissions do not stop the superuser");
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.wav");
    QVERIFY(QFile::copy(KlzTest::fixturePath("tone_440_44100_mono.wav"), path));
    // An empty set takes away every permission, the owner's included.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    EchoStream stream(path);
    QCOMPARE(stream.open(AVStreamKind_Audio), AVERROR(EACCES));
}

// Opens the same object three times. The second failure must give the same code as the first, and
// the third open, as video, must work, which shows that nothing of the failed attempts stays
// behind.
void TestAVStream::failedOpenDoesNotLeaveAHalfOpenFile()
{
    EchoStream stream(KlzTest::fixturePath("video_only.mp4"));
    QCOMPARE(stream.open(AVStreamKind_Audio), int(AVStreamError_NoAudioStream));
    QCOMPARE(stream.open(AVStreamKind_Audio), int(AVStreamError_NoAudioStream));
    QCOMPARE(stream.duration(), 0.0);
    // The same stream object can still open the file as what it is.
    QCOMPARE(stream.open(AVStreamKind_Video), 0);
    QVERIFY(stream.isOpen());
}

void TestAVStream::durationComesFromTheChosenStream_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("seconds");
    QTest::newRow("wav") << "tone_440_660_44100_stereo.wav" << int(AVStreamKind_Audio) << 3.0;
    QTest::newRow("flac") << "tone_flac_frame16384.flac" << int(AVStreamKind_Audio) << 3.0;
    QTest::newRow("long flac") << "tone_440_660_44100_stereo_30s.flac" << int(AVStreamKind_Audio) << 30.0;
    QTest::newRow("movie video") << "clip_25fps_gop25.mp4" << int(AVStreamKind_Video) << 4.0;
    QTest::newRow("movie audio") << "clip_25fps_gop25.mp4" << int(AVStreamKind_Audio) << 4.0;
    QTest::newRow("240 fps") << "clip_240fps.mp4" << int(AVStreamKind_Video) << 1.0;
}

// The duration is 0 until the file is open, and then within 0.03 s of the fixture's length.
void TestAVStream::durationComesFromTheChosenStream()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(double, seconds);
    EchoStream stream(KlzTest::fixturePath(file));
    QCOMPARE(stream.duration(), 0.0);
    QCOMPARE(stream.open(kind), 0);
    QVERIFY2(qAbs(stream.duration() - seconds) < 0.03, qPrintable(QString::number(stream.duration())));
}

void TestAVStream::packetsOfOtherStreamsNeverReachTheQueue_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("audio of a movie") << int(AVStreamKind_Audio);
    QTest::newRow("video of a movie") << int(AVStreamKind_Video);
}

// Compares with a count made by FFmpeg alone. Equal numbers show that no packet of the chosen
// stream is lost, and the index of each shows that none slips in from the other stream.
void TestAVStream::packetsOfOtherStreamsNeverReachTheQueue()
{
    QFETCH(int, kind);
    const QString path = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    EchoStream stream(path);
    QCOMPARE(stream.open(kind), 0);
    QCOMPARE(stream.awaken(), 1);
    const StreamTest::Buffers buffers = StreamTest::pullAll(&stream);
    QVERIFY(buffers.ended);
    const QVector<PacketInfo> packets = infos(buffers);
    QCOMPARE(packets.size(),
             countPackets(path, kind == AVStreamKind_Audio ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO));
    for (const PacketInfo &p : packets)
        QCOMPARE(p.streamIndex, stream.readStreamIndex());
}

// The stream stays asleep, so the target and the flag are seen as seek sets them, with no thread
// working on them. The file lasts 3 s.
void TestAVStream::seekTargetIsClampedToTheMedia()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QCOMPARE(stream.open(AVStreamKind_Audio), 0);
    StreamTest::SeekReports reports;
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, 5.0);
    QCOMPARE(stream.seekTarget(), 3.0);
    QVERIFY(stream.isSeekPastEnd());
    // The end itself already counts as past the end: a target of exactly 3.0 sets the flag without
    // being changed.
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, 3.0);
    QCOMPARE(stream.seekTarget(), 3.0);
    QVERIFY(stream.isSeekPastEnd());
    // A negative target becomes 0, and the flag left by the seek before is cleared.
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, -1.0);
    QCOMPARE(stream.seekTarget(), 0.0);
    QVERIFY(!stream.isSeekPastEnd());
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, 1.5);
    QCOMPARE(stream.seekTarget(), 1.5);
    QVERIFY(!stream.isSeekPastEnd());
}

// Without an open file there is no length to clamp against, so the seek leaves the target at 0,
// and awaken has nothing to wake.
void TestAVStream::seekBeforeOpeningIsIgnored()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    StreamTest::SeekReports reports;
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, 1.0);
    QCOMPARE(stream.seekTarget(), 0.0);
    QCOMPARE(stream.kind(), int(AVStreamKind_None));
    QCOMPARE(stream.awaken(), 0);
}

// sleep and awaken return 1 only when they change the state; repeated calls return 0 and leave the
// count of awake streams alone.
void TestAVStream::sleepAndAwakenChangeStateOnce()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QCOMPARE(stream.open(AVStreamKind_Audio), 0);
    // The count covers all streams, so the test compares with its value at the start and not with
    // 0.
    const int before = AVStreamBase::awakeCount();
    QCOMPARE(stream.sleep(), 0); // streams start asleep
    QCOMPARE(stream.awaken(), 1);
    QCOMPARE(AVStreamBase::awakeCount(), before + 1);
    QCOMPARE(stream.awaken(), 0);
    QCOMPARE(AVStreamBase::awakeCount(), before + 1);
    QCOMPARE(stream.sleep(), 1);
    QCOMPARE(AVStreamBase::awakeCount(), before);
    QCOMPARE(stream.sleep(), 0);
    QCOMPARE(AVStreamBase::awakeCount(), before);
}

void TestAVStream::asleepStreamAnswersAtOnceAndHoldsNothing()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QCOMPARE(stream.open(AVStreamKind_Audio), 0);
    // Leaves time for frames to appear if a sleeping stream were to decode after all.
    QThread::msleep(100);
    QCOMPARE(stream.framesQueued(), 0);
    // Both outputs start with values that are plainly wrong, so the checks below show that
    // getFrame really writes null and 0.
    uint8_t *data = reinterpret_cast<uint8_t *>(1);
    int size = -1;
    QElapsedTimer timer;
    timer.start();
    // The last argument asks the call to wait for a frame. On a sleeping stream none will come, so
    // it has to return at once instead.
    stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(data == nullptr);
    QCOMPARE(size, 0);

    // Woken, it delivers; put back to sleep, it drops what it held and answers empty again.
    QCOMPARE(stream.awaken(), 1);
    // Eight frames are the bound for audio, so the queue is full when the stream is put to sleep.
    QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() >= 8; }));
    QCOMPARE(stream.sleep(), 1);
    stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    QVERIFY(data == nullptr);

    // At the end of the decode, an empty queue answers empty at once even when asked to wait.
    QCOMPARE(stream.awaken(), 1);
    QVERIFY(StreamTest::pullAll(&stream).ended);
    timer.restart();
    stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    QVERIFY(data == nullptr);
    QVERIFY(timer.elapsed() < 100);
}

void TestAVStream::asleepStreamHoldsNoThreadAndNoFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("audio") << int(AVStreamKind_Audio);
    QTest::newRow("video") << int(AVStreamKind_Video);
}

// Counts the process's threads and open files through /proc: first as a baseline, then while the
// stream is asleep, awake and asleep again.
void TestAVStream::asleepStreamHoldsNoThreadAndNoFile()
{
    QFETCH(int, kind);
    // The listing opens a descriptor of its own, but does so at every count, so it cancels out in
    // comparisons. QDir::System is needed for descriptors whose links do not lead to ordinary
    // files.
    const auto entries = [](const char *folder) {
        return QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
            .size();
    };
    {
        // The process's media loader threads, made by the first load, stay.
        EchoStream first(KlzTest::fixturePath("clip_25fps_gop25.mp4"));
        first.startLoading(kind, nullptr, nullptr);
        QTRY_VERIFY(first.isOpen() && !first.isLoading());
    }
    // Taken after the first stream is gone, so the lasting loader threads are in the baseline and
    // do not look like a leak.
    const int threads = entries("/proc/self/task");
    const int files = entries("/proc/self/fd");
    EchoStream stream(KlzTest::fixturePath("clip_25fps_gop25.mp4"));
    // Loaded, and asleep as every stream starts.
    stream.startLoading(kind, nullptr, nullptr);
    QTRY_VERIFY(stream.isOpen() && !stream.isLoading());
    // A thread may take a moment to leave the list after its work is done, so the check is
    // repeated until it holds.
    QTRY_VERIFY(entries("/proc/self/task") <= threads);
    QVERIFY(entries("/proc/self/fd") <= files);

    // Awake: its read and decode threads and its file; asleep again, none of them, twice over.
    for (int round = 0; round < 2; ++round) {
        // The counter still holds the frames of the round before, which would end the wait below
        // at once.
        stream.resetFramesQueued();
        stream.seek(nullptr, nullptr, true, 1.0);
        const int asleepThreads = entries("/proc/self/task");
        const int asleepFiles = entries("/proc/self/fd");
        QCOMPARE(stream.awaken(), 1);
        QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() >= 2; }));
        // One thread reads and one decodes, so at least two more must be there; more are allowed.
        QVERIFY(entries("/proc/self/task") >= asleepThreads + 2);
        QVERIFY(entries("/proc/self/fd") > asleepFiles);
        uint8_t *data = nullptr;
        int size = 0;
        double time = -1;
        stream.getFrame(&data, &size, &time, nullptr, nullptr, nullptr, nullptr, nullptr, true);
        QVERIFY(data != nullptr);
        // getFrame gives the array to the caller, who has to free it.
        delete[] data;
        QVERIFY2(time >= 0.9 && time < 1.5, qPrintable(QString::number(time))); // the seek asked for while asleep
        QCOMPARE(stream.sleep(), 1);
        QTRY_VERIFY(entries("/proc/self/task") <= threads);
        QTRY_VERIFY(entries("/proc/self/fd") <= files);
    }
}

void TestAVStream::awakeStreamHoldsAtMostItsFrameBound_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bound");
    QTest::newRow("audio") << int(AVStreamKind_Audio) << 8;
    QTest::newRow("video") << int(AVStreamKind_Video) << 2;
}

// Checks that the decode thread stops at the queue's limit, 8 frames for audio and 2 for video,
// and goes on by one for each frame taken.
void TestAVStream::awakeStreamHoldsAtMostItsFrameBound()
{
    QFETCH(int, kind);
    QFETCH(int, bound);
    EchoStream stream(KlzTest::fixturePath("clip_25fps_gop25.mp4"));
    QCOMPARE(stream.open(kind), 0);
    QCOMPARE(stream.awaken(), 1);
    QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() >= bound; }));
    // The wait above ends as soon as the bound is reached; this pause gives a stream without a
    // limit time to go beyond it.
    QThread::msleep(200);
    QCOMPARE(stream.framesQueued(), bound);
    // Taking one frame makes room for exactly one more.
    uint8_t *data = nullptr;
    int size = 0;
    stream.getFrame(&data, &size, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, true);
    QVERIFY(data != nullptr);
    delete[] data;
    QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() == bound + 1; }));
    QThread::msleep(100);
    QCOMPARE(stream.framesQueued(), bound + 1);
}

// The queue is filled from the start of the file before the stream sleeps, so old frames would
// turn up first if sleep or seek left any behind.
void TestAVStream::seekWhileAsleepDeliversOnlyTheNewPositionAfterWaking()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QCOMPARE(stream.open(AVStreamKind_Audio), 0);
    QCOMPARE(stream.awaken(), 1);
    QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() >= 8; }));
    QCOMPARE(stream.sleep(), 1);
    const int serial = stream.serial();

    StreamTest::SeekReports reports;
    stream.seek(&StreamTest::SeekReports::callback, &reports, true, 2.0);
    QThread::msleep(50);
    QCOMPARE(reports.count.load(), 0); // nothing is decoded while asleep
    QCOMPARE(stream.awaken(), 1);
    QVERIFY(StreamTest::waitFor([&] { return reports.count.load() == 1; }));
    // One seek raises the serial by exactly one; going to sleep and waking must not raise it.
    QCOMPARE(stream.serial(), serial + 1);
    QVERIFY(!reports.nullData.load());
    QVERIFY(qAbs(reports.time.load() - 2.0) < 0.05);

    uint8_t *data = nullptr;
    int size = 0;
    double time = -1;
    // Polls without waiting inside getFrame, so that the time limit of waitFor applies.
    QVERIFY(StreamTest::waitFor([&] {
        stream.getFrame(&data, &size, &time, nullptr, nullptr, nullptr, nullptr, nullptr, false);
        return data != nullptr;
    }));
    delete[] data;
    // The report and the first frame delivered come from the same decoded frame, so their times
    // must be equal and not just close.
    QCOMPARE(time, reports.time.load());
}

void TestAVStream::framesOfTheOldPositionAreNeverDeliveredAfterASeek()
{
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    QCOMPARE(stream.open(AVStreamKind_Audio), 0);
    QCOMPARE(stream.awaken(), 1);
    QVERIFY(StreamTest::waitFor([&] { return stream.framesQueued() >= 8; }));
    // Back and forth: the first frame handed out after each seek is of the new position, never the late one nor
    // one the decode thread made from the old position before the read thread moved.
    for (int i = 0; i < 40; ++i) {
        // The targets are 2 s apart and the late frame is at -1, so a tolerance of 0.05 s tells
        // the right frame from both kinds of wrong one.
        const double target = i % 2 ? 0.5 : 2.5;
        stream.seekLeavingALateFrame(target);
        uint8_t *data = nullptr;
        int size = 0;
        double time = -1;
        QVERIFY(StreamTest::waitFor([&] {
            stream.getFrame(&data, &size, &time, nullptr, nullptr, nullptr, nullptr, nullptr, false);
            return data != nullptr;
        }));
        delete[] data;
        QVERIFY2(qAbs(time - target) < 0.05,
                 qPrintable(QStringLiteral("seek %1 to %2 s delivered a frame of %3 s").arg(i).arg(target).arg(time)));
    }
}

// The two fixtures have timestamps that start at 5 s and 10 s. If the offset were not taken off,
// the first frame would show it as its time.
void TestAVStream::mediaTimeZeroIsTheStreamsFirstTimestamp()
{
    for (const char *file : {"ramp_index_start5s.mkv", "clip_start10s.ts"}) {
        EchoStream stream(KlzTest::fixturePath(file));
        QCOMPARE(stream.open(AVStreamKind_Audio), 0);
        QCOMPARE(stream.awaken(), 1);
        const StreamTest::Buffers buffers = StreamTest::pullAll(&stream, 20000, 64);
        QVERIFY(!buffers.times.isEmpty());
        QVERIFY2(qAbs(buffers.times.first()) < 1e-9, qPrintable(QString::number(buffers.times.first())));

        // A seek target is media time too: the demuxer lands at or before 1 s of media, not 1 s past the start
        // (the transport stream's index is coarse, so only the side is certain).
        StreamTest::SeekReports reports;
        stream.seek(&StreamTest::SeekReports::callback, &reports, true, 1.0);
        QVERIFY(StreamTest::waitFor([&] { return reports.count.load() == 1; }));
        QVERIFY2(reports.time.load() >= 0 && reports.time.load() <= 1.0,
                 qPrintable(QString::number(reports.time.load())));
    }
}

void TestAVStream::loaderReportsOnItsOwnThread()
{
    // The flag starts as true, so the test passes only if the callback really ran and found itself
    // on another thread.
    struct Result
    {
        std::atomic<int> code{1};
        std::atomic<bool> called{false};
        std::atomic<bool> onMainThread{true};
    } result;
    // A lambda without captures turns into the plain function pointer that the loader takes; what
    // it needs comes in through the owner pointer.
    AVStreamBase::LoadCallback callback = [](AVStreamBase *, int code, void *owner) {
        auto *r = static_cast<Result *>(owner);
        r->onMainThread.store(QThread::currentThread() == qApp->thread());
        r->code.store(code);
        r->called.store(true);
    };
    EchoStream stream(KlzTest::fixturePath("tone_440_660_44100_stereo.wav"));
    stream.startLoading(AVStreamKind_Audio, callback, &result);
    QVERIFY(StreamTest::waitFor([&] { return result.called.load() && !stream.isLoading(); }));
    QCOMPARE(result.code.load(), 0);
    QVERIFY(!result.onMainThread.load());
    QVERIFY(stream.isOpen());

    EchoStream missing(KlzTest::fixturesDirectory() + "/missing.wav");
    // The result is used again, so the flag is cleared first; otherwise the wait would end on the
    // report of the first load.
    result.called.store(false);
    missing.startLoading(AVStreamKind_Audio, callback, &result);
    QVERIFY(StreamTest::waitFor([&] { return result.called.load(); }));
    QCOMPARE(result.code.load(), AVERROR(ENOENT));
}

// Follows the video decoder through its life: absent after open, made by reopenCodec, and let go
// by closeCodecTemporarily only while the switch for all streams allows it.
void TestAVStream::videoDecoderOpensLaterAndIsReleasedOnlyWhenAllowed()
{
    EchoStream stream(KlzTest::fixturePath("clip_25fps_gop25.mp4"));
    QCOMPARE(stream.open(AVStreamKind_Video), 0);
    QVERIFY(stream.codecContext() == nullptr);
    QCOMPARE(stream.reopenCodec(), 0);
    QVERIFY(stream.codecContext() && avcodec_is_open(stream.codecContext()));
    // No hardware device here: the decoder fell back to software.
    QCOMPARE(stream.hardwarePixelFormat(), -1);
    // The address is kept to show that a second reopenCodec leaves an open decoder as it is and
    // does not make a new one.
    AVCodecContext *open = stream.codecContext();
    QCOMPARE(stream.reopenCodec(), 0);
    QVERIFY(stream.codecContext() == open);

    AVStreamBase::setDecoderReleaseAllowed(false);
    stream.closeCodecTemporarily();
    QVERIFY(stream.codecContext() == open);
    AVStreamBase::setDecoderReleaseAllowed(true);
    stream.closeCodecTemporarily();
    QVERIFY(stream.codecContext() == nullptr);
    // Switching release off again must not hinder opening a decoder; it only concerns closing one.
    AVStreamBase::setDecoderReleaseAllowed(false);
    QCOMPARE(stream.reopenCodec(), 0);
    QVERIFY(stream.codecContext() && avcodec_is_open(stream.codecContext()));

    EchoStream software(KlzTest::fixturePath("clip_25fps_gop25.mp4"));
    // Set before the file is opened, so the choice is known by the time the decoder is made.
    software.setSoftwareDecoding(true);
    QCOMPARE(software.open(AVStreamKind_Video), 0);
    QCOMPARE(software.reopenCodec(), 0);
    QCOMPARE(software.hardwarePixelFormat(), -1);
    QVERIFY(software.codecContext()->hw_device_ctx == nullptr);
}

void TestAVStream::vp9UsesItsOwnDecoderNeverHardware()
{
    EchoStream stream(KlzTest::fixturePath("clip_vp9.webm"));
    QCOMPARE(stream.open(AVStreamKind_Video), 0);
    QCOMPARE(stream.reopenCodec(), 0);
    // Which decoder is expected depends on how FFmpeg was built: libvpx-vp9 where it is included,
    // otherwise FFmpeg's own vp9.
    const char *expected = avcodec_find_decoder_by_name("libvpx-vp9") ? "libvpx-vp9" : "vp9";
    QCOMPARE(stream.codecContext()->codec->name, expected);
    QVERIFY(stream.codecContext()->hw_device_ctx == nullptr);
}

// Each block ends with the destructor, reached in a different state: loading, asleep, held up by a
// full queue, at the end, and amid seeks. A thread that missed its stop would make the destructor
// hang.
void TestAVStream::destroyingAStreamStopsItsThreadsAtAnyPoint()
{
    const QString path = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    QElapsedTimer timer;
    timer.start();
    {
        EchoStream loading(path);
        loading.startLoading(AVStreamKind_Video, nullptr, nullptr);
    }
    {
        EchoStream asleep(path);
        QCOMPARE(asleep.open(AVStreamKind_Audio), 0);
        QThread::msleep(20);
    }
    {
        EchoStream blocked(path);
        QCOMPARE(blocked.open(AVStreamKind_Audio), 0);
        QCOMPARE(blocked.awaken(), 1);
        // Eight frames fill the audio queue and nobody reads them, so the decode thread has to be
        // released from its wait for room.
        QVERIFY(StreamTest::waitFor([&] { return blocked.framesQueued() >= 8; }));
    }
    {
        EchoStream atEnd(path);
        QCOMPARE(atEnd.open(AVStreamKind_Video), 0);
        QCOMPARE(atEnd.awaken(), 1);
        QVERIFY(StreamTest::pullAll(&atEnd).ended);
    }
    {
        EchoStream seeking(path);
        QCOMPARE(seeking.open(AVStreamKind_Audio), 0);
        QCOMPARE(seeking.awaken(), 1);
        for (int i = 0; i < 20; ++i)
            seeking.seek(nullptr, nullptr, true, 0.1 * i);
    }
    // The limit covers all five cases together, including their own waits.
    QVERIFY(timer.elapsed() < 5000);
}

KLZ_TEST_GUILESS_MAIN(TestAVStream)
#include "tst_avstream.moc"
