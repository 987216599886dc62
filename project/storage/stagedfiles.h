#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Files of a project replaced as one save. Each new content is first written whole under a temporary name beside
// its file and flushed to the disk; only when every one is there are they put in place, one after another in the
// order they were staged, each by a rename over the old file. So a reader sees every file either old or new, never
// cut short, and:
// - a failure before the first rename (no room, a file that may not be written) leaves every file as it was;
// - a failure at a later rename puts the files already replaced back (their old content stays reachable under a
//   second name, a hard link, until the save ends), so again every file is as it was;
// - a crash during the renames leaves the first files new and the others old: callers stage the files in an order
//   in which any such prefix still reads right.
// An existing file that may not be written (read-only, immutable) is never replaced. The temporary names are the
// file's name with a random suffix; none stays behind once the object is gone, whatever happened.
//
// Threads: one object on one thread; different objects may write different files at the same time.
class StagedFiles
{
public:
    StagedFiles() = default;
    // Removes every temporary file and second name still on disk.
    ~StagedFiles();
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;

    // Writes content under a temporary name in path's directory. 0; -1 when path is no writable file or the
    // temporary file cannot be made; -2 when writing or flushing it failed (a full disk). After a failure the
    // object stages nothing more and commit fails.
    int stage(const QString &path, const QByteArray &content);
    // Puts every staged file in place, in order. 0, or -1 with every file as it was before (as far as the file
    // system lets the old ones be put back; what it does not is logged).
    int commit();

    // Stages one file and commits it: the whole-or-nothing write of a single file. 0, -1 or -2 as above.
    static int write(const QString &path, const QByteArray &content);

private:
    struct Entry {
        QString path;
        QString staged;   // the new content, under a temporary name
        QString previous; // a second name of the old file while later files are put in place; empty when none
        bool existed = false;
        bool replaced = false;
    };

    // Takes back the files already replaced, newest first.
    void putBack();
    void removeLeftovers();

    QVector<Entry> m_entries;
    bool m_failed = false;
};
