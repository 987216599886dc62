#pragma once

#include "avframework/gl/avglprogram.h"
#include "avframework/gl/avlayerrenderparams.h"

#include <cstdint>

class QByteArray;

struct AVGlContext;

// What a generated program samples, by the picture's format code: each kind has its own effect and chroma-key
// sources and its own cache. Packed 4:2:2 has a kind of its own, so that its effects and key read real colours.
enum AVGlInputKind {
    AVGlInput_RGB,    // 0, 12 and any code without planes
    AVGlInput_YUV,    // 1
    AVGlInput_YUV10,  // 8
    AVGlInput_NV12,   // 3
    AVGlInput_NV12_10, // 7
    AVGlInput_UYVY,   // 2
    AVGlInput_Count
};
AVGlInputKind AVGlInputKind_ForFormat(int format);

// A request whose program failed to build is built again on a later request, after waiting a number of requests
// (a request is one layer draw, so about a frame) that starts here and doubles with each failure; after this many
// builds it is given up for the context's life. A failure that passes (a driver that was out of memory, a context
// that was being reset) so costs the layer its effects for a moment, a broken source costs four builds in all.
constexpr int AVGlEffectColor_BuildAttempts = 4;
constexpr int AVGlEffectColor_FirstRetryWait = 30;

// One generated colour-effect program: the request it answers and the program (name 0 while it has not built).
struct AVGlEffectColorEntry {
    uint8_t enables[AVLayerRenderParams_EffectCount];
    bool chromaKey;
    AVGlProgram program;
    int failedBuilds;   // builds that failed so far
    int requestsToWait; // requests answered with nothing before the next build
};

// A growable array of entries (room for 8 at first, grown by 8).
struct AVGlEffectColorCache {
    AVGlEffectColorEntry *entries;
    int count;
    int capacity;
};

// Allocates an empty cache; false when memory runs out.
bool AVGlEffectColorCache_Init(AVGlEffectColorCache *cache);
// Deletes every program and frees the array.
void AVGlEffectColorCache_Release(AVGlEffectColorCache *cache);

// The program for exactly these adjustments (`enables`, by AVLayerEffect), with the chroma key in the same pass or
// not, for a picture of `format`: the cached one, or one built now from the kind's effect source with the markers of
// the enabled adjustments switched on. Null when it cannot be built now: the request is then built again later, a
// bounded number of times (above), and the failure is logged once, at the first one. The program stays owned by the
// context's cache. GL thread of the context only.
const AVGlProgram *AVGlContext_FindEffectColorProgramWithEnables(AVGlContext *cntx, const uint8_t *enables,
                                                                 bool chromaKey, int format);

// Switches on, in `fragmentText`, the marker of every enabled adjustment and then the chroma key's: the character
// after each marker (its name and one blank) becomes '1'. Each search starts behind the marker switched on before, so
// the markers must stand in the text in that order. False when a marker is not found.
bool AVGlColorEffects_SwitchOnMarkers(QByteArray *fragmentText, const uint8_t *enables, bool chromaKey);

// Sets the uniforms of the enabled adjustments from the layer's parameter blocks (the program is in use).
void AVGlColorEffects_SetUniforms(const AVGlProgram &program, const AVLayerRenderParams &params);
