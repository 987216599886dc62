#version 100
// Layer vertices of the colour-effect programs, as for every layer program: positions in pixels centred on the
// target, placed by renderTransform and projected by projectionTransform; the texture coordinate rides along.
attribute vec4 position;
attribute vec2 texCoord;
uniform mat4 renderTransform;
uniform mat4 projectionTransform;
varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = texCoord;
    gl_Position = projectionTransform * renderTransform * position;
}
