#pragma once

#include "avframework/platform/avprocessexit.h"

#include <QtQuickTest/quicktest.h>

// Qt Quick Test's entry point with a setup object, ending the process as the editor ends (see testmain.h). The QML
// is read from QUICK_TEST_SOURCE_DIR when the test defines it, as Qt's own macro does.
#ifdef QUICK_TEST_SOURCE_DIR
#define KLZ_QUICK_TEST_SOURCE_DIR QUICK_TEST_SOURCE_DIR
#else
#define KLZ_QUICK_TEST_SOURCE_DIR nullptr
#endif

#define KLZ_QUICK_TEST_MAIN_WITH_SETUP(name, QuickTestSetupClass)                                                      \
    static int klzRunTests(int argc, char *argv[])                                                                     \
    {                                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        QuickTestSetupClass setup;                                                                                     \
        return quick_test_main_with_setup(argc, argv, #name, KLZ_QUICK_TEST_SOURCE_DIR, &setup);                                         \
    }                                                                                                                  \
    int main(int argc, char *argv[]) { AVProcess_Exit(klzRunTests(argc, argv)); }
