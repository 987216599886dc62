/*
 * Resolves the name of a generated fixture to an absolute path and fails the running test when no
 * such file exists.
 */
#include "tests/testkit/fixturepath.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace KlzTest {

QString fixturesDirectory()
{
    const QByteArray fromEnv = qgetenv("KLZ_FIXTURES_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(KLZ_DEFAULT_FIXTURES_DIR) : QString::fromLocal8Bit(fromEnv);
}

QString fixturePath(const QString &name)
{
    const QString path = QDir(fixturesDirectory()).absoluteFilePath(name);
    if (!QFileInfo::exists(path)) {
        // qFail by itself does not return from the calling test, which still has to cope with the
        // empty result.
        QTest::qFail(qPrintable(QStringLiteral("missing fixture %1 (run the fixtures_media test first)").arg(path)),
                     __FILE__, __LINE__);
        return QString();
    }
    return path;
}

} // namespace KlzTest
