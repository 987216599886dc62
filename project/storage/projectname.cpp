#include "project/storage/projectname.h"

#include <QDir>
#include <QFileInfo>

ProjectName::Verdict ProjectName::check(const QString &name)
{
    if (name.isEmpty())
        return Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return DotOrDotDot;
    if (name.startsWith(QLatin1Char('.')))
        return Hidden;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return Separator;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return ControlCharacter;
    }
    if (name.toUtf8().size() > 255)
        return TooLong;
    return Valid;
}

bool ProjectName::isValidFolder(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    const QStringList parts = folder.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!isValid(part))
            return false;
    }
    return true;
}

bool ProjectName::isDirectChild(const QString &directory, const QString &path)
{
    if (directory.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo entry(path);
    if (!isValid(entry.fileName()))
        return false;
    const QString realDirectory = QFileInfo(directory).canonicalFilePath();
    const QString realParent = QFileInfo(entry.absolutePath()).canonicalFilePath();
    return !realDirectory.isEmpty() && realDirectory == realParent;
}
