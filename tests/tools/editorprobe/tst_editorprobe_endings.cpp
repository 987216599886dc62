// What a signal, a kill or a full disk leaves of a project, with the editor probe as a real process: SIGTERM or
// SIGHUP after an edit ends it cleanly with the edit saved (also on the real editor screen); an export killed mid-way leaves its hidden partial movie,
// which the next opening removes; a leave on a full disk keeps the earlier cover whole; an export onto a full disk
// says how much more room it needs. The full disks are small tmpfs mounts in a mount namespace of the test's own,
// which the probe inherits.
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/privatemounts.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"
#include "tests/tools/editorprobe/probefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int kStartMs = 90000;
constexpr int kEndMs = 60000;
constexpr qint64 kSmallFileSystem = 256 * 1024;

QString s_namespaceProblem;

QJsonObject op(const char *name, QJsonObject arguments = QJsonObject())
{
    arguments.insert("op", QLatin1String(name));
    return arguments;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A project of every kind of segment, the title under the UId "title".
bool writeProjectOfEveryKind(const QString &name)
{
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings()))
        return false;
    SegmentPropertyMapList maps = ProjectFixtures::everyKind();
    const QStringList uids = {"movie", "picture", "drawing", "title", "music", "voice"};
    for (size_t index = 0; index < maps.size(); ++index)
        maps.at(index)->setText(QStringLiteral("UId"), uids.value(int(index)));
    return ProjectFixtures::writeSegments(name, maps);
}

QString savedTitle(const QString &name)
{
    SegmentPropertyMapList saved;
    if (ProjectManager::loadSegmentProperties(saved, name, QString()) != 0)
        return QString();
    for (const auto &map : saved) {
        if (map->text(QStringLiteral("UId")) == QLatin1String("title"))
            return map->text(QStringLiteral("Text"));
    }
    return QString();
}

} // namespace

class TestEditorProbeEndings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aTerminationSignalSavesTheEditAndEndsCleanly_data();
    void aTerminationSignalSavesTheEditAndEndsCleanly();
    void aKilledExportsPartialMovieGoesAtTheNextOpening();
    void aLeaveOnAFullDiskKeepsTheEarlierCover();
    void anExportOntoAFullDiskSaysHowMuchMoreItNeeds_data();
    void anExportOntoAFullDiskSaysHowMuchMoreItNeeds();

private:
    QString writeScript(const QString &name, const QJsonArray &operations);
    void startProbe(QProcess &probe, const QString &name, const QString &script, const QString &screen = QString());

    QTemporaryDir m_dir;
};

void TestEditorProbeEndings::initTestCase()
{
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
}

QString TestEditorProbeEndings::writeScript(const QString &name, const QJsonArray &operations)
{
    return ProbeFiles::writeScript(m_dir.filePath(name), operations);
}

void TestEditorProbeEndings::startProbe(QProcess &probe, const QString &name, const QString &script,
                                        const QString &screen)
{
    QStringList arguments{QStringLiteral("--output"), m_dir.filePath(name + "-dump.json")};
    if (!screen.isEmpty())
        arguments << QStringLiteral("--screen") << screen;
    arguments << ProjectManager::projectDirectory(name, QString()) << script;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(KLZ_EDITOR_PROBE), arguments);
}

void TestEditorProbeEndings::aTerminationSignalSavesTheEditAndEndsCleanly_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("screen");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QString();
    QTest::newRow("SIGHUP") << int(SIGHUP) << QString();
    QTest::newRow("SIGTERM on the desktop editor screen") << int(SIGTERM) << QStringLiteral("desktop");
}

void TestEditorProbeEndings::aTerminationSignalSavesTheEditAndEndsCleanly()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, screen);
    const QString name = QStringLiteral("Signalled%1%2").arg(signalNumber).arg(screen);
    QVERIFY(writeProjectOfEveryKind(name));
    // The edit is made, then the probe idles far longer than the test waits: only the signal ends it, long before
    // the autosave's 30 s tick.
    const QString script = writeScript(
        name + ".json",
        {op("openWindow"), op("open"),
         op("edit", {{"uid", "title"}, {"properties", QJsonObject{{"Text", "Saved on the signal"}}}}),
         op("dump", {{"file", name + "-edited.json"}}),
         op("waitForFile", {{"path", m_dir.filePath(QStringLiteral("never"))}, {"seconds", 600}})});
    QProcess probe;
    startProbe(probe, name, script, screen);
    QVERIFY(probe.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(m_dir.filePath(name + "-edited.json")); }, kStartMs));
    // Not saved yet: the file still has the title's first text.
    QCOMPARE(savedTitle(name), QStringLiteral("Hello"));
    ::kill(pid_t(probe.processId()), signalNumber);
    QVERIFY(probe.waitForFinished(kEndMs));

    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(savedTitle(name), QStringLiteral("Saved on the signal"));
    const QJsonObject dump = ProbeFiles::readDump(m_dir.filePath(name + "-dump.json"));
    QCOMPARE(dump.value("terminatedBy").toInt(), signalNumber);
    QVERIFY(!dump.contains("error"));
    // Ended as after a closed window: the project is free for the next editor.
    QVERIFY(!QFileInfo::exists(ProjectManager::projectDirectory(name, QString()) + "/.klipzar.lock"));
}

void TestEditorProbeEndings::aKilledExportsPartialMovieGoesAtTheNextOpening()
{
    const QString name = QStringLiteral("Interrupted");
    QVERIFY(writeProjectOfEveryKind(name));
    const QString directory = ProjectManager::projectDirectory(name, QString());
    const QString partial = directory + "/.Interrupted_1080p_h264_30fps.mp4.part";
    // Not the editor's to touch: another project's partial movie and a hidden file of the user's.
    const QStringList bystanders = {".Trip_1080p_h264_30fps.mp4.part", ".notes.part"};
    for (const QString &file : bystanders)
        QVERIFY(writeFile(directory + "/" + file, "x"));
    const QString script = writeScript(
        name + ".json", {op("openWindow"), op("open"),
                         op("export", {{"resolution", 3}, {"frameRate", 30}, {"codec", "h264"}})});
    QProcess probe;
    startProbe(probe, name, script);
    QVERIFY(probe.waitForStarted());
    // Killed once the movie is on its way.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(partial).size() > 0; }, kStartMs));
    ::kill(pid_t(probe.processId()), SIGKILL);
    QVERIFY(probe.waitForFinished(kEndMs));
    QVERIFY(QFileInfo::exists(partial));
    QVERIFY(!QFileInfo::exists(directory + "/Interrupted_1080p_h264_30fps.mp4"));

    const QString reopen = writeScript(name + "-reopen.json", {op("openWindow"), op("open")});
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        {QStringLiteral("--output"), m_dir.filePath(name + "-reopen-dump.json"), directory, reopen}, kStartMs);
    QVERIFY2(run.exitCode == 0, run.err.right(2000).constData());
    QVERIFY(!QFileInfo::exists(partial));
    for (const QString &file : bystanders)
        QVERIFY2(QFileInfo::exists(directory + "/" + file), qPrintable(file));
}

void TestEditorProbeEndings::aLeaveOnAFullDiskKeepsTheEarlierCover()
{
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("Covered");
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    QVERIFY(writeProjectOfEveryKind(name));
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray cover;
    QBuffer buffer(&cover);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG"));
    QVERIFY(writeFile(directory + "/shot.jpg", cover));

    const QString go = m_dir.filePath(name + "-go");
    const QString script = writeScript(
        name + ".json", {op("openWindow"), op("open"),
                         op("edit", {{"uid", "title"}, {"properties", QJsonObject{{"Text", "Not saved"}}}}),
                         op("dump", {{"file", name + "-edited.json"}}), op("waitForFile", {{"path", go}}),
                         op("leave")});
    QProcess probe;
    startProbe(probe, name, script);
    QVERIFY(probe.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(m_dir.filePath(name + "-edited.json")); }, kStartMs));
    QVERIFY(KlzTest::fillFileSystem(directory) > 0);
    QVERIFY(writeFile(go, "go"));
    QVERIFY(probe.waitForFinished(kEndMs));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);

    // The save failed, and so did the new cover: the earlier one is there whole, with nothing beside it.
    QVERIFY(ProbeFiles::readDump(m_dir.filePath(name + "-dump.json")).value("project").toObject().value("modified")
                .toBool());
    QCOMPARE(readAll(directory + "/shot.jpg"), cover);
    QCOMPARE(QDir(directory).entryList({QStringLiteral("shot.jpg*")}, QDir::Files | QDir::Hidden),
             QStringList{"shot.jpg"});
    QVERIFY2(KlzTest::unmount(directory, &why), qPrintable(why));
}

void TestEditorProbeEndings::anExportOntoAFullDiskSaysHowMuchMoreItNeeds_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("movie");
    QTest::newRow("H.264 through FFmpeg") << "h264" << "Crowdedh264_1080p_h264_30fps.mp4";
    QTest::newRow("ProRes through the movie writer") << "prores" << "Crowdedprores_1080p_prores_30fps.mov";
}

void TestEditorProbeEndings::anExportOntoAFullDiskSaysHowMuchMoreItNeeds()
{
    QFETCH(QString, codec);
    QFETCH(QString, movie);
    if (!s_namespaceProblem.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no file systems of the test's own here: ") + s_namespaceProblem));
    const QString name = QStringLiteral("Crowded") + codec;
    const QString directory = ProjectManager::projectDirectory(name, QString());
    QVERIFY(QDir().mkpath(directory));
    QString why;
    // Room for the project's files and a small part of the movie.
    QVERIFY2(KlzTest::mountTmpfs(directory, kSmallFileSystem, &why), qPrintable(why));
    QVERIFY(writeProjectOfEveryKind(name));
    const QString script = writeScript(
        name + ".json", {op("openWindow"), op("open"),
                         op("export", {{"resolution", 3}, {"frameRate", 30}, {"codec", codec}})});
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        {QStringLiteral("--output"), m_dir.filePath(name + "-dump.json"), directory, script}, kStartMs + kEndMs);
    QVERIFY2(run.exitCode == 0, run.err.right(2000).constData());

    const QJsonArray exports =
        ProbeFiles::readDump(m_dir.filePath(name + "-dump.json")).value("exports").toArray();
    QCOMPARE(exports.size(), 1);
    const QJsonObject result = exports.first().toObject();
    QCOMPARE(result.value("code").toInt(), -27);
    const QString error = result.value("error").toString();
    QVERIFY2(error.startsWith(QStringLiteral("There's not enough storage space to export the movie. About "))
                 && error.contains(QStringLiteral(" more space is needed.")),
             qPrintable(error));
    // Neither the movie nor its partial file is left on the full disk.
    QVERIFY(!QFileInfo::exists(directory + "/" + movie));
    QVERIFY(!QFileInfo::exists(directory + "/." + movie + ".part"));
    QVERIFY2(KlzTest::unmount(directory, &why), qPrintable(why));
}

static int runTests(int argc, char *argv[])
{
    // Before any thread exists.
    if (!KlzTest::enterPrivateMountNamespace(&s_namespaceProblem) && s_namespaceProblem.isEmpty())
        s_namespaceProblem = QStringLiteral("unknown");
    QCoreApplication app(argc, argv);
    TestEditorProbeEndings test;
    return QTest::qExec(&test, argc, argv);
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runTests(argc, argv));
}

#include "tst_editorprobe_endings.moc"
