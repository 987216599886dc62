// The editor probe's media preview on the real editor screen: a picture, an animated picture, a video or a song
// shown in place of the editor's video as a click on a media item shows it (the playback screen's
// handleMediaItemClicked), its play bar's slider moved, its close button, and what it shows for the dump.
#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace {

// Upper limit for the wait in mediaPreview; the error text divides it by 1000, so 10000 reads as
// 10 s there.
constexpr int kMediaPreviewTimeoutMs = 10000;

// Turns a script's type name into the controller's constant. A misspelt or absent name becomes
// MEDIA_ASSET_TYPE_UNKNOWN, which mediaPreview relies on to refuse the operation.
int mediaTypeOf(const QString &name)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("picture"), QuickMainController::MEDIA_ASSET_TYPE_PICTURE},
        {QStringLiteral("animatedPicture"), QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE},
        {QStringLiteral("video"), QuickMainController::MEDIA_ASSET_TYPE_VIDEO},
        {QStringLiteral("audio"), QuickMainController::MEDIA_ASSET_TYPE_AUDIO},
    };
    return types.value(name, QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN);
}

// The reverse of mediaTypeOf for the dump, so both must list the same names. A type outside the
// four gives a null string.
QString mediaTypeName(int type)
{
    switch (type) {
    case QuickMainController::MEDIA_ASSET_TYPE_PICTURE:
        return QStringLiteral("picture");
    case QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE:
        return QStringLiteral("animatedPicture");
    case QuickMainController::MEDIA_ASSET_TYPE_VIDEO:
        return QStringLiteral("video");
    case QuickMainController::MEDIA_ASSET_TYPE_AUDIO:
        return QStringLiteral("audio");
    default:
        return QString();
    }
}

// Splits the types by how they are watched: timed ones through the player's position, the others
// through a picture element's status.
bool isTimed(int type)
{
    return type == QuickMainController::MEDIA_ASSET_TYPE_VIDEO || type == QuickMainController::MEDIA_ASSET_TYPE_AUDIO;
}

// The element that shows a picture of that type.
QString pictureElementOf(int type)
{
    // Every type but the animated picture falls to the still picture's element, so callers rule
    // out timed types with isTimed first.
    return type == QuickMainController::MEDIA_ASSET_TYPE_ANIMATED_PICTURE ? QStringLiteral("mediaPreviewAnimation")
                                                                         : QStringLiteral("mediaPreviewPicture");
}

// The first object below root with that name, items and the player (not an item) alike.
QObject *childNamed(QObject *root, const QString &name)
{
    // A null root gives null, which lets callers pass mediaPreviewView() straight in and test only
    // the result.
    return root ? root->findChild<QObject *>(name) : nullptr;
}

} // namespace

// Gives null off the editor screen, without a playback view, or while the preview exists but is
// hidden. A closed preview therefore counts as absent for the close, the seek, the wait and the
// dump alike.
QObject *EditorProbe::mediaPreviewView() const
{
    QQuickItem *playback = onScreen() ? screenItem(QStringLiteral("playbackView")) : nullptr;
    auto *view = playback ? playback->property("mediaPreviewView").value<QQuickItem *>() : nullptr;
    return view && view->isVisible() ? view : nullptr;
}

// Does one of three things, tested in this order: "close" wins over "seek", and "seek" over
// showing a new "file". Closing and seeking need a preview already on show.
EditorProbe::Code EditorProbe::mediaPreview(const QJsonObject &operation, QString *error)
{
    QQuickItem *playback = onScreen() ? screenItem(QStringLiteral("playbackView")) : nullptr;
    if (!playback) {
        *error = QStringLiteral("only the editor screen shows the media preview (--screen)");
        return ScriptFailed;
    }
    if (operation.value("close").toBool()) {
        QObject *close = childNamed(mediaPreviewView(), QStringLiteral("mediaPreviewClose"));
        if (!close) {
            *error = QStringLiteral("no media preview on show");
            return ScriptFailed;
        }
        // The button goes through click as any named item does, so the press lands at its centre
        // as a real mouse event and the settling wait follows.
        return click(QJsonObject{{"name", close->objectName()}}, error);
    }

    if (operation.contains("seek")) {
        QObject *slider = childNamed(mediaPreviewView(), QStringLiteral("mediaPreviewSlider"));
        if (!slider) {
            *error = QStringLiteral("no video or song on show to seek in");
            return ScriptFailed;
        }
        // As the play bar's slider is moved there.
        slider->setProperty("value", operation.value("seek").toDouble() * 1000);
        // Setting a slider's value from code does not emit its moved signal, so it is emitted by
        // hand for the play bar to react. The value is in milliseconds: a "seek" of 2.5 sets 2500.
        QMetaObject::invokeMethod(slider, "moved");
        return wait(QJsonObject{{"seconds", 0.3}}, error);
    }

    const int type = mediaTypeOf(operation.value("type").toString());
    const QString file = operation.value("file").toString();
    if (type == QuickMainController::MEDIA_ASSET_TYPE_UNKNOWN || file.isEmpty()) {
        *error = QStringLiteral("\"type\" is picture, animatedPicture, video or audio, and \"file\" names the media");
        return ScriptFailed;
    }
    // A path starting with ":" is a Qt resource and stays as it is; any other is made absolute
    // against the working directory. Resources also skip the file check below, so a wrong one only
    // shows up as a timeout.
    const QString path = file.startsWith(QLatin1Char(':')) ? file : QFileInfo(file).absoluteFilePath();
    if (!path.startsWith(QLatin1Char(':')) && !QFileInfo(path).isFile()) {
        *error = QStringLiteral("no media file %1").arg(path);
        return ScriptFailed;
    }
    // Without an "id" the path serves as one. The wait below compares it with the view's
    // currentMediaId, which tells this medium from one shown before.
    const QString id = operation.value("id").toString(path);
    // A function declared in QML without parameter types takes its arguments as QVariant, hence
    // the wrapping of each one.
    QMetaObject::invokeMethod(playback, "handleMediaItemClicked", Q_ARG(QVariant, id), Q_ARG(QVariant, type),
                              Q_ARG(QVariant, path), Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
    const bool shown = waitFor([this, id, type] {
        // Looked up afresh at each poll, since the view may become visible only some time after
        // the call.
        QObject *view = mediaPreviewView();
        if (!view || view->property("currentMediaId").toString() != id)
            return false;
        // A picture once it is decoded, a video or a song once it plays.
        if (!isTimed(type)) {
            QObject *element = childNamed(view, pictureElementOf(type));
            // Status 1 is "ready", the same numbering as the statuses table in mediaPreviewState.
            return element && element->property("status").toInt() == 1;
        }
        QObject *player = childNamed(view, QStringLiteral("mediaPreviewPlayer"));
        // A position above 0 proves that playback has advanced; a player that has loaded but
        // stands at 0 keeps the wait going.
        return player && player->property("position").toInt() > 0;
    }, kMediaPreviewTimeoutMs);
    if (!shown) {
        // Taken after the timeout, so the message tells a preview that never appeared ("nothing")
        // from one stuck on loading or on other media.
        const QJsonValue state = mediaPreviewState();
        *error = QStringLiteral("the media preview did not show %1 within %2 s (it shows %3)")
                     .arg(id)
                     .arg(kMediaPreviewTimeoutMs / 1000)
                     .arg(state.isNull() ? QStringLiteral("nothing")
                                         : QString::fromUtf8(QJsonDocument(state.toObject()).toJson(QJsonDocument::Compact)));
        return ScriptFailed;
    }
    // Lets the preview run on before the next operation, for "seconds" or 0.3 s.
    return wait(QJsonObject{{"seconds", operation.value("seconds").toDouble(0.3)}}, error);
}

// Serves both the screen's dump and the timeout message above. A JSON null means no preview is on
// show.
QJsonValue EditorProbe::mediaPreviewState() const
{
    QObject *view = mediaPreviewView();
    if (!view)
        return QJsonValue();
    const int type = view->property("currentType").toInt();
    QJsonObject state{{"id", view->property("currentMediaId").toString()}, {"type", mediaTypeName(type)}};
    const QString shownBy = isTimed(type) ? QStringLiteral("mediaPreviewPlayer") : pictureElementOf(type);
    if (QObject *element = childNamed(view, shownBy)) {
        state.insert("source", element->property("source").toUrl().toString());
        // A picture's: none, ready, loading or failed.
        static const char *const statuses[] = {"none", "ready", "loading", "error"};
        const int status = element->property("status").toInt();
        // The range check keeps the index inside the four names; a status outside them is left out
        // of the dump. Timed media report playing, position and duration instead.
        if (!isTimed(type) && status >= 0 && status < 4)
            state.insert("status", QLatin1String(statuses[status]));
    }
    if (isTimed(type)) {
        QObject *player = childNamed(view, QStringLiteral("mediaPreviewPlayer"));
        state.insert("playing", view->property("playing").toBool());
        // The player counts in milliseconds and the dump in seconds: 1500 becomes 1.5.
        state.insert("position", player->property("position").toDouble() / 1000);
        state.insert("duration", player->property("duration").toDouble() / 1000);
    }
    return state;
}
