/*
 * Writes the archive as a flat byte stream: a header, then for each entry its name, its size and
 * its content. Public calls reach the device through writeBytes, whose false result ends the chain
 * of writes at once. The caller writes the header first and then the entries in order, because
 * nothing here seeks back to correct earlier bytes.
 */
#include "project/archive/projectarchivewriter.h"

#include "project/archive/projectarchive.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

ProjectArchiveWriter::ProjectArchiveWriter(QIODevice *device) : m_device(device)
{
    Q_ASSERT(device);
}

bool ProjectArchiveWriter::writeBytes(const char *data, qint64 size)
{
    // A short count and the error value -1 both differ from size, so either one counts as failure.
    return size == 0 || m_device->write(data, size) == size;
}

bool ProjectArchiveWriter::writeInt32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return writeBytes(bytes, 4);
}

bool ProjectArchiveWriter::writeInt64(qint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    return writeBytes(bytes, 8);
}

bool ProjectArchiveWriter::writeHeader(const QString &projectName)
{
    const QByteArray name = projectName.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" is stored with length 2.
    return writeBytes(ProjectArchive::kMagic, ProjectArchive::kMagicSize) && writeInt32(ProjectArchive::kVersion)
           && writeInt32(qint32(name.size())) && writeBytes(name.constData(), name.size());
}

bool ProjectArchiveWriter::writeEntryHeader(const QString &name, qint64 size)
{
    const QByteArray bytes = name.toUtf8();
    Q_ASSERT(!bytes.isEmpty() && size >= 0);
    return writeInt32(qint32(bytes.size())) && writeBytes(bytes.constData(), bytes.size()) && writeInt64(size);
}

ProjectArchiveWriter::Result ProjectArchiveWriter::writeEntry(const QString &name, QIODevice *source, qint64 size,
                                                              const ChunkCallback &afterChunk)
{
    Q_ASSERT(source);
    if (!writeEntryHeader(name, size))
        return WriteFailed;
    if (m_buffer.size() != ProjectArchive::kChunkSize)
        m_buffer.resize(int(ProjectArchive::kChunkSize));
    qint64 copied = 0;
    while (copied < size) {
        const qint64 wanted = std::min(ProjectArchive::kChunkSize, size - copied);
        const qint64 got = source->read(m_buffer.data(), wanted);
        // End of data and a read error both land here, after the header has already announced the
        // full size.
        if (got <= 0)
            return SourceShort;
        if (!writeBytes(m_buffer.constData(), got))
            return WriteFailed;
        // Counts what was read, not what was wanted, so a short read just leads to another round.
        copied += got;
        if (afterChunk && !afterChunk(copied, got))
            return Stopped;
    }
    return Written;
}

bool ProjectArchiveWriter::writeEntry(const QString &name, const QByteArray &content)
{
    return writeEntryHeader(name, content.size()) && writeBytes(content.constData(), content.size());
}
