#include "media/securenetworkaccessmanagerfactory.h"

#include "media/securedownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A thumbnail is a few hundred kilobytes.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
constexpr int kStallMs = 30000;

class SecureNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        if (operation != GetOperation || !SecureDownload_IsSecureUrl(request.url())) {
            // An address of no scheme the manager knows: the reply fails without anything sent.
            return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:"))),
                                                        outgoingData);
        }
        QNetworkRequest secured = SecureDownload_Request(request.url());
        for (const QByteArray &header : request.rawHeaderList())
            secured.setRawHeader(header, request.rawHeader(header));
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, secured, outgoingData);
        SecureDownload_Guard(reply, kMaxPictureBytes, kStallMs);
        return reply;
    }
};

} // namespace

QNetworkAccessManager *SecureNetworkAccessManagerFactory::create(QObject *parent)
{
    return new SecureNetworkAccessManager(parent);
}
