// bench_editorscreen: the editor screen as a user meets it, through the editor probe on the real screen (--screen
// desktop, the application's window and frame). For projects of 10, 100 and 1000 picture segments: the seconds from
// the frame's opening of the project (what a tap on its cell calls) to the first preview frame and to "Opening..."
// gone. Then the export benchmark's 10 s 1080p scene (two clips with their sound one after the other, a picture
// moving across on a keyframe span, the title on its plate, music under it all: four layers at any time) played in
// the editor's window for 10 s at 25, 30 and 60 frames a second: the frames composed and the movie's frame slots
// they covered, and the frames the window put on the screen against the slots of that rate that passed on the
// clock meanwhile (a slot that saw no new frame is a dropped frame: the user saw the last one twice), and the
// longest time between two frames the render composed, which a stall of its thread stretches. Targets: the
// first frame under 1 s at 100 segments; no dropped frame at 30 fps.
//
//   usage: bench_editorscreen [--counts 10,100,1000] [--seconds <play, default 10>] [--rates 25,30,60]
//   (needs a display, OpenGL ES 3.0, a sound server and the ffmpeg command:
//    bash scripts/with-test-env.sh build/bench/editorscreen/bench_editorscreen)

#include "avframework/platform/avprocessexit.h"
#include "bench/export/benchscene.h"
#include "bench/support/editorprobeprojects.h"
#include "project/model/segmentpropertymap.h"
#include "project/storage/projectmanager.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

using EditorProbeProjects::segmentMap;
using EditorProbeProjects::writeProject;

constexpr int kTracks = 10;

// The picture moves from the left to the right over the whole scene.
void addMove(SegmentPropertyMap *picture)
{
    auto span = std::make_unique<TransitionMap>();
    span->setText(QStringLiteral("TStart"), QStringLiteral("0"));
    span->setText(QStringLiteral("TDuration"), QStringLiteral("1"));
    auto begin = std::make_unique<SegmentPropertyMap>();
    begin->setText(QStringLiteral("UserTranslation"), QStringLiteral("{-0.3,0}"));
    auto end = std::make_unique<SegmentPropertyMap>();
    end->setText(QStringLiteral("UserTranslation"), QStringLiteral("{0.3,0}"));
    span->setStateMap(true, std::move(begin));
    span->setStateMap(false, std::move(end));
    picture->appendTransition(std::move(span));
}

QJsonObject runProbe(const QString &project, const QJsonArray &operations, const QDir &dir, QString *error)
{
    return EditorProbeProjects::runProbe(QStringLiteral(KLZ_EDITOR_PROBE), project, operations, dir, error);
}

} // namespace

static int runBench(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption countsOption("counts", "Segments of the projects opened (10,100,1000).", "list",
                                          "10,100,1000");
    const QCommandLineOption secondsOption("seconds", "Seconds of each playback (10).", "seconds", "10");
    const QCommandLineOption ratesOption("rates", "Frame rates the scene is played at, in order (25,30,60).", "list",
                                         "25,30,60");
    parser.addOption(countsOption);
    parser.addOption(secondsOption);
    parser.addOption(ratesOption);
    parser.process(app);
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    QTextStream out(stdout);

    QTemporaryDir dir;
    // The probe keeps preferences of its own; the movies and media stay in the bench's directory.
    ProjectManager::setWorkingDirectory(dir.filePath(QStringLiteral("work")));
    const QDir base(dir.path());
    QString error;

    QImage still(640, 360, QImage::Format_RGB32);
    still.fill(QColor(40, 120, 200));
    const QString picture = dir.filePath(QStringLiteral("still.png"));
    if (!still.save(picture)) {
        out << "cannot write the picture\n";
        return 1;
    }
    out << "opening the editor screen (seconds from the frame's opening)\n";
    out << "segments  first frame  \"Opening...\" gone\n";
    for (const QString &text : parser.value(countsOption).split(QLatin1Char(','))) {
        const int count = text.toInt();
        SegmentPropertyMapList maps;
        for (int index = 0; index < count; ++index)
            maps.push_back(segmentMap(QStringLiteral("IMAGE"), (index / kTracks) * 2.0, 2, index % kTracks + 1,
                                      picture));
        const QString name = QStringLiteral("Open%1").arg(count);
        if (!writeProject(name, maps)) {
            out << "cannot write the project\n";
            return 1;
        }
        const QJsonObject dump = runProbe(name, QJsonArray{QJsonObject{{"op", "openWindow"}},
                                                           QJsonObject{{"op", "open"}, {"seconds", 300}}},
                                          base, &error);
        if (dump.isEmpty()) {
            out << error << '\n';
            return 1;
        }
        const QJsonObject opening = dump.value("opening").toObject();
        out << QStringLiteral("%1  %2  %3\n")
                   .arg(count, 8)
                   .arg(opening.value("firstFrameSeconds").toDouble(), 11, 'f', 3)
                   .arg(opening.value("openedSeconds").toDouble(), 17, 'f', 3);
    }

    BenchMedia media;
    if (!BenchScene_MakeMedia(QDir(dir.path()), 10, &media)) {
        out << "ffmpeg could not make the scene's media\n";
        return 1;
    }
    SegmentPropertyMapList scene;
    scene.push_back(segmentMap(QStringLiteral("MOVIE"), 0, 5, 1, media.clipA));
    scene.push_back(segmentMap(QStringLiteral("MOVIE"), 5, 5, 1, media.clipB));
    scene.push_back(segmentMap(QStringLiteral("IMAGE"), 0, 10, 2, media.picture));
    addMove(scene.back().get());
    scene.push_back(segmentMap(QStringLiteral("IMAGE"), 0, 10, 3, media.title));
    scene.push_back(segmentMap(QStringLiteral("MUSIC"), 0, 10, 4, media.music));
    if (!writeProject(QStringLiteral("Scene"), scene)) {
        out << "cannot write the scene's project\n";
        return 1;
    }
    QJsonArray operations{QJsonObject{{"op", "openWindow"}, {"width", 1920}, {"height", 1080}},
                          QJsonObject{{"op", "open"}, {"seconds", 120}}};
    for (const QString &rate : parser.value(ratesOption).split(QLatin1Char(','))) {
        operations.append(QJsonObject{{"op", "setSettings"}, {"frameRate", rate.toInt()}});
        operations.append(QJsonObject{{"op", "seek"}, {"time", 0}});
        operations.append(QJsonObject{{"op", "play"}, {"seconds", seconds}});
        operations.append(QJsonObject{{"op", "pause"}});
    }
    const QJsonObject dump = runProbe(QStringLiteral("Scene"), operations, base, &error);
    if (dump.isEmpty()) {
        out << error << '\n';
        return 1;
    }
    out << QStringLiteral("\nplaying the 10 s 1080p scene in the editor window for %1 s\n").arg(seconds);
    out << "fps  composed  movie slots missed  shown  slots due  dropped  longest frame gap (ms)\n";
    for (const QJsonValue &value : dump.value("playbacks").toArray()) {
        const QJsonObject playback = value.toObject();
        const int missed = playback.value("slotsDue").toInt() - playback.value("slotsComposed").toInt();
        const int due = playback.value("framesDue").toInt();
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                   .arg(playback.value("frameRate").toDouble(), 3, 'f', 0)
                   .arg(playback.value("framesComposed").toInt(), 8)
                   .arg(std::max(0, missed), 18)
                   .arg(playback.value("framesShown").toInt(), 5)
                   .arg(due, 9)
                   .arg(std::max(0, due - playback.value("slotsShown").toInt()), 7)
                   .arg(playback.value("longestFrameGapMs").toDouble(), 22, 'f', 1);
    }
    return 0;
}

int main(int argc, char *argv[])
{
    AVProcess_Exit(runBench(argc, argv));
}
