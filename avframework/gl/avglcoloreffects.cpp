/*
 * Finds or builds the fragment program that applies a layer's colour adjustments and chroma key,
 * and loads its parameters. The picture's format selects one of the context's caches, which is
 * searched for an entry with the same adjustments and key flag. A new request, or a failed one
 * whose wait has run out, loads the kind's source, turns its marker digits to '1' and compiles the
 * text. The caches must be initialised before the first lookup, and the program found must be in
 * use before its uniforms are set.
 */
#include "avframework/gl/avglcoloreffects.h"

#include "avframework/core/avassert.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avtexture.h"
#include "avframework/platform/avglfunctions.h"

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCacheStep = 8;

// In the order of AVGlInputKind.
const char *const kEffectSources[AVGlInput_Count] = {
    "fragment_main_effect_color.glsl",
    "fragment_main_effect_color(yuv).glsl",
    "fragment_main_effect_color(yuv10bit_es).glsl",
    "fragment_main_effect_color(nv12_es).glsl",
    "fragment_main_effect_color(nv12_10bit_es).glsl",
    "fragment_main_effect_color(uyvy422).glsl",
};

// The markers of the seven adjustments in AVLayerEffect order, then the chroma key's: each name with its blank.
const char *const kAdjustmentMarkers[] = {
    "SATURATION_COLOR ", "BRIGHTNESS_COLOR ", "CONTRAST_COLOR ", "WHITEBALANCE_COLOR ",
    "EXPOSURE_COLOR ", "HUE_COLOR ", "RGB_COLOR ",
};
// Seven, taken from the table so that the loop follows it. The same index reads `enables`, so the
// table must keep the order of AVLayerEffect and must not outgrow that array.
constexpr int kAdjustmentCount = int(sizeof(kAdjustmentMarkers) / sizeof(kAdjustmentMarkers[0]));
constexpr const char *kChromaKeyMarker = "GREEN_SCREEN_EFFECT ";

// Compares the switches as true or false, so a request holding 255 matches an entry that stored 1.
bool sameRequest(const AVGlEffectColorEntry &entry, const uint8_t *enables, bool chromaKey)
{
    if (entry.chromaKey != chromaKey)
        return false;
    for (int i = 0; i < AVLayerRenderParams_EffectCount; ++i) {
        if ((entry.enables[i] != 0) != (enables[i] != 0))
            return false;
    }
    return true;
}

// Overwrites one character in place, so the text keeps its length. With "HUE_COLOR " (10
// characters) found at 40, the digit is at 50 and `*from` becomes 51. On failure both the text and
// `*from` stay as they were.
bool switchOn(QByteArray *text, const char *marker, int *from)
{
    const int at = text->indexOf(marker, *from);
    const int flag = at < 0 ? -1 : at + int(std::strlen(marker));
    // The second test catches a marker that ends the text and has no character behind it to
    // overwrite.
    if (flag < 0 || flag >= text->size())
        return false;
    (*text)[flag] = '1';
    *from = flag + 1;
    return true;
}

} // namespace

// The result indexes the source table and the context's per-kind arrays, so an unknown code must
// still give a valid kind: it falls back to RGB.
AVGlInputKind AVGlInputKind_ForFormat(int format)
{
    switch (format) {
    case AVTextureFormat_YUV420P:
        return AVGlInput_YUV;
    case AVTextureFormat_YUV420P10:
        return AVGlInput_YUV10;
    case AVTextureFormat_NV12:
        return AVGlInput_NV12;
    case AVTextureFormat_P010:
        return AVGlInput_NV12_10;
    case AVTextureFormat_UYVY422:
        return AVGlInput_UYVY;
    default:
        return AVGlInput_RGB;
    }
}

bool AVGlEffectColorCache_Init(AVGlEffectColorCache *cache)
{
    AV_ASSERT(cache != nullptr);
    cache->entries = static_cast<AVGlEffectColorEntry *>(std::calloc(kCacheStep, sizeof(AVGlEffectColorEntry)));
    cache->count = 0;
    // Capacity follows the allocation: after a failure it is 0 beside a null array, a state that
    // can still be released.
    cache->capacity = cache->entries ? kCacheStep : 0;
    return cache->entries != nullptr;
}

void AVGlEffectColorCache_Release(AVGlEffectColorCache *cache)
{
    AV_ASSERT(cache != nullptr);
    // Only the first `count` entries hold programs; the room behind them may be uninitialised
    // after a growth. The reset below makes a second release harmless.
    for (int i = 0; i < cache->count; ++i)
        AVGlProgram_Release(&cache->entries[i].program);
    std::free(cache->entries);
    *cache = AVGlEffectColorCache{};
}

// A false return can leave earlier markers already switched on, so the text must then be thrown
// away, as buildEntry does with its local copy.
bool AVGlColorEffects_SwitchOnMarkers(QByteArray *fragmentText, const uint8_t *enables, bool chromaKey)
{
    AV_ASSERT(fragmentText != nullptr);
    int from = 0;
    for (int i = 0; i < kAdjustmentCount; ++i) {
        if (enables[i] && !switchOn(fragmentText, kAdjustmentMarkers[i], &from))
            return false;
    }
    return !chromaKey || switchOn(fragmentText, kChromaKeyMarker, &from);
}

namespace {

// Builds the entry's program from the kind's sources; false, with the reason in *problem, when it does not build.
bool buildEntry(AVGlEffectColorEntry *entry, const char *source, QString *problem)
{
    QByteArray vertex, fragment;
    const bool read = AVGlProgram_LoadSource("vertex_effect_color.glsl", &vertex)
                      && AVGlProgram_LoadSource(source, &fragment);
    // An unreadable source is asserted as a programming error, while a missing marker counts as a
    // failed build and is tried again.
    AV_ASSERT(read && "r!=0");
    if (!AVGlColorEffects_SwitchOnMarkers(&fragment, entry->enables, entry->chromaKey)) {
        *problem = QStringLiteral("a marker is missing or out of order");
        return false;
    }
    return AVGlProgram_BuildFromText(&entry->program, vertex, fragment, true, source, problem) == 0;
}

// A failed build: waits longer before each retry, and speaks only of the first failure.
void noteFailedBuild(AVGlEffectColorEntry *entry, const char *source, const QString &problem)
{
    ++entry->failedBuilds;
    // The waits are 30, 60 and 120 requests: with the first build on request 1, the retries fall
    // on requests 32, 93 and 214. The fourth failure also sets a wait, but it is never used
    // because the attempt limit is tested first.
    entry->requestsToWait = AVGlEffectColor_FirstRetryWait << (entry->failedBuilds - 1);
    if (entry->failedBuilds == 1) {
        qWarning().noquote() << "Colour effects: the program of" << source << "did not build (" << problem
                             << "); the layer is drawn without its effects until a later try builds it (at most"
                             << AVGlEffectColor_BuildAttempts << "tries)";
    }
}

} // namespace

const AVGlProgram *AVGlContext_FindEffectColorProgramWithEnables(AVGlContext *cntx, const uint8_t *enables,
                                                                 bool chromaKey, int format)
{
    AV_ASSERT(cntx != NULL);
    AV_ASSERT(enables != nullptr);
    const AVGlInputKind kind = AVGlInputKind_ForFormat(format);
    AVGlEffectColorCache &cache = cntx->effectColorPrograms[kind];
    AV_ASSERT(cache.entries != nullptr);
    const char *source = kEffectSources[kind];
    for (int i = 0; i < cache.count; ++i) {
        AVGlEffectColorEntry &entry = cache.entries[i];
        if (!sameRequest(entry, enables, chromaKey))
            continue;
        // The order of the tests matters: a built program is returned at once, an entry that is
        // given up never counts down again, and only then is a waiting request consumed.
        if (entry.program.name != 0)
            return &entry.program;
        if (entry.failedBuilds >= AVGlEffectColor_BuildAttempts)
            return nullptr;
        // The count falls only when this same request comes again; requests for other adjustments
        // do not shorten the wait.
        if (entry.requestsToWait > 0) {
            --entry.requestsToWait;
            return nullptr;
        }
        QString problem;
        if (buildEntry(&entry, source, &problem))
            return &entry.program;
        noteFailedBuild(&entry, source, problem);
        return nullptr;
    }

    // Growing comes before the new entry is counted, so when memory runs out the cache stays valid
    // with its old array, and the request is simply not recorded.
    if (cache.count == cache.capacity) {
        const int capacity = cache.capacity + kCacheStep;
        auto *grown = static_cast<AVGlEffectColorEntry *>(
            std::realloc(cache.entries, size_t(capacity) * sizeof(AVGlEffectColorEntry)));
        if (!grown)
            return nullptr;
        // The array may have moved, so a program pointer returned by an earlier lookup in this
        // cache must not be kept across a lookup that can add an entry.
        cache.entries = grown;
        cache.capacity = capacity;
    }
    // The request is stored whatever the build gives: a failure is retried from the entry, never appended again.
    AVGlEffectColorEntry &entry = cache.entries[cache.count++];
    // realloc leaves the new room uninitialised, and a zero program name and zero counters are
    // what mark an entry as not yet built.
    std::memset(&entry, 0, sizeof(entry));
    for (int i = 0; i < AVLayerRenderParams_EffectCount; ++i)
        entry.enables[i] = enables[i] ? 1 : 0;
    entry.chromaKey = chromaKey;
    QString problem;
    if (buildEntry(&entry, source, &problem))
        return &entry.program;
    noteFailedBuild(&entry, source, problem);
    return nullptr;
}

// Only enabled adjustments are sent, so `params` must enable the ones the program was built for;
// otherwise a uniform keeps its former value.
void AVGlColorEffects_SetUniforms(const AVGlProgram &program, const AVLayerRenderParams &params)
{
    QOpenGLExtraFunctions *gl = AVGl_Functions();
    const uint8_t *on = params.effectEnables;
    const auto p = [&params](int effect, int index) { return params.effectParams[effect][index]; };
    if (on[AVLayerEffect_Saturation])
        gl->glUniform1f(program.uniforms[AVGlUniform_Saturation], p(AVLayerEffect_Saturation, 0));
    if (on[AVLayerEffect_Brightness])
        gl->glUniform1f(program.uniforms[AVGlUniform_Brightness], p(AVLayerEffect_Brightness, 0));
    if (on[AVLayerEffect_Contrast])
        gl->glUniform1f(program.uniforms[AVGlUniform_Contrast], p(AVLayerEffect_Contrast, 0));
    if (on[AVLayerEffect_WhiteBalance]) {
        // Kelvin to the shader's mixing weight: cooler below 5000 K falls faster than warmer above it rises.
        const double kelvin = p(AVLayerEffect_WhiteBalance, 0);
        // The two slopes meet at 0 for 5000 K, so there is no jump: 2500 K gives -1.0 and 10000 K
        // gives 0.3.
        const double temperature = kelvin < 5000 ? (kelvin - 5000) * 0.0004 : (kelvin - 5000) * 0.00006;
        gl->glUniform1f(program.uniforms[AVGlUniform_Temperature], float(temperature));
    }
    if (on[AVLayerEffect_Exposure])
        gl->glUniform1f(program.uniforms[AVGlUniform_Exposure], p(AVLayerEffect_Exposure, 0));
    if (on[AVLayerEffect_Hue])
        gl->glUniform1f(program.uniforms[AVGlUniform_HueAdjust], p(AVLayerEffect_Hue, 0));
    // One switch governs three uniforms, read from places 0 to 2 of the same parameter block.
    if (on[AVLayerEffect_RGB]) {
        gl->glUniform1f(program.uniforms[AVGlUniform_RedAdjustment], p(AVLayerEffect_RGB, 0));
        gl->glUniform1f(program.uniforms[AVGlUniform_GreenAdjustment], p(AVLayerEffect_RGB, 1));
        gl->glUniform1f(program.uniforms[AVGlUniform_BlueAdjustment], p(AVLayerEffect_RGB, 2));
    }
}
