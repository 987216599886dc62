#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickView>
#include <QString>

#include <functional>
#include <memory>

class QQuickItem;
class QuickMainController;
class QuickPropertyEditingHandlers;
class QuickSegment;
class Segment;

// The editor probe: one project in a window with the preview item, the controller and the timeline harness (or in
// the application's window with the real editor screen), driven by a script of operations, and what came of them as
// one JSON dump. GUI thread.
class EditorProbe
{
public:
    // Exit codes of the probe, as tools/README.md gives them.
    enum Code { Done = 0, BadArguments = 1, ProjectFailed = 2, OutputFailed = 3, NoDisplay = 4, ScriptFailed = 5 };

    // `outputDirectory` receives the files that operations write (a grabbed preview). With `applicationWindow` the
    // project opens in the real editor screen of that window (the frame's own opening), else in the probe's window.
    EditorProbe(const QString &projectName, const QString &folder, const QString &outputDirectory,
                QQuickWindow *applicationWindow = nullptr);
    ~EditorProbe();

    // Builds the window's QML and opens the project (init). Done, or ProjectFailed with the title and message.
    Code open(QString *error);
    // Runs the operations in order and stops at the first that fails (its code, and a message naming it).
    Code run(const QJsonArray &operations, QString *error);
    // Everything the dump holds (tools/README.md).
    QJsonObject dump() const;
    // Pauses and unloads the preview, which releases the engine.
    void close();

    // Processes events until `done` holds (true) or `timeoutMs` have passed (false); false at once after a
    // termination signal.
    static bool waitFor(const std::function<bool()> &done, int timeoutMs);

    // SIGTERM and SIGHUP stop the script as they end the editor: the open project is saved by its controller, the
    // operation under way and those after it are not run, and the dump says which signal came. Call once, from main.
    static void stopOnTerminationSignals();
    // The termination signal that stopped the script; 0 when none came.
    static int terminationSignal();

private:
    static bool processEventsUntil(const std::function<bool()> &done, int timeoutMs, bool stopOnTermination);
    Code openHarness(QString *error);
    Code openWindow(const QJsonObject &operation, QString *error);
    Code openProject(const QJsonObject &operation, QString *error);
    Code autoSave(QString *error);
    Code setSettings(const QJsonObject &operation, QString *error);
    Code play(const QJsonObject &operation, QString *error);
    Code pause(QString *error);
    Code wait(const QJsonObject &operation, QString *error);
    Code waitForFile(const QJsonObject &operation, QString *error);
    // Preferences of the probe's own store (never the user's), read by what is made after it.
    Code setPreferences(const QJsonObject &operation, QString *error);
    // After a change: a short settle for the layout, then a frame composed from now on (asked for here) and a
    // window frame that shows it, so that a grab or a dump that follows sees the change on a slow machine too.
    Code settlePreview(QString *error);
    Code grab(const QJsonObject &operation, QString *error);
    // The dump as it is now, into a file of the output directory.
    Code writeDump(const QJsonObject &operation, QString *error);
    Code undoRedo(bool undo, QString *error);
    Code edit(const QJsonObject &operation, QString *error);
    Code select(const QJsonObject &operation, QString *error);
    Code spanTimes(const QJsonObject &operation, QString *error);
    Code editProperty(const QJsonObject &operation, QString *error);
    Code seek(const QJsonObject &operation, QString *error);
    Code saveProject(QString *error);
    Code leave(QString *error);
    Code segmentImage(const QJsonObject &operation, QString *error);
    Code engineReport(const QJsonObject &operation, QString *error);
    Code repeat(const QJsonObject &operation, QString *error);
    Code runOne(const QJsonObject &operation, QString *error);
    // Every segment loaded or failed, and the editor's reactions to their reports done.
    Code settle(int timeoutMs, QString *error);
    Segment *segmentOf(const QJsonObject &operation, QString *error) const;
    QQuickItem *preview() const;

    // Timeline edits (editorprobe_editing.cpp), the operation named by its "op".
    Code editTimeline(const QJsonObject &operation, QString *error);
    Code reorderTracks(const QJsonObject &operation, QString *error);
    // The handle that the segment view of the segment with this UId holds; null when no view shows it.
    QuickSegment *handleWithUid(const QString &uid) const;
    // The handle of the track's segment view whose segment lies at the time.
    QuickSegment *handleAt(QQuickItem *track, float time) const;
    // The harness's tracks in order.
    QList<QQuickItem *> trackItems() const;
    // A track by its index in "track", -1 (the default) being the trailing empty one.
    QQuickItem *trackAt(const QJsonObject &operation, QString *error) const;

    // A voice-over recorded from the default microphone and handed to the controller (editorprobe_recording.cpp).
    Code recordVoice(const QJsonObject &operation, QString *error);
    // The same through the screen's own microphone box: the track's header button clicked ("Voice" in the menu of
    // the empty track's), then the box's round button, twice.
    Code recordVoiceOnScreen(QQuickItem *track, double seconds, QString *error);

    // Movie export (editorprobe_export.cpp).
    Code exportMovie(const QJsonObject &operation, QString *error);
    Code beforeExport(const QJsonObject &operation, QString *error);

    // The real editor screen (editorprobe_screen.cpp): opened through the frame, its timeline, its state, the
    // user's mouse and keys on its items, and leaving it through the frame.
    bool onScreen() const { return m_applicationWindow != nullptr; }
    QQuickWindow *window();
    Code openScreen(QString *error);
    void watchController();
    QQuickItem *screenItem(const QString &objectName) const;
    QList<QQuickItem *> screenTracks() const;
    QJsonArray screenGutter() const;
    QJsonValue screenState() const;
    // The crop view on show (its crop rectangle and feathering), null when none is.
    QJsonValue cropState() const;
    QJsonValue toolBarsState() const;
    QJsonValue inspectorState() const;
    QJsonValue rangeSelectionState() const;
    Code click(const QJsonObject &operation, QString *error);
    Code key(const QJsonObject &operation, QString *error);
    Code drag(const QJsonObject &operation, QString *error);
    Code redraw(const QJsonObject &operation, QString *error);
    Code wheel(const QJsonObject &operation, QString *error);
    // The keyframe span commands of the edited segment (editorprobe_spans.cpp).
    Code spanCommand(const QJsonObject &operation, QString *error);
    Code leaveScreen(QString *error);
    // The preview's drawing mode (editorprobe_drawing.cpp): opened on a drawing, painted with the mouse, ended.
    Code draw(const QJsonObject &operation, QString *error);
    // Whether the opened drawing's canvas stood still on the screen over a few frames shown, within a time limit.
    bool canvasStandsStill(QQuickItem *canvas);
    // The media preview in place of the editor's video (editorprobe_mediapreview.cpp): an item shown as a click on
    // it in the media explorer shows it, its play bar's slider moved, its close button; the view on show, or null.
    Code mediaPreview(const QJsonObject &operation, QString *error);
    QObject *mediaPreviewView() const;
    QJsonValue mediaPreviewState() const;
    // The media explorer's GIF search (editorprobe_gifsearch.cpp): opened, searched, switched, paged, an item chosen
    // as a tap chooses it; the screen on show, or null, and its rows for the dump.
    Code gifSearch(const QJsonObject &operation, QString *error);
    QObject *gifSearchView() const;
    QJsonValue gifSearchState() const;
    // The media explorer (editorprobe_explorer.cpp): its location and filter buttons, a row of its list tapped, a
    // sound or sticker category, back, and a row dragged onto the timeline; the picker on show, or null, and the panel for the
    // dump.
    Code explorer(const QJsonObject &operation, QString *error);
    bool tapRow(int row, QString *error);
    bool chooseSoundCategory(int category, QString *error);
    Code insertRow(const QJsonObject &operation, QString *error);
    QObject *explorerPicker() const;
    QJsonValue explorerState() const;
    // The editor's picture picker (editorprobe_imagepicker.cpp): opened as the empty track's "Photo" opens it, a
    // tab, a sticker category or a GIF kind chosen, an item chosen as a tap chooses it, or closed; the picker on
    // show, or null, and what it shows for the dump.
    Code imagePicker(const QJsonObject &operation, QString *error);
    QObject *imagePickerPopup() const;
    QJsonValue imagePickerState() const;
    // The editor's photo or video picker (editorprobe_pickers.cpp): opened as the controller asks for one, timed to
    // its first screen of thumbnails, closed.
    Code pickMedia(const QJsonObject &operation, QString *error);
    // The timeline's pointer moved to the time, as the harness is told or as the real timeline scrolls.
    void setPointerTime(double time);

    QString m_projectName;
    QString m_folder;
    QString m_outputDirectory;
    QQuickView m_view;
    QQuickWindow *m_applicationWindow = nullptr;
    // The editor screen's (null once it has been left), or the probe's own.
    QPointer<QuickMainController> m_controller;
    QPointer<QObject> m_screen;
    QString m_projectDirectory;
    QObject *m_harness = nullptr;
    QQuickItem *m_previewLoader = nullptr;
    bool m_playing = false;
    // What the controller said about opening, and whether its last rebuild (undo, redo) has ended.
    bool m_openEnded = false;
    bool m_openFailed = false;
    int m_rebuildsEnded = 0;
    int m_textMessages = 0;
    QString m_lastAlert;
    int m_playStarts = 0;
    int m_playStops = 0;
    QJsonArray m_grabs;
    // One entry per export and per check before one, in script order.
    QJsonArray m_exports;
    QJsonArray m_segmentImages;
    QJsonArray m_recordings;
    // One entry per "play": the frames composed and shown against those due at the project's rate.
    QJsonArray m_playbacks;
    // On the editor screen: the seconds from the frame's opening to the first preview frame and to the end of
    // "Opening...".
    QJsonObject m_opening;
    // One entry per measured drag: the window's frame-to-frame times while the pointer moved.
    QJsonArray m_drags;
    // One entry per "pickMedia": the picker's type, album, rows, cells on show and the times to its first screen.
    QJsonArray m_pickers;
    // The property editing handlers of "property" operations, made on the first.
    std::unique_ptr<QuickPropertyEditingHandlers> m_propertyHandlers;
};
