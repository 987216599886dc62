#pragma once

#include "media/photolibrary.h"

#include <memory>

// Where the bytes of a library asset come from. On this desktop every asset is a file in the user's folders, so
// the folder source answers at once and never reports progress: there is nothing to download. The asset services
// (media/assetservices.h) read every asset through the installed source, so that a source which must first bring a
// file over (a slow disk, a network folder, a test's stand-in) shows the services' progress and waiting paths as
// they are.

// Progress of a transfer from 0 to 1, with the caller's user data.
using PhotoLibraryProgress = void (*)(void *user, double progress);

class PhotoLibrarySource
{
public:
    virtual ~PhotoLibrarySource();

    // The asset's file on this machine, brought here first when needed (progress from 0 to 1 through progress,
    // which may be null, while that goes on). With transferAllowed false only a file already here is given.
    // Empty when the asset cannot be made available. Any thread; blocks for as long as the transfer takes.
    virtual QString localFile(const PhotoAsset &asset, bool transferAllowed, PhotoLibraryProgress progress,
                              void *user) = 0;
};

// The user's folders themselves: the asset's own path when it is a readable regular file.
class PhotoLibraryFolderSource : public PhotoLibrarySource
{
public:
    QString localFile(const PhotoAsset &asset, bool transferAllowed, PhotoLibraryProgress progress,
                      void *user) override;
};

// The source the asset services use: the folder source unless another was installed. Any thread; a request keeps
// the source it started with until it ends.
std::shared_ptr<PhotoLibrarySource> PhotoLibrary_source();
// Installs a source for every later request; null puts the folder source back. Any thread.
void PhotoLibrary_setSource(std::shared_ptr<PhotoLibrarySource> source);
