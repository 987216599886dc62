/*
 * Builds HTTP/1.1 requests as plain bytes, sends them over a blocking loopback socket and splits
 * the answer into status, headers and body. rawHttp joins the steps: connect, send, then read
 * until the server closes. rawHttpReadReply closes the socket it is given, so a caller that
 * connects by itself must not close it again afterwards.
 */
#include "tests/testkit/rawhttp.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace KlzTest {

namespace {
const QByteArray kBoundary = "----klipzar-test-boundary-7d1f";
} // namespace

QByteArray RawHttpReply::header(const QByteArray &name) const
{
    // Splitting at '\n' leaves a '\r' on the lines, which trimmed() takes off the value. Lines
    // without a colon, or starting with one, are skipped.
    for (const QByteArray &line : headers.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

int rawHttpConnect(quint16 port, int timeoutMs, const char *source)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Split into seconds and microseconds: 2500 ms becomes 2 s and 500000 us.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (source) {
        // The port stays 0, so the kernel picks a free one and only the source address is fixed.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, source, &local.sin_addr) != 1
            || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool rawHttpSend(int socket, const QByteArray &data)
{
    qint64 sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t n = ::send(socket, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        sent += n;
    }
    return true;
}

RawHttpReply rawHttpReadReply(int socket, int timeoutMs)
{
    QByteArray raw;
    QElapsedTimer clock;
    clock.start();
    char buffer[64 * 1024];
    while (clock.elapsed() < timeoutMs) {
        pollfd wait{socket, POLLIN, 0};
        // At least 1 ms: time may run out after the loop's check, and a negative timeout would
        // make poll wait without limit.
        const int ready = ::poll(&wait, 1, int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        raw.append(buffer, int(n));
    }
    ::close(socket);
    RawHttpReply reply;
    // Without a status line and the blank line after the headers, the reply keeps status 0, even
    // if some bytes came.
    const int end = raw.indexOf("\r\n\r\n");
    if (!raw.startsWith("HTTP/") || end < 0)
        return reply;
    const int space = raw.indexOf(' ');
    // In "HTTP/1.1 404 Not Found" the first space is at 8, so the three characters from 9 give
    // 404.
    reply.status = raw.mid(space + 1, 3).toInt();
    const int firstLineEnd = raw.indexOf("\r\n");
    reply.headers = raw.mid(firstLineEnd + 2, end - firstLineEnd - 2);
    reply.body = raw.mid(end + 4);
    return reply;
}

RawHttpReply rawHttp(quint16 port, const QByteArray &request, int timeoutMs)
{
    const int socket = rawHttpConnect(port, timeoutMs);
    if (socket < 0)
        return RawHttpReply();
    // The result is not checked: a server may answer and close before it has read the whole
    // request, and that answer is still read.
    rawHttpSend(socket, request);
    return rawHttpReadReply(socket, timeoutMs);
}

QByteArray rawHttpUploadRequest(const QByteArray &host, const QByteArray &path,
                                const QList<QPair<QByteArray, QByteArray>> &files, const QByteArray &extraHeaders)
{
    QByteArray body;
    for (const auto &file : files) {
        body += "--" + kBoundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"files\"; filename=\"" + file.first + "\"\r\n";
        body += "Content-Type: application/octet-stream\r\n\r\n";
        body += file.second + "\r\n";
    }
    // The closing boundary carries two more dashes, which mark the end of the form.
    body += "--" + kBoundary + "--\r\n";
    QByteArray request = "POST " + path + " HTTP/1.1\r\n";
    if (!host.isEmpty())
        request += "Host: " + host + "\r\n";
    request += "Content-Type: multipart/form-data; boundary=" + kBoundary + "\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "Accept: application/json\r\n";
    // Goes in as it stands, so each extra header line must bring its own "\r\n".
    request += extraHeaders;
    request += "Connection: close\r\n\r\n";
    return request + body;
}

QByteArray rawHttpGetRequest(const QByteArray &host, const QByteArray &path, const QByteArray &method)
{
    QByteArray request = method + " " + path + " HTTP/1.1\r\n";
    if (!host.isEmpty())
        request += "Host: " + host + "\r\n";
    return request + "Connection: close\r\n\r\n";
}

} // namespace KlzTest
