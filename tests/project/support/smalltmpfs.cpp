#include "tests/project/support/smalltmpfs.h"

#include <QByteArray>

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
