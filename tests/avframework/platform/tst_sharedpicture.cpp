// Pictures shared by the readers of one file: one decode for every reader of the same request, also when they ask
// at the same moment; a file changed or replaced on disk decoded again; pictures nobody holds kept only within the
// cache's bound; failures and refusals told to every reader, with the bounds of outside pictures applied as before.
#include "avframework/platform/sharedpicture.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/testmain.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <thread>
#include <vector>

class TestSharedPicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readersOfOneRequestShareOneDecode();
    void eachDecodeOfTheRequestIsItsOwn_data();
    void eachDecodeOfTheRequestIsItsOwn();
    void changedFileIsDecodedAgain_data();
    void changedFileIsDecodedAgain();
    void readersAtOnceWaitForOneDecode();
    void picturesNobodyHoldsAreKeptWithinTheBound();
    void failuresAreToldToEveryReader_data();
    void failuresAreToldToEveryReader();

private:
    QString save(const QString &name, QRgb colour, const QSize &size = QSize(64, 36), const char *format = "PNG");
    QString write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestSharedPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestSharedPicture::save(const QString &name, QRgb colour, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(name);
    return image.save(path, format) ? path : QString();
}

QString TestSharedPicture::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestSharedPicture::readersOfOneRequestShareOneDecode()
{
    const QString path = save(QStringLiteral("shared.png"), qRgb(200, 40, 40), QSize(640, 360));
    BoundedPictureStatus status = BoundedPictureUnreadable;
    BoundedPictureHeader header;
    const SharedPicture first = SharedPicture_Read(path, QSize(200, 114), Qt::KeepAspectRatio, false);
    const SharedPicture second =
        SharedPicture_Read(path, QSize(200, 114), Qt::KeepAspectRatio, false, &status, &header);
    QVERIFY(first);
    QCOMPARE(second, first);
    QCOMPARE(second->constBits(), first->constBits());
    QCOMPARE(first->size(), QSize(200, 112));
    QCOMPARE(status, BoundedPictureReadable);
    QCOMPARE(header.format, QByteArray("png"));
    QCOMPARE(header.extent, QSize(640, 360));
    // The same pixels as the bounded read gives.
    const QImage direct = BoundedPicture_Read(path, QSize(200, 114), Qt::KeepAspectRatio, false);
    QCOMPARE(first->convertToFormat(QImage::Format_RGB32), direct.convertToFormat(QImage::Format_RGB32));
}

void TestSharedPicture::eachDecodeOfTheRequestIsItsOwn_data()
{
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("scaleAfterReading");
    QTest::addColumn<QSize>("size");
    QTest::newRow("another bound") << QSize(100, 100) << int(Qt::KeepAspectRatio) << false << QSize(100, 56);
    QTest::newRow("covering") << QSize(100, 100) << int(Qt::KeepAspectRatioByExpanding) << false << QSize(177, 100);
    QTest::newRow("scaled after reading") << QSize(200, 114) << int(Qt::KeepAspectRatio) << true << QSize(200, 112);
    QTest::newRow("whole") << QSize() << int(Qt::KeepAspectRatio) << false << QSize(640, 360);
}

void TestSharedPicture::eachDecodeOfTheRequestIsItsOwn()
{
    QFETCH(QSize, bound);
    QFETCH(int, mode);
    QFETCH(bool, scaleAfterReading);
    QFETCH(QSize, size);
    const QString path = save(QStringLiteral("requests.png"), qRgb(10, 200, 40), QSize(640, 360));
    const SharedPicture reference = SharedPicture_Read(path, QSize(200, 114), Qt::KeepAspectRatio, false);
    const SharedPicture other = SharedPicture_Read(path, bound, Qt::AspectRatioMode(mode), scaleAfterReading);
    QVERIFY(reference && other);
    QVERIFY(other != reference);
    QCOMPARE(other->size(), size);
    QCOMPARE(SharedPicture_Read(path, bound, Qt::AspectRatioMode(mode), scaleAfterReading), other);
}

void TestSharedPicture::changedFileIsDecodedAgain_data()
{
    QTest::addColumn<bool>("replacedByRename");
    QTest::addColumn<bool>("sameModificationTime");
    QTest::newRow("written over in place") << false << false;
    QTest::newRow("replaced by another file of the same time") << true << true;
}

void TestSharedPicture::changedFileIsDecodedAgain()
{
    QFETCH(bool, replacedByRename);
    QFETCH(bool, sameModificationTime);
    // Uncompressed, so that pictures of any colour have the same byte size.
    const QString path = save(QStringLiteral("changing.bmp"), qRgb(255, 0, 0), QSize(64, 36), "BMP");
    const SharedPicture before = SharedPicture_Read(path, QSize(), Qt::KeepAspectRatio, false);
    QVERIFY(before);
    QCOMPARE(before->pixel(0, 0), qRgb(255, 0, 0));
    const QDateTime stamp = QFileInfo(path).lastModified();

    // A picture of another colour, of the same byte size and, where asked, the same modification time: only what
    // the file is on disk tells the two apart.
    const QString other = save(QStringLiteral("other.bmp"), qRgb(0, 0, 255), QSize(64, 36), "BMP");
    QCOMPARE(QFileInfo(other).size(), QFileInfo(path).size());
    if (replacedByRename) {
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else {
        QFile source(other);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile target(path);
        QVERIFY(target.open(QIODevice::ReadWrite));
        QVERIFY(target.write(source.readAll()) == QFileInfo(other).size());
        // The time is set once every byte is on disk: a write flushed after it would stamp the file anew.
        target.close();
        QVERIFY(target.open(QIODevice::ReadWrite));
        QVERIFY(target.setFileTime(stamp.addSecs(1), QFileDevice::FileModificationTime));
        target.close();
    }
    QCOMPARE(QFileInfo(path).lastModified() == stamp, sameModificationTime);

    const SharedPicture after = SharedPicture_Read(path, QSize(), Qt::KeepAspectRatio, false);
    QVERIFY(after);
    QCOMPARE(after->pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(before->pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(SharedPicture_Read(path, QSize(), Qt::KeepAspectRatio, false), after);
}

void TestSharedPicture::readersAtOnceWaitForOneDecode()
{
    // Large enough that the readers meet while the first one decodes.
    const QString path = save(QStringLiteral("together.png"), qRgb(20, 20, 200), QSize(2000, 2000));
    constexpr int kReaders = 8;
    std::vector<SharedPicture> pictures(kReaders);
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back([&pictures, &path, i] {
            pictures[size_t(i)] = SharedPicture_Read(path, QSize(1000, 1000), Qt::KeepAspectRatio, false);
        });
    }
    for (std::thread &reader : readers)
        reader.join();
    QVERIFY(pictures.front());
    for (const SharedPicture &picture : pictures)
        QCOMPARE(picture, pictures.front());
    QCOMPARE(pictures.front()->size(), QSize(1000, 1000));
}

void TestSharedPicture::picturesNobodyHoldsAreKeptWithinTheBound()
{
    const QString released = save(QStringLiteral("released.png"), qRgb(1, 2, 3));
    const QString held = save(QStringLiteral("held.png"), qRgb(4, 5, 6));
    SharedPicture holder = SharedPicture_Read(held, QSize(), Qt::KeepAspectRatio, false);
    // Its pixels stay alive through a plain copy, which the cache does not count as holding the picture: a picture
    // decoded anew cannot be given the same memory.
    const QImage copy = *SharedPicture_Read(released, QSize(), Qt::KeepAspectRatio, false);
    QCOMPARE(SharedPicture_Read(released, QSize(), Qt::KeepAspectRatio, false)->constBits(), copy.constBits());

    // Pictures read and let go, more than the bound in all: the oldest ones nobody holds make room.
    qint64 read = 0;
    for (int i = 0; read <= SharedPicture_RetainedBytes; ++i) {
        const QString big = write(QStringLiteral("big%1.png").arg(i), KlzTest::blackPng(QSize(6000, 6000), false));
        const SharedPicture picture = SharedPicture_Read(big, QSize(), Qt::KeepAspectRatio, false);
        QVERIFY(picture);
        read += picture->sizeInBytes();
    }
    const SharedPicture again = SharedPicture_Read(released, QSize(), Qt::KeepAspectRatio, false);
    QVERIFY(again);
    QVERIFY(again->constBits() != copy.constBits());
    QCOMPARE(*again, copy);
    QCOMPARE(SharedPicture_Read(held, QSize(), Qt::KeepAspectRatio, false), holder);
}

void TestSharedPicture::failuresAreToldToEveryReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::newRow("not a picture") << QByteArray("no picture at all") << int(BoundedPictureUnreadable);
    QTest::newRow("cut short") << KlzTest::blackPng(QSize(64, 64), false).left(60) << int(BoundedPictureUnreadable);
    QTest::newRow("header past the bounds") << KlzTest::hostilePng(QSize(100000, 100000), true)
                                            << int(BoundedPictureTooLarge);
}

void TestSharedPicture::failuresAreToldToEveryReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    const QString path = write(QStringLiteral("failing.png"), bytes);
    BoundedPictureStatus result = BoundedPictureReadable;
    QVERIFY(!SharedPicture_Read(path, QSize(200, 200), Qt::KeepAspectRatio, false, &result));
    QCOMPARE(int(result), status);
    QVERIFY(!SharedPicture_Read(path, QSize(200, 200), Qt::KeepAspectRatio, false, &result));
    QCOMPARE(int(result), status);
    QVERIFY(!SharedPicture_Read(m_dir.filePath(QStringLiteral("missing.png")), QSize(200, 200), Qt::KeepAspectRatio,
                                false, &result));
    QCOMPARE(result, BoundedPictureUnreadable);
}

KLZ_TEST_GUILESS_MAIN(TestSharedPicture)
#include "tst_sharedpicture.moc"
