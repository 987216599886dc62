#pragma once

#include <QStringList>

// Files in and out through the desktop's file dialogs: an import copies the chosen files into a folder of the
// application, an export saves a copy of one file where the user chooses. One request at a time for the process: a
// new request closes a dialog still open (which then reports nothing) and its callbacks replace the earlier ones.
//
// The busy callback is called with true when the dialog shows and with false once the request's work is done (the
// chosen files copied, or the dialog cancelled); the completion callback follows it, once: (false, files imported)
// for an import, (true, 1) for a saved export, (true, 0) for a cancelled or failed one. Copies run on a worker
// thread; both callbacks run on the GUI thread with the request's receiver. GUI thread; a QApplication must exist.
using NativeDocumentPickerBusyCallback = void (*)(bool busy, void *receiver);
using NativeDocumentPickerCompletionCallback = void (*)(bool exported, int fileCount, void *receiver);

// What an import offers, by filter type: 2 fonts, 1 project archives, any other value movies, pictures, sounds,
// fonts and project archives.
enum NativeDocumentPickerFilter { NativeDocumentPickerArchives = 1, NativeDocumentPickerFonts = 2 };

// The dialog's name filter for a filter type: one entry naming the patterns of every kind offered (the patterns of
// the system's video, image and sound types, the font suffixes, the archive extension).
QStringList nativeDocumentPickerNameFilters(int filterType);

// Offers the files of filterType, several at once, starting in the home folder. Each chosen file is copied into
// directory under its own name, or the first free name of the name-1 rule ("clip-2.mov"); a copy is written under
// a hidden name and appears only when complete. The first copy that fails shows an alert titled with the file's
// name and the system's reason, and ends the import: the files copied before it stay and are counted.
void nativeImportWithDocumentPicker(int filterType, const QString &directory,
                                    NativeDocumentPickerBusyCallback busy,
                                    NativeDocumentPickerCompletionCallback completion, void *receiver);

// Offers to save a copy of path under its own name, starting in the home folder. The copy is written next to its
// target under a hidden name and renamed over it when complete (the dialog has asked before an existing file is
// replaced); a failed copy shows an alert and leaves the target as it was.
void nativeExportWithDocumentPicker(const QString &path, NativeDocumentPickerBusyCallback busy,
                                    NativeDocumentPickerCompletionCallback completion, void *receiver);
