// The preview item in a real window under Xvfb, with the real controller and engine: what it shows, the play and
// pause reports, the frame hand-over's pace, the engine's life with the item's, and the item's edge cases. Run once
// per scene-graph render loop (QSG_RENDER_LOOP is set by ctest).
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/testmain.h"
#include "views/avquickitem.h"
#include "views/quickcanvasview.h"
#include "views/quickthreadvideoview.h"
#include "views/viewsqmltypes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

const char *const kScene = R"(
import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
Item {
    width: 640; height: 360
    AVMainController { id: controller; objectName: "controller" }
    Loader {
        id: loader; objectName: "loader"; anchors.fill: parent; active: false
        sourceComponent: AVVideoView { objectName: "preview"; anchors.fill: parent; mainController: controller }
    }
    // The editor screen's answer: the preview is the playback view.
    Connections {
        target: controller
        function onGetPlaybackView() { controller.returnItem = loader.item }
    }
}
)";

constexpr QRgb kBackground = 0xff2060c0;

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
           && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TestQuickThreadVideoView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewShowsTheBackgroundAndFollowsItsChange();
    void playAndPauseReportTheirStatesInOrder();
    void eachComposedFrameWaitsForTheWindow();
    void theNextFrameIsComposedWhileTheWindowHasYetToTakeTheLast();
    void framesReachTheWindowWhileTheGuiThreadIsBusy();
    void unloadingJoinsTheEngineThreadsAndClearsTheCurrentEngine();
    void hundredCreateDestroyCyclesLeaveNothingBehind();
    void settingTheSameControllerTwiceRegistersOnce();
    void controllerSetAfterTheNodeExistsBuildsNoEngine();
    void aFrameComposedBeforeTheNodeExistsIsComposedAgainForIt();
    void windowContextNeedsAWindowWithAScene();
    void colourPickingPictureShowsTheDrawingOverThePreview();

private:
    QQuickItem *preview() const;
    bool loadPreview();
    bool unloadPreview();
    QString pictureOf(QRgb color);

    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    QuickMainController *m_controller = nullptr;
    QQuickItem *m_loader = nullptr;
};

void TestQuickThreadVideoView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    ProjectFixtures::Settings settings;
    settings.background = kBackground;
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Preview"), settings));
    registerControllerQmlTypes();
    registerViewsQmlTypes();

    // Before any window of the process has shown (the basic render loop shares one context between windows).
    QQuickView hidden;
    QuickThreadVideoView inHidden(hidden.contentItem());
    QVERIFY2(!AVQuickItem_GetWindowGLContext(&inHidden), "no scene graph before the window is shown");
}

void TestQuickThreadVideoView::init()
{
    m_view = std::make_unique<QQuickView>();
    m_view->setColor(Qt::white);
    QQmlComponent component(m_view->engine());
    component.setData(kScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, root);
    m_controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    m_loader = root->findChild<QQuickItem *>(QStringLiteral("loader"));
    QVERIFY(m_controller && m_loader);
    QVERIFY(m_controller->init(QStringLiteral("Preview"), QString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestQuickThreadVideoView::cleanup()
{
    m_view.reset();
    m_controller = nullptr;
    m_loader = nullptr;
}

QQuickItem *TestQuickThreadVideoView::preview() const
{
    return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("preview"));
}

bool TestQuickThreadVideoView::loadPreview()
{
    m_loader->setProperty("active", true);
    QQuickItem *item = preview();
    if (!item)
        return false;
    // The first frame shows the item.
    return QTest::qWaitFor([item] { return item->isVisible(); }, 20000) && m_controller->engine() != nullptr;
}

bool TestQuickThreadVideoView::unloadPreview()
{
    m_loader->setProperty("active", false);
    return QTest::qWaitFor([this] { return !preview(); }, 10000) && m_controller->engine() == nullptr;
}

QString TestQuickThreadVideoView::pictureOf(QRgb color)
{
    QImage picture(64, 36, QImage::Format_ARGB32);
    picture.fill(color);
    const QString path = m_dir.filePath(QStringLiteral("picture-%1.png").arg(color, 8, 16, QLatin1Char('0')));
    return picture.save(path) ? path : QString();
}

void TestQuickThreadVideoView::previewShowsTheBackgroundAndFollowsItsChange()
{
    m_loader->setProperty("active", true);
    QQuickItem *item = preview();
    QVERIFY(item);
    QVERIFY2(!item->isVisible(), "the preview shows nothing before its first frame");
    QTRY_VERIFY_WITH_TIMEOUT(item->isVisible(), 20000);

    const QPoint middle(m_view->width() / 2, m_view->height() / 2);
    QTRY_VERIFY_WITH_TIMEOUT(near(m_view->grabWindow().pixel(middle), kBackground), 5000);

    // As the settings screen does: the new colour, then a redraw of the paused frame.
    m_controller->engine_changeBackgroundColor(QColor(20, 200, 40));
    m_controller->preparePlay(0);
    QTRY_VERIFY_WITH_TIMEOUT(near(m_view->grabWindow().pixel(middle), qRgb(20, 200, 40)), 5000);
    QVERIFY(unloadPreview());
}

void TestQuickThreadVideoView::playAndPauseReportTheirStatesInOrder()
{
    QVERIFY(loadPreview());
    const QString picture = pictureOf(qRgb(200, 30, 30));
    QVERIFY(!picture.isEmpty());
    // Long enough that the second play below is still playing when it is paused, however late this thread runs.
    AVEngine_AddImageSegment(m_controller->engine(), 1, picture.toUtf8().constData(), false, 0.0, 2.0);
    AVEngine_UpdateDuration(m_controller->engine());
    QCOMPARE(AVEngine_GetComposition(m_controller->engine())->duration(), 2.0);

    QSignalSpy playPause(m_controller, &QuickMainController::updatePlayPause);
    // The render reports on its threads; the reports are read here, on the GUI thread, as the controller reads them.
    QList<int> status;
    connect(m_controller, &QuickMainController::avrenderStatusChanged, this, [&status](int value) { status << value; },
            Qt::QueuedConnection);
    QSignalSpy scrolled(m_controller, &QuickMainController::scrollEditAreaToTime);
    m_controller->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 1, 5000);
    QCOMPARE(playPause.at(0).at(0).toBool(), true);
    // The end: playing stops once, then the end is reported.
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 2, 10000);
    QCOMPARE(playPause.at(1).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 3, 5000);
    QCOMPARE(status, (QList<int>{1, 0, 3}));
    // The end frame drawn again (a picture loaded, a setting changed) leaves the end reached. The frame is reported
    // on the video thread, maybe before this thread gets back from the request: it is counted here once it arrives.
    int composed = 0;
    const QMetaObject::Connection counting = connect(
        m_controller, &QuickMainController::avrenderProgressChanged, this, [&composed] { ++composed; },
        Qt::QueuedConnection);
    m_controller->videoRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(composed > 0, 5000);
    disconnect(counting);
    QCoreApplication::processEvents();

    // Played again after the end it starts from the beginning; a press while it plays pauses it.
    scrolled.clear();
    m_controller->playPause();
    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(scrolled.at(0).at(0).toFloat(), 0.0f);
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 3, 5000);
    QCOMPARE(playPause.at(2).at(0).toBool(), true);
    QTest::qWait(200);
    m_controller->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 4, 5000);
    QCOMPARE(playPause.at(3).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 5, 5000);
    QTest::qWait(300);
    QCOMPARE(status, (QList<int>{1, 0, 3, 1, 0}));
    disconnect(m_controller, &QuickMainController::avrenderStatusChanged, this, nullptr);
    QVERIFY(unloadPreview());
}

void TestQuickThreadVideoView::eachComposedFrameWaitsForTheWindow()
{
    QVERIFY(loadPreview());
    const QString picture = pictureOf(qRgb(30, 30, 200));
    AVEngine_AddImageSegment(m_controller->engine(), 1, picture.toUtf8().constData(), false, 0.0, 30.0);
    AVEngine_UpdateDuration(m_controller->engine());

    // Composed frames leave the render on its thread; the window renders on its own.
    std::atomic<int> composed{0};
    std::atomic<int> rendered{0};
    QMetaObject::Connection frames = connect(
        m_controller, &QuickMainController::offscreenTextureReady, m_controller, [&composed] { ++composed; },
        Qt::DirectConnection);
    QMetaObject::Connection renders =
        connect(m_view.get(), &QQuickWindow::beforeRendering, m_view.get(), [&rendered] { ++rendered; },
                Qt::DirectConnection);
    QSignalSpy playPause(m_controller, &QuickMainController::updatePlayPause);
    m_controller->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 1, 5000);
    // Counted while the play runs steadily, from its third frame over the next 20 composed, however long those take
    // on a loaded machine: the window frames of the start and the pause themselves stay outside.
    QTRY_VERIFY_WITH_TIMEOUT(composed >= 3, 10000);
    const int composedBefore = composed;
    const int renderedBefore = rendered;
    QTRY_VERIFY_WITH_TIMEOUT(composed - composedBefore >= 20, 20000);
    const int framesComposed = composed - composedBefore;
    const int framesRendered = rendered - renderedBefore;
    m_controller->pauseIfPlaying();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 2, 5000);
    disconnect(frames);
    disconnect(renders);
    qInfo("%d frames composed, %d window frames rendered", framesComposed, framesRendered);
    // Every composed frame waits for a window frame, which takes it; and the window draws for a new frame, not on
    // and on. At each end of the count one frame may be in flight between the two.
    QVERIFY(framesComposed <= framesRendered + 2);
    QVERIFY2(framesRendered <= framesComposed + 2, "the window redraws without new frames");
    QVERIFY(unloadPreview());
}

void TestQuickThreadVideoView::theNextFrameIsComposedWhileTheWindowHasYetToTakeTheLast()
{
    // A slow window: each of its frames is held before the preview's node takes the frame waiting for it (this
    // connection comes before the node's).
    std::atomic<bool> holding{false};
    std::atomic<unsigned> handedOver{0};
    std::atomic<int> holds{0};
    std::atomic<int> composedAhead{0};
    QuickMainController *controller = m_controller;
    QMetaObject::Connection hold = connect(
        m_view.get(), &QQuickWindow::beforeRendering, m_view.get(),
        [&] {
            AVComposition *composition = controller->composition();
            if (!holding || !composition)
                return;
            QThread::msleep(50);
            ++holds;
            // The front target is no longer the frame handed over last, which the node has yet to take: the next
            // frame has been composed meanwhile.
            if (composition->outputTextureName() != handedOver)
                ++composedAhead;
        },
        Qt::DirectConnection);
    QVERIFY(loadPreview());
    QMetaObject::Connection frames = connect(
        m_controller, &QuickMainController::offscreenTextureReady, m_controller,
        [&handedOver](int name) { handedOver = unsigned(name); }, Qt::DirectConnection);
    const QString picture = pictureOf(qRgb(200, 200, 30));
    AVEngine_AddImageSegment(m_controller->engine(), 1, picture.toUtf8().constData(), false, 0.0, 30.0);
    AVEngine_UpdateDuration(m_controller->engine());
    QSignalSpy playPause(m_controller, &QuickMainController::updatePlayPause);
    m_controller->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 1, 5000);
    holding = true;
    QTest::qWait(1500);
    holding = false;
    m_controller->pauseIfPlaying();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 2, 5000);
    disconnect(frames);
    disconnect(hold);
    qInfo("in %d of %d window frames the next frame was ready before the node took the last", int(composedAhead),
          int(holds));
    QVERIFY2(composedAhead >= holds / 2, "the render waits for the window before it composes");
    QVERIFY(unloadPreview());
}

void TestQuickThreadVideoView::framesReachTheWindowWhileTheGuiThreadIsBusy()
{
    if (qEnvironmentVariable("QSG_RENDER_LOOP") == QLatin1String("basic"))
        QSKIP("the basic render loop renders on the GUI thread");
    QVERIFY(loadPreview());
    const QString picture = pictureOf(qRgb(30, 200, 200));
    AVEngine_AddImageSegment(m_controller->engine(), 1, picture.toUtf8().constData(), false, 0.0, 30.0);
    AVEngine_UpdateDuration(m_controller->engine());
    QSignalSpy playPause(m_controller, &QuickMainController::updatePlayPause);
    m_controller->playPause();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 1, 5000);
    const auto *view = qobject_cast<QuickThreadVideoView *>(preview());
    QVERIFY(view);

    // The GUI thread stays busy, handling no event at all, until the window has shown three new frames: the
    // render thread takes them from the engine and draws them by itself.
    const int shownBefore = view->shownFrameCount();
    QElapsedTimer busy;
    busy.start();
    while (view->shownFrameCount() < shownBefore + 3 && busy.elapsed() < 10000)
        QThread::msleep(5);
    const int shownWhileBusy = view->shownFrameCount() - shownBefore;
    qInfo("%d frames shown in %lld ms of a busy GUI thread", shownWhileBusy, busy.elapsed());
    QVERIFY2(shownWhileBusy >= 3, "the window showed no new frame while the GUI thread was busy");

    m_controller->pauseIfPlaying();
    QTRY_COMPARE_WITH_TIMEOUT(playPause.size(), 2, 5000);
    QVERIFY(unloadPreview());
}

void TestQuickThreadVideoView::unloadingJoinsTheEngineThreadsAndClearsTheCurrentEngine()
{
    // A first life starts whatever Qt keeps for good (the sound system's and the scene graph's threads).
    QVERIFY(loadPreview());
    m_controller->playPause();
    QTest::qWait(800);
    QVERIFY(unloadPreview());
    QTest::qWait(200);
    const int before = threadCount();

    QVERIFY(loadPreview());
    QVERIFY(AVEngine_GetCurrent() == m_controller->engine());
    QVERIFY(threadCount() > before);
    m_controller->playPause();
    QTest::qWait(800);
    QVERIFY(unloadPreview());
    QVERIFY(!AVEngine_GetCurrent());
    QVERIFY(!m_controller->render() && !m_controller->composition());
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 5000);
}

void TestQuickThreadVideoView::hundredCreateDestroyCyclesLeaveNothingBehind()
{
    QVERIFY(loadPreview());
    QVERIFY(unloadPreview());
    QTest::qWait(200);
    const int before = threadCount();
    for (int cycle = 0; cycle < 100; ++cycle) {
        QVERIFY2(loadPreview(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        QVERIFY2(unloadPreview(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
    }
    QVERIFY(!AVEngine_GetCurrent());
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 5000);
}

void TestQuickThreadVideoView::settingTheSameControllerTwiceRegistersOnce()
{
    QuickThreadVideoView item;
    QSignalSpy changed(&item, &QuickThreadVideoView::mainControllerChanged);
    item.setMainController(m_controller);
    item.setMainController(m_controller);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_controller->videoView(), &item);
    item.setMainController(nullptr);
    QCOMPARE(changed.size(), 2);
    // Writing null keeps the registration; the item's destruction ends it.
    QCOMPARE(m_controller->videoView(), &item);
}

void TestQuickThreadVideoView::controllerSetAfterTheNodeExistsBuildsNoEngine()
{
    auto *item = new QuickThreadVideoView(m_view->rootObject());
    item->setSize(QSizeF(100, 100));
    QTRY_VERIFY_WITH_TIMEOUT(item->textureNodeReady(), 10000);
    item->setMainController(m_controller);
    item->update();
    QTest::qWait(300);
    QVERIFY(!m_controller->engine());
    delete item;
    QVERIFY(!m_controller->videoView());
}

void TestQuickThreadVideoView::aFrameComposedBeforeTheNodeExistsIsComposedAgainForIt()
{
    // The engine runs for a first preview; a second one registers before it is in the window, so the frame
    // composed meanwhile finds no node: what the engine's first frame meets when it is faster than the node.
    QVERIFY(loadPreview());
    auto *late = new QuickThreadVideoView;
    late->setMainController(m_controller);
    // Reported on the video thread, maybe before this thread gets back from the request: counted once it arrives.
    int composed = 0;
    const QMetaObject::Connection counting = connect(
        m_controller, &QuickMainController::avrenderProgressChanged, this, [&composed] { ++composed; },
        Qt::QueuedConnection);
    m_controller->videoRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(composed > 0, 5000);
    disconnect(counting);
    QTest::qWait(100);
    QVERIFY(!late->isVisible());

    late->setParentItem(m_view->rootObject());
    late->setSize(QSizeF(160, 90));
    QTRY_VERIFY_WITH_TIMEOUT(late->isVisible(), 5000);
    delete late;
}

void TestQuickThreadVideoView::windowContextNeedsAWindowWithAScene()
{
    QVERIFY(!AVQuickItem_GetWindowGLContext(nullptr));
    QuickThreadVideoView loose;
    QVERIFY(!AVQuickItem_GetWindowGLContext(&loose));
    QVERIFY(AVQuickItem_GetWindowGLContext(m_view->contentItem()));
}

void TestQuickThreadVideoView::colourPickingPictureShowsTheDrawingOverThePreview()
{
    QVERIFY(loadPreview());
    QTRY_VERIFY_WITH_TIMEOUT(near(m_view->grabWindow().pixel(320, 180), kBackground), 5000);

    // A drawing being painted: its left half red. The canvas lies elsewhere; the dropper's picture shows it all the same.
    auto canvas = std::make_unique<QuickCanvasView>();
    canvas->initWithCanvasSize(320, 180);
    QPixmap drawing(320, 180);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        painter.fillRect(0, 0, 160, 180, Qt::red);
    }
    canvas->setCanvasImage(drawing);
    m_controller->setCanvasView(canvas.get());
    QImage picture = m_controller->getColorPickingImage();
    // The preview's shape at the composition's longer side.
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), AVEngine_GetComposition(m_controller->engine())->width());
    QVERIFY(near(picture.pixel(picture.width() / 4, picture.height() / 2), qRgb(255, 0, 0)));
    QVERIFY(near(picture.pixel(picture.width() * 3 / 4, picture.height() / 2), kBackground));

    // Without a canvas, or once it has gone, the preview alone.
    m_controller->setCanvasView(nullptr);
    picture = m_controller->getColorPickingImage();
    QVERIFY(near(picture.pixel(picture.width() / 4, picture.height() / 2), kBackground));
    m_controller->setCanvasView(canvas.get());
    canvas.reset();
    picture = m_controller->getColorPickingImage();
    QVERIFY(near(picture.pixel(picture.width() / 4, picture.height() / 2), kBackground));
    // An item that is no canvas is not taken for one.
    m_controller->setCanvasView(m_loader);
    picture = m_controller->getColorPickingImage();
    QVERIFY(near(picture.pixel(picture.width() / 4, picture.height() / 2), kBackground));
    QVERIFY(unloadPreview());
}

KLZ_TEST_MAIN(TestQuickThreadVideoView)
#include "tst_quickthreadvideoview.moc"
