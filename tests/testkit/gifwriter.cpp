/*
 * Encodes pictures of one size as an animated GIF built up in memory. writeGif gives each frame a
 * palette of its own, turns its pixels into one index byte each and hands them to lzwLiterals,
 * which packs them into 9-bit codes without really compressing. The output is opened only after
 * every frame has been encoded, so a rejected frame leaves whatever stands at the path untouched.
 */
#include "tests/testkit/gifwriter.h"

#include <QFile>
#include <QHash>
#include <QTest>

namespace KlzTest {
namespace {

// GIF stores its 16-bit numbers low byte first: 320 (0x0140) goes out as 0x40, 0x01. Higher bits
// are dropped, so value must lie in 0 to 65535.
void putWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// LZW stream of 9-bit literal codes only: a clear code before every 250 literals keeps the decoder's dictionary
// from growing past 9 bits, which is all a fixture needs (the files are tiny).
QByteArray lzwLiterals(const QByteArray &indices)
{
    constexpr int clearCode = 256, endCode = 257, codeBits = 9;
    QByteArray bytes;
    quint32 bitBuffer = 0;
    int bitCount = 0;
    auto emitCode = [&](int code) {
        // Codes fill the bytes from the low bit up: clear code 256 gives byte 0x00 and leaves a
        // single 1 bit waiting, then index 1 lands one place higher and gives byte 0x03, with two
        // zero bits left over.
        bitBuffer |= quint32(code) << bitCount;
        bitCount += codeBits;
        while (bitCount >= 8) {
            bytes.append(char(bitBuffer & 0xff));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < indices.size(); ++i) {
        // The first literal after a clear adds no dictionary entry and the other 249 add one each
        // from 258 on, so the last is 506, short of the 512 entries at which codes grow to 10
        // bits.
        if (i % 250 == 0)
            emitCode(clearCode);
        emitCode(quint8(indices[i]));
    }
    emitCode(endCode);
    if (bitCount > 0)
        bytes.append(char(bitBuffer & 0xff));

    QByteArray blocks;
    blocks.append(char(8)); // minimum code size
    // A sub-block's length is a single byte, hence pieces of at most 255; the zero length after
    // the loop ends the data.
    for (int at = 0; at < bytes.size(); at += 255) {
        const QByteArray chunk = bytes.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append(char(0));
    return blocks;
}

} // namespace

bool writeGif(const QString &path, const QVector<GifFrame> &frames)
{
    if (frames.isEmpty() || frames.first().image.isNull()) {
        QWARN("writeGif: no frames");
        return false;
    }
    const QSize size = frames.first().image.size();
    QByteArray out("GIF89a");
    putWord(out, size.width());
    putWord(out, size.height());
    out.append(char(0x00)); // no global colour table
    out.append(char(0));    // background colour index
    out.append(char(0));    // pixel aspect ratio
    // Loop forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    putWord(out, 0);
    out.append(char(0));

    for (const GifFrame &frame : frames) {
        const QImage image = frame.image.convertToFormat(QImage::Format_ARGB32);
        if (image.size() != size) {
            QWARN("writeGif: frames differ in size");
            return false;
        }
        // Index 0 is the transparent colour.
        QVector<QRgb> palette{0};
        QHash<QRgb, int> indexOf;
        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(row[x]) < 128) {
                    indices.append(char(0));
                    continue;
                }
                // Alpha from 128 up counts as opaque, so pixels that differ only in it share one
                // palette entry.
                const QRgb colour = row[x] | 0xff000000u;
                auto it = indexOf.find(colour);
                if (it == indexOf.end()) {
                    if (palette.size() == 256) {
                        QWARN("writeGif: more than 255 colours in a frame");
                        return false;
                    }
                    it = indexOf.insert(colour, palette.size());
                    palette.append(colour);
                }
                indices.append(char(it.value()));
            }
        }
        // The image descriptor promises 256 entries, so the unused ones are filled up.
        palette.resize(256);

        // Graphic control: disposal "restore to background" so no frame shows through the next, transparency on.
        out.append("\x21\xf9\x04", 3);
        out.append(char((2 << 2) | 0x01));
        putWord(out, frame.delayCentiseconds);
        out.append(char(0));
        out.append(char(0));
        // Image descriptor with a local colour table of 256 entries.
        out.append(char(0x2c));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, size.width());
        putWord(out, size.height());
        out.append(char(0x80 | 7));
        for (QRgb colour : palette) {
            out.append(char(qRed(colour)));
            out.append(char(qGreen(colour)));
            out.append(char(qBlue(colour)));
        }
        out.append(lzwLiterals(indices));
    }
    out.append(char(0x3b));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        QWARN(qPrintable(QStringLiteral("writeGif: cannot write %1").arg(path)));
        return false;
    }
    return true;
}

} // namespace KlzTest
