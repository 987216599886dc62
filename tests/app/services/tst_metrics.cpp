// Device classes and the sizes chosen by them, and the screen facts read from the primary screen.
#include "app/services/metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

Q_DECLARE_METATYPE(Metrics::DeviceClass)

class TestMetrics : public QObject
{
    Q_OBJECT

private slots:
    void deviceClassAndSegmentHeight_data();
    void deviceClassAndSegmentHeight();
    void tabletIdiomFollowsTheShorterScreenSide_data();
    void tabletIdiomFollowsTheShorterScreenSide();
    void screenFactsComeFromThePrimaryScreen();
};

void TestMetrics::deviceClassAndSegmentHeight_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<Metrics::DeviceClass>("deviceClass");
    QTest::addColumn<int>("segmentHeight");
    QTest::newRow("tablet") << true << QSizeF(1024, 768) << Metrics::Tablet << 54;
    QTest::newRow("tablet whatever its size") << true << QSizeF(320, 480) << Metrics::Tablet << 54;
    QTest::newRow("small phone 320x568") << false << QSizeF(320, 568) << Metrics::SmallPhone << 34;
    QTest::newRow("small phone in landscape") << false << QSizeF(568, 320) << Metrics::SmallPhone << 34;
    QTest::newRow("narrow phone 375x667") << false << QSizeF(375, 667) << Metrics::NarrowPhone << 38;
    QTest::newRow("narrow phone 360x640") << false << QSizeF(640, 360) << Metrics::NarrowPhone << 38;
    QTest::newRow("default phone 414x736") << false << QSizeF(414, 736) << Metrics::DefaultPhone << 38;
}

void TestMetrics::deviceClassAndSegmentHeight()
{
    QFETCH(bool, tablet);
    QFETCH(QSizeF, screen);
    QFETCH(Metrics::DeviceClass, deviceClass);
    QFETCH(int, segmentHeight);
    QCOMPARE(Metrics::deviceClassOf(tablet, screen), deviceClass);
    QCOMPARE(Metrics::segmentHeight(deviceClass), segmentHeight);
}

void TestMetrics::tabletIdiomFollowsTheShorterScreenSide_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<bool>("tablet");
    QTest::newRow("desktop display") << QSizeF(1920, 1080) << true;
    QTest::newRow("desktop display in portrait") << QSizeF(1080, 1920) << true;
    QTest::newRow("shorter side exactly 600") << QSizeF(800, 600) << true;
    QTest::newRow("phone-sized Linux device") << QSizeF(360, 720) << false;
    QTest::newRow("shorter side just under 600") << QSizeF(1000, 599) << false;
}

void TestMetrics::tabletIdiomFollowsTheShorterScreenSide()
{
    QFETCH(QSizeF, screen);
    QFETCH(bool, tablet);
    QCOMPARE(Metrics::isTabletScreen(screen), tablet);
}

void TestMetrics::screenFactsComeFromThePrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSizeF size = screen->size();
    QCOMPARE(Metrics::screenSize(), size);
    QCOMPARE(Metrics::portraitScreenSize(), QSizeF(qMin(size.width(), size.height()), qMax(size.width(), size.height())));
    QCOMPARE(Metrics::devicePixelRatio(), screen->devicePixelRatio());
    QCOMPARE(Metrics::deviceClass(), Metrics::deviceClassOf(Metrics::isTabletScreen(size), size));
}

QTEST_MAIN(TestMetrics)
#include "tst_metrics.moc"
