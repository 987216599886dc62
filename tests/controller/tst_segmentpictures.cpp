// Segment pictures and the cover with the real controller and engine: a title rendered at its scaled size, a large
// picture fitted into 600 x 600, nothing for a song, a movie's frame as the composition draws it (the indexed
// clip's frame at the play head), null at once for a movie not drawn now and for a request while another is
// pending, null when the segment leaves during the wait, an asynchronous grab that cannot be served failing alone
// and in time; and the cover "shot.jpg" from the preview in a window under Xvfb: fitted into 640 x 640, kept when
// the cover is fixed, and a cover grab given up on that the window renders later, harmlessly.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/playback/avrender.h"
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/frameindex.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"
#include "views/viewsqmltypes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRenderNode>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 20000;

// An item whose drawing into a grab, once armed, takes longer than a window grab may wait. The grab draws the item
// into a framebuffer of its own on the render thread, after the window's frame, while the GUI thread is free to
// give the grab up; the window's own frames are drawn as usual.
class SlowGrabItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool armed READ armed WRITE arm)

public:
    static constexpr int kSlowMs = 2800;

    SlowGrabItem() { setFlag(ItemHasContents); }
    bool armed() const { return m_armed; }
    void arm(bool on) { m_armed = on; }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        return old ? old : new Node(&m_armed);
    }

private:
    class Node : public QSGRenderNode
    {
    public:
        explicit Node(std::atomic<bool> *armed) : m_armed(armed) {}
        void render(const RenderState *) override
        {
            GLint framebuffer = 0;
            QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
            const bool intoGrab = GLuint(framebuffer) != QOpenGLContext::currentContext()->defaultFramebufferObject();
            if (intoGrab && m_armed->exchange(false))
                std::this_thread::sleep_for(std::chrono::milliseconds(kSlowMs));
        }
        StateFlags changedStates() const override { return {}; }

    private:
        std::atomic<bool> *m_armed;
    };

    std::atomic<bool> m_armed{false};
};

// A window whose playback view is 390 x 500 with the preview inside, and an item whose drawing into a grab can be
// made slow.
const char *const kCoverScene = R"(
import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import KlzTest 1.0
import "qrc:/harness"
Item {
    width: 600; height: 600
    AVMainController { id: controller; objectName: "controller" }
    TimelineHarness { objectName: "harness"; mainController: controller; playbackView: playback }
    Rectangle {
        id: playback; objectName: "playback"; width: 390; height: 500; color: "#336699"
        Loader {
            objectName: "loader"; anchors.fill: parent; active: false
            sourceComponent: AVVideoView { objectName: "preview"; anchors.fill: parent; mainController: controller }
        }
        SlowGrabItem { objectName: "slow"; width: 10; height: 10 }
    }
}
)";


std::unique_ptr<SegmentPropertyMap> withUid(std::unique_ptr<SegmentPropertyMap> map, const QString &uid)
{
    map->setText(QStringLiteral("UId"), uid);
    return map;
}

} // namespace

class TestSegmentPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void stillPicturesHaveTheirSizes();
    void aMovieGivesTheFrameAtThePlayHead();
    void aMovieNotDrawnNowGivesNothingAtOnce();
    void oneGrabAtATime();
    void aMovieThatLeavesDuringTheWaitGivesNothing();
    void anAsynchronousGrabNotServedFailsAloneAndInTime_data();
    void anAsynchronousGrabNotServedFailsAloneAndInTime();
    void theCoverIsThePreviewFittedInto640_data();
    void theCoverIsThePreviewFittedInto640();
    void aCoverGrabGivenUpOnIsRenderedLaterHarmlessly();

private:
    QuickSegment *handleOf(const QString &uid) const;
    // The project of every kind opened in a new controller.
    bool openPictures();

    QTemporaryDir m_dir;
    std::unique_ptr<OpenedProject> m_project;
};

void TestSegmentPictures::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    registerControllerQmlTypes();
    qmlRegisterType<SlowGrabItem>("KlzTest", 1, 0, "SlowGrabItem");
    registerViewsQmlTypes();
    SegmentPropertyMapList maps;
    maps.push_back(withUid(ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), 0, 4, 1,
                                                       KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4"))),
                           QStringLiteral("movie")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    maps.push_back(withUid(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 2, 2,
                                                       KlzTest::fixturePath(QStringLiteral("photo_4000x3000.jpg"))),
                           QStringLiteral("photo")));
    maps.push_back(withUid(ProjectFixtures::segmentMap(QStringLiteral("DRAWING"), 0, 2, 3,
                                                       KlzTest::fixturePath(QStringLiteral("still_quadrants.png"))),
                           QStringLiteral("drawing")));
    maps.push_back(withUid(ProjectFixtures::segmentMap(QStringLiteral("TEXT"), 0, 3, 4), QStringLiteral("title")));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Hello"));
    maps.back()->setText(QStringLiteral("UserScale"), QStringLiteral("{2,1}"));
    maps.push_back(withUid(ProjectFixtures::segmentMap(QStringLiteral("MUSIC"), 0, 3, 5,
                                                       KlzTest::fixturePath(QStringLiteral("music_tagged.mp3"))),
                           QStringLiteral("music")));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Pictures"), ProjectFixtures::Settings()));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Pictures"), maps));
}

void TestSegmentPictures::cleanup()
{
    m_project.reset();
}

bool TestSegmentPictures::openPictures()
{
    m_project = std::make_unique<OpenedProject>();
    QString error;
    const bool opened = m_project->start(QStringLiteral("Pictures"), &error) && m_project->openWithLoader(&error, kWaitMs);
    if (!opened)
        qWarning().noquote() << error;
    return opened;
}

QuickSegment *TestSegmentPictures::handleOf(const QString &uid) const
{
    for (QuickSegment *handle : m_project->handles()) {
        if (handle->uid() == uid)
            return handle;
    }
    return nullptr;
}

void TestSegmentPictures::stillPicturesHaveTheirSizes()
{
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    AVEngine_SetCompositionSize(controller->engine(), 1920, 1080);

    // A title scaled 2 x 1 in 1920 x 1080: twice the width, half the height, painted.
    const QImage title = controller->getSegmentImage(handleOf(QStringLiteral("title")));
    QCOMPARE(title.size(), QSize(3840, 540));
    QCOMPARE(title.format(), QImage::Format_ARGB32_Premultiplied);
    bool painted = false;
    for (int y = 0; y < title.height() && !painted; y += 4) {
        for (int x = 0; x < title.width() && !painted; x += 4)
            painted = qAlpha(title.pixel(x, y)) > 0;
    }
    QVERIFY(painted);
    // Pictures come from their files, fitted into 600 x 600.
    QCOMPARE(controller->getSegmentImage(handleOf(QStringLiteral("photo"))).size(), QSize(600, 450));
    QCOMPARE(controller->getSegmentImage(handleOf(QStringLiteral("drawing"))).size(),
             QImageReader(KlzTest::fixturePath(QStringLiteral("still_quadrants.png"))).size());
    // A song has no picture, and the asynchronous form says so before it returns.
    QVERIFY(controller->getSegmentImage(handleOf(QStringLiteral("music"))).isNull());
    QVERIFY(controller->getSegmentImage(nullptr).isNull());
    QSignalSpy ready(controller, &QuickMainController::segmentImageReady);
    controller->getSegmentImageAsync(handleOf(QStringLiteral("music")), QStringLiteral("song"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("song"));
    QVERIFY(ready.at(0).at(1).value<QImage>().isNull());
    controller->getSegmentImageAsync(handleOf(QStringLiteral("title")), QStringLiteral("title"));
    QCOMPARE(ready.count(), 2);
    QCOMPARE(ready.at(1).at(1).value<QImage>().size(), QSize(3840, 540));
}

void TestSegmentPictures::aMovieGivesTheFrameAtThePlayHead()
{
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    for (const double time : {1.0, 2.5}) {
        AVEngine_Seek(controller->engine(), 1, time);
        QImage frame;
        // The first draw after the seek may still show the frame before it.
        QVERIFY(QTest::qWaitFor([&] {
            frame = controller->getSegmentImage(handleOf(QStringLiteral("movie")));
            return KlzTest::readFrameIndex(frame) == int(time * 25);
        }, kWaitMs));
        QCOMPARE(frame.size(), QSize(160, 90));
        QCOMPARE(frame.format(), QImage::Format_RGBA8888_Premultiplied);
    }
    // Asynchronously, the same frame arrives by the signal.
    QSignalSpy ready(controller, &QuickMainController::segmentImageReady);
    controller->getSegmentImageAsync(handleOf(QStringLiteral("movie")), QStringLiteral("crop"));
    QVERIFY(ready.wait(kWaitMs));
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("crop"));
    QCOMPARE(KlzTest::readFrameIndex(ready.at(0).at(1).value<QImage>()), 62);
}

void TestSegmentPictures::aMovieNotDrawnNowGivesNothingAtOnce()
{
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    // The play head after the movie's end, then the movie switched off.
    AVEngine_Seek(controller->engine(), 1, 6.0);
    QTest::qWait(100);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(controller->getSegmentImage(handleOf(QStringLiteral("movie"))).isNull());
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QTest::qWait(100);
    const int serial = handleOf(QStringLiteral("movie"))->avId();
    controller->engine_setSegmentEnabled(serial, false);
    QVERIFY(controller->getSegmentImage(handleOf(QStringLiteral("movie"))).isNull());
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    controller->engine_setSegmentEnabled(serial, true);
    QVERIFY(QTest::qWaitFor([&] { return !controller->getSegmentImage(handleOf("movie")).isNull(); }, kWaitMs));
}

void TestSegmentPictures::oneGrabAtATime()
{
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QTest::qWait(200);
    QSignalSpy ready(controller, &QuickMainController::segmentImageReady);
    QuickSegment *movie = handleOf(QStringLiteral("movie"));
    controller->getSegmentImageAsync(movie, QStringLiteral("first"));
    // Asked again while the first is pending: nothing, at once, both ways.
    controller->getSegmentImageAsync(movie, QStringLiteral("second"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("second"));
    QVERIFY(ready.at(0).at(1).value<QImage>().isNull());
    QVERIFY(controller->getSegmentImage(movie).isNull());
    // The first gets its picture, once.
    QVERIFY(QTest::qWaitFor([&ready] { return ready.count() == 2; }, kWaitMs));
    QCOMPARE(ready.at(1).at(0).toString(), QStringLiteral("first"));
    QCOMPARE(KlzTest::readFrameIndex(ready.at(1).at(1).value<QImage>()), 25);
    QTest::qWait(300);
    QCOMPARE(ready.count(), 2);
    // Free again.
    QVERIFY(!controller->getSegmentImage(movie).isNull());
}

void TestSegmentPictures::aMovieThatLeavesDuringTheWaitGivesNothing()
{
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QTest::qWait(200);
    QuickSegment *movie = handleOf(QStringLiteral("movie"));
    Segment *segment = movie->segment();
    // Taken out by whatever runs while the capture waits (before the composition draws it).
    QTimer::singleShot(0, controller, [controller, segment] { controller->disposeSegment(segment); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(controller->getSegmentImage(movie).isNull());
    QVERIFY2(clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
}

void TestSegmentPictures::anAsynchronousGrabNotServedFailsAloneAndInTime_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("the movie switched off") << "switched off";
    QTest::newRow("a preview that draws nothing") << "render stopped";
}

void TestSegmentPictures::anAsynchronousGrabNotServedFailsAloneAndInTime()
{
    QFETCH(QString, cause);
    QVERIFY(openPictures());
    QuickMainController *controller = m_project->controller();
    QuickSegment *movie = handleOf(QStringLiteral("movie"));
    const int serial = movie->avId();
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QTest::qWait(200);
    if (cause == QLatin1String("switched off"))
        controller->engine_setSegmentEnabled(serial, false);
    else
        QVERIFY(!controller->render()->stop(true));
    QTest::qWait(100);

    // Nothing, once the capture's wait is over.
    QSignalSpy ready(controller, &QuickMainController::segmentImageReady);
    QElapsedTimer clock;
    clock.start();
    controller->getSegmentImageAsync(movie, QStringLiteral("crop"));
    QVERIFY(QTest::qWaitFor([&ready] { return !ready.isEmpty(); }, 6000));
    QVERIFY2(clock.elapsed() >= 2500 && clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("crop"));
    QVERIFY(ready.at(0).at(1).value<QImage>().isNull());

    // The movie drawn again: the next grab gets its frame, and the failed one no later frame.
    if (cause == QLatin1String("switched off"))
        controller->engine_setSegmentEnabled(serial, true);
    else
        controller->render()->startThreads();
    AVEngine_Seek(controller->engine(), 1, 1.0);
    QTest::qWait(200);
    controller->getSegmentImageAsync(movie, QStringLiteral("again"));
    QVERIFY(QTest::qWaitFor([&ready] { return ready.count() >= 2; }, kWaitMs));
    QCOMPARE(ready.at(1).at(0).toString(), QStringLiteral("again"));
    QVERIFY(!ready.at(1).at(1).value<QImage>().isNull());
    QTest::qWait(300);
    QCOMPARE(ready.count(), 2);
}

void TestSegmentPictures::theCoverIsThePreviewFittedInto640_data()
{
    QTest::addColumn<bool>("fixCover");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("written");
    QTest::newRow("no cover yet") << false << false << true;
    QTest::newRow("a cover before") << false << true << true;
    QTest::newRow("fixed, none yet") << true << false << true;
    QTest::newRow("fixed, kept") << true << true << false;
}

void TestSegmentPictures::theCoverIsThePreviewFittedInto640()
{
    QFETCH(bool, fixCover);
    QFETCH(bool, existing);
    QFETCH(bool, written);
    ProjectFixtures::Settings settings;
    settings.fixCoverImage = fixCover;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Cover"), settings));
    const QString cover = ProjectManager::projectDirectory(QStringLiteral("Cover"), QString()) + "/shot.jpg";
    QFile::remove(cover);
    const QByteArray before("an earlier cover");
    if (existing) {
        QFile file(cover);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData(kCoverScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    auto *controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    QVERIFY(controller->init(QStringLiteral("Cover"), QString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *loader = root->findChild<QQuickItem *>(QStringLiteral("loader"));
    loader->setProperty("active", true);
    QVERIFY(QTest::qWaitFor([controller] { return controller->videoView() != nullptr; }, kWaitMs));

    controller->takeScreenshot();
    QFile file(cover);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    QCOMPARE(after != before, written);
    if (written) {
        const QImage picture = QImage::fromData(after, "JPG");
        QCOMPARE(picture.size(), QSize(499, 640));
    }
    loader->setProperty("active", false);
    QVERIFY(QTest::qWaitFor([controller] { return !controller->engine(); }, kWaitMs));
}

KLZ_TEST_MAIN(TestSegmentPictures)
// The window renders the grab after the controller stopped waiting for it: the grab's result must still be there
// to be served (it was deleted under the render thread, which then posted its completion to freed memory), and the
// next cover is taken as usual.
void TestSegmentPictures::aCoverGrabGivenUpOnIsRenderedLaterHarmlessly()
{
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("SlowCover"), ProjectFixtures::Settings()));
    const QString cover = ProjectManager::projectDirectory(QStringLiteral("SlowCover"), QString()) + "/shot.jpg";
    QFile::remove(cover);
    QQuickView view;
    QQmlComponent component(view.engine());
    component.setData(kCoverScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    auto *controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    QVERIFY(controller->init(QStringLiteral("SlowCover"), QString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *loader = root->findChild<QQuickItem *>(QStringLiteral("loader"));
    loader->setProperty("active", true);
    QVERIFY(QTest::qWaitFor([controller] { return controller->videoView() != nullptr; }, kWaitMs));
    QTest::qWait(200);

    root->findChild<QQuickItem *>(QStringLiteral("slow"))->setProperty("armed", true);
    QElapsedTimer clock;
    clock.start();
    controller->takeScreenshot();
    // The controller gives the grab up unless the GUI thread was held meanwhile (a frame of the window's own waiting
    // for the render thread), in which case the grab was served late but in full.
    const bool givenUp = !QFileInfo::exists(cover);
    // The render thread finishes the grab now and hands it over.
    QTest::qWait(std::max(0, SlowGrabItem::kSlowMs - int(clock.elapsed())) + 500);

    controller->takeScreenshot();
    QVERIFY(QFileInfo::exists(cover));
    loader->setProperty("active", false);
    QVERIFY(QTest::qWaitFor([controller] { return !controller->engine(); }, kWaitMs));
    if (!givenUp)
        QSKIP("the window's own frame held the controller until the slow grab was served: nothing was given up");
}

#include "tst_segmentpictures.moc"
