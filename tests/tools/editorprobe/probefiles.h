// The files a probe test hands the editor probe and reads back: a script of operations and the dump.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace ProbeFiles {

// Writes {"operations": [...]} to path; the path, or empty when it cannot be written.
inline QString writeScript(const QString &path, const QJsonArray &operations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QJsonDocument(QJsonObject{{"operations", operations}}).toJson());
    return path;
}

// The dump at path, empty when there is none.
inline QJsonObject readDump(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace ProbeFiles
