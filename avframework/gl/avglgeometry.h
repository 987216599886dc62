#pragma once

#include "avframework/core/avtransform.h"

struct AVLayerRenderParams;

// The arithmetic of placing one layer: how its picture fits the render target, how its source orientation remaps
// crop, feathering and corner offsets into the texture's frame, the corner-offset homography, the outline polygons
// and the matrices. Coordinates are pixels with the origin at the target's centre and y growing downwards on the
// finished picture. Pure functions: any thread, no GL, no locks.

// Source orientation as the renderer uses it: 0, 90, 180 or 270; any other value counts as 0.
int AVGlGeometry_NormalizeOrientation(int orientation);

// The picture's fitted size in the texture's own frame (W x H: the source fitted into the target) and as it shows
// once turned by its orientation (W2 x H2: the fit of the turned source; equal to W x H for 0 and 180).
struct AVGlLayerFit {
    float width;  // W
    float height; // H
    float shownWidth;  // W2
    float shownHeight; // H2
};
AVGlLayerFit AVGlGeometry_Fit(float sourceWidth, float sourceHeight, float targetWidth, float targetHeight,
                              int orientation);

// Crop, feathering, shadow offset and corner offsets of the finished picture taken into the texture's frame.
struct AVGlLayerFrame {
    float crop[4];          // left, top, right, bottom fractions of the texture
    float feathering[4];    // left, top, right, bottom
    float shadowOffset[2];
    float cornerOffsets[8]; // top-left, top-right, bottom-right, bottom-left of the texture, as fractions
};
AVGlLayerFrame AVGlGeometry_RemapToTexture(const AVLayerRenderParams &params, int orientation);

// Solves for the projective map that takes each of the four `from` corners (x, y pairs) to the matching `to` corner
// (Gaussian elimination with partial pivoting in double precision; a pivot below 1e-10 gives a zero coefficient),
// and writes it as a 4 x 4 matrix that leaves z alone.
AVTransform AVGlGeometry_Homography(const double from[8], const double to[8]);

// The placement matrix M of a layer: corner offsets (when any exceeds 1e-4), orientation, rotations about X and Y,
// the anchor, scale and rotation in the plane, and the translation, applied to a vertex in that order.
AVTransform AVGlGeometry_PlacementMatrix(const AVLayerRenderParams &params, const AVGlLayerFit &fit,
                                         const AVGlLayerFrame &frame, int orientation, float targetWidth,
                                         float targetHeight);

// The orthographic projection of a targetWidth x targetHeight viewport, with a perspective term that gives
// rotations about X and Y their depth. The term is stated for the reference width 1280 (the width the editor's
// sizes are designed for) and scaled by 1280 / targetWidth, so that the same composition looks the same at every
// output size.
AVTransform AVGlGeometry_Projection(float targetWidth, float targetHeight);

// Points of a rounded rectangle (x, y, width, height, corner radius), clockwise on the finished picture from the
// top-left corner: 4 points when `segmentsPerCorner` is 0, else that many points on each corner's quarter circle
// (a radius of 0 repeats the corner point, so that two outlines can be paired point by point). Writes x, y pairs
// into `points` (room for 4 x max(segmentsPerCorner, 1) pairs) and returns the number of points.
constexpr int AVGlGeometry_ArcPoints = 20;
constexpr int AVGlGeometry_MaxOutlinePoints = 4 * AVGlGeometry_ArcPoints;
int AVGlGeometry_RoundedRect(float x, float y, float width, float height, float radius, int segmentsPerCorner,
                             float *points);

// The triangle strip joining an outer and an inner outline of `count` points each: inner 0, outer 0, inner 1,
// outer 1, ..., and inner 0, outer 0 again to close it. Writes 2 x count + 2 points into `strip`; returns that count.
int AVGlGeometry_RingStrip(const float *outer, const float *inner, int count, float *strip);
