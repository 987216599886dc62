#pragma once

#include "tests/project/support/fakesegmentlistener.h"

#include <QString>

// What the engine would report of a media file, read straight through FFmpeg (the engine's safe open), so that the
// fake listener can answer a segment's questions about a real fixture: stream lengths, the natural video size, the
// "title" and "artist" tags, and thumbnailCount pictures taken evenly over the video's frames. Any thread.
FakeSegmentListener::EngineFacts engineFactsOf(const QString &path, int thumbnailCount = 0);
