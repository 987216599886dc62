/*
 * Loads a whole WAV file into memory and walks its chunks until it meets the sound data. The
 * fields collect in a local WavAudio that is copied to the caller only at the end, so after a
 * failure the caller's object still holds what it had. Each refusal returns through fail, which
 * fills in the optional message and yields false; readWavOrWarn turns that message into a warning.
 */
#include "tests/testkit/wavfile.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

namespace KlzTest {

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool readWav(const QString &path, WavAudio *out, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return fail(error, QStringLiteral("%1 is not a RIFF/WAVE file").arg(path));

    WavAudio result;
    int bitsPerSample = 0;
    bool haveFormat = false;
    qsizetype offset = 12;
    while (offset + 8 <= size) {
        const QByteArray id = bytes.mid(offset, 4);
        const quint32 chunkSize = qFromLittleEndian<quint32>(data + offset + 4);
        const qsizetype body = offset + 8;
        // The stated size may run past the end of the file, so reads inside the chunk are bounded
        // by what is really there: a chunk that claims 5000 bytes with 3000 left counts as 3000.
        const qsizetype available = qMin<qsizetype>(chunkSize, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return fail(error, QStringLiteral("%1: format chunk too short").arg(path));
            quint16 tag = qFromLittleEndian<quint16>(data + body);
            result.channels = qFromLittleEndian<quint16>(data + body + 2);
            result.sampleRate = int(qFromLittleEndian<quint32>(data + body + 4));
            bitsPerSample = qFromLittleEndian<quint16>(data + body + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real tag in the first two bytes of its sub-format GUID.
            if (tag == 0xFFFE && available >= 26)
                tag = qFromLittleEndian<quint16>(data + body + 24);
            if (tag != 1 || bitsPerSample != 16 || result.channels < 1)
                return fail(error, QStringLiteral("%1: not 16-bit PCM (tag %2, %3 bits, %4 channels)")
                                       .arg(path).arg(tag).arg(bitsPerSample).arg(result.channels));
            haveFormat = true;
        } else if (id == "data") {
            // The size of a sample frame is known only from the format chunk, so sound that comes
            // first cannot be split up.
            if (!haveFormat)
                return fail(error, QStringLiteral("%1: data before format chunk").arg(path));
            const qsizetype frameBytes = qsizetype(result.channels) * 2;
            // The division drops an incomplete last frame: 1003 bytes of stereo give 1003 / 4 * 2
            // = 500 samples, and 3 bytes are left over.
            const qsizetype count = available / frameBytes * result.channels;
            result.samples.resize(int(count));
            for (qsizetype i = 0; i < count; ++i)
                result.samples[int(i)] = qFromLittleEndian<qint16>(data + body + i * 2);
            // The RIFF size leaves out its own 8-byte header. Another chunk after the sound also
            // makes this false, even when the sound itself is whole.
            result.complete = qFromLittleEndian<quint32>(data + 4) == quint32(size - 8)
                              && qsizetype(chunkSize) == size - body && chunkSize % frameBytes == 0;
            *out = result;
            return true;
        }
        // Chunks are padded to an even length.
        offset = body + qsizetype(chunkSize) + (chunkSize & 1);
    }
    // Reached when fewer than 8 bytes remain or the last chunk's size led past the end.
    return fail(error, QStringLiteral("%1: no data chunk").arg(path));
}

WavAudio readWavOrWarn(const QString &path)
{
    WavAudio audio;
    QString error;
    if (!readWav(path, &audio, &error))
        qWarning().noquote() << error;
    return audio;
}

} // namespace KlzTest
