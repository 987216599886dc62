#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMetaObject>
#include <QMutex>
#include <QString>
#include <QVector>

class QQuickWindow;

// The window's frames from the recorder's construction on, as its render thread works them (the start of a frame's
// synchronisation, or of its rendering when nothing was synchronised, and its swap), and the pointer moves sent
// meanwhile: what the window's frame-to-frame times, each frame's own work and each move's wait for the screen are.
class FrameTimes
{
public:
    explicit FrameTimes(QQuickWindow *window);
    ~FrameTimes();

    // On the GUI thread, just before a pointer move is sent; then once the last move has been sent (the release).
    void markMove();
    void markEnd();

    // name, moves, frames, medianMs, p95Ms: the frame-to-frame times of the frames swapped until the end (or until
    // now); workMedianMs, workP95Ms: the same frames' synchronisation, rendering and swap. With moves, for each move
    // the time from its sending to the swap of the first frame synchronised after it (latencyMedianMs,
    // latencyP95Ms), and droppedMoves: the moves no frame of their own showed (synchronised only after the next
    // move, or never).
    QJsonObject summary(const QString &name);

    // One frame in nanoseconds of the recorder's clock: when its synchronisation began (-1 if it had none), when
    // its work began and when it was swapped.
    struct Frame
    {
        qint64 synced = -1;
        qint64 started = 0;
        qint64 swapped = 0;
    };
    // The summary's figures from the frames in swap order, the moves' times and the end (-1: none).
    static QJsonObject figures(const QVector<Frame> &frames, const QVector<qint64> &moves, qint64 end);

private:
    QElapsedTimer m_clock;
    QMutex m_mutex;
    QVector<Frame> m_frames;
    // The frame being worked: its synchronisation's and its work's start, -1 until its first signal.
    Frame m_current{-1, -1, 0};
    QVector<qint64> m_moves;
    qint64 m_end = -1;
    QVector<QMetaObject::Connection> m_connections;
};
