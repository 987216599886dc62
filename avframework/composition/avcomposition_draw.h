#pragma once

#include "avframework/gl/avglframe.h"
#include "avframework/gl/avgllayerrenderer.h"
#include "avframework/gl/avlayerrenderparams.h"

#include <atomic>
#include <cstdint>
#include <vector>

class AVComposition;
class AVLayerSegment;
class AVSegment;
struct AVDrawableTexture2D;
struct AVGlContext;
struct AVMutex;

// Completion of AVComposition::grabSegmentImage: the segment (null when the grab found none to serve), the pixels
// (RGBA, rows top to bottom, newly malloc'ed and owned by the receiver, who frees them with free(); null without a
// picture), the bytes a row, the number of rows, and the requester's user pointer. Runs on the drawing thread when
// a frame serves the grab, on the requesting thread when it is completed at once (no such video segment), and on
// the thread that removes the segment when a pending grab loses its segment.
using AVCompositionGrabCallback = void (*)(AVComposition *composition, AVSegment *segment, uint8_t *pixels,
                                           int bytesPerRow, int height, void *user);

// Runs inside an exporting frame before it is drawn (AVComposition::setExportBeforeDrawing).
using AVCompositionDrawHook = void (*)(void *user);

// The drawing state of one composition: its GL context, output targets and their locks, and the pending grab. Owned
// by the composition; its targets are GL objects, created and destroyed on the drawing thread with the GL context
// current (AVComposition::drawFrame, AVComposition::releaseGlResources).
struct AVCompositionDraw {
    AVCompositionDraw();
    // Frees the locks; targets still held here (a composition destroyed without releaseGlResources) are destroyed
    // when a GL context is current, else left with a log line.
    ~AVCompositionDraw();
    AVCompositionDraw(const AVCompositionDraw &) = delete;
    AVCompositionDraw &operator=(const AVCompositionDraw &) = delete;

    AVMutex *drawLock;   // held by drawFrame and releaseGlResources for their whole run, and by setGlContext
    AVMutex *outputLock; // guards which of the two output targets is the front one; taken alone
    AVMutex *grabLock;   // guards the grab request; taken alone, never while calling the callback
    std::atomic<AVGlContext *> glContext{nullptr};
    std::atomic<bool> doubleBuffered{false};
    std::atomic<bool> tripleBuffered{false};
    const bool multisampled = true;
    AVCompositionDrawHook exportBeforeDrawing = nullptr; // drawLock
    void *exportBeforeDrawingUser = nullptr;             // drawLock

    AVDrawableTexture2D *output = nullptr;      // the finished frame (the back target when double-buffered)
    // Drawn into, then resolved into `output`, for frames whose layers cross pixels (avglframe.h); made for the
    // first such frame.
    AVDrawableTexture2D *multisample = nullptr;
    AVDrawableTexture2D *secondOutput = nullptr; // the front target when double-buffered (the preview's, or an export)
    // The front target before the last frame, when the preview is triple-buffered: the window may still show it
    // while the front one waits to be taken.
    AVDrawableTexture2D *thirdOutput = nullptr;
    bool exportTargets = false;                  // the output targets are export (sharable) targets
    // An exporting frame leaves its multisampled regions to be resolved when it is taken (avglframe.h): each output
    // target has its regions left, swapped with it. One multisample target serves both: the front frame is taken
    // (its regions resolved) before the next frame draws, and the GL runs the two in that order. Drawing thread
    // only.
    AVGlFrameDeferred deferred{};       // of `output`'s frame
    AVGlFrameDeferred secondDeferred{}; // of `secondOutput`'s frame

    // The layers of the frame being drawn, in drawing order, with their parameters and footprints. Filled anew by
    // every frame; the vectors keep their room, so a frame allocates nothing once they have grown.
    struct Layer {
        AVLayerSegment *segment;
        AVLayerRenderParams params;
    };
    std::vector<Layer> layers;
    std::vector<AVGlLayerFootprint> footprints;

    struct Grab {
        bool pending = false;
        int segmentId = 0;
        AVCompositionGrabCallback callback = nullptr;
        void *user = nullptr;
    } grab;
};
