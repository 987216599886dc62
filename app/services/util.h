#pragma once

#include "avframework/platform/boundedpicture.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>

// Stateless helpers shared by the engine, the project model and the interface. The class is a QObject only to be
// the translation context of its texts ("Util"); every operation is static and keeps no state. Any thread may call
// an operation unless its comment names the GUI thread.
class Util : public QObject
{
    Q_OBJECT

public:
    // Compares two times with a tolerance: 0 when -waver <= t1 - t2 <= waver, 1 when t1 - t2 is above waver,
    // -1 when below -waver. Any thread.
    static int compareTime(float t1, float t2, float waver);

    // The largest rectangle of aspect w:h centred inside rect (aspect fit); an empty rectangle at its centre when
    // a side is not positive. Any thread.
    static QRectF fitSizeInRect(const QRectF &rect, float w, float h);
    // The smallest rectangle of aspect w:h centred on rect that covers it (aspect fill); an empty rectangle at its
    // centre when a side is not positive. Any thread.
    static QRectF fillSizeInRect(const QRectF &rect, float w, float h);
    // Red, green, blue and alpha as fractions from 0 to 1, in that order.
    static void colorComponents(const QColor &color, float *red, float *green, float *blue, float *alpha);

    // The picture at path, decoded at most maxSize pixels on its longer side (aspect kept, never scaled up) and
    // turned upright by the orientation stored in the file. The format is taken from the content, not the name.
    // A null image when the file cannot be read or is past the bounds of outside pictures (BoundedPicture_Read).
    // Any thread; the caller owns the image.
    static QImage loadImage(const QString &path, int maxSize);

    // The application's writable cache location as an absolute path; the directory is not created. Any thread.
    static QString cacheDirectory();

    // ---- Texts ----

    // "Today" (translated) when the date is today's; else "M/d" in the current year; else "M/d/yyyy". The second
    // form takes today's date from the caller.
    static QString dateString(const QDateTime &dateTime);
    static QString dateString(const QDateTime &dateTime, const QDate &today);
    // Assigns the decoded UTF-8 text; a null pointer gives an empty text.
    static void setString(QString &target, const char *utf8);
    // Up to 1023 bytes (negative sizes too) the translated "%1 bytes" with the locale's digit grouping; then whole
    // "%d KB" below 1 MiB, "%.1f MB" below 1 GiB and "%.2f GB" from 1 GiB on.
    static QString fileSizeString(qint64 bytes);
    // "mm:ss" under an hour, "h:mm:ss" from an hour on; a negative duration reads as 0.
    static QString durationString(int seconds);

    // ---- Files ----

    // Copies one file (a backslash counts as "/" in both paths). Equal paths succeed without copying; a missing
    // source fails; an existing destination is replaced only with overwrite, else the copy fails.
    static bool copyFile(const QString &source, const QString &destination, bool overwrite);
    // Copies a directory tree into destination (created when missing; its parent must exist): entries in name
    // order ignoring case, hidden ones left out, directories reached through a symbolic link not followed (they
    // could lead back into the tree). With overwrite existing files are replaced; without it the first file that
    // exists stops the copy with failure. Copies are left writable by their owner even when the sources are not.
    static bool copyDirectory(const QString &source, const QString &destination, bool overwrite);

    // ---- Media ----
    // Files are opened only as local regular files through the engine's safe open (no URLs, devices, pipes, or
    // playlists that read other files).

    // Opens the file with the demuxers and reads its stream information: true and the container's duration in
    // seconds (0 when the container states none) when that succeeds and finds a stream that plays (sound with a
    // rate and channels or pictures with a size, and a decoder); false, duration untouched, otherwise.
    static bool probeMediaFile(const QString &path, double *duration);
    // The duration of probeMediaFile; 0 when the file cannot be opened or probed.
    static float mediaFileDuration(const QString &path);
    // The clockwise turn in degrees (0 to 359) that shows the file's first video stream upright: from the stream's
    // display matrix, else from its "rotate" tag; 0 when there is neither, no video or no readable file.
    static int videoOrientationFromFile(const QString &path);
    // The seconds of one loop of an animated GIF; 0 for a still or unreadable picture.
    static float gifPictureDuration(const QString &path);
    // What keeps the picture at path from being shown or inserted, decoded the given way, as a message for the user
    // naming the file ("... is too large to open: 16000 x 16000 pixels", "... is not a picture that can be read");
    // empty when its header is within the bounds of outside pictures (BoundedPicture_Check). Reads only the header:
    // a caller whose decoder failed on a sound header says so with decodeFailed, and gets the second message.
    static QString pictureProblem(const QString &path, BoundedPictureDecode decode, bool decodeFailed = false);
    // pictureProblem, and when the header is sound a small decode of the picture (scaled while decoding where the
    // format can): what keeps a file that a header alone does not condemn from being inserted.
    static QString pictureLoadProblem(const QString &path, BoundedPictureDecode decode);
    // What keeps the video or sound at path from being played or inserted, as a message naming the file ("... cannot
    // be played"): the demuxers cannot open it or read its streams (probeMediaFile), or a caller whose player
    // failed says so with playbackFailed. Empty when it opens.
    static QString mediaProblem(const QString &path, bool playbackFailed = false);

    // ---- The desktop and the device ----

    // Opens the folder that holds the file in the desktop's file manager (QDesktopServices, so xdg-open).
    // GUI thread.
    static void showFileInExplorer(const QString &path);
    // Opens the URL (parsed in tolerant mode) with the desktop's handler for its scheme. GUI thread.
    static void openUrl(const QString &url);
    // The system locale's name with "_" between language and region (en_US, de_DE).
    static QString systemLanguage();
    // The region part of the system locale's name (US); the locale's BCP 47 name when it has none.
    static QString systemCountry();
    // "2.6.2".
    static QString appVersionString();
    // The persistent device identifier (a random UUID kept in the settings store).
    static QString deviceIdentifier();
    // The user-interface idiom (app/platform/nativedeviceclass.h).
    static bool deviceIsPad();
    static bool deviceIsPhone();
    // While on, the desktop's screen saver is held off. GUI thread.
    static void keepBacklightOn(bool on);
    // Whether a file suffix names a font file: exactly "ttf", "otf", "ttc" or the same in upper case.
    static bool isFontFile(const QString &suffix);
    // The suffix of project archives, without the dot: "klipzarproject".
    static QString archiveProjectFileExtension();

    // ---- Help pages ----
    // Pages of the maker's help site under "/klipzar2/user-help/index.html", with the product, the branch, the
    // topic (help only), the machine, the system's version, the application's version, the country, the language,
    // the platform and "end" as the query, each value percent-encoded on its own.

    // The help site: the settings key "HelpSite" when it holds an https address with a host (or http to a
    // loopback host, for tests), otherwise https://www.korvane.com. Any thread once the settings names are set.
    static QUrl helpSite();
    static QString userHelpUrl(const QString &topic);
    static QString userFeedbackUrl();
    static QString usbTransferUrl();
};
