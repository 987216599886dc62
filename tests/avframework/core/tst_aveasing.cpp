/*
 * Compares the easing curves with a table of precomputed values and checks the rules that hold
 * across them. A curve is obtained by code from AVEasing_Function and then called with a progress
 * value, normally from 0 to 1. A second function translates controller codes into these engine
 * codes, and its fallback differs from that of the curve lookup. The remaining tests cover the
 * joins of the in-out curves, their symmetry, the values at the ends and the size of the
 * overshoot.
 */
#include "avframework/core/aveasing.h"
#include "tests/testkit/testmain.h"

#include <QTest>

#include <cmath>

class TestAVEasing : public QObject
{
    Q_OBJECT

private slots:
    void everyCurveAtSeveralPoints_data();
    void everyCurveAtSeveralPoints();
    void codesOutsideTheTableAreLinear_data();
    void codesOutsideTheTableAreLinear();
    void controllerCodesMapToEngineCodes_data();
    void controllerCodesMapToEngineCodes();
    void inOutCurvesJoinAtTheMiddle_data();
    void inOutCurvesJoinAtTheMiddle();
    void exactValuesAtTheEnds();
};

// Qt Test calls this first and then runs the test once for each row. Codes are plain numbers here,
// so a curve that moved to another code would fail its rows. Every curve is sampled at the same
// seven points, both ends and the middle included.
void TestAVEasing::everyCurveAtSeveralPoints_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("expected");
    // Expected values evaluated separately from the curve definitions (double precision).
    QTest::addRow("linear at 0") << 0 << 0.0 << 0.0;
    QTest::addRow("linear at 0.1") << 0 << 0.1 << 0.1;
    QTest::addRow("linear at 0.25") << 0 << 0.25 << 0.25;
    QTest::addRow("linear at 0.5") << 0 << 0.5 << 0.5;
    QTest::addRow("linear at 0.75") << 0 << 0.75 << 0.75;
    QTest::addRow("linear at 0.9") << 0 << 0.9 << 0.9;
    QTest::addRow("linear at 1") << 0 << 1.0 << 1.0;
    QTest::addRow("quadratic in at 0") << 1 << 0.0 << 0.0;
    // The curve is p squared. The expected numbers keep the rounding of double arithmetic, which
    // is why 0.01 has a tail.
    QTest::addRow("quadratic in at 0.1") << 1 << 0.1 << 0.010000000000000002;
    QTest::addRow("quadratic in at 0.25") << 1 << 0.25 << 0.0625;
    QTest::addRow("quadratic in at 0.5") << 1 << 0.5 << 0.25;
    QTest::addRow("quadratic in at 0.75") << 1 << 0.75 << 0.5625;
    QTest::addRow("quadratic in at 0.9") << 1 << 0.9 << 0.81;
    QTest::addRow("quadratic in at 1") << 1 << 1.0 << 1.0;
    QTest::addRow("quadratic out at 0") << 2 << 0.0 << 0.0;
    // An out curve is the in curve turned around, 1 - in(1 - p): here 1 - 0.9 squared, or 0.19.
    QTest::addRow("quadratic out at 0.1") << 2 << 0.1 << 0.19;
    QTest::addRow("quadratic out at 0.25") << 2 << 0.25 << 0.4375;
    QTest::addRow("quadratic out at 0.5") << 2 << 0.5 << 0.75;
    QTest::addRow("quadratic out at 0.75") << 2 << 0.75 << 0.9375;
    QTest::addRow("quadratic out at 0.9") << 2 << 0.9 << 0.9900000000000001;
    QTest::addRow("quadratic out at 1") << 2 << 1.0 << 1.0;
    QTest::addRow("quadratic in-out at 0") << 3 << 0.0 << 0.0;
    // An in-out curve runs the in curve at double speed and half height up to the middle, so 0.1
    // gives 0.2 squared / 2 = 0.02. The second half mirrors it: 0.9 gives 0.98.
    QTest::addRow("quadratic in-out at 0.1") << 3 << 0.1 << 0.020000000000000004;
    QTest::addRow("quadratic in-out at 0.25") << 3 << 0.25 << 0.125;
    QTest::addRow("quadratic in-out at 0.5") << 3 << 0.5 << 0.5;
    QTest::addRow("quadratic in-out at 0.75") << 3 << 0.75 << 0.875;
    QTest::addRow("quadratic in-out at 0.9") << 3 << 0.9 << 0.98;
    QTest::addRow("quadratic in-out at 1") << 3 << 1.0 << 1.0;
    QTest::addRow("cubic in at 0") << 4 << 0.0 << 0.0;
    QTest::addRow("cubic in at 0.1") << 4 << 0.1 << 0.0010000000000000002;
    QTest::addRow("cubic in at 0.25") << 4 << 0.25 << 0.015625;
    QTest::addRow("cubic in at 0.5") << 4 << 0.5 << 0.125;
    QTest::addRow("cubic in at 0.75") << 4 << 0.75 << 0.421875;
    QTest::addRow("cubic in at 0.9") << 4 << 0.9 << 0.7290000000000001;
    QTest::addRow("cubic in at 1") << 4 << 1.0 << 1.0;
    QTest::addRow("cubic out at 0") << 5 << 0.0 << 0.0;
    // 1 - 0.9 cubed is 1 - 0.729, or 0.271.
    QTest::addRow("cubic out at 0.1") << 5 << 0.1 << 0.2709999999999999;
    QTest::addRow("cubic out at 0.25") << 5 << 0.25 << 0.578125;
    QTest::addRow("cubic out at 0.5") << 5 << 0.5 << 0.875;
    QTest::addRow("cubic out at 0.75") << 5 << 0.75 << 0.984375;
    QTest::addRow("cubic out at 0.9") << 5 << 0.9 << 0.999;
    QTest::addRow("cubic out at 1") << 5 << 1.0 << 1.0;
    QTest::addRow("smooth in-out at 0") << 6 << 0.0 << 0.0;
    // Code 6 is the single polynomial 3p^2 - 2p^3, not a cubic split in two halves. At 0.1 that is
    // 0.03 - 0.002 = 0.028, while a split cubic would give 0.004.
    QTest::addRow("smooth in-out at 0.1") << 6 << 0.1 << 0.028000000000000004;
    QTest::addRow("smooth in-out at 0.25") << 6 << 0.25 << 0.15625;
    QTest::addRow("smooth in-out at 0.5") << 6 << 0.5 << 0.5;
    QTest::addRow("smooth in-out at 0.75") << 6 << 0.75 << 0.84375;
    QTest::addRow("smooth in-out at 0.9") << 6 << 0.9 << 0.972;
    QTest::addRow("smooth in-out at 1") << 6 << 1.0 << 1.0;
    QTest::addRow("quartic in at 0") << 7 << 0.0 << 0.0;
    QTest::addRow("quartic in at 0.1") << 7 << 0.1 << 0.00010000000000000002;
    QTest::addRow("quartic in at 0.25") << 7 << 0.25 << 0.00390625;
    QTest::addRow("quartic in at 0.5") << 7 << 0.5 << 0.0625;
    QTest::addRow("quartic in at 0.75") << 7 << 0.75 << 0.31640625;
    QTest::addRow("quartic in at 0.9") << 7 << 0.9 << 0.6561;
    QTest::addRow("quartic in at 1") << 7 << 1.0 << 1.0;
    QTest::addRow("quartic out at 0") << 8 << 0.0 << 0.0;
    QTest::addRow("quartic out at 0.1") << 8 << 0.1 << 0.3438999999999999;
    QTest::addRow("quartic out at 0.25") << 8 << 0.25 << 0.68359375;
    QTest::addRow("quartic out at 0.5") << 8 << 0.5 << 0.9375;
    QTest::addRow("quartic out at 0.75") << 8 << 0.75 << 0.99609375;
    QTest::addRow("quartic out at 0.9") << 8 << 0.9 << 0.9999;
    QTest::addRow("quartic out at 1") << 8 << 1.0 << 1.0;
    QTest::addRow("quartic in-out at 0") << 9 << 0.0 << 0.0;
    // Doubling p and halving the result turns p^4 into 8p^4 in the first half, so 0.1 gives
    // 0.0008.
    QTest::addRow("quartic in-out at 0.1") << 9 << 0.1 << 0.0008000000000000001;
    QTest::addRow("quartic in-out at 0.25") << 9 << 0.25 << 0.03125;
    QTest::addRow("quartic in-out at 0.5") << 9 << 0.5 << 0.5;
    QTest::addRow("quartic in-out at 0.75") << 9 << 0.75 << 0.96875;
    QTest::addRow("quartic in-out at 0.9") << 9 << 0.9 << 0.9992;
    QTest::addRow("quartic in-out at 1") << 9 << 1.0 << 1.0;
    QTest::addRow("quintic in at 0") << 10 << 0.0 << 0.0;
    QTest::addRow("quintic in at 0.1") << 10 << 0.1 << 1.0000000000000003e-05;
    QTest::addRow("quintic in at 0.25") << 10 << 0.25 << 0.0009765625;
    QTest::addRow("quintic in at 0.5") << 10 << 0.5 << 0.03125;
    QTest::addRow("quintic in at 0.75") << 10 << 0.75 << 0.2373046875;
    QTest::addRow("quintic in at 0.9") << 10 << 0.9 << 0.5904900000000001;
    QTest::addRow("quintic in at 1") << 10 << 1.0 << 1.0;
    QTest::addRow("quintic out at 0") << 11 << 0.0 << 0.0;
    QTest::addRow("quintic out at 0.1") << 11 << 0.1 << 0.40950999999999993;
    QTest::addRow("quintic out at 0.25") << 11 << 0.25 << 0.7626953125;
    QTest::addRow("quintic out at 0.5") << 11 << 0.5 << 0.96875;
    QTest::addRow("quintic out at 0.75") << 11 << 0.75 << 0.9990234375;
    QTest::addRow("quintic out at 0.9") << 11 << 0.9 << 0.99999;
    QTest::addRow("quintic out at 1") << 11 << 1.0 << 1.0;
    QTest::addRow("quintic in-out at 0") << 12 << 0.0 << 0.0;
    // The same step for p^5 gives 16p^5, hence 0.00016 at 0.1.
    QTest::addRow("quintic in-out at 0.1") << 12 << 0.1 << 0.00016000000000000004;
    QTest::addRow("quintic in-out at 0.25") << 12 << 0.25 << 0.015625;
    QTest::addRow("quintic in-out at 0.5") << 12 << 0.5 << 0.5;
    QTest::addRow("quintic in-out at 0.75") << 12 << 0.75 << 0.984375;
    QTest::addRow("quintic in-out at 0.9") << 12 << 0.9 << 0.99984;
    QTest::addRow("quintic in-out at 1") << 12 << 1.0 << 1.0;
    QTest::addRow("sine in at 0") << 13 << 0.0 << 0.0;
    QTest::addRow("sine in at 0.1") << 13 << 0.1 << 0.01231165940486223;
    QTest::addRow("sine in at 0.25") << 13 << 0.25 << 0.07612046748871326;
    // 1 - cos(p * pi / 2): at the middle 1 - 0.7071, or 0.2929.
    QTest::addRow("sine in at 0.5") << 13 << 0.5 << 0.29289321881345254;
    QTest::addRow("sine in at 0.75") << 13 << 0.75 << 0.6173165676349102;
    QTest::addRow("sine in at 0.9") << 13 << 0.9 << 0.8435655349597692;
    QTest::addRow("sine in at 1") << 13 << 1.0 << 1.0;
    QTest::addRow("sine out at 0") << 14 << 0.0 << 0.0;
    QTest::addRow("sine out at 0.1") << 14 << 0.1 << 0.15643446504023087;
    QTest::addRow("sine out at 0.25") << 14 << 0.25 << 0.3826834323650898;
    // sin(p * pi / 2), which is 0.7071 at the middle.
    QTest::addRow("sine out at 0.5") << 14 << 0.5 << 0.7071067811865475;
    QTest::addRow("sine out at 0.75") << 14 << 0.75 << 0.9238795325112867;
    QTest::addRow("sine out at 0.9") << 14 << 0.9 << 0.9876883405951378;
    QTest::addRow("sine out at 1") << 14 << 1.0 << 1.0;
    QTest::addRow("sine in-out at 0") << 15 << 0.0 << 0.0;
    QTest::addRow("sine in-out at 0.1") << 15 << 0.1 << 0.024471741852423234;
    QTest::addRow("sine in-out at 0.25") << 15 << 0.25 << 0.1464466094067262;
    // (1 - cos(pi * p)) / 2 misses 0.5 by one rounding step, because the cosine of pi / 2 is not
    // exactly 0 in double precision.
    QTest::addRow("sine in-out at 0.5") << 15 << 0.5 << 0.49999999999999994;
    QTest::addRow("sine in-out at 0.75") << 15 << 0.75 << 0.8535533905932737;
    QTest::addRow("sine in-out at 0.9") << 15 << 0.9 << 0.9755282581475768;
    QTest::addRow("sine in-out at 1") << 15 << 1.0 << 1.0;
    QTest::addRow("circular in at 0") << 16 << 0.0 << 0.0;
    QTest::addRow("circular in at 0.1") << 16 << 0.1 << 0.005012562893380035;
    QTest::addRow("circular in at 0.25") << 16 << 0.25 << 0.031754163448145745;
    // 1 - sqrt(1 - p^2), a quarter circle: at the middle 1 - sqrt(0.75), or 0.134.
    QTest::addRow("circular in at 0.5") << 16 << 0.5 << 0.1339745962155614;
    QTest::addRow("circular in at 0.75") << 16 << 0.75 << 0.3385621722338523;
    QTest::addRow("circular in at 0.9") << 16 << 0.9 << 0.5641101056459328;
    QTest::addRow("circular in at 1") << 16 << 1.0 << 1.0;
    QTest::addRow("circular out at 0") << 17 << 0.0 << 0.0;
    // sqrt(1 - (1 - p)^2) rises steeply at first: sqrt(0.19) is already 0.436 at a tenth of the
    // way.
    QTest::addRow("circular out at 0.1") << 17 << 0.1 << 0.43588989435406733;
    QTest::addRow("circular out at 0.25") << 17 << 0.25 << 0.6614378277661477;
    QTest::addRow("circular out at 0.5") << 17 << 0.5 << 0.8660254037844386;
    QTest::addRow("circular out at 0.75") << 17 << 0.75 << 0.9682458365518543;
    QTest::addRow("circular out at 0.9") << 17 << 0.9 << 0.99498743710662;
    QTest::addRow("circular out at 1") << 17 << 1.0 << 1.0;
    QTest::addRow("circular in-out at 0") << 18 << 0.0 << 0.0;
    QTest::addRow("circular in-out at 0.1") << 18 << 0.1 << 0.010102051443364402;
    QTest::addRow("circular in-out at 0.25") << 18 << 0.25 << 0.0669872981077807;
    QTest::addRow("circular in-out at 0.5") << 18 << 0.5 << 0.5;
    QTest::addRow("circular in-out at 0.75") << 18 << 0.75 << 0.9330127018922193;
    QTest::addRow("circular in-out at 0.9") << 18 << 0.9 << 0.9898979485566356;
    QTest::addRow("circular in-out at 1") << 18 << 1.0 << 1.0;
    // The formula 2^(10(p - 1)) gives 2^-10, about 0.00098, at 0, so the expected 0 requires the
    // start to be handled separately. At 0.5 the formula applies and gives 2^-5 = 0.03125.
    QTest::addRow("exponential in at 0") << 19 << 0.0 << 0.0;
    QTest::addRow("exponential in at 0.1") << 19 << 0.1 << 0.001953125;
    QTest::addRow("exponential in at 0.25") << 19 << 0.25 << 0.005524271728019903;
    QTest::addRow("exponential in at 0.5") << 19 << 0.5 << 0.03125;
    QTest::addRow("exponential in at 0.75") << 19 << 0.75 << 0.1767766952966369;
    QTest::addRow("exponential in at 0.9") << 19 << 0.9 << 0.5000000000000001;
    QTest::addRow("exponential in at 1") << 19 << 1.0 << 1.0;
    QTest::addRow("exponential out at 0") << 20 << 0.0 << 0.0;
    QTest::addRow("exponential out at 0.1") << 20 << 0.1 << 0.5;
    QTest::addRow("exponential out at 0.25") << 20 << 0.25 << 0.8232233047033631;
    QTest::addRow("exponential out at 0.5") << 20 << 0.5 << 0.96875;
    QTest::addRow("exponential out at 0.75") << 20 << 0.75 << 0.99447572827198;
    QTest::addRow("exponential out at 0.9") << 20 << 0.9 << 0.998046875;
    // The same at the other end: 1 - 2^-10 would stop at about 0.99902, but the curve must arrive
    // at 1.
    QTest::addRow("exponential out at 1") << 20 << 1.0 << 1.0;
    QTest::addRow("exponential in-out at 0") << 21 << 0.0 << 0.0;
    // 2^(20p - 10) / 2 at 0.1 is 2^-8 / 2, which happens to equal the value of the plain in curve
    // at the same point.
    QTest::addRow("exponential in-out at 0.1") << 21 << 0.1 << 0.001953125;
    QTest::addRow("exponential in-out at 0.25") << 21 << 0.25 << 0.015625;
    QTest::addRow("exponential in-out at 0.5") << 21 << 0.5 << 0.5;
    QTest::addRow("exponential in-out at 0.75") << 21 << 0.75 << 0.984375;
    QTest::addRow("exponential in-out at 0.9") << 21 << 0.9 << 0.998046875;
    QTest::addRow("exponential in-out at 1") << 21 << 1.0 << 1.0;
    QTest::addRow("elastic in at 0") << 22 << 0.0 << 0.0;
    QTest::addRow("elastic in at 0.1") << 22 << 0.1 << 0.0017402471175554056;
    QTest::addRow("elastic in at 0.25") << 22 << 0.25 << -0.005103761581548345;
    // sin(13 * pi * p / 2) * 2^(10(p - 1)): at the middle -0.7071 * 0.03125, or -0.0221. Elastic
    // curves swing outside 0..1, so callers cannot rely on that range.
    QTest::addRow("elastic in at 0.5") << 22 << 0.5 << -0.022097086912079622;
    QTest::addRow("elastic in at 0.75") << 22 << 0.75 << 0.06764951251827452;
    QTest::addRow("elastic in at 0.9") << 22 << 0.9 << -0.22699524986977337;
    QTest::addRow("elastic in at 1") << 22 << 1.0 << 1.0;
    QTest::addRow("elastic out at 0") << 23 << 0.0 << 0.0;
    // 1 - in(0.9) is 1 + 0.227, so the curve is already past its target at a tenth of the way.
    QTest::addRow("elastic out at 0.1") << 23 << 0.1 << 1.2269952498697743;
    QTest::addRow("elastic out at 0.25") << 23 << 0.25 << 0.9323504874817252;
    QTest::addRow("elastic out at 0.5") << 23 << 0.5 << 1.0220970869120796;
    QTest::addRow("elastic out at 0.75") << 23 << 0.75 << 1.0051037615815483;
    QTest::addRow("elastic out at 0.9") << 23 << 0.9 << 0.9982597528824446;
    QTest::addRow("elastic out at 1") << 23 << 1.0 << 1.0;
    QTest::addRow("elastic in-out at 0") << 24 << 0.0 << 0.0;
    QTest::addRow("elastic in-out at 0.1") << 24 << 0.1 << -0.00158011131713857;
    // Half of the in curve's value at 0.5: -0.0221 / 2 = -0.011.
    QTest::addRow("elastic in-out at 0.25") << 24 << 0.25 << -0.011048543456039811;
    QTest::addRow("elastic in-out at 0.5") << 24 << 0.5 << 0.5;
    QTest::addRow("elastic in-out at 0.75") << 24 << 0.75 << 1.01104854345604;
    QTest::addRow("elastic in-out at 0.9") << 24 << 0.9 << 1.0015801113171385;
    QTest::addRow("elastic in-out at 1") << 24 << 1.0 << 1.0;
    QTest::addRow("back in at 0") << 25 << 0.0 << 0.0;
    QTest::addRow("back in at 0.1") << 25 << 0.1 << -0.014450849718747369;
    QTest::addRow("back in at 0.25") << 25 << 0.25 << -0.07276334764831843;
    // p^3 - p * sin(pi * p) / 2: at the middle 0.125 - 0.25 = -0.125. The curve first moves
    // backwards.
    QTest::addRow("back in at 0.5") << 25 << 0.5 << -0.125;
    QTest::addRow("back in at 0.75") << 25 << 0.75 << 0.15670995705504465;
    QTest::addRow("back in at 0.9") << 25 << 0.9 << 0.5899423525312737;
    QTest::addRow("back in at 1") << 25 << 1.0 << 0.9999999999999999;
    // 1 - in(1) leaves a rounding residue instead of 0, because the sine of pi is not exactly 0 in
    // double precision.
    QTest::addRow("back out at 0") << 26 << 0.0 << 1.1102230246251565e-16;
    QTest::addRow("back out at 0.1") << 26 << 0.1 << 0.4100576474687263;
    QTest::addRow("back out at 0.25") << 26 << 0.25 << 0.8432900429449554;
    // 1 - in(0.5) is 1 + 0.125, the overshoot that mirrors the dip of the in curve.
    QTest::addRow("back out at 0.5") << 26 << 0.5 << 1.125;
    QTest::addRow("back out at 0.75") << 26 << 0.75 << 1.0727633476483185;
    QTest::addRow("back out at 0.9") << 26 << 0.9 << 1.0144508497187474;
    QTest::addRow("back out at 1") << 26 << 1.0 << 1.0;
    QTest::addRow("back in-out at 0") << 27 << 0.0 << 0.0;
    QTest::addRow("back in-out at 0.1") << 27 << 0.1 << -0.025389262614623657;
    QTest::addRow("back in-out at 0.25") << 27 << 0.25 << -0.0625;
    QTest::addRow("back in-out at 0.5") << 27 << 0.5 << 0.5;
    QTest::addRow("back in-out at 0.75") << 27 << 0.75 << 1.0625;
    QTest::addRow("back in-out at 0.9") << 27 << 0.9 << 1.0253892626146235;
    QTest::addRow("back in-out at 1") << 27 << 1.0 << 1.0;
    // Bounce in is 1 - out(1 - p), and out(1) comes to slightly more than 1, so the start is a
    // tiny negative number and not 0.
    QTest::addRow("bounce in at 0") << 28 << 0.0 << -1.7763568394002505e-15;
    QTest::addRow("bounce in at 0.1") << 28 << 0.1 << -1.7763568394002505e-15;
    QTest::addRow("bounce in at 0.25") << 28 << 0.25 << 0.041135734072021535;
    QTest::addRow("bounce in at 0.5") << 28 << 0.5 << 0.28125000000000044;
    QTest::addRow("bounce in at 0.75") << 28 << 0.75 << 0.52734375;
    QTest::addRow("bounce in at 0.9") << 28 << 0.9 << 0.9243750000000001;
    QTest::addRow("bounce in at 1") << 28 << 1.0 << 1.0;
    QTest::addRow("bounce out at 0") << 29 << 0.0 << 0.0;
    // The first arc is 7.5625 * p^2, which gives 0.075625 at 0.1. Later arcs are separate
    // parabolas, each taking over where the previous one touches 1.
    QTest::addRow("bounce out at 0.1") << 29 << 0.1 << 0.07562500000000001;
    QTest::addRow("bounce out at 0.25") << 29 << 0.25 << 0.47265625;
    QTest::addRow("bounce out at 0.5") << 29 << 0.5 << 0.7187499999999996;
    QTest::addRow("bounce out at 0.75") << 29 << 0.75 << 0.9588642659279785;
    // The last two arcs meet at 0.9, so the curve touches 1 there as well as at the end.
    QTest::addRow("bounce out at 0.9") << 29 << 0.9 << 1.0000000000000018;
    QTest::addRow("bounce out at 1") << 29 << 1.0 << 1.0000000000000018;
    QTest::addRow("bounce in-out at 0") << 30 << 0.0 << -8.881784197001252e-16;
    QTest::addRow("bounce in-out at 0.1") << 30 << 0.1 << 0.043878116343489815;
    QTest::addRow("bounce in-out at 0.25") << 30 << 0.25 << 0.14062500000000022;
    QTest::addRow("bounce in-out at 0.5") << 30 << 0.5 << 0.5;
    // The second half is out(2p - 1) / 2 + 0.5: 0.71875 / 2 + 0.5 = 0.859375.
    QTest::addRow("bounce in-out at 0.75") << 30 << 0.75 << 0.8593749999999998;
    QTest::addRow("bounce in-out at 0.9") << 30 << 0.9 << 0.9561218836565102;
    QTest::addRow("bounce in-out at 1") << 30 << 1.0 << 1.0000000000000009;
}

void TestAVEasing::everyCurveAtSeveralPoints()
{
    QFETCH(int, code);
    QFETCH(double, p);
    QFETCH(double, expected);
    const double value = AVEasing_Function(code)(p);
    // The tolerance is absolute because QCOMPARE works relative to the values and would reject a
    // residue such as -1.8e-15 where another result is 0. The message prints 17 significant
    // digits, enough to tell any two doubles apart.
    QVERIFY2(std::fabs(value - expected) <= 1e-12,
             qPrintable(QStringLiteral("%1 instead of %2").arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void TestAVEasing::codesOutsideTheTableAreLinear_data()
{
    QTest::addColumn<int>("code");
    // 0 is the linear curve's own code and belongs here as the reference. 31 is the first code
    // above the last curve, and -1 the first below.
    QTest::newRow("0") << 0;
    QTest::newRow("31") << 31;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
}

void TestAVEasing::codesOutsideTheTableAreLinear()
{
    QFETCH(int, code);
    const AVEasingFunction f = AVEasing_Function(code);
    // No clamping: the linear curve passes values outside 0..1 through.
    for (double p : {-0.5, 0.0, 0.3, 0.77, 1.0, 1.5})
        QCOMPARE(f(p), p);
}

void TestAVEasing::controllerCodesMapToEngineCodes_data()
{
    QTest::addColumn<int>("controllerCode");
    QTest::addColumn<int>("engineCode");
    // The index is the controller code and the value the engine code. Codes 0 and 4 both give the
    // smooth curve 6, and 1 gives linear. The two numberings order the families differently:
    // controller 8 to 10 are the back curves 25 to 27, and 11 to 13 the elastic curves 22 to 24.
    const int table[17] = {6, 0, 4, 5, 6, 16, 17, 18, 25, 26, 27, 22, 23, 24, 28, 29, 30};
    for (int controller = 0; controller <= 16; ++controller)
        QTest::addRow("controller %d", controller) << controller << table[controller];
    // Unknown controller codes fall back to the smooth curve 6, whereas an unknown engine code
    // gives the linear one.
    QTest::newRow("controller 17") << 17 << 6;
    QTest::newRow("controller -1") << -1 << 6;
}

void TestAVEasing::controllerCodesMapToEngineCodes()
{
    QFETCH(int, controllerCode);
    QFETCH(int, engineCode);
    QCOMPARE(AVEasing_EngineCode(controllerCode), engineCode);
}

void TestAVEasing::inOutCurvesJoinAtTheMiddle_data()
{
    QTest::addColumn<int>("code");
    for (int code : {AVEasing_QuadraticInOut, AVEasing_QuarticInOut, AVEasing_QuinticInOut, AVEasing_CircularInOut,
                      AVEasing_ExponentialInOut, AVEasing_BackInOut, AVEasing_BounceInOut, AVEasing_SmoothInOut,
                      AVEasing_SineInOut})
        QTest::addRow("code %d", code) << code;
}

void TestAVEasing::inOutCurvesJoinAtTheMiddle()
{
    QFETCH(int, code);
    const AVEasingFunction f = AVEasing_Function(code);
    // The two halves are computed by different branches in a split curve, so a wrong scale or
    // offset in one of them shows up here.
    QVERIFY(std::fabs(f(0.5) - 0.5) < 1e-9);
    // Loose: the circular curve is continuous but infinitely steep at the middle.
    QVERIFY(std::fabs(f(0.5 - 1e-9) - f(0.5)) < 1e-4);
    // Symmetric about the middle: what one half gains, the other gives back.
    for (double p : {0.1, 0.3, 0.45})
        QVERIFY2(std::fabs(f(p) + f(1 - p) - 1) < 1e-9, qPrintable(QString::number(p)));
}

void TestAVEasing::exactValuesAtTheEnds()
{
    // A comparison with 0.0 in QCOMPARE leaves no relative margin, so even the small 2^-10 of the
    // plain formula would fail.
    QCOMPARE(AVEasing_Function(AVEasing_ExponentialIn)(0.0), 0.0);
    QCOMPARE(AVEasing_Function(AVEasing_ExponentialOut)(1.0), 1.0);
    QCOMPARE(AVEasing_Function(AVEasing_ExponentialInOut)(0.0), 0.0);
    QCOMPARE(AVEasing_Function(AVEasing_ExponentialInOut)(1.0), 1.0);
    QCOMPARE(AVEasing_Function(AVEasing_SmoothInOut)(0.25), 0.15625);
    QCOMPARE(AVEasing_Function(AVEasing_QuadraticInOut)(0.5), 0.5);
    QCOMPARE(AVEasing_Function(AVEasing_BackIn)(0.5), -0.125);
    // Uses a tolerance because the last bounce arc ends a few rounding steps above 1, as its table
    // row shows.
    QVERIFY(std::fabs(AVEasing_Function(AVEasing_BounceOut)(1.0) - 1.0) < 1e-12);
    // The back curves' half amplitude: the dip stays near -0.131, the overshoot near 1.131.
    double low = 1, high = 0;
    // 1001 samples, 0.001 apart, come close enough to the extremes for the limits of 0.002 below.
    // Starting from 1 and 0 lets the first samples replace both values or leave them harmlessly
    // inside the range.
    for (int i = 0; i <= 1000; ++i) {
        low = std::min(low, AVEasing_Function(AVEasing_BackIn)(i / 1000.0));
        high = std::max(high, AVEasing_Function(AVEasing_BackOut)(i / 1000.0));
    }
    QVERIFY(std::fabs(low + 0.131) < 0.002);
    // The out curve is 1 - in(1 - p), so its peak is 1 plus the depth of the dip, and both checks
    // describe the same amplitude.
    QVERIFY(std::fabs(high - 1.131) < 0.002);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, in the same file.
KLZ_TEST_GUILESS_MAIN(TestAVEasing)
#include "tst_aveasing.moc"
