#include "app/platform/nativeprocess.h"

#include <QFile>
#include <QSysInfo>

#include <unistd.h>

namespace {

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096);
}

QByteArray bootId()
{
    static const QByteArray id = readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
    return id;
}

// The start time, field 22 of /proc/<pid>/stat, of a process that has not ended; 0 for none. The second field, the
// command name in parentheses, may itself hold blanks and parentheses: the fields after it are counted from its
// last closing parenthesis. A process that has ended but is not yet reaped by its parent (state Z or X) holds
// nothing any more and counts as gone.
quint64 startTicksOfLivePid(qint64 pid)
{
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const int nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    // After the name: the state (field 3) first, the start time (field 22) 20th.
    if (fields.size() < 20 || fields.at(0) == "Z" || fields.at(0) == "X")
        return 0;
    bool ok = false;
    const quint64 ticks = fields.at(19).toULongLong(&ok);
    return ok ? ticks : 0;
}

} // namespace

NativeProcessIdentity nativeCurrentProcess()
{
    static const NativeProcessIdentity self = nativeProcessOfPid(qint64(::getpid()));
    return self;
}

NativeProcessIdentity nativeProcessOfPid(qint64 pid)
{
    NativeProcessIdentity identity;
    const quint64 ticks = pid > 0 ? startTicksOfLivePid(pid) : 0;
    if (ticks == 0)
        return identity;
    identity.pid = pid;
    identity.startTicks = ticks;
    identity.bootId = bootId();
    identity.hostName = QSysInfo::machineHostName().toUtf8();
    return identity;
}

bool nativeProcessIsRunning(const NativeProcessIdentity &identity)
{
    if (identity.hostName != QSysInfo::machineHostName().toUtf8())
        return true;
    if (identity.bootId != bootId())
        return false;
    return nativeProcessOfPid(identity.pid) == identity;
}
