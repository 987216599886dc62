#pragma once

#include <QString>

#include <functional>

// Takes the first free name of a numbered series in a directory by creating the file exclusively (QFile::NewOnly,
// so O_CREAT | O_EXCL): two writers running at once never get the same name, and an existing file is never opened,
// let alone overwritten. The numbers run from `first` upward; a name that exists already moves on to the next
// number. Any thread.
//
// Returns the absolute path of the new, empty file, which now belongs to the caller (who fills it or removes it).
// On a failure other than a taken name (the directory is missing or not writable, the disk is full) returns an
// empty text with the system's description in *error (may be null). The directory is not created.
QString nativeCreateNumberedFile(const QString &directory, const std::function<QString(int number)> &nameOf,
                                 int first, QString *error);
