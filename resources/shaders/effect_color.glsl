// The body of the colour-effect programs: the picture (klzPicture of the including source), the chroma key, the
// enabled adjustments in a fixed order, then crop, corners, feathering, opacity and the shape stroke as the main
// programs. Adjustments work on straight (not premultiplied) colour and clamp once at the end.
#include "chroma_key.glsl"
#include "stroke.glsl"
uniform vec4 strokeColor;

#if SATURATION_COLOR
// Mix between the Rec. 709 luma (0) and the colour (1); above 1 pushes away from grey.
uniform float saturation;
#endif
#if BRIGHTNESS_COLOR
// Added to every channel, -1..1.
uniform float brightness;
#endif
#if CONTRAST_COLOR
// Scales the distance from mid grey: (c - 0.5) * contrast + 0.5.
uniform float contrast;
#endif
#if WHITEBALANCE_COLOR
// -1..0.3: positive mixes towards the colour overlaid with a warm filter (0.93, 0.54, 0.0), negative mixes away
// from it, which cools the picture.
uniform float temperature;
#endif
#if EXPOSURE_COLOR
// Stops: c * 2^exposure.
uniform float exposure;
#endif
#if HUE_COLOR
// Radians: the chroma turned about the luma axis in YIQ; pi takes a colour to its complement.
uniform float hueAdjust;
#endif
#if RGB_COLOR
// Per-channel factors.
uniform float redAdjustment;
uniform float greenAdjustment;
uniform float blueAdjustment;
#endif

void main()
{
    vec4 picture = klzPicture(vTexCoord);
#if GREEN_SCREEN_EFFECT
    picture = klzChromaKey(picture);
#endif
    float alpha = picture.a;
    vec3 rgb = alpha > 0.0 ? picture.rgb / alpha : vec3(0.0);
#if SATURATION_COLOR
    rgb = mix(vec3(dot(rgb, vec3(0.2126, 0.7152, 0.0722))), rgb, saturation);
#endif
#if BRIGHTNESS_COLOR
    rgb += vec3(brightness);
#endif
#if CONTRAST_COLOR
    rgb = (rgb - 0.5) * contrast + 0.5;
#endif
#if WHITEBALANCE_COLOR
    {
        vec3 base = clamp(rgb, 0.0, 1.0);
        const vec3 warm = vec3(0.93, 0.54, 0.0);
        vec3 overlay = mix(2.0 * base * warm, 1.0 - 2.0 * (1.0 - base) * (1.0 - warm), step(0.5, base));
        rgb = mix(base, overlay, temperature);
    }
#endif
#if EXPOSURE_COLOR
    rgb *= exp2(exposure);
#endif
#if HUE_COLOR
    {
        const mat3 toYiq = mat3(0.299, 0.596, 0.211, 0.587, -0.274, -0.523, 0.114, -0.322, 0.312);
        const mat3 toRgb = mat3(1.0, 1.0, 1.0, 0.956, -0.272, -1.106, 0.621, -0.647, 1.703);
        vec3 yiq = toYiq * rgb;
        float c = cos(hueAdjust), s = sin(hueAdjust);
        yiq.yz = vec2(c * yiq.y - s * yiq.z, s * yiq.y + c * yiq.z);
        rgb = toRgb * yiq;
    }
#endif
#if RGB_COLOR
    rgb *= vec3(redAdjustment, greenAdjustment, blueAdjustment);
#endif
    vec4 color = vec4(clamp(rgb, 0.0, 1.0) * alpha, alpha);
    vec4 stroke = vec4(strokeColor.rgb * strokeColor.a, strokeColor.a) * klzStrokeCoverage(vTexCoord);
    gl_FragColor = (color + stroke * (1.0 - color.a)) * (opacity * layerMask(vTexCoord));
}
