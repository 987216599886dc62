#pragma once

#include <QString>

#include <functional>

// Whole-directory operations of the projects tree: copy, size and removal. None of them follows a symbolic link:
// links are left out of copies and sizes and are unlinked, never entered, by removal, so a link cannot pull files
// from outside the tree into it, make a walk run in a loop, or let a removal reach outside. Hidden entries (names
// beginning with ".") are not copied, as the tree keeps its markers and staging entries under such names.
// Stateless; any thread, as long as no other thread changes the same directories meanwhile.
class DirectoryTree
{
public:
    // Bytes done and bytes in all, reported after each piece of a file is written.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // Copies the visible entries of source (a directory, or a resource path ":/...") to target so that target
    // appears whole or not at all: the copy is made in a hidden staging directory beside target and renamed into
    // place at the end. Copies are made writable by their owner (copies of read-only resources stay editable).
    // Target must not exist, or be an empty directory (which is then replaced). Refuses a target inside source or
    // equal to it, and a copy larger than the free space of target's file system. On failure nothing new remains
    // and error (when given) says why. prepare, when given, runs on the finished staging directory just before it is renamed into place (to add
    // entries the copy leaves out, such as markers); its failure fails the copy.
    static bool copyStaged(const QString &source, const QString &target, QString *error = nullptr,
                           const Progress &progress = Progress(),
                           const std::function<bool(const QString &staging)> &prepare = {});

    // Total bytes of the visible regular files below path (links not followed).
    static qint64 size(const QString &path);

    // Removes path with everything in it. A symbolic link (at path or anywhere below) is unlinked, never followed.
    // A path that does not exist counts as removed. Returns false when something could not be removed.
    static bool remove(const QString &path);

    // Whether inner is outer or lies below it, with both resolved through symbolic links (inner need not exist;
    // its nearest existing ancestor is resolved).
    static bool isInside(const QString &inner, const QString &outer);
};
