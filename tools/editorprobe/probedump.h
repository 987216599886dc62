#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

class QuickMainController;

// The parts of the editor probe's dump, each read on the GUI thread while playback is paused.
namespace ProbeDump {

// The project's name, folder, directory and settings as the controller answers them.
QJsonObject project(QuickMainController *controller);
// The project manager's segments in list order: UId, serials, kind, start, duration, TrackId, load state and
// error, whether it is new, its stored texts and its keyframe span count.
QJsonArray segments(QuickMainController *controller);
// The undo history: its number of recordings, its position, and the segments' stored texts of the newest one.
QJsonObject undo(QuickMainController *controller);
// The project's inert entries (of an unknown type) as stored: their texts.
QJsonArray inertSegments(QuickMainController *controller);
// The engine: whether it is the current one, the composition, the drawing order and every engine object of the
// project's segments (and of the composition's visual list) with its stored values and keyframe spans; null
// without an engine.
QJsonValue engine(QuickMainController *controller);
// The files of a directory, its sub-directories included, with their sizes, by path relative to it; a project's lock
// (ProjectLock) left out.
QJsonArray files(const QString &directory);
// The number of threads of this process.
int threadCount();
// A stretch of playback from the movie times of the frames composed in it and the seconds (from its start) at which
// the window put a new frame on the screen: how many of each, the frame slots of the rate the composed frames
// covered (floor of time x rate) against those due between the first and the last, and the slots of the rate on
// the screen's clock, from the first frame shown to the last, that saw a new frame. `reportedSeconds` are the moments
// (on the same clock) the render reported its frames composed: the longest time between two of them, which a stall
// of the render's thread stretches and a loaded machine much less so than the slots shown.
QJsonObject playback(const QVector<double> &frameTimes, const QVector<double> &presentedSeconds,
                     const QVector<double> &reportedSeconds, double frameRate, double seconds);
// The value at a path into a dumped engine object, "a/b/2" (key a, key b, element 2): into its "values", or, for a
// path that starts with "spans" or "duration", into the object itself.
QJsonValue engineValueAt(const QJsonObject &object, const QString &path);

} // namespace ProbeDump
