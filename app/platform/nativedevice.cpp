/*
 * Answers each question by asking the system or Qt at the time of the call; nothing is cached.
 */
#include "app/platform/nativedevice.h"

#include "app/platform/nativetext.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSysInfo>

#include <sys/utsname.h>
#include <unistd.h>

QString nativeDeviceModel()
{
    utsname name;
    if (uname(&name) != 0)
        return QString();
    return QString::fromUtf8(name.machine);
}

QString nativeAppDisplayName()
{
    return QGuiApplication::applicationDisplayName();
}

QString nativeSystemVersion()
{
    return QSysInfo::kernelVersion();
}

int nativeSystemFont(char *buffer, int bufferSize)
{
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    nativeCopyUtf8(font.family().toUtf8(), buffer, bufferSize);
    // A font whose size is set in pixels has no point size; Qt reports -1 for it, which is
    // returned as it is.
    return int(font.pointSizeF());
}

void nativeSafeAreaInsets(int *left, int *top, int *right, int *bottom)
{
    for (int *inset : {left, top, right, bottom}) {
        if (inset)
            *inset = 0;
    }
}

bool nativeMemoryAllows2160P(quint64 bytes)
{
    // Whole megabytes are compared, the remainder being cut off: 1024.9 MB counts as 1024 and is
    // refused, 1025 MB is the smallest size accepted.
    return bytes / 1024 / 1024 > 1024;
}

bool nativePhysicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell; the size is then 0 and the answer false.
    // Otherwise 2097152 pages of 4096 bytes make 8192 MB.
    const quint64 bytes = pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
    qDebug("Total physical memory: %.2f MB", double(bytes) / 1024.0 / 1024.0);
    return nativeMemoryAllows2160P(bytes);
}
