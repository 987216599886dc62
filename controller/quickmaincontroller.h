#pragma once

#include "avframework/platform/avengineowner.h"
#include "app/services/metrics.h"
#include "controller/quicksegment.h"
#include "project/model/segmentlistener.h"
#include "project/storage/projectlock.h"
#include "project/storage/projectmanager.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QPair>

#include <atomic>
#include <memory>
#include <mutex>

class AVComposition;
class AssetVideoFetcher;
class AVExporter;
class AVImageLoader;
class AVRender;
class AVSegment;
class FrameAcknowledgement;
class PreviewSurface;
class ProjectLoader;
class ProjectManager;
class QSoundEffect;
class QThread;
class QTimer;
class CanvasSurface;
class Segment;
class VideoThumbnailsCache;
struct AVBitmap;
struct AVEngine;
class QEventLoop;
class TextSegment;

// The editor's controller ("AVMainController"): one object per open project. It owns the project's ProjectManager,
// its video thumbnails cache and the engine that plays it (composition, render, image loader and the AVEngine
// record binding them), turns the editing actions of the QML screens into project-model and engine calls, and
// reports back through signals. It asks the QML about its views (tracks, segment views, gutter buttons, the
// pointer) by request signals whose handlers write the answer into one of the seven reply properties; a request
// that no handler answers gives a neutral value and a log line, never the previous answer.
//
// The engine lives as long as the preview item: the item's scene-graph node builds it (setupEngine, on the
// scene-graph thread while the GUI thread waits) and the item's destruction tears it down (releaseEngine, GUI
// thread); the controller's own destruction tears down an engine still running.
//
// Every segment of the open project has the controller as its SegmentListener: the controller gives each its engine
// objects when it starts loading, follows its load states on the timeline, grows the project's duration with it and
// answers what the segment asks of the editor (quickmaincontroller_segmentlistener.cpp,
// quickmaincontroller_segmentlife.cpp).
//
// Threads: everything of the QML interface runs on the GUI thread, and so does every call of the engine facade
// but the media questions of the segments' loading tasks (thumbnails, durations, video size, sound tags), which the
// engine answers under its list locks. The engine's callbacks arrive on its threads and only emit the bridge
// signals (queued to the GUI thread) or hand frames to the preview; the AVEngineOwner accessors answer the engine's
// threads from atomics. Reports that segments make on loading threads reach the GUI thread queued: the engine
// objects of a segment that starts loading are made there, and the project duration is compared and stored there.
// The implementation is split by concern into quickmaincontroller_*.cpp.
class QuickMainController : public QObject, public SegmentListener, public AVEngineOwner
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *returnItem READ returnItem WRITE setReturnItem NOTIFY returnItemChanged)
    Q_PROPERTY(int returnInt READ returnInt WRITE setReturnInt NOTIFY returnIntChanged)
    Q_PROPERTY(bool returnBool READ returnBool WRITE setReturnBool NOTIFY returnBoolChanged)
    Q_PROPERTY(float returnFloat READ returnFloat WRITE setReturnFloat NOTIFY returnFloatChanged)
    Q_PROPERTY(QuickSegment *returnQSegment READ returnQSegment WRITE setReturnQSegment NOTIFY returnQSegmentChanged)
    Q_PROPERTY(QPoint returnPoint READ returnPoint WRITE setReturnPoint NOTIFY returnPointChanged)
    Q_PROPERTY(QString returnString READ returnString WRITE setReturnString NOTIFY returnStringChanged)

public:
    enum Media_Asset_Type {
        MEDIA_ASSET_TYPE_UNKNOWN = 0,
        MEDIA_ASSET_TYPE_VIDEO = 1,
        MEDIA_ASSET_TYPE_PICTURE = 2,
        MEDIA_ASSET_TYPE_AUDIO = 3,
        MEDIA_ASSET_TYPE_ANIMATED_PICTURE = 4,
    };
    Q_ENUM(Media_Asset_Type)

    enum Movie_Export_Resoluton {
        MOVIE_EXPORT_RESOLUTION_360P = 0,
        MOVIE_EXPORT_RESOLUTION_540P = 1,
        MOVIE_EXPORT_RESOLUTION_720P = 2,
        MOVIE_EXPORT_RESOLUTION_1080P = 3,
        MOVIE_EXPORT_RESOLUTION_2K = 4,
        MOVIE_EXPORT_RESOLUTION_4K = 5,
    };
    Q_ENUM(Movie_Export_Resoluton)

    // The engine's property codes (AVSegmentProperty), then the easing values of keyframe spans.
    enum Segment_Prop_Id {
        SEGMENT_PROP_TRANSPARENCY = 1,
        SEGMENT_PROP_TRANSLATION = 2,
        SEGMENT_PROP_SCALE = 3,
        SEGMENT_PROP_ROTATE = 4,
        SEGMENT_PROP_ROTATE_X = 5,
        SEGMENT_PROP_ROTATE_Y = 6,
        SEGMENT_PROP_ANCHOR_POINT = 7,
        SEGMENT_PROP_CROP_TOP_LEFT = 8,
        SEGMENT_PROP_CROP_BOTTOM_RIGHT = 9,
        SEGMENT_PROP_BORDER_WIDTH = 10,
        SEGMENT_PROP_BORDER_COLOR = 11,
        SEGMENT_PROP_BORDER_STROKE = 40,
        SEGMENT_PROP_BORDER_STROKE_TOLERANCE = 41,
        SEGMENT_PROP_BORDER_STROKE_STRENGTH = 42,
        SEGMENT_PROP_CORNER_RADIUS = 12,
        SEGMENT_PROP_SHADOW_OPACITY = 13,
        SEGMENT_PROP_SHADOW_OFFSET = 14,
        SEGMENT_PROP_SHADOW_RADIUS = 60,
        SEGMENT_PROP_SHADOW_COLOR = 61,
        SEGMENT_PROP_VOLUME = 15,
        SEGMENT_PROP_TEXT_SIZE = 16,
        SEGMENT_PROP_TEXT_COLOR = 17,
        SEGMENT_PROP_TEXT_FONT_NAME = 18,
        SEGMENT_PROP_TEXT_ALIGNMENT = 19,
        SEGMENT_PROP_TEXT_BACK_COLOR = 30,
        SEGMENT_PROP_TEXT_BACK_INSET = 31,
        SEGMENT_PROP_TEXT_BACK_CORNER_RADIUS = 32,
        SEGMENT_PROP_EFFECT_COLOR_SATURATION = 20,
        SEGMENT_PROP_EFFECT_COLOR_BRIGHTNESS = 21,
        SEGMENT_PROP_EFFECT_COLOR_CONTRAST = 22,
        SEGMENT_PROP_EFFECT_COLOR_WHITW_BALANCE = 23,
        SEGMENT_PROP_EFFECT_COLOR_EXPOSURE = 24,
        SEGMENT_PROP_EFFECT_COLOR_HUE = 25,
        SEGMENT_PROP_EFFECT_COLOR_RGB_RED = 26,
        SEGMENT_PROP_EFFECT_COLOR_RGB_GREEN = 27,
        SEGMENT_PROP_EFFECT_COLOR_RGB_BLUE = 28,
        SEGMENT_PROP_CHROMA_KEY_ENABLED = 50,
        SEGMENT_PROP_CHROMA_KEY_SENSITIVITY = 51,
        SEGMENT_PROP_CHROMA_KEY_SMOOTHING = 52,
        SEGMENT_PROP_CHROMA_KEY_COLOR = 53,
        SEGMENT_PROP_PITCH = 65,
        SEGMENT_PROP_POINT_0_OFFSET = 66,
        SEGMENT_PROP_POINT_1_OFFSET = 67,
        SEGMENT_PROP_POINT_2_OFFSET = 68,
        SEGMENT_PROP_POINT_3_OFFSET = 69,
        SEGMENT_PROP_PERSPECTIVE_ENABLED = 70,
        SEGMENT_PROP_FEATHERING_X0 = 71,
        SEGMENT_PROP_FEATHERING_Y0 = 72,
        SEGMENT_PROP_FEATHERING_X1 = 73,
        SEGMENT_PROP_FEATHERING_Y1 = 74,
        SEGMENT_TRANS_EASING_FUNCTION_UNKNOWN = 0,
        SEGMENT_TRANS_EASING_FUNCTION_LINEAR = 1,
        SEGMENT_TRANS_EASING_FUNCTION_IN_DEFAULT = 2,
        SEGMENT_TRANS_EASING_FUNCTION_OUT_DEFAULT = 3,
        SEGMENT_TRANS_EASING_FUNCTION_INOUT_DEFAULT = 4,
        SEGMENT_TRANS_EASING_FUNCTION_IN_CIRCULAR = 5,
        SEGMENT_TRANS_EASING_FUNCTION_OUT_CIRCULAR = 6,
        SEGMENT_TRANS_EASING_FUNCTION_INOUT_CIRCULAR = 7,
        SEGMENT_TRANS_EASING_FUNCTION_IN_BACK = 8,
        SEGMENT_TRANS_EASING_FUNCTION_OUT_BACK = 9,
        SEGMENT_TRANS_EASING_FUNCTION_INOUT_BACK = 10,
        SEGMENT_TRANS_EASING_FUNCTION_IN_ELASTIC = 11,
        SEGMENT_TRANS_EASING_FUNCTION_OUT_ELASTIC = 12,
        SEGMENT_TRANS_EASING_FUNCTION_INOUT_ELASTIC = 13,
        SEGMENT_TRANS_EASING_FUNCTION_IN_BOUNCE = 14,
        SEGMENT_TRANS_EASING_FUNCTION_OUT_BOUNCE = 15,
        SEGMENT_TRANS_EASING_FUNCTION_INOUT_BOUNCE = 16,
    };
    Q_ENUM(Segment_Prop_Id)

    explicit QuickMainController(QObject *parent = nullptr);
    // Tears down an engine still running (the QML may destroy the controller before the preview item), stops a
    // project loader still running, then hands the thumbnails cache to its own thread for saving and deletes the
    // project manager.
    ~QuickMainController() override;

    // ---- Reply properties (QML request handlers write them) ----

    QQuickItem *returnItem() const { return m_returnItem.data(); }
    void setReturnItem(QQuickItem *item);
    int returnInt() const { return m_returnInt; }
    void setReturnInt(int value);
    bool returnBool() const { return m_returnBool; }
    void setReturnBool(bool value);
    float returnFloat() const { return m_returnFloat; }
    void setReturnFloat(float value);
    QuickSegment *returnQSegment() const { return m_returnQSegment.data(); }
    void setReturnQSegment(QuickSegment *segment);
    QPoint returnPoint() const { return m_returnPoint; }
    void setReturnPoint(const QPoint &point);
    QString returnString() const { return m_returnString; }
    void setReturnString(const QString &text);

    // ---- Engine and preview (quickmaincontroller_engine.cpp) ----

    // GUI thread. Registers the preview item (null forgets it): its textureReady takes every composed frame
    // (direct connection, on the render's video thread) and issueUpdate redraws a paused frame at once.
    void setVideoView(PreviewSurface *view);
    // GUI thread, when a preview item goes away: forgets it if it is the registered one.
    void forgetVideoView(PreviewSurface *view);
    QQuickItem *videoView() const;

    // Builds the engine for the registered preview when there is none: the composition of the project's preview
    // size and background, the render sized to the view, waiting for each frame to be acknowledged, the image
    // loader, the engine record made current; then starts the render's threads and asks for one frame. Called by
    // the preview's texture node when it is first made, on the scene-graph thread with the window's GL context
    // current while the GUI thread waits (or on the GUI thread with the basic render loop).
    void setupEngine(PreviewSurface *view);
    // GUI thread. Idempotent: drains the loading pool (queued tasks dropped, running ones awaited at most 5 s),
    // invalidates the preview's acknowledgements, pauses, stops and joins the render's threads, stops the image
    // loader and destroys the engine objects; the process then has no current engine.
    void releaseEngine();
    // The acknowledgement of the current engine's frames; null without an engine. Scene-graph thread (while the
    // GUI thread waits) or GUI thread.
    std::shared_ptr<FrameAcknowledgement> frameAcknowledgement() const;

    // Null without an engine. The engine record for the bridge methods, tools and tests; GUI thread.
    AVEngine *engine() const { return m_engine.load(std::memory_order_acquire); }
    AVRender *render() const { return m_render.load(std::memory_order_acquire); }
    AVExporter *exporter() const { return m_exporter.load(std::memory_order_acquire); }
    ProjectManager *projectManager() const { return m_projectManager.load(std::memory_order_acquire); }
    VideoThumbnailsCache *thumbnailsCache() const { return m_thumbnailsCache; }

    // AVEngineOwner: asked by the engine's threads.
    AVGlUser *renderGlUser() override;
    AVGlUser *exporterGlUser() override;
    AVComposition *composition() override { return m_composition.load(std::memory_order_acquire); }
    QOpenGLContext *previewGlContext() override;
    uint8_t *loadSegmentImage(int segmentId, uint32_t milliseconds, int boundWidth, int boundHeight, int *width,
                              int *height) override;

    // ---- Segments on the timeline (quickmaincontroller_open.cpp, quickmaincontroller_segmentlife.cpp) ----

    // Builds the timeline of a project from its stored segments, in order: each map of a known type becomes a
    // segment (read from the project: not new; it starts loading at once), on the track its "TrackId" names (a new
    // track, with its header button, for each id met first), with its handle and view, renumbered to the track's
    // tag and inserted into the project; maps of any other type are kept as inert entries (logged by UId). Then the
    // duration, the ruler and the trailing empty track. GUI thread, with the engine running.
    void buildTimeline(SegmentPropertyMapList maps);
    // A new handle of the segment for the QML, child of the controller; the controller detaches it when the segment
    // leaves the project. GUI thread.
    QuickSegment *makeHandle(Segment *segment);
    // The one way a segment leaves the project, whatever takes it out (removal, an undo rebuild, an overwrite, a
    // track's removal): out of the project's lists, its loading tasks stopped (a bounded wait), then its engine
    // objects removed under both ids, every handle made for it detached, and the segment deleted once nothing can
    // report about it any more (at the next event loop pass, and never while a task of it still runs). The caller
    // owns it no longer; its views are the caller's. GUI thread.
    void disposeSegment(Segment *segment);
    // Room on a track for a segment of `length` seconds arriving at `time`, as a drop or a move makes it: in overwrite
    // mode what lies under the range is cut away; in insert mode a segment covering the time moves whole, with
    // everything after it, to begin where the new one ends, else what starts after the time moves right. GUI thread.
    void makeRoomOnTrack(float time, float length, QQuickItem *trackView, bool animated);
    // The engine id of a segment that a split or an overwrite has just made (0 = none): its end of loading leaves
    // the play head where it is, and clears the id. GUI thread.
    void setQuietLoadSegmentId(int id) { m_quietLoadSegmentId = id; }
    int quietLoadSegmentId() const { return m_quietLoadSegmentId; }
    // Set by media insertion for a video inserted as its sound only: the first new music segment to load clears it,
    // and when that music has no sound at all it says so and is undone. GUI thread.
    void setAudioOnlyInsertPending(bool pending) { m_audioOnlyInsertPending = pending; }
    bool audioOnlyInsertPending() const { return m_audioOnlyInsertPending; }

    // ---- The engine property push (quickmaincontroller_enginebridge.cpp) ----

    // Every engine property and keyframe span of the segment, from its property map. Runs on the calling thread
    // (the GUI thread, or a loading thread of the pool); reads the map under the segment's lock and, while a split
    // rewrites keyframes, waits for the split lock.
    void setSegmentAVProperties(Segment *segment);
    void setSegmentTransitionAVProperties(Segment *segment, int tId);

    // ---- The QML interface ----

    // Project facts for the screens.
    Q_INVOKABLE QColor backgroundColor();
    Q_INVOKABLE float videoSizeRatio();
    Q_INVOKABLE QSize videoSize();
    Q_INVOKABLE QString getProjectName();
    Q_INVOKABLE void enableDisableSegmentViews(bool enabled, QuickSegment *exceptSegment, bool animated);

    // The colour dropper's picture and the shutter sound.
    Q_INVOKABLE QImage getColorPickingImage();
    Q_INVOKABLE void resetColorPickingImage();
    void playShutterSound();

    // ---- SegmentListener (quickmaincontroller_segmentlistener.cpp): any thread unless said otherwise ----

    // Queues the reaction for the GUI thread; a segment that starts loading (state 1) gets its engine objects and
    // the full push there: at once when it reports on the GUI thread (an in-place reload, old objects removed
    // first), else as soon as the GUI thread gets to it, provided it is still in the project then.
    void segmentStateChanged(Segment *segment, int newState) override;
    // A segment ending after the project's end makes the project longer: compared and stored on the GUI thread.
    void segmentRangeChanged(Segment *segment) override;
    ProjectManager *projectManager() override { return m_projectManager.load(std::memory_order_acquire); }
    QString projectDirectory() override;
    QString loadErrorText() override;
    QString fileNotFoundText() override;
    float errorLabelMargin() override;
    QRgb errorLabelBackgroundColor() override;
    QRgb errorLabelTextColor() override;
    float errorLabelFontSize() override;
    float coverLabelMargin() override;
    QRgb coverLabelLightColor() override;
    QRgb coverLabelDarkColor() override;
    float coverLabelShadowOffset() override;
    float coverLabelFontSize() override;
    QString musicPlaceholderText() override;
    QString noTextPlaceholderText() override;
    int engineVideoThumbnailCount(Segment *segment) override;
    QPixmap *engineVideoThumbnail(Segment *segment, int index) override;
    void releaseEngineVideoThumbnails(Segment *segment) override;
    float engineVideoDuration(Segment *segment) override;
    float engineSoundDuration(Segment *segment) override;
    QSizeF engineVideoSize(Segment *segment) override;
    QString engineSoundTitle(Segment *segment) override;
    QString engineSoundArtist(Segment *segment) override;
    void storeVideoThumbnail(Segment *segment, int index, QPixmap *picture) override;
    VideoThumbnails *cachedVideoThumbnails(Segment *segment) override;
    float devicePixelRatio() override;
    float plotValueCount(Segment *segment, float seconds) override;
    void segmentAudioPlotDataDidReady(Segment *segment) override;

    // Opening. init takes the project's lock first: a project another editor has open is refused ("Project Already
    // Open"), before anything is read or written; the lock is held until releaseProject or the controller's end.
    Q_INVOKABLE bool init(QString name, QString folder);
    Q_INVOKABLE QString getErrorMessage();
    Q_INVOKABLE QString getErrorTitle();
    Q_INVOKABLE void openProject();

    // Timeline editing.
    Q_INVOKABLE void seekToTime(bool overwrite);
    Q_INVOKABLE void seekToTime(float t, bool overwrite);
    Q_INVOKABLE void issueSeekToTime(float t, bool overwrite);
    Q_INVOKABLE bool getSegmentInsertMode();
    Q_INVOKABLE bool getSegmentOverwriteMode();
    Q_INVOKABLE QQuickItem *segmentViewBySegment(QuickSegment *segment);
    Q_INVOKABLE int addTimeToSegmentsInTrack(float duration, float after, int trackId, bool animated);
    Q_INVOKABLE QQuickItem *segmentViewContainsTime(float time, int trackId);
    Q_INVOKABLE int segmentNumberAtTrack(int trackId);
    Q_INVOKABLE void setSegmentAVTrimStartDuration(QuickSegment *segment);
    Q_INVOKABLE void overwriteStartFromTime(float time, float length, QQuickItem *trackView,
                                            QuickSegment *ignoreQSegment);
    Q_INVOKABLE float getDuration();
    Q_INVOKABLE void updateDuration();
    Q_INVOKABLE void setModified(bool modified);
    Q_INVOKABLE void setScale(float scale);
    Q_INVOKABLE void copySegment(QuickSegment *qsegment);
    Q_INVOKABLE void splitSegment_New(QuickSegment *qsegment, float time);
    Q_INVOKABLE void splitSegment_Old(QuickSegment *qsegment, float time);
    Q_INVOKABLE bool isRenderIdle();
    Q_INVOKABLE void forceRenderIdle();
    Q_INVOKABLE void removeSegment(QuickSegment *qsegment);
    Q_INVOKABLE void moveSegmentToTrack(QuickSegment *qsegment, QQuickItem *destTrackView, float time);
    Q_INVOKABLE void removeTrack(QQuickItem *trackView);
    Q_INVOKABLE void doEndDraggingTrackView(QQuickItem *trackView, bool tagsChanged);
    Q_INVOKABLE void toggleInsertOverwriteMode();

    // Undo, saving and leaving.
    Q_INVOKABLE void addUndo();
    Q_INVOKABLE void discardLastUndo();
    Q_INVOKABLE void stopAutoSaving();
    // The autosave again, after a leaving that stopped it could not save (the user stays in the editor).
    Q_INVOKABLE void startAutoSaving();
    Q_INVOKABLE void clearAll();
    // True when the project is on disk as it is here (also when nothing needed writing).
    Q_INVOKABLE bool saveProject();
    // Leaving without saving after a failed save: the files on disk stay as the last successful save left them,
    // with every media file in the directory; the session's undo history and exported movies go.
    Q_INVOKABLE void discardUnsavedChanges();
    // The project is left: its lock goes, so that another editor may open it. Nothing of this controller writes
    // into the project's directory afterwards.
    Q_INVOKABLE void releaseProject();
    Q_INVOKABLE void undoRedo(bool undo);
    Q_INVOKABLE void clearAndWaitAssetLoadingThreadPoolComplete();

    // Segment pictures.
    Q_INVOKABLE QImage getSegmentImage(QuickSegment *qsegment);
    Q_INVOKABLE void getSegmentImageAsync(QuickSegment *qsegment, QString callbackId);
    // The drawing canvas being edited (an item implementing CanvasSurface), or null when editing ends; the colour
    // dropper's picture of the preview shows its drawing over the video.
    Q_INVOKABLE void setCanvasView(QQuickItem *canvasView);
    Q_INVOKABLE void takeScreenshot();

    // Project settings and layout (quickmaincontroller_settings.cpp).
    Q_INVOKABLE QSize videoSizeForExport(int resolution);
    Q_INVOKABLE QSize videoOutputSizeByVideoRatio(float ratioWidth, float ratioHeight, int resolution);
    Q_INVOKABLE QSizeF videoSizeRatioSize();
    Q_INVOKABLE void saveL0LayoutParameters(int mediaSize, int previewAreaHeight, int previewAreaWidth);
    Q_INVOKABLE int layoutParametersL0MediaAreaSize();
    Q_INVOKABLE int layoutParametersL0PreviewAreaPortraitSize();
    Q_INVOKABLE int layoutParametersL0PreviewAreaLandscapeSize();
    Q_INVOKABLE void saveL1LayoutParameters(int mediaWidth, bool mediaHidden, int previewAreaSize,
                                            int inspectorAreaSize);
    Q_INVOKABLE int layoutParametersL1InspectorAreaSize();
    Q_INVOKABLE int layoutParametersL1PreviewAreaSize();
    Q_INVOKABLE int layoutParametersL1MediaAreaSize();
    Q_INVOKABLE bool layoutParametersL1MediaAreaHidden();
    Q_INVOKABLE int getResolution();
    Q_INVOKABLE void setResolution(int resolution);
    Q_INVOKABLE bool isLandscape();
    Q_INVOKABLE void setLandscape(bool landscape);
    Q_INVOKABLE float getFrameRate();
    Q_INVOKABLE void setFrameRate(float frameRate);
    Q_INVOKABLE bool isFixCoverImage();
    Q_INVOKABLE void setFixCoverImage(bool fixCoverImage);
    Q_INVOKABLE QColor getBackgroundColor();
    Q_INVOKABLE void setBackgroundColor(QColor backgroundColor);

    // Applying properties to several segments.
    Q_INVOKABLE void handleColorsApplyToAllSegmentsRequested(int saturation, int brightness, int contrast,
                                                             int whiteBalance, int exposure, int hue, int red,
                                                             int green, int blue);
    Q_INVOKABLE void applyPropertiesToSegments(QVariantList segments, QuickSegment *currentSegment);
    Q_INVOKABLE void showVideoAddressWarningIfPossible();

    // The engine bridge (quickmaincontroller_enginebridge.cpp): each does nothing without an engine; the two
    // getters then answer 0.
    Q_INVOKABLE void setSegmentTransitionAVProperties(QuickSegment *qsegment, int tId);
    Q_INVOKABLE void handleVideoSizeSettingsChanged();
    Q_INVOKABLE void engine_setSegmentRangeStart(int segId, float start);
    Q_INVOKABLE void engine_setSegmentRangeDuration(int segId, float length);
    Q_INVOKABLE void engine_removeSegment(int segId);
    Q_INVOKABLE void engine_removeSegmentTransition(int segId, int tsId);
    Q_INVOKABLE void engine_changeSegmentTransitionId(int segId, int tsId, int newId);
    Q_INVOKABLE void engine_setSegmentTransitionStart(int segId, int tsId, float startPercent);
    Q_INVOKABLE void engine_setSegmentTransitionDuration(int segId, int tsId, float durationPercent);
    Q_INVOKABLE void engine_setSegmentTrimStart(int segId, float start);
    Q_INVOKABLE void engine_setSegmentTrimDuration(int segId, float length);
    Q_INVOKABLE void engine_updateDuration();
    Q_INVOKABLE void engine_addSegmentTransition(int segId, int tsId, float startPercent, float durationPercent,
                                                 int easing);
    Q_INVOKABLE void engine_setSegmentTransitionProperty(int segId, int tsId, bool beginOrEnd, Segment_Prop_Id prop,
                                                         float v1, float v2, float v3, float v4);
    Q_INVOKABLE void engine_setSegmentProperty(int segId, Segment_Prop_Id prop, float v1, float v2, float v3,
                                               float v4);
    Q_INVOKABLE int engine_getCompositionWidth();
    Q_INVOKABLE int engine_getCompositionHeight();
    Q_INVOKABLE void engine_setTextSegmentFontNameStyle(int segId, QString fontName, QString fontStyle);
    Q_INVOKABLE void engine_setTextSegmentText(int segId, QString text);
    Q_INVOKABLE void engine_setSegmentTransitionEasingType(int segId, int tsId, int easing);
    Q_INVOKABLE void engine_setSegmentEnabled(int segId, bool enabled);
    Q_INVOKABLE void engine_changeBackgroundColor(QColor color);

    // Media insertion.
    Q_INVOKABLE QString copyResourceToProjectDirectory(QString assetPath, Media_Asset_Type type);
    Q_INVOKABLE QString copyAssetToProjectDirectory(QString assetId, Media_Asset_Type type);
    Q_INVOKABLE QString moveCameraFileToProjectDirectory(QString cameraFile, Media_Asset_Type type);
    Q_INVOKABLE QString moveMovieAudioToProjectDirectory(QString audioOnlyFile);
    Q_INVOKABLE bool handleDidChooseAsset(QString assetPath, Media_Asset_Type type, QVariantMap metaData);
    Q_INVOKABLE bool handleDidDropAssetOnTrack(QString assetPath, Media_Asset_Type type, QVariantMap metaData,
                                               float time, QQuickItem *trackView);
    Q_INVOKABLE QString determineMediaTypeForFile(QString file);
    Q_INVOKABLE QString getCurrentProjectDirectory();
    Q_INVOKABLE void segmentEditingChangePicture(int cmdId, QQuickItem *issueView);
    Q_INVOKABLE QString handleCustomPatternImage(QString imgFile);

    // New text, drawing and voice segments; track buttons, screen grabs and tips.
    Q_INVOKABLE void handleFunctionButtonClicked(int tag);
    Q_INVOKABLE void newTextSegment();
    Q_INVOKABLE void newDrawingSegment();
    Q_INVOKABLE float newVoiceStartTime();
    Q_INVOKABLE void beforeVoiceRecording();
    Q_INVOKABLE void afterVoiceRecording();
    Q_INVOKABLE void handleCapturedSound(QString fileName, float startTime, float duration,
                                         QVariantList meterValues);
    Q_INVOKABLE void grabSegmentScreen(QuickSegment *qsegment, bool playOnComplete);
    Q_INVOKABLE void grabSegmentScreenAsync(QuickSegment *qsegment, bool playOnComplete);
    Q_INVOKABLE void saveCanvasImage(QPixmap image);
    Q_INVOKABLE void showSegmentOperationTip(QQuickItem *pointerView);
    Q_INVOKABLE void showMediaExplorerHelpTip();
    Q_INVOKABLE void showMediaExplorerActivationTip();

    // Movie export.
    Q_INVOKABLE bool handleBeforeMovieExporting();
    Q_INVOKABLE void exportMovie(int action, int resolution, float frameRate, QString name);
    Q_INVOKABLE void cancelMovieExporting();
    Q_INVOKABLE void pauseMovieExporting();
    Q_INVOKABLE void resumeMovieExporting();
    // exportMovie with the codec given instead of the project's choice (h264, or a codec with alpha for a
    // transparent background): "h264", "hevc" or "prores". Tools and tests export every codec through it.
    void exportMovieWithCodec(int resolution, float frameRate, const QString &name, const QString &codec);

    // Exported movies of the project, and the hidden partial ones (".<movie>.part") a killed export left, unless an
    // export is under way.
    Q_INVOKABLE void clearAllExportedMovieFiles();

public slots:
    void playPause();
    void pauseIfPlaying();
    void preparePlay(int delay);
    void preparePlay();
    void autoSave();
    void videoRefresh();
    void onSegmentStateChanged(Segment *segment, int newState);
    void onSegmentRangeChanged(Segment *segment, float newDuration);
    void onSegmentAudioPlotDataDidReady(Segment *segment);
    void onProjectLoaderMessage(ProjectLoader *loader, int message, QVariant data);
    void onProjectLoaderEnd(ProjectLoader *loader);
    void onAVRenderProgressChanged(double time, double total);
    void onAVRenderStatusChanged(int status);
    void onAVSegmentLoadStatusUpdated(int segId, int status, int loadingThumbnailStatus, int hardOrSoftVideo);
    void onAVExporterUpdateProgressValue(float percent);
    void onAVExporterFinished(int err);
    void onAVExporterUpdateRemainingTime(float time);
    void onFetchVideoAssetPathComplete(QString path, QString videoId, int segId, int error);

signals:
    // 1. Engine bridge and internal signals, never handled by QML.
    void issueUpdate();
    void offscreenTextureReady(int id, QSize size);
    void avrenderProgressChanged(double time, double total);
    void avrenderStatusChanged(int status);
    void avsegmentLoadStatusUpdated(int segId, int status, int loadingThumbnailStatus, int hardOrSoftVideo);
    void avexporterProgressChanged(float percent);
    void avexporterFinished(int err);
    void avexporterRemainingTimeChanged(double remainingSeconds);
    void avcompositionSegmentGrabImageCompleted(int segId, unsigned char *imgData, int stride, int height);
    void segmentListener_segmentStateChanged(Segment *segment, int newState);
    void segmentListener_segmentRangeChanged(Segment *segment, float newDuration);
    void segmentListener_segmentAudioPlotDataDidReady(Segment *segment);
    void returnItemChanged();
    void returnIntChanged();
    void returnBoolChanged();
    void returnFloatChanged();
    void returnQSegmentChanged();
    void returnPointChanged();
    void returnStringChanged();

    // 2. Messages for the application frame.
    void showWaitingHUD(QString message);
    void hideWaitingHUD();
    void showProgressHUD(QString message, float progress);
    void hideProgressHUD();
    void showAlertMessage(QString message, QString title);
    void showAlertMessageWithButtonText(QString message, QString title, QString buttonText);
    void showTextMessage(QString message);

    // 3. For the editor screens. (R) marks a request answered through a reply property.
    void updatePlayPause(bool playing);
    void saveSegmentEditingViewState();
    void restoreSegmentEditingViewState();
    void getPopupCmdId(); // (R) returnInt
    void setPopupCmdId(int cmdId);
    void setScrollableToolbarButtonHighlightedByCommandId(int cmdId);
    void setTransitionEditing();
    void notifyPlaybackProgressDidChange(float time);
    void editTextOnSegment(QuickSegment *segment);
    void editDrawingOnSegment(QuickSegment *segment);
    void openProjectFailed();
    void getPlaybackView(); // (R) returnItem
    void hideMediaPreview();
    void showTip(int tipType, QQuickItem *pointerView, int delay); // (R) returnBool
    void checkMediaAreaVisible();                                  // (R) returnBool
    void getMediaAreaView();                                       // (R) returnItem
    void getMediaAreaSplitterView();                               // (R) returnItem, phone screen only
    void segmentImageReady(QString callbackId, QImage image);

    // 4. For the timeline QML.
    void scrollEditAreaToTime(float time, bool animated);
    void currentPointerTime(); // (R) returnFloat
    void adjustEditingControlStates(float time);
    void transitionEditing(); // (R) returnBool
    // Declared with a result for the QML's sake; the controller ignores it.
    bool adjustTrackForEditingSegment(QuickSegment *segment, bool forceInsert);
    void setSegmentStartTimeBeforeEditing(float time);
    void setSegmentEndTimeBeforeEditing(float time);
    void getTransformView(); // (R) returnItem
    void hideTransformView();
    void updateTransformViewWithAnimation(bool animated);
    void updateEditingSegmentToolBarButtons();
    void getEditingTransitionBeginOrEnd(); // (R) returnInt
    void setAnimationEnabled(bool enabled);
    void setStickPointerTimeOnEnterEditing(bool stick);
    void dismissPopupBox();
    void resetPointerTimeOnEditingSegment();
    void showMediaTypeSelectionPopup(QQuickItem *pointerToView);
    void showMicrophonePopup();
    void showSegmentScreenSplash(QImage screenImage, QSize size);
    void pickMusic(QQuickItem *pointerToView);
    void pickImage(QQuickItem *pointerToView);
    void pickVideo(QQuickItem *pointerToView);

    // 5. Timeline widget requests and commands: the edit area,
    void editAreaScrollView_addEmpty(float scale, float duration); // (R) returnItem
    void editAreaScrollView_updateTracksByScale(float scale, float duration);
    void editAreaScrollView_registerStateObserverForSegmentView(QQuickItem *segmentView);
    void editAreaScrollView_deregisterStateObserverForSegmentView(QQuickItem *segmentView);
    void editAreaScrollView_trackByTag(int tag);     // (R) returnItem
    void editAreaScrollView_trackByIndex(int index); // (R) returnItem
    void editAreaScrollView_isEditing();             // (R) returnBool
    void editAreaScrollView_editingSegmentView();    // (R) returnItem
    void editAreaScrollView_removeTrack(QQuickItem *trackView);
    void editAreaScrollView_removeAllTracks();
    void editAreaScrollView_numberOfTrack();  // (R) returnInt
    void editAreaScrollView_contentOffset(); // (R) returnPoint
    void editAreaScrollView_setContentOffset(QPoint offset, bool animated);
    void editAreaScrollView_enterIntoTransitionEditing();
    void editAreaScrollView_updateSelections();
    void editAreaScrollView_numberOfMovieTrack(); // (R) returnInt
    void editAreaScrollView_firstMovieTrack();    // (R) returnItem
    void editAreaScrollView_makeSegmentViewVisible(QQuickItem *trackView);
    // the ruler,
    void rulerAreaScrollView_updateRulerByScale(float scale, float duration);
    // the gutter (track header buttons),
    void gutterAreaScrollView_addEmpty(); // (R) returnInt
    void gutterAreaScrollView_removeButton(int tag);
    void gutterAreaScrollView_setButtonType(int tag, QString type);
    void gutterAreaScrollView_updateTagsAndTypes(QList<int> tags, QStringList types);
    void gutterAreaScrollView_removeAllButtons();
    void gutterAreaScrollView_buttonOfTag(int tag);    // (R) returnItem
    void gutterAreaScrollView_isAddNewButton(int tag); // (R) returnBool
    // the tracks,
    void trackView_setTag(QQuickItem *trackView, int tag);
    void trackView_fetchTag(QQuickItem *trackView); // (R) returnInt
    void trackView_setType(QQuickItem *trackView, QString type);
    void trackView_getType(QQuickItem *trackView);                         // (R) returnString
    void trackView_addSegment(QQuickItem *trackView, QuickSegment *segment); // (R) returnItem
    void trackView_segmentCount(QQuickItem *trackView);                    // (R) returnInt
    void trackView_segmentViewAtIndex(QQuickItem *trackView, int index);   // (R) returnItem
    void trackView_removeSegment(QQuickItem *trackView, QuickSegment *segment, bool animated);
    void trackView_removeAllSegments(QQuickItem *trackView);
    void trackView_startTimeForAddSegment(QQuickItem *trackView); // (R) returnFloat
    // the segment views,
    void segmentView_updateSegmentWithScale(QQuickItem *segmentView, float scale, bool animated);
    void segmentView_showLoadingIndicator(QQuickItem *segmentView);
    void segmentView_hideLoadingIndicator(QQuickItem *segmentView);
    void segmentView_setActivatedWithAnimation(QQuickItem *segmentView, bool enabled, bool animated);
    void segmentView_getQSegment(QQuickItem *segmentView); // (R) returnQSegment
    void segmentView_setEditing(QQuickItem *segmentView, bool editing);
    void segmentView_getTransitionId(QQuickItem *segmentView); // (R) returnInt
    // Never emitted. Declared before the form that is: a QML handler of an overloaded signal takes the last one.
    void segmentView_setTransitionId(QQuickItem *segmentView, int tId);
    void segmentView_setTransitionId(QQuickItem *segmentView, int tId, bool beginOrEnd);
    // and the export popup.
    void popupMovieExportingView_updateProgress(float progress);
    void popupMovieExportingView_updateRemainingTime(float remainingTime);
    void popupMovieExportingView_endWithError(QString error, int code, QString videoFile, QImage thumbImage,
                                              QString additionalMessage);
    void popupMovieExportingView_dismiss();

private:
    // The process is asked to end (SIGTERM, SIGHUP: NativeTerminationSignals): the project is saved as the autosave
    // saves it, and nothing is saved again by this controller's timer afterwards. Not part of the QML interface.
    void saveBeforeTermination(int signalNumber);
    // The reply properties, counted per write so that a request knows whether a handler answered it.
    enum ReplySlot { ReplyItem, ReplyInt, ReplyBool, ReplyFloat, ReplyQSegment, ReplyPoint, ReplyString,
                     ReplySlotCount };
    // Emits a request (the callable) and tells whether a handler wrote the reply slot meanwhile; when none did, logs
    // the request's name. GUI thread.
    template <typename Emit>
    bool request(ReplySlot slot, const char *name, Emit emitRequest);
    // Requests whose unanswered form gives null, 0, false, 0.0, (0, 0) or an empty text.
    template <typename Emit>
    QQuickItem *requestItem(const char *name, Emit emitRequest);
    template <typename Emit>
    int requestInt(const char *name, Emit emitRequest);
    template <typename Emit>
    bool requestBool(const char *name, Emit emitRequest);
    template <typename Emit>
    float requestFloat(const char *name, Emit emitRequest);
    template <typename Emit>
    QuickSegment *requestQSegment(const char *name, Emit emitRequest);

    // Starts playback `steps` x 200 ms after a press, seeking to 0 once more after the first step when restarting;
    // a second press meanwhile cancels the start.
    void startPlaybackSoon(bool restart, int steps);

    // Engine callbacks (quickmaincontroller_callbacks.cpp): plain functions given the controller as user pointer.
    static void segmentLoadCallback(AVComposition *composition, AVSegment *segment, void *user, int event,
                                    double value);
    static void engineEventCallback(int segmentId, void *user);
    // Any media thread: a clip's media could not be woken for want of file descriptors; told once in a while.
    static void mediaRefusedCallback(const char *path, void *user);
    void tellMediaRefused(const QString &fileName);
    static void renderCallback(AVRender *render, int status, void *user, double time);
    static void exporterCallback(AVExporter *exporter, int kind, void *user, double value);
    // Render video thread: hands a composed frame to the preview, or acknowledges it when the preview cannot take it.
    void handOverFrame(AVRender *render);

    // The preview size of the project (the default 16:9 preset without one). Any thread: the device facts are
    // read at construction.
    QSize previewPixelSize() const;

    // Segment life (quickmaincontroller_segmentlife.cpp), GUI thread.
    bool onGuiThread() const;
    // The project's segment whose serial is `serial`; null when it is not (or no longer) in the project.
    Segment *projectSegmentWithSerial(int serial) const;
    // The engine objects of a segment that starts loading: the old ones removed, the new ones made, the full push.
    void startSegmentInEngine(Segment *segment);
    // The engine counterparts of the segment's kind (two for a movie, none for an unknown kind).
    void addSegmentToEngine(Segment *segment);
    // Stores a later end as the project duration and tells the ruler and the tracks.
    void growProjectDuration(Segment *segment, float end);
    // The engine's drawing order from the project's list of visual segments.
    void restoreDrawingOrder();
    // Deletes the disposed segments that nothing can report about any more; retries later for those whose task
    // still runs.
    void deleteDisposedSegments();
    // Timeline edits (quickmaincontroller_timelineedits.cpp), GUI thread.
    // The absolute (start, length) of keyframe spans kept across a trim.
    using TransitionTimes = QVector<QPair<float, float>>;
    // A new segment of source's kind at time: the kind's copy (a drawing with a copy of its picture file); null for
    // an unknown kind or a drawing whose file cannot be copied.
    Segment *copySegmentAtTime(Segment *source, float time);
    // Before a trim to `time`: the spans that will stay (from the time on, or up to it) as absolute times; the
    // others removed from the model and the engine.
    TransitionTimes keepTransitions(Segment *segment, float time, bool fromTime);
    // After the trim: the kept spans at their absolute times again, in the model and the engine.
    void restoreTransitionTimes(const TransitionTimes &times, Segment *segment);
    void pushRangeStart(Segment *segment);
    // Trims with the engine push; the left trim keeps the spans' times, the right one when keepTimes is set.
    void trimSegmentLeft(Segment *segment, QuickSegment *handle, float time);
    void trimSegmentRight(Segment *segment, QuickSegment *handle, float time, bool keepTimes);
    void splitSegment(QuickSegment *qsegment, float time, bool keepTransitionTimes);
    // Adds the handle's view to the track, gives its segment the track's tag and lays the view out.
    QQuickItem *addSegmentToTrackView(QuickSegment *handle, QQuickItem *track, bool animated);
    void addSegmentToProject(Segment *segment, QQuickItem *view);
    Segment *segmentOfItem(const QObject *item) const;
    // The handle that the track's segment view at index holds (the view in *view); null when there is none.
    QuickSegment *trackSegmentHandle(QQuickItem *track, int index, QQuickItem **view);
    // Dims a new view while another segment is being edited.
    void dimWhileEditing(QQuickItem *view);
    QQuickItem *trackViewOfSegment(const Segment *segment);
    // The project's duration recomputed; the ruler and the tracks told when it changed.
    void updateDurationOnTimeline();
    void removeTrackViewIfEmpty(QQuickItem *track, int tag);
    void seekToPointerAfterEdit();
    void issueUpdateSoon();
    // A split copy's own values (the end of the source's last span) to the engine.
    void pushSegmentBaseProperties(Segment *segment);
    void pushColorAdjustments(Segment *segment);

    // Media insertion (quickmaincontroller_media.cpp), GUI thread.
    // Copies or moves the file into the project directory under the pattern's first free number ("name-%1.ext"),
    // taken by exclusive creation (a move across file systems copies, then removes the source); the new path, or
    // empty with nothing left behind in the project and the source where it was.
    QString takeFileIntoProjectDirectory(const QString &source, const QString &pattern, bool move);
    // The same, and empty after the "Copy file failed" or "Move file failed" message.
    QString placeFileInProjectDirectory(const QString &source, const QString &pattern, bool move);
    // What keeps the file at path from being inserted as that kind of asset (a picture too large or unreadable, a
    // video or sound the demuxers cannot open), as a message for the user; empty when it loads. Built-in resources
    // have none. Insertion refuses such a file with this message; a drop asks the same of QuickUtil first, before it
    // makes room (quickui/MediaDropArea.qml).
    QString assetProblem(const QString &path, Media_Asset_Type type) const;
    // The file as a new segment of its kind on the target track (a video's sound only: on the empty track); false,
    // with nothing changed and no undo step, for a kind that cannot be inserted or without the timeline's tracks.
    bool insertAsset(const QString &path, Media_Asset_Type type, const QVariantMap &metaData, bool adjustStart,
                     bool recordUndo, float time);
    // The edited picture segment shows the file instead; false without an edited segment.
    bool replaceEditingSegmentPicture(const QString &path, Media_Asset_Type type);
    // A new segment on the track as every insertion places it: handle, view, track type and header button, the
    // project; a new empty track when it went onto the empty one. Returns its view.
    QQuickItem *placeNewSegment(Segment *segment, QQuickItem *track, const QString &type);
    // A video inserted as its sound only turned out to have none: the music segment leaves again, and its undo
    // step with it while that is still the newest.
    void takeBackSoundOnlyInsertion(Segment *segment);

    // New segments of the header buttons (quickmaincontroller_newsegments.cpp), GUI thread.
    // The pointer time, or the end of the target track when that is later (then scrolled to, just inside with
    // scrollInset when after 0).
    float startTimeOnTargetTrack(bool scrollInset);
    // 750 ms later the new title or drawing opens in its editor, while its view still exists.
    void openNewSegmentEditor(QQuickItem *view, bool drawing);
    void addVoiceSegment(const QString &path, const QVector<float> &meterValues, float startTime);

    // Screen grabs (quickmaincontroller_grabs.cpp), GUI thread.
    // Whether the handle's segment is a movie under the pointer (its time in *pointer); a pointer outside the
    // segment is told to the user.
    bool pointerIsOnMovieSegment(QuickSegment *qsegment, float *pointer);
    // The splash, the shutter and the photo library for a grabbed frame; "Operation failed" for none.
    void saveGrabbedFrame(const QImage &picture);

    // The export flow (quickmaincontroller_export.cpp), GUI thread.
    QString exportCodecForProject() const;
    // The export's next step once the render is idle: deliver or start; a render still busy at the deadline refuses
    // the export.
    void continueMovieExport(QDeadlineTimer renderIdleDeadline);
    QString exportedMovieFilePath(int resolution, const QString &codec, float frameRate) const;
    // The export's end before it began: the popup told why, another export may be asked for.
    void refuseMovieExport(const QString &message, int code);
    enum ExporterStart { ExporterStarted, NoEngine, RenderStillRunning };
    // Stops the render and hands the composition to a new exporter. NoEngine without an engine or while an exporter
    // exists; RenderStillRunning when the render's threads do not stop within their wait, the composition then
    // staying the render's (which starts again once they have ended).
    ExporterStart startMovieExporter(const QString &file);
    // Starts the render's threads again once the ones of a timed-out stop have ended, at the latest by the deadline.
    void restartRenderOnceStopped(QDeadlineTimer deadline);
    // Destroys the finished exporter and gives the composition, at its preview size, back to the render.
    void finishMovieExporter();
    // Saves the finished movie to the photo library and tells the popup.
    void deliverExportedMovie();
    static QImage movieThumbnailImage(const QString &file, int side);

    // Opening (quickmaincontroller_open.cpp).
    void startProjectLoader();
    void finishOpening();
    // Opening failed: the alert, the waiting indicator hidden, openProjectFailed.
    void failOpening(const QString &message, const QString &title);
    // A new track at the end of the timeline with its header button; it becomes the trailing empty track.
    QQuickItem *addTrack();
    // The track made for a stored track id (a new one of that type, with its button's type, when the id is new).
    QQuickItem *trackForStoredId(QHash<int, QPointer<QQuickItem>> *tracks, int trackId, const QString &type);
    // The segment's handle and view on the track; the segment's TrackId becomes the track's tag. The view.
    QQuickItem *placeOnTrack(Segment *segment, QQuickItem *track, bool animated);

    // Undo and redo (quickmaincontroller_undo.cpp): one attempt, repeated every 100 ms while the render is busy,
    // until the deadline.
    void undoRedoAttempt(bool undo, QDeadlineTimer deadline);
    void rebuildFromSnapshot(SegmentPropertyMapList maps);
    // Orders the project's list by track, then start (a segment starting with others of its track after them), each
    // segment with its view from `views` where given. GUI thread.
    void sortSegmentList(const QHash<Segment *, QObject *> &views);
    // The engine's drawing order from the project's list once each of these segments has its engine object (or has
    // left, or failed), at the latest by the deadline. GUI thread.
    void restoreDrawingOrderOnceInEngine(const QList<int> &serials, QDeadlineTimer deadline);
    // The engine objects of a segment whose map was replaced: ranges, trims, text and the full push.
    void refreshSegmentInEngine(Segment *segment);

    // Saving and leaving (quickmaincontroller_saving.cpp): whether the project directory is one the clean-ups may
    // delete files in (a direct child of the projects tree, or of one of its folders).
    bool projectDirectoryIsCleanable(QString *directory) const;
    // Every segment view stops reporting to the timeline, the editor being left (quickmaincontroller_leaving.cpp).
    void deregisterSegmentViews();

    // Engine load reports (quickmaincontroller_loadreports.cpp).
    // Hands one report to the segment, then tells the project, whose loader may be waiting for the segment.
    void deliverLoadReport(Segment *segment, int segId, int status, int loadingThumbnailStatus);
    void reloadMovieWithSoftwareDecoder(Segment *segment);
    void reloadFetchedMedia(int serial, const QString &path);

    // Segment pictures (quickmaincontroller_pictures.cpp).
    static void segmentGrabCallback(AVComposition *composition, AVSegment *segment, uint8_t *pixels, int bytesPerRow,
                                    int height, void *user);
    // Whether the composition draws the segment at the render's current time (loaded, enabled, a video, the time
    // in its range): only then can a grab of it complete.
    bool segmentDrawnNow(int serial) const;
    // Asks the composition for the segment's next drawn picture, for a synchronous requester waiting in loop or an
    // asynchronous one (callbackId); false when a grab is pending.
    bool requestSegmentGrab(int serial, const QString &callbackId, QEventLoop *loop);
    // Gives the pending grab up (its requester gets nothing); its completion, still owed, is dropped when it comes.
    void abandonSegmentGrab();
    void onSegmentGrabCompleted(int segId, unsigned char *imgData, int stride, int height);
    QImage renderTextImage(const TextSegment *text) const;
    // The picture of a segment that is not a movie, made at once.
    QImage stillSegmentImage(Segment *segment) const;
    // Wraps the bitmap without copying; the image destroys it.
    static QImage imageWithBitmap(AVBitmap *bitmap, bool capturedFrame);

    // Reply slots, in the order of the properties.
    QPointer<QQuickItem> m_returnItem;
    int m_returnInt = 0;
    bool m_returnBool = false;
    float m_returnFloat = 0.0f;
    QPointer<QuickSegment> m_returnQSegment;
    QPoint m_returnPoint;
    QString m_returnString;
    int m_replyWrites[ReplySlotCount] = {};

    QString m_projectName;
    QString m_projectFolder;
    std::atomic<ProjectManager *> m_projectManager{nullptr}; // the image loader's thread reads it
    ProjectLock m_projectLock;
    VideoThumbnailsCache *m_thumbnailsCache = nullptr;
    QString m_errorMessage;
    QString m_errorTitle;
    float m_timelineScale;
    // A press at a segment's end, or at the composition's, starts again from the beginning; a frame drawn there
    // again (a redraw after the end) leaves the end reached.
    static constexpr float atEndTolerance = 0.01f;
    bool m_playing = false;
    bool m_reachedEnd = false;
    // Set when a host left getTransformView unanswered during this play: it has no timeline, and is not asked on
    // every further frame (nor warned about each time) until the next play starts.
    bool m_transformViewUnanswered = false;

    // The engine objects: made together by setupEngine (scene-graph thread) and destroyed together by releaseEngine
    // (GUI thread); the engine's threads read them through the AVEngineOwner accessors.
    std::atomic<AVRender *> m_render{nullptr};
    std::atomic<AVComposition *> m_composition{nullptr};
    std::atomic<AVEngine *> m_engine{nullptr};
    std::atomic<AVImageLoader *> m_imageLoader{nullptr};
    std::atomic<AVExporter *> m_exporter{nullptr};
    std::shared_ptr<FrameAcknowledgement> m_frameAcknowledgement;
    // When the user was last told of clips left out for want of file descriptors (GUI thread).
    QElapsedTimer m_mediaRefusalTold;

    // The registered preview; the lock guards both pointers against the render thread's frame hand-over.
    mutable std::mutex m_videoViewLock;
    PreviewSurface *m_videoSurface = nullptr;
    // The drawing canvas and the item it is, which tells when it has gone.
    CanvasSurface *m_canvasSurface = nullptr;
    QPointer<QQuickItem> m_canvasView;
    QPointer<QQuickItem> m_videoView;

    const Metrics::DeviceClass m_deviceClass;
    const qreal m_devicePixelRatio;
    QThread *const m_guiThread; // the constructing thread
    // The handles made for each segment of the project, so that they can be detached when it leaves.
    QHash<const Segment *, QList<QuickSegment *>> m_handles;
    // Segments out of the project, waiting for their deletion (deleteDisposedSegments); the engine objects of one
    // whose loading task outlived the disposal's wait stay until the task ends.
    struct DisposedSegment {
        Segment *segment;
        bool engineObjectsRemoved;
    };
    QList<DisposedSegment> m_disposedSegments;
    bool m_deletionQueued = false;
    int m_quietLoadSegmentId = 0;
    bool m_audioOnlyInsertPending = false;
    std::mutex m_splitLock;
    std::atomic<bool> m_splitInProgress{false};
    QTimer *m_autoSaveTimer = nullptr;
    int m_playStartGeneration = 0; // a pending start runs only while this is unchanged
    bool m_playStartPending = false;
    QSoundEffect *m_shutterSound = nullptr;

    // The timeline's trailing empty track and the destination of the next insertion.
    QPointer<QQuickItem> m_emptyTrackView;
    QPointer<QQuickItem> m_targetTrackView;
    // The tag of the last pressed track header button; 0 before any.
    int m_functionButtonTag = 0;
    // The loader of the project while it runs (it deletes itself when done).
    QPointer<ProjectLoader> m_projectLoader;
    AssetVideoFetcher *m_assetVideoFetcher = nullptr;

    // The one pending segment grab: the composition serves one at a time, so every completion that arrives belongs
    // to the oldest request not yet completed. Requests given up on (a wait that timed out) still get their
    // completion, which is dropped.
    struct PendingGrab {
        bool active = false;
        quint64 request = 0; // numbers the requests, so that a timeout finds its own
        int serial = 0;
        QString callbackId;
        QEventLoop *loop = nullptr; // a synchronous requester waits in it
        AVBitmap *bitmap = nullptr; // what the synchronous requester gets
    };
    PendingGrab m_grab;
    quint64 m_grabRequests = 0;
    int m_grabCompletionsToDrop = 0;

    // Numbers the asynchronous screen grabs' callbacks.
    int m_screenGrabCount = 0;
    // The undo history's length right after a sound-only insertion recorded its step.
    int m_audioOnlyUndoCount = -1;

    // The export settings of the current or last export.
    int m_exportResolution = MOVIE_EXPORT_RESOLUTION_1080P;
    float m_exportFrameRate = 30.0f;
    QString m_exportCodec = QStringLiteral("h264");
    QString m_exportFilePath;
    QString m_exportName;
    // From the request until the movie is delivered or the export has ended.
    bool m_exportInProgress = false;
    // The project was saved with changes while the movie was being written.
    bool m_exportInvalidated = false;
    // The fraction of the running export composed so far, as its last progress report gave it.
    double m_exportProgress = 0;
};

template <typename Emit>
bool QuickMainController::request(ReplySlot slot, const char *name, Emit emitRequest)
{
    const int writes = m_replyWrites[slot];
    emitRequest();
    if (m_replyWrites[slot] != writes)
        return true;
    qWarning("QuickMainController: the request %s was not answered", name);
    return false;
}

template <typename Emit>
QQuickItem *QuickMainController::requestItem(const char *name, Emit emitRequest)
{
    return request(ReplyItem, name, emitRequest) ? returnItem() : nullptr;
}

template <typename Emit>
int QuickMainController::requestInt(const char *name, Emit emitRequest)
{
    return request(ReplyInt, name, emitRequest) ? m_returnInt : 0;
}

template <typename Emit>
bool QuickMainController::requestBool(const char *name, Emit emitRequest)
{
    return request(ReplyBool, name, emitRequest) && m_returnBool;
}

template <typename Emit>
float QuickMainController::requestFloat(const char *name, Emit emitRequest)
{
    return request(ReplyFloat, name, emitRequest) ? m_returnFloat : 0.0f;
}

template <typename Emit>
QuickSegment *QuickMainController::requestQSegment(const char *name, Emit emitRequest)
{
    return request(ReplyQSegment, name, emitRequest) ? returnQSegment() : nullptr;
}
