/*
 * Gives the QML context plain pointers to the members, so a ContextObjects must outlive the engine
 * that uses the context; runEditor declares it before the engine, which is therefore destroyed
 * first.
 */
#include "app/contextobjects.h"

#include <QQmlContext>

void ContextObjects::publish(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("app"), &app);
    context->setContextProperty(QStringLiteral("metrics"), &metrics);
    context->setContextProperty(QStringLiteral("screenObserver"), &screenObserver);
    context->setContextProperty(QStringLiteral("nativeUI"), &nativeUI);
    context->setContextProperty(QStringLiteral("settings"), &settings);
    context->setContextProperty(QStringLiteral("util"), &util);
    context->setContextProperty(QStringLiteral("habits"), &habits);
    context->setContextProperty(QStringLiteral("tipManager"), &tipManager);
}
