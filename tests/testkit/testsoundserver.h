#pragma once

#include <QString>
#include <QStringList>

// The private sound server of the test environment (scripts/with-test-env.sh): a PulseAudio daemon whose default
// sink is a null sink, so that what the engine plays can be recorded from the sink's monitor.
namespace KlzTest {

// Whether the tests run inside that environment ($KLZ_TEST_SINK names the sink). Tests that need it QSKIP otherwise.
bool hasTestSoundServer();

// "klz_null" and its monitor source "klz_null.monitor".
QString testSinkName();
QString testMonitorSourceName();

// Loads a module into the server ("module-null-sink", then its arguments); its index, or -1 with a warning.
int loadSoundServerModule(const QString &module, const QStringList &arguments);
// Removes a module loaded by loadSoundServerModule (a device being unplugged).
bool unloadSoundServerModule(int moduleIndex);
// Makes a sink the server's default output device.
bool setDefaultSink(const QString &sinkName);
// Makes a source the server's default input device.
bool setDefaultSource(const QString &sourceName);
// The sink input (a stream playing into a sink) that a module made, or -1.
int sinkInputOfModule(int moduleIndex);
// Sets a sink input's volume as a linear factor of its samples (1 leaves them as they are).
bool setSinkInputVolume(int sinkInput, double factor);

// A module of the server that exists for one scope: loaded on construction, removed on leaving (or at unload()).
class ScopedSoundServerModule
{
public:
    ScopedSoundServerModule(const QString &module, const QStringList &arguments);
    ~ScopedSoundServerModule();
    ScopedSoundServerModule(const ScopedSoundServerModule &) = delete;
    ScopedSoundServerModule &operator=(const ScopedSoundServerModule &) = delete;

    bool isLoaded() const { return m_moduleIndex >= 0; }
    // The module's index, -1 when it is not loaded.
    int index() const { return m_moduleIndex; }
    // Removes the module now; false when it was not loaded or the server refused.
    bool unload();

private:
    int m_moduleIndex = -1;
};

// A null sink that exists for one scope. On leaving it, the test sink becomes the default again and the sink is
// removed, so that a failed check never leaves the server changed for the next test.
class ScopedNullSink
{
public:
    explicit ScopedNullSink(const QString &sinkName);
    ~ScopedNullSink();

    bool isLoaded() const { return m_module.isLoaded(); }
    // Removes the sink now (the device is unplugged); the default is left to the server's own fallback.
    bool unplug() { return m_module.unload(); }

private:
    ScopedSoundServerModule m_module;
};

} // namespace KlzTest
