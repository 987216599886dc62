#pragma once

#include <QString>

namespace KlzTest {

// Gives the test a user of its own: HOME and the XDG base directories (config, data, cache) point into a fresh
// temporary directory, and so does the settings store, so that the test reads and writes no file of the person who
// runs it and none of a test running beside it; the runner's key of the GIF search service (KLIPZAR_GIPHY_API_KEY)
// is dropped. The documents location becomes <home>/Documents (created).
// Call it first, before anything opens QSettings or asks QStandardPaths; later calls return the same home. The
// directory is removed when the process ends. Returns the home directory.
QString isolateUserDirectories();

} // namespace KlzTest
