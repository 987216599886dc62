#include "media/securenetworkaccessmanagerfactory.h"

#include "media/securedownload.h"

#include "avframework/platform/boundedpicture.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

// A thumbnail is a few hundred kilobytes.
constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;
constexpr int kStallMs = 30000;
constexpr int kDeadlineMs = 60000;

// What the QML engine is handed in place of the network's reply: nothing until the whole picture has come, and then
// only when its header allows a whole decode (the engine's images decode every pixel a header declares). A picture
// past the bounds ends as an error with no data, as a failed download does. Both replies are the manager's children,
// as the manager deletes all its replies, children's children too, when it goes: the network's reply is not this
// one's child, so that nothing is deleted twice.
class CheckedPictureReply : public QNetworkReply
{
public:
    CheckedPictureReply(QNetworkReply *network, QObject *parent) : QNetworkReply(parent), m_network(network)
    {
        setRequest(m_network->request());
        setUrl(m_network->url());
        setOperation(m_network->operation());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        connect(m_network, &QNetworkReply::downloadProgress, this, &QNetworkReply::downloadProgress);
        connect(m_network, &QNetworkReply::finished, this, [this] { takeOver(); });
    }

    ~CheckedPictureReply() override
    {
        if (m_network) {
            m_network->disconnect(this);
            m_network->abort();
            // Later: the manager may be deleting its replies from a list that holds this one.
            m_network->deleteLater();
        }
    }

    void abort() override
    {
        if (m_network)
            m_network->abort();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin(maxSize, qint64(m_body.size()) - m_read);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        memcpy(data, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    void takeOver()
    {
        setUrl(m_network->url());
        for (const QNetworkReply::RawHeaderPair &header : m_network->rawHeaderPairs())
            setRawHeader(header.first, header.second);
        for (QNetworkRequest::Attribute attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute}) {
            setAttribute(attribute, m_network->attribute(attribute));
        }
        if (m_network->error() != QNetworkReply::NoError) {
            setError(m_network->error(), m_network->errorString());
        } else {
            m_body = m_network->readAll();
            QBuffer bytes(&m_body);
            bytes.open(QIODevice::ReadOnly);
            BoundedPictureHeader header;
            if (BoundedPicture_Check(&bytes, BoundedPictureDecode::Whole, &header) == BoundedPictureTooLarge) {
                qDebug().noquote() << "Picture refused, too large:" << header.extent.width() << "x"
                                   << header.extent.height() << url().toString(QUrl::RemoveQuery);
                m_body.clear();
                setError(QNetworkReply::UnknownContentError, QStringLiteral("The picture is too large"));
            }
        }
        setFinished(true);
        emit metaDataChanged();
        if (error() != QNetworkReply::NoError)
            emit errorOccurred(error());
        else if (!m_body.isEmpty())
            emit readyRead();
        emit readChannelFinished();
        emit finished();
    }

    QPointer<QNetworkReply> m_network;
    QByteArray m_body;
    qint64 m_read = 0;
};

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
        SecureDownload_Guard(reply, kMaxPictureBytes, kStallMs, kDeadlineMs);
        return new CheckedPictureReply(reply, this);
    }
};

} // namespace

QNetworkAccessManager *SecureNetworkAccessManagerFactory::create(QObject *parent)
{
    return new SecureNetworkAccessManager(parent);
}
