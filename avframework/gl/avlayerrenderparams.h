#pragma once

#include "avframework/core/avcolor.h"

#include <cstdint>

// Colour-effect positions of AVLayerRenderParams, in the order of the generated effect programs. The composition
// fills only the first seven; the others select nothing.
enum AVLayerEffect {
    AVLayerEffect_Saturation = 0, // p0: factor, 1 = unchanged
    AVLayerEffect_Brightness = 1, // p0: offset, 0 = unchanged
    AVLayerEffect_Contrast = 2,   // p0: factor, 1 = unchanged
    AVLayerEffect_WhiteBalance = 3, // p0: temperature in kelvin, 5000 = unchanged
    AVLayerEffect_Exposure = 4,   // p0: stops, 0 = unchanged
    AVLayerEffect_Hue = 5,        // p0: radians
    AVLayerEffect_RGB = 6,        // p0, p1, p2: red, green and blue factors
};

constexpr int AVLayerRenderParams_EffectCount = 18;
constexpr int AVLayerRenderParams_EffectParamCount = 8;

// How the layer renderer draws one visual layer in one frame. The composition zero-fills one per drawn layer and
// sets it from the layer's current values (AVComposition::fillLayerRenderParams); the renderer only reads it.
// Plain data, owned by whoever fills it, used on the drawing thread only.
struct AVLayerRenderParams {
    int32_t orientation;  // source orientation in degrees: 0, 90, 180 or 270 (anything else counts as 0)
    float anchor[2];      // fractions of the picture; (0.5, 0.5) = centre
    float translation[2]; // fractions of the render target's width and height
    float scale[2];       // 1 = the picture fitted into the target
    float rotation;       // in the picture plane, radians, clockwise on the finished picture
    float cornerRadius;   // output pixels; 0 = square corners
    float borderWidth;    // fraction of the target width (frame border) or of the texture width (shape border)
    AVColor borderColor;
    uint8_t shapeBorder;  // 1 = the border follows the picture's alpha outline, 0 = a frame around the rectangle
    float strokeTolerance; // shape border, 0..1
    float strokeStrength;  // shape border, 0..1
    float shadowOpacity;   // 0 = no shadow
    AVColor shadowColor;
    float shadowOffset[2]; // pixels of the placed picture, x right, y down; turns and scales with the layer
    float shadowBlurRadius; // whole output pixels; 0 = hard shadow
    float opacity;          // 0..1
    float crop[4];          // left, top, right, bottom of the visible part, fractions; (0, 0, 1, 1) = uncropped
    float rotationX;        // radians
    float rotationY;        // radians
    float chromaThreshold;  // 0..1; 0 = chroma key off
    float chromaSmoothing;  // 0..1
    AVColor keyColor;       // the colour the chroma key removes
    uint8_t effectEnables[AVLayerRenderParams_EffectCount];                                    // by AVLayerEffect
    float effectParams[AVLayerRenderParams_EffectCount][AVLayerRenderParams_EffectParamCount]; // by AVLayerEffect
    float cornerOffsets[8]; // x, y of the top-left, top-right, bottom-right, bottom-left corners, fractions of the
                            // fitted picture's width and height
    float feathering[4];    // softness of the left, top, right and bottom edges
    uint8_t cullBackFaces;     // never set by the composition
    uint8_t perspectiveCamera; // never set by the composition
};
