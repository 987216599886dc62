// The chroma key: how much of a colour survives keying out colorToReplace. The measure is the distance between the
// two colours' chroma (BT.601 Cb and Cr, each -0.5..0.5), so that a key works alike on lit and shaded parts of the
// backdrop: within thresholdSensitivity the colour is removed, over the next `smoothing` it fades back in
// (smoothstep), beyond that it stays.
uniform float thresholdSensitivity;
uniform float smoothing;
uniform vec3 colorToReplace;

vec2 klzChroma(vec3 rgb)
{
    return vec2(dot(rgb, vec3(-0.168736, -0.331264, 0.5)), dot(rgb, vec3(0.5, -0.418688, -0.081312)));
}

float klzChromaKeep(vec3 rgb)
{
    float d = distance(klzChroma(rgb), klzChroma(colorToReplace));
    return smoothstep(thresholdSensitivity, thresholdSensitivity + max(smoothing, 0.001), d);
}

// A premultiplied colour with the key applied, premultiplied.
vec4 klzChromaKey(vec4 color)
{
    vec3 rgb = color.a > 0.0 ? color.rgb / color.a : vec3(0.0);
    return color * klzChromaKeep(rgb);
}
