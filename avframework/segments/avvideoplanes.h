#pragma once

#include "avframework/composition/avlayerplanes.h"

#include <cstdint>
#include <memory>
#include <vector>

struct AVParallelJob;
struct AVTexture2D;

// The plane textures of a video layer in the layout of each frame format code (avstreamframe.h, the table of
// AVVideoSegment::updateAVTextureWithData), filled frame after frame in place: a texture of the same format and size
// takes the next frame's texels without being made anew.
//
// Planar 8-bit 4:2:0 frames (code 1) are stored as two planes, their Cb and Cr rows interleaved as in code 3, and
// are drawn through the two-plane program: the same samples, one texture read less for every pixel.
//
// Three sets of textures take the frames in turn. The GL may still be reading the planes of the frames before (an
// export keeps frames in flight, avexporter_readback.h) when the next one is uploaded; it goes into the set the GL
// used longest ago, so the upload does not wait for the GL (llvmpipe waits for all it has been given once a texture
// it still reads is filled anew).
//
// Both video segments keep one: the software segment fills it from its stream's frames, the hardware segment from
// the platform reader's decoded pictures. The drawing thread with its GL context current; no locks (the segment's
// frame lock guards it).
class AVVideoPlanes : public AVLayerPlanes
{
public:
    AVVideoPlanes() = default;
    // Destroys the textures (they need the GL context current, else they are left to it with a log line).
    ~AVVideoPlanes() override;
    AVVideoPlanes(const AVVideoPlanes &) = delete;
    AVVideoPlanes &operator=(const AVVideoPlanes &) = delete;

    // True for the codes this takes: 1, 2, 3, 7 and 8.
    static bool isPlaneFormat(int format);

    // One frame of `format` (isPlaneFormat): `stride` and `height` as a StreamFrame gives them (the first plane's
    // row in pixels for codes 1 to 3, in bytes for codes 7 and 8; its rows), the first byte of each plane in
    // planes[0..2] and the bytes from one row of a plane to the next in rowBytes[0..2] (planes the format does not
    // have are not read). colorFlag goes to the textures' extra. The planes of the next set are the ones shown
    // from now on.
    void upload(int format, const uint8_t *const *planes, const int *rowBytes, int stride, int height, int colorFlag);
    // The same for a frame whose planes follow each other with the rows the stride gives (a stream's StreamFrame).
    void uploadPacked(int format, const uint8_t *data, int stride, int height, int colorFlag);

    // Whether uploads of 8-bit 4:2:0 frames (codes 1 and 3) also compute the colours the frame is drawn in when it
    // lies upright texel for pixel on its target (AVGlYuvPixels_Convert), for the composition to write them into its
    // target in place of drawing the layer (AVComposition::drawFrame). They are computed on the pool of
    // AVParallel_Start from a copy of the luma, while the caller goes on; the plane textures of such a frame are
    // filled only when a draw needs them (uploadDeferred). Off at first.
    void setPixelsWanted(bool wanted) override { m_pixelsWanted = wanted; }
    // Fills the plane textures of the frame uploaded last if its upload left them for later; whoever draws the
    // planes calls it first.
    void uploadDeferred() override;
    // Those colours for the frame uploaded last, RGBA rows of *rowPixels pixels (the luma plane's texture width), as
    // many rows as the frame has, once they are complete (it waits for them); null when that upload did not compute
    // them.
    const uint32_t *pixels(int *rowPixels) override;

    // Plane 0 to 2 of the frame uploaded last; null when it has no such plane or nothing was uploaded.
    const AVTexture2D *plane(int index) const;
    bool isEmpty() const { return plane(0) == nullptr; }
    // Destroys every texture of both sets.
    void destroy();

private:
    // Fills m_chroma with rows x width texels from the Cb and Cr samples `step` bytes apart in their rows.
    void fillChroma(const uint8_t *cb, int cbRowBytes, int cbStep, const uint8_t *cr, int crRowBytes, int crStep,
                    int width, int rows);

    // The two planes of an 8-bit 4:2:0 frame whose chroma texels are in m_chroma, uploaded now, or left for later
    // when its colours are computed.
    void uploadTwoPlanes(AVTexture2D **set, const uint8_t *luma, int lumaRowBytes, int width, int height,
                         int colorFlag);
    // Begins computing m_pixels from the luma samples and m_chroma of a width x height frame when they are
    // wanted; whether it did.
    bool startPixels(const uint8_t *luma, int lumaRowBytes, int width, int height, int colorFlag);
    // Waits for the computation under way, if any.
    void finishPixels();

    static constexpr int kSets = 3;
    AVTexture2D *m_sets[kSets][3] = {};
    int m_current = 0;
    std::vector<uint32_t> m_chroma; // the chroma texels of 8-bit 4:2:0 frames (AVTexture2D_CreateUV)
    bool m_pixelsWanted = false;
    std::vector<uint32_t> m_pixels; // the colours of the frame uploaded last, when wanted
    int m_pixelsRow = 0;            // their row's pixels; 0 when the frame uploaded last has none
    std::vector<uint8_t> m_luma;    // the luma the computation reads: the frame's own goes back to its decoder
    std::shared_ptr<AVParallelJob> m_computing;
    bool m_deferred = false; // the frame uploaded last has its planes still to fill, from m_luma and m_chroma
};
