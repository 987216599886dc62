/*
 * Builds a photo library on disk for tests and puts scripted behaviour on top of the folder
 * source. Tables pair identifiers with fixtures; pathOf turns an identifier into a path, and place
 * copies the file there and sets its time. The dated library starts from the plain one, adds files
 * and then takes its times from datedFixtureLibrary, so the tables have to stay in step.
 * ScriptedLibrarySource guards its script and records with one mutex, and a request reads its
 * script on entry, so later changes do not affect it, except for opening its gate.
 */
#include "tests/testkit/photolibraryfixture.h"

#include "tests/testkit/fixturepath.h"

#include "app/platform/nativephotolibraryfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace KlzTest {

namespace {
struct FixtureFile
{
    const char *id;
    const char *fixture;
};

// Newest first.
const FixtureFile kFiles[] = {
    {"Videos/clip.mp4", "clip_25fps_gop25.mp4"},
    {"Pictures/Trips/turned.jpg", "photo_4000x3000_orientation6.jpg"},
    {"Pictures/Trip 10/party.gif", "anim_3frames.gif"},
    {"Videos/Trips/rotated.mp4", "clip_rotated90.mp4"},
    {"Pictures/Trip 2/quadrants.png", "still_quadrants.png"},
    {"Pictures/Trips/2024/green.jpg", "still_green.jpg"},
    {"Pictures/red.png", "still_red.png"},
    {"Pictures/Trips/photo.jpg", "photo_4000x3000.jpg"},
};

// The first two are copies of a proper picture, so only their hidden names can keep them out of a
// listing.
const FixtureFile kUnlisted[] = {
    {"Pictures/.hidden/secret.png", "still_red.png"},
    {"Pictures/.dotfile.png", "still_red.png"},
    {"Pictures/notes.txt", "corrupt.png"},
};

bool place(const QString &path, const QString &fixture, const QDateTime &time)
{
    if (fixture.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite, so an earlier file has to go first.
    QFile::remove(path);
    if (!QFile::copy(fixture, path))
        return false;
    QFile file(path);
    // Setting the time needs an open file, and ReadWrite opens it without truncating the copy.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Replaces the first part of the identifier by the native folder and keeps the slash:
// "Pictures/Trips/photo.jpg" becomes the pictures folder plus "/Trips/photo.jpg". Anything not
// under "Pictures/" goes to the videos folder.
QString pathOf(const QString &id)
{
    const QString folder = id.startsWith(QLatin1String("Pictures/")) ? nativePicturesFolder() : nativeVideosFolder();
    return folder + id.mid(id.indexOf(QLatin1Char('/')));
}
} // namespace

bool makeFixtureLibrary()
{
    for (const QString &folder : {nativePicturesFolder(), nativeVideosFolder()}) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }
    const QDateTime now = QDateTime::currentDateTime();
    int minutes = 0;
    for (const FixtureFile &file : kFiles) {
        // The increment comes first, so the first entry is one minute old and the eighth eight
        // minutes. The order of kFiles is thus the order of the times.
        if (!place(pathOf(QString::fromLatin1(file.id)), fixturePath(QString::fromLatin1(file.fixture)),
                   now.addSecs(-60 * ++minutes)))
            return false;
    }
    for (const FixtureFile &file : kUnlisted) {
        // These are newer than every listed file, so one that slipped into a listing would show up
        // at its front.
        if (!place(pathOf(QString::fromLatin1(file.id)), fixturePath(QString::fromLatin1(file.fixture)), now))
            return false;
    }
    return true;
}

QVector<DatedFixture> datedFixtureLibrary()
{
    const auto at = [](int year, int month, int day, int hour) {
        return QDateTime(QDate(year, month, day), QTime(hour, 0));
    };
    return {
        {QStringLiteral("Videos/clip.mp4"), at(2024, 6, 15, 13)},
        {QStringLiteral("Pictures/Trips/turned.jpg"), at(2024, 6, 15, 12)},
        {QStringLiteral("Pictures/Trip 10/party.gif"), at(2024, 6, 15, 11)},
        {QStringLiteral("Pictures/Trip 2/quadrants.png"), at(2024, 6, 14, 12)},
        {QStringLiteral("Pictures/broken.png"), at(2024, 6, 14, 10)},
        {QStringLiteral("Videos/Trips/rotated.mp4"), at(2024, 6, 13, 12)},
        {QStringLiteral("Videos/Trips/vp9.webm"), at(2024, 6, 13, 11)},
        {QStringLiteral("Pictures/Trips/2024/green.jpg"), at(2024, 6, 12, 12)},
        {QStringLiteral("Pictures/red.png"), at(2024, 6, 12, 9)},
        {QStringLiteral("Videos/Trips/mjpeg.avi"), at(2024, 6, 11, 12)},
        {QStringLiteral("Videos/broken.mp4"), at(2024, 6, 10, 12)},
        {QStringLiteral("Pictures/Trips/photo.jpg"), at(2023, 12, 31, 12)},
    };
}

bool placeInLibrary(const QString &id, const QString &fixture, const QDateTime &date)
{
    return place(pathOf(id), fixturePath(fixture), date);
}

bool placeBytesInLibrary(const QString &id, const QByteArray &bytes, const QDateTime &date)
{
    const QString path = pathOf(id);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
           && file.setFileTime(date, QFileDevice::FileModificationTime);
}

bool makeDatedFixtureLibrary()
{
    if (!makeFixtureLibrary())
        return false;
    const FixtureFile extras[] = {
        {"Pictures/broken.png", "corrupt.png"},
        {"Videos/Trips/vp9.webm", "clip_vp9.webm"},
        {"Videos/Trips/mjpeg.avi", "clip_mjpeg_fullrange.avi"},
        {"Videos/broken.mp4", "corrupt.mp4"},
    };
    // The current time is only provisional here; the next loop sets the final one.
    for (const FixtureFile &file : extras) {
        if (!place(pathOf(QString::fromLatin1(file.id)), fixturePath(QString::fromLatin1(file.fixture)),
                   QDateTime::currentDateTime()))
            return false;
    }
    // Covers the eight files of the plain library and the four extras. ReadWrite would create a
    // missing file, so an identifier added to the dated table without placing its file would
    // appear as an empty one.
    for (const DatedFixture &file : datedFixtureLibrary()) {
        QFile handle(pathOf(file.id));
        if (!handle.open(QIODevice::ReadWrite) || !handle.setFileTime(file.date, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

QStringList fixtureLibraryIds()
{
    QStringList ids;
    for (const FixtureFile &file : kFiles)
        ids.append(QString::fromLatin1(file.id));
    return ids;
}

QStringList fixtureLibraryPictureIds()
{
    QStringList ids = fixtureLibraryIds();
    // Only ".mp4" counts as video, which holds for kFiles; a video with another extension there
    // would need both filters changed. The order, newest first, survives the removal.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](const QString &id) { return id.endsWith(".mp4"); }),
              ids.end());
    return ids;
}

QStringList fixtureLibraryVideoIds()
{
    QStringList ids = fixtureLibraryIds();
    ids.erase(std::remove_if(ids.begin(), ids.end(), [](const QString &id) { return !id.endsWith(".mp4"); }),
              ids.end());
    return ids;
}

QString ScriptedLibrarySource::localFile(const PhotoAsset &asset, bool transferAllowed, PhotoLibraryProgress progress,
                                         void *user)
{
    QVector<double> values;
    std::shared_ptr<QSemaphore> gate;
    bool failing = false;
    {
        // The script is copied under the lock, which is then dropped: holding it during the wait
        // would block openGate and every other request.
        QMutexLocker lock(&m_lock);
        m_requests.append({asset.localIdentifier, transferAllowed});
        // Counts this request too, so two requests held at their gates and a third arriving give
        // 3.
        m_mostAtOnce = std::max(m_mostAtOnce, ++m_inside);
        values = m_progress.value(asset.localIdentifier);
        gate = m_gates.value(asset.localIdentifier);
        failing = m_failing.contains(asset.localIdentifier);
    }
    // The result is ignored on purpose of the flow: after 10 s the request goes on as if the gate
    // had opened.
    if (gate)
        gate->tryAcquire(1, 10000);
    if (transferAllowed && progress) {
        for (const double value : values)
            progress(user, value);
    }
    // A failing asset still waits and reports its progress before it answers with an empty path,
    // and the folder source is not asked.
    const QString file = failing ? QString() : m_folders.localFile(asset, transferAllowed, progress, user);
    QMutexLocker lock(&m_lock);
    --m_inside;
    return file;
}

void ScriptedLibrarySource::setProgress(const QString &localIdentifier, const QVector<double> &values)
{
    QMutexLocker lock(&m_lock);
    m_progress.insert(localIdentifier, values);
}

void ScriptedLibrarySource::holdAtGate(const QString &localIdentifier)
{
    QMutexLocker lock(&m_lock);
    // An existing gate is kept, since requests may already wait on it and openGate releases only
    // the one stored here. A gate once opened is therefore not closed again by this.
    if (!m_gates.contains(localIdentifier))
        m_gates.insert(localIdentifier, std::make_shared<QSemaphore>(0));
}

void ScriptedLibrarySource::openGate(const QString &localIdentifier)
{
    QMutexLocker lock(&m_lock);
    // Each request takes one permit, so 1000 let the waiting ones and many later ones pass.
    // Without a gate for the identifier nothing happens.
    if (const std::shared_ptr<QSemaphore> gate = m_gates.value(localIdentifier))
        gate->release(1000);
}

void ScriptedLibrarySource::setFailing(const QString &localIdentifier)
{
    QMutexLocker lock(&m_lock);
    m_failing.append(localIdentifier);
}

QVector<ScriptedLibrarySource::Request> ScriptedLibrarySource::requests() const
{
    QMutexLocker lock(&m_lock);
    return m_requests;
}

int ScriptedLibrarySource::mostAtOnce() const
{
    QMutexLocker lock(&m_lock);
    // A high-water mark: it does not fall when requests leave.
    return m_mostAtOnce;
}

} // namespace KlzTest
