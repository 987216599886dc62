#pragma once

#include <QString>

// The progress HUD of library transfers, as every holder of one shows it: the asset services' end mark (-1) and a
// finished transfer (1) hide it; any other value shows it with the message below. Any thread.

// The translated "Reading from the library...".
QString AssetProgress_message();

// Whether a progress report hides the HUD (true) or shows it at that value (false).
bool AssetProgress_hidesHud(double progress);
