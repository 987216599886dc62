// Undo and redo of real edits with the real controller, engine and snapshot files (the render draws offscreen, the
// timeline harness answers): a removed segment comes back under its UId with a new engine object, a property edit is
// taken back on the same segment in the model and the engine, the segment being edited and its selected keyframe
// span are edited again afterwards, redo steps forward, nothing to step to and an unreadable snapshot are messages,
// and track ids no timeline could hold rebuild safely.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/segments/avtextsegment.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

namespace {

constexpr int kWaitMs = 20000;

// A picture with two keyframe spans: 0.1 to 0.3 and 0.5 to 0.7 of its 2 s.
std::unique_ptr<SegmentPropertyMap> pictureWithSpans()
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 2,
                                           KlzTest::fixturePath(QStringLiteral("still_red.png")));
    map->setText(QStringLiteral("UId"), QStringLiteral("spans"));
    for (const char *start : {"0.1", "0.5"}) {
        auto span = std::make_unique<TransitionMap>();
        span->setText(QStringLiteral("TStart"), QString::fromLatin1(start));
        span->setText(QStringLiteral("TDuration"), QStringLiteral("0.2"));
        span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
        span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
        map->appendTransition(std::move(span));
    }
    return map;
}

} // namespace

class TestUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aRemovedSegmentComesBackAndGoesAgainOnRedo();
    void aPropertyEditIsTakenBackOnTheSameSegment();
    void theEditedSegmentAndItsSelectedSpanAreEditedAgain();
    void nothingToStepToIsAMessage_data();
    void nothingToStepToIsAMessage();
    void trackIdsNoTimelineHoldsRebuildSafely();
    void aStepWhilePlayingWaitsForTheRender();
    void aRecordingTakenBackAfterARedoKeepsTheNextRedo();

private:
    // One undo or redo step, waited for until its rebuild or its message.
    bool step(bool undo);
    Segment *segment(const QString &uid) const;
    // As the timeline's delete does: a snapshot, then the view and the segment go.
    void removeSegment(Segment *segment);
    // As the inspector's edits do: a snapshot, then the picture's transparency changed in the model and the engine.
    void setTransparency(Segment *segment, const QString &value);
    static QString transparencyOf(const Segment *segment)
    {
        return segment->properties()->text(QStringLiteral("UserTransparency"));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_project;
};

void TestUndoRedo::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
}

void TestUndoRedo::init()
{
    // Every test starts from the same project on disk, with no history.
    SegmentPropertyMapList maps = ProjectFixtures::everyKind();
    const QStringList uids = {"movie", "picture", "drawing", "title", "music", "voice"};
    for (size_t index = 0; index < maps.size(); ++index)
        maps.at(index)->setText(QStringLiteral("UId"), uids.at(int(index)));
    maps.push_back(pictureWithSpans());
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Undo"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Undo"), maps));
    QDir(ProjectManager::historyDirectory(QStringLiteral("Undo"), QString())).removeRecursively();
    m_project = std::make_unique<OpenedProject>();
    QString error;
    QVERIFY2(m_project->start(QStringLiteral("Undo"), &error), qPrintable(error));
    QVERIFY2(m_project->openWithLoader(&error, kWaitMs), qPrintable(error));
    m_project->clearLog();
}

void TestUndoRedo::cleanup()
{
    m_project.reset();
}

bool TestUndoRedo::step(bool undo)
{
    QuickMainController *controller = m_project->controller();
    QSignalSpy rebuilt(controller, &QuickMainController::setAnimationEnabled);
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    controller->undoRedo(undo);
    const bool ended = QTest::qWaitFor(
        [&] { return messages.count() > 0 || (rebuilt.count() > 0 && rebuilt.last().at(0).toBool()); }, kWaitMs);
    return ended && m_project->settle(kWaitMs);
}

Segment *TestUndoRedo::segment(const QString &uid) const
{
    ProjectManager *manager = m_project->controller()->projectManager();
    return manager->segmentAt(manager->indexOfSegmentWithUId(uid));
}

void TestUndoRedo::removeSegment(Segment *segment)
{
    QuickMainController *controller = m_project->controller();
    controller->addUndo();
    auto *view = qobject_cast<QQuickItem *>(controller->projectManager()->itemForSegment(segment));
    emit controller->trackView_removeSegment(view->parentItem(), view->property("segment").value<QuickSegment *>(),
                                             false);
    controller->disposeSegment(segment);
    controller->setModified(true);
}

void TestUndoRedo::setTransparency(Segment *segment, const QString &value)
{
    QuickMainController *controller = m_project->controller();
    controller->addUndo();
    {
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        segment->properties()->setText(QStringLiteral("UserTransparency"), value);
    }
    controller->setSegmentAVProperties(segment);
    controller->setModified(true);
}

void TestUndoRedo::aRemovedSegmentComesBackAndGoesAgainOnRedo()
{
    QuickMainController *controller = m_project->controller();
    ProjectManager *manager = controller->projectManager();
    Segment *picture = segment(QStringLiteral("picture"));
    const int oldSerial = picture->serial();
    const QByteArray stored = ProjectManager::segmentListDocument([&] {
        SegmentPropertyMapList one;
        std::lock_guard<std::recursive_mutex> locker(picture->propertiesMutex());
        one.push_back(std::make_unique<SegmentPropertyMap>(*picture->properties()));
        return one;
    }());
    removeSegment(picture);
    QVERIFY(QTest::qWaitFor([&] { return !controller->composition()->findSegment(oldSerial); }, kWaitMs));
    QCOMPARE(manager->segmentCount(), 6);

    QVERIFY(step(true));
    Segment *back = segment(QStringLiteral("picture"));
    QVERIFY(back);
    QVERIFY(back->serial() != oldSerial);
    QCOMPARE(back->state(), int(Segment::StateLoaded));
    QVERIFY(controller->composition()->findSegment(back->serial()));
    QVERIFY(!controller->composition()->findSegment(oldSerial));
    // All its properties as before but the track, which is the tag of the track it landed on (the gutter's tags go
    // on counting).
    SegmentPropertyMapList again;
    again.push_back(std::make_unique<SegmentPropertyMap>(*back->properties()));
    again.back()->setText(QStringLiteral("TrackId"), QStringLiteral("2"));
    QCOMPARE(ProjectManager::segmentListDocument(again), stored);
    QCOMPARE(manager->segmentCount(), 7);
    QVERIFY(manager->isModified());
    // One track per stored track id in order, each segment's TrackId its tag, then the trailing empty track.
    const QList<QObject *> tracks = m_project->tracks();
    QCOMPARE(tracks.size(), 7);
    for (QObject *track : tracks.mid(0, 6)) {
        for (const QVariant &view : track->property("segmentViews").toList()) {
            auto *handle = view.value<QObject *>()->property("segment").value<QuickSegment *>();
            QCOMPARE(handle->trackId(), track->property("tag").toInt());
        }
    }
    QVERIFY(tracks.last()->property("segmentViews").toList().isEmpty());
    // The drawing order is the list's, the segment brought back in its place.
    QList<int> order;
    QVERIFY(QTest::qWaitFor([&] {
        order.clear();
        for (AVLayerSegment *layer : controller->composition()->copyVisualSegments())
            order << layer->id();
        return order.contains(back->serial()) && order.indexOf(back->serial()) < order.size() - 1;
    }, kWaitMs));
    QList<int> expected;
    for (int index = 0; index < manager->segmentCount(); ++index) {
        if (manager->segmentAt(index)->type() != QLatin1String("MUSIC")
            && manager->segmentAt(index)->type() != QLatin1String("VOICE"))
            expected << manager->segmentAt(index)->serial();
    }
    QCOMPARE(order, expected);

    // Redo takes it out again, engine object and all.
    const int restoredSerial = back->serial();
    QVERIFY(step(false));
    QVERIFY(!segment(QStringLiteral("picture")));
    QVERIFY(QTest::qWaitFor([&] { return !controller->composition()->findSegment(restoredSerial); }, kWaitMs));
    QCOMPARE(manager->segmentCount(), 6);
    m_project->clearLog();
    QVERIFY(step(false));
    QCOMPARE(m_project->callsOf(QStringLiteral("showTextMessage")),
             (QList<QVariantList>{{QStringLiteral("No operation to redo")}}));
}

void TestUndoRedo::aPropertyEditIsTakenBackOnTheSameSegment()
{
    QuickMainController *controller = m_project->controller();
    Segment *picture = segment(QStringLiteral("picture"));
    Segment *title = segment(QStringLiteral("title"));
    const int serial = picture->serial();
    auto *layer = dynamic_cast<AVLayerSegment *>(controller->composition()->findSegment(serial));
    auto *text = dynamic_cast<AVTextSegment *>(controller->composition()->findSegment(title->serial()));
    QVERIFY(layer && text);
    QPointer<QuickSegment> oldHandle;
    for (QuickSegment *handle : m_project->handles()) {
        if (handle->segment() == picture)
            oldHandle = handle;
    }
    QVERIFY(oldHandle);

    controller->addUndo();
    {
        std::lock_guard<std::recursive_mutex> locker(picture->propertiesMutex());
        picture->properties()->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.75"));
        picture->properties()->setText(QStringLiteral("RangeStart"), QStringLiteral("1.5"));
    }
    {
        std::lock_guard<std::recursive_mutex> locker(title->propertiesMutex());
        title->properties()->setText(QStringLiteral("Text"), QStringLiteral("Changed"));
    }
    controller->setSegmentAVProperties(picture);
    controller->engine_setSegmentRangeStart(serial, 1.5f);
    controller->engine_setTextSegmentText(title->serial(), QStringLiteral("Changed"));
    QCOMPARE(layer->transparency(), 0.75f);

    QVERIFY(step(true));
    // The same objects, model and engine, with the values from before.
    QCOMPARE(segment(QStringLiteral("picture")), picture);
    QCOMPARE(picture->serial(), serial);
    QCOMPARE(controller->composition()->findSegment(serial), static_cast<AVSegment *>(layer));
    QCOMPARE(picture->properties()->text(QStringLiteral("UserTransparency")), QString());
    QCOMPARE(layer->transparency(), 0.0f);
    QCOMPARE(picture->rangeStart(), 0.5f);
    QCOMPARE(layer->rangeStart(), 0.5);
    QCOMPARE(title->properties()->text(QStringLiteral("Text")), QStringLiteral("Hello"));
    QCOMPARE(text->text(), std::string("Hello"));
    QCOMPARE(picture->state(), int(Segment::StateLoaded));
    // The handle of its old view is gone; the new view holds a new one, on the same segment.
    QVERIFY(QTest::qWaitFor([&oldHandle] { return oldHandle.isNull(); }, kWaitMs));
    int attached = 0;
    for (QuickSegment *handle : m_project->handles())
        attached += handle->segment() == picture ? 1 : 0;
    QCOMPARE(attached, 1);
}

void TestUndoRedo::theEditedSegmentAndItsSelectedSpanAreEditedAgain()
{
    QuickMainController *controller = m_project->controller();
    QObject *harness = m_project->harness();
    Segment *spans = segment(QStringLiteral("spans"));
    auto *view = qobject_cast<QQuickItem *>(controller->projectManager()->itemForSegment(spans));
    // Editing the second span's end values from toolbar command 7.
    view->setProperty("editing", true);
    view->setProperty("transitionId", 2);
    harness->setProperty("editing", true);
    harness->setProperty("editingSegmentView", QVariant::fromValue<QObject *>(view));
    harness->setProperty("transitionEditing", true);
    harness->setProperty("editingTransitionBeginOrEnd", 1);
    harness->setProperty("popupCmdId", 7);
    controller->addUndo();

    QVERIFY(step(true));
    const QString viewName = QStringLiteral("segment-spans");
    QCOMPARE(m_project->callsOf(QStringLiteral("segmentView_setEditing")),
             (QList<QVariantList>{{viewName, false}, {viewName, true}}));
    QCOMPARE(m_project->callsOf(QStringLiteral("setScrollableToolbarButtonHighlightedByCommandId")),
             (QList<QVariantList>{{7}}));
    QCOMPARE(m_project->callsOf(QStringLiteral("setPopupCmdId")), (QList<QVariantList>{{0}, {7}}));
    QVERIFY(!m_project->callsOf(QStringLiteral("editAreaScrollView_enterIntoTransitionEditing")).isEmpty());
    // The span of the same start and length, with its end values, is selected on the new view.
    QCOMPARE(m_project->callsOf(QStringLiteral("segmentView_setTransitionId")),
             (QList<QVariantList>{{viewName, 2, true}}));
    auto *edited = qobject_cast<QQuickItem *>(harness->property("editingSegmentView").value<QObject *>());
    QVERIFY(edited && edited != view);
    QCOMPARE(edited->property("transitionId").toInt(), 2);
    QCOMPARE(m_project->callsOf(QStringLiteral("restoreSegmentEditingViewState")).size(), 1);
}

void TestUndoRedo::nothingToStepToIsAMessage_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing to undo") << true << false << "No operation to undo";
    QTest::newRow("nothing to redo") << false << false << "No operation to redo";
    QTest::newRow("a snapshot that cannot be read") << true << true << "No operation to undo";
}

void TestUndoRedo::nothingToStepToIsAMessage()
{
    QFETCH(bool, undo);
    QFETCH(bool, damaged);
    QFETCH(QString, message);
    ProjectManager *manager = m_project->controller()->projectManager();
    if (damaged) {
        m_project->controller()->addUndo();
        const QString snapshot = manager->undoHistory().paths().last();
        QFile file(snapshot);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("<Project><Segm") > 0);
    }
    const int serial = segment(QStringLiteral("picture"))->serial();
    QVERIFY(step(undo));
    QCOMPARE(m_project->callsOf(QStringLiteral("showTextMessage")), (QList<QVariantList>{{message}}));
    // The timeline and the project are as they were.
    QVERIFY(m_project->callsOf(QStringLiteral("editAreaScrollView_removeAllTracks")).isEmpty());
    QCOMPARE(manager->segmentCount(), 7);
    QCOMPARE(segment(QStringLiteral("picture"))->serial(), serial);
    QCOMPARE(m_project->tracks().size(), 7);
}

void TestUndoRedo::trackIdsNoTimelineHoldsRebuildSafely()
{
    // A snapshot written with track ids that no slot table of tracks could hold, as an imported project may carry.
    ProjectManager *manager = m_project->controller()->projectManager();
    const QList<int> hostile = {-5, 99999, -5, 99999, 10240, 0, INT_MIN};
    for (int index = 0; index < manager->segmentCount(); ++index) {
        Segment *each = manager->segmentAt(index);
        std::lock_guard<std::recursive_mutex> locker(each->propertiesMutex());
        each->setTrackId(hostile.at(index));
    }
    m_project->controller()->addUndo();
    QVERIFY(step(true));
    // One track per distinct id in order of appearance, tagged anew, and every segment on its track.
    QCOMPARE(manager->segmentCount(), 7);
    QList<int> ids;
    for (int index = 0; index < manager->segmentCount(); ++index)
        ids << manager->segmentAt(index)->trackId();
    std::sort(ids.begin(), ids.end());
    const int first = ids.first();
    for (int &id : ids)
        id -= first;
    QCOMPARE(ids, (QList<int>{0, 0, 1, 1, 2, 3, 4}));
    const QList<QObject *> tracks = m_project->tracks();
    QCOMPARE(tracks.size(), 6);
    for (int index = 0; index < 5; ++index)
        QCOMPARE(tracks.at(index)->property("tag").toInt(), first + index);
    QCOMPARE(m_project->handles().size(), 7);
}

void TestUndoRedo::aStepWhilePlayingWaitsForTheRender()
{
    QuickMainController *controller = m_project->controller();
    Segment *picture = segment(QStringLiteral("picture"));
    controller->addUndo();
    {
        std::lock_guard<std::recursive_mutex> locker(picture->propertiesMutex());
        picture->properties()->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.75"));
    }
    // Playing: the render's threads are busy, and the step waits (in 100 ms steps) until they are not.
    AVEngine_TogglePlay(controller->engine());
    QVERIFY(QTest::qWaitFor([controller] { return !AVEngine_IsRenderIdle(controller->engine()); }, kWaitMs));
    QSignalSpy rebuilt(controller, &QuickMainController::setAnimationEnabled);
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    controller->undoRedo(true);
    // Made once the render went idle, or given up with a message after 5 s: never both, never neither.
    QVERIFY(QTest::qWaitFor([&] { return rebuilt.count() >= 2 || messages.count() > 0; }, 8000));
    AVEngine_Pause(controller->engine());
    if (messages.count() > 0) {
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("The preview is busy. Please try again."));
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(picture->properties()->text(QStringLiteral("UserTransparency")), QStringLiteral("0.75"));
    } else {
        QCOMPARE(picture->properties()->text(QStringLiteral("UserTransparency")), QString());
    }
}

void TestUndoRedo::aRecordingTakenBackAfterARedoKeepsTheNextRedo()
{
    QuickMainController *controller = m_project->controller();
    setTransparency(segment(QStringLiteral("picture")), QStringLiteral("0.5"));
    setTransparency(segment(QStringLiteral("picture")), QStringLiteral("0.25"));
    QVERIFY(step(true));
    QCOMPARE(transparencyOf(segment(QStringLiteral("picture"))), QStringLiteral("0.5"));
    QVERIFY(step(true));
    QCOMPARE(transparencyOf(segment(QStringLiteral("picture"))), QString());
    QVERIFY(step(false));
    QCOMPARE(transparencyOf(segment(QStringLiteral("picture"))), QStringLiteral("0.5"));
    // A trim gesture that ends where it began: its step recorded, then taken back.
    controller->addUndo();
    controller->discardLastUndo();
    QVERIFY(step(false));
    Segment *picture = segment(QStringLiteral("picture"));
    QCOMPARE(transparencyOf(picture), QStringLiteral("0.25"));
    auto *layer = dynamic_cast<AVLayerSegment *>(controller->composition()->findSegment(picture->serial()));
    QVERIFY(layer);
    QCOMPARE(layer->transparency(), 0.25f);
    QVERIFY(m_project->callsOf(QStringLiteral("showTextMessage")).isEmpty());
}

KLZ_TEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
