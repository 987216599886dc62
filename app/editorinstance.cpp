/*
 * Settles by a file lock which editor of the session is the first, and passes lists of files
 * between processes over a local socket. The constructor fixes the role. A First instance then
 * calls listen, whose connections run through serve and answer and come out as signals; a Later
 * one calls handOver, which blocks until a reply comes or the time is up. The lock's descriptor
 * stays open while the role is First, since closing it releases the lock.
 */
#include "app/editorinstance.h"

#include "app/handedoverfiles.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxRequestBytes = 1024 * 1024;
constexpr int kRequestTimeoutMs = 10000;
// A later launch may come while the first editor still starts: it keeps trying that long.
constexpr int kHandOverTimeoutMs = 30000;

QString lockPath()
{
    return EditorInstance::sessionDirectory() + QStringLiteral("/editor.lock");
}

QString socketPath()
{
    return EditorInstance::sessionDirectory() + QStringLiteral("/editor.socket");
}

// The session directory, made when missing, when it is the user's own and closed to everyone else.
bool sessionDirectoryIsPrivate()
{
    const QByteArray path = QFile::encodeName(EditorInstance::sessionDirectory());
    // An existing entry is no failure yet: the lstat below decides whether it will do.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    // lstat does not follow a symbolic link, so a link at this path fails the directory test. The
    // mask covers group and others: mode 0700 leaves 0 and passes, 0750 leaves 050 and fails.
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
           && (info.st_mode & 077) == 0;
}

QByteArray readLine(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    // One wait may bring only part of the line, hence the loop. An empty result means time-out or
    // lost connection, which handOver reports as no answer.
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState
            || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return QByteArray();
    }
    return socket.readLine().trimmed();
}

} // namespace

EditorInstance::EditorInstance(QObject *parent)
    : QObject(parent)
{
    // The empty location is tested first, as sessionDirectory would otherwise yield "/klipzar" at
    // the file system's root.
    if (QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty() || !sessionDirectoryIsPrivate()) {
        qWarning().noquote() << "No private runtime directory: this editor takes no files from later launches";
        return;
    }
    // An flock belongs to the open file, not to the process: without O_CLOEXEC a started program
    // would keep the lock held after the editor ended.
    m_lockFd = ::open(QFile::encodeName(lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        qWarning().noquote() << "Cannot open" << lockPath() << ":" << std::strerror(errno);
        return;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        m_role = First;
        return;
    }
    // Only EWOULDBLOCK means that another editor holds the lock; after any other error the role
    // stays Alone.
    if (errno == EWOULDBLOCK)
        m_role = Later;
    else
        qWarning().noquote() << "Cannot lock" << lockPath() << ":" << std::strerror(errno);
    ::close(m_lockFd);
    m_lockFd = -1;
}

EditorInstance::~EditorInstance()
{
    // Closed by hand before the lock goes. Left to QObject's deletion of children, the server
    // would close after it, when a new first editor may already be using the same socket path.
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString EditorInstance::sessionDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/klipzar");
}

bool EditorInstance::listen()
{
    if (m_role != First)
        return false;
    // Holding the lock, this editor is the only one that may listen: a socket left by one that died goes.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    // Has to come before listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        qWarning().noquote() << "Cannot listen on" << socketPath() << ":" << m_server->errorString();
        delete m_server;
        m_server = nullptr;
        ::close(m_lockFd);
        m_lockFd = -1;
        m_role = Alone;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void EditorInstance::serve(QLocalSocket *socket)
{
    // The socket buffers no more than this, so the test for an overlong request in consume must be
    // >=; a plain > might never hold.
    socket->setReadBufferSize(kMaxRequestBytes);
    auto *timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // One request a connection: once it is whole (or too long), nothing more is read.
    const auto consume = [this, socket] {
        if (socket->canReadLine()) {
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            answer(socket, socket->readLine());
        } else if (socket->bytesAvailable() >= kMaxRequestBytes) {
            qWarning("A later launch's request is longer than %lld bytes: refused", kMaxRequestBytes);
            disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
            socket->write("refused\n");
            socket->disconnectFromServer();
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, consume);
    timeout->start(kRequestTimeoutMs);
    // Data may have arrived before readyRead was connected, and no further signal need follow for
    // it.
    consume();
}

void EditorInstance::answer(QLocalSocket *socket, const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument request = QJsonDocument::fromJson(line, &error);
    const QJsonValue files = request.object().value(QStringLiteral("files"));
    // A document that is no object gives an empty one here, so the loop below has nothing to go
    // through.
    bool wellFormed = request.isObject() && files.isArray();
    QStringList accepted;
    for (const QJsonValue &file : files.toArray()) {
        // One entry that is no string refuses the whole request, as in ["/a.mp4", 5], whereas a
        // path that fails accept is only skipped.
        if (!file.isString()) {
            wellFormed = false;
            break;
        }
        QString reason;
        if (HandedOverFiles::accept(file.toString(), &reason))
            accepted.append(file.toString());
        else
            qWarning().noquote() << "A later launch handed over" << file.toString() << ":" << reason;
    }
    if (!wellFormed) {
        qWarning().noquote() << "A later launch's request is not one the editor takes:"
                             << (error.error != QJsonParseError::NoError ? error.errorString()
                                                                          : QStringLiteral("no list of files"));
        socket->write("refused\n");
        socket->disconnectFromServer();
        return;
    }
    // Answered before the signals, so that the waiting launch does not depend on what their
    // receivers do. "ok" is also the answer when no path was accepted; then only frontRequested
    // follows.
    socket->write("ok\n");
    socket->disconnectFromServer();
    if (!accepted.isEmpty())
        emit filesHandedOver(accepted);
    emit frontRequested();
}

int EditorInstance::handOver(const QStringList &files)
{
    QTextStream err(stderr);
    if (m_role != Later) {
        err << "klipzar: no running editor to hand over to\n";
        return 1;
    }
    QJsonObject request;
    request.insert(QStringLiteral("files"), QJsonArray::fromStringList(files));
    // Compact JSON holds no raw line break, even for a file name containing one (it is escaped),
    // so the appended one alone ends the request.
    const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';

    const QDeadlineTimer deadline(kHandOverTimeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(1000))
            break;
        // Checked only after a failed try, so connecting can overrun the 30 s by up to about a
        // second.
        if (deadline.hasExpired()) {
            err << "klipzar: the running editor does not answer (" << socket.errorString() << ")\n";
            return 1;
        }
        // Brings the socket back to the unconnected state, which the next connectToServer needs.
        socket.abort();
        QThread::msleep(100);
    }
    socket.write(line);
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
        err << "klipzar: the running editor does not take the files (" << socket.errorString() << ")\n";
        return 1;
    }
    const QByteArray reply = readLine(socket, deadline);
    if (reply == "ok")
        return 0;
    err << (reply.isEmpty() ? "klipzar: the running editor does not answer\n"
                            : "klipzar: the running editor refused the files\n");
    return 1;
}
