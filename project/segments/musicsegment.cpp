/*
 * Loads a music track, builds its waveform once and paints both waveform and label. The
 * constructors queue the loading task; the report it leads to reaches load(), which stores tags if
 * needed, queues the waveform task and sets StateLoaded. That task runs generatePlotData() on the
 * pool, which publishes the plot through m_plotData before filling it. The painting methods go
 * through generatedPlotData(), so they skip a plot that is still being filled. Both tasks share
 * the guard from SoundSegment, and the destructor waits on it before deleting the plot.
 */
#include "project/segments/musicsegment.h"

#include "project/segments/trimwindow.h"

#include "project/segments/plotdata.h"
#include "project/segments/segmentcover.h"
#include "project/model/segmentkeys.h"
#include "project/model/segmentlistener.h"
#include "project/segments/segmentloadingtasks.h"
#include "project/segments/segmentmediafile.h"
#include "project/model/segmenttaskguard.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace K = SegmentKeys;

namespace {

const QString kMusicType = QStringLiteral("MUSIC");

} // namespace

MusicSegment::MusicSegment(std::unique_ptr<SegmentPropertyMap> properties, SegmentListener *listener, bool isNew)
    : SoundSegment(std::move(properties), listener)
{
    setNew(isNew);
    TrimWindow::boundStretch(this);
    // Stays last in each constructor, since the task holds a plain pointer to this track and may
    // start at once.
    queueMusicLoadingTask();
}

MusicSegment::MusicSegment(const QString &filePath, const QString &title, const QString &artist,
                           SegmentListener *listener, float start)
    : SoundSegment(listener)
{
    setType(kMusicType);
    setRangeStart(start);
    setFile(filePath);
    if (!title.isEmpty())
        setStringProperty(properties(), K::Title, title);
    if (!artist.isEmpty())
        setStringProperty(properties(), K::Artist, artist);
    queueMusicLoadingTask();
}

MusicSegment::MusicSegment(const Segment *other, SegmentListener *listener, float start)
    : SoundSegment(other, listener, start)
{
    setType(kMusicType);
    queueMusicLoadingTask();
}

MusicSegment::~MusicSegment()
{
    // The waveform task writes into the plot, so it must have ended before the plot is deleted.
    taskGuard()->cancelAndWait();
    delete m_plotData.load();
}

void MusicSegment::queueMusicLoadingTask()
{
    SegmentLoadingTask::queue(new MusicLoadingTask(this, taskGuard()));
}

// ---- Values ----

void MusicSegment::setFile(const QString &path)
{
    SegmentMediaFile::setSegmentFile(this, path);
}

// Read on the GUI thread by load() and on the pool by generatePlotData(), which holds the
// properties lock around the call.
QString MusicSegment::filePath() const
{
    const QString directory = listener() ? listener()->projectDirectory() : QString();
    const QString file = stringProperty(properties(), K::File, QString());
    if (!file.isEmpty())
        return SegmentMediaFile::resolve(file, directory, SegmentMediaFile::Rerooting::Documents);
    const QString url = stringProperty(properties(), K::URL, QString());
    // A "URL" that is more than a bare name is ignored, and the path is then empty.
    if (!url.isEmpty() && SegmentMediaFile::isBareName(url))
        return SegmentMediaFile::resolve(url, directory, SegmentMediaFile::Rerooting::None);
    return QString();
}

QString MusicSegment::title() const { return stringProperty(properties(), K::Title, QString()); }
QString MusicSegment::artist() const { return stringProperty(properties(), K::Artist, QString()); }
QString MusicSegment::photoLibraryId() const { return stringProperty(properties(), K::PHLocalId, QString()); }
void MusicSegment::setPhotoLibraryId(const QString &id) { setStringProperty(properties(), K::PHLocalId, id); }
void MusicSegment::markAsPlainFile() { m_plainFile = true; }

QString MusicSegment::displayName() const
{
    const QString file = stringProperty(properties(), K::File, QString());
    // Follows the same order as filePath(), but works on the stored text and does not resolve it.
    if (!file.isEmpty())
        return SegmentMediaFile::displayName(file);
    const QString url = stringProperty(properties(), K::URL, QString());
    return SegmentMediaFile::isBareName(url) ? url : QString();
}

bool MusicSegment::hasTitle() const
{
    // The project loader asks on its own thread while the editor may be editing the map.
    std::lock_guard<std::recursive_mutex> lock(propertiesMutex());
    // Tests for the key, not for its text.
    return properties()->contains(K::Title);
}

// A song whose file has no title tag is loaded all the same once its report has come: the project's loader waits for
// every segment to be loaded, and would otherwise never finish opening such a project.
bool MusicSegment::isLoaded() const { return hasTitle() || state() == StateLoaded; }
// Stricter than isLoaded(): a track without a stored title counts as loaded after its report but
// does not become ready.
bool MusicSegment::isReady() const { return hasTitle(); }

// ---- Loading ----

void MusicSegment::load(int, int status, int)
{
    // A report that the base class does not accept changes nothing here and queues no waveform.
    if (!takeLoadReport(status, filePath()))
        return;
    // The tags go in before the waveform task exists, so that the map is never written while the task reads it.
    if (m_plainFile && listener()) {
        // An empty tag leaves the stored value alone, while a filled one replaces it.
        const QString tagTitle = listener()->engineSoundTitle(this);
        const QString tagArtist = listener()->engineSoundArtist(this);
        if (!tagTitle.isEmpty())
            setStringProperty(properties(), K::Title, tagTitle);
        if (!tagArtist.isEmpty())
            setStringProperty(properties(), K::Artist, tagArtist);
    }
    // Cleared so that a later report cannot overwrite the title and artist again.
    m_plainFile = false;
    SegmentLoadingTask::queue(new PlotDataGeneratingTask(this, taskGuard()));
    setState(StateLoaded);
}

void MusicSegment::generatePlotData()
{
    // A published plot ends the call whether or not it has been filled, so the waveform is started
    // once per segment.
    if (m_plotData.load(std::memory_order_acquire))
        return;
    const float asked = listener() ? listener()->plotValueCount(this, mediaDuration()) : 0.0f;
    // A request for 5000 values is cut to 2048; one for 300 stays 300.
    const int count = std::min(int(asked), kMaxPlotValues);
    auto *plot = new PlotData(float(count));
    PlotData *expected = nullptr;
    // Only one caller can replace the null pointer. A loser deletes its own plot and leaves the
    // work to the winner. From here on the segment owns the plot.
    if (!m_plotData.compare_exchange_strong(expected, plot)) {
        delete plot;
        return;
    }
    const std::shared_ptr<SegmentTaskGuard> &guard = taskGuard();
    QString path;
    {
        std::lock_guard<std::recursive_mutex> lock(propertiesMutex());
        // The path is copied under the lock and the file is read after it is released, so the map
        // is not blocked while the waveform is made.
        path = filePath();
    }
    plot->generateFromFile(path, [&guard] { return guard->isCancelled(); });
    // The listener hears only of a filled plot, and not while the segment is being torn down.
    if (plot->isGenerated() && listener() && !guard->isCancelled())
        listener()->segmentAudioPlotDataDidReady(this);
}

const PlotData *MusicSegment::generatedPlotData() const
{
    const PlotData *plot = plotData();
    return plot && plot->isGenerated() ? plot : nullptr;
}

// ---- Cover ----

void MusicSegment::drawThumbnail(QPainter *painter, const QRect &rect, int, float pixelsPerSecond)
{
    if (SegmentCover::drawLoadErrorIfAny(this, painter, rect) || rect.isEmpty())
        return;
    SegmentListener *listener = this->listener();
    painter->save();
    if (const PlotData *plot = generatedPlotData()) {
        painter->save();
        // The plot is drawn for the whole track and shifted left by the trim: 2 s at 50 pixels per
        // second move it by 100. The inner save and restore keep this shift away from the label.
        painter->translate(-(pixelsPerSecond * trimStartOnTimeline()), 0);
        plot->drawInRect(painter, QRect(0, 0, int(durationVirtual() * pixelsPerSecond), rect.height()));
        painter->restore();
    }
    if (!listener) {
        // Each early return has to undo the outer save, or the caller's painter would keep a
        // leftover state.
        painter->restore();
        return;
    }

    const int margin = int(listener->coverLabelMargin());
    const QRect area = rect.adjusted(margin, 0, -margin, 0);
    if (area.isEmpty()) {
        painter->restore();
        return;
    }
    QString label = title();
    if (!artist().isEmpty())
        label += QStringLiteral(" - ") + artist();
    // The placeholder appears only when title and artist are both empty.
    if (label.isEmpty())
        label = listener->musicPlaceholderText();

    QFont font;
    int size = std::max(int(listener->coverLabelFontSize()), 1);
    font.setPixelSize(size);
    // Shrink to fit the width, but never below a quarter of the strip's height.
    while (QFontMetrics(font).boundingRect(label).width() > area.width() && size - 1 > rect.height() / 4.0) {
        // In a strip 40 high the limit is 10: from 12 the size may drop to 11, but 10 > 10 fails,
        // so it stops at 11. A font that starts at or below the limit is not shrunk.
        --size;
        font.setPixelSize(size);
    }
    const QFontMetrics metrics(font);
    // Text still too wide at the smallest size is cut with an ellipsis on the right.
    const QString shown = metrics.elidedText(label, Qt::ElideRight, area.width());
    // drawText takes the baseline, so the ascent puts the top of the text at the strip's upper
    // edge.
    const QPointF baseline(area.left(), metrics.ascent());
    painter->setFont(font);
    SegmentCover::drawTwoToneLabel(this, painter, [&] { painter->drawText(baseline, shown); });
    painter->restore();
}

void MusicSegment::drawOverlay(QPainter *painter, const QRect &rect, int, float)
{
    if (error() != NoLoadError || rect.isEmpty())
        return;
    if (const PlotData *plot = generatedPlotData()) {
        painter->save();
        // Here the whole waveform is fitted into rect, with no trim shift and no label.
        plot->drawInRect(painter, rect);
        painter->restore();
    }
}
