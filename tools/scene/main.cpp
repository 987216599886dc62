// klz_scene: reads a scene file (tools/README.md) into an engine composition and writes, for every requested time,
// what the composition holds then (--mode values) or the frame the engine draws then (--mode png), or exports the
// whole scene to a movie file (--mode export).
//
//   usage: klz_scene [--time <seconds>]... [--mode values|png|export] [--output <file or directory>]
//                    [--codec h264|hevc|prores] <scene.json>
//
// Exit codes: 0 done, 1 wrong arguments, 2 the scene cannot be read or built (or its pictures, videos or sounds
// cannot be shown or played), 3 the output cannot be written (or the export failed), 4 there is no OpenGL ES 3.0
// context to draw with.

#include "avframework/platform/avprocessexit.h"
#include "tools/scene/scene.h"
#include "tools/scene/scenereport.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/export/avexporter.h"
#include "avframework/playback/avgloffscreenowner.h"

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
#include <QThread>
#include <QTextStream>

#include <atomic>
#include <memory>

namespace {

// Hands back the code it was given, so a caller can print the message and leave in a single return
// statement.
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
    // write() returns -1 on an error and may also take fewer bytes than offered; both count as a
    // failed output.
    return output->write(text) == text.size() ? 0 : 3;
}

// Draws every time into <directory>/frame_0001.png, frame_0002.png, ... and reports which file holds which time.
int writePngs(Scene &scene, const QVector<double> &times, const QString &directory)
{
    // The context comes first, so a machine that cannot draw gets exit code 4 before a directory
    // is created.
    AVGlOffscreenOwner owner;
    if (!owner.initialize()) {
        QTextStream(stderr) << "klz_scene: no OpenGL ES 3.0 context to draw with (is there a display?)\n";
        return 4;
    }
    if (!QDir().mkpath(directory)) {
        QTextStream(stderr) << "klz_scene: cannot create " << directory << '\n';
        return 3;
    }
    // The pictures are handed over before the composition is attached, so they are in place for
    // the first frame.
    for (auto it = scene.animatedPictures().cbegin(); it != scene.animatedPictures().cend(); ++it)
        owner.setSegmentPicture(it.key(), it.value());
    QString error;
    // Nothing is drawn until the media are there, so the frames do not depend on how fast they
    // load. A failed wait ends with the code of a scene that cannot be shown.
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
        // Numbers start at 1 and are padded to four digits, so index 0 gives frame_0001.png. Four
        // is a minimum width: index 9999 gives frame_10000.png.
        const QString name = QStringLiteral("frame_%1.png").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString path = QDir(directory).filePath(name);
        // A frame that could not be drawn and one that could not be saved give the same message.
        // The run stops there without a report, and the frames saved before it stay in the
        // directory.
        if (frame.isNull() || !frame.save(path, "PNG")) {
            QTextStream(stderr) << "klz_scene: cannot write " << path << '\n';
            return 3;
        }
        frames.append(QJsonObject{{"time", times[i]}, {"file", path}});
    }
    owner.attach(nullptr);
    // The report goes to standard output and messages go to standard error, so a reader of the
    // output gets nothing but JSON.
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    output.write(QJsonDocument(QJsonObject{{"frames", frames}}).toJson(QJsonDocument::Indented));
    return 0;
}

// The exporting engine's owner: the pictures of animated segments as in png mode, and the running export's GL
// user in place of a preview render's.
class ExportOwner : public AVGlOffscreenOwner
{
public:
    // Not owned. It stays null until writeMovie() points it at its local exporter, and until then
    // no GL user is offered.
    AVExporter *exporter = nullptr;
    AVGlUser *exporterGlUser() override { return exporter ? exporter->glUser() : nullptr; }
};

// Filled in by exportEvent() and polled by writeMovie(). The fields are atomic so that the two may
// run on different threads.
struct ExportState {
    std::atomic<bool> finished{false};
    std::atomic<int> result{0};
    // -1 means that no progress has been reported yet, which a first report of 0 percent could not
    // be told from otherwise.
    std::atomic<int> percent{-1};
};

void exportEvent(AVExporter *, int event, void *user, double value)
{
    auto *state = static_cast<ExportState *>(user);
    if (event == AVExporter_Msg_Progress) {
        // The first report (the first frame written) and then every tenth.
        const int percent = int(value * 100);
        // The exchange stores the new percentage and returns the former one in one step. Going
        // from 0.25 to 0.375 gives 25 and then 37, whose tens differ, so a line is printed; going
        // on to 39 percent prints nothing.
        const int previous = state->percent.exchange(percent);
        // The test for a negative value is needed because -1 / 10 is 0 in C++: without it a first
        // report below 10 percent would not be printed.
        if (previous < 0 || percent / 10 != previous / 10)
            QTextStream(stderr) << "klz_scene: exported " << percent << "%\n";
    } else if (event == AVExporter_Msg_Finished) {
        // The result has to be stored before the flag that ends the wait in writeMovie(). In the
        // opposite order the waiting side could read the initial 0 and take a failed export for a
        // good one.
        state->result = int(value);
        state->finished = true;
    }
}

// Exports the whole scene at its size and 30 fps (movies keep transparency when the background is transparent)
// and reports the file.
int writeMovie(Scene &scene, const QString &path, int codec, int videoBitRate, int audioBitRate)
{
    QString error;
    if (!scene.waitForMedia(30000, &error)) {
        QTextStream(stderr) << "klz_scene: " << error << '\n';
        return 2;
    }
    AVComposition &composition = scene.composition();
    const AVSize size = composition.requestedSize();
    // The size stays the same; the call is made for its last argument, which is 1 while the export
    // runs and is put back to 0 afterwards.
    composition.setSize(size.width, size.height, 1);
    // About 0.1 bit a pixel a frame unless given: 6 Mb/s at 1080p, the cap of the exporter's constant quality.
    const int bitrate = videoBitRate > 0 ? videoBitRate
                                         : std::max(1000000, int(int64_t(size.width) * size.height * 30 / 10));
    // Only a fully transparent background asks for an alpha channel; one with an alpha of 0.5 is
    // exported without it.
    const bool alpha = composition.backgroundColor().alpha == 0.0f;
    // Declared before the exporter and so destroyed after it, since the exporter is given this
    // object's address.
    ExportOwner owner;
    for (auto it = scene.animatedPictures().cbegin(); it != scene.animatedPictures().cend(); ++it)
        owner.setSegmentPicture(it.key(), it.value());
    // Kept in a variable of its own because constData() points into it, and because the report at
    // the end names the same absolute path.
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    AVExporter exporter(size.width, size.height, bitrate, 30, codec, alpha, 44100, 2, audioBitRate,
                        file.constData());
    // The owner, composition, image loader and callback are all set before start(), so the export
    // finds them in place from its first step.
    owner.exporter = &exporter;
    ExportState state;
    exporter.setOwner(&owner);
    exporter.setComposition(&composition);
    exporter.setImageLoader(scene.imageLoader());
    exporter.setCallback(&exportEvent, &state);
    exporter.start();
    // Polls instead of blocking, so that events for this thread are handled while the export runs.
    // The finished event is the only way out of the loop, and it carries failures as well as
    // success in its value.
    while (!state.finished) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    // One more pass for events that arrived after the loop's last one.
    QCoreApplication::processEvents();
    // The exporter lets go of the composition before setSize() changes it back.
    exporter.detachComposition();
    composition.setSize(size.width, size.height, 0);
    // Tested ahead of the general failure below, which would otherwise report a missing context
    // with exit code 3 instead of 4.
    if (state.result == AVExporterResult_NoGl) {
        QTextStream(stderr) << "klz_scene: no OpenGL ES 3.0 context to draw with (is there a display?)\n";
        return 4;
    }
    if (state.result != 0) {
        QTextStream(stderr) << "klz_scene: the export to " << path << " failed with code " << state.result;
        if (!exporter.failureMessage().empty())
            QTextStream(stderr) << ": " << QString::fromStdString(exporter.failureMessage());
        QTextStream(stderr) << '\n';
        return 3;
    }
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    output.write(QJsonDocument(QJsonObject{{"movie", QString::fromUtf8(file)},
                                           {"duration", composition.duration()}})
                     .toJson(QJsonDocument::Indented));
    return 0;
}

// Drawing needs a GUI application (its GL contexts come from the display); the values report does not, so it runs
// anywhere. The choice is made before the application exists, from the raw arguments.
bool drawingRequested(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // Covers the two spellings, "--mode=png" and "--mode png". The next argument is looked at
        // only after "--mode", so a scene file that happens to be called "png" does not ask for
        // drawing, and a "--mode" at the very end is not read past.
        const QByteArray next = argument == "--mode" && i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (argument == "--mode=png" || argument == "--mode=export" || next == "png" || next == "export")
            return true;
    }
    return false;
}

} // namespace

static int runTool(int argc, char *argv[])
{
    const bool drawing = drawingRequested(argc, argv);
    // Declared before the parser and the scene, so it is destroyed after them and they have an
    // application for their whole life.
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
                                        QStringLiteral("Output: values (the default), png (the drawn frames) or "
                                                       "export (a movie of the whole scene)."),
                                        QStringLiteral("mode"), QStringLiteral("values"));
    const QCommandLineOption outputOption(QStringLiteral("output"),
                                          QStringLiteral("values: write to this file instead of standard output; "
                                                         "png: the directory for the frames (required); "
                                                         "export: the movie file (required)."),
                                          QStringLiteral("file"));
    const QCommandLineOption codecOption(QStringLiteral("codec"),
                                         QStringLiteral("export: h264 (the default, .mp4), hevc (.mp4) or prores "
                                                        "(.mov)."),
                                         QStringLiteral("codec"), QStringLiteral("h264"));
    const QCommandLineOption bitRateOption(QStringLiteral("bitrate"),
                                           QStringLiteral("export: the video bit rate cap in bits per second "
                                                          "(default about 0.1 bit a pixel a frame)."),
                                           QStringLiteral("bits"));
    const QCommandLineOption audioBitRateOption(QStringLiteral("audio-bitrate"),
                                                QStringLiteral("export: the AAC bit rate in bits per second "
                                                               "(default 128000)."),
                                                QStringLiteral("bits"), QStringLiteral("128000"));
    parser.addOptions({timeOption, modeOption, outputOption, codecOption, bitRateOption, audioBitRateOption});
    parser.addPositionalArgument(QStringLiteral("scene"), QStringLiteral("The scene file (JSON)."));
    // process() ends the program by itself for --help and for an unknown option, so the code below
    // sees only options declared above.
    parser.process(*app);

    if (parser.positionalArguments().size() != 1)
        return fail(1, QStringLiteral("exactly one scene file expected (see --help)"));
    const QString mode = parser.value(modeOption);
    if (mode != QLatin1String("values") && mode != QLatin1String("png") && mode != QLatin1String("export"))
        return fail(1, QStringLiteral("unknown mode \"%1\" (modes: values, png, export)").arg(mode));
    if (mode == QLatin1String("png") && !parser.isSet(outputOption))
        return fail(1, QStringLiteral("--mode png writes files: give --output <directory>"));
    if (mode == QLatin1String("export") && !parser.isSet(outputOption))
        return fail(1, QStringLiteral("--mode export writes a movie: give --output <file>"));
    const QString codecName = parser.value(codecOption);
    const QStringList codecs{QStringLiteral("h264"), QStringLiteral("hevc"), QStringLiteral("prores")};
    // Turning unknown names away here keeps indexOf() from giving -1 below. The position is the
    // id, h264 being 0, hevc 1 and prores 2, so the list must not be reordered.
    if (!codecs.contains(codecName))
        return fail(1, QStringLiteral("unknown codec \"%1\" (codecs: h264, hevc, prores)").arg(codecName));
    // The codec names are the exporter's codec ids in order.
    const int codec = int(codecs.indexOf(codecName));

    const QString scenePath = parser.positionalArguments().constFirst();
    QFile sceneFile(scenePath);
    if (!sceneFile.open(QIODevice::ReadOnly))
        return fail(2, QStringLiteral("cannot open %1: %2").arg(scenePath, sceneFile.errorString()));
    QString error;
    SceneOptions options;
    // The base is the scene file's own directory, made absolute, and not the directory the tool
    // was started in.
    options.baseDirectory = QFileInfo(scenePath).absolutePath();
    options.drawing = drawing;
    const std::unique_ptr<Scene> scene = Scene::fromJson(sceneFile.readAll(), &error, options);
    if (!scene)
        return fail(2, QStringLiteral("%1: %2").arg(scenePath, error));

    // The first --time empties the scene's own list, so the two are never mixed. "--time 2.5
    // --time 1" reports 2.5 and then 1: the order of the command line is kept and repeated times
    // are not merged.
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

    // 0 tells writeMovie() to work out the rate from the picture size, which is why a rate given
    // on the command line has to be above 0.
    int videoBitRate = 0;
    if (parser.isSet(bitRateOption)) {
        bool ok = false;
        videoBitRate = parser.value(bitRateOption).toInt(&ok);
        if (!ok || videoBitRate <= 0)
            return fail(1, QStringLiteral("--bitrate takes bits per second, not \"%1\"").arg(parser.value(bitRateOption)));
    }
    bool audioBitRateOk = false;
    // The option has a default, so this parses "128000" when nothing is given and needs no isSet()
    // test. The check applies in every mode, even where no sound is written.
    const int audioBitRate = parser.value(audioBitRateOption).toInt(&audioBitRateOk);
    if (!audioBitRateOk || audioBitRate <= 0)
        return fail(1, QStringLiteral("--audio-bitrate takes bits per second, not \"%1\"")
                           .arg(parser.value(audioBitRateOption)));
    // The export has to be tested before the drawing flag, which is true for both png and export;
    // the other way round an export would write pictures.
    if (mode == QLatin1String("export"))
        return writeMovie(*scene, parser.value(outputOption), codec, videoBitRate, audioBitRate);
    if (drawing)
        return writePngs(*scene, times, parser.value(outputOption));
    if (parser.isSet(outputOption)) {
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // report that fails half way leaves an earlier file as it was.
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

int main(int argc, char *argv[])
{
    // The scene and the application are locals of runTool(), so both are already destroyed when
    // the exit code is handed on here.
    AVProcess_Exit(runTool(argc, argv));
}
