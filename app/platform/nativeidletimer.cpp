/*
 * Holds the desktop's screen saver off through asynchronous D-Bus calls, with one shared state
 * that keeps the latest wish apart from what the service has granted. Disabling the idle timer
 * sends Inhibit, and the cookie in the reply marks the hold; enabling it sends UnInhibit with that
 * cookie. The reply handler compares the grant with the wish, because the wish may have changed
 * while the call was pending.
 */
#include "app/platform/nativeidletimer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

struct IdleTimerState
{
    bool wanted = false;      // what the last call asked for
    bool requesting = false;  // an Inhibit call is on its way
    quint32 cookie = 0;       // the service's token while it holds the screen saver off
    bool held = false;
    // Shared by a missing bus and a failed call, so only the first of them is logged.
    bool unavailableLogged = false;
};

IdleTimerState &state()
{
    static IdleTimerState idle;
    return idle;
}

QDBusMessage screenSaverCall(const QString &method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

void release()
{
    IdleTimerState &idle = state();
    // While a request is still pending there is no cookie to return; the reply handler then does
    // the release.
    if (!idle.held)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << idle.cookie;
    QDBusConnection::sessionBus().asyncCall(call);
    idle.held = false;
    idle.cookie = 0;
}

bool serviceAvailable()
{
    if (QDBusConnection::sessionBus().isConnected())
        return true;
    IdleTimerState &idle = state();
    if (!idle.unavailableLogged) {
        qDebug("No session bus: the screen is not kept awake");
        idle.unavailableLogged = true;
    }
    return false;
}

void hold()
{
    IdleTimerState &idle = state();
    // A second Inhibit during a pending one would bring a second cookie, and the state has room
    // for one.
    if (idle.held || idle.requesting || !serviceAvailable())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QObject::tr("Working on a movie");
    idle.requesting = true;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call),
                                                QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        IdleTimerState &current = state();
        // Cleared before the error check, so that a later call can try again after a failure.
        current.requesting = false;
        const QDBusPendingReply<quint32> reply = *finished;
        if (reply.isError()) {
            if (!current.unavailableLogged) {
                qDebug().noquote() << "The screen saver cannot be held off:" << reply.error().message();
                current.unavailableLogged = true;
            }
            return;
        }
        current.cookie = reply.value();
        current.held = true;
        // After true and then false before the reply, wanted is false here and the new cookie is
        // given back at once.
        if (!current.wanted)
            release();
    });
}
} // namespace

void nativeSetIdleTimerDisabled(bool disabled)
{
    IdleTimerState &idle = state();
    idle.wanted = disabled;
    if (disabled)
        hold();
    else
        release();
}

bool nativeIdleTimerDisabled()
{
    return state().held;
}
