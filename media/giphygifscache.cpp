/*
 * Keeps downloaded files on disk under names built from id and rendition. The constructor settles
 * the folder once, filePathForId turns an id into a path without touching the disk, and the
 * lookup, write and removal go through it, so they agree on the name.
 */
#include "media/giphygifscache.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

GiphyGifsCache::GiphyGifsCache(QObject *parent) : QObject(parent)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString giphy = location + QStringLiteral("/Giphy");
    m_folder = QFileInfo(QDir().mkpath(giphy) ? giphy : location).absoluteFilePath();
}

QString GiphyGifsCache::filePathForId(const QString &id, const QString &rendition) const
{
    // The id "a/b" with the rendition "original" gives "a_b-original".
    QString name = id + QLatin1Char('-') + rendition;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return m_folder + QLatin1Char('/') + name;
}

QString GiphyGifsCache::cachedFilePath(const QString &id, const QString &rendition) const
{
    const QString path = filePathForId(id, rendition);
    return QFileInfo(path).isFile() ? path : QString();
}

QString GiphyGifsCache::setCacheForId(const QByteArray &bytes, const QString &id, const QString &rendition)
{
    qDebug() << "GiphyGifsCache::setCacheForId" << bytes.size();
    const QString path = filePathForId(id, rendition);
    // Written beside and moved into place, so that a file of the cache is always a whole download.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return path;
    qWarning() << "GiphyGifsCache: cannot write" << path << file.errorString();
    // QSaveFile leaves an earlier file in place when the write fails, so it is removed here;
    // otherwise a lookup would still return the old download.
    QFile::remove(path);
    return QString();
}

void GiphyGifsCache::removeCacheForId(const QString &id, const QString &rendition)
{
    const QString path = cachedFilePath(id, rendition);
    if (!path.isEmpty())
        QFile::remove(path);
}
