// Segments of every kind opening, loading, changing and leaving while the render plays: the loading pool reports
// and asks the engine about media, the engine's loaders open streams, the render draws and mixes, and the GUI
// thread makes the engine objects, edits through the handles and the engine bridge, disposes of segments and builds
// them again. Run under ThreadSanitizer and AddressSanitizer (their builds of this test) it shows the threading of
// segment life free of races and of use after free; in the plain build it checks that everything ends loaded and in
// the engine.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kCopiesOfEachKind = 5;
constexpr int kRounds = 3;
// Each stage goes on this long at least, so that the render draws and mixes through it.
constexpr int kStageMs = 1000;

// Processes events, editing every live segment through its handle and the engine bridge meanwhile, until `done`
// (and for kStageMs at least).
template <typename Condition>
bool editUntil(OpenedProject *project, Condition done, int timeoutMs)
{
    QuickMainController *controller = project->controller();
    const QDeadlineTimer deadline(timeoutMs);
    const QDeadlineTimer stage(kStageMs);
    int step = 0;
    while (!done() || !stage.hasExpired()) {
        if (deadline.hasExpired())
            return false;
        ++step;
        for (QuickSegment *handle : project->handles()) {
            if (!handle->segment())
                continue;
            const float value = float(step % 10) / 20.0f;
            handle->setUserTransparency(value);
            handle->setUserTransformTranslation(QPointF(value, -value));
            controller->engine_setSegmentProperty(handle->avId(), QuickMainController::SEGMENT_PROP_TRANSPARENCY,
                                                  value, 0, 0, 0);
            controller->setSegmentTransitionAVProperties(handle, 1);
        }
        // Playing on: a render that reached the end starts again.
        if (AVEngine *engine = controller->engine()) {
            if (AVEngine_IsRenderIdle(engine)) {
                AVEngine_Seek(engine, 1, 0);
                AVEngine_TogglePlay(engine);
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool allLoaded(ProjectManager *manager, int expected)
{
    if (manager->segmentCount() != expected)
        return false;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
            return false;
    }
    return true;
}

} // namespace

class TestSegmentLifeStress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void segmentsComeAndGoWhileTheRenderPlays();

private:
    QTemporaryDir m_dir;
};

void TestSegmentLifeStress::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    SegmentPropertyMapList maps;
    for (int copy = 0; copy < kCopiesOfEachKind; ++copy) {
        for (std::unique_ptr<SegmentPropertyMap> &map : ProjectFixtures::everyKind()) {
            map->setText(QStringLiteral("RangeStart"), QString::number(copy * 0.5));
            maps.push_back(std::move(map));
        }
    }
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Crowd"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Crowd"), maps));
}

void TestSegmentLifeStress::segmentsComeAndGoWhileTheRenderPlays()
{
    OpenedProject project;
    QString error;
    QVERIFY2(project.start(QStringLiteral("Crowd"), &error), qPrintable(error));
    QuickMainController *controller = project.controller();
    ProjectManager *manager = controller->projectManager();
    const int total = kCopiesOfEachKind * 6;
    AVEngine_TogglePlay(controller->engine());

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Crowd"), QString()), 0);
    controller->buildTimeline(std::move(maps));
    QVERIFY(editUntil(&project, [&] { return allLoaded(manager, total); }, 120000));

    for (int round = 0; round < kRounds; ++round) {
        // Every other segment leaves, some of them while they still load, and comes back as a new one.
        SegmentPropertyMapList again;
        for (int index = manager->segmentCount() - 1; index >= 0; index -= 2) {
            Segment *segment = manager->segmentAt(index);
            again.push_back(std::make_unique<SegmentPropertyMap>(*segment->properties()));
            controller->disposeSegment(segment);
        }
        controller->buildTimeline(std::move(again));
        QVERIFY(editUntil(&project, [&] { return allLoaded(manager, total); }, 120000));
    }

    // Every segment ends with its engine objects.
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        QVERIFY(controller->composition()->findSegment(segment->serial()));
        if (segment->avId2() != 0)
            QVERIFY(controller->composition()->findSegment(segment->avId2()));
    }
    AVEngine_Pause(controller->engine());
}

KLZ_TEST_MAIN(TestSegmentLifeStress)
#include "tst_segmentlife_stress.moc"
