/*
 * Builds a small Music folder for tests by having the ffmpeg command copy fixture songs with new
 * tags, then adding a cover, a WAV file and a playlist that names two songs by relative path.
 */
#include "tests/testkit/musicfolderfixture.h"

#include "tests/testkit/fixturepath.h"
#include "tests/testkit/isolateduser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace KlzTest {

bool taggedSong(const QString &fixture, const QString &target, const QStringList &tags)
{
    // Mapping all streams and copying them keeps an embedded cover and avoids encoding again.
    QStringList arguments{"-v", "error", "-y", "-i", fixturePath(fixture), "-map", "0", "-c", "copy"};
    for (const QString &tag : tags)
        arguments << "-metadata" << tag;
    arguments << target;
    if (!QDir().mkpath(QFileInfo(target).path()))
        return false;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

QString makeFixtureMusicFolder()
{
    const QString music = isolateUserDirectories() + QStringLiteral("/Music");
    QDir(music).removeRecursively();
    QFile playlist(music + QStringLiteral("/road.m3u"));
    // The order matters: taggedSong creates the folders that the later copies and the playlist
    // need, and the chain stops at the first failure. QFile::copy refuses an existing target,
    // hence the removal above.
    const bool made = taggedSong("music_tagged.mp3", music + "/Alpha/one.mp3", {"title=One", "album=Alpha"})
                      && taggedSong("music_tagged.mp3", music + "/Alpha/two.mp3", {"title=Two", "album=Alpha"})
                      && taggedSong("tone_440_660_44100_stereo.mp3", music + "/Beta/three.mp3",
                                    {"title=Three", "artist=Someone", "album=Beta"})
                      && QFile::copy(fixturePath("still_green.jpg"), music + "/Beta/cover.jpg")
                      && QFile::copy(fixturePath("tone_440_660_44100_stereo.wav"), music + "/loose tone.wav")
                      && playlist.open(QIODevice::WriteOnly)
                      && playlist.write("#EXTM3U\nBeta/three.mp3\nloose tone.wav\n") > 0;
    if (!made) {
        qWarning("The Music folder fixture could not be made in %s", qPrintable(music));
        return QString();
    }
    return music;
}

} // namespace KlzTest
