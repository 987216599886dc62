// Segments in the editor with the real controller, engine and loading pool (the render draws offscreen, the timeline
// harness answers): the engine objects of every kind with the full push, loading indicators, renumbered tracks and
// inert entries; the state-1 work on the GUI thread; the in-place reload; the play head on a new segment; reports
// for segments that have left; the disposal; the project duration; waveforms and the thumbnails cache; the
// listener's answers; the quiet end of loading of a split's half and the check of a sound-only insertion.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/segments/avtextsegment.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/plotdata.h"
#include "project/segments/textsegment.h"
#include "project/segments/videothumbnails.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kWaitMs = 10000;

AVSegment *engineObject(QuickMainController *controller, int id)
{
    AVComposition *composition = controller->composition();
    return composition && id != 0 ? composition->findSegment(id) : nullptr;
}

QList<int> drawingOrder(QuickMainController *controller)
{
    QList<int> ids;
    for (AVLayerSegment *layer : controller->composition()->copyVisualSegments())
        ids << layer->id();
    return ids;
}

// The names of the logged requests and commands whose first argument is that object name, in order.
QStringList commandsFor(const QVariantList &log, const QString &objectName)
{
    QStringList names;
    for (const QVariant &entry : log) {
        const QVariantMap call = entry.toMap();
        const QVariantList args = call.value("args").toList();
        if (!args.isEmpty() && args.first().toString() == objectName)
            names << call.value("name").toString();
    }
    return names;
}

// Sleeps until `done` holds without processing a single event: what a loading thread reports stays queued.
template <typename Condition>
bool waitWithoutEvents(Condition done, int timeoutMs = kWaitMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}

// The engine ids of the videos that said their thumbnails begin, as the controller's GUI thread receives the reports
// (they are emitted on the engine's threads).
struct ThumbnailReports {
    explicit ThumbnailReports(QuickMainController *controller)
    {
        QObject::connect(
            controller, &QuickMainController::avsegmentLoadStatusUpdated, &receiver,
            [this](int segId, int, int thumbnails, int) {
                if (thumbnails == 1)
                    ids.insert(segId);
            },
            Qt::QueuedConnection);
    }
    QObject receiver;
    QSet<int> ids;
};

} // namespace

class TestSegmentLife : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyKindGetsItsEngineObjectsWithTheFullPush();
    void loadingIndicatorsAppearAndGoOnRenumberedTracks();
    void unknownTypesStayInertAndAreWrittenBack();
    void waveformsArrive();
    void listenerAnswers();
    void stateOneWorkWaitsForTheGuiThread();
    void aReloadOnTheGuiThreadLeavesOneEngineObject();
    void aNewSegmentPutsThePlayHeadJustInsideItsStart();
    void aQuietNewSegmentLeavesThePlayHeadOnce();
    void aSoundOnlyInsertionIsCheckedForSound_data();
    void aSoundOnlyInsertionIsCheckedForSound();
    void aReportForADisposedSegmentChangesNothing();
    void disposalRemovesEngineObjectsAndDetachesHandles();
    void projectDurationGrowsOnTheGuiThreadOnly();
    void movieThumbnailsReachTheCacheAndTheDisk();

private:

    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_kinds; // every kind, opened once
};

void TestSegmentLife::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Kinds"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps = ProjectFixtures::everyKind();
    maps.at(0)->setText(QStringLiteral("UserVolume"), QStringLiteral("0.5"));
    maps.at(1)->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.25"));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("HOLOGRAM"), 0, 9, 1));
    maps.back()->setText(QStringLiteral("UId"), QStringLiteral("4f4e2b6e-0000-4000-8000-00000000beef"));
    maps.back()->setText(QStringLiteral("Beam"), QStringLiteral("{0.5,0.5}"));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Kinds"), maps));
    m_kinds = OpenedProject::startAndOpen(QStringLiteral("Kinds"));
    QVERIFY(m_kinds);
}

void TestSegmentLife::cleanupTestCase()
{
    m_kinds.reset();
}

void TestSegmentLife::everyKindGetsItsEngineObjectsWithTheFullPush()
{
    QuickMainController *controller = m_kinds->controller();
    ProjectManager *manager = controller->projectManager();
    QCOMPARE(manager->segmentCount(), 6);
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        QCOMPARE(segment->state(), int(Segment::StateLoaded));
        QCOMPARE(segment->error(), int(Segment::NoLoadError));
        AVSegment *object = engineObject(controller, segment->serial());
        QVERIFY2(object, qPrintable(segment->type()));
        // The engine reads its media on its own threads, apart from the segment's loading.
        QTRY_COMPARE_WITH_TIMEOUT(object->loadStatus(), 0, kWaitMs);
        QCOMPARE(object->rangeStart(), double(segment->rangeStart()));
        QCOMPARE(object->rangeDuration(), double(segment->duration()));
        QCOMPARE(object->isVisual(), segment->isLayer());
        if (segment->type() == QLatin1String("MOVIE")) {
            // The movie's sound: a second object with the same place and trim.
            auto *sound = dynamic_cast<AVAudioSegment *>(engineObject(controller, segment->avId2()));
            QVERIFY(sound);
            QCOMPARE(sound->rangeStart(), object->rangeStart());
            QCOMPARE(sound->rangeDuration(), object->rangeDuration());
            QCOMPARE(sound->trimDuration(), 4.0);
            QCOMPARE(sound->volume(), 0.5f);
        } else {
            QCOMPARE(segment->avId2(), 0);
        }
    }
    // The full push reached them.
    auto *picture = dynamic_cast<AVLayerSegment *>(engineObject(controller, m_kinds->segmentOfType("IMAGE")->serial()));
    QCOMPARE(picture->transparency(), 0.25f);
    auto *title = dynamic_cast<AVTextSegment *>(engineObject(controller, m_kinds->segmentOfType("TEXT")->serial()));
    QCOMPARE(QString::fromStdString(title->text()), QStringLiteral("Hello"));
    // Four pictures drawn in the project's order; nothing of the unknown entry.
    QCOMPARE(drawingOrder(controller).size(), 4);
}

void TestSegmentLife::loadingIndicatorsAppearAndGoOnRenumberedTracks()
{
    const QList<QObject *> tracks = m_kinds->tracks();
    // Six tracks in the order of their first ids, tagged 1 to 6, and the trailing empty track 7.
    QCOMPARE(tracks.size(), 7);
    ProjectManager *manager = m_kinds->controller()->projectManager();
    for (int index = 0; index < tracks.size(); ++index) {
        QObject *track = tracks.at(index);
        QCOMPARE(track->property("tag").toInt(), index + 1);
        const QVariantList views = track->property("segmentViews").toList();
        QCOMPARE(views.size(), index < 6 ? 1 : 0);
        if (views.isEmpty())
            continue;
        QObject *view = views.first().value<QObject *>();
        auto *handle = view->property("segment").value<QuickSegment *>();
        QCOMPARE(handle->trackId(), index + 1);
        QCOMPARE(track->property("type").toString(), handle->type());
        QCOMPARE(manager->itemForSegment(handle->segment()), view);
        QVERIFY(!view->property("loading").toBool());
        QVERIFY(view->property("observed").toBool());
        // Shown while it loaded, then gone.
        const QStringList commands = commandsFor(m_kinds->log(), view->objectName());
        const int shown = commands.indexOf(QStringLiteral("segmentView_showLoadingIndicator"));
        QVERIFY2(shown >= 0, qPrintable(handle->type() + commands.join(' ')));
        QVERIFY(commands.lastIndexOf(QStringLiteral("segmentView_hideLoadingIndicator"))
                > commands.lastIndexOf(QStringLiteral("segmentView_showLoadingIndicator")));
    }
    // Segments read from the project move no play head.
    for (const QVariant &entry : m_kinds->log())
        QVERIFY(entry.toMap().value("name").toString() != QLatin1String("adjustEditingControlStates"));
}

void TestSegmentLife::unknownTypesStayInertAndAreWrittenBack()
{
    ProjectManager *manager = m_kinds->controller()->projectManager();
    QCOMPARE(manager->inertSegmentCount(), 1);
    QCOMPARE(manager->inertSegmentAt(0)->text(QStringLiteral("Beam")), QStringLiteral("{0.5,0.5}"));
    QCOMPARE(manager->saveSegments(QStringLiteral("Kinds"), QString()), 0);
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Kinds"), QString()), 0);
    QCOMPARE(int(maps.size()), 7);
    QVERIFY(*maps.back() == *manager->inertSegmentAt(0));
    QCOMPARE(maps.back()->text(QStringLiteral("TrackId")), QStringLiteral("1"));
}

void TestSegmentLife::waveformsArrive()
{
    auto *music = static_cast<MusicSegment *>(m_kinds->segmentOfType("MUSIC"));
    QVERIFY(QTest::qWaitFor([music] { return music->plotData() && music->plotData()->isGenerated(); }, kWaitMs));
    // About 3 s at 96 values a second.
    QVERIFY2(music->plotData()->desiredCount() >= 288 && music->plotData()->desiredCount() <= 300,
             qPrintable(QString::number(music->plotData()->desiredCount())));
    // The view was laid out again once the values were there.
    QObject *view = m_kinds->controller()->projectManager()->itemForSegment(music);
    QVERIFY(QTest::qWaitFor(
        [this, view] {
            const QStringList commands = commandsFor(m_kinds->log(), view->objectName());
            return commands.lastIndexOf("segmentView_updateSegmentWithScale")
                   > commands.indexOf("segmentView_hideLoadingIndicator");
        },
        kWaitMs));
}

void TestSegmentLife::listenerAnswers()
{
    QuickMainController *controller = m_kinds->controller();
    Segment *movie = m_kinds->segmentOfType("MOVIE");
    Segment *music = m_kinds->segmentOfType("MUSIC");
    Segment *picture = m_kinds->segmentOfType("IMAGE");
    QCOMPARE(controller->loadErrorText(), QStringLiteral("Load Error"));
    QCOMPARE(controller->fileNotFoundText(), QStringLiteral("File Not Found"));
    QCOMPARE(controller->errorLabelBackgroundColor(), 0xffffff00u);
    QCOMPARE(controller->coverLabelLightColor(), 0xffe6e6e6u);
    QCOMPARE(controller->coverLabelShadowOffset(), 0.5f);
    QCOMPARE(controller->musicPlaceholderText(), QStringLiteral("<Music>"));
    QCOMPARE(controller->noTextPlaceholderText(), QStringLiteral("<No text>"));
    QCOMPARE(controller->projectDirectory(), ProjectManager::projectDirectory(QStringLiteral("Kinds"), QString()));
    QCOMPARE(controller->plotValueCount(music, 10.0f), 960.0f);
    QCOMPARE(controller->plotValueCount(music, 30.0f), 2880.0f);

    QCOMPARE(controller->engineVideoSize(movie), QSizeF(160, 90));
    QCOMPARE(controller->engineVideoSize(picture), QSizeF(-1, -1));
    QVERIFY(qAbs(controller->engineVideoDuration(movie) - 4.0f) < 0.05f);
    QVERIFY(qAbs(controller->engineSoundDuration(movie) - 4.0f) < 0.1f);
    QVERIFY(qAbs(controller->engineSoundDuration(music) - 3.0f) < 0.1f);
    QCOMPARE(controller->engineSoundDuration(picture), 0.0f);
    QCOMPARE(controller->engineSoundTitle(music), QStringLiteral("Klipzar Test Tone"));
    QCOMPARE(controller->engineSoundArtist(music), QStringLiteral("Korvane Fixtures"));
    QCOMPARE(controller->engineVideoThumbnailCount(picture), 0);
    QVERIFY(!controller->engineVideoThumbnail(picture, 0));
    QVERIFY(!controller->cachedVideoThumbnails(picture));
    // A picture handed over for another kind is not lost: it is freed.
    controller->storeVideoThumbnail(picture, 0, new QPixmap(4, 4));
}

void TestSegmentLife::stateOneWorkWaitsForTheGuiThread()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Queued"), ProjectFixtures::Settings()));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Queued"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    // A title reports states 1 and 4 from its loading task at once.
    auto *title = new TextSegment(QStringLiteral("Queued"), controller, nullptr, 1.0f, 2.0f);
    controller->projectManager()->insertSegment(title, nullptr);
    QVERIFY(waitWithoutEvents([title] { return title->state() == Segment::StateLoaded; }));
    // The loading thread made no engine object: that is the GUI thread's work, still queued.
    QVERIFY(!engineObject(controller, title->serial()));
    QVERIFY(QTest::qWaitFor([&] { return engineObject(controller, title->serial()) != nullptr; }, kWaitMs));
    auto *object = dynamic_cast<AVTextSegment *>(engineObject(controller, title->serial()));
    QCOMPARE(QString::fromStdString(object->text()), QStringLiteral("Queued"));
    QCOMPARE(object->rangeStart(), 1.0);
}

void TestSegmentLife::aReloadOnTheGuiThreadLeavesOneEngineObject()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Reload"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 1, KlzTest::fixturePath("still_red.png")));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Reload"), maps));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Reload"));
    QVERIFY(project);
    auto *picture = static_cast<ImageSegment *>(project->segmentOfType("IMAGE"));
    const AVSegment *before = engineObject(project->controller(), picture->serial());
    QVERIFY(before);
    // The file is replaced on the GUI thread: state 1 comes on this thread, and the old object goes first.
    picture->reload(KlzTest::fixturePath(QStringLiteral("still_green.jpg")));
    QVERIFY(project->settle());
    QCOMPARE(drawingOrder(project->controller()), QList<int>{picture->serial()});
    QVERIFY(engineObject(project->controller(), picture->serial()) != before);
}

void TestSegmentLife::aNewSegmentPutsThePlayHeadJustInsideItsStart()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("NewOne"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 8, 5, KlzTest::fixturePath("still_red.png")));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("NewOne"), maps));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("NewOne"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const int picture = project->segmentOfType("IMAGE")->serial();

    QSignalSpy adjusted(controller, &QuickMainController::adjustEditingControlStates);
    // A new title on a track above the picture's: the list puts it first, the engine by id would put it last.
    auto *title = new TextSegment(QStringLiteral("On top"), controller, nullptr, 3.0f, 2.0f);
    project->insert(title);
    QVERIFY(adjusted.wait(kWaitMs));
    QCOMPARE(adjusted.size(), 1);
    QCOMPARE(adjusted.at(0).at(0).toFloat(), 3.01f);
    const float playHead = AVEngine_GetPlaybackTime(controller->engine());
    QVERIFY2(qAbs(playHead - 3.01f) < 1e-4f, qPrintable(QString::number(playHead)));
    QCOMPARE(drawingOrder(controller), (QList<int>{title->serial(), picture}));
}

void TestSegmentLife::aQuietNewSegmentLeavesThePlayHeadOnce()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Quiet"), ProjectFixtures::Settings()));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Quiet"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy adjusted(controller, &QuickMainController::adjustEditingControlStates);

    // What a split makes: its end of loading restores the drawing order and leaves the play head.
    auto *half = new TextSegment(QStringLiteral("Right half"), controller, nullptr, 4.0f, 2.0f);
    controller->setQuietLoadSegmentId(half->serial());
    project->insert(half);
    QVERIFY(QTest::qWaitFor([controller] { return controller->quietLoadSegmentId() == 0; }, kWaitMs));
    QCOMPARE(drawingOrder(controller), QList<int>{half->serial()});
    QCOMPARE(adjusted.size(), 0);
    QCOMPARE(AVEngine_GetPlaybackTime(controller->engine()), 0.0f);

    // The next new segment moves it again.
    auto *next = new TextSegment(QStringLiteral("Next"), controller, nullptr, 7.0f, 1.0f);
    project->insert(next);
    QVERIFY(adjusted.wait(kWaitMs));
    QCOMPARE(adjusted.last().at(0).toFloat(), 7.01f);
}

void TestSegmentLife::aSoundOnlyInsertionIsCheckedForSound_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("pendingAfter");
    QTest::newRow("video without sound") << "MUSIC" << "clip_24fps.mp4" << true << false;
    QTest::newRow("video with sound") << "MUSIC" << "clip_25fps_gop25.mp4" << false << false;
    // A segment of another kind loading meanwhile is not the inserted sound.
    QTest::newRow("a title meanwhile") << "TEXT" << QString() << false << true;
}

void TestSegmentLife::aSoundOnlyInsertionIsCheckedForSound()
{
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(bool, refused);
    QFETCH(bool, pendingAfter);
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("SoundOnly"), ProjectFixtures::Settings()));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("SoundOnly"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    QSignalSpy adjusted(controller, &QuickMainController::adjustEditingControlStates);

    controller->setAudioOnlyInsertPending(true);
    Segment *segment = nullptr;
    if (type == QLatin1String("MUSIC"))
        segment = new MusicSegment(KlzTest::fixturePath(file), QString(), QString(), controller, 1.0f);
    else
        segment = new TextSegment(QStringLiteral("Meanwhile"), controller, nullptr, 1.0f, 2.0f);
    project->insert(segment);
    QVERIFY(adjusted.wait(kWaitMs));
    QCOMPARE(controller->audioOnlyInsertPending(), pendingAfter);
    QCOMPARE(messages.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("No audio contained"));
}

void TestSegmentLife::aReportForADisposedSegmentChangesNothing()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Stale"), ProjectFixtures::Settings()));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Stale"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy adjusted(controller, &QuickMainController::adjustEditingControlStates);
    auto *title = new TextSegment(QStringLiteral("Gone"), controller, nullptr, 2.0f, 2.0f);
    QQuickItem *view = project->insert(title);
    auto *handle = view->property("segment").value<QuickSegment *>();
    const int serial = title->serial();
    // Its reports of states 1 and 4 are queued when it leaves.
    QVERIFY(waitWithoutEvents([title] { return title->state() == Segment::StateLoaded; }));
    controller->disposeSegment(title);
    QVERIFY(!controller->projectManager()->containsSegment(title));
    QCOMPARE(handle->avId(), 0);
    QTest::qWait(300);
    QCOMPARE(adjusted.size(), 0);
    QVERIFY(!engineObject(controller, serial));
    QVERIFY(drawingOrder(controller).isEmpty());
    QCOMPARE(AVEngine_GetPlaybackTime(controller->engine()), 0.0f);
}

void TestSegmentLife::disposalRemovesEngineObjectsAndDetachesHandles()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Dispose"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Dispose"), ProjectFixtures::everyKind()));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Dispose"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    ProjectManager *manager = controller->projectManager();
    QList<QuickSegment *> handles = project->handles();
    QCOMPARE(handles.size(), 6);
    // A second handle of the movie, as a move between tracks makes one.
    Segment *movie = project->segmentOfType("MOVIE");
    handles << controller->makeHandle(movie);
    manager->setModified(false);
    while (manager->segmentCount() > 0) {
        Segment *segment = manager->segmentAt(0);
        const int serial = segment->serial();
        const int soundSerial = segment->avId2();
        controller->disposeSegment(segment);
        QVERIFY(!engineObject(controller, serial));
        QVERIFY(!engineObject(controller, soundSerial));
    }
    QVERIFY(manager->isModified());
    QVERIFY(drawingOrder(controller).isEmpty());
    for (QuickSegment *handle : qAsConst(handles)) {
        QVERIFY(!handle->segment());
        QCOMPARE(handle->type(), QString());
        QCOMPARE(handle->uid(), QString());
        QCOMPARE(handle->avId(), 0);
        handle->setUserTransparency(0.5f);
        QCOMPARE(handle->userTransparency(), 0.0f);
    }
    // The segments go at the next pass, once their queued reports have found them gone.
    QTest::qWait(100);
}

void TestSegmentLife::projectDurationGrowsOnTheGuiThreadOnly()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Longer"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 1, KlzTest::fixturePath("still_red.png")));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Longer"), maps));
    const auto project = OpenedProject::startAndOpen(QStringLiteral("Longer"));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    ProjectManager *manager = controller->projectManager();
    Segment *picture = project->segmentOfType("IMAGE");
    QCOMPARE(manager->duration(), 2.0f);
    QSignalSpy ruler(controller, &QuickMainController::rulerAreaScrollView_updateRulerByScale);
    QSignalSpy tracks(controller, &QuickMainController::editAreaScrollView_updateTracksByScale);

    // A change made on another thread reaches the project only through the GUI thread.
    std::thread([picture] {
        std::lock_guard<std::recursive_mutex> locker(picture->propertiesMutex());
        picture->setRangeStart(5.0f);
    }).join();
    QCOMPARE(manager->duration(), 2.0f);
    QVERIFY(ruler.wait(kWaitMs));
    QCOMPARE(manager->duration(), 7.0f);
    QCOMPARE(ruler.last().at(1).toFloat(), 7.0f);
    QCOMPARE(tracks.last().at(1).toFloat(), 7.0f);

    // Ending earlier changes nothing; ending later grows it at once, and the ruler follows.
    ruler.clear();
    picture->setRangeStart(1.0f);
    QCOMPARE(manager->duration(), 7.0f);
    picture->setDuration(10.0f);
    QCOMPARE(manager->duration(), 11.0f);
    QVERIFY(ruler.wait(kWaitMs));
    QCOMPARE(ruler.size(), 1);
    QCOMPARE(ruler.last().at(1).toFloat(), 11.0f);
}

void TestSegmentLife::movieThumbnailsReachTheCacheAndTheDisk()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Strip"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    const QString file = KlzTest::fixturePath(QStringLiteral("clip_24fps.mp4"));
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 0, 2, 1, file));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Strip"), maps));

    QString directory;
    {
        auto project = std::make_unique<OpenedProject>();
        QString error;
        QVERIFY2(project->start(QStringLiteral("Strip"), &error), qPrintable(error));
        const ThumbnailReports reports(project->controller());
        QVERIFY2(project->open(&error), qPrintable(error));
        Segment *movie = project->segmentOfType("MOVIE");
        // The engine made thumbnails (it said so as they began), and the cache took all of them.
        QVERIFY(reports.ids.contains(movie->serial()));
        VideoThumbnails *thumbnails = project->controller()->cachedVideoThumbnails(movie);
        QVERIFY(thumbnails);
        QCOMPARE(thumbnails->count(), VideoThumbnails::kCount);
        QVERIFY(thumbnails->thumbnailAt(15) && !thumbnails->thumbnailAt(15)->isNull());
        directory = thumbnails->directoryPath();
        QVERIFY(directory.startsWith(project->controller()->thumbnailsCache()->thumbnailsDirectory()));
        QVERIFY(directory.contains(QStringLiteral("/Thumbnails/")));
    }
    // The controller's end writes them on a thread of its own.
    QVERIFY(QTest::qWaitFor(
        [&directory] {
            return QDir(directory).entryList({QStringLiteral("*.png")}, QDir::Files).size() == VideoThumbnails::kCount;
        },
        kWaitMs));

    // Opened again, the movie finds them on disk and the engine makes none.
    const auto again = std::make_unique<OpenedProject>();
    QString error;
    QVERIFY2(again->start(QStringLiteral("Strip"), &error), qPrintable(error));
    const ThumbnailReports reports(again->controller());
    QVERIFY2(again->open(&error), qPrintable(error));
    Segment *movie = again->segmentOfType("MOVIE");
    QVERIFY(!reports.ids.contains(movie->serial()));
    QCOMPARE(again->controller()->cachedVideoThumbnails(movie)->count(), VideoThumbnails::kCount);
}

KLZ_TEST_MAIN(TestSegmentLife)
#include "tst_segmentlife.moc"
