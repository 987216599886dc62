#pragma once

#include <QString>
#include <QTemporaryDir>

// A tmpfs of a few kilobytes mounted on a temporary directory, to make writes run out of space for real. Mounting
// needs the privilege to mount (root in CI); without it isMounted() is false and error() says why, and the test
// skips. Unmounted when it goes out of scope. Test thread only.
class SmallTmpfs
{
public:
    // Mounted on a temporary directory of its own, or on mountPoint (an existing, empty directory) when given.
    explicit SmallTmpfs(int kilobytes, const QString &mountPoint = QString());
    ~SmallTmpfs();

    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    // Writes the file "filler" into directory until the file system that holds it takes not one byte more.
    // Any thread.
    static bool fillUp(const QString &directory);

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_mountPoint; }

private:
    QTemporaryDir m_directory;
    QString m_mountPoint;
    bool m_mounted = false;
    QString m_error;
};
