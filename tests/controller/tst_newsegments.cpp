// The track header buttons and what they create, through the controller and the timeline harness: the pickers of
// each track kind, a title and a drawing that open in their editors 750 ms later, a recording that becomes the next
// free "sound-N.wav" with waveform values; the play button's start timing and its cancel by a second press; a grab
// of a movie's frame into the photo library, and a canvas picture saved there.
#include "app/services/metrics.h"
#include "avframework/avengine.h"
#include "avframework/playback/avrender.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/drawingsegment.h"
#include "project/segments/voicesegment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/project/support/smalltmpfs.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Upper bound for waits that end as soon as their condition holds, so its size costs time only
// when a test fails.
constexpr int kWaitMs = 15000;

// Walks the log in order from index from and takes the "name" entry of each call. An entry without
// a name gives an empty string, so with from at 0 a position in the result is also a position in
// the log, which the order checks below rely on.
QStringList namesOf(const QVariantList &log, int from = 0)
{
    QStringList names;
    for (int index = from; index < log.size(); ++index)
        names << log.at(index).toMap().value("name").toString();
    return names;
}

} // namespace

// Each test opens its own project through openProject and looks at three things: the calls in the
// harness log, the controller's signals, and the files on disk. The tests share only m_dir and
// m_home.
class TestNewSegments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headerButtonsOpenTheirTrackKindsPicker_data();
    void headerButtonsOpenTheirTrackKindsPicker();
    void newTitlesAndDrawingsOpenInTheirEditors_data();
    void newTitlesAndDrawingsOpenInTheirEditors();
    void recordingsBecomeTheNextFreeSoundFile();
    void playStartsLaterAndASecondPressCancels();
    void grabsReachThePhotoLibrary();

private:
    // Returns null when the project's files cannot be written, so callers check the pointer before
    // they use it.
    std::unique_ptr<OpenedProject> openProject(const QString &name);

    // Holds the working directory and the recordings made for the voice test; it is deleted with
    // the test object.
    QTemporaryDir m_dir;
    // The isolated home; the photo library test looks for the saved pictures below it.
    QString m_home;
};

void TestNewSegments::initTestCase()
{
    m_home = KlzTest::isolateUserDirectories();
    QVERIFY(!m_home.isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    // Both settings are static and hold for the whole run. The drawing test expects a draw size of
    // {1920,1080} under them.
    Segment::setCompatibleWith2160P(false);
    Segment::setCompatibleWith1080P(true);
}

// Collects one property map per segment, writes the project, then its segments, and opens the
// result. Every segment starts at 0 and lasts 2 seconds on its own track, which is why the tests
// below expect a new segment to start at 2.0.
std::unique_ptr<OpenedProject> TestNewSegments::openProject(const QString &name)
{
    // One track of every kind that a header button acts on: tags 1 to 6, and the empty track 7.
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("MOVIE", 0, 2, 1, KlzTest::fixturePath("clip_25fps_gop25.mp4")));
    // Movie, music and voice also get a trimmed length equal to their 2 seconds on the timeline;
    // the picture, the title and the drawing go without one.
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 2, 2, KlzTest::fixturePath("still_red.png")));
    maps.push_back(ProjectFixtures::segmentMap("TEXT", 0, 2, 3));
    maps.push_back(ProjectFixtures::segmentMap("MUSIC", 0, 2, 4, KlzTest::fixturePath("music_tagged.mp3")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
    maps.push_back(ProjectFixtures::segmentMap("DRAWING", 0, 2, 5, KlzTest::fixturePath("still_quadrants.png")));
    maps.push_back(ProjectFixtures::segmentMap("VOICE", 0, 2, 6, KlzTest::fixturePath("tone_440_44100_mono.wav")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
    // The segments are written only if the project was; a failure of either ends here with null,
    // before anything is opened.
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings()) || !ProjectFixtures::writeSegments(name, maps))
        return nullptr;
    return OpenedProject::startAndOpen(name);
}

void TestNewSegments::headerButtonsOpenTheirTrackKindsPicker_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("signal");
    QTest::newRow("movie") << 1 << "pickVideo";
    QTest::newRow("picture") << 2 << "pickImage";
    QTest::newRow("music") << 4 << "pickMusic";
    QTest::newRow("voice") << 6 << "showMicrophonePopup";
    // openProject puts no segment on track 7, so this row presses the button of an empty track.
    QTest::newRow("the add button") << 7 << "showMediaTypeSelectionPopup";
    // Has to stay the last row, because the test drops the shared project when it sees this tag.
    // The empty signal name equals none of the pickers, so all five must be missing from the log.
    QTest::newRow("no such track") << 42 << "";
}

void TestNewSegments::headerButtonsOpenTheirTrackKindsPicker()
{
    QFETCH(int, tag);
    QFETCH(QString, signal);
    // Static, so the rows share one opened project instead of opening it six times. That works
    // because a press changes no segment, and the log is cleared before each one.
    static std::unique_ptr<OpenedProject> project;
    if (!project)
        project = openProject(QStringLiteral("Buttons"));
    QVERIFY(project);
    project->clearLog();
    const int segments = project->controller()->projectManager()->segmentCount();
    project->controller()->handleFunctionButtonClicked(tag);
    const QStringList names = namesOf(project->log());
    static const QStringList pickers = {"pickVideo", "pickImage", "pickMusic", "showMicrophonePopup",
                                        "showMediaTypeSelectionPopup"};
    // Checks both directions: for tag 1 "pickVideo" must be in the log and the other four must
    // not.
    for (const QString &picker : pickers)
        QCOMPARE(names.contains(picker), picker == signal);
    // The press only asks for a picker; no segment may exist before the user has chosen something.
    QCOMPARE(project->controller()->projectManager()->segmentCount(), segments);
    // The comparison with a QByteArray compares the text, not the two pointers. Without the reset
    // the static project would be destroyed only after main has returned.
    if (QTest::currentDataTag() == QByteArray("no such track"))
        project.reset();
}

void TestNewSegments::newTitlesAndDrawingsOpenInTheirEditors_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("editor");
    // The editor column serves twice: it chooses the signal to spy on and names the call looked
    // for in the log.
    QTest::newRow("title") << 3 << "TEXT" << "editTextOnSegment";
    QTest::newRow("drawing") << 5 << "DRAWING" << "editDrawingOnSegment";
}

// Presses the header button, checks the segment that exists at once, then waits for the delayed
// editor signal and checks the order of the calls around it.
void TestNewSegments::newTitlesAndDrawingsOpenInTheirEditors()
{
    QFETCH(int, tag);
    QFETCH(QString, type);
    QFETCH(QString, editor);
    const auto project = openProject(QStringLiteral("New") + type);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const int steps = controller->projectManager()->undoHistory().count();
    // The pointer stands in the middle of the track's existing segment, yet the new one must start
    // at that segment's end, 2.0, and not at 0.5.
    project->harness()->setProperty("pointerTime", 0.5);
    project->clearLog();
    QElapsedTimer clock;
    // Started before the press, so the elapsed time covers the whole delay.
    clock.start();
    controller->handleFunctionButtonClicked(tag);
    // At the end of the track, just inside it on the timeline.
    Segment *made = nullptr;
    // The new segment is recognised by its isNew flag rather than by its index, so the test does
    // not depend on where the manager inserts it.
    for (int index = 0; index < controller->projectManager()->segmentCount(); ++index) {
        if (controller->projectManager()->segmentAt(index)->isNew())
            made = controller->projectManager()->segmentAt(index);
    }
    QVERIFY(made);
    QCOMPARE(made->type(), type);
    QCOMPARE(made->trackId(), tag);
    QCOMPARE(made->rangeStart(), 2.0f);
    // Making the segment must add exactly one undo step.
    QCOMPARE(controller->projectManager()->undoHistory().count(), steps + 1);
    QVERIFY(namesOf(project->log()).contains("scrollEditAreaToTime"));
    // Only a drawing carries a draw size; for the title row the cast gives null and the check is
    // skipped.
    if (auto *drawing = dynamic_cast<DrawingSegment *>(made))
        QCOMPARE(drawing->properties()->text(QStringLiteral("DrawSize")), QStringLiteral("{1920,1080}"));

    // The spy is created after the press, so it only sees an editor signal sent later from the
    // event loop; one sent during the press would be missed and the wait below would time out. The
    // string form of the signals lets one spy take either of them at run time.
    QSignalSpy opened(controller, editor == QLatin1String("editTextOnSegment") ? SIGNAL(editTextOnSegment(QuickSegment *))
                                                                               : SIGNAL(editDrawingOnSegment(QuickSegment *)));
    QVERIFY(opened.wait(kWaitMs));
    // Leaves 50 ms of room below the 750 ms delay, as a coarse Qt timer may fire up to 5 percent
    // early.
    QVERIFY2(clock.elapsed() >= 700, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(opened.at(0).at(0).value<QuickSegment *>()->segment(), made);
    const QStringList names = namesOf(project->log());
    // Searches backwards from the editor call for the nearest animation switch before it. If the
    // editor call is missing, indexOf gives -1 and the search starts at the end of the log; the
    // comparison below then fails, since it requires the editor's name.
    const int first = names.lastIndexOf(QStringLiteral("setAnimationEnabled"), names.indexOf(editor));
    QVERIFY(first >= 0);
    // The four calls must follow each other without a gap: with the first at index n, the editor
    // opens at n + 2 and the second animation switch is at n + 3.
    QCOMPARE(names.mid(first, 4), (QStringList{"setAnimationEnabled", "segmentView_setEditing", editor,
                                               "setAnimationEnabled"}));
    QVERIFY(project->settle(kWaitMs));
}

// Hands the controller three recordings in turn: one it can move, one that does not exist, and one
// on another file system. The file numbers carry over from step to step, so the order of the steps
// matters.
void TestNewSegments::recordingsBecomeTheNextFreeSoundFile()
{
    const auto project = openProject(QStringLiteral("Voice"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const QString directory = controller->getCurrentProjectDirectory();
    // With numbers 1 and 2 taken, the next free one is 3.
    for (const char *name : {"sound-1.wav", "sound-2.wav"})
        QVERIFY(QFile::copy(KlzTest::fixturePath("silence_44100_stereo.wav"), directory + QLatin1Char('/') + name));
    controller->handleFunctionButtonClicked(6);
    // The pointer is at 0, where the voice track is occupied until 2.0, so the start time offered
    // is 2.0.
    project->harness()->setProperty("pointerTime", 0.0);
    const float start = controller->newVoiceStartTime();
    QCOMPARE(start, 2.0f);
    const QString recorded = m_dir.filePath(QStringLiteral("recording.wav"));
    // The controller takes the recording away from where it lies, so it gets a copy and the
    // fixture stays for other tests.
    QVERIFY(QFile::copy(KlzTest::fixturePath("tone_440_44100_mono.wav"), recorded));
    controller->handleCapturedSound(recorded, start, 1.0f, QVariantList());
    QVERIFY(!QFile::exists(recorded));
    QVERIFY(QFile::exists(directory + QStringLiteral("/sound-3.wav")));
    VoiceSegment *voice = nullptr;
    for (int index = 0; index < controller->projectManager()->segmentCount(); ++index) {
        // A new segment of another type would leave voice null, and the check below would fail.
        if (controller->projectManager()->segmentAt(index)->isNew())
            voice = dynamic_cast<VoiceSegment *>(controller->projectManager()->segmentAt(index));
    }
    QVERIFY(voice);
    QVERIFY(voice->filePath().endsWith(QLatin1String("sound-3.wav")));
    QCOMPARE(voice->rangeStart(), 2.0f);
    // Without meter values from the recorder, the waveform of the file gives them.
    QVERIFY(!voice->meterValues().isEmpty());

    // A recording that cannot be moved stays where it is, and the user is told.
    QSignalSpy alerts(controller, &QuickMainController::showAlertMessage);
    controller->handleCapturedSound(m_dir.filePath(QStringLiteral("gone.wav")), 0, 1, QVariantList{0.5, 0.25});
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.at(0).at(1).toString(), QStringLiteral("Cannot move the recorded sound file"));
    // The failed move must not use up number 4; the next recording takes it.
    QVERIFY(!QFile::exists(directory + QStringLiteral("/sound-4.wav")));
    QVERIFY(project->settle(kWaitMs));

    // The temporary directory often lies on another file system than the project: the recording is copied in and
    // removed where it was.
    SmallTmpfs elsewhere(1024);
    // A skip here leaves out only the part on the other file system; the checks above have already
    // run.
    if (!elsewhere.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: ") + elsewhere.error()));
    const QString apart = elsewhere.path() + QStringLiteral("/recording.wav");
    QVERIFY(QFile::copy(KlzTest::fixturePath("tone_440_44100_mono.wav"), apart));
    controller->handleCapturedSound(apart, start, 1.0f, QVariantList{0.5, 0.25});
    QCOMPARE(alerts.size(), 1);
    QVERIFY(!QFile::exists(apart));
    // Comparing sizes catches a copy that was cut short as well as a missing one, whose size would
    // be 0.
    QCOMPARE(QFileInfo(directory + QStringLiteral("/sound-4.wav")).size(),
             QFileInfo(KlzTest::fixturePath("tone_440_44100_mono.wav")).size());
    QVERIFY(project->settle(kWaitMs));
}

void TestNewSegments::playStartsLaterAndASecondPressCancels()
{
    const auto project = openProject(QStringLiteral("Play"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    project->harness()->setProperty("pointerTime", 0.5);
    AVRender *render = controller->render();

    // Pressed twice at once: the first start is taken back.
    controller->playPause();
    controller->playPause();
    // Waits well past the 400 ms start delay, so a start that the second press had not cancelled
    // would show.
    QTest::qWait(700);
    QVERIFY(!render->isPlaying());

    // Pressed once in the middle: playing about 400 ms later, not before.
    QElapsedTimer clock;
    clock.start();
    controller->playPause();
    // Stops 100 ms short of the delay, to see that playing has not begun early.
    QTest::qWait(300);
    QVERIFY(!render->isPlaying());
    QVERIFY(QTest::qWaitFor([render] { return render->isPlaying(); }, kWaitMs));
    // The clock began before the press, so a slow machine can only make this larger; 390 leaves 10
    // ms for timer inaccuracy.
    QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
    // Stops the engine before the project goes out of scope.
    AVEngine_Pause(controller->engine());
}

void TestNewSegments::grabsReachThePhotoLibrary()
{
    const auto project = openProject(QStringLiteral("Grab"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    // Each finished or refused grab of the movie adds one message, and the counts below build on
    // one another: 1 after the hint, 2 after the first grab, 3 after the asynchronous one.
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    QSignalSpy splashes(controller, &QuickMainController::showSegmentScreenSplash);
    const QList<QuickSegment *> handles = project->handles(); // track by track: movie first, picture second
    const QString pictures = m_home + QStringLiteral("/Pictures/Klipzar");

    // Outside the movie: the hint, no grab. A picture segment is not grabbed.
    project->harness()->setProperty("pointerTime", 2.5);
    controller->grabSegmentScreen(handles.at(0), false);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Move timeline to the position to grab image"));
    // Time 1.0 lies inside both the movie and the picture, so the picture is passed over because
    // of its kind and not its time. The message count stays at 1.
    project->harness()->setProperty("pointerTime", 1.0);
    controller->grabSegmentScreen(handles.at(1), false);
    QCOMPARE(messages.size(), 1);

    controller->grabSegmentScreen(handles.at(0), false);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Image saved to Photos successfully"));
    QCOMPARE(splashes.size(), 1);
    const QImage grabbed = splashes.at(0).at(0).value<QImage>();
    const QSize splash = splashes.at(0).at(1).toSize();
    // The longer side takes the splash box's side (200 on a phone, 300 on a tablet or a desktop).
    const int side = Metrics::screenshotSplashSize().width();
    // The width takes the full side because the clip is wider than tall. The height is multiplied
    // first and then divided in integers: a 1920 by 1080 image with a side of 300 gives 324000 /
    // 1920 = 168.
    QCOMPARE(splash.width(), side);
    QCOMPARE(splash.height(), grabbed.height() * side / grabbed.width());
    // The saved file keeps the full size of the grab; only the splash is scaled down. A file that
    // cannot be read gives an empty size and fails here.
    QCOMPARE(QImage(pictures + QStringLiteral("/Picture-1.png")).size(), grabbed.size());

    // The asynchronous form ends the same way.
    controller->grabSegmentScreenAsync(handles.at(0), false);
    // The call may return before the picture is saved, so the third message marks the end.
    QVERIFY(QTest::qWaitFor([&messages] { return messages.size() == 3; }, kWaitMs));
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Image saved to Photos successfully"));
    QVERIFY(QFile::exists(pictures + QStringLiteral("/Picture-2.png")));

    QPixmap canvas(64, 48);
    canvas.fill(Qt::blue);
    controller->saveCanvasImage(canvas);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Saved OK"));
    // The canvas takes the next number after the two grabs and is saved at its own size.
    QCOMPARE(QImage(pictures + QStringLiteral("/Picture-3.png")).size(), QSize(64, 48));

    // A library that cannot be written to: the failure is reported, not a success.
    QVERIFY(QDir(pictures).removeRecursively());
    // A plain file now has the directory's name, so the library can neither create its directory
    // nor write into it.
    QFile blocker(m_home + QStringLiteral("/Pictures/Klipzar"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    controller->saveCanvasImage(canvas);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Operation failed"));
    controller->grabSegmentScreen(handles.at(0), false);
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Operation failed"));
    // The home directory is shared by the tests of this class, so the blocking file does not stay
    // behind.
    QVERIFY(QFile::remove(blocker.fileName()));
}

KLZ_TEST_MAIN(TestNewSegments)
#include "tst_newsegments.moc"
