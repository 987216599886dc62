#include "tests/testkit/hostilepictures.h"

#include <QVector>

#include <sys/resource.h>

namespace KlzTest {

namespace {

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: fixtures are a few bytes.
quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void appendLittle16(QByteArray *bytes, int value)
{
    bytes->append(char(value & 0xFF));
    bytes->append(char((value >> 8) & 0xFF));
}

void appendBig16(QByteArray *bytes, int value)
{
    bytes->append(char((value >> 8) & 0xFF));
    bytes->append(char(value & 0xFF));
}

void appendBig32(QByteArray *bytes, quint32 value)
{
    appendBig16(bytes, int(value >> 16));
    appendBig16(bytes, int(value & 0xFFFF));
}

void appendGifFrame(QByteArray *bytes, const QSize &size)
{
    bytes->append(',');
    appendLittle16(bytes, 0);
    appendLittle16(bytes, 0);
    appendLittle16(bytes, size.width());
    appendLittle16(bytes, size.height());
    bytes->append(char(0));
    // Code size 2, one block: clear, index 0, end.
    bytes->append("\x02\x02\x44\x01\x00", 5);
}

// Deflate's bits go out least significant first; its Huffman codes most significant first.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1u);
    }
    void code(quint32 value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((value >> i) & 1u);
    }
    QByteArray finish()
    {
        if (m_used > 0)
            m_bytes.append(char(m_current));
        return m_bytes;
    }

private:
    void bit(quint32 value)
    {
        m_current |= quint8(value << m_used);
        if (++m_used == 8) {
            m_bytes.append(char(m_current));
            m_current = 0;
            m_used = 0;
        }
    }
    QByteArray m_bytes;
    quint8 m_current = 0;
    int m_used = 0;
};

// The zlib stream of `count` zero bytes, made without holding them: one fixed-code block of a literal 0 and then
// copies of 258 bytes from one byte back, about 13 bits for each 258 bytes.
QByteArray zeroBytesDeflated(qint64 count)
{
    BitWriter writer;
    writer.bits(1, 1); // the last block
    writer.bits(1, 2); // fixed codes
    qint64 left = count;
    if (left > 0) {
        writer.code(0x30, 8); // literal 0
        --left;
    }
    for (; left >= 258; left -= 258) {
        writer.code(0xC5, 8); // length 258 (code 285)
        writer.code(0, 5);    // distance 1
    }
    for (; left > 0; --left)
        writer.code(0x30, 8);
    writer.code(0, 7); // end of block
    QByteArray stream("\x78\x01", 2);
    stream.append(writer.finish());
    // Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
    appendBig32(&stream, (quint32(count % 65521) << 16) | 1u);
    return stream;
}

void appendPngChunk(QByteArray *bytes, const char *type, const QByteArray &data)
{
    appendBig32(bytes, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    bytes->append(typed);
    appendBig32(bytes, pngCrc(typed));
}

} // namespace

QByteArray hostileGif(const QSize &screen, const QSize &firstFrame, int frames)
{
    QByteArray bytes("GIF89a");
    appendLittle16(&bytes, screen.width());
    appendLittle16(&bytes, screen.height());
    bytes.append("\x80\x00\x00", 3);           // a global table of two colours
    bytes.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    if (frames > 1)
        bytes.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    appendGifFrame(&bytes, firstFrame);
    for (int frame = 1; frame < frames; ++frame) {
        bytes.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8); // a tenth of a second each
        appendGifFrame(&bytes, QSize(1, 1));
    }
    bytes.append(';');
    return bytes;
}

QByteArray hostilePng(const QSize &size, bool interlaced)
{
    QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    appendBig32(&header, quint32(size.width()));
    appendBig32(&header, quint32(size.height()));
    header.append("\x08\x02\x00\x00", 4); // 8 bits, RGB, deflate, adaptive filters
    header.append(char(interlaced ? 1 : 0));
    appendPngChunk(&bytes, "IHDR", header);
    appendPngChunk(&bytes, "IDAT", QByteArray("\x78\x9C\x63\x00\x00\x00\x01\x00\x01", 9));
    appendPngChunk(&bytes, "IEND", QByteArray());
    return bytes;
}

QByteArray blackPng(const QSize &size, bool interlaced)
{
    QByteArray bytes("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    appendBig32(&header, quint32(size.width()));
    appendBig32(&header, quint32(size.height()));
    header.append("\x08\x00\x00\x00", 4); // 8 bits, grey, deflate, adaptive filters
    header.append(char(interlaced ? 1 : 0));
    appendPngChunk(&bytes, "IHDR", header);
    // Every row is its filter byte and its pixels, all 0; Adam7 sends seven smaller images one after the other.
    struct Pass { int x, y, dx, dy; };
    const QVector<Pass> passes = interlaced ? QVector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                            : QVector<Pass>{{0, 0, 1, 1}};
    qint64 raw = 0;
    for (const Pass &pass : passes) {
        const qint64 width = (size.width() - pass.x + pass.dx - 1) / pass.dx;
        const qint64 height = (size.height() - pass.y + pass.dy - 1) / pass.dy;
        if (width > 0 && height > 0)
            raw += (1 + width) * height;
    }
    appendPngChunk(&bytes, "IDAT", zeroBytesDeflated(raw));
    appendPngChunk(&bytes, "IEND", QByteArray());
    return bytes;
}

QByteArray hostileJpeg(const QSize &size, bool progressive)
{
    QByteArray bytes("\xFF\xD8", 2);
    // One quantisation table of ones.
    bytes.append("\xFF\xDB", 2);
    appendBig16(&bytes, 67);
    bytes.append(char(0));
    bytes.append(QByteArray(64, char(1)));
    bytes.append(progressive ? "\xFF\xC2" : "\xFF\xC0", 2);
    appendBig16(&bytes, 11);
    bytes.append(char(8));
    appendBig16(&bytes, size.height());
    appendBig16(&bytes, size.width());
    bytes.append("\x01\x01\x11\x00", 4); // one component, no subsampling, table 0
    // A scan header, so that a reader finds the frame complete, and the end at once.
    bytes.append("\xFF\xDA", 2);
    appendBig16(&bytes, 8);
    bytes.append("\x01\x01\x00", 3);
    bytes.append(progressive ? QByteArray("\x00\x00\x00", 3) : QByteArray("\x00\x3F\x00", 3));
    bytes.append("\xFF\xD9", 2);
    return bytes;
}

qint64 peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace KlzTest
