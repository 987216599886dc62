/*
 * Checks copying, measuring and removing directory trees, and the test for one path lying inside
 * another, on real temporary directories. Each test builds its tree under one fresh root, while a
 * second directory outside it holds a file that must neither be copied nor deleted through a link.
 * Most outcomes are judged by listing a tree and comparing it with an expected list or with a
 * listing taken earlier. The two tests about a full disk mount a small tmpfs and are skipped where
 * that isn't possible.
 */
#include "tests/project/support/smalltmpfs.h"
#include "tests/project/support/treelisting.h"
#include "tests/testkit/testmain.h"

#include "project/storage/directorytree.h"

#include <QTemporaryDir>
#include <QtTest>

// Whole-directory copy, size and removal of the projects tree: links are never followed, hidden entries never
// copied, a staged copy appears whole or not at all.
class TestDirectoryTree : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void copyLeavesOutHiddenEntriesAndLinks();
    void copyReportsProgressUpToTheWholeSize();
    void stagedCopyRefusesWhatCannotBeMadeWhole_data();
    void stagedCopyRefusesWhatCannotBeMadeWhole();
    void stagedCopyReplacesAnEmptyTarget();
    void stagedCopyRefusedForLackOfSpaceWritesNothing();
    void stagedCopyThatRunsOutOfSpaceLeavesNothing();
    void removeUnlinksLinksWithoutEnteringThem();
    void sizeCountsVisibleFilesOnly();
    void insideResolvesLinksAndMissingParts();

private:
    // Joins the text without cleaning it, so ".." parts reach the tested code as written.
    QString path(const QString &relative) const { return m_root->path() + QLatin1Char('/') + relative; }
    void makeProject(const QString &relative);

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_outside;
};

void TestDirectoryTree::init()
{
    // Runs before every test and every data row. Replacing the pointer destroys the previous
    // QTemporaryDir, which deletes its directory, so nothing carries over.
    m_root = std::make_unique<QTemporaryDir>();
    m_outside = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid() && m_outside->isValid());
    QVERIFY(writeFileContent(m_outside->filePath(QStringLiteral("secret.txt")), "outside"));
}

// The visible files hold 10 + 3000 = 3010 bytes, the figure that the progress and size tests
// expect. Change the contents and those numbers must follow.
void TestDirectoryTree::makeProject(const QString &relative)
{
    QVERIFY(QDir().mkpath(path(relative + QStringLiteral("/media"))));
    QVERIFY(writeFileContent(path(relative + QStringLiteral("/project.xml")), "<Project/>"));
    QVERIFY(writeFileContent(path(relative + QStringLiteral("/media/clip.mp4")), QByteArray(3000, 'm')));
}

void TestDirectoryTree::copyLeavesOutHiddenEntriesAndLinks()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(writeFileContent(path(QStringLiteral("Trip/.hidden")), "h"));
    QVERIFY(QFile::link(m_outside->path(), path(QStringLiteral("Trip/outside"))));
    // Points back at its own ancestor, so a copy that followed links would descend without end.
    QVERIFY(QFile::link(path(QStringLiteral("Trip")), path(QStringLiteral("Trip/media/loop"))));
    QVERIFY(QFile::link(m_outside->filePath(QStringLiteral("secret.txt")), path(QStringLiteral("Trip/secret.txt"))));
    QFile readOnly(path(QStringLiteral("Trip/locked.txt")));
    QVERIFY(readOnly.open(QIODevice::WriteOnly));
    readOnly.write("locked");
    readOnly.close();
    // Readable but not writable: the copy can read it, and the check at the end wants the owner's
    // write permission on the result.
    QVERIFY(readOnly.setPermissions(QFile::ReadOwner));

    QVERIFY(DirectoryTree::copyStaged(path(QStringLiteral("Trip")), path(QStringLiteral("Copy"))));
    // The hashes catch damaged contents that sizes alone would miss. The file in media stands
    // before media itself because '/' sorts before ':'.
    QCOMPARE(treeListing(path(QStringLiteral("Copy"))),
             (QStringList{"locked.txt: 6 bytes " + QCryptographicHash::hash("locked", QCryptographicHash::Md5).toHex(),
                          "media/clip.mp4: 3000 bytes "
                              + QCryptographicHash::hash(QByteArray(3000, 'm'), QCryptographicHash::Md5).toHex(),
                          "media: directory",
                          "project.xml: 10 bytes "
                              + QCryptographicHash::hash("<Project/>", QCryptographicHash::Md5).toHex()}));
    QVERIFY(QFileInfo(path(QStringLiteral("Copy/locked.txt"))).permissions() & QFile::WriteOwner);
}

void TestDirectoryTree::copyReportsProgressUpToTheWholeSize()
{
    makeProject(QStringLiteral("Trip"));
    QList<QPair<qint64, qint64>> reports;
    // The error argument may be null when the caller doesn't want the text.
    QVERIFY(DirectoryTree::copyStaged(path(QStringLiteral("Trip")), path(QStringLiteral("Copy")), nullptr,
                                      [&reports](qint64 done, qint64 total) { reports << qMakePair(done, total); }));
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last(), qMakePair(qint64(3010), qint64(3010)));
    // Starts at 1 to compare each report with the one before. Equal neighbours are allowed, a step
    // back is not.
    for (int i = 1; i < reports.size(); ++i)
        QVERIFY(reports.at(i).first >= reports.at(i - 1).first);
}

void TestDirectoryTree::stagedCopyRefusesWhatCannotBeMadeWhole_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("into itself") << "Trip" << "Trip/Trip";
    QTest::newRow("onto itself") << "Trip" << "Trip";
    QTest::newRow("deep into itself") << "Trip" << "Trip/media/Trip";
    QTest::newRow("non-empty target") << "Trip" << "Busy";
    // The copy must not create missing parents of the target.
    QTest::newRow("target's directory missing") << "Trip" << "Nowhere/Copy";
    QTest::newRow("source missing") << "Missing" << "Copy";
    // Alias leads to a perfectly good project, so the refusal can only be about the link itself.
    QTest::newRow("source is a link") << "Alias" << "Copy";
    // Compared as text, Alias/Copy lies outside Trip; only resolving the link shows that the copy
    // would land in its own source.
    QTest::newRow("into itself through a link") << "Trip" << "Alias/Copy";
}

void TestDirectoryTree::stagedCopyRefusesWhatCannotBeMadeWhole()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    makeProject(QStringLiteral("Trip"));
    // Busy and Alias are made for every row, whether it uses them or not, so that all rows start
    // from the same tree.
    QVERIFY(QDir().mkpath(path(QStringLiteral("Busy"))));
    QVERIFY(writeFileContent(path(QStringLiteral("Busy/keep.txt")), "keep"));
    QVERIFY(QFile::link(path(QStringLiteral("Trip")), path(QStringLiteral("Alias"))));
    // Taken over the whole root rather than the target, so that changes to the source or to Busy
    // count as well.
    const QStringList before = treeListing(m_root->path());
    QString error;
    QVERIFY(!DirectoryTree::copyStaged(path(source), path(target), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(treeListing(m_root->path()), before);
}

void TestDirectoryTree::stagedCopyReplacesAnEmptyTarget()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Copy"))));
    QVERIFY(DirectoryTree::copyStaged(path(QStringLiteral("Trip")), path(QStringLiteral("Copy"))));
    QCOMPARE(treeListing(path(QStringLiteral("Copy"))), treeListing(path(QStringLiteral("Trip"))));
    // Hidden entries are included so that a leftover working directory with a dotted name would
    // show up beside the two expected ones.
    QCOMPARE(QDir(m_root->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Copy", "Trip"}));
}

void TestDirectoryTree::stagedCopyRefusedForLackOfSpaceWritesNothing()
{
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1)").arg(disk.error())));
    QVERIFY(QDir().mkpath(path(QStringLiteral("Big"))));
    // One file of 204800 bytes, so its size alone is enough for the copy to be turned down.
    QVERIFY(writeFileContent(path(QStringLiteral("Big/movie.mp4")), QByteArray(200 * 1024, 'v')));
    QString error;
    QVERIFY(!DirectoryTree::copyStaged(path(QStringLiteral("Big")), disk.path() + QStringLiteral("/Big"), &error));
    // Tells a refusal by the free-space check from a write that failed later.
    QVERIFY2(error.contains(QStringLiteral("free space")), qPrintable(error));
    QCOMPARE(treeListing(disk.path()), QStringList());
}

void TestDirectoryTree::stagedCopyThatRunsOutOfSpaceLeavesNothing()
{
    SmallTmpfs disk(64);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1)").arg(disk.error())));
    // Few bytes but many files: the free-space check passes, the blocks run out half-way.
    QVERIFY(QDir().mkpath(path(QStringLiteral("Many"))));
    // The sizes add up to only 40 bytes, but tmpfs gives each non-empty file at least one memory
    // page. With 4096-byte pages that makes 163840 bytes.
    for (int i = 0; i < 40; ++i)
        QVERIFY(writeFileContent(path(QStringLiteral("Many/part-%1.txt").arg(i, 2, 10, QLatin1Char('0'))), "p"));
    QString error;
    QVERIFY(!DirectoryTree::copyStaged(path(QStringLiteral("Many")), disk.path() + QStringLiteral("/Many"), &error));
    // Files already copied when the space ran out must be gone too, not just the one that failed.
    QCOMPARE(treeListing(disk.path()), QStringList());
}

void TestDirectoryTree::removeUnlinksLinksWithoutEnteringThem()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(QFile::link(m_outside->path(), path(QStringLiteral("Trip/outside"))));
    QVERIFY(QFile::link(path(QStringLiteral("Trip")), path(QStringLiteral("Trip/media/loop"))));
    QVERIFY(writeFileContent(path(QStringLiteral("Trip/.hidden")), "h"));
    // Here the path to remove is itself a link, not a directory that contains one.
    QVERIFY(QFile::link(m_outside->path(), path(QStringLiteral("LinkOnly"))));

    QVERIFY(DirectoryTree::remove(path(QStringLiteral("Trip"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("Trip"))));
    QVERIFY(DirectoryTree::remove(path(QStringLiteral("LinkOnly"))));
    // Asks about the link itself, because exists() would follow it and answer for its target.
    QVERIFY(!QFileInfo(path(QStringLiteral("LinkOnly"))).isSymLink());
    QCOMPARE(fileContent(m_outside->filePath(QStringLiteral("secret.txt"))), QByteArray("outside"));
    // Removing what isn't there counts as success.
    QVERIFY(DirectoryTree::remove(path(QStringLiteral("NeverThere"))));
}

void TestDirectoryTree::sizeCountsVisibleFilesOnly()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(writeFileContent(path(QStringLiteral("Trip/.hidden")), QByteArray(500, 'h')));
    QVERIFY(QFile::link(m_outside->path(), path(QStringLiteral("Trip/outside"))));
    QVERIFY(QFile::link(path(QStringLiteral("Trip")), path(QStringLiteral("Trip/loop"))));
    // Only project.xml and clip.mp4 count: 10 + 3000. Adding the hidden file would give 3510.
    QCOMPARE(DirectoryTree::size(path(QStringLiteral("Trip"))), qint64(3010));
}

void TestDirectoryTree::insideResolvesLinksAndMissingParts()
{
    makeProject(QStringLiteral("Trip"));
    QVERIFY(QFile::link(path(QStringLiteral("Trip")), path(QStringLiteral("Alias"))));
    // A directory counts as inside itself.
    QVERIFY(DirectoryTree::isInside(path(QStringLiteral("Trip")), path(QStringLiteral("Trip"))));
    // Neither new nor deeper exists; the answer comes from the part of the path that does.
    QVERIFY(DirectoryTree::isInside(path(QStringLiteral("Trip/new/deeper")), path(QStringLiteral("Trip"))));
    QVERIFY(DirectoryTree::isInside(path(QStringLiteral("Alias/media")), path(QStringLiteral("Trip"))));
    // Tripod begins with the same letters, so a bare prefix comparison would wrongly accept it.
    QVERIFY(!DirectoryTree::isInside(path(QStringLiteral("Tripod")), path(QStringLiteral("Trip"))));
    // The ".." leads back out to a sibling of Trip, although the text begins with Trip's own path.
    QVERIFY(!DirectoryTree::isInside(path(QStringLiteral("Trip/../Other")), path(QStringLiteral("Trip"))));
    QVERIFY(!DirectoryTree::isInside(m_outside->path(), path(QStringLiteral("Trip"))));
}

KLZ_TEST_GUILESS_MAIN(TestDirectoryTree)
#include "tst_directorytree.moc"
