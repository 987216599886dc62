#pragma once

#include <QString>
#include <QUrl>

// Where the GIF search service is and the key it is called with, as the installation sets them: the settings
// "GiphyServiceUrl" (the service's REST base, an https address whose path is "/v1/"; the public service unless
// set) and "GiphyApiKey", or the environment variable KLIPZAR_GIPHY_API_KEY, which wins over the setting. The key
// is never part of the code, and never logged or shown: every text that may hold it (a request's address, a
// network error) goes through redacted() first. maxDownloadBytes bounds a downloaded file ("GiphyMaxDownloadSize",
// bytes); a request ends when no data came for timeoutMs ("GiphyTransferTimeout", milliseconds), and whatever comes,
// a list request once listDeadlineMs have passed ("GiphyRequestDeadline", a minute unless set) and a download once
// downloadDeadlineMs have ("GiphyDownloadDeadline", five minutes unless set).
// "GiphyTrustedCertificates" names a PEM file of certificates trusted beside the system's (a service behind a
// company's own authority, a test's loopback server); the peer is verified against them as against the system's.
//
// Threads: any; read once by each search model.
struct GiphyServiceSettings
{
    QUrl baseUrl;        // empty when the setting is not an https address
    QString apiKey;
    qint64 maxDownloadBytes = 0;
    int timeoutMs = 0;
    int listDeadlineMs = 0;
    int downloadDeadlineMs = 0;

    static GiphyServiceSettings read();

    // Requests go out only when both the address and the key are there.
    bool isSetUp() const { return !baseUrl.isEmpty() && !apiKey.isEmpty(); }
    // The text with every occurrence of the key, plain or percent-encoded, replaced by "<key>".
    QString redacted(const QString &text) const;
};
