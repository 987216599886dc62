// The microphone box as the user meets it: opened over a window under Xvfb with the real context objects, recording
// for real from the test environment's microphone (a tone played into the test sink), driven by mouse clicks and the
// Escape key on its items; checked by what it shows (the time, the meter, the blinking button), by the timeline
// times it asks for, and by the file it hands over. Cancelling, and pressing without a microphone, leave no file. A
// suspended input pauses the clock.
#include "app/contextobjects.h"
#include "app/qmltypes.h"
#include "avframework/platform/avprocessexit.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/testmicrophone.h"
#include "tests/testkit/testsoundserver.h"
#include "tests/testkit/wavfile.h"
#include "views/quickaudiorecorder.h"

#include <QAudioInput>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int kWaitMs = 10000;
constexpr int kRate = 44100;

QStringList recordings(const QString &directory)
{
    return QDir(directory).entryList({QStringLiteral("*.wav")}, QDir::Files);
}

} // namespace

class TestMicrophonePopup : public QObject
{
    Q_OBJECT

public:
    explicit TestMicrophonePopup(ContextObjects *objects) : m_objects(objects) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordingScrollsTheTimelineAndHandsTheFileOver();
    void cancelAndEscapeCloseOnlyBeforeARecording();
    void aSuspendedInputPausesTheClock();
    void withoutAMicrophoneTheUserIsTold();

private:
    QObject *openBox(double startTime);
    QVariantList hostList(const char *name) const { return m_view->rootObject()->property(name).toList(); }
    int boxesDestroyed() const { return m_view->rootObject()->property("boxesDestroyed").toInt(); }
    // The box's meter has passed `level`: its recorder hears the tone.
    bool meterPasses(double level) const;

    ContextObjects *m_objects;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<KlzTest::WindowDriver> m_driver;
    std::unique_ptr<KlzTest::TestMicrophone> m_microphone;
    std::unique_ptr<QTemporaryDir> m_temporary;
};

void TestMicrophonePopup::initTestCase()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the test environment's sound server");
    m_microphone = std::make_unique<KlzTest::TestMicrophone>();
    QVERIFY(m_microphone->isPlugged());
    QVERIFY(QTest::qWaitFor([] { return !QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));

    m_view = std::make_unique<QQuickView>();
    m_objects->publish(m_view->engine()->rootContext());
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(KLZ_MICROPHONE_HOST)));
    QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_driver = std::make_unique<KlzTest::WindowDriver>(m_view.get());
}

void TestMicrophonePopup::init()
{
    m_temporary = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", QFile::encodeName(m_temporary->path()));
    m_view->rootObject()->setProperty("scrollRequests", QVariantList());
    m_view->rootObject()->setProperty("captured", QVariantList());
}

void TestMicrophonePopup::cleanup()
{
    if (m_microphone)
        m_microphone->stopTone();
    qunsetenv("TMPDIR");
    m_temporary.reset();
}

QObject *TestMicrophonePopup::openBox(double startTime)
{
    QVariant box;
    QMetaObject::invokeMethod(m_view->rootObject(), "openBox", Q_RETURN_ARG(QVariant, box), Q_ARG(QVariant, startTime));
    QObject *popup = box.value<QObject *>();
    if (!popup || !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, kWaitMs))
        return nullptr;
    return popup;
}

bool TestMicrophonePopup::meterPasses(double level) const
{
    return QTest::qWaitFor(
        [this, level] {
            QQuickItem *meter = m_driver->find(QStringLiteral("microphoneLevelMeter"));
            return meter && meter->property("level").toDouble() > level;
        },
        kWaitMs);
}

void TestMicrophonePopup::recordingScrollsTheTimelineAndHandsTheFileOver()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    const int destroyed = boxesDestroyed();
    QPointer<QObject> box = openBox(2.5);
    QVERIFY(box);
    QQuickItem *record = m_driver->waitFor(QStringLiteral("microphoneRecordButton"));
    QQuickItem *cancel = m_driver->find(QStringLiteral("microphoneCancelButton"));
    QQuickItem *label = m_driver->find(QStringLiteral("microphoneTimeLabel"));
    QQuickItem *icon = m_driver->find(QStringLiteral("microphoneRecordIcon"));
    QVERIFY(record && cancel && label && icon);
    // The meter shows the input before the recording starts; the time stands at zero.
    QVERIFY(meterPasses(0.45));
    QCOMPARE(label->property("text").toString(), QStringLiteral("00:00"));

    QVERIFY(m_driver->click(record));
    QVERIFY(QTest::qWaitFor([&] { return box->property("recording").toBool(); }, kWaitMs));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(record->isEnabled());
    QVERIFY(!cancel->isEnabled());
    // While recording, neither Escape nor a click beside the box closes it.
    m_driver->key(Qt::Key_Escape);
    QVERIFY(m_driver->click(m_view->contentItem(), QPointF(20, 20)));
    QTest::qWait(200);
    QVERIFY(box && box->property("opened").toBool());

    // Sampled every 10 ms: the label and the icon as the user sees them, for 2.3 s and until the label has reached
    // its second second (it changes with the blink, which a loaded machine may run late).
    QVector<qint64> iconChanges;
    QStringList labels;
    QString lastIcon = icon->property("source").toString();
    bool grabbed = false;
    while (clock.elapsed() < 2300 || (labels.last() != QLatin1String("00:02") && clock.elapsed() < kWaitMs)) {
        if (!grabbed && clock.elapsed() > 1200)
            grabbed = m_driver->grab(QStringLiteral("microphone-recording"));
        QTest::qWait(10);
        const QString now = icon->property("source").toString();
        if (now != lastIcon) {
            iconChanges.append(clock.elapsed());
            lastIcon = now;
        }
        const QString text = label->property("text").toString();
        if (labels.isEmpty() || labels.last() != text)
            labels.append(text);
    }
    QVERIFY(grabbed);
    QVERIFY(m_driver->click(record));
    const double elapsed = clock.nsecsElapsed() / 1e9;
    QVERIFY(QTest::qWaitFor([this] { return hostList("captured").size() == 1; }, kWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return boxesDestroyed() == destroyed + 1; }, kWaitMs));

    // The time counts whole seconds; the button blinks, never faster than every 300 ms.
    QCOMPARE(labels, (QStringList{"00:00", "00:01", "00:02"}));
    QVERIFY2(iconChanges.size() >= 3, qPrintable(QString::number(iconChanges.size())));
    for (int i = 1; i < iconChanges.size(); ++i)
        QVERIFY2(iconChanges[i] - iconChanges[i - 1] >= 290, qPrintable(QString::number(iconChanges[i] - iconChanges[i - 1])));
    // The timeline was asked to follow, every 30 ms or so, from the start time on.
    const QVariantList scrolls = hostList("scrollRequests");
    QVERIFY2(scrolls.size() > 4 * iconChanges.size(), qPrintable(QString::number(scrolls.size())));
    double previous = 2.5;
    for (const QVariant &request : scrolls) {
        const double time = request.toMap().value("time").toDouble();
        QVERIFY(time >= previous);
        previous = time;
    }
    QVERIFY2(std::fabs(previous - (2.5 + elapsed)) < 0.2, qPrintable(QString::number(previous)));

    // The file handed over, with its length and levels.
    const QVariantMap result = hostList("captured").first().toMap();
    const QString path = result.value("fileName").toString();
    QCOMPARE(recordings(m_temporary->path()), QStringList{QFileInfo(path).fileName()});
    KlzTest::WavAudio audio;
    QString error;
    QVERIFY2(KlzTest::readWav(path, &audio, &error), qPrintable(error));
    QVERIFY(audio.complete);
    QCOMPARE(result.value("duration").toDouble(), double(float(double(audio.frames()) / kRate)));
    QVERIFY2(std::fabs(double(audio.frames()) / kRate - elapsed) < 0.1, qPrintable(QString::number(audio.frames())));
    const int values = result.value("meterValues").toList().size();
    QCOMPARE(values, int((audio.frames() + 2204) / 2205));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
}

void TestMicrophonePopup::cancelAndEscapeCloseOnlyBeforeARecording()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    const int destroyed = boxesDestroyed();
    QVERIFY(openBox(0));
    QVERIFY(meterPasses(0.45));
    QVERIFY(m_driver->click(m_driver->find(QStringLiteral("microphoneCancelButton"))));
    QVERIFY(QTest::qWaitFor([&] { return boxesDestroyed() == destroyed + 1; }, kWaitMs));

    QVERIFY(openBox(0));
    QVERIFY(meterPasses(0.45));
    m_driver->key(Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return boxesDestroyed() == destroyed + 2; }, kWaitMs));

    // Nothing was recorded, nothing handed over, no file left.
    QTest::qWait(300);
    QVERIFY(hostList("captured").isEmpty());
    QVERIFY(recordings(m_temporary->path()).isEmpty());
}

// The sound input suspended under a recording (as the system does when it takes the microphone away for a while):
// the box's clock and blink stand still on the first icon; resumed, the clock goes on from where it stood, the time
// paused not counted, and the file holds only the time heard.
void TestMicrophonePopup::aSuspendedInputPausesTheClock()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    QPointer<QObject> box = openBox(0);
    QVERIFY(box);
    QQuickItem *record = m_driver->waitFor(QStringLiteral("microphoneRecordButton"));
    QQuickItem *label = m_driver->find(QStringLiteral("microphoneTimeLabel"));
    QQuickItem *icon = m_driver->find(QStringLiteral("microphoneRecordIcon"));
    QVERIFY(record && label && icon);
    QVERIFY(meterPasses(0.45));
    const QString firstIcon = icon->property("source").toString();
    QVERIFY(m_driver->click(record));
    QVERIFY(QTest::qWaitFor([&] { return box->property("recording").toBool(); }, kWaitMs));
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(label->property("text").toString(), QStringLiteral("00:01"), kWaitMs);

    // The recording's input: the one live among the recorder's (the listening one before it may still be going).
    auto *recorder = box->findChild<QuickAudioRecorder *>();
    if (!recorder) {
        for (QuickAudioRecorder *each : m_view->rootObject()->window()->findChildren<QuickAudioRecorder *>())
            recorder = each;
    }
    QVERIFY(recorder);
    QAudioInput *input = nullptr;
    for (QAudioInput *each : recorder->findChildren<QAudioInput *>())
        if (each->state() == QAudio::ActiveState || each->state() == QAudio::IdleState)
            input = each;
    QVERIFY(input);
    const qint64 pausedAt = clock.elapsed();
    input->suspend();
    QTRY_COMPARE(icon->property("source").toString(), firstIcon);
    const QString standing = label->property("text").toString();
    // Watched for a second and a half: neither the label nor the icon moves.
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 1500) {
        QTest::qWait(20);
        QCOMPARE(label->property("text").toString(), standing);
        QCOMPARE(icon->property("source").toString(), firstIcon);
    }
    input->resume();
    const qint64 pause = clock.elapsed() - pausedAt;
    // Going on: the icon blinks again and the label counts on from where it stood, not by the pause.
    QTRY_VERIFY_WITH_TIMEOUT(icon->property("source").toString() != firstIcon, kWaitMs);
    QCOMPARE(label->property("text").toString(), standing);
    QTRY_COMPARE_WITH_TIMEOUT(label->property("text").toString(), QStringLiteral("00:02"), kWaitMs);
    QVERIFY(m_driver->click(record));
    const qint64 total = clock.elapsed();
    QVERIFY(QTest::qWaitFor([this] { return hostList("captured").size() == 1; }, kWaitMs));
    KlzTest::WavAudio audio;
    QString error;
    const QString path = hostList("captured").first().toMap().value("fileName").toString();
    QVERIFY2(KlzTest::readWav(path, &audio, &error), qPrintable(error));
    const double heard = double(audio.frames()) / kRate;
    QVERIFY2(heard < (total - pause) / 1000.0 + 0.3 && heard > 1.5,
             qPrintable(QStringLiteral("%1 s heard of %2 ms, %3 paused").arg(heard).arg(total).arg(pause)));
}

void TestMicrophonePopup::withoutAMicrophoneTheUserIsTold()
{
    QVERIFY(m_microphone->unplug());
    QVERIFY(QTest::qWaitFor([] { return QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    const int destroyed = boxesDestroyed();
    QObject *box = openBox(0);
    QVERIFY(box);
    QQuickItem *record = m_driver->waitFor(QStringLiteral("microphoneRecordButton"));
    QVERIFY(m_driver->click(record));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("No input device"));
    QVERIFY(record->isEnabled());
    QVERIFY(m_driver->find(QStringLiteral("microphoneCancelButton"))->isEnabled());
    QVERIFY(!box->property("recording").toBool());
    QVERIFY(m_driver->click(m_driver->find(QStringLiteral("microphoneCancelButton"))));
    QVERIFY(QTest::qWaitFor([&] { return boxesDestroyed() == destroyed + 1; }, kWaitMs));
    QVERIFY(recordings(m_temporary->path()).isEmpty());

    m_microphone = std::make_unique<KlzTest::TestMicrophone>();
    QVERIFY(m_microphone->isPlugged());
}

static int runTests(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    registerQmlTypes();
    ContextObjects objects;
    TestMicrophonePopup test(&objects);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_microphonepopup.moc"
