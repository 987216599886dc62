/*
 * Controls the sound server by running pactl once per request and reading its exit code and
 * printed text. The scoped classes tie a loaded module to an object's lifetime: they keep the
 * index that load-module printed and unload by it. Failures come back as false or -1, with pactl's
 * own failures also logged as warnings.
 */
#include "tests/testkit/testsoundserver.h"

#include <QDebug>
#include <QProcess>

namespace KlzTest {

namespace {

// Runs pactl with a bounded wait; a hung sound server fails the call instead of the whole test run.
bool runPactl(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), arguments);
    // The 5 s limit covers the whole run. After the kill, a second short wait lets the process be
    // reaped before QProcess is destroyed.
    if (!pactl.waitForFinished(5000)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        qWarning() << "pactl timed out:" << arguments;
        return false;
    }
    if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0) {
        qWarning() << "pactl failed:" << arguments << pactl.readAllStandardError();
        return false;
    }
    if (output)
        *output = pactl.readAllStandardOutput();
    return true;
}

} // namespace

bool hasTestSoundServer()
{
    return !qEnvironmentVariableIsEmpty("KLZ_TEST_SINK");
}

QString testSinkName()
{
    return qEnvironmentVariable("KLZ_TEST_SINK", QStringLiteral("klz_null"));
}

QString testMonitorSourceName()
{
    return testSinkName() + QStringLiteral(".monitor");
}

int loadSoundServerModule(const QString &module, const QStringList &arguments)
{
    QByteArray output;
    if (!runPactl(QStringList{QStringLiteral("load-module"), module} + arguments, &output))
        return -1;
    bool ok = false;
    // pactl prints the new module's index and a line break: "23\n" gives 23, while text that is no
    // number gives -1.
    const int index = output.trimmed().toInt(&ok);
    return ok ? index : -1;
}

bool unloadSoundServerModule(int moduleIndex)
{
    return moduleIndex >= 0 && runPactl({QStringLiteral("unload-module"), QString::number(moduleIndex)});
}

bool setDefaultSink(const QString &sinkName)
{
    return runPactl({QStringLiteral("set-default-sink"), sinkName});
}

bool setDefaultSource(const QString &sourceName)
{
    return runPactl({QStringLiteral("set-default-source"), sourceName});
}

int sinkInputOfModule(int moduleIndex)
{
    QByteArray output;
    if (!runPactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}, &output))
        return -1;
    // "Sink Input #3" starts each entry; one of its lines is "Owner Module: 7".
    int current = -1;
    for (const QByteArray &line : output.split('\n')) {
        // Remembers the latest entry's number until its owner line turns up. For module 7, "Sink
        // Input #3" sets current to 3 and "Owner Module: 7" then returns 3. The offsets 12 and 13
        // are the lengths of the two prefixes.
        const QByteArray text = line.trimmed();
        if (text.startsWith("Sink Input #"))
            current = text.mid(12).toInt();
        else if (text.startsWith("Owner Module:") && text.mid(13).trimmed().toInt() == moduleIndex)
            return current;
    }
    return -1;
}

bool setSinkInputVolume(int sinkInput, double factor)
{
    // The fixed decimals matter: pactl takes "1.000000" as a linear factor, but a bare "1" as a
    // raw volume step, which is almost silence.
    return runPactl({QStringLiteral("set-sink-input-volume"), QString::number(sinkInput),
                     QString::number(factor, 'f', 6)});
}

ScopedSoundServerModule::ScopedSoundServerModule(const QString &module, const QStringList &arguments)
    : m_moduleIndex(loadSoundServerModule(module, arguments))
{
}

ScopedSoundServerModule::~ScopedSoundServerModule()
{
    unload();
}

bool ScopedSoundServerModule::unload()
{
    if (m_moduleIndex < 0)
        return false;
    const bool unloaded = unloadSoundServerModule(m_moduleIndex);
    // Cleared even when the server refused, so the destructor does not try the same index again.
    m_moduleIndex = -1;
    return unloaded;
}

ScopedNullSink::ScopedNullSink(const QString &sinkName)
    : m_module(QStringLiteral("module-null-sink"),
               {QStringLiteral("sink_name=") + sinkName, QStringLiteral("rate=44100"), QStringLiteral("channels=2")})
{
}

ScopedNullSink::~ScopedNullSink()
{
    // Runs before the unload, so the default moves straight to the test sink, and also after
    // unplug(), when the server has chosen its own fallback.
    setDefaultSink(testSinkName());
    m_module.unload();
}

} // namespace KlzTest
