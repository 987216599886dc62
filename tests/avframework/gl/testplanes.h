#pragma once

#include <QImage>

#include <cstdint>

struct AVGlContext;
struct AVLayerRenderParams;
struct AVTexture2D;

// Video planes for tests, filled from an RGB picture in the layout each frame format stores (BT.709 or BT.601
// Y'CbCr, chroma of every 2 x 2 block averaged; 10-bit formats in video range only, as the engine reads them).
// Needs a current GL context from construction to destruction.
class TestPlanes
{
public:
    // `format`: 1 (I420), 2 (UYVY), 3 (NV12), 7 (P010) or 8 (10-bit planar). Sides must be even. The colour code
    // (texture extra) has 10 for full range and 100 for BT.601; packed UYVY carries no code (video range, BT.709).
    TestPlanes(int format, const QImage &picture, bool fullRange, bool bt601 = false);
    ~TestPlanes();
    TestPlanes(const TestPlanes &) = delete;
    TestPlanes &operator=(const TestPlanes &) = delete;

    AVTexture2D *y = nullptr; // the only plane of UYVY
    AVTexture2D *u = nullptr; // U, or interleaved UV
    AVTexture2D *v = nullptr;
};

// One colour encoded as the formats store it: `bits` 8 or 10.
struct TestYuv {
    int y;
    int u;
    int v;
};
TestYuv testEncodeYuv(QRgb color, bool fullRange, int bits, bool bt601);

// Layer parameters of a picture drawn as it is: fitted, centred, uncropped, opaque, nothing else.
AVLayerRenderParams testPlainParams();

// Draws one layer through the context into a fresh targetWidth x targetHeight render target cleared to `background`
// (premultiplied) and reads it back: an RGBA picture (layer id 1, stamp `stamp`, with alpha), or the planes.
QImage testDrawPicture(AVGlContext *context, const QImage &picture, const AVLayerRenderParams &params,
                       int targetWidth, int targetHeight, QRgb background, int64_t stamp = 1);
// The same for a texture the caller keeps (so that work cached by texture name can be observed).
QImage testDrawTexture(AVGlContext *context, AVTexture2D *texture, const AVLayerRenderParams &params,
                       int targetWidth, int targetHeight, QRgb background, int64_t stamp = 1);
QImage testDrawPlanes(AVGlContext *context, const TestPlanes &planes, const AVLayerRenderParams &params,
                      int targetWidth, int targetHeight, QRgb background);
