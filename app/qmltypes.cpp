#include "app/qmltypes.h"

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
#include "controller/controllerqmltypes.h"
#include "media/giphygifslistmodel.h"
#include "media/localfilesmodel.h"
#include "media/localmusicmodel.h"
#include "media/mediaimagesmodel.h"
#include "media/mediavideosmodel.h"
#include "media/quickimageview.h"
#include "views/viewsqmltypes.h"

#include <QtQml>

namespace {
const char *const kModule = "com.korvane.qml.avtypes";
} // namespace

// The module's types in their order. The layers below register their own here, where their place in the order is:
// the controller's (AVMainController, AVSegment, AVLayerProperties), the views' (AVVideoView; then the segment
// covers, TransformView, ColorDropperView, CanvasView and the drawing panels' properties, AudioRecorder,
// AudioLevelMeterView as they come), the projects browser's (ProjectsListModel, ProjectFoldersModel, ArchiveExporter,
// ArchiveImporter) and the media library's (ImageView, then the media models and LocalFilesModel, before the fonts
// models). The help pages' web view is a QML document (quickui/NativeWebView.qml) around the web engine's view, with
// WebLinkPolicy deciding where its addresses go.
void registerQmlTypes()
{
    registerControllerQmlTypes();
    registerViewsQmlTypes();
    qmlRegisterType<QuickTipManager>(kModule, 1, 0, "TipManager");
    qmlRegisterType<QuickNativeInputDialog>(kModule, 1, 0, "NativeInputDialog");
    qmlRegisterType<QuickNativeMessageDialog>(kModule, 1, 0, "NativeMessageDialog");
    qmlRegisterType<ProjectsListModel>(kModule, 1, 0, "ProjectsListModel");
    qmlRegisterType<ProjectFoldersModel>(kModule, 1, 0, "ProjectFoldersModel");
    qmlRegisterType<QuickArchiveExporter>(kModule, 1, 0, "ArchiveExporter");
    qmlRegisterType<QuickArchiveImporter>(kModule, 1, 0, "ArchiveImporter");
    qmlRegisterType<QuickImageView>(kModule, 1, 0, "ImageView");
    qmlRegisterType<LocalMusicModel>(kModule, 1, 0, "LocalMusicModel");
    qmlRegisterType<MediaImagesModel>(kModule, 1, 0, "MediaImagesModel");
    qmlRegisterType<GiphyGifsListModel>(kModule, 1, 0, "GiphyGifsListModel");
    qmlRegisterType<MediaVideosModel>(kModule, 1, 0, "MediaVideosModel");
    qmlRegisterType<LocalFilesModel>(kModule, 1, 0, "LocalFilesModel");
    qmlRegisterType<SystemFontsModel>(kModule, 1, 0, "SystemFontsModel");
    qmlRegisterType<UserFontsModel>(kModule, 1, 0, "UserFontsModel");
    qmlRegisterType<QuickWebLinkPolicy>(kModule, 1, 0, "WebLinkPolicy");
}
