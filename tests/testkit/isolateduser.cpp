/*
 * Points the process's home, XDG and QSettings locations into one temporary directory, set up once
 * through function-local statics.
 */
#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace KlzTest {

QString isolateUserDirectories()
{
    // Has to stand before prepared, whose initialiser reads its path.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/klz-user-XXXXXX"));
    // The lambda runs on the first call only, so later calls do not reset variables that a test
    // has changed since.
    static const bool prepared = [] {
        const QString root = home.path();
        QDir(root).mkpath(QStringLiteral("config"));
        QDir(root).mkpath(QStringLiteral("data"));
        QDir(root).mkpath(QStringLiteral("cache"));
        QDir(root).mkpath(QStringLiteral("Documents"));
        qputenv("HOME", root.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + QStringLiteral("/config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/config"));
        // The runner's own key of the GIF search service would send a test's searches to the real service.
        qunsetenv("KLIPZAR_GIPHY_API_KEY");
        return home.isValid();
    }();
    // Empty when the temporary directory could not be created.
    return prepared ? home.path() : QString();
}

} // namespace KlzTest
