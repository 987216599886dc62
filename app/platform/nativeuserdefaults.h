#pragma once

#include <QString>

// What the platform keeps in its user defaults: here the top level of the application's settings store (QSettings
// with the organisation and application names set at start-up). Any thread once the names are set; QSettings
// serialises access to the file.

// The persistent device identifier "Uid": the stored value when present (an empty stored value stays empty),
// otherwise a new random UUID, stored before it is returned. It never changes once stored.
QString nativeDeviceIdentifier();

// When the old ungrouped tip key "SegmentOperationDoubleTapTip" exists, removes the five old top-level tip keys,
// writes the store and returns true; otherwise false and nothing changes.
bool nativeMigrateOldTipKeys();
