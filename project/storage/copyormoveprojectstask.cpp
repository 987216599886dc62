/*
 * Runs a list of project directories through one loop on the worker thread, after checking the
 * destination and, for copies, the free space. Each item is checked, given a free target name and
 * then either copied through DirectoryTree::copyStaged or renamed. fail() is the single way out on
 * error: it records the text and clears the success flag, and the local ok then ends the loop. The
 * count of finished items feeds both the progress signal and the result.
 */
#include "project/storage/copyormoveprojectstask.h"

#include "project/storage/directorytree.h"
#include "project/storage/projectmanager.h"
#include "project/storage/projectname.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

CopyOrMoveProjectsTask::CopyOrMoveProjectsTask(QObject *parent, const QStringList &sources,
                                               const QString &destinationDirectory, bool copy)
    : QThread(parent), m_copy(copy), m_sources(sources), m_destinationDirectory(destinationDirectory)
{
}

// Returns false in every case, so a caller can log, record and leave in one statement, as in ok =
// fail(text).
bool CopyOrMoveProjectsTask::fail(const QString &text)
{
    qWarning().noquote() << (m_copy ? "Copy of projects failed:" : "Move of projects failed:") << text;
    m_errorText = text;
    m_succeeded = false;
    return false;
}

bool CopyOrMoveProjectsTask::checkFreeSpace()
{
    // Sums all sources before the first copy, so three projects that fit one by one but not
    // together are refused at the start. Hidden entries and links are not counted, as they are not
    // copied either.
    qint64 bytes = 0;
    for (const QString &source : qAsConst(m_sources))
        bytes += DirectoryTree::size(source);
    const QStorageInfo storage(m_destinationDirectory);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytes) {
        return fail(QStringLiteral("Not enough free space: %1 bytes needed, %2 available")
                        .arg(bytes)
                        .arg(storage.bytesAvailable()));
    }
    return true;
}

void CopyOrMoveProjectsTask::run()
{
    m_succeeded = true;
    const float total = float(m_sources.size());
    const QString projects = ProjectManager::projectsDirectory();
    // canonicalFilePath() is empty for a path that does not exist, which the next test relies on.
    // The resolved form is also what the in-place comparison below needs.
    const QString destination = QFileInfo(m_destinationDirectory).canonicalFilePath();
    bool ok = true;
    if (destination.isEmpty() || !QFileInfo(destination).isDir()
        || !DirectoryTree::isInside(destination, projects))
        ok = fail(QStringLiteral("The destination is not a folder of the projects tree"));
    // A move renames directories instead of writing a second set of files, so it needs no space
    // check.
    if (ok && m_copy)
        ok = checkFreeSpace();

    for (int i = 0; ok && i < m_sources.size(); ++i) {
        const QFileInfo source(m_sources.at(i));
        const QString sourcePath = source.absoluteFilePath();
        if (!ProjectManager::isInProjectsTree(sourcePath) || source.isSymLink() || !source.isDir()) {
            ok = fail(QStringLiteral("Not a project directory of the tree: %1").arg(sourcePath));
            break;
        }
        QString name = source.fileName();
        QString target = destination + QLatin1Char('/') + name;
        // Compares the resolved parent with the resolved destination, so a source reached through
        // a link is still recognised as being there already.
        const bool inPlace = QFileInfo(source.absolutePath()).canonicalFilePath() == destination;
        if (!m_copy && inPlace) {
            // Already in the destination: nothing to do, nothing counted.
        } else {
            // With source /p/A and destination /p/A/B the directory would have to become its own
            // descendant. This is tested before a name is chosen or anything is written.
            if (DirectoryTree::isInside(destination, sourcePath)) {
                ok = fail(QStringLiteral("A directory cannot go into itself: %1").arg(sourcePath));
                break;
            }
            // The link test stands on its own because isDir() follows links and is false for a
            // broken one. A copy into the source's own folder finds the source here and so gets a
            // new name.
            if (QFileInfo(target).isDir() || QFileInfo(target).isSymLink()) {
                name = ProjectName::firstFreeIn(destination, name);
                target = destination + QLatin1Char('/') + name;
            }
            // Tested once the name is final, whether it is the source's own or a numbered one, so
            // nothing is written outside the destination folder.
            if (!ProjectName::isDirectChild(destination, target)) {
                ok = fail(QStringLiteral("Refused target name: %1").arg(name));
                break;
            }
            if (m_copy) {
                QString error;
                if (!DirectoryTree::copyStaged(sourcePath, target, &error)) {
                    ok = fail(error);
                    break;
                }
                // A copy is never an example project.
                QFile::remove(target + QStringLiteral("/example.dat"));
            } else if (!QDir().rename(sourcePath, target)) {
                ok = fail(QStringLiteral("Cannot move %1 to %2").arg(sourcePath, target));
                break;
            }
            // Reached only after the item succeeded, so the count stays right when a later item
            // fails. Moving four items of which one is already in place ends with a progress of
            // 0.75.
            ++m_doneCount;
        }
        emit progressChanged(float(m_doneCount) / total);
        msleep(100);
    }
    msleep(500);
}
