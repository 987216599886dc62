#pragma once

#include <QString>

// File systems of the test's own, seen by no other process: a small tmpfs to fill up, a file system made read-only.
// The process enters a mount namespace of its own first (as root, or through a user namespace where the kernel
// allows it), before it starts any thread. The mounts go away with the process.
namespace KlzTest {

// Call first in main, before the application object exists (a process with threads cannot change namespaces).
// False, with the reason, when the system does not allow it.
bool enterPrivateMountNamespace(QString *why);
// A tmpfs of `bytes` over the directory (which must exist; what it held is hidden while mounted).
bool mountTmpfs(const QString &directory, qint64 bytes, QString *why);
// The tmpfs mounted at the directory becomes read-only (or writable again).
bool remountTmpfs(const QString &directory, qint64 bytes, bool readOnly, QString *why);
// Writes into a new file in the directory until its file system is full; the bytes written.
qint64 fillFileSystem(const QString &directory);
// The file at path mounted over itself: the same content, but a mount point, which no rename may replace; with
// readOnly it cannot be written either (not even by root).
bool bindOverItself(const QString &path, bool readOnly, QString *why);
// Takes away what is mounted at path.
bool unmount(const QString &path, QString *why);

} // namespace KlzTest
