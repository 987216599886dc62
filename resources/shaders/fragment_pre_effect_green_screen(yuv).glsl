#version 100
#include "precision.glsl"
// Chroma-key pre-pass of three-plane 8-bit Y'CbCr: the whole picture with the key applied, as a premultiplied RGBA texture
// for the passes that need the picture's keyed shape (shape border, shadow).
varying highp vec2 vTexCoord;
#include "picture_yuv.glsl"
#include "chroma_key.glsl"

void main()
{
    gl_FragColor = klzChromaKey(klzPicture(vTexCoord));
}
