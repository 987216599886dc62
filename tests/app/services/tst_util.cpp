// Helpers shared by every layer: time comparison with a tolerance, aspect fit, pictures read with a size cap and
// their stored orientation, the date, size and duration texts, and file and directory copies.
#include "app/services/util.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

// Checks the Util helpers with plain inputs and expected results, and the file helpers with real
// files in temporary directories. Qt Test pairs a slot with the one of the same name ending in
// _data and runs it once for each row, handing over the columns through QFETCH or QTEST.
// initTestCase() fixes the default locale first, because the expected size and date texts depend
// on it. Picture tests share one directory and so need distinct file names, while the copy tests
// each make their own.
class TestUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void compareTimeUsesTheTolerance_data();
    void compareTimeUsesTheTolerance();
    void fitSizeInRectKeepsAspectAndCentres_data();
    void fitSizeInRectKeepsAspectAndCentres();
    void fillSizeInRectCoversAndCentres_data();
    void fillSizeInRectCoversAndCentres();
    void loadImageCapsTheLongerSide_data();
    void loadImageCapsTheLongerSide();
    void loadImageTurnsPicturesUpright();
    void loadImageDecidesTheFormatFromContent();
    void loadImageOfUnreadableFileIsNull();
    void fileSizeTexts_data();
    void fileSizeTexts();
    void durationTexts_data();
    void durationTexts();
    void dateTexts_data();
    void dateTexts();
    void copyFileCases();
    void copyDirectoryCopiesTheVisibleTree();
    void copyDirectoryWithoutOverwriteStopsAtAnExistingFile();
    void copyDirectoryNeedsTheDestinationsParent();

private:
    // Returns an empty string when the picture cannot be saved, so a caller can test the path
    // before using it.
    QString writePicture(const QString &name, int width, int height, const char *format);
    static void writeText(const QString &path, const QByteArray &text);
    static QByteArray readText(const QString &path);

    // Lives as long as the test object, and its contents are removed with it. QFile::copy()
    // refuses an existing target, so names must not be reused here.
    QTemporaryDir m_dir;
};

void TestUtil::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The expected texts use a comma for thousands and put the month first, as in "1,023 bytes"
    // and "3/7". On a machine with another locale they would differ without this line.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QString TestUtil::writePicture(const QString &name, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = m_dir.filePath(name);
    // The format is passed explicitly, so the content does not depend on the file name's suffix.
    if (!image.save(path, format))
        return QString();
    return path;
}

// The result is 0 when the times differ by no more than waver, otherwise 1 if t1 is later and -1
// if it is earlier.
void TestUtil::compareTimeUsesTheTolerance_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("t2");
    QTest::addColumn<float>("waver");
    QTest::addColumn<int>("result");
    // The gap is about 0.0000005, half of the allowed 0.000001, so the times count as equal.
    QTest::newRow("within a microsecond") << 1.0f << 1.0000005f << 1e-6f << 0;
    QTest::newRow("equal without tolerance") << 3.25f << 3.25f << 0.0f << 0;
    // 3.2500002f is the next float above 3.25f, so with zero tolerance even the smallest possible
    // step must be told apart.
    QTest::newRow("later without tolerance") << 3.2500002f << 3.25f << 0.0f << 1;
    QTest::newRow("earlier without tolerance") << 3.25f << 3.2500002f << 0.0f << -1;
    // 0.5, 0.25 and their difference are exact in binary, so this row really tests the limit
    // itself, which is inclusive.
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

// Fitting uses the smaller of the two ratios between frame and content, so the whole content stays
// inside and the spare room is split evenly on both sides.
void TestUtil::fitSizeInRectKeepsAspectAndCentres_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<QRectF>("fitted");
    // The ratios are 100/200 = 0.5 and 100/100 = 1. Taking 0.5 gives 100 by 50, and the top margin
    // is (100 - 50) / 2 = 25.
    QTest::newRow("wide content in a square") << QRectF(0, 0, 100, 100) << 200.0f << 100.0f << QRectF(0, 25, 100, 50);
    QTest::newRow("tall content in a square") << QRectF(0, 0, 100, 100) << 100.0f << 200.0f << QRectF(25, 0, 50, 100);
    QTest::newRow("same aspect fills") << QRectF(0, 0, 160, 90) << 16.0f << 9.0f << QRectF(0, 0, 160, 90);
    // The ratios are 160/4 = 40 and 90/3 = 30. Taking 30 gives 120 by 90, and x is 10 + (160 -
    // 120) / 2 = 30, so the frame's own origin has to be added.
    QTest::newRow("offset frame") << QRectF(10, 20, 160, 90) << 4.0f << 3.0f << QRectF(30, 20, 120, 90);
    // No aspect can be worked out from a zero height, so the result is an empty rectangle at the
    // frame's centre, (50, 30), instead of one with infinite or undefined numbers.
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

// Filling takes the larger ratio where fitting takes the smaller, so the frame is fully covered
// and the result may reach outside it, even to negative coordinates.
void TestUtil::fillSizeInRectCoversAndCentres_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<QRectF>("filled");
    // The larger ratio is 1, so the content keeps its 200 by 100 and x becomes (100 - 200) / 2 =
    // -50.
    QTest::newRow("wide content in a square") << QRectF(0, 0, 100, 100) << 200.0f << 100.0f
                                              << QRectF(-50, 0, 200, 100);
    QTest::newRow("tall content in a square") << QRectF(0, 0, 100, 100) << 100.0f << 200.0f
                                              << QRectF(0, -50, 100, 200);
    QTest::newRow("same aspect fills exactly") << QRectF(0, 0, 160, 90) << 16.0f << 9.0f << QRectF(0, 0, 160, 90);
    // The same input as in the fit test, now with ratio 40: the size is 160 by 120 and y is 20 +
    // (90 - 120) / 2 = 5, above the frame's top edge.
    QTest::newRow("offset frame") << QRectF(10, 20, 160, 90) << 4.0f << 3.0f << QRectF(10, 5, 160, 120);
    QTest::newRow("content without width: empty at the centre") << QRectF(0, 0, 100, 60) << 0.0f << 9.0f
                                                                << QRectF(50, 30, 0, 0);
}

void TestUtil::fillSizeInRectCoversAndCentres()
{
    QFETCH(QRectF, rect);
    QFETCH(float, w);
    QFETCH(float, h);
    // QTEST looks up the expected value in the named column of the current row, so that column
    // needs no QFETCH.
    QTEST(Util::fillSizeInRect(rect, w, h), "filled");
}

void TestUtil::loadImageCapsTheLongerSide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QSize>("decoded");
    // The longer side goes from 4000 to 1000, a quarter, and the other side follows from 3000 to
    // 750.
    QTest::newRow("large landscape") << 4000 << 3000 << 1000 << QSize(1000, 750);
    QTest::newRow("large portrait") << 3000 << 4000 << 1000 << QSize(750, 1000);
    // The cap only shrinks. A picture below it keeps its size and is not enlarged to 1000.
    QTest::newRow("smaller than the cap") << 800 << 600 << 1000 << QSize(800, 600);
    QTest::newRow("exactly the cap") << 1000 << 400 << 1000 << QSize(1000, 400);
}

void TestUtil::loadImageCapsTheLongerSide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, maxSize);
    QFETCH(QSize, decoded);
    // The size is part of the name, so the rows do not overwrite each other's pictures in the
    // shared directory.
    const QString path = writePicture(QStringLiteral("%1x%2.jpg").arg(width).arg(height), width, height, "JPEG");
    QVERIFY(!path.isEmpty());
    const QImage image = Util::loadImage(path, maxSize);
    QCOMPARE(image.size(), decoded);
}

void TestUtil::loadImageTurnsPicturesUpright()
{
    // The sides must differ, since turning a square picture would not show in its size.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = m_dir.filePath(QStringLiteral("rotated.jpg"));
    QImageWriter writer(path, "JPEG");
    // Support depends on the installed JPEG plugin, so the test is skipped, not failed, where an
    // orientation cannot be written.
    if (!writer.supportsOption(QImageIOHandler::ImageTransformation))
        QSKIP("this JPEG writer cannot store an orientation");
    // The pixels stay 40 by 20 in the file and only the orientation is recorded beside them. The
    // loader has to apply it to arrive at 20 by 40.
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
    // QFile::copy() keeps the bytes, so this is PNG data under a .jpg name. A loader that trusted
    // the suffix would pick the wrong decoder.
    QVERIFY(QFile::copy(png, misnamed));
    QCOMPARE(Util::loadImage(misnamed, 100).size(), QSize(30, 10));
}

void TestUtil::loadImageOfUnreadableFileIsNull()
{
    const QString text = m_dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the buffered text, so the loader meets a file with content that is no
    // picture, not an empty one.
    file.close();
    QVERIFY(Util::loadImage(text, 100).isNull());
    // A path with no file behind it gives the same null image as undecodable content, so a caller
    // needs just one check.
    QVERIFY(Util::loadImage(m_dir.filePath(QStringLiteral("missing.png")), 100).isNull());
}

void TestUtil::fileSizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // The casts matter: a row value must have exactly the type of its column, and a bare 0 would
    // be an int.
    QTest::newRow("nothing") << qint64(0) << "0 bytes";
    QTest::newRow("negative") << qint64(-5) << "-5 bytes";
    QTest::newRow("1023 with digit grouping") << qint64(1023) << "1,023 bytes";
    QTest::newRow("1024") << qint64(1024) << "1 KB";
    // 2047 / 1024 is just under 2 and is cut to 1, not rounded up.
    QTest::newRow("kilobytes truncate") << qint64(2047) << "1 KB";
    // 1048575 / 1024 is about 1023.999. Cutting it keeps the text at 1023 KB, where rounding would
    // show 1024 KB just below the switch to megabytes.
    QTest::newRow("just under a mebibyte") << qint64(1048575) << "1023 KB";
    QTest::newRow("a mebibyte") << qint64(1048576) << "1.0 MB";
    // 1572864 / 1048576 is exactly 1.5. Megabytes carry one decimal and gigabytes two.
    QTest::newRow("megabytes round to a tenth") << qint64(1572864) << "1.5 MB";
    QTest::newRow("a gibibyte") << qint64(1073741824) << "1.00 GB";
    // Five gibibytes and a half are 5905580032 bytes, too many for 32 bits. Casting the 5 first
    // makes the whole calculation 64-bit.
    QTest::newRow("beyond 32 bits") << qint64(5) * 1073741824 + 536870912 << "5.50 GB";
}

void TestUtil::fileSizeTexts()
{
    QFETCH(qint64, bytes);
    QTEST(Util::fileSizeString(bytes), "text");
}

// Minutes and seconds are padded to two digits. Hours appear only from 3600 seconds on, and
// without padding.
void TestUtil::durationTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00";
    QTest::newRow("59 s") << 59 << "00:59";
    QTest::newRow("last second under an hour") << 3599 << "59:59";
    QTest::newRow("an hour") << 3600 << "1:00:00";
    // 36061 is 10 * 3600 + 61, and the remaining 61 seconds split into one minute and one second.
    QTest::newRow("ten hours and a bit") << 36061 << "10:01:01";
    QTest::newRow("negative reads as zero") << -3 << "00:00";
}

void TestUtil::durationTexts()
{
    QFETCH(int, seconds);
    QTEST(Util::durationString(seconds), "text");
}

// Expected texts are relative to 15 June 2024, the day that dateTexts() passes in. The year is
// left out only when it matches that day's year.
void TestUtil::dateTexts_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("text");
    QTest::newRow("today, any hour") << QDateTime(QDate(2024, 6, 15), QTime(23, 59)) << "Today";
    QTest::newRow("this year") << QDateTime(QDate(2024, 3, 7), QTime(8, 0)) << "3/7";
    QTest::newRow("yesterday") << QDateTime(QDate(2024, 6, 14), QTime(8, 0)) << "6/14";
    // Day and month equal the reference day, so comparing without the year would wrongly give
    // "Today".
    QTest::newRow("the same day last year") << QDateTime(QDate(2023, 6, 15), QTime(8, 0)) << "6/15/2023";
    QTest::newRow("last year") << QDateTime(QDate(2023, 3, 7), QTime(8, 0)) << "3/7/2023";
    // A later year is written out like an earlier one, so the rule is a different year, not an
    // older one.
    QTest::newRow("next year (clock set back)") << QDateTime(QDate(2025, 1, 2), QTime(8, 0)) << "1/2/2025";
}

void TestUtil::dateTexts()
{
    QFETCH(QDateTime, dateTime);
    // Passing the current day as an argument keeps the rows independent of the clock of the
    // machine running them.
    QTEST(Util::dateString(dateTime, QDate(2024, 6, 15)), "text");
}

// Creates missing parent directories, so a test can build a whole tree from file paths alone.
// Opening for writing empties an existing file, and the QFile destructor flushes it, so the
// content can be read or copied as soon as this returns.
void TestUtil::writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The marker text makes an unreadable file compare unequal to an empty one, which a plain empty
// result could not do.
QByteArray TestUtil::readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void TestUtil::copyFileCases()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    writeText(source, "new");

    QVERIFY2(!Util::copyFile(dir.filePath(QStringLiteral("missing.txt")), target, true),
             "a missing source fails even with overwrite");
    QVERIFY2(!QFileInfo::exists(target), "and leaves nothing behind");

    // The destination exists and overwrite is off, yet this succeeds, so equal paths must be
    // recognised before the check for an existing file.
    QVERIFY2(Util::copyFile(source, source, false), "equal paths succeed");
    QString backslashed = source;
    // On Unix a backslash is an ordinary character in a file name, so this spelling names no
    // existing file until the slashes are converted.
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QVERIFY2(Util::copyFile(backslashed, source, false), "equal once backslashes are slashes");
    // The file must survive being copied onto itself. Removing the destination first would have
    // destroyed the source.
    QCOMPARE(readText(source), QByteArray("new"));

    writeText(target, "old");
    QVERIFY2(!Util::copyFile(source, target, false), "an existing destination without overwrite fails");
    QCOMPARE(readText(target), QByteArray("old"));
    QVERIFY(Util::copyFile(source, target, true));
    QCOMPARE(readText(target), QByteArray("new"));

    // Built-in pictures and sounds are read-only; their copies in a project are their owner's to change.
    const QString fixed = dir.filePath(QStringLiteral("fixed.txt"));
    const QString copied = dir.filePath(QStringLiteral("copied.txt"));
    writeText(fixed, "fixed");
    // QFile::copy() carries permissions over to the new file, so the copy would come out read-only
    // unless write access is added afterwards.
    QVERIFY(QFile::setPermissions(fixed, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(Util::copyFile(fixed, copied, false));
    QVERIFY2(QFileInfo(copied).permissions() & QFileDevice::WriteOwner, "a copy of a read-only file stays writable");
    // Runs with the source still read-only, so the writable state must be restored on every
    // replacement, not just on the first copy.
    QVERIFY2(Util::copyFile(fixed, copied, true), "and is replaced again");
    QVERIFY(QFileInfo(copied).permissions() & QFileDevice::WriteOwner);
}

// Builds a small tree with nested, hidden, read-only and linked entries, copies it to a new
// directory, then copies it again over the result.
void TestUtil::copyDirectoryCopiesTheVisibleTree()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Examples"));
    writeText(source + QStringLiteral("/project.xml"), "project");
    writeText(source + QStringLiteral("/media/clip.mp4"), "clip");
    writeText(source + QStringLiteral("/media/deep/still.png"), "still");
    // On Unix a leading dot marks a file or directory as hidden, and directory listings leave such
    // entries out by default.
    writeText(source + QStringLiteral("/.folder"), "");
    writeText(source + QStringLiteral("/.cache/thumb"), "thumb");
    writeText(source + QStringLiteral("/readonly.txt"), "fixed");
    QFile::setPermissions(source + QStringLiteral("/readonly.txt"), QFileDevice::ReadOwner);
    // A link back to the tree's root must not make the copy run forever.
    QVERIFY(QFile::link(source, source + QStringLiteral("/media/loop")));

    const QString copy = dir.filePath(QStringLiteral("Copy"));
    // The destination does not exist yet but its parent does, which is all the copy asks for.
    QVERIFY(Util::copyDirectory(source, copy, false));
    QCOMPARE(readText(copy + QStringLiteral("/project.xml")), QByteArray("project"));
    QCOMPARE(readText(copy + QStringLiteral("/media/clip.mp4")), QByteArray("clip"));
    QCOMPARE(readText(copy + QStringLiteral("/media/deep/still.png")), QByteArray("still"));
    QVERIFY2(!QFileInfo::exists(copy + QStringLiteral("/.folder")), "hidden files are not listed");
    QVERIFY2(!QFileInfo::exists(copy + QStringLiteral("/.cache")), "hidden directories are not listed");
    QVERIFY2(!QFileInfo::exists(copy + QStringLiteral("/media/loop")), "linked directories are not followed");
    QVERIFY2(QFileInfo(copy + QStringLiteral("/readonly.txt")).permissions() & QFileDevice::WriteOwner,
             "a copy of a read-only file stays writable");

    writeText(source + QStringLiteral("/project.xml"), "changed");
    // The second run goes over the read-only file's earlier copy too, so it relies on existing
    // files being replaceable.
    QVERIFY2(Util::copyDirectory(source, copy, true), "overwrite replaces what exists");
    QCOMPARE(readText(copy + QStringLiteral("/project.xml")), QByteArray("changed"));
}

// The copy stops at the first failure and undoes nothing, so the destination can be left partly
// filled.
void TestUtil::copyDirectoryWithoutOverwriteStopsAtAnExistingFile()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    writeText(source + QStringLiteral("/a.txt"), "a");
    // The capital B fixes the expected order. Ignoring case it sorts between a and c, while by
    // character code it would come first and stop the copy before a.txt.
    writeText(source + QStringLiteral("/B.txt"), "b");
    writeText(source + QStringLiteral("/c.txt"), "c");
    const QString target = dir.filePath(QStringLiteral("target"));
    // This also creates the target directory, so an existing directory alone does not make the
    // copy fail, only the file in it does.
    writeText(target + QStringLiteral("/B.txt"), "kept");

    QVERIFY(!Util::copyDirectory(source, target, false));
    QCOMPARE(readText(target + QStringLiteral("/a.txt")), QByteArray("a"));
    QCOMPARE(readText(target + QStringLiteral("/B.txt")), QByteArray("kept"));
    QVERIFY2(!QFileInfo::exists(target + QStringLiteral("/c.txt")), "entries after the failure are not copied");
}

// Two levels above the target are missing. The copy creates the destination directory itself but
// not the path leading to it, so a mistyped location fails instead of growing a new tree.
void TestUtil::copyDirectoryNeedsTheDestinationsParent()
{
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("source/a.txt")), "a");
    QVERIFY(!Util::copyDirectory(dir.filePath(QStringLiteral("source")),
                                 dir.filePath(QStringLiteral("missing/parent/target")), false));
}

// QImage and the image readers and writers work without a GUI application object, so these tests
// can run without a display.
KLZ_TEST_GUILESS_MAIN(TestUtil)
#include "tst_util.moc"
