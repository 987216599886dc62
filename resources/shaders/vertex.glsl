#version 100
// Layer vertices: positions in pixels centred on the target (y down on the finished picture), placed by
// renderTransform and projected by projectionTransform; the texture coordinate rides along (interpolated with
// perspective, which is what makes the corner-offset homography map the picture correctly).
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
