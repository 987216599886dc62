/*
 * Holds the one source of the whole process, made on first request, and the folder source, which
 * answers from the asset's own path.
 */
#include "media/photolibrarysource.h"

#include <QFileInfo>
#include <QMutex>

namespace {
QMutex g_sourceLock;
std::shared_ptr<PhotoLibrarySource> g_source;
} // namespace

PhotoLibrarySource::~PhotoLibrarySource() = default;

QString PhotoLibraryFolderSource::localFile(const PhotoAsset &asset, bool transferAllowed,
                                            PhotoLibraryProgress progress, void *user)
{
    Q_UNUSED(transferAllowed)
    Q_UNUSED(progress)
    Q_UNUSED(user)
    const QFileInfo file(asset.path);
    return file.isFile() && file.isReadable() ? file.absoluteFilePath() : QString();
}

std::shared_ptr<PhotoLibrarySource> PhotoLibrary_source()
{
    QMutexLocker lock(&g_sourceLock);
    // Also true after null was installed, which is how the folder source comes back.
    if (!g_source)
        g_source = std::make_shared<PhotoLibraryFolderSource>();
    // The returned copy keeps this source alive for its holder after another is installed.
    return g_source;
}

void PhotoLibrary_setSource(std::shared_ptr<PhotoLibrarySource> source)
{
    QMutexLocker lock(&g_sourceLock);
    g_source = std::move(source);
}
