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

void nativePlayVideo(const char *path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromUtf8(path ? path : "")));
}
