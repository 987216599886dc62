#pragma once

#include <QString>
#include <QtGlobal>

// How much room the photo library has, and the message that explains a movie that did not fit. Measured on the
// file system that holds the folder saved movies go to (nativeSavedMoviesFolder), which is where the bytes would
// have to fit. Any thread.

// Bytes available to the user on the file system that holds path (its nearest existing ancestor while it does not
// exist yet); -1 when that cannot be read.
qint64 nativeFileSystemFreeSpace(const QString &path);

// Replaces the measurement of nativeFileSystemFreeSpace, so that a test can stand for a nearly full disk; null
// restores statvfs. Any thread.
using NativeFreeSpaceProbe = qint64 (*)(const QString &path);
void nativeSetFreeSpaceProbe(NativeFreeSpaceProbe probe);

// The free space of the saved movies' file system less the 200 MiB the system should keep; -1 when it cannot be
// measured (negative as well when less than that is free).
qint64 nativeFreeDiskSpace();

// Writes into message (UTF-8, cut at a character boundary to messageSize - 1 bytes and terminated) why the movie
// at moviePath could not be saved: the description of error when one is given; otherwise, when the free space and
// the movie's size are both known and the movie is larger, the translated "There's not enough storage space ..."
// with the missing size; else the translated "No enough storage space.". Less than 200 MiB free counts as not
// measured.
void nativeCheckStorageSpace(const char *error, char *message, int messageSize, const char *moviePath);

// Why an export stopped when its movie's disk took no more: the translated "There's not enough storage space to
// export the movie. About %1 more space is needed. ..." with moreBytes as nativeSizeString writes it, or the short
// "No enough storage space." when moreBytes is not above 0 (nothing could be estimated).
QString nativeExportStorageMessage(qint64 moreBytes);

// Sizes as the storage message writes them: "512 bytes" (digits grouped by the locale, not translated), "1 KB",
// "1.5 MB", "2.00 GB" (units of 1024).
QString nativeSizeString(quint64 bytes);
