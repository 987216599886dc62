// The timeline's views as the user meets them: a window under Xvfb with the real controller, its engine and a project
// on disk with real segments, answered by the real ruler, gutter, tracks, segment views and covers; driven by the
// mouse and the wheel on items found by objectName, checked by the model behind the views and by grabs of the window.
#include "app/contextobjects.h"
#include "avframework/avengine.h"
#include "avframework/platform/avprocessexit.h"
#include "avframework/playback/avrender.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/segmentsettling.h"
#include "tests/quickui/shellstartup.h"
#include "tests/quickui/timelinehostwindow.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/isolateduser.h"
#include "tools/editorprobe/probedump.h"
#include "views/quicksegmentfrontcover.h"
#include "views/segmentcovertiling.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using TimelineHostWindow::descendant;
using TimelineHostWindow::near;

namespace {

const QString kProject = QStringLiteral("Timeline");
const QString kLongProject = QStringLiteral("LongTimeline");
const QString kEditingProject = QStringLiteral("Editing");
const QString kKeyframeProject = QStringLiteral("Keyframes");
constexpr int kLongSegments = 100;
constexpr float kMovieSpeed = 1.5f;

// A parent whose listeners of xChanged can be counted.
class CountingParent : public QQuickItem
{
public:
    int xListeners() const { return receivers(SIGNAL(xChanged())); }
};

std::unique_ptr<SegmentPropertyMap> map(const QString &type, float start, float duration, int track,
                                        const QString &file, const QString &uid)
{
    auto segment = ProjectFixtures::segmentMap(type, start, duration, track, file);
    segment->setText(QStringLiteral("UId"), uid);
    return segment;
}

// The fixture: a video at speed 1.5 and a video whose file is missing on track 1, a picture with a keyframe span on
// track 2, a title on track 3, a music on track 4.
SegmentPropertyMapList timelineSegments()
{
    SegmentPropertyMapList maps;
    maps.push_back(map(QStringLiteral("MOVIE"), 0, 2.5f, 1, KlzTest::fixturePath("clip_25fps_gop25.mp4"),
                       QStringLiteral("video")));
    maps.back()->setText(QStringLiteral("Speed"), QString::number(kMovieSpeed));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3.75"));
    maps.back()->setText(QStringLiteral("RangeDuration"), QStringLiteral("3.75"));
    maps.push_back(map(QStringLiteral("MOVIE"), 6, 3, 1, QStringLiteral("/nonexistent/gone.mp4"),
                       QStringLiteral("missing")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.push_back(map(QStringLiteral("IMAGE"), 0.5f, 3, 2, KlzTest::fixturePath("still_red.png"),
                       QStringLiteral("picture")));
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.25"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("0.25"));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    maps.back()->appendTransition(std::move(span));
    maps.push_back(map(QStringLiteral("TEXT"), 0, 3, 3, QString(), QStringLiteral("title")));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Hello"));
    maps.push_back(map(QStringLiteral("MUSIC"), 0, 3, 4, KlzTest::fixturePath("music_tagged.mp3"),
                       QStringLiteral("music")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.back()->setText(QStringLiteral("Title"), QStringLiteral("Klipzar Test Tone"));
    return maps;
}

// Three pictures at 0-4, 5-8 and 9-11 s on track 1, the last with a keyframe span; one at 0-3 s on track 2.
SegmentPropertyMapList editingSegments()
{
    SegmentPropertyMapList maps;
    const QString file = KlzTest::fixturePath("still_red.png");
    maps.push_back(map(QStringLiteral("IMAGE"), 0, 4, 1, file, QStringLiteral("A")));
    maps.push_back(map(QStringLiteral("IMAGE"), 5, 3, 1, file, QStringLiteral("B")));
    maps.push_back(map(QStringLiteral("IMAGE"), 9, 2, 1, file, QStringLiteral("C")));
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.25"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("0.5"));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    maps.back()->appendTransition(std::move(span));
    maps.push_back(map(QStringLiteral("IMAGE"), 0, 3, 2, file, QStringLiteral("D")));
    return maps;
}

// A keyframe span of 1-1.5 s in a segment of the given length (spans are stored relative to it).
void appendSpan(SegmentPropertyMap *segment, double length)
{
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QString::number(1 / length, 'g', 9));
    span->setText(QStringLiteral("TDuration"), QString::number(0.5 / length, 'g', 9));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    segment->appendTransition(std::move(span));
}

// A picture at 0-4 s with a span at 1-1.5 s and a video whose file is missing at 5-8 s on track 1; a music at
// 0-3 s with a span at 1-1.5 s on track 2.
SegmentPropertyMapList keyframeSegments()
{
    SegmentPropertyMapList maps;
    maps.push_back(map(QStringLiteral("IMAGE"), 0, 4, 1, KlzTest::fixturePath("still_red.png"), QStringLiteral("P")));
    appendSpan(maps.back().get(), 4);
    maps.push_back(map(QStringLiteral("MOVIE"), 5, 3, 1, QStringLiteral("/nonexistent/gone.mp4"), QStringLiteral("F")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.push_back(map(QStringLiteral("MUSIC"), 0, 3, 2, KlzTest::fixturePath("music_tagged.mp3"), QStringLiteral("M")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    appendSpan(maps.back().get(), 3);
    return maps;
}

// A hundred pictures of 2 s in a row on one track, and one of 300 s on a second.
SegmentPropertyMapList longSegments()
{
    SegmentPropertyMapList maps;
    for (int i = 0; i < kLongSegments; ++i)
        maps.push_back(map(QStringLiteral("IMAGE"), 2.0f * i, 2, 1, KlzTest::fixturePath("still_quadrants.png"),
                           QStringLiteral("p%1").arg(i)));
    maps.push_back(map(QStringLiteral("IMAGE"), 0, 300, 2, KlzTest::fixturePath("still_red.png"),
                       QStringLiteral("long")));
    return maps;
}

} // namespace

class TestTimeline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void tileWidthAlwaysEnds_data();
    void tileWidthAlwaysEnds();
    void spanRectangles_data();
    void spanRectangles();
    void coverFollowsOnlyItsCurrentParent();

    void layoutFollowsTheZoom_data();
    void layoutFollowsTheZoom();
    void videoThumbnailsShowTheClipsFrames();
    void failedSegmentShowsItsError();
    void rulerTicksFollowTheZoom();
    void gutterFollowsTracks();
    void tracksRemovedTogetherCloseUp();
    void trackSnapsToEdges();
    void trimBarsDragWithinLimitsAndSnap();
    void spanBarsDragWithinLimits();
    void trackMoveWaitsAtMostFiveSeconds();
    void editingMovesTheTracksForTheTrimBars();
    void editedVideoShowsItsWholeMedia();
    void segmentDragReturnsIntoItsTrack();
    void trackLongPressToleratesJitter();
    void spanMovesInsideItsSegment();
    void dimmingAndBatchSelection();

    void everyTimelineRequestIsAnswered();
    void scrollingToATimeMovesThePointerBeforeTheStart();
    void zoomKeepsThePointerTime_data();
    void zoomKeepsThePointerTime();
    void pointerDragAutoScrolls();
    void playbackScrollsUnderAFixedPointer();
    void pausePressedAsTheEndIsReachedDoesNotPlayOn();
    void playPressedRightAfterASeekFromTheEndStartsAtTheSeek();
    void trimCommitsByTheModeRule_data();
    void trimCommitsByTheModeRule();
    void splitAndRemove();
    void draggingSegmentsAndTracks();
    void fileDroppedOnATrackLandsAtItsTime();

    void offScreenCoversHoldNoTiles();
    void longCoverIsTiled();

    void segmentDragScrollsAtTheEdges();
    void trackDragScrollsOnlyUpAndDown();
    void mediaDragScrollsOnceOverTheTracks();
    void videoFileWaitsForItsDuration_data();
    void videoFileWaitsForItsDuration();
    void gifSearchResultLandsOnceDownloaded();
    void libraryItemsAreCopiedBeforeTheyLand_data();
    void libraryItemsAreCopiedBeforeTheyLand();
    void refusedPressesLeaveNoPressMode();
    void backActionFollowsTheCancelOrder();
    void editingControlsFollowThePointer_data();
    void editingControlsFollowThePointer();
    void segmentToolBarRefreshesWhenThePointerCrossesTheSegment();
    void splitMenuAsksAboutTheSpans_data();
    void splitMenuAsksAboutTheSpans();
    void failedSegmentOffersDelete();
    void keyframeSpanChangesAreOneUndoStepInTheEngine();
    void trackDropsLandDirectlyAboveTheirTarget_data();
    void trackDropsLandDirectlyAboveTheirTarget();
    void insertOverwriteToggleShowsTheOpenedProjectsMode();
    void gutterButtonsActAndTheHiddenGutterTakesNoPresses();
    void pointerAutoScrollNeverSlowsDown_data();
    void pointerAutoScrollNeverSlowsDown();
    void rulerLabelsStandRightOfTheirTicks_data();
    void rulerLabelsStandRightOfTheirTicks();
    void timelinePiecesHaveTheirSizes();

private:
    bool openWindow(const QString &name, QString *error);
    void closeWindow();
    QVariantMap dump() const;
    QVariantMap viewEntry(const QString &uid) const;
    QQuickItem *segmentView(const QString &uid) const;
    QQuickItem *item(const QString &name) const;
    Segment *segment(const QString &uid) const;
    void setZoom(double scale);
    QPoint centreOf(QQuickItem *item) const;
    void doubleClick(QQuickItem *item, QPointF local);
    void drag(QPoint from, QPoint to);
    QPoint holdAndMove(QPoint from, int holdMs, const std::function<QPoint()> &to);
    void holdAndDrag(QPoint from, int holdMs, const std::function<QPoint()> &to);
    void saveGrab(const QString &name);
    QVariant editArea(const char *name) const;
    QList<QQuickItem *> tracks() const;
    double engineTime() const;
    void openFreshProject(const QString &name, const SegmentPropertyMapList &segments);
    void openEditingProject();
    void openKeyframeProject();
    QStringList mainViewLog() const;
    void clearMainViewLog();
    bool editingBegun() const;
    QString disagreement() const;
    int undoCount() const;
    QuickSegment *handle(const QString &uid) const;
    bool sendDrag(QEvent::Type type, const QMimeData &data, QPoint at);
    QPoint inTrackArea(double x, double y) const;
    Segment *addedSegment(const QStringList &before) const;
    QStringList segmentUids() const;
    QJsonObject engineSpan(const Segment *segment, int id) const;

    QTemporaryDir m_dir;
    ContextObjects *m_objects = nullptr;
    std::unique_ptr<QQuickView> m_view;
    QuickMainController *m_controller = nullptr;
};

void TestTimeline::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_objects = TimelineHostWindow::prepare(m_dir.filePath(QStringLiteral("work")));
    QVERIFY(m_objects);
    m_objects->settings.setAutoDragDropAlign(true);
    QVERIFY(ProjectFixtures::writeProject(kProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kProject, timelineSegments()));
    QVERIFY(ProjectFixtures::writeProject(kLongProject, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(kLongProject, longSegments()));
    QString error;
    QVERIFY2(openWindow(kProject, &error), qPrintable(error));
}

void TestTimeline::cleanupTestCase()
{
    closeWindow();
    delete m_objects;
}

// A case that failed while the preview played leaves it stopped: the next one starts from a still timeline.
void TestTimeline::cleanup()
{
    if (!m_controller || !m_controller->engine())
        return;
    m_controller->pauseIfPlaying();
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->engine()->render->isPlaying() && !editArea("playing").toBool(), 10000);
}

bool TestTimeline::openWindow(const QString &name, QString *error)
{
    return TimelineHostWindow::open(m_objects, name, m_view, m_controller, error);
}

void TestTimeline::closeWindow()
{
    TimelineHostWindow::close(m_objects, m_view, m_controller);
}

QVariantMap TestTimeline::dump() const
{
    QVariant result;
    QMetaObject::invokeMethod(m_view->rootObject(), "dump", Q_RETURN_ARG(QVariant, result));
    return result.toMap();
}

QVariantMap TestTimeline::viewEntry(const QString &uid) const
{
    for (const QVariant &track : dump().value(QStringLiteral("tracks")).toList()) {
        for (const QVariant &view : track.toMap().value(QStringLiteral("views")).toList()) {
            if (view.toMap().value(QStringLiteral("uid")).toString() == uid)
                return view.toMap();
        }
    }
    return QVariantMap();
}

QQuickItem *TestTimeline::item(const QString &name) const
{
    return m_view->rootObject()->findChild<QQuickItem *>(name);
}

QQuickItem *TestTimeline::segmentView(const QString &uid) const
{
    return item(QStringLiteral("segmentView-") + uid);
}

Segment *TestTimeline::segment(const QString &uid) const
{
    ProjectManager *manager = m_controller->projectManager();
    return manager->segmentAt(manager->indexOfSegmentWithUId(uid));
}

void TestTimeline::setZoom(double scale)
{
    QMetaObject::invokeMethod(m_view->rootObject(), "zoom", Q_ARG(QVariant, scale));
    QTest::qWait(50);
}

QPoint TestTimeline::centreOf(QQuickItem *target) const
{
    return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void TestTimeline::doubleClick(QQuickItem *target, QPointF local)
{
    const QPoint point = target->mapToScene(local).toPoint();
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(50);
}

// A press, moves in steps of at most 8 points, and a release.
void TestTimeline::drag(QPoint from, QPoint to)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    const int steps = std::max(1, int(std::ceil(QLineF(from, to).length() / 8)));
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(m_view.get(), from + (to - from) * i / steps, 5);
    }
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(50);
}

// A press held for holdMs, a move of 10 points that lifts the item, a pause, and moves in steps of 8 points to where
// `to` says once the drag is on; the button stays down there. Returns that point.
QPoint TestTimeline::holdAndMove(QPoint from, int holdMs, const std::function<QPoint()> &to)
{
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::qWait(holdMs);
    const QPoint lifted = from + QPoint(0, 10);
    QTest::mouseMove(m_view.get(), from + QPoint(0, 5), 5);
    QTest::mouseMove(m_view.get(), lifted, 5);
    QTest::qWait(300); // the drop buttons rise in 200 ms
    const QPoint target = to();
    const int steps = std::max(1, int(std::ceil(QLineF(lifted, target).length() / 8)));
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_view.get(), lifted + (target - lifted) * i / steps, 5);
    return target;
}

// holdAndMove, and a release there.
void TestTimeline::holdAndDrag(QPoint from, int holdMs, const std::function<QPoint()> &to)
{
    const QPoint target = holdAndMove(from, holdMs, to);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, target);
    QTest::qWait(100);
}

void TestTimeline::saveGrab(const QString &name)
{
    const QImage grab = m_view->grabWindow();
    QVERIFY(!grab.isNull());
    QVERIFY(grab.save(QCoreApplication::applicationDirPath() + QStringLiteral("/") + name));
}

QVariant TestTimeline::editArea(const char *name) const
{
    return item(QStringLiteral("editAreaView"))->property(name);
}

QList<QQuickItem *> TestTimeline::tracks() const
{
    QList<QQuickItem *> list;
    for (const QVariant &track : item(QStringLiteral("editAreaScrollView"))->property("tracks").toList())
        list.append(track.value<QQuickItem *>());
    return list;
}

double TestTimeline::engineTime() const
{
    return AVEngine_GetPlaybackTime(m_controller->engine());
}

// A project of the given segments written afresh and opened at zoom 1.
void TestTimeline::openFreshProject(const QString &name, const SegmentPropertyMapList &segments)
{
    QVERIFY(ProjectFixtures::writeProject(name, ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(name, segments));
    QString error;
    QVERIFY2(openWindow(name, &error), qPrintable(error));
    setZoom(1.0);
}

void TestTimeline::openEditingProject()
{
    openFreshProject(kEditingProject, editingSegments());
}

void TestTimeline::openKeyframeProject()
{
    openFreshProject(kKeyframeProject, keyframeSegments());
}

// What the edit area told the host standing for the main view since the last clear.
QStringList TestTimeline::mainViewLog() const
{
    return m_view->rootObject()->property("mainViewLog").toStringList();
}

void TestTimeline::clearMainViewLog()
{
    QMetaObject::invokeMethod(m_view->rootObject(), "clearMainViewLog");
}

// Editing has been entered: the gutter has faded out.
bool TestTimeline::editingBegun() const
{
    return item(QStringLiteral("gutterAreaScrollView"))->opacity() == 0.0;
}

// Empty when the project's segments, the engine's objects and the segment views agree on every start and length.
QString TestTimeline::disagreement() const
{
    QHash<int, QJsonObject> engine;
    for (const QJsonValue &object : ProbeDump::engine(m_controller).toObject().value("segments").toArray())
        engine.insert(object.toObject().value("id").toInt(), object.toObject());
    const double p = 24 * editArea("scale").toDouble();
    const int start = m_objects->metrics.rulerStartPosition();
    for (const QJsonValue &value : ProbeDump::segments(m_controller)) {
        const QJsonObject segment = value.toObject();
        const QString uid = segment.value("uid").toString();
        const double rangeStart = segment.value("start").toDouble();
        const double duration = segment.value("duration").toDouble();
        const QJsonObject object = engine.value(segment.value("serial").toInt());
        if (object.isEmpty() || !near(object.value("start").toDouble(), rangeStart, 1e-3)
            || !near(object.value("duration").toDouble(), duration, 1e-3))
            return QStringLiteral("%1: model %2+%3, engine %4+%5").arg(uid).arg(rangeStart).arg(duration)
                .arg(object.value("start").toDouble()).arg(object.value("duration").toDouble());
        const QVariantMap view = viewEntry(uid);
        if (view.isEmpty() || !near(view.value("x").toDouble(), start + p * rangeStart, 0.5)
            || !near(view.value("width").toDouble(), p * duration, 0.5))
            return QStringLiteral("%1: model %2+%3, view at %4 wide %5").arg(uid).arg(rangeStart).arg(duration)
                .arg(view.value("x").toDouble()).arg(view.value("width").toDouble());
    }
    return QString();
}

int TestTimeline::undoCount() const
{
    return ProbeDump::undo(m_controller).value("count").toInt();
}

QuickSegment *TestTimeline::handle(const QString &uid) const
{
    QQuickItem *view = segmentView(uid);
    return view ? qvariant_cast<QuickSegment *>(view->property("segment")) : nullptr;
}

// A drag of the desktop's drag and drop at a window point: enter, move, drop or leave; whether the window took it.
bool TestTimeline::sendDrag(QEvent::Type type, const QMimeData &data, QPoint at)
{
    if (type == QEvent::DragLeave) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_view.get(), &leave);
        return true;
    }
    if (type == QEvent::Drop) {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &drop);
        return drop.isAccepted();
    }
    if (type == QEvent::DragEnter) {
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
    }
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &move);
    return move.isAccepted();
}

// A point of the track area (the scroll view, which the drop area covers) in window coordinates.
QPoint TestTimeline::inTrackArea(double x, double y) const
{
    return item(QStringLiteral("editAreaScrollView"))->mapToScene(QPointF(x, y)).toPoint();
}

QStringList TestTimeline::segmentUids() const
{
    QStringList uids;
    ProjectManager *manager = m_controller->projectManager();
    for (int i = 0; i < manager->segmentCount(); ++i)
        uids.append(manager->segmentAt(i)->uid());
    return uids;
}

// A keyframe span of the segment's picture object in the engine (start and duration as fractions of the segment).
QJsonObject TestTimeline::engineSpan(const Segment *segment, int id) const
{
    for (const QJsonValue &object : ProbeDump::engine(m_controller).toObject().value("segments").toArray()) {
        if (object.toObject().value("id").toInt() != segment->serial())
            continue;
        for (const QJsonValue &span : object.toObject().value("spans").toArray()) {
            if (span.toObject().value("id").toInt() == id)
                return span.toObject();
        }
    }
    return QJsonObject();
}

// The one segment whose uid is not among those before; null when there is none.
Segment *TestTimeline::addedSegment(const QStringList &before) const
{
    for (const QString &uid : segmentUids()) {
        if (!before.contains(uid))
            return segment(uid);
    }
    return nullptr;
}

// ---- the covers' arithmetic ----

void TestTimeline::tileWidthAlwaysEnds_data()
{
    QTest::addColumn<int>("maxTextureSize");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("tileWidth");
    QTest::newRow("driver answer at ratio 1") << 16384 << 1.0 << 16384;
    QTest::newRow("driver answer at ratio 2") << 8192 << 2.0 << 4096;
    QTest::newRow("fractional ratio truncates") << 4096 << 3.0 << 1365;
    QTest::newRow("no answer falls back") << 0 << 1.0 << 8192;
    QTest::newRow("negative answer falls back") << -1 << 2.0 << 4096;
    QTest::newRow("answer below the ratio falls back") << 1 << 2.0 << 4096;
    QTest::newRow("smallest usable answer") << 3 << 2.5 << 1;
}

void TestTimeline::tileWidthAlwaysEnds()
{
    QFETCH(int, maxTextureSize);
    QFETCH(double, ratio);
    QFETCH(int, tileWidth);
    QCOMPARE(SegmentCoverTiling_TileWidth(maxTextureSize, ratio), tileWidth);
}

void TestTimeline::spanRectangles_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("duration");
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("segmentDuration");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("quarter at a quarter") << 1.0f << 1.0f << 96 << 4.0f << QRect(24, 0, 24, 38);
    QTest::newRow("halves round upward") << 0.5f << 0.5f << 5 << 2.0f << QRect(1, 0, 1, 38);
    QTest::newRow("segment of duration 0") << 0.0f << 1.0f << 96 << 0.0f << QRect();
    QTest::newRow("cover of width 0") << 0.0f << 1.0f << 0 << 4.0f << QRect();
}

void TestTimeline::spanRectangles()
{
    QFETCH(float, start);
    QFETCH(float, duration);
    QFETCH(int, width);
    QFETCH(float, segmentDuration);
    QFETCH(QRect, rect);
    QCOMPARE(SegmentCoverTiling_SpanRect(start, duration, width, 38, segmentDuration), rect);
}

void TestTimeline::coverFollowsOnlyItsCurrentParent()
{
    CountingParent first;
    CountingParent second;
    QuickSegmentFrontCover cover(&first);
    QCOMPARE(first.xListeners(), 1);
    cover.setParentItem(&second);
    QCOMPARE(first.xListeners(), 0);
    QCOMPARE(second.xListeners(), 1);
    cover.setParentItem(&first);
    QCOMPARE(first.xListeners(), 1);
    QCOMPARE(second.xListeners(), 0);
}

// ---- the fixture project in the window ----

void TestTimeline::layoutFollowsTheZoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("0.2") << 0.2;
    QTest::newRow("1") << 1.0;
    QTest::newRow("4") << 4.0;
}

void TestTimeline::layoutFollowsTheZoom()
{
    QFETCH(double, scale);
    setZoom(scale);
    const QVariantMap timeline = dump();
    const int rulerStart = m_objects->metrics.rulerStartPosition();
    QCOMPARE(timeline.value(QStringLiteral("scale")).toDouble(), scale);

    // Tracks 1 to 4 from the top with the types of their segments, then the empty track; even rows coloured.
    const QVariantList tracks = timeline.value(QStringLiteral("tracks")).toList();
    const QStringList types{QStringLiteral("MOVIE"), QStringLiteral("IMAGE"), QStringLiteral("TEXT"),
                            QStringLiteral("MUSIC"), QString()};
    QCOMPARE(tracks.size(), types.size());
    for (int i = 0; i < tracks.size(); ++i) {
        const QVariantMap track = tracks[i].toMap();
        QCOMPARE(track.value(QStringLiteral("tag")).toInt(), i + 1);
        QCOMPARE(track.value(QStringLiteral("type")).toString(), types[i]);
        QCOMPARE(track.value(QStringLiteral("y")).toDouble(), double(i * m_objects->metrics.segmentHeight()));
        QCOMPARE(track.value(QStringLiteral("colorBack")).toBool(), i % 2 == 0);
        for (const QVariant &entry : track.value(QStringLiteral("views")).toList()) {
            const QVariantMap view = entry.toMap();
            const double start = view.value(QStringLiteral("start")).toDouble();
            const double duration = view.value(QStringLiteral("duration")).toDouble();
            const QString uid = view.value(QStringLiteral("uid")).toString();
            QVERIFY2(near(view.value(QStringLiteral("x")).toDouble(), rulerStart + 24 * scale * start),
                     qPrintable(uid));
            QVERIFY2(near(view.value(QStringLiteral("width")).toDouble(), 24 * scale * duration), qPrintable(uid));
            QVERIFY2(!view.value(QStringLiteral("loading")).toBool(), qPrintable(uid));
            // Every cover in the window holds tiles, each no wider than the tile width.
            QQuickItem *cover = segmentView(uid)->findChild<QQuickItem *>(QStringLiteral("frontCover"));
            const bool onScreen = cover->property("tileCount").toInt() > 0;
            QCOMPARE(onScreen, static_cast<QuickSegmentFrontCover *>(cover)->isOnScreen());
        }
    }
    QCOMPARE(viewEntry(QStringLiteral("video")).value(QStringLiteral("speed")).toString(), QStringLiteral("1.5X"));
    QCOMPARE(viewEntry(QStringLiteral("picture")).value(QStringLiteral("speed")).toString(), QString());

    // Content width from the ruler's formula, less one second.
    const double duration = m_controller->getDuration();
    double seconds = duration + 62;
    if (scale < 1)
        seconds += (20 / scale) * (m_objects->app.screenSizeRegardlessDeviceOrientation().width() / 768.0);
    QVERIFY(near(timeline.value(QStringLiteral("contentWidth")).toDouble(),
                 seconds * 24 * scale + rulerStart - 24 * scale));

    // The pointer reads the time under it as the tracks scroll.
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    // The offset counts in whole points.
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 0));
    scrollView->setProperty("contentX", 24 * scale * 2);
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 2, 0.5 / (24 * scale)));
    m_controller->seekToTime(false);
    scrollView->setProperty("contentX", 0);

    if (scale != 0.2)
        saveGrab(QStringLiteral("timeline-scale-%1.png").arg(scale));
}

void TestTimeline::videoThumbnailsShowTheClipsFrames()
{
    setZoom(4);
    QQuickItem *view = segmentView(QStringLiteral("video"));
    QVERIFY(view);
    // The strip's first picture is the clip's first frame: its index pattern reads back from the window.
    const QImage grab = m_view->grabWindow();
    const qreal ratio = grab.devicePixelRatio();
    const QPointF origin = view->mapToScene(QPointF(0, 0));
    const int height = int(view->height());
    const QRect first(QPointF(origin.x() * ratio, origin.y() * ratio).toPoint(),
                      QSize(height * 160 / 90 * ratio, height * ratio));
    const int index = KlzTest::readFrameIndex(grab.copy(first));
    QVERIFY2(index >= 0 && index < 25, qPrintable(QStringLiteral("frame index %1").arg(index)));
    // Further along, later frames: the strip's next picture, 1 s into the timeline, shows media of 1.5 s on.
    const int at = int(24 * 4 * 1.0);
    const QRect later(QPointF((origin.x() + at) * ratio, origin.y() * ratio).toPoint(),
                      QSize(height * 160 / 90 * ratio, height * ratio));
    const int laterIndex = KlzTest::readFrameIndex(grab.copy(later));
    QVERIFY2(laterIndex > index, qPrintable(QStringLiteral("frame index %1 after %2 (%3 s on the timeline)")
                                                .arg(laterIndex)
                                                .arg(index)
                                                .arg(segment(QStringLiteral("video"))->duration())));
    setZoom(1);
}

void TestTimeline::failedSegmentShowsItsError()
{
    setZoom(1);
    QCOMPARE(viewEntry(QStringLiteral("missing")).value(QStringLiteral("fail")).toInt(), 2);
    QCOMPARE(viewEntry(QStringLiteral("video")).value(QStringLiteral("fail")).toInt(), 0);
    // Its cover carries the error label over the background.
    QQuickItem *view = segmentView(QStringLiteral("missing"));
    const QImage grab = m_view->grabWindow();
    const QRect area = QRectF(view->mapToScene(QPointF(4, 4)), QSizeF(view->width() - 8, view->height() - 8))
                           .toRect();
    int labelled = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            labelled += grab.pixel(x, y) != qRgb(51, 51, 51) ? 1 : 0;
    }
    QVERIFY2(labelled > 20, qPrintable(QString::number(labelled)));
    // A double click reports it instead of entering editing.
    doubleClick(view, QPointF(view->width() / 2, view->height() / 2));
    QVERIFY(!view->property("editing").toBool());
    const QVariantList events = m_view->rootObject()->property("events").toList();
    QVERIFY(!events.isEmpty());
    QCOMPARE(events.last().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("failedDoubleClick"));
    // It offers to delete the segment; closed without a choice, the segment stays.
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("failedSegmentMenu")));
    QMetaObject::invokeMethod(m_view->rootObject()->findChild<QObject *>(QStringLiteral("failedSegmentMenu")), "close");
    QTRY_VERIFY(!m_view->rootObject()->findChild<QObject *>(QStringLiteral("failedSegmentMenu")));
    QVERIFY(segment(QStringLiteral("missing")));
}

void TestTimeline::rulerTicksFollowTheZoom()
{
    QQuickItem *ruler = item(QStringLiteral("rulerAreaScrollView"));
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    const int rulerStart = m_objects->metrics.rulerStartPosition();
    struct Case {
        double scale;
        int step;
        int labelEvery;
    };
    for (const Case &c : {Case{1.0, 1, 5}, Case{0.3, 2, 10}, Case{2.0, 1, 5}}) {
        setZoom(c.scale);
        scrollView->setProperty("contentX", 0);
        // The ruler has painted for this zoom once its first two ticks lie one step apart, before 0:00.
        const auto paintedForZoom = [&] {
            const QVariantList ticks = ruler->property("drawnTicks").toList();
            return ticks.size() > 3 && ticks.first().toMap().value(QStringLiteral("second")).toInt() < 0
                && ticks.at(1).toMap().value(QStringLiteral("second")).toInt()
                       - ticks.first().toMap().value(QStringLiteral("second")).toInt()
                   == c.step;
        };
        QTRY_VERIFY(paintedForZoom());
        const QVariantList ticks = ruler->property("drawnTicks").toList();
        QVERIFY(ticks.size() > 3);
        int previous = ticks.first().toMap().value(QStringLiteral("second")).toInt() - c.step;
        for (const QVariant &entry : ticks) {
            const QVariantMap tick = entry.toMap();
            const int second = tick.value(QStringLiteral("second")).toInt();
            QCOMPARE(second - previous, c.step);
            previous = second;
            const QString label = tick.value(QStringLiteral("label")).toString();
            QCOMPARE(!label.isEmpty(), second >= 0 && second % c.labelEvery == 0);
        }
        QVERIFY(ticks.first().toMap().value(QStringLiteral("second")).toInt() < 0);
        // The first labelled long tick after 0:00 is drawn where its second lies; the background between ticks.
        const QImage grab = m_view->grabWindow();
        const int tickX = rulerStart + int(std::lround(24 * c.scale * c.labelEvery));
        // Long ticks run from 6 points down to 5 above the bottom; short ones only over the lower half + 4.
        const int tickY = int(ruler->mapToScene(QPointF(0, ruler->height() - 7)).y());
        QCOMPARE(QColor(grab.pixel(tickX, tickY)).name(), QStringLiteral("#656565"));
        const int between = tickX + int(24 * c.scale * c.step / 2);
        QCOMPARE(QColor(grab.pixel(between, tickY)).name(), QStringLiteral("#131415"));
    }
    // 65 s reads 1:05.
    setZoom(1);
    scrollView->setProperty("contentX", 24 * 60);
    const auto labelOf65s = [&] {
        for (const QVariant &entry : ruler->property("drawnTicks").toList()) {
            const QVariantMap tick = entry.toMap();
            if (tick.value(QStringLiteral("second")).toInt() == 65)
                return tick.value(QStringLiteral("label")).toString();
        }
        return QString();
    };
    QTRY_COMPARE(labelOf65s(), QStringLiteral("1:05"));
    scrollView->setProperty("contentX", 0);
}

void TestTimeline::gutterFollowsTracks()
{
    const QString device = m_objects->app.devicePad() ? QStringLiteral("-23") : QStringLiteral("-19");
    const QStringList icons{QStringLiteral("track_video"), QStringLiteral("track_photo"), QStringLiteral("track_text"),
                            QStringLiteral("track_music"), QStringLiteral("track_empty")};
    const QVariantList buttons = dump().value(QStringLiteral("buttons")).toList();
    QCOMPARE(buttons.size(), icons.size());
    for (int i = 0; i < buttons.size(); ++i) {
        const QVariantMap button = buttons[i].toMap();
        QCOMPARE(button.value(QStringLiteral("tag")).toInt(), i + 1);
        QCOMPARE(button.value(QStringLiteral("icon")).toString(), QStringLiteral("qrc:/images/") + icons[i] + device);
        QCOMPARE(button.value(QStringLiteral("y")).toDouble(), double(i * m_objects->metrics.segmentHeight()));
    }
    // A click on a button reports its tag, and the controller acts by the track's type: a video track's button asks
    // for a video to pick.
    QObject *gutter = item(QStringLiteral("gutterAreaScrollView"));
    QSignalSpy clicked(gutter, SIGNAL(functionButtonClicked(int)));
    QSignalSpy pickVideo(m_controller, SIGNAL(pickVideo(QQuickItem *)));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item(QStringLiteral("gutterButton-1"))));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    QTRY_COMPARE(pickVideo.count(), 1);
    // The video picker opens over the timeline; it is closed before the next gesture.
    QQuickItem *editArea = item(QStringLiteral("editAreaView"));
    QTRY_VERIFY(editArea->property("videoPickerPopup").value<QObject *>());
    QMetaObject::invokeMethod(editArea->property("videoPickerPopup").value<QObject *>(), "close");
    QTRY_VERIFY(!editArea->property("videoPickerPopup").value<QObject *>());

    // A gutter of its own: removing the second of three buttons moves the third up, with its tag; tags keep rising.
    QQmlComponent component(m_view->engine(), QUrl(QStringLiteral("qrc:/quickui/GutterAreaScrollView.qml")));
    std::unique_ptr<QObject> own(component.create());
    QVERIFY2(own, qPrintable(component.errorString()));
    QVariant tag;
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(own.get(), "addEmpty", Q_RETURN_ARG(QVariant, tag));
    QMetaObject::invokeMethod(own.get(), "removeButton", Q_ARG(QVariant, 2));
    QVariant third;
    QMetaObject::invokeMethod(own.get(), "buttonOfTag", Q_RETURN_ARG(QVariant, third), Q_ARG(QVariant, 3));
    auto *button = third.value<QQuickItem *>();
    QVERIFY(button);
    QTRY_COMPARE(button->y(), double(m_objects->metrics.segmentHeight()));
    QVariant next;
    QMetaObject::invokeMethod(own.get(), "addEmpty", Q_RETURN_ARG(QVariant, next));
    QCOMPARE(next.toInt(), 4);
}

void TestTimeline::tracksRemovedTogetherCloseUp()
{
    // A scroll view of its own with four empty tracks; the first and the third go at once.
    QQmlComponent component(m_view->engine(), QUrl(QStringLiteral("qrc:/quickui/EditAreaScrollView.qml")));
    std::unique_ptr<QObject> own(component.create());
    QVERIFY2(own, qPrintable(component.errorString()));
    QList<QQuickItem *> tracks;
    for (int i = 0; i < 4; ++i) {
        QVariant track;
        QMetaObject::invokeMethod(own.get(), "addEmpty", Q_RETURN_ARG(QVariant, track), Q_ARG(QVariant, 1.0),
                                  Q_ARG(QVariant, 10.0));
        tracks.append(track.value<QQuickItem *>());
    }
    QPointer<QQuickItem> removedFirst = tracks[0], removedThird = tracks[2];
    QMetaObject::invokeMethod(own.get(), "removeTracks",
                              Q_ARG(QVariant, QVariant::fromValue(QVariantList{QVariant::fromValue(tracks[0]),
                                                                               QVariant::fromValue(tracks[2])})));
    QTRY_VERIFY(!removedFirst && !removedThird);
    const int height = m_objects->metrics.segmentHeight();
    QCOMPARE(tracks[1]->y(), 0.0);
    QCOMPARE(tracks[3]->y(), double(height));
    QCOMPARE(tracks[1]->property("colorBack").toBool(), true);
    QCOMPARE(tracks[3]->property("colorBack").toBool(), false);
    QVariant count;
    QMetaObject::invokeMethod(own.get(), "numberOfTrack", Q_RETURN_ARG(QVariant, count));
    QCOMPARE(count.toInt(), 2);
}

void TestTimeline::trackSnapsToEdges()
{
    // Track 1 holds the video (0 s to its end) and the missing video (6 to 9 s). The tolerance is 6 points at every
    // zoom: 0.25 s at zoom 1, 0.125 s at zoom 2, 0.0625 s at zoom 4.
    QObject *track = item(QStringLiteral("trackView-1"));
    QVERIFY(track);
    QuickSegment *picture = qvariant_cast<QuickSegment *>(segmentView(QStringLiteral("picture"))->property("segment"));
    Segment *video = segment(QStringLiteral("video"));
    const double videoEnd = video->rangeStart() + video->duration();
    struct Case {
        double scale, time, expected;
    };
    for (const Case &c : {Case{1, 5.9, 6}, Case{1, 5.7, 5.7}, Case{2, 5.9, 6}, Case{2, 5.85, 5.85},
                          Case{1, videoEnd + 0.2, videoEnd}, Case{1, videoEnd + 0.3, videoEnd + 0.3},
                          Case{4, 6.05, 6}, Case{4, 6.07, 6.07}}) {
        setZoom(c.scale);
        QVariant fitted;
        QMetaObject::invokeMethod(track, "fitTimeToSegmentsRangeStartOrEnd", Q_RETURN_ARG(QVariant, fitted),
                                  Q_ARG(QVariant, c.time), Q_ARG(QVariant, QVariant::fromValue<QObject *>(picture)));
        QVERIFY2(near(fitted.toDouble(), c.expected, 1e-5),
                 qPrintable(QStringLiteral("%1 at %2 gave %3").arg(c.time).arg(c.scale).arg(fitted.toDouble())));
    }
    setZoom(1);
    // A 2.5 s segment dragged to 3.4 s ends at 5.9 s, within reach of the 6 s start: it lands at 3.5 s. One dragged
    // to exactly 0 never snaps.
    QVariant snapped;
    QMetaObject::invokeMethod(track, "showSegmentDraggingFrameOfSegment", Q_RETURN_ARG(QVariant, snapped),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(picture)), Q_ARG(QVariant, 3.4),
                              Q_ARG(QVariant, 2.5), Q_ARG(QVariant, QVariant()));
    QVERIFY(snapped.toBool());
    QVERIFY(near(track->property("returnRealValue").toDouble(), 3.5, 1e-5));
    QMetaObject::invokeMethod(track, "showSegmentDraggingFrameOfSegment", Q_RETURN_ARG(QVariant, snapped),
                              Q_ARG(QVariant, QVariant::fromValue<QObject *>(picture)), Q_ARG(QVariant, 0.0),
                              Q_ARG(QVariant, 2.4), Q_ARG(QVariant, QVariant()));
    QVERIFY(!snapped.toBool());
    QCOMPARE(track->property("returnRealValue").toDouble(), 0.0);
    QMetaObject::invokeMethod(track, "hideSegmentDraggingFrameAtTime");

    // Across tracks: the closest edge of any other track wins; with the preference off nothing snaps.
    QObject *scrollView = item(QStringLiteral("editAreaScrollView"));
    QVariant across;
    QMetaObject::invokeMethod(scrollView, "fitTimeToSegmentsRangeStartOrEndInTracks", Q_RETURN_ARG(QVariant, across),
                              Q_ARG(QVariant, 3.45), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    QVERIFY(near(across.toDouble(), 3.5, 1e-5)); // the picture's end, on track 2
    QVERIFY(scrollView->property("returnBoolValue").toBool());
    m_objects->settings.setAutoDragDropAlign(false);
    QMetaObject::invokeMethod(scrollView, "fitTimeToSegmentsRangeStartOrEndInTracks", Q_RETURN_ARG(QVariant, across),
                              Q_ARG(QVariant, 3.45), Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()));
    QVERIFY(near(across.toDouble(), 3.45, 1e-5));
    QVERIFY(!scrollView->property("returnBoolValue").toBool());
    m_objects->settings.setAutoDragDropAlign(true);
}

void TestTimeline::trimBarsDragWithinLimitsAndSnap()
{
    setZoom(1);
    QQuickItem *view = segmentView(QStringLiteral("picture"));
    doubleClick(view, QPointF(5, view->height() / 2));
    QVERIFY(view->property("editing").toBool());
    QQuickItem *left = item(QStringLiteral("leftTrimBar"));
    QQuickItem *right = item(QStringLiteral("rightTrimBar"));
    QVERIFY(left && right);
    QTRY_COMPARE(right->opacity(), 1.0);
    Segment *picture = segment(QStringLiteral("picture"));

    // The right bar grabbed above the track and pulled to 6.1 s: it snaps onto the missing video's start at 6 s.
    QQuickItem *rightArea = item(QStringLiteral("rightTrimBarArea"));
    const QPoint grip = rightArea->mapToScene(QPointF(rightArea->width() / 2, 8)).toPoint();
    drag(grip, grip + QPoint(int(24 * (6.1 - 3.5)), 0));
    QVERIFY2(near(picture->rangeStart() + picture->duration(), 6.0, 1e-4),
             qPrintable(QString::number(picture->rangeStart() + picture->duration())));
    QVERIFY(near(right->x() + right->width() / 2, m_objects->metrics.rulerStartPosition() + 24 * 6.0, 0.01));
    QVERIFY(near(view->width(), 24 * 5.5));

    // The left bar pulled far right stops short of the right bar: the two never overlap.
    QQuickItem *leftArea = item(QStringLiteral("leftTrimBarArea"));
    const QPoint leftGrip = leftArea->mapToScene(QPointF(leftArea->width() - 4, 8)).toPoint();
    drag(leftGrip, leftGrip + QPoint(400, 0));
    QVERIFY(left->x() + left->width() <= right->x() + 0.01);
    QVERIFY(picture->duration() > 0);

    // Editing ends by a double click on the segment's lower part; the other segments take presses again.
    doubleClick(view, QPointF(view->width() / 2, view->height() - 6));
    QVERIFY(!view->property("editing").toBool());

    // The video's right bar cannot pass the end of its media (4 s of media at speed 1.5 are 2.667 s).
    doubleClick(segmentView(QStringLiteral("video")), QPointF(10, 10));
    QVERIFY(segmentView(QStringLiteral("video"))->property("editing").toBool());
    QVERIFY(!view->property("editing").toBool());
    QQuickItem *videoRight = item(QStringLiteral("rightTrimBarArea"));
    QVERIFY(videoRight);
    const QPoint videoGrip = videoRight->mapToScene(QPointF(videoRight->width() / 2, 8)).toPoint();
    drag(videoGrip, videoGrip + QPoint(120, 0));
    Segment *video = segment(QStringLiteral("video"));
    QVERIFY2(video->duration() <= 4.0f / kMovieSpeed + 1e-3f, qPrintable(QString::number(video->duration())));
    QVERIFY(video->duration() > 2.6f);
    // The top of an edited segment belongs to the trim bars' touch areas; its lower part to the segment.
    QQuickItem *edited = segmentView(QStringLiteral("video"));
    doubleClick(edited, QPointF(10, edited->height() - 6));
    QVERIFY(!edited->property("editing").toBool());
}

void TestTimeline::spanBarsDragWithinLimits()
{
    setZoom(1);
    QQuickItem *view = segmentView(QStringLiteral("picture"));
    Segment *picture = segment(QStringLiteral("picture"));
    doubleClick(view, QPointF(2, view->height() / 2));
    QVERIFY(view->property("editing").toBool());
    // A press inside the span selects it and shows its bars.
    const double spanX = 24 * (picture->transitionStart(1) + picture->transitionDuration(1) / 2);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      view->mapToScene(QPointF(spanX, view->height() / 2)).toPoint());
    QTest::qWait(50);
    QCOMPARE(view->property("transitionId").toInt(), 1);
    QQuickItem *left = item(QStringLiteral("leftTransitionBar"));
    QQuickItem *right = item(QStringLiteral("rightTransitionBar"));
    QVERIFY(left && right);

    // The left bar pulled far left stops at the segment's start; the span's end stays.
    const float end = picture->transitionStart(1) + picture->transitionDuration(1);
    drag(centreOf(left), centreOf(left) - QPoint(300, 0));
    QVERIFY(near(picture->transitionStart(1), 0, 1e-4));
    QVERIFY(near(picture->transitionStart(1) + picture->transitionDuration(1), end, 1e-4));
    // The right bar pulled far right stops 1/25 s before the segment's end.
    drag(centreOf(right), centreOf(right) + QPoint(600, 0));
    QVERIFY2(near(picture->transitionDuration(1), picture->duration() - 1.0 / 25, 1e-3),
             qPrintable(QString::number(picture->transitionDuration(1))));
    // A tap on a bar seeks to that side and is not reported as trimmed.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(left));
    QTest::qWait(50);
    const QVariantList events = m_view->rootObject()->property("events").toList();
    QCOMPARE(events.last().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("endTrimSpan"));
    QCOMPARE(events.last().toMap().value(QStringLiteral("trimmed")).toBool(), false);
    QCOMPARE(events[events.size() - 2].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("tapSpanBar"));
    doubleClick(view, QPointF(view->width() - 3, view->height() / 2));
    QVERIFY(!view->property("editing").toBool());
    QVERIFY(!item(QStringLiteral("leftTransitionBar")));
}

void TestTimeline::trackMoveWaitsAtMostFiveSeconds()
{
    setZoom(1);
    // A track that never stops moving: editing a first-track segment waits for it, then moves the tracks anyway.
    QQuickItem *second = item(QStringLiteral("trackView-2"));
    second->setProperty("animating", true);
    QQuickItem *video = segmentView(QStringLiteral("video"));
    QQuickItem *first = item(QStringLiteral("trackView-1"));
    QElapsedTimer timer;
    timer.start();
    doubleClick(video, QPointF(10, 10));
    QVERIFY(video->property("editing").toBool());
    QTest::qWait(1000);
    QCOMPARE(first->y(), 0.0);
    QTRY_VERIFY_WITH_TIMEOUT(first->y() > 0, 7000);
    QVERIFY(timer.elapsed() >= 4900);
    QCOMPARE(first->y(), double(m_objects->metrics.firstTrackViewMoveDownOffsetWhenEditing()));
    doubleClick(video, QPointF(10, 10));
    QTRY_COMPARE(first->y(), 0.0);
    QCOMPARE(second->y(), double(m_objects->metrics.segmentHeight()));
}

void TestTimeline::editingMovesTheTracksForTheTrimBars()
{
    setZoom(1);
    const int offset = m_objects->metrics.firstTrackViewMoveDownOffsetWhenEditing();
    const int trackHeight = m_objects->metrics.segmentHeight();
    QQuickItem *first = item(QStringLiteral("trackView-1"));
    QQuickItem *second = item(QStringLiteral("trackView-2"));
    QQuickItem *video = segmentView(QStringLiteral("video"));
    // A first-track segment: every track moves down to make room for the bars, which end at its bottom.
    doubleClick(video, QPointF(10, video->height() - 6));
    QVERIFY(video->property("editing").toBool());
    QCOMPARE(first->y(), double(offset));
    QCOMPARE(second->y(), double(offset + trackHeight));
    QQuickItem *bar = item(QStringLiteral("leftTrimBar"));
    QVERIFY(bar);
    QCOMPARE(bar->y() + bar->height(), double(offset + trackHeight));
    // Switching to a second-track segment moves them back up; the new bars end where that segment now is.
    QQuickItem *picture = segmentView(QStringLiteral("picture"));
    doubleClick(picture, QPointF(picture->width() - 4, picture->height() - 6));
    QVERIFY(picture->property("editing").toBool());
    QVERIFY(!video->property("editing").toBool());
    QCOMPARE(first->y(), 0.0);
    QCOMPARE(second->y(), double(trackHeight));
    QTRY_VERIFY(item(QStringLiteral("rightTrimBar")));
    bar = item(QStringLiteral("rightTrimBar"));
    QCOMPARE(bar->y() + bar->height(), double(2 * trackHeight));
    doubleClick(picture, QPointF(picture->width() - 4, picture->height() - 6));
    QVERIFY(!picture->property("editing").toBool());
    QTRY_VERIFY(!item(QStringLiteral("rightTrimBar")));
}

void TestTimeline::editedVideoShowsItsWholeMedia()
{
    setZoom(1);
    QQuickItem *video = segmentView(QStringLiteral("video"));
    auto *handle = qvariant_cast<QuickSegment *>(video->property("segment"));
    doubleClick(video, QPointF(10, video->height() - 6));
    QVERIFY(video->property("editing").toBool());
    // Behind the raised view, the whole media from where the untrimmed clip would start, dimmed.
    QQuickItem *back = item(QStringLiteral("backCover"));
    QVERIFY(back);
    QCOMPARE(video->z(), 1.0);
    QVERIFY(near(back->width(), 24 * handle->duration()));
    QVERIFY(near(back->x(), video->x() - 24 * handle->trimStart()));
    QCOMPARE(back->property("tileCount").toInt(), 1);
    doubleClick(video, QPointF(10, video->height() - 6));
    QTRY_VERIFY(!item(QStringLiteral("backCover")));
    QCOMPARE(video->z(), 0.0);
}

void TestTimeline::segmentDragReturnsIntoItsTrack()
{
    setZoom(1);
    QQuickItem *title = segmentView(QStringLiteral("title"));
    QQuickItem *track = item(QStringLiteral("trackView-3"));
    const QPointF home = title->position();
    const QPoint press = centreOf(title);
    QSignalSpy dragging(title, SIGNAL(segmentViewDraggingStateChanged(QQuickItem *, bool)));

    // A press that moves beyond the jitter limit before 300 ms is a scroll, not a drag.
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(m_view.get(), press + QPoint(12, 0));
    QTest::qWait(400);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, press + QPoint(12, 0));
    QCOMPARE(dragging.count(), 0);

    // Held 300 ms, it drags: it leaves the track for the root view, follows the mouse, and on release over no target
    // glides back into its track, where it was.
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::qWait(400);
    QTRY_COMPARE(dragging.count(), 1);
    QVERIFY(title->property("dragging").toBool());
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(m_view.get(), press + QPoint(10 * i, 6 * i));
    QCOMPARE(title->parentItem(), m_view->rootObject());
    QVERIFY(title->property("dragMoving").toBool());
    QVERIFY(near(title->mapToScene(QPointF(0, 0)).x(), track->mapToScene(home).x() + 50, 1));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, press + QPoint(50, 30));
    QTRY_COMPARE(dragging.count(), 2);
    QCOMPARE(title->parentItem(), track);
    QCOMPARE(title->position(), home);
    QVERIFY(!title->property("dragMoving").toBool());
}

void TestTimeline::trackLongPressToleratesJitter()
{
    setZoom(1);
    QQuickItem *track = item(QStringLiteral("trackView-3"));
    // Outside its segments: 20 s along the track.
    const QPoint press = track->mapToScene(QPointF(-track->x() + m_objects->metrics.rulerStartPosition() + 24 * 20,
                                                   track->height() / 2))
                             .toPoint();
    QSignalSpy dragging(track, SIGNAL(trackViewDraggingStateChanged(QQuickItem *, bool)));
    struct Case {
        int jitter;
        bool drags;
    };
    for (const Case &c : {Case{3, true}, Case{4, false}}) {
        dragging.clear();
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseMove(m_view.get(), press + QPoint(c.jitter, 0));
        QTest::qWait(650);
        // Held past the long press: a loaded machine may run the hold's timer late.
        QTRY_COMPARE(track->property("dragging").toBool(), c.drags);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, press + QPoint(c.jitter, 0));
        QCOMPARE(dragging.count(), c.drags ? 2 : 0);
        QVERIFY(!track->property("dragging").toBool());
        QCOMPARE(track->y(), double(2 * m_objects->metrics.segmentHeight()));
    }
    // While one of its segments is edited, a long press on the track does nothing.
    QQuickItem *title = segmentView(QStringLiteral("title"));
    doubleClick(title, QPointF(title->width() / 2, title->height() - 6));
    QVERIFY(title->property("editing").toBool());
    dragging.clear();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::qWait(650);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(dragging.count(), 0);
    doubleClick(title, QPointF(title->width() / 2, title->height() - 6));
    QVERIFY(!title->property("editing").toBool());
}

void TestTimeline::spanMovesInsideItsSegment()
{
    setZoom(1);
    QQuickItem *view = segmentView(QStringLiteral("picture"));
    Segment *picture = segment(QStringLiteral("picture"));
    // 4 s long again (the trim bars' test shortened it), with a span from 0.5 s to 1 s.
    picture->setRangeStart(0.5f);
    picture->setDuration(4.0f);
    QMetaObject::invokeMethod(view, "updateSegmentWithScale", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, false));
    doubleClick(view, QPointF(view->width() - 3, view->height() - 6));
    QVERIFY(view->property("editing").toBool());
    picture->setTransitionStart(1, 0.5f);
    picture->setTransitionDuration(1, 0.5f);
    QSignalSpy counts(view, SIGNAL(segmentViewDraggingTransitionChanged(QQuickItem *, int)));
    // Grabbed inside, the span follows the mouse with its length; far to the right it stops at the segment's end.
    const QPoint grab = view->mapToScene(QPointF(24 * 0.75, view->height() - 6)).toPoint();
    drag(grab, grab + QPoint(24 * 1, 0));
    QVERIFY2(near(picture->transitionStart(1), 1.5, 0.05), qPrintable(QString::number(picture->transitionStart(1))));
    QCOMPARE(picture->transitionDuration(1), 0.5f);
    QVERIFY(counts.count() >= 3);
    QCOMPARE(counts.first().at(1).toInt(), 1);
    QCOMPARE(counts.last().at(1).toInt(), 0);
    const QPoint again = view->mapToScene(QPointF(24 * 1.75, view->height() - 6)).toPoint();
    drag(again, again + QPoint(400, 0));
    QVERIFY(near(picture->transitionStart(1) + picture->transitionDuration(1), picture->duration(), 0.05));
    QVERIFY(picture->transitionStart(1) + picture->transitionDuration(1) <= picture->duration() + 1e-4f);
    doubleClick(view, QPointF(2, view->height() - 6));
    QVERIFY(!view->property("editing").toBool());

    // A segment of no length keeps its span but neither draws nor hit-tests it: no division by zero.
    picture->setDuration(0.0f);
    QMetaObject::invokeMethod(view, "updateSegmentWithScale", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, false));
    QCOMPARE(view->width(), 0.0);
    QVariant frame;
    QMetaObject::invokeMethod(view, "transitionViewFrame", Q_RETURN_ARG(QVariant, frame), Q_ARG(QVariant, 1));
    QCOMPARE(frame.toRectF(), QRectF(0, 0, 0, view->height()));
    QVERIFY(!m_view->grabWindow().isNull());
    picture->setDuration(4.0f);
    QMetaObject::invokeMethod(view, "updateSegmentWithScale", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, false));
}

void TestTimeline::dimmingAndBatchSelection()
{
    QQuickItem *view = segmentView(QStringLiteral("title"));
    QQuickItem *dimmer = view->findChild<QQuickItem *>(QStringLiteral("dimmer"));
    // Dimmed, the view ignores presses; undimmed it takes them again.
    QMetaObject::invokeMethod(view, "setActivatedWithAnimation", Q_ARG(QVariant, false), Q_ARG(QVariant, false));
    QTRY_COMPARE(dimmer->opacity(), 1.0);
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(view));
    QVERIFY(!view->property("segmentTouched").toBool());
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(view));
    QMetaObject::invokeMethod(view, "setActivatedWithAnimation", Q_ARG(QVariant, true), Q_ARG(QVariant, false));
    QTRY_COMPARE(dimmer->opacity(), 0.0);
    // In batch selection a click reports the view; a selected one is tinted yellow.
    QSignalSpy toggled(view, SIGNAL(segmentViewToggleSegmentSelection(QQuickItem *)));
    QMetaObject::invokeMethod(view, "setBatchSegmentSelecting", Q_ARG(QVariant, true));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(view));
    QCOMPARE(toggled.count(), 1);
    view->setProperty("batchSelected", true);
    QTest::qWait(100);
    const QImage grab = m_view->grabWindow();
    const QColor tinted(grab.pixel(view->mapToScene(QPointF(4, view->height() - 4)).toPoint()));
    QVERIFY2(tinted.red() > 80 && tinted.green() > 70 && tinted.blue() < 60, qPrintable(tinted.name()));
    view->setProperty("batchSelected", false);
    // The segment whose look is copied has a dashed yellow border.
    view->setProperty("batchSelectingHost", true);
    QTest::qWait(100);
    const QImage hostGrab = m_view->grabWindow();
    int yellow = 0;
    for (int y = 4; y < int(view->height()) - 4; ++y) {
        const QColor c(hostGrab.pixel(view->mapToScene(QPointF(2, y)).toPoint()));
        yellow += c.red() > 180 && c.green() > 180 && c.blue() < 100 ? 1 : 0;
    }
    QVERIFY2(yellow > 4 && yellow < int(view->height()) - 8, qPrintable(QString::number(yellow)));
    view->setProperty("batchSelectingHost", false);
    QMetaObject::invokeMethod(view, "setBatchSegmentSelecting", Q_ARG(QVariant, false));
}

// ---- the edit area ----

// Every request of the controller that the timeline answers, emitted as the controller emits it with its reply
// property holding a stale value: each handler writes the right answer before the emission returns.
void TestTimeline::everyTimelineRequestIsAnswered()
{
    setZoom(1.0);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *gutter = item(QStringLiteral("gutterAreaScrollView"));
    QQuickItem *editAreaView = item(QStringLiteral("editAreaView"));
    scrollView->setProperty("contentX", 37.4);
    const QList<QQuickItem *> list = tracks();
    QCOMPARE(list.size(), 5); // four tracks of segments and the empty one
    QQuickItem *videoTrack = list[0];
    QQuickItem *video = segmentView(QStringLiteral("video"));
    QQuickItem *picture = segmentView(QStringLiteral("picture"));
    auto *pictureHandle = qvariant_cast<QuickSegment *>(picture->property("segment"));
    QQuickItem *stale = item(QStringLiteral("rulerAreaScrollView"));
    QuickMainController *c = m_controller;
    const QVariantList buttons = gutter->property("buttons").toList();
    const int lastTag = buttons.last().value<QQuickItem *>()->property("tag").toInt();

    struct Request {
        const char *name;
        std::function<void()> emitIt;
        std::function<QVariant()> reply;
        QVariant expected;
    };
    auto item_ = [c] { return QVariant::fromValue(c->returnItem()); };
    auto int_ = [c] { return QVariant(c->returnInt()); };
    auto bool_ = [c] { return QVariant(c->returnBool()); };
    auto float_ = [c] { return QVariant(double(c->returnFloat())); };
    auto asItem = [](QQuickItem *i) { return QVariant::fromValue(i); };
    const std::vector<Request> requests = {
        {"editAreaScrollView_trackByTag", [c] { emit c->editAreaScrollView_trackByTag(2); }, item_, asItem(list[1])},
        {"editAreaScrollView_trackByTag of no track", [c] { emit c->editAreaScrollView_trackByTag(99); }, item_,
         asItem(nullptr)},
        {"editAreaScrollView_trackByIndex", [c] { emit c->editAreaScrollView_trackByIndex(3); }, item_, asItem(list[3])},
        {"editAreaScrollView_isEditing", [c] { emit c->editAreaScrollView_isEditing(); }, bool_, false},
        {"editAreaScrollView_editingSegmentView", [c] { emit c->editAreaScrollView_editingSegmentView(); }, item_,
         asItem(nullptr)},
        {"editAreaScrollView_numberOfTrack", [c] { emit c->editAreaScrollView_numberOfTrack(); }, int_, 5},
        {"editAreaScrollView_contentOffset", [c] { emit c->editAreaScrollView_contentOffset(); },
         [c] { return QVariant(c->returnPoint()); }, QPoint(37, 0)},
        {"editAreaScrollView_numberOfMovieTrack", [c] { emit c->editAreaScrollView_numberOfMovieTrack(); }, int_, 1},
        {"editAreaScrollView_firstMovieTrack", [c] { emit c->editAreaScrollView_firstMovieTrack(); }, item_,
         asItem(videoTrack)},
        {"gutterAreaScrollView_buttonOfTag", [c] { emit c->gutterAreaScrollView_buttonOfTag(1); }, item_,
         asItem(buttons.first().value<QQuickItem *>())},
        {"gutterAreaScrollView_isAddNewButton", [c, lastTag] { emit c->gutterAreaScrollView_isAddNewButton(lastTag); },
         bool_, true},
        {"gutterAreaScrollView_isAddNewButton of a track with segments",
         [c] { emit c->gutterAreaScrollView_isAddNewButton(1); }, bool_, false},
        {"trackView_fetchTag", [c, &list] { emit c->trackView_fetchTag(list[2]); }, int_, 3},
        {"trackView_getType", [c, &list] { emit c->trackView_getType(list[3]); },
         [c] { return QVariant(c->returnString()); }, QStringLiteral("MUSIC")},
        {"trackView_segmentCount", [c, videoTrack] { emit c->trackView_segmentCount(videoTrack); }, int_, 2},
        {"trackView_segmentViewAtIndex", [c, videoTrack] { emit c->trackView_segmentViewAtIndex(videoTrack, 0); },
         item_, asItem(video)},
        {"trackView_startTimeForAddSegment", [c, videoTrack] { emit c->trackView_startTimeForAddSegment(videoTrack); },
         float_, double(segment(QStringLiteral("missing"))->rangeStart() + segment(QStringLiteral("missing"))->duration())},
        {"segmentView_getQSegment", [c, picture] { emit c->segmentView_getQSegment(picture); },
         [c] { return QVariant::fromValue(c->returnQSegment()); }, QVariant::fromValue(pictureHandle)},
        {"segmentView_getTransitionId", [c, video] { emit c->segmentView_getTransitionId(video); }, int_, 0},
        {"currentPointerTime", [c] { emit c->currentPointerTime(); }, float_, (37 + editArea("pointerOffset").toDouble()) / 24},
        {"transitionEditing", [c] { emit c->transitionEditing(); }, bool_, false},
        {"getTransformView", [c] { emit c->getTransformView(); }, item_, asItem(nullptr)},
        {"getEditingTransitionBeginOrEnd", [c] { emit c->getEditingTransitionBeginOrEnd(); }, int_, -1},
    };
    for (const Request &request : requests) {
        c->setReturnItem(stale);
        c->setReturnInt(-77);
        c->setReturnBool(!request.expected.toBool());
        c->setReturnFloat(-77);
        c->setReturnPoint(QPoint(-7, -7));
        c->setReturnString(QStringLiteral("stale"));
        c->setReturnQSegment(nullptr);
        request.emitIt();
        const QVariant reply = request.reply();
        const bool same = reply.type() == QVariant::Double ? near(reply.toDouble(), request.expected.toDouble(), 1e-4)
                                                           : reply == request.expected;
        QVERIFY2(same, qPrintable(QStringLiteral("%1: %2 instead of %3").arg(QLatin1String(request.name),
                                                                              reply.toString(),
                                                                              request.expected.toString())));
    }

    // A gutter button made on request has the next tag and goes again on request.
    c->setReturnInt(-77);
    emit c->gutterAreaScrollView_addEmpty();
    QCOMPARE(c->returnInt(), lastTag + 1);
    emit c->gutterAreaScrollView_removeButton(lastTag + 1);
    QCOMPARE(gutter->property("buttons").toList().size(), buttons.size());

    // The main view's answers pass through: the transform frame and the keyframe editing mode.
    QObject *host = m_view->rootObject();
    host->setProperty("transformFrame", QVariant::fromValue(stale));
    host->setProperty("transitionEditing", true);
    emit c->getTransformView();
    QCOMPARE(c->returnItem(), stale);
    emit c->transitionEditing();
    QVERIFY(c->returnBool());
    host->setProperty("transformFrame", QVariant::fromValue<QQuickItem *>(nullptr));
    host->setProperty("transitionEditing", false);

    // Commands with an answer to see: types and tags of tracks, offsets, the animation switch.
    emit c->trackView_setType(list[4], QStringLiteral("IMAGE"));
    emit c->trackView_getType(list[4]);
    QCOMPARE(c->returnString(), QStringLiteral("IMAGE"));
    emit c->trackView_setType(list[4], QString());
    emit c->editAreaScrollView_setContentOffset(QPoint(0, 0), false);
    QCOMPARE(scrollView->property("contentX").toDouble(), 0.0);
    emit c->setAnimationEnabled(false);
    QVERIFY(!m_objects->app.animationEnabled());
    emit c->setSegmentStartTimeBeforeEditing(1.5f);
    emit c->setSegmentEndTimeBeforeEditing(4.5f);
    QCOMPARE(editArea("segmentStartTimeBeforeEditing").toDouble(), 1.5);
    QCOMPARE(editArea("segmentEndTimeBeforeEditing").toDouble(), 4.5);
    emit c->setStickPointerTimeOnEnterEditing(true);
    QVERIFY(editArea("stickPointerTimeOnEnterEditing").toBool());
    emit c->setStickPointerTimeOnEnterEditing(false);
    editAreaView->setProperty("pointerTimeOnEditingSegment", 3.0);
    emit c->resetPointerTimeOnEditingSegment();
    QVERIFY(editArea("pointerTimeOnEditingSegment").toDouble() > 1e15);
}

// Scrolling to 2 s with the pointer standing 5 s into the view leaves the offset at 0 and brings the pointer to 2 s;
// the preview seeks there.
void TestTimeline::scrollingToATimeMovesThePointerBeforeTheStart()
{
    setZoom(1.0);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    const int start = m_objects->metrics.rulerStartPosition();
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 5 * 24);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, start + 5 * 24), Q_ARG(QVariant, false));
    scrollView->setProperty("contentX", 240);
    emit m_controller->scrollEditAreaToTime(2.0f, false);
    QCOMPARE(scrollView->property("contentX").toDouble(), 0.0);
    QCOMPARE(editArea("pointerOffset").toDouble(), 48.0);
    QCOMPARE(pointer->x() + pointer->width() / 2, double(start + 48));
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 2.0));
    QTRY_VERIFY(near(engineTime(), 2.0, 0.05));
    // A time ahead scrolls the content and leaves the pointer.
    emit m_controller->scrollEditAreaToTime(6.0f, false);
    QCOMPARE(scrollView->property("contentX").toDouble(), 4.0 * 24);
    QCOMPARE(editArea("pointerOffset").toDouble(), 48.0);
    QTRY_VERIFY(near(engineTime(), 6.0, 0.05));
}

void TestTimeline::zoomKeepsThePointerTime_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("scale");
    QTest::newRow("Ctrl+Up once") << "up" << 1 << 1.2;
    QTest::newRow("Ctrl+Down once") << "down" << 1 << 0.8;
    QTest::newRow("Ctrl+Up stops at 4") << "up" << 12 << 4.0;
    QTest::newRow("Ctrl+Down stops at 0.2") << "down" << 12 << 0.2;
    QTest::newRow("Ctrl+wheel forward") << "wheel up" << 2 << 1.44;
    QTest::newRow("Ctrl+wheel back stops at 0.2") << "wheel down" << 15 << 0.2;
}

void TestTimeline::zoomKeepsThePointerTime()
{
    QFETCH(QString, gesture);
    QFETCH(int, steps);
    QFETCH(double, scale);
    setZoom(1.0);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    const int start = m_objects->metrics.rulerStartPosition();
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 100);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, start + 100), Q_ARG(QVariant, false));
    scrollView->setProperty("contentX", 20);
    const double time = dump().value(QStringLiteral("pointerTime")).toDouble();
    QCOMPARE(time, 5.0);
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    const QPointF at = scrollView->mapToScene(QPointF(scrollView->width() / 2, 30));
    double before = time;
    for (int i = 0; i < steps; ++i) {
        if (gesture == QLatin1String("up") || gesture == QLatin1String("down")) {
            QTest::keyClick(m_view.get(), gesture == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down,
                            Qt::ControlModifier);
        } else {
            const int turn = gesture == QLatin1String("wheel up") ? 120 : -120;
            QWheelEvent wheel(at, m_view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_view.get(), &wheel);
        }
        // Each step keeps the time under the pointer to half a point of the new zoom.
        const double now = dump().value(QStringLiteral("pointerTime")).toDouble();
        QVERIFY2(near(now, before, 0.5 / (24 * editArea("scale").toDouble()) + 1e-6),
                 qPrintable(QStringLiteral("%1 after %2").arg(now).arg(before)));
        before = now;
    }
    const QVariantMap after = dump();
    QVERIFY2(near(after.value(QStringLiteral("scale")).toDouble(), scale, 1e-4),
             qPrintable(after.value(QStringLiteral("scale")).toString()));
    QVERIFY(near(editArea("scale").toDouble(), scale, 1e-4));
    QVERIFY(near(item(QStringLiteral("rulerAreaScrollView"))->property("scale").toDouble(), scale, 1e-4));
    // The segment views follow the zoom; the preview shows the time under the pointer.
    const QVariantMap music = viewEntry(QStringLiteral("music"));
    QVERIFY(near(music.value(QStringLiteral("width")).toDouble(), 3 * 24 * scale, 1.0));
    QTRY_VERIFY(near(engineTime(), before, 0.05));
    setZoom(1.0);
}

// Held against the right edge, the pointer scrolls the content ever faster; released, it glides back into the band
// and the preview shows the time under it.
void TestTimeline::pointerDragAutoScrolls()
{
    setZoom(1.5);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    QQuickItem *grip = item(QStringLiteral("pointerGripArea"));
    const int start = m_objects->metrics.rulerStartPosition();
    scrollView->setProperty("contentX", 0);
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 0);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, start), Q_ARG(QVariant, false));
    const QPoint from = centreOf(grip);
    const double right = m_view->width() - start;
    const QPoint to(int(right) + 20, from.y());
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int x = from.x(); x <= to.x(); x += 8)
        QTest::mouseMove(m_view.get(), QPoint(x, from.y()), 5);
    QTest::mouseMove(m_view.get(), to, 5);
    QVERIFY(editArea("pointerStickOnRight").toBool());
    QCOMPARE(editArea("pointerOffset").toDouble(), right - start);
    // Nothing scrolls for half a second, then steps of 24 × acceleration points every 50 ms, growing to the zoom.
    QTest::qWait(300);
    QCOMPARE(scrollView->property("contentX").toDouble(), 0.0);
    QTRY_VERIFY_WITH_TIMEOUT(scrollView->property("contentX").toDouble() > 300, 3000);
    const double acceleration = editArea("draggingPointerAcceleration").toDouble();
    QVERIFY2(acceleration > 1.0 && acceleration <= 1.5, qPrintable(QString::number(acceleration)));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(!editArea("draggingPointer").toBool());
    QTRY_COMPARE(pointer->x() + pointer->width() / 2, right);
    // The automatic scrolling has stopped.
    const double stopped = scrollView->property("contentX").toDouble();
    QTest::qWait(200);
    QCOMPARE(scrollView->property("contentX").toDouble(), stopped);

    // Back against the left edge the content scrolls back; released inside the project, the preview shows the
    // time under the pointer.
    const QPoint back = centreOf(grip);
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, back);
    for (int x = back.x(); x >= 4; x -= 8)
        QTest::mouseMove(m_view.get(), QPoint(x, back.y()), 5);
    QVERIFY(editArea("pointerStickOnLeft").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(scrollView->property("contentX").toDouble() < 150, 5000);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(4, back.y()));
    QTRY_COMPARE(pointer->x() + pointer->width() / 2, double(start));
    const double time = dump().value(QStringLiteral("pointerTime")).toDouble();
    QVERIFY(near(time, std::round(scrollView->property("contentX").toDouble()) / (24 * 1.5), 1e-4));
    QVERIFY(time > 0 && time < m_controller->getDuration());
    QTRY_VERIFY(near(engineTime(), time, 0.05));
    setZoom(1.0);
}

// While the preview plays, the controller asks the timeline to follow it: the content scrolls, the pointer stays.
void TestTimeline::playbackScrollsUnderAFixedPointer()
{
    setZoom(1.0);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    const int start = m_objects->metrics.rulerStartPosition();
    scrollView->setProperty("contentX", 0);
    // The seek lands first: what the engine still reports of the time before it would move the pointer.
    m_controller->seekToTime(2.0f, true);
    QTRY_VERIFY(near(engineTime(), 2.0, 0.01));
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 48);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, start + 48), Q_ARG(QVariant, false));
    const double pointerX = pointer->x();
    m_controller->playPause();
    QTRY_VERIFY_WITH_TIMEOUT(editArea("playing").toBool(), 5000);
    // Under load the sound output can take seconds to start the clock.
    QTRY_VERIFY_WITH_TIMEOUT(scrollView->property("contentX").toDouble() > 12, 15000);
    QCOMPARE(pointer->x(), pointerX);
    m_controller->pauseIfPlaying();
    QTRY_VERIFY_WITH_TIMEOUT(!editArea("playing").toBool(), 5000);
    QTest::qWait(100);
    // The time under the pointer is the engine's.
    QVERIFY2(near(dump().value(QStringLiteral("pointerTime")).toDouble(), engineTime(), 0.1),
             qPrintable(QStringLiteral("%1 / %2").arg(dump().value(QStringLiteral("pointerTime")).toDouble())
                            .arg(engineTime())));
    QVERIFY(engineTime() > 2.4);
}

// The press of pause comes just as the render reaches the end, before its stop has reached the controller: the
// playback stops there, and no new play starts at the end (the play button would flicker and the sound output start
// for nothing).
void TestTimeline::pausePressedAsTheEndIsReachedDoesNotPlayOn()
{
    AVEngine *engine = m_controller->engine();
    const double duration = m_controller->getDuration();
    m_controller->seekToTime(float(duration - 0.5), true);
    m_controller->playPause();
    QTRY_VERIFY_WITH_TIMEOUT(editArea("playing").toBool(), 5000);
    // No events are processed here: the render's reports wait in the queue, as they do behind a busy GUI thread.
    QElapsedTimer waiting;
    waiting.start();
    while (engine->render->isPlaying() && waiting.elapsed() < 5000)
        QThread::msleep(1);
    QVERIFY(!engine->render->isPlaying());
    QVERIFY(editArea("playing").toBool());
    QList<bool> shown;
    QObject receiver;
    connect(m_controller, &QuickMainController::updatePlayPause, &receiver, [&shown](bool playing) { shown << playing; });
    m_controller->playPause();
    QTest::qWait(1000);
    // The end's stop, and no new play behind it.
    QCOMPARE(shown, QList<bool>{false});
    QVERIFY(!engine->render->isPlaying());
    QVERIFY(!editArea("playing").toBool());
    QVERIFY2(std::fabs(engineTime() - duration) < 0.01, qPrintable(QString::number(engineTime())));
}

// Played to the end, then the pointer put back and sought to: a play pressed before the seek's frame has reached the
// controller (a busy GUI thread) plays on from the pointer, not over from the beginning.
void TestTimeline::playPressedRightAfterASeekFromTheEndStartsAtTheSeek()
{
    setZoom(1.0);
    const double duration = m_controller->getDuration();
    m_controller->seekToTime(float(duration - 0.3), true);
    m_controller->playPause();
    QTRY_VERIFY_WITH_TIMEOUT(editArea("playing").toBool(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!editArea("playing").toBool(), 10000);
    QVERIFY(near(engineTime(), duration, 0.01));
    // The end's report follows the stop in the queue.
    QCoreApplication::processEvents();

    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    QMetaObject::invokeMethod(scrollView, "setContentOffsetX", Q_ARG(QVariant, 0), Q_ARG(QVariant, false));
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 48);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, m_objects->metrics.rulerStartPosition() + 48),
                              Q_ARG(QVariant, false));
    const double pointerX = pointer->x();
    m_controller->seekToTime(2.0f, true);
    m_controller->playPause();
    QTRY_VERIFY_WITH_TIMEOUT(editArea("playing").toBool(), 5000);
    QVERIFY2(engineTime() >= 2.0, qPrintable(QString::number(engineTime())));
    QCOMPARE(pointer->x(), pointerX);
}

void TestTimeline::trimCommitsByTheModeRule_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<double>("startB");
    QTest::addColumn<double>("startC");
    QTest::newRow("insert moves the later segments") << false << 3.0 << 7.0;
    QTest::newRow("overwrite leaves them") << true << 5.0 << 9.0;
}

// A double click enters editing; the right trim bar dragged 48 points left at zoom 1 takes 2 s off the segment and
// rearranges the track by the mode, as one undo step that brings everything back.
void TestTimeline::trimCommitsByTheModeRule()
{
    QFETCH(bool, overwrite);
    QFETCH(double, startB);
    QFETCH(double, startC);
    openEditingProject();
    QQuickItem *toggle = item(QStringLiteral("insertOverwriteButton"));
    if (m_controller->getSegmentOverwriteMode() != overwrite)
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(toggle));
    QCOMPARE(m_controller->getSegmentOverwriteMode(), overwrite);
    QCOMPARE(toggle->property("iconSource").toUrl(),
             QUrl(overwrite ? "qrc:/images/segment_overwrite" : "qrc:/images/segment_insert"));
    const int undoBefore = undoCount();

    QQuickItem *a = segmentView(QStringLiteral("A"));
    doubleClick(a, QPointF(20, a->height() - 6));
    QVERIFY(a->property("editing").toBool());
    QTRY_COMPARE(segmentView(QStringLiteral("B"))->findChild<QQuickItem *>(QStringLiteral("dimmer"))->opacity(), 1.0);
    QCOMPARE(a->findChild<QQuickItem *>(QStringLiteral("dimmer"))->opacity(), 0.0);
    QTRY_COMPARE(item(QStringLiteral("gutterAreaScrollView"))->opacity(), 0.0);
    QVERIFY(item(QStringLiteral("pointerView"))->property("editing").toBool());
    // The pointer stood at the segment's start: it moves just inside.
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 1.0 / 30, 0.5 / 24));

    QQuickItem *rightArea = item(QStringLiteral("rightTrimBarArea"));
    const QPoint grip = rightArea->mapToScene(QPointF(rightArea->width() / 2, 8)).toPoint();
    drag(grip, grip - QPoint(48, 0));
    Segment *segmentA = segment(QStringLiteral("A"));
    QVERIFY2(near(segmentA->duration(), 2.0, 1e-3), qPrintable(QString::number(segmentA->duration())));
    QCOMPARE(double(segmentA->rangeStart()), 0.0);
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), startB, 1e-3));
    QVERIFY(near(segment(QStringLiteral("C"))->rangeStart(), startC, 1e-3));
    QCOMPARE(undoCount(), undoBefore + 1);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
    // The pointer goes to the trimmed end, and the preview shows it.
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 2.0, 0.5 / 24));
    QTRY_VERIFY(near(engineTime(), dump().value(QStringLiteral("pointerTime")).toDouble(), 0.05));

    // A bar pressed and released where it was records nothing.
    QQuickItem *left = item(QStringLiteral("leftTrimBarArea"));
    const QPoint leftGrip = left->mapToScene(QPointF(left->width() / 2, 8)).toPoint();
    drag(leftGrip, leftGrip);
    QCOMPARE(undoCount(), undoBefore + 1);

    // Editing ends: the others take presses again, the gutter comes back.
    doubleClick(a, QPointF(10, a->height() - 6));
    QVERIFY(!a->property("editing").toBool());
    QTRY_COMPARE(segmentView(QStringLiteral("B"))->findChild<QQuickItem *>(QStringLiteral("dimmer"))->opacity(), 0.0);
    QTRY_COMPARE(item(QStringLiteral("gutterAreaScrollView"))->opacity(), 1.0);
    QCOMPARE(undoCount(), undoBefore + 1);

    m_controller->undoRedo(true);
    QTRY_VERIFY(segment(QStringLiteral("A")) && near(segment(QStringLiteral("A"))->duration(), 4.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), 5.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("C"))->rangeStart(), 9.0, 1e-3));
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
    saveGrab(overwrite ? QStringLiteral("editarea-overwrite.png") : QStringLiteral("editarea-insert.png"));
}

// Split at the pointer: at once without keyframe spans, through the menu with them; refused near an edge. Remove
// waits for the render and takes the segment, its engine objects and its view.
void TestTimeline::splitAndRemove()
{
    openEditingProject();
    QObject *editAreaView = item(QStringLiteral("editAreaView"));
    const int undoBefore = undoCount();
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);

    emit m_controller->scrollEditAreaToTime(0.04f, false);
    QMetaObject::invokeMethod(editAreaView, "splitSegment", Q_ARG(QVariant, QVariant::fromValue(handle("A"))));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Move timeline to the position to split"));
    QCOMPARE(m_controller->projectManager()->segmentCount(), 4);

    emit m_controller->scrollEditAreaToTime(2.0f, false);
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 2.0));
    QMetaObject::invokeMethod(editAreaView, "splitSegment", Q_ARG(QVariant, QVariant::fromValue(handle("A"))));
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), 5);
    QVERIFY(near(segment(QStringLiteral("A"))->duration(), 2.0, 1e-3));
    // The track's rearrangement after the split leaves the later segments where they were.
    QTRY_VERIFY(near(segment(QStringLiteral("C"))->rangeStart(), 9.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), 5.0, 1e-3));
    QCOMPARE(undoCount(), undoBefore + 1);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // C has a keyframe span: the menu asks, and its second item splits without shortening.
    emit m_controller->scrollEditAreaToTime(10.0f, false);
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 10.0));
    QMetaObject::invokeMethod(editAreaView, "splitSegment", Q_ARG(QVariant, QVariant::fromValue(handle("C"))));
    QCOMPARE(messages.count(), 1);
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu")));
    QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu"));
    QCOMPARE(m_controller->projectManager()->segmentCount(), 5);
    QMetaObject::invokeMethod(menu, "chooseCommand", Q_ARG(QVariant, 1));
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), 6);
    QVERIFY(near(segment(QStringLiteral("C"))->duration(), 1.0, 1e-3));
    QCOMPARE(undoCount(), undoBefore + 2);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // Remove B.
    QPointer<QQuickItem> b = segmentView(QStringLiteral("B"));
    const int engineObjects = ProbeDump::engine(m_controller).toObject().value("segments").toArray().size();
    QMetaObject::invokeMethod(editAreaView, "continueRemoveSegment", Q_ARG(QVariant, QVariant::fromValue(b.data())));
    QTRY_VERIFY(!segment(QStringLiteral("B")));
    QTRY_VERIFY(!b);
    QCOMPARE(ProbeDump::engine(m_controller).toObject().value("segments").toArray().size(), engineObjects - 1);
    QCOMPARE(undoCount(), undoBefore + 3);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// A track held 500 ms and dropped on the one above takes its place; a segment held 300 ms lands on another track at
// the time under its left edge, or is copied on Duplicate, or goes on Remove. Each is one undo step, and the
// model, the engine and the timeline agree after each.
void TestTimeline::draggingSegmentsAndTracks()
{
    openEditingProject();
    const int height = m_objects->metrics.segmentHeight();
    const int start = m_objects->metrics.rulerStartPosition();
    int undo = undoCount();

    // Track 2 (D) onto track 1: D's track comes first, the pictures A, B, C go to track 2.
    QQuickItem *second = item(QStringLiteral("trackView-2"));
    QQuickItem *first = item(QStringLiteral("trackView-1"));
    const QPoint trackPress = second->mapToScene(QPointF(-second->x() + start + 24 * 20, height / 2)).toPoint();
    holdAndDrag(trackPress, 650, [&] { return first->mapToScene(QPointF(-first->x() + start + 24 * 20, height / 2)).toPoint(); });
    QTRY_COMPARE(segment(QStringLiteral("D"))->trackId(), 1);
    QCOMPARE(segment(QStringLiteral("A"))->trackId(), 2);
    QCOMPARE(segment(QStringLiteral("C"))->trackId(), 2);
    QTRY_COMPARE(second->y(), 0.0);
    QTRY_COMPARE(first->y(), double(height));
    QCOMPARE(second->property("tag").toInt(), 1);
    QCOMPARE(undoCount(), ++undo);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // D onto the pictures' track, its left edge at 12 s.
    QQuickItem *d = segmentView(QStringLiteral("D"));
    const QPoint dPress = centreOf(d);
    const QPointF grabbed = d->mapFromScene(dPress);
    holdAndDrag(dPress, 400, [&] {
        const QPointF landing = first->mapToScene(QPointF(-first->x() + start + 24 * 12 + grabbed.x(), height / 2));
        return landing.toPoint();
    });
    QTRY_COMPARE(segment(QStringLiteral("D"))->trackId(), segment(QStringLiteral("A"))->trackId());
    QTRY_COMPARE(tracks().size(), 2); // the emptied track went; the empty one stays last
    QVERIFY2(near(segment(QStringLiteral("D"))->rangeStart(), 12.0, 0.1),
             qPrintable(QString::number(segment(QStringLiteral("D"))->rangeStart())));
    QCOMPARE(undoCount(), ++undo);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // A onto Duplicate: a copy, A stays.
    const int count = m_controller->projectManager()->segmentCount();
    QQuickItem *a = segmentView(QStringLiteral("A"));
    holdAndDrag(centreOf(a), 400, [&] {
        QQuickItem *button = item(QStringLiteral("duplicateDropButton"));
        return button ? centreOf(button) : QPoint();
    });
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), count + 1);
    QCOMPARE(double(segment(QStringLiteral("A"))->rangeStart()), 0.0);
    QVERIFY(!item(QStringLiteral("segmentDraggingOperationView")));
    QCOMPARE(undoCount(), ++undo);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // B onto Remove: gone, with the vanishing animation.
    QQuickItem *b = segmentView(QStringLiteral("B"));
    holdAndDrag(centreOf(b), 400, [&] {
        QQuickItem *button = item(QStringLiteral("removeDropButton"));
        return button ? centreOf(button) : QPoint();
    });
    QTRY_VERIFY(!segment(QStringLiteral("B")));
    QCOMPARE(m_controller->projectManager()->segmentCount(), count);
    QCOMPARE(undoCount(), ++undo);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
    saveGrab(QStringLiteral("editarea-dragged.png"));
}

// A picture file dragged from the file manager onto the pictures' track at 6 s, inside B (5-8 s), in insert mode:
// B and everything after it move right so that B begins where the 3 s picture ends; one undo step; the pointer
// stands just after the new segment's start. A file of no media kind is refused.
void TestTimeline::fileDroppedOnATrackLandsAtItsTime()
{
    openEditingProject();
    m_objects->settings.setPhotoDuration(3);
    if (m_controller->getSegmentOverwriteMode())
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item(QStringLiteral("insertOverwriteButton"))));
    QVERIFY(m_controller->getSegmentInsertMode());
    const int undo = undoCount();
    const int count = m_controller->projectManager()->segmentCount();
    const int start = m_objects->metrics.rulerStartPosition();
    QQuickItem *track = item(QStringLiteral("trackView-1"));
    // The landing point is the drag position less 10 points left and 20 up.
    const QPoint at = track->mapToScene(QPointF(-track->x() + start + 24 * 6 + 10, track->height() / 2 + 20)).toPoint();
    auto dragFile = [&](const QString &file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &move);
        const bool accepted = move.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &dropped);
        return accepted;
    };
    QTemporaryDir outside;
    const QString notes = outside.filePath(QStringLiteral("notes.txt"));
    QFile text(notes);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    QVERIFY(!dragFile(notes));
    QCOMPARE(m_controller->projectManager()->segmentCount(), count);
    QCOMPARE(undoCount(), undo);

    QVERIFY(dragFile(KlzTest::fixturePath("still_quadrants.png")));
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), count + 1);
    Segment *added = nullptr;
    for (int i = 0; i < m_controller->projectManager()->segmentCount(); ++i) {
        Segment *candidate = m_controller->projectManager()->segmentAt(i);
        if (QStringList{"A", "B", "C", "D"}.indexOf(candidate->uid()) < 0)
            added = candidate;
    }
    QVERIFY(added);
    QCOMPARE(added->type(), QStringLiteral("IMAGE"));
    QCOMPARE(added->trackId(), 1);
    QVERIFY2(near(added->rangeStart(), 6.0, 0.05), qPrintable(QString::number(added->rangeStart())));
    QVERIFY(near(added->duration(), 3.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), added->rangeStart() + 3, 1e-3));
    QVERIFY(near(segment(QStringLiteral("C"))->rangeStart(), added->rangeStart() + 7, 1e-3));
    QVERIFY(near(segment(QStringLiteral("A"))->rangeStart(), 0.0, 1e-3));
    QCOMPARE(undoCount(), undo + 1);
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), added->rangeStart() + 0.01, 0.5 / 24));
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// ---- the long project ----

void TestTimeline::offScreenCoversHoldNoTiles()
{
    QString error;
    QVERIFY2(openWindow(kLongProject, &error), qPrintable(error));
    setZoom(1);
    auto covers = [this] {
        QList<QuickSegmentFrontCover *> list;
        for (int i = 0; i < kLongSegments; ++i)
            list.append(segmentView(QStringLiteral("p%1").arg(i))->findChild<QuickSegmentFrontCover *>());
        return list;
    };
    auto check = [&](int *held) {
        *held = 0;
        for (QuickSegmentFrontCover *cover : covers()) {
            QCOMPARE(cover->tileCount() > 0, cover->isOnScreen());
            *held += cover->tileCount() > 0 ? 1 : 0;
        }
    };
    int held = 0;
    check(&held);
    QVERIFY(held > 0 && held < 30);
    // The wheel scrolls the tracks: covers that left the window give their tiles up, those that came in make them.
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    const QPointF at = scrollView->mapToScene(QPointF(scrollView->width() / 2, 20));
    for (int i = 0; i < 40; ++i) {
        QWheelEvent wheel(at, m_view->mapToGlobal(at.toPoint()), QPoint(), QPoint(-120, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view.get(), &wheel);
    }
    QTRY_VERIFY(scrollView->property("contentX").toDouble() > 1500);
    QTest::qWait(300);
    check(&held);
    QVERIFY(held > 0 && held < 30);
    QVERIFY(covers().first()->tileCount() == 0);

    // With Shift held, the wheel's vertical turn scrolls sideways too: back to the start.
    const double before = scrollView->property("contentX").toDouble();
    QWheelEvent back(at, m_view->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ShiftModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.get(), &back);
    QCOMPARE(scrollView->property("contentX").toDouble(), before - 48);
    scrollView->setProperty("contentX", 0);
    check(&held);
    QVERIFY(covers().first()->tileCount() > 0);

    // A wider window brings covers in without scrolling.
    const int onScreenBefore = held;
    m_view->resize(m_view->width() + 300, m_view->height());
    QTRY_VERIFY(scrollView->width() > 1000);
    check(&held);
    QVERIFY(held > onScreenBefore);
    m_view->resize(m_view->width() - 300, m_view->height());
}

void TestTimeline::longCoverIsTiled()
{
    setZoom(4);
    item(QStringLiteral("editAreaScrollView"))->setProperty("contentX", 0);
    QTest::qWait(50);
    auto *cover = segmentView(QStringLiteral("long"))->findChild<QuickSegmentFrontCover *>();
    const double width = 24 * 4 * 300.0;
    QCOMPARE(cover->width(), width);
    const int tileWidth = cover->tileWidth();
    QVERIFY(tileWidth >= 1);
    QCOMPARE(cover->tileCount(), int(width / tileWidth) + 1);
    double covered = 0;
    for (int i = 0; i < cover->tileCount(); ++i) {
        const QRectF rect = cover->tileRect(i);
        QCOMPARE(rect.x(), double(i * tileWidth));
        QVERIFY(rect.width() <= tileWidth);
        covered += rect.width();
    }
    QCOMPARE(covered, width);
    // Its tiles show the picture: red across the window.
    const QImage grab = m_view->grabWindow();
    const QPointF middle = cover->mapToScene(QPointF(600, cover->height() / 2)) * grab.devicePixelRatio();
    QCOMPARE(QColor(grab.pixel(middle.toPoint())).name(), QStringLiteral("#ff0000"));
}

// ---- scrolling while dragging; media brought into the project before it lands ----

// A segment held at the right edge scrolls the timeline 500 ms later, ever faster up to the zoom; dropped on a track
// there, it lands at the scrolled time. Dropped where no track is, it glides back to its place in the scrolled content.
void TestTimeline::segmentDragScrollsAtTheEdges()
{
    openEditingProject();
    setZoom(2.0);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    auto *content = scrollView->property("contentItem").value<QQuickItem *>();
    scrollView->setProperty("contentX", 0);
    const int start = m_objects->metrics.rulerStartPosition();
    const int height = m_objects->metrics.segmentHeight();
    const double p = 24 * 2.0;
    const int undo = undoCount();
    auto contentX = [&] { return scrollView->property("contentX").toDouble(); };
    auto sticksRight = [&] { return scrollView->property("draggingStickOnRight").toBool(); };
    // In the right edge's zone, over the second track.
    const QPoint edge = inTrackArea(scrollView->width() - start / 2, height * 1.5);

    QSignalSpy steps(item(QStringLiteral("dragAutoScroll")), SIGNAL(scrolled(double, double)));
    QQuickItem *b = segmentView(QStringLiteral("B"));
    QElapsedTimer sinceApproach;
    holdAndMove(centreOf(b), 400, [&] {
        sinceApproach.start();
        return edge;
    });
    QVERIFY(sticksRight());
    if (sinceApproach.elapsed() < 450)
        QCOMPARE(contentX(), 0.0);
    QTRY_VERIFY(contentX() > 100);
    // Half a second's points at the acceleration, which grows by 0.05 a step from 1 up to the zoom, 2.
    QVERIFY(steps.size() >= 2);
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY(near(steps.at(i).at(0).toDouble(), 12 * std::min(2.0, 1.0 + 0.05 * i), 0.01));
    // The landing follows the next move: the segment's left edge in the scrolled content as the move is handled.
    // The events the move's delivery runs may hold scrolling steps before and after its handling (late timers on a
    // loaded machine), each moving the segment on in the content: the landing is the segment's edge less the steps
    // that came after the handling, some number of the last ones.
    QPoint at = QPoint(edge.x() - 1, edge.y());
    const int stepsBefore = steps.size();
    QTest::mouseMove(m_view.get(), at, 0);
    const double landing = scrollView->property("draggingTargetStartTime").toDouble();
    double underTheEdge = (b->mapToItem(content, QPointF(0, 0)).x() - start) / p;
    QString seen = QString::number(underTheEdge);
    for (int step = steps.size() - 1; step >= stepsBefore && !near(landing, underTheEdge, 0.02); --step) {
        underTheEdge -= steps.at(step).at(0).toDouble() / p;
        seen += QLatin1Char(' ') + QString::number(underTheEdge);
    }
    QVERIFY2(near(landing, underTheEdge, 0.02), qPrintable(QStringLiteral("%1 against %2").arg(landing).arg(seen)));
    QVERIFY(landing > 12.0);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(segment(QStringLiteral("B"))->trackId(), 2);
    QVERIFY2(near(segment(QStringLiteral("B"))->rangeStart(), landing, 0.01),
             qPrintable(QString::number(segment(QStringLiteral("B"))->rangeStart())));
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY(!sticksRight());
    const int stepsTaken = steps.count();
    QTest::qWait(200);
    QCOMPARE(steps.count(), stepsTaken);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // C over the ruler, where no track is: the content scrolls under it, and it glides back to where its track now
    // shows it, not to where it was lifted.
    scrollView->setProperty("contentX", 0);
    QQuickItem *c = segmentView(QStringLiteral("C"));
    QQuickItem *home = c->parentItem();
    const double cStart = segment(QStringLiteral("C"))->rangeStart();
    QPointF glideEnd;
    const QMetaObject::Connection watch = connect(c, &QQuickItem::parentChanged, this,
                                                  [&] { glideEnd = QPointF(c->x(), c->y()); });
    const QPoint overRuler = inTrackArea(scrollView->width() - start / 2, -8);
    holdAndMove(centreOf(c), 400, [&] { return overRuler; });
    QTRY_VERIFY(contentX() > 48);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, overRuler);
    QTRY_COMPARE(c->parentItem(), home);
    disconnect(watch);
    const QPointF slot = c->mapToScene(QPointF(0, 0));
    QVERIFY2(near(glideEnd.x(), slot.x(), 1.0) && near(glideEnd.y(), slot.y(), 1.0),
             qPrintable(QStringLiteral("glided to %1,%2, slot at %3,%4").arg(glideEnd.x()).arg(glideEnd.y())
                            .arg(slot.x()).arg(slot.y())));
    QCOMPARE(double(segment(QStringLiteral("C"))->rangeStart()), cStart);
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY(!sticksRight());
}

// A track held at the bottom scrolls the tracks down 10 points at a time, never sideways, and not while the finger
// is on Remove, which lies in the same zone.
void TestTimeline::trackDragScrollsOnlyUpAndDown()
{
    openEditingProject();
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    const int start = m_objects->metrics.rulerStartPosition();
    const int height = m_objects->metrics.segmentHeight();
    const QSize size = m_view->size();
    const double contentHeight = scrollView->property("contentHeight").toDouble();
    m_view->resize(size.width(), int(size.height() - scrollView->height() + contentHeight - 40));
    QTRY_VERIFY(scrollView->height() < contentHeight - 30);
    const double maxY = contentHeight - scrollView->height();
    auto contentY = [&] { return scrollView->property("contentY").toDouble(); };
    auto sticks = [&](const char *side) { return scrollView->property(side).toBool(); };
    QSignalSpy steps(item(QStringLiteral("dragAutoScroll")), SIGNAL(scrolled(double, double)));

    QQuickItem *second = item(QStringLiteral("trackView-2"));
    const QPoint press = second->mapToScene(QPointF(-second->x() + start + 24 * 20, height / 2)).toPoint();
    QQuickItem *removeButton = nullptr;
    const QPoint onRemove = holdAndMove(press, 650, [&] {
        removeButton = item(QStringLiteral("removeDropButton"));
        return removeButton ? centreOf(removeButton) : QPoint();
    });
    QVERIFY(removeButton);
    const double removeY = scrollView->mapFromScene(onRemove).y();
    QVERIFY2(removeY > scrollView->height() - height, qPrintable(QString::number(removeY)));
    QTest::qWait(700);
    QCOMPARE(contentY(), 0.0);
    QVERIFY(!sticks("draggingStickOnBottom"));

    // Beside the bar in the bottom right corner: down to the end, and not sideways.
    const QPoint corner = inTrackArea(scrollView->width() - 5, removeY);
    QTest::mouseMove(m_view.get(), corner, 5);
    QVERIFY(sticks("draggingStickOnBottom"));
    QVERIFY(!sticks("draggingStickOnRight"));
    QTRY_COMPARE(contentY(), maxY);
    QCOMPARE(scrollView->property("contentX").toDouble(), 0.0);
    QVERIFY(!steps.isEmpty());
    for (int i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps.at(i).at(0).toDouble(), 0.0);
        QVERIFY(i == steps.size() - 1 ? steps.at(i).at(1).toDouble() <= 10 : steps.at(i).at(1).toDouble() == 10);
    }
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, corner);
    QTRY_VERIFY(!item(QStringLiteral("segmentDraggingOperationView")));
    QVERIFY(!sticks("draggingStickOnBottom"));
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
    m_view->resize(size);
}

// A drag that comes in across the right edge does not scroll until it has been over the tracks; then the edge
// scrolls by half a second's points each step, the landing time follows the content under the still finger, and the
// drop lands there. Dropping or leaving stops the scrolling.
void TestTimeline::mediaDragScrollsOnceOverTheTracks()
{
    openEditingProject();
    m_objects->settings.setPhotoDuration(3);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *drop = item(QStringLiteral("mediaDropArea"));
    const int start = m_objects->metrics.rulerStartPosition();
    const int height = m_objects->metrics.segmentHeight();
    auto contentX = [&] { return scrollView->property("contentX").toDouble(); };
    auto sticksRight = [&] { return drop->property("draggingAssetStickOnRight").toBool(); };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(KlzTest::fixturePath("still_quadrants.png"))});
    // The landing point is 20 points above the drag position: the second track.
    const double rowY = height * 1.5 + 20;
    const QPoint edge = inTrackArea(scrollView->width() - start / 2, rowY);
    const QPoint inside = inTrackArea(scrollView->width() / 2, rowY);

    QSignalSpy steps(item(QStringLiteral("assetAutoScroll")), SIGNAL(scrolled(double, double)));
    QVERIFY(sendDrag(QEvent::DragEnter, data, edge));
    QTest::qWait(800);
    QCOMPARE(contentX(), 0.0);
    QVERIFY(!drop->property("draggingAssetTargetPointValid").toBool());
    QVERIFY(!sticksRight());

    QVERIFY(sendDrag(QEvent::DragMove, data, inside));
    QVERIFY(drop->property("draggingAssetTargetPointValid").toBool());
    QVERIFY(sendDrag(QEvent::DragMove, data, edge));
    QVERIFY(sticksRight());
    QTRY_VERIFY(contentX() >= 48);
    for (const QList<QVariant> &step : qAsConst(steps))
        QCOMPARE(step.at(0).toDouble(), 12.0);
    const double landing = drop->property("draggingAssetTargetStartTime").toDouble();
    const double underTheFinger = (scrollView->mapFromScene(edge).x() - 10 + contentX() - start) / 24;
    QVERIFY2(near(landing, underTheFinger, 0.01), qPrintable(QStringLiteral("%1 %2").arg(landing).arg(underTheFinger)));
    const QStringList before = segmentUids();
    QVERIFY(sendDrag(QEvent::Drop, data, edge));
    Segment *added = nullptr;
    QTRY_VERIFY((added = addedSegment(before)) != nullptr);
    QCOMPARE(added->trackId(), 2);
    QVERIFY2(near(added->rangeStart(), landing, 0.01), qPrintable(QString::number(added->rangeStart())));
    QVERIFY(!sticksRight());
    const int stepsTaken = steps.count();
    QTest::qWait(200);
    QCOMPARE(steps.count(), stepsTaken);

    QVERIFY(sendDrag(QEvent::DragEnter, data, inside));
    sendDrag(QEvent::DragMove, data, edge);
    QVERIFY(sticksRight());
    sendDrag(QEvent::DragLeave, data, edge);
    QVERIFY(!sticksRight());
    QTest::qWait(700);
    QCOMPARE(steps.count(), stepsTaken);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

void TestTimeline::videoFileWaitsForItsDuration_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("duration");
    QTest::newRow("readable") << QStringLiteral("clip_25fps_gop25.mp4") << 4.0;
    QTest::newRow("unreadable counts as 2 s") << QStringLiteral("corrupt.mp4") << 2.0;
}

// A video file dragged in is refused until its duration has been read on its thread.
void TestTimeline::videoFileWaitsForItsDuration()
{
    QFETCH(QString, file);
    QFETCH(double, duration);
    openEditingProject();
    QQuickItem *drop = item(QStringLiteral("mediaDropArea"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(KlzTest::fixturePath(file))});
    // Over the empty bottom track, the only one a video may take here.
    const QPoint at = inTrackArea(item(QStringLiteral("editAreaScrollView"))->width() / 2,
                                  m_objects->metrics.segmentHeight() * 2.5 + 20);
    QVERIFY(!sendDrag(QEvent::DragEnter, data, at));
    QTRY_VERIFY(sendDrag(QEvent::DragMove, data, at));
    QVERIFY(near(drop->property("draggingAssetTargetDurationTime").toDouble(), duration, 0.1));
    sendDrag(QEvent::DragLeave, data, at);
}

// A GIF search result not downloaded yet is handed to the main view to download; the segment is created once the
// download has finished, at the place it was dropped, from a copy in the project, at the result's scale. Answers for
// another result, or a second one, change nothing.
void TestTimeline::gifSearchResultLandsOnceDownloaded()
{
    openEditingProject();
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    const int start = m_objects->metrics.rulerStartPosition();
    const int height = m_objects->metrics.segmentHeight();
    QMimeData data;
    data.setData(QStringLiteral("media/giphy-gif-id"), "g1");
    data.setData(QStringLiteral("media/giphy-gif-url"), "https://media.example.com/g1.gif");
    data.setData(QStringLiteral("media/giphy-gif-path"), "");
    data.setData(QStringLiteral("media/giphy-gif-length"), "0");
    data.setData(QStringLiteral("media/giphy-gif-scale"), "1.5");
    // 20 s on the first track.
    const QPoint at = inTrackArea(start + 24 * 20 + 10, height / 2 + 20);
    const QStringList before = segmentUids();
    const int undo = undoCount();
    QVERIFY(sendDrag(QEvent::DragEnter, data, at));
    QVERIFY(sendDrag(QEvent::Drop, data, at));
    const QVariantList downloads = m_view->rootObject()->property("giphyDownloads").toList();
    QCOMPARE(downloads.size(), 1);
    QCOMPARE(downloads.first().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("g1"));
    QCOMPARE(downloads.first().toMap().value(QStringLiteral("url")).toString(),
             QStringLiteral("https://media.example.com/g1.gif"));
    QCOMPARE(segmentUids(), before);
    QCOMPARE(undoCount(), undo);

    // The timeline was scrolled meanwhile.
    scrollView->setProperty("contentX", 200);
    auto finish = [&](const QString &id) {
        QMetaObject::invokeMethod(m_view->rootObject(), "finishGiphyDownload", Q_ARG(QVariant, id),
                                  Q_ARG(QVariant, KlzTest::fixturePath("anim_3frames.gif")));
    };
    finish(QStringLiteral("g0"));
    QCOMPARE(segmentUids(), before);
    finish(QStringLiteral("g1"));
    Segment *added = nullptr;
    QTRY_VERIFY((added = addedSegment(before)) != nullptr);
    QCOMPARE(added->type(), QStringLiteral("IMAGE"));
    QCOMPARE(added->trackId(), 1);
    QVERIFY2(near(added->rangeStart(), 20.0, 0.05), qPrintable(QString::number(added->rangeStart())));
    auto *picture = dynamic_cast<ImageSegment *>(added);
    QVERIFY(picture);
    const QFileInfo copy(picture->filePath());
    QCOMPARE(copy.absoluteDir(), QDir(m_controller->getCurrentProjectDirectory()));
    QCOMPARE(copy.suffix(), QStringLiteral("gif"));
    QCOMPARE(added->userTransformScale(), QPointF(1.5, 1.5));
    QCOMPARE(undoCount(), undo + 1);
    finish(QStringLiteral("g1"));
    QCOMPARE(segmentUids().size(), before.size() + 1);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

void TestTimeline::libraryItemsAreCopiedBeforeTheyLand_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("assetType");
    QTest::addColumn<QString>("fixture");  // placed in the user's folders as the id says; empty: the item is missing
    QTest::addColumn<QString>("placedAs"); // below the home folder
    QTest::addColumn<QString>("kind");     // of the new segment; empty: refused with the message
    QTest::addColumn<QString>("message");
    QTest::newRow("photo") << QStringLiteral("Pictures/Trip/still.png") << 2 << QStringLiteral("still_red.png")
                           << QStringLiteral("Pictures/Trip/still.png") << QStringLiteral("IMAGE") << QString();
    QTest::newRow("missing photo") << QStringLiteral("Pictures/gone.png") << 2 << QString() << QString() << QString()
                                   << QStringLiteral("Cannot open photo (code=-1)");
    QTest::newRow("video") << QStringLiteral("Videos/clip.mp4") << 1 << QStringLiteral("clip_25fps_gop25.mp4")
                           << QStringLiteral("Videos/clip.mp4") << QStringLiteral("MOVIE") << QString();
    QTest::newRow("missing video") << QStringLiteral("Videos/gone.mp4") << 1 << QString() << QString() << QString()
                                   << QStringLiteral("Cannot open video (code=-1)");
    QTest::newRow("music") << QStringLiteral("ipod-library://item/Album/Tone.mp3") << 3
                           << QStringLiteral("music_tagged.mp3") << QStringLiteral("Music/Album/Tone.mp3")
                           << QStringLiteral("MUSIC") << QString();
    QTest::newRow("missing music") << QStringLiteral("ipod-library://item/gone.mp3") << 3 << QString() << QString()
                                   << QString() << QStringLiteral("Cannot open music (code=-2)");
}

// Photo- and music-library items dropped on the empty track: a photo is copied into the project, a video resolved to
// its file, a song exported into the project; then the segment is created where the item was dropped, the video
// with its library id, the song with its title and artist. A copy that fails shows its message and creates nothing.
void TestTimeline::libraryItemsAreCopiedBeforeTheyLand()
{
    QFETCH(QString, id);
    QFETCH(int, assetType);
    QFETCH(QString, fixture);
    QFETCH(QString, placedAs);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    openEditingProject();
    const QString placed = KlzTest::isolateUserDirectories() + QStringLiteral("/") + placedAs;
    if (!fixture.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(placed).absolutePath()));
        QFile::remove(placed);
        QVERIFY(QFile::copy(KlzTest::fixturePath(fixture), placed));
    }
    QMimeData data;
    data.setData(QStringLiteral("media/asset-id"), id.toUtf8());
    data.setData(QStringLiteral("media/asset-type"), QByteArray::number(assetType));
    data.setData(QStringLiteral("media/asset-length"), "3");
    data.setData(QStringLiteral("media/asset-title"), "Library Tone");
    data.setData(QStringLiteral("media/asset-artist"), "Klipzar Band");
    // 2 s on the empty bottom track.
    const QPoint at = inTrackArea(m_objects->metrics.rulerStartPosition() + 24 * 2 + 10,
                                  m_objects->metrics.segmentHeight() * 2.5 + 20);
    QSignalSpy messages(&m_objects->app, &QuickApp::showTextMessage);
    const QStringList before = segmentUids();
    const int undo = undoCount();
    QVERIFY(sendDrag(QEvent::DragEnter, data, at));
    QVERIFY(sendDrag(QEvent::Drop, data, at));
    if (kind.isEmpty()) {
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), message);
        QTest::qWait(100);
        QCOMPARE(segmentUids(), before);
        QCOMPARE(undoCount(), undo);
        return;
    }
    Segment *added = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((added = addedSegment(before)) != nullptr, 15000);
    QCOMPARE(added->type(), kind);
    QVERIFY2(near(added->rangeStart(), 2.0, 0.05), qPrintable(QString::number(added->rangeStart())));
    QCOMPARE(undoCount(), undo + 1);
    QCOMPARE(messages.count(), 0);
    const QDir project(m_controller->getCurrentProjectDirectory());
    if (auto *picture = dynamic_cast<ImageSegment *>(added)) {
        QCOMPARE(QFileInfo(picture->filePath()).absoluteDir(), project);
        QVERIFY(QFileInfo(picture->filePath()).fileName().startsWith(QStringLiteral("albumPhoto-")));
    } else if (auto *movie = dynamic_cast<MovieSegment *>(added)) {
        QCOMPARE(movie->filePath(), placed);
        QCOMPARE(movie->photoLibraryId(), id);
    } else {
        auto *music = dynamic_cast<MusicSegment *>(added);
        QVERIFY(music);
        QCOMPARE(QFileInfo(music->filePath()).absoluteDir(), project);
        QCOMPARE(QFileInfo(music->filePath()).fileName(), QStringLiteral("ipodMusic-1.m4a"));
        QCOMPARE(music->title(), QStringLiteral("Library Tone"));
        QCOMPARE(music->artist(), QStringLiteral("Klipzar Band"));
    }
    // The engine takes the segment once its copy has loaded (read and measured: seconds on a loaded machine).
    QTRY_VERIFY_WITH_TIMEOUT(KlzTest::allSegmentsSettled(m_controller), 15000);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// ---- presses refused, the back action, the editing controls, split and failed segments ----

// A press the timeline refuses changes nothing and leaves nothing behind for the next gesture: trim bars while editing
// waits for the preview to stop, a bar still fading out after its edit ended, long presses on a segment or a track
// that became forbidden while held.
void TestTimeline::refusedPressesLeaveNoPressMode()
{
    openEditingProject();
    if (m_controller->getSegmentOverwriteMode())
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(item(QStringLiteral("insertOverwriteButton"))));
    QVERIFY(m_controller->getSegmentInsertMode());
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    const int undo = undoCount();
    auto rightGrip = [this] {
        QQuickItem *area = item(QStringLiteral("rightTrimBarArea"));
        return area ? area->mapToScene(QPointF(area->width() / 2, 8)).toPoint() : QPoint();
    };

    // The preview is still stopping: B is marked as edited and shows its bars, but they take no trim yet.
    emit m_controller->updatePlayPause(true);
    QQuickItem *b = segmentView(QStringLiteral("B"));
    doubleClick(b, QPointF(20, b->height() - 6));
    QVERIFY(b->property("editing").toBool());
    QVERIFY(!editingBegun());
    QVERIFY(!rightGrip().isNull());
    drag(rightGrip(), rightGrip() - QPoint(24, 0));
    QVERIFY(!scrollView->property("draggingTrimBar").toBool());
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), 5.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("B"))->duration(), 3.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("C"))->rangeStart(), 9.0, 1e-3));
    QCOMPARE(undoCount(), undo);
    // Once stopped, editing begins and the same drag takes 1 s off B's end; C follows in insert mode.
    emit m_controller->updatePlayPause(false);
    QTRY_VERIFY(editingBegun());
    drag(rightGrip(), rightGrip() - QPoint(24, 0));
    QVERIFY(near(segment(QStringLiteral("B"))->rangeStart(), 5.0, 1e-3));
    QVERIFY2(near(segment(QStringLiteral("B"))->duration(), 2.0, 1e-3),
             qPrintable(QString::number(segment(QStringLiteral("B"))->duration())));
    QVERIFY(near(segment(QStringLiteral("C"))->rangeStart(), 8.0, 1e-3));
    QCOMPARE(undoCount(), undo + 1);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));

    // A enters editing: B's bars fade out, and the one still under the mouse trims nothing.
    emit m_controller->scrollEditAreaToTime(1.0f, false);
    m_objects->app.setAnimationEnabled(true);
    const QPoint oldGrip = rightGrip();
    QQuickItem *a = segmentView(QStringLiteral("A"));
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, a->mapToScene(QPointF(60, a->height() - 6)).toPoint());
    QVERIFY(a->property("editing").toBool());
    drag(oldGrip, oldGrip - QPoint(24, 0));
    QTest::qWait(300);
    m_objects->app.setAnimationEnabled(false);
    QVERIFY(!scrollView->property("draggingTrimBar").toBool());
    QVERIFY2(near(segment(QStringLiteral("A"))->duration(), 4.0, 1e-3),
             qPrintable(QString::number(segment(QStringLiteral("A"))->duration())));
    QVERIFY(near(segment(QStringLiteral("B"))->duration(), 2.0, 1e-3));
    QCOMPARE(undoCount(), undo + 1);
    doubleClick(a, QPointF(60, a->height() - 6));
    QVERIFY(!a->property("editing").toBool());

    // Dragging is forbidden (as while media is dropped) during a long press on D, then on its track: neither lifts.
    const auto forbidDragging = [scrollView](bool forbid) {
        QMetaObject::invokeMethod(scrollView, "enableDisableEditingTracksAndSegments", Q_ARG(QVariant, !forbid));
    };
    QQuickItem *d = segmentView(QStringLiteral("D"));
    QQuickItem *second = item(QStringLiteral("trackView-2"));
    const int start = m_objects->metrics.rulerStartPosition();
    const QPoint trackPress = second->mapToScene(QPointF(-second->x() + start + 24 * 20, second->height() / 2)).toPoint();
    for (const QPoint &press : {centreOf(d), trackPress}) {
        QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::qWait(100);
        forbidDragging(true);
        QTest::qWait(600);
        QTest::mouseMove(m_view.get(), press + QPoint(0, 5), 5);
        QTest::mouseMove(m_view.get(), press + QPoint(0, 10), 5);
        QVERIFY(!d->property("dragging").toBool());
        QVERIFY(!second->property("dragging").toBool());
        QVERIFY(!item(QStringLiteral("segmentDraggingOperationView")));
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, press + QPoint(0, 10));
        forbidDragging(false);
    }
    QCOMPARE(undoCount(), undo + 1);
    // Allowed again, the next long press on D drags it onto Duplicate.
    const int count = m_controller->projectManager()->segmentCount();
    holdAndDrag(centreOf(d), 400, [&] {
        QQuickItem *button = item(QStringLiteral("duplicateDropButton"));
        return button ? centreOf(button) : QPoint();
    });
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), count + 1);
    QCOMPARE(undoCount(), undo + 2);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// Escape is the back action: it does nothing without an edited segment; while editing is still being entered it is
// taken and changes nothing; in keyframe editing mode it asks the main view to leave that mode; else it ends the
// editing. A menu open over the timeline takes it for itself.
void TestTimeline::backActionFollowsTheCancelOrder()
{
    openEditingProject();
    QObject *host = m_view->rootObject();
    QObject *editAreaView = item(QStringLiteral("editAreaView"));
    QQuickItem *gutter = item(QStringLiteral("gutterAreaScrollView"));
    QQuickItem *a = segmentView(QStringLiteral("A"));
    m_view->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    const int undo = undoCount();
    auto cancel = [&] {
        QVariant used;
        QMetaObject::invokeMethod(editAreaView, "handleCancelOperation", Q_RETURN_ARG(QVariant, used));
        return used.toBool();
    };
    auto escape = [this] {
        clearMainViewLog();
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTest::qWait(50);
    };

    QVERIFY(!cancel());

    // Waiting for the preview to stop: the gutter is still there.
    emit m_controller->updatePlayPause(true);
    doubleClick(a, QPointF(20, a->height() - 6));
    QVERIFY(a->property("editing").toBool());
    escape();
    QVERIFY(a->property("editing").toBool());
    QVERIFY(cancel());
    QVERIFY(a->property("editing").toBool());
    QVERIFY(mainViewLog().isEmpty());
    emit m_controller->updatePlayPause(false);
    QTRY_VERIFY(editingBegun());

    // Keyframe editing mode: the main view is told to leave it; the segment stays edited.
    host->setProperty("transitionEditing", true);
    escape();
    QCOMPARE(mainViewLog(), QStringList{QStringLiteral("finishKeyframeEditing")});
    QVERIFY(a->property("editing").toBool());
    host->setProperty("transitionEditing", false);

    // C, with a keyframe span, is edited and split's menu is open: Escape closes the menu, C stays edited.
    QQuickItem *c = segmentView(QStringLiteral("C"));
    doubleClick(c, QPointF(20, c->height() - 6));
    QVERIFY(c->property("editing").toBool());
    QTRY_VERIFY(editingBegun());
    emit m_controller->scrollEditAreaToTime(10.0f, false);
    const int count = m_controller->projectManager()->segmentCount();
    QMetaObject::invokeMethod(editAreaView, "splitSegment", Q_ARG(QVariant, QVariant::fromValue(handle("C"))));
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu")));
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu"))->property("opened").toBool());
    escape();
    QTRY_VERIFY(!m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu")));
    QVERIFY(c->property("editing").toBool());
    QCOMPARE(m_controller->projectManager()->segmentCount(), count);
    QVERIFY(mainViewLog().isEmpty());

    // Otherwise editing ends: the others are lit again, the gutter comes back.
    escape();
    QVERIFY(!c->property("editing").toBool());
    QTRY_COMPARE(segmentView(QStringLiteral("B"))->findChild<QQuickItem *>(QStringLiteral("dimmer"))->opacity(), 0.0);
    QTRY_COMPARE(gutter->opacity(), 1.0);
    QVERIFY(!cancel());

    // Pressed while the gutter is still fading out after entering editing: taken, nothing changes.
    emit m_controller->scrollEditAreaToTime(1.0f, false);
    m_objects->app.setAnimationEnabled(true);
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, a->mapToScene(QPointF(60, a->height() - 6)).toPoint());
    QVERIFY(a->property("editing").toBool());
    QVERIFY2(gutter->opacity() > 0.0, qPrintable(QString::number(gutter->opacity())));
    clearMainViewLog();
    QTest::keyClick(m_view.get(), Qt::Key_Escape);
    QVERIFY(a->property("editing").toBool());
    QTRY_VERIFY(editingBegun());
    QVERIFY(a->property("editing").toBool());
    QVERIFY(!mainViewLog().contains(QStringLiteral("finishKeyframeEditing")));
    m_objects->app.setAnimationEnabled(false);
    escape();
    QVERIFY(!a->property("editing").toBool());
    QCOMPARE(undoCount(), undo);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

void TestTimeline::editingControlsFollowThePointer_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("keyframeMode");
    QTest::addColumn<bool>("spanSelected");
    QTest::addColumn<double>("spanDuration");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("frameBefore");
    QTest::addColumn<bool>("volume");
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("log");
    const QString p = QStringLiteral("P");
    const QString m = QStringLiteral("M");
    const QString keyframes = QStringLiteral("keyframeToolBar");
    const QString segmentBar = QStringLiteral("segmentToolBar");
    const QString show = QStringLiteral("showFrame");
    const QString hide = QStringLiteral("hideFrame");
    // P and M have a span at 1-1.5 s.
    QTest::newRow("keyframes: on the span's start") << p << true << true << 0.5 << 1.0 << false << false << 1 << QStringList{keyframes, show};
    QTest::newRow("keyframes: 0.07 s after the start, frame shown") << p << true << true << 0.5 << 1.07 << true << false << 1 << QStringList{};
    QTest::newRow("keyframes: 0.07 s before the end") << p << true << true << 0.5 << 1.43 << false << false << 0 << QStringList{keyframes, show};
    QTest::newRow("keyframes: 0.07 s after the end") << p << true << true << 0.5 << 1.57 << false << false << 0 << QStringList{keyframes, show};
    QTest::newRow("keyframes: between the states") << p << true << true << 0.5 << 1.25 << true << false << -1 << QStringList{keyframes, hide};
    QTest::newRow("keyframes: 0.13 s before the start") << p << true << true << 0.5 << 0.87 << false << false << -1 << QStringList{};
    QTest::newRow("keyframes: a span shorter than 0.2 s") << p << true << true << 0.15 << 1.0 << true << false << -1 << QStringList{keyframes, hide};
    QTest::newRow("keyframes: a span of 0.2 s") << p << true << true << 0.2 << 1.15 << false << false << 0 << QStringList{keyframes, show};
    QTest::newRow("keyframes: no span selected") << p << true << false << 0.5 << 1.0 << true << false << -1 << QStringList{keyframes, hide};
    QTest::newRow("keyframes: music between the states, volume on") << m << true << true << 0.5 << 1.25 << true << true << -1 << QStringList{keyframes, hide, keyframes};
    QTest::newRow("keyframes: music between the states, volume off") << m << true << true << 0.5 << 1.25 << false << false << -1 << QStringList{};
    QTest::newRow("keyframes: music, no span selected, volume on") << m << true << false << 0.5 << 1.25 << false << true << -1 << QStringList{};
    QTest::newRow("editable area shows the frame") << p << false << false << 0.5 << 0.5 << false << false << -1 << QStringList{show, segmentBar};
    QTest::newRow("editable area, frame shown") << p << false << false << 0.5 << 0.5 << true << false << -1 << QStringList{segmentBar};
    QTest::newRow("a span hides the frame") << p << false << false << 0.5 << 1.25 << true << false << -1 << QStringList{hide, segmentBar};
    QTest::newRow("music after its end, volume on") << m << false << false << 0.5 << 3.5 << true << true << -1 << QStringList{hide, segmentBar, segmentBar};
    QTest::newRow("music after its end, volume off") << m << false << false << 0.5 << 3.5 << false << false << -1 << QStringList{segmentBar};
}

// The controller asks after every seek that the transform frame and the tool bars follow the time: in keyframe
// editing mode by the selected span's states, otherwise by the segment's editable area.
void TestTimeline::editingControlsFollowThePointer()
{
    QFETCH(QString, uid);
    QFETCH(bool, keyframeMode);
    QFETCH(bool, spanSelected);
    QFETCH(double, spanDuration);
    QFETCH(double, time);
    QFETCH(bool, frameBefore);
    QFETCH(bool, volume);
    QFETCH(int, side);
    QFETCH(QStringList, log);
    if (!segmentView(QStringLiteral("P")) || !segmentView(QStringLiteral("M")))
        openKeyframeProject();
    QObject *host = m_view->rootObject();
    host->setProperty("transitionEditing", false);
    QQuickItem *view = segmentView(uid);
    // At 2 s, clear of the spans and of the other segment's trim bars.
    if (!view->property("editing").toBool())
        doubleClick(view, QPointF(48, view->height() - 6));
    QVERIFY(view->property("editing").toBool());
    QTRY_VERIFY(editingBegun());
    handle(uid)->setTransitionDuration(1, float(spanDuration));
    emit m_controller->segmentView_setTransitionId(view, spanSelected ? 1 : 0, true);
    QCOMPARE(view->property("transitionId").toInt(), spanSelected ? 1 : 0);
    host->setProperty("transitionEditing", keyframeMode);
    emit m_controller->scrollEditAreaToTime(float(time), false);
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), time, 0.5 / 24 + 1e-6));
    m_controller->seekToTime(float(time), true);

    host->setProperty("transformFrame", frameBefore ? QVariant::fromValue(item(QStringLiteral("shownTransformFrame")))
                                                    : QVariant::fromValue<QQuickItem *>(nullptr));
    host->setProperty("volumeEnabled", volume);
    clearMainViewLog();
    emit m_controller->adjustEditingControlStates(float(time));
    QCOMPARE(mainViewLog(), log);
    host->setProperty("transformFrame", QVariant::fromValue<QQuickItem *>(nullptr));
    if (keyframeMode) {
        // The controller reads which state the pointer sits on.
        m_controller->setReturnInt(-77);
        emit m_controller->getEditingTransitionBeginOrEnd();
        QCOMPARE(m_controller->returnInt(), side);
    }
    handle(uid)->setTransitionDuration(1, 0.5f);
    host->setProperty("transitionEditing", false);
}

// Outside keyframe editing mode the segment tool bar refreshes once more whenever the pointer, dragged by the user,
// passes out of or into the edited segment.
void TestTimeline::segmentToolBarRefreshesWhenThePointerCrossesTheSegment()
{
    openKeyframeProject();
    QQuickItem *p = segmentView(QStringLiteral("P"));
    doubleClick(p, QPointF(p->width() - 10, p->height() - 6));
    QTRY_VERIFY(editingBegun());
    emit m_controller->scrollEditAreaToTime(3.5f, false);
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 3.5, 0.5 / 24 + 1e-6));
    QSignalSpy adjustments(m_controller, &QuickMainController::adjustEditingControlStates);
    clearMainViewLog();
    // From 3.5 s out to 5.5 s and back to 3.5 s: two crossings of P's end at 4 s.
    QQuickItem *grip = item(QStringLiteral("pointerGripArea"));
    const QPoint from = centreOf(grip);
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int dx = 8; dx <= 48; dx += 8)
        QTest::mouseMove(m_view.get(), from + QPoint(dx, 0), 5);
    for (int dx = 40; dx >= 0; dx -= 8)
        QTest::mouseMove(m_view.get(), from + QPoint(dx, 0), 5);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::qWait(50);
    QVERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 3.5, 0.5 / 24 + 1e-6));
    QVERIFY(adjustments.count() >= 12);
    QCOMPARE(mainViewLog().count(QStringLiteral("segmentToolBar")), adjustments.count() + 2);
}

void TestTimeline::splitMenuAsksAboutTheSpans_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<double>("spanStart");
    QTest::addColumn<double>("spanDuration");
    QTest::addColumn<int>("copySpans");
    // P (0-4 s, a span at 1-1.5 s) split at 3 s.
    QTest::newRow("duplicate and shorten") << 0 << 0.75 << 0.375 << 1;
    QTest::newRow("don't shorten") << 1 << 1.0 << 0.5 << 0;
}

// Split asks how to deal with a segment's spans; the chosen item splits at the pointer's time when the menu has
// closed.
void TestTimeline::splitMenuAsksAboutTheSpans()
{
    QFETCH(int, command);
    QFETCH(double, spanStart);
    QFETCH(double, spanDuration);
    QFETCH(int, copySpans);
    openKeyframeProject();
    const int undo = undoCount();
    const int count = m_controller->projectManager()->segmentCount();
    emit m_controller->scrollEditAreaToTime(2.0f, false);
    QMetaObject::invokeMethod(item(QStringLiteral("editAreaView")), "splitSegment",
                              Q_ARG(QVariant, QVariant::fromValue(handle("P"))));
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu")));
    QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(menu->property("modal").toBool());
    QVERIFY(!menu->property("dim").toBool());
    QCOMPARE(menu->property("backColor").value<QColor>(), QColor(QStringLiteral("#F007080A")));
    QCOMPARE(menu->property("background").value<QQuickItem *>()->property("radius").toDouble(), 10.0);
    QQuickItem *content = menu->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QQuickItem *title = descendant(content, QStringLiteral("popupMenuTitle"));
    QVERIFY(title && title->isVisible());
    QCOMPARE(title->property("text").toString(), QStringLiteral("How to deal with the existing transition(s)?"));
    QCOMPARE(title->property("color").value<QColor>(), QColor(QStringLiteral("#36C8FF")));
    const QFont titleFont = title->property("font").value<QFont>();
    QVERIFY(titleFont.italic());
    QCOMPARE(titleFont.pixelSize(), 15);
    QCOMPARE(title->height(), 50.0);
    const QStringList texts{QStringLiteral("Duplicate and shorten the transition(s)"), QStringLiteral("Don't shorten the transition(s)")};
    for (int id = 0; id < 2; ++id) {
        QTRY_VERIFY(descendant(content, QStringLiteral("menuCommand%1").arg(id)));
        QQuickItem *row = descendant(content, QStringLiteral("menuCommand%1").arg(id));
        QCOMPARE(row->height(), 50.0);
        QVERIFY(row->mapToScene(QPointF(0, 0)).y() >= title->mapToScene(QPointF(0, title->height())).y() - 0.5);
        QQuickItem *icon = descendant(row, QStringLiteral("menuCommandIcon"));
        QCOMPARE(icon->property("source").toUrl(), QUrl(QStringLiteral("qrc:/images/split_behavior_%1").arg(id)));
        QCOMPARE(icon->width(), 27.0);
        QQuickItem *text = descendant(row, QStringLiteral("menuCommandText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), texts.at(id));
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 15);
    }
    // Whole title and rows are inside the menu.
    QVERIFY(menu->property("width").toDouble() >= title->implicitWidth());
    QTest::qWait(300); // the background is painted once the menu has been laid out
    saveGrab(QStringLiteral("editarea-splitmenu.png"));
    QCOMPARE(m_controller->projectManager()->segmentCount(), count);

    // The pointer moves on before the choice: the split happens at the time under it then.
    emit m_controller->scrollEditAreaToTime(3.0f, false);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      centreOf(descendant(content, QStringLiteral("menuCommand%1").arg(command))));
    QTRY_COMPARE(m_controller->projectManager()->segmentCount(), count + 1);
    QTRY_VERIFY(!m_view->rootObject()->findChild<QObject *>(QStringLiteral("splitMenu")));
    Segment *first = segment(QStringLiteral("P"));
    Segment *copy = nullptr;
    for (int i = 0; i < m_controller->projectManager()->segmentCount(); ++i) {
        Segment *candidate = m_controller->projectManager()->segmentAt(i);
        if (QStringList{"P", "F", "M"}.indexOf(candidate->uid()) < 0)
            copy = candidate;
    }
    QVERIFY(copy);
    QVERIFY2(near(first->duration(), 3.0, 1e-3), qPrintable(QString::number(first->duration())));
    // The track closes up behind the first part once the split has settled.
    QTRY_VERIFY(near(copy->rangeStart(), 3.0, 1e-3));
    QVERIFY(near(copy->duration(), 1.0, 1e-3));
    QVERIFY(near(segment(QStringLiteral("F"))->rangeStart(), 5.0, 1e-3));
    QCOMPARE(first->transitionCount(), 1);
    const int id = first->nextTransitionId(0);
    QVERIFY2(near(first->transitionStart(id), spanStart, 1e-3), qPrintable(QString::number(first->transitionStart(id))));
    QVERIFY2(near(first->transitionDuration(id), spanDuration, 1e-3),
             qPrintable(QString::number(first->transitionDuration(id))));
    QCOMPARE(copy->transitionCount(), copySpans);
    QCOMPARE(undoCount(), undo + 1);
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// A segment whose media failed opens a menu with the single command "Delete" at a double click, which removes the
// segment 200 ms after the choice.
void TestTimeline::failedSegmentOffersDelete()
{
    openKeyframeProject();
    QQuickItem *f = segmentView(QStringLiteral("F"));
    QCOMPARE(viewEntry(QStringLiteral("F")).value(QStringLiteral("fail")).toInt(), 2);
    const int undo = undoCount();
    const QPoint tap = centreOf(f);
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, tap);
    QTRY_VERIFY(m_view->rootObject()->findChild<QObject *>(QStringLiteral("failedSegmentMenu")));
    QVERIFY(!f->property("editing").toBool());
    QObject *menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("failedSegmentMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QCOMPARE(menu->property("backColor").value<QColor>(), QColor(QStringLiteral("#E6191A1C")));
    QCOMPARE(menu->property("selectedBackColor").value<QColor>(), QColor(QStringLiteral("#2C2E32")));
    const QPointF at = item(QStringLiteral("editAreaView"))->mapFromScene(tap);
    QVERIFY(near(menu->property("x").toDouble(), at.x(), 1.0));
    QVERIFY(near(menu->property("y").toDouble(), at.y(), 1.0));
    QCOMPARE(menu->property("items").toList().size(), 1);
    auto *command = menu->findChild<QQuickItem *>(QStringLiteral("menuCommand1"));
    QVERIFY(command);
    QCOMPARE(command->property("text").toString(), QStringLiteral("Delete"));
    QTest::qWait(300);
    saveGrab(QStringLiteral("editarea-failedmenu.png"));

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(command));
    QTest::qWait(100);
    QVERIFY(segment(QStringLiteral("F")));
    QTRY_VERIFY(!segment(QStringLiteral("F")));
    QVERIFY2(clock.elapsed() >= 180, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(!segmentView(QStringLiteral("F")));
    QCOMPARE(undoCount(), undo + 1);
    QVERIFY(segment(QStringLiteral("P")) && segment(QStringLiteral("M")));
    QTRY_VERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// A span resized by its bars or moved inside its segment: one undo step from the press (none for a press that
// changed nothing), the project modified, and the engine's span where the model's is at once.
void TestTimeline::keyframeSpanChangesAreOneUndoStepInTheEngine()
{
    openKeyframeProject();
    QQuickItem *view = segmentView(QStringLiteral("P"));
    Segment *picture = segment(QStringLiteral("P"));
    doubleClick(view, QPointF(view->width() - 3, view->height() - 6));
    QTRY_VERIFY(editingBegun());
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      view->mapToScene(QPointF(24 * 1.25, view->height() / 2)).toPoint());
    QTest::qWait(50);
    QCOMPARE(view->property("transitionId").toInt(), 1);
    QQuickItem *left = item(QStringLiteral("leftTransitionBar"));
    QQuickItem *right = item(QStringLiteral("rightTransitionBar"));
    QVERIFY(left && right);
    const auto modified = [this] { return m_controller->projectManager()->isModified(); };
    m_controller->setModified(false);
    int undo = undoCount();

    // The right bar one second further: the span lasts 1.5 s of the 4 s picture.
    drag(centreOf(right), centreOf(right) + QPoint(24, 0));
    QVERIFY(near(picture->transitionDuration(1), 1.5, 0.05));
    QCOMPARE(undoCount(), ++undo);
    QVERIFY(modified());
    QVERIFY2(near(engineSpan(picture, 1).value("duration").toDouble(), picture->transitionDuration(1) / 4, 1e-3),
             qPrintable(QJsonDocument(engineSpan(picture, 1)).toJson()));
    QVERIFY(near(engineSpan(picture, 1).value("start").toDouble(), 0.25, 1e-3));
    // The pointer stands on the span's end state.
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 1 + picture->transitionDuration(1), 0.05));

    // A tap on the left bar records nothing and puts the pointer on the begin state.
    m_controller->setModified(false);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(left));
    QTest::qWait(100);
    QCOMPARE(undoCount(), undo);
    QVERIFY(!modified());
    QCOMPARE(editArea("editingTransitionBeginOrEnd").toInt(), 1);
    QTRY_VERIFY(near(dump().value(QStringLiteral("pointerTime")).toDouble(), 1 + 1.0 / 600, 0.05));

    // Grabbed inside and moved a second: one step, and the engine's span starts at 2 s.
    const QPoint grab = view->mapToScene(QPointF(24 * 1.5, view->height() - 6)).toPoint();
    drag(grab, grab + QPoint(24, 0));
    QVERIFY(near(picture->transitionStart(1), 2, 0.05));
    QCOMPARE(undoCount(), ++undo);
    QVERIFY(modified());
    QVERIFY(near(engineSpan(picture, 1).value("start").toDouble(), picture->transitionStart(1) / 4, 1e-3));
    QVERIFY(near(engineSpan(picture, 1).value("duration").toDouble(), picture->transitionDuration(1) / 4, 1e-3));

    // Grabbed and let go where it was: no step.
    m_controller->setModified(false);
    const QPoint again = view->mapToScene(QPointF(24 * 2.5, view->height() - 6)).toPoint();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, again);
    QTest::qWait(100);
    QCOMPARE(undoCount(), undo);
    QVERIFY(!modified());

    // Undo takes the move back.
    m_controller->undoRedo(true);
    QTRY_VERIFY_WITH_TIMEOUT(segment(QStringLiteral("P")) && near(segment(QStringLiteral("P"))->transitionStart(1), 1, 0.05),
                             5000);
}

// A dragged track dropped on a target stands directly above it, in the scroll content's coordinates whatever the
// sideways scroll: on the track right below it, nothing moves.
void TestTimeline::trackDropsLandDirectlyAboveTheirTarget_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("target");
    QTest::addColumn<double>("scrolled");
    QTest::addColumn<QStringList>("firstUids");
    QTest::newRow("onto the track right below") << 1 << 2 << 0.0 << QStringList{"A", "B", "C"};
    QTest::newRow("up while scrolled sideways") << 2 << 1 << 120.0 << QStringList{"D"};
}

void TestTimeline::trackDropsLandDirectlyAboveTheirTarget()
{
    QFETCH(int, dragged);
    QFETCH(int, target);
    QFETCH(double, scrolled);
    QFETCH(QStringList, firstUids);
    openEditingProject();
    const int height = m_objects->metrics.segmentHeight();
    const int start = m_objects->metrics.rulerStartPosition();
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    scrollView->setProperty("contentX", scrolled);
    QTest::qWait(50);
    QQuickItem *from = item(QStringLiteral("trackView-%1").arg(dragged));
    QQuickItem *onto = item(QStringLiteral("trackView-%1").arg(target));
    const auto at20s = [&](QQuickItem *track) {
        return track->mapToScene(QPointF(-track->x() + start + 24 * 20, height / 2)).toPoint();
    };
    const QPoint held = holdAndMove(at20s(from), 650, [&] { return at20s(onto); });
    saveGrab(QStringLiteral("editarea-trackdrag-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, held);
    QTest::qWait(400);
    const QList<QQuickItem *> rows = tracks();
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i]->y(), double(i * height));
        QCOMPARE(rows[i]->x(), rows.first()->x());
        QCOMPARE(rows[i]->property("tag").toInt(), i + 1);
    }
    for (const QString &uid : firstUids)
        QCOMPARE(segment(uid)->trackId(), 1);
    QVERIFY2(disagreement().isEmpty(), qPrintable(disagreement()));
}

// A project saved in overwrite mode opens with the toggle showing overwrite; the toggle switches the mode.
void TestTimeline::insertOverwriteToggleShowsTheOpenedProjectsMode()
{
    ProjectFixtures::Settings overwrite;
    overwrite.segmentMode = 1;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Overwriting"), overwrite));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Overwriting"), editingSegments()));
    QString error;
    QVERIFY2(openWindow(QStringLiteral("Overwriting"), &error), qPrintable(error));
    QQuickItem *toggle = item(QStringLiteral("insertOverwriteButton"));
    QVERIFY(m_controller->getSegmentOverwriteMode());
    QVERIFY(editArea("overwriteMode").toBool());
    QCOMPARE(toggle->property("iconSource").toString(), QStringLiteral("qrc:/images/segment_overwrite"));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(toggle));
    QTRY_VERIFY(!editArea("overwriteMode").toBool());
    QVERIFY(!m_controller->getSegmentOverwriteMode());
    QCOMPARE(toggle->property("iconSource").toString(), QStringLiteral("qrc:/images/segment_insert"));
}

// The gutter's buttons reach the controller (the empty track's opens the media menu at itself); while a segment
// is edited the gutter is hidden, so a press over it reaches the left trim bar beneath.
void TestTimeline::gutterButtonsActAndTheHiddenGutterTakesNoPresses()
{
    openEditingProject();
    QSignalSpy mediaMenu(m_controller, SIGNAL(showMediaTypeSelectionPopup(QQuickItem *)));
    const int empty = dump().value(QStringLiteral("buttons")).toList().last().toMap().value(QStringLiteral("tag")).toInt();
    QQuickItem *addNew = item(QStringLiteral("gutterButton-%1").arg(empty));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centreOf(addNew));
    QTRY_COMPARE(mediaMenu.count(), 1);
    QCOMPARE(mediaMenu.first().first().value<QQuickItem *>(), addNew);
    // The menu the button opened is modal: a press beside it closes it, and only then the timeline takes presses.
    QPointer<QObject> menu;
    QTRY_VERIFY((menu = m_view->rootObject()->findChild<QObject *>(QStringLiteral("mediaTypeMenu"))));
    QTRY_VERIFY(menu->property("opened").toBool());
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(m_view->width() - 2, m_view->height() - 2));
    QTRY_VERIFY(!menu || !menu->property("visible").toBool());

    QQuickItem *gutter = item(QStringLiteral("gutterAreaScrollView"));
    QQuickItem *a = segmentView(QStringLiteral("A"));
    doubleClick(a, QPointF(a->width() / 2, a->height() / 2));
    QTRY_VERIFY(editingBegun());
    QVERIFY(!gutter->isVisible());
    QQuickItem *barArea = item(QStringLiteral("leftTrimBarArea"));
    QVERIFY(barArea);
    const QPoint overGutter = barArea->mapToScene(QPointF(5, 25)).toPoint();
    QVERIFY(overGutter.x() < gutter->width());
    QQuickItem *firstButton = item(QStringLiteral("gutterButton-1"));
    QVERIFY(firstButton->mapRectToScene(QRectF(0, 0, firstButton->width(), firstButton->height())).contains(overGutter));
    QSignalSpy clicked(gutter, SIGNAL(functionButtonClicked(int)));
    const int events = m_view->rootObject()->property("events").toList().size();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, overGutter);
    QTest::qWait(50);
    QCOMPARE(clicked.count(), 0);
    const QVariantList after = m_view->rootObject()->property("events").toList();
    QVERIFY(after.size() > events);
    QCOMPARE(after.at(events).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("beginTrim"));
    doubleClick(a, QPointF(a->width() / 2, a->height() / 2));
    QTRY_VERIFY(gutter->isVisible() && gutter->opacity() == 1.0);
}

// Held against the right edge, the pointer scrolls the timeline by 24 × acceleration points every 50 ms: the
// acceleration starts at 1 and grows up to the zoom factor, and never falls below its start (zoom under 1).
void TestTimeline::pointerAutoScrollNeverSlowsDown_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::newRow("zoom 0.5") << 0.5 << 1.0 << 1.0;
    QTest::newRow("zoom 2") << 2.0 << 1.05 << 2.0;
}

void TestTimeline::pointerAutoScrollNeverSlowsDown()
{
    QFETCH(double, zoom);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    setZoom(zoom);
    QQuickItem *scrollView = item(QStringLiteral("editAreaScrollView"));
    QQuickItem *pointer = item(QStringLiteral("pointerView"));
    const int start = m_objects->metrics.rulerStartPosition();
    scrollView->setProperty("contentX", 0);
    item(QStringLiteral("editAreaView"))->setProperty("pointerOffset", 0);
    QMetaObject::invokeMethod(pointer, "moveCenterXTo", Q_ARG(QVariant, start), Q_ARG(QVariant, false));
    const QPoint from = centreOf(item(QStringLiteral("pointerGripArea")));
    const QPoint to(m_view->width() - start + 20, from.y());
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int x = from.x(); x <= to.x(); x += 8)
        QTest::mouseMove(m_view.get(), QPoint(x, from.y()), 5);
    QTest::mouseMove(m_view.get(), to, 5);
    QTRY_VERIFY_WITH_TIMEOUT(scrollView->property("contentX").toDouble() > 0, 2000);
    QTest::qWait(600);
    const double acceleration = editArea("draggingPointerAcceleration").toDouble();
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY2(acceleration >= lowest - 1e-6 && acceleration <= highest + 1e-6, qPrintable(QString::number(acceleration)));
    scrollView->setProperty("contentX", 0);
    setZoom(1.0);
}

// The ruler's labels begin right of their ticks in either reading direction: left-aligned 4 points right of the
// tick, or, in a right-to-left language, right-aligned 23 points right of it. None of a label's ink lies left of
// its tick.
void TestTimeline::rulerLabelsStandRightOfTheirTicks_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestTimeline::rulerLabelsStandRightOfTheirTicks()
{
    QFETCH(bool, rightToLeft);
    setZoom(1.0);
    QQuickItem *ruler = item(QStringLiteral("rulerAreaScrollView"));
    item(QStringLiteral("editAreaScrollView"))->setProperty("contentX", 0);
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QMetaObject::invokeMethod(ruler, "updateRulerByScale", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, m_controller->getDuration()));
    QTest::qWait(150);
    const QImage grab = m_view->grabWindow();
    saveGrab(rightToLeft ? QStringLiteral("editarea-ruler-rtl.png") : QStringLiteral("editarea-ruler-ltr.png"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QMetaObject::invokeMethod(ruler, "updateRulerByScale", Q_ARG(QVariant, 1.0), Q_ARG(QVariant, m_controller->getDuration()));
    const QPointF origin = ruler->mapToScene(QPointF(0, 0));
    const int tickX = int(origin.x()) + m_objects->metrics.rulerStartPosition() + 24 * 5;
    const auto inked = [&](int fromX, int toX) {
        int count = 0;
        for (int x = fromX; x <= toX; ++x) {
            for (int y = int(origin.y()) + 2; y <= int(origin.y()) + 4; ++y)
                count += QColor(grab.pixel(x, y)).name() != QStringLiteral("#131415") ? 1 : 0;
        }
        return count;
    };
    // The label's top rows lie above the tick's top (6 points down): only the label inks them.
    QCOMPARE(inked(tickX - 16, tickX - 2), 0);
    QVERIFY(inked(tickX + 3, tickX + 24) > 0);
}

// The pointer strip 21 points high, the ruler 20 on a tablet (18 on small phones); the gutter's button faces as
// tall and wide as a track less their inset on every side, centred and a point left; the drop buttons 60 points
// square (40 on phones) with 50-point icons (35).
void TestTimeline::timelinePiecesHaveTheirSizes()
{
    const bool pad = m_objects->app.devicePad();
    saveGrab(QStringLiteral("editarea-sizes.png"));
    QCOMPARE(item(QStringLiteral("pointerStrip"))->height(), 21.0);
    QCOMPARE(item(QStringLiteral("rulerAreaScrollView"))->height(), 20.0);
    QCOMPARE(item(QStringLiteral("rulerAreaScrollView"))->y(), 21.0);
    const double height = m_objects->metrics.segmentHeight();
    const double size = pad ? 40 : 30;
    const double inset = (height - size) / 2;
    QQuickItem *button = item(QStringLiteral("gutterButton-1"));
    QQuickItem *face = nullptr;
    for (QQuickItem *child : button->childItems()) {
        if (child->inherits("QQuickRectangle"))
            face = child;
    }
    QVERIFY(face);
    QCOMPARE(face->width(), size);
    QCOMPARE(face->height(), size);
    QCOMPARE(face->y(), inset);
    QCOMPARE(face->x(), (button->width() - height) / 2 - 1 + inset);

    QQmlComponent component(m_view->engine(), QUrl(QStringLiteral("qrc:/quickui/SegmentDraggingOperationView.qml")));
    std::unique_ptr<QObject> bar(component.create());
    QVERIFY2(bar, qPrintable(component.errorString()));
    for (const char *name : {"duplicateDropButton", "removeDropButton"}) {
        auto *dropButton = bar->findChild<QQuickItem *>(QLatin1String(name));
        QVERIFY(dropButton);
        QCOMPARE(dropButton->width(), pad ? 60.0 : 40.0);
        QCOMPARE(dropButton->height(), pad ? 60.0 : 40.0);
        QCOMPARE(dropButton->property("iconSize").toInt(), pad ? 50 : 35);
    }
}

static int runTests(int argc, char *argv[])
{
    // The application object, the language and the font for the whole run, as main makes them.
    ShellStartUp startUp(argv[0]);
    TestTimeline test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_timeline.moc"
