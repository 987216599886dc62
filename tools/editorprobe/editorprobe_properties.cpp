// The editor probe's property edits: a call of the timeline's property editing handlers (the inspector's and the
// editing popups' values) on a segment, or on the begin or end state of one of its keyframe spans, as the user's
// gesture makes it: a live call, a commit, or both in turn.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "views/quickpropertyeditinghandlers.h"

#include <QColor>
#include <QJsonArray>
#include <QMetaMethod>
#include <QSizeF>
#include <QVariant>

namespace {

// A script value as the handler's parameter of that type: colours from "#rrggbb", sizes from [w, h], maps from
// objects, lists from arrays, numbers and flags as they are.
bool toParameter(const QJsonValue &value, int type, QVariant *out)
{
    if (type == QMetaType::QSizeF) {
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2)
            return false;
        *out = QSizeF(pair.at(0).toDouble(), pair.at(1).toDouble());
        return true;
    }
    if (type == QMetaType::QColor) {
        const QColor color(value.toString());
        *out = color;
        return color.isValid();
    }
    QVariant variant = value.toVariant();
    if (!variant.convert(type))
        return false;
    *out = variant;
    return true;
}

} // namespace

EditorProbe::Code EditorProbe::editProperty(const QJsonObject &operation, QString *error)
{
    const QString uid = operation.value("uid").toString();
    QuickSegment *handle = handleWithUid(uid);
    if (!handle) {
        *error = QStringLiteral("no segment view shows the segment \"%1\"").arg(uid);
        return ScriptFailed;
    }
    if (!m_propertyHandlers)
        m_propertyHandlers = std::make_unique<QuickPropertyEditingHandlers>();
    QuickPropertyEditingHandlers *handlers = m_propertyHandlers.get();
    handlers->setMainController(m_controller);
    handlers->setSegment(handle);
    handlers->setTransitionId(operation.value("transitionId").toInt());
    handlers->setTransitionBeginOrEnd(operation.value("beginOrEnd").toInt(-1));
    handlers->setTextTyping(false);

    const QJsonArray calls = operation.value("calls").toArray();
    if (calls.isEmpty()) {
        *error = QStringLiteral("\"calls\" lists the handler calls, each {\"call\", \"args\"}");
        return ScriptFailed;
    }
    const QMetaObject *meta = handlers->metaObject();
    for (const QJsonValue &entry : calls) {
        const QString name = entry.toObject().value("call").toString();
        const QJsonArray args = entry.toObject().value("args").toArray();
        QMetaMethod method;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod candidate = meta->method(i);
            if (candidate.methodType() == QMetaMethod::Method && candidate.name() == name.toLatin1()
                && candidate.parameterCount() == args.size())
                method = candidate;
        }
        if (!method.isValid()) {
            *error = QStringLiteral("no handler \"%1\" takes %2 arguments").arg(name).arg(args.size());
            return ScriptFailed;
        }
        QVariant values[10];
        QGenericArgument arguments[10];
        for (int i = 0; i < args.size() && i < 10; ++i) {
            if (!toParameter(args.at(i), method.parameterType(i), &values[i])) {
                *error = QStringLiteral("argument %1 of \"%2\" is no %3")
                             .arg(i + 1)
                             .arg(name, QString::fromLatin1(QMetaType::typeName(method.parameterType(i))));
                return ScriptFailed;
            }
            arguments[i] = QGenericArgument(method.parameterTypes().at(i).constData(), values[i].constData());
        }
        method.invoke(handlers, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                      arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
    }
    return settlePreview(error);
}
