/*
 * Rewrites the media values of imported segments in place, so that afterwards each handled value
 * is a bare file name or empty. A second run changes nothing, as what it writes no longer looks
 * like a path.
 */
#include "project/archive/importedmediapaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace ImportedMediaPaths {

namespace {

const QString kKeys[] = {QStringLiteral("File"), QStringLiteral("URL")};

bool isPath(const QString &value)
{
    return value.contains(QLatin1Char('/')) || value.contains(QLatin1Char('\\'));
}

// The bare name when path names an entry directly inside directory (after removing "." and ".."), else empty.
QString nameInside(const QString &path, const QString &directory)
{
    if (path.contains(QLatin1Char('\\')) || !QDir::isAbsolutePath(path))
        return QString();
    // The comparison is on cleaned text: for directory "/p", "/p/a/../b.jpg" becomes "b.jpg",
    // while "/p/a/b.jpg" has the parent "/p/a" and is refused.
    const QFileInfo entry(QDir::cleanPath(path));
    if (entry.absolutePath() != QDir::cleanPath(directory))
        return QString();
    return entry.fileName();
}

} // namespace

int confine(SegmentPropertyMapList &maps, const QString &projectDirectory)
{
    int changed = 0;
    for (const auto &map : maps) {
        for (const QString &key : kKeys) {
            const QString value = map->text(key);
            // Bare names and empty values are left alone and not counted.
            if (!isPath(value))
                continue;
            const QString name = nameInside(value, projectDirectory);
            if (name.isEmpty())
                qWarning().noquote() << "Imported segment names a file outside its project, cleared:" << key << value;
            map->setText(key, name);
            ++changed;
        }
    }
    return changed;
}

} // namespace ImportedMediaPaths
