// The two video layers, the software one (AVVideoSegment on the FFmpeg stream) and the platform reader's one
// (AVHardwareVideoSegment), driven alike through the engine facade and checked on the composition's drawn output:
// every case runs for both paths.
#include "avframework/composition/avcomposition.h"
#include "avframework/avengine.h"
#include "avframework/playback/avgloffscreenowner.h"
#include "avframework/core/avbitmap.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/composition/avsegment.h"
#include "avframework/media/avstream.h"
#include "avframework/segments/avvideosegment.h"
#include "avframework/media/videoframereader.h"
#include "tests/avframework/support/tst_avvideostream_support.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/testmain.h"

#include "avframework/gl/avframework_qt_imp.h"
#include "avframework/media/avstreamframe.h"
#include "avframework/media/avvideostream_frame.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int kTimeoutMs = 30000;

bool waitFor(const std::function<bool()> &condition, int timeoutMs = kTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// The index of the frame due at media time `seconds` of a `rate` clip: frame n is due from its presentation time
// n / rate on, so the index is floor of the media time in frames. The microsecond added absorbs the rounding of
// the time's own arithmetic (1.2 - 1.0 is 0.19999999999999996), as the engine's comparison does.
int dueIndex(double seconds, double rate)
{
    return int(std::floor((seconds + 1e-6) * rate));
}

// One composition drawn offscreen with its engine record; movie segments are added through the facade.
class Scene
{
public:
    Scene(AVGlOffscreenOwner *owner, int width = 320, int height = 180)
        : m_owner(owner), composition(width, height, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount)
    {
        AVEngine_Init(&engine, &composition, nullptr, nullptr);
        AVEngine_SetEventCallback(&engine, &Scene::eventHook, this);
        composition.addListener(&Scene::listener, this);
        owner->attach(&composition);
    }
    ~Scene() { m_owner->attach(nullptr); }

    int addMovie(const QString &path, bool software, int thumbnailHeight = 0, double start = 0,
                 double trimStart = 0, double trimLength = 0)
    {
        const int id = m_nextId++;
        AVEngine_AddMovieSegment(&engine, id, path.toUtf8().constData(), thumbnailHeight, software ? 1 : 0, start,
                                 trimStart, trimLength);
        return id;
    }

    int status(int id)
    {
        QMutexLocker lock(&m_lock);
        return m_status.value(id, AVSegment_StatusNotLoaded);
    }
    bool waitLoaded(int id) { return waitFor([&] { return status(id) != AVSegment_StatusNotLoaded; }); }
    int events(int id)
    {
        QMutexLocker lock(&m_lock);
        return m_events.value(id);
    }

    // Preview: the render seeks the composition, then draws once the segments are ready.
    QImage seekAndShow(double t, int reset = 1)
    {
        composition.setAudioPosition(reset, t);
        return m_owner->renderFrame(t, false, kTimeoutMs);
    }
    QImage exportFrame(double t) { return m_owner->renderFrame(t, true, kTimeoutMs); }
    void draw(double t) { m_owner->drawFrame(t, false); }

    AVSegment *segment(int id) { return composition.findSegment(id); }

private:
    static void listener(AVComposition *, AVSegment *segment, void *user, int event, double value)
    {
        if (event != AVCompositionEvent_Status)
            return;
        auto *self = static_cast<Scene *>(user);
        QMutexLocker lock(&self->m_lock);
        self->m_status.insert(segment->id(), int(value));
    }
    static void eventHook(int id, void *user)
    {
        auto *self = static_cast<Scene *>(user);
        QMutexLocker lock(&self->m_lock);
        self->m_events[id] += 1;
    }

    AVGlOffscreenOwner *m_owner;

public:
    AVComposition composition;
    AVEngine engine;

private:
    QMutex m_lock;
    QHash<int, int> m_status;
    QHash<int, int> m_events;
    int m_nextId = 1;
};

// The frame index drawn in the output, and the clockwise turn it was drawn with.
int indexIn(const QImage &image, int *turn = nullptr)
{
    return KlzTest::readFrameIndexAnyRotation(image, turn);
}

int jumpFactorOf(AVSegment *segment)
{
    if (auto *hardware = dynamic_cast<AVHardwareVideoSegment *>(segment))
        return hardware->jumpFactor();
    if (auto *software = dynamic_cast<AVVideoSegment *>(segment))
        return software->jumpFactor();
    return 0;
}

struct Grab {
    std::atomic<bool> done{false};
    QImage picture;
};

void grabDone(AVComposition *, AVSegment *, uint8_t *pixels, int bytesPerRow, int height, void *user)
{
    auto *grab = static_cast<Grab *>(user);
    if (pixels) {
        grab->picture = QImage(bytesPerRow / 4, height, QImage::Format_RGBA8888_Premultiplied);
        for (int y = 0; y < height; ++y)
            std::memcpy(grab->picture.scanLine(y), pixels + size_t(y) * size_t(bytesPerRow), size_t(bytesPerRow));
        std::free(pixels);
    }
    grab->done.store(true);
}

void addPathColumn()
{
    QTest::addColumn<bool>("software");
}

} // namespace

class TestAVVideoSegment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void exportedFramesAreTheOnesDueAtTheirTime_data();
    void exportedFramesAreTheOnesDueAtTheirTime();
    void speedAndTrimMapTimelineToMediaTime_data();
    void speedAndTrimMapTimelineToMediaTime();
    void previewSeeksShowTheFrameDueAtTheTarget_data();
    void previewSeeksShowTheFrameDueAtTheTarget();
    void scrubEndsOnItsLastPosition_data();
    void scrubEndsOnItsLastPosition();
    void frameIsShownFromItsPresentationTimeOn_data();
    void frameIsShownFromItsPresentationTimeOn();
    void timesPastTheLastFrameShowTheLastFrame_data();
    void timesPastTheLastFrameShowTheLastFrame();
    void trimStartAloneShowsTheMediaFromThere_data();
    void trimStartAloneShowsTheMediaFromThere();
    void rotatedClipIsShownUprightWithSwappedSize_data();
    void rotatedClipIsShownUprightWithSwappedSize();
    void sixteenThumbnailsOfTheRequestedHeight_data();
    void sixteenThumbnailsOfTheRequestedHeight();
    void grabReturnsTheFrameAtItsNaturalSize_data();
    void grabReturnsTheFrameAtItsNaturalSize();
    void pixelFormatsShowTheirColours_data();
    void pixelFormatsShowTheirColours();
    void tenBitTwoPlaneFramesShowTheirColour();
    void loadFailuresGiveTheirCodesAndNeverBlock_data();
    void loadFailuresGiveTheirCodesAndNeverBlock();
    void failedHardwareClipIsRebuiltInSoftware();
    void lagRaisesTheDiscardFactorAndKeepingUpResetsIt();

private:
    QString clip(const QString &name) const
    {
        return name.startsWith(QLatin1String("gen:")) ? m_dir.filePath(name.mid(4)) : KlzTest::fixturePath(name);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<AVGlOffscreenOwner> m_owner;
};

void TestAVVideoSegment::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_owner = std::make_unique<AVGlOffscreenOwner>();
    QVERIFY2(m_owner->initialize(), "no OpenGL ES 3.0 context");

    QString error;
    // The 240 fps clip played at half its rate: 120 fps, every frame kept with its index.
    QVERIFY2(VideoTest::runFfmpeg({"-i", clip("clip_240fps.mp4"), "-vf", "setpts=2*PTS", "-r", "120", "-c:v",
                                   "libx264", "-bf", "0", "-g", "60", m_dir.filePath("clip_120fps.mp4")},
                                  &error),
             qPrintable(error));
    // Red pictures in each layout the stream hands over, made and tagged with the BT.709 matrix that the engine
    // draws with (and ProRes 4444 at half alpha, which becomes BGRA).
    const struct {
        const char *name;
        const char *pixelFormat;
        const char *codec;
    } layouts[] = {{"red_yuv420p.mkv", "yuv420p", "rawvideo"},
                   {"red_nv12.mkv", "nv12", "rawvideo"},
                   {"red_uyvy422.mov", "uyvy422", "rawvideo"},
                   {"red_yuv420p10.mkv", "yuv420p10le", "ffv1"}};
    for (const auto &layout : layouts) {
        QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000:s=64x36:d=0.4:r=25", "-vf",
                                       QStringLiteral("scale=out_color_matrix=bt709:out_range=tv,format=%1")
                                           .arg(QLatin1String(layout.pixelFormat)),
                                       "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709",
                                       "-c:v", layout.codec, "-movflags", "+write_colr",
                                       m_dir.filePath(layout.name)},
                                      &error),
                 qPrintable(error));
    }
    // Red as most small files hold it: converted with the standard-definition matrix and not tagged at all.
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000:s=64x36:d=0.4:r=25", "-pix_fmt", "yuv420p",
                                   "-c:v", "rawvideo", m_dir.filePath("red_untagged_sd.mkv")},
                                  &error),
             qPrintable(error));
    QVERIFY2(VideoTest::runFfmpeg({"-f", "lavfi", "-i", "color=c=0xff0000@0.5:s=64x36:d=0.4:r=25,format=yuva444p10le",
                                   "-c:v", "prores_ks", "-profile:v", "4444", "-pix_fmt", "yuva444p10le",
                                   m_dir.filePath("red_alpha_prores4444.mov")},
                                  &error),
             qPrintable(error));
    // Variable frame rate: frame n is presented at (n + 0.5 (n mod 2)) / 25 s, so frames last 60 and 20 ms in turn
    // (Matroska's millisecond time base holds these times exactly).
    QVERIFY2(VideoTest::runFfmpeg({"-i", clip("clip_25fps_gop25.mp4"), "-an", "-vf",
                                   "setpts=(N+0.5*mod(N\\,2))/25/TB", "-fps_mode", "passthrough", "-enc_time_base",
                                   "1:1000", "-c:v", "libx264", "-bf", "0", "-g", "25", m_dir.filePath("clip_vfr.mkv")},
                                  &error),
             qPrintable(error));
    // A movie whose sound (2 s) outlasts its picture (1 s, frames 0 to 24).
    QVERIFY2(VideoTest::runFfmpeg({"-t", "1", "-i", clip("clip_25fps_gop25.mp4"), "-t", "2", "-i",
                                   clip("tone_440_660_44100_stereo.wav"), "-map", "0:v", "-map", "1:a", "-c:v",
                                   "libx264", "-bf", "0", "-g", "25", "-c:a", "aac",
                                   m_dir.filePath("clip_sound_outlasts_picture.mp4")},
                                  &error),
             qPrintable(error));
    QVERIFY2(VideoTest::makeTruncatedFastStart(clip("clip_25fps_gop25.mp4"), m_dir.filePath("truncated_faststart.mp4"),
                                               &error),
             qPrintable(error));
}

void TestAVVideoSegment::exportedFramesAreTheOnesDueAtTheirTime_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("length"); // seconds checked
    QTest::addColumn<int>("outputRate"); // 0: the default of 30
    QTest::addColumn<int>("jump");       // frames delivered one in `jump`
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, 25 fps, keyframe every 25", path) << software << "clip_25fps_gop25.mp4" << 25.0 << 4.0 << 0
                                                             << 1;
        QTest::addRow("%s, 30 fps, one keyframe, B-frames", path)
            << software << "clip_30fps_longgop.mp4" << 30.0 << 4.0 << 0 << 1;
        QTest::addRow("%s, 23.976 fps", path) << software << "clip_23.976fps.mp4" << 24000 / 1001.0 << 3.0 << 0 << 1;
        QTest::addRow("%s, 60 fps at 30", path) << software << "clip_60fps.mp4" << 60.0 << 2.0 << 0 << 2;
        QTest::addRow("%s, 120 fps at 60", path) << software << "gen:clip_120fps.mp4" << 120.0 << 2.0 << 60 << 2;
        QTest::addRow("%s, 240 fps at 60", path) << software << "clip_240fps.mp4" << 240.0 << 1.0 << 60 << 4;
        QTest::addRow("%s, 240 fps at 120", path) << software << "clip_240fps.mp4" << 240.0 << 1.0 << 120 << 2;
    }
}

void TestAVVideoSegment::exportedFramesAreTheOnesDueAtTheirTime()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(double, rate);
    QFETCH(double, length);
    QFETCH(int, outputRate);
    QFETCH(int, jump);
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip(file), software);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    if (outputRate > 0)
        scene.composition.setOutputFrameRate(outputRate);
    QCOMPARE(jumpFactorOf(scene.segment(id)), jump);

    const int steps = outputRate > 0 ? outputRate : 30;
    scene.seekAndShow(0.0);
    for (int k = 0; k < int(length * steps) - 1; ++k) {
        const double t = double(k) / steps;
        const int shown = indexIn(scene.exportFrame(t));
        const int due = dueIndex(t, rate);
        // Never early; late by less than the frames the decoder passes by.
        QVERIFY2(shown <= due && due - shown < jump,
                 qPrintable(QStringLiteral("at %1 s frame %2 is shown, %3 is due").arg(t).arg(shown).arg(due)));
    }
}

void TestAVVideoSegment::speedAndTrimMapTimelineToMediaTime_data()
{
    addPathColumn();
    QTest::addColumn<double>("speed");
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, half speed", path) << software << 0.5;
        QTest::addRow("%s, double speed", path) << software << 2.0;
    }
}

void TestAVVideoSegment::speedAndTrimMapTimelineToMediaTime()
{
    QFETCH(bool, software);
    QFETCH(double, speed);
    // 2 s of media from 0.8 s on, placed at 1 s on the timeline.
    constexpr double start = 1.0, trimStart = 0.8, trimLength = 2.0, rate = 25.0;
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip("clip_25fps_gop25.mp4"), software, 0, start, trimStart, trimLength);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    AVEngine_SetSegmentRangeDuration(&scene.engine, id, float(trimLength / speed));
    // Double speed shows every second frame of a 25 fps clip.
    const int jump = jumpFactorOf(scene.segment(id));
    QCOMPARE(jump, speed > 1 ? 2 : 1);

    QCOMPARE(indexIn(scene.seekAndShow(start)), dueIndex(trimStart, rate));
    const double timelineLength = trimLength / speed;
    for (int k = 0; k < int(timelineLength * 30) - 1; ++k) {
        const double t = start + k / 30.0;
        const int shown = indexIn(scene.exportFrame(t));
        const int due = dueIndex((t - start) * speed + trimStart, rate);
        QVERIFY2(shown <= due && due - shown < jump,
                 qPrintable(QStringLiteral("at %1 s frame %2 is shown, %3 is due").arg(t).arg(shown).arg(due)));
    }
}

void TestAVVideoSegment::previewSeeksShowTheFrameDueAtTheTarget_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("rate");
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, keyframe every 25", path) << software << "clip_25fps_gop25.mp4" << 25.0;
        QTest::addRow("%s, one keyframe, B-frames", path) << software << "clip_30fps_longgop.mp4" << 30.0;
    }
}

void TestAVVideoSegment::previewSeeksShowTheFrameDueAtTheTarget()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(double, rate);
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip(file), software);
    QVERIFY(scene.waitLoaded(id));
    // Forward, back, onto and between keyframes, far from the only keyframe, and the last frame.
    for (const double t : {2.0, 0.52, 3.5, 1.0, 0.0, 3.97, 1.02}) {
        const int shown = indexIn(scene.seekAndShow(t));
        QVERIFY2(shown == dueIndex(t, rate),
                 qPrintable(QStringLiteral("after a seek to %1 s frame %2 is shown").arg(t).arg(shown)));
    }
}

void TestAVVideoSegment::scrubEndsOnItsLastPosition_data()
{
    addPathColumn();
    QTest::newRow("software") << true;
    QTest::newRow("hardware") << false;
}

void TestAVVideoSegment::scrubEndsOnItsLastPosition()
{
    QFETCH(bool, software);
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip("clip_30fps_longgop.mp4"), software);
    QVERIFY(scene.waitLoaded(id));
    scene.seekAndShow(0.0);
    // Seeks come faster than their first frames: most of them arrive while the previous one is still served.
    double last = 0;
    for (int i = 1; i <= 12; ++i) {
        last = 0.29 * i;
        scene.composition.setAudioPosition(0, last);
        scene.draw(last);
    }
    const int shown = indexIn(scene.seekAndShow(last, 0));
    QCOMPARE(shown, dueIndex(last, 30.0));
}

void TestAVVideoSegment::frameIsShownFromItsPresentationTimeOn_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("rate"); // 0: the variable-rate clip
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, 24 fps", path) << software << "clip_24fps.mp4" << 24.0;
        QTest::addRow("%s, 30 fps", path) << software << "clip_30fps_longgop.mp4" << 30.0;
        QTest::addRow("%s, 60 fps", path) << software << "clip_60fps.mp4" << 60.0;
        QTest::addRow("%s, 120 fps", path) << software << "gen:clip_120fps.mp4" << 120.0;
        QTest::addRow("%s, variable rate", path) << software << "gen:clip_vfr.mkv" << 0.0;
    }
}

void TestAVVideoSegment::frameIsShownFromItsPresentationTimeOn()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(double, rate);
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip(file), software);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    const auto presentation = [rate](int n) { return rate > 0 ? n / rate : (n + 0.5 * (n % 2)) / 25.0; };
    const QVector<int> frames{1, 2, 3, 7, 13, 30};
    QStringList wrong;
    // Exactly on its time the frame is due; half a millisecond before, the one before it still is.
    for (const int n : frames) {
        const int on = indexIn(scene.seekAndShow(presentation(n)));
        const int before = indexIn(scene.seekAndShow(presentation(n) - 0.0005));
        if (on != n || before != n - 1)
            wrong << QStringLiteral("frame %1 at %2 s: %3 shown on its time, %4 just before")
                         .arg(n).arg(presentation(n)).arg(on).arg(before);
    }
    // Drawn in order, as an export draws (every frame decoded), the frame comes at its time and not before.
    scene.composition.setSize(320, 180, 1);
    for (const int n : frames) {
        scene.seekAndShow(presentation(n - 1));
        const int drawnBefore = indexIn(scene.exportFrame(presentation(n) - 0.0005));
        const int drawnOn = indexIn(scene.exportFrame(presentation(n)));
        if (drawnBefore != n - 1 || drawnOn != n)
            wrong << QStringLiteral("frame %1 drawn in order: %2 just before its time, %3 on it")
                         .arg(n).arg(drawnBefore).arg(drawnOn);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestAVVideoSegment::timesPastTheLastFrameShowTheLastFrame_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("trimStart");
    QTest::addColumn<double>("trimLength");
    QTest::addColumn<int>("lastFrame");
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        // The clip lasts as long as its sound; its picture ends halfway.
        QTest::addRow("%s, sound outlasts the picture", path)
            << software << "gen:clip_sound_outlasts_picture.mp4" << 0.0 << 2.0 << 24;
        QTest::addRow("%s, trim past the end", path) << software << "clip_25fps_gop25.mp4" << 3.5 << 1.0 << 99;
    }
}

void TestAVVideoSegment::timesPastTheLastFrameShowTheLastFrame()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(double, trimStart);
    QFETCH(double, trimLength);
    QFETCH(int, lastFrame);
    constexpr double start = 1.0;
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip(file), software, 0, start, trimStart, trimLength);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    // A frame of the picture first, so that a seek that showed nothing new would leave it on screen.
    QCOMPARE(indexIn(scene.seekAndShow(start + 0.2)), dueIndex(trimStart + 0.2, 25.0));
    const double past = start + trimLength * 0.8; // 0.6 s past the picture's end in both rows
    QCOMPARE(indexIn(scene.seekAndShow(past)), lastFrame);
    QCOMPARE(indexIn(scene.seekAndShow(start + 0.2)), dueIndex(trimStart + 0.2, 25.0));
    QCOMPARE(indexIn(scene.seekAndShow(start + trimLength - 0.01)), lastFrame);
}

void TestAVVideoSegment::trimStartAloneShowsTheMediaFromThere_data()
{
    addPathColumn();
    QTest::newRow("software") << true;
    QTest::newRow("hardware") << false;
}

void TestAVVideoSegment::trimStartAloneShowsTheMediaFromThere()
{
    QFETCH(bool, software);
    Scene scene(m_owner.get());
    // 4 s of media from its first second on, placed at 0.5 s, with no trim length: it runs to the media's end.
    const int id = scene.addMovie(clip("clip_25fps_gop25.mp4"), software, 0, 0.5, 1.0, 0.0);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    QVERIFY(std::abs(scene.composition.duration() - 3.5) < 1e-6);
    QCOMPARE(indexIn(scene.seekAndShow(0.5)), 25);
    QCOMPARE(indexIn(scene.exportFrame(0.5 + 1.0)), 50);
    QCOMPARE(indexIn(scene.exportFrame(0.5 + 2.96)), 99);
}

void TestAVVideoSegment::rotatedClipIsShownUprightWithSwappedSize_data()
{
    addPathColumn();
    QTest::newRow("software") << true;
    QTest::newRow("hardware") << false;
}

void TestAVVideoSegment::rotatedClipIsShownUprightWithSwappedSize()
{
    QFETCH(bool, software);
    // A portrait composition of the displayed aspect, so that the picture fills it.
    Scene scene(m_owner.get(), 180, 320);
    const int id = scene.addMovie(clip("clip_rotated90.mp4"), software);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    int width = 0, height = 0;
    QCOMPARE(AVEngine_GetVideoSize(&scene.engine, id, &width, &height), 1);
    QCOMPARE(QSize(width, height), QSize(90, 160));
    // The display matrix turns the stored picture a quarter clockwise: its index rows run down the right edge.
    int turn = -1;
    QCOMPARE(indexIn(scene.seekAndShow(1.0), &turn), 25);
    QCOMPARE(turn, 90);
}

void TestAVVideoSegment::sixteenThumbnailsOfTheRequestedHeight_data()
{
    addPathColumn();
    QTest::addColumn<int>("height");
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, 90 pixels", path) << software << 90;
        QTest::addRow("%s, 40 pixels", path) << software << 40;
        QTest::addRow("%s, none", path) << software << 0;
    }
}

void TestAVVideoSegment::sixteenThumbnailsOfTheRequestedHeight()
{
    QFETCH(bool, software);
    QFETCH(int, height);
    Scene scene(m_owner.get());
    const int id = scene.addMovie(clip("clip_25fps_gop25.mp4"), software, height);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    const int expected = height > 0 ? 16 : 0;
    QVERIFY(waitFor([&] { return AVEngine_GetVideoThumbnailCount(&scene.engine, id) >= expected; }));
    QCOMPARE(AVEngine_GetVideoThumbnailCount(&scene.engine, id), expected);
    // The controller hears once that thumbnails begin, and only when it asked for them.
    QCOMPARE(scene.events(id), height > 0 ? 1 : 0);
    for (int i = 0; i < expected; ++i) {
        const AVBitmap *thumbnail = AVEngine_GetVideoThumbnail(&scene.engine, id, i);
        QVERIFY(thumbnail);
        QCOMPARE(AVBitmap_GetHeight(thumbnail), height);
        QVERIFY(std::abs(AVBitmap_GetWidth(thumbnail) - height * 16 / 9) <= 1);
    }
    QVERIFY(!AVEngine_GetVideoThumbnail(&scene.engine, id, -1));
    QVERIFY(!AVEngine_GetVideoThumbnail(&scene.engine, id, expected));
    AVEngine_ReleaseVideoThumbnails(&scene.engine, id);
    QCOMPARE(AVEngine_GetVideoThumbnailCount(&scene.engine, id), 0);
}

void TestAVVideoSegment::grabReturnsTheFrameAtItsNaturalSize_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("turn");
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, landscape", path) << software << "clip_25fps_gop25.mp4" << QSize(160, 90) << 0;
        QTest::addRow("%s, turned a quarter", path) << software << "clip_rotated90.mp4" << QSize(90, 160) << 90;
    }
}

void TestAVVideoSegment::grabReturnsTheFrameAtItsNaturalSize()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, turn);
    // A composition twice the clip's size: the grab must not come out at the composition's scale.
    Scene scene(m_owner.get(), 320, 180);
    const int id = scene.addMovie(clip(file), software);
    QVERIFY(scene.waitLoaded(id));
    scene.seekAndShow(1.0);
    Grab grab;
    scene.composition.grabSegmentImage(id, &grabDone, &grab);
    scene.draw(1.0);
    QVERIFY(grab.done.load());
    QCOMPARE(grab.picture.size(), size);
    int grabbedTurn = -1;
    QCOMPARE(indexIn(grab.picture, &grabbedTurn), 25);
    QCOMPARE(grabbedTurn, turn);
}

void TestAVVideoSegment::pixelFormatsShowTheirColours_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<QColor>("colour"); // over the opaque black background
    for (const bool software : {true, false}) {
        const char *path = software ? "software" : "hardware";
        QTest::addRow("%s, yuv420p", path) << software << "gen:red_yuv420p.mkv" << QColor(255, 0, 0);
        QTest::addRow("%s, nv12", path) << software << "gen:red_nv12.mkv" << QColor(255, 0, 0);
        QTest::addRow("%s, uyvy422", path) << software << "gen:red_uyvy422.mov" << QColor(255, 0, 0);
        QTest::addRow("%s, yuv420p10", path) << software << "gen:red_yuv420p10.mkv" << QColor(255, 0, 0);
        QTest::addRow("%s, untagged standard definition", path)
            << software << "gen:red_untagged_sd.mkv" << QColor(255, 0, 0);
        QTest::addRow("%s, ProRes 4444 at half alpha", path)
            << software << "gen:red_alpha_prores4444.mov" << QColor(128, 0, 0);
    }
}

void TestAVVideoSegment::pixelFormatsShowTheirColours()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(QColor, colour);
    Scene scene(m_owner.get(), 128, 72);
    const int id = scene.addMovie(clip(file), software);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), 0);
    const QImage frame = scene.seekAndShow(0.1);
    QVERIFY(!frame.isNull());
    // Conversions from limited-range YUV through 8 or 10 bits land within a few levels.
    for (const QPoint &at : {QPoint(64, 36), QPoint(20, 20), QPoint(110, 60)})
        KLZ_COMPARE_PIXEL(frame, at.x(), at.y(), colour.rgba(), 12);
}

void TestAVVideoSegment::tenBitTwoPlaneFramesShowTheirColour()
{
    // Only hardware decoders make P010 pictures, and neither path decodes in hardware here: the frame is made in
    // the layout the stream queues and shown in place of the clip's last frame, after which no frame comes.
    Scene scene(m_owner.get(), 128, 72);
    const int id = scene.addMovie(clip("gen:red_yuv420p.mkv"), true);
    QVERIFY(scene.waitLoaded(id));
    KLZ_COMPARE_PIXEL(scene.seekAndShow(0.39), 64, 36, qRgb(255, 0, 0), 12);

    // Blue in limited-range BT.709, 10 bits in the top of each 16-bit word.
    constexpr uint16_t Y = 127 << 6, U = 960 << 6, V = 471 << 6;
    AVFrame *picture = av_frame_alloc();
    QVERIFY(picture);
    picture->format = AV_PIX_FMT_P010LE;
    picture->width = 64;
    picture->height = 36;
    picture->colorspace = AVCOL_SPC_BT709;
    QCOMPARE(av_frame_get_buffer(picture, 0), 0);
    for (int y = 0; y < 36; ++y) {
        auto *luma = reinterpret_cast<uint16_t *>(picture->data[0] + y * picture->linesize[0]);
        std::fill(luma, luma + 64, Y);
    }
    for (int y = 0; y < 18; ++y) {
        auto *chroma = reinterpret_cast<uint16_t *>(picture->data[1] + y * picture->linesize[1]);
        for (int x = 0; x < 32; ++x) {
            chroma[2 * x] = U;
            chroma[2 * x + 1] = V;
        }
    }
    StreamFrame queued;
    SwsContext *sws = nullptr;
    const bool made = AVVideoStream_MakeFrame(picture, 64, 36, &sws, nullptr, &queued);
    av_frame_free(&picture);
    sws_freeContext(sws);
    QVERIFY(made);
    QCOMPARE(queued.format, int(AVStreamFrameFormat_P010));

    AVGlContext_MakeCurrent(m_owner.get());
    static_cast<AVVideoSegment *>(scene.segment(id))
        ->presentFrame(queued.data, queued.format, queued.stride, queued.height, queued.width, queued.colorFlag, 390);
    AVGlContext_DoneCurrent(m_owner.get());
    scene.draw(0.39);
    const QImage shown = m_owner->readOutput();
    for (const QPoint &at : {QPoint(64, 36), QPoint(20, 20), QPoint(110, 60)})
        KLZ_COMPARE_PIXEL(shown, at.x(), at.y(), qRgb(0, 0, 255), 12);
}

void TestAVVideoSegment::loadFailuresGiveTheirCodesAndNeverBlock_data()
{
    addPathColumn();
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("software, missing") << true << "gen:no_such_clip.mp4" << AVERROR(ENOENT);
    QTest::newRow("software, not media") << true << "corrupt.mp4" << int(AVERROR_INVALIDDATA);
    QTest::newRow("software, audio only") << true << "audio_only.m4a" << int(AVStreamError_NoVideoStream);
    QTest::newRow("software, truncated without index") << true << "truncated_noindex.mp4" << int(AVERROR_INVALIDDATA);
    QTest::newRow("hardware, missing") << false << "gen:no_such_clip.mp4" << int(VideoFrameReaderError_CannotOpen);
    QTest::newRow("hardware, not media") << false << "corrupt.mp4" << int(VideoFrameReaderError_Unsupported);
    QTest::newRow("hardware, audio only") << false << "audio_only.m4a" << int(VideoFrameReaderError_NoVideoTrack);
    QTest::newRow("hardware, truncated without index")
        << false << "truncated_noindex.mp4" << int(VideoFrameReaderError_Unsupported);
}

void TestAVVideoSegment::loadFailuresGiveTheirCodesAndNeverBlock()
{
    QFETCH(bool, software);
    QFETCH(QString, file);
    QFETCH(int, code);
    Scene scene(m_owner.get(), 64, 36);
    const int id = scene.addMovie(clip(file), software, 40, 0.0, 0.0, 2.0);
    QVERIFY(scene.waitLoaded(id));
    QCOMPARE(scene.status(id), code);
    QCOMPARE(scene.segment(id)->isHardwareVideo(), !software);
    QVERIFY(scene.composition.isReadyAt(0.5));
    QVERIFY(!AVEngine_IsSegmentLoading(&scene.engine, id));
    const QImage frame = scene.seekAndShow(0.5);
    KLZ_COMPARE_PIXEL(frame, 32, 18, qRgba(0, 0, 0, 255), 0);
    int width = -1, height = -1;
    QCOMPARE(AVEngine_GetVideoSize(&scene.engine, id, &width, &height), 1);
    QCOMPARE(QSize(width, height), QSize(0, 0));
}

void TestAVVideoSegment::failedHardwareClipIsRebuiltInSoftware()
{
    // The index is whole but the data stops halfway: the platform reader cannot make its thumbnails and gives up;
    // the controller then rebuilds the clip with FFmpeg decoding, which plays what the file holds.
    const QString file = clip("gen:truncated_faststart.mp4");
    Scene scene(m_owner.get());
    const int hardware = scene.addMovie(file, false, 40);
    QVERIFY(scene.waitLoaded(hardware));
    QCOMPARE(scene.status(hardware), int(VideoFrameReaderError_Unsupported));
    QVERIFY(scene.segment(hardware)->isHardwareVideo());

    QVERIFY(AVEngine_RemoveSegment(&scene.engine, hardware));
    const int software = scene.addMovie(file, true, 40);
    QVERIFY(scene.waitLoaded(software));
    QCOMPARE(scene.status(software), 0);
    QVERIFY(!scene.segment(software)->isHardwareVideo());
    QCOMPARE(indexIn(scene.seekAndShow(0.4)), 10);
}

void TestAVVideoSegment::lagRaisesTheDiscardFactorAndKeepingUpResetsIt()
{
    AVVideoSegment segment(clip("clip_25fps_gop25.mp4").toUtf8().constData(), 320, 180, 320, 0, 0.0);
    QCOMPARE(segment.discardFrameFactor(), 1);
    // Ten frames shown 1.3 times later than their own time: the decoder passes by frames.
    for (int i = 1; i <= 10; ++i)
        segment.logShownFrame(1.3 * i, 1.0 * i, false, false, true);
    QCOMPARE(segment.discardFrameFactor(), 3);
    // A smaller lag never lowers it; keeping up (below 1.1) returns it to 1.
    for (int i = 1; i <= 10; ++i)
        segment.logShownFrame(1.15 * i, 1.0 * i, false, false, true);
    QCOMPARE(segment.discardFrameFactor(), 3);
    for (int i = 1; i <= 10; ++i)
        segment.logShownFrame(1.05 * i, 1.0 * i, false, false, true);
    QCOMPARE(segment.discardFrameFactor(), 1);
    // Exporting, paused or a first frame after a seek restart the log; the seek also resets the factor.
    for (int i = 1; i <= 10; ++i)
        segment.logShownFrame(3.0 * i, 1.0 * i, false, false, true);
    QCOMPARE(segment.discardFrameFactor(), 5);
    for (int i = 1; i <= 9; ++i)
        segment.logShownFrame(1.3 * i, 1.0 * i, false, false, true);
    segment.logShownFrame(1.3, 1.0, true, false, true);
    QCOMPARE(segment.discardFrameFactor(), 1);
}

KLZ_TEST_MAIN(TestAVVideoSegment)
#include "tst_avvideosegment.moc"
