/*
 * Fills and reads the engine record, publishes one engine process-wide, and turns playback
 * requests into calls on the render. The set-up functions only store the pointers they are given;
 * nothing is allocated or freed here. Set the owner before making an engine current: the owner
 * field is read at that moment, and a later change of it is not passed on to AVEngineOwner.
 */
#include "avframework/avengine.h"

#include "avframework/core/avassert.h"
#include "avframework/playback/avrender.h"
#include "avframework/media/avstream.h"
#include "avframework/platform/avengineowner.h"

#include <atomic>

namespace {

// Holds a plain pointer without ownership, so it has to be cleared before the engine record goes
// away.
std::atomic<AVEngine *> s_currentEngine{nullptr};

} // namespace

void AVEngine_Init(AVEngine *engine, AVComposition *composition, AVImageLoader *imageLoader, AVRender *render)
{
    AV_ASSERT(engine != nullptr);
    // Only these three fields are written; an owner or event callback set earlier stays in place.
    engine->composition = composition;
    engine->imageLoader = imageLoader;
    engine->render = render;
}

void AVEngine_SetEventCallback(AVEngine *engine, AVEngineEventCallback callback, void *user)
{
    AV_ASSERT(engine != nullptr);
    engine->eventCallback = callback;
    engine->eventUser = user;
}

void AVEngine_SetOwner(AVEngine *engine, AVEngineOwner *owner)
{
    AV_ASSERT(engine != nullptr);
    engine->owner = owner;
}

AVEngineOwner *AVEngine_GetOwner(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    return engine->owner;
}

AVComposition *AVEngine_GetComposition(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    return engine->composition;
}

void AVEngine_SetCurrent(AVEngine *engine)
{
    // The exchange swaps and hands back the old engine in one step, so the clearing branch knows
    // whose owner to withdraw even if another thread also sets the engine.
    AVEngine *previous = s_currentEngine.exchange(engine, std::memory_order_acq_rel);
    // Going straight from one engine to another only sets the new owner; the previous one is not
    // cleared separately.
    if (engine)
        AVEngineOwner::setCurrent(engine->owner);
    else if (previous && previous->owner)
        AVEngineOwner::clearCurrent(previous->owner);
}

AVEngine *AVEngine_GetCurrent()
{
    // Pairs with the exchange: a reader that gets the pointer also sees the fields written before
    // the engine was made current.
    return s_currentEngine.load(std::memory_order_acquire);
}

void AVEngine_SetDecoderReleaseAllowed(bool allowed)
{
    AVStreamBase::setDecoderReleaseAllowed(allowed);
}

bool AVEngine_IsDecoderReleaseAllowed()
{
    return AVStreamBase::isDecoderReleaseAllowed();
}

int AVEngine_RequestRedraw(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (!engine->render)
        return 0;
    engine->render->requestRender(1);
    return 0;
}

int AVEngine_TogglePlay(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (!engine->render)
        return 0;
    if (engine->render->isPlaying())
        engine->render->pause();
    else
        engine->render->play();
    return 0;
}

int AVEngine_Pause(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (engine->render && engine->render->isPlaying())
        engine->render->pause();
    return 0;
}

int AVEngine_Seek(AVEngine *engine, int reset, double seconds)
{
    AV_ASSERT(engine != nullptr);
    if (!engine->render)
        return 0;
    // The pause is unconditional and nothing here resumes playback, so a caller that wants to go
    // on playing must start it again.
    engine->render->pause();
    engine->render->seek(reset, seconds);
    return 0;
}

float AVEngine_GetPlaybackTime(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    // Narrowing to float costs precision as time grows: around 3600 seconds neighbouring values
    // lie about 0.00024 seconds apart.
    return engine->render ? float(engine->render->currentTime()) : 0.0f;
}

bool AVEngine_IsRenderIdle(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (!engine->render)
        return true;
    return engine->render->isVideoWaiting() && engine->render->isAudioWaiting();
}

int AVEngine_ForceRenderIdle(AVEngine *engine)
{
    AV_ASSERT(engine != nullptr);
    if (engine->render)
        engine->render->forceIdle();
    return 0;
}
