#pragma once

#include "media/mediaassets.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <memory>

// What the pictures model and the videos model share: the rows of the current album of a MediaAssets lister, the
// album titles, counts and covers, the date label of the visible rows, the days of the album, and the progress of
// the asset services turned into HUD signals. Subclasses give the kind, the roles and the "loaded" signal.
//
// A model starts with no album selected (no rows) and a reset under way, which the lister's first report ends; the
// QML then selects an album. The current album is an index and survives a new listing.
//
// GUI thread. The asset services' callbacks are brought back to it, and dropped once the model is gone.
class MediaAlbumsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { IdRole = Qt::UserRole, PathRole };

    ~MediaAlbumsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The "id" and "path" roles of a row; invalid for a row without an asset or another role.
    QVariant data(const QModelIndex &index, int role) const override;

    Q_INVOKABLE QStringList getFolderList() const;
    Q_INVOKABLE QString selectFolder(int folderIndex);
    // From the older row (the larger index) to the newer: empty when firstIndex < lastIndex or either is negative.
    Q_INVOKABLE QString getDisplayDateRangeString(int firstIndex, int lastIndex);
    // {"dateString", "index"} for the newest row of each day of the current album, newest day first.
    Q_INVOKABLE QVariantList getDaysList() const;
    Q_INVOKABLE QString getErrorMessage() const { return m_errorMessage; }

    int currentFolder() const { return m_currentFolder; }

public slots:
    void handleMediaAssetsDidLoadComplete(int error);
    void handleMediaAssetsDidPhotoLibraryChange();

signals:
    void errorOccurs(QString errorMesssage);
    void showProgressHUD(QString message, float progress);
    void hideProgressHUD();
    void currentFolderChanged();

protected:
    // type: the PhotoAssetMediaType bits the albums are filtered to.
    MediaAlbumsModel(int type, QObject *parent);
    // Hands the lister its delegate, begins the reset and lists the albums (the subclass's constructor, once its
    // observer exists).
    void start(MediaAssetsDelegate *observer);

    MediaAssets *assets() const { return m_assets.get(); }
    QString assetIdAtRow(int row) const;
    QStringList coverIds() const;
    int countInFolder(int folderIndex) const;

    // Emitted on the next turn of the event loop after each listing without error.
    virtual void emitLoaded() = 0;
    // The user data of one asset service request: the way back to the model, which the request's completion
    // deletes (takeRequest). GUI thread.
    using Request = QPointer<MediaAlbumsModel>;
    Request *newRequest() { return new Request(this); }
    // The services' progress callback for a Request: -1 (answered) or 1 hides the HUD, any other value shows it,
    // on the GUI thread. Any thread.
    static void progressOfRequest(void *user, double progress);
    // Ends a Request in a completion: call runs on the GUI thread after the current event, when the model still
    // exists then. Any thread.
    template <class Model, class Call>
    static void takeRequest(void *user, Call call);

private:
    std::unique_ptr<MediaAssets> m_assets;
    QString m_errorMessage;
    int m_currentFolder = -1;
    int m_cachedFirst = -1;
    int m_cachedLast = -1;
    QString m_cachedRange;
};

template <class Model, class Call>
void MediaAlbumsModel::takeRequest(void *user, Call call)
{
    const Request model = *static_cast<Request *>(user);
    delete static_cast<Request *>(user);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [model, call] {
            if (model)
                call(static_cast<Model *>(model.data()));
        },
        Qt::QueuedConnection);
}
