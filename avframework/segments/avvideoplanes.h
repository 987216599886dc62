#pragma once

#include <cstdint>
#include <vector>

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
class AVVideoPlanes
{
public:
    AVVideoPlanes() = default;
    // Destroys the textures (they need the GL context current, else they are left to it with a log line).
    ~AVVideoPlanes();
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

    // Plane 0 to 2 of the frame uploaded last; null when it has no such plane or nothing was uploaded.
    const AVTexture2D *plane(int index) const;
    bool isEmpty() const { return plane(0) == nullptr; }
    // Destroys every texture of both sets.
    void destroy();

private:
    // Fills m_chroma with rows x width texels from the Cb and Cr samples `step` bytes apart in their rows.
    void fillChroma(const uint8_t *cb, int cbRowBytes, int cbStep, const uint8_t *cr, int crRowBytes, int crStep,
                    int width, int rows);

    static constexpr int kSets = 3;
    AVTexture2D *m_sets[kSets][3] = {};
    int m_current = 0;
    std::vector<uint32_t> m_chroma; // the chroma texels of 8-bit 4:2:0 frames (AVTexture2D_CreateUV)
};
