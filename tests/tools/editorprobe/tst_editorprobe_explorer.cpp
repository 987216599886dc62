// The editor probe's media explorer and GIF search on the real editor screen (--screen desktop): the location and
// filter chosen, the picker shown and its rows in the dump, rows tapped (pages, albums, folders, a sound category),
// and items inserted as a drag onto the timeline lands them: a built-in song, a sound effect, a local file, a picture
// of the photo library and a song of the user's Music folder, each a segment of its own over a file in the project.
// A built-in sticker goes in through the panel (a category chosen, the sticker dragged) and through the editor's
// picture picker (its "Stickers" tab, a category, a tap), and the dump shows both as they list the stickers.
// The GIF search runs against a loopback HTTPS server whose certificate the probe trusts through the preference the
// product reads; without it the search reaches nothing, and the key shows nowhere. The editor's photo and video
// pickers are opened, timed to their first screen of thumbnails and closed.
#include "project/storage/projectmanager.h"
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/giphyreplies.h"
#include "tests/testkit/isolateduser.h"
#include "tests/testkit/loopbackhttpsserver.h"
#include "tests/testkit/musicfolderfixture.h"
#include "tests/testkit/photolibraryfixture.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"
#include "tests/tools/editorprobe/probefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <future>

namespace {

const QString kKey = QStringLiteral("probe-secret-key-0123");

QJsonObject op(const char *name, QJsonObject arguments = QJsonObject())
{
    arguments.insert("op", QLatin1String(name));
    return arguments;
}

QJsonObject explorer(QJsonObject arguments)
{
    return op("explorer", arguments);
}

// A field of every row.
QStringList fieldOf(const QJsonArray &rows, const QString &field)
{
    QStringList values;
    for (const QJsonValue &row : rows)
        values << row.toObject().value(field).toVariant().toString();
    return values;
}

} // namespace

class TestEditorProbeExplorer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theExplorerIsScriptedDumpedAndInserts();
    void theGifSearchIsScriptedAgainstATrustedServer();
    void stickersAreInsertedThroughThePanelAndThePicker();
    void theEditorsPickersAreOpenedTimedAndClosed();

private:
    // Runs the probe on the desktop screen while this thread's loopback server answers; its dump.
    QJsonObject runScript(const QString &project, const QString &name, const QJsonArray &operations,
                          KlzTest::ToolRun *run);
    QString writeProject(const QString &name);

    QTemporaryDir m_dir;
};

void TestEditorProbeExplorer::initTestCase()
{
    // The probe inherits this user: its Music and Pictures folders.
    QVERIFY(!KlzTest::isolateUserDirectories().isEmpty());
    QVERIFY(!KlzTest::makeFixtureMusicFolder().isEmpty());
    QVERIFY(KlzTest::makeDatedFixtureLibrary());
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    // A local file, where files handed to the application land.
    QVERIFY(QFile::copy(KlzTest::fixturePath("still_quadrants.png"),
                        QDir(ProjectManager::workingDirectory()).filePath("quadrants.png")));
}

QString TestEditorProbeExplorer::writeProject(const QString &name)
{
    SegmentPropertyMapList maps;
    maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 20, 1,
                                               KlzTest::fixturePath(QStringLiteral("still_red.png"))));
    if (!ProjectFixtures::writeProject(name, ProjectFixtures::Settings()) || !ProjectFixtures::writeSegments(name, maps))
        return QString();
    return ProjectManager::projectDirectory(name, QString());
}

QJsonObject TestEditorProbeExplorer::runScript(const QString &project, const QString &name,
                                               const QJsonArray &operations, KlzTest::ToolRun *run)
{
    const QString script = ProbeFiles::writeScript(m_dir.filePath(name + ".json"), operations);
    const QString dump = m_dir.filePath(name + "-dump.json");
    auto finished = std::async(std::launch::async, [&] {
        return KlzTest::runTool(QStringLiteral(KLZ_EDITOR_PROBE),
                                {"--screen", "desktop", "--output", dump, project, script}, 180000);
    });
    // The loopback server lives on this thread: it answers while the probe runs.
    if (!QTest::qWaitFor([&] { return finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                         200000))
        qWarning("The probe is still running after the tool's own time limit");
    *run = finished.get();
    return ProbeFiles::readDump(dump);
}

void TestEditorProbeExplorer::theExplorerIsScriptedDumpedAndInserts()
{
    const QString project = writeProject("Explorer");
    QVERIFY(!project.isEmpty());
    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
        // The built-in library's sounds: its two pages, the tracks, "Action" inserted at 1 s.
        explorer({{"location", 1}, {"filter", 2}}), op("dump", {{"file", "builtin.json"}}),
        explorer({{"tap", 0}}), op("dump", {{"file", "tracks.json"}}),
        explorer({{"insert", 5}, {"time", 1}}),
        // Back, the sound effects' "Event" category, its first sound at 6 s.
        explorer({{"back", true}}), explorer({{"tap", 1}, {"category", 2}}), op("dump", {{"file", "sounds.json"}}),
        explorer({{"insert", 0}, {"time", 6}}),
        // The local files' pictures: the file at 10 s.
        explorer({{"location", 2}}), op("dump", {{"file", "files.json"}}),
        explorer({{"insert", 0}, {"time", 10}}),
        // The photo library's first album, its newest picture at 12 s.
        explorer({{"location", 0}}), explorer({{"tap", 0}}), op("dump", {{"file", "photos.json"}}),
        explorer({{"insert", 0}, {"time", 12}}),
        // The user's music: the folders, "Beta", its song at 2 s (exported into the project first).
        explorer({{"filter", 2}}), op("dump", {{"file", "music.json"}}),
        explorer({{"tap", 2}}), op("dump", {{"file", "beta.json"}}),
        explorer({{"insert", 0}, {"time", 2}}),
    };
    KlzTest::ToolRun run;
    const QJsonObject dump = runScript(project, "explorer", operations, &run);
    QVERIFY2(run.exitCode == 0, run.err.right(700).constData());

    const auto stateIn = [this](const char *file) {
        return ProbeFiles::readDump(m_dir.filePath(file)).value("screen").toObject().value("explorer").toObject();
    };
    struct Step
    {
        const char *file;
        int location;
        int filter;
        const char *picker;
        const char *field;
        QStringList firstRows;
        int count;
    };
    const Step steps[] = {
        {"builtin.json", 1, 2, "libraryMusicPicker", "name", {"Music", "Sound FX"}, 2},
        {"tracks.json", 1, 2, "libraryMusicPicker", "name", {"Love", "Technology"}, 13},
        {"sounds.json", 1, 2, "libraryMusicPicker", "name", {"Appears", "Surprise"}, 19},
        {"files.json", 2, 0, "localFilesView", "name", {"quadrants.png"}, 1},
        {"music.json", 0, 2, "localMusicPicker", "name", {"iTunes Music", "Alpha", "Beta", "road"}, 4},
        {"beta.json", 0, 2, "localMusicPicker", "name", {"Three"}, 1},
    };
    for (const Step &step : steps) {
        const QJsonObject state = stateIn(step.file);
        QCOMPARE(state.value("location").toInt(), step.location);
        QCOMPARE(state.value("filter").toInt(), step.filter);
        QCOMPARE(state.value("picker").toString(), QString::fromLatin1(step.picker));
        const QJsonArray rows = state.value("rows").toArray();
        QVERIFY2(rows.size() == step.count, step.file);
        QCOMPARE(fieldOf(rows, step.field).mid(0, step.firstRows.size()), step.firstRows);
    }
    QCOMPARE(stateIn("sounds.json").value("category").toInt(), 2);
    QVERIFY(stateIn("tracks.json").value("canBack").toBool());
    QVERIFY(!stateIn("builtin.json").value("canBack").toBool());
    QCOMPARE(stateIn("beta.json").value("album").toString(), QString("Beta"));
    QCOMPARE(stateIn("beta.json").value("rows").toArray().first().toObject().value("artist").toString(),
             QString("Someone"));
    QCOMPARE(stateIn("photos.json").value("picker").toString(), QString("mediaImagesPicker"));
    QVERIFY(stateIn("photos.json").value("rows").toArray().size() >= 1);

    // Five new segments beside the picture, each over a file of the project, where the script put them.
    struct Landed
    {
        double start;
        const char *type;
    };
    const QJsonArray segments = dump.value("segments").toArray();
    QCOMPARE(segments.size(), 6);
    const Landed landed[] = {{1, "MUSIC"}, {6, "MUSIC"}, {10, "IMAGE"}, {12, "IMAGE"}, {2, "MUSIC"}};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject segment = segments.at(i + 1).toObject();
        QCOMPARE(segment.value("type").toString(), QString::fromLatin1(landed[i].type));
        QVERIFY2(std::fabs(segment.value("start").toDouble() - landed[i].start) < 0.1,
                 qPrintable(QString::number(segment.value("start").toDouble())));
        QCOMPARE(segment.value("state").toInt(), 4);
    }
    QStringList files;
    for (const QJsonValue &file : dump.value("files").toArray())
        files << file.toObject().value("name").toString();
    for (const char *expected : {"librarySound-1.mp3", "librarySound-2.mp3", "ipodMusic-1.m4a"})
        QVERIFY2(files.contains(QLatin1String(expected)), qPrintable(files.join(", ")));
}

void TestEditorProbeExplorer::theGifSearchIsScriptedAgainstATrustedServer()
{
    KlzTest::LoopbackHttpsServer server;
    const QString root = server.start();
    QVERIFY(!root.isEmpty());
    // Not trusted by this process: only the probe's preference makes the probe trust it.
    const QString certificate = m_dir.filePath("loopback.pem");
    QFile pem(certificate);
    QVERIFY(pem.open(QIODevice::WriteOnly) && pem.write(server.certificate()) > 0);
    pem.close();
    server.setReply("/v1/gifs/trending", {200, KlzTest::giphyPage(root, "t", 0, 3, 3)});
    server.setReply("/v1/gifs/search", {200, KlzTest::giphyPage(root, "cat", 0, 2, 2)});

    struct Case
    {
        const char *name;
        bool trusted;
        QStringList trending;
        QStringList found;
    };
    const Case cases[] = {
        {"untrusted", false, {}, {}},
        {"trusted", true, {"t0", "t1", "t2"}, {"cat0", "cat1"}},
    };
    for (const Case &test : cases) {
        server.clearRequests();
        QJsonObject preferences{{"GiphyServiceUrl", root + "/v1/"}, {"GiphyApiKey", kKey},
                                {"GiphyRandomId", "probe-rid"}};
        if (test.trusted)
            preferences.insert("GiphyTrustedCertificates", certificate);
        const QJsonArray operations{
            op("preferences", {{"values", preferences}}), op("openWindow", {{"width", 1280}, {"height", 800}}),
            op("open"), op("gifSearch", {{"seconds", 15}}), op("dump", {{"file", QString("%1-trending.json").arg(test.name)}}),
            op("gifSearch", {{"text", "cats"}, {"seconds", 15}}),
        };
        // A project of its own: the explorer it remembers opens nothing before the preferences are set.
        const QString project = writeProject(QStringLiteral("Gifs-") + test.name);
        QVERIFY(!project.isEmpty());
        KlzTest::ToolRun run;
        const QJsonObject dump = runScript(project, test.name, operations, &run);
        QVERIFY2(run.exitCode == 0,
                 qPrintable(QString("exit %1: %2").arg(run.exitCode).arg(QString::fromUtf8(run.err.right(700)))));
        const auto rowsIn = [](const QJsonObject &dumped) {
            QStringList ids;
            const QJsonObject search = dumped.value("screen").toObject().value("gifSearch").toObject();
            for (const QJsonValue &id : search.value("rows").toArray())
                ids << id.toString();
            return ids;
        };
        QCOMPARE(rowsIn(ProbeFiles::readDump(m_dir.filePath(QString("%1-trending.json").arg(test.name)))),
                 test.trending);
        QCOMPARE(rowsIn(dump), test.found);
        if (test.trusted) {
            // The lists asked for in order, each with the key (the thumbnails come between and after).
            const QStringList lists = server.requests().filter(QRegularExpression("^/v1/gifs/"));
            QVERIFY2(lists.size() == 2, qPrintable(server.requests().join(", ")));
            QVERIFY(lists[0].startsWith("/v1/gifs/trending?"));
            QVERIFY(lists[1].startsWith("/v1/gifs/search?") && lists[1].contains("q=cats"));
            QVERIFY(lists[0].contains("api_key=" + kKey) && lists[1].contains("api_key=" + kKey));
        } else {
            // The handshake failed: no request came through.
            QCOMPARE(server.requests(), QStringList());
        }
        // The key reaches the server only; neither the probe's output nor its dump holds it.
        QVERIFY(!run.err.contains(kKey.toUtf8()));
        QVERIFY(!run.out.contains(kKey.toUtf8()));
        QVERIFY(!QJsonDocument(dump).toJson().contains(kKey.toUtf8()));
    }
}

void TestEditorProbeExplorer::stickersAreInsertedThroughThePanelAndThePicker()
{
    const QString project = writeProject("Stickers");
    QVERIFY(!project.isEmpty());
    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"),
        // The panel's built-in pictures, "Stickers", the "Love" category, its third sticker dragged to 3 s.
        explorer({{"location", 1}, {"filter", 0}}), op("dump", {{"file", "pictures.json"}}),
        explorer({{"tap", 0}, {"category", 2}}), op("dump", {{"file", "love.json"}}),
        explorer({{"insert", 2}, {"time", 3}}),
        // The picture picker at 8 s: its "Stickers" tab, "Comic Words", the first sticker tapped.
        op("imagePicker", {{"time", 8}, {"tab", 1}, {"category", 3}}), op("dump", {{"file", "picker.json"}}),
        op("imagePicker", {{"choose", 0}}),
    };
    KlzTest::ToolRun run;
    const QJsonObject dump = runScript(project, "stickers", operations, &run);
    QVERIFY2(run.exitCode == 0, run.err.right(700).constData());

    const auto screenIn = [this](const char *file) {
        return ProbeFiles::readDump(m_dir.filePath(file)).value("screen").toObject();
    };
    const QJsonObject pictures = screenIn("pictures.json").value("explorer").toObject();
    QCOMPARE(pictures.value("picker").toString(), QString("libraryImagesPicker"));
    QCOMPARE(fieldOf(pictures.value("rows").toArray(), "name"),
             QStringList({"Stickers", "GIPHY GIFs", "GIPHY Stickers"}));
    const QJsonObject love = screenIn("love.json").value("explorer").toObject();
    QCOMPARE(love.value("category").toInt(), 2);
    QCOMPARE(love.value("list").toString(), QString("resourceImagesGrid"));
    const QStringList loveStickers = fieldOf(love.value("rows").toArray(), "resPath");
    QCOMPARE(loveStickers.size(), 11);
    QCOMPARE(loveStickers.value(2), QString(":/stickers/love/Content/03.png"));
    const QJsonObject picker = screenIn("picker.json").value("imagePicker").toObject();
    QCOMPARE(picker.value("tab").toInt(), 1);
    QCOMPARE(picker.value("category").toInt(), 3);
    const QStringList comicWords = fieldOf(picker.value("rows").toArray(), "resPath");
    QCOMPARE(comicWords.size(), 16);
    QCOMPARE(comicWords.value(0), QString(":/stickers/comic_words/Content/01.png"));
    // The picker has gone with the tap.
    QVERIFY(dump.value("screen").toObject().value("imagePicker").isNull());

    // Two pictures beside the first, each over a copy in the project, where the script put them.
    const QJsonArray segments = dump.value("segments").toArray();
    QCOMPARE(segments.size(), 3);
    const double starts[] = {3, 8};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject segment = segments.at(i + 1).toObject();
        QCOMPARE(segment.value("type").toString(), QString("IMAGE"));
        QVERIFY2(std::fabs(segment.value("start").toDouble() - starts[i]) < 0.1,
                 qPrintable(QString::number(segment.value("start").toDouble())));
        QCOMPARE(segment.value("state").toInt(), 4);
    }
    QStringList files;
    for (const QJsonValue &file : dump.value("files").toArray())
        files << file.toObject().value("name").toString();
    for (const char *expected : {"libraryImage-1.png", "libraryImage-2.png"})
        QVERIFY2(files.contains(QLatin1String(expected)), qPrintable(files.join(", ")));
}

// The picture picker twice (the second opening after the first has closed) and the video picker once, each on
// its first album with every row of the library; a picker left open cannot be opened again.
void TestEditorProbeExplorer::theEditorsPickersAreOpenedTimedAndClosed()
{
    const QString project = writeProject("Pickers");
    QVERIFY(!project.isEmpty());
    const QJsonArray operations{
        op("openWindow", {{"width", 1280}, {"height", 800}}), op("open"), op("pickMedia"),
        op("pickMedia", {{"type", "picture"}}), op("pickMedia", {{"type", "video"}, {"close", false}}),
        op("dump", {{"file", "pickers.json"}}), op("pickMedia", {{"type", "video"}})};
    KlzTest::ToolRun run;
    const QJsonObject dump = runScript(project, "pickers", operations, &run);
    const QByteArray failure = run.err.mid(run.err.lastIndexOf("operation "), 300);
    QVERIFY2(run.exitCode == 5, run.err.right(700).constData());
    QVERIFY2(failure.startsWith("operation 7 (\"pickMedia\"): a video picker is open already"), failure.constData());

    const QJsonObject open = ProbeFiles::readDump(m_dir.filePath("pickers.json"));
    QVERIFY(open.value("screen").toObject().value("popups").toVariant().toStringList().contains("videoPickerPopup"));
    const QJsonArray pickers = dump.value("pickers").toArray();
    QCOMPARE(fieldOf(pickers, "type"), QStringList({"picture", "picture", "video"}));
    QCOMPARE(fieldOf(pickers, "count"), QStringList({"7", "7", "5"}));
    QCOMPARE(fieldOf(pickers, "cells"), QStringList({"7", "7", "5"}));
    QCOMPARE(fieldOf(pickers, "album"), QStringList({"All Photos", "All Photos", "All Photos"}));
    for (const QJsonValue &picker : pickers) {
        const double shown = picker.toObject().value("gridShownMs").toDouble();
        const double thumbnails = picker.toObject().value("thumbnailsMs").toDouble();
        QVERIFY2(shown > 0 && thumbnails >= shown, qPrintable(QString("%1 / %2").arg(shown).arg(thumbnails)));
    }
}

KLZ_TEST_GUILESS_MAIN(TestEditorProbeExplorer)

#include "tst_editorprobe_explorer.moc"
