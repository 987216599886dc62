// The picture of a packed Y'CbCr 4:2:2 layer (format 2), opaque: one RGBA texel holds Cb, Y0, Cr, Y1 of two
// neighbouring pixels. The texel is read at its centre so that linear filtering never mixes two pairs; the pixel's
// column picks Y0 or Y1.
uniform sampler2D Sampler;
uniform float texSizeX; // picture width in pixels (the texture is half as wide)
#include "yuv.glsl"

vec4 klzPicture(vec2 tc)
{
    float texels = max(floor(texSizeX * 0.5), 1.0);
    float column = floor(tc.x * texSizeX);
    float pair = min(floor(column * 0.5), texels - 1.0);
    vec4 texel = texture2D(Sampler, vec2((pair + 0.5) / texels, tc.y));
    float y = mod(column, 2.0) < 0.5 ? texel.g : texel.a;
    return vec4(klzYuvToRgb(y, texel.r, texel.b, 0.0), 1.0);
}
