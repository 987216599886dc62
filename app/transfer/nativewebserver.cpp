/*
 * Owns the process's one transfer server and chooses the address it binds. A start first stops the
 * old server, then reads the settings, and hands the new server to the shared holder only once it
 * runs, so a filled holder means a started server. Keeping the screen awake follows the holder: it
 * is switched on after a successful start and off when a server is stopped.
 */
#include "app/transfer/nativewebserver.h"

#include "app/platform/nativedevice.h"
#include "app/platform/nativeidletimer.h"
#include "app/transfer/wifitransferserver.h"
#include "project/storage/projectmanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QSettings>

#include <memory>

namespace {
// Created empty on first use and shared by start, stop and the running check.
std::unique_ptr<WifiTransferServer> &runningServer()
{
    static std::unique_ptr<WifiTransferServer> server;
    return server;
}

// The /12 range takes second bytes 16 to 31: 172.31.x.x is private, 172.32.x.x is not.
bool isPrivate(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
           || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
           || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

bool isVirtual(const QNetworkInterface &interface)
{
    static const char *const prefixes[] = {"docker", "veth", "br-", "virbr", "vmnet", "lxc", "tun", "tap"};
    const QString name = interface.name();
    for (const char *prefix : prefixes)
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return interface.type() == QNetworkInterface::Virtual;
}

// Connects once per process, however often a server starts. Without an application object the flag
// stays false, so a later start tries again.
void stopAtQuit()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &nativeStopWebServer);
}
} // namespace

QHostAddress nativeLocalNetworkAddress()
{
    // The first usable address that is not private, returned only when neither pass finds a
    // private one.
    QHostAddress fallback;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // The first pass takes the interfaces that are not virtual, the second the virtual ones; a
    // private address ends the search at once.
    for (bool virtualOnes : {false, true}) {
        for (const QNetworkInterface &interface : interfaces) {
            const auto flags = interface.flags();
            if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
                || (flags & QNetworkInterface::IsLoopBack) || isVirtual(interface) != virtualOnes)
                continue;
            for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
                const QHostAddress address = entry.ip();
                if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLinkLocal())
                    continue;
                if (isPrivate(address))
                    return address;
                if (fallback.isNull())
                    fallback = address;
            }
        }
    }
    return fallback;
}

QString nativeStartWebServer(bool transferArchives)
{
    // The old server must go first, or it could still hold the port the new one binds.
    nativeStopWebServer();
    stopAtQuit();
    QSettings settings;
    settings.beginGroup(QStringLiteral("WifiTransfer"));
    WifiTransferServer::Options options;
    options.address = settings.value(QStringLiteral("Loopback"), false).toBool() ? QHostAddress(QHostAddress::LocalHost)
                                                                                : nativeLocalNetworkAddress();
    options.port = quint16(settings.value(QStringLiteral("Port"), 8080).toUInt());
    options.maxFileSize = settings.value(QStringLiteral("MaxFileSize"), options.maxFileSize).toLongLong();
    options.directory = ProjectManager::workingDirectory();
    options.archivesOnly = transferArchives;
    options.displayName = nativeAppDisplayName();

    // Held locally until it runs: on failure it is destroyed here and the holder stays empty.
    auto server = std::make_unique<WifiTransferServer>();
    QString error;
    if (options.address.isNull() || !server->start(options, &error) || server->url().isEmpty()) {
        qDebug().noquote() << "Web server start failed" << (options.address.isNull() ? "(no network address)" : error);
        return QString();
    }
    nativeSetIdleTimerDisabled(true);
    qDebug() << "Web server started";
    runningServer() = std::move(server);
    return runningServer()->url();
}

void nativeStopWebServer()
{
    std::unique_ptr<WifiTransferServer> &server = runningServer();
    if (!server)
        return;
    // Destroying the server stops it and joins its thread before the screen may sleep.
    server.reset();
    qDebug() << "Web server stoped";
    nativeSetIdleTimerDisabled(false);
}

bool nativeWebServerRunning()
{
    return runningServer() != nullptr;
}
