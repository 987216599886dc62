#pragma once

#include <QRect>

// Handing a file to the rest of the desktop. Both go through QDesktopServices (xdg-open), whose URL handlers are the
// seam a test watches. GUI thread.

// Offers a file to other applications: the desktop's file manager opens the folder that holds it, from where the
// user drags or opens it into any program. The rectangle the menu of a phone or tablet would point at is not used:
// the file manager is a window of its own.
void nativeShareFile(const char *path, const QRect &rect);

// Plays a movie in the desktop's video player (the handler of its file URL); false when the desktop has none for it.
bool nativePlayVideo(const char *path);
