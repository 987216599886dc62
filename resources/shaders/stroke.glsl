// The shape border: a stroke of strokeColor along the picture's alpha outline, read from the signed distance field
// (sdfTexture, red = distance / maxDistance in field texels, positive outside the shape; the field is
// sdfDownsampleFactor picture pixels a texel).
//   strokeWidth:     the stroke's width in field texels, outwards from the outline
//   strokeTolerance: 0..1, how far (in stroke widths) the stroke reaches inside the outline, under the picture's
//                    soft edge
//   strokeStrength:  0..1, from a soft outer edge (one and a half picture pixels) to a hard one
uniform sampler2D sdfTexture;
uniform float strokeWidth;
uniform float maxDistance;
uniform float sdfDownsampleFactor;
uniform float strokeTolerance;
uniform float strokeStrength;

float klzStrokeCoverage(vec2 tc)
{
    float d = texture2D(sdfTexture, tc).r * maxDistance;
    float pixel = 1.0 / max(sdfDownsampleFactor, 1.0);
    float edge = mix(1.5 * pixel, 0.25 * pixel, clamp(strokeStrength, 0.0, 1.0));
    float outer = 1.0 - smoothstep(strokeWidth - edge, strokeWidth, d);
    float inner = smoothstep(-strokeTolerance * strokeWidth - pixel, -strokeTolerance * strokeWidth, d);
    return strokeWidth > 0.0 ? outer * inner : 0.0;
}
