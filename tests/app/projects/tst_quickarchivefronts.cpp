// The archive export and import as the interface starts them: library videos fetched again before they travel,
// fetch failures reported, what the fronts refuse, and cancelling.
#include "app/projects/quickarchiveexporter.h"
#include "app/projects/quickarchiveimporter.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/photolibraryfixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The messages of one job, in order, until its finished signal.
struct Messages
{
    // The two lists grow together, one entry in each per message, so codes[i] and data[i] belong
    // to the same message. The tests rely on this when they check codes.last() and then take the
    // archive path from data.last().
    QList<int> codes;
    QList<QVariant> data;
};

// Runs one job from start to finish: it connects the listeners, calls start, then spins the event
// loop until finished arrives. A finished emitted inside start itself would not end the wait,
// because QSignalSpy::wait counts emissions from the moment it is entered. The job therefore has
// to report its end after start has returned.
template <typename Front>
Messages collect(Front &front, const std::function<void()> &start, const std::function<void(int)> &onMessage = {})
{
    Messages messages;
    // The slot writes to locals of this call, yet the connection stays until the front is
    // destroyed. Give collect a fresh front for each job, as the tests do.
    QObject::connect(&front, &Front::message, &front, [&](QObject *, int code, const QVariant &data) {
        messages.codes << code;
        messages.data << data;
        if (onMessage)
            onMessage(code);
    });
    // Both listeners stand before start is called, so a message sent straight from start is
    // recorded as well.
    QSignalSpy finished(&front, &Front::finished);
    start();
    // A timeout of one minute prints a warning and returns what was gathered so far. The failure
    // itself then shows in the caller's checks on the codes.
    if (!finished.wait(60000))
        qWarning() << "the job did not finish";
    // Events still posted when finished came are handled here, while the lists that the slot
    // writes to are alive.
    QCoreApplication::processEvents();
    return messages;
}

// Builds a project with a single movie segment, where %1 is the path the project has on record and
// %2 the video's id in the photo library. The texts go into the attributes unescaped, so pass none
// with quotes, ampersands or angle brackets. Both are replaced in one arg call, so a percent sign
// in the file name is not taken for a placeholder.
QByteArray segmentWith(const QString &file, const QString &localId)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n    <Segment Type=\"MOVIE\" "
                          "UId=\"{00000000-0000-0000-0000-000000000001}\" TrackId=\"0\" RangeStart=\"0\" "
                          "RangeDuration=\"1\" File=\"%1\" PHLocalId=\"%2\"/>\n</Project>\n")
        .arg(file, localId)
        .toUtf8();
}
} // namespace

// Each test works in a temporary working directory of its own, made in init and deleted in
// cleanup, while the photo library is made once and shared by them all. Tests can therefore reuse
// the name Trip without meeting each other's projects or archives.
class TestQuickArchiveFronts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void libraryVideoWhoseFileIsGoneIsFetchedAndTravels();
    void failedFetchIsReportedAndTheExportStillCompletes();
    void projectWithoutLibraryVideosIsNotRewritten();
    void exportOfAProjectOutsideTheTreeIsRefused_data();
    void exportOfAProjectOutsideTheTreeIsRefused();
    void importIntoADirectoryOutsideTheTreeIsRefused();
    void cancelledImportLeavesNothing();

private:
    // Asked afresh on each call, because the projects directory follows the working directory,
    // which changes with every test.
    QString projects() const { return ProjectManager::projectsDirectory(); }
    void makeProject(const QString &name, const QByteArray &segments);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestQuickArchiveFronts::initTestCase()
{
    // Made once for the whole run. It holds Videos/clip.mp4, the id that the fetching test
    // resolves, and no Videos/none.mp4, which the failing fetch depends on.
    QVERIFY(KlzTest::makeFixtureLibrary());
}

void TestQuickArchiveFronts::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    ProjectManager::setWorkingDirectory(m_root->path());
}

void TestQuickArchiveFronts::cleanup()
{
    // The manager lets go of the directory before it is deleted, so it does not keep a path that
    // is gone.
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

// Writes the smallest project these tests need, a directory with project.xml and properties.xml,
// creating the projects directory on the way. A failing QVERIFY in here leaves this helper and
// marks the test as failed, but the calling test goes on to its next line.
void TestQuickArchiveFronts::makeProject(const QString &name, const QByteArray &segments)
{
    const QString directory = projects() + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(directory));
    QVERIFY(writeFileContent(directory + QStringLiteral("/project.xml"), segments));
    QVERIFY(writeFileContent(directory + QStringLiteral("/properties.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\"/>\n"));
}

void TestQuickArchiveFronts::libraryVideoWhoseFileIsGoneIsFetchedAndTravels()
{
    // The recorded path does not exist, while the library id does, so the export can find the
    // video through the library alone.
    makeProject(QStringLiteral("Trip"), segmentWith(QStringLiteral("/gone/clip.mp4"), QStringLiteral("Videos/clip.mp4")));
    QuickArchiveExporter exporter;
    const Messages messages =
        collect(exporter, [&] { exporter.exportProject(QStringLiteral("Trip"), QString()); });
    QCOMPARE(exporter.getProject(), QStringLiteral("Trip"));
    QCOMPARE(messages.codes.first(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_START));
    QCOMPARE(messages.codes.last(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    // The complete message carries the path of the finished archive. It lies in the working
    // directory beside Projects, and is named after the project.
    const QString archive = messages.data.last().toString();
    QCOMPARE(archive, m_root->filePath(QStringLiteral("Trip.klipzarproject")));

    // The project on disk names the fetched file now, with the sequence number it was fetched under.
    SegmentPropertyMapList stored;
    QCOMPARE(ProjectManager::loadSegmentProperties(stored, QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(stored.size(), size_t(1));
    const QString fetched = stored.front()->text(QStringLiteral("File"));
    QVERIFY(QFileInfo(fetched).isFile());
    QCOMPARE(stored.front()->text(QStringLiteral("SEG_ID")), QStringLiteral("1"));

    // Unpacked again, the video came along under its archive name.
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("Projects/Back"))));
    QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("Projects/Back/.folder")), QByteArray()));
    QuickArchiveImporter importer;
    const Messages imported = collect(importer, [&] {
        importer.importProject(archive, projects() + QStringLiteral("/Back"));
    });
    QCOMPARE(imported.codes.last(), int(QuickArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    // The 1 in sharingMovie-1.mp4 is the SEG_ID checked above. The bytes are compared with the
    // fetched file, so an empty or shortened entry in the archive would fail here.
    QCOMPARE(fileContent(projects() + QStringLiteral("/Back/Trip/sharingMovie-1.mp4")), fileContent(fetched));
    SegmentPropertyMapList unpacked;
    QCOMPARE(ProjectManager::loadSegmentProperties(unpacked, QStringLiteral("Trip"), QStringLiteral("Back")), 0);
    // The unpacked project names the video by a bare file name, which means a file in its own
    // directory, so it no longer depends on where the fetched file lay.
    QCOMPARE(unpacked.front()->text(QStringLiteral("File")), QStringLiteral("sharingMovie-1.mp4"));
}

void TestQuickArchiveFronts::failedFetchIsReportedAndTheExportStillCompletes()
{
    makeProject(QStringLiteral("Trip"), segmentWith(QStringLiteral("/gone/clip.mp4"), QStringLiteral("Videos/none.mp4")));
    QuickArchiveExporter exporter;
    // The fetch failure travels by showTextMessage, a signal that collect does not listen to, so
    // it gets its own spy before the export starts.
    QSignalSpy texts(&exporter, &QuickArchiveExporter::showTextMessage);
    const Messages messages = collect(exporter, [&] { exporter.exportProject(QStringLiteral("Trip"), QString()); });
    QCOMPARE(messages.codes.last(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.first().at(0).toString(), QStringLiteral("Open file failed"));
    SegmentPropertyMapList stored;
    QCOMPARE(ProjectManager::loadSegmentProperties(stored, QStringLiteral("Trip"), QString()), 0);
    // With nothing fetched, the segment keeps the path it had, even though that file is missing.
    QCOMPARE(stored.front()->text(QStringLiteral("File")), QStringLiteral("/gone/clip.mp4"));
}

void TestQuickArchiveFronts::projectWithoutLibraryVideosIsNotRewritten()
{
    // A bare name is a file of the project itself: never fetched, even when it is missing.
    const QByteArray segments = segmentWith(QStringLiteral("clip.mp4"), QStringLiteral("Videos/clip.mp4"));
    // The id names a video that is in the library, so a fetch tried by mistake would succeed and
    // change File. The byte comparison at the end would show that, and would also show a rewrite
    // that changed nothing but the layout.
    makeProject(QStringLiteral("Trip"), segments);
    QuickArchiveExporter exporter;
    const Messages messages = collect(exporter, [&] { exporter.exportProject(QStringLiteral("Trip"), QString()); });
    QCOMPARE(messages.codes.last(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    QCOMPARE(fileContent(projects() + QStringLiteral("/Trip/project.xml")), segments);
}

// Two rows reach the same real project by different routes: project ../Elsewhere with no folder,
// and project Elsewhere in folder "..", both of which lead from Projects to its sibling. Linked is
// a symbolic link inside Projects to that same place, and Nowhere does not exist at all.
void TestQuickArchiveFronts::exportOfAProjectOutsideTheTreeIsRefused_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("folder");
    QTest::newRow("up") << ".." << "";
    QTest::newRow("path") << "../Elsewhere" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("folder up") << "Elsewhere" << "..";
    QTest::newRow("missing") << "Nowhere" << "";
    QTest::newRow("link") << "Linked" << "";
}

void TestQuickArchiveFronts::exportOfAProjectOutsideTheTreeIsRefused()
{
    QFETCH(QString, project);
    QFETCH(QString, folder);
    makeProject(QStringLiteral("Trip"), "<Project/>");
    const QString elsewhere = m_root->filePath(QStringLiteral("Elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // Elsewhere holds a project.xml, so the rows that lead there cannot be refused merely because
    // no project was found.
    QVERIFY(writeFileContent(elsewhere + QStringLiteral("/project.xml"), "<Project/>"));
    QVERIFY(QFile::link(elsewhere, projects() + QStringLiteral("/Linked")));
    // Listed after all the preparations, so any difference at the end comes from the export.
    const QStringList before = treeListing(m_root->path());
    QuickArchiveExporter exporter;
    const Messages messages = collect(exporter, [&] { exporter.exportProject(project, folder); });
    // The whole list is compared, so the error must be the one message: no start before it and
    // nothing after it.
    QCOMPARE(messages.codes, QList<int>{int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL)});
    QVERIFY(!messages.data.first().toString().isEmpty());
    QCOMPARE(treeListing(m_root->path()), before);
}

void TestQuickArchiveFronts::importIntoADirectoryOutsideTheTreeIsRefused()
{
    makeProject(QStringLiteral("Trip"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n");
    QuickArchiveExporter exporter;
    // A complete archive is made first, so a refusal below is about the target directory and not
    // about the file.
    const Messages exported = collect(exporter, [&] { exporter.exportProject(QStringLiteral("Trip"), QString()); });
    QCOMPARE(exported.codes.last(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    // Taken after the export, because the archive itself lies under the root that is listed.
    const QStringList before = treeListing(m_root->path());
    for (const QString &directory : {m_root->path(), QDir::tempPath(), projects() + QStringLiteral("/Trip/..")}) {
        QuickArchiveImporter importer;
        const Messages messages =
            collect(importer, [&] { importer.importProject(exported.data.last().toString(), directory); });
        // The directory that is accepted stands last in the list. Its import adds a project under
        // the root, and the listing comparison of a refused directory after it would then fail.
        if (directory.endsWith(QLatin1String(".."))) {
            // The projects directory itself, however it is spelled, is where imports go.
            QCOMPARE(messages.codes.last(), int(QuickArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_COMPLETE));
            continue;
        }
        QCOMPARE(messages.codes, QList<int>{int(QuickArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_ERROR_GENERAL)});
        QCOMPARE(treeListing(m_root->path()), before);
    }
    // Trip is still there, so the import gives its copy the next free name, Trip (1), and does not
    // write into the existing project.
    QVERIFY(QFileInfo::exists(projects() + QStringLiteral("/Trip (1)/project.xml")));
}

void TestQuickArchiveFronts::cancelledImportLeavesNothing()
{
    makeProject(QStringLiteral("Big"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n");
    // 64 * 1048576 is 67,108,864 bytes, which gives the import a large file to unpack after its
    // start message.
    QVERIFY(writeFileContent(projects() + QStringLiteral("/Big/clip.mp4"), QByteArray(64 * 1048576, 'v')));
    QuickArchiveExporter exporter;
    const Messages exported = collect(exporter, [&] { exporter.exportProject(QStringLiteral("Big"), QString()); });
    QCOMPARE(exported.codes.last(), int(QuickArchiveExporter::EXPORT_ARCHIVE_MSG_TYPE_COMPLETE));
    // Lists Projects with Big in it, so the final comparison shows both that nothing was added and
    // that the existing project of the same name was left alone.
    const QStringList before = treeListing(projects());
    QuickArchiveImporter importer;
    const Messages messages = collect(
        importer, [&] { importer.importProject(exported.data.last().toString(), projects()); },
        [&importer](int code) {
            // The cancel comes from inside the handler of the start message, so it reaches the
            // importer as early as a listener can send it.
            if (code == QuickArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_START)
                importer.cancel();
        });
    QCOMPARE(messages.codes.last(), int(QuickArchiveImporter::IMPORT_ARCHIVE_MSG_TYPE_CANCEL_BY_USER));
    QCOMPARE(treeListing(projects()), before);
}

static int runTests(int argc, char *argv[])
{
    // Comes before the application object and the tests, so that the fixture library is made in
    // the isolated directories and not in the user's own.
    KlzTest::isolateUserDirectories();
    QCoreApplication application(argc, argv);
    TestQuickArchiveFronts test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // The tests run in a function of their own so that the application and the test object are
    // destroyed on its return, before the process is ended with the result.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_quickarchivefronts.moc"
