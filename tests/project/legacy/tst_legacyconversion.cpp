/*
 * The converters under test are plain functions taking an input path, an output path and a message
 * buffer; the tests compare the files they write byte for byte and look in the buffer for the
 * cause of a failure. Property-list fixtures are made once for the whole run, while output goes to
 * a temporary directory that a test creates first and cleanup() removes. Tests that need project
 * paths must point ProjectManager's static working directory there before asking it for a path.
 * openAndLeave() then runs a real loader on that project and returns once the loader object is
 * gone.
 */
#include "tests/project/support/legacyfixtures.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/legacy/plistconverter.h"
#include "project/storage/projectloader.h"
#include "project/storage/projectmanager.h"
#include "project/model/segmentpropertymap.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Legacy keyed-archive projects, written by Python's plistlib in the binary and the XML form, through the
// converters into project files: the exact lines, values that must not break the XML, failures (archives built to
// expand without bounds among them) that must leave nothing behind, and the loader picking the converters up on
// its own and putting the migrated project on disk before anything else.
class TestLegacyConversion : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the tests and cleanup() after each test function,
    // once per data row where there are rows.
    void initTestCase();
    void cleanup();

    void propertiesBecomeOneLinePerKey_data();
    void propertiesBecomeOneLinePerKey();
    void projectBecomesSegmentsWithTheirTransitions_data();
    void projectBecomesSegmentsWithTheirTransitions();
    void failuresGiveTheirMessageAndLeaveNoOutput_data();
    void failuresGiveTheirMessageAndLeaveNoOutput();
    void messageIsCutToTheBufferCapacity_data();
    void messageIsCutToTheBufferCapacity();
    void loaderConvertsALegacyProjectWithoutBeingTold();
    void migratedProjectIsOnDiskBeforeTheFirstOpeningEnds();

private:
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }
    // Dereferences m_work, which is null until the running test has created its directory and
    // again after cleanup().
    QString output(const QString &name) const { return m_work->filePath(name); }

    // Filled once and shared by the tests, so a test copies a fixture out of it before placing it
    // in a project.
    QTemporaryDir m_fixtures;
    // Replaced per test or data row, so that no output of one run can be taken for that of the
    // next.
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace {

using Converter = int (*)(const char *, const char *, char *, int);

// A result of 0 is success and 1 a failure; -1 is neither, so an outcome that was never filled in
// matches no expectation.
struct Outcome
{
    int result = -1;
    QByteArray error;
};

Outcome convertFile(Converter converter, const QString &input, const QString &output, int capacity = 1024)
{
    // Zero-filled, so a converter that leaves the buffer alone on success reads back as an empty
    // message.
    QByteArray buffer(capacity, '\0');
    Outcome outcome;
    // The temporary UTF-8 copies of both paths live until the end of this statement, which covers
    // the whole call.
    outcome.result = converter(input.toUtf8().constData(), output.toUtf8().constData(), buffer.data(), capacity);
    // Building from the raw pointer stops at the first null byte; copying the buffer itself would
    // carry its zero padding into the comparisons.
    outcome.error = QByteArray(buffer.constData());
    return outcome;
}

// Reads the text to its end with Qt's parser and returns the parser's error, or an empty string
// when the XML is well formed.
QString xmlError(const QByteArray &text)
{
    QXmlStreamReader reader(text);
    // atEnd() also turns true after a parse error, so broken input ends the loop too.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Both kinds of output begin with this exact line, encoding name in lower case included.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Opens the project through a loader and leaves as soon as the segments are there (the user goes back at once):
// the maps the editor would have built from; the messages sent go to messages when given.
SegmentPropertyMapList openAndLeave(const QString &name, ProjectManager *manager, QList<int> *messages = nullptr)
{
    // Nothing here deletes the loader: the function counts on it destroying itself when it ends.
    auto *loader = new ProjectLoader(name, QString(), manager);
    // Becomes null when the loader is destroyed, which is the sign the wait below looks for.
    QPointer<ProjectLoader> watched(loader);
    SegmentPropertyMapList maps;
    // The handler uses this function's locals by reference, which holds because the function does
    // not return while the loader exists. The direct connection runs it inside the emission,
    // before the loader goes on to its next step.
    QObject::connect(loader, &ProjectLoader::onMessage, loader,
                     [&](ProjectLoader *sender, int message, const QVariant &) {
                         if (messages)
                             *messages << message;
                         if (message == ProjectLoader::MessageSegmentsReady) {
                             // The maps are taken before cancel(), while the loader is still in
                             // the middle of announcing them.
                             maps = sender->takeSegmentPropertyMaps();
                             sender->cancel();
                         }
                     },
                     Qt::DirectConnection);
    loader->start();
    // qWaitFor() keeps the event loop running, which queued signals and deferred deletion need. A
    // timeout ends the process, since returning would leave a live loader with references to dead
    // locals.
    if (!QTest::qWaitFor([&watched] { return watched.isNull(); }, 10000))
        qFatal("loader did not end");
    // Still empty if the loader ended without announcing segments; callers notice by the size.
    return maps;
}

} // namespace

void TestLegacyConversion::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    // The helper returns an empty string on success and otherwise the reason, which is printed as
    // the failure of the whole run.
    const QString failure = makeLegacyFixtures(QStringLiteral(KLZ_MAKE_LEGACY_SCRIPT), m_fixtures.path());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestLegacyConversion::cleanup()
{
    // The working directory is static state that outlives the test, so it is reset before the
    // directory it names is deleted below.
    ProjectManager::setWorkingDirectory(QString());
    m_work.reset();
}

void TestLegacyConversion::propertiesBecomeOneLinePerKey_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QByteArray>("lines");

    // Each case runs in both forms with the same expected lines, so four cases give eight rows.
    // The binary and the XML reader must therefore agree down to the byte.
    const QList<QPair<const char *, QByteArray>> cases = {
        {"properties", "\tframeRate=\"30.000000\"\n\tdirection=\"1\"\n"},
        {"escapes", "\tTitle=\"a&lt;b &amp; &quot;c&quot;\"\n\tNote=\"one&#10;two\"\n"
                    "\tQuote=\"it&apos;s &gt; that\"\n"},
        // Percent-decoding belongs to "URL" alone; NS.string holds its text itself.
        {"urls", "\tURL=\"file:///My Music/a.mp3\"\n\tLink=\"file:///My%20Music/a.mp3\"\n\tName=\"caf\xc3\xa9\"\n"},
        // Lists of reals take the general form until the first plain real, the fixed form after it.
        {"reals", "\tBefore=\"1,0.5\"\n\tframeRate=\"30.000000\"\n\tAfter=\"1.000000,0.500000\"\n"
                  "\tSize=\"{320, 240}\"\n\tFlag=\"1\"\n\tCount=\"7\"\n"},
    };
    for (const auto &entry : cases) {
        for (const char *form : {"bplist", "xmlplist"}) {
            // The row name is also the fixture's file name: "urls" with "bplist" reads
            // "urls.bplist".
            QTest::addRow("%s.%s", entry.first, form)
                << QStringLiteral("%1.%2").arg(QLatin1String(entry.first), QLatin1String(form)) << entry.second;
        }
    }
    // NaN, infinite and absurd numbers are left empty (the reader's default), a colour with one of them too;
    // keys that cannot be attribute names are left out, a repeated key keeps its last value in its first place,
    // and characters XML cannot carry are dropped.
    QTest::newRow("hostile.bplist") << QStringLiteral("hostile.bplist")
                                    << QByteArray("\tWidth=\"\"\n\tHeight=\"\"\n\tHuge=\"\"\n\tTextColor=\"\"\n"
                                                  "\tDup=\"second\"\n\tKept=\"&#9;z&#13;\"\n\tFine=\"0.250000\"\n");
}

void TestLegacyConversion::propertiesBecomeOneLinePerKey()
{
    QFETCH(QString, fixtureName);
    QFETCH(QByteArray, lines);
    m_work = std::make_unique<QTemporaryDir>();
    const Outcome outcome = convertFile(AVEngine_ConvertLegacyPlistProperties, fixture(fixtureName),
                                        output(QStringLiteral("properties.xml")));
    // The message is compared before the result, so that a failed conversion shows its reason and
    // not just 1 against 0.
    QCOMPARE(outcome.error, QByteArray());
    QCOMPARE(outcome.result, 0);
    const QByteArray text = fileContent(output(QStringLiteral("properties.xml")));
    // The properties are attributes of one empty element, hence the bare "/>" after the last line.
    QCOMPARE(text, kDeclaration + "<Properties\n" + lines + "/>\n");
    // Matching the expected bytes does not prove them to be valid XML, so a parser has its say as
    // well.
    QCOMPARE(xmlError(text), QString());
}

// Both rows share one expected text: the form of the archive must leave no trace in the project
// file.
void TestLegacyConversion::projectBecomesSegmentsWithTheirTransitions_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::newRow("binary") << QStringLiteral("project.bplist");
    QTest::newRow("xml") << QStringLiteral("project.xmlplist");
}

void TestLegacyConversion::projectBecomesSegmentsWithTheirTransitions()
{
    QFETCH(QString, fixtureName);
    m_work = std::make_unique<QTemporaryDir>();
    // Has to come before the path calls below, which are meant to answer with places inside the
    // temporary directory.
    ProjectManager::setWorkingDirectory(m_work->path());
    const QString directory = ProjectManager::projectDirectory(QStringLiteral("Old"), QString());
    // The converter does not make missing directories; the "unwritable output" row relies on that
    // same refusal.
    QVERIFY(QDir().mkpath(directory));
    const Outcome outcome = convertFile(AVEngine_ConvertLegacyPlistProject, fixture(fixtureName),
                                        ProjectManager::projectFilePath(QStringLiteral("Old"), QString()));
    QCOMPARE(outcome.error, QByteArray());
    QCOMPARE(outcome.result, 0);

    // The first transition holds "TEnd" before "TBegin" in the archive: "TBegin" is still written first.
    const QByteArray expected = kDeclaration + "<Project>\n"
        "\t<Segment\n"
        "\t\tType=\"IMAGE\"\n\t\tUId=\"img-1\"\n\t\tTrackId=\"0\"\n\t\tRangeStart=\"0.000000\"\n"
        "\t\tRangeDuration=\"3.000000\"\n\t\tFile=\"picture.jpg\"\n"
        "\t>\n"
        "\t\t<Transitions>\n"
        "\t\t\t<Transition\n\t\t\t\tTType=\"4\"\n\t\t\t\tTDuration=\"0.500000\"\n\t\t\t>\n"
        "\t\t\t\t<TBegin\n\t\t\t\t\tTScale=\"1.000000\"\n\t\t\t\t/>\n"
        "\t\t\t\t<TEnd\n\t\t\t\t\tTScale=\"2.000000\"\n\t\t\t\t\tTAlpha=\"0.500000\"\n\t\t\t\t/>\n"
        "\t\t\t</Transition>\n"
        "\t\t\t<Transition\n\t\t\t\tTType=\"1\"\n\t\t\t>\n"
        "\t\t\t\t<TEnd\n\t\t\t\t\tTRotation=\"90.000000\"\n\t\t\t\t/>\n"
        "\t\t\t</Transition>\n"
        "\t\t</Transitions>\n"
        "\t</Segment>\n"
        "\t<Segment\n"
        "\t\tType=\"TEXT\"\n\t\tUId=\"txt-1\"\n\t\tTrackId=\"1\"\n\t\tRangeStart=\"1.000000\"\n"
        "\t\tRangeDuration=\"2.000000\"\n\t\tText=\"Tom &amp; &quot;Jerry&quot; &lt;3&#10;again\"\n"
        "\t\tTextColor=\"1.000000,0.500000,0.000000,1.000000\"\n"
        "\t/>\n"
        "\t<Segment\n"
        "\t\tType=\"MUSIC\"\n\t\tUId=\"mus-1\"\n\t\tTrackId=\"2\"\n\t\tRangeStart=\"0.000000\"\n"
        "\t\tRangeDuration=\"10.000000\"\n\t\tURL=\"file:///My Music/caf\xc3\xa9.mp3\"\n"
        "\t/>\n"
        "</Project>\n";
    QCOMPARE(fileContent(ProjectManager::projectFilePath(QStringLiteral("Old"), QString())), expected);

    // The file is then read back through the project's own loader, to show that the escapes return
    // as the original characters.
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Old"), QString()), 0);
    QCOMPARE(int(maps.size()), 3);
    const SegmentPropertyMap &image = *maps.at(0);
    QCOMPARE(image.text(QStringLiteral("Type")), QStringLiteral("IMAGE"));
    QCOMPARE(image.text(QStringLiteral("File")), QStringLiteral("picture.jpg"));
    QCOMPARE(image.transitionCount(), 2);
    // stateMap(true) is the "TBegin" state and stateMap(false) the "TEnd" state.
    QCOMPARE(image.transitionAt(0)->stateMap(true)->text(QStringLiteral("TScale")), QStringLiteral("1.000000"));
    QCOMPARE(image.transitionAt(0)->stateMap(false)->text(QStringLiteral("TAlpha")), QStringLiteral("0.500000"));
    // The second transition was written with "TEnd" alone, and the absent state comes back as null
    // rather than as an empty map.
    QVERIFY(!image.transitionAt(1)->stateMap(true));
    QCOMPARE(maps.at(1)->text(QStringLiteral("Text")), QStringLiteral("Tom & \"Jerry\" <3\nagain"));
    // The text segment was closed with "/>" and has no "Transitions" element, which differs from
    // having an empty list.
    QVERIFY(!maps.at(1)->hasTransitionList());
    QCOMPARE(maps.at(2)->text(QStringLiteral("URL")), QStringLiteral("file:///My Music/caf\u00e9.mp3"));
}

void TestLegacyConversion::failuresGiveTheirMessageAndLeaveNoOutput_data()
{
    // Chooses the converter: true for the project one, false for the properties one.
    QTest::addColumn<bool>("project");
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("outputName");
    // A fragment that the message must contain, not the whole message.
    QTest::addColumn<QString>("message");

    QTest::newRow("missing input") << false << QStringLiteral("absent.plist") << QStringLiteral("out.xml")
                                   << QStringLiteral("Can't open file.");
    QTest::newRow("unwritable output") << true << QStringLiteral("project.bplist")
                                       << QStringLiteral("no such directory/project.xml")
                                       << QStringLiteral("Cannot create output file");
    QTest::newRow("root past the end, binary") << false << QStringLiteral("badroot.bplist")
                                               << QStringLiteral("out.xml") << QStringLiteral("past the end");
    QTest::newRow("root past the end, xml") << false << QStringLiteral("badroot.xmlplist")
                                            << QStringLiteral("out.xml") << QStringLiteral("past the end");
    QTest::newRow("segment that is a text") << true << QStringLiteral("badsegment.bplist")
                                            << QStringLiteral("out.xml") << QStringLiteral("not a dictionary");
    // Boost.Locale's own failure, which the reader lets through.
    QTest::newRow("bad UTF-16") << false << QStringLiteral("badutf16.bplist") << QStringLiteral("out.xml")
                                << QStringLiteral("Conversion failed");
    // One unreadable object must fail the whole conversion: a keyed archive addresses its objects
    // by index, and leaving one out would shift those after it.
    QTest::newRow("unreadable archive object") << false << QStringLiteral("badmember.bplist")
                                               << QStringLiteral("out.xml") << QStringLiteral("Conversion failed");
    QTest::newRow("truncated") << true << QStringLiteral("truncated.bplist") << QStringLiteral("out.xml")
                               << QStringLiteral("Plist");
    // A project archive handed to the properties converter: it can be read, but its root is not
    // the keyed dictionary expected there.
    QTest::newRow("properties root without keys") << false << QStringLiteral("project.bplist")
                                                  << QStringLiteral("out.xml") << QStringLiteral("NS.keys");
    // Small archives that name their objects over and over: refused at the bounds, before the output grows.
    QTest::newRow("one long segment named 1100 times")
        << true << QStringLiteral("expansion.bplist") << QStringLiteral("out.xml")
        << QStringLiteral("too large to convert: it would take more than 64 MiB");
    // Output size alone would not stop this one, because dropped characters add nothing to it; the
    // amount of text read has its own bound.
    QTest::newRow("texts that write nothing, read 4200 times")
        << true << QStringLiteral("controltext.bplist") << QStringLiteral("out.xml")
        << QStringLiteral("too large to convert: its texts take more than 256 MiB");
    // Here neither the output nor the text read grows much, so the number of references followed
    // has to be bounded as well.
    QTest::newRow("five million references for no output")
        << true << QStringLiteral("references.bplist") << QStringLiteral("out.xml")
        << QStringLiteral("too large to convert: it names its objects too many times");
    QTest::newRow("30000 keys in one dictionary")
        << false << QStringLiteral("manykeys.bplist") << QStringLiteral("out.xml")
        << QStringLiteral("too large to convert: more than 1024 keys in the properties");
}

void TestLegacyConversion::failuresGiveTheirMessageAndLeaveNoOutput()
{
    QFETCH(bool, project);
    QFETCH(QString, fixtureName);
    QFETCH(QString, outputName);
    QFETCH(QString, message);
    m_work = std::make_unique<QTemporaryDir>();
    // An earlier file at the output path must come through a failed conversion untouched.
    const QString earlier = output(QStringLiteral("out.xml"));
    QVERIFY(writeFileContent(earlier, "earlier"));
    // Listed after the earlier file is in place and before the conversion, so a partial or
    // temporary file left behind shows up as a difference.
    const QStringList before = treeListing(m_work->path());

    const Outcome outcome = convertFile(project ? AVEngine_ConvertLegacyPlistProject
                                                : AVEngine_ConvertLegacyPlistProperties,
                                        fixture(fixtureName), output(outputName));
    QCOMPARE(outcome.result, 1);
    // On a mismatch the converter's actual message is printed.
    QVERIFY2(QString::fromUtf8(outcome.error).contains(message), outcome.error.constData());
    QCOMPARE(treeListing(m_work->path()), before);
}

// The full message has 25 characters. A capacity of 10 leaves room for nine and the terminator,
// giving "Cannot cr"; a capacity of 1 holds the terminator alone.
void TestLegacyConversion::messageIsCutToTheBufferCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("10") << 10 << QByteArray("Cannot cr");
    QTest::newRow("1") << 1 << QByteArray();
    QTest::newRow("roomy") << 64 << QByteArray("Cannot create output file");
}

void TestLegacyConversion::messageIsCutToTheBufferCapacity()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, expected);
    m_work = std::make_unique<QTemporaryDir>();
    // Four guard bytes follow the capacity the converter is told about. Filling with 'x' instead
    // of zeros also means that the terminator has to come from the converter.
    QByteArray buffer(capacity + 4, 'x');
    // The input is a good fixture, so the failure can only come from the output path, whose
    // directory does not exist.
    const int result = AVEngine_ConvertLegacyPlistProperties(
        fixture(QStringLiteral("properties.bplist")).toUtf8().constData(),
        output(QStringLiteral("missing/properties.xml")).toUtf8().constData(), buffer.data(), capacity);
    QCOMPARE(result, 1);
    QCOMPARE(QByteArray(buffer.constData()), expected);
    // The guard bytes must be unchanged: nothing may be written at or beyond the stated capacity.
    QCOMPARE(buffer.mid(capacity), QByteArray(4, 'x'));
}

void TestLegacyConversion::loaderConvertsALegacyProjectWithoutBeingTold()
{
    m_work = std::make_unique<QTemporaryDir>();
    ProjectManager::setWorkingDirectory(m_work->path());
    const QString name = QStringLiteral("Old");
    // QFile::copy() does not create directories, so the project's own must exist before the
    // fixtures go in.
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(name, QString())));
    QVERIFY(QFile::copy(fixture(QStringLiteral("settings.bplist")),
                        ProjectManager::legacyPropertiesFilePath(name, QString())));
    QVERIFY(QFile::copy(fixture(QStringLiteral("project.xmlplist")),
                        ProjectManager::legacyProjectFilePath(name, QString())));

    ProjectManager manager;
    QString error;
    // Only legacy files are in the project directory here, so the values checked below can have
    // come from nowhere but a conversion.
    QCOMPARE(ProjectLoader::loadProjectProperties(name, QString(), &manager, &error), 0);
    QCOMPARE(error, QString());
    QCOMPARE(manager.version(), 2.0f);
    QCOMPARE(manager.resolution(), 2);
    QCOMPARE(manager.direction(), false);
    QCOMPARE(manager.frameRate(), 25.0f);
    QCOMPARE(manager.duration(), 12.5f);
    QCOMPARE(manager.fixCoverImage(), true);
    QCOMPARE(manager.segmentMode(), 1);
    QCOMPARE(manager.backgroundColor(), qRgba(51, 102, 153, 255));

    QList<int> messages;
    const SegmentPropertyMapList maps = openAndLeave(name, &manager, &messages);
    QVERIFY2(messages.contains(ProjectLoader::MessageSegmentsReady), qPrintable(QString::number(messages.last())));
    QCOMPARE(int(maps.size()), 3);
    QCOMPARE(maps.at(1)->text(QStringLiteral("UId")), QStringLiteral("txt-1"));
    // Conversion adds the new project file beside the legacy one and keeps the original.
    QVERIFY(QFileInfo::exists(ProjectManager::projectFilePath(name, QString())));
    QVERIFY(QFileInfo::exists(ProjectManager::legacyProjectFilePath(name, QString())));
}

void TestLegacyConversion::migratedProjectIsOnDiskBeforeTheFirstOpeningEnds()
{
    m_work = std::make_unique<QTemporaryDir>();
    ProjectManager::setWorkingDirectory(m_work->path());
    const QString name = QStringLiteral("Old");
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(name, QString())));
    QVERIFY(QFile::copy(fixture(QStringLiteral("archived.bplist")),
                        ProjectManager::legacyProjectFilePath(name, QString())));

    // QCOMPARE and QVERIFY return from the lambda, not from the test: a failed check is still
    // recorded, but the steps after the call go on.
    auto expectMigrated = [](const SegmentPropertyMapList &maps) {
        QCOMPARE(int(maps.size()), 2);
        const SegmentPropertyMap &image = *maps.at(0);
        QCOMPARE(image.text(QStringLiteral("KeyEnabled")), QStringLiteral("1"));
        QCOMPARE(image.text(QStringLiteral("KeySensitivity")), QStringLiteral("35"));
        QCOMPARE(image.text(QStringLiteral("KeySmoothing")), QStringLiteral("12"));
        QCOMPARE(image.text(QStringLiteral("KeyColor")), QStringLiteral("#ff00ff00"));
        // The old keys must be gone, not merely joined by the new ones.
        QVERIFY(!image.contains(QStringLiteral("FxGreenScreenSensitivity")));
        QVERIFY(!image.contains(QStringLiteral("FxGreenScreenSmooth")));
    };

    ProjectManager first;
    expectMigrated(openAndLeave(name, &first));
    SegmentPropertyMapList onDisk;
    // Reads the file without a loader, straight after an opening that was cancelled as soon as its
    // segments were ready.
    QCOMPARE(ProjectManager::loadSegmentProperties(onDisk, name, QString()), 0);
    expectMigrated(onDisk);
    // The next opening finds "project.xml" and converts nothing: it must still see the migrated keys.
    ProjectManager second;
    expectMigrated(openAndLeave(name, &second));
}

// The test class is declared in a source file, so the output of moc has to be included after it.
KLZ_TEST_GUILESS_MAIN(TestLegacyConversion)
#include "tst_legacyconversion.moc"
