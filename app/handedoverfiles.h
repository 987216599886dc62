#pragma once

#include <QString>
#include <QStringList>

// Files handed to the editor from outside: on its command line, or by a later launch that hands its own on to the
// running editor (editorinstance.h). Both are judged here alike before the interface sees one: only an absolute
// path of an existing file or folder that can be read is handed on (a folder opens when it is a project of the
// projects tree, anything else goes where the interface puts handed-over files). Any thread.
namespace HandedOverFiles {

// True when path may be handed on; otherwise false with the reason (for a log or a terminal, in English).
bool accept(const QString &path, QString *reason);

// The command line's files made absolute against the working directory, in their order; each refused one is named
// with its reason on standard error and left out.
QStringList fromCommandLine(const QStringList &files, const QString &workingDirectory);

} // namespace HandedOverFiles
