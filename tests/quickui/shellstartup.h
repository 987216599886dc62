#pragma once

#include "app/application.h"
#include "app/contextobjects.h"
#include "app/startup.h"

#include <QQmlApplicationEngine>
#include <QString>
#include <QtTest>

#include <memory>

// Start-up as main takes it, up to the context objects, for the interface's tests: a user of the test's own, the
// process set-up, the application object (given the program's name alone: it reads its own command line, and the
// test runner's options are not files to open) and the language and font. Lives for the whole test.
class ShellStartUp
{
public:
    explicit ShellStartUp(char *program);

    Application &application() { return *m_application; }

private:
    int m_argc = 1;
    char *m_argv[2];
    std::unique_ptr<Application> m_application;
};

// Runs a QtTest object in the application's window, started as main starts it (`Test` is made of the window and the
// context objects). A mount namespace of the test's own is entered first, before any thread exists, so that the test
// may mount small file systems; when it cannot be, *namespaceProblem says why. The window's closing ends a test, not
// the process.
bool enterTestMountNamespace(QString *namespaceProblem);

template <typename Test>
int runInApplicationWindow(int argc, char *argv[], QString *namespaceProblem)
{
    enterTestMountNamespace(namespaceProblem);
    ShellStartUp startUp(argv[0]);
    startUp.application().setQuitOnLastWindowClosed(false);
    ContextObjects objects;
    QQmlApplicationEngine engine;
    QQuickWindow *window = startInterface(startUp.application(), objects, engine, rootDocumentUrl());
    Test test(window, &objects);
    return QTest::qExec(&test, argc, argv);
}
