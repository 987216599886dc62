#pragma once

#include <QString>

namespace KlzTest {

// Directory of the generated media: $KLZ_FIXTURES_DIR when set (ctest sets it), else the build's fixture folder.
QString fixturesDirectory();

// Absolute path of one generated fixture. Fails the running test (QFAIL-style message, empty result) when the file
// is missing, so that a test never silently runs on nothing.
QString fixturePath(const QString &name);

} // namespace KlzTest
