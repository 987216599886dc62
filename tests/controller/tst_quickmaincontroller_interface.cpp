// The controller's QML interface as the meta-object shows it, against the interface the editor's QML is written
// for: every property with its type and change signal, every enumeration with its values, and every signal, slot
// and invokable method with its argument types (and result) in declaration order.
#include "controller/quickmaincontroller.h"
#include "tests/testkit/testmain.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtTest>

namespace {

// Signatures as the interface lists them: a result before the name when there is one; argument names are left out.
QByteArray normalized(const char *signature)
{
    // moc stores signatures in normalised form, so table text has to pass through the same rules
    // before the two can be compared byte for byte. For example "f( const QString & )" becomes
    // "f(QString)": spacing, and const references to value types, make no difference.
    return QMetaObject::normalizedSignature(signature);
}

// Rows stand in the header's declaration order, because this table is compared unsorted. The
// "return...Changed()" rows are also the notify signals of kProperties, so renaming a property
// means changing both tables. A row without a leading type stands for a void signal;
// adjustTrackForEditingSegment is listed with its bool result.
const char *const kSignals[] = {
    // engine bridge and internal signals
    "issueUpdate()", "offscreenTextureReady(int,QSize)", "avrenderProgressChanged(double,double)",
    "avrenderStatusChanged(int)", "avsegmentLoadStatusUpdated(int,int,int,int)",
    "avexporterProgressChanged(float)", "avexporterFinished(int)", "avexporterRemainingTimeChanged(double)",
    "avcompositionSegmentGrabImageCompleted(int,unsigned char*,int,int)",
    "segmentListener_segmentStateChanged(Segment*,int)", "segmentListener_segmentRangeChanged(Segment*,float)",
    "segmentListener_segmentAudioPlotDataDidReady(Segment*)", "returnItemChanged()", "returnIntChanged()",
    "returnBoolChanged()", "returnFloatChanged()", "returnQSegmentChanged()", "returnPointChanged()",
    "returnStringChanged()",
    // messages for the application frame
    "showWaitingHUD(QString)", "hideWaitingHUD()", "showProgressHUD(QString,float)", "hideProgressHUD()",
    "showAlertMessage(QString,QString)", "showAlertMessageWithButtonText(QString,QString,QString)",
    "showTextMessage(QString)",
    // the editor screens
    "updatePlayPause(bool)", "saveSegmentEditingViewState()", "restoreSegmentEditingViewState()",
    "getPopupCmdId()", "setPopupCmdId(int)", "setScrollableToolbarButtonHighlightedByCommandId(int)",
    "setTransitionEditing()", "notifyPlaybackProgressDidChange(float)", "editTextOnSegment(QuickSegment*)",
    "editDrawingOnSegment(QuickSegment*)", "openProjectFailed()", "getPlaybackView()", "hideMediaPreview()",
    "showTip(int,QQuickItem*,int)", "checkMediaAreaVisible()", "getMediaAreaView()", "getMediaAreaSplitterView()",
    "segmentImageReady(QString,QImage)",
    // the timeline QML
    "scrollEditAreaToTime(float,bool)", "currentPointerTime()", "adjustEditingControlStates(float)",
    "transitionEditing()", "bool adjustTrackForEditingSegment(QuickSegment*,bool)",
    "setSegmentStartTimeBeforeEditing(float)", "setSegmentEndTimeBeforeEditing(float)", "getTransformView()",
    "hideTransformView()", "updateTransformViewWithAnimation(bool)", "updateEditingSegmentToolBarButtons()",
    "getEditingTransitionBeginOrEnd()", "setAnimationEnabled(bool)", "setStickPointerTimeOnEnterEditing(bool)",
    "dismissPopupBox()", "resetPointerTimeOnEditingSegment()", "showMediaTypeSelectionPopup(QQuickItem*)",
    "showMicrophonePopup()", "showSegmentScreenSplash(QImage,QSize)", "pickMusic(QQuickItem*)",
    "pickImage(QQuickItem*)", "pickVideo(QQuickItem*)",
    // timeline widgets: the edit area
    "editAreaScrollView_addEmpty(float,float)", "editAreaScrollView_updateTracksByScale(float,float)",
    "editAreaScrollView_registerStateObserverForSegmentView(QQuickItem*)",
    "editAreaScrollView_deregisterStateObserverForSegmentView(QQuickItem*)", "editAreaScrollView_trackByTag(int)",
    "editAreaScrollView_trackByIndex(int)", "editAreaScrollView_isEditing()",
    "editAreaScrollView_editingSegmentView()", "editAreaScrollView_removeTrack(QQuickItem*)",
    "editAreaScrollView_removeAllTracks()", "editAreaScrollView_numberOfTrack()",
    "editAreaScrollView_contentOffset()", "editAreaScrollView_setContentOffset(QPoint,bool)",
    "editAreaScrollView_enterIntoTransitionEditing()", "editAreaScrollView_updateSelections()",
    "editAreaScrollView_numberOfMovieTrack()", "editAreaScrollView_firstMovieTrack()",
    "editAreaScrollView_makeSegmentViewVisible(QQuickItem*)",
    // the ruler and the gutter
    "rulerAreaScrollView_updateRulerByScale(float,float)", "gutterAreaScrollView_addEmpty()",
    "gutterAreaScrollView_removeButton(int)", "gutterAreaScrollView_setButtonType(int,QString)",
    "gutterAreaScrollView_updateTagsAndTypes(QList<int>,QStringList)", "gutterAreaScrollView_removeAllButtons()",
    "gutterAreaScrollView_buttonOfTag(int)", "gutterAreaScrollView_isAddNewButton(int)",
    // the tracks
    "trackView_setTag(QQuickItem*,int)", "trackView_fetchTag(QQuickItem*)", "trackView_setType(QQuickItem*,QString)",
    "trackView_getType(QQuickItem*)", "trackView_addSegment(QQuickItem*,QuickSegment*)",
    "trackView_segmentCount(QQuickItem*)", "trackView_segmentViewAtIndex(QQuickItem*,int)",
    "trackView_removeSegment(QQuickItem*,QuickSegment*,bool)", "trackView_removeAllSegments(QQuickItem*)",
    "trackView_startTimeForAddSegment(QQuickItem*)",
    // the segment views
    "segmentView_updateSegmentWithScale(QQuickItem*,float,bool)", "segmentView_showLoadingIndicator(QQuickItem*)",
    "segmentView_hideLoadingIndicator(QQuickItem*)", "segmentView_setActivatedWithAnimation(QQuickItem*,bool,bool)",
    "segmentView_getQSegment(QQuickItem*)", "segmentView_setEditing(QQuickItem*,bool)",
    // The overload that is never emitted comes first, so that QML handlers take the emitted one.
    "segmentView_getTransitionId(QQuickItem*)", "segmentView_setTransitionId(QQuickItem*,int)",
    "segmentView_setTransitionId(QQuickItem*,int,bool)",
    // the export popup
    "popupMovieExportingView_updateProgress(float)", "popupMovieExportingView_updateRemainingTime(float)",
    "popupMovieExportingView_endWithError(QString,int,QString,QImage,QString)", "popupMovieExportingView_dismiss()",
};

// Compared unsorted as well, so a new slot goes at the place it has in the header. moc lists a
// method with default arguments once for each argument count it can be called with, the longest
// form first; overloads written out by hand are listed one by one too. Either way each callable
// form needs a row, as preparePlay(int) and preparePlay() show.
const char *const kSlots[] = {
    "playPause()", "pauseIfPlaying()", "preparePlay(int)", "preparePlay()", "autoSave()", "videoRefresh()",
    "onSegmentStateChanged(Segment*,int)", "onSegmentRangeChanged(Segment*,float)",
    "onSegmentAudioPlotDataDidReady(Segment*)", "onProjectLoaderMessage(ProjectLoader*,int,QVariant)",
    "onProjectLoaderEnd(ProjectLoader*)", "onAVRenderProgressChanged(double,double)", "onAVRenderStatusChanged(int)",
    "onAVSegmentLoadStatusUpdated(int,int,int,int)", "onAVExporterUpdateProgressValue(float)",
    "onAVExporterFinished(int)", "onAVExporterUpdateRemainingTime(float)",
    "onFetchVideoAssetPathComplete(QString,QString,int,int)",
};

// Methods marked Q_INVOKABLE, which the meta-object reports as a kind of their own: turning one
// into a slot moves its row to kSlots. The result type is part of the row, so changing "bool
// init(...)" to void fails the comparison even though the arguments stay the same. Types are
// matched as text, exactly as moc records them, so Segment_Prop_Id stands here without a class
// prefix.
const char *const kInvokables[] = {
    // project facts, the colour dropper
    "QColor backgroundColor()", "float videoSizeRatio()", "QSize videoSize()", "QString getProjectName()",
    "enableDisableSegmentViews(bool,QuickSegment*,bool)", "QImage getColorPickingImage()",
    "resetColorPickingImage()",
    // opening
    "bool init(QString,QString)", "QString getErrorMessage()", "QString getErrorTitle()", "openProject()",
    // timeline editing
    "seekToTime(bool)", "seekToTime(float,bool)", "issueSeekToTime(float,bool)", "bool getSegmentInsertMode()",
    "bool getSegmentOverwriteMode()", "QQuickItem* segmentViewBySegment(QuickSegment*)",
    "int addTimeToSegmentsInTrack(float,float,int,bool)", "QQuickItem* segmentViewContainsTime(float,int)",
    "int segmentNumberAtTrack(int)", "setSegmentAVTrimStartDuration(QuickSegment*)",
    "overwriteStartFromTime(float,float,QQuickItem*,QuickSegment*)", "float getDuration()", "updateDuration()",
    "setModified(bool)", "setScale(float)", "copySegment(QuickSegment*)", "splitSegment_New(QuickSegment*,float)",
    "splitSegment_Old(QuickSegment*,float)", "bool isRenderIdle()", "forceRenderIdle()",
    "removeSegment(QuickSegment*)", "moveSegmentToTrack(QuickSegment*,QQuickItem*,float)",
    "removeTrack(QQuickItem*)", "doEndDraggingTrackView(QQuickItem*,bool)", "toggleInsertOverwriteMode()",
    // undo and saving
    "addUndo()", "discardLastUndo()", "stopAutoSaving()", "startAutoSaving()", "clearAll()", "bool saveProject()",
    "discardUnsavedChanges()", "undoRedo(bool)",
    "clearAndWaitAssetLoadingThreadPoolComplete()", "releaseProject()",
    // segment pictures
    "QImage getSegmentImage(QuickSegment*)", "getSegmentImageAsync(QuickSegment*,QString)",
    "setCanvasView(QQuickItem*)", "takeScreenshot()",
    // settings and layout
    "QSize videoSizeForExport(int)", "QSize videoOutputSizeByVideoRatio(float,float,int)",
    "QSizeF videoSizeRatioSize()", "saveL0LayoutParameters(int,int,int)", "int layoutParametersL0MediaAreaSize()",
    "int layoutParametersL0PreviewAreaPortraitSize()", "int layoutParametersL0PreviewAreaLandscapeSize()",
    "saveL1LayoutParameters(int,bool,int,int)", "int layoutParametersL1InspectorAreaSize()",
    "int layoutParametersL1PreviewAreaSize()", "int layoutParametersL1MediaAreaSize()",
    "bool layoutParametersL1MediaAreaHidden()", "int getResolution()", "setResolution(int)", "bool isLandscape()",
    "setLandscape(bool)", "float getFrameRate()", "setFrameRate(float)", "bool isFixCoverImage()",
    "setFixCoverImage(bool)", "QColor getBackgroundColor()", "setBackgroundColor(QColor)",
    // several segments at once
    "handleColorsApplyToAllSegmentsRequested(int,int,int,int,int,int,int,int,int)",
    "applyPropertiesToSegments(QVariantList,QuickSegment*)", "showVideoAddressWarningIfPossible()",
    // the engine bridge
    "setSegmentTransitionAVProperties(QuickSegment*,int)", "handleVideoSizeSettingsChanged()",
    "engine_setSegmentRangeStart(int,float)", "engine_setSegmentRangeDuration(int,float)",
    "engine_removeSegment(int)", "engine_removeSegmentTransition(int,int)",
    "engine_changeSegmentTransitionId(int,int,int)", "engine_setSegmentTransitionStart(int,int,float)",
    "engine_setSegmentTransitionDuration(int,int,float)", "engine_setSegmentTrimStart(int,float)",
    "engine_setSegmentTrimDuration(int,float)", "engine_updateDuration()",
    "engine_addSegmentTransition(int,int,float,float,int)",
    "engine_setSegmentTransitionProperty(int,int,bool,Segment_Prop_Id,float,float,float,float)",
    "engine_setSegmentProperty(int,Segment_Prop_Id,float,float,float,float)", "int engine_getCompositionWidth()",
    "int engine_getCompositionHeight()", "engine_setTextSegmentFontNameStyle(int,QString,QString)",
    "engine_setTextSegmentText(int,QString)", "engine_setSegmentTransitionEasingType(int,int,int)",
    "engine_setSegmentEnabled(int,bool)", "engine_changeBackgroundColor(QColor)",
    // media insertion
    "QString copyResourceToProjectDirectory(QString,Media_Asset_Type)",
    "QString copyAssetToProjectDirectory(QString,Media_Asset_Type)",
    "QString moveCameraFileToProjectDirectory(QString,Media_Asset_Type)",
    "QString moveMovieAudioToProjectDirectory(QString)", "bool handleDidChooseAsset(QString,Media_Asset_Type,QVariantMap)",
    "bool handleDidDropAssetOnTrack(QString,Media_Asset_Type,QVariantMap,float,QQuickItem*)",
    "QString determineMediaTypeForFile(QString)", "QString getCurrentProjectDirectory()",
    "segmentEditingChangePicture(int,QQuickItem*)", "QString handleCustomPatternImage(QString)",
    // new segments, track buttons, grabs and tips
    "handleFunctionButtonClicked(int)", "newTextSegment()", "newDrawingSegment()", "float newVoiceStartTime()",
    "beforeVoiceRecording()", "afterVoiceRecording()", "handleCapturedSound(QString,float,float,QVariantList)",
    "grabSegmentScreen(QuickSegment*,bool)", "grabSegmentScreenAsync(QuickSegment*,bool)",
    "saveCanvasImage(QPixmap)", "showSegmentOperationTip(QQuickItem*)", "showMediaExplorerHelpTip()",
    "showMediaExplorerActivationTip()",
    // export
    "bool handleBeforeMovieExporting()", "exportMovie(int,int,float,QString)", "cancelMovieExporting()",
    "pauseMovieExporting()", "resumeMovieExporting()", "clearAllExportedMovieFiles()",
};

// The name serves twice: as the key the property is looked up by, and as the stem of its notify
// signal.
struct PropertyRow {
    const char *name;
    // The type's name as moc records it, with no space before the '*'.
    const char *type;
};

// Rows are found by name, so their order is free; the number of rows is compared with the number
// of properties the class declares.
const PropertyRow kProperties[] = {
    {"returnItem", "QQuickItem*"}, {"returnInt", "int"},       {"returnBool", "bool"},
    {"returnFloat", "float"},      {"returnQSegment", "QuickSegment*"}, {"returnPoint", "QPoint"},
    {"returnString", "QString"},
};

// One enumeration with its keys in declaration order; the test walks keys and rows by the same
// index, so position counts as well as name and number.
struct EnumRow {
    const char *name;
    QVector<QPair<const char *, int>> values;
};

// Key names are compared byte for byte, as they are spelled here. In Segment_Prop_Id the numbers
// do not rise with position (40 to 42 stand between 11 and 12), and each value from 1 to 16
// belongs to two keys: 1 is both SEGMENT_PROP_TRANSPARENCY and
// SEGMENT_TRANS_EASING_FUNCTION_LINEAR. A value alone therefore does not identify a key.
const EnumRow kEnums[] = {
    {"Media_Asset_Type",
     {{"MEDIA_ASSET_TYPE_UNKNOWN", 0}, {"MEDIA_ASSET_TYPE_VIDEO", 1}, {"MEDIA_ASSET_TYPE_PICTURE", 2},
      {"MEDIA_ASSET_TYPE_AUDIO", 3}, {"MEDIA_ASSET_TYPE_ANIMATED_PICTURE", 4}}},
    {"Movie_Export_Resoluton",
     {{"MOVIE_EXPORT_RESOLUTION_360P", 0}, {"MOVIE_EXPORT_RESOLUTION_540P", 1}, {"MOVIE_EXPORT_RESOLUTION_720P", 2},
      {"MOVIE_EXPORT_RESOLUTION_1080P", 3}, {"MOVIE_EXPORT_RESOLUTION_2K", 4}, {"MOVIE_EXPORT_RESOLUTION_4K", 5}}},
    {"Segment_Prop_Id",
     {{"SEGMENT_PROP_TRANSPARENCY", 1},
      {"SEGMENT_PROP_TRANSLATION", 2},
      {"SEGMENT_PROP_SCALE", 3},
      {"SEGMENT_PROP_ROTATE", 4},
      {"SEGMENT_PROP_ROTATE_X", 5},
      {"SEGMENT_PROP_ROTATE_Y", 6},
      {"SEGMENT_PROP_ANCHOR_POINT", 7},
      {"SEGMENT_PROP_CROP_TOP_LEFT", 8},
      {"SEGMENT_PROP_CROP_BOTTOM_RIGHT", 9},
      {"SEGMENT_PROP_BORDER_WIDTH", 10},
      {"SEGMENT_PROP_BORDER_COLOR", 11},
      {"SEGMENT_PROP_BORDER_STROKE", 40},
      {"SEGMENT_PROP_BORDER_STROKE_TOLERANCE", 41},
      {"SEGMENT_PROP_BORDER_STROKE_STRENGTH", 42},
      {"SEGMENT_PROP_CORNER_RADIUS", 12},
      {"SEGMENT_PROP_SHADOW_OPACITY", 13},
      {"SEGMENT_PROP_SHADOW_OFFSET", 14},
      {"SEGMENT_PROP_SHADOW_RADIUS", 60},
      {"SEGMENT_PROP_SHADOW_COLOR", 61},
      {"SEGMENT_PROP_VOLUME", 15},
      {"SEGMENT_PROP_TEXT_SIZE", 16},
      {"SEGMENT_PROP_TEXT_COLOR", 17},
      {"SEGMENT_PROP_TEXT_FONT_NAME", 18},
      {"SEGMENT_PROP_TEXT_ALIGNMENT", 19},
      {"SEGMENT_PROP_TEXT_BACK_COLOR", 30},
      {"SEGMENT_PROP_TEXT_BACK_INSET", 31},
      {"SEGMENT_PROP_TEXT_BACK_CORNER_RADIUS", 32},
      {"SEGMENT_PROP_EFFECT_COLOR_SATURATION", 20},
      {"SEGMENT_PROP_EFFECT_COLOR_BRIGHTNESS", 21},
      {"SEGMENT_PROP_EFFECT_COLOR_CONTRAST", 22},
      {"SEGMENT_PROP_EFFECT_COLOR_WHITW_BALANCE", 23},
      {"SEGMENT_PROP_EFFECT_COLOR_EXPOSURE", 24},
      {"SEGMENT_PROP_EFFECT_COLOR_HUE", 25},
      {"SEGMENT_PROP_EFFECT_COLOR_RGB_RED", 26},
      {"SEGMENT_PROP_EFFECT_COLOR_RGB_GREEN", 27},
      {"SEGMENT_PROP_EFFECT_COLOR_RGB_BLUE", 28},
      {"SEGMENT_PROP_CHROMA_KEY_ENABLED", 50},
      {"SEGMENT_PROP_CHROMA_KEY_SENSITIVITY", 51},
      {"SEGMENT_PROP_CHROMA_KEY_SMOOTHING", 52},
      {"SEGMENT_PROP_CHROMA_KEY_COLOR", 53},
      {"SEGMENT_PROP_PITCH", 65},
      {"SEGMENT_PROP_POINT_0_OFFSET", 66},
      {"SEGMENT_PROP_POINT_1_OFFSET", 67},
      {"SEGMENT_PROP_POINT_2_OFFSET", 68},
      {"SEGMENT_PROP_POINT_3_OFFSET", 69},
      {"SEGMENT_PROP_PERSPECTIVE_ENABLED", 70},
      {"SEGMENT_PROP_FEATHERING_X0", 71},
      {"SEGMENT_PROP_FEATHERING_Y0", 72},
      {"SEGMENT_PROP_FEATHERING_X1", 73},
      {"SEGMENT_PROP_FEATHERING_Y1", 74},
      {"SEGMENT_TRANS_EASING_FUNCTION_UNKNOWN", 0},
      {"SEGMENT_TRANS_EASING_FUNCTION_LINEAR", 1},
      {"SEGMENT_TRANS_EASING_FUNCTION_IN_DEFAULT", 2},
      {"SEGMENT_TRANS_EASING_FUNCTION_OUT_DEFAULT", 3},
      {"SEGMENT_TRANS_EASING_FUNCTION_INOUT_DEFAULT", 4},
      {"SEGMENT_TRANS_EASING_FUNCTION_IN_CIRCULAR", 5},
      {"SEGMENT_TRANS_EASING_FUNCTION_OUT_CIRCULAR", 6},
      {"SEGMENT_TRANS_EASING_FUNCTION_INOUT_CIRCULAR", 7},
      {"SEGMENT_TRANS_EASING_FUNCTION_IN_BACK", 8},
      {"SEGMENT_TRANS_EASING_FUNCTION_OUT_BACK", 9},
      {"SEGMENT_TRANS_EASING_FUNCTION_INOUT_BACK", 10},
      {"SEGMENT_TRANS_EASING_FUNCTION_IN_ELASTIC", 11},
      {"SEGMENT_TRANS_EASING_FUNCTION_OUT_ELASTIC", 12},
      {"SEGMENT_TRANS_EASING_FUNCTION_INOUT_ELASTIC", 13},
      {"SEGMENT_TRANS_EASING_FUNCTION_IN_BOUNCE", 14},
      {"SEGMENT_TRANS_EASING_FUNCTION_OUT_BOUNCE", 15},
      {"SEGMENT_TRANS_EASING_FUNCTION_INOUT_BOUNCE", 16}}},
};

// The class's own methods of one kind, as "result name(types)" with an empty result for void.
QList<QByteArray> methodsOfType(QMetaMethod::MethodType type)
{
    // The static meta-object holds everything these tests ask for, so no controller is constructed
    // and no engine or project is needed.
    const QMetaObject &meta = QuickMainController::staticMetaObject;
    QList<QByteArray> methods;
    // Starting at methodOffset() leaves out what the base classes bring, such as QObject's
    // destroyed() and deleteLater(), which would otherwise turn up as entries that are not in the
    // tables.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        // moc writes signals first, then slots, then invokables, each group in declaration order.
        // Filtering by kind while walking the indexes upwards therefore keeps the header's order
        // within the group.
        if (method.methodType() != type)
            continue;
        // Void is recognised by its type id and becomes an empty result, to match the table rows
        // that have no type in front. A result type that is not registered with the meta-type
        // system reports UnknownType, not Void, so its name is still put in the list.
        const QByteArray result = method.returnType() == QMetaType::Void ? QByteArray() : QByteArray(method.typeName());
        // Gives "bool init(QString,QString)" for a method with a result and plain "addUndo()" for
        // a void one, the same shape expected() builds from the tables.
        methods << (result.isEmpty() ? method.methodSignature() : result + ' ' + method.methodSignature());
    }
    return methods;
}

// Taking the array by reference lets the compiler deduce its length, so a table can grow without a
// separate count being passed; a plain pointer would not match this template.
template <size_t N>
QList<QByteArray> expected(const char *const (&table)[N])
{
    // Keeps the table's order, which the signal and slot tests rely on.
    QList<QByteArray> list;
    for (const char *signature : table) {
        // A result stays in front of the normalised signature.
        const QByteArray text(signature);
        // The first parenthesis marks the end of the method's name and so bounds the search for a
        // result type in front of it.
        const int paren = text.indexOf('(');
        // Searching backwards from the parenthesis finds the space before the name and never one
        // inside the argument list. In "bool init(QString,QString)" the parenthesis is at 9 and
        // the space at 4; in "addUndo()" there is no space before the parenthesis and the search
        // gives -1.
        const int space = text.lastIndexOf(' ', paren);
        // With the space at 4, "bool" is kept as it is and "init(QString,QString)" is normalised.
        // Normalising the whole row would also take out the space after a '*', turning
        // "QQuickItem* segmentViewBySegment" into one word that matches nothing. The result type
        // itself is not normalised, so a row has to spell it the way moc does.
        list << (space > 0 ? text.left(space) + ' ' + normalized(text.mid(space + 1).constData())
                           : normalized(signature));
    }
    return list;
}

// Goes from the most telling failure to the most general one: a missing entry, an extra one, then
// any other difference. The QTest macros return from this helper alone when they fail, not from
// the test that called it. The callers make it their last step; a test that went on afterwards
// would have to ask QTest::currentTestFailed() first.
void compareLists(const QList<QByteArray> &actual, const QList<QByteArray> &wanted)
{
    // Stops at the first entry the class lacks. A changed argument type shows up here under its
    // old form: if seekToTime(float,bool) took a double instead, the message would be "missing:
    // seekToTime(float,bool)".
    for (const QByteArray &signature : wanted)
        QVERIFY2(actual.contains(signature), "missing: " + signature);
    // Reached once everything in the table has been found, so what fails here is a method the
    // class has beyond the table, such as a new one that was not given a row.
    for (const QByteArray &signature : actual)
        QVERIFY2(wanted.contains(signature), "not in the interface: " + signature);
    // By now each list contains the other's entries, so what can still differ is their order or
    // how often an entry occurs; contains() sees neither.
    QCOMPARE(actual, wanted);
}

} // namespace

// QTest runs each private slot as a test of its own. They share no fixture and change nothing,
// only reading the tables above and the static meta-object, so they can run singly or in any
// order.
class TestQuickMainControllerInterface : public QObject
{
    Q_OBJECT

private slots:
    void signalsAreTheInterfacesInItsOrder();
    // Despite the shorter name, the order of the slots is checked here just as that of the signals
    // is.
    void slotsAreTheInterfaces();
    void invokablesAreTheInterfaces();
    void replyPropertiesAreReadableWritableAndNotify();
    void enumerationsHaveTheirNamesAndValues();
};

void TestQuickMainControllerInterface::signalsAreTheInterfacesInItsOrder()
{
    // Pins the table's own length. If a signal were dropped from the header and its row with it,
    // the comparison below would still pass; this number makes such a change a deliberate one. It
    // has to be updated together with the table.
    QCOMPARE(int(std::size(kSignals)), 115);
    // Neither side is sorted: the order of overloads matters to QML handlers, so swapping the two
    // segmentView_setTransitionId signals in the header has to fail here.
    compareLists(methodsOfType(QMetaMethod::Signal), expected(kSignals));
}

void TestQuickMainControllerInterface::slotsAreTheInterfaces()
{
    // Counts rows, not distinct names: the two forms of preparePlay count as two.
    QCOMPARE(int(std::size(kSlots)), 18);
    compareLists(methodsOfType(QMetaMethod::Slot), expected(kSlots));
}

void TestQuickMainControllerInterface::invokablesAreTheInterfaces()
{
    // As in the other tables, overloads count separately, so the two forms of seekToTime take two
    // of these rows.
    QCOMPARE(int(std::size(kInvokables)), 126);
    // Both lists are local copies, so sorting them in place leaves the table as it is.
    QList<QByteArray> actual = methodsOfType(QMetaMethod::Method);
    QList<QByteArray> wanted = expected(kInvokables);
    // Grouped by concern in the header, by Part in the list: the order is not part of the interface here.
    std::sort(actual.begin(), actual.end());
    // Sorting both sides by bytes removes the order from the comparison but not the repetitions,
    // so a row entered twice in place of another still fails. The result type is part of the
    // sorted text: "QColor backgroundColor()" comes before "addUndo()", as capitals sort before
    // small letters.
    std::sort(wanted.begin(), wanted.end());
    compareLists(actual, wanted);
}

void TestQuickMainControllerInterface::replyPropertiesAreReadableWritableAndNotify()
{
    const QMetaObject &meta = QuickMainController::staticMetaObject;
    // propertyOffset() leaves out inherited properties such as QObject's objectName. Equal counts,
    // together with finding each row by name below, mean the class declares no property beyond the
    // table.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(std::size(kProperties)));
    for (const PropertyRow &row : kProperties) {
        // An unknown name gives index -1, for which property() returns an invalid object rather
        // than failing; the check that follows turns this into a failure naming the property.
        const QMetaProperty property = meta.property(meta.indexOfProperty(row.name));
        QVERIFY2(property.isValid(), row.name);
        // Compares the type's name rather than a type id, so it does not depend on whether the
        // pointer types have been registered.
        QCOMPARE(QByteArray(property.typeName()), QByteArray(row.type));
        // A property declared with READ alone would fail here; it needs WRITE or MEMBER as well to
        // be writable.
        QVERIFY(property.isReadable() && property.isWritable());
        // For "returnInt" the signal must be "returnIntChanged()". A property declared without
        // NOTIFY yields an invalid method with an empty signature, so it fails here too.
        QCOMPARE(property.notifySignal().methodSignature(), QByteArray(row.name) + "Changed()");
    }
}

void TestQuickMainControllerInterface::enumerationsHaveTheirNamesAndValues()
{
    const QMetaObject &meta = QuickMainController::staticMetaObject;
    // Counts the enumerations the class itself registers with the meta-object, so one that is
    // newly registered fails until it gets a row.
    QCOMPARE(meta.enumeratorCount() - meta.enumeratorOffset(), int(std::size(kEnums)));
    for (const EnumRow &row : kEnums) {
        // As with properties, an unknown name gives -1 and then an invalid QMetaEnum, which the
        // next check reports by name.
        const QMetaEnum enumeration = meta.enumerator(meta.indexOfEnumerator(row.name));
        QVERIFY2(enumeration.isValid(), row.name);
        // The loop below runs over the rows of the table, so without this check a key appended to
        // the enumeration would go unnoticed. It also ensures that each index used below exists on
        // both sides.
        QCOMPARE(enumeration.keyCount(), row.values.size());
        for (int i = 0; i < row.values.size(); ++i) {
            // Keys are read by position instead of being looked up by value, because valueToKey()
            // can return just one of the keys that share a number: for 1 it could not confirm both
            // the transparency key and the linear easing key.
            QCOMPARE(QByteArray(enumeration.key(i)), QByteArray(row.values[i].first));
            // Checked apart from the name, since inserting a key without an explicit number can
            // shift the values of those after it while their names stay the same.
            QCOMPARE(enumeration.value(i), row.values[i].second);
        }
    }
}

// The tests above create no window, item or controller, so they need no GUI application to run.
KLZ_TEST_GUILESS_MAIN(TestQuickMainControllerInterface)
#include "tst_quickmaincontroller_interface.moc"
