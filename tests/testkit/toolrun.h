#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace KlzTest {

// What a finished program left behind.
struct ToolRun {
    int exitCode = -1; // -1 when the program crashed or did not finish in time
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `arguments` and waits at most `timeoutMs`; a program still running then is killed. Any thread.
ToolRun runTool(const QString &program, const QStringList &arguments, int timeoutMs);

} // namespace KlzTest
