#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (a desktop session ending, `kill`) brought into the GUI thread's event loop, so that whoever
// holds unsaved work can save it before the process ends. The handlers only write the signal's number into a pipe
// (write(2) is async-signal-safe); the pipe's read end is watched by a socket notifier, which emits `received` on
// the thread that installed them.
//
// Threads: install and the signal's connections on the GUI thread. The watcher lives until the process ends.
class NativeTerminationSignals : public QObject
{
    Q_OBJECT

public:
    // The process's one watcher, made on first use. Connecting to it installs nothing: without install() the
    // signals keep their default action (the process ends at once).
    static NativeTerminationSignals *instance();

    // Installs the handlers of SIGTERM and SIGHUP once for the process (later calls do nothing). False, with the
    // reason logged, when the pipe or a handler cannot be set up; the signals then keep their default action.
    static bool install();

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    // A termination signal arrived: signalNumber is SIGTERM or SIGHUP. Emitted once per signal delivered.
    void received(int signalNumber);

private:
    NativeTerminationSignals() = default;
    bool installHandlers();
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
