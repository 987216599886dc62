#include "project/segments/drawingsegment.h"

#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"
#include "project/segments/userhabits.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace K = SegmentKeys;

namespace {

const QString kDrawingType = QStringLiteral("DRAWING");

// The quality the PNG writer is given; for PNG it selects the compression effort.
constexpr int kPngQuality = 80;

} // namespace

DrawingSegment::DrawingSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener,
                               bool isNew)
    : ImageSegment(std::move(properties), listener, isNew, NoTask())
{
    queueImageLoadingTask();
}

DrawingSegment::DrawingSegment(const QSizeF &drawSize, SegmentListener *listener, const UserHabits *habits,
                               float start, float length)
    : ImageSegment(listener)
{
    setType(kDrawingType);
    setRangeStart(start);
    setDuration(length);
    setOriginalImageSize(drawSize);
    setSizeProperty(properties(), K::DrawSize, drawSize);
    QImage canvas(int(drawSize.width()), int(drawSize.height()), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    saveDrawingImage(canvas);
    touchTimeStamp();
    if (habits)
        habits->applyHabitsToDrawingSegment(this);
    if (listener)
        SegmentLoadingTask::queue(new DrawingLoadingTask(this, taskGuard()));
}

DrawingSegment::DrawingSegment(const Segment *other, const QString &filePath, SegmentListener *listener,
                               float start)
    : ImageSegment(other, filePath, listener, start, NoTask())
{
    setType(kDrawingType);
    queueImageLoadingTask();
}

DrawingSegment::~DrawingSegment()
{
    // Before the picture part goes: a running task must not see a half-destroyed segment.
    taskGuard()->cancelAndWait();
}

bool DrawingSegment::saveDrawingImage(const QImage &picture)
{
    const QString directory = listener() ? listener()->projectDirectory() : QString();
    if (directory.isEmpty()) {
        qWarning("Save drawing image failed: the drawing has no project directory");
        return false;
    }
    // A new name every time, never the file being replaced: an undo snapshot may still name that one and must
    // find the picture it was taken with. The old file stays until nothing names it (the editor's clean-up).
    const QString path = nextDrawingImageName(directory);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", kPngQuality) || !file.commit()) {
        qWarning().noquote() << "Save drawing image failed:" << path << file.errorString();
        return false;
    }
    setFile(path);
    setOriginalImageSize(picture.size());
    setSizeProperty(properties(), K::DrawSize, picture.size());
    refreshPicture(picture);
    return true;
}

QString DrawingSegment::nextDrawingImageName(const QString &directory)
{
    for (int n = 1;; ++n) {
        const QString candidate = directory + QStringLiteral("/drawingImage-%1.png").arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QImage DrawingSegment::drawingImage() const
{
    const QString path = filePath();
    if (!SegmentMediaFile::isReadableLocalFile(path))
        return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool DrawingSegment::openAnimatedImage()
{
    return false;
}
