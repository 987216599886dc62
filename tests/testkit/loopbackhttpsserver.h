#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

class QTcpSocket;

namespace KlzTest {

// An HTTPS server on 127.0.0.1 for clients under test that must never reach the network. Its certificate is made
// at start by the openssl command (a fresh self-signed one for 127.0.0.1 and localhost), and trust() makes this
// process's TLS trust it, so that clients keep verifying peers as they do in use. Each path (without its query)
// answers with the reply set for it, 404 otherwise; every request's path and query is recorded in arrival order.
// With plain set it speaks plain HTTP instead, for tests that a client refuses it.
//
// Threads: GUI thread (its sockets live there).
class LoopbackHttpsServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Reply
    {
        Reply(int status = 200, const QByteArray &body = QByteArray(),
              const QByteArray &contentType = "application/json", const QByteArray &extraHeaders = QByteArray())
            : status(status), body(body), contentType(contentType), extraHeaders(extraHeaders)
        {
        }

        int status;
        QByteArray body;
        QByteArray contentType;
        QByteArray extraHeaders;   // whole header lines, each ending with "\r\n" ("Location: ...\r\n")
        int delayMs = 0;           // the answer waits this long (a slow server); the connection may close before
        int dribbleMs = 0;         // the headers go at once, then one byte of the body every dribbleMs
    };

    explicit LoopbackHttpsServer(QObject *parent = nullptr);

    // Listens (once) and returns the server's root address, "https://127.0.0.1:<port>" ("http://" when plain);
    // empty when the certificate cannot be made or the port cannot be opened (with a test warning).
    QString start(bool plain = false);
    // This process's default TLS configuration trusts the server's certificate from now on.
    void trust() const;
    // The certificate as PEM, for a client in another process to trust (empty before start).
    QByteArray certificate() const { return m_certificate; }

    void setReply(const QString &path, const Reply &reply) { m_replies.insert(path, reply); }
    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Connections accepted so far (also those closed before a whole request came).
    int connections() const { return m_connections; }

signals:
    void requestReceived(const QString &pathAndQuery);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool makeCertificate();
    void readRequest(QTcpSocket *socket);

    QTemporaryDir m_dir;
    QByteArray m_certificate;
    QByteArray m_key;
    bool m_plain = false;
    QString m_root;
    QHash<QString, Reply> m_replies;
    QStringList m_requests;
    int m_connections = 0;
};

} // namespace KlzTest
