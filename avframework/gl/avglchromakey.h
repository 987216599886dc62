#pragma once

#include "avframework/gl/avglprogram.h"

struct AVGlContext;
struct AVGlLayerPicture;
struct AVLayerRenderParams;

// The chroma-key pre-pass: keys the layer's colour out of its picture and converts any picture format into one
// premultiplied RGBA texture of the picture's size, for the passes that need the keyed shape (shape border, shadow).
// GL thread of the context only; no locks.

// The pre-pass program of the picture's input kind, built on first use; null when it does not build (the slot stays
// empty and the next use tries again). Owned by the context.
const AVGlProgram *AVGlContext_LoadPreEffectChromaKeyProgram(AVGlContext *cntx, int format);

// Draws `picture` keyed into the context's pre-pass texture (re-created when the picture's texture size changes) and
// describes that texture in `keyed` (format 0, GL_TEXTURE_2D, same sizes; the texture stays owned by the context
// and is overwritten by the next pre-pass). Returns 0, or -1 when the program does not build or the framebuffer is
// incomplete. The framebuffer bound before is bound again; blending and depth test are left off.
int AVGlContext_RenderPreEffectPass(AVGlContext *cntx, const AVGlLayerPicture &picture,
                                    const AVLayerRenderParams &params, AVGlLayerPicture *keyed);

// Sets the key's threshold, smoothing and colour on a program in use that has them.
void AVGlChromaKey_SetUniforms(const AVGlProgram &program, const AVLayerRenderParams &params);
