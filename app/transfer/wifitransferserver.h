#pragma once

#include <QHostAddress>
#include <QString>

#include <memory>

// The HTTP server of the Wi-Fi transfer (GNU libmicrohttpd, on a thread of its own with epoll): a browser on the
// local network lists the top level of one folder, uploads files into it and downloads them. Nothing else exists:
// no deletion, no renaming, no folders.
//
// Every request must name the server by the address it is bound to (its Host header is that address and port,
// which also keeps pages of other sites from reaching it through a renamed host) and begin its path with the
// random token of the shown address; other requests are refused without a word about what exists. Under the token:
//   GET  /<token>/              the upload page
//   GET  /<token>/list          the listed files as JSON: [{"name": ..., "size": ...}], by name
//   GET  /<token>/files/<name>  one listed file (percent-encoded name), as an attachment
//   POST /<token>/upload        multipart/form-data with one or more files
// An upload must give its length, no more than the folder's file system has free beyond a reserve; each file
// passes WifiTransferUpload's gate and size limit (the limit is each file's, so one form may bring several files
// each under it) and appears only once the whole request has arrived. A connection that breaks off leaves nothing behind. In archives-only
// mode only project archives are listed, taken and given. Answers are JSON ({"stored": [...]} or {"error": ...})
// for a page that asks for it, else a short text.
//
// Connections are bounded (a few hundred at once and a few dozen from one peer, each with a fixed memory pool; more
// are closed as they come, never queued) and closed when idle, so that a flood of connections neither grows memory
// nor keeps the server from answering other peers, and is over once the flood's connections close or idle out.
// They are bounded in time too, however they trickle: a request's headers must be in within a deadline (counted
// from the connection's opening or its last answer), and an upload's body must keep a minimum rate once a grace
// period is over; a connection past either is closed (an upload under way is discarded).
//
// Created, started and stopped on one thread (the GUI thread); the requests run on the server's thread.
class WifiTransferServer
{
public:
    struct Options
    {
        QHostAddress address;    // the IPv4 address bound and shown
        quint16 port = 8080;     // 0: a free port (tests)
        QString directory;       // the folder served, top level only
        bool archivesOnly = false;
        QString displayName;     // the application's, in the page's title
        qint64 maxFileSize = qint64(8) << 30;
        unsigned maxConnections = 400;
        unsigned maxConnectionsPerPeer = 32; // a browser opens a handful
        unsigned idleTimeoutSeconds = 20;
        qint64 headersDeadlineMs = 15000;           // 0: none
        qint64 minUploadBytesPerSecond = 1024;      // 0: none
        qint64 uploadGraceMs = 10000;
    };

    // The longest name a token has, and its alphabet (lower-case letters and digits without look-alikes).
    static constexpr int kTokenLength = 16;
    // Space the file system keeps free beyond an upload.
    static constexpr qint64 kReserveBytes = qint64(100) << 20;

    WifiTransferServer();
    // Stops the server.
    ~WifiTransferServer();
    WifiTransferServer(const WifiTransferServer &) = delete;
    WifiTransferServer &operator=(const WifiTransferServer &) = delete;

    // Binds options.address and starts serving with a new token; false with the reason in *error (may be null)
    // when the address or port cannot be had. A running server is stopped first.
    bool start(const Options &options, QString *error);
    // Closes every connection (uploads in flight are discarded) and waits for the server's thread. Idempotent.
    void stop();

    bool isRunning() const;
    quint16 port() const;
    QString token() const;
    // "http://<address>:<port>/<token>", the address the user types; empty while stopped.
    QString url() const;

    struct Private;

private:
    std::unique_ptr<Private> d;
};
