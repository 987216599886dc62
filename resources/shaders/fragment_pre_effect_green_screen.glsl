#version 100
#include "precision.glsl"
// Chroma-key pre-pass of an RGBA picture: the whole picture with the key applied, as a premultiplied RGBA texture
// for the passes that need the picture's keyed shape (shape border, shadow).
varying highp vec2 vTexCoord;
#include "picture_rgb.glsl"
#include "chroma_key.glsl"

void main()
{
    gl_FragColor = klzChromaKey(klzPicture(vTexCoord));
}
