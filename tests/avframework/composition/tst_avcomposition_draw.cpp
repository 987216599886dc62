// A small composition drawn through the engine on real GL (the offscreen owner standing where the editor's
// controller stands), checked on read-back pixels: keyframes with easing, drawing order, visibility, the layer
// properties, pictures turned by their metadata, animated GIFs, load failures, removal, double buffering, grabs,
// resizing, the release of GPU resources, and video frames lying texel for pixel written into the frame, not drawn.
#include "avframework/segments/avanimatableimagesegment.h"
#include "avframework/core/avbitmap.h"
#include "avframework/export/avexporter_pixels.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avtexture.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/segments/avvideoplanes.h"
#include "tests/testkit/gifwriter.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include <QImageWriter>
#include <QMutex>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 64;
const QRgb kBlack = qRgba(0, 0, 0, 255);
const QRgb kRed = qRgba(255, 0, 0, 255);
const QRgb kGreen = qRgba(0, 255, 0, 255);
const QRgb kBlue = qRgba(0, 0, 255, 255);
const QRgb kYellow = qRgba(255, 255, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);

QImage solid(QRgb color, int width = kSide, int height = kSide)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QImage quadrants()
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    QPainter painter(&image);
    const int h = kSide / 2;
    painter.fillRect(0, 0, h, h, QColor::fromRgba(kRed));
    painter.fillRect(h, 0, h, h, QColor::fromRgba(kGreen));
    painter.fillRect(h, h, h, h, QColor::fromRgba(kBlue));
    painter.fillRect(0, h, h, h, QColor::fromRgba(kYellow));
    return image;
}

// Red pixels along the middle row.
int redRun(const QImage &frame)
{
    int run = 0;
    for (int x = 0; x < frame.width(); ++x)
        run += qRed(frame.pixel(x, frame.height() / 2)) > 127 && qBlue(frame.pixel(x, frame.height() / 2)) < 128;
    return run;
}

// Status reports of the composition's listener (they arrive on the loader's thread): segment id and status.
class StatusLog
{
public:
    static void listener(AVComposition *, AVSegment *segment, void *user, int event, double value)
    {
        if (event != AVCompositionEvent_Status)
            return;
        auto *log = static_cast<StatusLog *>(user);
        QMutexLocker locker(&log->m_lock);
        log->m_reports.append({segment->id(), int(value)});
    }
    QVector<QPair<int, int>> reports() const
    {
        QMutexLocker locker(&m_lock);
        return m_reports;
    }
    int count(int id) const
    {
        int n = 0;
        for (const auto &report : reports())
            n += report.first == id;
        return n;
    }
    void clear()
    {
        QMutexLocker locker(&m_lock);
        m_reports.clear();
    }

private:
    mutable QMutex m_lock;
    QVector<QPair<int, int>> m_reports;
};

// A layer that says it is a video, with a fixed picture: enough for the composition's video path (grabs).
class FakeVideoLayer : public AVLayerSegment
{
public:
    FakeVideoLayer(const QImage &picture, double start, double duration)
        : AVLayerSegment(kSide, kSide, start, duration), m_picture(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    {
        setLoadStatus(0);
    }
    bool isVideo() const override { return true; }
    void suspend(int mode) override
    {
        AVLayerSegment::suspend(mode);
        updateAVTextureWithData(nullptr, 0, 0, 0, 0);
    }
    void updateAtTime(double time, int passFlag, int playing) override
    {
        if (!texture())
            updateAVTextureWithData(m_picture.constBits(), m_picture.width(), m_picture.height(), 0, 0);
        AVLayerSegment::updateAtTime(time, passFlag, playing);
    }

private:
    QImage m_picture;
};

// A video layer of kSide x kSide frames in plane textures, as a video segment keeps them: a new frame of noise in
// every thirtieth of a second, NV12, video range.
class PlaneVideoLayer : public AVLayerSegment
{
public:
    PlaneVideoLayer() : AVLayerSegment(kSide, kSide, 0.0, 10.0)
    {
        setPictureSize(kSide, kSide);
        setLoadStatus(0);
    }
    bool isVideo() const override { return true; }
    const AVTexture2D *texturePlane(int plane) const override { return m_planes.plane(plane); }
    void planeSourceSize(int *width, int *height) const override { *width = *height = kSide; }
    AVVideoPlanes *videoPlanes() override { return &m_planes; }
    void suspend(int mode) override
    {
        AVLayerSegment::suspend(mode);
        m_planes.destroy();
        m_frame = -1;
    }
    void updateAtTime(double time, int passFlag, int playing) override
    {
        const int frame = int(std::floor(time * 30));
        if (frame != m_frame) {
            m_frame = frame;
            std::mt19937 noise(unsigned(frame + 1));
            std::vector<uint8_t> samples(size_t(kSide) * kSide * 3 / 2);
            for (uint8_t &sample : samples)
                sample = uint8_t(noise());
            const uint8_t *planes[3] = {samples.data(), samples.data() + kSide * kSide, nullptr};
            const int rows[3] = {kSide, kSide, 0};
            m_planes.upload(AVStreamFrameFormat_NV12, planes, rows, kSide, kSide, AVStreamColor_None);
        }
        AVLayerSegment::updateAtTime(time, passFlag, playing);
    }

private:
    AVVideoPlanes m_planes;
    int m_frame = -1;
};

// Remembers what the engine asked for.
class RecordingOwner : public AVGlOffscreenOwner
{
public:
    uint8_t *loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight, int *width,
                              int *height) override
    {
        requestedMilliseconds.append(int(milliseconds));
        return AVGlOffscreenOwner::loadSegmentImage(segmentId, milliseconds, boundWidth, boundHeight, width, height);
    }
    QVector<int> requestedMilliseconds;
};

struct GrabResult {
    int calls = 0;
    AVSegment *segment = nullptr;
    QImage image;
    static void callback(AVComposition *, AVSegment *segment, uint8_t *pixels, int bytesPerRow, int height,
                         void *user)
    {
        auto *result = static_cast<GrabResult *>(user);
        ++result->calls;
        result->segment = segment;
        if (pixels) {
            result->image = QImage(bytesPerRow / 4, height, QImage::Format_RGBA8888_Premultiplied);
            for (int y = 0; y < height; ++y)
                std::memcpy(result->image.scanLine(y), pixels + y * bytesPerRow, size_t(bytesPerRow));
            std::free(pixels);
        }
    }
};

// Takes each exported frame the way the exporter does: in the hook before the next frame draws (and after the last
// one), through completeFrontFrame, read with the drawing's GL context current.
struct ExportTaker {
    AVComposition *composition = nullptr;
    bool awaiting = false;
    QVector<QImage> frames;

    void take()
    {
        if (!awaiting)
            return;
        awaiting = false;
        AVTexture2D *output = composition->completeFrontFrame();
        QImage image;
        if (output) {
            image = QImage(output->width, output->height, QImage::Format_RGBA8888_Premultiplied);
            if (!AVExportPixels_ReadTexture(output, output->width, output->height, image.bits(),
                                            int(image.bytesPerLine())))
                image = QImage();
        }
        frames.append(image);
    }
    static void beforeDrawing(void *user) { static_cast<ExportTaker *>(user)->take(); }
};

} // namespace

class TestAVCompositionDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyframesScaleAndTurnWithTheirEasing();
    void reorderingChangesWhichLayerIsOnTop();
    void layerIsVisibleFromItsStartUpToItsEnd_data();
    void layerIsVisibleFromItsStartUpToItsEnd();
    void layerPropertiesReachThePicture_data();
    void layerPropertiesReachThePicture();
    void orientationMetadataTurnsThePictureClockwise();
    void animatedGifShowsTheFrameDueAtEachTime();
    void unreadablePictureReportsOnceAndIsSkipped();
    void removedLayerIsDestroyedOnTheNextFrame();
    void doubleBufferedOutputAlwaysHoldsAFinishedFrame_data();
    void doubleBufferedOutputAlwaysHoldsAFinishedFrame();
    void exportFramesMatchPreviewFrames();
    void exportFramesTakenBeforeTheNextDrawMatchPreviewFramesInTurn();
    void newSizeTakesEffectWithTheNextFrame();
    void multisampleTargetIsReadyBeforeAFrameNeedsIt();
    void withoutAGlContextNothingIsDrawn();
    void grabServesTheVideoSegmentAlone();
    void grabsThatCannotBeServedCompleteAtOnce();
    void removingTheSegmentCompletesItsPendingGrab();
    void releaseGlResourcesFreesTargetsAndTextures();
    void videoFramesLyingTexelForPixelAreWrittenAsDrawn_data();
    void videoFramesLyingTexelForPixelAreWrittenAsDrawn();

private:
    QString picture(const QString &name, const QImage &image, QImageIOHandler::Transformations turn = {});
    AVImageSegment *addPicture(int id, const QImage &image, double start = 0.0, double duration = 10.0);

    QTemporaryDir m_dir;
    std::unique_ptr<RecordingOwner> m_owner;
    std::unique_ptr<AVImageLoader> m_loader;
    std::unique_ptr<AVComposition> m_composition;
    StatusLog m_log;
    int m_pictures = 0;
};

void TestAVCompositionDraw::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestAVCompositionDraw::init()
{
    m_owner = std::make_unique<RecordingOwner>();
    QVERIFY(m_owner->initialize());
    m_loader = std::make_unique<AVImageLoader>();
    m_composition = std::make_unique<AVComposition>(kSide, kSide, 44100, 2);
    m_log.clear();
    m_composition->addListener(&StatusLog::listener, &m_log);
    m_owner->attach(m_composition.get());
}

void TestAVCompositionDraw::cleanup()
{
    // The editor's teardown order: GPU resources with the context current, the loader stopped, then the rest.
    m_owner->attach(nullptr);
    m_loader->stop(true);
    m_composition.reset();
    m_loader.reset();
    m_owner.reset();
}

QString TestAVCompositionDraw::picture(const QString &name, const QImage &image,
                                       QImageIOHandler::Transformations turn)
{
    const QString path = m_dir.filePath(name);
    QImageWriter writer(path);
    writer.setQuality(100);
    writer.setTransformation(turn);
    return writer.write(image) ? path : QString();
}

AVImageSegment *TestAVCompositionDraw::addPicture(int id, const QImage &image, double start, double duration)
{
    const QString path = picture(QStringLiteral("picture%1.png").arg(++m_pictures), image);
    auto *segment = new AVImageSegment(kSide, kSide, start, duration, path.toUtf8().constData(), m_loader.get());
    m_composition->addSegment(segment, id);
    return segment;
}

void TestAVCompositionDraw::keyframesScaleAndTurnWithTheirEasing()
{
    addPicture(1, solid(kBlue));
    AVImageSegment *red = addPicture(2, solid(kRed), 0.0, 4.0);
    // One span over the middle half of the segment (1 s to 3 s): scale 1 -> 0.5, rotation 0 -> 90 degrees, easing
    // quadratic-in (at the span's middle the eased fraction is 0.25).
    auto *set = new AVTransitionSet(1, 0.25, 0.5);
    set->setEasing(AVEasing_QuadraticIn);
    set->setScaleBegin(1, 1);
    set->setScaleEnd(0.5f, 0.5f);
    set->setRotationBegin(0);
    set->setRotationEnd(90);
    red->addTransitionSet(set);

    // Before the span: the whole picture.
    QCOMPARE(redRun(m_owner->renderFrame(0.5)), kSide);
    // Inside: scale 0.875 turned by 22.5 degrees spans 2 x 28 / cos(22.5 degrees) = 60.6 pixels of the middle row
    // (a linear curve would give 0.75 turned by 45 degrees: the whole row).
    const QImage middle = m_owner->renderFrame(2.0);
    QVERIFY2(std::abs(redRun(middle) - 61) <= 2, qPrintable(QString::number(redRun(middle))));
    KLZ_COMPARE_PIXEL(middle, 0, 32, kBlue, 8);
    KLZ_COMPARE_PIXEL(middle, 32, 32, kRed, 0);
    // After: the end state holds, half size, a quarter turn (still a square of 32).
    const QImage after = m_owner->renderFrame(3.5);
    QVERIFY2(std::abs(redRun(after) - 32) <= 1, qPrintable(QString::number(redRun(after))));
    KLZ_COMPARE_PIXEL(after, 8, 8, kBlue, 0);
}

void TestAVCompositionDraw::reorderingChangesWhichLayerIsOnTop()
{
    addPicture(5, solid(kRed));
    addPicture(3, solid(kBlue));
    // Ascending ids: 3 (blue) first, 5 (red) over it.
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kRed, 0);
    const int order[] = {5, 3};
    m_composition->reorderSegments(order, 2);
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kBlue, 0);
    // A segment added later is inserted by id into the reordered list (5, 3): id 4 goes before 5, under both.
    addPicture(4, solid(kGreen));
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kBlue, 0);
}

void TestAVCompositionDraw::layerIsVisibleFromItsStartUpToItsEnd_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("visible");
    QTest::newRow("just before the start, within the tolerance") << 1.9999995 << true;
    QTest::newRow("well before the start") << 1.99 << false;
    QTest::newRow("at the start") << 2.0 << true;
    QTest::newRow("just before the end") << 4.9999985 << true;
    QTest::newRow("at the end within the tolerance") << 4.9999995 << false;
    QTest::newRow("at the end") << 5.0 << false;
}

void TestAVCompositionDraw::layerIsVisibleFromItsStartUpToItsEnd()
{
    QFETCH(double, time);
    QFETCH(bool, visible);
    addPicture(1, solid(kGreen), 2.0, 3.0);
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(time), 32, 32, visible ? kGreen : kBlack, 0);
}

void TestAVCompositionDraw::layerPropertiesReachThePicture_data()
{
    QTest::addColumn<int>("property");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QRgb>("expected");
    QTest::addColumn<int>("tolerance");
    // White on the black background.
    QTest::newRow("opacity 0.5 of white over black") << 0 << QPoint(32, 32) << qRgba(128, 128, 128, 255) << 2;
    QTest::newRow("crop to the right half: left is empty") << 1 << QPoint(16, 32) << kBlack << 0;
    QTest::newRow("crop to the right half: right stays") << 1 << QPoint(48, 32) << kWhite << 0;
    QTest::newRow("corner radius clears the corner pixel") << 2 << QPoint(0, 0) << kBlack << 0;
    QTest::newRow("corner radius keeps the edge's middle") << 2 << QPoint(32, 0) << kWhite << 0;
}

void TestAVCompositionDraw::layerPropertiesReachThePicture()
{
    QFETCH(int, property);
    QFETCH(QPoint, probe);
    QFETCH(QRgb, expected);
    QFETCH(int, tolerance);
    AVImageSegment *white = addPicture(1, solid(kWhite));
    switch (property) {
    case 0: white->setTransparency(0.5f); break;
    case 1: white->setCropTopLeft(0.5f, 0.0f); break;
    case 2: white->setCornerRadius(0.125f); break; // a fraction of the output width: 8 pixels
    }
    const QImage frame = m_owner->renderFrame(1.0);
    KLZ_COMPARE_PIXEL(frame, probe.x(), probe.y(), expected, tolerance);
}

void TestAVCompositionDraw::orientationMetadataTurnsThePictureClockwise()
{
    // Stored as quadrants with a "turn a quarter clockwise" tag: shown turned, the bottom-left quadrant on top left.
    const QString path = picture(QStringLiteral("turned.jpg"), quadrants(), QImageIOHandler::TransformationRotate90);
    m_composition->addSegment(new AVImageSegment(kSide, kSide, 0.0, 10.0, path.toUtf8().constData(), m_loader.get()),
                              1);
    const QImage frame = m_owner->renderFrame(1.0);
    KLZ_COMPARE_PIXEL(frame, 16, 16, kYellow, 12);
    KLZ_COMPARE_PIXEL(frame, 48, 16, kRed, 12);
    KLZ_COMPARE_PIXEL(frame, 48, 48, kGreen, 12);
    KLZ_COMPARE_PIXEL(frame, 16, 48, kBlue, 12);
}

void TestAVCompositionDraw::animatedGifShowsTheFrameDueAtEachTime()
{
    const QString path = m_dir.filePath(QStringLiteral("animated.gif"));
    QVERIFY(KlzTest::writeGif(path, {{solid(kRed, 16, 16), 12}, {solid(kGreen, 16, 16), 25},
                                     {solid(kBlue, 16, 16), 13}}));
    auto *gif = new AVAnimatableImageSegment(kSide, kSide, 1.0, 5.0, path.toUtf8().constData());
    m_composition->addSegment(gif, 9);
    m_owner->setSegmentPicture(9, path);
    const struct {
        double time;
        QRgb color;
    } frames[] = {{1.05, kRed}, {1.2, kGreen}, {1.45, kBlue}, {1.55, kRed}, {1.0425, kRed}, {0.9, kBlack}};
    for (const auto &f : frames) {
        const QImage frame = m_owner->renderFrame(f.time);
        KLZ_COMPARE_PIXEL(frame, 32, 32, f.color, 0);
    }
    // The frame of start + 0.0425 s was asked for at 42 ms.
    QVERIFY(m_owner->requestedMilliseconds.contains(42));
}

void TestAVCompositionDraw::unreadablePictureReportsOnceAndIsSkipped()
{
    const QString broken = m_dir.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a picture");
    file.close();
    addPicture(1, solid(kBlue));
    m_composition->addSegment(new AVImageSegment(kSide, kSide, 0.0, 10.0, broken.toUtf8().constData(),
                                                 m_loader.get()),
                              2);
    QImage frame;
    for (int i = 0; i < 10; ++i)
        frame = m_owner->renderFrame(1.0 + i * 0.1);
    KLZ_COMPARE_PIXEL(frame, 32, 32, kBlue, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_log.count(2), 1, 5000);
    for (const auto &report : m_log.reports()) {
        if (report.first == 2)
            QCOMPARE(report.second, int(AVImageSegment_StatusDecodeFailed));
    }
    QCOMPARE(m_composition->findSegment(2)->loadStatus(), int(AVImageSegment_StatusDecodeFailed));
}

void TestAVCompositionDraw::removedLayerIsDestroyedOnTheNextFrame()
{
    struct Tracked : AVImageSegment {
        Tracked(const char *path, AVImageLoader *loader, bool *gone)
            : AVImageSegment(kSide, kSide, 0.0, 10.0, path, loader), m_gone(gone)
        {
        }
        ~Tracked() override { *m_gone = true; }
        bool *m_gone;
    };
    bool gone = false;
    const QString path = picture(QStringLiteral("tracked.png"), solid(kRed));
    m_composition->addSegment(new Tracked(path.toUtf8().constData(), m_loader.get(), &gone), 1);
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kRed, 0);
    QVERIFY(m_composition->removeSegment(1));
    QVERIFY(!gone);
    QVERIFY(!m_composition->findSegment(1));
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kBlack, 0);
    QVERIFY(gone);
}

void TestAVCompositionDraw::doubleBufferedOutputAlwaysHoldsAFinishedFrame_data()
{
    QTest::addColumn<bool>("tripleBuffered");
    QTest::addColumn<int>("targets");
    QTest::newRow("double-buffered") << false << 2;
    QTest::newRow("triple-buffered") << true << 3;
}

void TestAVCompositionDraw::doubleBufferedOutputAlwaysHoldsAFinishedFrame()
{
    QFETCH(bool, tripleBuffered);
    QFETCH(int, targets);
    m_composition->setDoubleBuffered(true);
    m_composition->setTripleBuffered(tripleBuffered);
    addPicture(1, solid(kRed), 0.0, 2.0);
    addPicture(2, solid(kBlue), 2.0, 2.0);
    // Both pictures loaded; from here each pass draws into the back target, which then becomes the front one, and
    // the targets go round.
    m_owner->renderFrame(1.0);
    m_owner->renderFrame(3.0);
    QList<unsigned> fronts;
    for (int frame = 0; frame < 2 * targets; ++frame) {
        const bool red = frame % 2 == 0;
        m_owner->drawFrame(red ? 1.0 : 3.0);
        fronts << m_composition->outputTextureName();
        KLZ_COMPARE_PIXEL(m_owner->readOutput(), 32, 32, red ? kRed : kBlue, 0);
    }
    for (int frame = 0; frame < targets; ++frame) {
        QVERIFY(fronts.at(frame) != 0);
        QCOMPARE(fronts.at(frame + targets), fronts.at(frame));
        for (int before = 0; before < frame; ++before)
            QVERIFY(fronts.at(frame) != fronts.at(before));
    }
    QCOMPARE(m_composition->outputTextureSize().width, kSide);
    QCOMPARE(m_composition->outputTextureSize().height, kSide);

    // A new size reaches every target of the round.
    m_composition->setSize(96, 48, 0);
    for (int frame = 0; frame < targets; ++frame) {
        m_owner->drawFrame(1.0);
        QCOMPARE(m_composition->outputTextureSize().width, 96);
        QCOMPARE(m_composition->outputTextureSize().height, 48);
        KLZ_COMPARE_PIXEL(m_owner->readOutput(), 48, 24, kRed, 0);
    }
}

void TestAVCompositionDraw::exportFramesMatchPreviewFrames()
{
    AVImageSegment *layer = addPicture(1, quadrants());
    layer->setScale(0.8f, 0.6f);
    layer->setRotation(10);
    const QImage preview = m_owner->renderFrame(1.0);
    const QImage exported = m_owner->renderFrame(1.0, true);
    QVERIFY(!exported.isNull());
    QVERIFY2(KlzTest::maxImageDifference(preview, exported) <= 1,
             qPrintable(QString::number(KlzTest::maxImageDifference(preview, exported))));
}

void TestAVCompositionDraw::exportFramesTakenBeforeTheNextDrawMatchPreviewFramesInTurn()
{
    // Half size, turned a little and moving by a fraction of a pixel a frame: every frame has multisampled edges
    // of its own, left to be resolved when the frame is taken, while the next frame draws its edges.
    addPicture(1, solid(kBlue));
    AVImageSegment *layer = addPicture(2, quadrants());
    layer->setScale(0.5f, 0.5f);
    layer->setRotation(7);
    auto *move = new AVTransitionSet(1, 0.0, 1.0);
    move->setPositionBegin(-0.2f, -0.1f);
    move->setPositionEnd(0.2f, 0.15f);
    layer->addTransitionSet(move);

    constexpr int frameCount = 6;
    const auto timeOf = [](int frame) { return 1.0 + frame * 0.37; };
    QVector<QImage> previews;
    for (int frame = 0; frame < frameCount; ++frame)
        previews.append(m_owner->renderFrame(timeOf(frame)));

    ExportTaker taker;
    taker.composition = m_composition.get();
    m_composition->setExportBeforeDrawing(&ExportTaker::beforeDrawing, &taker);
    for (int frame = 0; frame < frameCount; ++frame) {
        m_owner->drawFrame(timeOf(frame), true);
        taker.awaiting = true;
    }
    AVGlContext_MakeCurrent(m_owner.get());
    taker.take();
    AVGlContext_DoneCurrent(m_owner.get());
    m_composition->setExportBeforeDrawing(nullptr, nullptr);

    QCOMPARE(taker.frames.size(), frameCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        QVERIFY(!previews.at(frame).isNull() && !taker.frames.at(frame).isNull());
        const int difference = KlzTest::maxImageDifference(previews.at(frame), taker.frames.at(frame));
        QVERIFY2(difference <= 1, qPrintable(QStringLiteral("frame %1: %2").arg(frame).arg(difference)));
    }
}

void TestAVCompositionDraw::newSizeTakesEffectWithTheNextFrame()
{
    addPicture(1, solid(kRed));
    m_owner->renderFrame(1.0);
    m_composition->setSize(96, 48, 0);
    QCOMPARE(m_composition->width(), kSide);
    QCOMPARE(m_composition->height(), kSide);
    const QImage frame = m_owner->renderFrame(1.0);
    QCOMPARE(m_composition->width(), 96);
    QCOMPARE(m_composition->height(), 48);
    QCOMPARE(frame.size(), QSize(96, 48));
    // The square picture fits the new height, centred.
    KLZ_COMPARE_PIXEL(frame, 48, 24, kRed, 0);
    KLZ_COMPARE_PIXEL(frame, 4, 24, kBlack, 0);
}

void TestAVCompositionDraw::multisampleTargetIsReadyBeforeAFrameNeedsIt()
{
    // A picture covering the whole frame, square to the pixels, is drawn straight: nothing of these frames needs
    // the multisample target, which is there all the same, at every size, for the first frame that will.
    addPicture(1, solid(kRed));
    QCOMPARE(m_composition->multisampleTargetSize().width, 0);
    m_owner->renderFrame(1.0);
    QCOMPARE(m_composition->multisampleTargetSize().width, kSide);
    QCOMPARE(m_composition->multisampleTargetSize().height, kSide);
    m_composition->setSize(96, 48, 0);
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 48, 24, kRed, 0);
    QCOMPARE(m_composition->multisampleTargetSize().width, 96);
    QCOMPARE(m_composition->multisampleTargetSize().height, 48);
    // The first frame with edges across pixels, drawn into the target made before, is as sharp as ever.
    AVImageSegment *turned = addPicture(2, solid(kBlue));
    turned->setScale(0.5f, 0.5f);
    turned->setRotation(30);
    const QImage frame = m_owner->renderFrame(1.0);
    KLZ_COMPARE_PIXEL(frame, 48, 24, kBlue, 0);
    KLZ_COMPARE_PIXEL(frame, 4, 24, kBlack, 0);
}

void TestAVCompositionDraw::withoutAGlContextNothingIsDrawn()
{
    addPicture(1, solid(kRed));
    m_owner->attach(nullptr);
    QVERIFY(!m_composition->hasGlContext());
    m_composition->drawFrame(0, 0, 0, 1.0);
    QVERIFY(!m_composition->outputTexture());
    QCOMPARE(m_composition->outputTextureName(), 0u);
    QCOMPARE(m_composition->outputTextureSize().width, 0);
    QCOMPARE(m_composition->findSegment(1)->loadStatus(), int(AVSegment_StatusNotLoaded));
}

void TestAVCompositionDraw::grabServesTheVideoSegmentAlone()
{
    // Top half red, bottom half blue, shown small and turned: the grab still gives the picture alone, upright.
    QImage picture = solid(kBlue, 40, 20);
    QPainter(&picture).fillRect(0, 0, 40, 10, QColor::fromRgba(kRed));
    auto *video = new FakeVideoLayer(picture, 0.0, 10.0);
    video->setScale(0.3f, 0.3f);
    video->setRotation(45);
    addPicture(1, solid(kGreen));
    m_composition->addSegment(video, 2);
    GrabResult grab;
    m_composition->grabSegmentImage(2, &GrabResult::callback, &grab);
    QCOMPARE(grab.calls, 0);
    m_owner->renderFrame(1.0);
    QCOMPARE(grab.calls, 1);
    QCOMPARE(grab.segment, static_cast<AVSegment *>(video));
    QCOMPARE(grab.image.size(), QSize(40, 20));
    KLZ_COMPARE_PIXEL(grab.image, 20, 2, kRed, 0);
    KLZ_COMPARE_PIXEL(grab.image, 20, 17, kBlue, 0);
    // Served once; the frame still shows everything.
    m_owner->renderFrame(1.0);
    QCOMPARE(grab.calls, 1);
}

void TestAVCompositionDraw::grabsThatCannotBeServedCompleteAtOnce()
{
    addPicture(1, solid(kGreen));
    GrabResult missing, picture;
    m_composition->grabSegmentImage(77, &GrabResult::callback, &missing);
    QCOMPARE(missing.calls, 1);
    QVERIFY(!missing.segment);
    QVERIFY(missing.image.isNull());
    // A picture segment is not a video: nothing would ever serve it.
    m_composition->grabSegmentImage(1, &GrabResult::callback, &picture);
    QCOMPARE(picture.calls, 1);
    QVERIFY(picture.image.isNull());
    // Neither blocks the next grab.
    auto *video = new FakeVideoLayer(solid(kRed, 8, 8), 0.0, 10.0);
    m_composition->addSegment(video, 2);
    GrabResult served;
    m_composition->grabSegmentImage(2, &GrabResult::callback, &served);
    m_owner->renderFrame(1.0);
    QCOMPARE(served.calls, 1);
    QCOMPARE(served.image.size(), QSize(8, 8));
}

void TestAVCompositionDraw::removingTheSegmentCompletesItsPendingGrab()
{
    m_composition->addSegment(new FakeVideoLayer(solid(kRed, 8, 8), 5.0, 1.0), 2);
    GrabResult pending, blocked;
    m_composition->grabSegmentImage(2, &GrabResult::callback, &pending);
    // Pending (the segment is not on screen yet): a second request is ignored.
    m_composition->grabSegmentImage(2, &GrabResult::callback, &blocked);
    m_owner->renderFrame(1.0);
    QCOMPARE(pending.calls, 0);
    QCOMPARE(blocked.calls, 0);
    QVERIFY(m_composition->removeSegment(2));
    QCOMPARE(pending.calls, 1);
    QVERIFY(pending.image.isNull());
    m_owner->renderFrame(5.5);
    QCOMPARE(pending.calls, 1);
    QCOMPARE(blocked.calls, 0);
}

void TestAVCompositionDraw::releaseGlResourcesFreesTargetsAndTextures()
{
    AVImageSegment *layer = addPicture(1, solid(kRed));
    m_owner->renderFrame(1.0);
    QVERIFY(layer->texture());
    QVERIFY(m_composition->outputTexture());
    m_owner->attach(nullptr);
    QVERIFY(!layer->texture());
    QVERIFY(!m_composition->outputTexture());
    QCOMPARE(layer->loadStatus(), int(AVSegment_StatusNotLoaded));
    // Attached again, everything comes back.
    m_owner->attach(m_composition.get());
    KLZ_COMPARE_PIXEL(m_owner->renderFrame(1.0), 32, 32, kRed, 0);
}

void TestAVCompositionDraw::videoFramesLyingTexelForPixelAreWrittenAsDrawn_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("movedAt"); // the frame from which the layer lies a pixel to the right; -1: never
    QTest::addColumn<bool>("written");
    QTest::newRow("as it is, a picture over it") << 0 << -1 << true;
    QTest::newRow("as it is, then moved a pixel at the third frame") << 0 << 2 << true;
    QTest::newRow("mirrored") << 1 << -1 << false;
    QTest::newRow("turned half round") << 2 << -1 << false;
    QTest::newRow("moved a pixel right") << 3 << -1 << false;
    QTest::newRow("moved half a pixel down") << 4 << -1 << false;
    QTest::newRow("a little larger") << 5 << -1 << false;
    QTest::newRow("99 % opaque") << 6 << -1 << false;
    QTest::newRow("cropped at the left") << 7 << -1 << false;
    QTest::newRow("with a colour effect") << 8 << -1 << false;
}

void TestAVCompositionDraw::videoFramesLyingTexelForPixelAreWrittenAsDrawn()
{
    QFETCH(int, layout);
    QFETCH(int, movedAt);
    QFETCH(bool, written);
    auto *video = new PlaneVideoLayer;
    m_composition->addSegment(video, 1);
    switch (layout) {
    case 0: {
        AVImageSegment *over = addPicture(2, solid(qRgba(255, 255, 255, 128), 16, 16));
        over->setScale(0.25f, 0.25f);
        break;
    }
    case 1: video->setScale(-1.0f, 1.0f); break;
    case 2: video->setRotation(180); break;
    case 3: video->setTranslation(1.0f / kSide, 0.0f); break;
    case 4: video->setTranslation(0.0f, 0.5f / kSide); break;
    case 5: video->setScale(1.01f, 1.01f); break;
    case 6: video->setTransparency(0.01f); break;
    case 7: video->setCropTopLeft(2.0f / kSide, 0.0f); break;
    case 8: video->setEffectColor(0, 20); break;
    }
    const auto moved = [&](int frame) { return movedAt >= 0 && frame >= movedAt; };
    const auto arrange = [&](int frame) {
        if (movedAt >= 0)
            video->setTranslation(moved(frame) ? 1.0f / kSide : 0.0f, 0.0f);
    };
    // Frames drawn with the layer's colours never computed are what the GL draws; the same frames again, once the
    // layer's uploads compute them, must not differ by a level, nor a frame whose layer moved off the pixels after
    // its colours were computed (its planes are filled then).
    const double times[] = {0.0, 1.0 / 30, 2.0 / 30, 3.0 / 30};
    QVector<QImage> drawn;
    for (int i = 0; i < 4; ++i) {
        arrange(i);
        video->videoPlanes()->setPixelsWanted(false);
        drawn.append(m_owner->renderFrame(times[i]));
        QVERIFY(!drawn.back().isNull());
    }
    for (int i = 0; i < 4; ++i) {
        arrange(i);
        const QImage frame = m_owner->renderFrame(times[i]);
        QCOMPARE(KlzTest::maxImageDifference(frame, drawn[i]), 0);
        // The upload computed the colours when the layer lay so in the frame before.
        const int before = i > 0 ? i - 1 : 3;
        QCOMPARE(video->videoPlanes()->pixels(nullptr) != nullptr, written && !moved(before));
    }
    // The picture over the frame is there: its half-transparent white lightens the noise under it.
    if (layout == 0) {
        const QImage frame = m_owner->renderFrame(times[3]);
        QVERIFY(qRed(frame.pixel(kSide / 2, kSide / 2)) >= 127);
    }
}

KLZ_TEST_MAIN(TestAVCompositionDraw)
#include "tst_avcomposition_draw.moc"
