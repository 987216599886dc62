/*
 * Reaches list and grid views by property and method name through Qt's meta-object system, without
 * their private classes. One function scrolls to a row and returns its delegate; the other reads
 * rows straight from the model, whether or not they have delegates.
 */
#include "tools/editorprobe/probelists.h"

#include <QAbstractItemModel>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>
#include <QVariant>

#include <algorithm>

namespace {

// Rows listed in the dump at the most.
constexpr int kDumpedRows = 200;

QJsonValue jsonOf(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
    case QMetaType::QUrl:
        return value.toString();
    default:
        // A null value marks a type without a plain form; ProbeLists_rows() then leaves that role
        // out of the row.
        return QJsonValue();
    }
}

} // namespace

QQuickItem *ProbeLists_rowItem(QQuickItem *view, int row)
{
    if (!view || row < 0 || row >= view->property("count").toInt())
        return nullptr;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 2 /* Contain */));
    // Runs the event loop for a moment so the view can create the delegate before itemAtIndex()
    // asks for it.
    QTest::qWait(100);
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
    return item;
}

QJsonArray ProbeLists_rows(QQuickItem *view)
{
    QJsonArray rows;
    auto *model = view ? view->property("model").value<QAbstractItemModel *>() : nullptr;
    if (!model)
        return rows;
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int row = 0; row < std::min(model->rowCount(), kDumpedRows); ++row) {
        QJsonObject values;
        for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
            const QJsonValue value = jsonOf(model->index(row, 0).data(role.key()));
            if (!value.isNull())
                values.insert(QString::fromUtf8(role.value()), value);
        }
        rows.append(values);
    }
    return rows;
}
