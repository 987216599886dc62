#include "tools/editorprobe/editorprobe.h"

#include "controller/quickmaincontroller.h"
#include "project/model/segment.h"
#include "project/storage/projectmanager.h"
#include "tools/editorprobe/probedump.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QSaveFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

namespace {

constexpr int kFirstFrameTimeoutMs = 20000;
constexpr int kPlayStateTimeoutMs = 5000;
// After the last segment has loaded: the queued reports reach the timeline, the paused frame is drawn again.
constexpr double kSettleSeconds = 0.3;

// The operations of editorprobe_editing.cpp handled by EditorProbe::edit.
const QStringList kEditOperations = {QStringLiteral("copy"),  QStringLiteral("split"),    QStringLiteral("remove"),
                                     QStringLiteral("move"),  QStringLiteral("removeTrack"), QStringLiteral("shift"),
                                     QStringLiteral("overwrite"), QStringLiteral("setMode"), QStringLiteral("pointer"),
                                     QStringLiteral("save")};

QString describe(int index, const QJsonObject &operation)
{
    return QStringLiteral("operation %1 (\"%2\")").arg(index + 1).arg(operation.value("op").toString());
}

} // namespace

bool EditorProbe::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Items the timeline destroys go as they would in the event loop, which processEvents alone never does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

EditorProbe::EditorProbe(const QString &projectName, const QString &folder, const QString &outputDirectory)
    : m_projectName(projectName), m_folder(folder), m_outputDirectory(outputDirectory)
{
    m_view.setColor(Qt::black);
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
}

EditorProbe::~EditorProbe()
{
    close();
}

EditorProbe::Code EditorProbe::open(QString *error)
{
    QQmlComponent component(m_view.engine(), QUrl(QStringLiteral("qrc:/editorprobe/probe.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        *error = QStringLiteral("the probe's window cannot be built: ") + component.errorString();
        return NoDisplay;
    }
    m_view.setContent(component.url(), &component, root);
    m_controller = root->findChild<QuickMainController *>(QStringLiteral("controller"));
    m_harness = root->findChild<QObject *>(QStringLiteral("harness"));
    m_previewLoader = root->findChild<QQuickItem *>(QStringLiteral("previewLoader"));
    QObject::connect(m_controller, &QuickMainController::updatePlayPause, m_controller, [this](bool playing) {
        m_playing = playing;
        ++(playing ? m_playStarts : m_playStops);
    });
    if (!m_controller->init(m_projectName, m_folder)) {
        *error = QStringLiteral("the project cannot be opened: %1: %2")
                     .arg(m_controller->getErrorTitle(), m_controller->getErrorMessage());
        return ProjectFailed;
    }
    root->setProperty("videoRatio", m_controller->videoSizeRatio());
    return Done;
}

EditorProbe::Code EditorProbe::run(const QJsonArray &operations, QString *error)
{
    for (int index = 0; index < operations.size(); ++index) {
        const QJsonObject operation = operations.at(index).toObject();
        const QString op = operation.value("op").toString();
        QString reason;
        Code code = ScriptFailed;
        if (op == QLatin1String("openWindow"))
            code = openWindow(operation, &reason);
        else if (op == QLatin1String("open") && !preview())
            reason = QStringLiteral("the window is not open (\"openWindow\" comes first)");
        else if (op == QLatin1String("open"))
            code = openProject(operation, &reason);
        else if (op == QLatin1String("autoSave"))
            code = autoSave(&reason);
        else if (!preview() && op != QLatin1String("wait"))
            reason = QStringLiteral("the window is not open (\"openWindow\" comes first)");
        else if (op == QLatin1String("setSettings"))
            code = setSettings(operation, &reason);
        else if (op == QLatin1String("play"))
            code = play(operation, &reason);
        else if (op == QLatin1String("pause"))
            code = pause(&reason);
        else if (op == QLatin1String("wait"))
            code = wait(operation, &reason);
        else if (op == QLatin1String("grab"))
            code = grab(operation, &reason);
        else if (op == QLatin1String("dump"))
            code = writeDump(operation, &reason);
        else if (op == QLatin1String("export"))
            code = exportMovie(operation, &reason);
        else if (op == QLatin1String("beforeExport"))
            code = beforeExport(&reason);
        else if (op == QLatin1String("reorderTracks"))
            code = reorderTracks(operation, &reason);
        else if (kEditOperations.contains(op))
            code = edit(op, operation, &reason);
        else
            reason = QStringLiteral("unknown operation");
        if (code != Done) {
            *error = describe(index, operation) + QStringLiteral(": ") + reason;
            return code;
        }
    }
    return Done;
}

QList<QQuickItem *> EditorProbe::trackItems() const
{
    // The track column's items in order (the harness's "tracks" is a QML list that does not cross as a QVariant).
    auto *column = m_harness->findChild<QQuickItem *>(QStringLiteral("tracks"));
    return column ? column->childItems() : QList<QQuickItem *>();
}

QQuickItem *EditorProbe::preview() const
{
    return m_view.rootObject() ? m_view.rootObject()->findChild<QQuickItem *>(QStringLiteral("preview")) : nullptr;
}

EditorProbe::Code EditorProbe::openWindow(const QJsonObject &operation, QString *error)
{
    if (preview()) {
        *error = QStringLiteral("the window is open already");
        return ScriptFailed;
    }
    m_view.resize(operation.value("width").toInt(1280), operation.value("height").toInt(720));
    m_view.show();
    if (!waitFor([this] { return m_view.isExposed(); }, kFirstFrameTimeoutMs)) {
        *error = QStringLiteral("the window was never shown (is there a display?)");
        return NoDisplay;
    }
    m_previewLoader->setProperty("active", true);
    QQuickItem *item = preview();
    if (!item || !waitFor([item] { return item->isVisible(); }, kFirstFrameTimeoutMs)) {
        *error = QStringLiteral("the preview showed no frame within %1 s (no OpenGL ES 3.0?)")
                     .arg(kFirstFrameTimeoutMs / 1000);
        return NoDisplay;
    }
    return Done;
}

EditorProbe::Code EditorProbe::openProject(const QJsonObject &operation, QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    if (manager->segmentCount() > 0 || manager->inertSegmentCount() > 0) {
        *error = QStringLiteral("the project is open already");
        return ScriptFailed;
    }
    SegmentPropertyMapList maps;
    const int read = ProjectManager::loadSegmentProperties(maps, m_projectName, m_folder);
    if (read != 0) {
        *error = QStringLiteral("the project's segments cannot be read (%1)").arg(read);
        return ProjectFailed;
    }
    m_controller->buildTimeline(std::move(maps));
    // As after opening: unmodified, unless the project is of the older form and will be written anew.
    manager->setModified(manager->version() < 3.0f);

    return settle(int(operation.value("seconds").toDouble(30) * 1000), error);
}

EditorProbe::Code EditorProbe::settle(int timeoutMs, QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    // Every segment loaded (or failed), and what the editor does with their reports done.
    const auto settled = [manager] {
        for (int index = 0; index < manager->segmentCount(); ++index) {
            const Segment *segment = manager->segmentAt(index);
            if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
                return false;
        }
        return true;
    };
    if (!waitFor(settled, timeoutMs)) {
        QStringList loading;
        for (int index = 0; index < manager->segmentCount(); ++index) {
            const Segment *segment = manager->segmentAt(index);
            if (segment->state() != Segment::StateLoaded && segment->error() == Segment::NoLoadError)
                loading << segment->uid();
        }
        *error = QStringLiteral("segments still loading after %1 s: %2")
                     .arg(timeoutMs / 1000.0)
                     .arg(loading.join(QStringLiteral(", ")));
        return ScriptFailed;
    }
    return wait(QJsonObject{{"seconds", kSettleSeconds}}, error);
}

EditorProbe::Code EditorProbe::autoSave(QString *error)
{
    ProjectManager *manager = m_controller->projectManager();
    const bool modified = manager->isModified();
    m_controller->autoSave();
    if (modified && manager->isModified()) {
        *error = QStringLiteral("the project could not be saved");
        return OutputFailed;
    }
    return Done;
}

EditorProbe::Code EditorProbe::setSettings(const QJsonObject &operation, QString *error)
{
    // In the settings screen's order: each changed value marks the project modified, then goes in.
    if (operation.contains("fixCoverImage")) {
        const bool fix = operation.value("fixCoverImage").toBool();
        if (fix != m_controller->isFixCoverImage()) {
            m_controller->setModified(true);
            m_controller->setFixCoverImage(fix);
        }
    }
    if (operation.contains("frameRate")) {
        const float rate = float(operation.value("frameRate").toDouble());
        if (!(rate > 0)) {
            *error = QStringLiteral("\"frameRate\" must be a positive number");
            return ScriptFailed;
        }
        if (rate != m_controller->getFrameRate()) {
            m_controller->setModified(true);
            m_controller->setFrameRate(rate);
        }
    }
    if (operation.contains("backgroundColor")) {
        const QColor color(operation.value("backgroundColor").toString());
        if (!color.isValid()) {
            *error = QStringLiteral("\"backgroundColor\" is not a colour (\"#rrggbb\" or \"#aarrggbb\")");
            return ScriptFailed;
        }
        if (color != m_controller->getBackgroundColor()) {
            m_controller->setModified(true);
            m_controller->setBackgroundColor(color);
            m_controller->engine_changeBackgroundColor(m_controller->getBackgroundColor());
            m_controller->preparePlay(0);
        }
    }
    if (operation.contains("resolution") || operation.contains("landscape")) {
        const int resolution = operation.value("resolution").toInt(m_controller->getResolution());
        const bool landscape = operation.value("landscape").toBool(m_controller->isLandscape());
        if (resolution < 0 || resolution > 5) {
            *error = QStringLiteral("\"resolution\" is an aspect preset from 0 to 5");
            return ScriptFailed;
        }
        if (resolution != m_controller->getResolution() || landscape != m_controller->isLandscape()) {
            m_controller->setModified(true);
            m_controller->setResolution(resolution);
            m_controller->setLandscape(landscape);
            m_controller->handleVideoSizeSettingsChanged();
            m_view.rootObject()->setProperty("videoRatio", m_controller->videoSizeRatio());
        }
    }
    // Let the preview show the new look.
    return wait(QJsonObject{{"seconds", 0.3}}, error);
}

EditorProbe::Code EditorProbe::play(const QJsonObject &operation, QString *error)
{
    const double seconds = operation.value("seconds").toDouble(-1);
    if (seconds < 0) {
        *error = QStringLiteral("\"seconds\" must be given, 0 or more");
        return ScriptFailed;
    }
    if (!m_playing) {
        const int starts = m_playStarts;
        m_controller->playPause();
        if (!waitFor([this, starts] { return m_playStarts > starts; }, kPlayStateTimeoutMs)) {
            *error = QStringLiteral("playback did not start within %1 s").arg(kPlayStateTimeoutMs / 1000);
            return ScriptFailed;
        }
    }
    return wait(QJsonObject{{"seconds", seconds}}, error);
}

EditorProbe::Code EditorProbe::pause(QString *error)
{
    if (!m_playing)
        return Done;
    const int stops = m_playStops;
    m_controller->playPause();
    if (!waitFor([this, stops] { return m_playStops > stops; }, kPlayStateTimeoutMs)) {
        *error = QStringLiteral("playback did not pause within %1 s").arg(kPlayStateTimeoutMs / 1000);
        return ScriptFailed;
    }
    return Done;
}

EditorProbe::Code EditorProbe::wait(const QJsonObject &operation, QString *error)
{
    const double seconds = operation.value("seconds").toDouble(-1);
    if (seconds < 0) {
        *error = QStringLiteral("\"seconds\" must be given, 0 or more");
        return ScriptFailed;
    }
    waitFor([] { return false; }, int(seconds * 1000));
    return Done;
}

EditorProbe::Code EditorProbe::grab(const QJsonObject &operation, QString *error)
{
    const QString file = operation.value("file").toString();
    if (file.isEmpty()) {
        *error = QStringLiteral("\"file\" names the PNG file to write");
        return ScriptFailed;
    }
    const QString path = QDir(m_outputDirectory).absoluteFilePath(file);
    // The window as the user sees it, cut to the preview item.
    QQuickItem *item = preview();
    const QRectF rect = item->mapRectToScene(item->boundingRect());
    const QImage picture = m_view.grabWindow().copy(
        QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height())));
    if (picture.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !picture.save(path, "PNG")) {
        *error = QStringLiteral("cannot write ") + path;
        return OutputFailed;
    }
    m_grabs.append(QJsonObject{{"file", path}, {"width", picture.width()}, {"height", picture.height()}});
    return Done;
}

EditorProbe::Code EditorProbe::writeDump(const QJsonObject &operation, QString *error)
{
    const QString file = operation.value("file").toString();
    if (file.isEmpty()) {
        *error = QStringLiteral("\"file\" names the JSON file to write");
        return ScriptFailed;
    }
    QSaveFile out(QDir(m_outputDirectory).absoluteFilePath(file));
    const QByteArray text = QJsonDocument(dump()).toJson(QJsonDocument::Indented);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        *error = QStringLiteral("cannot write ") + out.fileName();
        return OutputFailed;
    }
    return Done;
}

QJsonObject EditorProbe::dump() const
{
    QJsonArray tracks;
    for (QQuickItem *track : trackItems()) {
        QJsonArray views;
        for (const QVariant &viewValue : track->property("segmentViews").toList()) {
            QObject *view = viewValue.value<QObject *>();
            const auto *segment = view->property("segment").value<QuickSegment *>();
            views.append(QJsonObject{{"uid", segment ? segment->uid() : QString()},
                                     {"avId", segment ? segment->avId() : 0},
                                     {"avId2", segment ? segment->avId2() : 0},
                                     {"type", segment ? segment->type() : QString()},
                                     {"start", segment ? double(segment->rangeStart()) : 0.0},
                                     {"duration", segment ? double(segment->rangeDuration()) : 0.0},
                                     {"trackId", segment ? segment->trackId() : 0},
                                     {"loading", view->property("loading").toBool()},
                                     {"activated", view->property("activated").toBool()}});
        }
        tracks.append(QJsonObject{{"tag", track->property("tag").toInt()},
                                  {"type", track->property("type").toString()},
                                  {"segments", views}});
    }
    QJsonArray gutter;
    for (const QVariant &buttonValue : m_harness->property("gutterButtons").toList()) {
        QObject *button = buttonValue.value<QObject *>();
        gutter.append(QJsonObject{{"tag", button->property("tag").toInt()},
                                  {"type", button->property("type").toString()}});
    }
    return QJsonObject{{"project", ProbeDump::project(m_controller)},
                       {"tracks", tracks},
                       {"gutter", gutter},
                       {"segments", ProbeDump::segments(m_controller)},
                       {"inert", ProbeDump::inertSegments(m_controller)},
                       {"engine", ProbeDump::engine(m_controller)},
                       {"signals", QJsonArray::fromVariantList(m_harness->property("log").toList())},
                       {"files", ProbeDump::files(m_controller->getCurrentProjectDirectory())},
                       {"undo", ProbeDump::undo(m_controller)},
                       {"exports", m_exports},
                       {"threads", ProbeDump::threadCount()},
                       {"grabs", m_grabs}};
}

void EditorProbe::close()
{
    if (!m_previewLoader || !preview())
        return;
    QString ignored;
    pause(&ignored);
    m_previewLoader->setProperty("active", false);
    waitFor([this] { return !preview(); }, kPlayStateTimeoutMs);
}
