// The utilities as the QML calls them: geometry and path helpers, the what's-new rule, durations answered on a
// thread of their own with the file they are for (a handler taking only the duration still works), and songs of the
// music library exported into a folder on a thread of their own.
#include "app/quickutil.h"
#include "tests/testkit/testmain.h"

#include "media/musiclibrary.h"

#include "app/services/util.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using KlzTest::fixturePath;

// Calls QuickUtil as the QML does: plain helpers are compared directly, while durations and song
// exports are requested and then awaited through signal spies with the event loop running. One
// QuickUtil serves the whole run. The song tests share a Music folder in the isolated home, which
// initTestCase() fills with one file, Album/Tone.wav, and each of them exports into a temporary
// directory of its own. exportSong() turns the asynchronous export into a call that returns its
// answer.
class TestQuickUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pointInRectIncludesTheEdges_data();
    void pointInRectIncludesTheEdges();
    void adjustedRectMovesEachEdge();
    void pathHelpers_data();
    void pathHelpers();
    void whatsNewIsOfferedOncePerVersion();
    void durationsOnAThreadNameTheirFile();
    void qmlHandlersWithOneOrTwoParameters();
    void musicLibraryUrlsStayInsideTheFolder();
    void songExportedAsNumberedM4a();
    void songExportFailures_data();
    void songExportFailures();

private:
    // Exports the song into dir and waits for the answer: (path, error), with the waiting HUD's shows and hides.
    QPair<QString, int> exportSong(const QString &url, const QString &dir, int *shown, int *hidden);

    QuickUtil m_util;
    QString m_music;
};

void TestQuickUtil::initTestCase()
{
    const QString home = KlzTest::isolateUserDirectories();
    QVERIFY(!home.isEmpty());
    m_music = home + QStringLiteral("/Music");
    // The album folder has to exist before the copy, since QFile::copy() creates no directories.
    QVERIFY(QDir().mkpath(m_music + QStringLiteral("/Album")));
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("tone_440_44100_mono.wav")), m_music + QStringLiteral("/Album/Tone.wav")));
    QCoreApplication::setOrganizationName(QStringLiteral("Korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Klipzar"));
}

void TestQuickUtil::pointInRectIncludesTheEdges_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    // The rectangle under test starts at (10, 20) and is 30 by 40, so its far edges lie at x = 40
    // and y = 60. Points on them count as inside, and 40.01 is already out.
    QTest::newRow("inside") << QPointF(15, 25) << true;
    QTest::newRow("top left corner") << QPointF(10, 20) << true;
    QTest::newRow("bottom right corner") << QPointF(40, 60) << true;
    QTest::newRow("right edge") << QPointF(40, 30) << true;
    QTest::newRow("just outside right") << QPointF(40.01, 30) << false;
    QTest::newRow("above") << QPointF(15, 19.99) << false;
}

void TestQuickUtil::pointInRectIncludesTheEdges()
{
    QFETCH(QPointF, point);
    QTEST(m_util.pointInRect(point, QRectF(10, 20, 30, 40)), "inside");
}

void TestQuickUtil::adjustedRectMovesEachEdge()
{
    // The last two numbers move the right and bottom edges and are not added to the size: the
    // edges go to 11, 22, 40 - 3 = 37 and 60 + 4 = 64, which leaves 26 by 42.
    QCOMPARE(m_util.adjustedRectF(QRectF(10, 20, 30, 40), 1, 2, -3, 4), QRectF(11, 22, 26, 42));
}

void TestQuickUtil::pathHelpers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::newRow("gif") << "/media/stickers/Party.gif" << "Party.gif" << "GIF";
    QTest::newRow("last dot only") << "/a/b/clip.final.mov" << "clip.final.mov" << "MOV";
    QTest::newRow("no suffix") << "/a/b/README" << "README" << "";
    // The dot is looked for in the file name only. A search through the whole path would find the
    // one in "a.b" and answer "B/README".
    QTest::newRow("dot in a folder only") << "/a.b/README" << "README" << "";
    QTest::newRow("no folder") << "song.mp3" << "song.mp3" << "MP3";
    // The name is cut from the string as it stands, so the %20 is not decoded.
    QTest::newRow("url") << "file:///tmp/My%20Movie.klipzarproject" << "My%20Movie.klipzarproject"
                         << "KLIPZARPROJECT";
}

void TestQuickUtil::pathHelpers()
{
    QFETCH(QString, path);
    QTEST(m_util.getFileNameFromPath(path), "name");
    // Path and URL go through the same rows: both functions must cut the name alike.
    QTEST(m_util.getFileNameFromUrl(path), "name");
    QTEST(m_util.getFileExtFromPath(path), "extension");
    QCOMPARE(m_util.toLocalFile(QUrl::fromLocalFile(QStringLiteral("/tmp/a b.mov"))), QStringLiteral("/tmp/a b.mov"));
    const QString remote = QStringLiteral("https://example.com/x");
    // An address that is not a local file comes back whole, where QUrl::toLocalFile() would give
    // an empty string.
    QCOMPARE(m_util.toLocalFile(QUrl(remote)), remote);
}

void TestQuickUtil::whatsNewIsOfferedOncePerVersion()
{
    QSettings().remove(QStringLiteral("WhatsNewVer"));
    // The question also records the answer: the first call stores the current version, so the same
    // question right after it is refused.
    QVERIFY(m_util.checkCanDisplayWhatsNewAndUpdateState());
    QVERIFY(!m_util.checkCanDisplayWhatsNewAndUpdateState());
    // The version is spelled out here, so this line has to move along with the version that
    // QuickUtil stores.
    QCOMPARE(QSettings().value(QStringLiteral("WhatsNewVer")).toString(), QStringLiteral("2.6.2"));
    // An older stored version counts like a missing one: the news is offered once more and then
    // not again.
    QSettings().setValue(QStringLiteral("WhatsNewVer"), QStringLiteral("2.5.0"));
    QVERIFY(m_util.checkCanDisplayWhatsNewAndUpdateState());
    QVERIFY(!m_util.checkCanDisplayWhatsNewAndUpdateState());
}

void TestQuickUtil::durationsOnAThreadNameTheirFile()
{
    QSignalSpy media(&m_util, &QuickUtil::getMediaFileDurationCompleted);
    QSignalSpy gif(&m_util, &QuickUtil::getGifPictureDurationCompleted);
    const QString clip = fixturePath(QStringLiteral("clip_25fps_gop25.mp4"));
    const QString tone = fixturePath(QStringLiteral("tone_440_44100_mono.wav"));
    const QString broken = fixturePath(QStringLiteral("corrupt.mp4"));
    m_util.getMediaFileDurationInThread(clip);
    m_util.getMediaFileDurationInThread(tone);
    // The broken file is answered too, with a duration of 0, so three answers are expected and not
    // two.
    m_util.getMediaFileDurationInThread(broken);
    m_util.getGifPictureDurationInThread(fixturePath(QStringLiteral("anim_3frames.gif")));
    QTRY_COMPARE_WITH_TIMEOUT(media.count(), 3, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(gif.count(), 1, 10000);

    // The requests may finish in any order, so the answers are sorted by the path in their second
    // argument.
    QMap<QString, float> durations;
    for (const QList<QVariant> &answer : qAsConst(media))
        durations.insert(answer.at(1).toString(), answer.at(0).toFloat());
    QVERIFY(qAbs(durations.value(clip) - 4.0f) < 0.1f);
    QVERIFY(qAbs(durations.value(tone) - 3.0f) < 0.1f);
    // The fallback of -1 keeps a missing answer apart from a real 0.
    QCOMPARE(durations.value(broken, -1.0f), 0.0f);
    QCOMPARE(gif.first().at(0).toFloat(), 0.8f);
}

void TestQuickUtil::qmlHandlersWithOneOrTwoParameters()
{
    QQmlEngine engine;
    // The object must be in the context before create(), because the Connections look up "util" as
    // their target.
    engine.rootContext()->setContextProperty(QStringLiteral("util"), &m_util);
    QQmlComponent component(&engine);
    // Two Connections are needed because one object cannot hold two functions of the same name.
    // The handler with one parameter gets the first argument, so the duration has to stay first in
    // the signal.
    component.setData(R"(
        import QtQuick 2.15
        Item {
            property real onlyDuration: -1
            property string file: ""
            Connections {
                target: util
                function onGetMediaFileDurationCompleted(duration) { onlyDuration = duration }
            }
            Connections {
                target: util
                function onGetMediaFileDurationCompleted(duration, path) { file = path }
            }
        })",
                      QUrl());
    // Declared after the engine and the component, so the item is destroyed before both of them.
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    const QString tone = fixturePath(QStringLiteral("tone_440_44100_mono.wav"));
    m_util.getMediaFileDurationInThread(tone);
    // An empty file and a duration of -1 mean that no answer has come yet. One emission serves
    // both handlers, so waiting for the path also covers the duration.
    QTRY_COMPARE_WITH_TIMEOUT(item->property("file").toString(), tone, 10000);
    QVERIFY(qAbs(item->property("onlyDuration").toReal() - 3.0) < 0.1);
}

void TestQuickUtil::musicLibraryUrlsStayInsideTheFolder()
{
    const QString song = m_music + QStringLiteral("/Album/Tone.wav");
    // The URL holds the path relative to the Music folder, behind "item/".
    QCOMPARE(IOSMusic_urlForPath(song), QStringLiteral("ipod-library://item/Album/Tone.wav"));
    QCOMPARE(IOSMusic_pathForUrl(QStringLiteral("ipod-library://item/Album/Tone.wav")), song);
    // A file outside the Music folder has no URL, even though it exists.
    QCOMPARE(IOSMusic_urlForPath(fixturePath(QStringLiteral("tone_440_44100_mono.wav"))), QString());
    QCOMPARE(IOSMusic_urlForPath(m_music + QStringLiteral("/.hidden/Tone.wav")), QString());
    // The first URL would lead back to the real song once its ".." is resolved, and it is refused
    // all the same. The others climb out of the folder, start at the root, name no song, or lack
    // the library's scheme.
    for (const char *url : {"ipod-library://item/../Music/Album/Tone.wav", "ipod-library://item/Album/../../x.wav",
                            "ipod-library://item//etc/passwd", "ipod-library://item/", "file:///etc/passwd",
                            "Album/Tone.wav"})
        QVERIFY2(IOSMusic_pathForUrl(QString::fromLatin1(url)).isEmpty(), url);
}

// The spies are made anew for each call, so the counts belong to this export alone. If no answer
// comes in time, the counts stay as the caller set them and the error is 1, a code that no test
// here expects.
QPair<QString, int> TestQuickUtil::exportSong(const QString &url, const QString &dir, int *shown, int *hidden)
{
    QSignalSpy done(&m_util, &QuickUtil::copyMusicToDirectoryComplete);
    QSignalSpy show(&m_util, &QuickUtil::showWaitingHUD);
    QSignalSpy hide(&m_util, &QuickUtil::hideWaitingHUD);
    m_util.copyMusicToDirectoryAsync(url, dir, QStringLiteral("ipodMusic"));
    // The answer always comes later, on this thread.
    if (!done.isEmpty() || !done.wait(15000))
        return {QStringLiteral("answered at once or never"), 1};
    *shown = show.count();
    *hidden = hide.count();
    return {done.first().at(0).toString(), done.first().at(1).toInt()};
}

// The song becomes ipodMusic-1.m4a, then -2: a sound of its own length, behind the waiting HUD.
void TestQuickUtil::songExportedAsNumberedM4a()
{
    QTemporaryDir project;
    int shown = 0;
    int hidden = 0;
    // Both rounds export into the same directory, so the second finds ipodMusic-1.m4a taken and
    // has to go on to 2.
    for (int n = 1; n <= 2; ++n) {
        const auto answer = exportSong(QStringLiteral("ipod-library://item/Album/Tone.wav"), project.path(), &shown,
                                       &hidden);
        QCOMPARE(answer.second, 0);
        QCOMPARE(answer.first, project.filePath(QStringLiteral("ipodMusic-%1.m4a").arg(n)));
        // Measuring the 3 seconds of the source tone shows that the result is a readable sound and
        // not just a file with the right name.
        QVERIFY(qAbs(Util::mediaFileDuration(answer.first) - 3.0f) < 0.1f);
        QCOMPARE(shown, 1);
        QCOMPARE(hidden, 1);
    }
}

void TestQuickUtil::songExportFailures_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("error");
    QTest::newRow("empty path") << QString() << -1;
    QTest::newRow("no such song") << QStringLiteral("ipod-library://item/Album/Gone.wav") << -2;
    // Names the existing song by a detour through "..", and is answered like a song that does not
    // exist.
    QTest::newRow("outside the folder") << QStringLiteral("ipod-library://item/../Music/Album/Tone.wav") << -2;
    QTest::newRow("not a sound") << QStringLiteral("ipod-library://item/Album/Notes.wav") << -4;
}

// A song that cannot be exported is answered with its code, an empty path and no file left behind.
void TestQuickUtil::songExportFailures()
{
    QFETCH(QString, url);
    QFETCH(int, error);
    // Written again for each row although only the last one reads it. WriteOnly truncates, so
    // repeating it does no harm.
    QFile notes(m_music + QStringLiteral("/Album/Notes.wav"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a sound\n");
    // Closing flushes the text, so the export, which opens the file by its path, finds the bytes
    // on disk.
    notes.close();
    QTemporaryDir project;
    int shown = 0;
    int hidden = 0;
    const auto answer = exportSong(url, project.path(), &shown, &hidden);
    QCOMPARE(answer.second, error);
    QCOMPARE(answer.first, QString());
    QCOMPARE(QDir(project.path()).entryList(QDir::Files), QStringList());
    // Only the balance is required, not a number: a failure may come before the waiting HUD is
    // shown, but a HUD that was shown must be hidden again.
    QCOMPARE(hidden, shown);
}

KLZ_TEST_MAIN(TestQuickUtil)
#include "tst_quickutil.moc"
