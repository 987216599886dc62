// The export flow's decisions in the controller: the checks before the export popup opens (an empty project, a
// modified one saved and its earlier movies deleted), the bit rates by resolution and rate, the names of partial
// movies a killed export leaves, the room an export that filled its disk still needs, the exporter's settings
// (a rate of 29.97 as 29, the export size, the codec), a second request while one runs ignored, a cancel that leaves
// no file and gives the composition back, an output path too long for a file name refused with a message, and a
// preview whose render stays busy (a frame its window never takes, a drawing that does not end) refusing the export
// with the composition still the render's alone.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/playback/avrender.h"
#include "controller/exportsizes.h"
#include "controller/previewsurface.h"
#include "controller/quickmaincontroller.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/avframework/support/testsegments.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;
// How long the export waits for a busy render, and an engine id no project segment has.
constexpr int kRenderIdleWaitMs = 5000;
constexpr int kStuckLayerId = 999999;

// A layer whose drawing does not end while it is held: the render's video thread stays inside it.
class StuckLayer : public TestLayer
{
public:
    StuckLayer() : TestLayer(0, 100) {}
    void updateAtTime(double time, int passFlag, int playing) override
    {
        entered = true;
        while (held)
            QThread::msleep(1);
        TestLayer::updateAtTime(time, passFlag, playing);
    }
    std::atomic<bool> held{true};
    std::atomic<bool> entered{false};
};

} // namespace

// A preview whose window never shows the frames handed to it: the render waits for each to be taken.
class StillPreview : public QQuickItem, public PreviewSurface
{
    Q_OBJECT

public:
    QQuickItem *quickItem() override { return this; }
    bool textureNodeReady() const override { return true; }
    QOpenGLContext *windowGlContext() const override { return nullptr; }

signals:
    void textureReady(int texture, QSize size);
};

class TestExportFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bitRatesByResolutionAndRate_data();
    void bitRatesByResolutionAndRate();
    void partialExportNames_data();
    void partialExportNames();
    void roomAnExportStillNeeds_data();
    void roomAnExportStillNeeds();
    void checksBeforeThePopupOpens();
    void anExportRunsOnceAndCancelsClean();
    void aPathTooLongIsRefused();
    void aBusyPreviewRefusesTheExport_data();
    void aBusyPreviewRefusesTheExport();

private:
    std::unique_ptr<OpenedProject> openProject(const QString &name, bool withSegments);

    QTemporaryDir m_dir;
};

void TestExportFlow::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
}

std::unique_ptr<OpenedProject> TestExportFlow::openProject(const QString &name, bool withSegments)
{
    SegmentPropertyMapList maps;
    if (withSegments) {
        maps.push_back(ProjectFixtures::segmentMap("MOVIE", 0, 3, 1, KlzTest::fixturePath("clip_25fps_gop25.mp4")));
        maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    }
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings()) || !ProjectFixtures::writeSegments(name, maps))
        return nullptr;
    return OpenedProject::startAndOpen(name);
}

void TestExportFlow::bitRatesByResolutionAndRate_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("video");
    QTest::newRow("360p") << 0 << 30.0f << 64000 << 1000000;
    QTest::newRow("540p") << 1 << 24.0f << 128000 << 5000000;
    QTest::newRow("1080p 30") << 3 << 30.0f << 256000 << 15000000;
    QTest::newRow("1080p 60: half as much again") << 3 << 60.0f << 256000 << 22500000;
    QTest::newRow("4k 60") << 5 << 60.0f << 256000 << 45000000;
    QTest::newRow("another index") << 9 << 25.0f << 256000 << 15000000;
}

void TestExportFlow::bitRatesByResolutionAndRate()
{
    QFETCH(int, resolution);
    QFETCH(float, rate);
    QFETCH(int, audio);
    QFETCH(int, video);
    QCOMPARE(exportAudioBitRate(resolution), audio);
    QCOMPARE(exportVideoBitRate(resolution, rate), video);
}

void TestExportFlow::partialExportNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("partial");
    QTest::newRow("the exporter's own") << ".Trip_1080p_h264_30fps.mp4.part" << true;
    QTest::newRow("a ProRes movie") << ".Trip_540p_prores_24fps.mov.part" << true;
    QTest::newRow("the finished movie") << "Trip_1080p_h264_30fps.mp4" << false;
    QTest::newRow("not hidden") << "Trip_1080p_h264_30fps.mp4.part" << false;
    QTest::newRow("another project's") << ".Trips_1080p_h264_30fps.mp4.part" << false;
    QTest::newRow("a settings text of no export") << ".Trip_8k_h264_30fps.mp4.part" << false;
    QTest::newRow("a temporary file of a save") << ".Trip_1080p_h264_30fps.mp4.part.x1y2z3" << false;
    QTest::newRow("the suffix alone") << "..part" << false;
}

void TestExportFlow::partialExportNames()
{
    QFETCH(QString, fileName);
    QFETCH(bool, partial);
    QCOMPARE(isPartialExportFileName(fileName, QStringLiteral("Trip")), partial);
    // The name the exporter writes is the one recognised.
    const std::string written =
        AVExporter(16, 16, 1, 30, 0, false, 44100, 2, 1, "/p/Trip_1080p_h264_30fps.mp4").temporaryPath();
    QVERIFY(isPartialExportFileName(QFileInfo(QString::fromStdString(written)).fileName(), QStringLiteral("Trip")));
}

void TestExportFlow::roomAnExportStillNeeds_data()
{
    QTest::addColumn<qint64>("written");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<qint64>("bitsPerSecond");
    QTest::addColumn<double>("duration");
    QTest::addColumn<qint64>("more");
    // 1 MB written at a quarter: the movie would take 4 MB.
    QTest::newRow("foretold by the part written") << qint64(1000000) << 0.25 << qint64(8000000) << 60.0
                                                  << qint64(3000000);
    // Too early to tell (the header alone): 2 Mb/s over 10 s is 2.5 MB.
    QTest::newRow("from the bit rates") << qint64(1000) << 0.001 << qint64(2000000) << 10.0 << qint64(2499000);
    QTest::newRow("nothing written yet") << qint64(0) << 0.0 << qint64(800000) << 5.0 << qint64(500000);
    QTest::newRow("nothing to tell") << qint64(0) << 0.0 << qint64(0) << 0.0 << qint64(0);
    QTest::newRow("bit rates below what was written") << qint64(900000) << 0.0 << qint64(8000) << 1.0 << qint64(0);
}

void TestExportFlow::roomAnExportStillNeeds()
{
    QFETCH(qint64, written);
    QFETCH(double, fraction);
    QFETCH(qint64, bitsPerSecond);
    QFETCH(double, duration);
    QFETCH(qint64, more);
    QCOMPARE(exportMoreBytesNeeded(written, fraction, bitsPerSecond, duration), more);
}

void TestExportFlow::checksBeforeThePopupOpens()
{
    const auto empty = openProject(QStringLiteral("Empty"), false);
    QVERIFY(empty);
    QSignalSpy emptyMessages(empty->controller(), &QuickMainController::showTextMessage);
    QVERIFY(!empty->controller()->handleBeforeMovieExporting());
    QCOMPARE(emptyMessages.size(), 1);
    QCOMPARE(emptyMessages.at(0).at(0).toString(), QStringLiteral("No content to export"));

    // A modified project is saved first, which deletes the movies exported from its earlier state.
    const auto project = openProject(QStringLiteral("Saved"), true);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const QString movie = controller->getCurrentProjectDirectory() + QStringLiteral("/Saved_540p_h264_24fps.mp4");
    QFile file(movie);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    controller->setModified(true);
    QVERIFY(controller->handleBeforeMovieExporting());
    QVERIFY(!controller->projectManager()->isModified());
    QVERIFY(!QFile::exists(movie));
}

void TestExportFlow::anExportRunsOnceAndCancelsClean()
{
    const auto project = openProject(QStringLiteral("Once"), true);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    QSignalSpy dismissed(controller, &QuickMainController::popupMovieExportingView_dismiss);
    QSignalSpy ended(controller, &QuickMainController::popupMovieExportingView_endWithError);
    QSignalSpy progress(controller, &QuickMainController::popupMovieExportingView_updateProgress);
    const auto requested = [controller] {
        const AVSize size = controller->composition()->requestedSize();
        return QSize(size.width, size.height);
    };
    const QSize preview = requested();

    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_720P, 29.97f, QStringLiteral("Once"));
    // At once, or on a retry when the render was busy a moment.
    QVERIFY(QTest::qWaitFor([controller] { return controller->exporter() != nullptr; }, kWaitMs));
    AVExporter *exporter = controller->exporter();
    QCOMPARE(exporter->frameRate(), 29);
    QCOMPARE(QSize(exporter->width(), exporter->height()), QSize(1280, 720));
    QCOMPARE(exporter->codec(), 0);
    QVERIFY(!exporter->alpha());
    QCOMPARE(QString::fromStdString(exporter->outputPath()),
             controller->getCurrentProjectDirectory() + QStringLiteral("/Once_720p_h264_29fps.mp4"));
    // The composition is the exporter's, at the export size.
    QVERIFY(!controller->render()->composition());
    QCOMPARE(requested(), QSize(1280, 720));

    // A second request meanwhile starts nothing.
    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_1080P, 30.0f, QStringLiteral("Once"));
    QCOMPARE(controller->exporter(), exporter);
    QCOMPARE(progress.size(), 1);

    controller->cancelMovieExporting();
    QVERIFY(dismissed.wait(kWaitMs));
    QVERIFY(ended.isEmpty());
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("Export canceled"));
    QVERIFY(!controller->exporter());
    QVERIFY(!QFile::exists(controller->getCurrentProjectDirectory() + QStringLiteral("/Once_720p_h264_29fps.mp4")));
    QCOMPARE(controller->render()->composition(), controller->composition());
    QCOMPARE(requested(), preview);
    for (const QList<QVariant> &call : progress)
        QVERIFY(call.at(0).toFloat() <= 0.99f);
}

void TestExportFlow::aPathTooLongIsRefused()
{
    // A name that fits a directory but not the movie's file name (with the settings and the temporary suffix).
    const QString name = QString(240, QLatin1Char('n'));
    const auto project = openProject(name, true);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy ended(controller, &QuickMainController::popupMovieExportingView_endWithError);
    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_540P, 30.0f, name);
    // At once, or on a retry when the render was busy a moment.
    QVERIFY(QTest::qWaitFor([&ended] { return !ended.isEmpty(); }, kWaitMs));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!ended.at(0).at(0).toString().isEmpty());
    QVERIFY(ended.at(0).at(1).toInt() != 0);
    QVERIFY(!controller->exporter());
    // Nothing is left running: a later request is served.
    ended.clear();
    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_540P, 30.0f, name);
    QVERIFY(QTest::qWaitFor([&ended] { return !ended.isEmpty(); }, kWaitMs));
    QTest::qWait(100);
    QCOMPARE(ended.size(), 1);
}

void TestExportFlow::aBusyPreviewRefusesTheExport_data()
{
    QTest::addColumn<bool>("drawingStuck");
    QTest::newRow("frames the window never takes") << false;
    QTest::newRow("a drawing that does not end") << true;
}

void TestExportFlow::aBusyPreviewRefusesTheExport()
{
    QFETCH(bool, drawingStuck);
    const auto project = openProject(QStringLiteral("Busy"), true);
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    AVComposition *composition = controller->composition();
    AVRender *render = controller->render();
    StillPreview preview;
    StuckLayer *stuck = nullptr;
    const auto unblock = [&] {
        if (stuck)
            stuck->held = false;
        controller->forgetVideoView(&preview);
        render->setFrameConsumed(true);
    };
    auto unblockOnFailure = qScopeGuard(unblock);
    if (drawingStuck) {
        stuck = new StuckLayer;
        composition->addSegment(stuck, kStuckLayerId);
    } else {
        controller->setVideoView(&preview);
    }
    // The preview has room for one frame the window has not taken: the first one goes out, the second waits for it.
    // A drawing that does not end keeps the render busy with the first.
    // Busy means at work on them: the render counts as busy from the moment it is given the frames, and until it
    // has taken them up an export could still cut them short.
    QSignalSpy shown(&preview, &StillPreview::textureReady);
    render->requestRender(drawingStuck ? 1 : 2);
    QVERIFY(QTest::qWaitFor([&] { return !AVEngine_IsRenderIdle(controller->engine()); }, kWaitMs));
    QVERIFY(stuck ? QTest::qWaitFor([stuck] { return stuck->entered.load(); }, kWaitMs)
                  : QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, kWaitMs));

    // The export waits for the render, then gives up with a message: the composition never went to an exporter.
    QSignalSpy ended(controller, &QuickMainController::popupMovieExportingView_endWithError);
    QElapsedTimer clock;
    clock.start();
    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_540P, 30.0f, QStringLiteral("Busy"));
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty() || controller->exporter(); }, 2 * kRenderIdleWaitMs));
    QVERIFY(!controller->exporter());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).toString(), QStringLiteral("The preview is busy. Please try again."));
    QVERIFY(ended.at(0).at(1).toInt() != 0);
    QVERIFY(ended.at(0).at(2).toString().isEmpty());
    QVERIFY(clock.elapsed() >= kRenderIdleWaitMs - 100);
    QCOMPARE(render->composition(), composition);
    QVERIFY(!QFile::exists(controller->getCurrentProjectDirectory() + QStringLiteral("/Busy_540p_h264_30fps.mp4")));

    // The render free again, the next request exports.
    unblock();
    unblockOnFailure.dismiss();
    if (stuck)
        AVEngine_RemoveSegment(controller->engine(), kStuckLayerId);
    QVERIFY(QTest::qWaitFor([&] { return AVEngine_IsRenderIdle(controller->engine()); }, kWaitMs));
    QSignalSpy dismissed(controller, &QuickMainController::popupMovieExportingView_dismiss);
    controller->exportMovie(0, QuickMainController::MOVIE_EXPORT_RESOLUTION_540P, 30.0f, QStringLiteral("Busy"));
    QVERIFY(QTest::qWaitFor([controller] { return controller->exporter() != nullptr; }, kWaitMs));
    QVERIFY(!render->composition());
    controller->cancelMovieExporting();
    QVERIFY(dismissed.wait(kWaitMs));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(render->composition(), composition);
}

KLZ_TEST_MAIN(TestExportFlow)
#include "tst_exportflow.moc"
