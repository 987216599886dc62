#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The network access of the QML engine (the GIF search's animated thumbnails are its only remote pictures): the
// same rules as the search model's own requests (SecureDownload_*): https only, redirects only to https, a bounded
// size; and a picture reaches the engine only once it has come whole and its header is within the bounds of a
// whole decode (BoundedPicture_Check). A request for any other address fails at once without being sent.
//
// Threads: create() runs on the QML engine's threads that load pictures; the managers live there.
class SecureNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;
};
