// Y'CbCr to R'G'B' (BT.709). Samples are 0..1; video range spans 16..235 (luma) and 16..240 (chroma) of 255.
vec3 klzYuvToRgb(float y, float u, float v, float fullRange)
{
    if (fullRange > 0.5) {
        u -= 128.0 / 255.0;
        v -= 128.0 / 255.0;
    } else {
        y = (y - 16.0 / 255.0) * (255.0 / 219.0);
        u = (u - 128.0 / 255.0) * (255.0 / 224.0);
        v = (v - 128.0 / 255.0) * (255.0 / 224.0);
    }
    return clamp(vec3(y + 1.5748 * v, y - 0.1873 * u - 0.4681 * v, y + 1.8556 * u), 0.0, 1.0);
}
