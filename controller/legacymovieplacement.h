#pragma once

#include <QString>

class MovieSegment;
class ProjectManager;
struct AVEngine;

// Movies of projects saved before version 3 keep their placement in an older form: rotation in degrees, flips as
// the bits of "UserFlip", translation relative to a 640 x 360 reference frame. When such a movie has loaded (its
// video size is known) the editor turns its placement, and that of every keyframe state, into the layer form and
// pushes the new values to the engine.
//
// A converted movie carries the mark kConvertedKey = "1" in its map, which every reader keeps as an ordinary
// property: autosaves, undo snapshots, copies and the next opening all see it, so that no placement is converted
// twice, whatever the project's version says until the next explicit save raises it. A movie the user adds from a
// file is in the layer form from the start and is only marked.
//
// Threads: GUI thread. The map is written under the segment's lock, the engine called after it is released.
namespace LegacyMoviePlacement {

inline const QString kConvertedKey = QStringLiteral("LayerPlacement");
// Projects of a version below this one keep their movies' placement in the older form.
constexpr float kLayerPlacementVersion = 3.0f;

// Whether the movie's placement is already in the layer form.
bool isConverted(const MovieSegment *movie);
// Converts the movie once (nothing when it is marked, or while its picture's size is unknown: a file that could not
// be read), pushes translation, rotation and the rotations about Y and X
// of the movie and of each keyframe state to its engine object (when there is an engine), and marks it. True when
// the map changed.
bool convert(MovieSegment *movie, AVEngine *engine);
// The version an explicit save gives the project: the current one, unless the project is of an older form and one
// of its movies has not been converted yet (it has not loaded, its file may be missing): only a project still of
// its older version converts a movie when it loads, so raising the version now would leave that one in the wrong
// units for good. Such a project keeps its version until a save finds every movie converted. Locks the manager's
// list and each movie's properties in turn.
float versionToSave(const ProjectManager *manager);

} // namespace LegacyMoviePlacement
