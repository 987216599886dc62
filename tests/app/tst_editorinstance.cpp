// The one editor of a session: the first instance holds the session's lock and listens in the user's own runtime
// directory, a later one finds the lock held and hands its files over; what arrives is judged as the command line's
// files are, so that only absolute paths of existing files and folders reach the interface, and a request that is
// not one the editor takes is refused whole.
#include "tests/testkit/testmain.h"

#include "app/editorinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString socketPath()
{
    return EditorInstance::sessionDirectory() + QStringLiteral("/editor.socket");
}

} // namespace

// Plays both sides of the hand-over inside one process: EditorInstance objects compete for the
// session's lock, and a plain QLocalSocket sends raw requests to the one that listens. Spies on
// filesHandedOver and frontRequested show what would reach the interface. Nothing is cleaned up
// between tests, since each creates its own instances, whose destruction frees the lock; one that
// outlived its test would keep the next from being first.
class TestEditorInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void laterInstanceFindsTheLockHeldUntilTheFirstEnds();
    void requestIsJudgedBeforeAnythingIsHandedOver_data();
    void requestIsJudgedBeforeAnythingIsHandedOver();
    void laterLaunchWaitsForTheFirstToListen();
    void sessionDirectoryNotTheUsersOwnIsNotUsed_data();
    void sessionDirectoryNotTheUsersOwnIsNotUsed();

private:
    QTemporaryDir m_files;
    QString m_file;
    QString m_folder;
    QString m_fifo;
};

// Runs before the data functions, which build their requests from these paths. The FIFO exists but
// is neither a regular file nor a folder, so a check for mere existence would let it pass.
void TestEditorInstance::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_file = m_files.filePath(QStringLiteral("Trip.klipzarproject"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("klipzar ");
    file.close();
    m_folder = m_files.filePath(QStringLiteral("Trip"));
    QVERIFY(QDir().mkpath(m_folder));
    m_fifo = m_files.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
}

void TestEditorInstance::laterInstanceFindsTheLockHeldUntilTheFirstEnds()
{
    {
        EditorInstance first;
        QCOMPARE(first.role(), EditorInstance::First);
        QVERIFY(first.listen());
        // Both instances live in one process, so the lock has to exclude a second holder there
        // too; classic fcntl record locks would not.
        EditorInstance later;
        QCOMPARE(later.role(), EditorInstance::Later);
        QVERIFY(!later.listen());

        struct stat directory = {};
        QCOMPARE(::lstat(QFile::encodeName(EditorInstance::sessionDirectory()).constData(), &directory), 0);
        QCOMPARE(int(directory.st_mode & 0777), 0700);
    }
    // The socket of a first editor that died stays behind; the next first editor listens all the same.
    QVERIFY(QFileInfo::exists(socketPath()) || QFile(socketPath()).open(QIODevice::WriteOnly));
    // The path is occupied either way by now: where the first editor took its socket away, the
    // line above has put an ordinary file there.
    EditorInstance next;
    QCOMPARE(next.role(), EditorInstance::First);
    QVERIFY(next.listen());
}

// Two outcomes are told apart: a request of the wrong shape is refused, while a well-formed one is
// answered "ok" even when none of its paths is usable.
void TestEditorInstance::requestIsJudgedBeforeAnythingIsHandedOver_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("handedOver");
    const QByteArray file = m_file.toUtf8();
    const QByteArray folder = m_folder.toUtf8();
    const QByteArray fifo = m_fifo.toUtf8();

    QTest::newRow("a file and a folder") << "{\"files\":[\"" + file + "\",\"" + folder + "\"]}\n" << QByteArray("ok")
                                         << QStringList{m_file, m_folder};
    QTest::newRow("no files: the window only") << QByteArray("{\"files\":[]}\n") << QByteArray("ok") << QStringList();
    QTest::newRow("a relative path is left out") << "{\"files\":[\"Trip.klipzarproject\",\"" + file + "\"]}\n"
                                                 << QByteArray("ok") << QStringList{m_file};
    QTest::newRow("a missing file is left out") << QByteArray("{\"files\":[\"/nowhere/Trip.klipzarproject\"]}\n")
                                                << QByteArray("ok") << QStringList();
    QTest::newRow("a FIFO is left out") << "{\"files\":[\"" + fifo + "\"]}\n" << QByteArray("ok") << QStringList();
    // JSON turns the escape into a real NUL. A system call would stop reading there and see the
    // existing file, so the path has to be rejected before that.
    QTest::newRow("a path with a NUL is left out") << "{\"files\":[\"" + file + "\\u0000x\"]}\n" << QByteArray("ok")
                                                   << QStringList();
    QTest::newRow("not JSON") << QByteArray("open " + file + "\n") << QByteArray("refused") << QStringList();
    QTest::newRow("a list, not an object") << "[\"" + file + "\"]\n" << QByteArray("refused") << QStringList();
    QTest::newRow("files that are no list") << "{\"files\":\"" + file + "\"}\n" << QByteArray("refused")
                                            << QStringList();
    QTest::newRow("a file that is no text") << "{\"files\":[\"" + file + "\",7]}\n" << QByteArray("refused")
                                            << QStringList();
    // 1,048,586 spaces and no line end, so the refusal has to come from the length, without
    // waiting for a complete line.
    QTest::newRow("longer than a mebibyte") << QByteArray(1024 * 1024 + 10, ' ') << QByteArray("refused")
                                            << QStringList();
}

void TestEditorInstance::requestIsJudgedBeforeAnythingIsHandedOver()
{
    QFETCH(QByteArray, request);
    QFETCH(QStringList, handedOver);
    EditorInstance first;
    QVERIFY(first.listen());
    QSignalSpy files(&first, &EditorInstance::filesHandedOver);
    QSignalSpy front(&first, &EditorInstance::frontRequested);

    // The first editor answers on this thread's event loop: the request is written and read back without blocking.
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(request);
    // The QTRY macros run the event loop while they wait, which lets the editor accept and answer.
    // A disconnect also ends the wait, so a missing answer fails in the comparison below instead
    // of timing out.
    QTRY_VERIFY(socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState);
    QTEST(socket.readLine().trimmed(), "answer");
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);

    QCOMPARE(files.isEmpty() ? QStringList() : files.first().first().toStringList(), handedOver);
    QFETCH(QByteArray, answer);
    // The file list is empty for a refusal as well as for "ok" without files; the request to come
    // to the front tells the two apart.
    QCOMPARE(front.count(), answer == "ok" ? 1 : 0);
}

// A launch that comes while the first editor still starts waits until it listens; it ends once the first editor
// has answered.
void TestEditorInstance::laterLaunchWaitsForTheFirstToListen()
{
    EditorInstance first;
    QCOMPARE(first.role(), EditorInstance::First);
    QSignalSpy files(&first, &EditorInstance::filesHandedOver);
    EditorInstance later;
    int exitCode = -1;
    // handOver() blocks until it is answered, so it runs on its own thread while this one keeps
    // the event loop going for the first editor. exitCode is written there and read after the
    // thread has finished.
    std::unique_ptr<QThread> launch(QThread::create([&] { exitCode = later.handOver({m_file}); }));
    launch->start();
    QTest::qWait(300);
    QVERIFY2(launch->isRunning(), "nobody listens yet");
    QVERIFY(first.listen());
    QTRY_VERIFY_WITH_TIMEOUT(launch->isFinished(), 10000);
    QCOMPARE(exitCode, 0);
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.first().first().toStringList(), QStringList{m_file});
}

void TestEditorInstance::sessionDirectoryNotTheUsersOwnIsNotUsed_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("mode");
    QTest::newRow("another user's") << 65534 << 0700;
    QTest::newRow("open to others") << int(::getuid()) << 0755;
}

void TestEditorInstance::sessionDirectoryNotTheUsersOwnIsNotUsed()
{
    QFETCH(int, owner);
    QFETCH(int, mode);
    const QByteArray directory = QFile::encodeName(EditorInstance::sessionDirectory());
    {
        // Creates the directory as the user's own and gives the lock back at the end of the block,
        // so the role below depends on owner and mode alone.
        EditorInstance made;
        QCOMPARE(made.role(), EditorInstance::First);
    }
    // A group of -1 leaves the group unchanged. Giving a directory away needs privileges, so
    // without them this row is skipped.
    if (owner != int(::getuid()) && ::chown(directory.constData(), uid_t(owner), gid_t(-1)) != 0)
        QSKIP("the test may not give the directory to another user");
    QCOMPARE(::chmod(directory.constData(), mode_t(mode)), 0);
    EditorInstance instance;
    // The role is kept and the directory repaired before anything is compared, because a failed
    // comparison returns at once and would leave it unusable for later instances.
    const EditorInstance::Role role = instance.role();
    QCOMPARE(::chown(directory.constData(), ::getuid(), gid_t(-1)), 0);
    QCOMPARE(::chmod(directory.constData(), 0700), 0);
    QCOMPARE(role, EditorInstance::Alone);
    QVERIFY(!instance.listen());
}

KLZ_TEST_GUILESS_MAIN(TestEditorInstance)
#include "tst_editorinstance.moc"
