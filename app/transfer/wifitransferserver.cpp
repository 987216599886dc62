#include "app/transfer/wifitransferserver.h"

#include "app/services/nativestoragespace.h"
#include "app/transfer/wifitransferpage.h"
#include "app/transfer/wifitransferupload.h"

#include <QObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <microhttpd.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <unordered_set>
#include <vector>

namespace {
// The memory pool of one connection (its headers must fit) and the form parser's buffer.
constexpr size_t kConnectionMemoryBytes = 64 * 1024;
constexpr size_t kFormBufferBytes = 16 * 1024;

const char kTokenAlphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";

QByteArray newToken()
{
    QByteArray token(WifiTransferServer::kTokenLength, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (char &c : token)
        c = kTokenAlphabet[random->bounded(int(sizeof kTokenAlphabet - 1))];
    return token;
}

// Compares every byte whatever differs, so the time taken tells nothing about the token.
bool sameToken(const char *given, const QByteArray &token)
{
    if (token.isEmpty() || std::strlen(given) < size_t(token.size()))
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

// Paths reach the handler as sent: names are decoded by the handler itself, so that a "%00" or "%2F" is seen.
size_t keepEscapes(void *, MHD_Connection *, char *text)
{
    return std::strlen(text);
}

const char *header(MHD_Connection *connection, const char *name)
{
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

bool wantsJson(MHD_Connection *connection)
{
    const char *accept = header(connection, MHD_HTTP_HEADER_ACCEPT);
    return accept && std::strstr(accept, "application/json");
}

void addCommonHeaders(MHD_Response *response)
{
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
    MHD_add_response_header(response, "X-Frame-Options", "DENY");
}

MHD_Result send(MHD_Connection *connection, unsigned status, MHD_Response *response)
{
    if (!response)
        return MHD_NO;
    addCommonHeaders(response);
    const MHD_Result result = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result sendBytes(MHD_Connection *connection, unsigned status, const QByteArray &body, const char *type)
{
    MHD_Response *response = MHD_create_response_from_buffer(size_t(body.size()), const_cast<char *>(body.constData()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (response)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    return send(connection, status, response);
}

// A refusal or an error, in the form the asker reads.
MHD_Result sendMessage(MHD_Connection *connection, unsigned status, const QString &message)
{
    if (wantsJson(connection)) {
        const QJsonObject answer{{QStringLiteral("error"), message}};
        return sendBytes(connection, status, QJsonDocument(answer).toJson(QJsonDocument::Compact),
                         "application/json; charset=utf-8");
    }
    return sendBytes(connection, status, message.toUtf8() + '\n', "text/plain; charset=utf-8");
}

// Refusals that say nothing about what exists.
MHD_Result sendNotFound(MHD_Connection *connection)
{
    return sendBytes(connection, MHD_HTTP_NOT_FOUND, "Not Found\n", "text/plain; charset=utf-8");
}

MHD_Result sendMethodNotAllowed(MHD_Connection *connection, const char *allowed)
{
    MHD_Response *response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    if (response)
        MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, allowed);
    return send(connection, MHD_HTTP_METHOD_NOT_ALLOWED, response);
}

bool isGetOrHead(const char *method)
{
    return std::strcmp(method, MHD_HTTP_METHOD_GET) == 0 || std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
}

QString failureMessage(WifiTransferUpload::Failure failure, const QString &name, const QString &reason,
                       qint64 maxFileSize)
{
    switch (failure) {
    case WifiTransferUpload::BadName:
        return QObject::tr("\"%1\" cannot be used as a file name.").arg(name);
    case WifiTransferUpload::NotAllowed:
        return QObject::tr("Only project archives (.%1 files) can be uploaded here.")
            .arg(QStringLiteral("klipzarproject"));
    case WifiTransferUpload::TooLarge:
        return QObject::tr("%1 is larger than %2.").arg(name, nativeSizeString(quint64(maxFileSize)));
    case WifiTransferUpload::WriteFailed:
        return QObject::tr("%1 could not be saved: %2").arg(name, reason);
    case WifiTransferUpload::None:
        break;
    }
    return QString();
}

unsigned failureStatus(WifiTransferUpload::Failure failure)
{
    switch (failure) {
    case WifiTransferUpload::BadName:
        return MHD_HTTP_BAD_REQUEST;
    case WifiTransferUpload::NotAllowed:
        return MHD_HTTP_UNSUPPORTED_MEDIA_TYPE;
    case WifiTransferUpload::TooLarge:
        return MHD_HTTP_CONTENT_TOO_LARGE;
    case WifiTransferUpload::WriteFailed:
    case WifiTransferUpload::None:
        break;
    }
    return MHD_HTTP_INTERNAL_SERVER_ERROR;
}
} // namespace

struct WifiTransferServer::Private
{
    // What one connection is doing, for its time limits: waiting for a request's headers (since it opened or its
    // last answer), receiving an upload's body, or answering (bounded by the idle timeout alone). Known to the
    // server's thread only.
    struct Watch
    {
        enum Phase { Headers, Body, Answering, Closing };
        MHD_socket fd = MHD_INVALID_SOCKET;
        Phase phase = Headers;
        qint64 since = 0;     // ms, when the phase began
        qint64 bodyBytes = 0; // of the upload under way
    };

    // One upload request: its form parser and the files it has brought so far. Deleted when the request ends,
    // which removes every file not stored.
    struct Exchange
    {
        Private *server = nullptr;
        MHD_PostProcessor *form = nullptr;
        std::vector<std::unique_ptr<WifiTransferUpload>> files;
        QByteArray lastFileName;
        WifiTransferUpload::Failure failure = WifiTransferUpload::None;
        QString failedName;
        QString failedReason;
        bool malformed = false;

        ~Exchange()
        {
            if (form)
                MHD_destroy_post_processor(form);
        }
        bool failed() const { return failure != WifiTransferUpload::None || malformed; }
        void fail(const WifiTransferUpload &upload)
        {
            failure = upload.failure();
            failedName = upload.name().isEmpty() ? QString::fromUtf8(lastFileName) : upload.name();
            failedReason = upload.reason();
        }
    };

    MHD_Daemon *daemon = nullptr;
    int wakeFd = -1;  // an eventfd that ends the loop
    int waitFd = -1;  // the loop's epoll: the daemon's own epoll and wakeFd
    std::thread thread;
    std::atomic_bool stopping{false};
    std::unordered_set<Watch *> watches;
    // Connections closed since the count was last taken (the daemon's thread).
    unsigned closedConnections = 0;
    Options options;
    QByteArray token;
    QByteArray host;
    QByteArray page;
    quint16 port = 0;

    static MHD_Result handle(void *self, MHD_Connection *connection, const char *url, const char *method,
                             const char *, const char *data, size_t *dataSize, void **state);
    static void completed(void *, MHD_Connection *, void **state, MHD_RequestTerminationCode);
    static void connectionChanged(void *self, MHD_Connection *, void **socketContext,
                                  MHD_ConnectionNotificationCode change);
    static Watch *watchOf(MHD_Connection *connection);
    static qint64 now();
    static MHD_Result formPart(void *exchange, MHD_ValueKind, const char *, const char *fileName, const char *,
                               const char *, const char *data, uint64_t offset, size_t size);

    MHD_Result route(MHD_Connection *connection, const char *path, const char *method, void **state);
    MHD_Result sendList(MHD_Connection *connection) const;
    MHD_Result sendFile(MHD_Connection *connection, const QByteArray &encodedName) const;
    MHD_Result beginUpload(MHD_Connection *connection, void **state);
    MHD_Result finishUpload(MHD_Connection *connection, Exchange *exchange);
    void loop();
    // Closes the connections past their time; the milliseconds until the next one may be, or -1 for none.
    int enforceLimits();
};

qint64 WifiTransferServer::Private::now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

WifiTransferServer::Private::Watch *WifiTransferServer::Private::watchOf(MHD_Connection *connection)
{
    const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Watch *>(info->socket_context) : nullptr;
}

void WifiTransferServer::Private::connectionChanged(void *self, MHD_Connection *connection, void **socketContext,
                                                    MHD_ConnectionNotificationCode change)
{
    auto *server = static_cast<Private *>(self);
    if (change == MHD_CONNECTION_NOTIFY_STARTED) {
        auto *watch = new Watch;
        const MHD_ConnectionInfo *info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        watch->fd = info ? info->connect_fd : MHD_INVALID_SOCKET;
        watch->since = now();
        server->watches.insert(watch);
        *socketContext = watch;
        return;
    }
    auto *watch = static_cast<Watch *>(*socketContext);
    ++server->closedConnections;
    server->watches.erase(watch);
    delete watch;
    *socketContext = nullptr;
}

int WifiTransferServer::Private::enforceLimits()
{
    const qint64 time = now();
    qint64 next = -1;
    const auto consider = [&](qint64 due) {
        if (next < 0 || due < next)
            next = due;
    };
    for (Watch *watch : watches) {
        qint64 due = -1;
        if (watch->phase == Watch::Headers && options.headersDeadlineMs > 0) {
            due = watch->since + options.headersDeadlineMs;
        } else if (watch->phase == Watch::Body && options.minUploadBytesPerSecond > 0) {
            // The body may start slowly for the grace period; from then on the bytes so far must keep up with the
            // rate over the whole time.
            due = watch->since
                  + qMax<qint64>(options.uploadGraceMs, watch->bodyBytes * 1000 / options.minUploadBytesPerSecond);
        }
        if (due < 0)
            continue;
        if (due > time) {
            consider(due);
            continue;
        }
        // The connection is ended on its own socket: the daemon sees it closed, ends the request (an upload under
        // way is discarded) and frees the place. Only this thread closes the daemon's sockets, so fd is still this
        // connection's.
        watch->phase = Watch::Closing;
        if (watch->fd != MHD_INVALID_SOCKET)
            ::shutdown(watch->fd, SHUT_RDWR);
    }
    return next < 0 ? -1 : int(qMin<qint64>(next - time + 1, 60000));
}

void WifiTransferServer::Private::loop()
{
    while (!stopping.load()) {
        int wait = enforceLimits();
        MHD_UNSIGNED_LONG_LONG daemonWait = 0;
        if (MHD_get_timeout(daemon, &daemonWait) == MHD_YES) {
            const int daemonMs = daemonWait > 60000 ? 60000 : int(daemonWait);
            wait = wait < 0 ? daemonMs : qMin(wait, daemonMs);
        }
        epoll_event events[2];
        if (::epoll_wait(waitFd, events, 2, wait) < 0 && errno != EINTR)
            break;
        if (stopping.load())
            break;
        // A daemon that was at its connection limit takes new connections again only on a run after places have
        // come free: it runs again at once while runs close connections, never waiting for an event that is not
        // coming.
        unsigned closed = 0;
        do {
            closedConnections = 0;
            MHD_run(daemon);
            closed = closedConnections;
        } while (closed > 0 && !stopping.load());
    }
}

MHD_Result WifiTransferServer::Private::handle(void *self, MHD_Connection *connection, const char *url,
                                               const char *method, const char *, const char *data,
                                               size_t *dataSize, void **state)
{
    auto *server = static_cast<Private *>(self);
    Watch *watch = watchOf(connection);
    if (auto *exchange = static_cast<Exchange *>(*state)) {
        if (*dataSize == 0) {
            if (watch)
                watch->phase = Watch::Answering;
            return server->finishUpload(connection, exchange);
        }
        if (watch)
            watch->bodyBytes += qint64(*dataSize);
        // After a refusal the rest of the body (no longer than the limit) is read and dropped.
        if (!exchange->failed() && MHD_post_process(exchange->form, data, *dataSize) != MHD_YES
            && !exchange->failed())
            exchange->malformed = true;
        *dataSize = 0;
        return MHD_YES;
    }
    // The headers are in: an upload's body is timed from here, any other request only answered.
    if (watch) {
        watch->phase = Watch::Answering;
        watch->since = now();
        watch->bodyBytes = 0;
    }
    const char *host = header(connection, MHD_HTTP_HEADER_HOST);
    if (!host || QByteArray(host).toLower() != server->host)
        return sendBytes(connection, MHD_HTTP_FORBIDDEN, "Forbidden\n", "text/plain; charset=utf-8");
    const MHD_Result result = server->route(connection, url, method, state);
    if (watch && *state)
        watch->phase = Watch::Body;
    return result;
}

MHD_Result WifiTransferServer::Private::route(MHD_Connection *connection, const char *path, const char *method,
                                              void **state)
{
    if (path[0] != '/' || !sameToken(path + 1, token))
        return sendNotFound(connection);
    const char *rest = path + 1 + token.size();
    if (*rest == '\0') {
        // The page's own address ends in "/", so that its relative addresses keep the token.
        MHD_Response *response = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
        if (response)
            MHD_add_response_header(response, MHD_HTTP_HEADER_LOCATION, ("/" + token + "/").constData());
        return send(connection, MHD_HTTP_MOVED_PERMANENTLY, response);
    }
    if (*rest != '/')
        return sendNotFound(connection);
    const QByteArray target(rest + 1);
    if (target == "upload") {
        if (std::strcmp(method, MHD_HTTP_METHOD_POST) != 0)
            return sendMethodNotAllowed(connection, "POST");
        return beginUpload(connection, state);
    }
    const bool known = target.isEmpty() || target == "list" || target.startsWith("files/");
    if (!known)
        return sendNotFound(connection);
    if (!isGetOrHead(method))
        return sendMethodNotAllowed(connection, "GET, HEAD");
    if (target.isEmpty()) {
        MHD_Response *response =
            MHD_create_response_from_buffer(size_t(page.size()), const_cast<char *>(page.constData()),
                                            MHD_RESPMEM_PERSISTENT);
        if (response) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/html; charset=utf-8");
            MHD_add_response_header(response, "Content-Security-Policy",
                                    "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                                    "connect-src 'self'; form-action 'self'; frame-ancestors 'none'");
        }
        return send(connection, MHD_HTTP_OK, response);
    }
    if (target == "list")
        return sendList(connection);
    return sendFile(connection, target.mid(int(std::strlen("files/"))));
}

MHD_Result WifiTransferServer::Private::sendList(MHD_Connection *connection) const
{
    QJsonArray files;
    const QFileInfoList entries =
        QDir(options.directory).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (WifiTransferUpload::checkName(entry.fileName(), options.archivesOnly) != WifiTransferUpload::None)
            continue;
        files.append(QJsonObject{{QStringLiteral("name"), entry.fileName()},
                                 {QStringLiteral("size"), double(entry.size())}});
    }
    return sendBytes(connection, MHD_HTTP_OK, QJsonDocument(files).toJson(QJsonDocument::Compact),
                     "application/json; charset=utf-8");
}

MHD_Result WifiTransferServer::Private::sendFile(MHD_Connection *connection, const QByteArray &encodedName) const
{
    // Every byte of the decoded name counts: a "%00" is a character the name gate refuses, not the name's end.
    const QByteArray decoded = QByteArray::fromPercentEncoding(encodedName);
    const QString name = QString::fromUtf8(decoded.constData(), decoded.size());
    if (WifiTransferUpload::checkName(name, options.archivesOnly) != WifiTransferUpload::None)
        return sendNotFound(connection);
    // Only a plain file directly in the folder: a link is never followed, and opening never waits (a named pipe
    // without a writer would block the server's thread; it is opened at once without blocking, seen and refused).
    const QByteArray path = QFile::encodeName(QDir(options.directory).filePath(name));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return sendNotFound(connection);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return sendNotFound(connection);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    MHD_Response *response = MHD_create_response_from_fd64(uint64_t(info.st_size), fd); // owns fd from here
    if (!response) {
        ::close(fd);
        return MHD_NO;
    }
    const QByteArray disposition =
        "attachment; filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/octet-stream");
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_DISPOSITION, disposition.constData());
    MHD_add_response_header(response, "Content-Security-Policy", "sandbox");
    return send(connection, MHD_HTTP_OK, response);
}

MHD_Result WifiTransferServer::Private::beginUpload(MHD_Connection *connection, void **state)
{
    const char *lengthText = header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!lengthText)
        return sendMessage(connection, MHD_HTTP_LENGTH_REQUIRED, QObject::tr("An upload must give its length."));
    bool numeric = false;
    const qint64 length = QByteArray(lengthText).toLongLong(&numeric);
    if (!numeric || length < 0)
        return sendMessage(connection, MHD_HTTP_BAD_REQUEST, QObject::tr("No file was uploaded."));
    // The size limit is each file's, met as the file arrives; the request as a whole is bounded by the space free.
    const qint64 free = nativeFileSystemFreeSpace(options.directory);
    if (free >= 0 && length > free - WifiTransferServer::kReserveBytes)
        return sendMessage(connection, MHD_HTTP_INSUFFICIENT_STORAGE,
                           QObject::tr("There is not enough storage space for this upload."));
    auto exchange = std::make_unique<Exchange>();
    exchange->server = this;
    exchange->form = MHD_create_post_processor(connection, kFormBufferBytes, &Private::formPart, exchange.get());
    if (!exchange->form)
        return sendMessage(connection, MHD_HTTP_UNSUPPORTED_MEDIA_TYPE, QObject::tr("No file was uploaded."));
    *state = exchange.release();
    return MHD_YES;
}

MHD_Result WifiTransferServer::Private::formPart(void *self, MHD_ValueKind, const char *, const char *fileName,
                                                 const char *, const char *, const char *data, uint64_t offset,
                                                 size_t size)
{
    auto *exchange = static_cast<Exchange *>(self);
    if (!fileName)
        return MHD_YES; // a plain field of the form: not kept
    // A part starts over at offset 0; an empty file may come as one call without bytes.
    const bool newPart = exchange->files.empty()
                         || (offset == 0 && (exchange->files.back()->size() > 0 || exchange->lastFileName != fileName));
    if (newPart) {
        exchange->lastFileName = fileName;
        auto upload = std::make_unique<WifiTransferUpload>();
        const Options &options = exchange->server->options;
        if (!upload->begin(options.directory, QString::fromUtf8(fileName), options.archivesOnly,
                           options.maxFileSize)) {
            exchange->fail(*upload);
            return MHD_NO;
        }
        exchange->files.push_back(std::move(upload));
    }
    WifiTransferUpload &upload = *exchange->files.back();
    if (size > 0 && !upload.append(data, qint64(size))) {
        exchange->fail(upload);
        return MHD_NO;
    }
    return MHD_YES;
}

MHD_Result WifiTransferServer::Private::finishUpload(MHD_Connection *connection, Exchange *exchange)
{
    if (!exchange->failed()) {
        // Ending the parser flushes its last bytes into the files; a form cut short is refused.
        const MHD_Result ended = MHD_destroy_post_processor(exchange->form);
        exchange->form = nullptr;
        if (ended != MHD_YES && !exchange->failed())
            exchange->malformed = true;
    }
    if (exchange->failure != WifiTransferUpload::None)
        return sendMessage(connection, failureStatus(exchange->failure),
                           failureMessage(exchange->failure, exchange->failedName, exchange->failedReason,
                                          options.maxFileSize));
    if (exchange->malformed || exchange->files.empty())
        return sendMessage(connection, MHD_HTTP_BAD_REQUEST, QObject::tr("No file was uploaded."));
    QJsonArray stored;
    for (const auto &upload : exchange->files) {
        const QString name = upload->store();
        if (name.isEmpty()) {
            exchange->fail(*upload);
            return sendMessage(connection, failureStatus(exchange->failure),
                               failureMessage(exchange->failure, exchange->failedName, exchange->failedReason,
                                              options.maxFileSize));
        }
        stored.append(name);
    }
    if (!wantsJson(connection))
        return sendBytes(connection, MHD_HTTP_OK,
                         QObject::tr("Uploaded %1").arg(stored.first().toString()).toUtf8() + '\n',
                         "text/plain; charset=utf-8");
    return sendBytes(connection, MHD_HTTP_OK,
                     QJsonDocument(QJsonObject{{QStringLiteral("stored"), stored}}).toJson(QJsonDocument::Compact),
                     "application/json; charset=utf-8");
}

void WifiTransferServer::Private::completed(void *, MHD_Connection *connection, void **state,
                                            MHD_RequestTerminationCode)
{
    // Whatever the end (answered, broken off, server stopped): files not stored go with the exchange.
    delete static_cast<Exchange *>(*state);
    *state = nullptr;
    // A connection kept open has the headers' time again for its next request.
    if (Watch *watch = watchOf(connection); watch && watch->phase != Watch::Closing) {
        watch->phase = Watch::Headers;
        watch->since = now();
        watch->bodyBytes = 0;
    }
}

WifiTransferServer::WifiTransferServer()
    : d(std::make_unique<Private>())
{
}

WifiTransferServer::~WifiTransferServer()
{
    stop();
}

bool WifiTransferServer::start(const Options &options, QString *error)
{
    stop();
    if (options.address.protocol() != QAbstractSocket::IPv4Protocol) {
        if (error)
            *error = QStringLiteral("Not an IPv4 address");
        return false;
    }
    d->options = options;
    d->token = newToken();
    d->page = wifiTransferPageHtml(wifiTransferPageTexts(options.displayName, options.archivesOnly));

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    address.sin_addr.s_addr = htonl(options.address.toIPv4Address());
    errno = 0;
    d->daemon = MHD_start_daemon(
        MHD_USE_EPOLL, options.port, nullptr, nullptr, &Private::handle, d.get(),
        MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr *>(&address),
        MHD_OPTION_CONNECTION_LIMIT, options.maxConnections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, options.maxConnectionsPerPeer,
        MHD_OPTION_CONNECTION_TIMEOUT, options.idleTimeoutSeconds,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemoryBytes,
        MHD_OPTION_NOTIFY_COMPLETED, &Private::completed, d.get(),
        MHD_OPTION_NOTIFY_CONNECTION, &Private::connectionChanged, d.get(),
        MHD_OPTION_UNESCAPE_CALLBACK, &keepEscapes, nullptr,
        MHD_OPTION_END);
    if (!d->daemon) {
        if (error)
            *error = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("The server did not start");
        d->token.clear();
        return false;
    }
    // The daemon's own thread is this loop, so that the time limits act on the thread that owns the connections.
    const MHD_DaemonInfo *daemonEpoll = MHD_get_daemon_info(d->daemon, MHD_DAEMON_INFO_EPOLL_FD);
    d->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    d->waitFd = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event daemonEvent{};
    daemonEvent.events = EPOLLIN;
    epoll_event wakeEvent{};
    wakeEvent.events = EPOLLIN;
    if (!daemonEpoll || d->wakeFd < 0 || d->waitFd < 0
        || ::epoll_ctl(d->waitFd, EPOLL_CTL_ADD, daemonEpoll->epoll_fd, &daemonEvent) != 0
        || ::epoll_ctl(d->waitFd, EPOLL_CTL_ADD, d->wakeFd, &wakeEvent) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        stop();
        return false;
    }
    d->stopping = false;
    d->thread = std::thread([this] { d->loop(); });
    const MHD_DaemonInfo *info = MHD_get_daemon_info(d->daemon, MHD_DAEMON_INFO_BIND_PORT);
    d->port = info ? info->port : options.port;
    d->host = (options.address.toString() + QLatin1Char(':') + QString::number(d->port)).toLatin1();
    return true;
}

void WifiTransferServer::stop()
{
    if (!d->daemon)
        return;
    if (d->thread.joinable()) {
        d->stopping = true;
        const uint64_t one = 1;
        const ssize_t written = ::write(d->wakeFd, &one, sizeof one);
        Q_UNUSED(written)
        d->thread.join();
    }
    MHD_stop_daemon(d->daemon);
    d->daemon = nullptr;
    for (int *fd : {&d->wakeFd, &d->waitFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    d->token.clear();
    d->host.clear();
    d->port = 0;
}

bool WifiTransferServer::isRunning() const
{
    return d->daemon != nullptr;
}

quint16 WifiTransferServer::port() const
{
    return d->port;
}

QString WifiTransferServer::token() const
{
    return QString::fromLatin1(d->token);
}

QString WifiTransferServer::url() const
{
    if (!d->daemon)
        return QString();
    return QStringLiteral("http://%1/%2").arg(QString::fromLatin1(d->host), QString::fromLatin1(d->token));
}
