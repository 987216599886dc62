/*
 * Checks how ProjectManager stores a project: where its files lie, what exact text it writes, how
 * it reads good and damaged input, and what remains after a save that fails. Each test gets a
 * fresh temporary working directory from init(), and cleanup() takes the setting back. Most tests
 * either save with one manager and read the file back, or write a file by hand and load it, then
 * compare return codes, values and directory listings. In these tests 0 means success, -1 that no
 * usable file or path was found, -2 that writing failed, and a positive number that the XML was
 * refused or broken.
 */
#include "tests/project/storage/fixedsegment.h"
#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/storage/projectmanager.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

// The files of one project and the projects tree: paths, the three XML files against the writer's real output,
// the property reading rules, the example project, saves that fail, and names that try to leave the tree.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathsFollowTheProjectsTree();
    void aFolderIsKnownAsAProjectOnlyInsideTheTree_data();
    void aFolderIsKnownAsAProjectOnlyInsideTheTree();
    void projectsDirectoryIsCreatedOnFirstUse();
    void noWorkingDirectoryMeansNoProjectPaths();
    void segmentsRoundTripThroughTheWrittenFile();
    void inertEntriesAreWrittenBackUnchangedAndKeepTheirFiles();
    void aProjectWithoutSegmentsIsAnEmptyRoot();
    void declarationOnlyFileIsAnEmptyProject();
    void unreadableSegmentFilesReportTheReaderError();
    void segmentTextsAreReadAsUtf8WhateverTheDeclarationSays_data();
    void segmentTextsAreReadAsUtf8WhateverTheDeclarationSays();
    void elementsOfTooManyAttributesAreRefusedUnread_data();
    void elementsOfTooManyAttributesAreRefusedUnread();
    void propertiesAreWrittenInTheirFixedOrder();
    void propertiesRoundTrip();
    void propertiesAreReadByTheirRules_data();
    void propertiesAreReadByTheirRules();
    void backgroundColorIsReadByTheColourRule_data();
    void backgroundColorIsReadByTheColourRule();
    void propertiesOfTheProjectsScreenKeepTheDefaults();
    void layoutRoundTripsWithUnknownKeys();
    void examplesAreCopiedOnceAndStayEditable();
    void failedSaveOnAFullDiskKeepsTheOldFiles();
    void failedSaveOverAnImmutableFileKeepsIt();
    void saveBelowAFileFailsWithoutTouchingIt();
    void hostileNamesTouchNothingOutsideTheTree_data();
    void hostileNamesTouchNothingOutsideTheTree();

private:
    QString projects() const { return ProjectManager::projectsDirectory(); }
    // Writes element, preceded by an XML declaration, as the properties file of project Trip at
    // the top of the tree, so that loading can be tested without a save.
    void writeProperties(const QByteArray &element);

    // Owns the working directory; a new one replaces it for each test and each data row.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestProjectFiles::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The projects directory is deliberately not requested here: asking for it creates it, and
    // projectsDirectoryIsCreatedOnFirstUse() needs to see it missing first.
    ProjectManager::setWorkingDirectory(m_root->path());
}

void TestProjectFiles::cleanup()
{
    // The working directory is a static setting, so it is cleared before its directory is deleted.
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

void TestProjectFiles::writeProperties(const QByteArray &element)
{
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString())));
    QVERIFY(writeFileContent(ProjectManager::propertiesFilePath(QStringLiteral("Trip"), QString()),
                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + element));
}

void TestProjectFiles::pathsFollowTheProjectsTree()
{
    const QString base = m_root->path() + QStringLiteral("/Projects");
    // An empty folder name adds no path part; a folder name goes between the projects directory
    // and the project.
    QCOMPARE(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString()), base + QStringLiteral("/Trip"));
    QCOMPARE(ProjectManager::projectDirectory(QStringLiteral("Trip"), QStringLiteral("Family")),
             base + QStringLiteral("/Family/Trip"));
    QCOMPARE(ProjectManager::projectFilePath(QStringLiteral("Trip"), QString()), base + QStringLiteral("/Trip/project.xml"));
    QCOMPARE(ProjectManager::legacyProjectFilePath(QStringLiteral("Trip"), QString()),
             base + QStringLiteral("/Trip/project.plist"));
    QCOMPARE(ProjectManager::propertiesFilePath(QStringLiteral("Trip"), QStringLiteral("Family")),
             base + QStringLiteral("/Family/Trip/properties.xml"));
    QCOMPARE(ProjectManager::legacyPropertiesFilePath(QStringLiteral("Trip"), QString()),
             base + QStringLiteral("/Trip/properties.plist"));
    QCOMPARE(ProjectManager::layoutFilePath(QStringLiteral("Trip"), QString()), base + QStringLiteral("/Trip/layout.xml"));
    // Snapshot numbers are padded to at least three digits, and longer ones are not cut: 7 gives
    // project007 and 1234 gives project1234.
    QCOMPARE(ProjectManager::historyFilePath(QStringLiteral("Trip"), QString(), 0),
             base + QStringLiteral("/Trip/history/project000.xml"));
    QCOMPARE(ProjectManager::historyFilePath(QStringLiteral("Trip"), QString(), 7),
             base + QStringLiteral("/Trip/history/project007.xml"));
    QCOMPARE(ProjectManager::historyFilePath(QStringLiteral("Trip"), QString(), 1234),
             base + QStringLiteral("/Trip/history/project1234.xml"));
}

// The folders a user may hand the editor to open: a project of the tree, at its top or in one of its folders.
void TestProjectFiles::aFolderIsKnownAsAProjectOnlyInsideTheTree_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("project");
    // The name and folder columns count only in rows where project is true; the other rows leave
    // them empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("at the top") << "Projects/Trip" << true << "Trip" << "";
    QTest::newRow("written with a trailing slash") << "Projects/Trip/" << true << "Trip" << "";
    // Beach has no project.xml in this tree. Its place directly inside a marked folder is enough
    // to make it a project.
    QTest::newRow("in a folder") << "Projects/Family/Beach" << true << "Beach" << "Family";
    // The link lies beside the tree but points at Projects/Trip, so the answer follows the real
    // directory and not the path as given.
    QTest::newRow("through a link from outside") << "link-to-trip" << true << "Trip" << "";
    // Family holds the .folder marker, which makes it a folder and so not a project.
    QTest::newRow("a folder of the tree") << "Projects/Family" << false << "" << "";
    QTest::newRow("the projects folder") << "Projects" << false << "" << "";
    QTest::newRow("below a project") << "Projects/Trip/history" << false << "" << "";
    // Trip has no .folder marker, so a directory inside it is not a project in a folder, although
    // the path is as deep as Family/Beach.
    QTest::newRow("in a directory that is no folder") << "Projects/Trip/Inner" << false << "" << "";
    QTest::newRow("outside the tree") << "Elsewhere/Trip" << false << "" << "";
    QTest::newRow("a file") << "Projects/Trip/project.xml" << false << "" << "";
    QTest::newRow("missing") << "Projects/Gone" << false << "" << "";
}

void TestProjectFiles::aFolderIsKnownAsAProjectOnlyInsideTheTree()
{
    const QDir root(m_root->path());
    for (const char *directory : {"Projects/Trip/history", "Projects/Trip/Inner", "Projects/Family/Beach",
                                  "Elsewhere/Trip"})
        QVERIFY(root.mkpath(QString::fromLatin1(directory)));
    // This marker is the one difference that makes Family a folder and leaves Trip a project.
    QVERIFY(writeFileContent(root.filePath(QStringLiteral("Projects/Family/.folder")), ""));
    QVERIFY(writeFileContent(root.filePath(QStringLiteral("Projects/Trip/project.xml")), "<Project/>"));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("Projects/Trip")), root.filePath(QStringLiteral("link-to-trip"))));

    QFETCH(QString, path);
    // Both outputs start with a text that no row expects, so an output the call forgets to set is
    // caught in the rows that are projects.
    QString name = QStringLiteral("unchanged");
    QString folder = QStringLiteral("unchanged");
    const bool project = ProjectManager::projectOfDirectory(root.filePath(path), &name, &folder);
    QTEST(project, "project");
    if (project) {
        QTEST(name, "name");
        QTEST(folder, "folder");
    }
}

void TestProjectFiles::projectsDirectoryIsCreatedOnFirstUse()
{
    // With no working directory set, the user's documents location is used. Only the path is
    // compared; projects() is not called here, so nothing is created there.
    ProjectManager::setWorkingDirectory(QString());
    QCOMPARE(ProjectManager::workingDirectory(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    ProjectManager::setWorkingDirectory(m_root->path());
    // This check has to stand before the call to projects(), which creates the directory.
    QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("Projects"))));
    QCOMPARE(projects(), m_root->filePath(QStringLiteral("Projects")));
    QVERIFY(QFileInfo(m_root->filePath(QStringLiteral("Projects"))).isDir());
}

void TestProjectFiles::noWorkingDirectoryMeansNoProjectPaths()
{
    // A working directory that is a file: "Projects" cannot be made, so no operation finds a file to open.
    const QString file = m_root->filePath(QStringLiteral("plain-file"));
    QVERIFY(writeFileContent(file, "x"));
    ProjectManager::setWorkingDirectory(file);
    QCOMPARE(projects(), QString());
    ProjectManager manager;
    // Both saves must stop at the missing projects directory with -1 instead of falling back to
    // some other place.
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), -1);
    QCOMPARE(manager.saveProperties(QStringLiteral("Trip"), QString()), -1);
    QCOMPARE(fileContent(file), QByteArray("x"));
}

void TestProjectFiles::segmentsRoundTripThroughTheWrittenFile()
{
    ProjectManager manager;
    auto *picture = new FixedSegment(0, 0, 2.5f);
    picture->properties()->setText(QStringLiteral("File"), QStringLiteral("photo-1.jpg"));
    picture->setUserTransformTranslation(QPointF(0.25, -0.5));
    // The returned index selects the span for the next call. The span also gives the saved segment
    // a nested Transitions element, so the test covers more than flat attributes.
    const int span = picture->addTransitionAfterTime(1.0f, 0.0f);
    QVERIFY(span > 0);
    picture->setTransitionTranslation(span, false, QPointF(0.5, 0.5));
    auto *title = new FixedSegment(1, 1, 3, QStringLiteral("TEXT"));
    // The ampersand, quotes, angle brackets and line break all need escaping in an attribute. A
    // raw line break would come back as a space, because XML parsers normalise white space in
    // attribute values.
    title->properties()->setText(QStringLiteral("Text"), QStringLiteral("Fish & \"chips\" <today>\nsecond line"));
    manager.appendSegment(picture, nullptr);
    manager.appendSegment(title, nullptr);

    // Nothing has made the project's directory at this point; the save has to create it.
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), 0);
    const QByteArray written = fileContent(ProjectManager::projectFilePath(QStringLiteral("Trip"), QString()));
    // The start of the file is compared byte for byte, so the declaration, the line breaks and the
    // indent of four spaces are part of the format.
    QVERIFY(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project>\n    <Segment "));
    QVERIFY2(written.contains("\n        <Transitions>"), written.constData());

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(int(maps.size()), 2);
    // The maps compare by value with those of the live segments, so entries the segments set for
    // themselves must survive as well.
    QVERIFY(*maps.at(0) == *picture->properties());
    QVERIFY(*maps.at(1) == *title->properties());
}

void TestProjectFiles::inertEntriesAreWrittenBackUnchangedAndKeepTheirFiles()
{
    ProjectManager manager;
    auto *picture = new FixedSegment(0, 0, 2.5f);
    picture->properties()->setText(QStringLiteral("File"), QStringLiteral("photo-1.jpg"));
    manager.appendSegment(picture, nullptr);
    // An element of a newer kind, with a keyframe span of its own.
    auto unknown = std::make_unique<SegmentPropertyMap>();
    unknown->setText(QStringLiteral("Type"), QStringLiteral("HOLOGRAM"));
    unknown->setText(QStringLiteral("UId"), QStringLiteral("8d1e0f0a-0000-4000-8000-000000000001"));
    unknown->setText(QStringLiteral("File"), QStringLiteral("hologram-1.bin"));
    unknown->setText(QStringLiteral("Beam"), QStringLiteral("{1,2}"));
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0.25"));
    unknown->appendTransition(std::move(span));
    // The original is moved into the manager next, so a copy is kept to compare with what is read
    // back.
    const SegmentPropertyMap copy = *unknown;
    manager.keepInertSegment(std::move(unknown));
    // An inert entry is counted apart from the ordinary segments and does not raise
    // segmentCount().
    QCOMPARE(manager.inertSegmentCount(), 1);
    QCOMPARE(manager.segmentCount(), 1);

    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), 0);
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(int(maps.size()), 2);
    QVERIFY(*maps.at(0) == *picture->properties());
    // In the file the inert entry follows the ordinary segments, here at index 1 after the
    // picture.
    QVERIFY(*maps.at(1) == copy);
    // Its media counts as used, so that no clean-up deletes it; undo snapshots leave it out.
    QVERIFY(manager.usedFileNames().contains(QStringLiteral("hologram-1.bin")));
    // Passing nullptr excludes no segment from the search. An empty file name, as in the next
    // line, does not count as used.
    QVERIFY(manager.isFileUsedByOtherSegment(QStringLiteral("hologram-1.bin"), nullptr));
    QVERIFY(!manager.isFileUsedByOtherSegment(QString(), picture));
    QCOMPARE(manager.addUndo(QStringLiteral("Trip"), QString()), 0);
    SegmentPropertyMapList snapshot;
    // The newest snapshot is the last path of the history. It holds one entry, the picture, where
    // the saved project file has two.
    QCOMPARE(ProjectManager::readSegmentList(manager.undoHistory().paths().constLast(), snapshot), 0);
    QCOMPARE(int(snapshot.size()), 1);
}

void TestProjectFiles::aProjectWithoutSegmentsIsAnEmptyRoot()
{
    ProjectManager manager;
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), 0);
    // The root is written as one self-closing tag with a final line break, not as an open and a
    // close tag.
    QCOMPARE(fileContent(ProjectManager::projectFilePath(QStringLiteral("Trip"), QString())),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project/>\n"));
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    QVERIFY(maps.empty());
}

void TestProjectFiles::declarationOnlyFileIsAnEmptyProject()
{
    const QString path = ProjectManager::projectFilePath(QStringLiteral("Trip"), QString());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    SegmentPropertyMapList maps;
    // The two inputs differ by one line break. The bare declaration counts as an empty project and
    // loads with 0, while the same text with a line break after it reports a premature end of the
    // document.
    QVERIFY(writeFileContent(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    QVERIFY(writeFileContent(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"));
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()),
             int(QXmlStreamReader::PrematureEndOfDocumentError));
    QVERIFY(maps.empty());
}

void TestProjectFiles::unreadableSegmentFilesReportTheReaderError()
{
    SegmentPropertyMapList maps;
    // A missing file gives -1, which keeps it apart from the positive codes for XML that cannot be
    // parsed.
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Missing"), QString()), -1);

    const QString path = ProjectManager::projectFilePath(QStringLiteral("Trip"), QString());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The first segment is complete. The second has an attribute value without a closing quote,
    // and a "<" is not allowed in a value, so parsing fails after one good entry.
    QVERIFY(writeFileContent(path, "<?xml version=\"1.0\"?><Project><Segment Type=\"IMAGE\"/>"
                                   "<Segment Type=\"TEXT\" Text=\"a</Project>"));
    const int result = ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString());
    QVERIFY(result > 0);
    // What was read before the error stays with the caller.
    QVERIFY(!maps.empty());
    QCOMPARE(maps.at(0)->text(QStringLiteral("Type")), QStringLiteral("IMAGE"));
}

void TestProjectFiles::segmentTextsAreReadAsUtf8WhateverTheDeclarationSays_data()
{
    QTest::addColumn<QByteArray>("declaration");
    QTest::addColumn<QByteArray>("text");

    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    // The text mixes sequences of two, three and four bytes. The literal is split before the "e"
    // because a hex escape takes in every hex digit that follows, and "\x9fe" would be read as one
    // escape.
    const QByteArray valid = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x9c\x93 \xf0\x9d\x84\x9e";
    QTest::newRow("UTF-8 declared") << utf8 << valid;
    // Reading by the declaration would turn each byte of a sequence into a character of its own;
    // the expected text is the same as for the row that declares UTF-8.
    QTest::newRow("Latin-1 declared") << latin1 << valid;
    QTest::newRow("no declaration") << QByteArray() << valid;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf") + utf8 << valid;
    QTest::newRow("noncharacter") << utf8 << QByteArray("a\xef\xb7\x90" "b");
    // Bytes that are no UTF-8 become replacement characters, as UTF-8 decoding makes them.
    QTest::newRow("stray byte") << utf8 << QByteArray("a\xff" "b");
    QTest::newRow("stray byte, Latin-1 declared") << latin1 << QByteArray("caf\xe9");
    // Two bytes that encode a character which fits in one are invalid in UTF-8, so they must not
    // come out as that character.
    QTest::newRow("overlong slash") << utf8 << QByteArray("a\xc0\xaf" "b");
    QTest::newRow("encoded surrogate") << utf8 << QByteArray("a\xed\xa0\x80" "b");
    QTest::newRow("above the last code point") << utf8 << QByteArray("a\xf4\x90\x80\x80" "b");
    // The sequence lacks its third byte, and the attribute's closing quote comes right after it.
    // The decoder must not take that quote as part of the sequence, or the rest of the element is
    // lost.
    QTest::newRow("cut short") << utf8 << QByteArray("a\xe2\x9c");
}

void TestProjectFiles::segmentTextsAreReadAsUtf8WhateverTheDeclarationSays()
{
    QFETCH(QByteArray, declaration);
    QFETCH(QByteArray, text);
    const QString path = ProjectManager::projectFilePath(QStringLiteral("Trip"), QString());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFileContent(path, declaration + "<Project><Segment Type=\"TEXT\" Text=\"" + text
                                       + "\"/><Segment Type=\"IMAGE\"/></Project>\n"));
    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    // A second segment after the text shows that parsing goes on correctly past the odd bytes.
    QCOMPARE(int(maps.size()), 2);
    // The expected text is made by Qt's own UTF-8 decoding of the same bytes, so replacement
    // characters must agree in number and place.
    QCOMPARE(maps.at(0)->text(QStringLiteral("Text")), QString::fromUtf8(text));
    QCOMPARE(maps.at(1)->text(QStringLiteral("Type")), QStringLiteral("IMAGE"));
}

namespace {

// A start tag of count attributes written as pattern (with %1 for the number) after the element's name.
QByteArray element(const QByteArray &name, int count, const QByteArray &pattern = " k%1=\"1\"")
{
    // With the default pattern and a count of 2, the name Layout gives <Layout k0="1" k1="1"/>.
    // The numbers keep the names distinct, since a repeated attribute would make the XML invalid
    // for a different reason. Each turn works on a copy of pattern because replace() changes the
    // array in place.
    QByteArray tag = "<" + name;
    for (int i = 0; i < count; ++i)
        tag += QByteArray(pattern).replace("%1", QByteArray::number(i));
    return tag + "/>";
}

} // namespace

void TestProjectFiles::elementsOfTooManyAttributesAreRefusedUnread_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("result");

    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The same three counts are tried on each kind of file. A snapshot has the same form as the
    // segments file, so both use Segment elements.
    for (const char *file : {"segments", "properties", "layout", "snapshot"}) {
        const QByteArray name = QByteArray(file) == "properties" ? "Properties"
                                : QByteArray(file) == "layout"   ? "Layout"
                                                                 : "Segment";
        // Segment elements need the Project root around them, while Properties and Layout are
        // roots themselves.
        auto wrap = [&](const QByteArray &inner) {
            return declaration + (name == "Segment" ? "<Project>" + inner + "</Project>" : inner);
        };
        QTest::addRow("%s, 20000 attributes", file) << file << wrap(element(name, 20000)) << 2;
        // 1025 is one over the limit and is refused with 2; 1024, in the next row, is the largest
        // count that loads.
        QTest::addRow("%s, 1025 attributes", file) << file << wrap(element(name, 1025)) << 2;
        QTest::addRow("%s, 1024 attributes", file) << file << wrap(element(name, 1024)) << 0;
    }
    // Only attributes count: not "=" or ">" inside quoted values, comments, sections or instructions.
    QByteArray marks(3000, '=');
    QTest::newRow("marks that are no attributes")
        << "segments"
        << (declaration + "<Project><!--" + marks + "--><![CDATA[" + marks + "]]><?note " + marks + "?>"
            + element("Segment", 1000, " k%1='a=b>\"c\"=' ") + "</Project>")
        << 0;
    QTest::newRow("single quotes") << "properties" << (declaration + element("Properties", 2000, " k%1='1'")) << 2;
    // Bytes that are no UTF-8 (read with replacement characters) and characters of several bytes are looked over
    // like any others.
    for (const QByteArray &value : {QByteArray("\xff>"), QByteArray("\xc3\xa9>")}) {
        // Each value ends in ">" inside its quotes. A scan that lost track of the quotes at the
        // bytes before it would take that for the end of the tag and count too few attributes.
        const QByteArray pattern = " k%1='" + value + "'";
        // The value goes into the row name as hex, such as ff3e for the first one, because the raw
        // bytes may not be printable.
        QTest::addRow("value %s, 1025 attributes", value.toHex().constData())
            << "layout" << (declaration + element("Layout", 1025, pattern)) << 2;
        QTest::addRow("value %s, 1024 attributes", value.toHex().constData())
            << "layout" << (declaration + element("Layout", 1024, pattern)) << 0;
    }
    // Declared defaults would give the element attributes that no look at its tag can count.
    QTest::newRow("attribute defaults of a document type")
        << "properties"
        << (declaration + "<!DOCTYPE Properties [<!ATTLIST Properties version CDATA \"9\">]><Properties/>") << 2;
}

void TestProjectFiles::elementsOfTooManyAttributesAreRefusedUnread()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, document);
    QFETCH(int, result);
    const QString name = QStringLiteral("Trip");
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(name, QString())));
    ProjectManager manager;
    // loadLayout() and loadUndoSnapshot() take no project name and use the one set here.
    manager.setProjectName(name);
    // No row expects -1, so a load that finds no file cannot pass as a refusal.
    int read = -1;
    if (file == QLatin1String("segments")) {
        QVERIFY(writeFileContent(ProjectManager::projectFilePath(name, QString()), document));
        SegmentPropertyMapList maps;
        // When the load succeeds, the attributes must really be there: the accepted rows have 1000
        // or 1024 of them.
        read = ProjectManager::loadSegmentProperties(maps, name, QString());
        if (read == 0)
            QVERIFY(!maps.empty() && maps.front()->texts().size() >= 1000);
    } else if (file == QLatin1String("properties")) {
        QVERIFY(writeFileContent(ProjectManager::propertiesFilePath(name, QString()), document));
        read = manager.loadProperties(name, QString());
        // The version must stay at its default of 7 in every row. In the document type row the
        // declared default is 9, so a 9 here would mean that the declaration was applied.
        QCOMPARE(manager.version(), 7.0f);
    } else if (file == QLatin1String("layout")) {
        QVERIFY(writeFileContent(ProjectManager::layoutFilePath(name, QString()), document));
        read = manager.loadLayout();
        // A refused layout must leave no keys behind, not even those before the limit.
        QCOMPARE(manager.layout().size(), read == 0 ? 1024 : 0);
    } else {
        // The undo step creates history file 0 and enters it in the history. Its content is then
        // replaced by the test document, so loading the snapshot reads that instead.
        QCOMPARE(manager.addUndo(name, QString()), 0);
        QVERIFY(writeFileContent(ProjectManager::historyFilePath(name, QString(), 0), document));
        // This call reports only success or failure, so its answer is mapped to the codes used by
        // the table.
        read = manager.loadUndoSnapshot() ? 0 : 2;
    }
    QCOMPARE(read, result);
}

void TestProjectFiles::propertiesAreWrittenInTheirFixedOrder()
{
    ProjectManager manager;
    // Only the duration is changed, so the expected text below also fixes the default of every
    // other property.
    manager.setDuration(12.5f);
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString())));
    QCOMPARE(manager.saveProperties(QStringLiteral("Trip"), QString()), 0);
    // Whole numbers are written without a fraction, flags as 0 or 1, and the colour with its alpha
    // first.
    QCOMPARE(fileContent(ProjectManager::propertiesFilePath(QStringLiteral("Trip"), QString())),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<Properties version=\"7\" direction=\"1\" resolution=\"1\" frameRate=\"30\" duration=\"12.5\" "
                        "fixCoverImage=\"0\" imageScale=\"1\" edit=\"0\" backgroundColor=\"#ff000000\" "
                        "segmentMode=\"0\"/>\n"));
}

void TestProjectFiles::propertiesRoundTrip()
{
    ProjectManager written;
    // Each value here differs from the default, so a property that is not written or not read back
    // shows up as a mismatch.
    written.setVersion(6.5f);
    written.setDirection(false);
    written.setResolution(4);
    written.setFrameRate(29.97f);
    written.setDuration(61.25f);
    written.setFixCoverImage(true);
    written.setImageScale(0.5f);
    written.setEdit(true);
    // An alpha below ff checks that transparency is kept and not replaced by an opaque colour.
    written.setBackgroundColor(0x80123456);
    written.setSegmentMode(1);
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString())));
    QCOMPARE(written.saveProperties(QStringLiteral("Trip"), QString()), 0);

    ProjectManager read;
    QCOMPARE(read.loadProperties(QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(read.version(), 6.5f);
    QCOMPARE(read.direction(), false);
    QCOMPARE(read.resolution(), 4);
    QCOMPARE(read.frameRate(), 29.97f);
    QCOMPARE(read.duration(), 61.25f);
    QCOMPARE(read.fixCoverImage(), true);
    QCOMPARE(read.imageScale(), 0.5f);
    QCOMPARE(read.edit(), true);
    QCOMPARE(read.backgroundColor(), QRgb(0x80123456));
    QCOMPARE(read.segmentMode(), 1);
    // Loading sets many fields but must not count as a change by the user.
    QVERIFY(!read.isModified());
}

void TestProjectFiles::propertiesAreReadByTheirRules_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");
    // The scale is held between 1/8 and 1, so 4 becomes 1 and 0.01 becomes 0.125. Text that is no
    // number gives 0.125 too, just as a 0 would.
    QTest::newRow("image scale above 1") << "imageScale" << "4" << QVariant(1.0f);
    QTest::newRow("image scale below 1/8") << "imageScale" << "0.01" << QVariant(0.125f);
    QTest::newRow("image scale no number") << "imageScale" << "big" << QVariant(0.125f);
    // Only 1 selects the other mode; a higher number falls back to 0 and is not reduced to 1.
    QTest::newRow("segment mode 2") << "segmentMode" << "2" << QVariant(0);
    QTest::newRow("segment mode 1") << "segmentMode" << "1" << QVariant(1);
    QTest::newRow("segment mode no number") << "segmentMode" << "x" << QVariant(0);
    QTest::newRow("direction 2 is portrait") << "direction" << "2" << QVariant(false);
    QTest::newRow("direction 1") << "direction" << "1" << QVariant(true);
    QTest::newRow("version fraction") << "version" << "6.5" << QVariant(6.5f);
    // Text that is no number gives 0, not the default of 7. The same holds for the resolution,
    // whose default is 1.
    QTest::newRow("version no number") << "version" << "seven" << QVariant(0.0f);
    QTest::newRow("resolution no number is 4:3") << "resolution" << "wide" << QVariant(0);
    QTest::newRow("frame rate") << "frameRate" << "25" << QVariant(25.0f);
    QTest::newRow("fix cover 1") << "fixCoverImage" << "1" << QVariant(true);
    // The flag is compared with "1" and not read as a general truth value, so the word true means
    // false here.
    QTest::newRow("fix cover true is not 1") << "fixCoverImage" << "true" << QVariant(false);
    QTest::newRow("edit 1") << "edit" << "1" << QVariant(true);
}

void TestProjectFiles::propertiesAreReadByTheirRules()
{
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    // The additional attribute checks that unknown names are ignored and do not make the load
    // fail.
    writeProperties(QStringLiteral("<Properties %1=\"%2\" other=\"ignored\"/>").arg(attribute, text).toUtf8());
    ProjectManager manager;
    // The flag starts as the opposite of the expected value, so the two fixCoverImage rows pass
    // only if the loader sets it. In the other rows this has no bearing on the field compared.
    manager.setFixCoverImage(!expected.toBool());
    QCOMPARE(manager.loadProperties(QStringLiteral("Trip"), QString()), 0);
    const QHash<QString, QVariant> fields{
        {QStringLiteral("imageScale"), manager.imageScale()},
        {QStringLiteral("segmentMode"), manager.segmentMode()},
        {QStringLiteral("direction"), manager.direction()},
        {QStringLiteral("version"), manager.version()},
        {QStringLiteral("resolution"), manager.resolution()},
        {QStringLiteral("frameRate"), manager.frameRate()},
        {QStringLiteral("fixCoverImage"), manager.fixCoverImage()},
        {QStringLiteral("edit"), manager.edit()},
    };
    // Only the field named by the row is compared. A name that is missing from the table gives an
    // invalid QVariant and fails.
    QCOMPARE(fields.value(attribute), expected);
}

void TestProjectFiles::backgroundColorIsReadByTheColourRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("argb");
    // This must equal the colour set before loading in the test below, or the row for empty text
    // loses its meaning.
    const uint unchanged = 0x12345678;
    // The brace form lists red, green, blue and alpha from 0 to 1, so this is opaque red.
    QTest::newRow("legacy red") << "{1, 0, 0, 1}" << 0xffff0000u;
    // 0.5 of 255 is 127.5, which is cut to 127, or 7f, and not rounded up to 80.
    QTest::newRow("legacy grey truncates") << "{0.5, 0.5, 0.5, 1}" << 0xff7f7f7fu;
    // One component above 1 spoils the whole colour: the result is fully transparent black,
    // although the alpha given is 1.
    QTest::newRow("legacy out of range") << "{2, 0, 0, 1}" << 0x00000000u;
    // Blue and alpha are missing and count as 0, which gives red with no opacity.
    QTest::newRow("legacy short counts missing as 0") << "{1,0}" << 0x00ff0000u;
    QTest::newRow("svg name") << "red" << 0xffff0000u;
    QTest::newRow("alpha first") << "#80ffffff" << 0x80ffffffu;
    // Each digit of the short form is doubled, so 0f0 becomes 00ff00 with full alpha.
    QTest::newRow("short hex") << "#0f0" << 0xff00ff00u;
    // Text that names no colour gives opaque black and does not keep the earlier colour; only
    // empty text does that.
    QTest::newRow("nonsense") << "nonsense" << 0xff000000u;
    QTest::newRow("empty keeps") << "" << unchanged;
}

void TestProjectFiles::backgroundColorIsReadByTheColourRule()
{
    QFETCH(QString, text);
    QFETCH(uint, argb);
    writeProperties(QStringLiteral("<Properties backgroundColor=\"%1\"/>").arg(text).toUtf8());
    ProjectManager manager;
    // A colour that is neither the default nor the result of another row shows whether the loader
    // left the field alone.
    manager.setBackgroundColor(0x12345678);
    QCOMPARE(manager.loadProperties(QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(manager.backgroundColor(), QRgb(argb));
}

void TestProjectFiles::propertiesOfTheProjectsScreenKeepTheDefaults()
{
    // The element has no duration, imageScale, edit or segmentMode. Each missing attribute must
    // leave its default and must not turn into 0, which for the scale would be wrong.
    writeProperties("<Properties version=\"7\" direction=\"0\" resolution=\"2\" frameRate=\"24\" fixCoverImage=\"0\" "
                    "backgroundColor=\"#ff00ff00\"/>");
    ProjectManager manager;
    QCOMPARE(manager.loadProperties(QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(manager.duration(), 0.0f);
    QCOMPARE(manager.imageScale(), 1.0f);
    QCOMPARE(manager.edit(), false);
    QCOMPARE(manager.segmentMode(), 0);
    QCOMPARE(manager.resolution(), 2);
    QCOMPARE(manager.frameRate(), 24.0f);
}

void TestProjectFiles::layoutRoundTripsWithUnknownKeys()
{
    QVERIFY(QDir().mkpath(ProjectManager::projectDirectory(QStringLiteral("Trip"), QString())));
    ProjectManager manager;
    manager.setProjectName(QStringLiteral("Trip"));
    // Without a layout file the load gives -1, and the manager can still be used for the load that
    // follows.
    QCOMPARE(manager.loadLayout(), -1);
    QVERIFY(writeFileContent(ProjectManager::layoutFilePath(QStringLiteral("Trip"), QString()),
                             "<?xml version=\"1.0\"?><Layout L0_MediaAreaSize=\"300\" L2_Future=\"7\" Bad=\"x\"/>"));
    QCOMPARE(manager.loadLayout(), 0);
    QCOMPARE(manager.l0MediaAreaSize(), 300);
    // The fallback of -5 tells a key stored with 0 from a key that is absent: "x" is no number, so
    // Bad is kept with the value 0.
    QCOMPARE(manager.layout().value(QStringLiteral("Bad"), -5), 0);
    manager.setL1MediaAreaHidden(true);
    manager.setL1InspectorAreaSize(420);
    QCOMPARE(manager.saveLayout(), 0);

    ProjectManager reread;
    reread.setProjectName(QStringLiteral("Trip"));
    QCOMPARE(reread.loadLayout(), 0);
    // The whole key table is compared, so the keys the manager has no accessor for must pass
    // through the save along with the changed ones.
    QCOMPARE(reread.layout(), manager.layout());
    QCOMPARE(reread.layout().value(QStringLiteral("L2_Future")), 7);
    QVERIFY(reread.l1MediaAreaHidden());
    QCOMPARE(reread.l1InspectorAreaSize(), 420);
    // The file written by hand declared no encoding; the save replaces the declaration with the
    // writer's own.
    QVERIFY(fileContent(ProjectManager::layoutFilePath(QStringLiteral("Trip"), QString()))
                .startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layout "));
}

void TestProjectFiles::examplesAreCopiedOnceAndStayEditable()
{
    ProjectManager::copyExampleProjects();
    const QString examples = projects() + QStringLiteral("/Examples");
    const QString example = examples + QStringLiteral("/5-4-3-2-1-0");
    QVERIFY(QFileInfo::exists(examples + QStringLiteral("/.folder")));
    QCOMPARE(fileContent(example + QStringLiteral("/example.dat")), QByteArray("<example-project/>"));
    QVERIFY(QFileInfo::exists(example + QStringLiteral("/shot.jpg")));
    // The files must be writable by their owner, since the user is meant to edit the example like
    // any project.
    QVERIFY(QFileInfo(example + QStringLiteral("/project.xml")).permissions() & QFile::WriteOwner);
    // Nothing but the examples folder was made; no staging entry is left beside it.
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Examples")});

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("5-4-3-2-1-0"), QStringLiteral("Examples")), 0);
    // The number belongs to the content of the example project and has to change whenever a
    // segment is added to it or removed.
    QCOMPARE(int(maps.size()), 13);
    for (const auto &map : maps) {
        const QString file = map->text(QStringLiteral("File"));
        // Segments without a file, such as plain text, are passed over; each file that is named
        // must have been copied along.
        if (!file.isEmpty())
            QVERIFY2(QFileInfo::exists(example + QLatin1Char('/') + file), qPrintable(file));
    }
    ProjectManager properties;
    QCOMPARE(properties.loadProperties(QStringLiteral("5-4-3-2-1-0"), QStringLiteral("Examples")), 0);
    QCOMPARE(properties.version(), 7.0f);

    // A second start leaves the user's changes alone, also without the marker.
    QVERIFY(writeFileContent(example + QStringLiteral("/project.xml"), "edited"));
    // With the marker gone, the existing Examples directory alone has to stop the second call.
    // Neither the edited file nor the marker may be written again.
    QVERIFY(QFile::remove(examples + QStringLiteral("/.folder")));
    ProjectManager::copyExampleProjects();
    QCOMPARE(fileContent(example + QStringLiteral("/project.xml")), QByteArray("edited"));
    QVERIFY(!QFileInfo::exists(examples + QStringLiteral("/.folder")));
}

void TestProjectFiles::failedSaveOnAFullDiskKeepsTheOldFiles()
{
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1)").arg(disk.error())));
    // The working directory moves from the temporary directory to the small disk, so every path
    // below lies on the disk that will be full.
    ProjectManager::setWorkingDirectory(disk.path());

    ProjectManager manager;
    manager.setProjectName(QStringLiteral("Trip"));
    manager.appendSegment(new FixedSegment(0, 0, 1), nullptr);
    // These saves run while there is still room and leave the good files that the failed ones must
    // preserve.
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), 0);
    QCOMPARE(manager.saveProperties(QStringLiteral("Trip"), QString()), 0);
    manager.setL0MediaAreaSize(100);
    QCOMPARE(manager.saveLayout(), 0);
    const QString directory = ProjectManager::projectDirectory(QStringLiteral("Trip"), QString());
    const QStringList before = treeListing(directory);

    // Fill the disk so that no new file can be written whole.
    QVERIFY(SmallTmpfs::fillUp(disk.path()));
    // A single free block might still let one of the small files through, so the test insists on
    // exactly 0 bytes.
    QCOMPARE(QStorageInfo(disk.path()).bytesAvailable(), qint64(0));

    auto *big = new FixedSegment(0, 1, 1);
    // A text of 20000 characters needs several new blocks, so the larger project file cannot fit
    // into space that is already allocated.
    big->properties()->setText(QStringLiteral("Text"), QString(20000, QLatin1Char('x')));
    manager.appendSegment(big, nullptr);
    manager.setL0MediaAreaSize(200);
    manager.setDuration(99);
    // The directory exists and the path is valid, so the code is -2 for a failed write and not -1.
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), -2);
    QCOMPARE(manager.saveProperties(QStringLiteral("Trip"), QString()), -2);
    QCOMPARE(manager.saveLayout(), -2);
    // The changes are still unsaved, and the manager must go on saying so.
    QVERIFY(manager.isModified());
    // The same listing as before means that no partly written temporary file stays beside the old
    // ones.
    QCOMPARE(treeListing(directory), before);

    SegmentPropertyMapList maps;
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, QStringLiteral("Trip"), QString()), 0);
    // The file still holds the one segment of the first save, without the large one.
    QCOMPARE(int(maps.size()), 1);
}

void TestProjectFiles::failedSaveOverAnImmutableFileKeepsIt()
{
    ProjectManager manager;
    manager.appendSegment(new FixedSegment(0, 0, 1), nullptr);
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QString()), 0);
    const QString path = ProjectManager::projectFilePath(QStringLiteral("Trip"), QString());
    const QByteArray before = fileContent(path);

    // Permission bits do not stop root; the immutable attribute does, for everyone.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
        QSKIP("chattr +i is not available on this file system");
    manager.appendSegment(new FixedSegment(0, 1, 1), nullptr);
    const int result = manager.saveSegments(QStringLiteral("Trip"), QString());
    // The attribute is taken off before the checks, because a failed check returns at once and the
    // temporary directory could then not be deleted.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QVERIFY(result != 0);
    QCOMPARE(fileContent(path), before);
    // Hidden files are included, so a temporary file left by the failed save would be found.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("project.xml")});
}

void TestProjectFiles::saveBelowAFileFailsWithoutTouchingIt()
{
    // An ordinary file takes the place of the folder, so no directory can be made below it for the
    // project.
    QVERIFY(writeFileContent(projects() + QStringLiteral("/Family"), "not a folder"));
    ProjectManager manager;
    QCOMPARE(manager.saveSegments(QStringLiteral("Trip"), QStringLiteral("Family")), -1);
    QCOMPARE(manager.saveProperties(QStringLiteral("Trip"), QStringLiteral("Family")), -1);
    QCOMPARE(manager.addUndo(QStringLiteral("Trip"), QStringLiteral("Family")), -1);
    QCOMPARE(fileContent(projects() + QStringLiteral("/Family")), QByteArray("not a folder"));
    // A snapshot that was not written must not be entered in the history, or undo would later look
    // for a file that does not exist.
    QCOMPARE(manager.undoHistory().count(), 0);
}

void TestProjectFiles::hostileNamesTouchNothingOutsideTheTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::newRow("parent") << ".." << "";
    // The project name is harmless here; the climbing part is in the folder, which has to be
    // checked as well.
    QTest::newRow("parent of parent") << "Trip" << "../..";
    QTest::newRow("climbing name") << "../outside" << "";
    QTest::newRow("absolute") << "/tmp/klz-outside" << "";
    QTest::newRow("absolute folder") << "Trip" << "/tmp";
    QTest::newRow("hidden") << ".history" << "";
    // On Unix a backslash is an ordinary character in a file name, yet the name is refused there
    // too.
    QTest::newRow("backslash") << "a\\..\\b" << "";
    QTest::newRow("empty") << "" << "";
    // The length of 6 is given because the text contains a null character, at which a conversion
    // without a length would stop and leave the plain name Trip.
    QTest::newRow("nul") << QString::fromUtf16(u"Trip\u0000x", 6) << "";
    // 300 characters exceed the 255 bytes that common file systems allow for one name.
    QTest::newRow("too long") << QString(300, QLatin1Char('n')) << "";
}

void TestProjectFiles::hostileNamesTouchNothingOutsideTheTree()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    // Decoys where a climbing name would land: a history directory and project files beside "Projects".
    const QString root = m_root->path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("history")));
    QVERIFY(writeFileContent(root + QStringLiteral("/history/keep.txt"), "keep"));
    QVERIFY(writeFileContent(root + QStringLiteral("/project.xml"), "keep"));
    // The version 9 in this decoy differs from the default of 7, so the version check further down
    // reveals whether the file was read.
    QVERIFY(writeFileContent(root + QStringLiteral("/properties.xml"), "<Properties version=\"9\"/>"));
    // A real project Trip exists in the tree, so the rows that use this name can fail only because
    // of their folder.
    QVERIFY(QDir(projects()).mkpath(QStringLiteral("Trip")));
    const QStringList before = treeListing(root);

    ProjectManager manager;
    // The layout calls take no arguments, so the hostile name and folder reach them through these
    // setters.
    manager.setProjectName(name);
    manager.setProjectFolder(folder);
    manager.appendSegment(new FixedSegment(0, 0, 1), nullptr);
    SegmentPropertyMapList maps;
    QCOMPARE(manager.saveSegments(name, folder), -1);
    QCOMPARE(manager.saveProperties(name, folder), -1);
    QCOMPARE(manager.loadProperties(name, folder), -1);
    QCOMPARE(manager.version(), 7.0f);
    QCOMPARE(manager.saveLayout(), -1);
    QCOMPARE(manager.loadLayout(), -1);
    QCOMPARE(manager.addUndo(name, folder), -1);
    QCOMPARE(ProjectManager::loadSegmentProperties(maps, name, folder), -1);
    // This call's outcome is seen only in the listing. For the name "..", a plain join of the
    // parts would reach the decoy history directory beside Projects.
    manager.removeHistory(name, folder);
    QCOMPARE(treeListing(root), before);
    // This path of the absolute row lies outside the temporary directory, where the listing would
    // not show it.
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/klz-outside")));
}

KLZ_TEST_GUILESS_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
