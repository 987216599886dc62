/*
 * Turns a UTF-8 path into a request to the desktop: the file manager for sharing, the default
 * player for a movie. A null path is treated as an empty one.
 */
#include "app/services/nativesharing.h"

#include "app/services/util.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

void nativeShareFile(const char *path, const QRect &rect)
{
    Q_UNUSED(rect)
    const QString file = QString::fromUtf8(path ? path : "");
    qDebug().noquote() << "Share file: showing" << file << "in the file manager";
    Util::showFileInExplorer(file);
}

bool nativePlayVideo(const char *path)
{
    const QString file = QString::fromUtf8(path ? path : "");
    // True means the request was accepted, not that the movie played.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    if (!opened)
        qWarning().noquote() << "Play video: the desktop has no player for" << file;
    return opened;
}
