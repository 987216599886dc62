/*
 * Measures a picture from its header, decides whether its extent may be decoded, and decodes it
 * scaled to a bound. Both the checks and the reads go through readHeader, which walks GIF blocks
 * by hand and leaves other formats to QImageReader, and then through verdict, which compares the
 * extent with the limit for the decoding way. A read works out its target size before choosing
 * between a scaled and a whole decode, because that choice sets the limit. Large whole decodes
 * share one mutex.
 */
#include "avframework/platform/boundedpicture.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QMutex>


namespace {

// Whole decodes above this take turns; below it a few at once stay small.
constexpr qint64 kTurnTakingPixels = 16 * 1024 * 1024;

// The function-local static is built on first use, and the language makes that safe when several
// threads arrive at once.
QMutex &largeDecodeTurn()
{
    static QMutex turn;
    return turn;
}

qint64 pixelsOf(const QSize &size)
{
    // Multiplied in 64 bits, since a GIF screen of 65535 x 65535 is 4,294,836,225 pixels and
    // overflows int. An invalid size counts as 0.
    return size.isValid() ? qint64(size.width()) * qint64(size.height()) : 0;
}

// Restores a device's position however the reading ends.
class PositionKeeper
{
public:
    explicit PositionKeeper(QIODevice *device) : m_device(device), m_position(device->pos()) {}
    // The device must outlive the keeper, which seeks it on destruction.
    ~PositionKeeper() { m_device->seek(m_position); }

private:
    QIODevice *m_device;
    qint64 m_position;
};

// Walks a GIF's blocks without decoding: the logical screen, the first frame's reach, and whether a second frame
// follows. A file cut short keeps what was found up to the cut.
class GifBlocks
{
public:
    explicit GifBlocks(QIODevice *device) : m_device(device) {}

    // Returns false, with the header untouched, when the signature is not a GIF's. The bytes read
    // by then stay consumed, so the caller must seek back before trying another format.
    bool read(BoundedPictureHeader *header)
    {
        // Six bytes of signature and seven of logical screen descriptor; the 16-bit sizes are
        // stored low byte first.
        QByteArray head = m_device->read(13);
        if (head.size() < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
            return false;
        const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
        const int screenWidth = bytes[6] | (bytes[7] << 8);
        const int screenHeight = bytes[8] | (bytes[9] << 8);
        header->format = "gif";
        header->extent = QSize(screenWidth, screenHeight);
        // The top bit announces a global colour table, and the low three bits give its size: a
        // value of 7 means 2 << 7 = 256 entries of 3 bytes, 768 in all.
        if (bytes[10] & 0x80)
            skip(3 * (2 << (bytes[10] & 0x07)));
        int frames = 0;
        uchar introducer = 0;
        // Two frames settle whether the picture is animated, so the walk stops there however long
        // the file is.
        while (frames < 2 && byte(&introducer)) {
            // An extension: one label byte, then data sub-blocks.
            if (introducer == 0x21) {
                uchar label = 0;
                if (!byte(&label) || !skipSubBlocks())
                    break;
            } else if (introducer == 0x2C) {
                const QByteArray descriptor = m_device->read(9);
                if (descriptor.size() < 9)
                    break;
                const auto *d = reinterpret_cast<const uchar *>(descriptor.constData());
                if (frames == 0) {
                    // The reach is the frame's offset plus its size: on a screen 10 wide, a frame
                    // 20 wide at x = 5 extends the width to 25.
                    const int reachX = (d[0] | (d[1] << 8)) + (d[4] | (d[5] << 8));
                    const int reachY = (d[2] | (d[3] << 8)) + (d[6] | (d[7] << 8));
                    header->extent = header->extent.expandedTo(QSize(reachX, reachY));
                }
                ++frames;
                if (d[8] & 0x80)
                    skip(3 * (2 << (d[8] & 0x07)));
                // The image data begins with the LZW code size, which is read only to get past it
                // to the sub-blocks.
                uchar codeSize = 0;
                if (!byte(&codeSize) || !skipSubBlocks())
                    break;
            } else {
                break; // the trailer, or bytes that are no block
            }
        }
        header->animated = frames > 1;
        return true;
    }

private:
    bool byte(uchar *value) { return m_device->getChar(reinterpret_cast<char *>(value)); }

    bool skip(qint64 count)
    {
        // Seeking past the end of a file can succeed, so atEnd is what reveals a cut. A skip that
        // lands exactly on the end also fails, which suits GIF, where another byte has to follow.
        if (!m_device->isSequential())
            return m_device->seek(m_device->pos() + count) && !m_device->atEnd();
        return m_device->read(count).size() == count;
    }

    // Each sub-block is a length byte followed by that many bytes; a length of 0 ends the chain.
    // False means the data ran out first.
    bool skipSubBlocks()
    {
        uchar length = 0;
        while (byte(&length)) {
            if (length == 0)
                return true;
            if (!skip(length))
                return false;
        }
        return false;
    }

    QIODevice *m_device;
};

// True when the JPEG's frame is progressive (its coefficients are kept whole until the last scan): the first
// start-of-frame marker tells.
bool isProgressiveJpeg(QIODevice *device)
{
    if (device->read(2) != QByteArray("\xFF\xD8", 2))
        return false;
    for (;;) {
        char markerByte = 0;
        if (!device->getChar(&markerByte) || uchar(markerByte) != 0xFF)
            return false;
        uchar marker = 0xFF;
        // A marker may be preceded by any number of 0xFF fill bytes.
        while (marker == 0xFF) {
            if (!device->getChar(&markerByte))
                return false;
            marker = uchar(markerByte);
        }
        // C0 to CF are start-of-frame markers except C4, C8 and CC. C0 and C1 are the sequential
        // Huffman kinds, so C2, for one, returns true.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker != 0xC0 && marker != 0xC1;
        const QByteArray length = device->read(2);
        if (length.size() < 2)
            return false;
        // The length counts its own two bytes: a segment of 16 has 14 left to skip, and a value
        // below 2 is malformed.
        const int segment = (uchar(length[0]) << 8) | uchar(length[1]);
        if (segment < 2 || !device->seek(device->pos() + segment - 2))
            return false;
    }
}

bool isInterlacedPng(QIODevice *device)
{
    // Eight bytes of signature, four of chunk length and the type at offset 12 put the 13 bytes of
    // IHDR data at 16 to 28; the last is the interlace method. Peeking leaves the position alone.
    const QByteArray head = device->peek(29);
    return head.size() == 29 && head.mid(12, 4) == "IHDR" && head.at(28) != 0;
}

// The header of the picture on the device, from its current position, which is kept.
void readHeader(QIODevice *device, BoundedPictureHeader *header)
{
    const PositionKeeper keeper(device);
    const qint64 start = device->pos();
    if (GifBlocks(device).read(header))
        return;
    // The GIF attempt has consumed bytes, and the reader must see the picture from its start.
    device->seek(start);
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    header->format = reader.format();
    if (header->format.isEmpty())
        return;
    header->extent = reader.size();
    header->animated = reader.supportsAnimation() && reader.imageCount() > 1;
    // The reader may have moved the device, and the JPEG scan reads from the current position.
    device->seek(start);
    if (header->format == "jpeg")
        header->decodesScaled = !isProgressiveJpeg(device);
    else if (header->format == "png")
        header->decodesScaled = !isInterlacedPng(device);
    else
        header->decodesScaled = header->format == "svg" || header->format == "svgz";
}

BoundedPictureStatus verdict(const BoundedPictureHeader &header, BoundedPictureDecode decode)
{
    if (header.format.isEmpty() || header.extent.isEmpty())
        return BoundedPictureUnreadable;
    // The limit itself is still allowed; only an extent above it is refused.
    return pixelsOf(header.extent) > BoundedPicture_PixelLimit(header, decode) ? BoundedPictureTooLarge
                                                                                : BoundedPictureReadable;
}

// The size a picture of `size` is brought to: inside the bound, or the smallest of its aspect covering it; never
// larger than it is, and the same without a bound.
QSize targetSize(const QSize &size, const QSize &bound, Qt::AspectRatioMode mode)
{
    if (bound.width() < 1 || bound.height() < 1 || size.isEmpty())
        return size;
    if (mode == Qt::KeepAspectRatioByExpanding) {
        // Computed in floats, as the photo library's thumbnails always were.
        const float aspect = float(size.width()) / float(size.height());
        const float boundAspect = float(bound.width()) / float(bound.height());
        // The side that would fall short sets the scale: 4000 x 3000 covering 200 x 200 has aspect
        // 1.33 against 1, so the height is 200 and the width 266.
        const QSize covering = aspect > boundAspect ? QSize(int(float(bound.height()) * aspect), bound.height())
                                                    : QSize(bound.width(), int(float(bound.width()) / aspect));
        // Both sides must shrink, or the picture stays as it is: 4000 x 150 would need 5333 x 200
        // to cover that bound, which is larger.
        return covering.width() < size.width() && covering.height() < size.height() ? covering.expandedTo(QSize(1, 1))
                                                                                    : size;
    }
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    // Integer scaling can bring a thin side to 0: 10000 x 10 inside 100 x 100 gives 100 x 0,
    // raised to 100 x 1.
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

qint64 BoundedPicture_PixelLimit(const BoundedPictureHeader &header, BoundedPictureDecode decode)
{
    // Animation is tested first, so it takes the lowest limit even where the format could decode
    // scaled.
    if (header.animated)
        return BoundedPicture_MaxAnimatedPixels;
    if (decode == BoundedPictureDecode::FittedToBound && header.decodesScaled)
        return BoundedPicture_MaxScaledPixels;
    return BoundedPicture_MaxWholePixels;
}

BoundedPictureStatus BoundedPicture_Check(QIODevice *device, BoundedPictureDecode decode,
                                          BoundedPictureHeader *header)
{
    BoundedPictureHeader found;
    // A null or unreadable device leaves the header empty, which verdict reports as unreadable.
    if (device && device->isReadable())
        readHeader(device, &found);
    if (header)
        *header = found;
    return verdict(found, decode);
}

BoundedPictureStatus BoundedPicture_Check(const QString &path, BoundedPictureDecode decode,
                                          BoundedPictureHeader *header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (header)
            *header = BoundedPictureHeader();
        return BoundedPictureUnreadable;
    }
    return BoundedPicture_Check(&file, decode, header);
}

namespace {

QImage readBounded(QIODevice *device, const QSize &bound, Qt::AspectRatioMode mode, bool scaleAfterReading,
                   BoundedPictureStatus *status, BoundedPictureHeader *header)
{
    BoundedPictureStatus dummy;
    BoundedPictureStatus &result = status ? *status : dummy;
    BoundedPictureHeader found;
    if (device->isReadable())
        readHeader(device, &found);
    if (header)
        *header = found;
    // Only an unreadable picture ends here. Too large for a whole decode is not final, as a scaled
    // decode has a higher limit.
    result = verdict(found, BoundedPictureDecode::Whole);
    if (result == BoundedPictureUnreadable)
        return QImage();

    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // The reader scales the stored picture and turns it upright afterwards: the target is worked out upright and
    // handed over in stored sides.
    const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize upright = quarterTurn ? found.extent.transposed() : found.extent;
    // Stored as 4000 x 3000 with a quarter turn, a picture is 3000 x 4000 upright; inside 300 x
    // 300 its target is 225 x 300, passed to the reader as 300 x 225.
    const QSize target = targetSize(upright, bound, mode);
    const qint64 pixels = pixelsOf(found.extent);
    // Scaling after reading is honoured only while the extent fits the whole-decode limit.
    const bool wholeThenScaled = scaleAfterReading && pixels <= BoundedPicture_MaxWholePixels;
    const bool scaledWhileDecoding = target != upright && found.decodesScaled && !wholeThenScaled;
    // Judged again for the way now chosen: a baseline JPEG of 100 million pixels passes when
    // scaled while decoding and is refused when read whole.
    result = verdict(found, scaledWhileDecoding ? BoundedPictureDecode::FittedToBound : BoundedPictureDecode::Whole);
    if (result == BoundedPictureTooLarge) {
        qDebug().noquote() << "Picture refused, too large:" << found.format << found.extent.width() << "x"
                           << found.extent.height();
        return QImage();
    }
    if (scaledWhileDecoding)
        reader.setScaledSize(quarterTurn ? target.transposed() : target);

    QImage image;
    {
        // A locker given a null mutex locks nothing, so small or scaled decodes run without
        // waiting. The scope ends the turn before the final scaling.
        QMutexLocker turn(!scaledWhileDecoding && pixels > kTurnTakingPixels ? &largeDecodeTurn() : nullptr);
        image = reader.read();
    }
    if (image.isNull()) {
        qDebug() << "Read image error: (" << reader.error() << ") " << reader.errorString();
        result = BoundedPictureUnreadable;
        return QImage();
    }
    // Formats that cannot decode scaled, and the scale-after-reading mode, are brought to the target here.
    const QSize fitted = targetSize(image.size(), bound, mode);
    // An image the decoder already brought to its target comes back from targetSize unchanged and
    // is not resampled.
    if (fitted != image.size())
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    result = BoundedPictureReadable;
    return image;
}

} // namespace

QImage BoundedPicture_Read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode, bool scaleAfterReading,
                           BoundedPictureStatus *status, BoundedPictureHeader *header)
{
    QFile file(path);
    // A failed open needs no branch: readBounded finds the device unreadable and reports that
    // status.
    file.open(QIODevice::ReadOnly);
    return readBounded(&file, bound, mode, scaleAfterReading, status, header);
}

QImage BoundedPicture_ReadData(const QByteArray &bytes, const QSize &bound, Qt::AspectRatioMode mode,
                               BoundedPictureStatus *status, BoundedPictureHeader *header)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readBounded(&buffer, bound, mode, false, status, header);
}
