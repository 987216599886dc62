#pragma once

#include <QString>

class QFile;

// What the writer and the reader of project archives share: a fixed header (magic, version, project name), then
// entries (name, 64-bit size, content) one after another to the end of the file. Every integer is little-endian;
// text is UTF-8 without terminator. Stateless; any thread.
namespace ProjectArchive {

// The eight bytes that begin every archive: seven letters and a blank, no terminator.
constexpr char kMagic[] = "klipzar ";
constexpr int kMagicSize = 8;
constexpr qint32 kVersion = 3;
// Content moves through one buffer of this size; files are never held whole.
constexpr qint64 kChunkSize = 1048576;
// Longest project or entry name a reader accepts: a name is one file name (255 bytes on our file systems), so
// anything longer is damage, refused before a byte of it is allocated.
constexpr qint32 kMaxNameBytes = 1024;

// "klipzarproject", without the dot. Archives are recognised by this extension, never by their content.
QString fileExtension();

// Project-directory files that never travel: the segment list is rebuilt for the archive, and the rest are
// legacy sources, the editor's layout and media caches of the device that made them.
bool isExcludedEntry(const QString &fileName);

// Opens path for reading only when it is a regular file (no device, FIFO or socket; a FIFO would block the
// worker). followLinks false refuses a symbolic link itself, whatever it points to. The check is made on the
// opened descriptor, so the file cannot be swapped between check and open. Any thread; file is not owned.
bool openRegularFile(QFile &file, const QString &path, bool followLinks);

// The size of the regular file at path (links followed or not as above), or -1 when there is none.
qint64 regularFileSize(const QString &path, bool followLinks);

} // namespace ProjectArchive
