/*
 * Makes C++ classes creatable from QML by registering each of them under one module name and
 * version. The QML names are chosen here and often differ from the class names, so a document
 * depends on the strings in this list and not on the C++ names.
 */
#include "app/qmltypes.h"

#include "app/nativewebview.h"
#include "app/projects/projectfoldersmodel.h"
#include "app/projects/projectslistmodel.h"
#include "app/projects/quickarchiveexporter.h"
#include "app/projects/quickarchiveimporter.h"
#include "app/quicknativeinputdialog.h"
#include "app/quicknativemessagedialog.h"
#include "app/quicktipmanager.h"
#include "app/quickweblinkpolicy.h"
#include "app/systemfontsmodel.h"
#include "app/userfontsmodel.h"
#include "controller/quicklayerproperties.h"
#include "controller/quickmaincontroller.h"
#include "controller/quicksegment.h"
#include "media/giphygifslistmodel.h"
#include "media/localfilesmodel.h"
#include "media/localmusicmodel.h"
#include "media/mediaimagesmodel.h"
#include "media/mediavideosmodel.h"
#include "media/quickimageview.h"
#include "views/quickaudiolevelmeterview.h"
#include "views/quickaudiorecorder.h"
#include "views/quickcanvasview.h"
#include "views/quickcolordropperview.h"
#include "views/quickdrawingcolorview.h"
#include "views/quickdrawingtoolsviewproperties.h"
#include "views/quickdrawingtuningviewproperties.h"
#include "views/quickpropertyeditinghandlers.h"
#include "views/quicksegmentbackcover.h"
#include "views/quicksegmentfrontcover.h"
#include "views/quickthreadvideoview.h"
#include "views/quicktransformview.h"

#include <QList>
#include <QtQml>

namespace {
// QML documents import the module by this exact text; changing it breaks their import statements.
const char *const kModule = "com.korvane.qml.avtypes";

// T must be a QObject class that can be constructed without arguments, because the QML engine
// creates the instances itself. The name has to begin with a capital letter, or QML does not
// accept it as a type.
template <class T>
void add(const char *name)
{
    // Version 1.0 applies to each type registered through here, so a document that imports 1.0
    // sees them together.
    qmlRegisterType<T>(kModule, 1, 0, name);
}
} // namespace

// The module's thirty types in their order, whatever layer each comes from (the layers' own registrations, for
// their tests, hold only theirs); then the two the interface's documents need besides them: the property editing
// handlers of the inspector and the web view's link policy.
void registerQmlTypes()
{
    // Here the two names part: QML writes AVMainController where C++ has QuickMainController.
    // Renaming the class is harmless to the documents, renaming the string is not.
    add<QuickMainController>("AVMainController");
    add<QuickThreadVideoView>("AVVideoView");
    add<ProjectsListModel>("ProjectsListModel");
    add<ProjectFoldersModel>("ProjectFoldersModel");
    add<QuickSegment>("AVSegment");
    add<QuickSegmentFrontCover>("AVSegmentFrontCover");
    add<QuickSegmentBackCover>("AVSegmentBackCover");
    add<QuickTransformView>("TransformView");
    add<QuickLayerProperties>("AVLayerProperties");
    add<QuickImageView>("ImageView");
    add<QuickColorDropperView>("ColorDropperView");
    add<SystemFontsModel>("SystemFontsModel");
    add<UserFontsModel>("UserFontsModel");
    add<QuickCanvasView>("CanvasView");
    add<QuickDrawingColorView>("AVDrawingColorView");
    add<QuickDrawingToolsViewProperties>("DrawingToolsViewProperties");
    add<QuickDrawingTuningViewProperties>("DrawingTuningViewProperties");
    add<QuickAudioRecorder>("AudioRecorder");
    add<QuickAudioLevelMeterView>("AudioLevelMeterView");
    add<LocalMusicModel>("LocalMusicModel");
    add<MediaImagesModel>("MediaImagesModel");
    add<GiphyGifsListModel>("GiphyGifsListModel");
    add<MediaVideosModel>("MediaVideosModel");
    // The QML name is also the C++ name of the worker class that this front starts. In QML it
    // means the front, whose enum repeats the worker's message ids so that documents can read them
    // as ArchiveExporter.EXPORT_ARCHIVE_MSG_TYPE_COMPLETE and the like.
    add<QuickArchiveExporter>("ArchiveExporter");
    // Named like its worker class too, with the import's message ids readable through the QML
    // name.
    add<QuickArchiveImporter>("ArchiveImporter");
    add<LocalFilesModel>("LocalFilesModel");
    add<QuickTipManager>("TipManager");
    add<QuickNativeInputDialog>("NativeInputDialog");
    add<QuickNativeMessageDialog>("NativeMessageDialog");
    add<NativeWebView>("NativeWebView");

    add<QuickPropertyEditingHandlers>("AVPropertyEditingHandlers");
    add<QuickWebLinkPolicy>("WebLinkPolicy");
    // The gutter's tags travel to the QML as a list of numbers.
    qRegisterMetaType<QList<int>>("QList<int>");
}
