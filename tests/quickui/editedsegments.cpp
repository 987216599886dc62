/*
 * Leads from a UId to the model segment, and from there either to its timeline view and handle or
 * to its object in the engine dump. Each lookup starts afresh from the controller's project and
 * passes a miss on as null or an empty object. The file also builds a picture fixture with a
 * keyframe span and starts editing through real mouse events.
 */
#include "tests/quickui/editedsegments.h"

#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/quickui/windowdriver.h"
#include "tests/testkit/fixturepath.h"
#include "tools/editorprobe/probedump.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

namespace KlzTest {

Segment *segmentWithUId(QuickMainController *controller, const QString &uid)
{
    ProjectManager *manager = controller->projectManager();
    const int index = manager->indexOfSegmentWithUId(uid);
    return index >= 0 ? manager->segmentAt(index) : nullptr;
}

namespace {

QQuickItem *viewOf(QuickMainController *controller, const QString &uid)
{
    Segment *segment = segmentWithUId(controller, uid);
    // The cast also gives null when the project manager holds no item for the segment, so callers
    // need only one check.
    return segment ? qobject_cast<QQuickItem *>(controller->projectManager()->itemForSegment(segment)) : nullptr;
}

} // namespace

QuickSegment *handleWithUId(QuickMainController *controller, const QString &uid)
{
    QQuickItem *view = viewOf(controller, uid);
    return view ? view->property("segment").value<QuickSegment *>() : nullptr;
}

QJsonObject engineObjectWithUId(QuickMainController *controller, const QString &uid, bool sound)
{
    Segment *segment = segmentWithUId(controller, uid);
    if (!segment)
        return QJsonObject();
    // With serial 7 and avId2 8, asking for sound looks up 8. Where avId2 is 0 or less, the
    // request falls back to 7, the segment's main object.
    return engineObjectWithId(controller, sound && segment->avId2() > 0 ? segment->avId2() : segment->serial());
}

QJsonObject engineObjectWithId(QuickMainController *controller, int id)
{
    // Every call dumps the engine anew, so a caller that polls sees its current state.
    for (const QJsonValue &object : ProbeDump::engine(controller).toObject().value("segments").toArray())
        if (object.toObject().value("id").toInt() == id)
            return object.toObject();
    return QJsonObject();
}

std::unique_ptr<SegmentPropertyMap> redPictureWithSpan()
{
    auto picture = ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 4, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png")));
    picture->setText(QStringLiteral("UId"), QStringLiteral("picture"));
    picture->setText(QStringLiteral("UserScale"), QStringLiteral("{0.5,0.5}"));
    // Spans are stored as fractions of the segment.
    auto span = std::make_unique<TransitionMap>();
    // On the 4 s picture, 0.625 starts the span at 2.5 s and 0.25 makes it 1 s long, so it ends at
    // 3.5 s. Changing the picture's length moves both.
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.625"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("0.25"));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    span->setStateMap(false, std::make_unique<SegmentPropertyMap>());
    picture->appendTransition(std::move(span));
    return picture;
}

bool editByDoubleClick(const WindowDriver &ui, QuickMainController *controller, const QString &uid,
                       double rulerStartPosition)
{
    QQuickItem *view = viewOf(controller, uid);
    if (!view)
        return false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The view's place is measured again on each attempt, as it may have moved since the last
        // one.
        const QRectF shown = view->mapRectToScene(view->boundingRect());
        // Keeps the click 20 px inside the left edge, 10 px past the ruler's start and 5 px short
        // of the right edge, which wins last. A view from 100 to 200 is clicked at 120 with the
        // ruler at 0, at 160 with it at 150, and at 195 with it at 300.
        const double x = std::min(shown.right() - 5, std::max(shown.left() + 20, rulerStartPosition + 10.0));
        QTest::mouseDClick(ui.window(), Qt::LeftButton, Qt::NoModifier, QPoint(int(x), int(shown.bottom() - 6)));
        if (QTest::qWaitFor([view] { return view->property("editing").toBool(); }, 3000))
            return true;
        ui.key(Qt::Key_Escape);
        QTest::qWait(500);
    }
    return false;
}

} // namespace KlzTest
