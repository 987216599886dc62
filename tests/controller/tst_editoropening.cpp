// Opening a project into the editor through the controller's loader, with the real controller, engine and files
// (the render draws offscreen, the timeline harness answers): tracks renumbered to their tags, the tips at the end of
// loading, the alerts of projects that cannot be opened, the loader's messages, a controller destroyed while its
// loader runs; then what the engine's load reports lead to: a movie the hardware reader cannot open goes to the
// software decoder and draws, a library movie whose file is gone is fetched and loads, a failed fetch is reported.
#include "app/services/util.h"
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsegment.h"
#include "avframework/segments/avaudiosegment.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/moviesegment.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20000;

// Keeps the order and the repeats of the log, so comparing two indexOf results tells which call
// came first.
QStringList namesOf(const QVariantList &log)
{
    QStringList names;
    for (const QVariant &entry : log)
        names << entry.toMap().value("name").toString();
    return names;
}

// A picture lasting 2 s. The uid lets a test find the segment again after opening, whatever track
// number it then has.
std::unique_ptr<SegmentPropertyMap> picture(float start, int trackId, const QString &uid)
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), start, 2, trackId,
                                           KlzTest::fixturePath(QStringLiteral("still_red.png")));
    map->setText(QStringLiteral("UId"), uid);
    return map;
}

// A movie of 4 s on track 1, with trim and range equal so that it is not stretched. The library id
// is written only when given; it is what lets a movie be fetched when its file is gone.
std::unique_ptr<SegmentPropertyMap> movie(const QString &file, const QString &libraryId = QString())
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 0, 4, 1, file);
    map->setText(QStringLiteral("UId"), QStringLiteral("movie"));
    map->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    if (!libraryId.isEmpty())
        map->setText(QStringLiteral("PHLocalId"), libraryId);
    return map;
}

} // namespace

// initTestCase writes the projects once and the tests share them on disk, while each test opens
// its project in a fresh controller. Qt Test runs cleanup after each test, also after a failed
// one, so no controller lives on into the next test. A slot ending in _data supplies the rows for
// the test of the same name.
class TestEditorOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void tracksAreRenumberedToTheirTagsAndTheTipFollows();
    void anEmptyProjectShowsAMediaExplorerTip_data();
    void anEmptyProjectShowsAMediaExplorerTip();
    void aMissingMediaFileStillOpens();
    void theWaitingIndicatorGoesAsTheLastSegmentLoads_data();
    void theWaitingIndicatorGoesAsTheLastSegmentLoads();
    void projectsThatCannotBeOpenedAlertAndGoBack_data();
    void projectsThatCannotBeOpenedAlertAndGoBack();
    void loaderMessagesReachTheScreens_data();
    void loaderMessagesReachTheScreens();
    void destroyedWhileItsLoaderRuns();
    void aStretchNoEditMakesOpensAtOnceWithinTheSpeeds_data();
    void aStretchNoEditMakesOpensAtOnceWithinTheSpeeds();

    void aHardwareReaderFailureFallsBackToSoftwareDecoding();
    void aLibraryMovieWhoseFileIsGoneIsFetched();
    void aFailedFetchIsReported_data();
    void aFailedFetchIsReported();

private:
    // Makes a new OpenedProject and opens it through the loader. Tests that must set up the
    // harness or connect to the controller before loading begins do these steps themselves.
    bool openProject(const QString &name, QString *error);

    // Declared before the project, so it is destroyed after it: the files are still there while a
    // controller shuts down.
    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_project;
};

void TestEditorOpening::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    QVERIFY(KlzTest::makeFixtureLibrary());
    const ProjectFixtures::Settings settings;

    // Track ids 3, 3, 7 in file order.
    SegmentPropertyMapList renumbered;
    // "a" covers 0 to 2 s and "b" 2 to 4 s on the same track, while "c" starts at 0 on a track of
    // its own. The gap between ids 3 and 7 is what the renumbering has to close.
    renumbered.push_back(picture(0, 3, QStringLiteral("a")));
    renumbered.push_back(picture(2, 3, QStringLiteral("b")));
    renumbered.push_back(picture(0, 7, QStringLiteral("c")));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Renumbered"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Renumbered"), renumbered));

    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Empty"), settings));

    SegmentPropertyMapList missing;
    missing.push_back(picture(0, 1, QStringLiteral("gone")));
    // Replaces the valid picture path set by the helper with one in a directory that does not
    // exist.
    missing.back()->setText(QStringLiteral("File"), m_dir.filePath(QStringLiteral("nowhere/gone.png")));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("MissingMedia"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("MissingMedia"), missing));

    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("NoSegmentsFile"), settings));
    // writeProject always leaves an empty segment list, so the file has to be removed to get a
    // project with properties only.
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(QStringLiteral("NoSegmentsFile"), QString())));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Damaged"), settings));
    QFile damaged(ProjectManager::projectFilePath(QStringLiteral("Damaged"), QString()));
    // Opening for writing empties the file first. The text breaks off inside a tag, so it is not
    // well-formed XML, unlike a valid list that is merely empty.
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("<Project><Segment Type=\"IMAGE\"") > 0);
    // Closing flushes the text to disk before a test reads the file.
    damaged.close();
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Legacy"), settings));
    // With the current segment file removed, only the legacy one below is left for the loader to
    // find.
    QVERIFY(QFile::remove(ProjectManager::projectFilePath(QStringLiteral("Legacy"), QString())));
    QFile legacy(ProjectManager::legacyProjectFilePath(QStringLiteral("Legacy"), QString()));
    // Begins with the signature of a binary property list but has no valid content after it, so
    // recognising the format succeeds at most and the conversion has to fail.
    QVERIFY(legacy.open(QIODevice::WriteOnly) && legacy.write("bplist00 this is no property list") > 0);
    legacy.close();

    SegmentPropertyMapList many;
    // The pictures start 1 s apart and last 2 s each, so neighbours overlap: p0 covers 0 to 2 s
    // and p1 covers 1 to 3 s. What matters is the number of them, which keeps the loader busy for
    // a while.
    for (int index = 0; index < 200; ++index)
        many.push_back(picture(float(index), 1, QStringLiteral("p%1").arg(index)));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Many"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Many"), many));

    SegmentPropertyMapList movies;
    movies.push_back(movie(KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Movie"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Movie"), movies));

    SegmentPropertyMapList library;
    // The stored path leads nowhere, but the library id names a video that the fixture library can
    // supply.
    library.push_back(movie(m_dir.filePath(QStringLiteral("moved-away/clip.mp4")), QStringLiteral("Videos/clip.mp4")));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Library"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Library"), library));

    SegmentPropertyMapList vanished;
    // Here both ways fail: the file is missing, and the library has no video of that id.
    vanished.push_back(
        movie(m_dir.filePath(QStringLiteral("moved-away/other.mp4")), QStringLiteral("Videos/deleted.mp4")));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Vanished"), settings));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Vanished"), vanished));
}

void TestEditorOpening::cleanup()
{
    m_project.reset();
}

bool TestEditorOpening::openProject(const QString &name, QString *error)
{
    m_project = std::make_unique<OpenedProject>();
    // The project is already held by the member, so after a failure its log can still be read and
    // cleanup still destroys it.
    return m_project->start(name, error) && m_project->openWithLoader(error, kWaitMs);
}

void TestEditorOpening::tracksAreRenumberedToTheirTagsAndTheTipFollows()
{
    QString error;
    QVERIFY2(openProject(QStringLiteral("Renumbered"), &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();

    // Two tracks in order of first appearance, tagged 1 and 2, then the trailing empty track tagged 3.
    const QList<QObject *> tracks = m_project->tracks();
    QCOMPARE(tracks.size(), 3);
    QList<int> tags;
    QList<int> counts;
    for (QObject *track : tracks) {
        tags << track->property("tag").toInt();
        counts << track->property("segmentViews").toList().size();
    }
    QCOMPARE(tags, (QList<int>{1, 2, 3}));
    QCOMPARE(counts, (QList<int>{2, 1, 0}));
    // The stored ids 3 and 7 have become 1 and 2, equal to the tags of the tracks that show the
    // segments.
    QCOMPARE(manager->segmentAt(manager->indexOfSegmentWithUId("a"))->trackId(), 1);
    QCOMPARE(manager->segmentAt(manager->indexOfSegmentWithUId("b"))->trackId(), 1);
    QCOMPARE(manager->segmentAt(manager->indexOfSegmentWithUId("c"))->trackId(), 2);
    // Every segment has its engine object; opening changed nothing that needs saving.
    for (int index = 0; index < manager->segmentCount(); ++index) {
        // The cast gives both sides of QCOMPARE the same type, which it requires.
        QCOMPARE(manager->segmentAt(index)->state(), int(Segment::StateLoaded));
        QVERIFY(controller->composition()->findSegment(manager->segmentAt(index)->serial()));
    }
    QVERIFY(!manager->isModified());
    // Drawn in the list's order, whatever order their loading began in.
    QList<int> order;
    for (AVLayerSegment *layer : controller->composition()->copyVisualSegments())
        order << layer->id();
    QList<int> expected;
    for (int index = 0; index < manager->segmentCount(); ++index)
        expected << manager->segmentAt(index)->serial();
    QCOMPARE(order, expected);

    // Loading ended: the indicator hidden, the ruler told the duration, and a second later the operation tip on the
    // first segment's view (the second tip when the first is switched off).
    const QStringList names = namesOf(m_project->log());
    const int hidden = names.indexOf(QStringLiteral("hideWaitingHUD"));
    QVERIFY(hidden >= 0);
    // The search starts at the hide call, so ruler updates made earlier during loading do not
    // count. If there is none afterwards, indexOf gives -1 and the check fails.
    QVERIFY(names.indexOf(QStringLiteral("rulerAreaScrollView_updateRulerByScale"), hidden) > hidden);
    // Opening has waited only a fraction of a second since the indicator went, less than the delay
    // of the tip, so a tip in the log at this point would have come too early.
    QVERIFY(!names.contains(QStringLiteral("showTip")));
    QVERIFY(QTest::qWaitFor([this] { return m_project->callsOf(QStringLiteral("showTip")).size() == 2; },
                            3000));
    const QList<QVariantList> tips = m_project->callsOf(QStringLiteral("showTip"));
    QCOMPARE(tips.at(0), (QVariantList{1, QStringLiteral("segment-a"), 500}));
    QCOMPARE(tips.at(1), (QVariantList{2, QStringLiteral("segment-a"), 500}));
}

void TestEditorOpening::anEmptyProjectShowsAMediaExplorerTip_data()
{
    QTest::addColumn<bool>("mediaAreaVisible");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("viewRequest");
    // Each row gives the tip number expected and the request by which the controller asks for the
    // view that the tip points at.
    QTest::newRow("media area shown") << true << 5 << "getMediaAreaView";
    QTest::newRow("media area hidden") << false << 4 << "getMediaAreaSplitterView";
}

void TestEditorOpening::anEmptyProjectShowsAMediaExplorerTip()
{
    QFETCH(bool, mediaAreaVisible);
    QFETCH(int, tip);
    QFETCH(QString, viewRequest);
    m_project = std::make_unique<OpenedProject>();
    // Set between construction and start, so the harness gives the right answer from the
    // controller's first request on. openProject() leaves no room for this.
    m_project->harness()->setProperty("mediaAreaVisible", mediaAreaVisible);
    QString error;
    QVERIFY2(m_project->start(QStringLiteral("Empty"), &error), qPrintable(error));
    QVERIFY2(m_project->openWithLoader(&error, kWaitMs), qPrintable(error));
    const QList<QObject *> tracks = m_project->tracks();
    QCOMPARE(tracks.size(), 1);
    QCOMPARE(tracks.at(0)->property("tag").toInt(), 1);
    // A tablet keeps its media area at hand: it gets no activation tip.
    const bool shown = mediaAreaVisible || !Util::deviceIsPad();
    const QVariantList log = m_project->log();
    // Only a hidden media area on a tablet makes shown false; then neither the request for the
    // view nor a tip is expected.
    QCOMPARE(namesOf(log).contains(viewRequest), shown);
    const QList<QVariantList> tips = m_project->callsOf(QStringLiteral("showTip"));
    QCOMPARE(tips.size(), shown ? 1 : 0);
    if (shown)
        QCOMPARE(tips.at(0).at(0).toInt(), tip);
    // No operation tip follows.
    QTest::qWait(1300);
    // The wait is longer than the one-second delay of the operation tip, so a tip still pending
    // would have raised the count by now.
    QCOMPARE(m_project->callsOf(QStringLiteral("showTip")).size(), shown ? 1 : 0);
}

void TestEditorOpening::aMissingMediaFileStillOpens()
{
    QString error;
    // Opening succeeds because a segment with a load error counts as finished and does not hold up
    // the wait.
    QVERIFY2(openProject(QStringLiteral("MissingMedia"), &error), qPrintable(error));
    ProjectManager *manager = m_project->controller()->projectManager();
    QCOMPARE(manager->segmentCount(), 1);
    // Its track, handle and view are there; the failure is the segment's own.
    QVERIFY(manager->segmentAt(0)->error() != Segment::NoLoadError);
    QCOMPARE(m_project->handles().size(), 1);
    QVERIFY(!namesOf(m_project->log()).contains(QStringLiteral("openProjectFailed")));
}

void TestEditorOpening::theWaitingIndicatorGoesAsTheLastSegmentLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("segments");
    // The number of segments tells the test when the list is complete, so that a half-built
    // timeline is not taken for a loaded one.
    QTest::newRow("pictures") << "Many" << 200;
    QTest::newRow("a movie, loaded by its two engine reports") << "Movie" << 1;
}

void TestEditorOpening::theWaitingIndicatorGoesAsTheLastSegmentLoads()
{
    QFETCH(QString, name);
    QFETCH(int, segments);
    m_project = std::make_unique<OpenedProject>();
    QString error;
    // Starting and opening are separate here so that the timer and the connection below are in
    // place before loading begins.
    QVERIFY2(m_project->start(name, &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    // When every segment has finished loading, as this thread sees it, looked at every few milliseconds; and when the
    // indicator goes.
    QElapsedTimer clock;
    qint64 loadedAt = -1;
    qint64 hiddenAt = -1;
    const auto allLoaded = [manager, segments] {
        // Before the timeline is built the list is empty, and a loop over nothing would report
        // everything as loaded.
        if (manager->segmentCount() < segments)
            return false;
        for (int index = 0; index < manager->segmentCount(); ++index) {
            const Segment *segment = manager->segmentAt(index);
            if (!segment->isLoaded() && segment->error() == Segment::NoLoadError)
                return false;
        }
        return true;
    };
    QTimer look;
    // The interval bounds how late the end of loading is noticed, which is small beside the 500 ms
    // limit used at the end.
    look.setInterval(2);
    connect(&look, &QTimer::timeout, this, [&] {
        if (loadedAt < 0 && allLoaded())
            loadedAt = clock.elapsed();
    });
    connect(controller, &QuickMainController::hideWaitingHUD, this, [&] {
        hiddenAt = clock.elapsed();
        // The indicator can go before the timer has fired again. Both times are then taken as
        // equal, giving a difference of 0.
        if (loadedAt < 0)
            loadedAt = hiddenAt;
    });
    clock.start();
    look.start();
    QVERIFY2(m_project->openWithLoader(&error, kWaitMs), qPrintable(error));
    // A value of -1 would mean that the signal was never seen. The limit below is half the
    // loader's checking period: hiding 10 ms after the last load passes, while waiting for a check
    // 800 ms later fails.
    QVERIFY(hiddenAt >= 0);
    // Not at the loader's next once-a-second check: as the last report comes.
    QVERIFY2(hiddenAt - loadedAt < 500, qPrintable(QStringLiteral("%1 ms after").arg(hiddenAt - loadedAt)));
}

void TestEditorOpening::projectsThatCannotBeOpenedAlertAndGoBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("no segments file") << "NoSegmentsFile" << "Open Project Failed"
                                      << "Current movie project is damaged.";
    QTest::newRow("damaged XML") << "Damaged" << "Open Project Failed" << "Current movie project is damaged.";
    // The converter's own text, whatever it says.
    QTest::newRow("legacy project that cannot be converted") << "Legacy" << "Convert Project Failed" << QString();
}

void TestEditorOpening::projectsThatCannotBeOpenedAlertAndGoBack()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, message);
    m_project = std::make_unique<OpenedProject>();
    QString error;
    QVERIFY2(m_project->start(name, &error), qPrintable(error));
    QSignalSpy failed(m_project->controller(), &QuickMainController::openProjectFailed);
    // openWithLoader waits only for the indicator to go, which happens on failure too, so it may
    // well return true here. In that case the failure must already have been signalled.
    QVERIFY(!m_project->openWithLoader(&error, kWaitMs) || failed.count() == 1);
    QCOMPARE(failed.count(), 1);
    const QList<QVariantList> alerts = m_project->callsOf(QStringLiteral("showAlertMessage"));
    QCOMPARE(alerts.size(), 1);
    // The alert's arguments are the text first and the title second.
    QCOMPARE(alerts.at(0).at(1).toString(), title);
    // An empty expected message stands for a text the test does not fix; it only has to be there.
    if (message.isEmpty())
        QVERIFY(!alerts.at(0).at(0).toString().isEmpty());
    else
        QCOMPARE(alerts.at(0).at(0).toString(), message);
    const QStringList names = namesOf(m_project->log());
    // The order is alert, indicator hidden, then openProjectFailed. A call that never came has
    // index -1 and fails the comparison as well.
    QVERIFY(names.indexOf(QStringLiteral("hideWaitingHUD")) > names.indexOf(QStringLiteral("showAlertMessage")));
    QVERIFY(names.indexOf(QStringLiteral("openProjectFailed")) > names.indexOf(QStringLiteral("hideWaitingHUD")));
    // Neither segments nor tracks are left over from the attempt.
    QCOMPARE(m_project->controller()->projectManager()->segmentCount(), 0);
    QVERIFY(m_project->tracks().isEmpty());
}

void TestEditorOpening::loaderMessagesReachTheScreens_data()
{
    QTest::addColumn<int>("message");
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("args");
    // The point carries the progress as done and total, so (3, 10) appears as "3/10".
    QTest::newRow("progress") << 2 << QVariant(QPoint(3, 10)) << "showWaitingHUD"
                              << QVariantList{
                                     "<html>Opening...<br><font color=\"gray\"><i>3/10</i></font></html>"};
    // Without a text from the converter the alert falls back to a general one that includes the
    // message code, here 14.
    QTest::newRow("conversion failed without a text")
        << 14 << QVariant(QString()) << "showAlertMessage"
        << QVariantList{"Open project error occurs (14)", "Convert Project Failed"};
    QTest::newRow("conversion failed with the converter's text")
        << 14 << QVariant(QStringLiteral("Bad list")) << "showAlertMessage"
        << QVariantList{"Bad list", "Convert Project Failed"};
    QTest::newRow("unreadable") << 15 << QVariant() << "showAlertMessage"
                                << QVariantList{"Current movie project is damaged.", "Open Project Failed"};
}

void TestEditorOpening::loaderMessagesReachTheScreens()
{
    QFETCH(int, message);
    QFETCH(QVariant, data);
    QFETCH(QString, signal);
    QFETCH(QVariantList, args);
    m_project = std::make_unique<OpenedProject>();
    QString error;
    QVERIFY2(m_project->start(QStringLiteral("Empty"), &error), qPrintable(error));
    // The slot is called directly, and the project is only started, not opened, so no loader of
    // its own adds further calls to the log.
    m_project->controller()->onProjectLoaderMessage(nullptr, message, data);
    const QList<QVariantList> calls = m_project->callsOf(signal);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0), args);
}

void TestEditorOpening::destroyedWhileItsLoaderRuns()
{
    // The loader still reads, builds or waits for the 200 pictures when the editor goes: nothing is left running
    // on a project manager that is gone, and nothing waits for ever.
    for (int delayMs : {0, 50, 400}) {
        m_project = std::make_unique<OpenedProject>();
        QString error;
        QVERIFY2(m_project->start(QStringLiteral("Many"), &error), qPrintable(error));
        // openProject returns without waiting for the end of loading, unlike openWithLoader, so
        // the delay below decides how far the loader gets before the controller is destroyed.
        m_project->controller()->openProject();
        QTest::qWait(delayMs);
        QElapsedTimer clock;
        // Started after the delay, so only the destruction is timed. The limit is generous: it is
        // there to catch a shutdown that hangs, not a slow one.
        clock.start();
        m_project.reset();
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }
    // Whatever the loaders had queued for their editors is dropped with them.
    QTest::qWait(200);
}

void TestEditorOpening::aStretchNoEditMakesOpensAtOnceWithinTheSpeeds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    // The range is kept as text so that the exact notation, such as "1e6", reaches the project
    // file without being formatted again.
    QTest::addColumn<QString>("range");
    QTest::newRow("a movie a million seconds long over 4 s of media")
        << "MOVIE" << "clip_25fps_gop25.mp4" << "1000000";
    QTest::newRow("a song a million seconds long over 4 s of media")
        << "MUSIC" << "tone_440_660_44100_stereo.wav" << "1e6";
    QTest::newRow("a song squeezed to a microsecond") << "MUSIC" << "tone_440_660_44100_stereo.wav" << "0.000001";
    QTest::newRow("a song of a negative length") << "MUSIC" << "tone_440_660_44100_stereo.wav" << "-50";
}

void TestEditorOpening::aStretchNoEditMakesOpensAtOnceWithinTheSpeeds()
{
    // A project from elsewhere whose clip stretches 4 s of media over a range no trim or speed change gives: it
    // opens at once, the clip as long as its media, and the engine's sound within the speeds.
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(QString, range);
    // Each row gets a project directory of its own, named after the row.
    const QString name = QStringLiteral("Stretched ") + QTest::currentDataTag();
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(type, 0, 4, 1, KlzTest::fixturePath(file)));
    // Overrides the 4 s written by the helper, while the trim stays at 4 s; the two together make
    // the extreme stretch.
    maps.back()->setText(QStringLiteral("RangeDuration"), range);
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(name, maps));

    // A peak never falls, so the difference taken later is the growth above the highest level
    // reached before opening. It would show buffers sized after the stored range rather than after
    // the media.
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    QElapsedTimer opening;
    opening.start();
    QString error;
    QVERIFY2(openProject(name, &error), qPrintable(error));
    QVERIFY(m_project->settle(kWaitMs));
    const qint64 elapsed = opening.elapsed();
    QVERIFY2(elapsed < 10000, qPrintable(QString("opened in %1 ms").arg(elapsed)));
    const qint64 grown = KlzTest::peakResidentMegabytes() - peakBefore;
    QVERIFY2(grown < 200, qPrintable(QString("peak memory grew by %1 MB").arg(grown)));

    QuickMainController *controller = m_project->controller();
    AVComposition *composition = AVEngine_GetComposition(controller->engine());
    const Segment *segment = controller->projectManager()->segmentAt(0);
    // The range was reset to the length of the trim, whichever of the extreme values was stored.
    QCOMPARE(segment->duration(), 4.0f);
    // A movie has two engine objects, the picture under serial() and the sound under avId2(). A
    // song has only the one under serial().
    const int soundId = type == QLatin1String("MOVIE") ? segment->avId2() : segment->serial();
    auto *sound = dynamic_cast<AVAudioSegment *>(composition->findSegment(soundId));
    QVERIFY(sound);
    // Taken literally, 4 s of media over 1000000 s would be a speed of 0.000004, and over 0.000001
    // s one of 4000000. Both lie far outside the range from 0.25 to 4.
    QVERIFY2(sound->speedRatio() >= 0.25 && sound->speedRatio() <= 4, qPrintable(QString::number(sound->speedRatio())));
    QCOMPARE(sound->rangeDuration(), 4.0);

    // The map holds the range of the trim, for the next save.
    QCOMPARE(segment->properties()->text(QStringLiteral("RangeDuration")).toFloat(), 4.0f);
}

void TestEditorOpening::aHardwareReaderFailureFallsBackToSoftwareDecoding()
{
    QString error;
    QVERIFY2(openProject(QStringLiteral("Movie"), &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    Segment *segment = m_project->segmentOfType(QStringLiteral("MOVIE"));
    const int serial = segment->serial();
    AVSegment *hardware = controller->composition()->findSegment(serial);
    AVSegment *sound = controller->composition()->findSegment(segment->avId2());
    // The fallback can only be observed if the movie began with the hardware reader, so this is
    // checked first.
    QVERIFY(hardware && hardware->isHardwareVideo());

    // A "not available" report is no decoder failure: the object stays.
    controller->onAVSegmentLoadStatusUpdated(serial, -2, 0, 1);
    // Comparing the pointers shows that the object was kept, not replaced by an equal one.
    QCOMPARE(controller->composition()->findSegment(serial), hardware);

    // The platform reader cannot decode it: the same id, now decoded in software, with its placement pushed; the
    // sound part is untouched.
    controller->onAVSegmentLoadStatusUpdated(serial, -3, 0, 1);
    // Looked up again by id, because the report replaces the object and the earlier hardware
    // pointer must not be used any more.
    AVSegment *software = controller->composition()->findSegment(serial);
    QVERIFY(software);
    QVERIFY(software->isVideo() && !software->isHardwareVideo());
    QCOMPARE(controller->composition()->findSegment(segment->avId2()), sound);
    // The new object starts loading on its own, so the test waits for status 0 with loading ended,
    // asking for the object by id on each poll.
    QVERIFY(QTest::qWaitFor([controller, serial] {
        AVSegment *object = controller->composition()->findSegment(serial);
        return object && object->loadStatus() == 0 && !object->isLoading();
    }, kWaitMs));
    QCOMPARE(software->rangeDuration(), 4.0);

    // And it draws: the composition captures its frame at 1 s.
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QImage frame;
    // A capture gives a null image as long as no frame is ready, so it is repeated until one
    // arrives or the time is up.
    QVERIFY(QTest::qWaitFor([&] {
        frame = controller->getSegmentImage(m_project->handles().at(0));
        return !frame.isNull();
    }, kWaitMs));
    QCOMPARE(frame.size(), QSize(160, 90));
}

void TestEditorOpening::aLibraryMovieWhoseFileIsGoneIsFetched()
{
    QString error;
    QVERIFY2(openProject(QStringLiteral("Library"), &error), qPrintable(error));
    QuickMainController *controller = m_project->controller();
    // The cast is needed for filePath(), which is read below through MovieSegment.
    auto *segment = dynamic_cast<MovieSegment *>(m_project->segmentOfType(QStringLiteral("MOVIE")));
    QVERIFY(segment);
    // The library gave the file: the segment names it now, loaded, and the project is to be saved.
    QVERIFY(QTest::qWaitFor([segment] { return segment->state() == Segment::StateLoaded; }, kWaitMs));
    QCOMPARE(segment->error(), Segment::NoLoadError);
    // The stored path also ended in "clip.mp4", so the name alone would not prove the fetch. That
    // the file exists is what tells the library's copy from the missing one.
    QVERIFY(QFileInfo(segment->filePath()).isFile());
    QCOMPARE(QFileInfo(segment->filePath()).fileName(), QStringLiteral("clip.mp4"));
    // Unlike a plain opening, which leaves the flag clear, the new path has to be saved.
    QVERIFY(controller->projectManager()->isModified());
    // Both the picture and the sound have to be loaded from the fetched file, not just the one
    // that was reported first.
    for (int id : {segment->serial(), segment->avId2()}) {
        AVSegment *object = controller->composition()->findSegment(id);
        QVERIFY(object);
        QCOMPARE(object->loadStatus(), 0);
    }
    QVERIFY(m_project->callsOf(QStringLiteral("showTextMessage")).isEmpty());
    // A completion for an engine id no segment has changes nothing.
    m_project->clearLog();
    controller->onFetchVideoAssetPathComplete(QStringLiteral("/tmp/x.mp4"), QStringLiteral("Videos/clip.mp4"), 99999,
                                              -4);
    QVERIFY(m_project->log().isEmpty());
}

void TestEditorOpening::aFailedFetchIsReported_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    // The library has no such video any more: the fetcher's own failure.
    QTest::newRow("the library has no such video") << 0 << "Open file failed";
    // A nonzero code becomes part of the message, here "code=-3".
    QTest::newRow("the library cannot make it available") << -3 << "Download file from iCloud failed (code=-3)";
}

void TestEditorOpening::aFailedFetchIsReported()
{
    QFETCH(int, error);
    QFETCH(QString, message);
    QString failure;
    // The fetch of "Videos/deleted.mp4" fails on its own; the other code is handed to the slot as the fetcher
    // would report it.
    QVERIFY2(openProject(QStringLiteral("Vanished"), &failure), qPrintable(failure));
    auto *segment = dynamic_cast<MovieSegment *>(m_project->segmentOfType(QStringLiteral("MOVIE")));
    // The project's own failed fetch has already logged a message. Clearing it first leaves just
    // the one caused by this call, so the count of 1 below holds for both rows.
    if (error != 0) {
        m_project->clearLog();
        // The serial number is what connects the report to the segment; the empty path goes with a
        // fetch that produced no file.
        m_project->controller()->onFetchVideoAssetPathComplete(QString(), QStringLiteral("Videos/deleted.mp4"),
                                                               segment->serial(), error);
    }
    const QList<QVariantList> messages = m_project->callsOf(QStringLiteral("showTextMessage"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), message);
    // The segment took the failure: it shows as failed, and the project opened all the same.
    QVERIFY(segment->error() != Segment::NoLoadError);
    QVERIFY(!namesOf(m_project->log()).contains(QStringLiteral("openProjectFailed")));
}

KLZ_TEST_MAIN(TestEditorOpening)
#include "tst_editoropening.moc"
