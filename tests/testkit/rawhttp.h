#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace KlzTest {

// A client of HTTP as it stands on the wire, for servers under test on the loopback address: the test writes every
// byte of the request itself (hostile ones too) and reads the answer until the server closes the connection. Plain
// blocking sockets with bounded waits; any thread.

struct RawHttpReply
{
    int status = 0;      // 0: no answer within the time
    QByteArray headers;  // the header lines, as sent
    QByteArray body;
    QByteArray header(const QByteArray &name) const; // the first header of that name (any letter case), trimmed
};

// Connects to 127.0.0.1:port, from the loopback address source when one is given (such as "127.0.0.2": another
// peer as the server counts them); -1 when the connection is refused. The socket blocks, with reads and writes
// bounded by timeoutMs each.
int rawHttpConnect(quint16 port, int timeoutMs = 5000, const char *source = nullptr);
// Writes all of data; false when the connection broke.
bool rawHttpSend(int socket, const QByteArray &data);
// Reads until the server closes (or timeoutMs passes in all) and closes the socket.
RawHttpReply rawHttpReadReply(int socket, int timeoutMs = 10000);
// One whole exchange on a connection of its own.
RawHttpReply rawHttp(quint16 port, const QByteArray &request, int timeoutMs = 10000);

// "POST <path>" of a multipart/form-data form with one file part per (file name, bytes), "Connection: close";
// host is the Host header's value (none when empty).
QByteArray rawHttpUploadRequest(const QByteArray &host, const QByteArray &path,
                                const QList<QPair<QByteArray, QByteArray>> &files,
                                const QByteArray &extraHeaders = QByteArray());
// "GET <path>" with the given Host header (none when empty), "Connection: close".
QByteArray rawHttpGetRequest(const QByteArray &host, const QByteArray &path, const QByteArray &method = "GET");

} // namespace KlzTest
