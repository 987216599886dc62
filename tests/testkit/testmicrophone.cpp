/*
 * Remaps the test sink's monitor into a separate source, makes it the default input, and plays
 * server-made sine tones into the sink for it to hear. A tone is a module plus the sink input it
 * created, whose volume sets the level.
 */
#include "tests/testkit/testmicrophone.h"

namespace KlzTest {

namespace {

// The server's sine generator plays at half of full scale; its stream's volume scales that.
constexpr double kSineAmplitude = 0.5;

} // namespace

TestMicrophone::TestMicrophone()
    : m_source(QStringLiteral("module-remap-source"),
               {QStringLiteral("master=") + testMonitorSourceName(), QStringLiteral("source_name=") + sourceName()})
{
    if (m_source.isLoaded())
        setDefaultSource(sourceName());
}

TestMicrophone::~TestMicrophone()
{
    stopTone();
}

QString TestMicrophone::sourceName()
{
    return QStringLiteral("klz_microphone");
}

bool TestMicrophone::playTone(double frequency, double amplitude)
{
    stopTone();
    m_tone = std::make_unique<ScopedSoundServerModule>(
        QStringLiteral("module-sine"),
        QStringList{QStringLiteral("sink=") + testSinkName(), QStringLiteral("frequency=%1").arg(frequency)});
    m_toneInput = sinkInputOfModule(m_tone->index());
    return m_toneInput >= 0 && setToneAmplitude(amplitude);
}

bool TestMicrophone::setToneAmplitude(double amplitude)
{
    // An amplitude of 0.25 needs the factor 0.25 / 0.5 = 0.5; above 0.5 the stream is amplified,
    // so 0.9 gives 1.8.
    return m_toneInput >= 0 && setSinkInputVolume(m_toneInput, amplitude / kSineAmplitude);
}

void TestMicrophone::stopTone()
{
    m_tone.reset();
    m_toneInput = -1;
}

} // namespace KlzTest
