/*
 * Mounts a size-limited tmpfs in the constructor and detaches it in the destructor, whose body
 * runs before m_directory removes its folder. A failed mount leaves the error text and no mount to
 * undo.
 */
#include "tests/project/support/smalltmpfs.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

SmallTmpfs::SmallTmpfs(int kilobytes, const QString &mountPoint)
    : m_mountPoint(mountPoint.isEmpty() ? m_directory.path() : mountPoint)
{
    if (mountPoint.isEmpty() && !m_directory.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    const QByteArray target = m_mountPoint.toLocal8Bit();
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) == 0)
        m_mounted = true;
    else
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

SmallTmpfs::~SmallTmpfs()
{
    if (m_mounted)
        ::umount2(m_mountPoint.toLocal8Bit().constData(), MNT_DETACH);
}

bool SmallTmpfs::fillUp(const QString &directory)
{
    // Unbuffered, so a full file system shows in the result of the very write that met it. Whole
    // blocks go first, then single bytes use up the remainder.
    QFile filler(directory + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    return true;
}
