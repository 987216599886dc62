#pragma once

#include <QObject>
#include <QString>

// The downloaded files of the GIF search, one per item id and rendition, in the "Giphy" folder of the application's
// cache location (the location itself when that folder cannot be made), so that an item chosen a second time is
// inserted without a new download. A file is named by the id, "-" and the rendition, and holds the bytes exactly as
// received. Nothing is evicted: files stay until the cache location is cleared or a failed download of the same id
// removes its file. Nothing is held in memory: every lookup is one existence test.
//
// Threads: GUI thread. Owned by the GIF search model.
class GiphyGifsCache : public QObject
{
    Q_OBJECT

public:
    explicit GiphyGifsCache(QObject *parent = nullptr);

    QString folder() const { return m_folder; }

    // The path the file of that id and rendition has or would have; a "/" of the id becomes "_", so that the path
    // never leaves the folder.
    QString filePathForId(const QString &id, const QString &rendition) const;
    // That path when the file exists, else "".
    QString cachedFilePath(const QString &id, const QString &rendition) const;
    // Writes the bytes (replacing an earlier file whole) and returns the path; "" when they could not be written,
    // and then no file of that id and rendition is left.
    QString setCacheForId(const QByteArray &bytes, const QString &id, const QString &rendition);
    // Removes the file of that id and rendition when there is one.
    void removeCacheForId(const QString &id, const QString &rendition);

private:
    QString m_folder;
};
