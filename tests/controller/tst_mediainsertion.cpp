// Media entering a project through the controller with the timeline harness: files copied and moved under free
// numbered names (and the messages when they cannot be); insertion with the start-time and scroll rules, the
// movie-track limit, sound-only insertion of a video (refused without sound, its undo step dropped), dropped assets,
// picture replacement and refused types without an undo step; colours to every segment of a kind and a look to a
// selection, with their messages and engine values; the one-time warning about library videos.
#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/segments/imagesegment.h"
#include "project/storage/projectmanager.h"
#include "tests/controller/support/openedproject.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/hostilepictures.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Upper limit in milliseconds for waiting on loads and on the sound taken from a video.
// QTest::qWaitFor returns as soon as its condition holds, so raising the limit costs time in a
// failing run, not in a passing one.
constexpr int kWaitMs = 15000;

// Takes the first argument of every recorded emission, in order of emission. Comparing the whole
// list therefore checks how many messages came as well as their text, while last() on the result
// needs at least one recorded call.
QStringList messagesOf(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// The arguments of the last logged request or command of that name; empty when none.
QVariantList lastArgs(const OpenedProject &project, const QString &name)
{
    // The log is copied once and walked from its end, so the latest entry wins when a name was
    // logged several times. An entry logged without arguments gives the same empty list as a name
    // that was not logged.
    const QVariantList log = project.log();
    for (int index = log.size() - 1; index >= 0; --index) {
        const QVariantMap entry = log.at(index).toMap();
        if (entry.value("name").toString() == name)
            return entry.value("args").toList();
    }
    // Callers read the result with value(0), which on an empty list gives an invalid QVariant and
    // so 0 as a number. A missing scroll request thus fails a comparison with 5.01 instead of
    // reading out of range.
    return QVariantList();
}

// Goes from the project's segment to the engine's object through the serial they share, so a test
// can check that a value reached the engine and not just the model. The result is null when the
// object found is not an AVLayerSegment.
AVLayerSegment *layerOf(QuickMainController *controller, const Segment *segment)
{
    return dynamic_cast<AVLayerSegment *>(AVEngine_GetComposition(controller->engine())->findSegment(segment->serial()));
}

// Tests take this count before an action and compare the difference afterwards, so steps recorded
// while the project was opened or prepared do not matter.
int undoCount(QuickMainController *controller)
{
    return controller->projectManager()->undoHistory().count();
}

} // namespace

// Each project test writes a small project, opens it, acts through the controller and then
// compares several records of the same action: the segments in the project manager, the undo
// count, the requests logged by the harness and the messages caught by a signal spy. The last test
// needs a bare controller and no project.
class TestMediaInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesTakeFreeNumberedNames();
    // Qt Test pairs this with the function of the same name without _data and runs that function
    // once per row. Renaming one of the two without the other breaks the pairing.
    void chosenMediaStartAtTheTrackEnd_data();
    void chosenMediaStartAtTheTrackEnd();
    void moviesBeyondTheTrackLimitGoToTheFirstMovieTrack();
    void droppedAndRefusedAssets();
    void droppedFilesThatCannotLoadAreRefusedByName_data();
    void droppedFilesThatCannotLoadAreRefusedByName();
    void aVideosSoundOnlyGetsATrackOfItsOwn_data();
    void aVideosSoundOnlyGetsATrackOfItsOwn();
    void anOldMovieSoundNamedAsAPictureStillLoads();
    void theEditedPictureIsReplaced();
    void colorsGoToEverySegmentOfTheKind();
    void aLookGoesToTheSelection();
    void theVideoAddressWarningShowsOnce();

private:
    // Returns null when the project's files cannot be written, so callers check the pointer before
    // using it. The caller owns the opened project, and it ends with the test's scope.
    std::unique_ptr<OpenedProject> openProject(const QString &name, SegmentPropertyMapList maps);
    // The track whose tag is tag, and its header button pressed.
    QQuickItem *target(OpenedProject &project, int tag);

    // Shared by the whole test object and removed with it. Several tests put scratch files
    // directly in it, so their names must stay distinct, and nothing may create missing.png, whose
    // absence one test relies on.
    QTemporaryDir m_dir;
};

// Qt Test runs this once before the other tests and skips them if a check here fails. The
// compatibility flag set at its end is static, so it holds for every test below, and the
// movie-track limit test depends on it.
void TestMediaInsertion::initTestCase()
{
    // Comes before anything touches projects or settings, because later tests write both and the
    // last one even removes a settings key.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    // A phone-class device: two movie tracks before movies join the first one.
    Segment::setCompatibleWith2160P(false);
}

std::unique_ptr<OpenedProject> TestMediaInsertion::openProject(const QString &name, SegmentPropertyMapList maps)
{
    // The short circuit keeps the order: the segment list is written only once the project itself
    // has been written. A failure in either step ends in the null that callers check.
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings())
        || !ProjectFixtures::writeSegments(name, maps))
        return nullptr;
    return OpenedProject::startAndOpen(name);
}

QQuickItem *TestMediaInsertion::target(OpenedProject &project, int tag)
{
    // The press comes before the search because its effect on the controller is what the tests
    // need: a following handleDidChooseAsset puts its media on the pressed track or works out
    // another one from it.
    project.controller()->handleFunctionButtonClicked(tag);
    for (QObject *track : project.tracks()) {
        if (track->property("tag").toInt() == tag)
            return qobject_cast<QQuickItem *>(track);
    }
    // No track carries the tag. Callers wrap the call in QVERIFY, so a wrong tag stops the test
    // there rather than at a later, less clear comparison.
    return nullptr;
}

void TestMediaInsertion::filesTakeFreeNumberedNames()
{
    const auto project = openProject(QStringLiteral("Names"), SegmentPropertyMapList());
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const QString directory = controller->getCurrentProjectDirectory();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    const QString picture = KlzTest::fixturePath(QStringLiteral("still_red.png"));
    using T = QuickMainController;

    // The same source copied three times gives numbers 1, 2 and 3. The name comes from the kind
    // and the first free number, the extension from the source, and an existing file is not
    // overwritten.
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(controller->copyResourceToProjectDirectory(picture, T::MEDIA_ASSET_TYPE_PICTURE),
                 directory + QStringLiteral("/libraryImage-%1.png").arg(n));
    // Makes a gap in 1, 2, 3. The next copy must take 2 and not 4, which shows that the number is
    // searched for among the files present rather than counted upwards.
    QVERIFY(QFile::remove(directory + QStringLiteral("/libraryImage-2.png")));
    QCOMPARE(controller->copyResourceToProjectDirectory(picture, T::MEDIA_ASSET_TYPE_PICTURE),
             directory + QStringLiteral("/libraryImage-2.png"));
    // The right name alone would also be met by an empty file created to hold it, so the size is
    // compared with the source's.
    QCOMPARE(QFile(directory + QStringLiteral("/libraryImage-2.png")).size(), QFile(picture).size());
    // Sounds are numbered apart from pictures: three libraryImage files exist by now, yet the
    // first sound is number 1.
    QCOMPARE(controller->copyResourceToProjectDirectory(KlzTest::fixturePath(QStringLiteral("music_tagged.mp3")),
                                                        T::MEDIA_ASSET_TYPE_AUDIO),
             directory + QStringLiteral("/librarySound-1.mp3"));
    QCOMPARE(controller->copyResourceToProjectDirectory(KlzTest::fixturePath(QStringLiteral("anim_3frames.gif")),
                                                        T::MEDIA_ASSET_TYPE_ANIMATED_PICTURE),
             directory + QStringLiteral("/libraryWebItem-1.gif"));
    // A kind without a row: nothing, and no message.
    QVERIFY(controller->copyResourceToProjectDirectory(picture, T::MEDIA_ASSET_TYPE_VIDEO).isEmpty());
    // Checked before the failing copy below, since both calls return an empty string. Only the
    // message tells a kind that is passed over quietly from a copy that went wrong.
    QVERIFY(messages.isEmpty());
    // A copy that fails says so and leaves no empty file holding the name.
    QVERIFY(controller->copyResourceToProjectDirectory(m_dir.filePath(QStringLiteral("missing.png")),
                                                       T::MEDIA_ASSET_TYPE_PICTURE)
                .isEmpty());
    QCOMPARE(messagesOf(messages), QStringList{QStringLiteral("Copy file failed")});
    // Numbers 1 to 3 are in use at this point, so 4 is the name the failed copy would have taken.
    // A leftover file there would make the next picture skip a number.
    QVERIFY(!QFile::exists(directory + QStringLiteral("/libraryImage-4.png")));

    // Moves: the source is gone afterwards.
    const QString photo = m_dir.filePath(QStringLiteral("captured_photo.jpg"));
    // A move removes its source, so the test moves a scratch copy and leaves the fixture in place
    // for other tests.
    QVERIFY(QFile::copy(KlzTest::fixturePath(QStringLiteral("still_green.jpg")), photo));
    QCOMPARE(controller->moveCameraFileToProjectDirectory(photo, T::MEDIA_ASSET_TYPE_PICTURE),
             directory + QStringLiteral("/cameraPhoto-1.jpg"));
    QVERIFY(!QFile::exists(photo));
    const QString video = m_dir.filePath(QStringLiteral("recorded.mov"));
    QVERIFY(QFile::copy(KlzTest::fixturePath(QStringLiteral("clip_24fps.mp4")), video));
    // The bytes come from an mp4 fixture but the source is called .mov, and the result keeps .mov:
    // for camera files the extension follows the source's name.
    QCOMPARE(controller->moveCameraFileToProjectDirectory(video, T::MEDIA_ASSET_TYPE_VIDEO),
             directory + QStringLiteral("/cameraMovie-1.mov"));
    // The photo was moved away above, so its path no longer exists and this second move has to
    // fail.
    QVERIFY(controller->moveCameraFileToProjectDirectory(photo, T::MEDIA_ASSET_TYPE_PICTURE).isEmpty());
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Move file failed"));

    // An extracted sound keeps an audio extension, whatever name it came with, and reads as a sound.
    for (const char *name : {"audioOnly-abc.m4a", "audioOnly-def.jpg"}) {
        // The second name ends in .jpg although the bytes are a sound. Were that extension kept,
        // the moved file would bear a picture's name, so the loop demands .m4a for both.
        const QString sound = m_dir.filePath(QLatin1String(name));
        QVERIFY(QFile::copy(KlzTest::fixturePath(QStringLiteral("audio_only.m4a")), sound));
        const QString moved = controller->moveMovieAudioToProjectDirectory(sound);
        QVERIFY2(moved.endsWith(QLatin1String(".m4a")) && QFile::exists(moved), qPrintable(moved));
        QCOMPARE(controller->determineMediaTypeForFile(moved), QStringLiteral("MUSIC"));
    }
    // Two sounds were moved in the loop, so number 2 must exist. This shows that the second did
    // not replace the first.
    QVERIFY(QFile::exists(directory + QStringLiteral("/movieAudio-2.m4a")));
}

void TestMediaInsertion::chosenMediaStartAtTheTrackEnd_data()
{
    // The columns are the pressed track's tag, the file, its asset type as a plain int that the
    // test casts back, the pointer time set beforehand, and the expected start and scroll times.
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("pointer");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("scrolled");
    // Track 1 holds a picture [0, 5), track 2 a music [0, 5).
    QTest::newRow("picture, pointer before the end") << 1 << "still_green.jpg" << 2 << 3.0f << 5.0f << 5.01f;
    // The start is the later of the pointer and the track's end: a pointer at 7 beyond the end at
    // 5 gives 7, while a pointer at 3 in the row above gives 5. For a picture the view scrolls
    // 0.01 further, to 7.01.
    QTest::newRow("picture, pointer after the end") << 1 << "still_green.jpg" << 2 << 7.0f << 7.0f << 7.01f;
    // The start follows the same rule, the later of 3 and 5, but a sound scrolls to exactly 5.0,
    // without the extra 0.01 of the picture rows.
    QTest::newRow("sound: scrolled exactly") << 2 << "music_tagged.mp3" << 3 << 3.0f << 5.0f << 5.0f;
    // The type passed is 0, so the kind has to be found from the file. The expected scroll of 5.01
    // shows that it is then handled as a picture.
    QTest::newRow("untyped picture by its content") << 1 << "still_red.png" << 0 << 0.0f << 5.0f << 5.01f;
}

void TestMediaInsertion::chosenMediaStartAtTheTrackEnd()
{
    QFETCH(int, tag);
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(float, pointer);
    QFETCH(float, start);
    QFETCH(float, scrolled);
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 5, 1, KlzTest::fixturePath("still_red.png")));
    maps.push_back(ProjectFixtures::segmentMap("MUSIC", 0, 5, 2, KlzTest::fixturePath("music_tagged.mp3")));
    // The trim is shorter than the range on purpose or not, the track still ends at 5: the sound
    // row expects a start of 5.0, so the end comes from the range and not from the 3 seconds of
    // trim.
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    const auto project = openProject(QStringLiteral("Chosen"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QVERIFY(target(*project, tag));
    // Has to be set before the asset is chosen, because the insertion reads the pointer to work
    // out the start time.
    project->harness()->setProperty("pointerTime", pointer);
    const int steps = undoCount(controller);
    const int before = controller->projectManager()->segmentCount();
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath(file),
                                             QuickMainController::Media_Asset_Type(type), QVariantMap()));
    QCOMPARE(undoCount(controller), steps + 1);
    QCOMPARE(controller->projectManager()->segmentCount(), before + 1);
    QCOMPARE(lastArgs(*project, "scrollEditAreaToTime").value(0).toFloat(), scrolled);
    Segment *segment = nullptr;
    for (int index = 0; index < controller->projectManager()->segmentCount(); ++index) {
        // The new segment is found by its flag, since its index depends on the row: the list is
        // ordered by track and start, so it sits at 1 when added to track 1 and at 2 when added to
        // track 2.
        if (controller->projectManager()->segmentAt(index)->isNew())
            segment = controller->projectManager()->segmentAt(index);
    }
    QVERIFY(segment);
    QCOMPARE(segment->rangeStart(), start);
    QCOMPARE(segment->trackId(), tag);
    // Insertion returns before loading is finished, so the state is compared only after the
    // project has settled.
    QVERIFY(project->settle(kWaitMs));
    QCOMPARE(segment->state(), int(Segment::StateLoaded));
}

void TestMediaInsertion::moviesBeyondTheTrackLimitGoToTheFirstMovieTrack()
{
    SegmentPropertyMapList maps;
    // The two movies cover [0, 3) on track 1 and [0.5, 4) on track 2. That uses up both movie
    // tracks allowed by the setting in initTestCase, so a third movie cannot have track 3.
    maps.push_back(ProjectFixtures::segmentMap("MOVIE", 0, 3, 1, KlzTest::fixturePath("clip_24fps.mp4")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.push_back(ProjectFixtures::segmentMap("MOVIE", 0.5, 3.5, 2, KlzTest::fixturePath("clip_24fps.mp4")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3.5"));
    const auto project = openProject(QStringLiteral("Movies"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    // The empty track's button (tag 3) offers the kinds; the chosen movie is meant for that track.
    QVERIFY(target(*project, 3));
    QCOMPARE(lastArgs(*project, "showMediaTypeSelectionPopup").size(), 1);
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath("clip_30fps_longgop.mp4"),
                                             QuickMainController::MEDIA_ASSET_TYPE_VIDEO, QVariantMap()));
    Segment *added = controller->projectManager()->segmentAt(1); // the list keeps track, then start order
    QVERIFY(added->isNew());
    QCOMPARE(added->type(), QStringLiteral("MOVIE"));
    QCOMPARE(added->trackId(), 1);
    // The expected 4.0 equals the end of the movie on track 2, 0.5 + 3.5, although track 1 is
    // already free from 3.0. The new movie is not pulled forward to the end of the track it joins.
    QCOMPARE(added->rangeStart(), 4.0f);
    QCOMPARE(lastArgs(*project, "scrollEditAreaToTime").value(0).toFloat(), 4.01f);
    // No new track: the empty one is still the last.
    QCOMPARE(project->tracks().size(), 3);
    QVERIFY(project->settle(kWaitMs));
}

void TestMediaInsertion::droppedAndRefusedAssets()
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 5, 1, KlzTest::fixturePath("still_red.png")));
    const auto project = openProject(QStringLiteral("Dropped"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    auto *track = qobject_cast<QQuickItem *>(project->tracks().at(0));
    const int steps = undoCount(controller);
    // Empties the log so that the check for a missing scroll request below sees only what the drop
    // itself causes.
    project->clearLog();

    // A drop keeps its time, even over the track's picture; the timeline recorded the undo step already.
    QVERIFY(controller->handleDidDropAssetOnTrack(KlzTest::fixturePath("still_green.jpg"),
                                                  QuickMainController::MEDIA_ASSET_TYPE_PICTURE, QVariantMap(), 1.0f,
                                                  track));
    // The drop at 1.0 lies inside the first picture's [0, 5) on the same track and is not pushed
    // to 5, as a chosen picture would be. Ordered by start, it comes second.
    QCOMPARE(controller->projectManager()->segmentAt(1)->rangeStart(), 1.0f);
    QCOMPARE(undoCount(controller), steps);
    QVERIFY(lastArgs(*project, "scrollEditAreaToTime").isEmpty());

    // Refused kinds change nothing and record nothing.
    QFile pdf(m_dir.filePath(QStringLiteral("document.pdf")));
    // The file really exists and starts with a PDF header, so the refusal is about its kind and
    // not about a missing or empty file.
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    pdf.close();
    QVERIFY(target(*project, 1));
    QVERIFY(!controller->handleDidChooseAsset(pdf.fileName(), QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN,
                                              QVariantMap()));
    // An animated picture can be copied into the project, as filesTakeFreeNumberedNames shows, yet
    // it is refused here as a chosen asset. The two calls accept different kinds.
    QVERIFY(!controller->handleDidChooseAsset(KlzTest::fixturePath("anim_3frames.gif"),
                                              QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE, QVariantMap()));
    QCOMPARE(undoCount(controller), steps);
    QCOMPARE(controller->projectManager()->segmentCount(), 2);

    // A picture's scale from the library: 2 is applied, 1 leaves the remembered or default scale.
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath("still_green.jpg"),
                                             QuickMainController::MEDIA_ASSET_TYPE_PICTURE, {{"scale", 2.0}}));
    // Each chosen picture goes to the end of the track, so the one with scale 2 becomes index 2
    // and this one index 3. The expected (1, 1) for the latter also shows that the 2 given just
    // before does not carry over.
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath("still_green.jpg"),
                                             QuickMainController::MEDIA_ASSET_TYPE_PICTURE, {{"scale", 1.0}}));
    QVERIFY(project->settle(kWaitMs));
    const ProjectManager *manager = controller->projectManager();
    QCOMPARE(manager->segmentAt(2)->userTransformScale(), QPointF(2, 2));
    QCOMPARE(manager->segmentAt(3)->userTransformScale(), QPointF(1, 1));
    AVLayerSegment *layer = layerOf(controller, manager->segmentAt(2));
    QVERIFY(layer);
    QCOMPARE(layer->scale().x, 2.0f);
}

void TestMediaInsertion::droppedFilesThatCannotLoadAreRefusedByName_data()
{
    // The file's bytes (a fixture's name, "" for none, "garbage", or "huge png": a header of 30000 x 30000 pixels in
    // a few hundred bytes), its name in the drop, the kind it is dropped as, and either the message it is refused
    // with or, when it is taken, the segment type it becomes.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("inserted");
    // The type column is declared as int, and Qt Test needs the data of a row to match the
    // column's type, so the enumerators are turned into ints once here.
    const int video = QuickMainController::MEDIA_ASSET_TYPE_VIDEO;
    const int audio = QuickMainController::MEDIA_ASSET_TYPE_AUDIO;
    const int picture = QuickMainController::MEDIA_ASSET_TYPE_PICTURE;
    const int unknown = QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN;
    // The placeholder takes the name the file has in the drop, not the fixture's:
    // truncated_noindex.mp4 is dropped as cut.mp4, and the message must speak of cut.mp4.
    const QString unplayable = QStringLiteral("\"%1\" cannot be played");
    QTest::newRow("0-byte video") << "" << "empty.mp4" << video << unplayable.arg("empty.mp4") << "";
    QTest::newRow("garbage video") << "garbage" << "noise.mp4" << video << unplayable.arg("noise.mp4") << "";
    QTest::newRow("cut-short video") << "truncated_noindex.mp4" << "cut.mp4" << video << unplayable.arg("cut.mp4")
                                     << "";
    QTest::newRow("0-byte song") << "" << "empty.m4a" << audio << unplayable.arg("empty.m4a") << "";
    QTest::newRow("0-byte mp3 song") << "" << "empty.mp3" << audio << unplayable.arg("empty.mp3") << "";
    QTest::newRow("noise named as a song") << "corrupt.mp3" << "noise.mp3" << audio << unplayable.arg("noise.mp3")
                                           << "";
    // Dropped without a known kind, so the kind has to be worked out first. The refusal must still
    // read the same as for a file dropped as a song.
    QTest::newRow("0-byte song from the file manager") << "" << "song.m4a" << unknown << unplayable.arg("song.m4a")
                                                       << "";
    QTest::newRow("picture declaring 30000 x 30000 pixels")
        << "huge png" << "huge.png" << picture << "\"huge.png\" is too large to open: 30000 x 30000 pixels" << "";
    QTest::newRow("sound-only file dropped as a video") << "audio_only.m4a" << "sound.m4a" << video << ""
                                                        << "MOVIE";
}

void TestMediaInsertion::droppedFilesThatCannotLoadAreRefusedByName()
{
    QFETCH(QString, content);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, inserted);
    QByteArray bytes;
    if (content == QLatin1String("garbage")) {
        // The fixed seed gives the same 4096 bytes in every run, so a failure can be repeated.
        QRandomGenerator noise(52);
        for (int i = 0; i < 4096; ++i)
            bytes.append(char(noise.bounded(256)));
    } else if (content == QLatin1String("huge png")) {
        // The header declares 30000 x 30000, or 900 million pixels. At four bytes each that would
        // be about 3.6 GB once decoded, far beyond the 64 MB of growth allowed below, so the size
        // has to be refused before any decoding.
        bytes = KlzTest::hostilePng(QSize(30000, 30000), false);
    } else if (!content.isEmpty()) {
        QFile fixture(KlzTest::fixturePath(content));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        bytes = fixture.readAll();
    }
    // A fresh folder for each row, apart from the project, so the dropped file is foreign to the
    // project and names cannot clash between rows.
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString path = outside.filePath(name);
    QFile file(path);
    // Comparing the written count with the size also works for the 0-byte rows, where both are 0.
    // The close that follows flushes the bytes, which must be on disk before the controller reads
    // the file.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    // The row's tag becomes part of the project's name, so every row opens and saves a project of
    // its own and the list read back cannot stem from an earlier row.
    const QString projectName = QStringLiteral("Drops ") + QTest::currentDataTag();
    const auto project = openProject(projectName, SegmentPropertyMapList());
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    auto *track = qobject_cast<QQuickItem *>(project->tracks().at(0));
    QVERIFY(track);
    // No file at all (a copy that gave no name) is no segment either.
    QVERIFY(!controller->handleDidDropAssetOnTrack(QString(), QuickMainController::Media_Asset_Type(type),
                                                   QVariantMap(), 0.0f, track));
    QCOMPARE(controller->projectManager()->segmentCount(), 0);
    // Taken right before the drop. A peak does not fall again when memory is released, so the
    // difference also reveals a large buffer that was allocated and freed in between.
    const qint64 peakBefore = KlzTest::peakResidentMegabytes();
    const bool taken = controller->handleDidDropAssetOnTrack(path, QuickMainController::Media_Asset_Type(type),
                                                             QVariantMap(), 0.0f, track);
    QCOMPARE(taken, !inserted.isEmpty());
    QVERIFY(project->settle(kWaitMs));
    const qint64 grown = KlzTest::peakResidentMegabytes() - peakBefore;
    QVERIFY2(grown < 64, qPrintable(QString("%1 MB more").arg(grown)));
    ProjectManager *manager = controller->projectManager();
    // Saved after settling and read back from disk: a refused file must leave no segment in the
    // saved project, and a taken one must be saved with the length learned from loading it.
    QVERIFY(controller->saveProject());
    SegmentPropertyMapList saved;
    QCOMPARE(ProjectManager::readSegmentList(ProjectManager::projectFilePath(projectName, QString()), saved), 0);
    if (inserted.isEmpty()) {
        // The spy was already listening during the drop without a file name, so a list of exactly
        // one message also proves that the earlier drop said nothing.
        QCOMPARE(messagesOf(messages), QStringList{message});
        QCOMPARE(manager->segmentCount(), 0);
        QCOMPARE(saved.size(), size_t(0));
        return;
    }
    // A movie with sound: its length is the sound's, and it is saved with it.
    QVERIFY2(messages.isEmpty(), qPrintable(messagesOf(messages).join('\n')));
    QCOMPARE(manager->segmentCount(), 1);
    QCOMPARE(manager->segmentAt(0)->type(), inserted);
    QVERIFY(manager->segmentAt(0)->duration() > 2.5f);
    QCOMPARE(saved.size(), size_t(1));
    QVERIFY(saved.front()->text(QStringLiteral("RangeDuration")).toFloat() > 2.5f);
}

void TestMediaInsertion::aVideosSoundOnlyGetsATrackOfItsOwn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("hasSound");
    QTest::newRow("with sound") << "clip_25fps_gop25.mp4" << true;
    QTest::newRow("without sound") << "clip_24fps.mp4" << false;
}

void TestMediaInsertion::aVideosSoundOnlyGetsATrackOfItsOwn()
{
    QFETCH(QString, file);
    QFETCH(bool, hasSound);
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 5, 1, KlzTest::fixturePath("still_red.png")));
    const auto project = openProject(QStringLiteral("SoundOnly"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    // Meant for the picture track, it lands on the empty track, which gets a new empty track behind it.
    QVERIFY(target(*project, 1));
    const int steps = undoCount(controller);
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath(file), QuickMainController::MEDIA_ASSET_TYPE_VIDEO,
                                             {{"audioOnly", true}, {"assetId", "/a/path/as/id.mp4"}}));
    // The undo step is recorded at once, before it is known whether the video has sound. That is
    // why the case without sound has to take it away again at the end.
    QCOMPARE(undoCount(controller), steps + 1);
    QCOMPARE(controller->projectManager()->segmentAt(1)->type(), QStringLiteral("MUSIC"));
    QCOMPARE(controller->projectManager()->segmentAt(1)->trackId(), 2);
    // The picture's track, the sound's track and the new empty one make three. If the sound is
    // withdrawn, the count goes back to two.
    QCOMPARE(project->tracks().size(), 3);
    // Read straight after the call, before the event loop runs again: the sound is still being
    // extracted although its segment is already in the project.
    QVERIFY(controller->audioOnlyInsertPending());
    // Two waits in this order: first until the extraction has ended, with or without a sound, then
    // until the resulting segment has loaded. The messages and counts below are final only after
    // both.
    QVERIFY(QTest::qWaitFor([controller] { return !controller->audioOnlyInsertPending(); }, kWaitMs));
    QVERIFY(project->settle(kWaitMs));
    if (hasSound) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(controller->projectManager()->segmentCount(), 2);
        return;
    }
    // No sound: the message, the segment and its track gone, and its undo step with them.
    QCOMPARE(messagesOf(messages), QStringList{QStringLiteral("No audio contained")});
    QCOMPARE(controller->projectManager()->segmentCount(), 1);
    QCOMPARE(project->tracks().size(), 2);
    QCOMPARE(undoCount(controller), steps);
}

void TestMediaInsertion::anOldMovieSoundNamedAsAPictureStillLoads()
{
    // Earlier versions stored an extracted sound as "movieAudio-N.jpg".
    QVERIFY(ProjectFixtures::writeEmptyProject(QStringLiteral("OldSound")));
    // The project is created first so that its directory exists to receive the file. openProject
    // then writes the same project again, and the sound has to survive that.
    const QString file = ProjectManager::projectDirectory(QStringLiteral("OldSound"), QString())
                         + QStringLiteral("/movieAudio-1.jpg");
    QVERIFY(QFile::copy(KlzTest::fixturePath("audio_only.m4a"), file));
    SegmentPropertyMapList maps;
    // The path is stored as a bare file name, so loading has to look for it in the project's own
    // directory.
    maps.push_back(ProjectFixtures::segmentMap("MUSIC", 0, 1, 1, QStringLiteral("movieAudio-1.jpg")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("1"));
    const auto project = openProject(QStringLiteral("OldSound"), std::move(maps));
    QVERIFY(project);
    const Segment *music = project->controller()->projectManager()->segmentAt(0);
    // Loaded without an error means that the .jpg extension did not decide the kind. The duration
    // asked of the engine below confirms that a real sound stands behind the segment.
    QCOMPARE(music->state(), int(Segment::StateLoaded));
    QCOMPARE(music->error(), int(Segment::NoLoadError));
    QVERIFY(AVEngine_GetSoundDuration(project->controller()->engine(), music->serial()) > 0.5f);
}

void TestMediaInsertion::theEditedPictureIsReplaced()
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 2, 1, KlzTest::fixturePath("still_red.png")));
    maps.push_back(ProjectFixtures::segmentMap("TEXT", 0, 2, 2));
    const auto project = openProject(QStringLiteral("Replace"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    const QList<QuickSegment *> handles = project->handles();
    QObject *harness = project->harness();
    // Puts the harness in the state of editing one segment. The controller acts on whichever view
    // is set when it is called, so the test can switch the edited segment between opening the
    // picker and choosing a file.
    const auto edit = [&](int index) {
        QQuickItem *view = controller->segmentViewBySegment(handles.at(index));
        harness->setProperty("editing", true);
        harness->setProperty("editingSegmentView", QVariant::fromValue<QObject *>(view));
    };

    // Editing the title: "change picture" does nothing, and a chosen picture changes nothing either.
    edit(1);
    controller->segmentEditingChangePicture(0, nullptr);
    QVERIFY(lastArgs(*project, "pickImage").isEmpty());
    const int steps = undoCount(controller);

    edit(0);
    controller->segmentEditingChangePicture(0, nullptr);
    QCOMPARE(lastArgs(*project, "pickImage").size(), 1);
    // The picker was opened for the picture, but the title is being edited when the choice
    // arrives. The call still returns true, yet nothing is replaced or inserted and no undo step
    // appears.
    edit(1);
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath("still_green.jpg"),
                                             QuickMainController::MEDIA_ASSET_TYPE_PICTURE, QVariantMap()));
    QCOMPARE(undoCount(controller), steps);
    edit(0);
    QVERIFY(controller->handleDidChooseAsset(KlzTest::fixturePath("still_green.jpg"),
                                             QuickMainController::MEDIA_ASSET_TYPE_PICTURE, QVariantMap()));
    QCOMPARE(undoCount(controller), steps + 1);
    QVERIFY(dynamic_cast<ImageSegment *>(handles.at(0)->segment())->filePath().endsWith("still_green.jpg"));
    // Still two segments: while a picture is being edited, the chosen file takes the place of its
    // file instead of being inserted as a new segment.
    QCOMPARE(controller->projectManager()->segmentCount(), 2);
    QVERIFY(controller->projectManager()->isModified());
}

void TestMediaInsertion::colorsGoToEverySegmentOfTheKind()
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 2, 1, KlzTest::fixturePath("still_red.png")));
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 2, 2, 1, KlzTest::fixturePath("still_green.jpg")));
    maps.push_back(ProjectFixtures::segmentMap("TEXT", 0, 2, 2));
    maps.push_back(ProjectFixtures::segmentMap("MUSIC", 0, 3, 3, KlzTest::fixturePath("music_tagged.mp3")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    const auto project = openProject(QStringLiteral("Colours"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    const QList<QuickSegment *> handles = project->handles(); // track by track: two pictures, title, music
    const auto edit = [&](QuickSegment *handle) {
        project->harness()->setProperty("editingSegmentView",
                                        QVariant::fromValue<QObject *>(controller->segmentViewBySegment(handle)));
    };
    const int steps = undoCount(controller);
    edit(handles.at(0));
    // The nine values run from saturation to blue and reach the engine's layer as effect colours 0
    // to 8, so 10 is expected at index 0 and 90 at index 8. Different values per place would
    // expose a swapped order.
    controller->handleColorsApplyToAllSegmentsRequested(10, 20, 30, 40, 50, 60, 70, 80, 90);
    QCOMPARE(undoCount(controller), steps + 1);
    // Handle 0 is the edited picture and handle 1 was never touched, so checking both shows that
    // the values reach the whole kind.
    for (int index : {0, 1}) {
        const Segment *picture = handles.at(index)->segment();
        QCOMPARE(picture->colorSaturation(), 10);
        QCOMPARE(picture->colorBlue(), 90);
        const AVLayerSegment *layer = layerOf(controller, picture);
        QVERIFY(layer);
        QCOMPARE(layer->effectColor(0), 10);
        QCOMPARE(layer->effectColor(8), 90);
    }
    // The title is drawn too but is of another type, so it keeps its 0.
    QCOMPARE(handles.at(2)->segment()->colorSaturation(), 0);
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Color settings applied to all image segments"));

    // A music segment edited: the music's values change (nothing to see), and the message names its type.
    edit(handles.at(3));
    controller->handleColorsApplyToAllSegmentsRequested(5, 0, 0, 0, 0, 0, 0, 0, 0);
    QCOMPARE(handles.at(3)->segment()->colorSaturation(), 5);
    QCOMPARE(handles.at(0)->segment()->colorSaturation(), 10);
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Color settings applied to all MUSIC segments"));

    // Without an edited segment nothing happens.
    project->harness()->setProperty("editingSegmentView", QVariant());
    controller->handleColorsApplyToAllSegmentsRequested(1, 1, 1, 1, 1, 1, 1, 1, 1);
    // One step for the pictures and one for the music. The call without an edited segment adds
    // none, so the total stays at two.
    QCOMPARE(undoCount(controller), steps + 2);
}

void TestMediaInsertion::aLookGoesToTheSelection()
{
    SegmentPropertyMapList maps;
    // The source carries look values (border, shadow, transparency, hue) next to a user scale of
    // 2, which is placement. The targets are later checked for having the former and not the
    // latter.
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 1, 1, KlzTest::fixturePath("still_red.png")));
    maps.back()->setText(QStringLiteral("BorderWidthFraction"), QStringLiteral("0.01"));
    maps.back()->setText(QStringLiteral("ShadowOffsetFraction"), QStringLiteral("{0.02,0}"));
    maps.back()->setText(QStringLiteral("ShadowPixelOffset"), QStringLiteral("{6,4}"));
    maps.back()->setText(QStringLiteral("UserTransparency"), QStringLiteral("0.5"));
    maps.back()->setText(QStringLiteral("ClrHue"), QStringLiteral("33"));
    maps.back()->setText(QStringLiteral("UserScale"), QStringLiteral("{2,2}"));
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 1, 2, KlzTest::fixturePath("still_green.jpg")));
    // This target starts with a pixel border width of its own, so the check for a fraction of 0.01
    // shows that the source's border wins over an older setting.
    maps.back()->setText(QStringLiteral("BorderWidth"), QStringLiteral("3"));
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 1, 1, 2, KlzTest::fixturePath("still_green.jpg")));
    maps.push_back(ProjectFixtures::segmentMap("MUSIC", 0, 3, 3, KlzTest::fixturePath("music_tagged.mp3")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.push_back(ProjectFixtures::segmentMap("IMAGE", 0, 1, 4, KlzTest::fixturePath("still_green.jpg")));
    maps.back()->setText(QStringLiteral("BorderWidth"), QStringLiteral("12.8"));
    const auto project = openProject(QStringLiteral("Look"), std::move(maps));
    QVERIFY(project);
    QuickMainController *controller = project->controller();
    QSignalSpy messages(controller, &QuickMainController::showTextMessage);
    const QList<QuickSegment *> handles = project->handles(); // source, two pictures, music, picture
    const int steps = undoCount(controller);

    // Three entries, one of them music: two pictures change, the message counts all three.
    controller->applyPropertiesToSegments(
        {QVariant::fromValue<QObject *>(handles.at(1)), QVariant::fromValue<QObject *>(handles.at(2)),
         QVariant::fromValue<QObject *>(handles.at(3))},
        handles.at(0));
    // Applying the look to three entries is one undo step, so a single undo reverts the whole
    // selection.
    QCOMPARE(undoCount(controller), steps + 1);
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Editing properties applied to 3 image segments"));
    for (int index : {1, 2}) {
        const Segment *picture = handles.at(index)->segment();
        QCOMPARE(picture->userTransparency(), 0.5f);
        QCOMPARE(picture->colorHue(), 33);
        QCOMPARE(picture->borderWidthFraction(), 0.01f);
        // The fraction has a component of 0: the pixel offset comes along.
        QCOMPARE(float(picture->shadowOffsetFraction().width()), 0.02f);
        QCOMPARE(picture->shadowOffsetFraction().height(), 0.0);
        QCOMPARE(picture->shadowPixelOffset(), QSizeF(6, 4));
        // Placement is not part of the look.
        QCOMPARE(picture->userTransformScale(), QPointF(1, 1));
        const AVLayerSegment *layer = layerOf(controller, picture);
        QVERIFY(layer);
        QCOMPARE(layer->borderWidth(), 0.01f);
        QCOMPARE(layer->transparency(), 0.5f);
    }
    // The music is counted in the message but keeps its hue of 0, whereas the pictures took over
    // 33.
    QCOMPARE(handles.at(3)->segment()->colorHue(), 0);

    // A stored pixel width is read against the 1280 reference: 12.8 gives 0.01 of the width.
    controller->applyPropertiesToSegments({QVariant::fromValue<QObject *>(handles.at(1))}, handles.at(4));
    const AVLayerSegment *layer = layerOf(controller, handles.at(1)->segment());
    QVERIFY(qAbs(layer->borderWidth() - 0.01f) < 1e-6f);
    QCOMPARE(messagesOf(messages).last(), QStringLiteral("Editing properties applied to 1 image segments"));

    // Nothing without a source or entries, and no undo step.
    controller->applyPropertiesToSegments(QVariantList(), handles.at(0));
    controller->applyPropertiesToSegments({QVariant::fromValue<QObject *>(handles.at(1))}, nullptr);
    // Two calls had a source and entries, the one for three entries and the one for a single
    // picture. The two incomplete calls leave the count at that.
    QCOMPARE(undoCount(controller), steps + 2);
}

void TestMediaInsertion::theVideoAddressWarningShowsOnce()
{
    QuickMainController controller;
    QSignalSpy alerts(&controller, &QuickMainController::showAlertMessageWithButtonText);
    // Puts the settings in the state of a user who has not seen the warning. It has to precede the
    // first call, because a stored flag would suppress the alert.
    QSettings().remove(QStringLiteral("SaveVideoAddressWarning"));
    controller.showVideoAddressWarningIfPossible();
    controller.showVideoAddressWarningIfPossible();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.at(0).at(1).toString(), QStringLiteral("For Your Attention"));
    QCOMPARE(alerts.at(0).at(2).toString(), QStringLiteral("Got it"));
    // The flag is kept in QSettings and not just in the controller, so the warning stays away for
    // a later controller that reads the same settings.
    QVERIFY(QSettings().value(QStringLiteral("SaveVideoAddressWarning")).toBool());
}

KLZ_TEST_MAIN(TestMediaInsertion)
#include "tst_mediainsertion.moc"
