// Picture segments and the image loader: when decoding is asked for and withdrawn, the kept bitmap, statuses, and
// the loader's teardown while it decodes. The segments run against a real composition and GL (uploads need them).
#include "avframework/core/avbitmap.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Pictures and composition share this size, so a picture fills the frame and pixel (16, 16) lies
// well inside it.
constexpr int kSide = 32;

// Status reports arrive on the loader's thread.
class StatusLog
{
public:
    // Static, because the composition takes a plain function and hands the log back through the
    // user pointer. The log must therefore outlive the composition it is registered with.
    static void listener(AVComposition *, AVSegment *, void *user, int event, double value)
    {
        if (event != AVCompositionEvent_Status)
            return;
        auto *log = static_cast<StatusLog *>(user);
        QMutexLocker locker(&log->m_lock);
        log->m_statuses.append(int(value));
    }
    // Returns a copy taken under the lock, so the test can look at it while the loader's thread
    // appends more.
    QVector<int> statuses() const
    {
        QMutexLocker locker(&m_lock);
        return m_statuses;
    }
    void clear()
    {
        QMutexLocker locker(&m_lock);
        m_statuses.clear();
    }

private:
    mutable QMutex m_lock;
    QVector<int> m_statuses;
};

// Polls every 2 ms on the calling thread until the condition holds or the time is up. The
// condition is tested before the clock, so one that already holds succeeds without any sleep.
bool waitFor(const std::function<bool()> &condition, int milliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QThread::msleep(2);
    }
    return true;
}

} // namespace

class TestAVImageSegment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() before and cleanup() after each test function, and for each data row as
    // well, so no segment, bitmap or status carries over.
    void init();
    void cleanup();

    void segmentOutsideThePrefetchWindowNeverDecodes();
    void decodeReportsOnceAndTheFrameShowsThePicture();
    void returningInPreviewReusesTheKeptBitmap();
    void exportAndDisablingDropTheKeptBitmap_data();
    void exportAndDisablingDropTheKeptBitmap();
    void suspendingAQueuedSegmentWithdrawsIt();
    void emptyPathIsInert();
    void destroyingASegmentWhileItDecodesIsSafe();
    void stoppedLoaderStopsAtOnce();

private:
    AVImageSegment *add(int id, const QString &path, double start = 0.0, double duration = 10.0);

    QTemporaryDir m_dir;
    QString m_picture;
    QString m_large;
    std::unique_ptr<AVGlOffscreenOwner> m_owner;
    // The segments keep a raw pointer to this loader, so it has to be destroyed after the
    // composition that holds them.
    std::unique_ptr<AVImageLoader> m_loader;
    std::unique_ptr<AVComposition> m_composition;
    StatusLog m_log;
};

void TestAVImageSegment::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    m_picture = m_dir.filePath(QStringLiteral("blue.png"));
    QVERIFY(image.save(m_picture));
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(qRgb(9, 99, 199));
    // Large enough that its decode takes a noticeable time, which the test of destruction during
    // decoding depends on.
    m_large = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(large.save(m_large));
}

// The log is emptied before it is registered, and the composition is attached last, when the
// loader and the listener are in place.
void TestAVImageSegment::init()
{
    m_owner = std::make_unique<AVGlOffscreenOwner>();
    QVERIFY(m_owner->initialize());
    m_loader = std::make_unique<AVImageLoader>();
    m_composition = std::make_unique<AVComposition>(kSide, kSide, 44100, 2);
    m_log.clear();
    m_composition->addListener(&StatusLog::listener, &m_log);
    m_owner->attach(m_composition.get());
}

void TestAVImageSegment::cleanup()
{
    // The order matters. The offscreen owner lets go of the composition first, then the loader's
    // thread is stopped so that it delivers no more. The composition goes while the loader still
    // exists, because its segments withdraw from it, and the GL owner goes last, after the
    // textures.
    m_owner->attach(nullptr);
    m_loader->stop(true);
    m_composition.reset();
    m_loader.reset();
    m_owner.reset();
}

// The composition takes charge of the segment, so the returned pointer is for inspection only and
// the tests do not delete it.
AVImageSegment *TestAVImageSegment::add(int id, const QString &path, double start, double duration)
{
    auto *segment = new AVImageSegment(kSide, kSide, start, duration, path.toUtf8().constData(), m_loader.get());
    m_composition->addSegment(segment, id);
    return segment;
}

void TestAVImageSegment::segmentOutsideThePrefetchWindowNeverDecodes()
{
    // Starts at 10 s: the preview window opens 1 s ahead.
    AVImageSegment *segment = add(1, m_picture, 10.0, 2.0);
    // The last time drawn is 8.5 s, still before the window opens at 10 - 1 = 9 s.
    for (double t = 0.0; t < 8.9; t += 0.5)
        m_owner->drawFrame(t);
    // Gives a decode started by mistake time to report, since its status would arrive from another
    // thread.
    QThread::msleep(50);
    QVERIFY(m_log.statuses().isEmpty());
    QCOMPARE(segment->loadStatus(), int(AVSegment_StatusNotLoaded));
    // Ready means that nothing is pending, not that a picture is there: the segment is ready and
    // not loaded at once.
    QVERIFY(segment->isReady());
    QVERIFY(!segment->bitmap());
}

void TestAVImageSegment::decodeReportsOnceAndTheFrameShowsThePicture()
{
    AVImageSegment *segment = add(1, m_picture);
    const QImage frame = m_owner->renderFrame(1.0);
    // The report follows the hand-over on the loader's thread.
    QVERIFY(waitFor([&] { return !m_log.statuses().isEmpty(); }));
    // Exactly one report with status 0 is expected; a second would mean that the picture had been
    // decoded twice.
    QCOMPARE(m_log.statuses(), QVector<int>{0});
    QCOMPARE(segment->loadStatus(), 0);
    QCOMPARE(segment->rotation(), 0);
    QVERIFY(segment->texture());
    QCOMPARE(frame.pixel(16, 16), qRgba(0, 0, 255, 255));
    // Later frames inside the segment use the texture that is there and must not ask for another
    // decode.
    for (int i = 0; i < 5; ++i)
        m_owner->drawFrame(1.0 + i * 0.1);
    QCOMPARE(m_log.statuses().size(), 1);
}

void TestAVImageSegment::returningInPreviewReusesTheKeptBitmap()
{
    AVImageSegment *segment = add(1, m_picture, 0.0, 2.0);
    m_owner->renderFrame(1.0);
    QVERIFY(waitFor([&] { return m_log.statuses().size() == 1; }));
    // Out of the window (past end + 0.25): the texture goes, the bitmap stays.
    m_owner->drawFrame(3.0);
    // The status returns to not loaded although the bitmap is kept, so it describes the segment's
    // present state and not what is cached.
    QVERIFY(!segment->texture());
    QVERIFY(segment->bitmap());
    QCOMPARE(segment->loadStatus(), int(AVSegment_StatusNotLoaded));
    // Back: status 0 at once and drawn in the same pass, with no second decode.
    m_owner->drawFrame(1.0);
    QCOMPARE(segment->loadStatus(), 0);
    // drawFrame() does not wait for a decode, so the picture can only be in this frame if the kept
    // bitmap was uploaded during the same pass.
    QCOMPARE(m_owner->readOutput().pixel(16, 16), qRgba(0, 0, 255, 255));
    QThread::msleep(50);
    QCOMPARE(m_log.statuses().size(), 1);
}

void TestAVImageSegment::exportAndDisablingDropTheKeptBitmap_data()
{
    // The two rows leave the picture in different ways, and both must free its memory, unlike a
    // segment that merely leaves the window in preview.
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("export frame") << true << false;
    QTest::newRow("disabled in preview") << false << true;
}

void TestAVImageSegment::exportAndDisablingDropTheKeptBitmap()
{
    QFETCH(bool, exporting);
    QFETCH(bool, disabled);
    AVImageSegment *segment = add(1, m_picture, 0.0, 2.0);
    m_owner->renderFrame(1.0, exporting);
    // Either form will do, as the bitmap may be gone once its texture exists.
    QVERIFY(segment->bitmap() || segment->texture());
    if (disabled)
        segment->setEnabled(false);
    // The disabled row stays at 1.0 s, inside the segment, so that only the disabling can be the
    // cause. The export row moves to 3.0 s, past the end.
    m_owner->drawFrame(disabled ? 1.0 : 3.0, exporting);
    QVERIFY(!segment->bitmap());
    QVERIFY(!segment->texture());
    // Coming back decodes again.
    segment->setEnabled(true);
    m_owner->renderFrame(1.0, exporting);
    // The count includes the first decode, whose report may also arrive late, so 2 means exactly
    // one further decode.
    QVERIFY(waitFor([&] { return m_log.statuses().size() == 2; }));
}

void TestAVImageSegment::suspendingAQueuedSegmentWithdrawsIt()
{
    // A loader that no longer decodes keeps the request queued.
    AVImageLoader idle;
    // With its thread stopped the loader still accepts requests but never takes one up, which
    // makes the queued state last as long as the test needs.
    idle.stop(true);
    // Declared after the loader, so it is destroyed first and can still withdraw its request from
    // it.
    AVImageSegment segment(kSide, kSide, 0.0, 10.0, m_picture.toUtf8().constData(), &idle);
    segment.resume();
    // While a request is queued the segment is not ready; suspending must clear that, or a waiting
    // frame would be held up for good.
    QVERIFY(!segment.isReady());
    segment.suspend(AVSuspend_Preview);
    QVERIFY(segment.isReady());
    QCOMPARE(segment.loadStatus(), int(AVSegment_StatusNotLoaded));
    // Queued again and withdrawn by the destructor: nothing is left to deliver into it.
    segment.resume();
    QVERIFY(!segment.isReady());
}

void TestAVImageSegment::emptyPathIsInert()
{
    AVImageSegment *segment = add(1, QString());
    m_owner->renderFrame(1.0, false, 100);
    // No request is made for an empty path, so the segment is ready and nothing waits for it. No
    // error is reported either.
    QVERIFY(segment->isReady());
    QCOMPARE(segment->loadStatus(), int(AVSegment_StatusNotLoaded));
    QVERIFY(!segment->texture());
    QVERIFY(m_log.statuses().isEmpty());
}

void TestAVImageSegment::destroyingASegmentWhileItDecodesIsSafe()
{
    for (int round = 0; round < 3; ++round) {
        // Not added to the composition, so the test owns the segment and may delete it.
        auto *segment = new AVImageSegment(kSide, kSide, 0.0, 10.0, m_large.toUtf8().constData(), m_loader.get());
        segment->resume();
        // Also accepts a decode that has finished between two polls, which would otherwise run
        // into the timeout.
        QVERIFY(waitFor([&] { return m_loader->currentSegment() == segment || segment->isReady(); }));
        delete segment; // waits for the decode in progress
        // Only the address is compared, nothing is read through it. The loader must have let go of
        // the segment by the time the destructor returns.
        QVERIFY(m_loader->currentSegment() != segment);
    }
    // The loader still works.
    AVImageSegment *after = add(1, m_picture);
    m_owner->renderFrame(1.0);
    QCOMPARE(after->loadStatus(), 0);
}

void TestAVImageSegment::stoppedLoaderStopsAtOnce()
{
    QElapsedTimer timer;
    timer.start();
    {
        AVImageLoader loader;
        // Stopping twice and then destroying must not hang, as cleanup() does the same: it stops
        // the loader and resets it afterwards.
        loader.stop(true);
        loader.stop(true);
    }
    // Measured after the closing brace, so the time includes the destructor.
    QVERIFY(timer.elapsed() < 1000);
}

KLZ_TEST_MAIN(TestAVImageSegment)
#include "tst_avimagesegment.moc"
