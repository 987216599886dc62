// Helpers shared by every layer: time comparison with a tolerance, aspect fit, and pictures read with a size cap
// and their stored orientation.
#include "app/services/util.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

class TestUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void compareTimeUsesTheTolerance_data();
    void compareTimeUsesTheTolerance();
    void fitSizeInRectKeepsAspectAndCentres_data();
    void fitSizeInRectKeepsAspectAndCentres();
    void loadImageCapsTheLongerSide_data();
    void loadImageCapsTheLongerSide();
    void loadImageTurnsPicturesUpright();
    void loadImageDecidesTheFormatFromContent();
    void loadImageOfUnreadableFileIsNull();

private:
    QString writePicture(const QString &name, int width, int height, const char *format);

    QTemporaryDir m_dir;
};

void TestUtil::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestUtil::writePicture(const QString &name, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = m_dir.filePath(name);
    if (!image.save(path, format))
        return QString();
    return path;
}

void TestUtil::compareTimeUsesTheTolerance_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("t2");
    QTest::addColumn<float>("waver");
    QTest::addColumn<int>("result");
    QTest::newRow("within a microsecond") << 1.0f << 1.0000005f << 1e-6f << 0;
    QTest::newRow("equal without tolerance") << 3.25f << 3.25f << 0.0f << 0;
    QTest::newRow("later without tolerance") << 3.2500002f << 3.25f << 0.0f << 1;
    QTest::newRow("earlier without tolerance") << 3.25f << 3.2500002f << 0.0f << -1;
    QTest::newRow("exactly at the tolerance") << 0.5f << 0.25f << 0.25f << 0;
    QTest::newRow("beyond the tolerance above") << 0.5f << 0.2f << 0.25f << 1;
    QTest::newRow("beyond the tolerance below") << 0.2f << 0.5f << 0.25f << -1;
    QTest::newRow("span fits a gap 0.005 short") << 1.995f << 2.0f << 0.01f << 0;
}

void TestUtil::compareTimeUsesTheTolerance()
{
    QFETCH(float, t1);
    QFETCH(float, t2);
    QFETCH(float, waver);
    QFETCH(int, result);
    QCOMPARE(Util::compareTime(t1, t2, waver), result);
}

void TestUtil::fitSizeInRectKeepsAspectAndCentres_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<QRectF>("fitted");
    QTest::newRow("wide content in a square") << QRectF(0, 0, 100, 100) << 200.0f << 100.0f << QRectF(0, 25, 100, 50);
    QTest::newRow("tall content in a square") << QRectF(0, 0, 100, 100) << 100.0f << 200.0f << QRectF(25, 0, 50, 100);
    QTest::newRow("same aspect fills") << QRectF(0, 0, 160, 90) << 16.0f << 9.0f << QRectF(0, 0, 160, 90);
    QTest::newRow("offset frame") << QRectF(10, 20, 160, 90) << 4.0f << 3.0f << QRectF(30, 20, 120, 90);
    QTest::newRow("content without height: empty at the centre") << QRectF(0, 0, 100, 60) << 16.0f << 0.0f
                                                                 << QRectF(50, 30, 0, 0);
}

void TestUtil::fitSizeInRectKeepsAspectAndCentres()
{
    QFETCH(QRectF, rect);
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(QRectF, fitted);
    QCOMPARE(Util::fitSizeInRect(rect, w, h), fitted);
}

void TestUtil::loadImageCapsTheLongerSide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("large landscape") << 4000 << 3000 << 1000 << QSize(1000, 750);
    QTest::newRow("large portrait") << 3000 << 4000 << 1000 << QSize(750, 1000);
    QTest::newRow("smaller than the cap") << 800 << 600 << 1000 << QSize(800, 600);
    QTest::newRow("exactly the cap") << 1000 << 400 << 1000 << QSize(1000, 400);
}

void TestUtil::loadImageCapsTheLongerSide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, maxSize);
    QFETCH(QSize, decoded);
    const QString path = writePicture(QStringLiteral("%1x%2.jpg").arg(width).arg(height), width, height, "JPEG");
    QVERIFY(!path.isEmpty());
    const QImage image = Util::loadImage(path, maxSize);
    QCOMPARE(image.size(), decoded);
}

void TestUtil::loadImageTurnsPicturesUpright()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = m_dir.filePath(QStringLiteral("rotated.jpg"));
    QImageWriter writer(path, "JPEG");
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
        QSKIP("this JPEG writer cannot store an orientation");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(image));
    QCOMPARE(Util::loadImage(path, 1000).size(), QSize(20, 40));
    // The cap applies to the upright picture as well.
    QCOMPARE(Util::loadImage(path, 10).size(), QSize(5, 10));
}

void TestUtil::loadImageDecidesTheFormatFromContent()
{
    const QString png = writePicture(QStringLiteral("real.png"), 30, 10, "PNG");
    const QString misnamed = m_dir.filePath(QStringLiteral("misnamed.jpg"));
    QVERIFY(QFile::copy(png, misnamed));
    QCOMPARE(Util::loadImage(misnamed, 100).size(), QSize(30, 10));
}

void TestUtil::loadImageOfUnreadableFileIsNull()
{
    const QString text = m_dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    QVERIFY(Util::loadImage(text, 100).isNull());
    QVERIFY(Util::loadImage(m_dir.filePath(QStringLiteral("missing.png")), 100).isNull());
}

QTEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
