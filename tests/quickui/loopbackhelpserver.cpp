/*
 * Serves pages set by a test over a local TCP socket, and apart from that collects the addresses
 * handed to the desktop. A new connection is either dropped or passed to answer, which records the
 * target before it looks for a page. Pages and the offline flag are read as connections and
 * requests come in, so a test may change them while the server listens.
 */
#include "tests/quickui/loopbackhelpserver.h"

#include <QDesktopServices>
#include <QSettings>
#include <QTcpSocket>
#include <QUrl>

LoopbackHelpServer::LoopbackHelpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may find several connections pending, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            if (m_offline) {
                // Nothing is connected to this socket yet, so its deletion is asked for here.
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHelpServer::start()
{
    // No port is given, so the system picks a free one; a second start keeps it and writes the
    // setting again.
    if (!m_server.isListening())
        m_server.listen(QHostAddress::LocalHost);
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    QSettings().setValue(QStringLiteral("HelpSite"), site);
    return site;
}

void LoopbackHelpServer::setPage(const QString &path, const QString &html)
{
    m_pages.insert(path, html.toUtf8());
}

void LoopbackHelpServer::clearRequests()
{
    m_requests.clear();
    emit requestsChanged();
}

void LoopbackHelpServer::setOffline(bool offline)
{
    m_offline = offline;
}

void LoopbackHelpServer::answer(QTcpSocket *socket)
{
    // Requests of a test page are small: the request line and headers arrive in one piece.
    const QByteArray request = socket->readAll();
    // "GET /a?b=1 HTTP/1.1" gives three parts: "/a?b=1" is recorded whole, while the page is
    // looked up under "/a".
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    if (line.size() < 2 || line.first() != "GET") {
        socket->disconnectFromHost();
        return;
    }
    const QString target = QString::fromLatin1(line.at(1));
    m_requests.append(target);
    emit requestsChanged();

    const QString path = QUrl(target).path();
    const auto page = m_pages.constFind(path);
    const QByteArray body = page != m_pages.constEnd() ? *page : QByteArray("<html><body>not here</body></html>");
    QByteArray reply = page != m_pages.constEnd() ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
    reply += "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n";
    // The length counts UTF-8 bytes, not characters: "é" adds 2.
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(reply);
    // Closes once the pending reply is written; the disconnected signal then deletes the socket.
    socket->disconnectFromHost();
}

DesktopUrlRecorder::DesktopUrlRecorder(QObject *parent) : QObject(parent)
{
    // Qt calls the handler by the slot's name, so open must keep its name and stay a slot.
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

DesktopUrlRecorder::~DesktopUrlRecorder()
{
    // Left registered, the handlers would point to a destroyed object.
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void DesktopUrlRecorder::clear()
{
    m_opened.clear();
    emit openedChanged();
}

void DesktopUrlRecorder::open(const QUrl &url)
{
    m_opened.append(url.toString());
    emit openedChanged();
}
