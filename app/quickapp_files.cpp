// The application object's files: user fonts of the working directory, and picked files copied into it.
#include "app/quickapp.h"

#include "app/services/util.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QUrl>

#include <algorithm>

namespace {
// The first free name for fileName in directory: the name itself, else "<base> (<n>).<suffix>" with the base up to
// the first dot and the complete suffix after it; a name without a suffix gets no trailing dot.
QString freeTarget(const QDir &directory, const QFileInfo &source, int *next)
{
    const QString fileName = source.fileName();
    if (*next == 0 && !directory.exists(fileName)) {
        *next = 1;
        return directory.filePath(fileName);
    }
    const QString base = source.baseName();
    const QString suffix = source.completeSuffix();
    for (int n = qMax(*next, 1);; ++n) {
        const QString candidate = suffix.isEmpty() ? QStringLiteral("%1 (%2)").arg(base).arg(n)
                                                   : QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
        if (!directory.exists(candidate)) {
            *next = n + 1;
            return directory.filePath(candidate);
        }
    }
}
} // namespace

int QuickApp::copyFilesIntoAppWorker(const QVariantList &list, const QString &directory, int *fontsCopied)
{
    const QDir target(directory);
    int copied = 0;
    int fonts = 0;
    for (const QVariant &entry : list) {
        const QUrl url(entry.toString(), QUrl::TolerantMode);
        if (!url.isLocalFile())
            continue;
        const QFileInfo source(url.toLocalFile());
        if (!source.isFile())
            continue;
        // A name taken between the check and the copy (another copy running beside this one) makes the copy
        // fail without replacing anything; the next free name is tried then.
        int next = 0;
        bool done = false;
        for (int attempt = 0; attempt < 100 && !done; ++attempt) {
            const QString path = freeTarget(target, source, &next);
            done = QFile::copy(source.filePath(), path);
            if (!done && !QFileInfo::exists(path))
                break;
        }
        if (!done)
            continue;
        ++copied;
        if (Util::isFontFile(source.completeSuffix()))
            ++fonts;
    }
    if (fontsCopied)
        *fontsCopied = fonts;
    return copied;
}

void QuickApp::loadUserFonts()
{
    const QFileInfoList files = QDir(ProjectManager::workingDirectory()).entryInfoList(QDir::Files, QDir::Name);
    m_rejectedFontFiles.clear();
    for (const QFileInfo &file : files) {
        if (!Util::isFontFile(file.suffix()))
            continue;
        const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath());
        if (id == -1) {
            m_rejectedFontFiles.append(file.fileName());
            continue;
        }
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        families.removeDuplicates();
        const QFontDatabase database;
        for (const QString &family : families) {
            for (const QString &style : database.styles(family)) {
                const bool known = std::any_of(m_userFonts.cbegin(), m_userFonts.cend(), [&](const UserFont &font) {
                    return font.family == family && font.style == style;
                });
                if (known)
                    continue;
                m_userFonts.append(UserFont{id, file.fileName(), family, style, file.absoluteFilePath()});
                qDebug().noquote() << "User font" << family << style;
            }
        }
    }
}

void QuickApp::unloadUserFonts()
{
    for (const UserFont &font : qAsConst(m_userFonts))
        QFontDatabase::removeApplicationFont(font.id);
    m_userFonts.clear();
}

QStringList QuickApp::userFontFamilies() const
{
    QStringList families;
    for (const UserFont &font : m_userFonts)
        families.append(font.family);
    return families;
}
