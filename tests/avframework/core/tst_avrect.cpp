/*
 * Checks that content of a given aspect is fitted into a frame as the largest centred rectangle
 * that keeps the aspect. Each data row holds a content size, a frame and one expected rectangle.
 * The test body feeds the same numbers to both fitting functions, which take the frame as loose
 * numbers or as a rectangle, so a row also proves that the two agree.
 */
#include "avframework/core/avrect.h"
#include "tests/testkit/testmain.h"

#include <QTest>

class TestAVRect : public QObject
{
    Q_OBJECT

private slots:
    void fitKeepsTheAspectAndCentres_data();
    void fitKeepsTheAspectAndCentres();
};

void TestAVRect::fitKeepsTheAspectAndCentres_data()
{
    QTest::addColumn<float>("contentWidth");
    QTest::addColumn<float>("contentHeight");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("fitted");

    // The scale is 1080 / 1920 = 0.5625, so the height becomes 1080 * 0.5625 = 607.5 and the rest,
    // 1920 - 607.5, is split into 656.25 above and below.
    QTest::newRow("landscape into portrait fills the width")
        << 1920.0f << 1080.0f << QRectF(0, 0, 1080, 1920) << QRectF(0, 656.25, 1080, 607.5);
    QTest::newRow("portrait into landscape fills the height")
        << 1080.0f << 1920.0f << QRectF(0, 0, 1920, 1080) << QRectF(656.25, 0, 607.5, 1080);
    QTest::newRow("same aspect fills the frame")
        << 16.0f << 9.0f << QRectF(10, 20, 1920, 1080) << QRectF(10, 20, 1920, 1080);
    QTest::newRow("text box at a quarter width") << 480.0f << 540.0f << QRectF(0, 0, 1920, 1080)
                                                 << QRectF(480, 0, 960, 1080);
    QTest::newRow("offset frame") << 1.0f << 1.0f << QRectF(100, 50, 200, 100) << QRectF(150, 50, 100, 100);
    // Without a height there is no aspect to keep; the result collapses to a point at the frame's
    // centre, (50, 25).
    QTest::newRow("zero content height is empty at the centre")
        << 10.0f << 0.0f << QRectF(0, 0, 100, 50) << QRectF(50, 25, 0, 0);
    QTest::newRow("empty frame is empty at its centre")
        << 10.0f << 10.0f << QRectF(4, 4, 0, 0) << QRectF(4, 4, 0, 0);
}

void TestAVRect::fitKeepsTheAspectAndCentres()
{
    QFETCH(float, contentWidth);
    QFETCH(float, contentHeight);
    QFETCH(QRectF, frame);
    QFETCH(QRectF, fitted);

    const AVRect bySize = AVRect_FitSize(contentWidth, contentHeight, float(frame.x()), float(frame.y()),
                                         float(frame.width()), float(frame.height()));
    const AVRect byAspect = AVRect_FitAspect(
        AVRect{float(frame.x()), float(frame.y()), float(frame.width()), float(frame.height())}, contentWidth,
        contentHeight);
    for (const AVRect &r : {bySize, byAspect}) {
        QCOMPARE(QRectF(r.x, r.y, r.width, r.height), fitted);
    }
}

KLZ_TEST_GUILESS_MAIN(TestAVRect)
#include "tst_avrect.moc"
