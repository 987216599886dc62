/*
 * Sorts a proposed name into valid or the first reason it fails, and builds names that fit a byte
 * limit and are still free. Folder and child tests both rest on check, applied to each component
 * or to the last one. The building half only measures length and asks whether a name is taken; it
 * does not run check on its result.
 */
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
    if (name.toUtf8().size() > kMaxBytes)
        return TooLong;
    return Valid;
}

bool ProjectName::isValidFolder(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    // Empty parts are kept by split, so "a//b" or "/a" yields an empty component, which check
    // refuses.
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
    // canonicalFilePath is empty for a path that does not exist; without the first test two
    // missing directories would compare equal.
    return !realDirectory.isEmpty() && realDirectory == realParent;
}

QString ProjectName::fitted(const QString &base, const QString &ending, int maxBytes)
{
    // With 255 bytes and " (1)" as ending, 251 are left: a base of 130 two-byte letters keeps 125
    // of them.
    const int room = maxBytes - ending.toUtf8().size();
    int bytes = 0;
    int kept = 0;
    while (kept < base.size()) {
        // One character: a surrogate pair is four bytes in UTF-8 and goes whole or not at all.
        const bool pair = base.at(kept).isHighSurrogate() && kept + 1 < base.size()
                          && base.at(kept + 1).isLowSurrogate();
        const int width = pair ? 2 : 1;
        const int size = base.midRef(kept, width).toUtf8().size();
        if (bytes + size > room)
            break;
        bytes += size;
        kept += width;
    }
    if (kept == 0 && !base.isEmpty())
        return QString();
    return base.left(kept) + ending;
}

QString ProjectName::firstFree(const QString &base, const QString &ending, const TakenTest &taken, int maxBytes)
{
    const QString plain = fitted(base, ending, maxBytes);
    if (!plain.isEmpty() && !taken(plain))
        return plain;
    // With maxBytes 5, "ab" runs from "a (1)" to "a (9)"; " (10)" then leaves no room and the
    // search ends empty.
    for (int n = 1;; ++n) {
        const QString candidate = fitted(base, QStringLiteral(" (%1)").arg(n) + ending, maxBytes);
        if (candidate.isEmpty())
            return QString();
        if (!taken(candidate))
            return candidate;
    }
}

QString ProjectName::firstFreeIn(const QString &directory, const QString &base)
{
    return firstFree(base, QString(), [&directory](const QString &name) {
        const QFileInfo entry(directory + QLatin1Char('/') + name);
        // exists follows a link and is false for a dangling one, whose name is still taken.
        return entry.exists() || entry.isSymLink();
    });
}
