// The GIF picture source on generated GIF files: which frame shows at which time, the frames' pixels in the
// engine's memory layout, the delays as the file stores them, and files that must give a still source (among them
// animations whose headers declare canvases past the bounds of outside pictures, refused without decoding).
#include "avframework/platform/gifimagesource.h"
#include "tests/testkit/gifwriter.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {

// Writes small GIF files into a temporary directory and asks the picture source which frame shows
// at a time, what its pixels are and whether the file animates at all. The three-frame animation
// written in initTestCase is shared by most tests, so its delays and colours are the numbers they
// expect; changing them means changing those tests too. Tests that need another file write their
// own. Frame pixels come back as memory the caller owns, which the tests give to std::free; that
// call also accepts the null of an absent frame.
QImage filled(const QSize &size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

// The tests share the directory and the animated file but no source: each opens its own, so the
// position reached in one test cannot affect the next.
class TestGifImageSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void frameIndexFollowsTheDelays_data();
    void frameIndexFollowsTheDelays();
    void delaysAreTheStoredOnes();
    void framesComeOutPremultipliedBgra();
    void framesDecodeInAnyOrder();
    void aZeroDelayIsTheShortestStep();
    void sourceIsStillForFilesThatDoNotAnimate_data();
    void sourceIsStillForFilesThatDoNotAnimate();
    void truncatedFilesNeverCrash();

private:
    // Gives the path of the written file, or an empty string when writing failed.
    QString write(const QString &name, const QVector<KlzTest::GifFrame> &frames);

    // Removes the directory and the files in it when the test object goes.
    QTemporaryDir m_dir;
    QString m_animated; // delays 0.12, 0.25, 0.13: red, green, blue
};

QString TestGifImageSource::write(const QString &name, const QVector<KlzTest::GifFrame> &frames)
{
    const QString path = m_dir.filePath(name);
    return KlzTest::writeGif(path, frames) ? path : QString();
}

void TestGifImageSource::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QSize size(3, 2);
    QImage first = filled(size, qRgb(255, 0, 0));
    // One transparent corner pixel, so the first frame can show how transparency comes out in
    // memory.
    first.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // Delays are given in hundredths of a second: 12 + 25 + 13 = 50, a loop of 0.5 s. The three
    // differ, so a delay taken from the wrong frame moves a boundary and shows up.
    m_animated = write(QStringLiteral("animated.gif"), {{first, 12},
                                                          {filled(size, qRgb(0, 255, 0)), 25},
                                                          {filled(size, qRgb(0, 0, 255)), 13}});
    QVERIFY(!m_animated.isEmpty());
}

void TestGifImageSource::frameIndexFollowsTheDelays_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("frame");
    // Frames cover [0, 0.12), [0.12, 0.37), [0.37, 0.5); the loop repeats.
    QTest::newRow("start") << 0.0 << 0;
    QTest::newRow("inside the first") << 0.1 << 0;
    // The intervals are closed at the start and open at the end: at 0.12 the first frame is over
    // and the second shows.
    QTest::newRow("exact boundary shows the later frame") << 0.12 << 1;
    QTest::newRow("inside the second") << 0.3 << 1;
    QTest::newRow("third") << 0.37 << 2;
    QTest::newRow("last moment") << 0.499 << 2;
    QTest::newRow("the loop restarts") << 0.5 << 0;
    // 1.12 less two loops of 0.5 is 0.12, the first boundary again, now reached through the wrap.
    QTest::newRow("second loop") << 1.12 << 1;
    // 200 whole loops and 0.3 s, which falls inside the second frame.
    QTest::newRow("many loops later") << 100.3 << 1;
    // The index -1 stands for no frame; a plain remainder of a negative time must not be turned
    // into an index.
    QTest::newRow("negative time has no frame") << -0.1 << -1;
}

void TestGifImageSource::frameIndexFollowsTheDelays()
{
    QFETCH(double, time);
    QFETCH(int, frame);
    GifImageSource source(m_animated);
    QVERIFY(source.animatable());
    QCOMPARE(source.frameIndexAtTime(time), frame);
    uint8_t *pixels = source.frameImageAtTime(float(time));
    // Index and image have to agree: there are pixels exactly when the index is not negative.
    QCOMPARE(pixels != nullptr, frame >= 0);
    std::free(pixels);
}

void TestGifImageSource::delaysAreTheStoredOnes()
{
    GifImageSource source(m_animated);
    QCOMPARE(source.frameDelays().size(), 3);
    // QCOMPARE compares floats with a small relative tolerance, so the division by 100 need not
    // give the very same bits.
    QCOMPARE(source.frameDelays()[0], 0.12f);
    QCOMPARE(source.frameDelays()[1], 0.25f);
    QCOMPARE(source.frameDelays()[2], 0.13f);
    // The sum of three delays held as floats need not be exactly 0.5, hence the tolerance.
    QVERIFY(std::fabs(source.totalTime() - 0.5) < 1e-6);
}

void TestGifImageSource::framesComeOutPremultipliedBgra()
{
    GifImageSource source(m_animated);
    QSize size;
    uint8_t *pixels = source.frameImageAtTime(0.0f, &size);
    QVERIFY(pixels);
    QCOMPARE(size, QSize(3, 2));
    // Transparent pixel: four zero bytes; opaque red: blue, green, red, alpha = 0, 0, 255, 255.
    const uint8_t transparent[4] = {0, 0, 0, 0}, red[4] = {0, 0, 255, 255};
    QVERIFY(std::memcmp(pixels, transparent, 4) == 0);
    // Pixels 1 to 5 are the rest of the 3 x 2 picture. Pixel 3 opens the second row at byte 12, so
    // the loop also holds the rows to be packed without padding.
    for (int i = 1; i < 6; ++i)
        QVERIFY2(std::memcmp(pixels + 4 * i, red, 4) == 0, qPrintable(QString::number(i)));
    std::free(pixels);
}

void TestGifImageSource::framesDecodeInAnyOrder()
{
    // Forward, back to the start, and a jump: each answer is the frame of its time.
    GifImageSource source(m_animated);
    // The times ask for frames 1, 2, 0, 2, 1. From 0.4 to 0.05 the source has to go back, and from
    // 0.05 to 0.45 it passes over the green frame without showing it.
    const struct {
        float time;
        uint8_t blue, green, red;
    } steps[] = {{0.3f, 0, 255, 0}, {0.4f, 255, 0, 0}, {0.05f, 0, 0, 255}, {0.45f, 255, 0, 0}, {0.2f, 0, 255, 0}};
    for (const auto &step : steps) {
        uint8_t *pixels = source.frameImageAtTime(step.time);
        QVERIFY(pixels);
        // The last pixel, at byte 20. It is opaque in all three frames, unlike the corner pixel of
        // the first.
        const uint8_t *p = pixels + 4 * 5;
        QVERIFY2(p[0] == step.blue && p[1] == step.green && p[2] == step.red && p[3] == 255,
                 qPrintable(QStringLiteral("at %1: %2 %3 %4").arg(step.time).arg(p[0]).arg(p[1]).arg(p[2])));
        std::free(pixels);
    }
}

// A stored delay of 0 counts as 0.01 s, so the frames cover [0, 0.10), [0.10, 0.11) and [0.11,
// 0.21). Taken as zero, the middle frame would have an empty interval and no time could show it.
void TestGifImageSource::aZeroDelayIsTheShortestStep()
{
    const QString path = write(QStringLiteral("zero.gif"), {{filled(QSize(2, 2), qRgb(255, 0, 0)), 10},
                                                             {filled(QSize(2, 2), qRgb(0, 255, 0)), 0},
                                                             {filled(QSize(2, 2), qRgb(0, 0, 255)), 10}});
    GifImageSource source(path);
    QVERIFY(source.animatable());
    QCOMPARE(source.frameDelays()[1], 0.01f);
    // 0.105 lies in the hundredth of a second given to the middle frame; 0.111 below is just past
    // it.
    QCOMPARE(source.frameIndexAtTime(0.105), 1);
    QCOMPARE(source.frameIndexAtTime(0.111), 2);
}

// QtTest runs this before the test function of the same name, so the files exist by the time their
// paths are opened.
void TestGifImageSource::sourceIsStillForFilesThatDoNotAnimate_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("one frame") << write(QStringLiteral("one.gif"), {{filled(QSize(2, 2), qRgb(1, 2, 3)), 10}});
    const QString png = m_dir.filePath(QStringLiteral("picture.png"));
    filled(QSize(4, 4), qRgb(9, 9, 9)).save(png);
    QTest::newRow("png") << png;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.gif"));
    QTest::newRow("directory") << m_dir.path();
    // FFmpeg knows "concat:" as a protocol that joins the files named after it. Opened that way,
    // the path would lead to a real animation, so a still source shows that it was not.
    QTest::newRow("protocol") << QStringLiteral("concat:%1|%1").arg(m_animated);
    const QString garbage = m_dir.filePath(QStringLiteral("garbage.gif"));
    QFile out(garbage);
    out.open(QIODevice::WriteOnly);
    // The start is that of a GIF and nothing usable follows, so recognising the signature is not
    // enough to call the file an animation.
    out.write(QByteArray("GIF89a") + QByteArray(64, '\xff'));
    out.close();
    QTest::newRow("garbage after the signature") << garbage;
    // Animations past the bounds of outside pictures: FFmpeg would decode every frame at the declared canvas.
    const auto hostile = [this](const QString &name, const QByteArray &bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    };
    // One canvas of 16000 x 16000 at 4 bytes a pixel is 1,024,000,000 bytes, although the frames
    // themselves are 1 x 1.
    QTest::newRow("an animation on a canvas of 16000 x 16000")
        << hostile(QStringLiteral("canvas.gif"), KlzTest::hostileGif({16000, 16000}, {1, 1}, 3));
    // The declared canvas is a harmless 8 x 8 and the frame asks for 9000 x 9000, 324,000,000
    // bytes: the bound has to look at the frames as well as at the canvas.
    QTest::newRow("an animation whose first frame reaches 9000 x 9000")
        << hostile(QStringLiteral("reach.gif"), KlzTest::hostileGif({8, 8}, {9000, 9000}, 3));
}

void TestGifImageSource::truncatedFilesNeverCrash()
{
    // Every cut of a real file: the source opens or stays still, and every frame asked for is whole or absent.
    QFile whole(m_animated);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString path = m_dir.filePath(QStringLiteral("cut.gif"));
    // Starts with an empty file and grows by 7 bytes a round, which places cuts throughout the
    // file without opening a source for each length. The full length is never written.
    for (int length = 0; length < bytes.size(); length += 7) {
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(bytes.left(length));
        cut.close();
        GifImageSource source(path);
        // Forward through the three frames, then back to the first, so a cut file also goes
        // through the return to the start.
        for (float t : {0.0f, 0.2f, 0.45f, 0.05f}) {
            QSize size;
            uint8_t *pixels = source.frameImageAtTime(t, &size);
            // A null answer is allowed at any cut; pixels must come with the size of the whole
            // picture.
            if (pixels)
                QCOMPARE(size, QSize(3, 2));
            std::free(pixels);
        }
    }
}

void TestGifImageSource::sourceIsStillForFilesThatDoNotAnimate()
{
    QFETCH(QString, path);
    // Taken before the source is made, so the difference below covers opening the file as well as
    // asking for a frame.
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    GifImageSource source(path);
    QVERIFY(!source.animatable());
    // A still source answers with neutral values and not with an error: no duration, index -1 even
    // at time 0, no pixels.
    QCOMPARE(source.totalTime(), 0.0);
    QCOMPARE(source.frameIndexAtTime(0.0), -1);
    QVERIFY(!source.frameImageAtTime(0.0f));
    const qint64 peakAfter = KlzTest::peakResidentMegabytes();
    // 64 MB is far below the roughly 1000 MB that a single canvas of the largest row would take,
    // and leaves room for ordinary growth.
    QVERIFY2(peakAfter - peakBefore < 64, qPrintable(QString("%1 MB -> %2 MB").arg(peakBefore).arg(peakAfter)));
}

KLZ_TEST_GUILESS_MAIN(TestGifImageSource)
#include "tst_gifimagesource.moc"
