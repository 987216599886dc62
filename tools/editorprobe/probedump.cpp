/*
 * Turns the state of an open project into JSON from two sides: the controller and its project
 * manager give the stored model, the engine gives its live objects. The two share the engine ids,
 * which is how sound objects outside the composition's visual list are reached. Small converters
 * for points, colours, spans and layer values feed one JSON object per engine segment, and the
 * path lookup at the end reads single values back out of such an object. The other functions stand
 * alone: they list files, count threads and measure how evenly playback filled its frame slots.
 */
#include "tools/editorprobe/probedump.h"

#include "avframework/avengine.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avsoundsegment.h"
#include "avframework/composition/avtransition.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/segments/avvideosegment.h"
#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectlock.h"
#include "project/storage/projectmanager.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

QJsonArray point(AVPoint p)
{
    return QJsonArray{double(p.x), double(p.y)};
}

QJsonArray color(AVColor c)
{
    return QJsonArray{double(c.red), double(c.green), double(c.blue), double(c.alpha)};
}

// The first test that holds names the kind, so a segment that answers yes to both
// isHardwareVideo() and isVideo() is reported as hardwareVideo. A visual segment that matches none
// of them is a picture.
QString kindOf(const AVSegment *segment)
{
    if (!segment->isVisual())
        return QStringLiteral("sound");
    if (segment->isText())
        return QStringLiteral("text");
    if (segment->isHardwareVideo())
        return QStringLiteral("hardwareVideo");
    if (segment->isVideo())
        return QStringLiteral("video");
    return QStringLiteral("picture");
}

QJsonObject layerValues(const AVLayerSegment *layer)
{
    // The position in each of these arrays is the index passed to the layer, so the path
    // "effects/3" in engineValueAt() reads effectColor(3) and "pointOffsets/2/1" the y of
    // pointOffset(2).
    QJsonArray feathering, offsets, effects;
    for (int i = 0; i < 4; ++i) {
        feathering.append(double(layer->feathering(i)));
        offsets.append(point(layer->pointOffset(i)));
    }
    for (int i = 0; i < 9; ++i)
        effects.append(layer->effectColor(i));
    QJsonObject values{
        {"transparency", double(layer->transparency())},
        {"translation", point(layer->translation())},
        {"scale", point(layer->scale())},
        {"rotation", double(layer->rotationDegrees())},
        {"rotationX", double(layer->rotationXDegrees())},
        {"rotationY", double(layer->rotationYDegrees())},
        {"anchor", point(layer->anchor())},
        {"pointOffsets", offsets},
        {"perspective", layer->perspectiveEnabled()},
        {"cropTopLeft", point(layer->cropTopLeft())},
        {"cropBottomRight", point(layer->cropBottomRight())},
        {"feathering", feathering},
        {"effects", effects},
        {"borderWidth", double(layer->borderWidth())},
        {"borderColor", color(layer->borderColor())},
        {"borderStroke", QJsonArray{layer->borderStroke(), layer->borderStrokeTolerance(),
                                    layer->borderStrokeStrength()}},
        {"cornerRadius", double(layer->cornerRadius())},
        {"shadow", QJsonObject{{"opacity", double(layer->shadowOpacity())}, {"offset", point(layer->shadowOffset())},
                               {"radius", double(layer->shadowRadius())}, {"color", color(layer->shadowColor())}}},
        {"chromaKey", QJsonObject{{"enabled", layer->chromaKeyEnabled()},
                                  {"sensitivity", layer->chromaKeySensitivity()},
                                  {"smoothing", layer->chromaKeySmoothing()},
                                  {"color", color(layer->chromaKeyColor())}}},
    };
    // A text segment is a layer as well, so its settings are nested under "text" beside the common
    // values; the font size is at "text/size".
    if (const auto *text = dynamic_cast<const AVTextSegment *>(layer)) {
        values.insert("text", QJsonObject{{"text", QString::fromStdString(text->text())},
                                          {"size", double(text->fontSize())},
                                          {"color", color(text->textColor())},
                                          {"font", QString::fromStdString(text->fontFamily())},
                                          {"style", QString::fromStdString(text->fontStyleName())},
                                          {"alignment", text->alignment()},
                                          {"backColor", color(text->backColor())},
                                          {"backInset", double(text->backInset())},
                                          {"backCornerRadius", double(text->backCornerRadius())},
                                          {"outlineWidth", double(text->outlineWidth())},
                                          {"outlineColor", color(text->outlineColor())}});
    }
    return values;
}

QJsonObject transitionValues(const AVTransition *transition)
{
    return QJsonObject{{"begin", QJsonArray{double(transition->beginX()), double(transition->beginY())}},
                       {"end", QJsonArray{double(transition->endX()), double(transition->endY())}}};
}

// Keyframe spans in evaluation order, each with the properties it animates.
QJsonArray spans(AVSegment *segment)
{
    // Indexed by slot number, so the names must stay in the order of the AVTransitionSlot values.
    // The array takes its size from the enum: a slot added there without a name here compiles and
    // leaves a null pointer at the end.
    static const char *const slotNames[AVTransitionSlot_Count] = {
        "transparency", "translation", "scale", "rotation", "rotationX", "rotationY", "anchor", "volume",
        "cropTopLeft", "cropBottomRight", "featheringX0", "featheringY0", "featheringX1", "featheringY1",
        "pointOffset0", "pointOffset1", "pointOffset2", "pointOffset3"};
    QJsonArray list;
    for (int id : segment->transitionSetIds()) {
        AVTransitionSet *set = segment->findTransitionSet(id);
        // An id without a set is skipped, so the result can be shorter than the list of ids.
        if (!set)
            continue;
        QJsonObject properties;
        // Only the slots that hold a transition get a key; a missing key means the span does not
        // animate that property.
        for (int slot = 0; slot < AVTransitionSlot_Count; ++slot) {
            if (const AVTransition *transition = set->transition(slot))
                properties.insert(QLatin1String(slotNames[slot]), transitionValues(transition));
        }
        // Effect slots go by number instead of name, so slot 3 becomes "effect3" next to the named
        // properties.
        for (int effect = 0; effect < AVTransitionSet_EffectSlotCount; ++effect) {
            if (const AVTransition *transition = set->effectTransition(effect))
                properties.insert(QStringLiteral("effect%1").arg(effect), transitionValues(transition));
        }
        list.append(QJsonObject{{"id", id}, {"start", set->start()}, {"duration", set->duration()},
                                {"easing", set->easing()}, {"properties", properties}});
        // Each set found above is given back once its values have been copied. An early exit added
        // to the loop body would have to release the set too.
        segment->releaseTransitionSet(set);
    }
    return list;
}

// The stored texts of a map, by key.
QJsonObject texts(const SegmentPropertyMap *map)
{
    QJsonObject object;
    for (auto it = map->texts().cbegin(); it != map->texts().cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The keyframe spans of a model segment as (start, length) in seconds from its start.
QJsonArray transitionTimes(const Segment *segment)
{
    QJsonArray list;
    // Id 0 both starts the walk and ends it, so it cannot be the id of a span listed here.
    for (int id = segment->nextTransitionId(0); id != 0; id = segment->nextTransitionId(id))
        list.append(QJsonArray{double(segment->transitionStart(id)), double(segment->transitionDuration(id))});
    return list;
}

QJsonObject engineSegment(AVSegment *segment)
{
    QJsonObject object{{"id", segment->id()},
                       {"kind", kindOf(segment)},
                       {"start", segment->rangeStart()},
                       {"duration", segment->rangeDuration()},
                       {"enabled", segment->isEnabled()},
                       {"loadStatus", segment->loadStatus()},
                       {"spans", spans(segment)}};
    // The part of the media shown, for the kinds that play media.
    if (const auto *video = dynamic_cast<const AVVideoSegment *>(segment))
        object.insert("trim", QJsonArray{video->trimStart(), video->trimDuration()});
    else if (const auto *hardware = dynamic_cast<const AVHardwareVideoSegment *>(segment))
        object.insert("trim", QJsonArray{hardware->trimStart(), hardware->trimDuration()});
    else if (const auto *audio = dynamic_cast<const AVAudioSegment *>(segment))
        object.insert("trim", QJsonArray{audio->trimStart(), audio->trimDuration()});
    // Layers and sounds store their settings under the same "values" key, the one engineValueAt()
    // starts from for most paths. A segment that is neither has no such key.
    if (const auto *layer = dynamic_cast<const AVLayerSegment *>(segment))
        object.insert("values", layerValues(layer));
    if (const auto *sound = dynamic_cast<const AVSoundSegment *>(segment)) {
        QJsonObject values{{"volume", double(sound->volume())}};
        // Pitch is written for audio segments only; other sound segments report just their volume.
        if (const auto *audio = dynamic_cast<const AVAudioSegment *>(sound))
            values.insert("pitch", audio->pitch());
        object.insert("values", values);
    }
    return object;
}

} // namespace

namespace ProbeDump {

QJsonObject project(QuickMainController *controller)
{
    // The background is written as #AARRGGBB with alpha first, so opaque black reads #ff000000.
    // Without a project manager "modified" is false.
    return QJsonObject{{"name", controller->getProjectName()},
                       {"directory", controller->getCurrentProjectDirectory()},
                       {"resolution", controller->getResolution()},
                       {"landscape", controller->isLandscape()},
                       {"frameRate", double(controller->getFrameRate())},
                       {"fixCoverImage", controller->isFixCoverImage()},
                       {"backgroundColor", controller->getBackgroundColor().name(QColor::HexArgb)},
                       {"videoSize", QJsonArray{controller->videoSize().width(), controller->videoSize().height()}},
                       {"duration", double(controller->getDuration())},
                       {"modified", controller->projectManager() && controller->projectManager()->isModified()}};
}

// The "serial" and "soundSerial" values are the ids engine() looks its objects up by, so they pair
// an entry here with the "id" of an entry there.
QJsonArray segments(QuickMainController *controller)
{
    QJsonArray list;
    ProjectManager *manager = controller->projectManager();
    // The manager is tested in the loop condition, so without one the result is an empty array.
    for (int index = 0; manager && index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        list.append(QJsonObject{{"uid", segment->uid()},
                                {"serial", segment->serial()},
                                {"soundSerial", segment->avId2()},
                                {"type", segment->type()},
                                {"start", double(segment->rangeStart())},
                                {"duration", double(segment->duration())},
                                {"trackId", segment->trackId()},
                                {"state", segment->state()},
                                {"error", segment->error()},
                                {"new", segment->isNew()},
                                {"properties", texts(segment->properties())},
                                {"transitions", segment->transitionCount()},
                                {"transitionTimes", transitionTimes(segment)}});
    }
    return list;
}

QJsonObject undo(QuickMainController *controller)
{
    ProjectManager *manager = controller->projectManager();
    // An empty object means there is no manager; an empty history still answers with its count,
    // position and an empty "latest".
    if (!manager)
        return QJsonObject();
    const ProjectUndoHistory &history = manager->undoHistory();
    // The newest recording: the segments as they were before the last undoable change.
    QJsonArray latest;
    // Guards the last() below, which must not be called on an empty list.
    if (history.count() > 0) {
        SegmentPropertyMapList maps;
        // The recording is read back from its path. When that returns anything but 0, "latest"
        // stays empty although "count" still includes the recording.
        if (ProjectManager::readSegmentList(history.paths().last(), maps) == 0) {
            for (const std::unique_ptr<SegmentPropertyMap> &map : maps)
                latest.append(QJsonObject{{"properties", texts(map.get())},
                                          {"transitions", map->transitionCount()}});
        }
    }
    return QJsonObject{{"count", history.count()}, {"position", history.position()}, {"latest", latest}};
}

QJsonArray inertSegments(QuickMainController *controller)
{
    QJsonArray list;
    ProjectManager *manager = controller->projectManager();
    for (int index = 0; manager && index < manager->inertSegmentCount(); ++index)
        list.append(texts(manager->inertSegmentAt(index)));
    return list;
}

QJsonValue engine(QuickMainController *controller)
{
    AVEngine *engine = controller->engine();
    if (!engine)
        return QJsonValue::Null;
    AVComposition *composition = AVEngine_GetComposition(engine);
    const AVSize size = composition->requestedSize();
    const AVColor background = composition->backgroundColor();
    QJsonArray order;
    std::set<int> listed;
    QJsonArray objects;
    // Visual segments come first in "segments", in the same sequence as in "drawingOrder", and
    // their ids are remembered so that the model walk below does not add them again.
    for (AVLayerSegment *layer : composition->copyVisualSegments()) {
        order.append(layer->id());
        listed.insert(layer->id());
        objects.append(engineSegment(layer));
    }
    // Sound objects are found by the project's engine ids.
    ProjectManager *manager = controller->projectManager();
    for (int index = 0; manager && index < manager->segmentCount(); ++index) {
        const Segment *segment = manager->segmentAt(index);
        // A model segment can refer to two engine objects, where id 0 stands for none. With serial
        // 5 already listed as a visual and sound id 6, only 6 is looked up here. Adding each found
        // id to the set also keeps an object shared by two segments from appearing twice.
        for (int id : {segment->serial(), segment->avId2()}) {
            AVSegment *object = id != 0 && !listed.count(id) ? composition->findSegment(id) : nullptr;
            if (object) {
                listed.insert(id);
                objects.append(engineSegment(object));
            }
        }
    }
    return QJsonObject{{"current", AVEngine_GetCurrent() == engine},
                       {"composition", QJsonObject{{"width", size.width},
                                                   {"height", size.height},
                                                   {"duration", composition->duration()},
                                                   {"background", color(background)}}},
                       {"drawingOrder", order},
                       {"segments", objects}};
}

QJsonArray files(const QString &directory)
{
    QStringList names;
    // Hidden files are asked for explicitly, as QDir::Files alone would pass over them.
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = QDir(directory).relativeFilePath(it.next());
        // The lock the probe holds while the project is open is no file of the project.
        if (name != ProjectLock::fileName())
            names << name;
    }
    // QDirIterator promises no order; sorting makes two dumps of the same directory comparable.
    names.sort();
    QJsonArray list;
    for (const QString &name : qAsConst(names))
        list.append(QJsonObject{{"name", name}, {"size", double(QFileInfo(QDir(directory).filePath(name)).size())}});
    return list;
}

// Linux lists one directory per thread of the process under this path. Where the path does not
// exist the list is empty and the result is 0.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

namespace {

// The slots of the rate (floor of time x rate, from the first time's slot) the times fall in, and how many lie
// between the first and the last.
struct SlotCoverage {
    // Distinct slots hit by at least one time; two times in the same slot count once.
    int covered = 0;
    // Slots from the first time's to the last one's, both included, so due minus covered is the
    // number left empty.
    int due = 0;
    // The smallest and largest time themselves, not slot numbers; both stay 0 when there are no
    // times.
    double first = 0;
    double last = 0;
};

// Times 0, 0.034 and 0.1 at 30 frames a second with origin 0 fall in slots 0, 1 and 3: covered is
// 3, due is 4, and slot 2 is the one left empty.
SlotCoverage slotCoverage(const QVector<double> &times, double frameRate, double origin)
{
    SlotCoverage coverage;
    if (times.isEmpty())
        return coverage;
    // The small addition keeps a time on a slot's boundary in that slot when rounding left it just
    // below: 2.9999999 gives slot 3 rather than 2.
    const auto slot = [frameRate, origin](double time) { return qint64(std::floor((time - origin) * frameRate + 1e-6)); };
    QSet<qint64> covered;
    for (double time : times)
        covered.insert(slot(time));
    // The extremes are searched for, so the times need not be sorted.
    coverage.first = *std::min_element(times.begin(), times.end());
    coverage.last = *std::max_element(times.begin(), times.end());
    coverage.covered = int(covered.size());
    coverage.due = int(slot(coverage.last) - slot(coverage.first) + 1);
    return coverage;
}

// The coverage of the screen's times on the wall clock's slots laid where they fit the times best (fewest slots left
// without a new frame, then most slots with one): the slots start at the first time or up to a slot before it, in
// a 64th of a slot's steps. A constant delay from the render's clock to the screen (the first frame shown later
// than those after it, say) is no dropped frame; a frame shown late enough to leave a slot without a new one still
// is, wherever the slots lie.
SlotCoverage bestFittingSlotCoverage(const QVector<double> &times, double frameRate)
{
    if (times.isEmpty())
        return {};
    constexpr int kPhases = 64;
    // Slots that start exactly at the first time are the first candidate, and they stay the answer
    // unless a later phase is strictly better.
    SlotCoverage best = slotCoverage(times, frameRate, times.first());
    for (int phase = 1; phase < kPhases; ++phase) {
        // Each phase moves the origin earlier by another 64th of a slot. At 30 frames a second
        // phase 32 is half a slot, about 16.7 ms, which is still less than the whole slot where
        // the pattern would repeat.
        const SlotCoverage coverage = slotCoverage(times, frameRate, times.first() - phase / (kPhases * frameRate));
        const int dropped = coverage.due - coverage.covered;
        const int bestDropped = best.due - best.covered;
        // The second condition matters when jitter puts two frames in one slot without emptying
        // another. Times 0, 0.030, 0.063 and 0.097 at 30 frames a second cover 3 of 3 slots at
        // phase 0 and 4 of 4 at phase 8; neither drops a frame, and the second is taken.
        if (dropped < bestDropped || (dropped == bestDropped && coverage.covered > best.covered))
            best = coverage;
    }
    return best;
}

} // namespace

QJsonObject playback(const QVector<double> &frameTimes, const QVector<double> &presentedSeconds,
                     const QVector<double> &reportedSeconds, double frameRate, double seconds)
{
    // Stays 0 with fewer than two reports, since there is no pair to compare.
    double longestGap = 0;
    for (int index = 1; index < reportedSeconds.size(); ++index)
        longestGap = std::max(longestGap, reportedSeconds.at(index) - reportedSeconds.at(index - 1));
    // Composed frames carry movie times, so their slots are counted from time 0. The screen's
    // times have no such fixed start, which is why theirs are fitted.
    const SlotCoverage composed = slotCoverage(frameTimes, frameRate, 0.0);
    const SlotCoverage shown = bestFittingSlotCoverage(presentedSeconds, frameRate);
    // The keys pair up unevenly: "slotsDue" belongs to "slotsComposed", and "framesDue" to
    // "slotsShown". "framesComposed" and "framesShown" count the times themselves, including
    // several in one slot.
    return QJsonObject{{"seconds", seconds},
                       {"frameRate", frameRate},
                       {"framesComposed", frameTimes.size()},
                       {"slotsComposed", composed.covered},
                       {"slotsDue", composed.due},
                       {"from", composed.first},
                       {"to", composed.last},
                       {"framesShown", presentedSeconds.size()},
                       {"slotsShown", shown.covered},
                       {"framesDue", shown.due},
                       {"longestFrameGapMs", longestGap * 1000.0}};
}

QJsonValue engineValueAt(const QJsonObject &object, const QString &path)
{
    const QStringList steps = path.split('/');
    // Spans and duration sit beside "values" in the dumped object, so these paths start one level
    // higher. "scale/1" starts in "values" and gives the y scale, while "spans/0/duration" starts
    // at the object.
    QJsonValue value = steps.first() == QLatin1String("spans") || steps.first() == QLatin1String("duration")
                           ? QJsonValue(object)
                           : object.value("values");
    for (const QString &step : steps) {
        // A step that parses as an integer is taken as an array index and any other as a key, so a
        // key made only of digits cannot be reached.
        bool index = false;
        const int i = step.toInt(&index);
        // A step that does not fit ends in an undefined value, not a failure: converting the wrong
        // type gives an empty array or object, and looking into that gives undefined for the rest
        // of the path.
        value = index ? value.toArray().at(i) : value.toObject().value(step);
    }
    return value;
}

} // namespace ProbeDump
