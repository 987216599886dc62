#pragma once

// Registers the views' QML types in "com.korvane.qml.avtypes" 1.0: "AVVideoView", the segment covers and
// "AVPropertyEditingHandlers". The application's main calls it
// once before loading its QML, tests before theirs. GUI thread.
void registerViewsQmlTypes();
