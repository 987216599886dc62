/*
 * Opens small projects in a temporary working directory and checks the message codes, the result
 * codes and the files left behind. A typical test writes the project's XML, lets
 * ProjectLoader::loadProjectProperties fill a ProjectManager, then starts a loader on that
 * manager. The loader's messages are recorded in m_received in the test's thread, and message 5 is
 * answered there by building segments and reporting the layout as complete. waitForEnd() then runs
 * events until the loader object is gone, after which the recorded codes are compared. The
 * converters, the working directory and the load limit are static settings of the classes under
 * test, so each change has to be undone for the next test.
 */
#include "tests/project/support/fakesegmentlistener.h"
#include "tests/project/storage/fixedsegment.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"
#include "project/segments/segmentfactory.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


namespace {

// One message as the test's thread received it. The time is taken on arrival there, so it includes
// any delay before events were processed.
struct Received
{
    int code;
    // Its content depends on the code: message 6 carries the background colour as a number, the
    // progress message a QPoint and message 14 an error text.
    QVariant data;
    // Milliseconds since prepare() started m_clock, which is slightly before the loader itself
    // starts. The example project's test does not look at times and stores 0.
    qint64 atMs;
};

// Stands in for the converter of the earlier file format: writes an XML file with the keys that older projects
// used, or fails with a text.
int fakeConverter(const char *legacyPath, const char *xmlPath, char *error, int errorSize)
{
    // Exactly the content "convertible" is accepted. A file that can't be opened takes the same
    // path as one with other content, such as "garbage", and then nothing is written to xmlPath.
    QFile legacy(QString::fromUtf8(legacyPath));
    if (!legacy.open(QIODevice::ReadOnly) || legacy.readAll() != "convertible") {
        // qstrncpy ends the text with a zero within errorSize bytes, so a long text would be cut
        // rather than run over the caller's buffer.
        qstrncpy(error, "not a property list", size_t(errorSize));
        return 1;
    }
    // The name of the target file selects the output, which lets this one function serve as both
    // converters. The version 7 written here is the one that opens unmodified in other tests, so a
    // modified state after conversion does not come from an old version number.
    const QByteArray xml = QString::fromUtf8(xmlPath).endsWith(QLatin1String("properties.xml"))
                               ? QByteArray("<?xml version=\"1.0\"?><Properties version=\"7\"/>")
                               : QByteArray("<?xml version=\"1.0\"?><Project>"
                                            "<Segment Type=\"MOVIE\" FxGreenScreenSensitivity=\"35\" "
                                            "FxGreenScreenSmooth=\"12\"/>"
                                            "<Segment Type=\"TEXT\" FontName=\"Nowhere-Bold\"/></Project>");
    // 0 means success, any other result a failure.
    return writeFileContent(QString::fromUtf8(xmlPath), xml) ? 0 : 1;
}

} // namespace

// Opening a project on the loader's thread: the message sequences, the legacy hand-over and migration, the
// properties check, cancelling and a manager that goes away first.
class TestProjectLoader : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around each test function, and for data-driven tests
    // around each row, so no row sees the files of another.
    void init();
    void cleanup();

    void emptyProjectFinishesAtOnce();
    void lastSegmentToFinishEndsTheOpeningAtOnce_data();
    void lastSegmentToFinishEndsTheOpeningAtOnce();
    void slowSegmentsReportTheirCountsOnceASecond();
    void projectWithAMissingFileStillOpens();
    void exampleProjectOpensWithEverySegmentLoaded();
    void missingOrUnreadableProjectEndsWith15_data();
    void missingOrUnreadableProjectEndsWith15();
    void legacyProjectWithoutConverterEndsWith14();
    void convertedProjectIsMigratedAndModified();
    void oldProjectOpensModified();
    void propertiesAreCheckedBeforeTheLoaderStarts();
    void migrationRenamesTheOldKeys_data();
    void migrationRenamesTheOldKeys();
    void legacyFontNamesFindTheInstalledFamily();
    void segmentsThatNeverLoadEndTheOpeningAtTheLimit();
    void cancellingEndsTheRunAtOnce();
    void destroyingTheManagerStopsItsLoader();

private:
    // A loader on the project, not started yet; the editor's side answers message 5 by building segments with make
    // and completing the layout (unless completeLayout is false).
    ProjectLoader *prepare(ProjectManager *manager, std::function<Segment *(std::unique_ptr<SegmentPropertyMap>)> make,
                           bool completeLayout = true, const QString &name = QStringLiteral("Trip"));
    // The same, started.
    ProjectLoader *start(ProjectManager *manager, std::function<Segment *(std::unique_ptr<SegmentPropertyMap>)> make,
                         bool completeLayout = true, const QString &name = QStringLiteral("Trip"));
    // True if the loader object was destroyed within timeoutMs. It takes a QPointer because the
    // loader is deleted while this runs, and a plain pointer could not tell.
    bool waitForEnd(QPointer<ProjectLoader> loader, int timeoutMs);
    QList<int> codes() const;
    void writeProject(const QByteArray &segments, const QByteArray &properties = "<Properties version=\"7\"/>");
    QString directory() const { return ProjectManager::projectDirectory(QStringLiteral("Trip"), QString()); }

    // Holds the working directory of the running test; resetting it deletes the directory with its
    // content.
    std::unique_ptr<QTemporaryDir> m_root;
    // Filled by the handlers in the test's thread, so it grows only while events are processed and
    // needs no lock.
    QList<Received> m_received;
    QElapsedTimer m_clock;
};

void TestProjectLoader::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // Has to come before directory() is used, because project paths are worked out from the
    // working directory.
    ProjectManager::setWorkingDirectory(m_root->path());
    QVERIFY(QDir().mkpath(directory()));
    m_received.clear();
    // Start without converters, so that a legacy file can't be converted unless the test installs
    // fakeConverter itself.
    ProjectLoader::setLegacyConverters(nullptr, nullptr);
}

void TestProjectLoader::cleanup()
{
    // A failing QVERIFY or QCOMPARE returns from the test function at that point, so static
    // settings are put back here and not at the end of each test.
    ProjectLoader::setLegacyConverters(nullptr, nullptr);
    // The path is given up before the directory behind it is deleted.
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

// Callers pass just the root element; the XML declaration is put in front here. Both files are
// written, so a test that needs one of them absent writes its files directly.
void TestProjectLoader::writeProject(const QByteArray &segments, const QByteArray &properties)
{
    QVERIFY(writeFileContent(directory() + QStringLiteral("/project.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + segments));
    QVERIFY(writeFileContent(directory() + QStringLiteral("/properties.xml"),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + properties));
}

ProjectLoader *TestProjectLoader::start(ProjectManager *manager,
                                        std::function<Segment *(std::unique_ptr<SegmentPropertyMap>)> make,
                                        bool completeLayout, const QString &name)
{
    ProjectLoader *loader = prepare(manager, std::move(make), completeLayout, name);
    loader->start();
    return loader;
}

ProjectLoader *TestProjectLoader::prepare(ProjectManager *manager,
                                          std::function<Segment *(std::unique_ptr<SegmentPropertyMap>)> make,
                                          bool completeLayout, const QString &name)
{
    // The loader is tied to the manager but is not held by a smart pointer here: after a run it
    // deletes itself, and one that is never started has to be deleted by its creator.
    auto *loader = new ProjectLoader(name, QString(), manager);
    m_clock.start();
    // With this object as the context, a signal emitted on the loader's thread is queued and the
    // handler runs in the test's thread. Segments are therefore built and added to the manager
    // there, and not until the test processes events.
    connect(loader, &ProjectLoader::onMessage, this,
            [this, manager, make, completeLayout](ProjectLoader *from, int code, const QVariant &data) {
                // Recorded before the code is looked at, so message 5 carries the time before its
                // segments are built.
                m_received.append({code, data, m_clock.elapsed()});
                if (code != ProjectLoader::MessageSegmentsReady)
                    return;
                for (auto &map : from->takeSegmentPropertyMaps()) {
                    // A make function may return null to build nothing; the tests with an empty or
                    // unreadable project use that.
                    if (Segment *segment = make(std::move(map)))
                        manager->appendSegment(segment, nullptr);
                }
                // Reported after the loop, when the segments are already in the manager, since
                // this releases the loader to wait for them. Reported earlier, it could find too
                // few segments and finish too soon. Without it the loader stays in its wait for
                // the layout.
                if (completeLayout)
                    from->setLayoutEditAreaCompleted();
            });
    return loader;
}

bool TestProjectLoader::waitForEnd(QPointer<ProjectLoader> loader, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    // The QPointer turns null when the loader is destroyed; the time limit keeps a loader that
    // hangs from blocking the whole test run.
    while (!loader.isNull() && waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() called in a loop like this does not carry out deferred deletions.
        // Without this line the loader's deleteLater() would stay queued and the wait would run
        // into its limit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Delivers what was still queued when the loop ended, so that the recorded codes are complete
    // before they are compared.
    QCoreApplication::processEvents();
    return loader.isNull();
}

QList<int> TestProjectLoader::codes() const
{
    QList<int> list;
    for (const Received &received : m_received)
        list << received.code;
    return list;
}

void TestProjectLoader::emptyProjectFinishesAtOnce()
{
    // The colour is set so that the data of message 6 can be told from a default.
    writeProject("<Project/>", "<Properties version=\"7\" backgroundColor=\"#ff102030\"/>");
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    // The loader's thread reports its start: the spies listen before it runs.
    QPointer<ProjectLoader> loader = prepare(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return nullptr; });
    QSignalSpy started(loader.data(), &ProjectLoader::onStart);
    QSignalSpy ended(loader.data(), &ProjectLoader::onEnd);
    loader->start();
    QVERIFY(waitForEnd(loader, 10000));
    // This is the sequence of a normal opening: 6 brings the background colour, 5 asks for the
    // segments and 100 reports the end. Waiting for slow segments would add progress messages
    // between 5 and 100.
    QCOMPARE(codes(), (QList<int>{1, 6, 5, 100}));
    // As a signed int, 0xff102030 is -15720400. Casting both sides to the unsigned QRgb compares
    // the same 32 bits.
    QCOMPARE(QRgb(m_received.at(1).data.toInt()), QRgb(0xff102030));
    // Before the first once-a-second check: nothing is waited for.
    QVERIFY2(m_received.last().atMs < 900, qPrintable(QString::number(m_received.last().atMs)));
    QCOMPARE(started.count(), 1);
    QCOMPARE(ended.count(), 1);
    // Filling the manager while opening must not count as an edit, or a current project would look
    // unsaved as soon as it is opened.
    QVERIFY(!manager.isModified());
}

// Three ways for a segment to stop being waited for: it loads, it fails or it leaves the project.
// Each has to wake the loader by itself.
void TestProjectLoader::lastSegmentToFinishEndsTheOpeningAtOnce_data()
{
    QTest::addColumn<QString>("finish");
    QTest::newRow("loaded") << "loaded";
    QTest::newRow("failed") << "failed";
    QTest::newRow("removed while loading") << "removed";
}

void TestProjectLoader::lastSegmentToFinishEndsTheOpeningAtOnce()
{
    QFETCH(QString, finish);
    writeProject("<Project><Segment Type=\"IMAGE\" TrackId=\"0\"/><Segment Type=\"IMAGE\" TrackId=\"1\"/></Project>");
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    // Plain pointers for driving the segments; the manager has them until one is removed.
    QList<FixedSegment *> made;
    QPointer<ProjectLoader> loader = start(&manager, [&made](std::unique_ptr<SegmentPropertyMap> map) {
        auto *segment = new FixedSegment(Segment::intProperty(map.get(), QStringLiteral("TrackId"), 0), 0, 1);
        made << segment;
        return segment;
    });
    QTRY_VERIFY_WITH_TIMEOUT(codes().contains(ProjectLoader::MessageSegmentsReady), 5000);
    // The layout was completed as message 5 was handled: the first once-a-second check comes a second later.
    const qint64 layoutCompleted = m_received.last().atMs;
    // Each segment finishes and says so, the last one well before that check.
    std::unique_ptr<FixedSegment> removed;
    qint64 lastFinished = 0;
    for (FixedSegment *segment : made) {
        // Guards the test's own timing. On a machine so slow that half a second has passed, the
        // once-a-second check could end the opening and hide a missing wake-up.
        QVERIFY(m_clock.elapsed() - layoutCompleted < 500);
        if (finish == QLatin1String("removed") && segment == made.last()) {
            // The segment is still neither loaded nor failed and segmentLoadChanged() is not
            // called for it, so the removal alone has to wake the loader.
            manager.removeSegment(segment);
            // Once removed, the segment belongs to the caller, and this pointer deletes it at the
            // end of the test.
            removed.reset(segment);
        } else {
            if (finish == QLatin1String("failed"))
                segment->setError(Segment::MediaMissing);
            else
                segment->loaded = true;
            // Setting the field or the error on a FixedSegment tells nobody. This call passes the
            // change on to the waiting loader.
            manager.segmentLoadChanged(segment);
        }
        lastFinished = m_clock.elapsed();
        QVERIFY(!codes().contains(ProjectLoader::MessageFinished));
    }
    QVERIFY(waitForEnd(loader, 5000));
    QCOMPARE(codes(), (QList<int>{1, 6, 5, 100}));
    // The end must come after the last segment finished, yet within 900 ms of the layout. A loader
    // that merely looked once a second would need about 1000 ms and fail here.
    QVERIFY2(m_received.last().atMs >= lastFinished && m_received.last().atMs - layoutCompleted < 900,
             qPrintable(QString::number(m_received.last().atMs - layoutCompleted)));
}

void TestProjectLoader::slowSegmentsReportTheirCountsOnceASecond()
{
    writeProject("<Project><Segment Type=\"IMAGE\" TrackId=\"0\"/><Segment Type=\"IMAGE\" TrackId=\"1\"/></Project>");
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    QList<FixedSegment *> made;
    QPointer<ProjectLoader> loader = start(&manager, [&made](std::unique_ptr<SegmentPropertyMap> map) {
        auto *segment = new FixedSegment(Segment::intProperty(map.get(), QStringLiteral("TrackId"), 0), 0, 1);
        // The list is still empty for the first segment, so that one is loaded from the start and
        // the second is not.
        segment->loaded = made.isEmpty();
        made << segment;
        return segment;
    });
    // The second segment takes 6.5 seconds to load.
    QTimer::singleShot(6500, this, [&made] { made.last()->loaded = true; });
    QVERIFY(waitForEnd(loader, 20000));

    const QList<int> list = codes();
    QCOMPARE(list.mid(0, 3), (QList<int>{1, 6, 5}));
    QCOMPARE(list.last(), 100);
    const int progress = list.count(ProjectLoader::MessageLoadingProgress);
    // With checks about once a second and reports from the fifth second on, seconds 5 and 6 give
    // two messages, and the check near second 7 finds the segment loaded. A third is allowed
    // because the checks may drift.
    QVERIFY2(progress >= 2 && progress <= 3, qPrintable(QString::number(progress)));
    for (const Received &received : m_received) {
        if (received.code == ProjectLoader::MessageLoadingProgress) {
            // One of the two segments is loaded for the whole wait, so each report carries the
            // same pair.
            QCOMPARE(received.data.toPoint(), QPoint(1, 2));
            QVERIFY(received.atMs >= 4500); // not before the fifth second
        }
    }
    QCOMPARE(manager.segmentCount(), 2);
}

void TestProjectLoader::projectWithAMissingFileStillOpens()
{
    // gone.png is not created anywhere, while the text segment needs no file, so one segment fails
    // and the other loads in the same opening.
    writeProject("<Project><Segment Type=\"IMAGE\" File=\"gone.png\" RangeStart=\"0\" RangeDuration=\"2\"/>"
                 "<Segment Type=\"TEXT\" Text=\"Title\" RangeStart=\"0\" RangeDuration=\"2\" TrackId=\"1\"/></Project>");
    // Declared before the manager so that it is destroyed after it; the segments are built with
    // its address.
    FakeSegmentListener listener;
    listener.directory = directory();
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    QPointer<ProjectLoader> loader = start(&manager, [&listener](std::unique_ptr<SegmentPropertyMap> map) {
        return createSegment(std::move(map), &listener);
    });
    QVERIFY(waitForEnd(loader, 15000));
    // The missing file shows up as the segment's error, not as a message: the codes are those of a
    // normal opening, without 14 or 15.
    QCOMPARE(codes(), (QList<int>{1, 6, 5, 100}));
    QCOMPARE(manager.segmentCount(), 2);
    QCOMPARE(manager.segmentAt(0)->type(), QStringLiteral("IMAGE"));
    // The segment stays in the project with its error, in the order of the file, so opening a
    // project does not drop content whose media is gone.
    QCOMPARE(manager.segmentAt(0)->error(), int(Segment::MediaMissing));
    QCOMPARE(manager.segmentAt(1)->error(), int(Segment::NoLoadError));
}

void TestProjectLoader::exampleProjectOpensWithEverySegmentLoaded()
{
    // The working directory is new and empty, so the examples have to be copied into it before one
    // can be opened.
    ProjectManager::copyExampleProjects();
    const QString name = QStringLiteral("5-4-3-2-1-0");
    const QString folder = QStringLiteral("Examples");
    FakeSegmentListener listener;
    listener.directory = ProjectManager::projectDirectory(name, folder);
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(name, folder, &manager, nullptr), 0);
    // The duration is known from the properties alone, before the loader has read a segment.
    QCOMPARE(manager.duration(), 6.0f);

    auto *loader = new ProjectLoader(name, folder, &manager);
    // Connected by hand instead of through prepare(), because the segments are added with
    // insertSegment() rather than appendSegment().
    connect(loader, &ProjectLoader::onMessage, this,
            [this, &manager, &listener](ProjectLoader *from, int code, const QVariant &data) {
                m_received.append({code, data, 0});
                if (code != ProjectLoader::MessageSegmentsReady)
                    return;
                for (auto &map : from->takeSegmentPropertyMaps())
                    manager.insertSegment(createSegment(std::move(map), &listener), nullptr);
                from->setLayoutEditAreaCompleted();
            });
    loader->start();
    QVERIFY(waitForEnd(loader, 15000));
    QCOMPARE(codes(), (QList<int>{1, 6, 5, 100}));
    QCOMPARE(manager.segmentCount(), 13);
    QStringList kinds;
    for (int i = 0; i < manager.segmentCount(); ++i) {
        const Segment *segment = manager.segmentAt(i);
        QCOMPARE(segment->error(), int(Segment::NoLoadError));
        QVERIFY(segment->isLoaded());
        kinds << segment->type();
    }
    // Keeps the first occurrence of each type, so the expected list is in the order in which the
    // types first appear among the 13 segments.
    kinds.removeDuplicates();
    QCOMPARE(kinds, (QStringList{"IMAGE", "TEXT", "MUSIC"}));
    QVERIFY(!manager.isModified());
}

void TestProjectLoader::missingOrUnreadableProjectEndsWith15_data()
{
    QTest::addColumn<QByteArray>("content");
    // Empty content means that no file is written. "climb" in the last row is a marker for the
    // test function and is not written as a project file either.
    QTest::newRow("no project file") << QByteArray();
    QTest::newRow("not well formed") << QByteArray("<?xml version=\"1.0\"?><Project><Segment Type=\"IMA");
    QTest::newRow("name climbing out of the tree") << QByteArray("climb");
}

void TestProjectLoader::missingOrUnreadableProjectEndsWith15()
{
    QFETCH(QByteArray, content);
    QString name = QStringLiteral("Trip");
    if (content == "climb") {
        // A legacy file where "..", taken as a name, would find one: it must be neither read nor converted.
        name = QStringLiteral("..");
        ProjectLoader::setLegacyConverters(fakeConverter, fakeConverter);
        QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("project.plist")), "convertible"));
    } else if (!content.isEmpty()) {
        QVERIFY(writeFileContent(directory() + QStringLiteral("/project.xml"), content));
    }
    // Compared with a second listing after the run: a failed opening must not create, convert or
    // remove files.
    const QStringList before = treeListing(m_root->path());
    ProjectManager manager;
    QPointer<ProjectLoader> loader = prepare(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return nullptr; },
                                             true, name);
    QSignalSpy ended(loader.data(), &ProjectLoader::onEnd);
    loader->start();
    QVERIFY(waitForEnd(loader, 5000));
    QCOMPARE(codes(), (QList<int>{1, 15}));
    // onEnd belongs to a completed opening; after 15 the loader goes away without emitting it.
    QCOMPARE(ended.count(), 0);
    QCOMPARE(treeListing(m_root->path()), before);
    QString error;
    // No row writes properties.xml, so the properties check fails too, with its own code 12 rather
    // than the loader's 15.
    QCOMPARE(ProjectLoader::loadProjectProperties(name, QString(), &manager, &error), 12);
}

// Covers both ways a conversion can fail: no converter is set, or the converter reports an error.
// Both give 14 with a text, and in the second case the text is the converter's own.
void TestProjectLoader::legacyProjectWithoutConverterEndsWith14()
{
    QVERIFY(writeFileContent(directory() + QStringLiteral("/project.plist"), "convertible"));
    ProjectManager manager;
    QPointer<ProjectLoader> loader = start(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return nullptr; });
    QVERIFY(waitForEnd(loader, 5000));
    QCOMPARE(codes(), (QList<int>{1, 14}));
    QVERIFY(!m_received.last().data.toString().isEmpty());

    m_received.clear();
    ProjectLoader::setLegacyConverters(fakeConverter, fakeConverter);
    QVERIFY(writeFileContent(directory() + QStringLiteral("/project.plist"), "garbage"));
    // The first loader is gone by now, so the same manager can take a second one.
    loader = start(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return nullptr; });
    QVERIFY(waitForEnd(loader, 5000));
    QCOMPARE(codes(), (QList<int>{1, 14}));
    QCOMPARE(m_received.last().data.toString(), QStringLiteral("not a property list"));
    // A failed conversion must leave no project.xml, which a later opening would take for a
    // converted project.
    QVERIFY(!QFileInfo::exists(directory() + QStringLiteral("/project.xml")));
}

void TestProjectLoader::convertedProjectIsMigratedAndModified()
{
    QVERIFY(writeFileContent(directory() + QStringLiteral("/project.plist"), "convertible"));
    QVERIFY(writeFileContent(directory() + QStringLiteral("/properties.plist"), "convertible"));
    ProjectLoader::setLegacyConverters(fakeConverter, fakeConverter);
    ProjectManager manager;
    // The properties are converted already by this call, in the test's thread; project.plist is
    // left to the loader.
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    QVERIFY(QFileInfo::exists(directory() + QStringLiteral("/properties.xml")));

    QList<SegmentPropertyMap> maps;
    QPointer<ProjectLoader> loader = start(&manager, [&maps](std::unique_ptr<SegmentPropertyMap> map) {
        // Copies the map, because the original is destroyed when this function returns. It has
        // been migrated already, so the copies show the new keys.
        maps << *map;
        auto *segment = new FixedSegment(0, 0, 1);
        segment->loaded = true;
        return segment;
    });
    QVERIFY(waitForEnd(loader, 10000));
    QCOMPARE(codes(), (QList<int>{1, 6, 5, 100}));
    QCOMPARE(maps.size(), 2);
    QCOMPARE(maps.at(0).text(QStringLiteral("KeySensitivity")), QStringLiteral("35"));
    QCOMPARE(maps.at(0).text(QStringLiteral("KeySmoothing")), QStringLiteral("12"));
    // "Nowhere-Bold" is split at the hyphen into family and style, even though no matching
    // installed font is expected.
    QCOMPARE(maps.at(1).text(QStringLiteral("FontName")), QStringLiteral("Nowhere"));
    QCOMPARE(maps.at(1).text(QStringLiteral("FontStyle")), QStringLiteral("Bold"));
    // The file on disk no longer matches what was loaded, so the project counts as modified
    // although nobody edited it.
    QVERIFY(manager.isModified());
}

void TestProjectLoader::oldProjectOpensModified()
{
    // Version 2 is older than the current 7. The project has no segments, so the version alone has
    // to cause the modified state.
    writeProject("<Project/>", "<Properties version=\"2\"/>");
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    QPointer<ProjectLoader> loader = start(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return nullptr; });
    QVERIFY(waitForEnd(loader, 10000));
    QCOMPARE(codes().last(), 100);
    QVERIFY(manager.isModified());
}

// Goes through the result codes on one manager: 12 for properties that are absent or unreadable,
// 13 for a version that is too new and 11 for a failed conversion.
void TestProjectLoader::propertiesAreCheckedBeforeTheLoaderStarts()
{
    ProjectManager manager;
    QString error;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, &error), 12);

    // One above the current version 7: a project from a newer program is refused rather than read
    // in part.
    QVERIFY(writeFileContent(directory() + QStringLiteral("/properties.xml"), "<Properties version=\"8\"/>"));
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, &error), 13);

    QVERIFY(writeFileContent(directory() + QStringLiteral("/properties.xml"), "<Properties version=\"7\""));
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, &error), 12);

    // Leaves the legacy file as the sole source of properties for the next two calls.
    QVERIFY(QFile::remove(directory() + QStringLiteral("/properties.xml")));
    QVERIFY(writeFileContent(directory() + QStringLiteral("/properties.plist"), "garbage"));
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, &error), 11);
    QVERIFY(!error.isEmpty());
    ProjectLoader::setLegacyConverters(fakeConverter, fakeConverter);
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, &error), 11);
    QCOMPARE(error, QStringLiteral("not a property list"));
}

// The migrated column is the expected return value, not whether the keys change: "0" and "high"
// return true although the old keys stay. The expected keys are written in sorted order because
// the test sorts the ones it finds.
void TestProjectLoader::migrationRenamesTheOldKeys_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sensitivity");
    QTest::addColumn<bool>("migrated");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("chroma key on") << "MOVIE" << "35" << true
                                   << QStringList{"KeyColor", "KeyEnabled", "KeySensitivity", "KeySmoothing", "Type"};
    QTest::newRow("chroma key off keeps the old keys")
        << "MOVIE" << "0" << true << QStringList{"FxGreenScreenSensitivity", "FxGreenScreenSmooth", "Type"};
    QTest::newRow("no number keeps the old keys")
        << "IMAGE" << "high" << true << QStringList{"FxGreenScreenSensitivity", "FxGreenScreenSmooth", "Type"};
    QTest::newRow("nothing to migrate") << "IMAGE" << QString() << false << QStringList{"Type"};
}

void TestProjectLoader::migrationRenamesTheOldKeys()
{
    QFETCH(QString, type);
    QFETCH(QString, sensitivity);
    QFETCH(bool, migrated);
    QFETCH(QStringList, keys);
    SegmentPropertyMap map;
    map.setText(QStringLiteral("Type"), type);
    // A null sensitivity means that neither old key is set. That differs from "0", where both are
    // present.
    if (!sensitivity.isNull()) {
        map.setText(QStringLiteral("FxGreenScreenSensitivity"), sensitivity);
        map.setText(QStringLiteral("FxGreenScreenSmooth"), QStringLiteral("12"));
    }
    QCOMPARE(ProjectLoader::migrateSegmentProperties(&map), migrated);
    QStringList present = map.texts().keys();
    // Sorting makes the comparison independent of the order in which the map returns its keys.
    present.sort();
    QCOMPARE(present, keys);
    if (keys.contains(QStringLiteral("KeyEnabled"))) {
        QCOMPARE(map.text(QStringLiteral("KeyEnabled")), QStringLiteral("1"));
        QCOMPARE(map.text(QStringLiteral("KeySensitivity")), sensitivity);
        // The old format has no key for the colour, so migration supplies opaque green.
        // Sensitivity and smoothing are carried over unchanged, 35 and 12 in this row.
        QCOMPARE(map.text(QStringLiteral("KeyColor")), QStringLiteral("#ff00ff00"));
        QCOMPARE(map.text(QStringLiteral("KeySmoothing")), QStringLiteral("12"));
    }
}

void TestProjectLoader::legacyFontNamesFindTheInstalledFamily()
{
    SegmentPropertyMap title;
    title.setText(QStringLiteral("Type"), QStringLiteral("TEXT"));
    title.setText(QStringLiteral("FontName"), QStringLiteral("Arial"));
    // A name without a hyphen has no style to split off and keeps its family, but the map still
    // counts as migrated.
    QVERIFY(ProjectLoader::migrateSegmentProperties(&title));
    QCOMPARE(title.text(QStringLiteral("FontName")), QStringLiteral("Arial"));
    QCOMPARE(title.text(QStringLiteral("FontStyle")), QString(QStringLiteral("")));

    SegmentPropertyMap picture;
    picture.setText(QStringLiteral("Type"), QStringLiteral("IMAGE"));
    picture.setText(QStringLiteral("FontName"), QStringLiteral("DejaVuSans-Bold"));
    // Font names are migrated for text segments; in an image segment the same key is left as it
    // is.
    QVERIFY(!ProjectLoader::migrateSegmentProperties(&picture));
    QCOMPARE(picture.text(QStringLiteral("FontName")), QStringLiteral("DejaVuSans-Bold"));

    const QFontDatabase database;
    // The checks above hold with any set of fonts and therefore come first. Those below need this
    // family and style, and a machine without them skips just that part.
    if (!database.families().contains(QStringLiteral("DejaVu Sans"))
        || !database.styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Bold")))
        QSKIP("the font DejaVu Sans Bold is not installed");
    // The old name has no space. The match finds the installed family "DejaVu Sans" and returns it
    // joined to the style by a hyphen, which the migration below splits into FontName and
    // FontStyle.
    QCOMPARE(ProjectLoader::matchFontFamily(QStringLiteral("DejaVuSans"), QStringLiteral("Bold")),
             QStringLiteral("DejaVu Sans-Bold"));
    SegmentPropertyMap installed;
    installed.setText(QStringLiteral("Type"), QStringLiteral("TEXT"));
    installed.setText(QStringLiteral("FontName"), QStringLiteral("DejaVuSans-Bold"));
    QVERIFY(ProjectLoader::migrateSegmentProperties(&installed));
    QCOMPARE(installed.text(QStringLiteral("FontName")), QStringLiteral("DejaVu Sans"));
    QCOMPARE(installed.text(QStringLiteral("FontStyle")), QStringLiteral("Bold"));
}

void TestProjectLoader::segmentsThatNeverLoadEndTheOpeningAtTheLimit()
{
    writeProject("<Project><Segment Type=\"IMAGE\" TrackId=\"0\"/><Segment Type=\"IMAGE\" TrackId=\"1\"/></Project>");
    ProjectManager manager;
    QCOMPARE(ProjectLoader::loadProjectProperties(QStringLiteral("Trip"), QString(), &manager, nullptr), 0);
    // In milliseconds, and shared by all loaders, so it is set before this one starts.
    ProjectLoader::setLoadWaitLimit(3000);
    QPointer<ProjectLoader> loader = start(&manager, [](std::unique_ptr<SegmentPropertyMap> map) {
        auto *segment = new FixedSegment(Segment::intProperty(map.get(), QStringLiteral("TrackId"), 0), 0, 1);
        segment->loaded = false;
        return segment;
    });
    // The result is kept first because a failing QVERIFY would return before the limit is put
    // back, and later tests would run with three seconds.
    const bool ended = waitForEnd(loader, 20000);
    ProjectLoader::setLoadWaitLimit(600000);
    QVERIFY(ended);
    // The limit, counted from the layout: the editor opens with both still loading.
    QCOMPARE(codes().last(), 100);
    // Not before the limit of 3000 ms. The upper bound leaves room for the one-second checks and a
    // slow machine.
    QVERIFY2(m_received.last().atMs >= 3000 && m_received.last().atMs < 6000,
             qPrintable(QString::number(m_received.last().atMs)));
    QCOMPARE(manager.segmentCount(), 2);
}

// Cancels in each of the loader's two waits, for the layout and for the segments. Both must be
// woken, and the loader must still delete itself.
void TestProjectLoader::cancellingEndsTheRunAtOnce()
{
    writeProject("<Project><Segment Type=\"IMAGE\"/></Project>");
    ProjectManager manager;
    // Waiting for the layout: the editor never completes it.
    QPointer<ProjectLoader> loader = start(
        &manager, [](std::unique_ptr<SegmentPropertyMap>) { return new FixedSegment(0, 0, 1); }, false);
    QTRY_VERIFY_WITH_TIMEOUT(codes().contains(ProjectLoader::MessageSegmentsReady), 5000);
    QElapsedTimer cancelled;
    cancelled.start();
    loader->cancel();
    QVERIFY(waitForEnd(loader, 2000));
    // Half a second is less than the one-second wait, so a loader that noticed the cancelling only
    // when its wait ran out would usually fail here.
    QVERIFY2(cancelled.elapsed() < 500, qPrintable(QString::number(cancelled.elapsed())));

    // Waiting for segments that never load.
    m_received.clear();
    loader = start(&manager, [](std::unique_ptr<SegmentPropertyMap>) { return new FixedSegment(0, 0, 1); });
    QTRY_VERIFY_WITH_TIMEOUT(codes().contains(ProjectLoader::MessageSegmentsReady), 5000);
    QTest::qWait(1100); // early in a one-second wait: only a woken wait ends at once
    cancelled.restart();
    loader->cancel();
    QVERIFY(waitForEnd(loader, 2000));
    QVERIFY2(cancelled.elapsed() < 500, qPrintable(QString::number(cancelled.elapsed())));
    // A cancelled opening must not report 100, or the editor would take the half-loaded project
    // for an opened one.
    QVERIFY(!codes().contains(ProjectLoader::MessageFinished));
}

// The loader works on the manager from its own thread, so the manager's destruction has to stop
// that thread before the data goes away.
void TestProjectLoader::destroyingTheManagerStopsItsLoader()
{
    writeProject("<Project><Segment Type=\"IMAGE\"/></Project>");
    auto manager = std::make_unique<ProjectManager>();
    QPointer<ProjectLoader> loader = start(manager.get(), [](std::unique_ptr<SegmentPropertyMap>) {
        return new FixedSegment(0, 0, 1);
    });
    QTRY_VERIFY_WITH_TIMEOUT(codes().contains(ProjectLoader::MessageSegmentsReady), 5000);
    QTest::qWait(1100); // the loader is now early in a one-second wait for loaded segments
    QElapsedTimer destroyed;
    destroyed.start();
    manager.reset();
    // Measures the destructor itself: it has to wake the waiting loader instead of sitting out the
    // rest of its second.
    QVERIFY2(destroyed.elapsed() < 500, qPrintable(QString::number(destroyed.elapsed())));
    // The loader object outlives the manager for a moment; its deletion arrives as an event, so
    // events have to run once more.
    QVERIFY(waitForEnd(loader, 2000));
    QVERIFY(!codes().contains(ProjectLoader::MessageFinished));

    // A loader that never ran is let go as well.
    auto other = std::make_unique<ProjectManager>();
    auto *idle = new ProjectLoader(QStringLiteral("Trip"), QString(), other.get());
    other.reset();
    // Deleted by the test after the manager is gone: the manager must not have deleted a loader
    // that never ran, and the loader's destructor must not reach for the manager.
    delete idle;
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
KLZ_TEST_MAIN(TestProjectLoader)
#include "tst_projectloader.moc"
