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

int loadNullSink(const QString &sinkName)
{
    QByteArray output;
    if (!runPactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=") + sinkName, QStringLiteral("rate=44100"), QStringLiteral("channels=2")},
                  &output))
        return -1;
    bool ok = false;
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

ScopedNullSink::ScopedNullSink(const QString &sinkName)
    : m_moduleIndex(loadNullSink(sinkName))
{
}

ScopedNullSink::~ScopedNullSink()
{
    setDefaultSink(testSinkName());
    unplug();
}

bool ScopedNullSink::unplug()
{
    if (m_moduleIndex < 0)
        return false;
    const bool unloaded = unloadSoundServerModule(m_moduleIndex);
    m_moduleIndex = -1;
    return unloaded;
}

} // namespace KlzTest
