#pragma once

// What the editor's benchmarks share: a timeline that answers the controller's requests with plain items, as cheaply
// as a timeline can, and the event-loop waits with their deadline.

#include <QObject>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

class ProjectManager;
class QuickMainController;

class StandInTimeline : public QObject
{
public:
    explicit StandInTimeline(QuickMainController *controller);

    // The controller hid its waiting display: the opening has ended.
    bool finished() const { return m_finished; }
    // The controller turned the timeline's animations back on: a rebuild (an undo step) has ended.
    bool rebuilt() const { return m_rebuilt; }
    void forgetRebuilt() { m_rebuilt = false; }

private:
    QQuickItem *newItem();

    QuickMainController *m_controller;
    std::vector<std::unique_ptr<QQuickItem>> m_items;
    int m_tags = 0;
    bool m_finished = false;
    bool m_rebuilt = false;
};

// Whether every segment has loaded or failed.
bool StandIn_AllLoaded(ProjectManager *manager);

// Processes events until `done` answers true and then once more, within ten minutes; false when the deadline passed.
// With `busyNs`, the time spent processing events is added to it.
bool StandIn_ProcessUntil(const std::function<bool()> &done, qint64 *busyNs = nullptr);
