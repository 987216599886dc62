// klz_scene: reads a scene file (tools/README.md) into an engine composition and writes, for every requested time,
// what the composition holds then.
//
//   usage: klz_scene [--time <seconds>]... [--mode values] [--output <file>] <scene.json>
//
// Exit codes: 0 done, 1 wrong arguments, 2 the scene cannot be read or built, 3 the output cannot be written.

#include "tools/scene/scene.h"
#include "tools/scene/scenereport.h"

#include "avframework/avcomposition.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klz_scene"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Reports what the engine composes from a scene file."));
    parser.addHelpOption();
    const QCommandLineOption timeOption(QStringLiteral("time"),
                                        QStringLiteral("A time in seconds to report (repeatable); replaces the "
                                                       "scene's \"times\"."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("Output: values (the default)."),
                                        QStringLiteral("mode"), QStringLiteral("values"));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("Write to this file instead of standard output."),
                                          QStringLiteral("file"));
    parser.addOptions({timeOption, modeOption, outputOption});
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene file (JSON)."));
    parser.process(app);

    if (parser.positionalArguments().size() != 1)
        return fail(1, QStringLiteral("exactly one scene file expected (see --help)"));
    if (parser.value(modeOption) != QLatin1String("values"))
        return fail(1, QStringLiteral("unknown mode \"%1\" (modes: values)").arg(parser.value(modeOption)));

    const QString scenePath = parser.positionalArguments().constFirst();
    QFile sceneFile(scenePath);
    if (!sceneFile.open(QIODevice::ReadOnly))
        return fail(2, QStringLiteral("cannot open %1: %2").arg(scenePath, sceneFile.errorString()));
    QString error;
    const std::unique_ptr<Scene> scene = Scene::fromJson(sceneFile.readAll(), &error);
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
