// The application object's colour-adjustment schemes: one INI file per scheme in the application data's "Colors".
#include "app/quickapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString kSuffix = QStringLiteral(".scheme");
// The order is shared: saving pairs these keys with its values by index, and loading returns the
// numbers in this order, so hue is entry 5 in both. A reordering here has to be made in the save's
// array and in the callers too.
const char *const kValueKeys[] = {"saturation", "brightness", "contrast", "whiteBalance", "exposure",
                                  "hue",        "red",        "green",    "blue"};

QString schemeDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Colors");
}

// Whether the name has a ".." part between separators: such a name is refused, whatever cleaning would make of it.
bool hasParentPart(const QString &name)
{
    // Only a whole part counts: "a/../b" splits into "a", ".." and "b" and is refused, while
    // "a..b" stays one part and passes.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return std::any_of(parts.cbegin(), parts.cend(),
                       [](const QString &part) { return part.trimmed() == QLatin1String(".."); });
}

// The save's cleaning: separators and colons become spaces, white space is simplified.
QString cleanName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char(' '));
    name.replace(QLatin1Char('\\'), QLatin1Char(' '));
    name.replace(QLatin1Char(':'), QLatin1Char(' '));
    // Simplifying also trims the ends and joins runs of spaces: "Warm/Red: 2" becomes "Warm Red
    // 2".
    return name.simplified();
}

// The file of an existing scheme by the name the list gave; empty for a name that could leave "Colors".
QString existingSchemeFile(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || hasParentPart(name))
        return QString();
    // Cleaning as in saving lets the name typed then find its file again: "Sky: blue" leads to
    // "Sky blue.scheme".
    const QString cleaned = cleanName(name);
    if (cleaned.isEmpty())
        return QString();
    return QDir(schemeDirectory()).filePath(cleaned + kSuffix);
}
} // namespace

QStringList QuickApp::loadColorSchemesArray() const
{
    QStringList names;
    // Hidden files are included because a scheme named ".soft" is a hidden file on Unix. A
    // directory not yet created gives an empty list.
    const QStringList files = QDir(schemeDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &file : files) {
        if (file.endsWith(kSuffix))
            names.append(file.chopped(kSuffix.size()));
    }
    return names;
}

bool QuickApp::saveColorSchemeAsName(const QString &name, int saturation, int brightness, int contrast,
                                     int whiteBalance, int exposure, int hue, int red, int green, int blue)
{
    if (hasParentPart(name))
        return false;
    const QString cleaned = cleanName(name);
    if (cleaned.isEmpty())
        return false;
    const QString directory = schemeDirectory();
    if (!QDir().mkpath(directory))
        return false;
    const QString path = QDir(directory).filePath(cleaned + kSuffix);
    // An existing scheme is never overwritten; it has to be removed first. Names that clean alike
    // collide: after "a:b", saving "a/b" fails.
    if (QFileInfo::exists(path))
        return false;

    QSettings scheme(path, QSettings::IniFormat);
    if (!scheme.isWritable())
        return false;
    const int values[] = {saturation, brightness, contrast, whiteBalance, exposure, hue, red, green, blue};
    scheme.setValue(QStringLiteral("version"), 1);
    for (int i = 0; i < 9; ++i)
        scheme.setValue(QLatin1String(kValueKeys[i]), values[i]);
    // Writes the file now, so that the status below covers the disk write. A failed file is
    // removed, or its name would count as taken at the next save.
    scheme.sync();
    if (scheme.status() != QSettings::NoError) {
        QFile::remove(path);
        return false;
    }
    return true;
}

QList<int> QuickApp::loadColorSchemeByName(const QString &name) const
{
    const QString path = existingSchemeFile(name);
    // Checked first because QSettings opens a missing file without complaint, as an empty one.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QSettings scheme(path, QSettings::IniFormat);
    // A file without a version reads as 0 and is refused.
    if (scheme.value(QStringLiteral("version"), 0).toInt() != 1)
        return {};
    QList<int> values;
    // A missing key gives 0, so the list keeps its nine places.
    for (const char *key : kValueKeys)
        values.append(scheme.value(QLatin1String(key), 0).toInt());
    return values;
}

bool QuickApp::removeColorSchemeByName(const QString &name)
{
    const QString path = existingSchemeFile(name);
    return !path.isEmpty() && QFile::remove(path);
}
