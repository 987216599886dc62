/*
 * Runs the archive exporter and importer on their own threads and checks the messages they send
 * and the files they leave. Tests lay out a project below a temporary root and export it, or hand
 * the importer bytes built with header() and entry(), then read the result back with readArchive()
 * or ProjectManager. The common path is run(), which collects a worker's messages and lets a hook
 * act at a chosen moment; cancelling and full disks are timed that way. Listings from before and
 * after show whether a failed run left anything behind.
 */
#include "tests/project/support/legacyfixtures.h"
#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/archive/projectarchive.h"
#include "project/archive/projectarchiveexporter.h"
#include "project/archive/projectarchiveimporter.h"
#include "project/archive/projectarchivereader.h"
#include "project/archive/projectarchivewriter.h"
#include "project/storage/projectmanager.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QMutex>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

// Project archives end to end: a project with its media out through the exporter and back in through the
// importer, the names external media travel under, the files that never travel, progress and cancel, full disks,
// and archives that are damaged or built to escape the new project directory.
class TestProjectArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportedProjectComesBackByteIdenticalUnderANewName();
    void projectWithoutSegmentsOrFilesGivesHeaderAndSegmentList();
    void externalMediaTravelUnderTheirNewNames_data();
    void externalMediaTravelUnderTheirNewNames();
    void onlyRegularVisibleFilesOfTheProjectTravel();
    void archiveNameTakesTheNextFreeNumber();
    void exportProgressComesEveryTenMebibytesAndAtEachFileEnd();
    void exportFailuresLeaveNoArchive_data();
    void exportFailuresLeaveNoArchive();
    void exportOntoADiskThatFillsUpLeavesNoFile();

    void importCopiesInChunksWithProgressForEach();
    void importReadsAFileUrlWithAnEscapedBlank();
    void hostileArchivesNeverLeaveTheNewDirectory_data();
    void hostileArchivesNeverLeaveTheNewDirectory();
    void truncatedArchiveLeavesNothing_data();
    void truncatedArchiveLeavesNothing();
    void importRefusedWithoutMoreFreeSpaceThanTheArchive();
    void cancelledImportRemovesTheProjectAfterAtLeastOneSecond();
    void importOntoADiskThatFillsUpLeavesNothing();

    void longNamesExportAndImportTwice();
    void importedPathsOutsideTheProjectAreCleared();
    void archiveOfAnEarlierVersionIsConvertedOnImport_data();
    void archiveOfAnEarlierVersionIsConvertedOnImport();

private:
    // One message as the worker sent it. Code 1 marks the start, 2 carries a progress percentage
    // and 100 means success. The other codes depend on the worker: 8 is a cancelled export, but
    // for the import an archive version that is too new.
    struct Received
    {
        int code;
        QVariant data;
    };
    using Hook = std::function<void(QThread *worker, int code)>;

    QString projects() const { return ProjectManager::projectsDirectory(); }
    // Sits beside the working directory below the root, so a file here belongs to no project.
    QString outside(const QString &name) const { return m_root->filePath(QStringLiteral("outside/") + name); }
    // A project directory with the given files (name -> content) and a segment list of the given elements.
    void makeProject(const QString &name, const QMap<QString, QByteArray> &files, const QByteArray &segments);
    // Runs the worker to its end; hook runs on the worker's thread for every message, before it is recorded.
    QList<Received> run(QThread *worker, const Hook &hook = Hook());
    QList<Received> exportProject(const QString &name, const QString &output, const Hook &hook = Hook());
    QList<Received> importArchive(const QString &archive, const QString &output, const Hook &hook = Hook());

    // New for each test; the directories home, outside and work lie below it.
    std::unique_ptr<QTemporaryDir> m_root;
    // HOME as it was before the first test; cleanup() puts it back.
    QByteArray m_home;
    // Filled once in initTestCase() and read by the conversion test, so it stands apart from
    // m_root, which goes away after each test.
    QTemporaryDir m_legacyFixtures;
};

namespace {

// Random content makes a swapped or shifted file show up in a comparison, which a constant fill
// would not.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Integers in an archive are little-endian whatever the machine. The array gets its full size
// first because qToLittleEndian() writes through the bare pointer.
QByteArray int32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray int64(qint64 value)
{
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Builds the start of an archive: 8 bytes of magic with a trailing blank, the version, the name
// length in bytes and the name. "Trip" gives 8 + 4 + 4 + 4 = 20 bytes. Nothing is checked, so
// tests can pass names and versions that the importer must refuse.
QByteArray header(const QByteArray &name, qint32 version = 3)
{
    return QByteArray("klipzar ") + int32(version) + int32(name.size()) + name;
}

// Name length, name, 64-bit content size, content: "a.txt" with 10 bytes takes 4 + 5 + 8 + 10 =
// 27. There is no entry count and no end mark; the entries simply run to the end of the archive.
QByteArray entry(const QByteArray &name, const QByteArray &content)
{
    return int32(name.size()) + name + int64(content.size()) + content;
}

// Serves as a valid segment list for the importer and is, byte for byte, what the exporter writes
// for a project without segments. Its 50 bytes enter into the offsets and percentages computed
// further down.
const QByteArray kSegmentList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n";

// A segment list whose one segment has count attributes.
QByteArray manyAttributes(int count)
{
    // The result is well-formed XML, k0="1" k1="1" and so on, so a refusal comes from the number
    // of attributes and not from a syntax error.
    QByteArray list = "<Project><Segment";
    for (int i = 0; i < count; ++i)
        list += " k" + QByteArray::number(i) + "=\"1\"";
    return list + "/></Project>";
}

// An archive as it comes back: project name and (entry name, content) in order.
struct ReadArchive
{
    QString projectName;
    QList<QPair<QString, QByteArray>> entries;
    QStringList names() const
    {
        QStringList list;
        for (const auto &e : entries)
            list << e.first;
        return list;
    }
    // Gives the first entry of that name. A missing entry and an empty one both give an empty
    // array, so names() is needed to tell them apart.
    QByteArray content(const QString &name) const
    {
        for (const auto &e : entries) {
            if (e.first == name)
                return e.second;
        }
        return QByteArray();
    }
};

// An archive that cannot be opened or has a bad header comes back empty. The loop ends at the
// first status other than Ok, be it the end or damage, so only the list of names tells whether
// everything was read.
ReadArchive readArchive(const QString &path)
{
    ReadArchive archive;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return archive;
    ProjectArchiveReader reader(&file);
    if (reader.readHeader() != ProjectArchiveReader::Ok)
        return archive;
    archive.projectName = reader.projectName();
    while (reader.readEntryHeader() == ProjectArchiveReader::Ok) {
        QByteArray content;
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        // The content lies between this entry's header and the next one, so it is read before the
        // loop asks for another header.
        reader.copyEntryContent(&buffer);
        archive.entries << qMakePair(reader.entryFileName(), content);
    }
    return archive;
}

// Lists hidden files, FIFOs and dangling links too, in spite of the name, so a leftover temporary
// file does not go unseen. The extra sort gives the same order as sort() on an expected list;
// QDir's own default order ignores case.
QStringList visibleEntries(const QString &directory)
{
    QStringList names = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                  | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The media attribute of each segment of an archived segment list, in order.
QStringList mediaValues(const QByteArray &segmentList)
{
    QStringList values;
    QXmlStreamReader reader(segmentList);
    // A syntax error ends the loop as well, because atEnd() turns true then; the values read up to
    // that point are returned.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("Segment")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            // File wins over URL when a segment has both. With neither the value is an empty
            // string, so the list keeps one value per segment.
            values << (attributes.hasAttribute(QLatin1String("File")) ? attributes.value(QLatin1String("File"))
                                                                       : attributes.value(QLatin1String("URL")))
                          .toString();
        }
    }
    return values;
}

} // namespace

// HOME is saved before init() changes it for the first time. The legacy property lists are made
// once for the whole run; makeLegacyFixtures() reports trouble as a text, and an empty text means
// success.
void TestProjectArchive::initTestCase()
{
    // The Documents location that stale media paths are repaired against is the test's own.
    m_home = qgetenv("HOME");
    QVERIFY(m_legacyFixtures.isValid());
    const QString failure = makeLegacyFixtures(QStringLiteral(KLZ_MAKE_LEGACY_SCRIPT), m_legacyFixtures.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Gives each test its own root with home/Documents, outside and the working directory work.
// Projects are kept in work/Projects, so the project "Trip" is work/Projects/Trip.
void TestProjectArchive::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Both variables point into the root before ProjectManager gets its working directory, so
    // lookups through them meet the test's directories and not the user's.
    qputenv("HOME", m_root->filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_root->filePath(QStringLiteral("home/.config")).toUtf8());
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("home/Documents"))));
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("outside"))));
    ProjectManager::setWorkingDirectory(m_root->filePath(QStringLiteral("work")));
    QVERIFY(!projects().isEmpty());
}

// The working directory is reset before the root is deleted, so ProjectManager is not left
// pointing at a directory that is gone.
void TestProjectArchive::cleanup()
{
    ProjectManager::setWorkingDirectory(QString());
    qputenv("HOME", m_home);
    qunsetenv("XDG_CONFIG_HOME");
    m_root.reset();
}

// Files go directly into the project directory: a key with a slash would need a subdirectory that
// is not created here, so tests with a history make it themselves. The segments are pasted into
// the XML as they stand, so the caller escapes special characters.
void TestProjectArchive::makeProject(const QString &name, const QMap<QString, QByteArray> &files,
                                     const QByteArray &segments)
{
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(writeFileContent(directory + QLatin1Char('/') + it.key(), it.value()));
    QVERIFY(writeFileContent(directory + QStringLiteral("/project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n" + segments + "</Project>\n"));
}

// Takes ownership of the worker, runs it and returns its messages in the order sent. The slots
// refer to locals of this function, which works because it does not return before the thread has
// ended.
QList<TestProjectArchive::Received> TestProjectArchive::run(QThread *worker, const Hook &hook)
{
    QList<Received> received;
    QMutex mutex;
    auto record = [&](QThread *sender, int code, const QVariant &data) {
        // Called on the worker's own thread and outside the lock, so the worker stands still until
        // the hook returns. A hook that cancels or fills the disk at code 1 thus acts before the
        // next step of the work.
        if (hook)
            hook(sender, code);
        QMutexLocker lock(&mutex);
        received << Received{code, data};
    };
    // Each worker type has its own onMessage with its own sender type, hence two branches. A
    // direct connection runs the slot in the sending thread; a queued one would let the worker go
    // on while the message waits, too late for the hook.
    if (auto *exporter = qobject_cast<ArchiveExporter *>(worker)) {
        connect(exporter, &ArchiveExporter::onMessage, exporter,
                [record](ArchiveExporter *sender, int code, const QVariant &data) { record(sender, code, data); },
                Qt::DirectConnection);
    } else if (auto *importer = qobject_cast<ArchiveImporter *>(worker)) {
        connect(importer, &ArchiveImporter::onMessage, importer,
                [record](ArchiveImporter *sender, int code, const QVariant &data) { record(sender, code, data); },
                Qt::DirectConnection);
    }
    worker->start();
    // Destroying a running QThread is fatal in Qt, so after two minutes the program is stopped
    // here, with a message that names the cause.
    if (!worker->wait(120000))
        qFatal("archive worker did not end");
    delete worker;
    return received;
}

QList<TestProjectArchive::Received> TestProjectArchive::exportProject(const QString &name, const QString &output,
                                                                       const Hook &hook)
{
    return run(new ArchiveExporter(name, QString(), output), hook);
}

QList<TestProjectArchive::Received> TestProjectArchive::importArchive(const QString &archive, const QString &output,
                                                                       const Hook &hook)
{
    return run(new ArchiveImporter(archive, output), hook);
}

// Received is private to the test class, so a free function cannot name it. As templates, this one
// and progressOf() get the type by deduction.
template <typename List>
QList<int> codes(const List &received)
{
    QList<int> list;
    for (const auto &r : received)
        list << r.code;
    return list;
}

// Keeps the percentages, which come with code 2, in the order they were sent.
template <typename List>
QList<int> progressOf(const List &received)
{
    QList<int> list;
    for (const auto &r : received) {
        if (r.code == 2)
            list << r.data.toInt();
    }
    return list;
}

// The full round trip: project files and outside media of three types go out and come back under
// the next free project name, while the original project stays as it was.
void TestProjectArchive::exportedProjectComesBackByteIdenticalUnderANewName()
{
    // The first four of these travel; layout.xml, empty.dat and .hidden are there to be left out.
    const QMap<QString, QByteArray> files = {
        {QStringLiteral("properties.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties frameRate=\"30\"/>\n"},
        {QStringLiteral("shot.jpg"), randomBytes(5000)},
        {QStringLiteral("drawingImage-1.png"), randomBytes(7000)},
        {QStringLiteral("picture.jpg"), randomBytes(3000)},
        {QStringLiteral("layout.xml"), "<Layout/>"},
        {QStringLiteral("empty.dat"), QByteArray()},
        {QStringLiteral(".hidden"), "hidden"},
    };
    // The upper-case suffix comes back in lower case, as sharingImage-1.jpg.
    QVERIFY(writeFileContent(outside(QStringLiteral("photo.JPG")), randomBytes(20000)));
    // 2621440 bytes are two and a half chunks of 1 MiB, so the copy has to be put together
    // correctly across chunk borders.
    QVERIFY(writeFileContent(outside(QStringLiteral("clip.mp4")), randomBytes(2621440)));
    QVERIFY(writeFileContent(outside(QStringLiteral("song.m4a")), randomBytes(300000)));
    // Segments a to c name outside files by absolute path, d names a file of the project by its
    // bare name, and e has no media at all.
    makeProject(QStringLiteral("Trip"), files,
                QStringLiteral("<Segment Type=\"IMAGE\" UId=\"a\" File=\"%1\"/>\n"
                               "<Segment Type=\"MOVIE\" UId=\"b\" File=\"%2\"/>\n"
                               "<Segment Type=\"MUSIC\" UId=\"c\" File=\"%3\"/>\n"
                               "<Segment Type=\"IMAGE\" UId=\"d\" File=\"picture.jpg\"/>\n"
                               "<Segment Type=\"TEXT\" UId=\"e\" Text=\"Tom &amp; Jerry\"/>\n")
                    .arg(outside(QStringLiteral("photo.JPG")), outside(QStringLiteral("clip.mp4")),
                         outside(QStringLiteral("song.m4a")))
                    .toUtf8());
    const QString original = ProjectManager::projectDirectory(QStringLiteral("Trip"), QString());
    QVERIFY(QDir().mkpath(original + QStringLiteral("/history")));
    QVERIFY(writeFileContent(original + QStringLiteral("/history/project001.xml"), "<Project/>"));
    const QStringList projectBefore = treeListing(original);

    const QString working = ProjectManager::workingDirectory();
    // The archive is written next to the Projects directory, so the listing below would also
    // reveal a temporary file left beside it.
    const QList<Received> exported = exportProject(QStringLiteral("Trip"), working);
    QCOMPARE(codes(exported).first(), 1);
    QCOMPARE(exported.last().code, 100);
    const QString archive = working + QStringLiteral("/Trip.klipzarproject");
    QCOMPARE(exported.last().data.toString(), archive);
    const QList<int> exportProgress = progressOf(exported);
    QVERIFY(!exportProgress.isEmpty());
    // Percentages may repeat but must not fall.
    QVERIFY(std::is_sorted(exportProgress.begin(), exportProgress.end()));
    // Nothing but the archive appeared, and the project itself is untouched.
    QCOMPARE(visibleEntries(working), (QStringList{QStringLiteral("Projects"), QStringLiteral("Trip.klipzarproject")}));
    QCOMPARE(treeListing(original), projectBefore);

    const QList<Received> imported = importArchive(archive, projects());
    QCOMPARE(codes(imported).first(), 1);
    QCOMPARE(imported.last().code, 100);
    const QList<int> importProgress = progressOf(imported);
    QVERIFY(std::is_sorted(importProgress.begin(), importProgress.end()));
    QVERIFY(importProgress.last() <= 100);

    // "Trip" is still there, so the import moves on to the next free name.
    const QString copy = projects() + QStringLiteral("/Trip (1)");
    QCOMPARE(visibleEntries(projects()), (QStringList{QStringLiteral("Trip"), QStringLiteral("Trip (1)")}));
    const QMap<QString, QString> expected = {
        {QStringLiteral("properties.xml"), original + QStringLiteral("/properties.xml")},
        {QStringLiteral("shot.jpg"), original + QStringLiteral("/shot.jpg")},
        {QStringLiteral("drawingImage-1.png"), original + QStringLiteral("/drawingImage-1.png")},
        {QStringLiteral("picture.jpg"), original + QStringLiteral("/picture.jpg")},
        {QStringLiteral("sharingImage-1.jpg"), outside(QStringLiteral("photo.JPG"))},
        {QStringLiteral("sharingMovie-1.mp4"), outside(QStringLiteral("clip.mp4"))},
        {QStringLiteral("sharingMusic-1.m4a"), outside(QStringLiteral("song.m4a"))},
    };
    // The segment list is expected by name but not compared byte for byte, since the export
    // rewrites the media paths in it.
    QStringList expectedNames = expected.keys();
    expectedNames << QStringLiteral("project.xml");
    expectedNames.sort();
    // No layout, no history, no hidden or empty file: the editor starts from the project files' defaults.
    QCOMPARE(visibleEntries(copy), expectedNames);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(fileContent(copy + QLatin1Char('/') + it.key()) == fileContent(it.value()), qPrintable(it.key()));
    // Other users may read the imported directory, unlike the temporary root, which QTemporaryDir
    // creates for its owner alone.
    QCOMPARE(QFileInfo(copy).permissions() & QFile::ReadOther, QFile::ReadOther);

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip (1)"), QString()), 0);
    QStringList media;
    for (const auto &map : maps)
        media << map->text(QStringLiteral("File"));
    // The segments keep their order, and each outside path has become the name its file travelled
    // under. The text segment has no File and gives an empty string.
    QCOMPARE(media, (QStringList{QStringLiteral("sharingImage-1.jpg"), QStringLiteral("sharingMovie-1.mp4"),
                                 QStringLiteral("sharingMusic-1.m4a"), QStringLiteral("picture.jpg"), QString()}));
    QCOMPARE(maps.at(4)->text(QStringLiteral("Text")), QStringLiteral("Tom & Jerry"));
}

void TestProjectArchive::projectWithoutSegmentsOrFilesGivesHeaderAndSegmentList()
{
    const QString directory = ProjectManager::projectDirectory(QStringLiteral("Empty"), QString());
    QVERIFY(QDir().mkpath(directory));
    QVERIFY(writeFileContent(directory + QStringLiteral("/project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n"));
    const QList<Received> exported = exportProject(QStringLiteral("Empty"), m_root->path());
    // There is no code 2 in between: progress is reported for copied files, and the segment list
    // alone brings none.
    QCOMPARE(codes(exported), (QList<int>{1, 100}));
    // The whole archive is compared, which ties the layout built by header() and entry() to what
    // the exporter really writes.
    QCOMPARE(fileContent(m_root->filePath(QStringLiteral("Empty.klipzarproject"))),
             header("Empty") + entry("project.xml", kSegmentList));
}

void TestProjectArchive::externalMediaTravelUnderTheirNewNames_data()
{
    // Besides plain paths, sources takes "fifo:path" and "link:target>path". In the segments and
    // links, $PROJ stands for the project directory.
    QTest::addColumn<QStringList>("segments");     // "TYPE key" pairs: "MOVIE File=$OUT/clip.mp4"
    QTest::addColumn<QStringList>("sources");      // files made beforehand, under $OUT or $DOCS
    QTest::addColumn<QStringList>("projectFiles"); // files of the project directory
    QTest::addColumn<QStringList>("entries");      // entry names before "project.xml"
    QTest::addColumn<QStringList>("archived");     // each segment's media attribute in the archive

    // A file used twice by segments of one type is packed once, and both segments get the same new
    // name.
    QTest::newRow("two movies of one file")
        << QStringList{"MOVIE File=$OUT/clip.mp4", "MOVIE File=$OUT/clip.mp4"} << QStringList{"$OUT/clip.mp4"}
        << QStringList() << QStringList{"sharingMovie-1.mp4"}
        << QStringList{"sharingMovie-1.mp4", "sharingMovie-1.mp4"};
    // When a second type uses the file it is not packed again, and the later segment keeps its
    // outside path.
    QTest::newRow("movie, then music of the same file")
        << QStringList{"MOVIE File=$OUT/both.mp3", "MUSIC File=$OUT/both.mp3"} << QStringList{"$OUT/both.mp3"}
        << QStringList() << QStringList{"sharingMovie-1.mp3"} << QStringList{"sharingMovie-1.mp3", "$OUT/both.mp3"};
    // Files of the project come first in the archive and their names count as taken, so the
    // outside picture moves on to number 2.
    QTest::newRow("name taken in the project")
        << QStringList{"IMAGE File=$OUT/p.jpg"} << QStringList{"$OUT/p.jpg"} << QStringList{"sharingImage-1.jpg"}
        << QStringList{"sharingImage-1.jpg", "sharingImage-2.jpg"} << QStringList{"sharingImage-2.jpg"};
    QTest::newRow("suffix in lower case") << QStringList{"MOVIE File=$OUT/clip.MOV"} << QStringList{"$OUT/clip.MOV"}
                                          << QStringList() << QStringList{"sharingMovie-1.mov"}
                                          << QStringList{"sharingMovie-1.mov"};
    // The dot stays even when there is no suffix to follow it.
    QTest::newRow("no suffix") << QStringList{"MOVIE File=$OUT/clip"} << QStringList{"$OUT/clip"} << QStringList()
                               << QStringList{"sharingMovie-1."} << QStringList{"sharingMovie-1."};
    QTest::newRow("two pictures count up") << QStringList{"IMAGE File=$OUT/a.png", "IMAGE File=$OUT/b.png"}
                                           << QStringList{"$OUT/a.png", "$OUT/b.png"} << QStringList()
                                           << QStringList{"sharingImage-1.png", "sharingImage-2.png"}
                                           << QStringList{"sharingImage-1.png", "sharingImage-2.png"};
    // Missing media do not stop the export: no entry is written, and the segment keeps the path it
    // had.
    QTest::newRow("missing media stays named") << QStringList{"IMAGE File=$OUT/gone.jpg"} << QStringList()
                                               << QStringList() << QStringList() << QStringList{"$OUT/gone.jpg"};
    // The file is packed, but a path given by URL is not rewritten, unlike one given by File.
    QTest::newRow("music by URL keeps it") << QStringList{"MUSIC URL=$OUT/song.m4a"} << QStringList{"$OUT/song.m4a"}
                                           << QStringList() << QStringList{"sharingMusic-1.m4a"}
                                           << QStringList{"$OUT/song.m4a"};
    QTest::newRow("other types add nothing") << QStringList{"TEXT File=$OUT/x.png", "DRAWING File=$OUT/x.png"}
                                             << QStringList{"$OUT/x.png"} << QStringList() << QStringList()
                                             << QStringList{"$OUT/x.png", "$OUT/x.png"};
    // The directory in the stored path does not exist. The part behind Documents, old.jpg, is
    // found in the Documents directory of the test's HOME.
    QTest::newRow("stale Documents path") << QStringList{"IMAGE File=/gone/Documents/old.jpg"}
                                          << QStringList{"$DOCS/old.jpg"} << QStringList()
                                          << QStringList{"sharingImage-1.jpg"} << QStringList{"sharingImage-1.jpg"};
    // Opening a FIFO to read waits for a writer, and there is none here, so the exporter has to
    // decide by the kind of file and not by trying to open it.
    QTest::newRow("a FIFO outside is no media") << QStringList{"MOVIE File=$OUT/fifo"} << QStringList{"fifo:$OUT/fifo"}
                                                << QStringList() << QStringList() << QStringList{"$OUT/fifo"};
    // A path into the project directory is never followed out of it, whatever the link is.
    QTest::newRow("link in the project leading out")
        << QStringList{"MOVIE File=$PROJ/outward.mp4"} << QStringList{"$OUT/secret.mp4", "link:$OUT/secret.mp4>$PROJ/outward.mp4"}
        << QStringList() << QStringList() << QStringList{"$PROJ/outward.mp4"};
    QTest::newRow("linked folder in the project leading out")
        << QStringList{"IMAGE File=$PROJ/away/secret.jpg"} << QStringList{"$OUT/secret.jpg", "link:$OUT>$PROJ/away"}
        << QStringList() << QStringList() << QStringList{"$PROJ/away/secret.jpg"};
    // Three steps up from work/Projects/Media lead to the root, so the path means
    // outside/secret.jpg. No link is involved, and the file travels like other outside media.
    QTest::newRow("a path that only climbs out is outside media")
        << QStringList{"IMAGE File=$PROJ/../../../outside/secret.jpg"} << QStringList{"$OUT/secret.jpg"}
        << QStringList() << QStringList{"sharingImage-1.jpg"} << QStringList{"sharingImage-1.jpg"};
}

void TestProjectArchive::externalMediaTravelUnderTheirNewNames()
{
    QFETCH(QStringList, segments);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, projectFiles);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, archived);
    const QString project = ProjectManager::projectDirectory(QStringLiteral("Media"), QString());
    // The directory has to exist before the sources are made, because some rows put a link into
    // it.
    QVERIFY(QDir().mkpath(project));
    auto expand = [this, &project](QString text) {
        return text.replace(QLatin1String("$OUT"), m_root->filePath(QStringLiteral("outside")))
            .replace(QLatin1String("$DOCS"), m_root->filePath(QStringLiteral("home/Documents")))
            .replace(QLatin1String("$PROJ"), project);
    };
    QMap<QString, QByteArray> contents;
    for (const QString &source : qAsConst(sources)) {
        if (source.startsWith(QLatin1String("fifo:"))) {
            QCOMPARE(::mkfifo(QFile::encodeName(expand(source.mid(5))).constData(), 0600), 0);
            continue;
        }
        if (source.startsWith(QLatin1String("link:"))) {
            const QStringList ends = expand(source.mid(5)).split(QLatin1Char('>'));
            QVERIFY(QFile::link(ends.at(0), ends.at(1)));
            continue;
        }
        // The length grows with each source, 1000 bytes, then 1001, so two of them cannot have
        // equal content.
        contents.insert(QFileInfo(expand(source)).fileName(), randomBytes(1000 + contents.size()));
        // A QMap is ordered by key, so last() is the content just inserted as long as a row lists
        // its plain sources in ascending order of file name, as a.png before b.png.
        QVERIFY(writeFileContent(expand(source), contents.last()));
    }
    QMap<QString, QByteArray> files;
    for (const QString &name : qAsConst(projectFiles))
        files.insert(name, randomBytes(500));
    QByteArray list;
    for (const QString &segment : qAsConst(segments)) {
        const QString type = segment.section(QLatin1Char(' '), 0, 0);
        // From field 1 on, section() takes the whole rest, so a path with a blank in it is not cut
        // short; the split at the equals sign below works the same way.
        const QString pair = expand(segment.section(QLatin1Char(' '), 1));
        list += QStringLiteral("<Segment Type=\"%1\" %2=\"%3\"/>\n")
                    .arg(type, pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1))
                    .toUtf8();
    }
    makeProject(QStringLiteral("Media"), files, list);

    const QList<Received> exported = exportProject(QStringLiteral("Media"), m_root->path());
    QCOMPARE(exported.last().code, 100);
    const ReadArchive archive = readArchive(exported.last().data.toString());
    QCOMPARE(archive.projectName, QStringLiteral("Media"));
    QStringList names = archive.names();
    // The segment list has to be the last entry. It is taken off here, and the remaining names are
    // compared in order.
    QCOMPARE(names.takeLast(), QStringLiteral("project.xml"));
    QCOMPARE(names, entries);
    for (const QString &name : qAsConst(names)) {
        // Outside files were renamed, so their content is looked for among all sources and not
        // under the old name.
        if (!projectFiles.contains(name))
            QVERIFY2(contents.values().contains(archive.content(name)), qPrintable(name));
    }
    QStringList expectedValues;
    for (const QString &value : qAsConst(archived))
        expectedValues << expand(value);
    QCOMPARE(mediaValues(archive.content(QStringLiteral("project.xml"))), expectedValues);
}

// Of the files and links made here a.bin alone may travel beside the segment list. The others are
// hidden, empty, left out by name (media.config and project.plist), links, a FIFO or in a
// subdirectory.
void TestProjectArchive::onlyRegularVisibleFilesOfTheProjectTravel()
{
    makeProject(QStringLiteral("Links"), {{QStringLiteral("a.bin"), "content"}, {QStringLiteral(".hidden"), "h"},
                                          {QStringLiteral("empty.bin"), QByteArray()},
                                          {QStringLiteral("media.config"), "c"},
                                          {QStringLiteral("project.plist"), "p"}},
                QByteArray());
    const QString directory = ProjectManager::projectDirectory(QStringLiteral("Links"), QString());
    QVERIFY(writeFileContent(outside(QStringLiteral("secret")), "private key"));
    QVERIFY(QFile::link(outside(QStringLiteral("secret")), directory + QStringLiteral("/outward.bin")));
    // A link is left out even when its target lies in the same project directory.
    QVERIFY(QFile::link(directory + QStringLiteral("/a.bin"), directory + QStringLiteral("/inward.bin")));
    QCOMPARE(::mkfifo(QFile::encodeName(directory + QStringLiteral("/pipe")).constData(), 0600), 0);
    QVERIFY(QDir().mkpath(directory + QStringLiteral("/history")));
    QVERIFY(writeFileContent(directory + QStringLiteral("/history/project001.xml"), "<Project/>"));

    const QList<Received> exported = exportProject(QStringLiteral("Links"), m_root->path());
    QCOMPARE(exported.last().code, 100);
    const ReadArchive archive = readArchive(exported.last().data.toString());
    QCOMPARE(archive.names(), (QStringList{QStringLiteral("a.bin"), QStringLiteral("project.xml")}));
}

void TestProjectArchive::archiveNameTakesTheNextFreeNumber()
{
    makeProject(QStringLiteral("Trip"), {}, QByteArray());
    // The plain name and number 1 are both taken, which makes 2 the first free number. Comparing
    // the contents afterwards shows that neither older archive was overwritten.
    QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("Trip.klipzarproject")), "older"));
    QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("Trip (1).klipzarproject")), "old"));
    const QList<Received> exported = exportProject(QStringLiteral("Trip"), m_root->path());
    QCOMPARE(exported.last().code, 100);
    QCOMPARE(exported.last().data.toString(), m_root->filePath(QStringLiteral("Trip (2).klipzarproject")));
    QCOMPARE(fileContent(m_root->filePath(QStringLiteral("Trip.klipzarproject"))), QByteArray("older"));
    QCOMPARE(fileContent(m_root->filePath(QStringLiteral("Trip (1).klipzarproject"))), QByteArray("old"));
}

void TestProjectArchive::exportProgressComesEveryTenMebibytesAndAtEachFileEnd()
{
    const int mebibyte = 1048576;
    QVERIFY(writeFileContent(outside(QStringLiteral("long.mp4")), QByteArray(25 * mebibyte, 'v')));
    const QByteArray segment =
        QStringLiteral("<Segment Type=\"MOVIE\" File=\"%1\"/>\n").arg(outside(QStringLiteral("long.mp4"))).toUtf8();
    makeProject(QStringLiteral("Long"), {}, segment);
    // The segment list counts in the total although its own writing is not reported, so the shares
    // come out just short of 40, 80 and 100 and are cut to 39, 79 and 99.
    const qint64 total =
        25 * mebibyte + QFileInfo(ProjectManager::projectFilePath(QStringLiteral("Long"), QString())).size();

    const QList<Received> exported = exportProject(QStringLiteral("Long"), m_root->path());
    QCOMPARE(exported.last().code, 100);
    // The LL keeps the products in 64 bits: 25 MiB times 100 is 2621440000, more than a 32-bit int
    // holds.
    QCOMPARE(progressOf(exported), (QList<int>{int(10LL * mebibyte * 100 / total), int(20LL * mebibyte * 100 / total),
                                               int(25LL * mebibyte * 100 / total)}));
}

void TestProjectArchive::exportFailuresLeaveNoArchive_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QList<int>>("expected");
    // Code 1 in the expected list separates checks made before the start from failures during the
    // run: a missing segment list, a bad name and a missing output directory end the export
    // without it.
    QTest::newRow("no segment list") << QStringLiteral("damaged") << QList<int>{4};
    QTest::newRow("name that leaves the tree") << QStringLiteral("climb") << QList<int>{4};
    QTest::newRow("cancelled before the first chunk") << QStringLiteral("cancel") << QList<int>{1, 8};
    QTest::newRow("output directory missing") << QStringLiteral("nowhere") << QList<int>{5};
    // A plain file as output directory gets past the checks before the start and fails after it,
    // with another code than a missing directory.
    QTest::newRow("output directory is a file") << QStringLiteral("file") << QList<int>{1, 3};
}

void TestProjectArchive::exportFailuresLeaveNoArchive()
{
    QFETCH(QString, failure);
    QFETCH(QList<int>, expected);
    QString name = QStringLiteral("Trip");
    // 3 MiB leave data to copy after the start message, so a cancel at that point has something to
    // stop.
    makeProject(name, {{QStringLiteral("big.bin"), QByteArray(3 * 1048576, 'b')}}, QByteArray());
    QString output = m_root->filePath(QStringLiteral("archives"));
    QVERIFY(QDir().mkpath(output));
    if (failure == QLatin1String("damaged"))
        QVERIFY(QFile::remove(ProjectManager::projectFilePath(name, QString())));
    // The path leads back to the existing project, so the refusal comes from the form of the name
    // and not from a missing project.
    if (failure == QLatin1String("climb"))
        name = QStringLiteral("../Projects/Trip");
    if (failure == QLatin1String("nowhere"))
        output = m_root->filePath(QStringLiteral("no such directory"));
    if (failure == QLatin1String("file")) {
        output = m_root->filePath(QStringLiteral("plain file"));
        QVERIFY(writeFileContent(output, "not a directory"));
    }
    // Taken once the row's own changes are made, so the comparison at the end shows what the
    // export alone left behind.
    const QStringList before = treeListing(m_root->path());
    const QList<Received> exported =
        exportProject(name, output, [failure](QThread *worker, int code) {
            // Code 1 is sent before the first chunk is copied, and since the hook runs inside that
            // message, the exporter meets the cancel before it copies anything.
            if (failure == QLatin1String("cancel") && code == 1)
                static_cast<ArchiveExporter *>(worker)->cancel();
        });
    QCOMPARE(codes(exported), expected);
    QCOMPARE(treeListing(m_root->path()), before);
}

void TestProjectArchive::exportOntoADiskThatFillsUpLeavesNoFile()
{
    SmallTmpfs disk(256);
    // The small disk cannot be mounted on every machine; the test is then skipped and not failed.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    makeProject(QStringLiteral("Trip"), {{QStringLiteral("a.bin"), randomBytes(60000)},
                                         {QStringLiteral("b.bin"), randomBytes(60000)}},
                QByteArray());

    // More than the free space: refused before anything is written, with the bytes missing.
    makeProject(QStringLiteral("Large"), {{QStringLiteral("a.bin"), randomBytes(400000)}}, QByteArray());
    const qint64 needed = ArchiveExporter::totalExportSize(QStringLiteral("Large"), QString());
    // Read on the still empty disk just before the export, so the exporter meets the same figure
    // and reports needed minus available as the bytes missing.
    const qint64 available = QStorageInfo(disk.path()).bytesAvailable();
    QList<Received> exported = exportProject(QStringLiteral("Large"), disk.path());
    QCOMPARE(codes(exported), QList<int>{5});
    QCOMPARE(exported.last().data.toLongLong(), needed - available);
    QCOMPARE(visibleEntries(disk.path()), QStringList());

    // Enough space at the check, gone by the time the archive is written.
    exported = exportProject(QStringLiteral("Trip"), disk.path(), [&disk](QThread *, int code) {
        // Code 1 means that the space check has passed, so filling the disk here makes a later
        // write fail with code 6 instead of the check with code 5.
        if (code == 1)
            SmallTmpfs::fillUp(disk.path());
    });
    QCOMPARE(codes(exported).first(), 1);
    QCOMPARE(exported.last().code, 6);
    // The filler comes from fillUp(); whatever was written of the archive has to be gone.
    QCOMPARE(visibleEntries(disk.path()), QStringList{QStringLiteral("filler")});
}

// 2621440 bytes are chunks of 1048576, 1048576 and 524288, which makes three progress messages.
// The empty file and the segment list add one each, five in all.
void TestProjectArchive::importCopiesInChunksWithProgressForEach()
{
    const QByteArray big = randomBytes(2621440);
    const QString archive = m_root->filePath(QStringLiteral("chunks.klipzarproject"));
    QVERIFY(writeFileContent(archive, header("Chunks") + entry("big.bin", big) + entry("empty.bin", QByteArray())
                                          + entry("project.xml", kSegmentList)));
    const qint64 total = QFileInfo(archive).size();
    const QList<Received> imported = importArchive(archive, projects());
    QCOMPARE(codes(imported), (QList<int>{1, 2, 2, 2, 2, 2, 100}));
    const qint64 segments = kSegmentList.size();
    // The total is the size of the archive file, while names and length fields do not count as
    // done. With 2621575 bytes in total the values are 39, 79, 99, 99 and 99, so success is known
    // by code 100 and not by the percentage.
    QCOMPARE(progressOf(imported),
             (QList<int>{int(1048576LL * 100 / total), int(2097152LL * 100 / total), int(2621440LL * 100 / total),
                         int(2621440LL * 100 / total), int((2621440LL + segments) * 100 / total)}));
    const QString directory = projects() + QStringLiteral("/Chunks");
    QCOMPARE(fileContent(directory + QStringLiteral("/big.bin")), big);
    // The exporter leaves empty files out, yet an empty entry in an archive is still created as a
    // file on import.
    QVERIFY(QFileInfo(directory + QStringLiteral("/empty.bin")).isFile());
    QCOMPARE(QFileInfo(directory + QStringLiteral("/empty.bin")).size(), 0);
}

void TestProjectArchive::importReadsAFileUrlWithAnEscapedBlank()
{
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("with blank"))));
    const QString archive = m_root->filePath(QStringLiteral("with blank/Trip.klipzarproject"));
    QVERIFY(writeFileContent(archive, header("Trip") + entry("project.xml", kSegmentList)));
    // FullyEncoded turns the blank into %20, which the importer has to decode again to find the
    // file.
    const QString url = QUrl::fromLocalFile(archive).toString(QUrl::FullyEncoded);
    QVERIFY(url.contains(QLatin1String("%20")));
    QCOMPARE(importArchive(url, projects()).last().code, 100);
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Trip/project.xml")));
    // With one letter more the URL names no file, and the import ends with code 4 before any start
    // message.
    QCOMPARE(codes(importArchive(url + QStringLiteral("x"), projects())), QList<int>{4});
}

void TestProjectArchive::hostileArchivesNeverLeaveTheNewDirectory_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<int>("final");
    QTest::addColumn<QStringList>("files"); // the unpacked project "Trip" holds exactly these

    const QByteArray head = header("Trip");
    const QByteArray tail = entry("project.xml", kSegmentList);
    const QStringList onlyList{QStringLiteral("project.xml")};
    const struct
    {
        const char *row;
        // A QByteArray with an explicit length can hold a NUL, where a plain string would end:
        // "ok", the NUL and "/../../escape.txt" are 2 + 1 + 17 = 20 bytes.
        QByteArray name;
    } refusedNames[] = {
        {"absolute name", "/tmp/klz-archive-absolute.txt"},
        {"climbing name", "../escape.txt"},
        {"deeper climb", "../../escape.txt"},
        {"directory part", "sub/inner.txt"},
        {"backslash", "back\\slash.txt"},
        {"dot dot", ".."},
        {"dot", "."},
        {"NUL inside", QByteArray("ok\0/../../escape.txt", 20)},
        {"control character", "a\x01" "b"},
        {"hidden", ".profile"},
        {"not UTF-8", "caf\xe9"},
    };
    // A refused name costs that entry alone. Its content still has to be skipped by the right
    // number of bytes, or kept.txt and the segment list behind it could not be read.
    for (const auto &refused : refusedNames) {
        QTest::newRow(refused.row) << (head + entry(refused.name, "x") + entry("kept.txt", "kept") + tail) << 100
                                   << QStringList{QStringLiteral("kept.txt"), QStringLiteral("project.xml")};
    }
    // This name is not refused but changed: the carriage return becomes an underscore.
    QTest::newRow("carriage return") << (head + entry("Icon\r", "i") + tail) << 100
                                     << QStringList{QStringLiteral("Icon_"), QStringLiteral("project.xml")};

    const struct
    {
        const char *row;
        // Lengths and sizes that do not fit the rest of the archive, or a segment list that is
        // absent or unreadable. These end the whole import with code 3, where a refused name costs
        // one entry.
        QByteArray bytes;
    } damaged[] = {
        {"name length past the end", head + int32(200) + "short"},
        {"negative name length", head + int32(-5) + QByteArray(40, 'x') + tail},
        {"zero name length", head + int32(0) + QByteArray(40, 'x') + tail},
        {"huge name length", head + int32(0x7fffffff) + QByteArray(40, 'x')},
        {"size past the end", head + int32(5) + "a.txt" + int64(1000) + "abc" + tail},
        {"negative size", head + int32(5) + "a.txt" + int64(-1) + tail},
        {"huge size", head + int32(5) + "a.txt" + int64(Q_INT64_C(1) << 62) + tail},
        {"no segment list", head + entry("a.txt", "abc")},
        {"only a header", head},
        {"unreadable segment list", head + entry("project.xml", "<Project><Segment Type=\"TEXT\"")},
        {"segment of 100000 attributes", head + entry("project.xml", manyAttributes(100000))},
        {"unreadable segment list of the earlier format", head + entry("project.plist", "bplist00 garbage")},
    };
    for (const auto &row : damaged)
        QTest::newRow(row.row) << row.bytes << 3 << QStringList();

    // The magic is compared with regard to case. mid(8) drops the right one from the header and
    // keeps version and name as they were.
    QTest::newRow("wrong magic") << (QByteArray("Klipzar ") + head.mid(8) + tail) << 7 << QStringList();
    // 4 is refused as newer than 3, while lower numbers, 0 and -1 among them, are read as usual.
    QTest::newRow("version 4") << (header("Trip", 4) + tail) << 8 << QStringList();
    QTest::newRow("version 0") << (header("Trip", 0) + tail) << 100 << onlyList;
    QTest::newRow("version 2") << (header("Trip", 2) + tail) << 100 << onlyList;
    QTest::newRow("version -1") << (header("Trip", -1) + tail) << 100 << onlyList;

    const struct
    {
        const char *row;
        QByteArray name;
    } badProjectNames[] = {
        {"project name empty", QByteArray()},
        {"project name ..", ".."},
        {"project name with a separator", "../Trip"},
        {"project name hidden", ".Trip"},
        {"project name with NUL", QByteArray("Tr\0ip", 5)},
        {"project name too long", QByteArray(300, 'n')},
    };
    // The project name becomes the name of the new directory, so a bad one refuses the archive as
    // a whole and is not skipped like an entry. 300 bytes are more than the 255 that common Linux
    // file systems allow for a name.
    for (const auto &row : badProjectNames)
        QTest::newRow(row.row) << (header(row.name) + tail) << 9 << QStringList();
    // A name length that cannot be right counts as a bad project name, code 9, and not as damage,
    // code 3.
    QTest::newRow("project name past the end") << (QByteArray("klipzar ") + int32(3) + int32(64) + "Trip") << 9
                                               << QStringList();
    QTest::newRow("project name length negative")
        << (QByteArray("klipzar ") + int32(3) + int32(-1) + "Trip" + tail) << 9 << QStringList();
}

void TestProjectArchive::hostileArchivesNeverLeaveTheNewDirectory()
{
    QFETCH(QByteArray, archive);
    QFETCH(int, final);
    QFETCH(QStringList, files);
    // A file left by an earlier run would make the check after the import fail for the wrong
    // reason.
    QFile::remove(QStringLiteral("/tmp/klz-archive-absolute.txt"));
    const QString path = m_root->filePath(QStringLiteral("hostile.klipzarproject"));
    QVERIFY(writeFileContent(path, archive));
    // One directory deeper than usual, so that climbing names would still land below the root,
    // where the listing sees them: ../escape.txt in Folder and ../../escape.txt in Projects.
    const QString output = projects() + QStringLiteral("/Folder");
    QVERIFY(QDir().mkpath(output));
    const QStringList before = treeListing(m_root->path());

    const QList<Received> imported = importArchive(path, output);
    QCOMPARE(imported.last().code, final);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/klz-archive-absolute.txt")));
    QStringList after = treeListing(m_root->path());
    if (final == 100) {
        QCOMPARE(visibleEntries(output), QStringList{QStringLiteral("Trip")});
        QCOMPARE(visibleEntries(output + QStringLiteral("/Trip")), files);
        // Drops the lines of the new project, whose files were just compared, and keeps the rest,
        // which must equal the listing from before.
        after = after.filter(QRegularExpression(QStringLiteral("^(?!work/Projects/Folder/Trip)")));
    } else {
        QCOMPARE(codes(imported).count(100), 0);
    }
    // An import onto a full disk ends with code 3 too, so the text is checked to speak of damage.
    if (final == 3)
        QVERIFY2(imported.last().data.toString().startsWith(QLatin1String("The archive is damaged")),
                 qPrintable(imported.last().data.toString()));
    QCOMPARE(after, before);
}

void TestProjectArchive::truncatedArchiveLeavesNothing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("final");
    // Header "Trip" (20 bytes), entry "a.txt" with 10 bytes (27), the segment list (23 + its content).
    const int header = 20;
    // The entry of the segment list starts at 20 + 27 = 47, and 47 + 23 + 50 = 120 is the length
    // of the whole archive.
    const int first = header + 4 + 5 + 8 + 10;
    const int list = first + 4 + 11 + 8 + kSegmentList.size();
    // A cut inside the magic gives 7, one before the end of the project name 9, and a later one 3.
    // At 20 and 47 the cut falls between entries, so nothing is torn and the missing segment list
    // is the sole sign of damage. The full 120 bytes import.
    const QList<QPair<int, int>> cuts = {
        {0, 7}, {4, 7}, {8, 9}, {10, 9}, {12, 9}, {14, 9}, {16, 9}, {18, 9},
        {header, 3}, {header + 2, 3}, {header + 4, 3}, {header + 6, 3}, {header + 9, 3}, {header + 13, 3},
        {header + 17, 3}, {header + 22, 3}, {first, 3}, {first + 2, 3}, {first + 4, 3}, {first + 15, 3},
        {first + 19, 3}, {first + 23, 3}, {first + 30, 3}, {list - 1, 3}, {list, 100}};
    for (const auto &cut : cuts)
        QTest::addRow("cut at %d", cut.first) << cut.first << cut.second;
}

void TestProjectArchive::truncatedArchiveLeavesNothing()
{
    QFETCH(int, length);
    QFETCH(int, final);
    const QByteArray whole = header("Trip") + entry("a.txt", "0123456789") + entry("project.xml", kSegmentList);
    const QString path = m_root->filePath(QStringLiteral("cut.klipzarproject"));
    QVERIFY(writeFileContent(path, whole.left(length)));
    // Taken of the projects directory alone, since the cut archive itself lies above it in the
    // root.
    const QStringList before = treeListing(projects());
    const QList<Received> imported = importArchive(path, projects());
    QCOMPARE(imported.last().code, final);
    if (final == 3)
        QVERIFY2(imported.last().data.toString().startsWith(QLatin1String("The archive is damaged")),
                 qPrintable(imported.last().data.toString()));
    if (final != 100)
        QCOMPARE(treeListing(projects()), before);
    else
        QCOMPARE(fileContent(projects() + QStringLiteral("/Trip/a.txt")), QByteArray("0123456789"));
}

void TestProjectArchive::importRefusedWithoutMoreFreeSpaceThanTheArchive()
{
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const qint64 available = QStorageInfo(disk.path()).bytesAvailable();
    // Keeps the padding below from getting a negative size: the header and the frame of the entry
    // need 20 + 15 bytes.
    QVERIFY(available > 100);
    const QString archive = m_root->filePath(QStringLiteral("exact.klipzarproject"));
    const QByteArray start = header("Trip");
    // 15 is the frame of the entry: 4 for the name length, 3 for "pad" and 8 for the size. The
    // archive thus has exactly as many bytes as the disk has free.
    QVERIFY(writeFileContent(archive, start + entry("pad", QByteArray(int(available) - start.size() - 15, 'p'))));
    QCOMPARE(QFileInfo(archive).size(), available);
    const QList<Received> imported = importArchive(archive, disk.path());
    // Equal is not enough, as the importer wants more free space than the archive has bytes, and
    // the shortfall it reports is then 0. That the archive has no segment list plays no part,
    // since the refusal comes before the start message.
    QCOMPARE(codes(imported), QList<int>{5});
    QCOMPARE(imported.last().data.toLongLong(), 0);
    QCOMPARE(visibleEntries(disk.path()), QStringList());
}

void TestProjectArchive::cancelledImportRemovesTheProjectAfterAtLeastOneSecond()
{
    const QString archive = m_root->filePath(QStringLiteral("cancel.klipzarproject"));
    // 5 MiB are five chunks, so four are still to come when the first progress message triggers
    // the cancel.
    QVERIFY(writeFileContent(archive, header("Trip") + entry("big.bin", QByteArray(5 * 1048576, 'b'))
                                          + entry("project.xml", kSegmentList)));
    const QStringList before = treeListing(projects());
    QElapsedTimer clock;
    clock.start();
    const QList<Received> imported = importArchive(archive, projects(), [](QThread *worker, int code) {
        if (code == 2)
            static_cast<ArchiveImporter *>(worker)->cancel();
    });
    // The clock covers the whole run. One chunk is copied in far less than a second, so the
    // importer itself has to make up the time before it ends.
    QVERIFY(clock.elapsed() >= 1000);
    // A second code 2 would mean that another chunk was copied after the cancel.
    QCOMPARE(codes(imported), (QList<int>{1, 2, 11}));
    QCOMPARE(treeListing(projects()), before);
}

void TestProjectArchive::importOntoADiskThatFillsUpLeavesNothing()
{
    SmallTmpfs disk(256);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString archive = m_root->filePath(QStringLiteral("full.klipzarproject"));
    QVERIFY(writeFileContent(archive, header("Trip") + entry("a.bin", randomBytes(120000))
                                          + entry("project.xml", kSegmentList)));
    const QList<Received> imported = importArchive(archive, disk.path(), [&disk](QThread *, int code) {
        // The space check has passed by now, so the failure comes while unpacking, and the project
        // directory begun on the disk has to be removed again.
        if (code == 1)
            SmallTmpfs::fillUp(disk.path());
    });
    QCOMPARE(codes(imported).first(), 1);
    // The import reports a full disk with code 3, the export with code 6. As code 3 also stands
    // for damage, the text must not be empty.
    QCOMPARE(imported.last().code, 3);
    QVERIFY(!imported.last().data.toString().isEmpty());
    QCOMPARE(visibleEntries(disk.path()), QStringList{QStringLiteral("filler")});
}

void TestProjectArchive::longNamesExportAndImportTwice()
{
    // A valid name of 253 bytes: its archive name and its second import must both be shortened to fit.
    const QString name = QString(126, QChar(0xe9)) + QLatin1Char('x');
    // 126 characters of two bytes and one of a single byte. Names are measured in UTF-8 bytes
    // because Linux file systems commonly limit them to 255 of those, not to a number of
    // characters.
    QCOMPARE(name.toUtf8().size(), 253);
    makeProject(name, {{QStringLiteral("a.bin"), "content"}}, QByteArray());
    const QString output = m_root->filePath(QStringLiteral("archives"));
    QVERIFY(QDir().mkpath(output));
    // With the 15 bytes of the suffix the full name would need 268 bytes. Expected are 116 * 2 +
    // 15 = 247 and, with the number, 114 * 2 + 4 + 15 = 247 again. The cut falls between
    // characters, not inside one.
    const QString first = output + QLatin1Char('/') + QString(116, QChar(0xe9)) + QStringLiteral(".klipzarproject");
    const QString second =
        output + QLatin1Char('/') + QString(114, QChar(0xe9)) + QStringLiteral(" (1).klipzarproject");
    for (const QString &expected : {first, second}) {
        const QList<Received> exported = exportProject(name, output);
        QCOMPARE(exported.last().code, 100);
        QCOMPARE(exported.last().data.toString(), expected);
        // The header carries the full project name, so shortening the archive's file name loses
        // nothing.
        QCOMPARE(readArchive(expected).projectName, name);
    }

    const QString folder = projects() + QStringLiteral("/Imported");
    QVERIFY(QDir().mkpath(folder));
    // Both rounds import the same archive; the second one finds the name taken.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(importArchive(first, folder).last().code, 100);
    // " (1)" behind the full name would make 257 bytes. 126 two-byte characters with the number
    // are still 256, so 125 remain, 254 bytes in all.
    QStringList expected{name, QString(125, QChar(0xe9)) + QStringLiteral(" (1)")};
    expected.sort();
    QCOMPARE(visibleEntries(folder), expected);
    QCOMPARE(fileContent(folder + QLatin1Char('/') + name + QStringLiteral("/a.bin")), QByteArray("content"));
}

void TestProjectArchive::importedPathsOutsideTheProjectAreCleared()
{
    // These two files exist, so their paths are cleared for where they lead and not because
    // nothing is there.
    QVERIFY(writeFileContent(outside(QStringLiteral("secret.mp4")), "private"));
    QVERIFY(writeFileContent(outside(QStringLiteral("key.pem")), "private key"));
    // The directory the import is going to create, as "Trip" is still free, so absolute paths into
    // it can be written down beforehand.
    const QString target = projects() + QStringLiteral("/Trip");
    // Stored paths that come down to a file directly in the project shrink to its bare name. The
    // others are cleared, even sub/x.jpg below the project, as entries with a directory part are
    // not unpacked.
    const struct
    {
        const char *type;
        const char *key;
        QString stored;
        QString imported;
    } segments[] = {
        {"IMAGE", "File", QStringLiteral("picture.jpg"), QStringLiteral("picture.jpg")},
        {"IMAGE", "File", target + QStringLiteral("/picture.jpg"), QStringLiteral("picture.jpg")},
        {"MOVIE", "File", target + QStringLiteral("/./picture.jpg"), QStringLiteral("picture.jpg")},
        {"MOVIE", "File", outside(QStringLiteral("secret.mp4")), QString()},
        // Music named by "URL" alone: the exporter packs that file as well.
        {"MUSIC", "URL", outside(QStringLiteral("key.pem")), QString()},
        {"IMAGE", "File", QStringLiteral("/etc/hostname"), QString()},
        {"IMAGE", "File", target + QStringLiteral("/../Other/x.jpg"), QString()},
        {"IMAGE", "File", target + QStringLiteral("/sub/x.jpg"), QString()},
        {"MOVIE", "File", QStringLiteral("sub/../../x.jpg"), QString()},
        {"IMAGE", "File", QStringLiteral("C:\\Users\\me\\x.jpg"), QString()},
        {"MUSIC", "File", QStringLiteral("ipod-library://item.mp3?id=7"), QString()},
    };
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n";
    for (const auto &segment : segments) {
        // With three arguments arg() fills the places in a single pass, so a percent sign in a
        // stored path is not taken for a place.
        list += QStringLiteral("<Segment Type=\"%1\" %2=\"%3\"/>\n")
                    .arg(QLatin1String(segment.type), QLatin1String(segment.key), segment.stored.toHtmlEscaped())
                    .toUtf8();
    }
    list += "</Project>\n";
    const QString archive = m_root->filePath(QStringLiteral("paths.klipzarproject"));
    QVERIFY(writeFileContent(archive, header("Trip") + entry("picture.jpg", "jpeg") + entry("project.xml", list)));
    QCOMPARE(importArchive(archive, projects()).last().code, 100);

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    // Clearing a path leaves its segment in the list, so the counts must agree before the two
    // lists are compared by index.
    QCOMPARE(int(maps.size()), int(std::size(segments)));
    for (std::size_t i = 0; i < std::size(segments); ++i)
        QCOMPARE(maps.at(i)->text(QLatin1String(segments[i].key)), segments[i].imported);
    // And none of the files elsewhere travels with the next export.
    const QList<Received> exported = exportProject(QStringLiteral("Trip"), m_root->path());
    QCOMPARE(exported.last().code, 100);
    // The picture is packed once, although three segments name it.
    QCOMPARE(readArchive(exported.last().data.toString()).names(),
             (QStringList{QStringLiteral("picture.jpg"), QStringLiteral("project.xml")}));
}

void TestProjectArchive::archiveOfAnEarlierVersionIsConvertedOnImport_data()
{
    QTest::addColumn<int>("version");
    // The rows differ in the version number of the header alone; a property list is expected to be
    // converted even under version 3.
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
}

void TestProjectArchive::archiveOfAnEarlierVersionIsConvertedOnImport()
{
    QFETCH(int, version);
    const QByteArray plist = fileContent(m_legacyFixtures.filePath(QStringLiteral("archived.bplist")));
    const QByteArray settings = fileContent(m_legacyFixtures.filePath(QStringLiteral("settings.bplist")));
    // Guards against fixtures that were not made, with which the rows would prove nothing.
    QVERIFY(!plist.isEmpty() && !settings.isEmpty());
    const QString archive = m_root->filePath(QStringLiteral("old.klipzarproject"));
    QVERIFY(writeFileContent(archive, header("Old", version) + entry("properties.plist", settings)
                                          + entry("picture.jpg", "jpeg") + entry("project.plist", plist)));
    QCOMPARE(codes(importArchive(archive, projects())).last(), 100);

    // Converted and migrated at once, its outside path cleared; the property lists stay as they came.
    const QString directory = projects() + QStringLiteral("/Old");
    QCOMPARE(visibleEntries(directory), (QStringList{QStringLiteral("picture.jpg"), QStringLiteral("project.plist"),
                                                     QStringLiteral("project.xml"),
                                                     QStringLiteral("properties.plist")}));
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Old"), QString()), 0);
    QCOMPARE(int(maps.size()), 2);
    QCOMPARE(maps.at(0)->text(QStringLiteral("File")), QStringLiteral("picture.jpg"));
    // The sensitivity is found under the present key and the older key is gone, which shows that
    // the settings were migrated and not merely copied into the new format.
    QCOMPARE(maps.at(0)->text(QStringLiteral("KeySensitivity")), QStringLiteral("35"));
    QVERIFY(!maps.at(0)->contains(QStringLiteral("FxGreenScreenSensitivity")));
    QCOMPARE(maps.at(1)->text(QStringLiteral("Type")), QStringLiteral("MOVIE"));
    // The path is cleared but the movie's segment stays, so the project keeps its two segments.
    QCOMPARE(maps.at(1)->text(QStringLiteral("File")), QString());
}

KLZ_TEST_GUILESS_MAIN(TestProjectArchive)
#include "tst_projectarchive.moc"
