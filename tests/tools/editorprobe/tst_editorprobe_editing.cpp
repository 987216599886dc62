// Timeline edits scripted through the editor probe on a project of movies, pictures with keyframes, a title and a
// music: shifting a track, overwriting inside and over segments, splitting an old and a new segment (keeping and
// shortening keyframes), moving and resizing a keyframe span, removing in both modes, moving to the empty track and along a track, removing and
// reordering tracks, copying, dropping files in both modes. After each step the model has the expected places, the
// engine agrees with the model (ranges, trims, keyframe spans, drawing order), and each edit recorded exactly one undo
// step holding the state before it; undoing the steps one by one brings back each earlier state exactly. A scripted
// property edit is one undo step in the model and the engine, and its undo takes both back.
#include "tests/controller/support/projectfixtures.h"
#include "tests/testkit/fixturepath.h"
#include "tests/testkit/testmain.h"
#include "tests/testkit/toolrun.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One limit serves both seconds and fractions of a segment's length. Places pass through floats
// and decimal text on their way to the dumps, so exact equality can't be asked of them.
constexpr double kTolerance = 1e-3;

// Takes the keyframe's start and length in seconds, measured from the segment's own start, and
// stores them as fractions of the segment's length: span(1.5, 0.4, 2) stores 0.75 and 0.2. The
// duration must be that of the segment the span is appended to, and not zero, or the stored
// fractions describe other times than the caller named.
std::unique_ptr<SegmentPropertyMap> span(float start, float length, float duration)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("TStart"), QString::number(start / duration));
    map->setText(QStringLiteral("TDuration"), QString::number(length / duration));
    map->setText(QStringLiteral("TEasingFunction"), QStringLiteral("1"));
    return map;
}

// Builds one segment of the project on disk. Tracks count from 1 here, while the step table counts
// them from 0, so the movies stored on track 1 are track 0 in the steps. A segment without a media
// file, such as the title, leaves the last argument out and gets an empty path.
std::unique_ptr<SegmentPropertyMap> stored(const QString &uid, const QString &type, float start, float duration,
                                           int track, const QString &file = QString())
{
    auto map = ProjectFixtures::segmentMap(type, start, duration, track,
                                           file.isEmpty() ? QString() : KlzTest::fixturePath(file));
    // The fixed UId is what ties a stored segment to the scripts and to the table: operations
    // address it by this text, and the labels of the scripted test start from the same letters.
    map->setText(QStringLiteral("UId"), uid);
    return map;
}

// The places a step leaves: per UId (start, duration, index of its track in the harness), and keyframe spans as
// (start, length) in seconds when the step checks them.
const QList<QPair<double, double>> kUnchecked = {{-1, -1}};
// The expected range and track of one segment after a step. Start and duration are seconds on the
// timeline; the spans are seconds from the segment's own start, not fractions as in the stored
// project.
struct Place {
    double start;
    double duration;
    int track;
    // Leaving the spans out and giving an empty list mean different things. Left out, the list is
    // the marker value and keyframes are not looked at; an empty list demands that the segment has
    // no keyframes, as for the first part of the second split, where the span across the cut is
    // dropped.
    QList<QPair<double, double>> spans = kUnchecked;
};

// One row of the table: operations for the probe and what its dump must show afterwards. Rows
// build on each other, since they run in one session on one timeline, so inserting or changing a
// row shifts the expected places of the rows after it.
struct Step {
    const char *name;
    // They run in order with a single dump after the last one. A row that first sets the mode and
    // then edits is therefore judged as a whole, and its undo count covers both operations.
    QJsonArray operations;
    // -1: the edit records no undo step of its own (its callers do).
    int undoSteps;
    // Keyed by label, not by UId. Only the segments listed are looked up; the others still pass
    // through the comparison of engine and model.
    QHash<QString, Place> places;
    int trackCount; // the empty trailing track included
};

// Splits, copies and overwrites give new segments fresh UIds: they are named by where they lie.
QString describe(const QJsonObject &segment)
{
    // Used in failure messages only. The track shown is the tag from the dump, which has to be
    // mapped to an index before it can be compared with the table.
    return QStringLiteral("%1 [%2, %3) on %4")
        .arg(segment.value("uid").toString())
        .arg(segment.value("start").toDouble())
        .arg(segment.value("start").toDouble() + segment.value("duration").toDouble())
        .arg(segment.value("trackId").toInt());
}

// What an undo must bring back exactly: the segments in list order with their stored texts and keyframe times, and
// the tracks in order with their kinds and the segments they show. Track tags and engine ids are not part of it:
// a rebuild numbers tracks and engine objects anew.
QJsonArray timeline(const QJsonObject &dump)
{
    QJsonArray segments;
    for (const QJsonValue &value : dump.value("segments").toArray()) {
        QJsonObject properties = value.toObject().value("properties").toObject();
        // The track number inside the properties would differ after a rebuild. The link between a
        // segment and its track is not lost by this: the track entries below name the UIds they
        // show.
        properties.remove("TrackId");
        segments.append(QJsonObject{{"properties", properties},
                                    {"transitionTimes", value.toObject().value("transitionTimes")}});
    }
    QJsonArray tracks;
    for (const QJsonValue &value : dump.value("tracks").toArray()) {
        // A track lists its views in the order they were added, which a rebuild does not keep.
        QStringList views;
        for (const QJsonValue &view : value.toObject().value("segments").toArray())
            views.append(view.toObject().value("uid").toString());
        views.sort();
        tracks.append(QJsonObject{{"type", value.toObject().value("type")},
                                  {"segments", QJsonArray::fromStringList(views)}});
    }
    // Both arrays compare element by element, so a different order of segments or of tracks counts
    // as a difference, just as a changed text does.
    return QJsonArray{segments, tracks};
}

} // namespace

// Both tests start the probe on the one project that initTestCase writes, and each uses its own
// script and dump names in the shared temporary folder, so neither reads the other's results. The
// class is declared in a source file, which is why its generated moc file has to be included at
// the end.
class TestEditorProbeEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptedEditsKeepModelEngineAndUndoInStep();
    void aScriptedPropertyEditIsOneUndoStep();

private:
    QJsonObject readDump(const QString &name);
    // Its checks return from this helper alone when they fail: the test is marked as failed, but
    // the calling method goes on with its next line.
    void checkEngineAgreesWithModel(const QJsonObject &dump);

    // Holds the project, the scripts and the dumps, and is deleted with the test object, so it has
    // to be a member and not a local of initTestCase.
    QTemporaryDir m_dir;
};

// Qt Test runs this before the test methods and skips them if it fails. The places are chosen for
// the edits to come: the movies A [0, 4) and B [4, 6) touch, while the pictures P [0.5, 2.5) and Q
// [3, 5) have a gap between them.
void TestEditorProbeEditing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(ProjectFixtures::useWorkingDirectory(m_dir.filePath(QStringLiteral("work"))));
    QVERIFY(ProjectFixtures::writeProject(QStringLiteral("Edits"), ProjectFixtures::Settings()));
    SegmentPropertyMapList maps;
    maps.push_back(stored("A", "MOVIE", 0, 4, 1, "clip_25fps_gop25.mp4"));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    maps.push_back(stored("B", "MOVIE", 4, 2, 1, "clip_25fps_gop25.mp4"));
    // B begins one second into its file, so the comparison of trims also meets a start other than
    // zero.
    maps.back()->setText(QStringLiteral("TrimStart"), QStringLiteral("1"));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
    maps.push_back(stored("P", "IMAGE", 0.5f, 2, 2, "still_red.png"));
    // Two spans with free room between them, 0 to 0.3 and 1.5 to 1.9. The overwrite of [1, 1.5) on
    // the timeline removes 0.5 to 1 of P, so each part keeps one whole span. The right part begins
    // 1 second into P, which turns the second span's start from 1.5 into 0.5.
    maps.back()->appendTransition(span(0, 0.3f, 2));
    maps.back()->appendTransition(span(1.5f, 0.4f, 2));
    maps.push_back(stored("Q", "IMAGE", 3, 2, 2, "still_green.jpg"));
    maps.push_back(stored("T", "TEXT", 0, 3, 3));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Title"));
    // This span fills the title from end to end, so any cut goes through it. That is what the
    // split with shortened keyframes needs: cut at 1, the parts of 1 and 2 seconds each keep a
    // span as long as themselves.
    maps.back()->appendTransition(span(0, 3, 3));
    maps.push_back(stored("M", "MUSIC", 0, 3, 4, "music_tagged.mp3"));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    QVERIFY(ProjectFixtures::writeSegments(QStringLiteral("Edits"), maps));
}

// A file that can't be opened and text that isn't a JSON object both give an empty object, so a
// caller can tell a failed read by isEmpty().
QJsonObject TestEditorProbeEditing::readDump(const QString &name)
{
    QFile file(m_dir.filePath(QStringLiteral("out/") + name));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Goes through the model's segments, looks up the engine objects each one names and compares their
// ranges, trims and spans. It counts the objects found on the way, so that the totals at the end
// also reveal engine objects no segment refers to.
void TestEditorProbeEditing::checkEngineAgreesWithModel(const QJsonObject &dump)
{
    QHash<int, QJsonObject> objects;
    for (const QJsonValue &value : dump.value("engine").toObject().value("segments").toArray())
        objects.insert(value.toObject().value("id").toInt(), value.toObject());
    // Filled in the order the dump lists the segments and compared at the end with the engine's
    // drawing order as a whole, so a missing, extra or swapped picture shows up there. Music and
    // voice are left out because they draw nothing.
    QJsonArray visual;
    int engineObjects = 0;
    for (const QJsonValue &value : dump.value("segments").toArray()) {
        const QJsonObject segment = value.toObject();
        const QString type = segment.value("type").toString();
        QCOMPARE(segment.value("state").toInt(), 4);
        if (type != QLatin1String("MUSIC") && type != QLatin1String("VOICE"))
            visual.append(segment.value("serial").toInt());
        const double duration = segment.value("duration").toDouble();
        const QJsonObject properties = segment.value("properties").toObject();
        // A segment may name two engine objects, and each is counted and compared by itself. A
        // number of 0 means the segment has no object of that kind.
        for (const char *key : {"serial", "soundSerial"}) {
            const int id = segment.value(key).toInt();
            if (id == 0)
                continue;
            ++engineObjects;
            // Has to come before the lookup: value() on an absent id gives an empty object whose
            // numbers all read as 0, and the message would then blame the range.
            QVERIFY2(objects.contains(id), qPrintable(describe(segment)));
            const QJsonObject object = objects.value(id);
            QVERIFY2(qAbs(object.value("start").toDouble() - segment.value("start").toDouble()) < kTolerance,
                     qPrintable(describe(segment)));
            QVERIFY2(qAbs(object.value("duration").toDouble() - duration) < kTolerance, qPrintable(describe(segment)));
            // The engine object decides whether there is a trim to compare, not the segment's
            // type. The pair is start and duration, not start and end: for B it is 1 and 2. A
            // segment without a stored TrimStart counts as starting at 0.
            if (object.contains("trim")) {
                const QJsonArray trim = object.value("trim").toArray();
                QVERIFY2(qAbs(trim.at(0).toDouble() - properties.value("TrimStart").toString("0").toDouble())
                             < kTolerance,
                         qPrintable(describe(segment)));
                QVERIFY2(qAbs(trim.at(1).toDouble() - properties.value("TrimDuration").toString().toDouble())
                             < kTolerance,
                         qPrintable(describe(segment)));
            }
            // A movie's keyframes animate its picture; its sound has volume spans only.
            if (key == QLatin1String("soundSerial"))
                continue;
            const QJsonArray spans = object.value("spans").toArray();
            const QJsonArray times = segment.value("transitionTimes").toArray();
            // Equal sizes are settled first, because the loop below indexes both arrays with one
            // counter.
            QCOMPARE(spans.size(), times.size());
            for (int index = 0; index < spans.size(); ++index) {
                const QJsonObject engineSpan = spans.at(index).toObject();
                const QJsonArray modelSpan = times.at(index).toArray();
                // The engine gives spans as fractions of the segment, the model in seconds, so the
                // model's side is divided by the length. For P as stored, 1.5 / 2 must meet 0.75
                // in the engine.
                QVERIFY(qAbs(engineSpan.value("start").toDouble() - modelSpan.at(0).toDouble() / duration) < kTolerance);
                QVERIFY(qAbs(engineSpan.value("duration").toDouble() - modelSpan.at(1).toDouble() / duration)
                        < kTolerance);
            }
        }
    }
    // Nothing left over of removed segments; pictures drawn in the order of the tracks.
    QCOMPARE(objects.size(), engineObjects);
    QCOMPARE(dump.value("engine").toObject().value("drawingOrder").toArray(), visual);
}

// Works in two phases. The whole script, edits and undos, is built first and run by one probe
// process; after that the dumps are read from disk and checked in order. A failed check therefore
// never changes what the probe did, only which dumps are still looked at.
void TestEditorProbeEditing::scriptedEditsKeepModelEngineAndUndoInStep()
{
    // The arguments come in by value, so the name is added to a copy and the finished object can
    // go straight into a step.
    const auto op = [](const char *name, QJsonObject arguments = QJsonObject()) {
        arguments.insert("op", QLatin1String(name));
        return arguments;
    };
    // Track indices: 0 movies, 1 pictures, 2 the title, 3 the music, then the empty track (-1).
    const QList<Step> steps = {
        {"a segment starting at the shift point stays, a later one moves",
         {op("shift", {{"track", 0}, {"duration", 1}, {"after", 0}})}, -1,
         {{"A", {0, 4, 0}}, {"B", {5, 2, 0}}}, 5},
        {"an overwrite inside a picture leaves two parts keeping the keyframes wholly on their side",
         {op("overwrite", {{"track", 1}, {"time", 1}, {"length", 0.5}})}, -1,
         {{"P", {0.5, 0.5, 1, {{0, 0.3}}}}, {"P@1.5", {1.5, 1, 1, {{0.5, 0.4}}}}, {"Q", {3, 2, 1}}}, 5},
        {"an overwrite over a whole picture removes it; touching segments stay",
         {op("overwrite", {{"track", 1}, {"time", 2.5}, {"length", 2.7}})}, -1,
         {{"P", {0.5, 0.5, 1}}, {"P@1.5", {1.5, 1, 1}}}, 5},
        {"splitting a stored movie: first part to the time, the rest after the old end, followers pushed",
         {op("split", {{"uid", "A"}, {"time", 1.5}})}, 1,
         {{"A", {0, 1.5, 0}}, {"A@4", {4, 2.5, 0}}, {"B", {7.5, 2, 0}}}, 5},
        {"splitting with shortened keyframes: each part keeps its span over its whole length",
         {op("split", {{"uid", "T"}, {"time", 1}, {"shorten", true}})}, 1,
         {{"T", {0, 1, 2, {{0, 1}}}}, {"T@3", {3, 2, 2, {{0, 2}}}}}, 5},
        {"a keyframe span moved and resized as the timeline commits it: the engine's span follows at once",
         {op("spanTimes", {{"uid", "T"}, {"transitionId", 1}, {"start", 0.25}, {"duration", 0.5}})}, 1,
         {{"T", {0, 1, 2, {{0.25, 0.5}}}}}, 5},
        {"splitting a new segment keeps keyframe times and drops the span across the cut",
         {op("split", {{"at", QJsonObject{{"track", 1}, {"time", 1.6}}}, {"time", 2}})}, 1,
         {{"P@1.5", {1.5, 0.5, 1, {}}}, {"P@2.5", {2.5, 0.5, 1, {{0, 0.4}}}}}, 5},
        {"removing in insert mode closes the gap",
         {op("remove", {{"at", QJsonObject{{"track", 0}, {"time", 4.5}}}})}, 1,
         {{"A", {0, 1.5, 0}}, {"B", {5, 2, 0}}}, 5},
        {"moving onto the empty track makes it a picture track with a new empty track behind",
         {op("move", {{"uid", "P"}, {"track", -1}, {"time", 1}})}, 1,
         {{"P", {1, 0.5, 4}}, {"P@1.5", {1, 0.5, 1}}, {"P@2.5", {2, 0.5, 1}}}, 6},
        {"moving along its own track past its length lands at the drop time minus its length",
         {op("move", {{"at", QJsonObject{{"track", 1}, {"time", 1.1}}}, {"track", 1}, {"time", 3}})}, 1,
         {{"P@2.5", {1.5, 0.5, 1}}, {"P@1.5", {2.5, 0.5, 1}}}, 6},
        {"removing in overwrite mode leaves the gap",
         {op("setMode", {{"mode", 1}}), op("remove", {{"uid", "A"}})}, 1,
         {{"B", {5, 2, 0}}}, 6},
        {"removing the last segment of a track removes the track",
         {op("remove", {{"uid", "M"}})}, 1, {}, 5},
        {"removing a track removes its segments",
         {op("removeTrack", {{"track", 2}})}, 1, {}, 4},
        {"reordering the tracks reorders the drawing",
         {op("reorderTracks", {{"order", QJsonArray{2, 0, 1, 3}}})}, 1,
         {{"P", {1, 0.5, 0}}, {"B", {5, 2, 1}}, {"P@2.5", {1.5, 0.5, 2}}, {"P@1.5", {2.5, 0.5, 2}}}, 4},
        {"a track drag that changed nothing records nothing",
         {op("reorderTracks", {{"order", QJsonArray{0, 1, 2, 3}}})}, -1,
         {{"P", {1, 0.5, 0}}, {"B", {5, 2, 1}}}, 4},
        {"a copy goes right after its source; in insert mode later segments make room",
         {op("setMode", {{"mode", 0}}), op("copy", {{"at", QJsonObject{{"track", 2}, {"time", 1.6}}}})}, 1,
         {{"P@2.5", {1.5, 0.5, 2}}, {"P@2", {2, 0.5, 2}}, {"P@1.5", {3, 0.5, 2}}}, 4},
        {"a picture dropped inside a segment in insert mode moves that segment whole to begin where it ends",
         {op("drop", {{"file", KlzTest::fixturePath(QStringLiteral("still_green.jpg"))}, {"track", 2}, {"time", 2.25},
                      {"length", 2}})}, 1,
         {{"P@2.5", {1.5, 0.5, 2}}, {"P@2.25", {2.25, 2, 2}}, {"P@2", {4.25, 0.5, 2}}, {"P@1.5", {5.25, 0.5, 2}}}, 4},
        {"a drop in overwrite mode cuts what lies under it",
         {op("setMode", {{"mode", 1}}),
          op("drop", {{"file", KlzTest::fixturePath(QStringLiteral("still_red.png"))}, {"track", 2}, {"time", 4},
                      {"length", 2}})}, 1,
         {{"P@2.25", {2.25, 1.75, 2}}, {"P@4", {4, 2, 2}}}, 4},
    };

    // One probe run: a dump before the edits and after each step.
    QJsonArray script{op("openWindow"), op("open"), op("dump", {{"file", "step0.json"}})};
    // File numbers are one ahead of the table's indices: step0.json is the untouched project, and
    // stepN.json is the state after the row at index N - 1.
    for (int index = 0; index < steps.size(); ++index) {
        for (const QJsonValue &value : steps.at(index).operations)
            script.append(value);
        script.append(op("dump", {{"file", QStringLiteral("step%1.json").arg(index + 1)}}));
    }
    // Then every recorded step undone, newest first, each leaving the state before its edit.
    QList<int> undone;
    // Rows that record nothing are passed over, since an undo for them would take back an earlier
    // row's edit. One undo is scripted for each remaining row, so a row expecting more than one
    // undo step would need more operations here.
    for (int index = steps.size() - 1; index >= 0; --index) {
        if (steps.at(index).undoSteps <= 0)
            continue;
        undone.append(index);
        script.append(op("undo"));
        script.append(op("dump", {{"file", QStringLiteral("undo%1.json").arg(index + 1)}}));
    }
    // The dumps are later read from this folder, the same one the --output file goes to.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
    QFile file(m_dir.filePath(QStringLiteral("script.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"operations", script}}).toJson());
    // Closing writes out what is still buffered; the probe is another process and reads the script
    // from disk.
    file.close();
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        {QStringLiteral("--output"), m_dir.filePath(QStringLiteral("out/last.json")),
         m_dir.filePath(QStringLiteral("work/Projects/Edits")), file.fileName()},
        180000);
    // The message is cut to the probe's own last report. If that text is absent, the index is -1
    // and mid() keeps the whole error output.
    QVERIFY2(run.exitCode == 0, run.err.mid(run.err.lastIndexOf("klz_editorprobe: ")).constData());

    // Segments that a step made get the table's names from their kind and where they first lay ("P@1.5").
    QHash<QString, QString> labels;
    // The stored segments are their own labels. Being in the map from the start, they are passed
    // over by the naming loop below and keep their letter wherever they are moved.
    for (const char *uid : {"A", "B", "P", "Q", "T", "M"})
        labels.insert(QLatin1String(uid), QLatin1String(uid));
    QJsonObject previous;
    // Runs one past the number of rows, because there is one dump more than there are steps.
    for (int count = 0; count <= steps.size(); ++count) {
        const QJsonObject dump = readDump(QStringLiteral("step%1.json").arg(count));
        QVERIFY(!dump.isEmpty());
        const QJsonArray segments = dump.value("segments").toArray();
        const QJsonArray tracks = dump.value("tracks").toArray();
        // Built again for each dump, as the edits add, remove and reorder tracks. The table speaks
        // of positions, the segments of tags.
        QHash<int, int> trackIndexOfTag;
        for (int index = 0; index < tracks.size(); ++index)
            trackIndexOfTag.insert(tracks.at(index).toObject().value("tag").toInt(), index);
        for (const QJsonValue &value : segments) {
            const QJsonObject segment = value.toObject();
            const QString uid = segment.value("uid").toString();
            if (labels.contains(uid))
                continue;
            const QString type = segment.value("type").toString();
            const QString prefix = type == QLatin1String("MOVIE") ? QStringLiteral("A")
                                   : type == QLatin1String("TEXT") ? QStringLiteral("T")
                                                                   : QStringLiteral("P");
            // Splitting A [0, 4) at 1.5 shows how a name arises: the remaining 2.5 seconds go
            // after the old end, so the new movie first lies at 4 and becomes "A@4", and B moves
            // from 5 to 7.5. Two new segments of one kind must not first appear at the same start,
            // or they would share a label.
            labels.insert(uid, prefix + QLatin1Char('@') + QString::number(segment.value("start").toDouble()));
        }
        checkEngineAgreesWithModel(dump);
        // The untouched project has no row and no earlier dump to compare with. It serves as the
        // state before the first edit.
        if (count == 0) {
            previous = dump;
            continue;
        }
        const Step &step = steps.at(count - 1);
        QVERIFY2(tracks.size() == step.trackCount, step.name);
            for (auto it = step.places.cbegin(); it != step.places.cend(); ++it) {
            QJsonObject segment;
            for (const QJsonValue &value : segments) {
                if (labels.value(value.toObject().value("uid").toString()) == it.key())
                    segment = value.toObject();
            }
            QVERIFY2(!segment.isEmpty(), qPrintable(QStringLiteral("%1: %2 is missing").arg(step.name, it.key())));
            const Place &place = it.value();
            // A tag that no track carries becomes -1, which matches no index in the table, so a
            // segment left on a removed track fails here.
            QVERIFY2(qAbs(segment.value("start").toDouble() - place.start) < kTolerance
                         && qAbs(segment.value("duration").toDouble() - place.duration) < kTolerance
                         && trackIndexOfTag.value(segment.value("trackId").toInt(), -1) == place.track,
                     qPrintable(QStringLiteral("%1: %2 is %3").arg(step.name, it.key(), describe(segment))));
            const QJsonArray times = segment.value("transitionTimes").toArray();
            // Has to precede the size check, since the marker list has one entry and would be
            // taken for one expected span.
            if (place.spans == kUnchecked)
                continue;
            QVERIFY2(times.size() == place.spans.size(), qPrintable(QStringLiteral("%1: %2").arg(step.name, it.key())));
            for (int index = 0; index < times.size(); ++index) {
                QVERIFY(qAbs(times.at(index).toArray().at(0).toDouble() - place.spans.at(index).first) < kTolerance);
                QVERIFY(qAbs(times.at(index).toArray().at(1).toDouble() - place.spans.at(index).second) < kTolerance);
            }
        }

        // One undo step, holding exactly the segments as the previous dump had them.
        const QJsonObject undo = dump.value("undo").toObject();
        const int before = previous.value("undo").toObject().value("count").toInt();
        // The count is compared with the previous dump, not with the start of the run. The -1 of a
        // row that records nothing becomes 0 here, so such a row must leave the count as it was.
        QVERIFY2(undo.value("count").toInt() == before + qMax(step.undoSteps, 0), step.name);
        if (step.undoSteps > 0) {
            // Rebuilt from the previous dump with just the two entries an undo step holds for a
            // segment. The comparison is exact and in list order, without the tolerance used for
            // places.
            QJsonArray expected;
            for (const QJsonValue &value : previous.value("segments").toArray())
                expected.append(QJsonObject{{"properties", value.toObject().value("properties")},
                                            {"transitions", value.toObject().value("transitions")}});
            QCOMPARE(undo.value("latest").toArray(), expected);
        }
        previous = dump;
    }

    // Index i pairs undo(i + 1).json with step(i).json, the state just before that row ran. For
    // the first split, at index 3, undo4.json must equal step3.json, which already includes the
    // three unrecorded edits before it.
    for (int index : undone) {
        const QJsonObject dump = readDump(QStringLiteral("undo%1.json").arg(index + 1));
        const QJsonObject before = readDump(QStringLiteral("step%1.json").arg(index));
        QVERIFY(!dump.isEmpty() && !before.isEmpty());
        const QByteArray label = QByteArray("undoing: ") + steps.at(index).name;
        QVERIFY2(timeline(dump) == timeline(before), label.constData());
        // Equal timelines say nothing about the engine, whose objects are numbered anew by the
        // rebuild, so it is compared with the model again after each undo.
        checkEngineAgreesWithModel(dump);
    }
}

// The "property" operation: a live transparency then its commit on the picture Q, dumped, then undone.
void TestEditorProbeEditing::aScriptedPropertyEditIsOneUndoStep()
{
    const auto call = [](const char *name, QJsonArray args) { return QJsonObject{{"call", name}, {"args", args}}; };
    // The two calls carry different values on purpose: 0.3 while the slider moves and 0.5 when it
    // is let go. The later checks can thus tell the committed value from the live one, and a count
    // raised by one shows that the live change recorded no step of its own.
    const QJsonArray script{
        QJsonObject{{"op", "openWindow"}}, QJsonObject{{"op", "open"}},
        QJsonObject{{"op", "dump"}, {"file", "property0.json"}},
        QJsonObject{{"op", "property"}, {"uid", "Q"},
                    {"calls", QJsonArray{call("sliderValueChanging", {1, 0.3, "#ffffff"}),
                                         call("sliderValueChanged", {1, 0.5, "#ffffff"})}}},
        QJsonObject{{"op", "dump"}, {"file", "property1.json"}},
        QJsonObject{{"op", "undo"}},
        QJsonObject{{"op", "dump"}, {"file", "property2.json"}}};
    QFile file(m_dir.filePath(QStringLiteral("property.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"operations", script}}).toJson());
    file.close();
    const KlzTest::ToolRun run = KlzTest::runTool(
        QStringLiteral(KLZ_EDITOR_PROBE),
        {QStringLiteral("--output"), m_dir.filePath(QStringLiteral("out/property-last.json")),
         m_dir.filePath(QStringLiteral("work/Projects/Edits")), file.fileName()},
        120000);
    QVERIFY2(run.exitCode == 0, run.err.mid(run.err.lastIndexOf("klz_editorprobe: ")).constData());
    // The model's text and the engine's value of Q, from a dump.
    const auto transparency = [](const QJsonObject &dump, QString *stored) {
        // The serial found in the model leads to the engine object, so both values belong to the
        // same segment. The stored text is handed back through the pointer and stays untouched if
        // Q is not in the dump.
        int serial = 0;
        for (const QJsonValue &value : dump.value("segments").toArray()) {
            if (value.toObject().value("uid").toString() == QLatin1String("Q")) {
                serial = value.toObject().value("serial").toInt();
                *stored = value.toObject().value("properties").toObject().value("UserTransparency").toString();
            }
        }
        for (const QJsonValue &value : dump.value("engine").toObject().value("segments").toArray())
            if (value.toObject().value("id").toInt() == serial)
                return value.toObject().value("values").toObject().value("transparency").toDouble();
        // Reached when the engine has no object with that serial. The value can't be mistaken for
        // the 0.5 expected after the edit.
        return -1.0;
    };
    const QJsonObject before = readDump(QStringLiteral("property0.json"));
    const QJsonObject after = readDump(QStringLiteral("property1.json"));
    const QJsonObject undone = readDump(QStringLiteral("property2.json"));
    QString storedBefore, storedAfter, storedUndone;
    // The starting value is taken from the dump instead of being written down here, so the undo is
    // measured against what the project really had.
    const double engineBefore = transparency(before, &storedBefore);
    QCOMPARE(transparency(after, &storedAfter), 0.5);
    QCOMPARE(storedAfter, QStringLiteral("0.5"));
    QCOMPARE(after.value("undo").toObject().value("count").toInt(),
             before.value("undo").toObject().value("count").toInt() + 1);
    QCOMPARE(transparency(undone, &storedUndone), engineBefore);
    QCOMPARE(storedUndone, storedBefore);
}

KLZ_TEST_GUILESS_MAIN(TestEditorProbeEditing)
#include "tst_editorprobe_editing.moc"
