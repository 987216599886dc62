#pragma once

#include <QProcess>
#include <QString>

// Writes the legacy property-list fixtures into directory by running script (tests/project/legacy/data/
// make_legacy.py, Python's plistlib): empty on success, else what went wrong. Test thread.
inline QString makeLegacyFixtures(const QString &script, const QString &directory)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {script, directory});
    if (!python.waitForFinished(60000))
        return QStringLiteral("python3 did not finish");
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString::fromLocal8Bit(python.readAllStandardError());
    return QString();
}
