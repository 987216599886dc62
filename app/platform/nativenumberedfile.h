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

// The name-1 rule of files brought into a folder: number 0 is fileName itself, number n is "<base>-<n><ext>", where
// ext is the last dot and what follows it ("clip.mov" gives "clip-2.mov", "notes" gives "notes-2"; a leading dot
// is part of the base). A name that would pass the file system's limit of kNativeMaxNameBytes bytes has its base
// shortened by whole characters until it fits ("<base shortened>-1<ext>"). Any thread.
constexpr int kNativeMaxNameBytes = 255;
QString nativeNumberedName(const QString &fileName, int number);

// Moves the complete file at path (which must lie on the directory's file system) into directory as fileName, or
// as the first free name of the name-1 rule when that is taken. Nothing is ever replaced: each name is taken by a
// rename that fails on an existing entry (a link and unlink where the file system has no such rename), so two moves
// running at once never take the same name and the file appears only under its final name. Returns the new path;
// on a failure other than a taken name, an empty text with the system's description in *error (may be null), and
// the file stays at path. Any thread.
QString nativeMoveIntoNumberedName(const QString &path, const QString &directory, const QString &fileName,
                                   QString *error);
