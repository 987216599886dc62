/*
 * Writes a project to disk for the editor probe and runs the probe on it as a separate process.
 * Segment maps built here go to writeProject, which stores them under the project's name, and
 * runProbe later finds that project by the same name. Operations travel to the probe as a JSON
 * script and results come back as a JSON dump, both files in the caller's directory.
 */
#include "bench/support/editorprobeprojects.h"

#include "project/storage/projectmanager.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace {

// Twenty minutes, 1,200,000 ms; waitForFinished would otherwise give up after its default of 30
// seconds.
constexpr int kProcessTimeoutMs = 20 * 60 * 1000;

} // namespace

namespace EditorProbeProjects {

std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &type, double start, double duration, int track,
                                               const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), type);
    map->setText(QStringLiteral("RangeStart"), QString::number(start));
    map->setText(QStringLiteral("RangeDuration"), QString::number(duration));
    // An IMAGE of 10 s gets only RangeDuration "10", while a MOVIE of 10 s gets TrimDuration "10"
    // as well.
    if (type == QLatin1String("MOVIE") || type == QLatin1String("MUSIC"))
        map->setText(QStringLiteral("TrimDuration"), QString::number(duration));
    map->setText(QStringLiteral("TrackId"), QString::number(track));
    map->setText(QStringLiteral("File"), file);
    return map;
}

bool writeProject(const QString &name, const SegmentPropertyMapList &maps)
{
    QDir().mkpath(ProjectManager::projectDirectory(name, QString()));
    ProjectManager manager;
    manager.setProjectName(name);
    manager.setResolution(1);
    manager.setDirection(true);
    manager.setFrameRate(30);
    manager.setVersion(7.0f);
    // Zero counts as success for both calls, and the segment list is written only once the
    // properties are saved.
    return manager.saveProperties(name, QString()) == 0
           && ProjectManager::writeSegmentList(ProjectManager::projectFilePath(name, QString()), maps) == 0;
}

QJsonObject runProbe(const QString &probe, const QString &project, const QJsonArray &operations, const QDir &dir,
                     QString *error)
{
    const QString scriptFile = dir.filePath(QStringLiteral("script.json"));
    const QString dumpFile = dir.filePath(QStringLiteral("dump.json"));
    QFile script(scriptFile);
    if (!script.open(QIODevice::WriteOnly)
        || script.write(QJsonDocument(QJsonObject{{"operations", operations}}).toJson()) <= 0) {
        *error = QStringLiteral("cannot write the script");
        return QJsonObject();
    }
    // Closing flushes the buffered script, so the probe cannot read a partial file.
    script.close();
    // A dump left by an earlier run in the same directory would otherwise pass for this run's
    // result.
    QFile::remove(dumpFile);
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(probe, {QStringLiteral("--screen"), QStringLiteral("desktop"), QStringLiteral("--output"), dumpFile,
                          ProjectManager::projectDirectory(project, QString()), scriptFile});
    // The wait also fails when the probe cannot be started, and the exit code means something only
    // after a normal exit.
    if (!process.waitForFinished(kProcessTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("the editor probe failed: ") + QString::fromLocal8Bit(process.readAll().right(2000));
        return QJsonObject();
    }
    QFile dump(dumpFile);
    dump.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(dump.readAll()).object();
}

} // namespace EditorProbeProjects
