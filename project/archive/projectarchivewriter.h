#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes one project archive into a device opened for writing: the header, then entries. Every write is checked;
// the first one that the device does not take in full (a full disk) fails the call, and the archive must then be
// thrown away, since an entry may be half written.
//
// Threads: one thread at a time (the exporter's). The device is not owned and stays open.
class ProjectArchiveWriter
{
public:
    enum Result {
        Written,
        SourceShort,  // the source ended before the announced size (the file shrank while it was read)
        WriteFailed,  // the device refused bytes
        Stopped       // the chunk callback asked to stop
    };

    // Called after each chunk of an entry with the entry's bytes so far and the chunk's size; false stops.
    using ChunkCallback = std::function<bool(qint64 entryBytes, qint64 chunkBytes)>;

    explicit ProjectArchiveWriter(QIODevice *device);

    bool writeHeader(const QString &projectName);
    // An entry of exactly size bytes read from source (open for reading), at most one chunk at a time. Bytes that
    // the source holds beyond size (a file that grew meanwhile) are not read: the entry always matches its size.
    Result writeEntry(const QString &name, QIODevice *source, qint64 size, const ChunkCallback &afterChunk = {});
    bool writeEntry(const QString &name, const QByteArray &content);

private:
    bool writeBytes(const char *data, qint64 size);
    bool writeInt32(qint32 value);
    bool writeInt64(qint64 value);
    bool writeEntryHeader(const QString &name, qint64 size);

    QIODevice *m_device;
    QByteArray m_buffer;
};
