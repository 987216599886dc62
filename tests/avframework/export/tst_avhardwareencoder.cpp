/*
 * Drives AVHardwareEncoder through its states, from created over prepared and encoding to
 * finished, and checks its answers on the way. The tests that write a movie create an encoder,
 * prepare it, append solid frames and finish, then read the file back with the probing helpers.
 * appendFrames hides the refusals of a full queue, and finishAndWait turns the asynchronous end
 * into a returned text. The last test takes the same route through the glue functions, which
 * answer with integer codes. One temporary directory is shared, so each movie needs a file name of
 * its own.
 */
#include "avframework/export/avhardwareencoder.h"
#include "avframework/export/avhardwareencoder_glue.h"
#include "avframework/platform/avpixelbuffer.h"
#include "tests/avframework/export/tst_avexporter_support.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

// Serves both as the encoder's frame rate and as the time scale of the video appends: value n
// stands for n / 30 s, so value 30 is 1 s.
constexpr int frameRate = 30;

// A pixel buffer of one colour, given as the engine stores it: blue, green, red, alpha.
AVPixelBuffer *solidBuffer(int width, int height, uint8_t blue, uint8_t green, uint8_t red)
{
    // The colour arguments follow the order in memory, so 0, 0, 255 makes red and 255, 0, 0 makes
    // blue. The caller must release the buffer.
    AVPixelBuffer *buffer = AVPixelBuffer_Create(width, height);
    uint8_t *base = AVPixelBuffer_GetBaseAddress(buffer);
    for (int y = 0; y < height; ++y) {
        // Rows are found through the buffer's own bytes per row, which may be more than width * 4.
        uint8_t *row = base + y * AVPixelBuffer_GetBytesPerRow(buffer);
        for (int x = 0; x < width; ++x) {
            row[4 * x] = blue;
            row[4 * x + 1] = green;
            row[4 * x + 2] = red;
            row[4 * x + 3] = 255;
        }
    }
    return buffer;
}

// Turns each delegate call into a short text in one list, so a test can compare which calls came
// and in what order at once. The list is locked because calls from the encoder's threads can
// overlap with a test reading it.
class RecordingDelegate : public AVHardwareEncoderDelegate
{
public:
    void encoderDidFinishPreparation(AVHardwareEncoder *) override { add(QStringLiteral("prepared")); }
    void encoderDidStartEncoding(AVHardwareEncoder *) override { add(QStringLiteral("started")); }
    void encoderDidEncounterError(AVHardwareEncoder *, const AVHardwareEncoderError &error) override
    {
        // Only the code is kept, so an append in the wrong state shows up as "error 2".
        add(QStringLiteral("error %1").arg(error.code));
    }
    void encoderDidFinishWriting(AVHardwareEncoder *) override { add(QStringLiteral("finished")); }

    QStringList messages()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_messages;
    }

private:
    void add(const QString &message)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_messages << message;
    }
    std::mutex m_lock;
    QStringList m_messages;
};

// Finishes and waits for the handler; returns its error text (empty on success), "timeout" when none came.
QString finishAndWait(AVHardwareEncoder *encoder)
{
    std::atomic<bool> done{false};
    QString failure;
    std::mutex lock;
    encoder->finishEncoding([&](const AVHardwareEncoderError *error) {
        std::lock_guard<std::mutex> locker(lock);
        failure = error ? error->description : QString();
        // Set last, so the loop below cannot end before the text is in place.
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    // This waits without an event loop, so the handler must be called from another thread or from
    // within finishEncoding() itself.
    while (!done && timer.elapsed() < 60000)
        QThread::msleep(2);
    std::lock_guard<std::mutex> locker(lock);
    return done ? failure : QStringLiteral("timeout");
}

// Appends `count` frames, retrying refused ones; the number of refusals goes to *refusals.
bool appendFrames(AVHardwareEncoder *encoder, AVPixelBuffer *buffer, int count, int *refusals = nullptr)
{
    // Times start at 0 on each call, so a second call for the same encoder would repeat the times
    // of the first.
    for (int n = 0; n < count; ++n) {
        QElapsedTimer timer;
        timer.start();
        AVHardwareEncoderError error;
        // NotReady passes once the encoder has worked off part of its queue, so the same frame is
        // offered again with the same time and none is lost. Any other error ends the run at once.
        // The 30 s limit is for each frame, as the timer starts anew with every n.
        while (!encoder->appendVideoPixelBuffer(buffer, n, frameRate, &error)) {
            if (error.code != AVHardwareEncoderError_NotReady || timer.elapsed() > 30000)
                return false;
            if (refusals)
                ++*refusals;
            QThread::msleep(1);
        }
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills a table, and the slot of the same name without the ending runs once for each row.
class TestAVHardwareEncoder : public QObject
{
    Q_OBJECT

private slots:
    void invalidParametersAreRefused_data();
    void invalidParametersAreRefused();
    void callsInTheWrongStateAnswerCodeTwo();
    void fullInputQueueRefusesUntilTheEncoderCatchesUp();
    void existingFileIsReplacedAndColoursKeepTheirChannels();
    void withoutAudioBitrateThereIsNoAudioInput();
    void timelineStartsAtTheFirstAppendOrAtThePool_data();
    void timelineStartsAtTheFirstAppendOrAtThePool();
    void hevcMoviesHaveEveryFrameInTime_data();
    void hevcMoviesHaveEveryFrameInTime();
    void cancelRemovesThePartialFile();
    void glueNeverAnswersInvalidDataWithSuccess();

private:
    // Lives as long as the test object and removes its files with it.
    QTemporaryDir m_dir;
};

// Each row spoils one parameter, so a refusal points to that one. The last row also sets an audio
// bit rate, because the other rows ask for no sound and a channel count of 0 matters only with it.
void TestAVHardwareEncoder::invalidParametersAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("videoBitrate");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("audioBitrate");
    QTest::addColumn<int>("channels");
    QTest::newRow("no path") << "" << 64 << 0 << 1000000 << 30 << 0 << 2;
    QTest::newRow("no width") << "a.mp4" << 0 << 0 << 1000000 << 30 << 0 << 2;
    QTest::newRow("no bit rate") << "a.mp4" << 64 << 0 << 0 << 30 << 0 << 2;
    QTest::newRow("no frame rate") << "a.mp4" << 64 << 0 << 1000000 << 0 << 0 << 2;
    QTest::newRow("unknown codec") << "a.mp4" << 64 << 9 << 1000000 << 30 << 0 << 2;
    QTest::newRow("sound without channels") << "a.mp4" << 64 << 0 << 1000000 << 30 << 128000 << 0;
}

void TestAVHardwareEncoder::invalidParametersAreRefused()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, codec);
    QFETCH(int, videoBitrate);
    QFETCH(int, rate);
    QFETCH(int, audioBitrate);
    QFETCH(int, channels);
    AVHardwareEncoderError error;
    // Preset so that the comparison below shows that create() itself filled in the code.
    error.code = -1;
    // The empty path is passed on as it is; filePath() would turn it into the directory's own path
    // and the row would no longer test a missing one.
    auto encoder = AVHardwareEncoder::create(path.isEmpty() ? path : m_dir.filePath(path), width, 36, codec,
                                             videoBitrate, audioBitrate, rate, 44100, channels, &error);
    QVERIFY(!encoder);
    QCOMPARE(error.code, int(AVHardwareEncoderError_InvalidData));
    QCOMPARE(error.description, QStringLiteral("Invalid encoder parameters"));
}

// Takes one encoder from creation to its end and makes one wrong call at three points: an append
// before preparing, a second prepare and a second finish.
void TestAVHardwareEncoder::callsInTheWrongStateAnswerCodeTwo()
{
    // Declared before the encoder and so destroyed after it, since the encoder is given a pointer
    // to it.
    RecordingDelegate delegate;
    auto encoder = AVHardwareEncoder::create(m_dir.filePath(QStringLiteral("states.mp4")), 64, 36,
                                             AVHardwareEncoderCodec_H264, 1000000, 0, frameRate, 44100, 2);
    QVERIFY(encoder);
    encoder->setDelegate(&delegate);
    AVPixelBuffer *buffer = solidBuffer(64, 36, 0, 0, 255);
    AVHardwareEncoderError error;
    QVERIFY(!encoder->appendVideoPixelBuffer(buffer, 0, frameRate, &error));
    QCOMPARE(error.code, int(AVHardwareEncoderError_WrongState));
    QCOMPARE(error.description, QStringLiteral("Encoder is not ready for appending data"));

    QVERIFY(encoder->prepareToEncode(&error));
    QCOMPARE(encoder->state(), int(AVHardwareEncoderState_Prepared));
    QVERIFY(!encoder->prepareToEncode(&error));
    QCOMPARE(error.description, QStringLiteral("Encoder is already prepared or encoding"));
    // It is the first append that moves the state from Prepared to Encoding. A full queue's
    // refusal would also reach the delegate as an error, so the exact list compared at the end
    // relies on these three frames being taken at the first try.
    QVERIFY(appendFrames(encoder.get(), buffer, 3));
    QCOMPARE(encoder->state(), int(AVHardwareEncoderState_Encoding));
    QCOMPARE(finishAndWait(encoder.get()), QString());
    QCOMPARE(encoder->state(), int(AVHardwareEncoderState_Finished));
    // The handler is called for a refused finish too, so this gets an error text and not
    // "timeout". The delegate hears nothing of it: the list below has no error after "finished".
    QCOMPARE(finishAndWait(encoder.get()), QStringLiteral("Encoder is not in encoding state"));
    AVPixelBuffer_Release(buffer);
    // Each message once, in order; the refused append was told to the delegate as an error of code 2 (a refused
    // preparation only answers its caller).
    QCOMPARE(delegate.messages(), QStringList({QStringLiteral("error 2"), QStringLiteral("prepared"),
                                               QStringLiteral("started"), QStringLiteral("finished")}));
}

void TestAVHardwareEncoder::fullInputQueueRefusesUntilTheEncoderCatchesUp()
{
    const QString path = m_dir.filePath(QStringLiteral("queue.mp4"));
    auto encoder = AVHardwareEncoder::create(path, 1280, 720, AVHardwareEncoderCodec_HEVC, 4000000, 0, frameRate,
                                             44100, 2);
    QVERIFY(encoder && encoder->prepareToEncode());
    AVPixelBuffer *buffer = solidBuffer(1280, 720, 255, 0, 0);
    // Counted over all frames, and a single frame may be refused many times, so the number can be
    // well above 30.
    int refusals = 0;
    QVERIFY(appendFrames(encoder.get(), buffer, 30, &refusals));
    AVPixelBuffer_Release(buffer);
    QCOMPARE(finishAndWait(encoder.get()), QString());
    // HEVC at 720p is far slower than appending: the bounded queue must have said "not ready".
    QVERIFY2(refusals > 0, qPrintable(QString::number(refusals)));
    const QVector<double> times = probeVideoFrameTimes(path);
    // Refused frames must come out at their own times, with no gap or doubling: frame 7 belongs at
    // 7 / 30 = 0.2333 s. The 2 ms allowed are far less than the 33 ms from one frame to the next.
    QCOMPARE(times.size(), 30);
    for (int n = 0; n < times.size(); ++n)
        QVERIFY2(std::abs(times.at(n) - double(n) / frameRate) < 0.002, qPrintable(QString::number(n)));
}

void TestAVHardwareEncoder::existingFileIsReplacedAndColoursKeepTheirChannels()
{
    const QString path = m_dir.filePath(QStringLiteral("replaced.mp4"));
    {
        // The inner block closes this file before the encoder opens the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a movie");
    }
    auto encoder = AVHardwareEncoder::create(path, 64, 36, AVHardwareEncoderCodec_H264, 1000000, 0, frameRate,
                                             44100, 2);
    QVERIFY(encoder && encoder->prepareToEncode());
    // Red has different first and third bytes (0 and 255), so an encoder that swapped them would
    // give blue and fail the check below; a grey would hide it.
    AVPixelBuffer *red = solidBuffer(64, 36, 0, 0, 255);
    QVERIFY(appendFrames(encoder.get(), red, 5));
    AVPixelBuffer_Release(red);
    QCOMPARE(finishAndWait(encoder.get()), QString());
    const ProbedMovie movie = probeMovie(path);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, 5);
    const QVector<QImage> frames = decodeMovieFrames(path, 64, 36, 1);
    QCOMPARE(frames.size(), 1);
    // Taken in the middle of the 64 x 36 picture. The limits of 200 and 50 leave room for what
    // colour conversion and lossy coding do to pure red.
    const QColor colour = frames.first().pixelColor(32, 18);
    QVERIFY2(colour.red() > 200 && colour.blue() < 50, qPrintable(colour.name()));
}

void TestAVHardwareEncoder::withoutAudioBitrateThereIsNoAudioInput()
{
    const QString path = m_dir.filePath(QStringLiteral("mute.mp4"));
    // The 0 after the video bit rate is the audio bit rate; it is what leaves the sound out,
    // although a sample rate and channels are given.
    auto encoder = AVHardwareEncoder::create(path, 64, 36, AVHardwareEncoderCodec_H264, 1000000, 0, frameRate,
                                             44100, 2);
    QVERIFY(encoder && encoder->prepareToEncode());
    // A well-formed block of 4410 * 4 = 17640 bytes, so the refusal must come from the missing
    // audio input and not from bad data.
    const std::vector<uint8_t> pcm(4410 * 4, 0);
    AVHardwareEncoderError error;
    // The code is the same as for a full video queue, but here waiting does not help. A caller
    // that retried on NotReady, as appendFrames does for video, would go on until its time limit.
    QVERIFY(!encoder->appendAudioPCMData(pcm.data(), int(pcm.size()), 0, 44100, &error));
    QCOMPARE(error.code, int(AVHardwareEncoderError_NotReady));
    QCOMPARE(error.description, QStringLiteral("Audio input not ready for more data"));
    AVPixelBuffer *buffer = solidBuffer(64, 36, 0, 0, 0);
    QVERIFY(appendFrames(encoder.get(), buffer, 2));
    AVPixelBuffer_Release(buffer);
    QCOMPARE(finishAndWait(encoder.get()), QString());
    const ProbedMovie movie = probeMovie(path);
    // The video is the only stream: no empty audio track is written either.
    QCOMPARE(movie.streams.size(), 1);
}

void TestAVHardwareEncoder::timelineStartsAtTheFirstAppendOrAtThePool_data()
{
    QTest::addColumn<bool>("poolFirst");
    // Three frames appended from 1 s on: the movie lasts their 0.1 s, or 1.1 s with the second before them.
    QTest::addColumn<double>("duration");
    QTest::newRow("first append at 1 s starts the timeline there") << false << 0.1;
    QTest::newRow("asking for the pool first starts it at 0") << true << 1.1;
}

void TestAVHardwareEncoder::timelineStartsAtTheFirstAppendOrAtThePool()
{
    QFETCH(bool, poolFirst);
    QFETCH(double, duration);
    // The flag becomes 0 or 1 in the name, so the two rows write separate files.
    const QString path = m_dir.filePath(QStringLiteral("timeline%1.mp4").arg(poolFirst));
    auto encoder = AVHardwareEncoder::create(path, 64, 36, AVHardwareEncoderCodec_H264, 1000000, 0, frameRate,
                                             44100, 2);
    QVERIFY(encoder && encoder->prepareToEncode());
    // Asking the encoder for a buffer already starts the encoding, at time 0. With a buffer of the
    // test's own the encoder stays Prepared until the first append, and the state check below
    // tells the two apart.
    AVPixelBuffer *buffer = poolFirst ? encoder->createPixelBuffer() : solidBuffer(64, 36, 0, 0, 0);
    QVERIFY(buffer);
    QCOMPARE(encoder->state(), int(poolFirst ? AVHardwareEncoderState_Encoding : AVHardwareEncoderState_Prepared));
    // The frames stand at 30/30, 31/30 and 32/30 s and the last one ends at 33/30 = 1.1 s.
    // Measured from 0 that is 1.1 s, measured from the first append 0.1 s. There is no retry here,
    // so a refused frame fails the test.
    for (int n = 0; n < 3; ++n)
        QVERIFY(encoder->appendVideoPixelBuffer(buffer, frameRate + n, frameRate));
    AVPixelBuffer_Release(buffer);
    QCOMPARE(finishAndWait(encoder.get()), QString());
    const ProbedMovie movie = probeMovie(path);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, 3);
    // The tolerance is less than one frame (0.033 s), so a duration that is a whole frame off is
    // noticed.
    QVERIFY2(std::abs(movie.duration - duration) < 0.02, qPrintable(QString::number(movie.duration)));
}

void TestAVHardwareEncoder::hevcMoviesHaveEveryFrameInTime_data()
{
    // x265 holds two frames back for its B-frames: movies of no more frames than that never filled the delay, and
    // their packets came out with decoding times x265 never set ("pts/dts pair unsupported" from the muxer, now
    // and then). The movie is finished right after its frames, or its video is marked finished first. HEVC with
    // alpha cannot be written here: it is written as HEVC, in a QuickTime movie all the same.
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");
    // When true, the video input is closed by a call of its own before finishEncoding(), so both
    // ways of ending the stream are covered.
    QTest::addColumn<bool>("markVideo");
    QTest::newRow("hevc, 1 frame") << int(AVHardwareEncoderCodec_HEVC) << "one.mp4" << 1 << false;
    QTest::newRow("hevc, 2 frames") << int(AVHardwareEncoderCodec_HEVC) << "two.mp4" << 2 << false;
    QTest::newRow("hevc, 2 frames, video marked finished") << int(AVHardwareEncoderCodec_HEVC) << "marked.mp4" << 2
                                                           << true;
    QTest::newRow("hevc, 3 frames") << int(AVHardwareEncoderCodec_HEVC) << "three.mp4" << 3 << false;
    QTest::newRow("hevc with alpha, 1 frame") << int(AVHardwareEncoderCodec_HEVCWithAlpha) << "one.mov" << 1 << false;
    QTest::newRow("hevc with alpha, 2 frames") << int(AVHardwareEncoderCodec_HEVCWithAlpha) << "two.mov" << 2
                                               << false;
    QTest::newRow("hevc with alpha, 4 frames") << int(AVHardwareEncoderCodec_HEVCWithAlpha) << "four.mov" << 4
                                               << true;
}

void TestAVHardwareEncoder::hevcMoviesHaveEveryFrameInTime()
{
    QFETCH(int, codec);
    QFETCH(QString, name);
    QFETCH(int, frames);
    QFETCH(bool, markVideo);
    const bool alpha = codec == AVHardwareEncoderCodec_HEVCWithAlpha;
    // The alpha rows rest on this: they expect plain HEVC and a warning. Where HEVC with alpha can
    // be written, the test stops here, and its expectations have to change.
    QVERIFY(!AVHardwareEncoder::isHEVCWithAlphaSupported());
    // This does more than silence the warning: Qt Test fails the test if the message does not
    // come. It has to be set up before the encoder is created, so that it is in place whichever
    // call below prints it.
    if (alpha)
        QTest::ignoreMessage(QtWarningMsg, "This system cannot write HEVC with alpha; the movie is written as HEVC "
                                           "without transparency");
    const QString path = m_dir.filePath(name);
    RecordingDelegate delegate;
    auto encoder = AVHardwareEncoder::create(path, 64, 36, codec, 1000000, 0, frameRate, 44100, 2);
    QVERIFY(encoder);
    // The codec asked for and the one written can differ; here it is HEVC for each row, also when
    // alpha was requested.
    QCOMPARE(encoder->writtenCodec(), int(AVHardwareEncoderCodec_HEVC));
    encoder->setDelegate(&delegate);
    QVERIFY(encoder->prepareToEncode());
    AVPixelBuffer *buffer = solidBuffer(64, 36, 255, 0, 0);
    QVERIFY(appendFrames(encoder.get(), buffer, frames));
    AVPixelBuffer_Release(buffer);
    if (markVideo)
        encoder->markVideoAsFinished();
    QCOMPARE(finishAndWait(encoder.get()), QString());
    // A full queue's refusals ("error 3", not ready) are what appending a fourth frame meets while HEVC waits.
    QStringList messages = delegate.messages();
    messages.removeAll(QStringLiteral("error %1").arg(int(AVHardwareEncoderError_NotReady)));
    QCOMPARE(messages, QStringList({"prepared", "started", "finished"}));
    const ProbedMovie movie = probeMovie(path);
    QVERIFY2(movie.valid, qPrintable(movie.error));
    // The request for alpha still decides the container, even though no alpha is written.
    if (alpha)
        QCOMPARE(movie.majorBrand, QStringLiteral("qt"));
    QCOMPARE(movie.stream(QStringLiteral("video"))->codec, QStringLiteral("hevc"));
    QCOMPARE(movie.stream(QStringLiteral("video"))->frames, frames);
    QVector<double> expected;
    for (int n = 0; n < frames; ++n)
        expected << double(n) / frameRate;
    // Sorted, so what is checked is the set of times and not the order in which the probe lists
    // them. Four frames must give 0, 0.0333, 0.0667 and 0.1 s, each within 1 ms.
    QVector<double> times = probeVideoFrameTimes(path);
    std::sort(times.begin(), times.end());
    QCOMPARE(times.size(), frames);
    for (int n = 0; n < frames; ++n)
        QVERIFY2(std::abs(times.at(n) - expected.at(n)) < 1e-3, qPrintable(QString::number(times.at(n))));
}

// Sound is requested but none is appended, so the cancel reaches an encoder that has had video
// only.
void TestAVHardwareEncoder::cancelRemovesThePartialFile()
{
    const QString path = m_dir.filePath(QStringLiteral("cancelled.mp4"));
    auto encoder = AVHardwareEncoder::create(path, 64, 36, AVHardwareEncoderCodec_H264, 1000000, 128000,
                                             frameRate, 44100, 2);
    QVERIFY(encoder && encoder->prepareToEncode());
    AVPixelBuffer *buffer = solidBuffer(64, 36, 0, 0, 0);
    QVERIFY(appendFrames(encoder.get(), buffer, 4));
    AVPixelBuffer_Release(buffer);
    // Checked before the cancel; if the file had never been made, its absence afterwards would
    // prove nothing.
    QVERIFY(QFile::exists(path));
    encoder->cancelEncoding();
    // State and file are checked with no wait in between, so cancelEncoding() must have done its
    // whole work, the removal included, by the time it returns.
    QCOMPARE(encoder->state(), int(AVHardwareEncoderState_Finished));
    QVERIFY(!QFile::exists(path));
}

void TestAVHardwareEncoder::glueNeverAnswersInvalidDataWithSuccess()
{
    // Receives the codes that the glue reports. The observer is a plain function that cannot
    // capture anything, so the object comes back to it through the user pointer. The code is
    // atomic because it may be stored on another thread while this one polls it.
    struct Result {
        // Starts away from the invalid-data code, so a value that was never stored cannot be
        // mistaken for that answer.
        std::atomic<int> code{AVHardwareEncoder_InvalidDataCode + 1000};
        static void store(int value, void *user) { static_cast<Result *>(user)->code = value; }
    } result;
    AVHardwareEncoder *encoder = AVHardwareEncoder_Create(m_dir.filePath(QStringLiteral("glue.mp4")).toUtf8(), 64,
                                                          36, AVHardwareEncoderCodec_H264, 1000000, 128000,
                                                          frameRate, 44100, 2);
    QVERIFY(encoder);
    // From here on the encoder may call store(), so result has to live until the encoder is
    // released at the end.
    QCOMPARE(AVHardwareEncoder_Prepare(encoder, &Result::store, &result), 0);
    // The encoder is prepared at this point, so the refusal is about the null data and not about
    // the state. The append of a real buffer further down is answered with 0.
    QCOMPARE(AVHardwareEncoder_AppendPixelBuffer(encoder, nullptr, 0, frameRate), AVHardwareEncoder_InvalidDataCode);
    QCOMPARE(AVHardwareEncoder_AppendAudio(encoder, nullptr, 0, 0, 44100), AVHardwareEncoder_InvalidDataCode);
    // This call names no encoder: the glue itself keeps track of the one it serves. The last check
    // of the test shows the other side, with null once that encoder has been released.
    AVPixelBuffer *pooled = AVHardwareEncoder_CreatePixelBuffer();
    QVERIFY(pooled);
    QCOMPARE(AVHardwareEncoder_AppendPixelBuffer(encoder, pooled, 0, frameRate), 0);
    AVPixelBuffer_Release(pooled);
    // A 0 here says only that finishing was accepted. How it ended comes later through store(),
    // hence the wait before the encoder is released.
    QCOMPARE(AVHardwareEncoder_Finish(encoder), 0);
    QElapsedTimer timer;
    timer.start();
    // The observer stored the writer's errors as they came (code 0 of the domain), then the final success.
    while (result.code != 0 && timer.elapsed() < 30000)
        QThread::msleep(2);
    QCOMPARE(result.code.load(), 0);
    AVHardwareEncoder_Release(encoder);
    QVERIFY(!AVHardwareEncoder_CreatePixelBuffer());
}

KLZ_TEST_GUILESS_MAIN(TestAVHardwareEncoder)
#include "tst_avhardwareencoder.moc"
