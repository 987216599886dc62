#pragma once

#include "project/model/segmentpropertymap.h"
#include "project/storage/projectmanager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>

// What the benchmarks that drive the editor probe share: projects written into the probe's working directory
// (ProjectManager::setWorkingDirectory first) and the probe run on one with a script.
namespace EditorProbeProjects {

// A stored segment of that type on the timeline, its file given (movies and music trimmed to their duration).
std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &type, double start, double duration, int track,
                                               const QString &file);
// A 16:9 landscape project at 30 fps with these segments.
bool writeProject(const QString &name, const SegmentPropertyMapList &maps);
// Runs the probe (`probe`, on the real editor screen in the desktop layout) on the project with these operations,
// in `dir`; its dump, or an empty object with *error set.
QJsonObject runProbe(const QString &probe, const QString &project, const QJsonArray &operations, const QDir &dir,
                     QString *error);

} // namespace EditorProbeProjects
