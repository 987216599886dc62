#pragma once

#include "avframework/composition/avlayersegment.h"

#include <string>

struct AVMutex;

// An animated picture (a GIF): on every drawn frame it asks the engine's owner for the frame of the moment
// (AVSegmentImageBitmap_Create, which reaches the project's picture segment and its GifImageSource), uploads it and
// keeps only the texture.
//
// Threads: resume, suspend and updateAtTime run on the drawing thread with its GL context current; setBitmap may run
// on any thread. The segment's picture mutex guards the bitmap. An empty path makes the segment inert.
class AVAnimatableImageSegment : public AVLayerSegment
{
public:
    AVAnimatableImageSegment(int compositionWidth, int compositionHeight, double rangeStart, double rangeDuration,
                             const char *path);
    ~AVAnimatableImageSegment() override;

    const std::string &path() const { return m_path; }

    // Frames are made on demand: always ready.
    bool isReady() const override { return true; }
    // Back in the prefetch window. A frame that could not be made leaves the load status at its failure code, so
    // that the composition skips the layer; resuming clears it so that the next frame asks again.
    void resume() override;
    // Frees the texture and any frame still held.
    void suspend(int mode) override;
    // Asks for the frame at (time - start) in whole milliseconds, sized for the composition; its status becomes the
    // load status (0, or -103 / -104 as for still pictures), and a failed frame leaves no texture, so the layer is
    // not drawn. Then applies the keyframes.
    void updateAtTime(double time, int passFlag, int playing) override;
    void setBitmap(AVBitmap *bitmap) override;

private:
    const std::string m_path;
    AVMutex *m_pictureMutex;
};
