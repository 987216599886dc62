#pragma once

#include "avframework/platform/sharedpicture.h"
#include "project/model/layersegment.h"

#include <QImage>
#include <QSizeF>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class GifImageSource;
class QSize;
class SegmentTaskGuard;
class UserHabits;

// The timeline item of a still picture, or of an animated GIF picture whose frames the engine asks for by time.
// Its media is "File" (stored and resolved as SegmentMediaFile says). Beside the map it keeps a small copy of the
// picture for the cover strip, at the timeline's thumbnail height in device pixels (the engine decodes the full
// picture itself), the picture's upright size for placing the layer, and, once the engine asked, the open animated
// source.
//
// Threads: constructed on the GUI thread; its loading task runs loadImage on a pool thread, and the engine's
// loader asks animatedFrameAt on its own thread. The cover copy and the animated source have their own locks for
// that; the map has none (Segment). The destructor waits for a running task (SegmentTaskGuard).
class ImageSegment : public LayerSegment
{
public:
    // A picture with only its type "IMAGE" and no task: the first step of a new drawing.
    explicit ImageSegment(SegmentListener *listener);
    // Rebuilt from stored properties (taking ownership); "Type" stays as stored. Fills a missing "TimeStamp" from
    // the file, then queues the loading task when a listener is given.
    ImageSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew);
    // A new picture of the file at start for length timeline seconds, styled by habits when given; queues the
    // loading task when a listener is given.
    ImageSegment(const QString &filePath, SegmentListener *listener, const UserHabits *habits, float start,
                 float length);
    // A copy of other at start using filePath (the source's file, or a copy of a drawing's); queues the loading
    // task when a listener is given.
    ImageSegment(const Segment *other, const QString &filePath, SegmentListener *listener, float start);
    ~ImageSegment() override;

    // "File", relative to the project directory when the file lies in it.
    void setFile(const QString &path);
    // The absolute path of the picture; empty without "File".
    QString filePath() const;

    // (Re)reads the cover picture on the calling thread: state 1, the picture at thumbnail size or a load error
    // (2 missing, 1 unreadable), state 4.
    void loadImage();
    // Stores path, closes the animated source and reads the picture again.
    void reload(const QString &path);
    // The picture decoded at most 600 pixels on its longer side, upright; null when it cannot be read.
    QImage fileImage() const;
    // The picture's size in pixels as displayed (after the file's orientation); (-1, -1) until read.
    QSizeF originalImageSize() const;
    // The cover copy; null until loaded. Any thread; a copy that stays valid.
    QImage picture() const;

    // A new picture: its duration becomes one loop of the animation, at once when the animated source is open
    // already, else when the source is first opened.
    void setAnimated();
    // Opens the animated source when the file animates; true when one is open. The controller calls it when it
    // hands the segment to the engine (inside the state-1 report, on the loading thread).
    virtual bool openAnimatedImage();
    // The animated frame shown at that time: a malloc'ed premultiplied BGRA buffer that the caller frees, with its
    // size in size (may be null). Null without an animated source. Any thread.
    uint8_t *animatedFrameAt(int milliseconds, QSize *size = nullptr);

    void setProperties(std::unique_ptr<SegmentPropertyMap> properties) override;
    bool isLoaded() const override;
    double timeStamp() const override;
    bool hasTimeStamp() const override;
    bool isReady() const override;
    void drawThumbnail(QPainter *painter, const QRect &rect, int option, float pixelsPerSecond) override;
    LayerProperties defaultLayerProperties(const QSizeF &destinationSize) const override;
    QString displayName() const override;
    bool stopLoadingTasks(int timeoutMs) override;

protected:
    // For a kind derived from this one: the same constructions without the task, which the derived constructor
    // queues once the whole object exists.
    struct NoTask {};
    ImageSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew, NoTask);
    ImageSegment(const Segment *other, const QString &filePath, SegmentListener *listener, float start, NoTask);

    const std::shared_ptr<SegmentTaskGuard> &taskGuard() const { return m_tasks; }
    void queueImageLoadingTask();
    void setOriginalImageSize(const QSizeF &size);
    // Replaces the cover copy by picture scaled into the copy's size (aspect kept) when a copy exists.
    void refreshPicture(const QImage &picture);

private:
    void closeAnimatedSource();

    std::shared_ptr<SegmentTaskGuard> m_tasks;
    mutable bool m_hasTimeStamp = false;

    mutable std::mutex m_pictureMutex; // guards m_picture and m_originalSize
    // The cover copy, shared with every segment that shows the same file at the same size; null until loaded and
    // when the picture cannot be read.
    SharedPicture m_picture;
    QSizeF m_originalSize{-1, -1};

    std::mutex m_animatedMutex; // guards m_animatedSource: the engine's loader thread reads frames from it
    std::unique_ptr<GifImageSource> m_animatedSource;
    std::atomic<bool> m_adoptAnimationLength{false};
};
