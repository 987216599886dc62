// The drawing canvas's undo history: pictures written as PNG files by a background thread, popped newest first,
// files removed on pop and with the history. The cache location is a private temporary directory.
#include "project/drawing/drawinghistory.h"
#include "tests/testkit/testmain.h"

#include "app/services/util.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// An upper limit, not a delay: the waits below poll with the event loop running and go on as soon
// as their condition holds.
constexpr int kTimeoutMs = 20000;

// One uniform opaque colour, so reading a single pixel of a popped picture is enough to tell which
// push it came from.
QPixmap solid(const QColor &color)
{
    QPixmap picture(64, 48);
    picture.fill(color);
    return picture;
}

// Noise compresses slowly, which keeps the writer busy long enough to be seen busy.
QPixmap noise(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    // The fixed seed gives the same pixels on each run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (int y = 0; y < side; ++y) {
        // Full alpha in each pixel keeps the colours exact through a premultiplied format, where
        // translucent ones could be rounded. The pixel-for-pixel comparison in samePicture()
        // depends on that.
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = generator.generate() | 0xFF000000u;
    }
    return QPixmap::fromImage(image);
}

bool samePicture(const QPixmap &a, const QPixmap &b)
{
    // QImage counts images of different formats as unequal, so both sides are brought to one
    // format first. The null test keeps a failed pop from passing as equal to another null
    // picture.
    return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                              b.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lists files without subdirectories, sorted by name. History files are named by milliseconds, so
// with names of equal length the oldest entry comes first.
QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs initTestCase() once and init() before each test slot. Each test holds its history
// as a local object, so the destructor has finished with the directory before the next init()
// wipes it.
class TestDrawingHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void popsInReverseOrderOfPushes();
    void writesPngFilesAndPopDeletesThem();
    void pushesInTheSameMillisecondKeepApart();
    void busyUntilTheLastWriteHasFinished();
    void popWhileBusyStillReadsTheWholePicture();
    void emptyHistoryPopsNothingAndDeletesNothing();
    void nullPictureMakesAnEntryThatPopsAsNull();
    void destroyingRemovesTheDirectoryWithEarlierLeftovers();
    void withoutItsDirectoryTheHistoryUsesTheCacheAndCleansUpItsOwnFiles();
    void undoAndRedoMoveThePictureBetweenTheLists();
    void aNewStepForgetsWhatCouldBeRedone();

private:
    // Asked afresh on each call rather than stored, because the answer counts only once
    // initTestCase() has set the environment and the application names.
    QString cache() const { return Util::cacheDirectory(); }
    QString historyDirectory() const { return QDir(cache()).filePath(QStringLiteral("DrawingHistory")); }

    QTemporaryDir m_home;
};

void TestDrawingHistory::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Never the user's own cache.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.path()));
    // Qt builds its standard cache path from both names, so they are set before the path is
    // checked below.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("KlipzarDrawingHistoryTest"));
    // A failure here makes Qt Test skip all the test slots, so none of them creates or deletes
    // files outside the temporary directory.
    QVERIFY(cache().startsWith(m_home.path()));
}

void TestDrawingHistory::init()
{
    // This removes the home directory itself along with its contents, hence the mkpath() after it.
    // Each test then starts without a cache or history directory.
    QDir(m_home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.path()));
}

void TestDrawingHistory::popsInReverseOrderOfPushes()
{
    HistoryDataCompressionTaskManager history(nullptr);
    QVERIFY(!history.canPop());
    history.push(solid(Qt::red));
    history.push(solid(Qt::blue));
    QVERIFY(history.canPop());
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);

    const QPixmap b = history.pop();
    QCOMPARE(b.size(), QSize(64, 48));
    QCOMPARE(b.toImage().pixelColor(10, 10), QColor(Qt::blue));
    QVERIFY(history.canPop());
    QCOMPARE(history.pop().toImage().pixelColor(10, 10), QColor(Qt::red));
    QVERIFY(!history.canPop());
    // Popping an empty history is allowed: it gives a null picture and leaves the history empty.
    QVERIFY(history.pop().isNull());
    QVERIFY(!history.canPop());
}

void TestDrawingHistory::writesPngFilesAndPopDeletesThem()
{
    HistoryDataCompressionTaskManager history(nullptr);
    QCOMPARE(history.directory(), historyDirectory());
    history.push(solid(Qt::red));
    history.push(solid(Qt::green));
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);

    // Listed only once the history is idle, since before that a file may be missing or half
    // written.
    const QStringList files = entries(historyDirectory());
    QCOMPARE(files.size(), 2);
    for (const QString &name : files) {
        // Named by milliseconds since 1970, no suffix, PNG inside.
        bool number = false;
        QVERIFY(name.toLongLong(&number) > 0 && number);
        QFile file(QDir(historyDirectory()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    }

    // The directory is checked straight after pop(), without waiting, so the file has to be gone
    // when pop() returns. The name left over is the first in the sorted list, the older red entry.
    history.pop();
    QCOMPARE(entries(historyDirectory()), files.mid(0, 1));
    history.pop();
    QVERIFY(entries(historyDirectory()).isEmpty());
}

void TestDrawingHistory::pushesInTheSameMillisecondKeepApart()
{
    // Five small pushes in a tight loop can easily share a millisecond. File names come from the
    // clock, so a clash would show as fewer than five files or as a wrong colour on the way back.
    HistoryDataCompressionTaskManager history(nullptr);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (const QColor &color : colors)
        history.push(solid(color));
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
    QCOMPARE(entries(historyDirectory()).size(), 5);

    for (int i = 4; i >= 0; --i)
        QCOMPARE(history.pop().toImage().pixelColor(0, 0), colors[i]);
    QVERIFY(!history.canPop());
}

void TestDrawingHistory::busyUntilTheLastWriteHasFinished()
{
    HistoryDataCompressionTaskManager history(nullptr);
    const QPixmap big = noise(1500);
    history.push(big);
    history.push(solid(Qt::red));
    // Relies on 1500 x 1500 pixels of noise, 2,250,000 in all, taking longer to compress than the
    // few calls since the push.
    QVERIFY(history.isBusy());
    // Waiting as the canvas does, with its event loop running.
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
    // Both files must exist as soon as isBusy() turns false; being idle between the two writes
    // would fail here.
    QCOMPARE(entries(historyDirectory()).size(), 2);

    QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(samePicture(history.pop(), big));
}

void TestDrawingHistory::popWhileBusyStillReadsTheWholePicture()
{
    HistoryDataCompressionTaskManager history(nullptr);
    const QPixmap big = noise(1500);
    history.push(big);
    QVERIFY(history.isBusy());
    // There is no wait between push and pop, so the write is still outstanding. pop() must
    // nevertheless return the complete picture, and no file may turn up after it.
    QVERIFY(samePicture(history.pop(), big));
    QVERIFY(entries(historyDirectory()).isEmpty());
}

void TestDrawingHistory::emptyHistoryPopsNothingAndDeletesNothing()
{
    QVERIFY(QDir().mkpath(historyDirectory()));
    // The name is a plain number like the history's own files, so a pop that went by the
    // directory's contents instead of its own entries would take this one.
    QFile stray(QDir(historyDirectory()).filePath(QStringLiteral("1000")));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write("x");
    stray.close();

    HistoryDataCompressionTaskManager history(nullptr);
    QVERIFY(history.pop().isNull());
    QCOMPARE(entries(historyDirectory()), QStringList{QStringLiteral("1000")});
}

void TestDrawingHistory::nullPictureMakesAnEntryThatPopsAsNull()
{
    HistoryDataCompressionTaskManager history(nullptr);
    history.push(solid(Qt::red));
    history.push(QPixmap());
    QVERIFY(history.canPop());
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
    // Two entries but one file: the null picture holds its place in the order without being
    // written. A null result from pop() therefore doesn't prove that the history is empty;
    // canPop() does.
    QCOMPARE(entries(historyDirectory()).size(), 1);

    QVERIFY(history.pop().isNull());
    QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestDrawingHistory::destroyingRemovesTheDirectoryWithEarlierLeftovers()
{
    // Creates the history directory together with a subdirectory, so the clean-up has to cope with
    // a nested directory as well as a stray file.
    QVERIFY(QDir().mkpath(QDir(historyDirectory()).filePath(QStringLiteral("old"))));
    QFile leftover(QDir(historyDirectory()).filePath(QStringLiteral("1234")));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    {
        // The inner scope makes the destructor run before the checks that follow it.
        HistoryDataCompressionTaskManager history(nullptr);
        history.push(solid(Qt::red));
        QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
        // Writes still queued or running at the end are not left behind either.
        history.push(noise(1000));
        history.push(solid(Qt::blue));
    }
    QVERIFY(!QFileInfo::exists(historyDirectory()));
    QVERIFY(QFileInfo(cache()).isDir());
}

void TestDrawingHistory::withoutItsDirectoryTheHistoryUsesTheCacheAndCleansUpItsOwnFiles()
{
    // A plain file where the directory should be.
    QVERIFY(QDir().mkpath(cache()));
    // With a file of that name in the way the directory can't be created, which forces the
    // fallback to the cache directory.
    QFile blocker(historyDirectory());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile other(QDir(cache()).filePath(QStringLiteral("other")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    {
        HistoryDataCompressionTaskManager history(nullptr);
        QCOMPARE(history.directory(), cache());
        history.push(solid(Qt::red));
        history.push(solid(Qt::green));
        QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
        // Four files: the blocker, the unrelated one and the two entries. The pop below takes
        // green, leaving red's file for the destructor to remove.
        QCOMPARE(entries(cache()).size(), 4);
        QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::green));
    }
    QStringList remaining = entries(cache());
    // In the shared cache directory the history may delete just what it wrote, unlike its own
    // directory, which goes with everything in it.
    QCOMPARE(remaining, (QStringList{QStringLiteral("DrawingHistory"), QStringLiteral("other")}));
}

void TestDrawingHistory::undoAndRedoMoveThePictureBetweenTheLists()
{
    // The picture passed in is the one on the canvas, and it goes to the opposite list. After
    // undo(blue) the undo list holds red and the redo list blue; after undo(green) they hold
    // nothing, and blue then green.
    HistoryDataCompressionTaskManager history(nullptr);
    history.push(solid(Qt::red));
    history.push(solid(Qt::green));
    QVERIFY(!history.canRedo());

    // Undo from blue: green comes back, blue is kept for a redo.
    QCOMPARE(history.undo(solid(Qt::blue)).toImage().pixelColor(0, 0), QColor(Qt::green));
    QVERIFY(history.canRedo());
    QCOMPARE(history.undo(solid(Qt::green)).toImage().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(!history.canPop());
    // With nothing to undo the picture passed in is not kept: the next redo gives green, not this
    // red.
    QVERIFY(history.undo(solid(Qt::red)).isNull());

    QCOMPARE(history.redo(solid(Qt::red)).toImage().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(history.redo(solid(Qt::green)).toImage().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(!history.canRedo());
    QVERIFY(history.redo(solid(Qt::blue)).isNull());
    // Both undos are there again, newest first.
    QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::red));
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
    QVERIFY(entries(historyDirectory()).isEmpty());
}

void TestDrawingHistory::aNewStepForgetsWhatCouldBeRedone()
{
    HistoryDataCompressionTaskManager history(nullptr);
    history.push(solid(Qt::red));
    // The undo takes red out and puts the noise on the redo list, where it is slow to write.
    history.undo(noise(800));
    QVERIFY(history.canRedo());
    // The redo entry may still be on its way to its file: the file goes once it is written.
    history.push(solid(Qt::blue));
    QVERIFY(!history.canRedo());
    QTRY_VERIFY_WITH_TIMEOUT(!history.isBusy(), kTimeoutMs);
    // Just blue's file is left: red's went with the undo and the noise was dropped by the new
    // push.
    QCOMPARE(entries(historyDirectory()).size(), 1);
    QCOMPARE(history.pop().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

KLZ_TEST_MAIN(TestDrawingHistory)
#include "tst_drawinghistory.moc"
