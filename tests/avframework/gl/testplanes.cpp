/*
 * Turns an RGB picture into video plane textures, and draws textures or planes into an offscreen
 * target whose pixels come back as a QImage. The TestPlanes constructor first encodes the samples
 * as plain ints through testEncodeYuv, then packs them into the byte or word layout of the chosen
 * format. The drawing helpers end in drawInto, which creates the target, runs the draw it is
 * handed and reads the result; testDrawPicture gets there through testDrawTexture, with a texture
 * it makes for that one draw.
 */
#include "tests/avframework/gl/testplanes.h"

#include "avframework/gl/avdrawabletexture.h"
#include "avframework/gl/avglcontext.h"
#include "avframework/gl/avlayerrenderparams.h"
#include "avframework/gl/avtexture.h"
#include "tests/testkit/gltestcontext.h"

#include <cstring>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

TestYuv testEncodeYuv(QRgb color, bool fullRange, int bits, bool bt601)
{
    const double r = qRed(color) / 255.0, g = qGreen(color) / 255.0, b = qBlue(color) / 255.0;
    const double kr = bt601 ? 0.299 : 0.2126, kb = bt601 ? 0.114 : 0.0722;
    const double luma = kr * r + (1 - kr - kb) * g + kb * b;
    // The divisors bring each colour difference into -0.5 to 0.5 whichever matrix is used: pure
    // red gives cr = (1 - kr) / (2 * (1 - kr)) = 0.5.
    const double cb = (b - luma) / (2 * (1 - kb)), cr = (r - luma) / (2 * (1 - kr));
    const double scale = bits == 10 ? 4.0 : 1.0;
    const double top = bits == 10 ? 1023.0 : 255.0;
    // The clamp matters at the ends of full range. Pure red has V = 128 + 255 * 0.5 = 255.5, which
    // would round to 256 and become 0 once narrowed to a byte.
    const auto code = [top](double value) { return int(std::lround(std::clamp(value, 0.0, top))); };
    if (fullRange)
        return {code(255 * scale * luma), code(128 * scale + 255 * scale * cb), code(128 * scale + 255 * scale * cr)};
    // Red in 8-bit BT.709 has luma 0.2126, so Y = 16 + 46.56, rounded to 63, with U = 102 and V =
    // 240. With 10 bits the scale of 4 is applied before rounding, so Y is 250 and not 4 * 63 =
    // 252.
    return {code(scale * (16 + 219 * luma)), code(scale * (128 + 224 * cb)), code(scale * (128 + 224 * cr))};
}

TestPlanes::TestPlanes(int format, const QImage &picture, bool fullRange, bool bt601)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    const int bits = (format == AVTextureFormat_P010 || format == AVTextureFormat_YUV420P10) ? 10 : 8;
    // The two flags add up, so full-range BT.601 is 110. The code goes in with the luminance
    // setters; the interleaved UV setters take none, so for NV12 and P010 it travels with the Y
    // plane alone.
    const int colorCode = (fullRange ? 10 : 0) + (bt601 ? 100 : 0);
    std::vector<int> ys(size_t(w * h)), us(size_t(w * h / 4)), vs(size_t(w * h / 4));
    std::vector<int> rowU(size_t(w * h / 2)), rowV(size_t(w * h / 2)); // 4:2:2 chroma, for UYVY
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i)
            ys[size_t(j * w + i)] = testEncodeYuv(rgb.pixel(i, j), fullRange, bits, bt601).y;
    }
    // Averages in RGB and encodes the mean, rounded to 8 bits, instead of averaging encoded
    // chroma. A red and a black pixel give a red of 127.5, encoded as 128. Callers use u and v and
    // drop the y of the mean, since luma is kept per pixel.
    const auto average = [&](int i0, int j0, int cols, int rows) {
        double r = 0, g = 0, b = 0;
        for (int j = j0; j < j0 + rows; ++j) {
            for (int i = i0; i < i0 + cols; ++i) {
                r += qRed(rgb.pixel(i, j));
                g += qGreen(rgb.pixel(i, j));
                b += qBlue(rgb.pixel(i, j));
            }
        }
        const double n = cols * rows;
        return testEncodeYuv(qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))),
                               fullRange, bits, bt601);
    };
    for (int j = 0; j < h / 2; ++j) {
        for (int i = 0; i < w / 2; ++i) {
            const TestYuv c = average(2 * i, 2 * j, 2, 2);
            us[size_t(j * (w / 2) + i)] = c.u;
            vs[size_t(j * (w / 2) + i)] = c.v;
        }
    }
    // 4:2:2 halves the chroma across but not down, so each pair of pixels in a row has its own
    // sample and the arrays hold h rows, against h / 2 for us and vs.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w / 2; ++i) {
            const TestYuv c = average(2 * i, j, 2, 1);
            rowU[size_t(j * (w / 2) + i)] = c.u;
            rowV[size_t(j * (w / 2) + i)] = c.v;
        }
    }

    switch (format) {
    case AVTextureFormat_YUV420P: {
        // The narrowed copy is a temporary that lives until the end of the statement, so the
        // pointer passed to the setter is good for that call only.
        const auto bytes = [](const std::vector<int> &in) { return std::vector<uint8_t>(in.begin(), in.end()); };
        y = AVTexture2D_CreateLuminance(w, h, format);
        u = AVTexture2D_CreateLuminance(w / 2, h / 2, format);
        v = AVTexture2D_CreateLuminance(w / 2, h / 2, format);
        AVTexture2D_SetLuminanceData(y, bytes(ys).data(), w, h, false, colorCode);
        AVTexture2D_SetLuminanceData(u, bytes(us).data(), w / 2, h / 2, false, colorCode);
        AVTexture2D_SetLuminanceData(v, bytes(vs).data(), w / 2, h / 2, false, colorCode);
        break;
    }
    case AVTextureFormat_NV12: {
        std::vector<uint8_t> uv;
        // Each chroma sample takes four bytes here, U and V followed by the fillers 0 and 255. A 4
        // x 4 picture has 4 samples and so 16 bytes. The UV calls are given the size of the
        // picture, not of the halved plane.
        for (size_t i = 0; i < us.size(); ++i)
            uv.insert(uv.end(), {uint8_t(us[i]), uint8_t(vs[i]), 0, 255});
        y = AVTexture2D_CreateLuminance(w, h, format);
        u = AVTexture2D_CreateUV(w, h);
        AVTexture2D_SetLuminanceData(y, std::vector<uint8_t>(ys.begin(), ys.end()).data(), w, h, false, colorCode);
        AVTexture2D_SetUVData(u, uv.data(), w, h, false);
        break;
    }
    case AVTextureFormat_UYVY422: {
        std::vector<uint8_t> packed;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w / 2; ++i) {
                // One U and one V serve two neighbouring pixels, in the byte order U, Y0, V, Y1,
                // so a row takes 2 * w bytes.
                const size_t c = size_t(j * (w / 2) + i);
                packed.insert(packed.end(), {uint8_t(rowU[c]), uint8_t(ys[size_t(j * w + 2 * i)]), uint8_t(rowV[c]),
                                             uint8_t(ys[size_t(j * w + 2 * i + 1)])});
            }
        }
        y = AVTexture2D_CreateYUV422(w, h);
        AVTexture2D_SetYUV422Data(y, packed.data(), w, h, false);
        break;
    }
    case AVTextureFormat_YUV420P10: {
        // Samples in the low 10 bits, little-endian.
        const auto words = [](const std::vector<int> &in) { return std::vector<uint16_t>(in.begin(), in.end()); };
        y = AVTexture2D_CreateLuminance_16bit(w, h, format);
        u = AVTexture2D_CreateLuminance_16bit(w / 2, h / 2, format);
        v = AVTexture2D_CreateLuminance_16bit(w / 2, h / 2, format);
        AVTexture2D_SetLuminanceData_16bit(y, words(ys).data(), w, h, false, colorCode);
        AVTexture2D_SetLuminanceData_16bit(u, words(us).data(), w / 2, h / 2, false, colorCode);
        AVTexture2D_SetLuminanceData_16bit(v, words(vs).data(), w / 2, h / 2, false, colorCode);
        break;
    }
    case AVTextureFormat_P010: {
        // Samples in the high 10 bits.
        std::vector<uint16_t> luma, uv;
        // The shift leaves the low 6 bits zero: 250 is stored as 16000, and the largest code,
        // 1023, as 65472, which still fits 16 bits.
        for (int s : ys)
            luma.push_back(uint16_t(s << 6));
        // Two words per sample, without the fillers that the 8-bit UV upload has.
        for (size_t i = 0; i < us.size(); ++i)
            uv.insert(uv.end(), {uint16_t(us[i] << 6), uint16_t(vs[i] << 6)});
        y = AVTexture2D_CreateLuminance_16bit(w, h, format);
        u = AVTexture2D_CreateUV_16bit(w, h);
        AVTexture2D_SetLuminanceData_16bit(y, luma.data(), w, h, false, colorCode);
        AVTexture2D_SetUVData_16bit(u, uv.data(), w, h, false);
        break;
    }
    // An unhandled format creates no texture and leaves the three pointers null.
    default:
        break;
    }
}

TestPlanes::~TestPlanes()
{
    // Formats with packed or interleaved chroma leave some of the pointers null.
    for (AVTexture2D *plane : {y, u, v}) {
        if (plane)
            AVTexture2D_Destroy(plane);
    }
}

AVLayerRenderParams testPlainParams()
{
    AVLayerRenderParams params;
    // Fields not set below must read as zero, which is what keeps the optional effects off.
    std::memset(&params, 0, sizeof(params));
    params.anchor[0] = params.anchor[1] = 0.5f;
    params.scale[0] = params.scale[1] = 1.0f;
    params.crop[2] = params.crop[3] = 1.0f;
    params.opacity = 1.0f;
    return params;
}

namespace {

template <typename Draw>
QImage drawInto(AVGlContext *context, int targetWidth, int targetHeight, QRgb background, Draw draw)
{
    AVDrawableTexture2D *target = AVDrawableTexture2D_Create(targetWidth, targetHeight);
    AVGlContext_SetRenderTarget(context, target);
    AVGlContext_ClearToColor(context, qRed(background) / 255.0f, qGreen(background) / 255.0f,
                             qBlue(background) / 255.0f, qAlpha(background) / 255.0f);
    draw();
    // Binds the target again because the draw may have bound another framebuffer, and the read
    // below must see this one.
    AVGlContext_SetRenderTarget(context, target);
    const QImage result = KlzTest::readFramebuffer(targetWidth, targetHeight);
    AVDrawableTexture2D_Destroy(target);
    return result;
}

} // namespace

QImage testDrawPicture(AVGlContext *context, const QImage &picture, const AVLayerRenderParams &params,
                       int targetWidth, int targetHeight, QRgb background, int64_t stamp)
{
    // This format has 4 bytes per pixel and so no padding at the row ends, which lets width and
    // height alone describe the data.
    const QImage bgra = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    AVTexture2D *texture = AVTexture2D_Create(bgra.width(), bgra.height());
    AVTexture2D_SetData(texture, bgra.constBits(), bgra.width(), bgra.height(), false);
    const QImage result = testDrawTexture(context, texture, params, targetWidth, targetHeight, background, stamp);
    AVTexture2D_Destroy(texture);
    return result;
}

QImage testDrawTexture(AVGlContext *context, AVTexture2D *texture, const AVLayerRenderParams &params,
                       int targetWidth, int targetHeight, QRgb background, int64_t stamp)
{
    // Capturing by reference is fine because drawInto runs the lambda before it returns.
    return drawInto(context, targetWidth, targetHeight, background, [&]() {
        AVGlContext_RenderTexture(context, 1, stamp, true, texture, 0, 0, &params, false);
    });
}

QImage testDrawPlanes(AVGlContext *context, const TestPlanes &planes, const AVLayerRenderParams &params,
                      int targetWidth, int targetHeight, QRgb background)
{
    return drawInto(context, targetWidth, targetHeight, background, [&]() {
        // The format stored in the texture picks the call: UYVY has everything in y, while the
        // other layouts pass all three planes, with v null when the chroma is interleaved.
        if (planes.y && planes.y->format == AVTextureFormat_UYVY422)
            AVGlContext_RenderUYVY422Texture(context, 1, 1, false, planes.y, 0, 0, &params, false);
        else
            AVGlContext_RenderYUV420Texture(context, 1, 1, false, planes.y, planes.u, planes.v, 0, 0, &params,
                                            false);
    });
}
