/*
 * Answers small questions for the rest of the application: how times compare, where a rectangle
 * lands, how a date or size reads, what a file holds and where the help pages are. The media
 * functions share one pattern: open the file, read its stream information, take the answer, and
 * close the context before returning. The picture checks look at the header first and decode a
 * small copy once that passes. The functions that return a problem use an empty text for success,
 * so callers test for emptiness. The help addresses come from one builder that joins the site with
 * locale, device and version values.
 */
#include "app/services/util.h"

#include "app/platform/nativedevice.h"
#include "app/platform/nativedeviceclass.h"
#include "app/platform/nativeidletimer.h"
#include "app/platform/nativeuserdefaults.h"

#include "avframework/core/avrect.h"
#include "avframework/media/avmedia_open.h"
#include "avframework/platform/boundedpicture.h"
#include "avframework/platform/gifimagesource.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QVersionNumber>

#include <cmath>

#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

int Util::compareTime(float t1, float t2, float waver)
{
    const float d = t1 - t2;
    if (d > waver)
        return 1;
    if (d < -waver)
        return -1;
    return 0;
}

QRectF Util::fitSizeInRect(const QRectF &rect, float w, float h)
{
    const AVRect fitted = AVRect_FitSize(w, h, float(rect.x()), float(rect.y()), float(rect.width()),
                                         float(rect.height()));
    return QRectF(fitted.x, fitted.y, fitted.width, fitted.height);
}

QRectF Util::fillSizeInRect(const QRectF &rect, float w, float h)
{
    const float rectWidth = float(rect.width());
    const float rectHeight = float(rect.height());
    // Tested before the divisions below, which need non-zero heights and a non-zero content width.
    if (w <= 0 || h <= 0 || rectWidth <= 0 || rectHeight <= 0)
        return QRectF(rect.center(), QSizeF(0, 0));
    const float contentAspect = w / h;
    const float rectAspect = rectWidth / rectHeight;
    // Starts from the full width of the rectangle and lets the height overflow; content wider than
    // the rectangle switches to full height instead. A 200 x 100 picture over a 100 x 100
    // rectangle has aspect 2 against 1, so it becomes 200 x 100.
    float width = rectWidth;
    float height = rectWidth * h / w;
    if (contentAspect > rectAspect) {
        height = rectHeight;
        width = rectHeight * w / h;
    }
    // The overflow is negative here, which moves the origin outwards by half of it: (100 - 200) *
    // 0.5 puts x 50 to the left of the rectangle.
    return QRectF(rect.x() + (rectWidth - width) * 0.5f, rect.y() + (rectHeight - height) * 0.5f, width, height);
}

void Util::colorComponents(const QColor &color, float *red, float *green, float *blue, float *alpha)
{
    *red = float(color.redF());
    *green = float(color.greenF());
    *blue = float(color.blueF());
    *alpha = float(color.alphaF());
}

QImage Util::loadImage(const QString &path, int maxSize)
{
    return BoundedPicture_Read(path, QSize(maxSize, maxSize), Qt::KeepAspectRatio, false);
}

QString Util::cacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString Util::dateString(const QDateTime &dateTime)
{
    // The date is read from the clock once and passed on, so both comparisons in the other
    // overload use the same day.
    return dateString(dateTime, QDate::currentDate());
}

QString Util::dateString(const QDateTime &dateTime, const QDate &today)
{
    const QDate date = dateTime.date();
    if (date == today)
        return tr("Today");
    // Compares calendar years, not elapsed time: on January 2, a date three days earlier is shown
    // with its year.
    if (date.year() == today.year())
        return date.toString(QStringLiteral("M/d"));
    return date.toString(QStringLiteral("M/d/yyyy"));
}

void Util::setString(QString &target, const char *utf8)
{
    target = utf8 ? QString::fromUtf8(utf8) : QString();
}

QString Util::fileSizeString(qint64 bytes)
{
    constexpr qint64 kibibyte = 1024;
    constexpr qint64 mebibyte = 1024 * kibibyte;
    constexpr qint64 gibibyte = 1024 * mebibyte;
    // The number is grouped in a step of its own, because the translated text carries a plain %1
    // that would not group digits.
    if (bytes < kibibyte)
        return tr("%1 bytes").arg(QStringLiteral("%L1").arg(bytes));
    // Integer division drops the remainder, so 1536 bytes reads as "1 KB"; the larger units divide
    // as doubles, and 1572864 bytes reads as "1.5 MB".
    if (bytes < mebibyte)
        return QString::asprintf("%lld KB", static_cast<long long>(bytes / kibibyte));
    if (bytes < gibibyte)
        return QString::asprintf("%.1f MB", double(bytes) / double(mebibyte));
    return QString::asprintf("%.2f GB", double(bytes) / double(gibibyte));
}

QString Util::durationString(int seconds)
{
    const int total = qMax(seconds, 0);
    if (total < 3600)
        return QString::asprintf("%02d:%02d", total / 60, total % 60);
    // The minutes are reduced modulo 60 after the division: 3725 seconds gives 1 hour, 62 % 60 = 2
    // minutes and 5 seconds, "1:02:05". Hours are not padded and have no upper limit of their own.
    return QString::asprintf("%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
}

namespace {

// One file copied, left writable by its owner whatever the source's mode: built-in resources are read-only, and a
// project's files must stay the owner's to change and remove.
bool copyWritable(const QString &from, const QString &to, bool overwrite)
{
    // QFile::copy refuses a destination that exists, so replacing means removing it first. Without
    // overwrite that refusal is what makes the copy fail.
    if (overwrite && QFileInfo::exists(to))
        QFile::remove(to);
    if (!QFile::copy(from, to))
        return false;
    QFile copied(to);
    // The owner's write bit is added to the bits already there, so a copy with mode 0444 becomes
    // 0644 and the other permissions stay.
    if (!(copied.permissions() & QFileDevice::WriteOwner))
        copied.setPermissions(copied.permissions() | QFileDevice::WriteOwner);
    return true;
}

} // namespace

bool Util::copyFile(const QString &source, const QString &destination, bool overwrite)
{
    const QString from = QString(source).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString to = QString(destination).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Must come before the copy: with overwrite, copying a file onto itself would remove it first
    // and leave nothing to read. The test compares text after the slashes are unified.
    if (from == to)
        return true;
    if (!QFileInfo::exists(from))
        return false;
    return copyWritable(from, to, overwrite);
}

bool Util::copyDirectory(const QString &source, const QString &destination, bool overwrite)
{
    const QDir target(destination);
    // mkdir creates one level only. Nested directories still work because each recursive call
    // creates its own directory before handling the entries inside it.
    if (!target.exists() && !QDir().mkdir(destination))
        return false;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString copy = target.filePath(entry.fileName());
        if (entry.isDir()) {
            // isDir follows symbolic links, so a link to a directory arrives here looking like a
            // real one and needs this separate test.
            if (entry.isSymLink())
                continue;
            // The first failure ends the whole walk, through every level of the recursion. Entries
            // copied before it stay in the destination.
            if (!copyDirectory(entry.filePath(), copy, overwrite))
                return false;
            continue;
        }
        if (!copyWritable(entry.filePath(), copy, overwrite))
            return false;
    }
    return true;
}

namespace {

// A stream the engine can play: sound with a rate and channels, or pictures with a size, and a decoder for it.
// Noise and empty files can pass the demuxers' probe (the MP3 demuxer takes almost anything at its lowest score)
// with streams that state neither.
bool hasPlayableStream(const AVFormatContext *format)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters *parameters = format->streams[i]->codecpar;
        const bool sound = parameters->codec_type == AVMEDIA_TYPE_AUDIO && parameters->sample_rate > 0
                           && parameters->ch_layout.nb_channels > 0;
        const bool pictures = parameters->codec_type == AVMEDIA_TYPE_VIDEO && parameters->width > 0
                              && parameters->height > 0;
        // One suitable stream is enough. The decoder lookup depends on the FFmpeg build in use, so
        // a well-formed stream is still passed over when its codec has no decoder there.
        if ((sound || pictures) && avcodec_find_decoder(parameters->codec_id))
            return true;
    }
    return false;
}

} // namespace

bool Util::probeMediaFile(const QString &path, double *duration)
{
    AVFormatContext *format = nullptr;
    if (AVMedia_OpenFile(path.toUtf8().constData(), &format) != 0)
        return false;
    // The order matters: reading the stream information fills in rates, channels and sizes that
    // the headers alone may not give, and hasPlayableStream tests those values.
    const bool probed = avformat_find_stream_info(format, nullptr) >= 0 && hasPlayableStream(format);
    // The container counts in units of 1/AV_TIME_BASE second, so 2500000 becomes 2.5. It has to be
    // read before the context is closed below.
    if (probed)
        *duration = format->duration == AV_NOPTS_VALUE ? 0.0 : double(format->duration) / AV_TIME_BASE;
    AVMedia_CloseFile(&format);
    return probed;
}

float Util::mediaFileDuration(const QString &path)
{
    double duration = 0;
    return probeMediaFile(path, &duration) ? float(duration) : 0.0f;
}

int Util::videoOrientationFromFile(const QString &path)
{
    AVFormatContext *format = nullptr;
    if (AVMedia_OpenFile(path.toUtf8().constData(), &format) != 0)
        return 0;
    int degrees = 0;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVStream *stream = format->streams[i];
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
                continue;
            // The matrix turns counter-clockwise by the angle it reports; the tag of older files names the
            // clockwise turn.
            size_t size = 0;
            const uint8_t *matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
            // A display matrix is nine 32-bit integers, 36 bytes; shorter side data is not read as
            // one and the tag is tried instead.
            if (matrix && size >= 9 * sizeof(int32_t)) {
                const double angle = av_display_rotation_get(reinterpret_cast<const int32_t *>(matrix));
                // A matrix that yields no angle leaves the turn at 0; the tag is not consulted in
                // that case.
                if (!std::isnan(angle))
                    degrees = int(std::lround(-angle));
            } else if (const AVDictionaryEntry *tag = av_dict_get(stream->metadata, "rotate", nullptr, 0)) {
                degrees = QString::fromUtf8(tag->value).trimmed().toInt();
            }
            // The first video stream decides, even when it carries no rotation.
            break;
        }
    }
    AVMedia_CloseFile(&format);
    // Brings any turn into 0 to 359. A matrix angle of 90 gives -90, the remainder stays -90, and
    // adding 360 makes 270.
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

float Util::gifPictureDuration(const QString &path)
{
    const GifImageSource source(path);
    return source.animatable() ? float(source.totalTime()) : 0.0f;
}

QString Util::pictureProblem(const QString &path, BoundedPictureDecode decode, bool decodeFailed)
{
    BoundedPictureHeader header;
    const QString name = QFileInfo(path).fileName();
    // A readable header ends the matter unless the caller reports a failed decode; that case and
    // an unreadable header both leave the switch for the general message at the end.
    switch (BoundedPicture_Check(path, decode, &header)) {
    case BoundedPictureReadable:
        if (!decodeFailed)
            return QString();
        break;
    case BoundedPictureTooLarge:
        return tr("\"%1\" is too large to open: %2 x %3 pixels")
            .arg(name)
            .arg(header.extent.width())
            .arg(header.extent.height());
    case BoundedPictureUnreadable:
        break;
    }
    return tr("\"%1\" is not a picture that can be read").arg(name);
}

QString Util::pictureLoadProblem(const QString &path, BoundedPictureDecode decode)
{
    const QString problem = pictureProblem(path, decode);
    if (!problem.isEmpty())
        return problem;
    // Starts as unreadable, so success has to be reported by the decode itself. The image is
    // discarded; only the status counts.
    BoundedPictureStatus status = BoundedPictureUnreadable;
    BoundedPicture_Read(path, QSize(64, 64), Qt::KeepAspectRatio, false, &status);
    return status == BoundedPictureReadable ? QString() : pictureProblem(path, decode, true);
}

QString Util::mediaProblem(const QString &path, bool playbackFailed)
{
    double duration = 0;
    // A reported playback failure skips the probe, since a file can pass it and still fail in the
    // player.
    if (!playbackFailed && probeMediaFile(path, &duration))
        return QString();
    return tr("\"%1\" cannot be played").arg(QFileInfo(path).fileName());
}

void Util::showFileInExplorer(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void Util::openUrl(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

QString Util::systemLanguage()
{
    return QLocale::system().name().replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString Util::systemCountry()
{
    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    const int separator = name.indexOf(QLatin1Char('_'));
    // "en_US" has its separator at 2, so the text from 3 on is "US".
    return separator >= 0 ? name.mid(separator + 1) : locale.bcp47Name();
}

QString Util::appVersionString()
{
    // Each arg call fills the lowest numbered marker left, so the order of the calls is the order
    // of the parts.
    return QStringLiteral("%1.%2.%3").arg(2).arg(6).arg(2);
}

QString Util::deviceIdentifier()
{
    return nativeDeviceIdentifier();
}

bool Util::deviceIsPad()
{
    return nativeDeviceIsPad();
}

bool Util::deviceIsPhone()
{
    return nativeDeviceIsPhone();
}

void Util::keepBacklightOn(bool on)
{
    // The sense is inverted on the way down: keeping the light on means disabling the idle timer.
    nativeSetIdleTimerDisabled(on);
}

bool Util::isFontFile(const QString &suffix)
{
    static const QStringList fontSuffixes{QStringLiteral("ttf"), QStringLiteral("otf"), QStringLiteral("ttc"),
                                          QStringLiteral("TTF"), QStringLiteral("OTF"), QStringLiteral("TTC")};
    return fontSuffixes.contains(suffix);
}

QString Util::archiveProjectFileExtension()
{
    return QStringLiteral("klipzarproject");
}

namespace {
// The operating system's version as major.minor ("12.0" on Debian 12).
QString systemVersion()
{
    // A product version that does not start with a number parses to a null version, whose parts
    // read as 0, giving "0.0".
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
    return QStringLiteral("%1.%2").arg(version.majorVersion()).arg(version.minorVersion());
}

QString helpPageUrl(const QString &branch, const QString *topic)
{
    // A list of pairs rather than a map, so the parameters keep the order in which they are added.
    std::vector<std::pair<QString, QString>> query{{QStringLiteral("product"), QStringLiteral("qzk")},
                                                   {QStringLiteral("branch"), branch}};
    // A null pointer leaves the parameter out, while an empty topic is still sent as "topic=".
    if (topic)
        query.emplace_back(QStringLiteral("topic"), *topic);
    query.emplace_back(QStringLiteral("dev"), nativeDeviceModel());
    query.emplace_back(QStringLiteral("os"), systemVersion());
    query.emplace_back(QStringLiteral("ver"), Util::appVersionString());
    query.emplace_back(QStringLiteral("from"), Util::systemCountry());
    query.emplace_back(QStringLiteral("lang"), Util::systemLanguage());
    query.emplace_back(QStringLiteral("platform"), QStringLiteral("linux"));
    query.emplace_back(QStringLiteral("end"), QStringLiteral("1"));

    QByteArray encoded;
    for (const auto &[key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        // Encoding each value before joining keeps its own "&" and "=" from splitting the query:
        // "a&b" becomes "a%26b". The keys are plain ASCII literals and need no encoding.
        encoded += key.toLatin1() + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl url = Util::helpSite();
    url.setPath(QStringLiteral("/klipzar2/user-help/index.html"));
    // The text is passed as already encoded, so the percent sequences made above are kept and not
    // encoded a second time.
    url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}
} // namespace

QUrl Util::helpSite()
{
    const QUrl configured(QSettings().value(QStringLiteral("HelpSite")).toString(), QUrl::StrictMode);
    const bool secure = configured.scheme() == QLatin1String("https") && !configured.host().isEmpty();
    const bool loopback = configured.scheme() == QLatin1String("http")
                          && (configured.host() == QLatin1String("localhost")
                              || QHostAddress(configured.host()).isLoopback());
    // Scheme, host and port survive; the rest is stripped because the caller sets its own path and
    // query. A missing or malformed setting falls through to the built-in site.
    if (configured.isValid() && (secure || loopback))
        return configured.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                   | QUrl::RemoveUserInfo);
    return QUrl(QStringLiteral("https://www.korvane.com"));
}

QString Util::userHelpUrl(const QString &topic)
{
    return helpPageUrl(QStringLiteral("help"), &topic);
}

QString Util::userFeedbackUrl()
{
    return helpPageUrl(QStringLiteral("feedback"), nullptr);
}

QString Util::usbTransferUrl()
{
    return helpPageUrl(QStringLiteral("usb-transfer-guide"), nullptr);
}
