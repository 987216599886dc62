/*
 * Answers an export's questions about frame size, bit rates, codec and file name from two constant
 * tables, one of resolutions and one of codecs. The name builder and the name recognisers share
 * these tables, so a row added to one is written and recognised alike. Input outside the tables
 * gets a fallback value instead of an error.
 */
#include "controller/exportsizes.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

struct ResolutionRow {
    const char *text;
    int shortSide;
    int longSide; // of pictures wider than 17:9
    int audioBitRate;
    int videoBitRate;
};

// A row's position is its resolution index, so rows may be appended but not reordered.
constexpr ResolutionRow kResolutions[] = {
    {"360p", 360, 640, 64000, 1000000},      {"540p", 540, 960, 128000, 5000000},
    {"720p", 720, 1280, 256000, 10000000},   {"1080p", 1080, 1920, 256000, 15000000},
    {"2k", 1440, 2560, 256000, 20000000},    {"4k", 2160, 3840, 256000, 30000000},
};
constexpr int kOtherAudioBitRate = 256000;
constexpr int kOtherVideoBitRate = 15000000;
constexpr int kResolutionCount = int(sizeof(kResolutions) / sizeof(kResolutions[0]));

struct CodecRow {
    const char *text;
    int index;
    const char *extension;
};

// The index is stored in the row, so it does not depend on the row's position. A new extension
// must also be added to the pattern in isExportedMovieFileName, which spells the extensions out.
constexpr CodecRow kCodecs[] = {{"h264", 0, "mp4"}, {"hevc", 1, "mp4"}, {"prores", 2, "mov"}, {"vp9", 3, "webm"}};

// Matches exactly, case included. Null means an unknown codec, and each caller chooses its own
// default.
const CodecRow *codecRow(const QString &codec)
{
    for (const CodecRow &row : kCodecs) {
        if (codec == QLatin1String(row.text))
            return &row;
    }
    return nullptr;
}

// Clears the lowest bit: 675 becomes 674, and 674 stays.
int evenBelow(int value)
{
    return value - (value & 1);
}

} // namespace

// At 1080p, 16:9 is below the 17:9 limit, so the short side is 1080 and the long one 16 * 1080 / 9
// = 1920. 21:9 is above it: the long side is 1920 and the short one 822.
QSize videoOutputSizeForResolution(int resolution, float ratioWidth, float ratioHeight)
{
    if (resolution < 0 || resolution >= kResolutionCount || ratioWidth <= 0 || ratioHeight <= 0)
        return QSize(0, 0);
    const ResolutionRow &row = kResolutions[resolution];
    const float longPart = std::max(ratioWidth, ratioHeight);
    const float shortPart = std::min(ratioWidth, ratioHeight);
    const float ratio = longPart / shortPart;
    int longSide = 0;
    int shortSide = 0;
    if (double(ratio) >= 17.0 / 9.0) {
        longSide = row.longSide;
        shortSide = evenBelow(int(shortPart * float(row.longSide) / longPart));
    } else {
        shortSide = row.shortSide;
        // 5:4 at 540p would give 675: encoders refuse odd sizes.
        longSide = evenBelow(int(longPart * float(row.shortSide) / shortPart));
    }
    // The sides were worked out without regard to orientation; here 9:16 turns 1920 x 1080 into
    // 1080 x 1920.
    return ratioWidth >= ratioHeight ? QSize(longSide, shortSide) : QSize(shortSide, longSide);
}

QString exportResolutionText(int resolution)
{
    if (resolution < 0 || resolution >= kResolutionCount)
        return QStringLiteral("Unknown_Resolution");
    return QLatin1String(kResolutions[resolution].text);
}

int exportCodecIndex(const QString &codec)
{
    const CodecRow *row = codecRow(codec);
    return row ? row->index : 0;
}

QString exportCodecExtension(const QString &codec)
{
    const CodecRow *row = codecRow(codec);
    return QLatin1String(row ? row->extension : "mp4");
}

QString exportedMovieFileName(const QString &projectName, int resolution, const QString &codec, float frameRate)
{
    const QString codecText = codec.isEmpty() ? QStringLiteral("Unknown_Video_Codec") : codec;
    // The rate is cut, not rounded: 29.97 is written as 29.
    return QStringLiteral("%1_%2_%3_%4fps.%5")
        .arg(projectName, exportResolutionText(resolution), codecText)
        .arg(int(frameRate))
        .arg(exportCodecExtension(codec));
}

// Cuts the project's name off the front and matches the whole rest. For project "My",
// "My_720p_h264_30fps.mp4" passes, but "My_Trip_720p_h264_30fps.mp4" does not.
bool isExportedMovieFileName(const QString &fileName, const QString &projectName)
{
    // Built from the tables on the first call and kept for later ones.
    static const QRegularExpression settings = [] {
        QStringList resolutions;
        for (const ResolutionRow &row : kResolutions)
            resolutions << QRegularExpression::escape(QLatin1String(row.text));
        QStringList codecs;
        for (const CodecRow &row : kCodecs)
            codecs << QRegularExpression::escape(QLatin1String(row.text));
        return QRegularExpression(QStringLiteral("^_(%1)_(%2)_[0-9]+fps\\.(mp4|mov|webm)$")
                                      .arg(resolutions.join(QLatin1Char('|')), codecs.join(QLatin1Char('|'))));
    }();
    // Every name starts with an empty text, so an empty project name would claim the movies of
    // others.
    if (projectName.isEmpty() || !fileName.startsWith(projectName))
        return false;
    return settings.match(fileName.mid(projectName.size())).hasMatch();
}

bool isPartialExportFileName(const QString &fileName, const QString &projectName)
{
    static const QString prefix = QStringLiteral(".");
    static const QString suffix = QStringLiteral(".part");
    // The length test keeps the two affixes from sharing a dot: ".part" alone starts and ends
    // correctly but holds no movie name.
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.startsWith(prefix)
        || !fileName.endsWith(suffix))
        return false;
    return isExportedMovieFileName(fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size()),
                                   projectName);
}

// With 30 MB written at a fraction of 0.25 the movie is foretold at 120 MB, so 90 MB are missing.
// By bit rates, 8,000,000 bits per second over 60 seconds make 60,000,000 bytes.
qint64 exportMoreBytesNeeded(qint64 writtenBytes, double fractionDone, qint64 bitsPerSecond, double durationSeconds)
{
    // Below this the first frames' larger share (the header, a key frame) makes the part written no guide.
    constexpr double kTellingFraction = 0.02;
    const qint64 written = std::max<qint64>(writtenBytes, 0);
    double total = 0;
    if (written > 0 && fractionDone >= kTellingFraction && fractionDone < 1.0)
        total = double(written) / fractionDone;
    else if (bitsPerSecond > 0 && durationSeconds > 0)
        total = double(bitsPerSecond) / 8.0 * durationSeconds;
    // Rounded up to whole bytes, and held at 0 when more was written than foretold or when there
    // was no estimate.
    return std::max<qint64>(qint64(std::ceil(total)) - written, 0);
}

int exportAudioBitRate(int resolution)
{
    if (resolution < 0 || resolution >= kResolutionCount)
        return kOtherAudioBitRate;
    return kResolutions[resolution].audioBitRate;
}

int exportVideoBitRate(int resolution, float frameRate)
{
    const int rate = resolution < 0 || resolution >= kResolutionCount ? kOtherVideoBitRate
                                                                       : kResolutions[resolution].videoBitRate;
    // Exactly 30 frames per second keeps the plain rate; 60 at 720p gives 15,000,000.
    return frameRate > 30.0f ? rate + rate / 2 : rate;
}
