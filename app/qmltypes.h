#pragma once

// Registers the types of the QML module "com.korvane.qml.avtypes" 1.0, in the module's order. Once, before the
// root document is loaded. GUI thread.
void registerQmlTypes();
