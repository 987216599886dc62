/*
 * Parses a project archive front to back from a device: a header with magic, version and project
 * name, then entries of name, size and content up to the end of the device. readHeader() must
 * succeed first; after it readEntryHeader() and copyEntryContent() take turns, because each leaves
 * the device where the other has to begin. Lengths and sizes are checked against the bytes
 * remaining before they are used, so a truncated archive is found early. Failures leave their
 * reason in the error text.
 */
#include "project/archive/projectarchivereader.h"

#include "project/archive/projectarchive.h"
#include "project/storage/projectname.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

const QString kSegmentList = QStringLiteral("project.xml");
// Archives of earlier versions carry the segments in the property-list form only.
const QString kLegacySegmentList = QStringLiteral("project.plist");

} // namespace

// The device must already be open and know its size. The end is fixed here, so bytes appended
// later are not read.
ProjectArchiveReader::ProjectArchiveReader(QIODevice *device) : m_device(device)
{
    Q_ASSERT(device);
    m_end = device->size();
}

qint64 ProjectArchiveReader::remaining() const
{
    return std::max<qint64>(0, m_end - m_device->pos());
}

// Returns the status so that a caller can record the reason and leave in one statement.
ProjectArchiveReader::Status ProjectArchiveReader::damaged(const QString &text)
{
    m_errorText = QStringLiteral("The archive is damaged: ") + text;
    return Damaged;
}

// A device may deliver less than asked, so it reads on until size is reached. Both an error and an
// early end give false, with the position possibly moved; size 0 succeeds without a read.
bool ProjectArchiveReader::readExactly(char *data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const qint64 part = m_device->read(data + got, size - got);
        if (part <= 0)
            return false;
        got += part;
    }
    return true;
}

// The bytes 05 00 00 00 give 5 on a host of either byte order. On failure value is left untouched.
bool ProjectArchiveReader::readInt32(qint32 *value)
{
    char bytes[4];
    if (remaining() < 4 || !readExactly(bytes, 4))
        return false;
    *value = qFromLittleEndian<qint32>(bytes);
    return true;
}

ProjectArchiveReader::Status ProjectArchiveReader::readHeader()
{
    char magic[ProjectArchive::kMagicSize];
    if (remaining() < ProjectArchive::kMagicSize || !readExactly(magic, ProjectArchive::kMagicSize)
        || std::memcmp(magic, ProjectArchive::kMagic, ProjectArchive::kMagicSize) != 0) {
        m_errorText = QStringLiteral("Not a project archive");
        return NotAnArchive;
    }
    qint32 version = 0;
    if (!readInt32(&version)) {
        m_errorText = QStringLiteral("The archive ends inside its header");
        return NoProjectName;
    }
    // Only a higher number is refused; archives of the current or an earlier format go on.
    if (version > ProjectArchive::kVersion) {
        m_errorText = QStringLiteral("The archive was made by a newer version (format %1)").arg(version);
        return TooNew;
    }
    m_version = version;
    qint32 length = 0;
    // The length is checked before the buffer is allocated, so a damaged number cannot ask for a
    // huge one.
    if (!readInt32(&length) || length <= 0 || length > ProjectArchive::kMaxNameBytes || length > remaining()) {
        m_errorText = QStringLiteral("The archive has no readable project name");
        return NoProjectName;
    }
    QByteArray bytes(length, '\0');
    if (!readExactly(bytes.data(), length)) {
        m_errorText = QStringLiteral("The archive has no readable project name");
        return NoProjectName;
    }
    // Judged whole: a NUL is not an end of the name but a name no directory may take.
    const QString name = QString::fromUtf8(bytes);
    // Invalid UTF-8 shows in the round trip: a byte FF decodes to U+FFFD, which encodes as EF BF
    // BD and no longer matches.
    if (!ProjectName::isValid(name) || name.toUtf8() != bytes) {
        m_errorText = QStringLiteral("The archive's project name is not a valid name");
        return NoProjectName;
    }
    m_projectName = name;
    return Ok;
}

ProjectArchiveReader::Status ProjectArchiveReader::readEntryHeader()
{
    // The previous entry must have been copied to its end; after a stopped or failed copy the
    // position is inside content, and a header read there would be garbage.
    Q_ASSERT(m_entryLeft == 0);
    m_rawEntryName.clear();
    m_entryFileName.clear();
    m_entrySize = 0;
    const qint64 left = remaining();
    // There is no end marker: an archive is complete when it ends exactly between two entries and
    // a segment list has been seen.
    if (left == 0) {
        if (!m_sawSegmentList)
            return damaged(QStringLiteral("it ends before its segment list"));
        return EndOfArchive;
    }
    qint32 length = 0;
    if (!readInt32(&length))
        return damaged(QStringLiteral("it ends inside an entry's name length"));
    if (length <= 0 || length > ProjectArchive::kMaxNameBytes)
        return damaged(QStringLiteral("an entry has a name length of %1").arg(length));
    // The name and the 8 bytes of size must both still be there.
    if (qint64(length) + 8 > remaining())
        return damaged(QStringLiteral("it ends inside an entry's name or size"));
    m_rawEntryName.resize(length);
    char size[8];
    if (!readExactly(m_rawEntryName.data(), length) || !readExactly(size, 8))
        return damaged(QStringLiteral("it cannot be read"));
    m_entrySize = qFromLittleEndian<qint64>(size);
    // Catches a cut-off entry before the caller creates a file for it.
    if (m_entrySize < 0 || m_entrySize > remaining()) {
        return damaged(QStringLiteral("the entry \"%1\" announces %2 bytes, %3 are left")
                           .arg(QString::fromUtf8(m_rawEntryName))
                           .arg(m_entrySize)
                           .arg(remaining()));
    }
    m_entryLeft = m_entrySize;

    QString name = QString::fromUtf8(m_rawEntryName);
    // Old archives from a file system that allowed it carry names such as "Icon\r".
    name.replace(QLatin1Char('\r'), QLatin1Char('_'));
    // Compared on the raw bytes, since the replaced name "Icon_" would never match the stored
    // "Icon\r". A name that fails leaves the file name empty, yet the status is still Ok, and the
    // caller has to copy the content to get past it.
    const bool lossless = QString::fromUtf8(m_rawEntryName).toUtf8() == m_rawEntryName;
    if (lossless && ProjectName::isValid(name))
        m_entryFileName = name;
    if (name == kSegmentList || name == kLegacySegmentList)
        m_sawSegmentList = true;
    return Ok;
}

// Moves one entry's content in chunks; an entry of two and a half chunks takes three rounds. With
// out null the bytes are read and dropped, which is how an entry is skipped.
ProjectArchiveReader::CopyResult ProjectArchiveReader::copyEntryContent(QIODevice *out, const ChunkCallback &afterChunk)
{
    // Sized on first use and kept for the entries that follow.
    if (m_buffer.size() != ProjectArchive::kChunkSize)
        m_buffer.resize(int(ProjectArchive::kChunkSize));
    // At least one round, so that an empty entry reports its (empty) chunk like any other.
    do {
        const qint64 chunk = std::min(ProjectArchive::kChunkSize, m_entryLeft);
        if (chunk > 0 && !readExactly(m_buffer.data(), chunk)) {
            damaged(QStringLiteral("it cannot be read inside \"%1\"").arg(QString::fromUtf8(m_rawEntryName)));
            return CopyDamaged;
        }
        // Counted down before the write, so that it agrees with the device position even when the
        // write fails.
        m_entryLeft -= chunk;
        if (out && chunk > 0 && out->write(m_buffer.constData(), chunk) != chunk) {
            // Set without the "damaged" prefix, because the output failed and not the archive.
            m_errorText = QStringLiteral("\"%1\" cannot be written: %2").arg(m_entryFileName, out->errorString());
            return CopyWriteFailed;
        }
        // A false answer after the last chunk also gives CopyStopped, although the entry is then
        // complete.
        if (afterChunk && !afterChunk(chunk))
            return CopyStopped;
    } while (m_entryLeft > 0);
    return Copied;
}
