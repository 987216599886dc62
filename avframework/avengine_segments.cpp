// The facade's segment functions: making the engine segment of each kind, and the timeline values every kind shares.
#include "avframework/avengine.h"

#include "avframework/segments/avanimatableimagesegment.h"
#include "avframework/core/avassert.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/segments/avtextsegment.h"
#include "avframework/segments/avvideosegment.h"

namespace {

// Gives null for an unknown id and also when the engine has no composition, which lets the setters
// below treat both as nothing to do.
AVSegment *find(AVEngine *engine, int id)
{
    AV_ASSERT(engine != nullptr);
    return engine->composition ? engine->composition->findSegment(id) : nullptr;
}

// The video segment tells the engine that its thumbnails begin; the controller answers with a load report.
void thumbnailsBeginHook(AVLayerSegment *segment, void *user)
{
    // The user pointer is the engine given to setHostCallback in AVEngine_AddMovieSegment, so the
    // engine record must outlive every segment that can still report. The callback and its user
    // value are read at the time of the report, so one registered after the segment was added is
    // still used.
    auto *engine = static_cast<AVEngine *>(user);
    if (engine->eventCallback)
        engine->eventCallback(segment->id(), engine->eventUser);
}

int add(AVEngine *engine, AVSegment *segment, int id)
{
    // The composition is used without a test here; each add function asserts it first. Because
    // adding starts the loading, a segment must be fully configured before it gets here.
    engine->composition->addSegment(segment, id);
    return id;
}

} // namespace

int AVEngine_AddImageSegment(AVEngine *engine, int id, const char *path, bool animated, double start,
                             double duration)
{
    // Unlike the edit functions, which quietly do nothing without a composition, the add functions
    // require one.
    AV_ASSERT(engine != nullptr && engine->composition != nullptr);
    AVComposition *composition = engine->composition;
    const int width = composition->requestedSize().width;
    const int height = composition->requestedSize().height;
    // Only the still picture gets the image loader; the animated kind is built without it, as its
    // frames come from the owner.
    if (animated)
        return add(engine, new AVAnimatableImageSegment(width, height, start, duration, path), id);
    return add(engine, new AVImageSegment(width, height, start, duration, path, engine->imageLoader), id);
}

int AVEngine_AddAudioSegment(AVEngine *engine, int id, const char *path, double start, double trimStart,
                             double trimLength)
{
    AV_ASSERT(engine != nullptr && engine->composition != nullptr);
    // A trim start alone trims too: the clip then runs from there to the media's end.
    AVAudioSegment *segment =
        trimLength == 0.0 && trimStart == 0.0
            ? new AVAudioSegment(path, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount, start)
            : new AVAudioSegment(path, AVEngine_DefaultSampleRate, AVEngine_DefaultChannelCount, start, trimStart,
                                 trimLength);
    // The plain constructor is used only when both trim values are exactly 0. For example, trim
    // start 2 with trim length 0 takes the trimming constructor and passes the 0 on, which stands
    // for no fixed length.
    return add(engine, segment, id);
}

int AVEngine_AddMovieSegment(AVEngine *engine, int id, const char *path, int thumbnailHeight, int software,
                             double start, double trimStart, double trimLength)
{
    AV_ASSERT(engine != nullptr && engine->composition != nullptr);
    const AVSize size = engine->composition->requestedSize();
    // A trim start alone trims too: the clip then runs from there to the media's end.
    const bool trimmed = trimLength != 0.0 || trimStart != 0.0;
    // A base pointer lets both branches below end in the same add call, although they build
    // different classes.
    AVLayerSegment *segment = nullptr;
    // Only exactly 1 selects the software class; 0, 2 or any other value goes to the platform
    // reader.
    if (software == 1) {
        auto *video = trimmed ? new AVVideoSegment(path, size.width, size.height, size.width, thumbnailHeight, start,
                                                   trimStart, trimLength)
                              : new AVVideoSegment(path, size.width, size.height, size.width, thumbnailHeight,
                                                   start);
        // Set before the segment is added, since loading starts with the adding and the decoding
        // choice has to be in place by then.
        video->setSoftwareDecoding(true);
        // Also set before adding: thumbnails may begin as soon as loading does, and a hook
        // installed later could miss the report.
        video->setHostCallback(&thumbnailsBeginHook, engine);
        segment = video;
    } else {
        auto *video = trimmed ? new AVHardwareVideoSegment(path, size.width, size.height, size.width,
                                                           thumbnailHeight, start, trimStart, trimLength)
                              : new AVHardwareVideoSegment(path, size.width, size.height, size.width,
                                                           thumbnailHeight, start);
        // The same hook serves both classes, as it needs only the layer segment's id, and it has
        // the same need to be in place before the adding.
        video->setHostCallback(&thumbnailsBeginHook, engine);
        segment = video;
    }
    return add(engine, segment, id);
}

int AVEngine_AddTextSegment(AVEngine *engine, int id, const char *text, double start, double duration)
{
    AV_ASSERT(engine != nullptr && engine->composition != nullptr);
    const AVSize size = engine->composition->requestedSize();
    // The box height is an integer half: a composition of 1920 by 1080 gives a box of 1920 by 540,
    // and an odd height rounds down. The full composition size follows as a separate pair.
    return add(engine,
               new AVTextSegment(text, size.width, size.height / 2, size.width, size.height, start, duration), id);
}

bool AVEngine_RemoveSegment(AVEngine *engine, int id)
{
    AV_ASSERT(engine != nullptr);
    // False stands for a missing composition as well as for a removal the composition did not
    // make. The composition owns the segment, so thumbnail pointers obtained from it must not be
    // used after a removal.
    return engine->composition && engine->composition->removeSegment(id);
}

bool AVEngine_IsSegmentLoading(AVEngine *engine, int id)
{
    AVSegment *segment = find(engine, id);
    // False can mean either that loading is over or that the id is unknown, so it does not prove
    // that the segment exists.
    return segment && segment->isLoading();
}

void AVEngine_ReorderSegments(AVEngine *engine, const int *ids, int count)
{
    AV_ASSERT(engine != nullptr);
    // The array and count are passed on unchecked; ids must point to at least count readable
    // values.
    if (engine->composition)
        engine->composition->reorderSegments(ids, count);
}

void AVEngine_SetSegmentEnabled(AVEngine *engine, int id, bool enabled)
{
    if (AVSegment *segment = find(engine, id))
        segment->setEnabled(enabled);
}

void AVEngine_UpdateDuration(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (engine->composition)
        engine->composition->updateDurationLocked();
}

void AVEngine_SetBackgroundColor(AVEngine *engine, float red, float green, float blue, float alpha)
{
    AV_ASSERT(engine != nullptr);
    // The four components are passed in the order red, green, blue, alpha, with no clamping at
    // this level.
    if (engine->composition)
        engine->composition->setBackgroundColor(AVColor{red, green, blue, alpha});
}

void AVEngine_SetCompositionSize(AVEngine *engine, int width, int height)
{
    AV_ASSERT(engine != nullptr);
    if (engine->composition)
        engine->composition->setSize(width, height, 0);
}

void AVEngine_SetSegmentRangeStart(AVEngine *engine, int id, float seconds)
{
    // Works on the base class, so it applies to every kind of segment without a cast. The value
    // arrives as a float and widening does not restore lost digits: 0.1 becomes about
    // 0.1000000015, while the add functions take the start as a full double.
    if (AVSegment *segment = find(engine, id))
        segment->setRangeStart(double(seconds));
}

void AVEngine_SetSegmentRangeDuration(AVEngine *engine, int id, float seconds)
{
    if (AVSegment *segment = find(engine, id))
        segment->setRangeDuration(double(seconds));
}

void AVEngine_SetSegmentTrimStart(AVEngine *engine, int id, float seconds)
{
    AVSegment *segment = find(engine, id);
    if (!segment)
        return;
    // The trim setters are called on the concrete classes, hence the chain of casts; at most one
    // branch runs, and a picture or text segment falls through unchanged.
    if (auto *hardware = dynamic_cast<AVHardwareVideoSegment *>(segment))
        hardware->setTrimStart(double(seconds));
    else if (auto *video = dynamic_cast<AVVideoSegment *>(segment))
        video->setTrimStart(double(seconds));
    else if (auto *audio = dynamic_cast<AVAudioSegment *>(segment))
        audio->setTrimStart(double(seconds));
}

void AVEngine_SetSegmentTrimDuration(AVEngine *engine, int id, float seconds)
{
    AVSegment *segment = find(engine, id);
    if (!segment)
        return;
    // Follows the same chain as the trim start; a new kind of segment that can be trimmed needs a
    // branch in both functions.
    if (auto *hardware = dynamic_cast<AVHardwareVideoSegment *>(segment))
        hardware->setTrimDuration(double(seconds));
    else if (auto *video = dynamic_cast<AVVideoSegment *>(segment))
        video->setTrimDuration(double(seconds));
    else if (auto *audio = dynamic_cast<AVAudioSegment *>(segment))
        audio->setTrimDuration(double(seconds));
}

void AVEngine_SetTextFontNameStyle(AVEngine *engine, int id, const char *family, const char *style)
{
    // A dynamic_cast of null gives null, so an unknown id needs no test of its own; the one check
    // below covers it together with segments of another class.
    auto *text = dynamic_cast<AVTextSegment *>(find(engine, id));
    // The segment must also report itself as text, so the class alone is not enough. A null style
    // is replaced by an empty one, but the family is passed on as it is.
    if (text && text->isText())
        text->setFontNameStyle(family, style ? style : "");
}

void AVEngine_SetText(AVEngine *engine, int id, const char *text)
{
    auto *segment = dynamic_cast<AVTextSegment *>(find(engine, id));
    // The same double test as for the font; the text pointer itself goes to the segment unchecked.
    if (segment && segment->isText())
        segment->setText(text);
}
