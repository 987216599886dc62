#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Reads one project archive sequentially from a device opened for reading, trusting nothing in it: every length
// and size is checked against the bytes that are really left before anything is allocated or written, and entry
// names are judged before they may become files.
//
// An archive is whole when it ends exactly after an entry and holds the segment list "project.xml" (the writer
// puts it last), or "project.plist" (archives of earlier versions). Anything else after the header is damage: a
// truncated archive is never taken for a shorter one. The error text of damage begins "The archive is damaged".
//
// Threads: one thread at a time (the importer's). The device is not owned and stays open.
class ProjectArchiveReader
{
public:
    enum Status {
        Ok,
        EndOfArchive,   // the previous entry ended exactly at the end of the file
        NotAnArchive,   // the magic is wrong
        TooNew,         // version above ours
        NoProjectName,  // missing, empty or not a valid project name
        Damaged         // cut short or inconsistent; errorText() says where
    };

    enum CopyResult { Copied, CopyStopped, CopyDamaged, CopyWriteFailed };

    // Called after each chunk copied out of an entry with the chunk's size; false stops the copy.
    using ChunkCallback = std::function<bool(qint64 chunkBytes)>;

    // The archive runs from the device's current position to its end.
    explicit ProjectArchiveReader(QIODevice *device);

    Status readHeader();
    // Valid after readHeader gave Ok: a name that ProjectName accepts.
    QString projectName() const { return m_projectName; }
    int version() const { return m_version; }

    // The next entry's name and size; Ok, EndOfArchive or Damaged. EndOfArchive without a segment list read
    // before it comes back as Damaged.
    Status readEntryHeader();
    // The entry's name as a file name (carriage returns made underscores); empty when the name may not become a
    // file of the project directory (absolute, "." or "..", a separator, a NUL or another control character,
    // hidden, too long). Such an entry's content is still copied past, to nothing.
    QString entryFileName() const { return m_entryFileName; }
    QByteArray rawEntryName() const { return m_rawEntryName; }
    qint64 entrySize() const { return m_entrySize; }

    // Copies the current entry's content into out (null: reads it past), one chunk of at most 1 MiB at a time.
    // A stopped copy leaves the reader in the middle of the entry: only stopping the whole read is then sound.
    CopyResult copyEntryContent(QIODevice *out, const ChunkCallback &afterChunk = {});

    // What went wrong, for the log and the user; empty while nothing did.
    QString errorText() const { return m_errorText; }

private:
    Status damaged(const QString &text);
    bool readExactly(char *data, qint64 size);
    bool readInt32(qint32 *value);
    qint64 remaining() const;

    QIODevice *m_device;
    qint64 m_end;
    QString m_projectName;
    int m_version = 0;
    QByteArray m_rawEntryName;
    QString m_entryFileName;
    qint64 m_entrySize = 0;
    qint64 m_entryLeft = 0;
    bool m_sawSegmentList = false;
    QString m_errorText;
    QByteArray m_buffer;
};
