// The controller's own operations on an opened project's segments and files, without the QML: dimming every
// segment view but one, shifting a track, the kind of a media file, the colour picture without a preview, and what
// a playing frame asks of the screen.
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/segmentfactory.h"
#include "project/segments/videothumbnailscache.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Builds a one-second picture segment from four properties, without an image file: the tests need
// only its position and track. The segment takes over the map, and the callers pass the raw
// pointer on to insertSegment.
Segment *pictureAt(float start, int track)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    Segment::setStringProperty(map.get(), QStringLiteral("Type"), QStringLiteral("IMAGE"));
    Segment::setFloatProperty(map.get(), QStringLiteral("RangeStart"), start);
    Segment::setFloatProperty(map.get(), QStringLiteral("RangeDuration"), 1.0f);
    Segment::setIntProperty(map.get(), QStringLiteral("TrackId"), track);
    return createSegment(std::move(map), nullptr);
}

} // namespace

// Every test gets a new controller on the same stored project, so segments inserted by one test
// are not in the next one's manager.
class TestQuickMainController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enableDisableSegmentViewsSkipsTheExceptedSegment();
    void addTimeToSegmentsInTrackMovesOnlyLaterSegmentsOfTheTrack();
    void mediaTypesComeFromTheContent_data();
    void mediaTypesComeFromTheContent();
    void colourPickingWithoutAPreviewIsNull();
    void playingFramesHideTheTransformFrameOfAHostThatHasOne();
    void aHostWithoutTimelineIsAskedOncePerPlay();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QuickMainController> m_controller;
    // Owns the items whose raw pointers go to the project manager. As the last member it would be
    // destroyed before the controller, so cleanup releases both explicitly in the other order.
    std::vector<std::unique_ptr<QQuickItem>> m_views;
};

void TestQuickMainController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    // Written once; init opens it anew for each test.
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Segments"), ProjectFixtures::Settings()));
}

void TestQuickMainController::init()
{
    m_controller = std::make_unique<QuickMainController>();
    QVERIFY(m_controller->init(QStringLiteral("Segments"), QString()));
}

void TestQuickMainController::cleanup()
{
    // The controller goes first, because its manager was given raw pointers to the views.
    m_controller.reset();
    m_views.clear();
    // The controller's thumbnails are saved on a thread of their own; none may still log as the run ends.
    VideoThumbnailsCache::waitForRunningSaves();
}

// Puts three pictures on one track and excepts the middle one, so a wrong index would show on
// either side.
void TestQuickMainController::enableDisableSegmentViewsSkipsTheExceptedSegment()
{
    ProjectManager *manager = m_controller->projectManager();
    QList<QuickSegment *> handles;
    for (int i = 0; i < 3; ++i) {
        Segment *segment = pictureAt(float(i), 1);
        m_views.push_back(std::make_unique<QQuickItem>());
        manager->insertSegment(segment, m_views.back().get());
        // The handles are in the same order as m_views, so handles[1] stands for the segment of
        // m_views[1].
        handles << new QuickSegment(segment, m_controller.get());
    }
    QSignalSpy dimmed(m_controller.get(), &QuickMainController::segmentView_setActivatedWithAnimation);
    m_controller->enableDisableSegmentViews(false, handles[1], true);
    // Three segments less the excepted one make two calls, in the order of insertion.
    QCOMPARE(dimmed.size(), 2);
    QCOMPARE(dimmed.at(0).at(0).value<QQuickItem *>(), m_views[0].get());
    QCOMPARE(dimmed.at(1).at(0).value<QQuickItem *>(), m_views[2].get());
    // The state and the animation flag must reach every call unchanged. qAsConst keeps the loop
    // from detaching the spy's list.
    for (const QList<QVariant> &call : qAsConst(dimmed)) {
        QCOMPARE(call.at(1).toBool(), false);
        QCOMPARE(call.at(2).toBool(), true);
    }
}

// The limit is exclusive: with 1.5 added after 2.0 on track 1, a segment at exactly 2.0 stays and
// one at 2.0001 moves to 3.5001. The one on track 2 is later still, but on another track.
void TestQuickMainController::addTimeToSegmentsInTrackMovesOnlyLaterSegmentsOfTheTrack()
{
    ProjectManager *manager = m_controller->projectManager();
    Segment *atAfter = pictureAt(2.0f, 1);
    Segment *justLater = pictureAt(2.0001f, 1);
    Segment *otherTrack = pictureAt(5.0f, 2);
    for (Segment *segment : {atAfter, justLater, otherTrack}) {
        m_views.push_back(std::make_unique<QQuickItem>());
        manager->insertSegment(segment, m_views.back().get());
    }
    QSignalSpy relaid(m_controller.get(), &QuickMainController::segmentView_updateSegmentWithScale);
    // The result is the number of segments moved.
    QCOMPARE(m_controller->addTimeToSegmentsInTrack(1.5f, 2.0f, 1, true), 1);
    QCOMPARE(atAfter->rangeStart(), 2.0f);
    // QCOMPARE on floats is approximate, with a tolerance of about one part in 100000. Here that
    // is 0.000035, so 3.5 would still be told from 3.5001.
    QCOMPARE(justLater->rangeStart(), 3.5001f);
    QCOMPARE(otherTrack->rangeStart(), 5.0f);
    // Only the view of the moved segment is laid out again.
    QCOMPARE(relaid.size(), 1);
    QCOMPARE(relaid.at(0).at(0).value<QQuickItem *>(), qobject_cast<QQuickItem *>(manager->itemForSegment(justLater)));
    QCOMPARE(m_controller->segmentNumberAtTrack(1), 2);
    // The segment on track 2 covers 5.0 to 6.0, so 5.5 finds its view, while 9.0 lies past it and
    // gives null.
    QCOMPARE(m_controller->segmentViewContainsTime(5.5f, 2), qobject_cast<QQuickItem *>(manager->itemForSegment(otherTrack)));
    QVERIFY(!m_controller->segmentViewContainsTime(9.0f, 2));
}

void TestQuickMainController::mediaTypesComeFromTheContent_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("type");
    QTest::newRow("picture") << "still_red.png" << "IMAGE";
    // An animation still counts as a picture, not as a movie.
    QTest::newRow("animated picture") << "anim_3frames.gif" << "IMAGE";
    QTest::newRow("video") << "clip_25fps_gop25.mp4" << "MOVIE";
    QTest::newRow("sound") << "tone_440_660_44100_stereo.mp3" << "MUSIC";
}

void TestQuickMainController::mediaTypesComeFromTheContent()
{
    QFETCH(QString, fixture);
    QFETCH(QString, type);
    QCOMPARE(m_controller->determineMediaTypeForFile(KlzTest::fixturePath(fixture)), type);
    // No test writes this file; a path with nothing to read gives an empty type rather than a
    // guess from its extension.
    QCOMPARE(m_controller->determineMediaTypeForFile(m_dir.filePath(QStringLiteral("notes.txt"))), QString());
}

void TestQuickMainController::colourPickingWithoutAPreviewIsNull()
{
    QVERIFY(m_controller->getColorPickingImage().isNull());
}

void TestQuickMainController::playingFramesHideTheTransformFrameOfAHostThatHasOne()
{
    QQuickItem frame;
    QQuickItem *answer = &frame;
    // Plays the part of the screen: the controller emits the request and the lambda hands the item
    // back before the emit returns. It holds answer by reference, so setting the variable to null
    // further down changes the later replies.
    connect(m_controller.get(), &QuickMainController::getTransformView, this,
            [this, &answer] { m_controller->setReturnItem(answer); });
    QSignalSpy hidden(m_controller.get(), &QuickMainController::hideTransformView);
    QSignalSpy buttons(m_controller.get(), &QuickMainController::updateEditingSegmentToolBarButtons);
    QSignalSpy progress(m_controller.get(), &QuickMainController::notifyPlaybackProgressDidChange);

    // Paused, a composed frame asks nothing.
    m_controller->onAVRenderProgressChanged(0.2, 1.0);
    QCOMPARE(hidden.size(), 0);
    m_controller->onAVRenderStatusChanged(1);
    // Each of the three playing frames must cause one hide, one button update and one progress
    // signal.
    for (double time : {0.1, 0.2, 0.3})
        m_controller->onAVRenderProgressChanged(time, 1.0);
    QCOMPARE(hidden.size(), 3);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(progress.size(), 3);
    // No frame shown: nothing to hide, the progress goes on.
    answer = nullptr;
    m_controller->onAVRenderProgressChanged(0.4, 1.0);
    QCOMPARE(hidden.size(), 3);
    QCOMPARE(progress.size(), 4);
    m_controller->onAVRenderStatusChanged(0);
}

// Nothing answers getTransformView here. Each play sends four frames but only the first asks; the
// others go on without asking, and starting again allows one more request.
void TestQuickMainController::aHostWithoutTimelineIsAskedOncePerPlay()
{
    QSignalSpy asked(m_controller.get(), &QuickMainController::getTransformView);
    QSignalSpy progress(m_controller.get(), &QuickMainController::notifyPlaybackProgressDidChange);
    const char *const warning = "QuickMainController: the request getTransformView was not answered";
    for (int play = 1; play <= 2; ++play) {
        // Each play warns once: a screen that should answer and does not is still told about.
        QTest::ignoreMessage(QtWarningMsg, warning);
        m_controller->onAVRenderStatusChanged(1);
        for (double time : {0.1, 0.2, 0.3, 0.4})
            m_controller->onAVRenderProgressChanged(time, 1.0);
        m_controller->onAVRenderStatusChanged(0);
        // The counts run on over both plays: 1 request and 4 progress signals after the first, 2
        // and 8 after the second.
        QCOMPARE(asked.size(), play);
        QCOMPARE(progress.size(), 4 * play);
    }
}

KLZ_TEST_MAIN(TestQuickMainController)
#include "tst_quickmaincontroller.moc"
