#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One editor a user session. The first editor started in it holds the session's editor lock, an flock on
// "klipzar/editor.lock" in the user's runtime directory (which the system drops with the process, however it ends),
// and listens on the local socket "klipzar/editor.socket" beside it: a directory of the user's own, which no one
// else may enter. A later launch finds the lock held, hands its files to the running editor over that socket (with
// none, the running window comes to the front) and ends.
//
// A request is one line of JSON, {"files": [absolute paths]}, of at most 1 MiB; the answer is the line "ok" or
// "refused". What arrives is judged as the command line's files are (HandedOverFiles::accept): a path that fails is
// left out, a request that is not such an object is refused whole. A connection that sends no whole request within
// ten seconds is dropped.
//
// GUI thread. The lock's descriptor is not inherited by the programs the editor starts.
class EditorInstance : public QObject
{
    Q_OBJECT

public:
    enum Role {
        First,  // this process holds the session's lock: it is the editor later launches hand over to
        Later,  // another editor of this session runs: hand over to it
        Alone   // no runtime directory of the user's own, or no lock in it: an editor without hand-overs
    };

    // Takes the session's lock when it is free.
    explicit EditorInstance(QObject *parent = nullptr);
    ~EditorInstance() override;

    Role role() const { return m_role; }

    // First: listens for later launches. When the socket cannot be made, the lock is given up and the role becomes
    // Alone (later launches then start editors of their own); false then.
    bool listen();

    // Later: hands the files over (absolute paths; none asks for the running window) and waits up to 30 s for the
    // answer (the running editor may still be starting). The exit code of this launch: 0 when the running editor
    // took the request, 1 when it refused it or did not answer (said on standard error).
    int handOver(const QStringList &files);

    // The session's directory of the editor's lock and socket: "klipzar" in the user's runtime directory.
    static QString sessionDirectory();

signals:
    // Files a later launch handed over, each accepted; emitted before frontRequested.
    void filesHandedOver(const QStringList &files);
    // A later launch came: the window goes to the front.
    void frontRequested();

private:
    void serve(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QByteArray &line);

    Role m_role = Alone;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};
