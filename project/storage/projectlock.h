#pragma once

#include "app/platform/nativeprocess.h"

#include <QString>

#include <sys/types.h>

// One editor per project: the lock file ".klipzar.lock" in the project's directory, which names the process that has
// the project open (its id, the moment it started, the boot and the machine: nativeprocess.h). It is made by
// exclusive creation, so of two processes taking it at once exactly one gets it; it is removed when its holder
// releases it. A lock whose holder has ended (killed, crashed: nothing removed the file) is stale and taken over,
// as is a lock whose id now belongs to another process that started later; a lock of another machine cannot be
// checked and is respected. The judgement of a stale lock and its removal are made under an exclusive lock of the
// directory itself (flock), so that two processes taking over the same stale lock never remove each other's new
// one. The file is hidden: listings of the project's files (its media, its archive, its copies) pass it by.
//
// Threads: one object is used by one thread at a time; objects of several threads or processes may race on one
// directory. Not copyable; the destructor releases.
class ProjectLock
{
public:
    enum Result {
        Taken,      // this object holds the project
        Held,       // another process (or another object of this one) holds it: holder() says who
        Unlockable  // the lock cannot be made here (no such directory, a read-only file system): nothing written
    };

    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // Takes the lock of the project directory for this process, releasing one this object held before.
    Result take(const QString &projectDirectory);
    // Removes the lock file when it is still the one this object made; nothing otherwise.
    void release();
    bool isTaken() const { return !m_path.isEmpty(); }

    // After Held: the holder as its lock names it (pid 0 when the file is still being written, or unreadable).
    NativeProcessIdentity holder() const { return m_holder; }

    // ".klipzar.lock".
    static QString fileName();
    // The text a lock file holds for that process.
    static QByteArray contentFor(const NativeProcessIdentity &process);

private:
    enum class Verdict { Gone, Live, Stale };
    Verdict judgeUnderDirectoryLock(const QString &directory, const QString &path);

    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    NativeProcessIdentity m_holder;
};
