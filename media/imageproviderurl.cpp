#include "media/imageproviderurl.h"

#include <QUrl>

QString ImageProviderUrl_Make(const QString &provider, const QString &id)
{
    return QStringLiteral("image://") + provider + QLatin1Char('/')
           + QString::fromLatin1(QUrl::toPercentEncoding(id, QByteArrayLiteral("/")));
}

QString ImageProviderUrl_DecodeId(const QString &requested)
{
    // The engine hands the address's path in its readable form: it may have decoded what is safe to read (letters
    // of any script, spaces) but never a "%", so one decoding gives the identifier back.
    return QUrl::fromPercentEncoding(requested.toUtf8());
}
