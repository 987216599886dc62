#pragma once

#include <QtGlobal>

namespace KlzTest {

// Measurements on interleaved 16-bit sound, one channel at a time: `frames` sample frames of `channels` samples
// each, starting at `samples`. Plain functions, callable from any thread.

// Frequency in Hz from the rising zero crossings (interpolated between samples, with a hysteresis of a tenth of the
// peak so that codec noise at a crossing is not counted twice). 0 when fewer than two crossings are found.
double measureFrequency(const qint16 *samples, qint64 frames, int channels, int channel, int sampleRate);

// Amplitude (in sample units, a full-scale sine is 32767) of the component at `frequency`, by the Goertzel
// recurrence over the whole span. Exact for a sine of that frequency over a whole number of periods; other
// frequencies leak little over long spans.
double toneAmplitude(const qint16 *samples, qint64 frames, int channels, int channel, int sampleRate,
                     double frequency);

double rms(const qint16 *samples, qint64 frames, int channels, int channel);
int peak(const qint16 *samples, qint64 frames, int channels, int channel);

// Whether a channel is a sine of `frequency` (any amplitude, phase or sum of such sines) without a jump or dropout:
// a sine satisfies x[n+1] + x[n-1] = 2 cos(w) x[n], so the residual of that equation stays near zero except where
// the waveform breaks. Slow envelope changes (fades of a few milliseconds) leave small residuals; a jump, a gap, a
// repeated or missing block leaves one of the order of the amplitude. `tolerance` is in sample units: a few units
// for clean 16-bit output, a few hundred for resampled or lossy sound.
struct ContinuityReport
{
    bool continuous = true;
    qint64 firstBreak = -1;    // sample frame of the first residual above the tolerance, -1 when none
    double worstResidual = 0;  // largest residual seen, sample units
    qint64 worstFrame = -1;
};
ContinuityReport checkSineContinuity(const qint16 *samples, qint64 frames, int channels, int channel,
                                     int sampleRate, double frequency, double tolerance);

// The position n that one stereo sample frame of the ramp fixtures ("ramp_index_*") holds:
// (left + 32768) + 65536 * (right + 32768).
qint64 rampIndex(const qint16 *stereoFrame);

} // namespace KlzTest
