// Device classes and the sizes chosen by them, the screen facts, and the classes a forced device takes.
#include "app/services/metrics.h"
#include "tests/testkit/testmain.h"

#include "app/platform/nativedeviceclass.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

// The test tables keep their cells as QVariant values, and the declaration lets these enums be
// used as columns and fetched again.
Q_DECLARE_METATYPE(Metrics::DeviceClass)
Q_DECLARE_METATYPE(NativeDeviceClass)

class TestMetrics : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void deviceClassOfIdiomAndScreen_data();
    void deviceClassOfIdiomAndScreen();
    void valuesOfEachClass_data();
    void valuesOfEachClass();
    void colourListRowsOfPhonesFollowTheLongerSide_data();
    void colourListRowsOfPhonesFollowTheLongerSide();
    void microphonePopupFollowsTheIdiom();
    void forcedDeviceTakesItsClassAndScreen_data();
    void forcedDeviceTakesItsClassAndScreen();
    void screenFactsComeFromThePrimaryScreen();
};

// Runs after every row of every test. The forced device class is state of the whole process, so a
// phone forced by one row would otherwise still be in force in the next test that asks for the
// current device.
void TestMetrics::cleanup()
{
    nativeSetDeviceClass(NativeDeviceClass::Automatic);
}

// The idiom is settled first: a tablet stays a tablet even at 320x480. For phones the shorter side
// decides, so 568x320 is judged by 320 and is small, 640x360 by 360 and is narrow, and 736x414 by
// 414 and is default. Each phone class has a portrait and a landscape row for this reason.
void TestMetrics::deviceClassOfIdiomAndScreen_data()
{
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<Metrics::DeviceClass>("deviceClass");
    QTest::newRow("tablet") << true << QSizeF(1024, 768) << Metrics::Tablet;
    QTest::newRow("tablet whatever its size") << true << QSizeF(320, 480) << Metrics::Tablet;
    QTest::newRow("small phone 320x568") << false << QSizeF(320, 568) << Metrics::SmallPhone;
    QTest::newRow("small phone in landscape") << false << QSizeF(568, 320) << Metrics::SmallPhone;
    QTest::newRow("narrow phone 375x667") << false << QSizeF(375, 667) << Metrics::NarrowPhone;
    QTest::newRow("narrow phone in landscape") << false << QSizeF(640, 360) << Metrics::NarrowPhone;
    QTest::newRow("default phone 414x736") << false << QSizeF(414, 736) << Metrics::DefaultPhone;
    QTest::newRow("default phone in landscape") << false << QSizeF(736, 414) << Metrics::DefaultPhone;
}

void TestMetrics::deviceClassOfIdiomAndScreen()
{
    QFETCH(bool, tablet);
    QFETCH(QSizeF, screen);
    QFETCH(Metrics::DeviceClass, deviceClass);
    // Idiom and screen are passed in, so the result does not depend on the machine that runs the
    // test.
    QCOMPARE(Metrics::deviceClassOf(tablet, screen), deviceClass);
}

// One row per class: every value that differs between the classes.
void TestMetrics::valuesOfEachClass_data()
{
    QTest::addColumn<Metrics::DeviceClass>("c");
    // The 23 numbers are matched by position: the list of names below, the four rows and the
    // vector built in valuesOfEachClass must keep the same order. A value added or moved in one of
    // them has to be added or moved in all.
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<float>("timelineScale");
    QTest::addColumn<QSize>("colorMatrix");
    QTest::addColumn<QSize>("drawingMode");
    QTest::addColumn<QSize>("draggingTwoButtons");
    QTest::addColumn<QSize>("draggingOneButton");
    QTest::addColumn<QSize>("screenshotSplash");
    // segmentHeight, rulerStartPosition, toolbarHeight, firstTrackOffset, toolbarIconHeight, indicatorWidth,
    // buttonGap, sliderHeight, sliderColorHeight, twoSliders, switchTwoSliders, shadow, geometry, chromaKey,
    // colorsScrollHeight, fontRow, userFontRow, fontsHeight, transitionsHeight, transitionItem, easing, cropDot,
    // draggingButtonGap
    QTest::newRow("tablet") << Metrics::Tablet
        << QVector<int>{54, 65, 64, 50, 33, 15, 15, 120, 120, 284, 344, 360, 220, 330, 420, 45, 60, 400, 360, 45, 350,
                        40, 50}
        << 1.25f << QSize(363, 400) << QSize(383, 454) << QSize(280, 80) << QSize(140, 80) << QSize(300, 300);
    // Compared with the narrow phone, this class has a lower segment, ruler start and toolbar (34,
    // 42, 45 against 38, 46, 50), a button gap of 10 against 12, and lower colour, font and
    // transition lists.
    QTest::newRow("small phone") << Metrics::SmallPhone
        << QVector<int>{34, 42, 45, 30, 27, 10, 10, 100, 100, 254, 314, 320, 190, 300, 260, 30, 45, 254, 244, 40, 310,
                        30, 35}
        << 1.0f << QSize(280, 320) << QSize(300, 377) << QSize(180, 57) << QSize(100, 57) << QSize(200, 200);
    QTest::newRow("narrow phone") << Metrics::NarrowPhone
        << QVector<int>{38, 46, 50, 30, 27, 10, 12, 100, 100, 254, 314, 320, 190, 300, 300, 30, 45, 300, 300, 40, 310,
                        30, 35}
        << 1.0f << QSize(320, 360) << QSize(342, 415) << QSize(180, 57) << QSize(100, 57) << QSize(200, 200);
    // Differs from the narrow phone in five places: the colour list (340 against 300), the font
    // list (340 against 300), the transition list (320 against 300), and the sizes of the colour
    // matrix and the drawing mode view.
    QTest::newRow("default phone") << Metrics::DefaultPhone
        << QVector<int>{38, 46, 50, 30, 27, 10, 12, 100, 100, 254, 314, 320, 190, 300, 340, 30, 45, 340, 320, 40, 310,
                        30, 35}
        << 1.0f << QSize(340, 370) << QSize(356, 425) << QSize(180, 57) << QSize(100, 57) << QSize(200, 200);
}

void TestMetrics::valuesOfEachClass()
{
    QFETCH(Metrics::DeviceClass, c);
    QFETCH(QVector<int>, values);
    // Every call gets the class as an argument, so all four rows can be checked on one machine
    // without forcing a device.
    const QVector<int> actual{Metrics::segmentHeight(c), Metrics::rulerStartPosition(c), Metrics::toolbarHeight(c),
                              Metrics::firstTrackViewMoveDownOffsetWhenEditing(c), Metrics::toolbarButtonIconHeight(c),
                              Metrics::toolbarLeftRightIndicatorWidth(c), Metrics::toolbarButtonGap(c),
                              Metrics::popupSliderViewHeight(c), Metrics::popupSliderColorViewHeight(c),
                              Metrics::popupSliderColor2SlidersViewHeight(c),
                              Metrics::popupSliderColor1Switch2SlidersViewHeight(c),
                              Metrics::popupSliderColorShadowViewHeight(c), Metrics::popupGeometryViewHeight(c),
                              Metrics::popupChromaKeyViewHeight(c), Metrics::popupColorsScrollViewHeight(c),
                              Metrics::popupFontsListViewRowHeight(c), Metrics::popupFontsListViewUserFontsRowHeight(c),
                              Metrics::popupFontsListViewHeight(c), Metrics::popupTransitionsListViewHeight(c),
                              Metrics::popupTransitionsListViewTransitionItemHeight(c),
                              Metrics::popupEasingFunctionViewHeight(c), Metrics::cropViewDotSize(c),
                              Metrics::segmentDraggingOperationViewButtonGap(c)};
    QCOMPARE(actual, values);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(Metrics::defaultTimelineScale(c), "timelineScale");
    QTEST(Metrics::popupColorMatrixViewSize(c), "colorMatrix");
    QTEST(Metrics::popupDrawingModeViewSize(c), "drawingMode");
    // The first argument chooses between two buttons and one. The button gap in the vector above
    // is the same for both.
    QTEST(Metrics::segmentDraggingOperationViewSize(true, c), "draggingTwoButtons");
    QTEST(Metrics::segmentDraggingOperationViewSize(false, c), "draggingOneButton");
    QTEST(Metrics::screenshotSplashSize(c), "screenshotSplash");

    // The same on every device.
    QCOMPARE(Metrics::defaultRulerSizeForOneSecond(), 24);
    QCOMPARE(Metrics::toolbarButtonSeparatorWidth(), 5);
    QCOMPARE(Metrics::toolbarButtonSeparatorHeight(), 16);
    QCOMPARE(Metrics::eliminateAnimationSize(), 40);
    QCOMPARE(Metrics::popupColorMatrixViewColorDropperViewSize(), 120);
}

// The class alone does not settle the row height of a phone. Two narrow phones differ: 375x667
// gives 30 and 375x812 gives 40. The change lies above 667 and no higher than 736, since 414x736
// already gives 40. A tablet has 45 whatever its sides, and an expanded row is 50 higher than a
// collapsed one throughout.
void TestMetrics::colourListRowsOfPhonesFollowTheLongerSide_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<bool>("tablet");
    QTest::addColumn<int>("collapsed");
    QTest::addColumn<int>("expanded");
    QTest::newRow("tablet") << QSizeF(768, 1024) << true << 45 << 95;
    QTest::newRow("small phone 320x568") << QSizeF(320, 568) << false << 30 << 80;
    QTest::newRow("narrow phone 375x667") << QSizeF(375, 667) << false << 30 << 80;
    QTest::newRow("narrow phone 375x812 (longer side over 736)") << QSizeF(375, 812) << false << 40 << 90;
    QTest::newRow("default phone 414x736") << QSizeF(414, 736) << false << 40 << 90;
    QTest::newRow("default phone in landscape") << QSizeF(736, 414) << false << 40 << 90;
}

void TestMetrics::colourListRowsOfPhonesFollowTheLongerSide()
{
    QFETCH(QSizeF, screen);
    QFETCH(bool, tablet);
    const Metrics::DeviceClass c = Metrics::deviceClassOf(tablet, screen);
    // Taken as the larger of the two sides, so 736x414 gives the same 736 as 414x736 and turning
    // the phone leaves the rows as they are.
    const qreal longer = qMax(screen.width(), screen.height());
    QTEST(Metrics::popupColorsScrollViewCollapseItemHeight(c, longer), "collapsed");
    QTEST(Metrics::popupColorsScrollViewExpandItemHeight(c, longer), "expanded");
}

void TestMetrics::microphonePopupFollowsTheIdiom()
{
    // The flag is true for a phone and false for a tablet, as the two forced devices below
    // confirm.
    QCOMPARE(Metrics::popupMicrophoneViewSize(true), QSize(300, 220));
    QCOMPARE(Metrics::popupMicrophoneViewSize(false), QSize(400, 240));
    // Without an argument the size follows the current device, which is forced here twice in one
    // test. The cleanup puts the automatic choice back.
    nativeSetDeviceClass(NativeDeviceClass::SmallPhone);
    QCOMPARE(Metrics::popupMicrophoneViewSize(), QSize(300, 220));
    nativeSetDeviceClass(NativeDeviceClass::Pad);
    QCOMPARE(Metrics::popupMicrophoneViewSize(), QSize(400, 240));
}

void TestMetrics::forcedDeviceTakesItsClassAndScreen_data()
{
    QTest::addColumn<NativeDeviceClass>("forced");
    QTest::addColumn<Metrics::DeviceClass>("deviceClass");
    QTest::addColumn<QSizeF>("screen");
    // A forced pad keeps the size of the real screen, while a forced phone also takes a screen of
    // its own: 375x667 or 320x568. These two sizes belong to the narrow and the small class in the
    // first table, so class and screen agree.
    const QSizeF primary = QGuiApplication::primaryScreen()->size();
    QTest::newRow("pad") << NativeDeviceClass::Pad << Metrics::Tablet << primary;
    QTest::newRow("phone") << NativeDeviceClass::Phone << Metrics::NarrowPhone << QSizeF(375, 667);
    QTest::newRow("small phone") << NativeDeviceClass::SmallPhone << Metrics::SmallPhone << QSizeF(320, 568);
}

void TestMetrics::forcedDeviceTakesItsClassAndScreen()
{
    QFETCH(NativeDeviceClass, forced);
    nativeSetDeviceClass(forced);
    QTEST(Metrics::deviceClass(), "deviceClass");
    QTEST(Metrics::screenSize(), "screen");
    // The form without an argument must give the value of the class in force, here the forced one.
    QCOMPARE(Metrics::segmentHeight(), Metrics::segmentHeight(Metrics::deviceClass()));
}

// Nothing is forced here, so this test depends on the cleanup of the tests before it.
void TestMetrics::screenFactsComeFromThePrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QSizeF size = screen->size();
    QCOMPARE(Metrics::screenSize(), size);
    // Portrait means the shorter side as the width, however the screen is turned: 1920x1080
    // becomes 1080x1920.
    QCOMPARE(Metrics::portraitScreenSize(),
             QSizeF(qMin(size.width(), size.height()), qMax(size.width(), size.height())));
    QCOMPARE(Metrics::devicePixelRatio(), screen->devicePixelRatio());
    // A device that is not forced counts as a tablet, whatever the size of the screen the test
    // runs on.
    QCOMPARE(Metrics::deviceClass(), Metrics::Tablet);
}

KLZ_TEST_MAIN(TestMetrics)
#include "tst_metrics.moc"
