/*
 * Streams 16-bit PCM into a WAV file through a raw descriptor. A header with an empty data chunk
 * is written on creation; each append then adds whole frames at the end and rewrites the two size
 * fields in place from a running byte count. A failed append blocks further ones until the next
 * create, which closes the old file and resets the state.
 */
#include "views/wavfilewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRiffSizeOffset = 4;
constexpr int kDataSizeOffset = 40;
constexpr int kBitsPerSample = 16;

void putLe32(char *at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
}

void putLe16(char *at, quint16 value)
{
    qToLittleEndian<quint16>(value, at);
}

} // namespace

WavFileWriter::~WavFileWriter()
{
    close();
}

bool WavFileWriter::create(const QString &path, int sampleRate, int channels)
{
    close();
    m_failed = false;
    m_diskFull = false;
    m_error.clear();
    m_dataBytes = 0;
    m_partialFrame.clear();
    m_sampleRate = sampleRate;
    // Stereo gives 2 * 16 / 8 = 4 bytes; append divides by this, so channels must be at least 1.
    m_frameBytes = channels * kBitsPerSample / 8;
    m_path = path;

    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        fail(errno);
        return false;
    }
    char header[headerBytes];
    std::memcpy(header, "RIFF", 4);
    putLe32(header + kRiffSizeOffset, headerBytes - 8);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    putLe32(header + 16, 16);
    putLe16(header + 20, 1); // PCM
    putLe16(header + 22, quint16(channels));
    putLe32(header + 24, quint32(sampleRate));
    putLe32(header + 28, quint32(sampleRate * m_frameBytes));
    putLe16(header + 32, quint16(m_frameBytes));
    putLe16(header + 34, kBitsPerSample);
    std::memcpy(header + 36, "data", 4);
    putLe32(header + kDataSizeOffset, 0);
    qint64 written = 0;
    if (!writeAll(header, headerBytes, &written)) {
        // Saved first because close and unlink may overwrite errno. The file removed is one this
        // call made, as O_EXCL refuses an existing path.
        const int error = errno;
        ::close(m_fd);
        m_fd = -1;
        ::unlink(name.constData());
        fail(error);
        return false;
    }
    return true;
}

bool WavFileWriter::append(const char *data, qint64 bytes)
{
    if (m_fd < 0 || m_failed)
        return false;
    QByteArray joined;
    // Bytes held back earlier go in front; joined must outlive the write because data now points
    // into it.
    if (!m_partialFrame.isEmpty()) {
        joined = m_partialFrame + QByteArray::fromRawData(data, int(bytes));
        data = joined.constData();
        bytes = joined.size();
    }
    // With 4-byte frames, 10 bytes give 8 to write now and 2 to keep.
    qint64 whole = bytes - bytes % m_frameBytes;
    m_partialFrame = QByteArray(data + whole, int(bytes - whole));

    bool full = false;
    if (m_dataBytes + whole > maxDataBytes) {
        // Rounds the remaining room down to whole frames: with 4-byte frames an empty file takes
        // 4294967256 of the 4294967259 bytes allowed.
        whole = (maxDataBytes - m_dataBytes) / m_frameBytes * m_frameBytes;
        full = true;
    }
    qint64 written = 0;
    const bool complete = writeAll(data, whole, &written);
    const int error = errno;
    if (complete && !full) {
        m_dataBytes += whole;
        // Samples go before sizes, so a process killed in between leaves a header that understates
        // the data.
        if (updateHeader())
            return true;
        fail(errno);
        return false;
    }
    // Keep whole frames only, so that the file ends on a sample boundary as its header says.
    const qint64 kept = (m_dataBytes + written) / m_frameBytes * m_frameBytes;
    // With 4-byte frames, 10 bytes in the file are cut to 8.
    if (kept != m_dataBytes + written && ::ftruncate(m_fd, headerBytes + kept) != 0)
        qWarning("Cannot cut the recording back to whole frames: %s", std::strerror(errno));
    m_dataBytes = kept;
    updateHeader();
    // Every requested byte was written, so the size limit brought control here and errno means
    // nothing.
    if (complete) {
        m_failed = true;
        //: Stands in "The recording cannot be written any further (%1)".
        m_error = QCoreApplication::translate("WavFileWriter",
                                              "the recording has reached the largest size a WAV file holds");
    } else {
        fail(error);
    }
    return false;
}

void WavFileWriter::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_partialFrame.clear();
}

bool WavFileWriter::writeAll(const char *data, qint64 bytes, qint64 *written)
{
    *written = 0;
    while (*written < bytes) {
        const ssize_t result = ::write(m_fd, data + *written, size_t(bytes - *written));
        if (result < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (result == 0) {
            // Retrying a write that takes nothing could loop forever, so it counts as a full disk.
            errno = ENOSPC;
            return false;
        }
        *written += result;
    }
    return true;
}

bool WavFileWriter::updateHeader()
{
    // Both fields lie in the header's first block, which is on disk already: rewriting them needs no new space.
    char riffSize[4];
    char dataSize[4];
    putLe32(riffSize, quint32(m_dataBytes + headerBytes - 8));
    putLe32(dataSize, quint32(m_dataBytes));
    // pwrite leaves the file offset alone, so the next append continues at the end.
    return ::pwrite(m_fd, riffSize, 4, kRiffSizeOffset) == 4 && ::pwrite(m_fd, dataSize, 4, kDataSizeOffset) == 4;
}

void WavFileWriter::fail(int error)
{
    m_failed = true;
    m_diskFull = error == ENOSPC || error == EDQUOT;
    m_error = QString::fromLocal8Bit(std::strerror(error));
}
