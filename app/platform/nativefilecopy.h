#pragma once

#include <QString>

class QFileDevice;
class QIODevice;

// Copies everything that is left to read of source into target, in chunks of a few MiB (a movie is never held in
// memory whole), and flushes target. False with the system's description in *error (may be null) on the first
// read or write that fails; what was written stays for the caller to remove or cancel. Any thread; both devices
// belong to the caller and are open.
bool nativeCopyFileData(QIODevice &source, QFileDevice &target, QString *error);
