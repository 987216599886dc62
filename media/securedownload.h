#pragma once

#include <QNetworkRequest>
#include <QUrl>

class QNetworkReply;

// The rules every request of the GIF search follows, whoever sends it (the search model, the thumbnails of its
// grid): only https addresses, redirects followed only to https (at most five), and a bound on the bytes received.
// A reply that breaks a rule is aborted, and SecureDownload_Violation then names the broken rule.
//
// Threads: the thread of the reply's network access manager.

// True for an https address with a host: never http, never a file.
bool SecureDownload_IsSecureUrl(const QUrl &url);

// A plain GET request that leaves redirects to SecureDownload_Guard.
QNetworkRequest SecureDownload_Request(const QUrl &url);

// Watches the reply: a redirect to anything but https, more than maxBytes announced or received, or stallMs without
// any data (so that a server that stalls never keeps a busy indicator up for long) aborts it.
void SecureDownload_Guard(QNetworkReply *reply, qint64 maxBytes, int stallMs);

enum class SecureDownloadViolation { None, InsecureRedirect, TooLarge, Stalled };
SecureDownloadViolation SecureDownload_Violation(const QNetworkReply *reply);
