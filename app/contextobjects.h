#pragma once

#include "app/quickapp.h"
#include "app/quickmetrics.h"
#include "app/quicknative.h"
#include "app/quickscreenobserver.h"
#include "app/quicktipmanager.h"
#include "app/quickuserhabits.h"
#include "app/quickusersettings.h"
#include "app/quickutil.h"

class QQmlContext;

// The eight objects the QML reaches by name, made in this order (the application object first: its constructor
// does start-up work the others rely on) and destroyed in the reverse order. GUI thread; a QApplication must exist.
class ContextObjects
{
public:
    ContextObjects() = default;
    ContextObjects(const ContextObjects &) = delete;
    ContextObjects &operator=(const ContextObjects &) = delete;

    // Sets "app", "metrics", "screenObserver", "nativeUI", "settings", "util", "habits" and "tipManager" on the
    // context, in that order. The context does not own them.
    void publish(QQmlContext *context);

    QuickApp app;
    QuickMetrics metrics;
    QuickScreenObserver screenObserver;
    QuickNative nativeUI;
    QuickUserSettings settings;
    QuickUtil util;
    QuickUserHabits habits;
    QuickTipManager tipManager;
};
