#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>

#include <atomic>
#include <memory>

// The QML item "ImageView": paints one picture into its rectangle with a fill mode, and loads library thumbnails
// itself. Given a picture's (imgId) or a video's (videoId) local identifier, it fetches a thumbnail of the size it
// is shown at (requestThumbnailSize points times the screen's pixel ratio) as a job on the global thread pool and
// paints it when it comes; the previous picture stays until then.
//
// Every job copies the identifier and the size when it is made, on the GUI thread, and touches nothing of the view
// on the pool. It hands its picture back through a queued call that, on the GUI thread, drops it when the view is
// gone or now shows another identifier: a slow result of an older identifier never lands in a reused cell. A job
// whose view moved on before it started skips the fetch altogether.
//
// GUI thread, but for the jobs.
class QuickImageView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QVariant imgId READ imgId WRITE setImgId NOTIFY imgIdChanged)
    Q_PROPERTY(QVariant videoId READ videoId WRITE setVideoId NOTIFY videoIdChanged)
    Q_PROPERTY(int requestThumbnailSize READ requestThumbnailSize WRITE setRequestThumbnailSize NOTIFY
                   requestThumbnailSizeChanged)
    Q_PROPERTY(ImageView_FillMode mode READ mode WRITE setMode NOTIFY modeChanged)
    // Whether the thumbnail of the identifier shown could not be made (the file is damaged or gone): the cell says
    // the item is unavailable. False again as soon as another identifier is given.
    Q_PROPERTY(bool thumbnailFailed READ thumbnailFailed NOTIFY thumbnailFailedChanged)

public:
    enum ImageView_FillMode {
        FILLMODE_STRETCH = 0,
        FILLMODE_PRESERVE_ASPECT_FIT = 1,
        FILLMODE_PRESERVE_ASPECT_CROP = 2,
    };
    Q_ENUM(ImageView_FillMode)

    explicit QuickImageView(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QVariant imgId() const { return m_imgId; }
    // An identifier starts a thumbnail job; an empty one clears the picture.
    void setImgId(const QVariant &imgId);
    QVariant videoId() const { return m_videoId; }
    void setVideoId(const QVariant &videoId);
    int requestThumbnailSize() const { return m_requestThumbnailSize; }
    // Values of 0 or less are ignored; a new size applies to the next job.
    void setRequestThumbnailSize(int size);
    ImageView_FillMode mode() const { return m_mode; }
    bool thumbnailFailed() const { return m_thumbnailFailed; }
    void setMode(ImageView_FillMode mode);

    // The colour of the pixel at ((width - 1) x percentX, (height - 1) x percentY), truncated; invalid without a
    // picture.
    Q_INVOKABLE QColor getColorAtPosition(float percentX, float percentY) const;

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void cropChanged();
    void imgIdChanged();
    // A thumbnail job's picture, on the GUI thread, for the identifier the view shows.
    void updateImage(const QImage &image);
    void videoIdChanged();
    void requestThumbnailSizeChanged();
    void modeChanged();
    void thumbnailFailedChanged();

private:
    enum class Kind { Picture, Video };

    void startLoading(Kind kind, const QString &assetId);
    void deliver(Kind kind, const QString &assetId, const QImage &image);
    void setThumbnailFailed(bool failed);

    QImage m_image;
    QVariant m_imgId = 0;
    QVariant m_videoId = 0;
    int m_requestThumbnailSize = 128;
    ImageView_FillMode m_mode = FILLMODE_STRETCH;
    bool m_thumbnailFailed = false;
    // Counts identifier changes; a job that sees it moved on before it starts skips its fetch.
    std::shared_ptr<std::atomic<int>> m_generation = std::make_shared<std::atomic<int>>(0);
};
