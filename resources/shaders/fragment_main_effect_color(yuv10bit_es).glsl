#version 100
// Colour effects on three-plane 10-bit Y'CbCr. The engine switches adjustments on by turning the 0 after each marker into 1;
// the markers stand in the order the engine searches them.
#define SATURATION_COLOR 0
#define BRIGHTNESS_COLOR 0
#define CONTRAST_COLOR 0
#define WHITEBALANCE_COLOR 0
#define EXPOSURE_COLOR 0
#define HUE_COLOR 0
#define RGB_COLOR 0
#define GREEN_SCREEN_EFFECT 0
#include "precision.glsl"
varying highp vec2 vTexCoord;
uniform float opacity;
#include "layer_mask.glsl"
#include "picture_yuv10.glsl"
#include "effect_color.glsl"
