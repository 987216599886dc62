#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Every entry below root, hidden ones included, as "relative path: what it is", sorted: files with their size and
// content hash, links with their target, directories plain. Links are listed, never entered. Two equal listings
// mean that nothing below root was created, removed or changed.
inline QStringList treeListing(const QString &root)
{
    QStringList listing;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString relative = base.relativeFilePath(path);
        if (info.isSymLink()) {
            listing << relative + QStringLiteral(": link to ") + info.symLinkTarget();
        } else if (info.isDir()) {
            listing << relative + QStringLiteral(": directory");
        } else {
            QFile file(path);
            QByteArray hash;
            if (file.open(QIODevice::ReadOnly))
                hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex();
            listing << relative + QStringLiteral(": %1 bytes %2").arg(info.size()).arg(QString::fromLatin1(hash));
        }
    }
    listing.sort();
    return listing;
}

inline QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFileContent(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
