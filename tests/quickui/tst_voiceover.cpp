// A voice-over recorded on the editor screen of the real application window, as a user records one: the empty
// track's header button, "Voice" in its menu, the microphone box, its round button pressed, 3 s of a 440 Hz tone
// heard by the test environment's microphone while the timeline scrolls along, the button pressed again. The voice
// segment lands where the recording started, on a new voice track, with its waveform on the timeline, its file in
// the project (checked for length, frequency and level) and its meter values; one undo step takes it back; the
// preview plays it on the sound device. Then the box of the voice track's own button, cancelled: no file, no
// segment; a computer without a microphone: the user is told and nothing is added; a temporary directory that fills
// up during the recording: what was recorded lands, and the user is told; last, the window closed in the middle of
// a recording leaves a valid file of what was captured.
//
// Driven by synthetic mouse and key events on items found by objectName; ctest runs it in the desktop layout (a pad)
// and in the classic one (a phone). The grabs voiceover-*-desktop.png and voiceover-*-classic.png land beside the
// executable. The full temporary directory is a small tmpfs in a mount namespace of the test's own.
#include "app/contextobjects.h"
#include "app/startup.h"
#include "app/tipmanager.h"
#include "avframework/platform/avprocessexit.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "views/quickaudiorecorder.h"

#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/projectsgrid.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/privatemounts.h"
#include "tests/testkit/sinkrecorder.h"
#include "tests/testkit/testmicrophone.h"
#include "tests/testkit/testsoundserver.h"
#include "tests/testkit/wavfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kRate = 44100;
constexpr double kStart = 1.5;
// The small temporary directory holds about a second and a half of mono sound.
constexpr qint64 kSmallTemporary = 128 * 1024;

QString s_namespaceProblem;

bool desktopLayout()
{
    return qEnvironmentVariable("KLIPZAR_DEVICE") != QLatin1String("phone");
}

QString grabName(const char *what)
{
    return QStringLiteral("voiceover-%1%2").arg(QLatin1String(what),
                                                desktopLayout() ? QStringLiteral("-desktop") : QStringLiteral("-classic"));
}

QStringList wavFiles(const QString &directory)
{
    return QDir(directory).entryList({QStringLiteral("*.wav")}, QDir::Files);
}

} // namespace

class TestVoiceOver : public QObject
{
    Q_OBJECT

public:
    TestVoiceOver(QQuickWindow *window, ContextObjects *objects) : m_window(window), m_objects(objects), m_ui(window)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordingLandsWhereItStarted();
    void cancellingLeavesNoFileAndNoSegment();
    void withoutAMicrophoneTheUserIsTold();
    void fullTemporaryDirectoryKeepsWhatWasRecorded();
    void closingTheWindowWhileRecordingKeepsTheFile();

private:
    QuickMainController *controller() const;
    QObject *editArea() const { return m_ui.findObject(QStringLiteral("editAreaView"), m_window); }
    QList<const Segment *> voices() const;
    int undoCount() const { return controller()->projectManager()->undoHistory().count(); }
    double pointerTime() const;
    // The header button of the timeline's track at that index (-1: the empty track at the bottom).
    QQuickItem *gutterButton(int trackIndex) const;
    // Opens the project from the grid, waits until it has loaded, and puts the pointer on kStart.
    bool openVoiceProject();
    // Presses the track's header button (the empty track's opens its menu, where "Voice" is chosen) and waits for
    // the microphone box and its meter showing the tone; the box.
    QObject *openMicrophoneBox(int trackIndex, bool hearTone = true);
    // Presses the box's round button and waits until it records.
    bool startRecording(QObject *box);
    bool boxGone() const;
    QString shownMessage() const;

    QQuickWindow *m_window;
    ContextObjects *m_objects;
    KlzTest::WindowDriver m_ui;
    std::unique_ptr<KlzTest::TestMicrophone> m_microphone;
    std::unique_ptr<QTemporaryDir> m_temporary;
    // Why openMicrophoneBox() failed.
    QString m_why;
};

void TestVoiceOver::initTestCase()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(m_ui.waitFor(QStringLiteral("projectsGrid")));
    m_microphone = std::make_unique<KlzTest::TestMicrophone>();
    QVERIFY(m_microphone->isPlugged());
    QVERIFY(QTest::qWaitFor([] { return !QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));

    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Voice"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 5, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Voice"), maps));
    QVERIFY(openVoiceProject());
}

void TestVoiceOver::init()
{
    // Each case records into a temporary directory of its own, so that it sees exactly the files it left.
    m_temporary = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", QFile::encodeName(m_temporary->path()));
}

void TestVoiceOver::cleanup()
{
    qunsetenv("TMPDIR");
    m_temporary.reset();
    if (!m_microphone)
        return;
    m_microphone->stopTone();
    if (!m_microphone->isPlugged()) {
        m_microphone = std::make_unique<KlzTest::TestMicrophone>();
        QVERIFY(m_microphone->isPlugged());
    }
}

QuickMainController *TestVoiceOver::controller() const
{
    QObject *area = editArea();
    return area ? qvariant_cast<QuickMainController *>(area->property("mainController")) : nullptr;
}

QList<const Segment *> TestVoiceOver::voices() const
{
    QList<const Segment *> found;
    ProjectManager *manager = controller()->projectManager();
    for (int index = 0; index < manager->segmentCount(); ++index) {
        if (manager->segmentAt(index)->type() == QLatin1String("VOICE"))
            found << manager->segmentAt(index);
    }
    return found;
}

double TestVoiceOver::pointerTime() const
{
    QVariant time;
    QMetaObject::invokeMethod(editArea(), "currentPointerTime", Q_RETURN_ARG(QVariant, time));
    return time.toDouble();
}

QQuickItem *TestVoiceOver::gutterButton(int trackIndex) const
{
    auto *scroll = qvariant_cast<QQuickItem *>(editArea()->property("scrollView"));
    const QVariantList tracks = scroll->property("tracks").toList();
    auto *track = qvariant_cast<QQuickItem *>(tracks.value(trackIndex < 0 ? tracks.size() + trackIndex : trackIndex));
    return track ? m_ui.find(QStringLiteral("gutterButton-%1").arg(track->property("tag").toInt())) : nullptr;
}

bool TestVoiceOver::openVoiceProject()
{
    // A user who has seen the help tips.
    for (const QString &key : TipManager::tipKeys())
        TipManager::instance()->hideTip(key);
    QQuickItem *stack = m_ui.find(QStringLiteral("stackView"));
    auto *page = qvariant_cast<QQuickItem *>(stack->property("currentItem"));
    QMetaObject::invokeMethod(page, "refresh");
    if (!m_ui.click(KlzTest::projectCell(m_ui, page, QStringLiteral("Voice"))))
        return false;
    if (!QTest::qWaitFor([this] { return controller() && controller()->projectManager(); }, kWaitMs)
        || !m_ui.waitFor(QStringLiteral("videoView"), kWaitMs))
        return false;
    // "Opening..." stays up, modal, until the opening has ended, which is after the segments have loaded: a press
    // while it shows goes to nothing. The HUD is a popup, not an item, so it is looked at as an object.
    QObject *openingHud = m_ui.findObject(QStringLiteral("waitHUD"), m_window);
    const auto loaded = [this, openingHud] {
        ProjectManager *manager = controller()->projectManager();
        return manager->segmentCount() == 1 && manager->segmentAt(0)->state() == Segment::StateLoaded && openingHud
               && !openingHud->property("visible").toBool();
    };
    if (!QTest::qWaitFor(loaded, kWaitMs))
        return false;
    // The screen has come in: the page's push, or the desktop editor's opening, takes no input until it is done.
    const auto arrived = [this, stack] {
        QObject *desktop = m_ui.findObject(QStringLiteral("desktopMainView"), m_window);
        return !stack->property("busy").toBool() && (!desktop || desktop->property("opened").toBool());
    };
    if (!QTest::qWaitFor(arrived, kWaitMs))
        return false;
    emit controller()->scrollEditAreaToTime(float(kStart), false);
    if (!QTest::qWaitFor([this] { return std::fabs(pointerTime() - kStart) < 0.05; }, kWaitMs))
        return false;
    // The window has the keyboard, as a click on it gives it on a desktop.
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

QObject *TestVoiceOver::openMicrophoneBox(int trackIndex, bool hearTone)
{
    m_why.clear();
    QQuickItem *button = gutterButton(trackIndex);
    // The mouse comes to the button first, as a user's does.
    if (button)
        QTest::mouseMove(m_window, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint(), 100);
    if (!m_ui.click(button)) {
        m_why = QStringLiteral("no header button of track %1").arg(trackIndex);
        return nullptr;
    }
    if (trackIndex == -1 && !m_ui.click(m_ui.waitFor(QStringLiteral("menuCommand6")))) {
        m_why = QStringLiteral("no \"Voice\" in the media menu");
        m_ui.grab(grabName("no-menu"));
        return nullptr;
    }
    QObject *box = nullptr;
    const bool opened = QTest::qWaitFor([&] {
        box = editArea()->property("popupMicrophoneViewBox").value<QObject *>();
        return box && box->property("opened").toBool();
    }, kWaitMs);
    if (!opened || !m_ui.waitFor(QStringLiteral("microphoneRecordButton"))) {
        m_why = QStringLiteral("the microphone box did not open");
        return nullptr;
    }
    // The box at its own size, its meter on show (the level is measured).
    if (box->property("width").toDouble() != 300 || box->property("height").toDouble() != 300
        || !m_ui.find(QStringLiteral("microphoneLevelMeter"))) {
        m_why = QStringLiteral("the microphone box is %1 x %2")
                    .arg(box->property("width").toDouble())
                    .arg(box->property("height").toDouble());
        return nullptr;
    }
    if (hearTone && !QTest::qWaitFor([this] {
            QQuickItem *meter = m_ui.find(QStringLiteral("microphoneLevelMeter"));
            return meter && meter->property("level").toDouble() > 0.45;
        }, kWaitMs)) {
        m_why = QStringLiteral("the meter did not show the tone");
        return nullptr;
    }
    return box;
}

bool TestVoiceOver::startRecording(QObject *box)
{
    return m_ui.click(m_ui.find(QStringLiteral("microphoneRecordButton")))
           && QTest::qWaitFor([box] { return box->property("recording").toBool(); }, kWaitMs);
}

bool TestVoiceOver::boxGone() const
{
    return editArea()->property("popupMicrophoneViewBox").value<QObject *>() == nullptr;
}

QString TestVoiceOver::shownMessage() const
{
    QQuickItem *text = m_ui.find(QStringLiteral("textHUDText"));
    return text ? text->property("text").toString() : QString();
}

void TestVoiceOver::recordingLandsWhereItStarted()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    const int undos = undoCount();
    QObject *box = openMicrophoneBox(-1);
    QVERIFY2(box, qPrintable(m_why));
    QCOMPARE(box->property("recordStartTime").toDouble(), kStart);
    auto *scroll = qvariant_cast<QQuickItem *>(editArea()->property("scrollView"));
    const double offsetBefore = scroll->property("contentX").toDouble();

    const qint64 pressedRecordAtMs = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(startRecording(box));
    QElapsedTimer clock;
    clock.start();
    // The timeline follows the recording: the time under the pointer is the recording's (every 30 ms; a busy machine
    // may hold the interface back for a moment).
    QVector<double> lags;
    bool grabbed = false;
    while (clock.elapsed() < 3000) {
        QTest::qWait(100);
        lags << pointerTime() - (kStart + clock.elapsed() / 1000.0);
        if (!grabbed && clock.elapsed() > 1500)
            grabbed = m_ui.grab(grabName("recording"));
    }
    QVERIFY(grabbed);
    // The recording runs from the moment it is shown to the press: at least from the box's own time stamp of it
    // (taken as it shows it, just after the recorder started), at most from the record button's press.
    const double shownAtMs = box->property("recordStartMs").toDouble();
    const double beforePress = (QDateTime::currentMSecsSinceEpoch() - shownAtMs) / 1000.0;
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("microphoneRecordButton"))));
    const double afterPress = (QDateTime::currentMSecsSinceEpoch() - pressedRecordAtMs) / 1000.0;
    for (double lag : qAsConst(lags))
        QVERIFY2(std::fabs(lag) < 0.5, qPrintable(QString::number(lag)));
    const double pointsPerSecond = editArea()->property("pointsPerSecond").toDouble();
    QVERIFY2(std::fabs(scroll->property("contentX").toDouble() - offsetBefore - 3 * pointsPerSecond)
                 < 0.3 * pointsPerSecond,
             qPrintable(QString::number(scroll->property("contentX").toDouble() - offsetBefore)));

    // The box goes; the voice lands where the recording started, in one undo step, on a voice track of its own.
    QVERIFY(QTest::qWaitFor([this] { return boxGone(); }, kWaitMs));
    QVERIFY(QTest::qWaitFor([this] {
        return voices().size() == 1 && voices().first()->state() == Segment::StateLoaded;
    }, kWaitMs));
    const Segment *voice = voices().first();
    QCOMPARE(double(voice->rangeStart()), kStart);
    // The voice is as long as that, the sound the microphone still held at the press included.
    QVERIFY2(voice->duration() >= beforePress - 0.002 && voice->duration() <= afterPress + 0.002,
             qPrintable(QStringLiteral("%1 s in %2 s to %3 s").arg(voice->duration()).arg(beforePress).arg(afterPress)));
    QCOMPARE(undoCount(), undos + 1);
    QCOMPARE(gutterButton(1)->property("type").toString(), QStringLiteral("VOICE"));
    // Its file moved from the temporary directory into the project: the tone, as long as the segment.
    QVERIFY(wavFiles(m_temporary->path()).isEmpty());
    const QString file = controller()->getCurrentProjectDirectory() + QStringLiteral("/sound-1.wav");
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(file);
    QVERIFY(audio.complete);
    QCOMPARE(audio.channels, 1);
    QVERIFY(std::fabs(double(audio.frames()) / kRate - voice->duration()) < 1e-3);
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
    const double amplitude = KlzTest::toneAmplitude(audio.samples.constData(), audio.frames(), 1, 0, kRate, 440) / 32767;
    QVERIFY2(std::fabs(amplitude - 0.5) < 0.01, qPrintable(QString::number(amplitude)));
    // Its meter values, one for each 50 ms of the file, each the tone's level (the last one the level of what the
    // stop left of its piece, which may be too short to hold the tone's peak).
    const QStringList levels = voice->properties()->text(QStringLiteral("MeterValues")).split(QLatin1Char(','));
    QCOMPARE(levels.size(), int((audio.frames() + 2204) / 2205));
    for (int i = 0; i < levels.size(); ++i) {
        const qint64 first = qint64(i) * 2205;
        const qint64 count = std::min<qint64>(2205, audio.frames() - first);
        const double level = count == 2205 ? 0.5 : KlzTest::peak(audio.samples.constData() + first, count, 1, 0) / 32767.0;
        QVERIFY2(std::fabs(levels.at(i).toDouble() - level) < 0.01, qPrintable(levels.at(i)));
    }

    // The waveform on the timeline: the band of the levels across the middle of the segment, the track's colour
    // above and below it (a level of 0.5 fills the middle half).
    auto *view = qobject_cast<QQuickItem *>(controller()->projectManager()->itemForSegment(voice));
    QVERIFY(view);
    emit controller()->scrollEditAreaToTime(0, false);
    QVERIFY(m_ui.grab(grabName("recorded")));
    const QImage picture = m_window->grabWindow();
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const auto pixel = [&](double fx, double fy) {
        const QPointF at = view->mapToScene(QPointF(view->width() * fx, view->height() * fy));
        return picture.pixel(int(at.x() * ratio), int(at.y() * ratio));
    };
    for (double fx : {0.5, 0.7, 0.9}) {
        QVERIFY2(KlzTest::sameColour(pixel(fx, 0.5), QColor(0x11, 0x5F, 0x83)), qPrintable(QString::number(pixel(fx, 0.5), 16)));
        QVERIFY2(!KlzTest::sameColour(pixel(fx, 0.15), QColor(0x11, 0x5F, 0x83)),
                 qPrintable(QString::number(pixel(fx, 0.15), 16)));
    }

    // Undo takes the voice back and redo brings it again, each a single step.
    QVERIFY(m_ui.click(m_ui.find(desktopLayout() ? QStringLiteral("previewUndoButton")
                                                 : QStringLiteral("naviUndoButton"))));
    QVERIFY(QTest::qWaitFor([this] { return voices().isEmpty(); }, kWaitMs));
    QCOMPARE(controller()->projectManager()->segmentCount(), 1);
    m_ui.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QTest::qWaitFor([this] {
        return voices().size() == 1 && voices().first()->state() == Segment::StateLoaded;
    }, kWaitMs));

    // Played from where it starts, with the microphone's tone gone: the sound device plays the recorded tone.
    m_microphone->stopTone();
    emit controller()->scrollEditAreaToTime(float(kStart), false);
    controller()->seekToTime(float(kStart), true);
    QTest::qWait(300);
    KlzTest::SinkRecorder device;
    QVERIFY(device.start());
    m_ui.key(Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([this] { return editArea()->property("playing").toBool(); }, kWaitMs));
    QTest::qWait(1500);
    m_ui.key(Qt::Key_Space);
    QVERIFY(QTest::qWaitFor([this] { return !editArea()->property("playing").toBool(); }, kWaitMs));
    const QByteArray heard = device.stop();
    const auto *samples = reinterpret_cast<const qint16 *>(heard.constData());
    const qint64 frames = heard.size() / 4;
    const int level = KlzTest::peak(samples, frames, 2, 0);
    QVERIFY2(level > 0.25 * 32767, qPrintable(QString::number(level)));
    const double played = KlzTest::measureFrequency(samples, frames, 2, 0, KlzTest::SinkRecorder::sampleRate);
    QVERIFY2(std::fabs(played - 440) < 1, qPrintable(QString::number(played)));
}

void TestVoiceOver::cancellingLeavesNoFileAndNoSegment()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    QCOMPARE(voices().size(), 1);
    const int segments = controller()->projectManager()->segmentCount();
    const int undos = undoCount();
    // The voice track's own button opens the box at once, for a voice after the track's last.
    QObject *box = openMicrophoneBox(1);
    QVERIFY2(box, qPrintable(m_why));
    const double end = voices().first()->rangeStart() + voices().first()->duration();
    QVERIFY2(std::fabs(box->property("recordStartTime").toDouble() - end) < 1e-3,
             qPrintable(box->property("recordStartTime").toString()));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("microphoneCancelButton"))));
    QVERIFY(QTest::qWaitFor([this] { return boxGone(); }, kWaitMs));
    QTest::qWait(500);
    QVERIFY(wavFiles(m_temporary->path()).isEmpty());
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QCOMPARE(undoCount(), undos);
}

void TestVoiceOver::withoutAMicrophoneTheUserIsTold()
{
    QVERIFY(m_microphone->unplug());
    QVERIFY(QTest::qWaitFor([] { return QuickAudioRecorder::microphones().isEmpty(); }, kWaitMs));
    const int segments = controller()->projectManager()->segmentCount();
    QObject *box = openMicrophoneBox(-1, false);
    QVERIFY2(box, qPrintable(m_why));
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("microphoneRecordButton"))));
    QTRY_COMPARE(shownMessage(), QStringLiteral("No input device"));
    QVERIFY(m_ui.grab(grabName("no-microphone")));
    QVERIFY(!box->property("recording").toBool());
    QVERIFY(m_ui.find(QStringLiteral("microphoneCancelButton"))->isEnabled());
    QVERIFY(m_ui.click(m_ui.find(QStringLiteral("microphoneCancelButton"))));
    QVERIFY(QTest::qWaitFor([this] { return boxGone(); }, kWaitMs));
    QTest::qWait(500);
    QCOMPARE(controller()->projectManager()->segmentCount(), segments);
    QVERIFY(wavFiles(m_temporary->path()).isEmpty());
}

void TestVoiceOver::fullTemporaryDirectoryKeepsWhatWasRecorded()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no mount namespace: ") + s_namespaceProblem));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(m_temporary->path(), kSmallTemporary, &why), qPrintable(why));
    QVERIFY(m_microphone->playTone(440, 0.5));
    QObject *box = openMicrophoneBox(-1);
    QVERIFY2(box, qPrintable(m_why));
    const double start = box->property("recordStartTime").toDouble();
    QVERIFY(startRecording(box));
    // The recording ends by itself once the directory is full, and what it holds becomes the voice.
    QTRY_VERIFY2_WITH_TIMEOUT(shownMessage().startsWith(QLatin1String("The disk is full. The recording was kept up to ")),
                              qPrintable(shownMessage()), kWaitMs);
    const QString message = shownMessage();
    QVERIFY(QTest::qWaitFor([this] { return boxGone(); }, kWaitMs));
    QVERIFY(QTest::qWaitFor([this] {
        const QList<const Segment *> found = voices();
        return found.size() == 2 && found.last()->state() == Segment::StateLoaded
               && found.first()->state() == Segment::StateLoaded;
    }, kWaitMs));
    const Segment *voice = nullptr;
    for (const Segment *segment : voices())
        voice = segment->rangeStart() > float(start) - 1e-3f ? segment : voice;
    QVERIFY(voice);
    QVERIFY2(std::fabs(voice->rangeStart() - start) < 1e-3, qPrintable(QString::number(voice->rangeStart())));
    QVERIFY2(voice->duration() > 1.0f && voice->duration() < 1.6f,
             qPrintable(QString::number(voice->duration())));
    QVERIFY2(message.contains(QString::number(voice->duration(), 'f', 1) + QStringLiteral(" s")), qPrintable(message));
    QVERIFY(QTest::qWaitFor([this] { return wavFiles(m_temporary->path()).isEmpty(); }, kWaitMs));
    // One undo step takes it back.
    m_ui.key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([this] { return voices().size() == 1; }, kWaitMs));
}

// Last: the window goes.
void TestVoiceOver::closingTheWindowWhileRecordingKeepsTheFile()
{
    QVERIFY(m_microphone->playTone(440, 0.5));
    QPointer<QObject> box = openMicrophoneBox(-1);
    QVERIFY2(box, qPrintable(m_why));
    QVERIFY(startRecording(box));
    QTest::qWait(1000);
    m_window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), kWaitMs);
    const QStringList files = wavFiles(m_temporary->path());
    QCOMPARE(files.size(), 1);
    const KlzTest::WavAudio audio = KlzTest::readWavOrWarn(m_temporary->filePath(files.first()));
    QVERIFY(audio.complete);
    const double seconds = double(audio.frames()) / kRate;
    QVERIFY2(seconds > 0.9 && seconds < 2.0, qPrintable(QString::number(seconds)));
    const double frequency = KlzTest::measureFrequency(audio.samples.constData(), audio.frames(), 1, 0, kRate);
    QVERIFY2(std::fabs(frequency - 440) < 0.5, qPrintable(QString::number(frequency)));
}

static int runTests(int argc, char *argv[])
{
    return runInApplicationWindow<TestVoiceOver>(argc, argv, &s_namespaceProblem);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_voiceover.moc"
