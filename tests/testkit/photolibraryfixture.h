#pragma once

#include "media/photolibrarysource.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace KlzTest {

// A photo library of generated media in nested folders under the test's own user (isolateUserDirectories first),
// each file with a fixed modification time, so the order newest first is known:
//
//   id                               from fixture                          minutes before now
//   Videos/clip.mp4                  clip_25fps_gop25.mp4                  1
//   Pictures/Trips/turned.jpg        photo_4000x3000_orientation6.jpg     2
//   Pictures/Trip 10/party.gif       anim_3frames.gif                      3
//   Videos/Trips/rotated.mp4         clip_rotated90.mp4                    4
//   Pictures/Trip 2/quadrants.png    still_quadrants.png                   5
//   Pictures/Trips/2024/green.jpg    still_green.jpg                       6
//   Pictures/red.png                 still_red.png                         7
//   Pictures/Trips/photo.jpg         photo_4000x3000.jpg                   8
//
// and, never listed, Pictures/.hidden/secret.png, Pictures/.dotfile.png and Pictures/notes.txt. Replaces whatever
// the folders held. Returns false (with a test failure) when a fixture is missing.
bool makeFixtureLibrary();

// The identifiers above, newest first, and those of one kind.
QStringList fixtureLibraryIds();
QStringList fixtureLibraryPictureIds();
QStringList fixtureLibraryVideoIds();

// The library above on dated days, with more videos of other codecs and a damaged picture and video, for the
// pickers: every file at a fixed local time, so that albums, days and date labels are known. Newest first:
//
//   id                               date               fixture
//   Videos/clip.mp4                  2024-06-15 13:00   H.264 and AAC
//   Pictures/Trips/turned.jpg        2024-06-15 12:00   EXIF orientation 6
//   Pictures/Trip 10/party.gif       2024-06-15 11:00   animated
//   Pictures/Trip 2/quadrants.png    2024-06-14 12:00
//   Pictures/broken.png              2024-06-14 10:00   damaged (noise)
//   Videos/Trips/rotated.mp4         2024-06-13 12:00   turned 90 degrees
//   Videos/Trips/vp9.webm            2024-06-13 11:00   VP9
//   Pictures/Trips/2024/green.jpg    2024-06-12 12:00
//   Pictures/red.png                 2024-06-12 09:00
//   Videos/Trips/mjpeg.avi           2024-06-11 12:00   Motion JPEG
//   Videos/broken.mp4                2024-06-10 12:00   damaged (noise)
//   Pictures/Trips/photo.jpg         2023-12-31 12:00   no orientation tag
struct DatedFixture
{
    QString id;
    QDateTime date;
};
bool makeDatedFixtureLibrary();
QVector<DatedFixture> datedFixtureLibrary();
// A fixture file copied into the library under that identifier with that time (folders made as needed).
bool placeInLibrary(const QString &id, const QString &fixture, const QDateTime &date);
// The same for bytes of the test's own (a hostile picture made by hostilepictures.h).
bool placeBytesInLibrary(const QString &id, const QByteArray &bytes, const QDateTime &date);

// A stand-in source for the asset services: the folder source, with what a test scripts per identifier on top: a
// transfer that reports given progress values, one that waits for the test to open its gate, one that fails.
// Every request is recorded. Thread-safe: the services call it on their own threads.
class ScriptedLibrarySource : public PhotoLibrarySource
{
public:
    struct Request
    {
        QString localIdentifier;
        bool transferAllowed;
    };

    QString localFile(const PhotoAsset &asset, bool transferAllowed, PhotoLibraryProgress progress,
                      void *user) override;

    // A transfer of the asset reports these values first (only when transfers are allowed).
    void setProgress(const QString &localIdentifier, const QVector<double> &values);
    // The asset's requests wait until openGate (or 10 s, so that a broken test cannot hang).
    void holdAtGate(const QString &localIdentifier);
    void openGate(const QString &localIdentifier);
    // The asset cannot be brought here.
    void setFailing(const QString &localIdentifier);

    QVector<Request> requests() const;
    // The most requests that were inside localFile at one time.
    int mostAtOnce() const;

private:
    mutable QMutex m_lock;
    QHash<QString, QVector<double>> m_progress;
    QHash<QString, std::shared_ptr<QSemaphore>> m_gates;
    QStringList m_failing;
    QVector<Request> m_requests;
    int m_inside = 0;
    int m_mostAtOnce = 0;
    PhotoLibraryFolderSource m_folders;
};

} // namespace KlzTest
