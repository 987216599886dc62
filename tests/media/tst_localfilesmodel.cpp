// The local files model over a directory of real media: filters, search words, lazily made thumbnails and
// durations, placeholders without jobs, late results after a rescan, and deleting rows.
#include "avframework/platform/avprocessexit.h"
#include "media/localfilesmodel.h"
#include "project/storage/projectmanager.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <utime.h>

// Each test works on a fresh temporary directory of six files and one subdirectory, which init
// makes the working directory before the test creates its model. The model is empty until refresh
// or setFilter lists the files, and listing starts no jobs. Reading ImgRole of a media row does:
// the job runs on the global thread pool and its result reaches the model through the event loop,
// so tests must let events run before they look at pictures. Rows are mostly found by name, since
// the order of the two files written last is not fixed. cleanup waits for the pool before the
// directory goes.
class TestLocalFilesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheWorkingDirectoryNewestFirst();
    void filtersByMediaClassOrByPatterns_data();
    void filtersByMediaClassOrByPatterns();
    void searchWordsNarrowTheRows();
    void thumbnailsAndDurationsLoadLazilyAndSurviveSearches();
    void archivesAndFontsShowPlaceholdersWithoutJobs();
    void resultThatArrivesAfterARescanChangesNothing();
    void deletingARowKeepsTheOthersWithTheirPictures();

private:
    // Copies a fixture into the directory under name, dated seconds after the epoch.
    void addFile(const QString &fixture, const QString &name, qint64 time);
    // Gives the names in row order, so comparing the list checks both the content and the sorting.
    QStringList names(const LocalFilesModel &model) const;
    // Starts the job of a row and waits up to ten seconds for its picture; on a timeout the result
    // is a null image, which the callers' checks then catch.
    QImage loadedThumbnail(LocalFilesModel &model, int row);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestLocalFilesModel::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Set before any model exists, because a new model reports this path as its directory without
    // being told.
    ProjectManager::setWorkingDirectory(m_root->path());
    // The times fall from 5000 to 2000 in the order of the calls, which is the order a
    // newest-first list must show. The upper-case extensions here and below test that file kinds
    // are recognised in any case.
    addFile(QStringLiteral("clip_25fps_gop25.mp4"), QStringLiteral("Clip.MP4"), 5000);
    addFile(QStringLiteral("still_red.png"), QStringLiteral("red.png"), 4000);
    addFile(QStringLiteral("music_tagged.mp3"), QStringLiteral("tune.mp3"), 3000);
    addFile(QStringLiteral("still_green.jpg"), QStringLiteral("green holiday.jpg"), 2000);
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                        m_root->filePath(QStringLiteral("Sans.TTF"))));
    QFile archive(m_root->filePath(QStringLiteral("Trip.KLIPZARPROJECT")));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    archive.write("klipzar ");
    archive.close();
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("Projects")));
}

void TestLocalFilesModel::cleanup()
{
    // The jobs of this test end before its files go.
    QThreadPool::globalInstance()->waitForDone(10000);
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

void TestLocalFilesModel::addFile(const QString &fixture, const QString &name, qint64 time)
{
    const QString target = m_root->filePath(name);
    QVERIFY(QFile::copy(KlzTest::fixturePath(fixture), target));
    // The fields are access and modification time. They are set after the copy, since writing the
    // file would date it now.
    utimbuf times{static_cast<time_t>(time), static_cast<time_t>(time)};
    QCOMPARE(utime(QFile::encodeName(target).constData(), &times), 0);
}

QStringList TestLocalFilesModel::names(const LocalFilesModel &model) const
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(LocalFilesModel::NameRole).toString();
    return list;
}

QImage TestLocalFilesModel::loadedThumbnail(LocalFilesModel &model, int row)
{
    QImage image = model.index(row).data(LocalFilesModel::ImgRole).value<QImage>();
    QDeadlineTimer deadline(10000);
    while (image.isNull() && !deadline.hasExpired()) {
        // qWait runs the event loop while it waits; a plain sleep would keep finished results from
        // being delivered to the model.
        QTest::qWait(20);
        image = model.getImageAtIndex(row);
    }
    return image;
}

void TestLocalFilesModel::listsTheWorkingDirectoryNewestFirst()
{
    LocalFilesModel model;
    QCOMPARE(model.directory(), m_root->path());
    QCOMPARE(model.rowCount(), 0);
    model.refresh();
    // The two files written last, then the fixtures by their times; directories are not listed.
    QCOMPARE(names(model).mid(2), (QStringList{QStringLiteral("Clip.MP4"), QStringLiteral("red.png"),
                                               QStringLiteral("tune.mp3"), QStringLiteral("green holiday.jpg")}));
    QCOMPARE(model.rowCount(), 6);
    const int red = names(model).indexOf(QStringLiteral("red.png"));
    QCOMPARE(model.index(red).data(LocalFilesModel::PathRole).toString(), m_root->filePath(QStringLiteral("red.png")));
    QCOMPARE(model.index(red).data(LocalFilesModel::SizeRole).toLongLong(),
             QFileInfo(m_root->filePath(QStringLiteral("red.png"))).size());
    // Row 99 is past the end: the path is empty and the role gives an invalid variant, without a
    // crash.
    QCOMPARE(model.getFullPathAtIndex(99), QString());
    QVERIFY(!model.index(99).data(LocalFilesModel::NameRole).isValid());
}

void TestLocalFilesModel::filtersByMediaClassOrByPatterns_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("videos") << "video/*" << QStringList{QStringLiteral("Clip.MP4")};
    QTest::newRow("pictures") << "image/*" << QStringList{QStringLiteral("red.png"), QStringLiteral("green holiday.jpg")};
    QTest::newRow("audio") << "audio/*" << QStringList{QStringLiteral("tune.mp3")};
    // Patterns are separated by a space and ignore case both ways: "*.mp4" finds Clip.MP4 and
    // "*.JPG" finds green holiday.jpg.
    QTest::newRow("two patterns in any case") << "*.mp4 *.JPG"
                                              << QStringList{QStringLiteral("Clip.MP4"), QStringLiteral("green holiday.jpg")};
    QTest::newRow("archives") << "*.klipzarproject" << QStringList{QStringLiteral("Trip.KLIPZARPROJECT")};
}

void TestLocalFilesModel::filtersByMediaClassOrByPatterns()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    LocalFilesModel model;
    QSignalSpy changed(&model, &LocalFilesModel::filterChanged);
    // No refresh is needed: setting the filter lists the directory by itself.
    model.setFilter(filter);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(model), expected);
}

void TestLocalFilesModel::searchWordsNarrowTheRows()
{
    LocalFilesModel model;
    model.refresh();
    // By default one matching word is enough, in any case: "RED" finds red.png and "holiday" finds
    // green holiday.jpg. The double space must not yield an empty word, which would match all six
    // files.
    model.setSearchKeywords(QStringLiteral("RED  holiday"));
    QCOMPARE(names(model), (QStringList{QStringLiteral("red.png"), QStringLiteral("green holiday.jpg")}));
    model.setMatchAllKeywords(true);
    // No name holds both words, so nothing is left. The change applies at once, without a refresh.
    QCOMPARE(names(model), QStringList());
    // With all words required, their order still does not matter.
    model.setSearchKeywords(QStringLiteral("holiday GREEN"));
    QCOMPARE(names(model), QStringList{QStringLiteral("green holiday.jpg")});
    model.setSearchKeywords(QString());
    QCOMPARE(model.rowCount(), 6);
}

void TestLocalFilesModel::thumbnailsAndDurationsLoadLazilyAndSurviveSearches()
{
    LocalFilesModel model;
    model.refresh();
    QCOMPARE(model.startedTaskCount(), 0);
    const QStringList rows = names(model);
    const int clip = rows.indexOf(QStringLiteral("Clip.MP4"));
    const int tune = rows.indexOf(QStringLiteral("tune.mp3"));
    const int red = rows.indexOf(QStringLiteral("red.png"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QImage video = loadedThumbnail(model, clip);
    QVERIFY(!video.isNull());
    QCOMPARE(video.format(), QImage::Format_RGB16);
    QVERIFY(video.width() <= 130 && video.height() <= 130);
    // Together with the line above this puts the longer side between 128 and 130 pixels, whatever
    // the shape of the video.
    QVERIFY(qMax(video.width(), video.height()) >= 128);
    // Read straight after the thumbnail without another wait, so the duration has to be there once
    // the picture is.
    QVERIFY(model.getDurationAtIndex(clip) > 1.5);
    QVERIFY(changed.count() >= 1);

    const QImage cover = loadedThumbnail(model, tune);
    // The embedded cover keeps its 32 x 32 pixels; small pictures are not enlarged to thumbnail
    // size.
    QCOMPARE(cover.size(), QSize(32, 32));
    QVERIFY(model.getDurationAtIndex(tune) > 2.5);
    QVERIFY(!loadedThumbnail(model, red).isNull());
    // Only the rows asked for started jobs.
    QCOMPARE(model.startedTaskCount() >= 3, true);
    QVERIFY(model.index(rows.indexOf(QStringLiteral("green holiday.jpg"))).data(LocalFilesModel::DurationRole).toDouble()
            == 0);

    const int started = model.startedTaskCount();
    model.setSearchKeywords(QStringLiteral("clip"));
    QCOMPARE(model.rowCount(), 1);
    // The clip was in row 2, behind the two files written last, and is now in row 0. The equal
    // picture and the unchanged job count show that loaded pictures follow the file and not the
    // row number.
    QCOMPARE(model.index(0).data(LocalFilesModel::ImgRole).value<QImage>(), video);
    QCOMPARE(model.startedTaskCount(), started);
}

void TestLocalFilesModel::archivesAndFontsShowPlaceholdersWithoutJobs()
{
    LocalFilesModel model;
    model.refresh();
    const QStringList rows = names(model);
    const int font = rows.indexOf(QStringLiteral("Sans.TTF"));
    const int archive = rows.indexOf(QStringLiteral("Trip.KLIPZARPROJECT"));
    QVERIFY(model.isFontFileAtIndex(font));
    QVERIFY(!model.isArchiveFileAtIndex(font));
    QVERIFY(model.isArchiveFileAtIndex(archive));
    QVERIFY(!model.isArchiveFileAtIndex(99));
    // Read once without waiting: a placeholder must be there on the first request, as no job will
    // bring it later.
    const QImage fontPicture = model.index(font).data(LocalFilesModel::ImgRole).value<QImage>();
    const QImage archivePicture = model.index(archive).data(LocalFilesModel::ImgRole).value<QImage>();
    QVERIFY(!fontPicture.isNull());
    QVERIFY(!archivePicture.isNull());
    QVERIFY(fontPicture != archivePicture);
    QCOMPARE(model.startedTaskCount(), 0);
}

void TestLocalFilesModel::resultThatArrivesAfterARescanChangesNothing()
{
    LocalFilesModel model;
    model.refresh();
    const int red = names(model).indexOf(QStringLiteral("red.png"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QImage stale(8, 8, QImage::Format_RGB32);
    stale.fill(Qt::blue);
    // A result for another file than the row shows now, and one for a row that no longer exists.
    model.onThumbnailLoadCompleted(stale, 3, red, m_root->filePath(QStringLiteral("gone.png")));
    model.onThumbnailLoadCompleted(stale, 3, 99, m_root->filePath(QStringLiteral("red.png")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.getImageAtIndex(red).isNull());

    // A job started before a rescan is dropped when it begins.
    model.index(red).data(LocalFilesModel::ImgRole);
    model.refresh();
    QThreadPool::globalInstance()->waitForDone(10000);
    // Delivers whatever the finished jobs have queued. Without it the count below would be zero
    // even if a stale result were on its way.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void TestLocalFilesModel::deletingARowKeepsTheOthersWithTheirPictures()
{
    LocalFilesModel model;
    model.setFilter(QStringLiteral("image/*"));
    QCOMPARE(names(model), (QStringList{QStringLiteral("red.png"), QStringLiteral("green holiday.jpg")}));
    const QImage green = loadedThumbnail(model, 1);
    QVERIFY(!green.isNull());
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Deletes the file on disk as well as the row, and reports it as one removal; a model reset
    // would not emit rowsRemoved.
    model.deleteFileAtIndex(0);
    QCOMPARE(removed.count(), 1);
    QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("red.png"))));
    QCOMPARE(names(model), QStringList{QStringLiteral("green holiday.jpg")});
    // The green picture was loaded in row 1 and has to move up to row 0 with its file.
    QCOMPARE(model.getImageAtIndex(0), green);
    // A row past the end is ignored and the remaining file stays listed.
    model.deleteFileAtIndex(5);
    QCOMPARE(model.rowCount(), 1);
}

static int runTests(int argc, char *argv[])
{
    // Comes before the application object, so that nothing it sets up uses the real user's
    // directories.
    KlzTest::isolateUserDirectories();
    QGuiApplication application(argc, argv);
    TestLocalFilesModel test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // runTests is a function of its own so that the test object and the application are destroyed
    // before the process exit is called with its result.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_localfilesmodel.moc"
