#pragma once

#include "project/model/segmentpropertymap.h"

#include <memory>

class Segment;
class SegmentListener;

// The segment of the right kind for stored properties, chosen by their "Type": "IMAGE", "DRAWING", "MOVIE",
// "TEXT", "MUSIC" or "VOICE". The segment takes the map over, counts as read from a project (not new) and queues
// its loading task when listener is given. Null for a map without a known type (the map is freed): the caller
// reports such a segment instead of guessing its kind.
// GUI thread, like every segment constructor; the caller owns the result.
Segment *createSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener);
