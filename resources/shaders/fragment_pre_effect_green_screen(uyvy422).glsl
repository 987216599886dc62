#version 100
#include "precision.glsl"
// Chroma-key pre-pass of packed Y'CbCr 4:2:2: the whole picture with the key applied, as a premultiplied RGBA texture
// for the passes that need the picture's keyed shape (shape border, shadow).
varying highp vec2 vTexCoord;
#include "picture_uyvy422.glsl"
#include "chroma_key.glsl"

void main()
{
    gl_FragColor = klzChromaKey(klzPicture(vTexCoord));
}
