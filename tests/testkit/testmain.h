#pragma once

#include "avframework/platform/avprocessexit.h"

#include <QtTest/QtTest>

// Qt's test entry points, ending the process the way the editor ends (AVProcess_Exit): a test that used sound can
// otherwise abort in the sound server client's teardown after every case has passed. Used in place of QTEST_MAIN,
// QTEST_GUILESS_MAIN and QUICK_TEST_MAIN; a test with a main of its own ends with AVProcess_Exit.

#define KLZ_TEST_MAIN(TestObject)                                                                                      \
    static int klzRunTests(int argc, char *argv[]) { QTEST_MAIN_IMPL(TestObject) }                                     \
    int main(int argc, char *argv[]) { AVProcess_Exit(klzRunTests(argc, argv)); }

#define KLZ_TEST_GUILESS_MAIN(TestObject)                                                                              \
    static int klzRunTests(int argc, char *argv[])                                                                     \
    {                                                                                                                  \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        QCoreApplication app(argc, argv);                                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    int main(int argc, char *argv[]) { AVProcess_Exit(klzRunTests(argc, argv)); }
