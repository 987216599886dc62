/*
 * Fetches pages of GIF addresses as model rows and downloads one chosen file at a time into the
 * cache. List traffic goes from startListRequest through onNetworkReplyFinished to one of two
 * parsers, which share readListReply for their checks; m_requestKind admits one such request at a
 * time. Downloads run independently on m_downloadReply and end in onDownloadReplyFinished, where
 * the bytes are checked before they are stored. Both paths clear their reply pointer before they
 * emit results, so that a slot may start the next request at once.
 */
#include "media/giphygifslistmodel.h"

#include "media/giphygifscache.h"
#include "media/securedownload.h"

#include "avframework/platform/boundedpicture.h"

#include <QBuffer>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

namespace {

// Serves both as the key looked up in an item's "images" and as the last part of the cache file
// name; with another value, files already cached would no longer be found.
const QString kRendition = QStringLiteral("original");
const QString kRandomIdKey = QStringLiteral("GiphyRandomId");
// Names of dynamic properties set on the download reply itself, so that its end can be matched to
// the item and to a cancellation without further members.
const char *const kIdProperty = "id";
const char *const kCancelledProperty = "cancelledByUser";
// A page of the list is a few kilobytes; anything near this is not an answer of the service.
constexpr qint64 kMaxListReplyBytes = 4 * 1024 * 1024;

// The service's random ids are a few dozen letters and digits. Anything else (a megabyte of text, characters that
// mean something in an address) is never kept: it would go out with every later request.
bool isAcceptableRandomId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(id).hasMatch();
}

// The stored random id, or "" when there is none or it is not acceptable (then it is removed from the settings).
QString storedRandomId()
{
    QSettings settings;
    const QString stored = settings.value(kRandomIdKey).toString();
    if (stored.isEmpty() || isAcceptableRandomId(stored))
        return stored;
    qDebug().noquote() << "Stored random id dropped:" << stored.size() << "characters";
    settings.remove(kRandomIdKey);
    return QString();
}

// Gives 0 when no HTTP answer arrived, since the attribute is then unset. Callers treat 0 as "no
// status" and go on to the network error.
int httpStatusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString errorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

// The item's address when it is https, else "": rows never carry an address of another kind.
QString secureUrlOf(const QJsonObject &images, const QString &rendition)
{
    // A missing or wrongly typed key turns into an empty object or string on the way, so an
    // incomplete item gives "" without checks of its own. Strict parsing makes a malformed address
    // invalid instead of mending it.
    const QString url = images.value(rendition).toObject().value(QStringLiteral("url")).toString();
    return SecureDownload_IsSecureUrl(QUrl(url, QUrl::StrictMode)) ? url : QString();
}

// A downloaded file may reach the project only when it reads as a GIF or a picture, within the bounds of a whole
// decode: the previews and the engine decode every pixel of a GIF's canvas.
BoundedPictureStatus checkPicture(const QByteArray &bytes, BoundedPictureHeader *header)
{
    static const QList<QByteArray> formats = {"gif", "png", "jpeg", "webp"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const BoundedPictureStatus status = BoundedPicture_Check(&buffer, BoundedPictureDecode::Whole, header);
    // The format is tested after the check because the check fills the header. A picture of a
    // format not listed counts as unreadable whatever the status was, even when its size was
    // within the bounds.
    return formats.contains(header->format) ? status : BoundedPictureUnreadable;
}

} // namespace

GiphyGifsListModel::GiphyGifsListModel(QObject *parent)
    : QAbstractListModel(parent),
      m_service(GiphyServiceSettings::read()),
      m_network(new QNetworkAccessManager(this)),
      m_cache(new GiphyGifsCache(this)),
      m_randomId(storedRandomId())
{
    if (!m_service.isSetUp()) {
        log(QStringLiteral("GIF search is not set up: no service address or key"));
        return;
    }
    // The short delay lets the view connect its signals and set the kind before the first request
    // leaves. Only one of the two requests starts here: a list needs the random id first, and
    // parseRandomIdReply starts the list once it has dealt with the id. With this as the context,
    // the timer does nothing if the model is gone by then.
    QTimer::singleShot(30, this, [this] {
        if (m_randomId.isEmpty())
            requestRandomId();
        else
            requestGifs();
    });
}

GiphyGifsListModel::~GiphyGifsListModel()
{
    // Deleting a reply aborts it; its finished must not reach a model being destroyed.
    for (QNetworkReply *reply : {m_listReply, m_downloadReply}) {
        if (reply) {
            disconnect(reply, nullptr, this, nullptr);
            delete reply;
        }
    }
}

int GiphyGifsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant GiphyGifsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const GiphyGifItem &item = m_rows.at(index.row());
    switch (role) {
    case IdRole: return item.id;
    case ThumbRole: return item.thumb;
    case UrlRole: return item.url;
    default: return QVariant();
    }
}

QHash<int, QByteArray> GiphyGifsListModel::roleNames() const
{
    return {{IdRole, "id"}, {ThumbRole, "thumb"}, {UrlRole, "url"}};
}

// Network error texts can quote the request's address, which carries the key in its query, so log
// lines of the model are redacted here rather than by each caller.
void GiphyGifsListModel::log(const QString &text) const
{
    qDebug().noquote() << m_service.redacted(text);
}

void GiphyGifsListModel::startListRequest(RequestKind kind, const QString &path,
                                          const QList<QPair<QString, QString>> &query)
{
    // Set before the signal, so that a slot of showLoading already sees isFetching() as true and
    // cannot start a second request. Callers make sure the model is idle beforehand.
    m_requestKind = kind;
    emit showLoading();
    // Every value is percent-encoded whole, so that a search text can never add keys of its own.
    QStringList items{QStringLiteral("api_key=") + QString::fromLatin1(QUrl::toPercentEncoding(m_service.apiKey))};
    // The search text "a&b=c" goes out as "q=a%26b%3Dc" and stays one value.
    for (const auto &item : query)
        items << item.first + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    QUrl url = m_service.baseUrl.resolved(QUrl(path));
    url.setQuery(items.join(QLatin1Char('&')));
    m_listReply = m_network->get(SecureDownload_Request(url));
    connect(m_listReply, &QNetworkReply::finished, this, &GiphyGifsListModel::onNetworkReplyFinished);
    SecureDownload_Guard(m_listReply, kMaxListReplyBytes, m_service.timeoutMs, m_service.listDeadlineMs);
}

// Only a list request is dropped. A random id request runs on, because the list that follows its
// reply is built from the text and kind current at that time.
void GiphyGifsListModel::dropListRequest()
{
    if (m_requestKind != ListRequest || !m_listReply)
        return;
    QNetworkReply *reply = m_listReply;
    // The pointer is cleared and the connection cut before abort, because abort makes the reply
    // emit finished, which would otherwise be handled as the end of a list request. Going back to
    // Idle lets the replacing request pass the check in requestGifs.
    m_listReply = nullptr;
    m_requestKind = Idle;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    log(QStringLiteral("List request dropped for a newer one"));
}

void GiphyGifsListModel::requestRandomId()
{
    if (m_requestKind != Idle || !m_service.isSetUp())
        return;
    startListRequest(RandomIdRequest, QStringLiteral("randomid"), {});
}

// Does nothing while a request is in flight, so repeated calls from a scrolling view cannot fetch
// the same offset twice. The path comes from the kind and the text: kind 1 with "cat" asks for
// "stickers/search", kind 0 without a text for "gifs/trending".
void GiphyGifsListModel::requestGifs()
{
    if (m_requestKind != Idle || !m_service.isSetUp())
        return;
    const bool search = !m_searchText.isEmpty();
    const QString kind = m_activeType == 1 ? QStringLiteral("stickers/") : QStringLiteral("gifs/");
    QList<QPair<QString, QString>> query{{QStringLiteral("offset"), QString::number(m_offset)},
                                         {QStringLiteral("limit"), QString::number(m_pageSize)},
                                         {QStringLiteral("rating"), QStringLiteral("g")},
                                         {QStringLiteral("random_id"), m_randomId}};
    if (search)
        query.append({QStringLiteral("q"), m_searchText});
    startListRequest(ListRequest, kind + (search ? QStringLiteral("search") : QStringLiteral("trending")), query);
}

void GiphyGifsListModel::onNetworkReplyFinished()
{
    QNetworkReply *reply = m_listReply;
    if (!reply)
        return;
    // Cleared before parsing: the parsers emit signals, and a slot may start a new request that
    // stores its own reply here. Clearing it afterwards would lose that one.
    m_listReply = nullptr;
    // The kind has to be read before the parser runs, since readListReply sets it back to Idle.
    if (m_requestKind == ListRequest)
        parseGifsReply(reply);
    else if (m_requestKind == RandomIdRequest)
        parseRandomIdReply(reply);
    reply->deleteLater();
}

// Checks run from the most telling cause to the least: a broken download rule, the HTTP status,
// the network error, then the JSON. The first that applies gives the one message shown. The model
// is idle before any message goes out, so a slot that reacts to one may ask again.
bool GiphyGifsListModel::readListReply(QNetworkReply *reply, QJsonDocument *document,
                                       const QString &networkErrorMessage)
{
    emit hideLoading();
    m_requestKind = Idle;
    const int status = httpStatusOf(reply);
    log(QStringLiteral("Network status code: ") + QString::number(status));
    if (reply->error() != QNetworkReply::NoError)
        log(QStringLiteral("Network error ") + errorName(reply->error()) + QLatin1Char(' ') + reply->errorString());
    switch (SecureDownload_Violation(reply)) {
    case SecureDownloadViolation::InsecureRedirect:
        emit showTextMessage(tr("The GIF service sent the request on to an address that is not secure"));
        return false;
    case SecureDownloadViolation::TooLarge:
        emit showTextMessage(tr("The GIF service's answer is too large"));
        return false;
    case SecureDownloadViolation::Stalled:
    case SecureDownloadViolation::TimedOut:
        emit showTextMessage(tr("The GIF service does not answer"));
        return false;
    case SecureDownloadViolation::None:
        break;
    }
    // The service's own answer says most: network access turns every 4xx and 5xx into an error code of its own.
    if (status != 0 && (status < 200 || status > 299)) {
        emit showTextMessage(tr("Network failed (Status code=%1)").arg(status));
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit showTextMessage(m_service.redacted(networkErrorMessage));
        return false;
    }
    QJsonParseError parseError;
    *document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        emit showTextMessage(tr("Parse data error (code=%1)").arg(parseError.error));
        return false;
    }
    return true;
}

void GiphyGifsListModel::parseRandomIdReply(QNetworkReply *reply)
{
    QJsonDocument document;
    if (!readListReply(reply, &document, tr("Network error (code=%1 %2)").arg(reply->error())
                                             .arg(reply->errorString())))
        return;
    const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
    if (data.isEmpty())
        return;
    const QString id = data.value(QStringLiteral("random_id")).toString();
    if (id.isEmpty()) {
        log(QStringLiteral("Random Id: "));
        return;
    }
    if (isAcceptableRandomId(id)) {
        m_randomId = id;
        log(QStringLiteral("Random Id: ") + m_randomId);
        QSettings().setValue(kRandomIdKey, m_randomId);
    } else {
        // The lists go on without one, as they would before the first id came.
        log(QStringLiteral("Random id refused: %1 characters").arg(id.size()));
    }
    // The first list of a start without a stored id begins here. If a search was started during
    // the delay and is still loading, requestGifs finds the model busy and leaves it alone.
    QTimer::singleShot(30, this, &GiphyGifsListModel::requestGifs);
}

// Appends one page to the rows. A failed reply returns before rows or offset change, so the rows
// already shown stay and the next attempt asks for the same page.
void GiphyGifsListModel::parseGifsReply(QNetworkReply *reply)
{
    QJsonDocument document;
    if (!readListReply(reply, &document, tr("Network error (code=%1)").arg(reply->error())))
        return;
    const QJsonObject top = document.object();
    QVector<GiphyGifItem> added;
    for (const QJsonValue &element : top.value(QStringLiteral("data")).toArray()) {
        const QJsonObject object = element.toObject();
        // Elements that are empty or not objects get no row. An item whose addresses were refused
        // still gets one, with those addresses empty.
        if (object.isEmpty())
            continue;
        const QJsonObject images = object.value(QStringLiteral("images")).toObject();
        added.append({object.value(QStringLiteral("id")).toString(),
                      secureUrlOf(images, QStringLiteral("fixed_width_small")), secureUrlOf(images, kRendition)});
    }
    // The last index is inclusive: 30 new rows after 30 existing ones are announced as 30 to 59.
    // An empty page must skip this, as its last index would lie before its first.
    if (!added.isEmpty()) {
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + added.size() - 1);
        m_rows += added;
        endInsertRows();
    }
    const QJsonObject pagination = top.value(QStringLiteral("pagination")).toObject();
    if (!pagination.isEmpty()) {
        // The next offset follows the service's own count, not the rows added, so skipped elements
        // are not fetched again: offset 30 with count 30 gives 60.
        m_offset = pagination.value(QStringLiteral("offset")).toInt() + pagination.value(QStringLiteral("count")).toInt();
        m_total = pagination.value(QStringLiteral("total_count")).toInt();
    }
}

void GiphyGifsListModel::loadNextPage()
{
    // Before the first page has arrived both values are 0, and 0 < -1 is false, so an early call
    // from the view sends nothing.
    if (m_offset < m_total - 1)
        requestGifs();
}

void GiphyGifsListModel::updatePageSize(int newPageSize)
{
    if (newPageSize > m_pageSize)
        m_pageSize = newPageSize;
}

// The old request is dropped first, for two reasons: a late page of the previous list must not
// land in the cleared rows, and requestGifs turns away while the model is busy. During a random id
// request that call has no effect, and the list sent after the id uses the new text and kind.
void GiphyGifsListModel::startOver()
{
    dropListRequest();
    beginResetModel();
    m_rows.clear();
    endResetModel();
    m_offset = 0;
    m_total = 0;
    requestGifs();
}

void GiphyGifsListModel::switchType(int type)
{
    if (type == m_activeType)
        return;
    m_activeType = type;
    startOver();
}

void GiphyGifsListModel::setActiveType(int type)
{
    // Values other than 1 act as GIFs, because requestGifs compares with 1 only.
    m_activeType = type;
}

void GiphyGifsListModel::setSearchText(const QString &text)
{
    m_searchText = text;
    if (!text.isEmpty())
        startOver();
}

void GiphyGifsListModel::cancelSearch()
{
    // Must be cleared before starting over, since requestGifs chooses between search and trending
    // by this text.
    m_searchText.clear();
    startOver();
}

void GiphyGifsListModel::downloadGifWithId(const QString &id, const QString &url)
{
    if (!m_service.isSetUp())
        return;
    if (m_downloadReply) {
        if (m_downloadReply->property(kIdProperty).toString() == id)
            return;
        // The latest item asked for wins: the one downloading gives way without a word.
        QNetworkReply *superseded = m_downloadReply;
        // Cleared and disconnected before abort, so that the finished signal caused by the abort
        // does not reach onDownloadReplyFinished and report this item a second time.
        m_downloadReply = nullptr;
        disconnect(superseded, nullptr, this, nullptr);
        superseded->abort();
        superseded->deleteLater();
        // Still readable after deleteLater, which destroys the reply only once control is back in
        // the event loop.
        const QString supersededId = superseded->property(kIdProperty).toString();
        m_cache->removeCacheForId(supersededId, kRendition);
        emit downloadFinished(QNetworkReply::OperationCanceledError, supersededId, QString());
    }
    const QUrl address(url, QUrl::StrictMode);
    if (!SecureDownload_IsSecureUrl(address)) {
        log(QStringLiteral("Download gif refused, not an https address: ") + id);
        // The failure is reported inside this call, so the caller's slot for downloadFinished runs
        // before downloadGifWithId returns.
        failDownload(QNetworkReply::ProtocolUnknownError, id, tr("Download error: the address is not secure"));
        return;
    }
    emit showProgressHUD(tr("Downloading file..."), 0);
    m_downloadReply = m_network->get(SecureDownload_Request(address));
    m_downloadReply->setProperty(kIdProperty, id);
    connect(m_downloadReply, &QNetworkReply::finished, this, &GiphyGifsListModel::onDownloadReplyFinished);
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this, &GiphyGifsListModel::onDownloadReplyProgress);
    SecureDownload_Guard(m_downloadReply, m_service.maxDownloadBytes, m_service.timeoutMs,
                         m_service.downloadDeadlineMs);
}

void GiphyGifsListModel::cancelDownload()
{
    if (!m_downloadReply)
        return;
    // The mark has to be set before abort: the finished signal that abort causes leads to
    // onDownloadReplyFinished, which would otherwise show a network error message.
    m_downloadReply->setProperty(kCancelledProperty, true);
    m_downloadReply->abort();
}

void GiphyGifsListModel::onDownloadReplyProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    log(QStringLiteral("Download gif progress %1 %2").arg(bytesReceived).arg(bytesTotal));
    // Without a usable total the indicator stays at its start.
    const double fraction = bytesTotal > 0 ? double(bytesReceived) / double(bytesTotal) : 0.0;
    emit showProgressHUD(tr("Downloading file..."), float(fraction));
}

QString GiphyGifsListModel::tooLargeMessage() const
{
    // Three significant digits: a limit of 1572864 bytes is shown as 1.5.
    return tr("Download error: the file is larger than %1 MB")
        .arg(double(m_service.maxDownloadBytes) / (1024 * 1024), 0, 'g', 3);
}

// Common end of downloads that fail with a message. The file goes first, so that a slot of either
// signal that looks the item up no longer finds an earlier copy.
void GiphyGifsListModel::failDownload(int error, const QString &id, const QString &message)
{
    m_cache->removeCacheForId(id, kRendition);
    emit showTextMessage(message);
    emit downloadFinished(error, id, QString());
}

void GiphyGifsListModel::onDownloadReplyFinished()
{
    QNetworkReply *reply = m_downloadReply;
    if (!reply)
        return;
    // Cleared before any signal, so that isDownloading() is already false for the slots and a new
    // download started from one of them is not taken for this one.
    m_downloadReply = nullptr;
    reply->deleteLater();
    emit hideProgressHUD();
    const QString id = reply->property(kIdProperty).toString();
    const int status = httpStatusOf(reply);
    log(QStringLiteral("Download gif status code: ") + QString::number(status));
    if (reply->error() != QNetworkReply::NoError)
        log(QStringLiteral("Download gif error %1 %2 %3").arg(id, errorName(reply->error()), reply->errorString()));
    // Handled before the error checks, because an aborted reply also carries a network error and
    // would be reported with a message.
    if (reply->property(kCancelledProperty).toBool()) {
        m_cache->removeCacheForId(id, kRendition);
        emit downloadFinished(QNetworkReply::OperationCanceledError, id, QString());
        return;
    }
    // downloadFinished uses 0 for success, so a failure found without a network error still needs
    // a code other than 0; UnknownServerError stands in.
    const int error = reply->error() != QNetworkReply::NoError ? int(reply->error())
                                                               : int(QNetworkReply::UnknownServerError);
    switch (SecureDownload_Violation(reply)) {
    case SecureDownloadViolation::TooLarge:
        failDownload(error, id, tooLargeMessage());
        return;
    case SecureDownloadViolation::InsecureRedirect:
        failDownload(error, id, tr("Download error: the address is not secure"));
        return;
    case SecureDownloadViolation::Stalled:
        failDownload(error, id, tr("Download error: the server stopped answering"));
        return;
    case SecureDownloadViolation::TimedOut:
        failDownload(error, id, tr("Download error: the server is too slow"));
        return;
    case SecureDownloadViolation::None:
        break;
    }
    if (status != 0 && (status < 200 || status > 299)) {
        failDownload(error, id, tr("Download failed (Status code=%1)").arg(status));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        failDownload(error, id, tr("Download error (code=%1)").arg(reply->error()));
        return;
    }
    const QByteArray bytes = reply->readAll();
    // Tests the bytes actually read, before any of them are examined as a picture. A file of
    // exactly the limit passes.
    if (bytes.size() > m_service.maxDownloadBytes) {
        failDownload(QNetworkReply::UnknownContentError, id, tooLargeMessage());
        return;
    }
    BoundedPictureHeader header;
    // The cache is written only after this check passes, so a file found there has been through
    // it. The header supplies the dimensions for the message about a picture that is too large.
    switch (checkPicture(bytes, &header)) {
    case BoundedPictureReadable:
        break;
    case BoundedPictureTooLarge:
        failDownload(QNetworkReply::UnknownContentError, id,
                     tr("Download error: the picture is too large (%1 x %2 pixels)")
                         .arg(header.extent.width())
                         .arg(header.extent.height()));
        return;
    case BoundedPictureUnreadable:
        failDownload(QNetworkReply::UnknownContentError, id, tr("Download error: the file is not a GIF or a picture"));
        return;
    }
    const QString path = m_cache->setCacheForId(bytes, id, kRendition);
    if (path.isEmpty()) {
        failDownload(QNetworkReply::UnknownContentError, id, tr("Download error: the file cannot be stored"));
        return;
    }
    // The only report with code 0 and a path; the other reports of downloadFinished carry an error
    // and an empty path.
    emit downloadFinished(0, id, path);
}

QString GiphyGifsListModel::getGifFilePathById(const QString &id) const
{
    return m_cache->cachedFilePath(id, kRendition);
}
