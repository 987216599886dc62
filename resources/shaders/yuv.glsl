// Y'CbCr to R'G'B'. Samples are 0..1; video range spans 16..235 (luma) and 16..240 (chroma) of 255, full range
// spans 0..255 with chroma centred on 128. The matrix is BT.709 unless colorMatrix asks for BT.601 (standard-
// definition video): R = Y + 2(1 - Kr) Cr, B = Y + 2(1 - Kb) Cb, G from the luma equation.
uniform float colorMatrix; // 1 = BT.601, 0 = BT.709

vec3 klzYuvMatrix(float y, float u, float v)
{
    if (colorMatrix > 0.5)
        return vec3(y + 1.402 * v, y - 0.344136 * u - 0.714136 * v, y + 1.772 * u);
    return vec3(y + 1.5748 * v, y - 0.1873 * u - 0.4681 * v, y + 1.8556 * u);
}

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
    return clamp(klzYuvMatrix(y, u, v), 0.0, 1.0);
}
