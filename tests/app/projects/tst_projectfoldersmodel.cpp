// The folders of one level of the projects tree, for the copy and move destination picker.
#include "app/projects/projectfoldersmodel.h"
#include "avframework/platform/avprocessexit.h"
#include "project/storage/projectmanager.h"

#include "tests/project/support/treelisting.h"
#include "tests/testkit/isolateduser.h"

#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

// Builds small projects trees on disk and checks which directories a ProjectFoldersModel offers at
// a level, and in what order. init gives each test a temporary root and points ProjectManager at
// it, and cleanup replaces that path before the root is deleted, so at() is meant for use between
// the two. A test makes its folders with makeFolder first, then loads a level and compares the
// names.
class TestProjectFoldersModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rootListsFoldersByTheirOwnTimeNewestFirst();
    void levelsWithoutFoldersListNothing_data();
    void levelsWithoutFoldersListNothing();

private:
    QString at(const QString &relative) const { return ProjectManager::projectsDirectory() + '/' + relative; }
    void makeFolder(const QString &name, qint64 time);

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestProjectFoldersModel::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    ProjectManager::setWorkingDirectory(m_root->path());
}

void TestProjectFoldersModel::cleanup()
{
    ProjectManager::setWorkingDirectory(QString());
    m_root.reset();
}

void TestProjectFoldersModel::makeFolder(const QString &name, qint64 time)
{
    QVERIFY(QDir().mkpath(at(name)));
    QVERIFY(writeFileContent(at(name + QStringLiteral("/.folder")), QByteArray()));
    // The times are set after the marker is written, because creating a file in a directory
    // changes the directory's own modification time.
    utimbuf times{static_cast<time_t>(time), static_cast<time_t>(time)};
    QCOMPARE(utime(QFile::encodeName(at(name)).constData(), &times), 0);
}

void TestProjectFoldersModel::rootListsFoldersByTheirOwnTimeNewestFirst()
{
    makeFolder(QStringLiteral("Examples"), 1000);
    makeFolder(QStringLiteral("Trips"), 3000);
    // "b" is made before "A" with the same time, so the expected order of the two comes from their
    // names and not from the order of creation.
    makeFolder(QStringLiteral("b"), 2000);
    makeFolder(QStringLiteral("A"), 2000);
    // A project, a directory without the marker and a link to a folder are not destinations.
    QVERIFY(QDir().mkpath(at(QStringLiteral("Project"))));
    QVERIFY(writeFileContent(at(QStringLiteral("Project/project.xml")), "<Project/>"));
    QVERIFY(QDir().mkpath(at(QStringLiteral("Plain"))));
    QVERIFY(QFile::link(at(QStringLiteral("Trips")), at(QStringLiteral("Linked"))));
    ProjectFoldersModel model;
    QCOMPARE(model.rowCount(), 0);
    model.load(QString());
    QCOMPARE(model.folders(), (QStringList{QStringLiteral("Trips"), QStringLiteral("A"), QStringLiteral("b"),
                                           QStringLiteral("Examples")}));
    QCOMPARE(model.index(0).data(ProjectFoldersModel::NameRole).toString(), QStringLiteral("Trips"));
    // Four folders fill rows 0 to 3, so row 4 is the first one past the end.
    QVERIFY(!model.index(4).data(ProjectFoldersModel::NameRole).isValid());
    QCOMPARE(model.roleNames().value(256), QByteArray("name"));

    makeFolder(QStringLiteral("New"), 4000);
    // refresh takes no argument and reads the loaded level again; 4000 is newer than the 3000 of
    // "Trips", so "New" leads.
    model.refresh();
    QCOMPARE(model.folders().first(), QStringLiteral("New"));
}

void TestProjectFoldersModel::levelsWithoutFoldersListNothing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("a folder of projects") << "Trips";
    QTest::newRow("missing") << "Nowhere";
    QTest::newRow("up") << "..";
    QTest::newRow("path") << "../..";
    QTest::newRow("a link to a level") << "Linked";
}

void TestProjectFoldersModel::levelsWithoutFoldersListNothing()
{
    QFETCH(QString, folder);
    makeFolder(QStringLiteral("Trips"), 1000);
    QVERIFY(QDir().mkpath(at(QStringLiteral("Trips/Trip"))));
    // "Deep" carries the marker, so it would be listed if the model followed the link "Linked"
    // into "Elsewhere".
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("Elsewhere/Deep"))));
    QVERIFY(writeFileContent(m_root->filePath(QStringLiteral("Elsewhere/Deep/.folder")), QByteArray()));
    QVERIFY(QFile::link(m_root->filePath(QStringLiteral("Elsewhere")), at(QStringLiteral("Linked"))));
    ProjectFoldersModel model;
    model.load(folder);
    QCOMPARE(model.rowCount(), 0);
}

static int runTests(int argc, char *argv[])
{
    KlzTest::isolateUserDirectories();
    QCoreApplication application(argc, argv);
    TestProjectFoldersModel test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    // The application and the test object are locals of runTests, so both are destroyed before the
    // process exits with the result.
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_projectfoldersmodel.moc"
