// The gallery of the interface's building blocks (gallery/Gallery.qml) in a real start-up: each scene is shown,
// grabbed to "gallery-<scene>@<ratio>x.png" next to the executable (build artefacts, never committed), and checked
// for controls clipped by their cells, texts cut short, popups outside the window and popups overlapping each
// other. ctest runs it at pixel ratios 1 and 2.
#include "app/contextobjects.h"
#include "app/startup.h"
#include "avframework/platform/avprocessexit.h"

#include "tests/quickui/shellstartup.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

class TestGallery : public QObject
{
    Q_OBJECT

public:
    explicit TestGallery(QQuickWindow *window) : m_window(window) {}

private slots:
    void sceneIsWhole_data();
    void sceneIsWhole();

private:
    QQuickWindow *m_window;
};

void TestGallery::sceneIsWhole_data()
{
    QTest::addColumn<QString>("scene");
    for (const char *scene : {"controls", "popovers", "menus", "sheet", "huds", "boxes", "tips"})
        QTest::newRow(scene) << QString::fromLatin1(scene);
}

void TestGallery::sceneIsWhole()
{
    QFETCH(QString, scene);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(QMetaObject::invokeMethod(m_window, "showScene", Q_ARG(QVariant, scene)));
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            QVariant settled;
            QMetaObject::invokeMethod(m_window, "settled", Q_RETURN_ARG(QVariant, settled));
            return settled.toBool();
        }(),
        5000);
    // Let lists lay out and canvases paint.
    QTest::qWait(300);

    const QImage grab = m_window->grabWindow();
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    QCOMPARE(grab.size(), m_window->size() * ratio);
    const QString file = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("gallery-%1@%2x.png").arg(scene).arg(ratio));
    QVERIFY(grab.save(file));

    QVariant problems;
    QVERIFY(QMetaObject::invokeMethod(m_window, "problems", Q_RETURN_ARG(QVariant, problems)));
    const QStringList found = problems.toStringList();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

static int runTests(int argc, char *argv[])
{
    ShellStartUp startUp(argv[0]);
    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(startUp.application(), objects, engine,
                                          QUrl::fromLocalFile(QStringLiteral(KLZ_GALLERY_DOCUMENT)));
    objects.app.setAnimationEnabled(false);
    TestGallery test(window);
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_gallery.moc"
