#pragma once

#include "project/storage/projectmanager.h"

#include <QString>

// The media paths of an imported project's segments. An archive carries its media as entries of the project
// directory (our exporter renames external media into such entries), so a segment that still names a file by a
// path is either stale or aims at a file elsewhere on this machine (a key, a document), which would then become
// part of the project and travel with its next export. A path is kept only when it names a file directly inside
// the imported project, and then as its bare name; every other path is cleared (the segment shows its media as
// missing) and logged.
//
// Stateless; any thread.
namespace ImportedMediaPaths {

// Confines "File" and "URL" of every map to projectDirectory (the imported project's final directory). Returns
// how many values changed.
int confine(SegmentPropertyMapList &maps, const QString &projectDirectory);

} // namespace ImportedMediaPaths
