#pragma once

#include <QStringList>
#include <QtGlobal>

namespace KlzTest {

// Records the script errors the interface logs (a QML TypeError, ReferenceError and the like) while it lives,
// passing every message on to the handler it found. One at a time; GUI thread.
class ScriptErrorWatch
{
public:
    ScriptErrorWatch();
    ~ScriptErrorWatch();
    ScriptErrorWatch(const ScriptErrorWatch &) = delete;
    ScriptErrorWatch &operator=(const ScriptErrorWatch &) = delete;

    // The messages seen so far that name an error, one a line.
    QString errors() const { return s_errors.join(QLatin1Char('\n')); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static QStringList s_errors;
    static QtMessageHandler s_previous;
};

} // namespace KlzTest
