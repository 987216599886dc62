/*
 * Builds one picture-in-picture job in two independent ways, as an engine composition and as
 * ffmpeg argument lists, from a pair of generated clips. The clips must exist before an export or
 * a command is run, since the builders only put their paths to use. The layout constants below
 * feed both descriptions: the filter graph takes them as pixels, the composition as fractions of
 * the frame, so a change to the placement arithmetic on one side must be mirrored on the other.
 * The ffmpeg variants share their input order, with clip A as input 0 and clip B as input 1.
 */
#include "pipscene.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avlayersegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/core/aveasing.h"
#include "avframework/export/avexporter_quality.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avtextsegment.h"

#include <QFileInfo>

#include <vector>

namespace {

const char *const kTitle = "Anchor Title";
constexpr const char *kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; // fonts-dejavu-core
// Sizes and offsets from here on are in output pixels; the engine side divides them by the frame's
// width or height where it uses them.
constexpr int kTitlePixels = 72;
constexpr int kPlateInset = 24;
constexpr float kPlateAlpha = 0.6f;
constexpr int kTitleAboveBottom = 200; // the top of the line, as drawtext's y = h - 200
constexpr int kOverlayTop = 100;
constexpr float kOverlayOpacity = 0.85f;
constexpr float kVolumeA = 0.8f;
constexpr float kVolumeB = 0.6f;

QString number(double value)
{
    // Ten significant digits with trailing zeros dropped: 10 * 0.1 prints as 1, while a float
    // constant widened to double shows its rounding, 0.8f giving 0.8000000119.
    return QString::number(value, 'g', 10);
}

// A camera-like clip: a moving picture under temporal noise, encoded as a camera would (a keyframe a second, about
// 20 Mb/s), with a tone for its sound.
// `picture`: a lavfi source, `options` its own options besides the size, rate and length.
bool makeClip(const QString &path, const QString &picture, const QString &options, int frequency, int seconds)
{
    // A missing file has size 0 here, so one test covers both a missing and an empty clip.
    if (QFileInfo(path).size() > 0)
        return true;
    const QString length = QString::number(seconds);
    // ffmpeg writes under a temporary name, so an interrupted run can't leave a half-written clip
    // that the size test above would accept next time. The name still ends in .mp4 because ffmpeg
    // picks the container from the extension.
    const QString partial = path + QStringLiteral(".part.mp4");
    // `options` is pasted straight after the length, so it must be empty or start with a colon:
    // for ten seconds clip B's source reads gradients=s=1920x1080:r=30:d=10:speed=0.05.
    const bool made = BenchRun_Ffmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("%1=s=1920x1080:r=30:d=%2%3,noise=alls=6:allf=t+u").arg(picture, length, options),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=f=%1:r=44100:d=%2,pan=stereo|c0=c0|c1=c0").arg(frequency).arg(length),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("fast"),
         QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-maxrate"), QStringLiteral("20M"),
         QStringLiteral("-bufsize"), QStringLiteral("40M"), QStringLiteral("-g"), QStringLiteral("30"),
         QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
         QStringLiteral("-shortest"), partial});
    return made && QFile::rename(partial, path);
}

// The x264 and AAC settings of both sides, then the output.
QStringList encoderArguments(const QString &output)
{
    // The output path has to stay last, as ffmpeg applies options to the output file that follows
    // them.
    return {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
            QString::fromLatin1(AVExportQuality_H264Preset), QStringLiteral("-crf"),
            QString::number(AVExportQuality_H264Crf), QStringLiteral("-maxrate"),
            QString::number(BenchPip_VideoBitrate), QStringLiteral("-bufsize"),
            QString::number(2 * BenchPip_VideoBitrate), QStringLiteral("-g"), QStringLiteral("12"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
            QStringLiteral("-b:a"), QString::number(BenchScene_AudioBitrate), QStringLiteral("-ar"),
            QStringLiteral("44100"), QStringLiteral("-ac"), QStringLiteral("2"), output};
}

// `video` must leave its result in the label [v] and must not use [a0], [a1] or [a], which the
// sound graph defines.
QStringList commandWithVideoGraph(const BenchPipMedia &media, const QString &video, const QString &output)
{
    // normalize=0 stops amix from scaling its inputs down, so the mix is the plain sum of A at 0.8
    // and B at 0.6.
    const QString sound = QStringLiteral("[0:a]volume=%1[a0];[1:a]volume=%2[a1];"
                                         "[a0][a1]amix=inputs=2:duration=first:normalize=0[a]")
                              .arg(number(kVolumeA), number(kVolumeB));
    return BenchRun_FfmpegArguments(QStringList{QStringLiteral("-i"), media.clipA, QStringLiteral("-i"), media.clipB,
                                                QStringLiteral("-filter_complex"), video + QLatin1Char(';') + sound,
                                                QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"),
                                                QStringLiteral("[a]")}
                                    + encoderArguments(output));
}

// The job's picture as an ffmpeg graph: scale, overlay and drawtext, from the clips' pictures to [v].
QString jobGraph(int seconds)
{
    // The eased share of the way, from 0 to 1: in a ten-second job t = 2.5 gives 0.146, so the
    // overlay's x is 960 * 0.146, about 141 px. min holds it at 1 past the end.
    const QString along = QStringLiteral("(0.5-0.5*cos(PI*min(t/%1\\,1)))").arg(seconds);
    // The arg calls fill the lowest markers left, so their order must follow the numbering, and an
    // inserted text must not itself contain a marker such as %1. yuva420p supplies the alpha plane
    // that aa scales.
    return QStringLiteral("[1:v]scale=%1:%2,format=yuva420p,colorchannelmixer=aa=%3[ov];"
                          "[0:v][ov]overlay=x='(W-w)*%4':y=%5:eval=frame[bg];"
                          "[bg]drawtext=fontfile=%6:text='%7':fontsize=%8:fontcolor=white:box=1:boxcolor=black@%9:"
                          "boxborderw=%10:x=(w-text_w)/2:y=h-%11:enable='between(t,%12,%13)'[v]")
        .arg(BenchScene_Width / 2)
        .arg(BenchScene_Height / 2)
        .arg(number(kOverlayOpacity), along)
        .arg(kOverlayTop)
        .arg(QString::fromLatin1(kFontFile), QString::fromLatin1(kTitle))
        .arg(kTitlePixels)
        .arg(number(kPlateAlpha))
        .arg(kPlateInset)
        .arg(kTitleAboveBottom)
        .arg(number(seconds * 0.1), number(seconds * 0.9));
}

} // namespace

BenchPipMedia BenchPip_Media(const QDir &dir, int seconds)
{
    BenchPipMedia media;
    // The length is part of the name, so clips of different lengths can share a directory without
    // being taken for each other.
    media.clipA = dir.filePath(QStringLiteral("pip-a-%1s.mp4").arg(seconds));
    media.clipB = dir.filePath(QStringLiteral("pip-b-%1s.mp4").arg(seconds));
    return media;
}

// `media` receives both paths even when making a clip fails; clip B is not attempted after clip A
// has failed.
bool BenchPip_MakeMedia(const QDir &dir, int seconds, BenchPipMedia *media)
{
    *media = BenchPip_Media(dir, seconds);
    return makeClip(media->clipA, QStringLiteral("testsrc2"), QString(), 330, seconds)
           && makeClip(media->clipB, QStringLiteral("gradients"), QStringLiteral(":speed=0.05"), 440, seconds);
}

BenchExport BenchPip_Export(const BenchPipMedia &media, int seconds, int codec, BenchVideoPath videoPath,
                            const QString &output)
{
    BenchExport run;
    // Declared outside the inner block so that it outlives the composition, which is destroyed
    // before the loader is stopped.
    AVImageLoader loader;
    {
        AVComposition composition(BenchScene_Width, BenchScene_Height, 44100, 2);
        composition.setSize(BenchScene_Width, BenchScene_Height, 1);
        // Each clip takes two ids, the picture's and the next one for its sound: 1 and 2 for A, 3
        // and 4 for B. The title's id and the list waited for below depend on this.
        const auto addClip = [&](const QString &path, int id, float volume) {
            AVLayerSegment *clip = BenchRun_NewClip(path, 0.0, videoPath);
            composition.addSegment(clip, id);
            auto *sound = new AVAudioSegment(path.toUtf8().constData(), 44100, 2, 0.0);
            sound->setVolume(volume);
            composition.addSegment(sound, id + 1);
            return clip;
        };
        addClip(media.clipA, 1, kVolumeA);
        AVLayerSegment *overlay = addClip(media.clipB, 3, kVolumeB);
        // Half size at y = 100 px, from the left edge to the right edge: the centre moves a quarter of the width
        // either side of the middle.
        overlay->setScale(0.5f, 0.5f);
        // The engine takes transparency, the complement of opacity: 0.85 becomes 0.15.
        overlay->setTransparency(1.0f - kOverlayOpacity);
        // The offset of the overlay's centre from the frame's middle, as a fraction of the height:
        // (100 + 270 - 540) / 1080 = -0.157, negative being upwards.
        const float y = float(kOverlayTop + BenchScene_Height / 4 - BenchScene_Height / 2) / BenchScene_Height;
        auto *move = new AVTransitionSet(1, 0.0, 1.0);
        move->setEasing(AVEasing_SineInOut);
        // At -0.25 the centre is at 480 px, putting the left edge at 0; at 0.25 it is at 1440 px,
        // putting the right edge at 1920. This matches the graph's x from 0 to W-w.
        move->setPositionBegin(-0.25f, y);
        move->setPositionEnd(0.25f, y);
        overlay->addTransitionSet(move);

        // The text box is the output's width and half its height; its first line starts one inset below its top.
        auto *title = new AVTextSegment(kTitle, BenchScene_Width, BenchScene_Height / 2, BenchScene_Width,
                                        BenchScene_Height, seconds * 0.1, seconds * 0.8);
        title->setFontNameStyle("DejaVu Sans", "");
        // Font size and inset are both fractions of the width: 72 / 1920 = 0.0375 and 24 / 1920 =
        // 0.0125.
        title->setFontSize(float(kTitlePixels) / BenchScene_Width);
        title->setTextColor(1.0f, 1.0f, 1.0f, 1.0f);
        title->setAlignment(1);
        title->setBackColor(0.0f, 0.0f, 0.0f, kPlateAlpha);
        title->setBackInset(float(kPlateInset) / BenchScene_Width);
        // The box starts at 1080 - 200 - 24 = 856, so the line one inset lower starts at 880,
        // which is drawtext's h - 200.
        const int boxTop = BenchScene_Height - kTitleAboveBottom - kPlateInset;
        // Again centre against centre: (856 + 270 - 540) / 1080 = 0.543. The box's lower part
        // falls below the frame, and only its first line is used.
        title->setTranslation(0.0f, float(boxTop + BenchScene_Height / 4 - BenchScene_Height / 2) / BenchScene_Height);
        composition.addSegment(title, 5);

        // When loading does not succeed nothing is exported and `run` is returned as it was
        // constructed.
        if (BenchRun_WaitLoaded(&composition, {1, 2, 3, 4}))
            run = BenchRun_Export(&composition, &loader, codec, BenchPip_VideoBitrate, false, output);
    }
    loader.stop(true);
    return run;
}

QStringList BenchPip_FfmpegCommand(const BenchPipMedia &media, int seconds, const QString &output)
{
    return commandWithVideoGraph(media, jobGraph(seconds), output);
}

// Written out separately because the shared command builder always maps the sound and adds the
// lossy encoder settings.
QStringList BenchPip_FfmpegLosslessCommand(const BenchPipMedia &media, int seconds, const QString &output)
{
    // The picture alone: a reference made with the sound mapped as well is not the same picture (the same movie
    // measured 24.6 dB against it, 28.2 against this one).
    return BenchRun_FfmpegArguments({QStringLiteral("-i"), media.clipA, QStringLiteral("-i"), media.clipB,
                                     QStringLiteral("-filter_complex"), jobGraph(seconds), QStringLiteral("-map"),
                                     QStringLiteral("[v]"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                                     QStringLiteral("-preset"), QStringLiteral("ultrafast"), QStringLiteral("-qp"),
                                     QStringLiteral("0"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                     output});
}

QStringList BenchPip_FloorCommand(const BenchPipMedia &media, const QString &output)
{
    // nullsink consumes clip B's pictures, so they are still decoded though never shown; null
    // passes clip A unchanged into the [v] that the command maps.
    return commandWithVideoGraph(media, QStringLiteral("[1:v]nullsink;[0:v]null[v]"), output);
}
