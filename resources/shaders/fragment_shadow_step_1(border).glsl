#version 100
#include "precision.glsl"
// Shadow silhouette of the frame border ring: fully covered.
void main()
{
    gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
