/*
 * Writes project directories for tests by filling in a ProjectManager or property maps and letting
 * the storage code save them, so the files have the format the program itself reads.
 * useWorkingDirectory() has to run first, because the paths of all projects come from the
 * directory it sets for the process. Each writer makes the project's directory if needed and
 * reports failure as false. writeSegments() only touches the segment list, so a project that also
 * needs properties goes through writeProject() before it.
 */
#include "tests/controller/support/projectfixtures.h"

#include "project/storage/projectmanager.h"
#include "tests/testkit/fixturepath.h"

#include <QDir>
#include <QFile>

namespace ProjectFixtures {

bool useWorkingDirectory(const QString &root)
{
    if (!QDir().mkpath(root))
        return false;
    ProjectManager::setWorkingDirectory(root);
    return !ProjectManager::projectsDirectory().isEmpty();
}

bool writeEmptyProject(const QString &name, const QString &folder)
{
    return QDir().mkpath(ProjectManager::projectDirectory(name, folder));
}

bool writeProject(const QString &name, const Settings &settings, const QString &folder)
{
    if (!writeEmptyProject(name, folder))
        return false;
    ProjectManager manager;
    manager.setProjectName(name);
    manager.setProjectFolder(folder);
    manager.setResolution(settings.resolution);
    manager.setDirection(settings.landscape);
    manager.setFrameRate(settings.frameRate);
    manager.setFixCoverImage(settings.fixCoverImage);
    manager.setBackgroundColor(settings.background);
    manager.setVersion(settings.version);
    manager.setSegmentMode(settings.segmentMode);
    // The manager holds no segments, so the saved list is empty. Both saves return 0 on success,
    // and the properties are not written when the segments failed.
    return manager.saveSegments(name, folder) == 0 && manager.saveProperties(name, folder) == 0;
}

bool writeLegacyProject(const QString &name, const QByteArray &plist, const QString &folder)
{
    if (!writeEmptyProject(name, folder))
        return false;
    QFile file(ProjectManager::legacyPropertiesFilePath(name, folder));
    // The number of bytes written has to match the whole content, so a partial write is a failure.
    return file.open(QIODevice::WriteOnly) && file.write(plist) == plist.size();
}

bool writeSegments(const QString &name, const SegmentPropertyMapList &maps, const QString &folder)
{
    return writeEmptyProject(name, folder)
           && ProjectManager::writeSegmentList(ProjectManager::projectFilePath(name, folder), maps) == 0;
}

std::unique_ptr<SegmentPropertyMap> segmentMap(const QString &type, float start, float duration, int trackId,
                                               const QString &file)
{
    auto map = std::make_unique<SegmentPropertyMap>();
    map->setText(QStringLiteral("Type"), type);
    // Numbers are stored as text with at most six significant digits: 0.5 becomes "0.5", but
    // 1000000 would become "1e+06". A test that needs an exact notation sets the text itself
    // afterwards.
    map->setText(QStringLiteral("RangeStart"), QString::number(start));
    map->setText(QStringLiteral("RangeDuration"), QString::number(duration));
    map->setText(QStringLiteral("TrackId"), QString::number(trackId));
    if (!file.isEmpty())
        map->setText(QStringLiteral("File"), file);
    return map;
}

SegmentPropertyMapList everyKind()
{
    SegmentPropertyMapList maps;
    maps.push_back(segmentMap(QStringLiteral("MOVIE"), 0, 4, 1, KlzTest::fixturePath("clip_25fps_gop25.mp4")));
    // Applies to the map just added. The trim is as long as the range, 4 s of media over 4 s of
    // timeline, so the clip is not stretched. The music (3 s) and the voice (2 s) below follow the
    // same rule.
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("4"));
    maps.push_back(segmentMap(QStringLiteral("IMAGE"), 0.5f, 2, 2, KlzTest::fixturePath("still_red.png")));
    maps.push_back(segmentMap(QStringLiteral("DRAWING"), 1, 2, 3, KlzTest::fixturePath("still_quadrants.png")));
    maps.push_back(segmentMap(QStringLiteral("TEXT"), 0, 3, 4));
    maps.back()->setText(QStringLiteral("Text"), QStringLiteral("Hello"));
    maps.push_back(segmentMap(QStringLiteral("MUSIC"), 0, 3, 5, KlzTest::fixturePath("music_tagged.mp3")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("3"));
    maps.push_back(segmentMap(QStringLiteral("VOICE"), 1, 2, 6, KlzTest::fixturePath("tone_440_44100_mono.wav")));
    maps.back()->setText(QStringLiteral("TrimDuration"), QStringLiteral("2"));
    return maps;
}

} // namespace ProjectFixtures
