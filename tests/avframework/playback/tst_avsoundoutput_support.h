#pragma once

#include "avframework/playback/avsoundoutput.h"
#include "avframework/platform/avengineowner.h"

#include <QByteArray>
#include <QList>
#include <mutex>
#include <QString>
#include <QStringList>

// Records what a sound output tells its listener (it calls on the output's thread, the test thread).
class StateRecorder : public AVSoundOutputListener
{
public:
    void handleAudioRouteChange(const QString &route) override;
    void audioOutputStateChanged(QAudio::State state) override;

    bool contains(QAudio::State state) const;
    QAudio::State last() const;
    void clear();
    QStringList routes() const;
    QString describe() const;

private:
    mutable std::mutex m_mutex;
    QList<QAudio::State> m_states;
    QStringList m_routes;
};

// What a recording of the test sink (16-bit stereo, 44100 Hz) shows of one played tone, measured on the left channel
// in blocks of 10 ms.
struct RecordedTone {
    bool found = false;        // some block holds the tone
    double onsetSeconds = 0;   // first block above 2 % of full scale of the tone
    double playedSeconds = 0;  // from the onset to the last such block
    double fullAmplitude = 0;  // median amplitude of the steady part
    double firstAmplitude = 0; // amplitude of the first and the last audible block
    double lastAmplitude = 0;
    bool fadesIn = false;      // starts below a third of full and rises without dips to full within 0.5 s
    bool fadesOut = false;     // falls without bumps from full to below a third
    bool silentAfter = false;  // nothing audible in the recording after the tone
    bool continuous = false;   // the steady part is an unbroken sine of the frequency
    QString describe() const;
};

RecordedTone analyseRecordedTone(const QByteArray &recording, double frequency);

// The owner a render needs of the editor, for tests: it hands the platform layer the render's GL user.
class AVRender;
class RenderTestOwner : public AVEngineOwner
{
public:
    explicit RenderTestOwner(AVComposition *composition) : m_composition(composition) {}
    void setRender(AVRender *render) { m_render = render; }
    AVGlUser *renderGlUser() override;
    AVGlUser *exporterGlUser() override { return nullptr; }
    AVComposition *composition() override { return m_composition; }
    QOpenGLContext *previewGlContext() override { return nullptr; }
    uint8_t *loadSegmentImage(int, uint32_t, int, int, int *, int *) override { return nullptr; }

private:
    AVComposition *m_composition;
    AVRender *m_render = nullptr;
};

// The events a render reports, with the monotonic time at which each arrived. Any thread.
class RenderEvents
{
public:
    struct Event {
        int code;
        double time;     // the event's time argument
        double received; // monotonic seconds
    };

    static void callback(AVRender *render, int event, void *user, double time);
    QList<Event> events() const;
    int count(int code) const;
    // Events from the index on (to look at what came after a point).
    QList<Event> since(int index) const;
    int size() const;

private:
    mutable std::mutex m_mutex;
    QList<Event> m_events;
};
