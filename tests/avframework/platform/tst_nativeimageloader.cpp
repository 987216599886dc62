// The platform's picture loader on generated files: fitted down (never up) to the bound, turned upright by the
// orientation metadata, wide-gamut colour converted, premultiplied BGRA memory, and the kinds of failure; and the
// bounded read of outside pictures under it, on tiny files whose headers declare huge pictures: refused before a
// pixel is decoded, with the process's memory unchanged, while real pictures of every kind stay readable.
#include "avframework/platform/boundedpicture.h"
#include "avframework/platform/nativeimageloader.h"
#include "tests/testkit/gifwriter.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/testmain.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

// Generates pictures, loads them through the platform's loader and the bounded reader beneath it,
// and compares sizes, colours, memory layout and status values. Ordinary pictures go through save,
// which encodes an image, and prepared bytes through write; both place the file in the shared
// temporary directory and return its path. Size limits are tried at two levels: the check that
// reads headers, then the reading calls that must agree with it. Status variables mostly start at
// a value other than the expected one, so a call that forgets to set them is noticed.
class TestNativeImageLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictureIsFittedDownNeverUp_data();
    void pictureIsFittedDownNeverUp();
    void orientationMetadataTurnsThePictureUpright();
    void wideGamutIsConvertedAndSRgbKept();
    void bitmapMemoryIsPremultipliedBgra();
    void failuresAreToldApart();
    void pixelsAreFittedWithinABound();
    void headersPastTheBoundsAreRefusedBeforeDecoding_data();
    void headersPastTheBoundsAreRefusedBeforeDecoding();
    void realPicturesWithinTheBoundsAreRead_data();
    void realPicturesWithinTheBoundsAreRead();

private:
    // The transform is stored as orientation metadata; by default there is none.
    QString save(const QString &name, const QImage &image, QImageIOHandler::Transformations transform = {});
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestNativeImageLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns an empty path when the file cannot be opened or not all bytes were taken, so a test
// stops at its isEmpty check and does not go on with a short fixture.
QString TestNativeImageLoader::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// QImageWriter picks the format from the name's suffix. An image it cannot encode gives an empty
// path, which the tests check for where a failure would be hard to tell from a loader's fault.
QString TestNativeImageLoader::save(const QString &name, const QImage &image,
                                    QImageIOHandler::Transformations transform)
{
    const QString path = m_dir.filePath(name);
    QImageWriter writer(path);
    // Must be set before write. For a JPEG it goes into the file as a tag and the pixels stay as
    // they are, which is what leaves the loader something to turn.
    writer.setTransformation(transform);
    if (!writer.write(image))
        return QString();
    return path;
}

void TestNativeImageLoader::pictureIsFittedDownNeverUp_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<int>("scaling");
    QTest::addColumn<QSize>("expected");
    // Passed as int because a QtTest column needs a type known to Qt's meta-type system, which int
    // is without a declaration.
    const int decode = int(NativeImageScaling::DecodeScaled), after = int(NativeImageScaling::ScaleAfterReading);
    // The smaller ratio decides: 1920 / 4000 = 0.48 against 1920 / 3000 = 0.64, so the height
    // becomes 3000 x 0.48 = 1440.
    QTest::newRow("4000 x 3000 in a 1920 square") << QSize(4000, 3000) << QSize(1920, 1920) << decode
                                                  << QSize(1920, 1440);
    QTest::newRow("the same, scaled after reading") << QSize(4000, 3000) << QSize(1920, 1920) << after
                                                    << QSize(1920, 1440);
    // Here the height decides: 100 / 600 is smaller than 200 / 300, and 300 / 6 gives a width of
    // 50.
    QTest::newRow("tall into a wide bound") << QSize(300, 600) << QSize(200, 100) << decode << QSize(50, 100);
    QTest::newRow("small pictures stay") << QSize(64, 48) << QSize(1920, 1920) << decode << QSize(64, 48);
    // A bound of zero means no bound, not an empty picture.
    QTest::newRow("no bound") << QSize(640, 480) << QSize(0, 0) << decode << QSize(640, 480);
}

void TestNativeImageLoader::pictureIsFittedDownNeverUp()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, bound);
    QFETCH(int, scaling);
    QFETCH(QSize, expected);
    QImage image(picture, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QString path = save(QStringLiteral("fit.jpg"), image);
    QVERIFY(!path.isEmpty());
    // Starts as a failure, so NativeImageLoaded can come from the call alone.
    NativeImageStatus status = NativeImageUnreadable;
    const QImage loaded = nativeLoadImage(path, bound.width(), bound.height(), NativeImageScaling(scaling), &status);
    QCOMPARE(status, NativeImageLoaded);
    QCOMPARE(loaded.size(), expected);
}

void TestNativeImageLoader::orientationMetadataTurnsThePictureUpright()
{
    // Stored 40 x 20 with the left half red and a "turn clockwise" tag: upright it is 20 x 40, red on top. The
    // bound applies to the upright picture.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    }
    // A quarter turn clockwise brings the left edge to the top, which is why the red half is
    // expected above the blue one.
    const QString path = save(QStringLiteral("turned.jpg"), image, QImageIOHandler::TransformationRotate90);
    QVERIFY(!path.isEmpty());
    NativeImageStatus status;
    const QImage upright = nativeLoadImage(path, 100, 100, NativeImageScaling::DecodeScaled, &status);
    QCOMPARE(upright.size(), QSize(20, 40));
    // Row 8 lies in the upper half and row 32 in the lower. JPEG is lossy, so the colours are held
    // to ranges and not to exact values.
    QVERIFY(qRed(upright.pixel(10, 8)) > 200 && qBlue(upright.pixel(10, 8)) < 60);
    QVERIFY(qBlue(upright.pixel(10, 32)) > 200 && qRed(upright.pixel(10, 32)) < 60);
    // The upright 20 x 40 is halved to 10 x 20. Had the bound been applied to the stored 40 x 20,
    // the width would have cut it to 10 x 5, and the result would be 5 x 10.
    const QImage bounded = nativeLoadImage(path, 10, 20, NativeImageScaling::DecodeScaled, &status);
    QCOMPARE(bounded.size(), QSize(10, 20));
}

void TestNativeImageLoader::wideGamutIsConvertedAndSRgbKept()
{
    QImage p3(8, 8, QImage::Format_RGB32);
    p3.fill(qRgb(255, 0, 0));
    p3.setColorSpace(QColorSpace::DisplayP3);
    QImage srgb = p3;
    // setColorSpace changes the label and not the pixels: both files hold the same numbers and
    // differ in what these mean.
    srgb.setColorSpace(QColorSpace::SRgb);
    const QString p3Path = save(QStringLiteral("p3.png"), p3);
    const QString srgbPath = save(QStringLiteral("srgb.png"), srgb);
    NativeImageStatus status;
    const QImage fromP3 = nativeLoadImage(p3Path, 0, 0, NativeImageScaling::DecodeScaled, &status);
    const QImage fromSRgb = nativeLoadImage(srgbPath, 0, 0, NativeImageScaling::DecodeScaled, &status);
    QCOMPARE(fromP3.colorSpace(), QColorSpace(QColorSpace::SRgb));
    // P3 red lies outside sRGB: converted, its green and blue go negative and clip, red saturates.
    QCOMPARE(qRed(fromP3.pixel(4, 4)), 255);
    // The picture already in sRGB has to keep its exact value; a needless conversion could round
    // it.
    QCOMPARE(fromSRgb.pixel(4, 4), qRgb(255, 0, 0));
    QCOMPARE(fromSRgb.colorSpace(), QColorSpace(QColorSpace::SRgb));
    // Display P3's mid grey is sRGB's too (same white, same transfer): a conversion is visible on colour only.
    QImage p3Green(8, 8, QImage::Format_RGB32);
    // Full red reads 255 with or without a conversion, so a partial green has to show that one
    // took place. 160 leaves room to rise, as the same green needs a larger number in the narrower
    // sRGB.
    p3Green.fill(qRgb(0, 160, 0));
    p3Green.setColorSpace(QColorSpace::DisplayP3);
    const QImage converted = nativeLoadImage(save(QStringLiteral("p3green.png"), p3Green), 0, 0,
                                             NativeImageScaling::DecodeScaled, &status);
    QVERIFY2(qGreen(converted.pixel(1, 1)) > 160, qPrintable(QString::number(converted.pixel(1, 1), 16)));
}

void TestNativeImageLoader::bitmapMemoryIsPremultipliedBgra()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 128));
    const QString path = save(QStringLiteral("alpha.png"), image);
    int width = 0, height = 0;
    // The bound of 10 x 10 is larger than the picture, so the size stays 2 x 1. The UTF-8 bytes
    // are a temporary that lives until this call has returned.
    uint8_t *pixels = nativeLoadImageBitmap(path.toUtf8().constData(), 10, 10, &width, &height);
    QVERIFY(pixels);
    QCOMPARE(width, 2);
    QCOMPARE(height, 1);
    // The length is given because the bytes begin with zeros, at which a plain C string would end.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(pixels), 4), QByteArray("\x00\x00\xff\xff", 4));
    QCOMPARE(int(pixels[4]), 128); // blue, premultiplied: 255 * 128 / 255
    QCOMPARE(int(pixels[6]), 0);
    QCOMPARE(int(pixels[7]), 128);
    std::free(pixels);
}

void TestNativeImageLoader::failuresAreToldApart()
{
    // Starts as success, so the failure below must have been written by the call.
    NativeImageStatus status = NativeImageLoaded;
    QVERIFY(nativeLoadImage(m_dir.filePath(QStringLiteral("missing.png")), 0, 0, NativeImageScaling::DecodeScaled,
                            &status).isNull());
    QCOMPARE(status, NativeImageUnreadable);

    // A PNG cut after its header: recognised, but no picture comes out.
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    const QString whole = save(QStringLiteral("whole.png"), image);
    QFile file(whole);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PNG signature takes 8 bytes and the header chunk 25, together 33. Reading 40 keeps both
    // whole and breaks off inside the next chunk, before any pixel data.
    const QByteArray header = file.read(40);
    file.close();
    const QString cutPath = m_dir.filePath(QStringLiteral("cut.png"));
    QFile cut(cutPath);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(header);
    cut.close();
    QVERIFY(nativeLoadImage(cutPath, 0, 0, NativeImageScaling::DecodeScaled, &status).isNull());
    // Another status than for the missing file above: this one was recognised and failed while
    // being read.
    QCOMPARE(status, NativeImageReadFailed);
    // A failed load must leave the caller's width untouched, and a null height pointer must be
    // accepted.
    int width = -1;
    QVERIFY(!nativeLoadImageBitmap(cutPath.toUtf8().constData(), 0, 0, &width, nullptr));
    QCOMPARE(width, -1);
}

void TestNativeImageLoader::pixelsAreFittedWithinABound()
{
    QImage wide(80, 40, QImage::Format_ARGB32_Premultiplied);
    wide.fill(qRgb(200, 40, 10));
    uint8_t *pixels = nativeCopyImagePixels(wide);
    int width = 0, height = 0;
    // Inside the bound: the same memory.
    QCOMPARE(nativeFitPixelsWithin(pixels, 80, 40, 80, 40, &width, &height), pixels);
    QCOMPARE(QSize(width, height), QSize(80, 40));
    // Larger: a new picture of the aspect, the old memory taken over.
    uint8_t *fitted = nativeFitPixelsWithin(pixels, 80, 40, 20, 20, &width, &height);
    QVERIFY(fitted);
    QCOMPARE(QSize(width, height), QSize(20, 10));
    // This QImage uses the fitted memory without copying it, so the memory may be freed only after
    // the last pixel is read. Its rows are packed, width x 4 bytes each.
    const QImage result(fitted, width, height, width * 4, QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(result.pixel(10, 5), qRgb(200, 40, 10));
    std::free(fitted);
}

void TestNativeImageLoader::headersPastTheBoundsAreRefusedBeforeDecoding_data()
{
    using KlzTest::hostileGif;
    using KlzTest::hostileJpeg;
    using KlzTest::hostilePng;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("extent");
    QTest::addColumn<int>("fitted"); // BoundedPicture_Check read fitted to a bound
    QTest::addColumn<int>("whole");  // and decoded whole
    // Each row ends with two expected answers, first for a decode fitted to a bound, then for a
    // whole one. A header can pass the first and fail the second.
    const int readable = BoundedPictureReadable, tooLarge = BoundedPictureTooLarge;
    // Qt's reader reports the first frame's size (1 x 1) of the first two, and allocates the screen.
    QTest::newRow("GIF, screen 16000 x 16000") << hostileGif({16000, 16000}, {1, 1}) << QSize(16000, 16000)
                                               << tooLarge << tooLarge;
    // 65535 is the largest side a GIF can declare; at 4 bytes a pixel this screen would take about
    // 17 GB.
    QTest::newRow("GIF, screen 65535 x 65535") << hostileGif({65535, 65535}, {1, 1}) << QSize(65535, 65535)
                                               << tooLarge << tooLarge;
    // With a screen of zero the extent has to come from the frame, or the picture would look empty
    // and small.
    QTest::newRow("GIF, no screen, a frame of 16000 x 16000") << hostileGif({0, 0}, {16000, 16000})
                                                              << QSize(16000, 16000) << tooLarge << tooLarge;
    // The frame is larger than its screen in both directions, so the extent reported is the
    // frame's and not the declared 10 x 10.
    QTest::newRow("GIF, a small screen, a frame reaching far") << hostileGif({10, 10}, {12000, 9000})
                                                               << QSize(12000, 9000) << tooLarge << tooLarge;
    // Every frame of an animation is decoded whole, several held: far less passes.
    QTest::newRow("animated GIF of 5000 x 5000") << hostileGif({5000, 5000}, {5000, 5000}, 3) << QSize(5000, 5000)
                                                 << tooLarge << tooLarge;
    // Decoded at the bound row by row, but past any camera.
    QTest::newRow("PNG of 16000 x 16000") << hostilePng({16000, 16000}, false) << QSize(16000, 16000) << tooLarge
                                          << tooLarge;
    // Interlaced rows come whole.
    QTest::newRow("interlaced PNG of 10000 x 10000") << hostilePng({10000, 10000}, true) << QSize(10000, 10000)
                                                     << tooLarge << tooLarge;
    // A progressive JPEG keeps every coefficient until its last scan; a baseline one fits at the bound, not whole.
    QTest::newRow("progressive JPEG of 12000 x 12000") << hostileJpeg({12000, 12000}, true) << QSize(12000, 12000)
                                                       << tooLarge << tooLarge;
    // The one row where the two answers differ. A baseline JPEG can be reduced while it is
    // decoded, but whole it would take 12000 x 12000 x 4 = 576,000,000 bytes.
    QTest::newRow("baseline JPEG of 12000 x 12000") << hostileJpeg({12000, 12000}, false) << QSize(12000, 12000)
                                                    << readable << tooLarge;
    // The same kind of file at 3.6 thousand million pixels: being reducible does not lift the
    // limit altogether.
    QTest::newRow("baseline JPEG of 60000 x 60000") << hostileJpeg({60000, 60000}, false) << QSize(60000, 60000)
                                                    << tooLarge << tooLarge;
}

void TestNativeImageLoader::headersPastTheBoundsAreRefusedBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, extent);
    QFETCH(int, fitted);
    QFETCH(int, whole);
    // Keeps the fixtures tiny, so growth in memory measured below cannot come from the file's own
    // bytes.
    QVERIFY2(bytes.size() < 200, "a fixture of a few bytes");
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    // The name has no suffix, so the format has to be found from the content.
    const QString path = write(QStringLiteral("hostile"), bytes);
    QVERIFY(!path.isEmpty());

    BoundedPictureHeader header;
    QCOMPARE(int(BoundedPicture_Check(path, BoundedPictureDecode::FittedToBound, &header)), fitted);
    // The extent is filled in for refused pictures too.
    QCOMPARE(header.extent, extent);
    // On a device the picture begins where the device stands, and the device stays there.
    QByteArray placed = "xyz" + bytes;
    // QBuffer works on the byte array it is pointed to, so placed has to outlive it and stay
    // unchanged while it is open.
    QBuffer buffer(&placed);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(3));
    QCOMPARE(int(BoundedPicture_Check(&buffer, BoundedPictureDecode::Whole)), whole);
    // The check reads ahead in the header and must come back to 3, or a decoder given the same
    // device afterwards would start in the middle of the picture.
    QCOMPARE(buffer.pos(), 3);

    // The loader at a bound, and read whole: what is refused never reaches a decoder.
    NativeImageStatus status = NativeImageLoaded;
    const QImage atBound = nativeLoadImage(path, 1920, 1920, NativeImageScaling::DecodeScaled, &status);
    // When the header passes at the bound, the outcome of the decode is left open: the row states
    // nothing about it.
    if (fitted == BoundedPictureTooLarge) {
        QVERIFY(atBound.isNull());
        QCOMPARE(status, NativeImageTooLarge);
    }
    // Without a bound the whole-decode limit applies, and that column says too large in each row,
    // so no exception is needed here.
    QVERIFY(nativeLoadImage(path, 0, 0, NativeImageScaling::DecodeScaled, &status).isNull());
    QCOMPARE(status, NativeImageTooLarge);
    // A row that is readable at a bound is exempt from this check; the others must give no image
    // in this mode either.
    QVERIFY(nativeLoadImage(path, 1920, 1920, NativeImageScaling::ScaleAfterReading, &status).isNull()
            || fitted == BoundedPictureReadable);
    BoundedPictureStatus read = BoundedPictureReadable;
    // An invalid QSize asks for no fitting, so the bytes in memory meet the limit for whole
    // decodes, as the file did above.
    QVERIFY(BoundedPicture_ReadData(bytes, QSize(), Qt::KeepAspectRatio, &read).isNull());
    QCOMPARE(read, BoundedPictureTooLarge);
    // This fits by filling the 128 x 128 square instead of staying inside it; the same header
    // limits have to hold for that as well.
    QVERIFY(BoundedPicture_Read(path, QSize(128, 128), Qt::KeepAspectRatioByExpanding, false, &read).isNull()
            || fitted == BoundedPictureReadable);
    // Believing any of these headers takes hundreds of megabytes at least.
    QVERIFY2(KlzTest::peakResidentMegabytes() - peakBefore < 64, qPrintable(QString::number(KlzTest::peakResidentMegabytes() - peakBefore)));
}

void TestNativeImageLoader::realPicturesWithinTheBoundsAreRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("atBound"); // read fitted into 256 x 256
    QTest::newRow("a camera's JPEG") << "photo.jpg" << QSize(4000, 3000) << 1 << QSize(256, 192);
    // 4000 x 256 / 6000 is 170.67 and 170 is expected: the fraction is dropped, not rounded up.
    QTest::newRow("a large PNG") << "scan.png" << QSize(6000, 4000) << 1 << QSize(256, 170);
    // Writing this file takes Qt's WebP image plugin. Without it save returns an empty path and
    // the row fails at the isEmpty check.
    QTest::newRow("a WebP") << "web.webp" << QSize(1200, 1200) << 1 << QSize(256, 256);
    QTest::newRow("an animated GIF") << "loop.gif" << QSize(480, 270) << 3 << QSize(256, 144);
    // Already inside 256 x 256, so it must not be enlarged.
    QTest::newRow("a small picture stays") << "icon.png" << QSize(64, 48) << 1 << QSize(64, 48);
}

void TestNativeImageLoader::realPicturesWithinTheBoundsAreRead()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(QSize, atBound);
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 200));
    QString path;
    // QImageWriter is used for single pictures; several frames go through the GIF writer, 10
    // hundredths of a second each.
    if (frames > 1) {
        QVector<KlzTest::GifFrame> loop;
        for (int frame = 0; frame < frames; ++frame)
            loop.append({image, 10});
        path = m_dir.filePath(name);
        QVERIFY(KlzTest::writeGif(path, loop));
    } else {
        path = save(name, image);
    }
    QVERIFY(!path.isEmpty());
    BoundedPictureHeader header;
    QCOMPARE(BoundedPicture_Check(path, BoundedPictureDecode::FittedToBound, &header), BoundedPictureReadable);
    QCOMPARE(header.extent, size);
    // An animation is told from the header check alone, before any frame is decoded.
    QCOMPARE(header.animated, frames > 1);
    BoundedPictureStatus status = BoundedPictureUnreadable;
    const QImage fitted = BoundedPicture_Read(path, QSize(256, 256), Qt::KeepAspectRatio, false, &status);
    QCOMPARE(status, BoundedPictureReadable);
    QCOMPARE(fitted.size(), atBound);
    // The mask keeps the upper four bits of each colour channel and drops alpha, which forgives
    // the small errors of lossy formats: 40, 90, 200 become 0x20, 0x50, 0xC0, and a red of 43
    // would still match. The centre pixel keeps clear of edge effects from scaling.
    QCOMPARE(fitted.pixel(fitted.width() / 2, fitted.height() / 2) & 0xF0F0F0, qRgb(40, 90, 200) & 0xF0F0F0);
}

KLZ_TEST_GUILESS_MAIN(TestNativeImageLoader)
#include "tst_nativeimageloader.moc"
