// The projects list model over a real projects tree: the scan and its order and texts, every operation's result,
// failure text and signals, whole-or-nothing results, and hostile names refused at every entry point with the tree
// (and what lies beside it) unchanged.
#include "app/multilanguage.h"
#include "app/projects/projectslistmodel.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectlock.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

namespace {
// Runs a ProjectsListModel against real directories and checks its rows, results, error texts and
// signals together with what is on disk afterwards. For each test init makes a temporary root that
// holds the working directory and a sibling named outside; cleanup detaches ProjectManager before
// the root is deleted. A test lays out a tree with makeProject and makeFolder, loads a level,
// since a fresh model has no rows, and then runs operations. Signal spies count what the views are
// told, and a treeListing taken beforehand shows that a refused call left the disk alone.
const QString kEpochSubtitle;

// Sets a path's modification time to seconds after the epoch.
bool touch(const QString &path, qint64 seconds)
{
    // The first member is the access time and the second the modification time; both get the same
    // value.
    utimbuf times{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
    // The encoded name is a temporary that lives until the end of this expression, so the pointer
    // from constData stays valid during the call.
    return utime(QFile::encodeName(path).constData(), &times) == 0;
}
} // namespace

class TestProjectsListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTreeListsOnlyTheNewProjectTile();
    void rowsAreNewestFirstWithExamplesLastAndNamesBreakingTies();
    void damagedLegacyAndExampleProjects();
    void folderRowsCountTheirItemsAndShowFourCovers();
    void subtitlesFollowTheLanguage();
    void linksAndHiddenEntriesAreNotListed();
    void entriesNamedAsTheGateRefusesAreListed();
    void coverUrlsEscapeTheProjectName();
    void freeNamesForCopiesAndNewProjects();
    void freeNamesFitOneDirectoryEntry();

    void newProjectWritesBothFilesAndRebuildsTheRows();
    void renameKeepsTheRowAndRepointsAFoldersCovers();
    void renameRefusesATakenName_data();
    void renameRefusesATakenName();
    void duplicateInsertsANormalDatedProjectWithProgress();
    void duplicateOfATakenNameOrAFolderFails();
    void newFolderIsMadeWithItsMarkerUnderTheRoot();
    void deleteStopsAtTheFirstItemThatCannotGo();
    void copyAndMoveIntoFolders();
    void movingFoldersMovesTheirProjectsAndRemovesEmptiedOnes();
    void failedMoveSaysWhatFailedAndKeepsTheSource();
    void noOtherOperationStartsWhileACopyRuns();
    void aProjectOpenInAnEditorStaysWhereItIs_data();
    void aProjectOpenInAnEditorStaysWhereItIs();
    void savedPropertiesHoldExactlyTheChosenValues();

    void hostileNamesAreRefusedWithTheTreeUnchanged_data();
    void hostileNamesAreRefusedWithTheTreeUnchanged();
    void hostileFolderListsNothingAndTouchesNothing_data();
    void hostileFolderListsNothingAndTouchesNothing();

private:
    QString projects() const { return ProjectManager::projectsDirectory(); }
    QString at(const QString &relative) const { return projects() + QLatin1Char('/') + relative; }
    // A time of 0 leaves the times that the file system gave. An empty file name makes a directory
    // that holds only a cover, which the model shows as a damaged project.
    void makeProject(const QString &relative, qint64 time = 0, const QByteArray &file = "project.xml");
    void makeFolder(const QString &name, qint64 time = 0);
    QStringList names(const ProjectsListModel &model) const;

    // Owns the temporary tree: resetting it deletes everything the test made.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestProjectsListModel::init()
{
    // A new root for each test function and each data row, so no test sees entries left by
    // another.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    // The working directory, with a sibling outside the tree whose listing must never change.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("work")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("outside")));
    QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("outside/keep.txt")), "outside the tree"));
    // The working directory lies one level below the temporary root, so a listing of m_root takes
    // in both the projects and the sibling beside them.
    ProjectManager::setWorkingDirectory(m_root->filePath(QStringLiteral("work")));
    QVERIFY(!projects().isEmpty());
}

void TestProjectsListModel::cleanup()
{
    // ProjectManager gets another path first, so it does not keep one to a directory that the next
    // line deletes.
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

// The order matters: writing a file into a directory changes the directory's modification time, so
// the directory is touched last. The project file gets the same time as the directory, while
// shot.jpg keeps the current one. A failed QVERIFY marks the test as failed but returns only from
// this helper, so the calling test goes on.
void TestProjectsListModel::makeProject(const QString &relative, qint64 time, const QByteArray &file)
{
    QVERIFY(QDir().mkpath(at(relative)));
    if (!file.isEmpty()) {
        QVERIFY(writeFileContent(at(relative + QLatin1Char('/') + QString::fromLatin1(file)), "<Project/>"));
        if (time > 0)
            QVERIFY(touch(at(relative + QLatin1Char('/') + QString::fromLatin1(file)), time));
    }
    // The cover is four bytes of text and no real picture, which is enough because the tests
    // compare only its URL and never decode it.
    QVERIFY(writeFileContent(at(relative + QStringLiteral("/shot.jpg")), "jpeg"));
    if (time > 0)
        QVERIFY(touch(at(relative), time));
}

// The empty .folder file is what makes a directory a folder and not a project. The time is set
// after it for the same reason as in makeProject. A project added below the folder later changes
// the folder's time again, so a time given here lasts only while nothing is added.
void TestProjectsListModel::makeFolder(const QString &name, qint64 time)
{
    QVERIFY(QDir().mkpath(at(name)));
    QVERIFY(writeFileContent(at(name + QStringLiteral("/.folder")), QByteArray()));
    if (time > 0)
        QVERIFY(touch(at(name), time));
}

// Reads the rows through data(), as a view would. After a load the list starts with the "/NEW/"
// tile, so its size is one more than the number of listed items.
QStringList TestProjectsListModel::names(const ProjectsListModel &model) const
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.index(row).data(ProjectsListModel::NameRole).toString();
    return list;
}

// ---- The scan ----

void TestProjectsListModel::emptyTreeListsOnlyTheNewProjectTile()
{
    ProjectsListModel model;
    // Before load there are no rows at all, not even the tile.
    QCOMPARE(model.rowCount(), 0);
    model.load(QString());
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex tile = model.index(0);
    // A directory entry cannot contain a slash, so no project on disk can have the same name as
    // the tile.
    QCOMPARE(tile.data(ProjectsListModel::NameRole).toString(), QStringLiteral("/NEW/"));
    QCOMPARE(tile.data(ProjectsListModel::ThumbnailRole).toString(), QStringLiteral("qrc:/images/project_new_normal"));
    QCOMPARE(tile.data(ProjectsListModel::FolderRole).toBool(), false);
    // The tile is the only row, so row 1 is past the end and gives an invalid value.
    QVERIFY(!model.index(1).data(ProjectsListModel::NameRole).isValid());
    // The model answers only for its own roles; a view that asks for the standard display text
    // gets nothing.
    QVERIFY(!tile.data(Qt::DisplayRole).isValid());
    const QHash<int, QByteArray> roles = model.roleNames();
    // The role numbers start at 256, which is Qt::UserRole, and 264 is the ninth from there. A
    // role inserted among them would shift the later numbers and fail here.
    QCOMPARE(roles.size(), 9);
    QCOMPARE(roles.value(256), QByteArray("name"));
    QCOMPARE(roles.value(264), QByteArray("subthumbnail3"));
    QCOMPARE(model.currentProjectDirectory(), projects());
}

void TestProjectsListModel::rowsAreNewestFirstWithExamplesLastAndNamesBreakingTies()
{
    // The times are seconds after the epoch. "a" and "B" share one, so only their names can decide
    // between them.
    makeProject(QStringLiteral("Old"), 1000000);
    makeProject(QStringLiteral("New"), 3000000);
    makeProject(QStringLiteral("a"), 2000000);
    makeProject(QStringLiteral("B"), 2000000);
    makeProject(QStringLiteral("Sample"), 4000000);
    // Sample has the newest time of all, yet the marker file example.dat sends it to the end.
    // Writing the marker also moves the directory's time to now, which leaves Sample the newest
    // either way.
    QVERIFY(writeFileContent(at(QStringLiteral("Sample/example.dat")), "<example-project/>"));
    ProjectsListModel model;
    model.load(QString());
    // Equal times by name in code-unit order: "B" before "a".
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("New"), QStringLiteral("B"),
                                        QStringLiteral("a"), QStringLiteral("Old"), QStringLiteral("Sample")}));
    QCOMPARE(model.index(5).data(ProjectsListModel::SubtitleRole).toString(), kEpochSubtitle);
    // The expected text is computed and not written out because the date depends on the local time
    // zone: 3000000 seconds is 17:20 UTC on 4 February 1970, which is already 5 February in a zone
    // seven hours ahead.
    QCOMPARE(model.index(1).data(ProjectsListModel::SubtitleRole).toString(),
             QDateTime::fromSecsSinceEpoch(3000000).date().toString(QStringLiteral("M/d/yyyy")));
}

void TestProjectsListModel::damagedLegacyAndExampleProjects()
{
    // With no project file in it, the directory is still listed, but as damaged.
    makeProject(QStringLiteral("Broken"), 3000000, QByteArray());
    // A project.plist in place of project.xml also counts as a project file, so this row is not
    // damaged.
    makeProject(QStringLiteral("Legacy"), 2000000, "project.plist");
    makeProject(QStringLiteral("Fine"), 1000000);
    ProjectsListModel model;
    model.load(QString());
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Broken"), QStringLiteral("Legacy"),
                                        QStringLiteral("Fine")}));
    QCOMPARE(model.index(1).data(ProjectsListModel::DamagedRole).toBool(), true);
    QCOMPARE(model.index(2).data(ProjectsListModel::DamagedRole).toBool(), false);
    QCOMPARE(model.index(3).data(ProjectsListModel::DamagedRole).toBool(), false);
    // The thumbnail is a file URL as text, so the expected value goes through QUrl as well.
    QCOMPARE(model.index(3).data(ProjectsListModel::ThumbnailRole).toString(),
             QUrl::fromLocalFile(at(QStringLiteral("Fine/shot.jpg"))).toString());
}

void TestProjectsListModel::folderRowsCountTheirItemsAndShowFourCovers()
{
    makeFolder(QStringLiteral("Empty"), 100);
    makeFolder(QStringLiteral("One"), 100);
    makeProject(QStringLiteral("One/Solo"), 5000);
    makeFolder(QStringLiteral("Six"), 100);
    // P1 to P6 are dated 10000 to 60000, so P6 is the newest and gives the folder its place in the
    // list.
    for (int i = 1; i <= 6; ++i)
        makeProject(QStringLiteral("Six/P%1").arg(i), 10000 * i);
    makeFolder(QStringLiteral("Examples"), 100);
    // At 9000 Demo would put its folder between Six, at 60000, and One, at 5000. It is listed last
    // because all it holds is an example.
    makeProject(QStringLiteral("Examples/Demo"), 9000);
    QVERIFY(writeFileContent(at(QStringLiteral("Examples/Demo/example.dat")), "<example-project/>"));
    ProjectsListModel model;
    model.load(QString());
    // A folder is dated by its newest project; one of examples only sorts with the examples.
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Six"), QStringLiteral("One"),
                                        QStringLiteral("Empty"), QStringLiteral("Examples")}));
    const auto subtitleOf = [&model](int row) { return model.index(row).data(ProjectsListModel::SubtitleRole).toString(); };
    // The count covers all six projects although the row shows only four covers.
    QCOMPARE(subtitleOf(1), QStringLiteral("(6 Items)"));
    // One item has a singular text of its own, and a folder with none says so in place of a zero.
    QCOMPARE(subtitleOf(2), QStringLiteral("(1 Item)"));
    QCOMPARE(subtitleOf(3), QStringLiteral("(Empty)"));
    const QModelIndex six = model.index(1);
    QCOMPARE(six.data(ProjectsListModel::FolderRole).toBool(), true);
    QCOMPARE(six.data(ProjectsListModel::ThumbnailRole).toString(), QStringLiteral("qrc:/images/project_folder"));
    for (int k = 0; k < 4; ++k) {
        // The four cover roles have consecutive numbers and run from the newest project down: k =
        // 0 expects P6 and k = 3 expects P3. P2 and P1 are not shown.
        QCOMPARE(six.data(ProjectsListModel::Subthumbnail0Role + k).toString(),
                 QUrl::fromLocalFile(at(QStringLiteral("Six/P%1/shot.jpg").arg(6 - k))).toString());
    }
    // A folder without projects gives an empty text for its covers.
    QCOMPARE(model.index(3).data(ProjectsListModel::Subthumbnail0Role).toString(), QString());
}

// The grid's rows keep their subtitles as texts: a translation installed while they are listed changes them, and the
// views hear of it.
void TestProjectsListModel::subtitlesFollowTheLanguage()
{
    makeFolder(QStringLiteral("Empty"), 100);
    makeFolder(QStringLiteral("Three"), 200);
    // The newest project is at 3000, so Three comes ahead of Empty, which has only its own time of
    // 100.
    for (int i = 1; i <= 3; ++i)
        makeProject(QStringLiteral("Three/P%1").arg(i), 1000 * i);
    ProjectsListModel model;
    model.load(QString());
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Three"), QStringLiteral("Empty")}));
    const auto subtitleOf = [&model](int row) { return model.index(row).data(ProjectsListModel::SubtitleRole).toString(); };
    // The spy has to exist before the language changes, or it would miss the signal.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The object is a temporary, and the language it sets stays in force after it is gone.
    MultiLanguage().setLanguage(QStringLiteral("de_DE"));
    QCOMPARE(subtitleOf(1), QStringLiteral("(3 Elemente)"));
    QCOMPARE(subtitleOf(2), QStringLiteral("(Leer)"));
    QVERIFY(!changed.isEmpty());
    // Besides checking the way back, this restores English for the tests that follow, which
    // compare English texts.
    MultiLanguage().setLanguage(QStringLiteral("en_US"));
    QCOMPARE(subtitleOf(1), QStringLiteral("(3 Items)"));
    QCOMPARE(subtitleOf(2), QStringLiteral("(Empty)"));
}

void TestProjectsListModel::linksAndHiddenEntriesAreNotListed()
{
    makeProject(QStringLiteral("Real"));
    // This is a complete project, so only the leading dot can keep it out of the list.
    makeProject(QStringLiteral(".staging"));
    // The link leads to a real directory, so it is left out for being a link and not for being
    // broken.
    QVERIFY(QFile::link(m_root->filePath(QStringLiteral("outside")), at(QStringLiteral("Elsewhere"))));
    ProjectsListModel model;
    model.load(QString());
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Real")}));
    // A folder that is a link is not listed into either.
    model.load(QStringLiteral("Elsewhere"));
    // Loading a level that is refused still gives the tile, but no directory to work in.
    QCOMPARE(names(model), QStringList{QStringLiteral("/NEW/")});
    QCOMPARE(model.currentProjectDirectory(), QString());
}

// A project directory made outside the application under a name the gate refuses is the user's all the same: it
// is listed. The gate keeps refusing such names as new names, and operations on such an entry say why.
void TestProjectsListModel::entriesNamedAsTheGateRefusesAreListed()
{
    makeProject(QStringLiteral("Trip"));
    // On Linux a backslash or a tab is an ordinary character in a file name, so these directories
    // can be made directly on disk.
    makeProject(QStringLiteral("back\\slash"));
    makeProject(QStringLiteral("tab\there"));
    ProjectsListModel model;
    model.load(QString());
    QStringList listed = names(model);
    // The three projects are made at nearly the same moment without set times, so their order in
    // the list is not fixed. Sorting makes it so: the slash of "/NEW/" comes before the letters,
    // and capitals come before small letters.
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Trip"), QStringLiteral("back\\slash"),
                                  QStringLiteral("tab\there")}));
    QVERIFY(!model.renameProject(QStringLiteral("Trip"), QStringLiteral("new\\name")));
    QCOMPARE(model.lastError(), QStringLiteral("A name cannot contain \"/\" or \"\\\""));
    // The existing name goes through the same check as the new one, so such an entry cannot be
    // renamed even to a plain name.
    QVERIFY(!model.renameProject(QStringLiteral("back\\slash"), QStringLiteral("plain")));
    QCOMPARE(model.lastError(), QStringLiteral("A name cannot contain \"/\" or \"\\\""));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("back\\slash/project.xml"))));
}

void TestProjectsListModel::coverUrlsEscapeTheProjectName()
{
    // In a URL "#" starts a fragment and "?" a query. Left unescaped they would cut the path
    // short, and toLocalFile below would not give the full name back.
    makeProject(QStringLiteral("Take #1?"));
    ProjectsListModel model;
    model.load(QString());
    const QUrl cover(model.index(1).data(ProjectsListModel::ThumbnailRole).toString());
    QCOMPARE(cover.toLocalFile(), at(QStringLiteral("Take #1?/shot.jpg")));
}

void TestProjectsListModel::freeNamesForCopiesAndNewProjects()
{
    makeProject(QStringLiteral("Trip"));
    ProjectsListModel model;
    model.load(QString());
    QCOMPARE(model.nextCopyProjectNameOfProject(QStringLiteral("Trip")), QStringLiteral("Trip Copy"));
    // The project is made after load and without a refresh, yet the next suggestion already avoids
    // it: free names are looked up on disk and not in the rows.
    makeProject(QStringLiteral("Trip Copy"));
    QCOMPARE(model.nextCopyProjectNameOfProject(QStringLiteral("Trip")), QStringLiteral("Trip Copy 1"));
    // The name must be free of any entry, so a plain file that has no row of its own counts too.
    QVERIFY(writeFileContent(at(QStringLiteral("Trip Copy 1")), "a file takes the name too"));
    QCOMPARE(model.nextCopyProjectNameOfProject(QStringLiteral("Trip")), QStringLiteral("Trip Copy 2"));
    QCOMPARE(model.nextNewProjectName(), QStringLiteral("New Movie"));
    makeProject(QStringLiteral("New Movie"));
    QCOMPARE(model.nextNewProjectName(), QStringLiteral("New Movie 1"));
    // A name that is refused gives no suggestion at all.
    QCOMPARE(model.nextCopyProjectNameOfProject(QStringLiteral("../x")), QString());
}

void TestProjectsListModel::freeNamesFitOneDirectoryEntry()
{
    // The character takes two bytes in UTF-8, so 127 of them make 254, one below the 255 bytes
    // that a directory entry can hold.
    const QString longName = QString(250, QChar(0x00e9)).left(127); // 254 bytes of UTF-8
    makeProject(longName);
    ProjectsListModel model;
    model.load(QString());
    // " Copy" needs 5 bytes, which leaves 250 for the old name, or 125 of its 127 characters. The
    // suggestion therefore has to shorten the name and keep the ending whole.
    const QString copy = model.nextCopyProjectNameOfProject(longName);
    QVERIFY(copy.endsWith(QLatin1String(" Copy")));
    QVERIFY(copy.toUtf8().size() <= 255);
    // The result is the row of the new project. It is above 0 on success because row 0 is the
    // tile. Making the copy also takes the first suggestion, so the next one needs a number.
    QCOMPARE(model.duplicateProject(longName, copy) > 0, true);
    // " Copy 1" needs 7 bytes, so at most 124 of the two-byte characters fit before it.
    const QString next = model.nextCopyProjectNameOfProject(longName);
    QVERIFY(next.endsWith(QLatin1String(" Copy 1")));
    QVERIFY(next.toUtf8().size() <= 255);
}

// ---- Operations ----

void TestProjectsListModel::newProjectWritesBothFilesAndRebuildsTheRows()
{
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.newProject(QStringLiteral("Trip")));
    // The rows are rebuilt as one model reset, not as an inserted row.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Trip")}));
    const QByteArray project = fileContent(at(QStringLiteral("Trip/project.xml")));
    QCOMPARE(project, QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project/>"));
    // The declaration is 38 bytes, the line feed 1 and the empty element 10, with no line feed at
    // the end.
    QCOMPARE(project.size(), 49);
    QCOMPARE(fileContent(at(QStringLiteral("Trip/properties.xml"))).size(), 64);
    // Nothing else was made: no staging entry stays behind.
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Trip")});

    QVERIFY(!model.newProject(QStringLiteral("Trip")));
    QCOMPARE(model.lastError(), QStringLiteral("The named movie already exists"));
    // The refused second call must not rebuild the rows, so the count stays at 1.
    QCOMPARE(reset.count(), 1);
}

void TestProjectsListModel::renameKeepsTheRowAndRepointsAFoldersCovers()
{
    makeProject(QStringLiteral("Trip"), 2000000);
    // Adding Inside moves the directory time of Box to now, yet Box is listed after Trip, because
    // a folder takes the time of its newest project, here 1000000 against 2000000.
    makeFolder(QStringLiteral("Box"), 100);
    makeProject(QStringLiteral("Box/Inside"), 1000000);
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.renameProject(QStringLiteral("Trip"), QStringLiteral("Road Trip")));
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Road Trip"), QStringLiteral("Box")}));
    // One changed row is reported, with no reset and no move, so a view can keep its place.
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index of the changed range.
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    // The cover's path contains the project's name, so the old URL would lead nowhere after the
    // rename.
    QCOMPARE(model.index(1).data(ProjectsListModel::ThumbnailRole).toString(),
             QUrl::fromLocalFile(at(QStringLiteral("Road Trip/shot.jpg"))).toString());
    QVERIFY(QFileInfo(at(QStringLiteral("Road Trip/project.xml"))).isFile());

    // A folder's covers lie below the folder, so renaming it has to change the path of each cover
    // too.
    QVERIFY(model.renameProject(QStringLiteral("Box"), QStringLiteral("Crate")));
    QCOMPARE(model.index(2).data(ProjectsListModel::Subthumbnail0Role).toString(),
             QUrl::fromLocalFile(at(QStringLiteral("Crate/Inside/shot.jpg"))).toString());
    QCOMPARE(model.index(2).data(ProjectsListModel::SubtitleRole).toString(), QStringLiteral("(1 Item)"));
}

void TestProjectsListModel::renameRefusesATakenName_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("error");
    QTest::newRow("another project") << "Trip" << "Other" << "An item with the name \"Other\" already exists";
    // Renaming an item to the name it already has is refused like any other taken name, not
    // treated as a success that changes nothing.
    QTest::newRow("its own name") << "Trip" << "Trip" << "An item with the name \"Trip\" already exists";
    // The file is not listed, but it occupies the name on disk.
    QTest::newRow("a plain file") << "Trip" << "notes.txt" << "An item with the name \"notes.txt\" already exists";
    // The new name is free here, so the failure comes from the missing item and has a different
    // text.
    QTest::newRow("an item that is gone") << "Gone" << "Fresh" << "Rename failed";
}

void TestProjectsListModel::renameRefusesATakenName()
{
    QFETCH(QString, item);
    QFETCH(QString, newName);
    QFETCH(QString, error);
    makeProject(QStringLiteral("Trip"));
    makeProject(QStringLiteral("Other"));
    QVERIFY(writeFileContent(at(QStringLiteral("notes.txt")), "notes"));
    ProjectsListModel model;
    model.load(QString());
    // Compared after the refused call, this shows that neither the item nor the entry holding the
    // name was touched.
    const QStringList before = treeListing(projects());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.renameProject(item, newName));
    QCOMPARE(model.lastError(), error);
    QCOMPARE(treeListing(projects()), before);
    QCOMPARE(changed.count(), 0);
}

void TestProjectsListModel::duplicateInsertsANormalDatedProjectWithProgress()
{
    // This project lies in the root, so it must not appear in the rows of Examples below.
    makeProject(QStringLiteral("Newer"), 3000000);
    makeFolder(QStringLiteral("Examples"));
    makeProject(QStringLiteral("Examples/Demo"));
    QVERIFY(writeFileContent(at(QStringLiteral("Examples/Demo/example.dat")), "<example-project/>"));
    QVERIFY(writeFileContent(at(QStringLiteral("Examples/Demo/clip.mp4")), QByteArray(300000, 'v')));
    ProjectsListModel model;
    model.load(QStringLiteral("Examples"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy progress(&model, &ProjectsListModel::showProgressHUD);
    QSignalSpy hidden(&model, &ProjectsListModel::hideProgressHUD);
    const int row = model.duplicateProject(QStringLiteral("Demo"), QStringLiteral("Demo Copy"));
    // A duplicate is dated now, so it comes first after the tile, before the example.
    QCOMPARE(row, 1);
    QCOMPARE(names(model), (QStringList{QStringLiteral("/NEW/"), QStringLiteral("Demo Copy"), QStringLiteral("Demo")}));
    QCOMPARE(inserted.count(), 1);
    // One report of 0 at the start and at least one more while copying; the exact number is left
    // open.
    QVERIFY(progress.count() >= 2);
    QCOMPARE(progress.first().at(0).toString(), QStringLiteral("Duplicating movie..."));
    QCOMPARE(progress.first().at(1).toFloat(), 0.0f);
    // The progress display is closed exactly once, so it does not stay on screen after the copy.
    QCOMPARE(hidden.count(), 1);
    // The example marker is not copied, which turns the duplicate into a normal project. The next
    // line checks that the source keeps its own marker.
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Examples/Demo Copy/example.dat"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Examples/Demo/example.dat"))));
    QCOMPARE(fileContent(at(QStringLiteral("Examples/Demo Copy/clip.mp4"))).size(), 300000);
    QVERIFY(!model.index(1).data(ProjectsListModel::SubtitleRole).toString().isEmpty());
}

void TestProjectsListModel::duplicateOfATakenNameOrAFolderFails()
{
    makeProject(QStringLiteral("Trip"));
    makeProject(QStringLiteral("Taken"));
    makeFolder(QStringLiteral("Box"));
    ProjectsListModel model;
    model.load(QString());
    const QStringList before = treeListing(projects());
    QCOMPARE(model.duplicateProject(QStringLiteral("Trip"), QStringLiteral("Taken")), -1);
    QCOMPARE(model.lastError(), QStringLiteral("The named movie already exists"));
    // Only projects can be duplicated. The name "Box 2" is free, so the call fails because the
    // item is a folder.
    QCOMPARE(model.duplicateProject(QStringLiteral("Box"), QStringLiteral("Box 2")), -1);
    QCOMPARE(model.lastError(), QStringLiteral("Failed to duplicate movie"));
    QCOMPARE(model.duplicateProject(QStringLiteral("Gone"), QStringLiteral("Gone 2")), -1);
    QCOMPARE(model.lastError(), QStringLiteral("Failed to duplicate movie"));
    // One comparison covers all three failed calls: none of them left a partial copy behind.
    QCOMPARE(treeListing(projects()), before);
}

void TestProjectsListModel::newFolderIsMadeWithItsMarkerUnderTheRoot()
{
    makeProject(QStringLiteral("Trip"), 1000000);
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const int row = model.newFolder(QStringLiteral("Trips"));
    // An empty folder goes by its own time, which is now, so it comes right after the tile and
    // ahead of Trip from 1970.
    QCOMPARE(row, 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.index(1).data(ProjectsListModel::SubtitleRole).toString(), QStringLiteral("(Empty)"));
    QCOMPARE(model.index(1).data(ProjectsListModel::FolderRole).toBool(), true);
    QVERIFY(QFileInfo(at(QStringLiteral("Trips/.folder"))).isFile());
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("Trip"), QStringLiteral("Trips")}));

    // Folders and projects share one set of names, so a project's name is taken for a folder as
    // well.
    QCOMPARE(model.newFolder(QStringLiteral("Trip")), -1);
    QCOMPARE(model.lastError(), QStringLiteral("An item with the name \"Trip\" already exists"));

    // Asked of a folder's listing, the folder is still made under the root, and has no row there.
    ProjectsListModel inside;
    inside.load(QStringLiteral("Trips"));
    // The result 0 means that the folder was made but has no row in this listing. It cannot be
    // mistaken for a real row, since row 0 is the tile, nor for the -1 of a failure.
    QCOMPARE(inside.newFolder(QStringLiteral("More")), 0);
    QVERIFY(QFileInfo(at(QStringLiteral("More/.folder"))).isFile());
    QCOMPARE(names(inside), QStringList{QStringLiteral("/NEW/")});
}

void TestProjectsListModel::deleteStopsAtTheFirstItemThatCannotGo()
{
    makeProject(QStringLiteral("A"));
    makeProject(QStringLiteral("C"));
    // The directory has to exist before something can be mounted on it.
    QVERIFY(QDir().mkpath(at(QStringLiteral("B"))));
    // B is a mount point: it cannot be renamed away, nor removed.
    SmallTmpfs mount(16, at(QStringLiteral("B")));
    // Where the mount cannot be made, the test is skipped and not failed.
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.error()));
    // Written after mounting, because a mount hides what the directory held before.
    QVERIFY(writeFileContent(at(QStringLiteral("B/project.xml")), "<Project/>"));
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy removedRows(&model, &QAbstractItemModel::rowsRemoved);
    // The items are taken in the given order: A goes, B fails, and C is never tried.
    const QStringList removed =
        model.deleteProjects({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The result names what was really removed, so a caller can tell a partial success from a full
    // one.
    QCOMPARE(removed, QStringList{QStringLiteral("A")});
    QCOMPARE(model.lastError(), QStringLiteral("Failed to remove the item(s)"));
    QCOMPARE(removedRows.count(), 1);
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("A"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("B/project.xml"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("C/project.xml"))));
    // Nothing half-removed is left in sight or out of it.
    QCOMPARE(QDir(projects()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    // The tile, B and C remain.
    QCOMPARE(names(model).size(), 3);
    QVERIFY(!names(model).contains(QStringLiteral("A")));
}

void TestProjectsListModel::copyAndMoveIntoFolders()
{
    makeProject(QStringLiteral("Trip"));
    makeFolder(QStringLiteral("Box"));
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy messages(&model, &ProjectsListModel::showTextMessage);
    QSignalSpy progress(&model, &ProjectsListModel::showProgressHUD);
    // The last argument chooses between copying, with true, and moving, with false. The
    // destination is named relative to the projects directory.
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QStringLiteral("Box"), true));
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("1 item(s) copied"));
    QCOMPARE(progress.first().at(0).toString(), QStringLiteral("Copying items..."));
    // The last report must be full, or the display would end short of its goal.
    QCOMPARE(progress.last().at(1).toFloat(), 1.0f);
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Box/Trip/project.xml"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Trip/project.xml"))));

    // Into its own folder: a numbered copy.
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QString(), true));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Trip (1)/project.xml"))));

    // Box still holds the Trip copied at the start, so the moved project arrives there as "Trip
    // (1)" and replaces nothing.
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QStringLiteral("Box"), false));
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("1 item(s) moved"));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Box/Trip (1)/project.xml"))));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Trip"))));
    // The rows wait for the caller's refresh.
    QVERIFY(names(model).contains(QStringLiteral("Trip")));
}

void TestProjectsListModel::movingFoldersMovesTheirProjectsAndRemovesEmptiedOnes()
{
    makeFolder(QStringLiteral("From"));
    makeProject(QStringLiteral("From/One"));
    makeProject(QStringLiteral("From/Two"));
    makeFolder(QStringLiteral("To"));
    makeFolder(QStringLiteral("Hollow"));
    ProjectsListModel model;
    model.load(QString());

    // The folder itself as the destination: everything stays.
    const QStringList before = treeListing(projects());
    // Moving a folder into itself succeeds and changes nothing, so its projects are neither
    // renamed nor lost.
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("From")}, QStringLiteral("From"), false));
    QCOMPARE(treeListing(projects()), before);

    // The projects of a folder go straight into the destination, as To/One and not To/From/One.
    // From is removed once it is empty, and Hollow, which held nothing, is removed as well.
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("From"), QStringLiteral("Hollow")}, QStringLiteral("To"),
                                             false));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("To/One/project.xml"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("To/Two/project.xml"))));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("From"))));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Hollow"))));
    // The destination keeps its own marker and so remains a folder.
    QVERIFY(QFileInfo::exists(at(QStringLiteral("To/.folder"))));
}

void TestProjectsListModel::failedMoveSaysWhatFailedAndKeepsTheSource()
{
    makeProject(QStringLiteral("Trip"));
    // A project directory has no .folder marker, so it is no valid destination although it exists.
    makeProject(QStringLiteral("NotAFolder"));
    ProjectsListModel model;
    model.load(QString());
    const QStringList before = treeListing(projects());
    QVERIFY(!model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QStringLiteral("NotAFolder"), false));
    // The text goes on after the line feed with the reason, which is not compared here.
    QVERIFY(model.lastError().startsWith(QLatin1String("Failed to move movie\n")));
    QVERIFY(!model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QStringLiteral("Missing"), true));
    // A failed copy uses the text for duplicating, so the first line tells it apart from a failed
    // move.
    QVERIFY(model.lastError().startsWith(QLatin1String("Failed to duplicate movie\n")));
    QCOMPARE(treeListing(projects()), before);
}

// While a copy waits for its worker (its HUD signals come meanwhile), every other operation on the rows is refused
// with the same text and changes nothing; the copy alone goes ahead.
void TestProjectsListModel::aProjectOpenInAnEditorStaysWhereItIs_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("failure");
    QTest::newRow("rename the project") << "rename" << "Trip" << "Rename failed";
    QTest::newRow("rename its folder") << "rename" << "Box" << "Rename failed";
    QTest::newRow("remove the project") << "delete" << "Trip" << "Failed to remove the item(s)";
    QTest::newRow("remove its folder") << "delete" << "Box" << "Failed to remove the item(s)";
    QTest::newRow("move the project") << "move" << "Trip" << "Failed to move movie";
    QTest::newRow("move its folder") << "move" << "Box" << "Failed to move movie";
}

void TestProjectsListModel::aProjectOpenInAnEditorStaysWhereItIs()
{
    QFETCH(QString, operation);
    QFETCH(QString, item);
    QFETCH(QString, failure);
    // There is a Trip both in the root and in Box, so the error can name the same project in each
    // data row.
    makeProject(QStringLiteral("Trip"));
    makeFolder(QStringLiteral("Box"));
    makeProject(QStringLiteral("Box/Trip"));
    makeFolder(QStringLiteral("Elsewhere"));
    // The editor's own hold on the project it has open (another process's is judged alike).
    ProjectLock editor;
    // For the rows that act on Box, the lock is on the project inside it. This checks that an
    // operation on a folder also looks for open projects below it.
    QCOMPARE(editor.take(at(item == QLatin1String("Box") ? QStringLiteral("Box/Trip") : QStringLiteral("Trip"))),
             ProjectLock::Taken);
    // Taken after the lock, so anything the lock may add to the tree is in both listings.
    const QStringList before = treeListing(projects());
    ProjectsListModel model;
    model.load(QString());
    // Wraps the three operations as one that gives true on success, so the same attempt can be
    // made while the project is locked and again after its release. deleteProjects returns the
    // removed names, so success there means that the item itself comes back.
    const auto attempt = [&] {
        if (operation == QLatin1String("rename"))
            return model.renameProject(item, QStringLiteral("Renamed"));
        if (operation == QLatin1String("delete"))
            return model.deleteProjects({item}) == QStringList{item};
        return model.copyOrMoveProjectsToFolder({item}, QStringLiteral("Elsewhere"), false);
    };
    QVERIFY(!attempt());
    // The second line names the open project, which is Trip even when the operation was asked of
    // Box.
    QCOMPARE(model.lastError(), failure + QStringLiteral("\n\"Trip\" is open in a Klipzar editor. Leave it there first."));
    QCOMPARE(treeListing(projects()), before);

    // A copy reads the project and leaves it where it is.
    QVERIFY(model.copyOrMoveProjectsToFolder({item}, QStringLiteral("Elsewhere"), true));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Elsewhere/Trip/project.xml"))));

    // Left in the editor, the project may go.
    editor.release();
    model.refresh();
    // In the move rows Elsewhere already holds the Trip copied above. The move has to succeed all
    // the same, so it cannot rely on the name being free.
    QVERIFY(attempt());
}

void TestProjectsListModel::noOtherOperationStartsWhileACopyRuns()
{
    makeProject(QStringLiteral("Trip"));
    makeProject(QStringLiteral("Other"));
    makeFolder(QStringLiteral("Box"));
    ProjectsListModel model;
    model.load(QString());
    QStringList refused;
    bool busy = false;
    // The handler runs while the copy below has not yet returned, which is the only time when the
    // model is busy. It tries every operation from there.
    connect(&model, &ProjectsListModel::showProgressHUD, [&](const QString &, float progress) {
        // Only the report of 0 at the start is used; otherwise each later report would repeat the
        // calls and add their names again.
        if (progress != 0.0f)
            return;
        busy = model.isBusy();
        // A call counts as refused only if it fails with the text for a running operation. One
        // that fails for another reason is missing from the list and shows up in the comparison at
        // the end.
        const auto check = [&](bool failed, const char *call) {
            if (failed && model.lastError() == QLatin1String("Please wait until the running operation has ended"))
                refused << QLatin1String(call);
        };
        // Other exists, and so does Box, so these calls have no cause to fail but the running
        // copy.
        check(model.deleteProjects({QStringLiteral("Other")}).isEmpty(), "deleteProjects");
        check(!model.renameProject(QStringLiteral("Other"), QStringLiteral("Renamed")), "renameProject");
        check(model.newFolder(QStringLiteral("New")) == -1, "newFolder");
        check(!model.newProject(QStringLiteral("Fresh")), "newProject");
        check(model.duplicateProject(QStringLiteral("Other"), QStringLiteral("Other 2")) == -1, "duplicateProject");
        check(!model.copyOrMoveProjectsToFolder({QStringLiteral("Other")}, QStringLiteral("Box"), false),
              "copyOrMoveProjectsToFolder");
    });
    QSignalSpy busyChanges(&model, &ProjectsListModel::busyChanged);
    QVERIFY(model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, QStringLiteral("Box"), true));
    QVERIFY(busy);
    QVERIFY(!model.isBusy());
    // One change when the copy starts and one when it ends; the refused calls in between add none.
    QCOMPARE(busyChanges.count(), 2);
    // The names stand in the order of the calls, each once, so the handler also ran its checks
    // just once.
    QCOMPARE(refused, (QStringList{"deleteProjects", "renameProject", "newFolder", "newProject", "duplicateProject",
                                   "copyOrMoveProjectsToFolder"}));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Box/Trip/project.xml"))));
    QVERIFY(QFileInfo::exists(at(QStringLiteral("Other/project.xml"))));
    // These are the entries that the refused calls would have made, from the rename to the move
    // into Box.
    for (const char *gone : {"Renamed", "New", "Fresh", "Other 2", "Box/Other"})
        QVERIFY2(!QFileInfo::exists(at(QLatin1String(gone))), gone);
}

void TestProjectsListModel::savedPropertiesHoldExactlyTheChosenValues()
{
    makeProject(QStringLiteral("Trip"));
    ProjectsListModel model;
    model.load(QString());
    QSignalSpy messages(&model, &ProjectsListModel::showTextMessage);
    // The 4 is written as the resolution. The colour is written with its alpha first, so 128
    // becomes the leading 80, and the frame rate appears as 29.97 without the rounding digits of a
    // float.
    model.saveProjectProperties(QStringLiteral("Trip"), QString(), 4, true, 29.97f, true, QColor(255, 0, 0, 128));
    // A successful save says nothing; a failure is reported through showTextMessage.
    QCOMPARE(messages.count(), 0);
    QCOMPARE(fileContent(at(QStringLiteral("Trip/properties.xml"))),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Properties version=\"7\" direction=\"1\" "
                        "resolution=\"4\" frameRate=\"29.97\" fixCoverImage=\"1\" backgroundColor=\"#80ff0000\"/>\n"));
    // There is no such project, and saving must not create its directory.
    model.saveProjectProperties(QStringLiteral("Gone"), QString(), 1, true, 30, false, Qt::black);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QStringLiteral("Failed to open project file"));
    QVERIFY(!QFileInfo::exists(at(QStringLiteral("Gone"))));
}

// ---- Hostile names ----

void TestProjectsListModel::hostileNamesAreRefusedWithTheTreeUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty") << QString() << "Please enter a name";
    QTest::newRow("dot") << "." << "A name cannot begin with a dot";
    QTest::newRow("dot dot") << ".." << "A name cannot begin with a dot";
    QTest::newRow("hidden") << ".folder" << "A name cannot begin with a dot";
    QTest::newRow("slash") << "/" << "A name cannot contain \"/\" or \"\\\"";
    QTest::newRow("path") << "a/b" << "A name cannot contain \"/\" or \"\\\"";
    // This name breaks two rules, the leading dot and the slash, and the error for the dot is
    // expected, so that rule is applied first.
    QTest::newRow("up and out") << "../outside" << "A name cannot begin with a dot";
    QTest::newRow("backslash") << "a\\b" << "A name cannot contain \"/\" or \"\\\"";
    QTest::newRow("line feed") << "a\nb" << "A name cannot contain control characters";
    // The length is given because the NUL would otherwise end the string after "a".
    QTest::newRow("nul") << QString::fromLatin1("a\0b", 3) << "A name cannot contain control characters";
    QTest::newRow("delete") << "a\x7f" << "A name cannot contain control characters";
    // One byte more than a directory entry can hold, as each of these characters takes one byte.
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('x')) << "The name is too long";
}

void TestProjectsListModel::hostileNamesAreRefusedWithTheTreeUnchanged()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    makeProject(QStringLiteral("Trip"));
    makeFolder(QStringLiteral("Box"));
    ProjectsListModel model;
    model.load(QString());
    // The listing starts at the temporary root and not at the projects, so a change to outside
    // would show up as well.
    const QStringList tree = treeListing(m_root->path());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy messages(&model, &ProjectsListModel::showTextMessage);

    // Called after each operation to check the error text and the whole tree, so a failure names
    // the call that caused it. A failed QVERIFY2 returns only from the lambda; the test is marked
    // as failed and goes on with the next call.
    const auto refused = [&](const char *call) {
        QVERIFY2(model.lastError() == error, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(call), model.lastError())));
        QVERIFY2(treeListing(m_root->path()) == tree, call);
    };
    QVERIFY(!model.newProject(name));
    refused("newProject");
    QCOMPARE(model.newFolder(name), -1);
    refused("newFolder");
    QVERIFY(!model.renameProject(QStringLiteral("Trip"), name));
    refused("renameProject to");
    // The name is now the source and the new name is a good one, so the refusal can only concern
    // the source.
    QVERIFY(!model.renameProject(name, QStringLiteral("Fresh")));
    refused("renameProject from");
    QCOMPARE(model.duplicateProject(QStringLiteral("Trip"), name), -1);
    refused("duplicateProject to");
    QCOMPARE(model.duplicateProject(name, QStringLiteral("Fresh")), -1);
    refused("duplicateProject from");
    QCOMPARE(model.deleteProjects({name}), QStringList());
    refused("deleteProjects");
    QVERIFY(!model.copyOrMoveProjectsToFolder({name}, QStringLiteral("Box"), false));
    refused("copyOrMoveProjectsToFolder item");
    if (!name.isEmpty()) {
        // An empty destination is the root itself.
        QVERIFY(!model.copyOrMoveProjectsToFolder({QStringLiteral("Trip")}, name, false));
        refused("copyOrMoveProjectsToFolder destination");
    }
    model.saveProjectProperties(name, QString(), 1, true, 30, false, Qt::black);
    // An empty folder name stands for the root, where saving to Trip would succeed and change the
    // tree. The empty row therefore uses ".." as its folder instead.
    model.saveProjectProperties(QStringLiteral("Trip"), name.isEmpty() ? QStringLiteral("..") : name, 1, true, 30,
                                false, Qt::black);
    QVERIFY(treeListing(m_root->path()) == tree);
    // One message for each of the two saves, which report failures this way and not through a
    // result.
    QCOMPARE(messages.count(), 2);

    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(changed.count(), 0);
    // The tile, Trip and Box are all still there.
    QCOMPARE(names(model).size(), 3);
}

void TestProjectsListModel::hostileFolderListsNothingAndTouchesNothing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("dot dot") << "..";
    QTest::newRow("up and out") << "../../outside";
    QTest::newRow("absolute") << "/tmp";
    // This directory really exists, a project inside a folder, and still gives no level to list.
    QTest::newRow("nested") << "Box/Inner";
}

void TestProjectsListModel::hostileFolderListsNothingAndTouchesNothing()
{
    QFETCH(QString, folder);
    makeFolder(QStringLiteral("Box"));
    makeProject(QStringLiteral("Box/Inner"));
    ProjectsListModel model;
    model.load(folder);
    QCOMPARE(names(model), QStringList{QStringLiteral("/NEW/")});
    QCOMPARE(model.currentProjectDirectory(), QString());
    const QStringList tree = treeListing(m_root->path());
    // With no directory loaded, the operations fail and do not fall back to the root, although the
    // names given are good ones.
    QVERIFY(!model.newProject(QStringLiteral("Fresh")));
    // These entries exist beside the projects tree, so a deletion that followed a path out of it
    // would show in the final listing.
    QCOMPARE(model.deleteProjects({QStringLiteral("keep.txt"), QStringLiteral("outside")}), QStringList());
    QVERIFY(!model.renameProject(QStringLiteral("outside"), QStringLiteral("moved")));
    QCOMPARE(model.duplicateProject(QStringLiteral("Inner"), QStringLiteral("Inner 2")), -1);
    // Without a directory there is nothing to check a name against, so none is suggested.
    QCOMPARE(model.nextNewProjectName(), QString());
    QCOMPARE(treeListing(m_root->path()), tree);
}

static int runTests(int argc, char *argv[])
{
    // Comes before the application and the model are created, so neither can use the user's
    // directories ahead of it.
    KlzTest::isolateUserDirectories();
    QCoreApplication application(argc, argv);
    TestProjectsListModel test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // runTests returns first, which destroys the application and the test object, and its result
    // becomes the exit code.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_projectslistmodel.moc"
