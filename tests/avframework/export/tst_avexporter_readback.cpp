// The export's frames in flight (avexporter_readback.h): what is taken or lent is the picture as it was when it was
// queued, in the order queued, while the render target is drawn over again; lent buffers are not reused before
// they are read; clearing (a cancelled run) leaves nothing stale behind.
#include "avframework/export/avexporter_readback.h"
#include "avframework/gl/avtexture.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 36;

// Frame n's pixels as uploaded into the render target: every row tells its number and every frame its own, so that
// a frame read late, from the wrong texture, upside down or with the wrong bytes crossed shows. The target holds the
// bytes as they came; read back as RGBA they come out as they went in.
std::vector<uint8_t> framePixels(int n, int width = kWidth, int height = kHeight)
{
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t *p = pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            p[0] = uint8_t(10 * n + 1);
            p[1] = uint8_t(y);
            p[2] = uint8_t(200 - 3 * n);
            p[3] = 255;
        }
    }
    return pixels;
}

// The top-left width x height of frame n as the read-back gives it: rows of `stride`, bytes 0 and 2 of each pixel
// exchanged when `swapped` (BGRA for the writer).
QString differenceFromFrame(const uint8_t *pixels, int stride, int n, bool swapped, int width = kWidth,
                            int height = kHeight)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t *p = pixels + size_t(y) * size_t(stride) + size_t(x) * 4;
            const int first = swapped ? p[2] : p[0];
            const int third = swapped ? p[0] : p[2];
            if (first != 10 * n + 1 || p[1] != y || third != 200 - 3 * n || p[3] != 255)
                return QStringLiteral("frame %1, pixel %2,%3: %4 %5 %6 %7")
                    .arg(n)
                    .arg(x)
                    .arg(y)
                    .arg(p[0])
                    .arg(p[1])
                    .arg(p[2])
                    .arg(p[3]);
        }
    }
    return QString();
}

void drawFrame(AVTexture2D *target, int n)
{
    const std::vector<uint8_t> pixels = framePixels(n, target->width, target->height);
    AVTexture2D_SetData(target, pixels.data(), target->width, target->height, false);
}

} // namespace

class TestAVExportReadBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void framesComeOutAsQueuedAndInOrder_data();
    void framesComeOutAsQueuedAndInOrder();
    void lentFramesStayUntouchedUntilMarkedRead();
    void clearingDropsTheFramesInFlight();

private:
    KlzTest::GlTestContext m_gl;
    AVTexture2D *m_first = nullptr;
    AVTexture2D *m_second = nullptr;
};

void TestAVExportReadBack::initTestCase()
{
    QVERIFY2(m_gl.isValid(), qPrintable(m_gl.error()));
    m_first = AVTexture2D_Create(kWidth, kHeight);
    m_second = AVTexture2D_Create(kWidth + 2, kHeight + 2);
    QVERIFY(m_first && m_second);
}

void TestAVExportReadBack::cleanupTestCase()
{
    AVTexture2D_Destroy(m_first);
    AVTexture2D_Destroy(m_second);
}

void TestAVExportReadBack::framesComeOutAsQueuedAndInOrder_data()
{
    // Each frame is drawn into the render target, queued, and the target drawn over by the next frame before the
    // frame is taken: taking copies (BGRA for the writer, RGBA for the FFmpeg path) or lends it.
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("how"); // 0 take as BGRA, 1 take as RGBA, 2 lend
    QTest::addColumn<bool>("twoTargets");
    // The buffers made before the first frame (reserve): 0 not, 1 for the frames' size, 2 for a larger size.
    QTest::addColumn<int>("reserved");
    QTest::newRow("two in flight, taken as BGRA") << 2 << 0 << false << 0;
    QTest::newRow("three in flight, taken as RGBA") << 3 << 1 << false << 0;
    QTest::newRow("two in flight, lent") << 2 << 2 << false << 0;
    QTest::newRow("one in flight, two targets in turn") << 1 << 0 << true << 0;
    QTest::newRow("two in flight, two targets in turn, lent") << 2 << 2 << true << 0;
    QTest::newRow("two in flight, lent, buffers made first") << 2 << 2 << false << 1;
    QTest::newRow("three in flight, taken as RGBA, buffers made for a larger size") << 3 << 1 << false << 2;
}

void TestAVExportReadBack::framesComeOutAsQueuedAndInOrder()
{
    QFETCH(int, depth);
    QFETCH(int, how);
    QFETCH(bool, twoTargets);
    QFETCH(int, reserved);
    constexpr int frames = 7;
    AVExportReadBack readBack(depth, 2);
    if (reserved > 0)
        readBack.reserve(reserved == 1 ? kWidth : kWidth + 2, reserved == 1 ? kHeight : kHeight + 2);
    std::vector<uint8_t> copy(size_t(kWidth) * size_t(kHeight) * 4);
    int next = 0; // the next frame expected out
    const auto takeOldest = [&]() {
        if (how == 2) {
            const uint8_t *pixels = nullptr;
            int stride = 0;
            const int loan = readBack.lend(&pixels, &stride);
            if (loan < 0)
                return QStringLiteral("frame %1 not lent").arg(next);
            const QString difference = differenceFromFrame(pixels, stride, next, false);
            readBack.markRead(loan);
            ++next;
            return difference;
        }
        if (!readBack.take(copy.data(), kWidth * 4, how == 0))
            return QStringLiteral("frame %1 not taken").arg(next);
        return differenceFromFrame(copy.data(), kWidth * 4, next++, how == 0);
    };
    for (int n = 0; n < frames; ++n) {
        AVTexture2D *target = twoTargets && n % 2 == 1 ? m_second : m_first;
        drawFrame(target, n);
        // The encoded area is the top-left of the target.
        QVERIFY(readBack.queue(target, kWidth, kHeight));
        QCOMPARE(readBack.queued(), n - next + 1);
        if (readBack.isFull()) {
            // A full queue takes nothing more.
            QVERIFY(!readBack.queue(target, kWidth, kHeight));
            QCOMPARE(readBack.queued(), depth);
            const QString difference = takeOldest();
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
    // The end of the movie: every frame still in flight comes out, then nothing.
    while (readBack.queued() > 0) {
        const QString difference = takeOldest();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    QCOMPARE(next, frames);
    QVERIFY(!readBack.take(copy.data(), kWidth * 4, false));
    readBack.release();
}

void TestAVExportReadBack::lentFramesStayUntouchedUntilMarkedRead()
{
    // One frame in flight and one on loan: a third frame needs the first loan back, and waits for it.
    AVExportReadBack readBack(1, 1);
    const uint8_t *first = nullptr;
    const uint8_t *second = nullptr;
    int stride = 0;
    drawFrame(m_first, 0);
    QVERIFY(readBack.queue(m_first, kWidth, kHeight));
    const int firstLoan = readBack.lend(&first, &stride);
    QVERIFY(firstLoan >= 0);
    drawFrame(m_first, 1);
    QVERIFY(readBack.queue(m_first, kWidth, kHeight));
    const int secondLoan = readBack.lend(&second, &stride);
    QVERIFY(secondLoan >= 0 && secondLoan != firstLoan);

    // The encode stage gives the first loan back a little later, from its own thread: queueing waits for it.
    std::atomic<bool> intact{false};
    std::atomic<bool> givenBack{false};
    std::thread stage([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        intact = differenceFromFrame(first, stride, 0, false).isEmpty();
        givenBack = true;
        readBack.markRead(firstLoan);
    });
    drawFrame(m_first, 2);
    QElapsedTimer timer;
    timer.start();
    const bool queued = readBack.queue(m_first, kWidth, kHeight);
    const bool waitedForTheLoan = givenBack;
    const qint64 waited = timer.elapsed();
    stage.join();
    QVERIFY(queued);
    QVERIFY2(waitedForTheLoan, "a frame was queued into a buffer still on loan");
    QVERIFY2(waited < AVExportReadBack::waitLimit * 1000, qPrintable(QString::number(waited)));
    QVERIFY2(intact, "the first loan changed while it was out");
    // The loan still out keeps its frame while a new one is read back.
    const QString difference = differenceFromFrame(second, stride, 1, false);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    readBack.markRead(secondLoan);
    std::vector<uint8_t> copy(size_t(kWidth) * size_t(kHeight) * 4);
    QVERIFY(readBack.take(copy.data(), kWidth * 4, true));
    const QString third = differenceFromFrame(copy.data(), kWidth * 4, 2, true);
    QVERIFY2(third.isEmpty(), qPrintable(third));
    readBack.release();
}

void TestAVExportReadBack::clearingDropsTheFramesInFlight()
{
    // A cancelled run clears what is in flight, a loan may still be out when the GL objects go, and the next run
    // reads its own frames only, also of another size.
    AVExportReadBack readBack(2, 1);
    const uint8_t *pixels = nullptr;
    int stride = 0;
    drawFrame(m_first, 0);
    QVERIFY(readBack.queue(m_first, kWidth, kHeight));
    QVERIFY(readBack.lend(&pixels, &stride) >= 0);
    drawFrame(m_first, 1);
    QVERIFY(readBack.queue(m_first, kWidth, kHeight));
    drawFrame(m_first, 2);
    QVERIFY(readBack.queue(m_first, kWidth, kHeight));
    readBack.clear();
    QCOMPARE(readBack.queued(), 0);
    std::vector<uint8_t> copy(size_t(kWidth) * size_t(kHeight) * 4);
    QVERIFY(!readBack.take(copy.data(), kWidth * 4, false));
    readBack.release();

    drawFrame(m_second, 3);
    QVERIFY(readBack.queue(m_second, kWidth - 2, kHeight - 2));
    QVERIFY(readBack.take(copy.data(), kWidth * 4, true));
    const QString difference = differenceFromFrame(copy.data(), kWidth * 4, 3, true, kWidth - 2, kHeight - 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Larger than the target: refused, nothing queued.
    QVERIFY(!readBack.queue(m_first, kWidth + 2, kHeight));
    QCOMPARE(readBack.queued(), 0);
    readBack.release();
}

KLZ_TEST_MAIN(TestAVExportReadBack)
#include "tst_avexporter_readback.moc"
