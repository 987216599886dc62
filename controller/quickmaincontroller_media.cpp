// Media entering the project: files copied or moved into the project directory under the first free numbered name,
// their kind, and their insertion on the timeline as a new segment (or as the new picture of the edited one).
#include "controller/quickmaincontroller.h"

#include "app/platform/nativenumberedfile.h"
#include "app/services/usersettings.h"
#include "app/services/util.h"
#include "avframework/avengine.h"
#include "media/assetservices.h"
#include "project/segments/imagesegment.h"
#include "project/segments/moviesegment.h"
#include "project/segments/musicsegment.h"
#include "project/segments/userhabits.h"
#include "project/storage/projectmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

// insertAsset waits this long before it shows the tip for the new segment, and checks then that
// the segment's view still exists.
constexpr int kOperationTipDelayMs = 500;
// The pointer just inside the new segment, so that its first frame shows.
constexpr float kScrollInset = 0.01f;
// Movie tracks the timeline offers before further movies go to the end of the first one.
constexpr int kMovieTracksOf2160P = 4;
// The limit is compared with >=: with 2 movie tracks there, the third movie goes onto the first of
// them. Where 2160p is supported, that starts with the fifth.
constexpr int kMovieTracks = 2;

// Goes by the part of the MIME type before the slash, so image/gif and image/png both give IMAGE.
// The results are the segment type names compared elsewhere and must match them letter by letter.
// An empty result means no usable kind, and insertAsset refuses such a file.
QString kindOfMime(const QString &mime)
{
    if (mime.startsWith(QLatin1String("image/")))
        return QStringLiteral("IMAGE");
    if (mime.startsWith(QLatin1String("video/")))
        return QStringLiteral("MOVIE");
    if (mime.startsWith(QLatin1String("audio/")))
        return QStringLiteral("MUSIC");
    return QString();
}

// A numbered name pattern ("libraryImage-%1.png") as the function the exclusive creation asks.
std::function<QString(int)> numbered(const QString &pattern)
{
    // The pattern is captured by value, because the returned function outlives the reference
    // passed in. For "libraryImage-%1.png", 3 gives "libraryImage-3.png".
    return [pattern](int number) { return pattern.arg(number); };
}

// Moves a file onto a path: a rename (replacing the empty file that holds the name), or a copy and a removal when
// the two lie on different file systems.
bool moveOnto(const QString &source, const QString &destination)
{
    // std::rename is used because QFile::rename refuses a destination that exists, and here the
    // empty file holding the name does.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0)
        return true;
    // The source is removed only after a complete copy, so a failed move leaves it where it was.
    if (!Util::copyFile(source, destination, true))
        return false;
    QFile::remove(source);
    return true;
}

// Plain function handed to the library as a callback. The user pointer is the controller that
// copyAssetToProjectDirectory passes along with it.
void reportDownload(void *user, double progress)
{
    auto *controller = static_cast<QuickMainController *>(user);
    qDebug() << "Download asset progress " << progress;
    // Exactly 1.0 and exactly -1.0 take the progress display down; another value, such as 0.5,
    // shows it with that progress.
    if (progress == -1.0 || progress == 1.0)
        emit controller->hideProgressHUD();
    else
        emit controller->showProgressHUD(QuickMainController::tr("Downloading from iCloud..."), float(progress));
}

} // namespace

// The default look-up may read the file's content as well as its name. A type outside image, video
// and audio, such as application/pdf, gives an empty string.
QString QuickMainController::determineMediaTypeForFile(QString file)
{
    return kindOfMime(QMimeDatabase().mimeTypeForFile(file).name());
}

// Worked out anew on each call, so new files go where m_projectName and m_projectFolder point at
// that moment.
QString QuickMainController::getCurrentProjectDirectory()
{
    return ProjectManager::projectDirectory(m_projectName, m_projectFolder);
}

// ---- Files into the project directory ----

QString QuickMainController::takeFileIntoProjectDirectory(const QString &source, const QString &pattern, bool move)
{
    QString error;
    // The name is claimed by creating the file, so two placements cannot settle on the same
    // number. Counting starts at 1: with libraryImage-1.png and libraryImage-2.png there, the
    // target is libraryImage-3.png.
    const QString target = nativeCreateNumberedFile(getCurrentProjectDirectory(), numbered(pattern), 1, &error);
    // The order matters: without a target, or with a source that is missing or a directory,
    // neither the move nor the copy is tried.
    const bool placed = !target.isEmpty() && QFileInfo(source).isFile()
                        && (move ? moveOnto(source, target) : Util::copyFile(source, target, true));
    if (placed)
        return target;
    qWarning().noquote() << (move ? "Move" : "Copy") << source << "into the project failed:"
                         << (error.isEmpty() ? target : error);
    // Takes away the file that held the name, so that a failure leaves no empty or partly written
    // file in the project and the number is free again.
    if (!target.isEmpty())
        QFile::remove(target);
    return QString();
}

// Adds the message to the user. takeFileIntoProjectDirectory itself only logs, which lets
// handleCapturedSound show an alert of its own.
QString QuickMainController::placeFileInProjectDirectory(const QString &source, const QString &pattern, bool move)
{
    const QString target = takeFileIntoProjectDirectory(source, pattern, move);
    if (target.isEmpty())
        emit showTextMessage(move ? tr("Move file failed") : tr("Copy file failed"));
    return target;
}

// The extension follows the asset type, not the source: photo.jpg passed as a picture is stored as
// libraryImage-1.png if that number is free. A type without a case gives an empty path and no
// message.
QString QuickMainController::copyResourceToProjectDirectory(QString assetPath, Media_Asset_Type type)
{
    switch (type) {
    case MEDIA_ASSET_TYPE_PICTURE:
        return placeFileInProjectDirectory(assetPath, QStringLiteral("libraryImage-%1.png"), false);
    case MEDIA_ASSET_TYPE_AUDIO:
        return placeFileInProjectDirectory(assetPath, QStringLiteral("librarySound-%1.mp3"), false);
    case MEDIA_ASSET_TYPE_ANIMATED_PICTURE:
        return placeFileInProjectDirectory(assetPath, QStringLiteral("libraryWebItem-%1.gif"), false);
    default:
        return QString();
    }
}

QString QuickMainController::copyAssetToProjectDirectory(QString assetId, Media_Asset_Type type)
{
    if (type != MEDIA_ASSET_TYPE_PICTURE)
        return QString();
    // The asset is known by an id and not by a path, so the library call writes the file itself
    // and the numbered creation above is not used.
    const QString path = IOSAsset_copyImageDataToDirectory(assetId, getCurrentProjectDirectory(),
                                                           QStringLiteral("albumPhoto"), &reportDownload, this);
    if (path.isEmpty())
        emit showTextMessage(tr("Copy file failed"));
    return path;
}

// Camera files are moved rather than copied, so that a recording does not stay behind a second
// time. Other types give an empty path without a message.
QString QuickMainController::moveCameraFileToProjectDirectory(QString cameraFile, Media_Asset_Type type)
{
    if (type == MEDIA_ASSET_TYPE_PICTURE)
        return placeFileInProjectDirectory(cameraFile, QStringLiteral("cameraPhoto-%1.jpg"), true);
    if (type == MEDIA_ASSET_TYPE_VIDEO)
        return placeFileInProjectDirectory(cameraFile, QStringLiteral("cameraMovie-%1.mov"), true);
    return QString();
}

QString QuickMainController::moveMovieAudioToProjectDirectory(QString audioOnlyFile)
{
    // The sound keeps an extension of its data ("m4a" from the extractor): a picture's would make every later
    // look-up by name take it for a picture.
    QString suffix = QFileInfo(audioOnlyFile).suffix().toLower();
    // Only the made-up name "a.<suffix>" is looked up, so no such file has to exist. "mp3" is
    // kept; "mov" is a video's extension and becomes "m4a", as does an empty suffix.
    if (kindOfMime(QMimeDatabase().mimeTypeForFile(QStringLiteral("a.") + suffix, QMimeDatabase::MatchExtension).name())
        != QLatin1String("MUSIC"))
        suffix = QStringLiteral("m4a");
    return placeFileInProjectDirectory(audioOnlyFile, QStringLiteral("movieAudio-%1.") + suffix, true);
}

// The path is the same for each pattern picture, so getting an equal path back does not mean that
// the picture is unchanged.
QString QuickMainController::handleCustomPatternImage(QString imgFile)
{
    const QString target = Util::cacheDirectory() + QStringLiteral("/texturePattern.png");
    return IOSAsset_saveAssetsLibraryImageToFile(imgFile, target, true) ? target : QString();
}

// ---- Insertion ----

QString QuickMainController::assetProblem(const QString &path, Media_Asset_Type type) const
{
    // A path starting with a colon names a Qt resource built into the program and is not checked.
    // An empty result means that no problem was found; insertAsset refuses an empty path before it
    // asks.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return QString();
    QString kind;
    // The file's own type is looked up only when the caller does not know it; otherwise the given
    // type decides which check runs.
    if (type == MEDIA_ASSET_TYPE_UNKNOWN)
        kind = kindOfMime(QMimeDatabase().mimeTypeForFile(path).name());
    const bool picture = type == MEDIA_ASSET_TYPE_PICTURE || type == MEDIA_ASSET_TYPE_ANIMATED_PICTURE
                         || kind == QLatin1String("IMAGE");
    // Pictures are judged by the picture loader's check, sounds and movies by the media check.
    if (picture)
        return Util::pictureLoadProblem(path, BoundedPictureDecode::FittedToBound);
    return Util::mediaProblem(path);
}

bool QuickMainController::handleDidChooseAsset(QString assetPath, Media_Asset_Type type, QVariantMap metaData)
{
    // A null target track marks a choice made for the segment being edited;
    // segmentEditingChangePicture clears the member for that purpose.
    if (!m_targetTrackView)
        return replaceEditingSegmentPicture(assetPath, type);
    // The pointer's time is only a proposal: with adjustStart set, insertAsset may move the start
    // to fit the track.
    const float pointer = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    return insertAsset(assetPath, type, metaData, true, true, pointer);
}

bool QuickMainController::handleDidDropAssetOnTrack(QString assetPath, Media_Asset_Type type, QVariantMap metaData,
                                                    float time, QQuickItem *trackView)
{
    // The timeline has recorded the undo step and made room before it calls.
    m_targetTrackView = trackView;
    // Both flags are off: the segment starts exactly where it was dropped, nothing scrolls, and no
    // second undo step is added.
    return insertAsset(assetPath, type, metaData, false, false, time);
}

// The checks come before the first change, so a result of false means that no undo step, track or
// segment was made. After them come the choice of track and start, the segment itself and its
// place on the timeline.
bool QuickMainController::insertAsset(const QString &path, Media_Asset_Type type, const QVariantMap &metaData,
                                      bool adjustStart, bool recordUndo, float time)
{
    ProjectManager *manager = projectManager();
    const float pointer = requestFloat("currentPointerTime", [this] { emit currentPointerTime(); });
    // No file is no segment: one of an empty name would be saved as "File=" with no length and never show.
    if (!manager || !m_emptyTrackView || !m_targetTrackView || path.isEmpty())
        return false;

    // The kind first: a refused file leaves no undo step behind.
    QString kind;
    bool audioOnly = false;
    switch (type) {
    case MEDIA_ASSET_TYPE_UNKNOWN: {
        // Without a type from the caller the file decides: video/quicktime, for example, becomes
        // MOVIE.
        const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
        qDebug().noquote() << "Insert media file mime type: " + mime;
        kind = kindOfMime(mime);
        break;
    }
    case MEDIA_ASSET_TYPE_PICTURE:
        kind = QStringLiteral("IMAGE");
        break;
    case MEDIA_ASSET_TYPE_AUDIO:
        kind = QStringLiteral("MUSIC");
        break;
    case MEDIA_ASSET_TYPE_VIDEO:
        // A video may be inserted for its sound alone; it then becomes a MUSIC segment made from
        // the video's path.
        audioOnly = metaData.value(QStringLiteral("audioOnly")).toBool();
        kind = audioOnly ? QStringLiteral("MUSIC") : QStringLiteral("MOVIE");
        break;
    default:
        break;
    }
    if (kind.isEmpty())
        return false;
    // Nothing that cannot load is inserted: the user is told why instead, and no undo step is left.
    const QString problem = assetProblem(path, type);
    if (!problem.isEmpty()) {
        emit showTextMessage(problem);
        return false;
    }

    // A local copy, because a movie may be sent to the first movie track below while
    // m_targetTrackView keeps the track that was chosen.
    QQuickItem *track = m_targetTrackView;
    // Recorded before the segment is made, so that undoing leads back to the project without it.
    if (recordUndo)
        addUndo();
    // Cleared for each insertion that gets this far, so that the mark of an earlier sound-only
    // insertion does not carry over to this one.
    m_audioOnlyInsertPending = false;
    if (audioOnly) {
        // A video's sound always gets a track of its own.
        track = m_emptyTrackView;
        m_targetTrackView = m_emptyTrackView;
        m_audioOnlyInsertPending = true;
        // Read after the undo step was added, so the count includes it. takeBackSoundOnlyInsertion
        // compares it with the count it finds later.
        m_audioOnlyUndoCount = manager->undoHistory().count();
    }

    float start = time;
    if (adjustStart) {
        bool scroll = false;
        if (track != m_emptyTrackView) {
            const float end = requestFloat("trackView_startTimeForAddSegment",
                                           [this, track] { emit trackView_startTimeForAddSegment(track); });
            // The later of the two wins. With the pointer at 3.0 and the track offering 5.0, the
            // segment starts at 5.0; with the pointer at 8.0 it starts at 8.0.
            start = std::max(pointer, end);
            scroll = true;
        } else if (kind == QLatin1String("MOVIE")) {
            const int movieTracks = requestInt("editAreaScrollView_numberOfMovieTrack",
                                               [this] { emit editAreaScrollView_numberOfMovieTrack(); });
            const int limit = Segment::compatibleWith2160P() ? kMovieTracksOf2160P : kMovieTracks;
            // The first movie track is asked for only once the limit is reached. If no track comes
            // back, the movie stays on the empty track at the given time.
            QQuickItem *first = movieTracks >= limit ? requestItem("editAreaScrollView_firstMovieTrack", [this] {
                emit editAreaScrollView_firstMovieTrack();
            })
                                                     : nullptr;
            if (first) {
                track = first;
                start = manager->movieEndTime();
                scroll = true;
            }
        }
        if (scroll) {
            // A picture or movie starting at 4.0 scrolls to 4.01. A sound has no frame to show and
            // scrolls to its exact start, as does a start of 0.
            const float target = kind == QLatin1String("MUSIC") || !(start > 0.0f) ? start : start + kScrollInset;
            emit scrollEditAreaToTime(target, true);
        }
    }

    Segment *segment = nullptr;
    UserSettings *settings = UserSettings::instance();
    // Null when the user does not want habits applied. Pictures and movies are given the pointer;
    // a sound takes no habits.
    const UserHabits *habits = settings->applyUserHabits() ? UserHabits::instance() : nullptr;
    if (kind == QLatin1String("IMAGE")) {
        auto *picture = new ImageSegment(path, this, habits, start, settings->photoDuration());
        // Held to the end of this branch. The mutex is recursive, so a setter that locks it again
        // on this thread does not block.
        std::lock_guard<std::recursive_mutex> locker(picture->propertiesMutex());
        const QVariant scale = metaData.value(QStringLiteral("scale"));
        if (scale.isValid() && scale.toFloat() != 1.0f) {
            picture->setUserTransformScale(QPointF(scale.toFloat(), scale.toFloat()));
            // The engine is told separately from the segment; without an engine the segment alone
            // keeps the scale.
            if (AVEngine *engine = this->engine())
                AVEngine_SetSegmentProperty(engine, picture->serial(), SEGMENT_PROP_SCALE, scale.toFloat(),
                                            scale.toFloat(), 0, 0);
        }
        // A new animated picture takes its animation's length, over a photo's.
        picture->setDuration(settings->photoDuration());
        picture->setAnimated();
        segment = picture;
    } else if (kind == QLatin1String("MUSIC")) {
        const bool titled = metaData.contains(QStringLiteral("title"));
        // Without a title the file name up to its first dot serves: "my.song.mp3" gives "my". A
        // title that is present but empty is taken as it is.
        const QString title = titled ? metaData.value(QStringLiteral("title")).toString()
                                     : QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
        auto *music = new MusicSegment(path, title, metaData.value(QStringLiteral("artist")).toString(), this, start);
        std::lock_guard<std::recursive_mutex> locker(music->propertiesMutex());
        if (!titled)
            music->markAsPlainFile();
        const QString assetId = metaData.value(QStringLiteral("assetId")).toString();
        // The library id lets onAVSegmentLoadStatusUpdated fetch the media again when its file is
        // missing. A value starting with a slash is a path and is not kept as an id.
        if (audioOnly && !assetId.isEmpty() && !assetId.startsWith(QLatin1Char('/')))
            music->setPhotoLibraryId(assetId);
        segment = music;
    } else {
        auto *movie = new MovieSegment(path, this, habits, start);
        const QString assetId = metaData.value(QStringLiteral("assetId")).toString();
        if (!assetId.isEmpty()) {
            std::lock_guard<std::recursive_mutex> locker(movie->propertiesMutex());
            movie->setPhotoLibraryId(assetId);
        }
        segment = movie;
    }

    QPointer<QQuickItem> view = placeNewSegment(segment, track, kind);
    // The view may be deleted during the delay, so the QPointer is tested first. With the
    // controller as context, the timer does not fire once the controller is gone.
    QTimer::singleShot(kOperationTipDelayMs, this, [this, view] {
        if (view)
            showSegmentOperationTip(view);
    });
    return true;
}

// Shared by the segment kinds made here and by titles, drawings and voice-overs. The handle gets
// its view first, because addSegmentToProject needs that view; the track and its header button
// take the segment's type in between.
QQuickItem *QuickMainController::placeNewSegment(Segment *segment, QQuickItem *track, const QString &type)
{
    // Compared at the start, because addTrack below supplies a new empty track and the comparison
    // would no longer hold.
    const bool onEmptyTrack = track == m_emptyTrackView;
    QuickSegment *handle = makeHandle(segment);
    QQuickItem *view = addSegmentToTrackView(handle, track, true);
    // handleFunctionButtonClicked later asks the track for this type to decide what its header
    // button opens.
    emit trackView_setType(track, type);
    const int tag = requestInt("trackView_fetchTag", [this, track] { emit trackView_fetchTag(track); });
    emit gutterAreaScrollView_setButtonType(tag, type);
    addSegmentToProject(segment, view);
    if (onEmptyTrack) {
        // The empty track has become a real one; a new empty track goes behind it.
        addTrack();
        emit editAreaScrollView_makeSegmentViewVisible(view);
    }
    return view;
}

// Reverses a sound-only insertAsset by hand, step by step, because a plain undo could take back a
// later edit instead.
void QuickMainController::takeBackSoundOnlyInsertion(Segment *segment)
{
    ProjectManager *manager = projectManager();
    // Track, tag and handles are read while the segment still exists; after disposeSegment it can
    // no longer be asked.
    QQuickItem *track = trackViewOfSegment(segment);
    const int tag = segment->trackId();
    const QList<QuickSegment *> handles = m_handles.value(segment);
    // Done while the manager can still find the view that belongs to the segment.
    emit editAreaScrollView_deregisterStateObserverForSegmentView(
        qobject_cast<QQuickItem *>(manager->itemForSegment(segment)));
    for (QuickSegment *handle : handles)
        emit trackView_removeSegment(track, handle, false);
    disposeSegment(segment);
    updateDurationOnTimeline();
    // The track goes only if nothing else lies on it; the user may have added to it in the
    // meantime.
    if (track)
        removeTrackViewIfEmpty(track, tag);
    // Its undo step goes only while it is the newest: loading is asynchronous, and a later edit's step stays.
    const ProjectUndoHistory &history = manager->undoHistory();
    // If the count was 5 after the insertion, it must still be 5 with the position at 4. A sixth
    // step, or a position moved back to 3, leaves the history alone.
    if (history.count() == m_audioOnlyUndoCount && history.position() == history.count() - 1)
        manager->discardLastUndo();
    // The new empty track stays the target; the one the sound made is gone with it.
    m_targetTrackView = m_emptyTrackView;
    issueUpdateSoon();
}

// False means that no segment is being edited. True means that the choice was dealt with, which
// includes ignoring it when the asset or the segment is not a picture.
bool QuickMainController::replaceEditingSegmentPicture(const QString &path, Media_Asset_Type type)
{
    QQuickItem *view =
        requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); });
    if (!view)
        return false;
    QuickSegment *handle =
        requestQSegment("segmentView_getQSegment", [this, view] { emit segmentView_getQSegment(view); });
    auto *picture = handle ? dynamic_cast<ImageSegment *>(handle->segment()) : nullptr;
    if (!handle || !handle->segment())
        return false;
    // The cast alone is not enough: a class derived from ImageSegment passes it while reporting
    // another type.
    if ((type != MEDIA_ASSET_TYPE_PICTURE && type != MEDIA_ASSET_TYPE_ANIMATED_PICTURE) || !picture
        || picture->type() != QLatin1String("IMAGE"))
        return true;
    // Comes before reload, so that the step still holds the old picture.
    addUndo();
    picture->reload(path);
    emit segmentView_updateSegmentWithScale(qobject_cast<QQuickItem *>(projectManager()->itemForSegment(picture)),
                                            m_timelineScale, false);
    emit updateTransformViewWithAnimation(true);
    restoreDrawingOrder();
    projectManager()->setModified(true);
    return true;
}

void QuickMainController::segmentEditingChangePicture(int, QQuickItem *issueView)
{
    QQuickItem *view =
        requestItem("editAreaScrollView_editingSegmentView", [this] { emit editAreaScrollView_editingSegmentView(); });
    QuickSegment *handle =
        view ? requestQSegment("segmentView_getQSegment", [this, view] { emit segmentView_getQSegment(view); })
             : nullptr;
    // Checked before the target track is cleared: a request refused here must not turn the next
    // chosen asset into a replacement.
    if (!handle || !handle->segment() || handle->segment()->type() != QLatin1String("IMAGE"))
        return;
    // The picture chosen next replaces this one (handleDidChooseAsset without a target track).
    m_functionButtonTag = 0;
    m_targetTrackView = nullptr;
    emit pickImage(issueView);
}
