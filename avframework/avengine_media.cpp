// The facade's media questions about video and sound segments: thumbnails, durations, sizes and tags.
#include "avframework/avengine.h"

#include "avframework/core/avassert.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/composition/avcomposition.h"
#include "avframework/segments/avhardwarevideosegment.h"
#include "avframework/segments/avvideosegment.h"

namespace {

// A missing composition and an unknown id both give null, so the callers below need a single test.
AVSegment *find(AVEngine *engine, int id)
{
    AV_ASSERT(engine != nullptr);
    return engine->composition ? engine->composition->findSegment(id) : nullptr;
}

// Calls `hardware` or `software` with the video segment of the id; `fallback` for any other segment.
template<typename Result, typename Hardware, typename Software>
Result withVideo(AVEngine *engine, int id, Result fallback, Hardware hardware, Software software)
{
    // The isVideo test settles missing and non-video segments before a cast is tried.
    AVSegment *segment = find(engine, id);
    if (!segment || !segment->isVideo())
        return fallback;
    // The two video classes are told apart by cast and each gets its own callable, because their
    // methods differ in name, as thumbnailAt and thumbnail do. Both callables must return
    // something that converts to Result, which is deduced from the fallback.
    if (auto *platform = dynamic_cast<AVHardwareVideoSegment *>(segment))
        return hardware(platform);
    if (auto *video = dynamic_cast<AVVideoSegment *>(segment))
        return software(video);
    // Reached by a segment that calls itself video but is neither of the two classes.
    return fallback;
}

AVAudioSegment *findAudio(AVEngine *engine, int id)
{
    AVSegment *segment = find(engine, id);
    // Visual segments are turned away before the cast; a sound segment of another class still ends
    // as null through the cast.
    return segment && !segment->isVisual() ? dynamic_cast<AVAudioSegment *>(segment) : nullptr;
}

} // namespace

int AVEngine_GetVideoThumbnailCount(AVEngine *engine, int id)
{
    return withVideo(
        engine, id, 0, [](AVHardwareVideoSegment *video) { return video->thumbnailCount(); },
        [](AVVideoSegment *video) { return video->thumbnailCount(); });
}

AVBitmap *AVEngine_GetVideoThumbnail(AVEngine *engine, int id, int index)
{
    // The cast on the fallback fixes Result as AVBitmap pointer. A bare nullptr would deduce
    // std::nullptr_t, and the pointers the lambdas return could not convert to it.
    return withVideo(
        engine, id, static_cast<AVBitmap *>(nullptr),
        [index](AVHardwareVideoSegment *video) { return video->thumbnailAt(index); },
        [index](AVVideoSegment *video) { return video->thumbnail(index); });
}

void AVEngine_ReleaseVideoThumbnails(AVEngine *engine, int id)
{
    // withVideo has to return a value, so the fallback and both lambdas supply a 0 that is then
    // dropped.
    withVideo(
        engine, id, 0,
        [](AVHardwareVideoSegment *video) {
            video->releaseThumbnails();
            return 0;
        },
        [](AVVideoSegment *video) {
            video->releaseThumbnails();
            return 0;
        });
}

float AVEngine_GetVideoDuration(AVEngine *engine, int id)
{
    return withVideo(
        engine, id, 0.0f, [](AVHardwareVideoSegment *video) { return float(video->mediaDuration()); },
        [](AVVideoSegment *video) { return float(video->mediaDuration()); });
}

int AVEngine_GetVideoSize(AVEngine *engine, int id, int *width, int *height)
{
    // Checked before the lookup, so both pointers must be valid even when the id turns out to name
    // no video.
    AV_ASSERT(width != nullptr && height != nullptr);
    // The fallback 0 and the 1 from the lambdas form the success flag; the pointers are captured
    // by value and written only inside a lambda.
    return withVideo(
        engine, id, 0,
        [=](AVHardwareVideoSegment *video) {
            video->videoSize(width, height);
            return 1;
        },
        [=](AVVideoSegment *video) {
            video->videoSize(width, height);
            return 1;
        });
}

float AVEngine_GetSoundDuration(AVEngine *engine, int id)
{
    const AVAudioSegment *audio = findAudio(engine, id);
    return audio ? float(audio->mediaDuration()) : 0.0f;
}

QString AVEngine_GetSoundTitle(AVEngine *engine, int id)
{
    const AVAudioSegment *audio = findAudio(engine, id);
    const QString title = audio ? audio->title() : QString();
    // An empty tag is replaced by a null string, so callers can test isNull for absent and empty
    // alike.
    return title.isEmpty() ? QString() : title;
}

QString AVEngine_GetSoundArtist(AVEngine *engine, int id)
{
    const AVAudioSegment *audio = findAudio(engine, id);
    const QString artist = audio ? audio->artist() : QString();
    return artist.isEmpty() ? QString() : artist;
}
