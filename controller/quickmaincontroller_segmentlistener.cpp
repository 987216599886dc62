// The controller as every segment's SegmentListener: the load-state and range reports (their reactions are in
// quickmaincontroller_segmentlife.cpp), and the answers to what a segment asks of the editor: the project, the look
// of its timeline labels, what the engine read of its media, the thumbnails cache. Segments ask from their loading
// tasks too, so every answer here may run on any thread: the constants have no state, the engine answers under its
// list locks, the cache under its own mutex.
#include "controller/quickmaincontroller.h"

#include "app/services/metrics.h"
#include "avframework/avengine.h"
#include "avframework/core/avbitmap.h"
#include "project/storage/projectmanager.h"
#include "project/segments/moviesegment.h"
#include "project/segments/videothumbnailscache.h"

#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <mutex>

namespace {

bool isMovie(const Segment *segment)
{
    return segment->type() == QLatin1String("MOVIE");
}

bool isMusic(const Segment *segment)
{
    return segment->type() == QLatin1String("MUSIC");
}

// Waveform values a second: four for each point of the ruler's second at scale 1.
constexpr double kPlotValuesPerRulerPoint = 4.0;

} // namespace

void QuickMainController::segmentStateChanged(Segment *segment, int newState)
{
    // On the reporting thread, at once: the project's loader may be waiting for this very segment.
    if (ProjectManager *manager = projectManager())
        manager->segmentLoadChanged(segment);
    emit segmentListener_segmentStateChanged(segment, newState);
    if (newState != Segment::StateLoading)
        return;
    // The engine facade belongs to the GUI thread: a loading thread hands the work over, by serial, so that a
    // segment that has left the project (and may be gone) by then is not touched.
    if (onGuiThread()) {
        startSegmentInEngine(segment);
        return;
    }
    const int serial = segment->serial();
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            if (Segment *current = projectSegmentWithSerial(serial))
                startSegmentInEngine(current);
        },
        Qt::QueuedConnection);
}

void QuickMainController::segmentRangeChanged(Segment *segment)
{
    float end = 0.0f;
    {
        // Read on the reporting thread, which has just written it; the GUI thread may be editing the map.
        std::lock_guard<std::recursive_mutex> locker(segment->propertiesMutex());
        end = segment->rangeStart() + segment->duration();
    }
    if (onGuiThread()) {
        growProjectDuration(segment, end);
        return;
    }
    const int serial = segment->serial();
    QMetaObject::invokeMethod(
        this,
        [this, serial, end] {
            if (Segment *current = projectSegmentWithSerial(serial))
                growProjectDuration(current, end);
        },
        Qt::QueuedConnection);
}

QString QuickMainController::projectDirectory()
{
    return ProjectManager::projectDirectory(m_projectName, m_projectFolder);
}

QString QuickMainController::loadErrorText()
{
    return tr("Load Error");
}

QString QuickMainController::fileNotFoundText()
{
    return tr("File Not Found");
}

float QuickMainController::errorLabelMargin()
{
    return 5.0f;
}

QRgb QuickMainController::errorLabelBackgroundColor()
{
    return 0xffffff00;
}

QRgb QuickMainController::errorLabelTextColor()
{
    return 0xff000000;
}

float QuickMainController::errorLabelFontSize()
{
    return 12.0f;
}

float QuickMainController::coverLabelMargin()
{
    return 5.0f;
}

QRgb QuickMainController::coverLabelLightColor()
{
    return 0xffe6e6e6;
}

QRgb QuickMainController::coverLabelDarkColor()
{
    return 0xff000000;
}

float QuickMainController::coverLabelShadowOffset()
{
    return 0.5f;
}

float QuickMainController::coverLabelFontSize()
{
    return 12.0f;
}

QString QuickMainController::musicPlaceholderText()
{
    //: The label on the timeline of a music segment without title and artist.
    return tr("<Music>");
}

QString QuickMainController::noTextPlaceholderText()
{
    //: The label on the timeline of a text segment whose text is empty.
    return tr("<No text>");
}

// ---- What the engine read of the media ----

int QuickMainController::engineVideoThumbnailCount(Segment *segment)
{
    AVEngine *engine = this->engine();
    return engine && isMovie(segment) ? AVEngine_GetVideoThumbnailCount(engine, segment->serial()) : 0;
}

QPixmap *QuickMainController::engineVideoThumbnail(Segment *segment, int index)
{
    AVEngine *engine = this->engine();
    AVBitmap *bitmap = engine && isMovie(segment) ? AVEngine_GetVideoThumbnail(engine, segment->serial(), index)
                                                  : nullptr;
    if (!bitmap)
        return nullptr;
    // A view of the engine's pixels, which stay the engine's until releaseEngineVideoThumbnails.
    const QImage::Format format =
        AVBitmap_GetFormat(bitmap) == AVBitmapFormat_32 ? QImage::Format_ARGB32 : QImage::Format_RGB16;
    const QImage picture(static_cast<const uchar *>(AVBitmap_GetData(bitmap)), AVBitmap_GetWidth(bitmap),
                         AVBitmap_GetHeight(bitmap), AVBitmap_RowBytes(bitmap), format);
    if (picture.isNull())
        return nullptr;
    auto *pixmap = new QPixmap(QPixmap::fromImage(picture));
    if (pixmap->isNull()) {
        delete pixmap;
        return nullptr;
    }
    return pixmap;
}

void QuickMainController::releaseEngineVideoThumbnails(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (engine && isMovie(segment))
        AVEngine_ReleaseVideoThumbnails(engine, segment->serial());
}

float QuickMainController::engineVideoDuration(Segment *segment)
{
    AVEngine *engine = this->engine();
    return engine && isMovie(segment) ? AVEngine_GetVideoDuration(engine, segment->serial()) : 0.0f;
}

float QuickMainController::engineSoundDuration(Segment *segment)
{
    AVEngine *engine = this->engine();
    if (!engine)
        return 0.0f;
    const QString type = segment->type();
    if (type == QLatin1String("MOVIE"))
        return AVEngine_GetSoundDuration(engine, segment->avId2());
    if (type == QLatin1String("MUSIC") || type == QLatin1String("VOICE"))
        return AVEngine_GetSoundDuration(engine, segment->serial());
    return 0.0f;
}

QSizeF QuickMainController::engineVideoSize(Segment *segment)
{
    AVEngine *engine = this->engine();
    int width = 0;
    int height = 0;
    if (engine && isMovie(segment) && AVEngine_GetVideoSize(engine, segment->serial(), &width, &height))
        return QSizeF(width, height);
    return QSizeF(-1, -1);
}

QString QuickMainController::engineSoundTitle(Segment *segment)
{
    AVEngine *engine = this->engine();
    return engine && isMusic(segment) ? AVEngine_GetSoundTitle(engine, segment->serial()) : QString();
}

QString QuickMainController::engineSoundArtist(Segment *segment)
{
    AVEngine *engine = this->engine();
    return engine && isMusic(segment) ? AVEngine_GetSoundArtist(engine, segment->serial()) : QString();
}

// ---- The thumbnails cache ----

void QuickMainController::storeVideoThumbnail(Segment *segment, int index, QPixmap *picture)
{
    // The picture comes with its ownership: what the cache does not take goes here.
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    if (!movie || !isMovie(movie) || !m_thumbnailsCache
        || !m_thumbnailsCache->setThumbnail(movie->filePath(), picture, index))
        delete picture;
}

VideoThumbnails *QuickMainController::cachedVideoThumbnails(Segment *segment)
{
    auto *movie = dynamic_cast<MovieSegment *>(segment);
    if (!movie || !isMovie(movie) || !m_thumbnailsCache)
        return nullptr;
    return m_thumbnailsCache->thumbnailsFor(movie->filePath());
}

// ---- Sizes ----

float QuickMainController::devicePixelRatio()
{
    return float(m_devicePixelRatio);
}

float QuickMainController::plotValueCount(Segment *, float seconds)
{
    return float(double(seconds) * kPlotValuesPerRulerPoint * double(Metrics::defaultRulerSizeForOneSecond()));
}

void QuickMainController::segmentAudioPlotDataDidReady(Segment *segment)
{
    emit segmentListener_segmentAudioPlotDataDidReady(segment);
}
