#include "tools/editorprobe/frametimes.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

// The p-th fraction of values sorted in place, in milliseconds from nanoseconds; 0 without values.
double percentileMs(QVector<qint64> &values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(int(values.size()) - 1, int(p * values.size()))) / 1e6;
}

} // namespace

FrameTimes::FrameTimes(QQuickWindow *window)
{
    m_clock.start();
    // All three come on the render thread (on the GUI thread under the basic render loop), one frame after the
    // other: the times are taken there, as they happen.
    m_connections << QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [this] {
        QMutexLocker lock(&m_mutex);
        const qint64 now = m_clock.nsecsElapsed();
        m_current.synced = now;
        if (m_current.started < 0)
            m_current.started = now;
    }, Qt::DirectConnection);
    m_connections << QObject::connect(window, &QQuickWindow::beforeRendering, window, [this] {
        QMutexLocker lock(&m_mutex);
        if (m_current.started < 0)
            m_current.started = m_clock.nsecsElapsed();
    }, Qt::DirectConnection);
    m_connections << QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
        QMutexLocker lock(&m_mutex);
        m_current.swapped = m_clock.nsecsElapsed();
        m_frames << m_current;
        m_current = Frame{-1, -1, 0};
    }, Qt::DirectConnection);
}

FrameTimes::~FrameTimes()
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
}

void FrameTimes::markMove()
{
    QMutexLocker lock(&m_mutex);
    m_moves << m_clock.nsecsElapsed();
}

void FrameTimes::markEnd()
{
    QMutexLocker lock(&m_mutex);
    m_end = m_clock.nsecsElapsed();
}

QJsonObject FrameTimes::summary(const QString &name)
{
    for (const QMetaObject::Connection &connection : m_connections)
        QObject::disconnect(connection);
    QMutexLocker lock(&m_mutex);
    QJsonObject result = figures(m_frames, m_moves, m_end);
    result.insert("name", name);
    return result;
}

QJsonObject FrameTimes::figures(const QVector<Frame> &frames, const QVector<qint64> &moves, qint64 end)
{
    // The frame-to-frame times and each frame's work, of the frames swapped until the end. A frame's work begins
    // after the swap before it (the render thread works one frame at a time); one caught in the middle counts from it.
    int counted = 0;
    QVector<qint64> intervals;
    QVector<qint64> work;
    for (const Frame &frame : frames) {
        if (end >= 0 && frame.swapped > end)
            break;
        if (counted > 0) {
            const qint64 previous = frames.at(counted - 1).swapped;
            intervals << frame.swapped - previous;
            work << frame.swapped - std::max(frame.started, previous);
        }
        ++counted;
    }
    QJsonObject result{{"moves", int(moves.size())}, {"frames", counted},
                       {"medianMs", percentileMs(intervals, 0.5)}, {"p95Ms", percentileMs(intervals, 0.95)},
                       {"workMedianMs", percentileMs(work, 0.5)}, {"workP95Ms", percentileMs(work, 0.95)}};
    if (moves.isEmpty())
        return result;
    // Each move shows first in the first frame synchronised after it was sent: the GUI thread stands still while a
    // frame is synchronised, so no move is half in one.
    QVector<qint64> latencies;
    int dropped = 0;
    int frame = 0;
    for (int move = 0; move < moves.size(); ++move) {
        while (frame < frames.size() && frames.at(frame).synced <= moves.at(move))
            ++frame;
        if (frame == frames.size()) {
            dropped += int(moves.size()) - move;
            break;
        }
        latencies << frames.at(frame).swapped - moves.at(move);
        if (move + 1 < moves.size() && frames.at(frame).synced > moves.at(move + 1))
            ++dropped;
    }
    result.insert("latencyMedianMs", percentileMs(latencies, 0.5));
    result.insert("latencyP95Ms", percentileMs(latencies, 0.95));
    result.insert("droppedMoves", dropped);
    return result;
}
