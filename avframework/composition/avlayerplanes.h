#pragma once

#include <cstdint>

// What the composition asks of the plane textures a video layer fills frame after frame (AVVideoPlanes): the
// colours of a frame that lies texel for pixel over the whole target, computed with its upload, which the
// composition writes into its target in place of drawing the layer (AVComposition::drawFrame).
//
// Threads: the drawing thread, with its GL context current.
class AVLayerPlanes
{
public:
    virtual ~AVLayerPlanes() = default;

    // Whether the next uploads are to compute those colours.
    virtual void setPixelsWanted(bool wanted) = 0;
    // The colours of the frame uploaded last, RGBA rows of *rowPixels pixels, once complete; null when its upload
    // did not compute them.
    virtual const uint32_t *pixels(int *rowPixels) = 0;
    // Fills the plane textures of the frame uploaded last if its upload left them for later; whoever draws the
    // planes calls it first.
    virtual void uploadDeferred() = 0;
};
