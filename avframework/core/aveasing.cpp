/*
 * Maps easing codes to curves that turn a progress p from 0 to 1 into an eased value.
 * AVEasing_EngineCode translates a controller code into an engine code, and AVEasing_Function
 * looks an engine code up in a table of function pointers. The curves share no state. They start
 * at 0 and end at 1, up to rounding, but the elastic and back curves leave that range in between.
 */
#include "avframework/core/aveasing.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// 13π/2, the elastic curves' angular frequency, as the curves have always used it.
constexpr double kElastic = 20.420352248333657;

double linear(double p) { return p; }
double quadraticIn(double p) { return p * p; }
double quadraticOut(double p) { return -(p - 2) * p; }
double quadraticInOut(double p) { return p < 0.5 ? 2 * p * p : -2 * p * p + 4 * p - 1; }
double cubicIn(double p) { return p * p * p; }
double cubicOut(double p)
{
    const double q = p - 1;
    return q * q * q + 1;
}
// One polynomial over the whole range, not a piecewise cubic.
double smoothInOut(double p) { return p * p * (3 - 2 * p); }
double quarticIn(double p) { return p * p * p * p; }
double quarticOut(double p)
{
    const double q = p - 1;
    // 1 - p is -q, so this equals 1 - q⁴: p = 0.5 gives 0.9375.
    return q * q * q * (1 - p) + 1;
}
double quarticInOut(double p)
{
    if (p < 0.5)
        return 8 * p * p * p * p;
    const double q = p - 1;
    return -8 * q * q * q * q + 1;
}
double quinticIn(double p) { return p * p * p * p * p; }
double quinticOut(double p)
{
    const double q = p - 1;
    return q * q * q * q * q + 1;
}
double quinticInOut(double p)
{
    if (p < 0.5)
        return 16 * p * p * p * p * p;
    // q runs from -1 to 0 over the second half: p = 0.75 gives q = -0.5 and a result of 0.984375.
    const double q = 2 * p - 2;
    return 0.5 * q * q * q * q * q + 1;
}
double sineIn(double p) { return std::sin((p - 1) * kPi / 2) + 1; }
double sineOut(double p) { return std::sin(p * kPi / 2); }
double sineInOut(double p) { return 0.5 * (1 - std::cos(p * kPi)); }
double circularIn(double p) { return 1 - std::sqrt(1 - p * p); }
double circularOut(double p) { return std::sqrt((2 - p) * p); }
double circularInOut(double p)
{
    if (p < 0.5)
        return 0.5 * (1 - std::sqrt(1 - 4 * p * p));
    // The value under the root equals 1 - (2p - 2)²: p = 0.75 gives 0.75, a root of about 0.866
    // and a result near 0.933.
    return 0.5 * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}
// 2 to the power -10 is about 0.001, so without the special case the curve would start there and
// not at 0.
double exponentialIn(double p) { return p == 0.0 ? p : std::exp2(10 * (p - 1)); }
double exponentialOut(double p) { return p == 1.0 ? 1.0 : 1 - std::exp2(-10 * p); }
double exponentialInOut(double p)
{
    if (p == 0.0 || p == 1.0)
        return p;
    if (p < 0.5)
        return 0.5 * std::exp2(20 * p - 10);
    return 1 - 0.5 * std::exp2(10 - 20 * p);
}
// At p = 1 the sine of 13π/2 and the power are both 1, so the curve ends at 1; an arbitrary
// frequency would miss that end point.
double elasticIn(double p) { return std::sin(kElastic * p) * std::exp2(10 * (p - 1)); }
double elasticOut(double p) { return std::sin(-kElastic * (p + 1)) * std::exp2(-10 * p) + 1; }
double elasticInOut(double p)
{
    if (p < 0.5)
        return 0.5 * std::sin(kElastic * 2 * p) * std::exp2(10 * (2 * p - 1));
    // At p = 0.5 the sine is -1 and the power 1, so this half starts at 0.5, where the first one
    // ends.
    return 0.5 * (std::sin(-kElastic * 2 * p) * std::exp2(-10 * (2 * p - 1)) + 2);
}
// The sine term carries an amplitude of one half: back in dips to about -0.131, not further.
double backCurve(double q) { return q * q * q - 0.5 * q * std::sin(q * kPi); }
double backIn(double p) { return backCurve(p); }
// Back in turned around, so its dip becomes an overshoot to about 1.131.
double backOut(double p) { return 1 - backCurve(1 - p); }
double backInOut(double p)
{
    if (p < 0.5)
        return 0.5 * backCurve(2 * p);
    return 0.5 * (1 - backCurve(1 - (2 * p - 1))) + 0.5;
}
double bounceOut(double p)
{
    // Four parabolas that meet at about 1: 121/16 × p² gets there at p = 4/11, and the next arc
    // dips to 0.7 at 6/11 and returns at 8/11. Moving a boundary without refitting the
    // coefficients would make the curve jump.
    if (p < 0.36363636363636365)
        return p * 121 * p * 0.0625;
    if (p < 0.7272727272727273)
        return 9.075 * p * p - 9.9 * p + 3.4;
    if (p < 0.9)
        return 12.066481994459833 * p * p - 19.63545706371191 * p + 8.898060941828255;
    return 10.8 * p * p - 20.52 * p + 10.72;
}
double bounceIn(double p) { return 1 - bounceOut(1 - p); }
double bounceInOut(double p)
{
    // p = 0.25 takes bounceOut(0.5) = 0.71875 and gives 0.140625.
    if (p < 0.5)
        return 0.5 * (1 - bounceOut(1 - 2 * p));
    return 0.5 * bounceOut(2 * p - 1) + 0.5;
}

// Indexed by engine code - 1.
const AVEasingFunction kCurves[30] = {
    quadraticIn,   quadraticOut,   quadraticInOut,   cubicIn,     cubicOut,     smoothInOut,
    quarticIn,     quarticOut,     quarticInOut,     quinticIn,   quinticOut,   quinticInOut,
    sineIn,        sineOut,        sineInOut,        circularIn,  circularOut,  circularInOut,
    exponentialIn, exponentialOut, exponentialInOut, elasticIn,   elasticOut,   elasticInOut,
    backIn,        backOut,        backInOut,        bounceIn,    bounceOut,    bounceInOut,
};

// Indexed by controller code - 1.
const int kControllerCodes[16] = {
    AVEasing_Linear,       AVEasing_CubicIn,       AVEasing_CubicOut,    AVEasing_SmoothInOut,
    AVEasing_CircularIn,   AVEasing_CircularOut,   AVEasing_CircularInOut, AVEasing_BackIn,
    AVEasing_BackOut,      AVEasing_BackInOut,     AVEasing_ElasticIn,   AVEasing_ElasticOut,
    AVEasing_ElasticInOut, AVEasing_BounceIn,      AVEasing_BounceOut,   AVEasing_BounceInOut,
};

} // namespace

// Returns a callable function for every code; 0, 31 and negative codes give linear. The table
// order must match the engine codes: code 6 picks smoothInOut.
AVEasingFunction AVEasing_Function(int engineCode)
{
    if (engineCode < 1 || engineCode > 30)
        return linear;
    return kCurves[engineCode - 1];
}

// Controller codes have their own numbering: 2 becomes AVEasing_CubicIn, while 0 or 17 falls back
// to the default code.
int AVEasing_EngineCode(int controllerCode)
{
    if (controllerCode < 1 || controllerCode > 16)
        return AVEasing_Default;
    return kControllerCodes[controllerCode - 1];
}
