#pragma once

#include <QString>
#include <QStringList>

// Where the photo library lives on this desktop: the user's Pictures and Videos folders as the desktop names them
// (QStandardPaths, so XDG_PICTURES_DIR and XDG_VIDEOS_DIR), and the two folders the application saves into; and the
// music library's folder, the user's Music folder (XDG_MUSIC_DIR).
// Any thread; nothing is cached, so a test that moves HOME sees its own folders. Paths are absolute and clean;
// the folders are not created.

// The Pictures folder; empty when the desktop names none, or names the home folder itself (a user who switched the
// folder off points it there, and the whole home is no photo library).
QString nativePicturesFolder();
// The Videos folder, by the same rule; empty as well when it is the Pictures folder (one library, not two).
QString nativeVideosFolder();

// The Music folder, by the same rule as the Pictures folder.
QString nativeMusicFolder();

// Where saved movies go: Videos/Klipzar. Empty when there is no Videos folder.
QString nativeSavedMoviesFolder();
// Where saved pictures go: Pictures/Klipzar. Empty when there is no Pictures folder.
QString nativeSavedPicturesFolder();
