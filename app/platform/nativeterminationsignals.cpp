#include "app/platform/nativeterminationsignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The pipe's ends: the handler writes into [1], the notifier reads [0]. Set once, before any handler is installed.
int g_pipe[2] = {-1, -1};

// Runs in whatever thread the signal lands in, between any two instructions: only async-signal-safe calls, and
// errno left as the interrupted code had it. A full pipe drops the byte; the signals already waiting are enough.
void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    ssize_t written;
    do {
        written = ::write(g_pipe[1], &byte, 1);
    } while (written < 0 && errno == EINTR);
    errno = savedErrno;
}

bool setHandler(int signalNumber)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls of other threads go on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(signalNumber, &action, nullptr) == 0)
        return true;
    qWarning("Cannot handle signal %d: %s", signalNumber, std::strerror(errno));
    return false;
}
} // namespace

NativeTerminationSignals *NativeTerminationSignals::instance()
{
    // Never destroyed: a signal may come while the process's statics are torn down.
    static auto *watcher = new NativeTerminationSignals;
    return watcher;
}

bool NativeTerminationSignals::install()
{
    NativeTerminationSignals *watcher = instance();
    return watcher->isInstalled() || watcher->installHandlers();
}

bool NativeTerminationSignals::installHandlers()
{
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot make the pipe of the termination signals: %s", std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &NativeTerminationSignals::readPipe);
    const bool term = setHandler(SIGTERM);
    const bool hangUp = setHandler(SIGHUP);
    return term && hangUp;
}

void NativeTerminationSignals::readPipe()
{
    unsigned char bytes[16];
    ssize_t count;
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t index = 0; index < count; ++index) {
            qDebug("Termination signal %d received", int(bytes[index]));
            emit received(int(bytes[index]));
        }
    }
}
