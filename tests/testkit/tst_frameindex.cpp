/*
 * Checks that a frame number drawn into the picture as light and dark cells can be read back from
 * decoded video. The tests decode fixture clips, hand the frames to the pattern readers and
 * compare the number found with the frame's position in the clip, also after scaling, format
 * changes and rotation. Where the pattern is damaged, absent or turned, the plain readers must
 * return -1 and not some wrong number.
 */
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/mediadecode.h"
#include "tests/testkit/testmain.h"

#include <QPainter>
#include <QTest>
#include <QTransform>

#include <cmath>

// The frame-index pattern of the generated clips, read back from frames that FFmpeg decodes from the real files.
class TestFrameIndex : public QObject
{
    Q_OBJECT

private slots:
    void everyFrameOfAClipCarriesItsIndex_data();
    void everyFrameOfAClipCarriesItsIndex();
    void indexSurvivesScalingAndBgraAndLumaAccess();
    void damagedOrMissingPatternReadsAsMinusOne();
    void rotatedClipIsFoundWithItsClockwiseTurn();
};

void TestFrameIndex::everyFrameOfAClipCarriesItsIndex_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("rate");
    QTest::newRow("h264 25 fps gop 25") << "clip_25fps_gop25.mp4" << 100 << 25.0;
    QTest::newRow("h264 30 fps long gop b-frames") << "clip_30fps_longgop.mp4" << 120 << 30.0;
    QTest::newRow("h264 all intra") << "clip_25fps_allintra.mp4" << 50 << 25.0;
    QTest::newRow("h264 60 fps") << "clip_60fps.mp4" << 120 << 60.0;
    // The decimal point matters: in integers 24000 / 1001 would be 23 and not 23.976.
    QTest::newRow("h264 23.976 fps") << "clip_23.976fps.mp4" << 72 << 24000.0 / 1001;
    QTest::newRow("h264 240 fps") << "clip_240fps.mp4" << 240 << 240.0;
    QTest::newRow("video only") << "video_only.mp4" << 25 << 25.0;
    QTest::newRow("vp9") << "clip_vp9.webm" << 50 << 25.0;
    QTest::newRow("mjpeg full range") << "clip_mjpeg_fullrange.avi" << 25 << 25.0;
    QTest::newRow("h264 10 bit") << "clip_10bit.mkv" << 25 << 25.0;
    QTest::newRow("raw uyvy422") << "clip_uyvy422.mov" << 10 << 25.0;
    QTest::newRow("png rgb24") << "clip_rgb24.mov" << 10 << 25.0;
    QTest::newRow("transport stream at 10 s") << "clip_start10s.ts" << 50 << 25.0;
}

void TestFrameIndex::everyFrameOfAClipCarriesItsIndex()
{
    QFETCH(QString, file);
    QFETCH(int, frames);
    QFETCH(double, rate);
    QString error;
    const QVector<KlzTest::DecodedVideoFrame> decoded = KlzTest::decodeVideoFrames(KlzTest::fixturePath(file), -1,
                                                                                   &error);
    QVERIFY2(!decoded.isEmpty(), qPrintable(error));
    QCOMPARE(decoded.size(), frames);
    // Taking times relative to the first frame lets the clip that starts at 10 s pass the same
    // check as the others. The tolerance is half a frame, 20 ms at 25 fps, so a frame shown one
    // place early or late fails.
    const double start = decoded.first().time;
    for (int i = 0; i < decoded.size(); ++i) {
        // Equality with the loop counter rules out lost, doubled and reordered frames at once,
        // which matters for the clip with B-frames.
        QCOMPARE(KlzTest::readFrameIndex(decoded[i].image), i);
        // Frame N is shown N / rate seconds after the first.
        QVERIFY2(std::abs(decoded[i].time - start - i / rate) < 0.5 / rate,
                 qPrintable(QStringLiteral("frame %1 at %2 s").arg(i).arg(decoded[i].time)));
    }
}

void TestFrameIndex::indexSurvivesScalingAndBgraAndLumaAccess()
{
    const auto decoded = KlzTest::decodeVideoFrames(KlzTest::fixturePath("clip_25fps_gop25.mp4"), 60);
    QCOMPARE(decoded.size(), 60);
    // 57 is 111001 in binary, so cells of both values take part in what follows.
    const QImage frame = decoded[57].image;

    // The last size has another aspect ratio than the first two, so the cells change shape as well
    // as size and cannot be located by one common scale factor.
    for (const QSize size : {QSize(320, 180), QSize(80, 45), QSize(200, 90)}) {
        const QImage scaled = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(KlzTest::readFrameIndex(scaled), 57);
    }

    // Format_ARGB32 is B, G, R, A in memory on little-endian machines: the engine's BGRA.
    const QImage bgra = frame.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(KlzTest::readFrameIndex(bgra.constBits(), bgra.width(), bgra.height(), int(bgra.bytesPerLine())), 57);

    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    // The stride is passed along with the width because QImage pads its lines to a multiple of
    // four bytes.
    QCOMPARE(KlzTest::readFrameIndexFromLuma(gray.constBits(), gray.width(), gray.height(),
                                             int(gray.bytesPerLine())),
             57);
}

void TestFrameIndex::damagedOrMissingPatternReadsAsMinusOne()
{
    const auto decoded = KlzTest::decodeVideoFrames(KlzTest::fixturePath("clip_25fps_gop25.mp4"), 6);
    QCOMPARE(decoded.size(), 6);
    QImage frame = decoded[5].image; // index 5: bits ...0101

    QImage plain(160, 90, QImage::Format_RGB32);
    plain.fill(Qt::gray);
    QCOMPARE(KlzTest::readFrameIndex(plain), -1);
    QCOMPARE(KlzTest::readFrameIndex(QImage()), -1);
    // The stride of 640 is 160 pixels of four bytes, so the null pointer is the only thing wrong
    // with this call.
    QCOMPARE(KlzTest::readFrameIndex(nullptr, 160, 90, 640), -1);

    // A bit cell painted over in both rows no longer differs from its inverse.
    QImage damaged = frame;
    // Column 17 starts at x = 136, and a height of 16 covers the bit and its inverse below it. The
    // painter is a temporary that finishes at the end of the statement, before the image is read;
    // the write detaches the copy, so the original frame stays whole for the checks below.
    QPainter(&damaged).fillRect(QRect(17 * 8, 0, 8, 16), Qt::white);
    QCOMPARE(KlzTest::readFrameIndex(damaged), -1);

    // Upside down, the reference cells are in the wrong places.
    QCOMPARE(KlzTest::readFrameIndex(frame.mirrored(false, true)), -1);
    QCOMPARE(KlzTest::readFrameIndex(frame.transformed(QTransform().rotate(180))), -1);
}

void TestFrameIndex::rotatedClipIsFoundWithItsClockwiseTurn()
{
    const QString path = KlzTest::fixturePath("clip_rotated90.mp4");
    QCOMPARE(KlzTest::videoDisplayRotation(path), 90);
    QCOMPARE(KlzTest::videoDisplayRotation(KlzTest::fixturePath("clip_25fps_gop25.mp4")), 0);

    const auto decoded = KlzTest::decodeVideoFrames(path, 31);
    QCOMPARE(decoded.size(), 31);
    // The file stores the picture upright; the display turns it clockwise.
    QCOMPARE(KlzTest::readFrameIndex(decoded[30].image), 30);
    // A positive angle turns clockwise because Qt's y axis points down. This does by hand what a
    // player does with the stored rotation, and 160 by 90 becomes 90 by 160.
    const QImage shown = decoded[30].image.transformed(QTransform().rotate(90));
    QCOMPARE(shown.size(), QSize(90, 160));
    QCOMPARE(KlzTest::readFrameIndex(shown), -1);
    // Starting from -1 makes the comparison with 90 prove that the reader set the value.
    int degrees = -1;
    QCOMPARE(KlzTest::readFrameIndexAnyRotation(shown, &degrees), 30);
    QCOMPARE(degrees, 90);
    QCOMPARE(KlzTest::readFrameIndexAnyRotation(decoded[30].image.transformed(QTransform().rotate(270)), &degrees), 30);
    QCOMPARE(degrees, 270);
}

KLZ_TEST_GUILESS_MAIN(TestFrameIndex)
#include "tst_frameindex.moc"
