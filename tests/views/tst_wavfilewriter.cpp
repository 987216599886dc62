// The recording's WAV writer: a complete file after every append, pieces of frames held back until they are whole, an
// existing file never opened, and a disk that fills up leaving a valid file of the whole frames that reached it.
#include "tests/project/support/smalltmpfs.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/wavfile.h"
#include "views/wavfilewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Stereo frames whose left sample counts up from `first` and whose right one counts down.
QByteArray countingFrames(int first, int count)
{
    QByteArray bytes(count * 4, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        qToLittleEndian<qint16>(qint16(first + i), bytes.data() + 4 * i);
        qToLittleEndian<qint16>(qint16(-(first + i)), bytes.data() + 4 * i + 2);
    }
    return bytes;
}

} // namespace

class TestWavFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void fileIsCompleteAfterEveryAppend();
    void existingFileIsNeverOpened();
    void fullDiskKeepsTheWholeFramesThatReachedIt();
};

void TestWavFileWriter::fileIsCompleteAfterEveryAppend()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("take.wav"));
    WavFileWriter writer;
    QVERIFY2(writer.create(path, 48000, 2), qPrintable(writer.errorString()));
    KlzTest::WavAudio audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.sampleRate, 48000);
    QCOMPARE(audio.channels, 2);
    QCOMPARE(audio.frames(), 0);

    // 100 frames, then 50 frames and a piece of one, then the rest of that frame.
    const QByteArray frames = countingFrames(1, 151);
    QVERIFY(writer.append(frames.constData(), 400));
    audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.frames(), 100);
    QVERIFY(writer.append(frames.constData() + 400, 203));
    audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.frames(), 150);
    QCOMPARE(writer.frameCount(), 150);
    QVERIFY(writer.append(frames.constData() + 603, 1));
    QCOMPARE(writer.frameCount(), 151);
    writer.close();

    audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.frames(), 151);
    QCOMPARE(QFileInfo(path).size(), WavFileWriter::headerBytes + 151 * 4);
    for (int i = 0; i < 151; ++i) {
        QCOMPARE(audio.samples[2 * i], qint16(1 + i));
        QCOMPARE(audio.samples[2 * i + 1], qint16(-(1 + i)));
    }
    QCOMPARE(writer.duration(), 151.0 / 48000);
}

void TestWavFileWriter::existingFileIsNeverOpened()
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("take.wav"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    WavFileWriter writer;
    QVERIFY(!writer.create(path, 44100, 1));
    QVERIFY(!writer.errorString().isEmpty());
    QVERIFY(!writer.isOpen());
    QVERIFY(!writer.append("\0\0", 2));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
}

void TestWavFileWriter::fullDiskKeepsTheWholeFramesThatReachedIt()
{
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: ") + disk.error()));
    const QString path = disk.path() + QStringLiteral("/take.wav");
    WavFileWriter writer;
    QVERIFY2(writer.create(path, 44100, 2), qPrintable(writer.errorString()));

    // Blocks of an odd length, so that the disk runs out in the middle of a frame.
    const QByteArray frames = countingFrames(0, 30000);
    constexpr int kBlock = 4001;
    int offset = 0;
    while (offset + kBlock <= frames.size() && writer.append(frames.constData() + offset, kBlock))
        offset += kBlock;
    QVERIFY2(offset + kBlock <= frames.size(), "the disk never filled up");
    QVERIFY(writer.diskFull());
    QVERIFY(!writer.errorString().isEmpty());
    // Taking no more, even where there would be room again.
    QVERIFY(!writer.append(frames.constData(), 4));

    const qint64 kept = writer.frameCount();
    QVERIFY(kept > 1000);
    writer.close();
    KlzTest::WavAudio audio = KlzTest::readWavOrWarn(path);
    QVERIFY(audio.complete);
    QCOMPARE(audio.frames(), kept);
    for (qint64 i = 0; i < kept; ++i) {
        QCOMPARE(audio.samples[int(2 * i)], qint16(i));
        QCOMPARE(audio.samples[int(2 * i + 1)], qint16(-i));
    }

    // Not even the header fits now: nothing is left behind.
    const QString second = disk.path() + QStringLiteral("/second.wav");
    QVERIFY(SmallTmpfs::fillUp(disk.path()));
    WavFileWriter another;
    QVERIFY(!another.create(second, 44100, 1));
    QVERIFY(another.diskFull());
    QVERIFY(!QFile::exists(second));
}

KLZ_TEST_GUILESS_MAIN(TestWavFileWriter)
#include "tst_wavfilewriter.moc"
