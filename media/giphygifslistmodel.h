#pragma once

#include "media/giphyservicesettings.h"

#include <QAbstractListModel>
#include <QVector>

class GiphyGifsCache;
class QNetworkAccessManager;
class QNetworkReply;

// One row of the GIF search: the service's item id, the address of its small animated thumbnail and of its full
// file. Addresses that are not https are kept empty.
struct GiphyGifItem
{
    QString id;
    QString thumb;
    QString url;
};

// The GIF search (QML type "GiphyGifsListModel"): pages of the service's "search" and "trending" lists of GIFs or
// stickers as rows for a grid, and the full file of a chosen item downloaded, one at a time (the latest asked for),
// into the download cache (GiphyGifsCache). One list request at a time, the latest asked for: a new search, kind or return to the
// trending list drops the one still loading. A first start without a stored "GiphyRandomId" asks the service for
// one first; an id is kept only when it looks like one (a few dozen letters and digits), and a stored one that does
// not is dropped. Everything to be shown (busy state, messages, progress) leaves as signals.
//
// Safety: without the service's address and key (GiphyServiceSettings) nothing is ever sent and isSetUp is false;
// every request is https with redirects only to https, a bounded size and a deadline (SecureDownload_*); a
// downloaded file reaches the cache only when it reads as a GIF or a picture within the bounds of outside pictures
// (BoundedPicture_Check); the key is stripped from every message and log line. A failure is told by what happened:
// the HTTP status the service answered, the rule of SecureDownload_* it broke, else the network error.
//
// Threads: GUI thread; the replies are delivered there.
class GiphyGifsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isSetUp READ isSetUp CONSTANT)

public:
    enum Roles { IdRole = 256, ThumbRole, UrlRole };

    explicit GiphyGifsListModel(QObject *parent = nullptr);
    ~GiphyGifsListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isSetUp() const { return m_service.isSetUp(); }

    // Raises the page size (never lowers it) from the next request on.
    Q_INVOKABLE void updatePageSize(int newPageSize);
    // Stores the kind (0 GIFs, 1 stickers) without a request: for the view, before the first one goes out.
    Q_INVOKABLE void setActiveType(int type);
    // A non-empty text starts its search list over; an empty one is only stored.
    Q_INVOKABLE void setSearchText(const QString &text);
    // Back to the trending list.
    Q_INVOKABLE void cancelSearch();
    Q_INVOKABLE bool isFetching() const { return m_requestKind != Idle; }
    Q_INVOKABLE bool isDownloading() const { return m_downloadReply != nullptr; }
    // Downloads the item's full file into the cache. Asked again for the item downloading, nothing changes; for
    // another item, the download that runs gives way (downloadFinished(OperationCanceledError, its id, ""), no
    // message) and the new one starts.
    Q_INVOKABLE void downloadGifWithId(const QString &id, const QString &url);
    // Stops the download that runs: downloadFinished(OperationCanceledError, id, "") follows, with no message.
    Q_INVOKABLE void cancelDownload();
    // The cached file of the item, "" when it was not downloaded.
    Q_INVOKABLE QString getGifFilePathById(const QString &id) const;

public slots:
    void switchType(int type);
    void loadNextPage();
    void onNetworkReplyFinished();
    void onDownloadReplyFinished();
    void onDownloadReplyProgress(qlonglong bytesReceived, qlonglong bytesTotal);

signals:
    void showLoading();
    void hideLoading();
    void showTextMessage(const QString &message);
    void showProgressHUD(const QString &text, float progress);
    void hideProgressHUD();
    void downloadFinished(int error, const QString &id, const QString &filePath);

private:
    enum RequestKind { Idle, RandomIdRequest, ListRequest };

    void requestGifs();
    void requestRandomId();
    void startListRequest(RequestKind kind, const QString &path, const QList<QPair<QString, QString>> &query);
    // The steps both list replies begin with; false when the reply ends there. Fills document.
    bool readListReply(QNetworkReply *reply, QJsonDocument *document, const QString &networkErrorMessage);
    void parseGifsReply(QNetworkReply *reply);
    void parseRandomIdReply(QNetworkReply *reply);
    // Drops the list request in flight, if any, without a word: a newer one replaces it.
    void dropListRequest();
    void startOver();
    void failDownload(int error, const QString &id, const QString &message);
    QString tooLargeMessage() const;
    void log(const QString &text) const;

    GiphyServiceSettings m_service;
    QNetworkAccessManager *m_network = nullptr;
    GiphyGifsCache *m_cache = nullptr;
    QNetworkReply *m_listReply = nullptr;
    RequestKind m_requestKind = Idle;
    QNetworkReply *m_downloadReply = nullptr;
    int m_activeType = 0;
    QString m_randomId;
    int m_total = 0;
    int m_offset = 0;
    int m_pageSize = 30;
    QString m_searchText;
    QVector<GiphyGifItem> m_rows;
};
