#pragma once

#include "tests/testkit/testsoundserver.h"

#include <QString>

#include <memory>

namespace KlzTest {

// A microphone in the test environment (scripts/with-test-env.sh), and a tone for it to hear.
//
// The microphone is an input of the private sound server, "klz_microphone": the test sink's sound offered again as
// an input of its own (a remapped source, which is no monitor, so the recorder counts it as a microphone). It hears
// whatever plays into the test sink, at the sink's own clock. The tone is a sine that the server itself generates
// into the test sink, so that no client can fall behind and leave gaps, however busy the machine is; its level can
// change while it plays. The microphone exists for the object's scope and is the default input meanwhile; when it
// goes, the tone stops and the server's default input falls back to the sink's monitor (no microphone, to the
// recorder). Tests that use it take RESOURCE_LOCK audio_device, as every test that plays into the test sink. Test
// thread only.
class TestMicrophone
{
public:
    TestMicrophone();
    ~TestMicrophone();
    TestMicrophone(const TestMicrophone &) = delete;
    TestMicrophone &operator=(const TestMicrophone &) = delete;

    static QString sourceName();

    bool isPlugged() const { return m_source.isLoaded(); }
    // Removes the input now (the microphone is unplugged).
    bool unplug() { return m_source.unload(); }

    // Starts a sine of `frequency` Hz at `amplitude` (a fraction of full scale, up to 0.9) in place of a tone playing.
    bool playTone(double frequency, double amplitude);
    // Changes the level of the tone playing, at once.
    bool setToneAmplitude(double amplitude);
    void stopTone();

private:
    ScopedSoundServerModule m_source;
    std::unique_ptr<ScopedSoundServerModule> m_tone;
    int m_toneInput = -1;
};

} // namespace KlzTest
