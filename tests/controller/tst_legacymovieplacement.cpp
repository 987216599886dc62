// A movie of a version-2 project has its placement converted once: the same numbers (model and engine) and the same
// rendered frame after opening, after an undo snapshot brings the movie back as a new segment, and after an autosave
// and a reopening (the version stays 2 until an explicit save). A version-3 project is left as it is. In a window
// under Xvfb, with the real controller, engine and preview item.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "controller/controllerqmltypes.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/gltestcontext.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"
#include "views/quickthreadvideoview.h"
#include "views/viewsqmltypes.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const char *const kScene = R"(
import QtQuick 2.15
import com.korvane.qml.avtypes 1.0
import "qrc:/harness"
Item {
    width: 640; height: 360
    AVMainController { id: controller; objectName: "controller" }
    TimelineHarness { objectName: "harness"; mainController: controller }
    Loader {
        objectName: "loader"; anchors.fill: parent; active: false
        sourceComponent: AVVideoView { objectName: "preview"; anchors.fill: parent; mainController: controller }
    }
}
)";

constexpr QRgb kBackground = 0xff204060;
// The moment shown: the first movie with its own placement, the second not yet on.
constexpr double kShownTime = 1.0;

// What a placement is, in the model and in the engine, for one movie.
struct Placement {
    QString translation, rotation, rotationX, rotationY, spanEndTranslation, spanEndRotation, spanEndRotationX;
    float engineX, engineY, engineRotation, engineRotationY;

    bool operator==(const Placement &other) const
    {
        return translation == other.translation && rotation == other.rotation && rotationX == other.rotationX
               && rotationY == other.rotationY && spanEndTranslation == other.spanEndTranslation
               && spanEndRotation == other.spanEndRotation && spanEndRotationX == other.spanEndRotationX
               && engineX == other.engineX && engineY == other.engineY && engineRotation == other.engineRotation
               && engineRotationY == other.engineRotationY;
    }
};

char *toString(const Placement &p)
{
    return qstrdup(qPrintable(QStringLiteral("translation %1 rotation %2 x %3 y %4 | span end %5 %6 %7 | engine "
                                             "(%8, %9) %10 y %11")
                                  .arg(p.translation, p.rotation, p.rotationX, p.rotationY, p.spanEndTranslation,
                                       p.spanEndRotation, p.spanEndRotationX)
                                  .arg(p.engineX)
                                  .arg(p.engineY)
                                  .arg(p.engineRotation)
                                  .arg(p.engineRotationY)));
}

// A version-2 movie in the older form: degrees, flip bits, translation of the 640 x 360 frame; a keyframe span at
// its end.
std::unique_ptr<SegmentPropertyMap> legacyMovie(const QString &uid, float start, const QString &translation,
                                                const QString &flip)
{
    auto map = ProjectFixtures::segmentMap(QStringLiteral("MOVIE"), start, 4, 1,
                                           KlzTest::fixturePath(QStringLiteral("clip_25fps_gop25.mp4")));
    map->setText(QStringLiteral("UId"), uid);
    map->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    map->setText(QStringLiteral("UserRotation"), QStringLiteral("90"));
    map->setText(QStringLiteral("UserTranslation"), translation);
    map->setText(QStringLiteral("UserFlip"), flip);
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.75"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("0.25"));
    auto end = std::make_unique<SegmentPropertyMap>();
    end->setText(QStringLiteral("UserRotation"), QStringLiteral("180"));
    end->setText(QStringLiteral("UserTranslation"), QStringLiteral("{0,0.25}"));
    end->setText(QStringLiteral("UserFlip"), QStringLiteral("2"));
    span->setStateMap(false, std::move(end));
    span->setStateMap(true, std::make_unique<SegmentPropertyMap>());
    map->appendTransition(std::move(span));
    return map;
}

} // namespace

class TestLegacyMoviePlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void convertedOnceAcrossUndoAutosaveAndReopening();
    void aVersionThreeProjectIsLeftAsItIs();

private:
    // A window with a new controller on the project, its preview showing, the project opened.
    bool openWindow(const QString &name, QString *error);
    void closeWindow();
    Segment *movie(const QString &uid) const;
    Placement placementOf(const QString &uid) const;
    // The preview at kShownTime, once two grabs of frames composed one after the other agree.
    QImage shownFrame();

    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    QuickMainController *m_controller = nullptr;
};

void TestLegacyMoviePlacement::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    registerControllerQmlTypes();
    registerViewsQmlTypes();
    for (const float version : {2.0f, 3.0f}) {
        ProjectFixtures::Settings settings;
        settings.version = version;
        settings.background = kBackground;
        const QString name = QStringLiteral("Version%1").arg(int(version));
        SegmentPropertyMapList maps;
        maps.push_back(legacyMovie(QStringLiteral("moved"), 0, QStringLiteral("{0.1,0}"), QStringLiteral("1")));
        maps.push_back(legacyMovie(QStringLiteral("centred"), 5, QStringLiteral("{0,0}"), QStringLiteral("0")));
        QVERIFY(ProjectFixtures::writeProject(name, settings));
        QVERIFY(ProjectFixtures::writeSegments(name, maps));
    }
}

void TestLegacyMoviePlacement::cleanup()
{
    closeWindow();
}

bool TestLegacyMoviePlacement::openWindow(const QString &name, QString *error)
{
    m_view = std::make_unique<QQuickView>();
    QQmlComponent component(m_view->engine());
    component.setData(kScene, QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        *error = component.errorString();
        return false;
    }
    m_view->setContent(QUrl(), &component, root);
    m_controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    if (!m_controller->init(name, QString())) {
        *error = m_controller->getErrorMessage();
        return false;
    }
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get())) {
        *error = QStringLiteral("the window was not shown");
        return false;
    }
    root->findChild<QQuickItem *>(QStringLiteral("loader"))->setProperty("active", true);
    const bool engine = QTest::qWaitFor(
        [this] { return m_controller->composition() && m_controller->composition()->glContext(); }, 20000);
    if (!engine) {
        *error = QStringLiteral("no engine within 20 s");
        return false;
    }
    return OpenedProjectSteps::open(m_controller, error);
}

void TestLegacyMoviePlacement::closeWindow()
{
    if (!m_view)
        return;
    // The preview goes first, as the editor screen unloads it, and takes the engine with it.
    if (auto *loader = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("loader")))
        loader->setProperty("active", false);
    const bool released = QTest::qWaitFor([this] { return !m_controller->engine(); }, 10000);
    m_view.reset();
    m_controller = nullptr;
    QVERIFY2(released, "the preview did not release the engine");
}

Segment *TestLegacyMoviePlacement::movie(const QString &uid) const
{
    ProjectManager *manager = m_controller->projectManager();
    return manager->segmentAt(manager->indexOfSegmentWithUId(uid));
}

Placement TestLegacyMoviePlacement::placementOf(const QString &uid) const
{
    const Segment *segment = movie(uid);
    const SegmentPropertyMap *map = segment->properties();
    const SegmentPropertyMap *end = map->transitionAt(0)->stateMap(false);
    auto *layer = dynamic_cast<AVLayerSegment *>(m_controller->composition()->findSegment(segment->serial()));
    Placement p{map->text("UserTranslation"), map->text("UserRotation"), map->text("UserRotationX"),
                map->text("UserRotationY"), end->text("UserTranslation"), end->text("UserRotation"),
                end->text("UserRotationX"), 0, 0, 0, 0};
    if (layer) {
        p.engineX = layer->translation().x;
        p.engineY = layer->translation().y;
        p.engineRotation = layer->rotationDegrees();
        p.engineRotationY = layer->rotationYDegrees();
    }
    return p;
}

QImage TestLegacyMoviePlacement::shownFrame()
{
    auto *view = m_view->rootObject()->findChild<QuickThreadVideoView *>(QStringLiteral("preview"));
    if (!view)
        return QImage();
    AVEngine_Seek(m_controller->engine(), 1, kShownTime);
    QImage last;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // Each look is at a frame composed after the one before, once the render has nothing left to do: on a loaded
        // machine the window can show one frame for longer than two looks while the seek is still being decoded.
        const int shown = view->shownFrameCount();
        m_controller->videoRefresh();
        if (!QTest::qWaitFor([&] {
                return view->shownFrameCount() > shown && AVEngine_IsRenderIdle(m_controller->engine());
            }, 2000))
            continue;
        const QImage grab = m_view->grabWindow();
        if (!last.isNull() && KlzTest::maxImageDifference(grab, last) == 0
            && grab.pixel(grab.width() * 6 / 10, grab.height() / 2) != kBackground)
            return grab;
        last = grab;
    }
    return QImage();
}

void TestLegacyMoviePlacement::convertedOnceAcrossUndoAutosaveAndReopening()
{
    QString error;
    QVERIFY2(openWindow(QStringLiteral("Version2"), &error), qPrintable(error));
    ProjectManager *manager = m_controller->projectManager();
    QVERIFY(manager->isModified());

    // Degrees became radians, the flip bits rotations of a half turn, the translation the layer's: a centred movie
    // stays at (0, 0), the moved one keeps its tenth of the width.
    const Placement moved = placementOf(QStringLiteral("moved"));
    QCOMPARE(moved.rotation.toDouble(), double(float(90)) * M_PI / 180);
    QCOMPARE(moved.translation, QStringLiteral("{0.1,0}"));
    QVERIFY(std::abs(moved.rotationY.toDouble() - M_PI) < 1e-5);
    QVERIFY(std::abs(moved.spanEndRotation.toDouble() - M_PI) < 1e-5);
    QCOMPARE(moved.spanEndTranslation, QStringLiteral("{0,0.25}"));
    QVERIFY(std::abs(moved.spanEndRotationX.toDouble() - M_PI) < 1e-5);
    QCOMPARE(moved.engineX, 0.1f);
    QCOMPARE(moved.engineY, 0.0f);
    QVERIFY(std::abs(moved.engineRotation - 90.0f) < 1e-3f);
    QVERIFY(std::abs(moved.engineRotationY - 180.0f) < 1e-3f);
    const Placement centred = placementOf(QStringLiteral("centred"));
    QCOMPARE(centred.translation, QStringLiteral("{0,0}"));
    QVERIFY(std::abs(centred.rotation.toDouble() - 1.5707963267948966) < 1e-12);
    QCOMPARE(movie("moved")->properties()->text(QStringLiteral("LayerPlacement")), QStringLiteral("1"));
    QCOMPARE(movie("moved")->properties()->text(QStringLiteral("UserFlip")), QStringLiteral("1"));

    // The movie turned a quarter and moved right: a portrait band right of the middle, background at the sides.
    const QImage opened = shownFrame();
    QVERIFY(!opened.isNull());
    const int width = opened.width();
    const int middle = opened.height() / 2;
    QVERIFY(KlzTest::maxChannelDifference(opened.pixel(width / 20, middle), kBackground) <= 2);
    QVERIFY(KlzTest::maxChannelDifference(opened.pixel(width * 19 / 20, middle), kBackground) <= 2);
    QVERIFY(KlzTest::maxChannelDifference(opened.pixel(width * 6 / 10, middle), kBackground) > 10);

    // An undo step brings both movies back as new segments from the snapshot.
    QCOMPARE(manager->addUndo(QStringLiteral("Version2"), QString()), 0);
    std::unique_ptr<SegmentPropertyMapList> snapshot = manager->loadUndoSnapshot();
    QVERIFY(snapshot);
    while (manager->segmentCount() > 0)
        m_controller->disposeSegment(manager->segmentAt(0));
    emit m_controller->editAreaScrollView_removeAllTracks();
    m_controller->buildTimeline(std::move(*snapshot));
    QVERIFY(OpenedProjectSteps::settle(m_controller));
    QCOMPARE(placementOf(QStringLiteral("moved")), moved);
    QCOMPARE(placementOf(QStringLiteral("centred")), centred);
    const QImage undone = shownFrame();
    QVERIFY(!undone.isNull());
    QVERIFY2(KlzTest::maxImageDifference(undone, opened) <= 2,
             qPrintable(QString::number(KlzTest::maxImageDifference(undone, opened))));

    // Autosaved (the version stays 2) and opened again in a new editor.
    m_controller->autoSave();
    QVERIFY(!manager->isModified());
    closeWindow();
    QVERIFY2(openWindow(QStringLiteral("Version2"), &error), qPrintable(error));
    QCOMPARE(m_controller->projectManager()->version(), 2.0f);
    QVERIFY(!m_controller->projectManager()->isModified());
    QCOMPARE(placementOf(QStringLiteral("moved")), moved);
    QCOMPARE(placementOf(QStringLiteral("centred")), centred);
    const QImage reopened = shownFrame();
    QVERIFY(!reopened.isNull());
    QVERIFY2(KlzTest::maxImageDifference(reopened, opened) <= 2,
             qPrintable(QString::number(KlzTest::maxImageDifference(reopened, opened))));
}

void TestLegacyMoviePlacement::aVersionThreeProjectIsLeftAsItIs()
{
    QString error;
    QVERIFY2(openWindow(QStringLiteral("Version3"), &error), qPrintable(error));
    const Placement moved = placementOf(QStringLiteral("moved"));
    QCOMPARE(moved.rotation, QStringLiteral("90"));
    QCOMPARE(moved.translation, QStringLiteral("{0.1,0}"));
    QCOMPARE(moved.rotationY, QString());
    QCOMPARE(moved.spanEndRotation, QStringLiteral("180"));
    QVERIFY(movie("moved")->properties()->text(QStringLiteral("LayerPlacement")).isNull());
    QVERIFY(!m_controller->projectManager()->isModified());
}

KLZ_TEST_MAIN(TestLegacyMoviePlacement)
#include "tst_legacymovieplacement.moc"
