/*
 * Collects what sound outputs and renders report during a test, and reduces a recording of the
 * sink to a few figures a test can check. The recorders append under a mutex and hand out copies
 * or computed answers, so a test can poll them while reports still arrive. The mutexes are not
 * recursive, so a method holding one must not call another locking method of the same object. The
 * analysis turns samples into an amplitude for each 10 ms block, then finds the tone, its steady
 * level, its two fades and its continuity in that order, each step resting on the one before.
 */
#include "tests/avframework/playback/tst_avsoundoutput_support.h"

#include "avframework/playback/avrender.h"
#include "avframework/core/avtime.h"
#include "tests/testkit/audiosignal.h"

#include <QVector>

#include <algorithm>
#include <cmath>

void StateRecorder::handleAudioRouteChange(const QString &route)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_routes.append(route);
}

void StateRecorder::audioOutputStateChanged(QAudio::State state)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_states.append(state);
}

bool StateRecorder::contains(QAudio::State state) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_states.contains(state);
}

QAudio::State StateRecorder::last() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // With nothing recorded the answer is StoppedState, so a wait for another state keeps waiting;
    // it cannot be told from a recorded stop.
    return m_states.isEmpty() ? QAudio::StoppedState : m_states.last();
}

void StateRecorder::clear()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // Only the states go; recorded routes stay.
    m_states.clear();
}

QStringList StateRecorder::routes() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_routes;
}

QString StateRecorder::describe() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    QStringList names;
    // States print as their enum numbers: "states: 0 1" is active, then suspended.
    for (QAudio::State state : m_states)
        names.append(QString::number(int(state)));
    return QStringLiteral("states: ") + names.join(QLatin1Char(' '));
}

QString RecordedTone::describe() const
{
    return QStringLiteral("onset %1 s, played %2 s, full %3, first %4, last %5, fades in %6, fades out %7, "
                          "silent after %8, continuous %9")
        .arg(onsetSeconds).arg(playedSeconds).arg(fullAmplitude).arg(firstAmplitude).arg(lastAmplitude)
        .arg(fadesIn).arg(fadesOut).arg(silentAfter).arg(continuous);
}

RecordedTone analyseRecordedTone(const QByteArray &recording, double frequency)
{
    constexpr int rate = 44100;
    constexpr int block = rate / 100;
    RecordedTone tone;
    const auto *samples = reinterpret_cast<const qint16 *>(recording.constData());
    // A frame is two channels of two bytes; an incomplete one at the end is dropped by the
    // division.
    const qint64 frames = recording.size() / 4;
    QVector<double> amplitude;
    // The root of two turns the RMS of a sine into its peak, comparable with 16384. A last block
    // shorter than 441 frames is left out.
    for (qint64 start = 0; start + block <= frames; start += block)
        amplitude.append(KlzTest::rms(samples + 2 * start, block, 2, 0) * std::sqrt(2.0));
    const double audible = 0.02 * 16384;
    int onset = -1;
    int end = -1;
    for (int i = 0; i < amplitude.size(); ++i) {
        if (amplitude.at(i) > audible) {
            if (onset < 0)
                onset = i;
            // The end moves on with every audible block, so a gap inside the tone does not cut it
            // short; the continuity check is there for gaps.
            end = i;
        }
    }
    if (onset < 0)
        return tone;
    tone.found = true;
    tone.onsetSeconds = onset * 0.01;
    tone.playedSeconds = (end - onset + 1) * 0.01;
    tone.firstAmplitude = amplitude.at(onset);
    tone.lastAmplitude = amplitude.at(end);
    // Leaves out 30 blocks, or 0.3 s, at each end to keep the fades out of the level. A tone whose
    // end lies 60 blocks or less after its onset returns early, with a full amplitude of 0 and its
    // fade flags false.
    const int steadyFrom = onset + 30;
    const int steadyTo = end - 30;
    if (steadyTo <= steadyFrom)
        return tone;
    QVector<double> steady = amplitude.mid(steadyFrom, steadyTo - steadyFrom);
    std::sort(steady.begin(), steady.end());
    // The median is hardly moved by a few quiet or loud blocks, unlike a mean.
    tone.fullAmplitude = steady.at(steady.size() / 2);
    const double full = tone.fullAmplitude;
    const double slack = 0.05 * full;

    int rise = onset;
    bool rising = amplitude.at(onset) < full / 3;
    // Climbs to the first block at 90 % of full. For 16384 that is 14745.6, and a drop of more
    // than 819.2 between neighbours counts as a dip. Stopping at the end block keeps rise + 1
    // within the list.
    while (rise < end && amplitude.at(rise) < 0.9 * full) {
        if (amplitude.at(rise + 1) < amplitude.at(rise) - slack)
            rising = false;
        ++rise;
    }
    tone.fadesIn = rising && (rise - onset) * 0.01 <= 0.5;

    int fall = end;
    bool falling = amplitude.at(end) < full / 3;
    // The same walk backwards from the end, so a fade-out is judged as a rise in reverse.
    while (fall > onset && amplitude.at(fall) < 0.9 * full) {
        if (amplitude.at(fall - 1) < amplitude.at(fall) - slack)
            falling = false;
        --fall;
    }
    tone.fadesOut = falling && (end - fall) * 0.01 <= 0.5;

    // The block after the last audible one may still hold the end of the last fade step.
    tone.silentAfter = end + 10 < amplitude.size()
        && std::all_of(amplitude.begin() + end + 2, amplitude.end(), [](double a) { return a < 50; });

    // Keeps five blocks clear of each fade: with rise 30 and fall 130, the check starts at block
    // 35 and covers 90 blocks.
    const qint64 steadyStart = qint64(rise + 5) * block;
    const qint64 steadyFrames = qint64(fall - rise - 10) * block;
    tone.continuous = steadyFrames > 0
        && KlzTest::checkSineContinuity(samples + 2 * steadyStart, steadyFrames, 2, 0, rate, frequency, 300).continuous;
    return tone;
}

AVGlUser *RenderTestOwner::renderGlUser()
{
    return m_render ? m_render->glUser() : nullptr;
}

void RenderEvents::callback(AVRender *, int event, void *user, double time)
{
    auto *self = static_cast<RenderEvents *>(user);
    std::lock_guard<std::mutex> locker(self->m_mutex);
    // The arrival time is taken under the lock, so the times in the list never run backwards.
    self->m_events.append({event, time, AVTime_MonotonicMicros() * 1e-6});
}

QList<RenderEvents::Event> RenderEvents::events() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_events;
}

int RenderEvents::count(int code) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return int(std::count_if(m_events.begin(), m_events.end(), [code](const Event &e) { return e.code == code; }));
}

QList<RenderEvents::Event> RenderEvents::since(int index) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // An index taken from size() earlier yields just the events added since, or an empty list if
    // there are none.
    return m_events.mid(index);
}

int RenderEvents::size() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_events.size();
}
