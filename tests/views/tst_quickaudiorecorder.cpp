// The voice-over recorder, recording for real: the private sound server's microphone hears known tones played into
// the test sink, the recorder captures them through Qt's audio input into a WAV file in the temporary directory, and
// the file is read back and measured (length, frequency, level); its meter values are checked against the file's own
// samples. Then the failures: no microphone, a microphone gone before the start, a disk that fills up, and a
// recording ended by the recorder's destruction or by the process being killed.
#include "avframework/platform/avprocessexit.h"
#include "tests/project/support/smalltmpfs.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/testmicrophone.h"
#include "tests/testkit/testsoundserver.h"
#include "tests/testkit/wavfile.h"
#include "views/audiobufferlevels.h"
#include "views/quickaudiorecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int kWaitMs = 10000;
constexpr int kRate = 44100;
constexpr int kLevelFrames = kRate * QuickAudioRecorder::levelIntervalMs / 1000;
const char *const kChildOption = "--record-until-killed";

QAudioFormat pcm(int channels, int bits, QAudioFormat::SampleType type,
                 QAudioFormat::Endian order = QAudioFormat::LittleEndian, const QString &codec = "audio/pcm")
{
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(channels);
    format.setSampleSize(bits);
    format.setSampleType(type);
    format.setByteOrder(order);
    format.setCodec(codec);
    return format;
}

template <typename T>
QByteArray samplesOf(std::initializer_list<T> values)
{
    QByteArray bytes(int(values.size() * sizeof(T)), Qt::Uninitialized);
    int offset = 0;
    for (T value : values) {
        qToLittleEndian<T>(value, bytes.data() + offset);
        offset += int(sizeof(T));
    }
    return bytes;
}

// The WAV files in a directory.
QStringList recordings(const QString &directory)
{
    QStringList paths;
    for (const QString &name : QDir(directory).entryList({QStringLiteral("*.wav")}, QDir::Files))
        paths.append(directory + QLatin1Char('/') + name);
    return paths;
}

// The level of each 50 ms of a mono recording, as the recorder measures it.
QVector<double> blockLevels(const KlzTest::WavAudio &audio)
{
    QVector<double> levels;
    for (qint64 first = 0; first < audio.frames(); first += kLevelFrames) {
        const qint64 count = std::min<qint64>(kLevelFrames, audio.frames() - first);
        levels.append(KlzTest::peak(audio.samples.constData() + first, count, 1, 0) / 32767.0);
    }
    return levels;
}

// A recorder that listens to the microphone and hears the tone: its meter shows `level`, give or take 0.02.
bool hearsTheTone(QuickAudioRecorder &recorder, float level)
{
    QSignalSpy levels(&recorder, &QuickAudioRecorder::updateMeterLevel);
    return QTest::qWaitFor(
        [&] { return !levels.isEmpty() && std::fabs(levels.constLast().at(0).toFloat() - level) < 0.02f; }, kWaitMs);
}

// The child process of the kill case: records into $TMPDIR from the default microphone until it is killed.
int recordUntilKilled(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QuickAudioRecorder recorder;
    QTimer::singleShot(500, &recorder, [&recorder] {
        if (!recorder.toggleRecord())
            QCoreApplication::exit(1);
    });
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(2); });
    return app.exec();
}

} // namespace

class TestQuickAudioRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void levelsOfABuffer_data();
    void levelsOfABuffer();

    void recordsTheToneIntoAWavFile();
    void meterValuesFollowTheInput();
    void withoutAMicrophoneNothingStarts();
    void microphoneGoneBeforeTheStartIsSaid();
    void fullDiskKeepsWhatWasRecorded_data();
    void fullDiskKeepsWhatWasRecorded();
    void destroyedMidRecordingKeepsTheFile();
    void killedMidRecordingKeepsTheFile();

private:
    bool requireSoundServer();
    // Plugs the microphone in and waits until the recorder's side sees it. The tone it plays is written into the
    // temporary directory of the moment: the microphone is made before a case changes that directory.
    bool plugMicrophone();

    std::unique_ptr<QTemporaryDir> m_temporary;
    std::unique_ptr<KlzTest::TestMicrophone> m_microphone;
    QByteArray m_savedTmpdir;
};

void TestQuickAudioRecorder::initTestCase()
{
    if (requireSoundServer())
        QVERIFY(plugMicrophone());
}

void TestQuickAudioRecorder::init()
{
    // Every case records into a temporary directory of its own, so that it sees exactly the files it made.
    m_temporary = std::make_unique<QTemporaryDir>();
    m_savedTmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temporary->path()));
}

void TestQuickAudioRecorder::cleanup()
{
    if (m_savedTmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmpdir);
    m_temporary.reset();
    if (!m_microphone)
        return;
    m_microphone->stopTone();
    if (!m_microphone->isPlugged())
        QVERIFY(plugMicrophone());
}

bool TestQuickAudioRecorder::requireSoundServer()
{
    return KlzTest::hasTestSoundServer();
}

bool TestQuickAudioRecorder::plugMicrophone()
{
    m_microphone.reset();
    m_microphone = std::make_unique<KlzTest::TestMicrophone>();
    if (!m_microphone->isPlugged())
        return false;
    return QTest::qWaitFor(
        [] {
            const QList<QAudioDeviceInfo> found = QuickAudioRecorder::microphones();
            return !found.isEmpty() && found.first().deviceName() == KlzTest::TestMicrophone::sourceName();
        },
        kWaitMs);
}

void TestQuickAudioRecorder::levelsOfABuffer_data()
{
    QTest::addColumn<QAudioFormat>("format");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QVector<double>>("levels");

    QTest::newRow("signed 16-bit stereo: each channel's peak")
        << pcm(2, 16, QAudioFormat::SignedInt) << samplesOf<qint16>({100, 8192, -32767, -50, 7, 0})
        << QVector<double>{1.0, 8192 / 32767.0};
    QTest::newRow("unsigned 8-bit at the middle")
        << pcm(1, 8, QAudioFormat::UnSignedInt) << samplesOf<quint8>({128, 128, 128})
        << QVector<double>{0.5 / 127.5};
    QTest::newRow("unsigned 8-bit at the top")
        << pcm(1, 8, QAudioFormat::UnSignedInt) << samplesOf<quint8>({255, 255}) << QVector<double>{1.0};
    QTest::newRow("unsigned 16-bit")
        << pcm(1, 16, QAudioFormat::UnSignedInt) << samplesOf<quint16>({32768, 49151})
        << QVector<double>{std::fabs(49151 - 32767.5) / 32767.5};
    QTest::newRow("signed 8-bit") << pcm(1, 8, QAudioFormat::SignedInt) << samplesOf<qint8>({-64, 10})
                                  << QVector<double>{64 / 127.0};
    QTest::newRow("signed 32-bit") << pcm(1, 32, QAudioFormat::SignedInt)
                                   << samplesOf<qint32>({1073741824, -5}) << QVector<double>{1073741824 / 2147483647.0};
    QTest::newRow("32-bit float, a little over full scale allowed")
        << pcm(1, 32, QAudioFormat::Float) << samplesOf<quint32>({0xBF000000u /* -0.5 */, 0x3E800000u /* 0.25 */})
        << QVector<double>{0.5 / 1.00003};
    QTest::newRow("24-bit: a size not known, zeros") << pcm(2, 24, QAudioFormat::SignedInt) << QByteArray(12, '\x7f')
                                                     << QVector<double>{0.0, 0.0};
    QTest::newRow("big-endian: nothing") << pcm(1, 16, QAudioFormat::SignedInt, QAudioFormat::BigEndian)
                                         << samplesOf<qint16>({1000}) << QVector<double>{};
    QTest::newRow("not PCM: nothing") << pcm(1, 16, QAudioFormat::SignedInt, QAudioFormat::LittleEndian, "audio/x-raw")
                                      << samplesOf<qint16>({1000}) << QVector<double>{};
}

void TestQuickAudioRecorder::levelsOfABuffer()
{
    QFETCH(QAudioFormat, format);
    QFETCH(QByteArray, buffer);
    QFETCH(QVector<double>, levels);
    const QVector<double> measured = audioBufferLevels(format, buffer.constData(), buffer.size());
    QCOMPARE(measured.size(), levels.size());
    for (int channel = 0; channel < levels.size(); ++channel)
        QVERIFY2(std::fabs(measured[channel] - levels[channel]) < 1e-9,
                 qPrintable(QStringLiteral("channel %1: %2").arg(channel).arg(measured[channel], 0, 'g', 12)));
}

void TestQuickAudioRecorder::recordsTheToneIntoAWavFile()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(m_microphone->playTone(440, 0.5));
    QuickAudioRecorder recorder;
    QCOMPARE(recorder.audioInputName(), KlzTest::TestMicrophone::sourceName());
    // The level is measured (the box shows its meter).
    QVERIFY(recorder.property("probeEnabled").toBool());
    // Listening before the start: the meter moves, and nothing is written.
    QVERIFY(hearsTheTone(recorder, 0.5f));
    QVERIFY(recordings(m_temporary->path()).isEmpty());

    QSignalSpy states(&recorder, &QuickAudioRecorder::recorderStateChanged);
    QSignalSpy captured(&recorder, &QuickAudioRecorder::soundCaptured);
    QSignalSpy errors(&recorder, &QuickAudioRecorder::errorOccurs);
    // The recording's time runs from its report (the recorder's clock starts just before it, after the press).
    QElapsedTimer clock;
    connect(&recorder, &QuickAudioRecorder::recorderStateChanged, this, [&clock](int state) {
        if (state == QuickAudioRecorder::RecordingState)
            clock.start();
    });
    QElapsedTimer sinceThePress;
    sinceThePress.start();
    QVERIFY(recorder.toggleRecord());
    QVERIFY(states.isEmpty()); // reported on a later turn of the event loop
    QVERIFY(states.wait(kWaitMs));
    QCOMPARE(states.at(0).at(0).toInt(), 1);
    QVERIFY(recorder.audioRecording());
    QTest::qWait(3000);
    // The stop's press lies between these two readings.
    const double beforePress = clock.nsecsElapsed() / 1e9;
    QVERIFY(recorder.toggleRecord());
    const double afterPress = sinceThePress.nsecsElapsed() / 1e9;
    QVERIFY(captured.wait(kWaitMs));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).toInt(), 0);
    QVERIFY(errors.isEmpty());

    // The file: in the temporary directory, named by the time, a complete WAV of mono 16-bit at 44100 Hz.
    const QString path = captured.at(0).at(0).toString();
    QCOMPARE(recordings(m_temporary->path()), QStringList{path});
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{13}\\.wav$")).match(QFileInfo(path).fileName()).hasMatch());
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.sampleRate, kRate);
    QCOMPARE(audio.channels, 1);
    // As long as the recording was shown running, the sound the input still held at the press included.
    const double seconds = double(audio.frames()) / kRate;
    QVERIFY2(seconds >= beforePress - 1.0 / kRate && seconds <= afterPress + 1.0 / kRate,
             qPrintable(QStringLiteral("%1 s recorded in %2 s to %3 s").arg(seconds).arg(beforePress).arg(afterPress)));
    QCOMPARE(double(recorder.getDuration()), double(float(seconds)));
    // The tone, without a break, at its frequency and level.
    const KlzTest::ContinuityReport continuity =
        KlzTest::checkSineContinuity(audio.samples.constData(), audio.frames(), 1, 0, kRate, 440, 40);
    QVERIFY2(continuity.continuous, qPrintable(QStringLiteral("break at frame %1 of %2, residual %3")
                                                   .arg(continuity.firstBreak).arg(audio.frames())
                                                   .arg(continuity.worstResidual)));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
    const double amplitude =
        KlzTest::toneAmplitude(audio.samples.constData(), audio.frames(), 1, 0, kRate, 440) / 32767;
    QVERIFY2(std::fabs(amplitude - 0.5) < 0.01, qPrintable(QString::number(amplitude)));
    // One meter value a 50 ms of the file, each the level of its piece: the tone's, but for a last piece that the
    // stop cut too short to hold the tone's peak.
    const QVariantList meters = recorder.getMeterValues();
    const QVector<double> expected = blockLevels(audio);
    QCOMPARE(meters.size(), expected.size());
    for (int i = 0; i < meters.size(); ++i) {
        QVERIFY2(std::fabs(meters[i].toDouble() - expected[i]) < 1e-6, qPrintable(QString::number(i)));
        if (qint64(i + 1) * kLevelFrames <= audio.frames())
            QVERIFY2(std::fabs(meters[i].toDouble() - 0.5) < 0.01, qPrintable(meters[i].toString()));
    }

    // Stopped for good: another toggle changes nothing.
    QVERIFY(recorder.toggleRecord());
    QTest::qWait(200);
    QCOMPARE(states.size(), 2);
    QCOMPARE(captured.size(), 1);
}

void TestQuickAudioRecorder::meterValuesFollowTheInput()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(m_microphone->playTone(440, 0.1));
    QuickAudioRecorder recorder;
    QVERIFY(hearsTheTone(recorder, 0.1f));
    QSignalSpy states(&recorder, &QuickAudioRecorder::recorderStateChanged);
    QSignalSpy captured(&recorder, &QuickAudioRecorder::soundCaptured);
    QVERIFY(recorder.toggleRecord());
    QVERIFY(states.wait(kWaitMs));
    QTest::qWait(1000);
    // Louder: the meter follows.
    QVERIFY(m_microphone->setToneAmplitude(0.8));
    QVERIFY(hearsTheTone(recorder, 0.8f));
    QTest::qWait(500);
    QVERIFY(recorder.toggleRecord());
    QVERIFY(captured.wait(kWaitMs));

    // Each value is the level of its 50 ms of the file, in order, the last piece included.
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(captured.at(0).at(0).toString());
    QVERIFY(audio.complete);
    const QVector<double> expected = blockLevels(audio);
    const QVariantList meters = recorder.getMeterValues();
    QCOMPARE(meters.size(), expected.size());
    for (int i = 0; i < meters.size(); ++i)
        QVERIFY2(std::fabs(meters[i].toDouble() - expected[i]) < 1e-6, qPrintable(QString::number(i)));
    // Quiet at first, loud at the end: the louder tone gives the higher values. The last whole block is the one
    // looked at: a piece cut short by the stop may hold too little of the tone to reach its peak.
    const qint64 lastWhole = audio.frames() / kLevelFrames - 1;
    QVERIFY(lastWhole > 0);
    QVERIFY2(std::fabs(meters.first().toDouble() - 0.1) < 0.01, qPrintable(meters.first().toString()));
    QVERIFY2(std::fabs(meters.at(int(lastWhole)).toDouble() - 0.8) < 0.01, qPrintable(meters.at(int(lastWhole)).toString()));
}

void TestQuickAudioRecorder::withoutAMicrophoneNothingStarts()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    // The server's only input is the monitor of its output, which is no microphone.
    QVERIFY(m_microphone->unplug());
    QVERIFY(QTest::qWaitFor([] { return QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));
    QuickAudioRecorder recorder;
    QCOMPARE(recorder.audioInputName(), QStringLiteral("No microphone"));
    QSignalSpy states(&recorder, &QuickAudioRecorder::recorderStateChanged);
    QSignalSpy errors(&recorder, &QuickAudioRecorder::errorOccurs);
    // Refused without a word: the box that pressed tells the user.
    QVERIFY(!recorder.toggleRecord());
    QTest::qWait(300);
    QVERIFY(errors.isEmpty());
    QVERIFY(states.isEmpty());
    QVERIFY(!recorder.audioRecording());
    QVERIFY(recordings(m_temporary->path()).isEmpty());
}

void TestQuickAudioRecorder::microphoneGoneBeforeTheStartIsSaid()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(m_microphone->playTone(440, 0.5));
    QuickAudioRecorder recorder;
    QVERIFY(hearsTheTone(recorder, 0.5f));
    QVERIFY(m_microphone->unplug());
    QVERIFY(QTest::qWaitFor([] { return QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));

    QSignalSpy states(&recorder, &QuickAudioRecorder::recorderStateChanged);
    QSignalSpy errors(&recorder, &QuickAudioRecorder::errorOccurs);
    QSignalSpy names(&recorder, &QuickAudioRecorder::audioInputNameChanged);
    QVERIFY(!recorder.toggleRecord());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The microphone \"klz_microphone\" is not connected any more."));
    QCOMPARE(names.size(), 1);
    QCOMPARE(recorder.audioInputName(), QStringLiteral("No microphone"));
    // Nothing started, nothing written; pressing again is the case without a microphone, refused silently.
    QVERIFY(!recorder.toggleRecord());
    QCOMPARE(errors.size(), 1);
    QTest::qWait(300);
    QVERIFY(states.isEmpty());
    QVERIFY(recordings(m_temporary->path()).isEmpty());
}

void TestQuickAudioRecorder::fullDiskKeepsWhatWasRecorded_data()
{
    // A GUI thread busy as the disk is about to fill reads the input late and hands the writer several level blocks
    // of sound at once, of which only a part fits: the levels of that part are the recording's last ones all the same.
    QTest::addColumn<int>("busyMs");
    QTest::newRow("read as it comes") << 0;
    QTest::newRow("read late, in one piece") << 400;
}

void TestQuickAudioRecorder::fullDiskKeepsWhatWasRecorded()
{
    QFETCH(int, busyMs);
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    SmallTmpfs disk(128, m_temporary->path());
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: ") + disk.error()));
    QVERIFY(m_microphone->playTone(440, 0.5));
    QuickAudioRecorder recorder;
    QVERIFY(hearsTheTone(recorder, 0.5f));
    QSignalSpy states(&recorder, &QuickAudioRecorder::recorderStateChanged);
    QSignalSpy errors(&recorder, &QuickAudioRecorder::errorOccurs);
    QSignalSpy captured(&recorder, &QuickAudioRecorder::soundCaptured);
    QVERIFY(recorder.toggleRecord());
    if (busyMs > 0) {
        QVERIFY(QTest::qWaitFor([&recorder] { return recorder.getDuration() > 1.2f; }, kWaitMs));
        QThread::msleep(busyMs);
    }
    // 128 KiB hold about a second and a half of mono sound.
    QVERIFY(captured.wait(kWaitMs));
    QCOMPARE(errors.size(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.startsWith(QLatin1String("The disk is full. The recording was kept up to ")), qPrintable(message));
    QCOMPARE(states.size(), 2);
    QCOMPARE(states.at(1).at(0).toInt(), 0);

    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(captured.at(0).at(0).toString());
    QVERIFY(audio.complete);
    QVERIFY2(audio.frames() > kRate, qPrintable(QString::number(audio.frames())));
    QCOMPARE(double(recorder.getDuration()), double(float(double(audio.frames()) / kRate)));
    QVERIFY(message.contains(QString::number(double(audio.frames()) / kRate, 'f', 1) + QStringLiteral(" s")));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
    QCOMPARE(recorder.getMeterValues().size(), blockLevels(audio).size());
}

void TestQuickAudioRecorder::destroyedMidRecordingKeepsTheFile()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(m_microphone->playTone(440, 0.5));
    auto recorder = std::make_unique<QuickAudioRecorder>();
    QVERIFY(hearsTheTone(*recorder, 0.5f));
    QSignalSpy states(recorder.get(), &QuickAudioRecorder::recorderStateChanged);
    QVERIFY(recorder->toggleRecord());
    QVERIFY(states.wait(kWaitMs));
    QTest::qWait(1000);
    recorder.reset();

    const QStringList files = recordings(m_temporary->path());
    QCOMPARE(files.size(), 1);
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(files.first());
    QVERIFY(audio.complete);
    const double seconds = double(audio.frames()) / kRate;
    QVERIFY2(seconds > 0.9 && seconds < 1.5, qPrintable(QString::number(seconds)));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
}

void TestQuickAudioRecorder::killedMidRecordingKeepsTheFile()
{
    if (!requireSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(m_microphone->playTone(440, 0.5));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_temporary->path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption)});
    QVERIFY(child.waitForStarted(kWaitMs));
    // Killed once a second and a half of sound is in its file.
    QString path;
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QStringList files = recordings(m_temporary->path());
            path = files.value(0);
            return !path.isEmpty()
                   && QFileInfo(path).size() > WavFileWriter::headerBytes + qint64(1.5 * kRate * 2);
        },
        kWaitMs));
    child.kill();
    QVERIFY(child.waitForFinished(kWaitMs));

    // The header names the sound that is there; at most the last write can lie beyond it, had the kill come between
    // the write and the header's update.
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(path);
    const qint64 dataBytes = QFileInfo(path).size() - WavFileWriter::headerBytes;
    QVERIFY(audio.frames() * 2 <= dataBytes);
    QVERIFY2(dataBytes - audio.frames() * 2 <= 2 * kLevelFrames * 2,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(audio.frames() * 2).arg(dataBytes)));
    QVERIFY(audio.frames() > qint64(1.4 * kRate));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
}

static int runTests(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kChildOption) == 0)
        return recordUntilKilled(argc, argv);
    QCoreApplication app(argc, argv);
    TestQuickAudioRecorder test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_quickaudiorecorder.moc"
