#version 100
// Layer vertices: positions in pixels centred on the target (y down on the finished picture), placed by
// renderTransform and projected by projectionTransform; the texture coordinate rides along (interpolated with
// perspective, which is what makes the corner-offset homography map the picture correctly).
attribute vec4 position;
attribute vec2 texCoord;
uniform mat4 renderTransform;
uniform mat4 projectionTransform;
varying highp vec2 vTexCoord;
#ifdef KLZ_EDGE_COVERAGE
// Where the fragment lies in window pixels of the target (gl_FragCoord is only mediump here, too coarse for the
// pixels of a large target).
uniform highp vec2 windowSize;
varying highp vec2 vWindow;
#endif

void main()
{
    vTexCoord = texCoord;
    gl_Position = projectionTransform * renderTransform * position;
#ifdef KLZ_EDGE_COVERAGE
    vWindow = (gl_Position.xy / gl_Position.w + 1.0) * 0.5 * windowSize;
#endif
}
