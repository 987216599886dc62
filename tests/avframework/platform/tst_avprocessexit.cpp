// The end of a process that used sound: a child of this test plays a tone through Qt's audio output, records through
// its audio input, previews a clip with sound through a media player, stops them all right before it returns (the
// moment the sound server reports its sink and source turning idle) and ends through AVProcess_Exit, as the editor
// and every test do. It is run many times, several at once; each must end with its own status and without the
// sound server client's abort at exit ("Assertion ... failed", SIGABRT), which came about once in a few hundred runs
// of such a process when the libraries' static teardown ran.
#include "avframework/platform/avprocessexit.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testsoundserver.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const char *const kChildOption = "--use-sound-then-end";
constexpr int kChildStatus = 7;

QAudioFormat stereo16()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

QByteArray tone(int milliseconds)
{
    const int frames = 44100 * milliseconds / 1000;
    QByteArray bytes(frames * 4, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(bytes.data());
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
    return bytes;
}

void spinFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The child: every kind of sound use the editor has, all stopped as the process ends.
int useSoundThenEnd(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QMediaPlayer preview;
    preview.setMedia(QUrl::fromLocalFile(KlzTest::fixturePath(QStringLiteral("clip_24fps.mp4"))));
    preview.play();

    QAudioOutput output(QAudioDeviceInfo::defaultOutputDevice(), stereo16());
    QIODevice *playing = output.start();
    if (playing)
        playing->write(tone(200));
    QAudioInput input(QAudioDeviceInfo::defaultInputDevice(), stereo16());
    QIODevice *recording = input.start();
    spinFor(150);
    if (recording)
        recording->readAll();

    input.stop();
    output.stop();
    preview.stop();
    return kChildStatus;
}

} // namespace

class TestAVProcessExit : public QObject
{
    Q_OBJECT

private slots:
    void aProcessThatUsedSoundEndsWithItsStatusEveryTime();
};

void TestAVProcessExit::aProcessThatUsedSoundEndsWithItsStatusEveryTime()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the test environment's sound server (scripts/with-test-env.sh)");
    constexpr int kRuns = 120;
    constexpr int kAtOnce = 6;
    int started = 0;
    int ended = 0;
    std::vector<std::unique_ptr<QProcess>> running;
    while (ended < kRuns) {
        while (started < kRuns && int(running.size()) < kAtOnce) {
            auto child = std::make_unique<QProcess>();
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildOption)});
            QVERIFY2(child->waitForStarted(10000), qPrintable(child->errorString()));
            running.push_back(std::move(child));
            ++started;
        }
        QProcess *first = running.front().get();
        QVERIFY2(first->waitForFinished(30000), "a child did not end");
        const QByteArray output = first->readAll();
        QVERIFY2(first->exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("run %1 crashed: %2").arg(ended + 1).arg(QString::fromLocal8Bit(output))));
        QVERIFY2(!output.contains("Assertion"), output.constData());
        QCOMPARE(first->exitCode(), kChildStatus);
        running.erase(running.begin());
        ++ended;
    }
}

static int runTests(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], kChildOption) == 0)
        return useSoundThenEnd(argc, argv);
    QCoreApplication application(argc, argv);
    TestAVProcessExit test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_avprocessexit.moc"
