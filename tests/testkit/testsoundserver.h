#pragma once

#include <QString>

// The private sound server of the test environment (scripts/with-test-env.sh): a PulseAudio daemon whose default
// sink is a null sink, so that what the engine plays can be recorded from the sink's monitor.
namespace KlzTest {

// Whether the tests run inside that environment ($KLZ_TEST_SINK names the sink). Tests that need it QSKIP otherwise.
bool hasTestSoundServer();

// "klz_null" and its monitor source "klz_null.monitor".
QString testSinkName();
QString testMonitorSourceName();

// Adds a null sink to the server (a device being plugged in); returns its module index, or -1 with a warning.
int loadNullSink(const QString &sinkName);
// Removes a module loaded by loadNullSink (the device being unplugged).
bool unloadSoundServerModule(int moduleIndex);
// Makes a sink the server's default output device.
bool setDefaultSink(const QString &sinkName);

// A null sink that exists for one scope. On leaving it, the test sink becomes the default again and the sink is
// removed, so that a failed check never leaves the server changed for the next test.
class ScopedNullSink
{
public:
    explicit ScopedNullSink(const QString &sinkName);
    ~ScopedNullSink();
    ScopedNullSink(const ScopedNullSink &) = delete;
    ScopedNullSink &operator=(const ScopedNullSink &) = delete;

    bool isLoaded() const { return m_moduleIndex >= 0; }
    // Removes the sink now (the device is unplugged); the default is left to the server's own fallback.
    bool unplug();

private:
    int m_moduleIndex = -1;
};

} // namespace KlzTest
