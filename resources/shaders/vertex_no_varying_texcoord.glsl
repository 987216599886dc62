#version 100
// Vertices of solid geometry (the border ring): placed and projected like a layer, without texture coordinates.
attribute vec4 position;
uniform mat4 renderTransform;
uniform mat4 projectionTransform;

void main()
{
    gl_Position = projectionTransform * renderTransform * position;
}
