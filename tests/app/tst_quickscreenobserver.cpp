// Safe-area margins in the reading direction: the physical insets swap sides under right-to-left layout while the
// device margins stay physical, and only margins that changed notify.
#include "app/quickscreenobserver.h"
#include "tests/testkit/testmain.h"

#include <QGuiApplication>
#include <QtTest>

class TestQuickScreenObserver : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void insetsFollowTheReadingDirection_data();
    void insetsFollowTheReadingDirection();
    void onlyChangedMarginsNotify();
};

void TestQuickScreenObserver::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestQuickScreenObserver::insetsFollowTheReadingDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QVector<int>>("margins"); // left, top, right, bottom, device left, device right
    // A landscape phone with its notch on the left: 44 left, 21 bottom.
    QTest::newRow("left to right") << Qt::LeftToRight << QVector<int>{44, 0, 0, 21, 44, 0};
    QTest::newRow("right to left") << Qt::RightToLeft << QVector<int>{0, 0, 44, 21, 44, 0};
}

void TestQuickScreenObserver::insetsFollowTheReadingDirection()
{
    QFETCH(Qt::LayoutDirection, direction);
    QGuiApplication::setLayoutDirection(direction);
    QuickScreenObserver observer;
    observer.applyInsets(44, 0, 0, 21);
    const QVector<int> margins{observer.safeAreaLeftMargin(),       observer.safeAreaTopMargin(),
                               observer.safeAreaRightMargin(),      observer.safeAreaBottomMargin(),
                               observer.deviceSafeAreaLeftMargin(), observer.deviceSafeAreaRightMargin()};
    QTEST(margins, "margins");
}

void TestQuickScreenObserver::onlyChangedMarginsNotify()
{
    QuickScreenObserver observer;
    QSignalSpy left(&observer, &QuickScreenObserver::safeAreaLeftMarginChanged);
    QSignalSpy top(&observer, &QuickScreenObserver::safeAreaTopMarginChanged);
    QSignalSpy right(&observer, &QuickScreenObserver::safeAreaRightMarginChanged);
    QSignalSpy bottom(&observer, &QuickScreenObserver::safeAreaBottomMarginChanged);
    QSignalSpy deviceLeft(&observer, &QuickScreenObserver::deviceSafeAreaLeftMarginChanged);
    QSignalSpy deviceRight(&observer, &QuickScreenObserver::deviceSafeAreaRightMarginChanged);

    observer.applyInsets(44, 0, 0, 21);
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.first().first().toInt(), 44);
    QCOMPARE(bottom.count(), 1);
    QCOMPARE(top.count() + right.count() + deviceRight.count(), 0);
    QCOMPARE(deviceLeft.count(), 1);

    // Turned the other way: the notch moves to the right; the bottom stays and says nothing.
    observer.applyInsets(0, 0, 44, 21);
    QCOMPARE(left.count(), 2);
    QCOMPARE(right.count(), 1);
    QCOMPARE(bottom.count(), 1);
    QCOMPARE(deviceLeft.count(), 2);
    QCOMPARE(deviceRight.count(), 1);
}

KLZ_TEST_MAIN(TestQuickScreenObserver)
#include "tst_quickscreenobserver.moc"
