#pragma once

#include <QImage>

// Saving into the photo library, which on this desktop is the user's Pictures and Videos folders: movies go to
// Videos/Klipzar, pictures to Pictures/Klipzar (both created when missing). Every name is taken by exclusive
// creation or by a rename that replaces nothing, so two saves running at once never write into one file, and
// nothing that exists is overwritten.
// GUI thread (the movie's poster frame is sized by the screen); both calls block until the bytes are written.

// Copies the finished movie at path (UTF-8) into Videos/Klipzar under its own name, or "<name>-1.<ext>",
// "<name>-2.<ext>", ... when that is taken (nativeNumberedName). The copy is written under a hidden name
// (".<name>.part", numbered the same way when taken) and moved to its name only once complete and flushed to the
// disk, so that no movie cut short ever stands there under a movie's name. True when the copy is complete. On
// failure message (messageSize bytes, cut at a character boundary and terminated) says why: the system's
// description of what went wrong, or, when the movie does not fit on the disk, the storage message of
// nativeCheckStorageSpace (checked before anything is written); a partial copy is removed. When picture is given,
// a saved movie's poster frame fitted to the screen goes there (null when the movie cannot be decoded). message is
// left alone on success.
bool nativeSaveVideoToAlbum(const char *path, char *message, int messageSize, QImage *picture);

// Writes the picture as PNG into Pictures/Klipzar as "Picture-<n>.png" with the first free n from 1. True when
// the file is complete; a failure is logged ("Save image to Photos failed: ...") and leaves no file behind.
bool nativeSaveImageToPhotos(const QImage &image);
