/*
 * Creates the application object only after the user's directories are isolated and the process
 * prepared, then sets language and font.
 */
#include "tests/quickui/shellstartup.h"

#include "app/startup.h"

#include "tests/testkit/isolateduser.h"
#include "tests/testkit/privatemounts.h"

ShellStartUp::ShellStartUp(char *program) : m_argv{program, nullptr}
{
    KlzTest::isolateUserDirectories();
    prepareProcess();
    m_application = std::make_unique<Application>(m_argc, m_argv);
    installLanguageAndFont();
}

bool enterTestMountNamespace(QString *namespaceProblem)
{
    if (KlzTest::enterPrivateMountNamespace(namespaceProblem))
        return true;
    // A failure must leave a text, even when no reason was given.
    if (namespaceProblem->isEmpty())
        *namespaceProblem = QStringLiteral("unknown");
    return false;
}
