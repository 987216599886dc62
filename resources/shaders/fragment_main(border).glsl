#version 100
#include "precision.glsl"
// The frame border ring in a solid colour. Straight colour: it is blended with SRC_ALPHA.
uniform float opacity;
uniform vec4 drawBorderColor;

void main()
{
    gl_FragColor = vec4(drawBorderColor.rgb, drawBorderColor.a * opacity);
}
