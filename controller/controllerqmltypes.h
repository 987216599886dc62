#pragma once

// Registers the controller's QML types in "com.korvane.qml.avtypes" 1.0: "AVMainController" and "AVSegment".
// The application's main calls it once before loading its QML, tests before theirs. GUI thread.
void registerControllerQmlTypes();
