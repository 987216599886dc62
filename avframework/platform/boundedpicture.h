#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Pictures from outside the program (the user's files and photo library, downloads, projects that came from
// elsewhere) are decoded only within bounds, whatever their headers say. A decoder allocates what a header declares,
// and headers lie: Qt's GIF reader allocates the logical screen while it reports the first frame's size, so a GIF
// of 85 bytes can take a gigabyte. Every decode of such a picture goes through BoundedPicture_Read, and whatever
// decodes one by other means (the QML engine's animated images, the engine's GIF source) asks BoundedPicture_Check
// first, on the file or on the whole bytes of a download.
//
// A picture's extent is the size its decoder allocates: for a GIF the larger of its logical screen and its first
// frame's reach (every later frame is clipped to that canvas by Qt's and FFmpeg's decoders), for every other format
// the size in its header. The bound depends on how the picture is decoded:
//
//   decoded at the size wanted, row by row    baseline JPEG, PNG that is not interlaced, SVG,      up to 250 MP
//                                             read fitted to a bound                               (past any camera)
//   decoded whole                             every other picture, and any picture read whole       up to 64 MP
//                                             (no bound, or scaled only after reading)              (256 MB)
//   animated                                  a GIF of more than one frame, any animated format;   up to 16 MP
//                                             each frame whole, several held while it plays
//
// Past its bound a picture is refused before a pixel is decoded (BoundedPictureTooLarge). Whole decodes of more than
// 16 MP take turns across the process, so that many pictures decoded at once cannot add up.
//
// Threads: any. The only shared state is the turn of the large whole decodes (a process-wide lock, held only while
// BoundedPicture_Read decodes).

enum BoundedPictureStatus {
    BoundedPictureReadable = 0,
    BoundedPictureTooLarge = 1,   // its extent is past the bound of the way it would be decoded
    BoundedPictureUnreadable = 2, // no decoder takes the content, it has no size, or decoding failed
};

// How the caller's decoder will take the picture.
enum class BoundedPictureDecode {
    FittedToBound, // read through BoundedPicture_Read with a bound: scaled while decoding where the format can
    Whole,         // every pixel of the extent decoded (the QML engine's images, QMovie, FFmpeg's GIF decoder)
};

struct BoundedPictureHeader {
    QByteArray format;          // the decoder's name ("gif", "png", "jpeg", ...); empty when none takes the content
    QSize extent;               // what its decoder allocates; invalid when the header gives no size
    bool animated = false;      // more than one frame, played as an animation
    bool decodesScaled = false; // its decoder reads at a smaller size row by row
};

inline constexpr qint64 BoundedPicture_MaxScaledPixels = 250'000'000;
inline constexpr qint64 BoundedPicture_MaxWholePixels = 64 * 1024 * 1024;
inline constexpr qint64 BoundedPicture_MaxAnimatedPixels = 16 * 1024 * 1024;

// The bound of a picture decoded the given way, in pixels.
qint64 BoundedPicture_PixelLimit(const BoundedPictureHeader &header, BoundedPictureDecode decode);

// Reads the header of the picture on `device` (open for reading and able to seek; the picture begins at the
// device's position, which is kept) or in the file at `path`, and says whether it may be decoded that way. Only headers and block structure are read, no pixel;
// `header` (may be null) receives what was found, also when the answer is not BoundedPictureReadable.
BoundedPictureStatus BoundedPicture_Check(QIODevice *device, BoundedPictureDecode decode,
                                          BoundedPictureHeader *header = nullptr);
BoundedPictureStatus BoundedPicture_Check(const QString &path, BoundedPictureDecode decode,
                                          BoundedPictureHeader *header = nullptr);

// The picture in the file at `path` (its format decided from the content), turned upright by its orientation
// metadata and scaled down, never up, to `bound`: inside it with Qt::KeepAspectRatio, covering it with
// Qt::KeepAspectRatioByExpanding; an empty bound reads it whole. With scaleAfterReading the picture is decoded whole
// and then smoothly scaled, as long as its extent allows a whole decode; past that it is scaled while decoding. The
// image comes in the decoder's own format. Null unless `status` (may be null) receives BoundedPictureReadable;
// `header` (may be null) receives the header.
QImage BoundedPicture_Read(const QString &path, const QSize &bound, Qt::AspectRatioMode mode, bool scaleAfterReading,
                           BoundedPictureStatus *status = nullptr, BoundedPictureHeader *header = nullptr);
// The same for a picture held in memory (a song's cover, a download), scaled while decoding where it can.
QImage BoundedPicture_ReadData(const QByteArray &bytes, const QSize &bound, Qt::AspectRatioMode mode,
                               BoundedPictureStatus *status = nullptr, BoundedPictureHeader *header = nullptr);
