/*
 * Hooks Qt's process-wide message handler, a plain function without an object, which is why the
 * state is static.
 */
#include "tests/quickui/scripterrorwatch.h"

namespace KlzTest {

QStringList ScriptErrorWatch::s_errors;
QtMessageHandler ScriptErrorWatch::s_previous = nullptr;

ScriptErrorWatch::ScriptErrorWatch()
{
    s_errors.clear();
    s_previous = qInstallMessageHandler(record);
}

ScriptErrorWatch::~ScriptErrorWatch()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
}

void ScriptErrorWatch::record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Case counts: "TypeError: x" is recorded, "error: x" is not.
    if (message.contains(QLatin1String("Error")))
        s_errors.append(message);
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace KlzTest
