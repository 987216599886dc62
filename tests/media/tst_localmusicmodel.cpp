// The music library model over a Music folder of the test's own user: tagged songs of two albums, a song without
// tags, a hidden song and a text file, a playlist that names songs inside and outside the folder, and one that names
// none. Checked: the folders and their songs, the rows' fields, folder selection, the covers (embedded, beside the
// song, none) and a song exported into the project.
#include "media/localmusicmodel.h"
#include "media/musiclibrary.h"
#include "tests/testkit/testmain.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/musicfolderfixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using KlzTest::fixturePath;
using KlzTest::taggedSong;

namespace {

bool written(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestLocalMusicModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foldersHoldEverySongTheAlbumsAndThePlaylists();
    void selectingAFolderShowsItsSongs();
    void coversComeFromTheSongOrBesideIt();
    void aSongIsExportedIntoTheProject();

private:
    // A new model once it has read the library.
    std::unique_ptr<LocalMusicModel> loadedModel();
    QStringList namesOf(LocalMusicModel &model, int folder);

    QString m_music;
};

void TestLocalMusicModel::initTestCase()
{
    const QString home = KlzTest::isolateUserDirectories();
    QVERIFY(!home.isEmpty());
    m_music = home + "/Music";
    // Two albums (the embedded cover in Alpha, a "folder.jpg" beside Beta's song), a song without tags.
    QVERIFY(taggedSong("music_tagged.mp3", m_music + "/Alpha/one.mp3", {"title=One", "album=Alpha"}));
    QVERIFY(taggedSong("music_tagged.mp3", m_music + "/Alpha/two.mp3", {"title=Two", "album=Alpha"}));
    QVERIFY(taggedSong("tone_440_660_44100_stereo.mp3", m_music + "/Beta/three.mp3",
                   {"title=Three", "artist=Someone", "album=Beta"}));
    QVERIFY(QFile::copy(fixturePath("still_green.jpg"), m_music + "/Beta/Folder.JPG"));
    QVERIFY(QFile::copy(fixturePath("tone_440_660_44100_stereo.wav"), m_music + "/loose tone.wav"));
    // Never listed: a hidden song, a damaged one, a text.
    QVERIFY(taggedSong("music_tagged.mp3", m_music + "/.hidden/secret.mp3", {"album=Hidden"}));
    QVERIFY(QFile::copy(fixturePath("corrupt.mp3"), m_music + "/broken.mp3"));
    QVERIFY(written(m_music + "/notes.txt", "not a song"));
    // A playlist with two songs of the folder (one relative, one absolute), a song outside it and a missing one;
    // another that names nothing usable.
    QVERIFY(written(m_music + "/Lists/road.m3u8",
                    "#EXTM3U\n#PLAYLIST:Road Trip\n../Alpha/two.mp3\n\n" + (m_music + "/loose tone.wav").toUtf8()
                        + "\n" + fixturePath("music_tagged.mp3").toUtf8() + "\n../gone.mp3\n"));
    QVERIFY(written(m_music + "/empty.m3u", "#EXTM3U\n# nothing here\n"));
}

std::unique_ptr<LocalMusicModel> TestLocalMusicModel::loadedModel()
{
    auto model = std::make_unique<LocalMusicModel>();
    QSignalSpy loaded(model.get(), &LocalMusicModel::musicLoaded);
    if (!loaded.wait(20000))
        return nullptr;
    return model;
}

QStringList TestLocalMusicModel::namesOf(LocalMusicModel &model, int folder)
{
    model.selectFolder(folder);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), LocalMusicModel::NameRole).toString();
    return names;
}

void TestLocalMusicModel::foldersHoldEverySongTheAlbumsAndThePlaylists()
{
    auto model = loadedModel();
    QVERIFY(model);
    // No folder is current until one is chosen.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->getFolderList(), QStringList({"iTunes Music", "Alpha", "Beta", "Road Trip"}));
    QCOMPARE(namesOf(*model, 0), QStringList({"One", "Two", "Three", "loose tone"}));
    QCOMPARE(namesOf(*model, 1), QStringList({"One", "Two"}));
    QCOMPARE(namesOf(*model, 2), QStringList({"Three"}));
    QCOMPARE(namesOf(*model, 3), QStringList({"Two", "loose tone"}));
    QCOMPARE(model->musicCountInFolder(0), 4);
    QCOMPARE(model->musicCountInFolder(-1), 0);
    QCOMPARE(model->musicCountInFolder(4), 0);
}

void TestLocalMusicModel::selectingAFolderShowsItsSongs()
{
    auto model = loadedModel();
    QVERIFY(model);
    QSignalSpy changed(model.get(), &LocalMusicModel::folderChanged);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QCOMPARE(model->selectFolder(2), QString("Beta"));
    QCOMPARE(changed.count(), 1);
    const QModelIndex song = model->index(0);
    QCOMPARE(model->data(song, LocalMusicModel::NameRole).toString(), QString("Three"));
    QCOMPARE(model->data(song, LocalMusicModel::ArtistRole).toString(), QString("Someone"));
    QCOMPARE(model->data(song, LocalMusicModel::ResPathRole).toString(), QString("ipod-library://item/Beta/three.mp3"));
    QVERIFY(std::abs(model->data(song, LocalMusicModel::DurationRole).toDouble() - 3.0) < 0.2);
    const QString artwork = model->data(song, LocalMusicModel::ArtworkRole).toString();
    QCOMPARE(artwork, QString("image://ios-artwork/%1").arg(IOSMusic_persistentId("ipod-library://item/Beta/three.mp3")));
    QCOMPARE(model->roleNames().value(LocalMusicModel::ArtworkRole), QByteArray("artwork"));
    QVERIFY(!model->data(model->index(1), LocalMusicModel::NameRole).isValid());

    // The same folder again resets the rows but is no change; an index past the end is the all-songs folder.
    QCOMPARE(model->selectFolder(2), QString("Beta"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model->selectFolder(9), QString("iTunes Music"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(reset.count(), 3);
    // A song without tags: named by its file, no artist.
    QCOMPARE(model->data(model->index(3), LocalMusicModel::ArtistRole).toString(), QString());
}

void TestLocalMusicModel::coversComeFromTheSongOrBesideIt()
{
    auto model = loadedModel();
    QVERIFY(model);
    const auto coverOf = [](const QString &relative) {
        return IOSMusic_artworkImage(QString::number(IOSMusic_persistentId("ipod-library://item/" + relative)), 64);
    };
    // The embedded cover is orange; the picture beside Beta's song green; the loose song has none.
    const QImage embedded = coverOf("Alpha/one.mp3");
    QVERIFY(!embedded.isNull());
    QVERIFY(embedded.width() <= 64 && embedded.height() <= 64);
    const QColor orange = embedded.pixelColor(embedded.width() / 2, embedded.height() / 2);
    QVERIFY2(orange.red() > 200 && orange.green() > 100 && orange.green() < 160 && orange.blue() < 60,
             qPrintable(orange.name()));
    const QImage beside = coverOf("Beta/three.mp3");
    QVERIFY(!beside.isNull());
    const QColor green = beside.pixelColor(beside.width() / 2, beside.height() / 2);
    QVERIFY2(green.green() > 150 && green.red() < 80, qPrintable(green.name()));
    QVERIFY(coverOf("loose tone.wav").isNull());
    // Ids never listed, or no number at all.
    QVERIFY(IOSMusic_artworkImage("12345", 64).isNull());
    QVERIFY(IOSMusic_artworkImage("cover", 64).isNull());
}

void TestLocalMusicModel::aSongIsExportedIntoTheProject()
{
    auto model = loadedModel();
    QVERIFY(model);
    QSignalSpy shown(model.get(), &LocalMusicModel::showWaitingHUD);
    QSignalSpy hidden(model.get(), &LocalMusicModel::hideWaitingHUD);
    QSignalSpy done(model.get(), &LocalMusicModel::copyMusicToProjectDirectoryComplete);
    // Without a project nothing happens at all.
    model->copyMusicToProjectDirectoryAsync("ipod-library://item/Alpha/one.mp3", "ipodMusic");
    QVERIFY(!done.wait(300));
    QCOMPARE(shown.count(), 0);

    QTemporaryDir project;
    model->setProjectDir(project.path());
    for (int n = 1; n <= 2; ++n) {
        model->copyMusicToProjectDirectoryAsync("ipod-library://item/Alpha/one.mp3", "ipodMusic");
        QVERIFY(done.wait(20000));
        const QVariantList answer = done.takeFirst();
        QCOMPARE(answer.at(0).toString(), QDir(project.path()).filePath(QString("ipodMusic-%1.m4a").arg(n)));
        QCOMPARE(answer.at(1).toInt(), 0);
        QVERIFY(QFileInfo(answer.at(0).toString()).size() > 1000);
    }
    // A song that is not there: no file, its code, and the indicator put away each time.
    model->copyMusicToProjectDirectoryAsync("ipod-library://item/Alpha/gone.mp3", "ipodMusic");
    QVERIFY(done.wait(20000));
    QCOMPARE(done.takeFirst(), QVariantList({QString(), -2}));
    QCOMPARE(shown.count(), 3);
    QCOMPARE(hidden.count(), 3);
    QCOMPARE(shown.first().first().toString(), QString("Opening music..."));
}

KLZ_TEST_MAIN(TestLocalMusicModel)
#include "tst_localmusicmodel.moc"
