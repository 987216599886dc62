#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

// A help site on the loopback address for the web view's tests: answers GET requests with the page set for the
// path (404 otherwise) and records every request's path and query, in arrival order. Offline, it drops every
// connection unanswered, as a site out of reach. GUI thread.
class LoopbackHelpServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList requests READ requests NOTIFY requestsChanged)

public:
    explicit LoopbackHelpServer(QObject *parent = nullptr);

    QStringList requests() const { return m_requests; }

    // Starts listening on 127.0.0.1 (once) and sets the "HelpSite" setting to it; returns the site's address.
    Q_INVOKABLE QString start();
    Q_INVOKABLE void setPage(const QString &path, const QString &html);
    Q_INVOKABLE void clearRequests();
    Q_INVOKABLE void setOffline(bool offline);

signals:
    void requestsChanged();

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QStringList m_requests;
    bool m_offline = false;
};

// Stands in for the desktop's browser and mail handler (QDesktopServices' URL handlers for "https", "http" and
// "mailto"): records every address handed to the desktop.
class DesktopUrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)

public:
    explicit DesktopUrlRecorder(QObject *parent = nullptr);
    ~DesktopUrlRecorder() override;

    QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear();

public slots:
    void open(const QUrl &url);

signals:
    void openedChanged();

private:
    QStringList m_opened;
};
