#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

class QQuickWindow;
class QuickMainController;
class QuickSegment;
class Segment;
class SegmentPropertyMap;

namespace KlzTest {

class WindowDriver;

// The open project's segment with that UId, its handle (the one its timeline view holds), and its engine object as
// the editor probe dumps it ("values", "spans", ...; with sound, the object of a movie's own sound where it has one);
// null or empty when there is none. GUI thread.
Segment *segmentWithUId(QuickMainController *controller, const QString &uid);
QuickSegment *handleWithUId(QuickMainController *controller, const QString &uid);
QJsonObject engineObjectWithUId(QuickMainController *controller, const QString &uid, bool sound = false);
// The engine's object of that id as the editor probe dumps it; empty when the engine has none. GUI thread.
QJsonObject engineObjectWithId(QuickMainController *controller, int id);

// Starts editing the segment as the user does, with a double click near its view's bottom edge (inside the visible
// part, past the ruler's start); a tip that took the click away is put down with Escape and the click comes again.
// Whether the segment is being edited.
// A red picture "picture" on the first track, 4 s long, scaled to half in the middle of the frame, with one keyframe
// span of default states at 2.5-3.5 s.
std::unique_ptr<SegmentPropertyMap> redPictureWithSpan();

bool editByDoubleClick(const WindowDriver &ui, QuickMainController *controller, const QString &uid,
                       double rulerStartPosition);

} // namespace KlzTest
