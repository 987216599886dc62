/*
 * Measures one channel of interleaved 16-bit sound, with each function scanning the caller's
 * buffer and keeping no state between calls. The frequency measurement takes its noise threshold
 * from the peak, while tone amplitude and continuity both build on the 2 cos(w) recurrence of a
 * sine. Empty input yields zero, or a report that still says continuous.
 */
#include "tests/testkit/audiosignal.h"

#include <cmath>

namespace KlzTest {

namespace {

inline double at(const qint16 *samples, qint64 frame, int channels, int channel)
{
    return samples[frame * channels + channel];
}

} // namespace

double measureFrequency(const qint16 *samples, qint64 frames, int channels, int channel, int sampleRate)
{
    // Silence and an empty span both have a peak of 0, so they leave here before any crossing is
    // sought.
    const double hysteresis = 0.1 * peak(samples, frames, channels, channel);
    if (hysteresis <= 0 || sampleRate <= 0)
        return 0;
    double first = -1, last = -1;
    qint64 crossings = 0;
    bool armed = false; // the signal has been below -hysteresis since the last counted crossing
    for (qint64 n = 1; n < frames; ++n) {
        const double previous = at(samples, n - 1, channels, channel);
        const double current = at(samples, n, channels, channel);
        if (current < -hysteresis)
            armed = true;
        if (armed && previous < 0 && current >= 0) {
            // A straight line between the two samples places the crossing: from -300 to 100 it
            // lies 300/400, so 0.75 of a frame after n - 1.
            const double where = (n - 1) + (-previous) / (current - previous);
            if (first < 0)
                first = where;
            last = where;
            ++crossings;
            armed = false;
        }
    }
    if (crossings < 2 || last <= first)
        return 0;
    // N crossings enclose N - 1 periods: three at frames 10, 110 and 210 at 48000 Hz give 2 *
    // 48000 / 200 = 480 Hz.
    return (crossings - 1) * sampleRate / (last - first);
}

double toneAmplitude(const qint16 *samples, qint64 frames, int channels, int channel, int sampleRate,
                     double frequency)
{
    if (frames <= 0 || sampleRate <= 0)
        return 0;
    const double w = 2 * M_PI * frequency / sampleRate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (qint64 n = 0; n < frames; ++n) {
        const double s0 = at(samples, n, channels, channel) + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sine of amplitude A sums to a magnitude of A * frames / 2, hence the factor 2 / frames.
    // Rounding can push the power just below zero, where the square root would give NaN.
    return 2 * std::sqrt(qMax(0.0, power)) / frames;
}

double rms(const qint16 *samples, qint64 frames, int channels, int channel)
{
    if (frames <= 0)
        return 0;
    double sum = 0;
    for (qint64 n = 0; n < frames; ++n) {
        const double v = at(samples, n, channels, channel);
        sum += v * v;
    }
    return std::sqrt(sum / frames);
}

int peak(const qint16 *samples, qint64 frames, int channels, int channel)
{
    int result = 0;
    for (qint64 n = 0; n < frames; ++n)
        result = qMax(result, std::abs(int(samples[n * channels + channel])));
    return result;
}

ContinuityReport checkSineContinuity(const qint16 *samples, qint64 frames, int channels, int channel,
                                     int sampleRate, double frequency, double tolerance)
{
    ContinuityReport report;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / sampleRate);
    // Both neighbours are needed, so the end frames are never centres. A step of 1000 between n
    // and n + 1 already shows as a residual of 1000 at n, the last frame before it.
    for (qint64 n = 1; n + 1 < frames; ++n) {
        const double residual = std::abs(at(samples, n + 1, channels, channel) + at(samples, n - 1, channels, channel)
                                         - coefficient * at(samples, n, channels, channel));
        if (residual > report.worstResidual) {
            report.worstResidual = residual;
            report.worstFrame = n;
        }
        if (residual > tolerance && report.continuous) {
            report.continuous = false;
            report.firstBreak = n;
        }
    }
    return report;
}

qint64 rampIndex(const qint16 *stereoFrame)
{
    // Widened before the arithmetic, as the product outgrows 32 bits. Left and right both -32767
    // give 1 + 65536 = 65537.
    return (qint64(stereoFrame[0]) + 32768) + 65536 * (qint64(stereoFrame[1]) + 32768);
}

} // namespace KlzTest
