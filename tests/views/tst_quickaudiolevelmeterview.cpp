// The input level meter: the grey picture everywhere, the coloured one over the part the level covers from the left;
// painted into a picture and read back bar by bar.
#include "tests/testkit/testmain.h"
#include "views/quickaudiolevelmeterview.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The meter pictures hold 25 bars 10 points apart across 250 points: grey, or green, yellow and red.
const QColor kGrey(0x4a, 0x4d, 0x52);
QColor colouredBar(int bar)
{
    return bar < 15 ? QColor(0x3d, 0xdc, 0x84) : bar < 21 ? QColor(0xff, 0xd2, 0x3f) : QColor(0xff, 0x4d, 0x4d);
}

QImage painted(QuickAudioLevelMeterView &meter)
{
    QImage image(int(meter.width()), int(meter.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    meter.paint(&painter);
    return image;
}

} // namespace

class TestQuickAudioLevelMeterView : public QObject
{
    Q_OBJECT

private slots:
    void levelColoursTheBarsFromTheLeft_data();
    void levelColoursTheBarsFromTheLeft();
    void onlyARealChangeRepaintsAndSignals();
};

void TestQuickAudioLevelMeterView::levelColoursTheBarsFromTheLeft_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("colouredBars");
    QTest::newRow("silence: grey only") << 0.0f << 0;
    QTest::newRow("half: the left half") << 0.5f << 12;
    QTest::newRow("full: coloured everywhere") << 1.0f << 25;
}

void TestQuickAudioLevelMeterView::levelColoursTheBarsFromTheLeft()
{
    QFETCH(float, level);
    QFETCH(int, colouredBars);
    QuickAudioLevelMeterView meter;
    // Twice the pictures' size: they are drawn at the item's size.
    meter.setSize(QSizeF(500, 100));
    meter.setLevel(level);
    const QImage image = painted(meter);
    for (int bar = 0; bar < 25; ++bar) {
        const QColor seen = image.pixelColor(bar * 20 + 10, 50);
        const QColor wanted = bar < colouredBars ? colouredBar(bar) : kGrey;
        QVERIFY2(seen == wanted, qPrintable(QStringLiteral("bar %1 is %2").arg(bar).arg(seen.name())));
    }
    // Between the bars, nothing.
    QCOMPARE(image.pixelColor(2, 50).alpha(), 0);
}

void TestQuickAudioLevelMeterView::onlyARealChangeRepaintsAndSignals()
{
    QuickAudioLevelMeterView meter;
    QSignalSpy changes(&meter, &QuickAudioLevelMeterView::levelChanged);
    meter.setLevel(0.5f);
    meter.setLevel(0.5f + 1e-7f);
    QCOMPARE(changes.size(), 1);
    meter.setLevel(0.25f);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(meter.level(), 0.25f);
}

KLZ_TEST_MAIN(TestQuickAudioLevelMeterView)
#include "tst_quickaudiolevelmeterview.moc"
