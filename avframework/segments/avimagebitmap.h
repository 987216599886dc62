#pragma once

struct AVBitmap;

// Picture bitmaps for the engine's picture segments: files decoded by the platform's picture loader, and frames of
// animated pictures supplied by the engine's owner. Every bitmap is format 1 (4 bytes a pixel, blue, green, red,
// alpha in memory, premultiplied), owned by the caller (AVBitmap_Destroy).
//
// Threads: any; no GL, no locks. The image loader's thread decodes files, the drawing thread asks for the frames of
// animated pictures.

// Status codes written by the functions below.
enum AVImageBitmapStatus {
    AVImageBitmap_Loaded = 0,
    AVImageBitmap_Empty = 1,      // the picture has no pixels, or could not be read although recognised
    AVImageBitmap_Unreadable = 2, // no picture could be decoded from the file (or no engine to ask)
};

// Longer side a picture is fitted into when no engine is current (the image loader may outlive its engine's
// composition for a moment during teardown).
constexpr int AVImageBitmap_DefaultBound = 1920;

// Decodes the picture file `path` (UTF-8), upright and fitted into a square of the larger side of the current
// engine's composition (scaled down only). A path beginning with ":/" is a Qt resource and goes to
// AVImageBitmap_CreateWithQt. Writes the source rotation (0: the pixels come back upright) and the status; returns
// null unless the status is 0.
AVBitmap *AVImageBitmap_Create(const char *path, int *rotation, int *status, bool scaleAfterReading);

// The same through Qt's image reader for any path: decodes at the fitted size, or with `scaleAfterReading` decodes
// whole and scales smoothly afterwards; converts wide-gamut colour spaces to sRGB.
AVBitmap *AVImageBitmap_CreateWithQt(const char *path, int *rotation, int *status, bool scaleAfterReading);

// The picture of segment `segmentId` at `milliseconds` from its start, from the current engine's owner, fitted to
// the composition's size. Null with status 2 when there is no engine or no picture, status 1 when it is empty.
AVBitmap *AVSegmentImageBitmap_Create(int segmentId, unsigned milliseconds, int *status);
