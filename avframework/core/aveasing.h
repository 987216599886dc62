#pragma once

// Easing curves of keyframed values. Pure functions: any thread, no locks, no allocation. A curve maps the progress
// p of a span to the eased progress; it does not clamp, outside 0..1 it evaluates the same formula.

// Engine easing codes. The editing controller's codes are different; AVEasing_EngineCode translates them.
enum AVEasingCode {
    AVEasing_Linear = 0,
    AVEasing_QuadraticIn = 1,
    AVEasing_QuadraticOut = 2,
    AVEasing_QuadraticInOut = 3,
    AVEasing_CubicIn = 4,
    AVEasing_CubicOut = 5,
    AVEasing_SmoothInOut = 6, // the default of every new keyframe span
    AVEasing_QuarticIn = 7,
    AVEasing_QuarticOut = 8,
    AVEasing_QuarticInOut = 9,
    AVEasing_QuinticIn = 10,
    AVEasing_QuinticOut = 11,
    AVEasing_QuinticInOut = 12,
    AVEasing_SineIn = 13,
    AVEasing_SineOut = 14,
    AVEasing_SineInOut = 15,
    AVEasing_CircularIn = 16,
    AVEasing_CircularOut = 17,
    AVEasing_CircularInOut = 18,
    AVEasing_ExponentialIn = 19,
    AVEasing_ExponentialOut = 20,
    AVEasing_ExponentialInOut = 21,
    AVEasing_ElasticIn = 22,
    AVEasing_ElasticOut = 23,
    AVEasing_ElasticInOut = 24,
    AVEasing_BackIn = 25,
    AVEasing_BackOut = 26,
    AVEasing_BackInOut = 27,
    AVEasing_BounceIn = 28,
    AVEasing_BounceOut = 29,
    AVEasing_BounceInOut = 30,
};

constexpr int AVEasing_Default = AVEasing_SmoothInOut;

using AVEasingFunction = double (*)(double p);

// The curve of an engine code; codes outside 1..30 (0 included) select the linear curve. Chosen once when a code
// is set, never per frame.
AVEasingFunction AVEasing_Function(int engineCode);

// The engine code for one of the controller's easing values (SEGMENT_TRANS_EASING_FUNCTION_LINEAR = 1 to
// SEGMENT_TRANS_EASING_FUNCTION_INOUT_BOUNCE = 16); anything else, the unknown value 0 included, gives the default.
int AVEasing_EngineCode(int controllerCode);
