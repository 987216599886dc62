// A project of thousands of short movie segments under the desktop's usual limit of 1024 open files: it opens,
// plays across many clips, exports and leaves, while what the process holds open (descriptors, threads) is sampled
// all along. What a movie holds grows with the clips near the play head, not with the project, so the peaks stay
// the same whatever the project's length.
#include "avframework/avengine.h"
#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int kWaitMs = 60000;
constexpr rlim_t kFileLimit = 1024;
// Each clip shows this much of the movie.
constexpr double kClipSeconds = 0.2;
// What the clips around the play head may hold at most, above an empty project, however long the project is.
constexpr int kDescriptorsNearThePlayHead = 100;
constexpr int kThreadsNearThePlayHead = 160;

int entriesOf(const char *folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

// The largest numbers of open descriptors and of threads seen while it runs, sampled from the GUI thread's timer.
class ResourcePeaks : public QObject
{
public:
    ResourcePeaks()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { sample(); });
        m_timer.start(5);
        sample();
    }
    void sample()
    {
        descriptors = std::max(descriptors, entriesOf("/proc/self/fd"));
        threads = std::max(threads, entriesOf("/proc/self/task"));
    }
    int descriptors = 0;
    int threads = 0;

private:
    QTimer m_timer;
};

} // namespace

class TestManyVideos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aLongProjectHoldsWhatTheClipsNearThePlayHeadNeed_data();
    void aLongProjectHoldsWhatTheClipsNearThePlayHeadNeed();
    void clipsBeyondTheOpenFilesLimitAreLeftOutWithAMessage();

private:
    QTemporaryDir m_dir;
    int m_baseDescriptors = 0;
    int m_baseThreads = 0;
};

void TestManyVideos::initTestCase()
{
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = std::min(kFileLimit, limit.rlim_max);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));

    // What an opened empty project holds: the engine, its render and sound output, the QML engine.
    ProjectFixtures::Settings settings;
    settings.resolution = 0;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Empty"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Empty"), {}));
    std::unique_ptr<OpenedProject> empty = OpenedProject::startAndOpen(QStringLiteral("Empty"));
    QVERIFY(empty);
    QTest::qWait(200);
    m_baseDescriptors = entriesOf("/proc/self/fd");
    m_baseThreads = entriesOf("/proc/self/task");
}

void TestManyVideos::aLongProjectHoldsWhatTheClipsNearThePlayHeadNeed_data()
{
    QTest::addColumn<int>("clips");
    QTest::newRow("50") << 50;
    QTest::newRow("200") << 200;
    QTest::newRow("3000") << 3000;
}

void TestManyVideos::aLongProjectHoldsWhatTheClipsNearThePlayHeadNeed()
{
    QFETCH(int, clips);
    const QString name = QStringLiteral("Clips%1").arg(clips);
    ProjectFixtures::Settings settings;
    settings.resolution = 0;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    SegmentPropertyMapList maps;
    const QString movie = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    for (int index = 0; index < clips; ++index) {
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), float(index * kClipSeconds),
                                                   float(kClipSeconds), 1, movie));
        // Clips from all over the movie, so that each wake seeks.
        maps.back()->setText(QStringLiteral("TrimStart"), QString::number((index % 15) * kClipSeconds));
        maps.back()->setText(QStringLiteral("TrimDuration"), QString::number(kClipSeconds));
    }
    QVERIFY(ProjectFixtures::writeSegments(name, maps));

    ResourcePeaks peaks;
    {
        QElapsedTimer opening;
        opening.start();
        auto project = std::make_unique<OpenedProject>();
        QString error;
        QVERIFY2(project->start(name, &error) && project->open(&error, kWaitMs * 4), qPrintable(error));
        qInfo("%d clips opened in %lld ms", clips, opening.elapsed());
        QuickMainController *controller = project->controller();
        QCOMPARE(controller->projectManager()->segmentCount(), clips);
        peaks.sample();
        const int openedDescriptors = peaks.descriptors;
        const int openedThreads = peaks.threads;

        // Playing from the middle across a dozen clips.
        AVEngine *engine = controller->engine();
        const double from = (clips / 2) * kClipSeconds;
        AVEngine_Seek(engine, 1, from);
        AVEngine_TogglePlay(engine);
        QVERIFY(QTest::qWaitFor([&] { return AVEngine_GetPlaybackTime(engine) > from + 12 * kClipSeconds; },
                                kWaitMs));
        AVEngine_Pause(engine);

        // An export through the first clips, cancelled once it has gone through two dozen of them.
        QSignalSpy progress(controller, &QuickMainController::popupMovieExportingView_updateProgress);
        QSignalSpy dismissed(controller, &QuickMainController::popupMovieExportingView_dismiss);
        const double exported = std::min(1.0, 24.0 / clips);
        QVERIFY(QTest::qWaitFor([&] { return AVEngine_IsRenderIdle(engine); }, kWaitMs));
        controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_360P, 30.0f, name);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return dismissed.size() > 0 ||
                       (!progress.isEmpty() && progress.last().at(0).toFloat() >= float(exported * 0.99));
            },
            kWaitMs * 2));
        if (dismissed.isEmpty()) {
            controller->cancelMovieExporting();
            QVERIFY(dismissed.wait(kWaitMs));
        }
        qInfo("%d clips: opened %d descriptors, %d threads; peak %d descriptors, %d threads (empty project: %d, %d)",
              clips, openedDescriptors, openedThreads, peaks.descriptors, peaks.threads, m_baseDescriptors,
              m_baseThreads);
    }
    peaks.sample();
    qInfo("%d clips: peak %d descriptors, %d threads; after leaving %d, %d", clips, peaks.descriptors, peaks.threads,
          entriesOf("/proc/self/fd"), entriesOf("/proc/self/task"));
    // The clips near the play head, each with its file, its threads and (for pictures) its decoder's threads, and
    // the loads under way: the same for every length of project.
    QVERIFY2(peaks.descriptors <= m_baseDescriptors + kDescriptorsNearThePlayHead,
             qPrintable(QString::number(peaks.descriptors)));
    QVERIFY2(peaks.threads <= m_baseThreads + kThreadsNearThePlayHead, qPrintable(QString::number(peaks.threads)));
}

void TestManyVideos::clipsBeyondTheOpenFilesLimitAreLeftOutWithAMessage()
{
    // Clips of a frame each: some thirty pictures and fifty sounds are awake at once around the play head.
    constexpr double clipSeconds = 0.04;
    constexpr int clips = 300;
    const QString name = QStringLiteral("Crowded");
    ProjectFixtures::Settings settings;
    settings.resolution = 0;
    QVERIFY(ProjectFixtures::writeProject(name, settings));
    SegmentPropertyMapList maps;
    const QString movie = KlzTest::fixturePath("clip_25fps_gop25.mp4");
    for (int index = 0; index < clips; ++index) {
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), float(index * clipSeconds),
                                                   float(clipSeconds), 1, movie));
        maps.back()->setText(QStringLiteral("TrimStart"), QString::number((index % 90) * clipSeconds));
        maps.back()->setText(QStringLiteral("TrimDuration"), QString::number(clipSeconds));
    }
    QVERIFY(ProjectFixtures::writeSegments(name, maps));
    std::unique_ptr<OpenedProject> project = OpenedProject::startAndOpen(name);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);

    // A limit only a little above what is open now: the clips that wake first take the room, the others are left
    // out, and the user hears of it, rather than a thread failing to start for want of a descriptor.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit saved = limit;
    limit.rlim_cur = rlim_t(entriesOf("/proc/self/fd") + 100);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const auto restore = qScopeGuard([saved] { setrlimit(RLIMIT_NOFILE, &saved); });
    AVEngine *engine = controller->engine();
    AVEngine_Seek(engine, 1, 2.0);
    AVEngine_TogglePlay(engine);
    QVERIFY(QTest::qWaitFor([&] { return AVEngine_GetPlaybackTime(engine) > 4.0; }, kWaitMs));
    AVEngine_Pause(engine);
    QVERIFY(QTest::qWaitFor([&] { return !messages.isEmpty(); }, kWaitMs));
    QVERIFY2(messages.first().at(0).toString().startsWith(QStringLiteral("Too many clips play at the same time: \""
                                                                           "clip_25fps_gop25.mp4\" is left out.")),
             qPrintable(messages.first().at(0).toString()));
    QVERIFY(entriesOf("/proc/self/fd") <= int(limit.rlim_cur));
}

KLZ_TEST_MAIN(TestManyVideos)
#include "tst_manyvideos.moc"
