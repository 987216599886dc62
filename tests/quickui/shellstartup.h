#pragma once

#include "app/application.h"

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
