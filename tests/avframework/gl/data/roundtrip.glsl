// A shader-like text whose byte count is not a multiple of three, with every character class the shaders use.
precision mediump float;
varying vec2 textureCoordinate;
uniform sampler2D Sampler;
uniform float opacity; /* 0..1 */

void main()
{
    vec4 color = texture2D(Sampler, textureCoordinate);
    gl_FragColor = vec4(color.rgb * opacity, color.a * opacity) + vec4(0.0, 0.0, 0.0, 0.0) * 1e-3;
}
