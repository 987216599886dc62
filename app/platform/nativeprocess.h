#pragma once

#include <QByteArray>

// Who a process is, on this machine and since its last start: a process id alone is reused once its process has
// ended, so a record of it names a process only together with the moment that process started (in clock ticks
// since boot, the kernel's own count) and the boot it started in. Any thread; reads /proc.
struct NativeProcessIdentity
{
    qint64 pid = 0;
    quint64 startTicks = 0;
    QByteArray bootId;
    QByteArray hostName;

    bool operator==(const NativeProcessIdentity &other) const
    {
        return pid == other.pid && startTicks == other.startTicks && bootId == other.bootId
               && hostName == other.hostName;
    }
};

// This process.
NativeProcessIdentity nativeCurrentProcess();

// The identity of the running process pid, or one with pid 0 when there is none (also when it has ended and only
// waits for its parent to reap it, or when /proc cannot tell).
NativeProcessIdentity nativeProcessOfPid(qint64 pid);

// True when the process recorded in identity still runs: it is of this machine and this boot, and the process of
// its id started at the recorded moment. A record of another machine cannot be checked from here and counts as
// running; one of an earlier boot never does.
bool nativeProcessIsRunning(const NativeProcessIdentity &identity);
