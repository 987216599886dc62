/*
 * Serves canned replies on a loopback port, over TLS or plain HTTP, one reply per connection.
 * start() makes a throwaway certificate when TLS is wanted and then listens; trust() adds that
 * certificate to the process's defaults, so it comes after start(). Each connection gets its own
 * socket, whose bytes readRequest gathers until the headers are complete; it then records the
 * target, looks the reply up by path and sends it whole or byte by byte. Sending relies on timers,
 * so the event loop must keep running.
 */
#include "tests/testkit/loopbackhttpsserver.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace KlzTest {

namespace {

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpsServer::LoopbackHttpsServer(QObject *parent) : QTcpServer(parent) {}

bool LoopbackHttpsServer::makeCertificate()
{
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = m_dir.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // Clients check the certificate against the host in the URL, hence the alternative name for
    // 127.0.0.1. The key gets no passphrase because it is loaded without one, and is of the EC
    // kind that incomingConnection names.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
        qWarning() << "openssl could not make the test certificate:" << openssl.readAllStandardError();
        return false;
    }
    QFile keyFile(key), certificateFile(certificate);
    if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
        return false;
    m_key = keyFile.readAll();
    m_certificate = certificateFile.readAll();
    return true;
}

QString LoopbackHttpsServer::start(bool plain)
{
    // A running server keeps its address and mode, so plain has no effect here.
    if (!m_root.isEmpty())
        return m_root;
    m_plain = plain;
    if (!m_plain && !makeCertificate())
        return QString();
    // No port is given, so the system picks a free one, known only once listening.
    if (!listen(QHostAddress::LocalHost)) {
        qWarning() << "the loopback server cannot listen:" << errorString();
        return QString();
    }
    m_root = QStringLiteral("%1://127.0.0.1:%2").arg(m_plain ? "http" : "https").arg(serverPort());
    return m_root;
}

void LoopbackHttpsServer::trust() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromData(m_certificate));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LoopbackHttpsServer::incomingConnection(qintptr descriptor)
{
    ++m_connections;
    QTcpSocket *socket = nullptr;
    if (m_plain) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *secure = new QSslSocket(this);
        secure->setSocketDescriptor(descriptor);
        // Certificate and key have to be in place before the handshake starts below.
        secure->setLocalCertificate(QSslCertificate(m_certificate));
        secure->setPrivateKey(QSslKey(m_key, QSsl::Ec));
        secure->startServerEncryption();
        socket = secure;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LoopbackHttpsServer::readRequest(QTcpSocket *socket)
{
    if (socket->property("answered").toBool())
        return;
    // A request can arrive in pieces, so what has come so far is kept on the socket until the
    // blank line that ends the headers.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n"))
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QString target = requestLine.value(1).isEmpty() ? QString() : QString::fromLatin1(requestLine.value(1));
    m_requests.append(target);
    emit requestReceived(target);

    // The query is dropped for the lookup but kept in the record: /search?q=cat is recorded whole
    // and answered with the reply for /search.
    const QString path = QUrl(target).path();
    const Reply reply = m_replies.value(path, Reply(404, "not found", "text/plain"));
    // extraHeaders goes in verbatim, so each header in it must bring its own line end.
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n"
                            "Content-Type: " + reply.contentType + "\r\n"
                            "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"
                            + reply.extraHeaders + "Connection: close\r\n\r\n";
    QPointer<QTcpSocket> guarded(socket);
    if (reply.dribbleMs > 0) {
        guarded->write(head);
        auto *drip = new QTimer(socket);
        // Counts the bytes sent across timer ticks. With a body of 3 bytes and dribbleMs 100, they
        // leave at about 100, 200 and 300 ms and the connection closes at 400.
        auto sent = std::make_shared<int>(0);
        const QByteArray body = reply.body;
        connect(drip, &QTimer::timeout, socket, [guarded, drip, sent, body] {
            if (*sent >= body.size()) {
                drip->stop();
                guarded->disconnectFromHost();
                return;
            }
            guarded->write(body.mid((*sent)++, 1));
        });
        drip->start(reply.dribbleMs);
        return;
    }
    const QByteArray answer = head + reply.body;
    // The client may hang up during the delay and the socket be deleted; guarded is null by then.
    QTimer::singleShot(reply.delayMs, this, [guarded, answer] {
        if (!guarded)
            return;
        guarded->write(answer);
        guarded->disconnectFromHost();
    });
}

} // namespace KlzTest
