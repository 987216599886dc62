#pragma once

#include <QObject>
#include <QString>

class QuickMainController;

// The QML tests' window on the disk and on what the QML cannot see: project files, and the project manager's
// modified flag. Published as the context property "fixtures".
class ControllerFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString projectDirectory(const QString &project) const;
    Q_INVOKABLE bool exists(const QString &project, const QString &file) const;
    Q_INVOKABLE bool makeFile(const QString &project, const QString &file) const;
    Q_INVOKABLE QString readFile(const QString &project, const QString &file) const;
    Q_INVOKABLE bool isModified(QuickMainController *controller) const;
};
