#version 100
// Full-target passes: positions are already in clip space.
attribute vec4 position;
attribute vec2 texCoord;
varying highp vec2 vTexCoord;

void main()
{
    vTexCoord = texCoord;
    gl_Position = vec4(position.xy, 0.0, 1.0);
}
