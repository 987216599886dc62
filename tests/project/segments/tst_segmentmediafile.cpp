// How media kinds store and find their files: bare names inside the project directory, paths kept elsewhere, the
// move of an old documents location, and which paths the model reads or deletes at all.
#include "project/segments/segmentmediafile.h"
#include "tests/testkit/testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using SegmentMediaFile::Rerooting;

namespace {

// Writes one byte and returns false if opening or writing fails, so a test does not go on with a
// file that is not there.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestSegmentMediaFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void storedFormIsBareOnlyDirectlyInsideTheProject_data();
    void storedFormIsBareOnlyDirectlyInsideTheProject();
    void storedValuesResolve_data();
    void storedValuesResolve();
    void missingDocumentsPathMovesToTheCurrentDocuments();
    void displayNameIsTheFileName_data();
    void displayNameIsTheFileName();
    void onlyLocalRegularFilesAreRead();
    void onlyFilesOfTheDirectoryItselfMayBeDeleted();

private:
    // Stands in for the home directory and is removed with the test object.
    QTemporaryDir m_home;
};

void TestSegmentMediaFile::initTestCase()
{
    // The documents location follows the home directory when no user-dirs file names another.
    QVERIFY(m_home.isValid());
    // Points the documents lookup at the temporary directory, so the tests create their files
    // there and not in the real home.
    qputenv("HOME", m_home.path().toUtf8());
    // Without this variable the user-dirs file is looked for below HOME, where the new directory
    // has none.
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_home.path() + "/Documents");
}

void TestSegmentMediaFile::storedFormIsBareOnlyDirectlyInsideTheProject_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    const QString project = "/p/Projects/Demo";
    QTest::newRow("inside") << project + "/clip.mp4" << "clip.mp4";
    QTest::newRow("subdirectory") << project + "/sub/clip.mp4" << project + "/sub/clip.mp4";
    // The path starts with the text "/p/Projects/Demo", so a plain prefix comparison would wrongly
    // take it for a file of the project.
    QTest::newRow("sibling with the same prefix") << "/p/Projects/Demo2/clip.mp4" << "/p/Projects/Demo2/clip.mp4";
    QTest::newRow("elsewhere") << "/media/clip.mp4" << "/media/clip.mp4";
    // The directory has no file name below itself to shorten to, so it stays whole.
    QTest::newRow("the directory itself") << project << project;
    QTest::newRow("case differs") << "/p/projects/demo/clip.mp4" << "/p/projects/demo/clip.mp4";
}

void TestSegmentMediaFile::storedFormIsBareOnlyDirectlyInsideTheProject()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QCOMPARE(SegmentMediaFile::storedForm(path, "/p/Projects/Demo"), stored);
    // Without a project directory nothing can lie inside it, and the path is stored whole.
    QCOMPARE(SegmentMediaFile::storedForm(path, QString()), path);
}

void TestSegmentMediaFile::storedValuesResolve_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("resolved");
    QTest::newRow("bare name") << "clip.mp4" << "/p/Demo" << "/p/Demo/clip.mp4";
    // A backslash counts as a separator: the value is taken for a path and is not joined to the
    // directory.
    QTest::newRow("backslash is not bare") << "sub\\clip.mp4" << "/p/Demo" << "sub\\clip.mp4";
    QTest::newRow("absolute") << "/media/clip.mp4" << "/p/Demo" << "/media/clip.mp4";
    QTest::newRow("empty") << "" << "/p/Demo" << "";
    // A bare name without a directory gives an empty result, not a relative path that would depend
    // on the working directory.
    QTest::newRow("bare without a project") << "clip.mp4" << "" << "";
}

void TestSegmentMediaFile::storedValuesResolve()
{
    QFETCH(QString, stored);
    QFETCH(QString, directory);
    QFETCH(QString, resolved);
    // No row holds an old documents path, so both modes have to agree.
    QCOMPARE(SegmentMediaFile::resolve(stored, directory, Rerooting::Documents), resolved);
    QCOMPARE(SegmentMediaFile::resolve(stored, directory, Rerooting::None), resolved);
}

void TestSegmentMediaFile::missingDocumentsPathMovesToTheCurrentDocuments()
{
    const QString documents = m_home.path() + "/Documents";
    QVERIFY(QDir().mkpath(documents));
    QVERIFY(touch(documents + "/moved.mp4"));
    // This path does not exist, but a file of the same name lies in the current documents. Only
    // the name is carried over: the folders Projects/Demo are dropped.
    const QString old = "/var/old-install/Documents/Projects/Demo/moved.mp4";
    QCOMPARE(SegmentMediaFile::resolve(old, "/p", Rerooting::Documents), documents + "/moved.mp4");
    QCOMPARE(SegmentMediaFile::resolve(old, "/p", Rerooting::None), old);
    const QString gone = "/var/old-install/Documents/gone.mp4";
    // When the current documents do not hold the file either, the stored path comes back
    // unchanged, so the caller still sees which file is missing.
    QCOMPARE(SegmentMediaFile::resolve(gone, "/p", Rerooting::Documents), gone);

    // An existing file is never looked for elsewhere.
    QVERIFY(QDir().mkpath(m_home.path() + "/x/Documents"));
    // Shares its name with the file in the current documents, so a lookup that tried the documents
    // first would return the wrong one.
    const QString present = m_home.path() + "/x/Documents/moved.mp4";
    QVERIFY(touch(present));
    QCOMPARE(SegmentMediaFile::resolve(present, "/p", Rerooting::Documents), present);
}

void TestSegmentMediaFile::displayNameIsTheFileName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("bare") << "clip.mp4" << "clip.mp4";
    QTest::newRow("path") << "/media/a/clip.mp4" << "clip.mp4";
    QTest::newRow("empty") << "" << "";
}

void TestSegmentMediaFile::displayNameIsTheFileName()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QCOMPARE(SegmentMediaFile::displayName(stored), name);
}

void TestSegmentMediaFile::onlyLocalRegularFilesAreRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.png");
    QVERIFY(touch(file));
    QVERIFY(SegmentMediaFile::isReadableLocalFile(file));
    // Existing is not enough: a directory is refused too.
    QVERIFY(!SegmentMediaFile::isReadableLocalFile(dir.path()));
    QVERIFY(!SegmentMediaFile::isReadableLocalFile(dir.filePath("missing.png")));
    // A leading colon names a Qt resource. QFile can open such paths, although they are not files
    // on the disk.
    QVERIFY(!SegmentMediaFile::isReadableLocalFile(":/qt-project.org/qmime/freedesktop.org.xml"));
    // A relative path is refused, as its meaning would depend on the working directory.
    QVERIFY(!SegmentMediaFile::isReadableLocalFile("a.png"));
    QVERIFY(!SegmentMediaFile::isReadableLocalFile(QString()));
}

void TestSegmentMediaFile::onlyFilesOfTheDirectoryItselfMayBeDeleted()
{
    QTemporaryDir root;
    const QString project = root.filePath("Demo");
    QVERIFY(QDir().mkpath(project + "/sub"));
    QVERIFY(touch(project + "/drawingImage-1.png"));
    QVERIFY(touch(project + "/sub/inner.png"));
    QVERIFY(touch(root.filePath("outside.png")));
    // The link lies in the project but its target does not, which separates a check of the name
    // from a check of the real place.
    QVERIFY(QFile::link(root.filePath("outside.png"), project + "/link.png"));

    QVERIFY(SegmentMediaFile::liesInDirectory(project + "/drawingImage-1.png", project));
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/sub/inner.png", project));
    // Begins with the project's path as text, yet leads to an existing file outside it, so the
    // path must be resolved before it is compared.
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/../outside.png", project));
    QVERIFY(!SegmentMediaFile::liesInDirectory(root.filePath("outside.png"), project));
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/link.png", project));
    // Lies directly in the project, but is a directory and not a file.
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/sub", project));
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/missing.png", project));
    // An empty directory contains nothing, so without a project no file may be deleted.
    QVERIFY(!SegmentMediaFile::liesInDirectory(project + "/drawingImage-1.png", QString()));
}

KLZ_TEST_GUILESS_MAIN(TestSegmentMediaFile)
#include "tst_segmentmediafile.moc"
