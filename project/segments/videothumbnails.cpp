#include "project/segments/videothumbnails.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <mutex>

namespace {

const QString kSourceFileName = QStringLiteral("source.txt");

// The version of a media file: its size and modification time, which change whenever it is replaced or edited.
QString sourceVersion(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(256)).trimmed();
}

} // namespace

VideoThumbnails::VideoThumbnails(const QString &key, const QString &thumbnailsDirectory)
    : m_key(key)
    , m_name(QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Md5).toHex()))
    , m_source(sourceVersion(key))
{
    const QDir parent(thumbnailsDirectory);
    if (parent.exists(m_name) || parent.mkpath(m_name))
        m_directory = QDir(parent.filePath(m_name));
    else
        m_directory = QDir(QString());
    m_diskIsCurrent = readSmallFile(m_directory.filePath(kSourceFileName)) == m_source;
}

VideoThumbnails::~VideoThumbnails()
{
    for (QPixmap *picture : m_slots)
        delete picture;
}

int VideoThumbnails::count()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slots[0] ? kCount : 0;
}

QPixmap *VideoThumbnails::thumbnailAt(int index)
{
    if (index < 0 || index >= kCount)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_slots[index])
        return m_slots[index];
    if (!m_diskIsCurrent)
        return nullptr;
    auto picture = std::make_unique<QPixmap>();
    if (!picture->load(thumbnailPath(index)))
        return nullptr;
    m_slots[index] = picture.release();
    return m_slots[index];
}

QString VideoThumbnails::thumbnailPath(int index) const
{
    return m_directory.absolutePath() + QStringLiteral("/%1.png").arg(index, 2, 10, QLatin1Char('0'));
}

void VideoThumbnails::saveToDisk()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool anyPicture = false;
    for (QPixmap *picture : m_slots)
        anyPicture = anyPicture || picture;
    if (!anyPicture)
        return;

    if (!m_diskIsCurrent) {
        // Files of another version of the video would otherwise block the new pictures forever.
        for (int index = 0; index < kCount; ++index)
            QFile::remove(thumbnailPath(index));
    }
    for (int index = 0; index < kCount; ++index) {
        if (m_slots[index] && !QFileInfo::exists(thumbnailPath(index)))
            m_slots[index]->save(thumbnailPath(index));
    }
    if (m_diskIsCurrent)
        return;
    QSaveFile stamp(m_directory.filePath(kSourceFileName));
    if (stamp.open(QIODevice::WriteOnly)) {
        stamp.write(m_source.toUtf8());
        m_diskIsCurrent = stamp.commit();
    }
}

void VideoThumbnails::setThumbnail(QPixmap *picture, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    displaceLocked(index);
    m_slots[index] = picture;
}

void VideoThumbnails::revalidate()
{
    const QString current = sourceVersion(m_key);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (current == m_source)
        return;
    for (int index = 0; index < kCount; ++index)
        displaceLocked(index);
    m_source = current;
    m_diskIsCurrent = readSmallFile(m_directory.filePath(kSourceFileName)) == m_source;
}

void VideoThumbnails::displaceLocked(int index)
{
    // The GUI thread may be painting the old picture without any lock: it lives on until this object goes.
    if (m_slots[index])
        m_displaced.emplace_back(m_slots[index]);
    m_slots[index] = nullptr;
}
