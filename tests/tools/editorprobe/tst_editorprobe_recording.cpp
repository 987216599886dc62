// A voice-over scripted through the editor probe: recorded for 2 s from the test environment's microphone (hearing a
// 440 Hz tone) with the pointer at 1.5 s, it becomes a voice segment at 1.5 s on a new track, its file "sound-1.wav"
// in the project and its meter values stored, in one undo step that undo takes back and redo brings again; played in
// a second run of the probe, the preview plays it on the sound device (the test sink's monitor hears the tone).
// Without a microphone the recording is refused with its message and nothing is added. On the real editor screen
// (--screen classic) the probe records through the screen's own microphone box: clicked on, it lands the same way.
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/audiosignal.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/sinkrecorder.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/testmicrophone.h"
#include "tests/testkit/testsoundserver.h"
#include "tests/testkit/toolrun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

constexpr int kProbeTimeoutMs = 120000;

QJsonObject op(const char *name, const QJsonObject &fields = QJsonObject())
{
    QJsonObject operation = fields;
    operation.insert("op", QLatin1String(name));
    return operation;
}

QJsonArray segmentsOfType(const QJsonObject &dump, const QString &type)
{
    QJsonArray found;
    for (const QJsonValue &value : dump.value("segments").toArray()) {
        if (value.toObject().value("type").toString() == type)
            found.append(value);
    }
    return found;
}

} // namespace

class TestEditorProbeRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordingBecomesAVoiceSegmentThePreviewPlays();
    void withoutAMicrophoneNothingIsAdded();
    void recordingThroughTheScreensBox();

private:
    // Runs the probe on the project with these operations (after opening it); the final dump's name is `out`.
    bool runProbe(const QString &project, const QJsonArray &operations, const QString &out,
                  const QStringList &options = QStringList());
    QJsonObject readDump(const QString &name) const;

    QTemporaryDir m_dir;
};

void TestEditorProbeRecording::initTestCase()
{
    if (!KlzTest::hasTestSoundServer())
        QSKIP("needs the test environment's sound server");
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    for (const char *name : {"Voice", "Silent", "Screen"}) {
        QVERIFY(ProjectFixtures::writeProject(QLatin1String(name), ProjectFixtures::Settings()));
        SegmentPropertyMapList maps;
        maps.push_back(ProjectFixtures::segmentMap(QStringLiteral("IMAGE"), 0, 5, 1,
                                                   KlzTest::fixturePath("still_red.png")));
        QVERIFY(ProjectFixtures::writeSegments(QLatin1String(name), maps));
    }
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
}

bool TestEditorProbeRecording::runProbe(const QString &project, const QJsonArray &operations, const QString &out,
                                        const QStringList &options)
{
    QJsonArray script{op("openWindow"), op("open")};
    for (const QJsonValue &operation : operations)
        script.append(operation);
    QFile file(m_dir.filePath(out + QStringLiteral(".script.json")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{"operations", script}}).toJson());
    file.close();
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        options + QStringList{QStringLiteral("--output"), m_dir.filePath(QStringLiteral("out/") + out),
         m_dir.filePath(QStringLiteral("work/Projects/") + project), file.fileName()},
        kProbeTimeoutMs);
    if (run.exitCode != 0)
        qWarning().noquote() << run.err.mid(run.err.lastIndexOf("klz_editorprobe: "));
    return run.exitCode == 0;
}

QJsonObject TestEditorProbeRecording::readDump(const QString &name) const
{
    QFile file(m_dir.filePath(QStringLiteral("out/") + name));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void TestEditorProbeRecording::recordingBecomesAVoiceSegmentThePreviewPlays()
{
    {
        KlzTest::TestMicrophone microphone;
        QVERIFY(microphone.isPlugged());
        QVERIFY(microphone.playTone(440, 0.5));
        QVERIFY(runProbe(QStringLiteral("Voice"),
                         {op("pointer", {{"time", 1.5}}), op("dump", {{"file", "before.json"}}),
                          op("record", {{"seconds", 2}}),
                          op("dump", {{"file", "recorded.json"}}), op("undo"), op("dump", {{"file", "undone.json"}}),
                          op("redo"), op("saveProject")},
                         QStringLiteral("last.json")));
    }

    const QJsonObject recorded = readDump(QStringLiteral("recorded.json"));
    const QJsonArray recordings = recorded.value("recordings").toArray();
    QCOMPARE(recordings.size(), 1);
    const QJsonObject recording = recordings.first().toObject();
    QCOMPARE(recording.value("input").toString(), KlzTest::TestMicrophone::sourceName());
    QCOMPARE(recording.value("start").toDouble(), 1.5);
    QVERIFY(recording.value("added").toBool());
    QVERIFY(recording.value("messages").toArray().isEmpty());
    const double duration = recording.value("duration").toDouble();
    QVERIFY2(std::fabs(duration - 2) < 0.2, qPrintable(QString::number(duration)));
    QCOMPARE(recording.value("meterValues").toInt(), int(std::ceil(duration * 20 - 1e-6)));
    // The recording moved into the project.
    QVERIFY(!QFile::exists(recording.value("captured").toString()));

    // A voice segment at the pointer on a new track, before the empty one, with its file and its levels.
    const QJsonArray voices = segmentsOfType(recorded, QStringLiteral("VOICE"));
    QCOMPARE(voices.size(), 1);
    const QJsonObject voice = voices.first().toObject();
    QCOMPARE(voice.value("start").toDouble(), 1.5);
    QVERIFY2(std::fabs(voice.value("duration").toDouble() - duration) < 1e-3,
             qPrintable(QString::number(voice.value("duration").toDouble())));
    const QJsonObject properties = voice.value("properties").toObject();
    QCOMPARE(QFileInfo(properties.value("File").toString()).fileName(), QStringLiteral("sound-1.wav"));
    const QStringList levels = properties.value("MeterValues").toString().split(QLatin1Char(','));
    QCOMPARE(levels.size(), recording.value("meterValues").toInt());
    for (const QString &level : levels)
        QVERIFY2(std::fabs(level.toDouble() - 0.5) < 0.01, qPrintable(level));
    const QJsonArray tracks = recorded.value("tracks").toArray();
    QCOMPARE(tracks.size(), 3);
    QCOMPARE(tracks.at(1).toObject().value("type").toString(), QStringLiteral("VOICE"));
    QCOMPARE(tracks.at(1).toObject().value("segments").toArray().size(), 1);
    QCOMPARE(tracks.at(2).toObject().value("type").toString(), QString());
    bool fileListed = false;
    for (const QJsonValue &file : recorded.value("files").toArray())
        fileListed = fileListed || file.toObject().value("name").toString() == QLatin1String("sound-1.wav");
    QVERIFY2(fileListed, "sound-1.wav is not in the project directory");
    // The engine plays it: a voice object of its length.
    bool inEngine = false;
    for (const QJsonValue &object : recorded.value("engine").toObject().value("segments").toArray())
        inEngine = inEngine || object.toObject().value("id").toInt() == voice.value("serial").toInt();
    QVERIFY2(inEngine, "the engine holds no object of the voice");

    // One undo step: undo takes the voice back, redo brings it again.
    const QJsonObject before = readDump(QStringLiteral("before.json")).value("undo").toObject();
    const QJsonObject after = recorded.value("undo").toObject();
    QCOMPARE(after.value("count").toInt(), before.value("count").toInt() + 1);
    QCOMPARE(after.value("position").toInt(), before.value("position").toInt() + 1);
    QVERIFY(segmentsOfType(readDump(QStringLiteral("undone.json")), QStringLiteral("VOICE")).isEmpty());
    QCOMPARE(segmentsOfType(readDump(QStringLiteral("undone.json")), QStringLiteral("IMAGE")).size(), 1);
    QCOMPARE(segmentsOfType(readDump(QStringLiteral("last.json")), QStringLiteral("VOICE")).size(), 1);

    // Played from 1.5 s in a new run, with the microphone's tone gone: the device plays the recorded tone.
    KlzTest::SinkRecorder device;
    QVERIFY(device.start());
    QVERIFY(runProbe(QStringLiteral("Voice"), {op("seek", {{"time", 1.5}}), op("play", {{"seconds", 1.5}}), op("pause")},
                     QStringLiteral("played.json")));
    const QByteArray heard = device.stop();
    const auto *samples = reinterpret_cast<const qint16 *>(heard.constData());
    const qint64 frames = heard.size() / 4;
    // The voice is all the project plays: its tone, at a level of its own (the mix spreads the mono voice over both
    // channels), between the silences before the start and after the pause.
    const int level = KlzTest::peak(samples, frames, 2, 0);
    QVERIFY2(level > 0.25 * 32767, qPrintable(QString::number(level)));
    const double frequency = KlzTest::measureFrequency(samples, frames, 2, 0, KlzTest::SinkRecorder::sampleRate);
    QVERIFY2(std::fabs(frequency - 440) < 1, qPrintable(QString::number(frequency)));
}

void TestEditorProbeRecording::withoutAMicrophoneNothingIsAdded()
{
    QVERIFY(runProbe(QStringLiteral("Silent"), {op("record", {{"seconds", 1}})}, QStringLiteral("silent.json")));
    const QJsonObject dump = readDump(QStringLiteral("silent.json"));
    const QJsonObject recording = dump.value("recordings").toArray().first().toObject();
    QCOMPARE(recording.value("input").toString(), QStringLiteral("No microphone"));
    // The recorder refuses without a word: the box tells the user (there is no box here).
    QVERIFY(recording.value("messages").toArray().isEmpty());
    QVERIFY(!recording.value("added").toBool());
    QVERIFY(segmentsOfType(dump, QStringLiteral("VOICE")).isEmpty());
    QCOMPARE(dump.value("undo").toObject().value("count").toInt(), 0);
}

void TestEditorProbeRecording::recordingThroughTheScreensBox()
{
    KlzTest::TestMicrophone microphone;
    QVERIFY(microphone.isPlugged());
    QVERIFY(microphone.playTone(440, 0.5));
    QVERIFY(runProbe(QStringLiteral("Screen"), {op("seek", {{"time", 1}}), op("record", {{"seconds", 1}})},
                     QStringLiteral("screen.json"), {QStringLiteral("--screen"), QStringLiteral("classic")}));
    const QJsonObject dump = readDump(QStringLiteral("screen.json"));
    const QJsonObject recording = dump.value("recordings").toArray().first().toObject();
    QCOMPARE(recording.value("input").toString(), KlzTest::TestMicrophone::sourceName());
    QCOMPARE(recording.value("start").toDouble(), 1.0);
    QVERIFY(recording.value("added").toBool());
    QVERIFY(recording.value("messages").toArray().isEmpty());
    const double duration = recording.value("duration").toDouble();
    QVERIFY2(duration > 0.9 && duration < 2, qPrintable(QString::number(duration)));
    const QJsonArray voices = segmentsOfType(dump, QStringLiteral("VOICE"));
    QCOMPARE(voices.size(), 1);
    QVERIFY2(std::fabs(voices.first().toObject().value("start").toDouble() - 1) < 1e-3,
             qPrintable(QString::number(voices.first().toObject().value("start").toDouble())));
    QVERIFY2(std::fabs(voices.first().toObject().value("duration").toDouble() - duration) < 1e-3,
             qPrintable(QString::number(voices.first().toObject().value("duration").toDouble())));
}

KLZ_TEST_GUILESS_MAIN(TestEditorProbeRecording)
#include "tst_editorprobe_recording.moc"
