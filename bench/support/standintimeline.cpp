/*
 * Stands in for the timeline's views by connecting to the controller's signals. A handler that has
 * to answer leaves its value in the controller through a setReturn call, so it must run before the
 * controller reads that value. Other handlers only note that an opening or a rebuild has ended,
 * which a benchmark can poll through StandIn_ProcessUntil while the event loop runs.
 */
#include "bench/support/standintimeline.h"

#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

StandInTimeline::StandInTimeline(QuickMainController *controller) : m_controller(controller)
{
    connect(controller, &QuickMainController::editAreaScrollView_addEmpty, this,
            [this](float, float) { m_controller->setReturnItem(newItem()); });
    // Counting up before answering makes the first tag 1, which leaves 0 for a null or untagged
    // track in trackView_fetchTag.
    connect(controller, &QuickMainController::gutterAreaScrollView_addEmpty, this,
            [this] { m_controller->setReturnInt(++m_tags); });
    connect(controller, &QuickMainController::trackView_setTag, this,
            [](QQuickItem *track, int tag) { track->setProperty("tag", tag); });
    connect(controller, &QuickMainController::trackView_fetchTag, this,
            [this](QQuickItem *track) { m_controller->setReturnInt(track ? track->property("tag").toInt() : 0); });
    connect(controller, &QuickMainController::trackView_addSegment, this,
            [this](QQuickItem *, QuickSegment *) { m_controller->setReturnItem(newItem()); });
    // Tracks and segment views share m_items, so this destroys both, and pointers handed out
    // earlier must not be used afterwards.
    connect(controller, &QuickMainController::editAreaScrollView_removeAllTracks, this, [this] { m_items.clear(); });
    connect(controller, &QuickMainController::transitionEditing, this, [this] { m_controller->setReturnBool(false); });
    connect(controller, &QuickMainController::editAreaScrollView_editingSegmentView, this,
            [this] { m_controller->setReturnItem(nullptr); });
    connect(controller, &QuickMainController::getPopupCmdId, this, [this] { m_controller->setReturnInt(0); });
    connect(controller, &QuickMainController::editAreaScrollView_contentOffset, this,
            [this] { m_controller->setReturnPoint(QPoint()); });
    connect(controller, &QuickMainController::currentPointerTime, this, [this] { m_controller->setReturnFloat(0); });
    connect(controller, &QuickMainController::hideWaitingHUD, this, [this] { m_finished = true; });
    // Follows the latest switch: off clears the flag, on sets it.
    connect(controller, &QuickMainController::setAnimationEnabled, this, [this](bool on) { m_rebuilt = on; });
}

// The list owns the item and the caller gets a plain pointer, which stays valid when the vector
// grows because only the unique_ptr moves.
QQuickItem *StandInTimeline::newItem()
{
    m_items.push_back(std::make_unique<QQuickItem>());
    return m_items.back().get();
}

bool StandIn_AllLoaded(ProjectManager *manager)
{
    for (int index = 0; index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        // A segment with a load error counts as settled, so one unreadable file does not hold the
        // wait until its deadline.
        if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
            return false;
    }
    return true;
}

bool StandIn_ProcessUntil(const std::function<bool()> &done, qint64 *busyNs)
{
    constexpr int kTimeoutMs = 600000;
    const QDeadlineTimer deadline(kTimeoutMs);
    QElapsedTimer busy;
    const auto process = [&] {
        // Restarted each round, so the sleep and the calls to done stay out of the sum: rounds of
        // 3 ms and 5 ms add 8 ms.
        busy.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (busyNs)
            *busyNs += busy.nsecsElapsed();
    };
    while (!done()) {
        // Checked only between rounds, so a slow event handler can overrun the deadline.
        if (deadline.hasExpired())
            return false;
        process();
        // The short sleep keeps the loop from spinning a core that loading threads could use.
        QThread::usleep(200);
    }
    process();
    return true;
}
