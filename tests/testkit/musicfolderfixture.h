#pragma once

#include <QString>
#include <QStringList>

namespace KlzTest {

// A copy of a media fixture at target (folders made as needed) with these tags ("title=One", "album=Alpha") set and
// the others kept, written by the ffmpeg tool. False when the tool fails.
bool taggedSong(const QString &fixture, const QString &target, const QStringList &tags);

// A small Music folder under the test's own user (isolateUserDirectories first), replacing what it held:
//
//   file                    title   artist    album   cover
//   Alpha/one.mp3           One               Alpha   embedded
//   Alpha/two.mp3           Two               Alpha   embedded
//   Beta/three.mp3          Three   Someone   Beta    "cover.jpg" beside it (still_green.jpg)
//   loose tone.wav          (none: listed as "loose tone")
//   road.m3u                the playlist "road": Beta/three.mp3 and "loose tone.wav"
//
// So the library's folders are the all-songs folder (4 songs), "Alpha" (2), "Beta" (1) and "road" (2). Returns the
// folder, or an empty string (with a warning) when a fixture could not be made.
QString makeFixtureMusicFolder();

} // namespace KlzTest
