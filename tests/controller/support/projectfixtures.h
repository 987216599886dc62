#pragma once

#include "project/storage/projectmanager.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <memory>

// Projects on disk for the controller's tests, written through the project storage itself: a working directory of
// the test's own, and projects in its "Projects" tree with chosen settings, a future version, no properties at all
// or legacy property-list properties.
namespace ProjectFixtures {

struct Settings {
    int resolution = 1;
    bool landscape = true;
    float frameRate = 30.0f;
    bool fixCoverImage = false;
    QRgb background = 0xff000000;
    float version = 7.0f;
    int segmentMode = 0; // 0 insert, 1 overwrite
};

// Makes `root` the working directory of the process (ProjectManager::setWorkingDirectory) with its "Projects".
bool useWorkingDirectory(const QString &root);
// The project's directory with "properties.xml" of those settings and an empty "project.xml".
bool writeProject(const QString &name, const Settings &settings, const QString &folder = QString());
// The project's directory with a legacy "properties.plist" of that content and nothing else.
bool writeLegacyProject(const QString &name, const QByteArray &plist, const QString &folder = QString());
// The project's directory, empty.
bool writeEmptyProject(const QString &name, const QString &folder = QString());
// Replaces the project's "project.xml" by these segments.
bool writeSegments(const QString &name, const SegmentPropertyMapList &maps, const QString &folder = QString());

// A stored segment of that type on the timeline, "File" = file when given.
std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &type, float start, float duration, int trackId,
                                               const QString &file = QString());
// One segment of every kind, each on its track of its own, from the generated media (a 4 s movie with sound, a
// still picture, a drawing, a title, a music with tags, a voice-over), in the timeline's order.
SegmentPropertyMapList everyKind();

} // namespace ProjectFixtures
