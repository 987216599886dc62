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

// Watches the reply: a redirect to anything but https, more than maxBytes announced or received, stallMs without
// any data, or deadlineMs from the start without the whole answer (a server that dribbles a byte now and then never
// stalls) aborts it. So no server keeps a busy indicator up for long.
void SecureDownload_Guard(QNetworkReply *reply, qint64 maxBytes, int stallMs, int deadlineMs);

enum class SecureDownloadViolation { None, InsecureRedirect, TooLarge, Stalled, TimedOut };
// The rule the reply broke. A redirect that network access refused to follow itself (to a file, to a scheme it does
// not speak) counts as an insecure redirect too.
SecureDownloadViolation SecureDownload_Violation(const QNetworkReply *reply);
