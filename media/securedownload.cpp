/*
 * Bounds a network reply with signal handlers and two timers that live on the reply itself. A
 * request from SecureDownload_Request pauses at each redirect until the handler set by
 * SecureDownload_Guard allows it, so the two belong together. Every handler that finds a broken
 * rule ends in abortFor, which leaves the reason as a property on the reply;
 * SecureDownload_Violation reads it back once the reply has ended.
 */
#include "media/securedownload.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

const char *const kViolation = "secureDownloadViolation";

void abortFor(QNetworkReply *reply, SecureDownloadViolation violation)
{
    // A reply that has already ended keeps its own outcome.
    if (reply->isFinished())
        return;
    // Set before abort(), which emits finished() at once: a handler of that signal may already ask
    // for the violation.
    reply->setProperty(kViolation, static_cast<int>(violation));
    reply->abort();
}

} // namespace

bool SecureDownload_IsSecureUrl(const QUrl &url)
{
    // QUrl stores the scheme in lower case, so an address typed with "HTTPS" passes as well.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QNetworkRequest SecureDownload_Request(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    return request;
}

void SecureDownload_Guard(QNetworkReply *reply, qint64 maxBytes, int stallMs, int deadlineMs)
{
    // Both timers are children of the reply and go with it.
    auto *stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(stallMs);
    QObject::connect(stall, &QTimer::timeout, reply, [reply] { abortFor(reply, SecureDownloadViolation::Stalled); });
    QObject::connect(reply, &QNetworkReply::finished, stall, &QTimer::stop);
    stall->start();
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply,
                     [reply] { abortFor(reply, SecureDownloadViolation::TimedOut); });
    QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
    deadline->start(deadlineMs);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        // A relative target such as "/b.gif" has no scheme of its own; resolving it against the
        // reply's address supplies one before the test.
        if (SecureDownload_IsSecureUrl(reply->url().resolved(target)))
            emit reply->redirectAllowed();
        else
            abortFor(reply, SecureDownloadViolation::InsecureRedirect);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        // Ends an oversized reply before its body is read. A missing length header reads as 0 and
        // passes, which leaves the limit to the progress handler below.
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            abortFor(reply, SecureDownloadViolation::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, stall, maxBytes](qint64 received, qint64 total) {
        // Each report of progress restarts the stall timer, while the deadline keeps running from
        // the start.
        stall->start();
        // An unknown total is -1 and never trips the limit; exactly maxBytes is still accepted.
        if (received > maxBytes || total > maxBytes)
            abortFor(reply, SecureDownloadViolation::TooLarge);
    });
}

SecureDownloadViolation SecureDownload_Violation(const QNetworkReply *reply)
{
    // A reply without the property gives 0, which is None.
    const auto violation = static_cast<SecureDownloadViolation>(reply->property(kViolation).toInt());
    if (violation != SecureDownloadViolation::None)
        return violation;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool refusedRedirect = status >= 300 && status <= 399
                                 && (reply->error() == QNetworkReply::ProtocolUnknownError
                                     || reply->error() == QNetworkReply::InsecureRedirectError);
    return refusedRedirect ? SecureDownloadViolation::InsecureRedirect : SecureDownloadViolation::None;
}
