// klz_scene: reads a scene file (tools/README.md) into an engine composition and writes, for every requested time,
// what the composition holds then (--mode values) or the frame the engine draws then (--mode png).
//
//   usage: klz_scene [--time <seconds>]... [--mode values|png] [--output <file or directory>] <scene.json>
//
// Exit codes: 0 done, 1 wrong arguments, 2 the scene cannot be read or built (or its media cannot be played),
// 3 the output cannot be written, 4 there is no OpenGL ES 3.0 context to draw with.

#include "tools/scene/scene.h"
#include "tools/scene/scenereport.h"

#include "avframework/avcomposition.h"
#include "avframework/avgloffscreenowner.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#include <memory>

namespace {

int fail(int code, const QString &message)
{
    QTextStream(stderr) << "klz_scene: " << message << '\n';
    return code;
}

// Output modes; every mode reports the same times of the same scene.
int writeValues(const Scene &scene, const QVector<double> &times, QIODevice *output)
{
    QJsonArray frames;
    for (double t : times)
        frames.append(SceneReport_ValuesAt(scene.composition(), t));
    const QJsonObject report{{"duration", scene.composition().duration()}, {"frames", frames}};
    const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Indented);
    return output->write(text) == text.size() ? 0 : 3;
}

// Draws every time into <directory>/frame_0001.png, frame_0002.png, ... and reports which file holds which time.
int writePngs(Scene &scene, const QVector<double> &times, const QString &directory)
{
    AVGlOffscreenOwner owner;
    if (!owner.initialize()) {
        QTextStream(stderr) << "klz_scene: no OpenGL ES 3.0 context to draw with (is there a display?)\n";
        return 4;
    }
    if (!QDir().mkpath(directory)) {
        QTextStream(stderr) << "klz_scene: cannot create " << directory << '\n';
        return 3;
    }
    for (auto it = scene.animatedPictures().cbegin(); it != scene.animatedPictures().cend(); ++it)
        owner.setSegmentPicture(it.key(), it.value());
    QString error;
    if (!scene.waitForMedia(30000, &error)) {
        QTextStream(stderr) << "klz_scene: " << error << '\n';
        return 2;
    }
    owner.attach(&scene.composition());
    QJsonArray frames;
    for (int i = 0; i < times.size(); ++i) {
        // As the editor's render does before it draws a moment: every segment, movies included, moves there.
        scene.composition().setAudioPosition(1, times[i]);
        const QImage frame = owner.renderFrame(times[i], false, 30000);
        const QString name = QStringLiteral("frame_%1.png").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString path = QDir(directory).filePath(name);
        if (frame.isNull() || !frame.save(path, "PNG")) {
            QTextStream(stderr) << "klz_scene: cannot write " << path << '\n';
            return 3;
        }
        frames.append(QJsonObject{{"time", times[i]}, {"file", path}});
    }
    owner.attach(nullptr);
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    output.write(QJsonDocument(QJsonObject{{"frames", frames}}).toJson(QJsonDocument::Indented));
    return 0;
}

// Drawing needs a GUI application (its GL contexts come from the display); the values report does not, so it runs
// anywhere. The choice is made before the application exists, from the raw arguments.
bool drawingRequested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--mode=png" || (argument == "--mode" && i + 1 < argc && QByteArray(argv[i + 1]) == "png"))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const bool drawing = drawingRequested(argc, argv);
    const std::unique_ptr<QCoreApplication> app(drawing ? new QGuiApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("klz_scene"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reports what the engine composes from a scene file."));
    parser.addHelpOption();
    const QCommandLineOption timeOption(QStringLiteral("time"),
                                        QStringLiteral("A time in seconds to report (repeatable); replaces the "
                                                       "scene's \"times\"."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption modeOption(QStringLiteral("mode"),
                                        QStringLiteral("Output: values (the default), or png (the drawn frames)."),
                                        QStringLiteral("mode"), QStringLiteral("values"));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("values: write to this file instead of standard output; "
                                                         "png: the directory for the frames (required)."),
                                          QStringLiteral("file"));
    parser.addOptions({timeOption, modeOption, outputOption});
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene file (JSON)."));
    parser.process(*app);

    if (parser.positionalArguments().size() != 1)
        return fail(1, QStringLiteral("exactly one scene file expected (see --help)"));
    const QString mode = parser.value(modeOption);
    if (mode != QLatin1String("values") && mode != QLatin1String("png"))
        return fail(1, QStringLiteral("unknown mode \"%1\" (modes: values, png)").arg(mode));
    if (mode == QLatin1String("png") && !parser.isSet(outputOption))
        return fail(1, QStringLiteral("--mode png writes files: give --output <directory>"));

    const QString scenePath = parser.positionalArguments().constFirst();
    QFile sceneFile(scenePath);
    if (!sceneFile.open(QIODevice::ReadOnly))
        return fail(2, QStringLiteral("cannot open %1: %2").arg(scenePath, sceneFile.errorString()));
    QString error;
    SceneOptions options;
    options.baseDirectory = QFileInfo(scenePath).absolutePath();
    options.drawing = drawing;
    const std::unique_ptr<Scene> scene = Scene::fromJson(sceneFile.readAll(), &error, options);
    if (!scene)
        return fail(2, QStringLiteral("%1: %2").arg(scenePath, error));

    QVector<double> times = scene->times();
    if (parser.isSet(timeOption)) {
        times.clear();
        for (const QString &value : parser.values(timeOption)) {
            bool ok = false;
            times.append(value.toDouble(&ok));
            if (!ok)
                return fail(1, QStringLiteral("--time takes seconds, not \"%1\"").arg(value));
        }
    }

    if (drawing)
        return writePngs(*scene, times, parser.value(outputOption));
    if (parser.isSet(outputOption)) {
        QSaveFile output(parser.value(outputOption));
        if (!output.open(QIODevice::WriteOnly))
            return fail(3, QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
        if (writeValues(*scene, times, &output) != 0 || !output.commit())
            return fail(3, QStringLiteral("cannot write %1: %2").arg(output.fileName(), output.errorString()));
        return 0;
    }
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    if (writeValues(*scene, times, &output) != 0)
        return fail(3, QStringLiteral("cannot write the report"));
    return 0;
}
