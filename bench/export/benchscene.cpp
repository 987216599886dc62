/*
 * Builds one test scene twice from the same generated media: as an engine composition that is
 * exported and timed, and as an ffmpeg command with an equivalent filter graph. The media come
 * first, since both sides read them by the file names that one function fixes. The title text,
 * plate and movement constants are shared, so a change to the scene has to reach the composition,
 * the drawn title and the filter graph alike for the two movies to stay comparable.
 */
#include "benchscene.h"

#include "benchrun.h"

#include "avframework/composition/avcomposition.h"
#include "avframework/composition/avsegment.h"
#include "avframework/composition/avtransitionset.h"
#include "avframework/core/aveasing.h"
#include "avframework/export/avexporter_quality.h"
#include "avframework/segments/avaudiosegment.h"
#include "avframework/segments/avimageloader.h"
#include "avframework/segments/avimagesegment.h"
#include "avframework/segments/avtextsegment.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

// Used both by the engine's text layer and by the title picture drawn for ffmpeg.
const char *const kTitle = "Klipzar";
// The title's plate: black at 55 %, a margin of 1 % of the width around the line.
constexpr float kPlateAlpha = 0.55f;
constexpr float kPlateInset = 0.01f;
// The overlay moves from -0.3 to +0.3 of the output around the centre.
constexpr float kMoveFrom = -0.3f;
constexpr float kMoveTo = 0.3f;

// Encodes a test pattern with a tone. For "testsrc2", 330 and 5 seconds the video source becomes
// testsrc2=s=1920x1080:r=30:d=5, and the pan filter copies the mono sine to both channels. A GOP
// of 30 at 30 fps puts key frames at most a second apart.
bool makeClip(const QString &path, const QString &source, int frequency, double seconds)
{
    const QString length = QString::number(seconds);
    return BenchRun_Ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("%1=s=1920x1080:r=30:d=%2").arg(source, length), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=f=%1:r=44100:d=%2,pan=stereo|c0=c0|c1=c0").arg(frequency).arg(length),
                            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                            QStringLiteral("fast"), QStringLiteral("-crf"), QStringLiteral("20"), QStringLiteral("-g"),
                            QStringLiteral("30"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"), path});
}

} // namespace

BenchMedia BenchScene_Media(const QDir &dir)
{
    BenchMedia media;
    media.clipA = dir.filePath(QStringLiteral("clip-a.mp4"));
    media.clipB = dir.filePath(QStringLiteral("clip-b.mp4"));
    media.picture = dir.filePath(QStringLiteral("picture.png"));
    media.title = dir.filePath(QStringLiteral("title.png"));
    media.music = dir.filePath(QStringLiteral("music.wav"));
    return media;
}

bool BenchScene_MakeMedia(const QDir &dir, int seconds, BenchMedia *media)
{
    *media = BenchScene_Media(dir);
    // Divided as a double so that an odd length splits evenly: 5 seconds give two clips of 2.5.
    const double half = seconds / 2.0;
    if (!makeClip(media->clipA, QStringLiteral("testsrc2"), 330, half)
        || !makeClip(media->clipB, QStringLiteral("testsrc"), 440, seconds - half))
        return false;
    // The bar separates the channels: 523 Hz on the left and 659 Hz on the right, each at an
    // amplitude of 0.3.
    if (!BenchRun_Ffmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("aevalsrc=0.3*sin(2*PI*523*t)|0.3*sin(2*PI*659*t):s=44100:d=%1").arg(seconds),
                    QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), media->music}))
        return false;
    // 480 x 270 is a quarter of the output in each direction, the size both sides show it at. The
    // block around the painter ends the painting before the picture is saved.
    QImage picture(480, 270, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(255, 200, 0, 230));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, 480, 270), 40, 40);
    }
    // The ffmpeg graph gets the title as a picture: the line of text centred on a plate, as the text layer draws it.
    QImage title(BenchScene_Width, BenchScene_Height, QImage::Format_ARGB32);
    title.fill(Qt::transparent);
    {
        QPainter painter(&title);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        // 0.09375 of 1920 gives 180 pixels.
        font.setPixelSize(int(0.09375 * BenchScene_Width));
        painter.setFont(font);
        const QString text = QString::fromLatin1(kTitle);
        const QFontMetrics metrics(font);
        const int inset = int(kPlateInset * BenchScene_Width);
        // The bounding rectangle is relative to the text's baseline origin, so it is moved to the
        // centre of the output, 960,540, before the plate is drawn around it.
        QRect line = metrics.boundingRect(text);
        line.moveCenter(QPoint(BenchScene_Width / 2, BenchScene_Height / 2));
        // The inset comes to 19 pixels on each side and the alpha to 140 of 255, both cut to whole
        // numbers.
        painter.fillRect(line.adjusted(-inset, -inset, inset, inset), QColor(0, 0, 0, int(kPlateAlpha * 255)));
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, BenchScene_Width, BenchScene_Height), Qt::AlignCenter, text);
    }
    return picture.save(media->picture) && title.save(media->title);
}

// Composes the scene, waits for its clips and sounds, and times the export. When a segment does
// not load, the default result with ok false is returned and nothing is exported.
BenchExport BenchScene_Export(const BenchMedia &media, int seconds, int codec, BenchVideoPath videoPath,
                              int extraClips, bool firstFrameOnly, const QString &output)
{
    BenchExport run;
    // Declared outside the block because the image segments hold its address: the composition is
    // destroyed first, and the loader is stopped after that.
    AVImageLoader loader;
    {
        AVComposition composition(BenchScene_Width, BenchScene_Height, 44100, 2);
        composition.setSize(BenchScene_Width, BenchScene_Height, 1);
        const double half = seconds / 2.0;
        std::vector<int> waited;
        // Takes two ids, the given one for the picture and the next for the sound, and waits for
        // both. The two calls below use 1 to 4, which leaves 5, 6 and 7 for the overlay, the title
        // and the music.
        const auto addClip = [&](const QString &path, double start, int id) {
            composition.addSegment(BenchRun_NewClip(path, start, videoPath), id);
            composition.addSegment(new AVAudioSegment(path.toUtf8().constData(), 44100, 2, start), id + 1);
            waited.push_back(id);
            waited.push_back(id + 1);
        };
        addClip(media.clipA, 0.0, 1);
        addClip(media.clipB, half, 3);

        const QByteArray picture = media.picture.toUtf8();
        auto *overlay = new AVImageSegment(BenchScene_Width, BenchScene_Height, 0.0, seconds, picture.constData(),
                                           &loader);
        // A quarter of 1920 x 1080, matching the 480 x 270 that the filter graph scales the
        // picture to.
        overlay->setScale(0.25f, 0.25f);
        auto *move = new AVTransitionSet(1, 0.0, 1.0);
        move->setEasing(AVEasing_QuadraticInOut);
        // The same offset is used for x and y, so the picture moves diagonally; the overlay
        // expressions of the ffmpeg command follow the same path.
        move->setPositionBegin(kMoveFrom, kMoveFrom);
        move->setPositionEnd(kMoveTo, kMoveTo);
        overlay->addTransitionSet(move);
        composition.addSegment(overlay, 5);

        auto *title = new AVTextSegment(kTitle, BenchScene_Width, BenchScene_Height / 2, BenchScene_Width,
                                        BenchScene_Height, 0.0, seconds);
        title->setFontNameStyle("DejaVu Sans", "");
        title->setBackColor(0.0f, 0.0f, 0.0f, kPlateAlpha);
        title->setBackInset(kPlateInset);
        composition.addSegment(title, 6);

        composition.addSegment(new AVAudioSegment(media.music.toUtf8().constData(), 44100, 2, 0.0), 7);
        waited.push_back(7);

        // A larger project: one more clip and one more picture for every extra second after the scene's end.
        for (int i = 0; i < extraClips; ++i) {
            const double start = seconds + i;
            // Steps of four from 100 keep clear of the scene's ids: the first round uses 100 and
            // 102, the second 104 and 106. With a 10 second scene these start at 10 and 11
            // seconds, the first from clip A and the second from clip B.
            const int id = 100 + 4 * i;
            composition.addSegment(BenchRun_NewClip(i % 2 ? media.clipB : media.clipA, start, videoPath), id);
            composition.addSegment(new AVImageSegment(BenchScene_Width, BenchScene_Height, start, 1.0,
                                                      picture.constData(), &loader),
                                   id + 2);
            waited.push_back(id);
        }
        if (BenchRun_WaitLoaded(&composition, waited))
            run = BenchRun_Export(&composition, &loader, codec, BenchScene_VideoBitrate, firstFrameOnly, output);
    }
    loader.stop(true);
    return run;
}

QStringList BenchScene_FfmpegCommand(const BenchMedia &media, int seconds, const QString &output)
{
    // The quadratic ease in and out of the engine's transition, over the whole scene.
    const QString progress = QStringLiteral("(t/%1)").arg(seconds);
    // Both halves meet at 0.5. With progress 0.25 the first gives 2 * 0.0625 = 0.125; with 0.75
    // the second gives -1.125 + 3 - 1 = 0.875.
    const QString eased = QStringLiteral("if(lt(%1,0.5),2*%1*%1,-2*%1*%1+4*%1-1)").arg(progress);
    const QString along = QStringLiteral("(%1+%2*%3)").arg(kMoveFrom).arg(kMoveTo - kMoveFrom).arg(eased);
    // The first term centres the picture and the second shifts it by a share of the output width.
    // With W 1920 and w 480, x runs from 720 - 576 = 144 to 720 + 576 = 1296; y likewise runs from
    // 81 to 729.
    const QString x = QStringLiteral("(W-w)/2+W*%1").arg(along);
    const QString y = QStringLiteral("(H-h)/2+H*%1").arg(along);
    // The stream numbers follow the order of the -i options below: clip A, clip B, picture, title,
    // music. The quotes around x and y keep the commas of the if expression from ending the
    // filter. normalize=0 makes amix add the sounds without scaling them down.
    const QString graph =
        QStringLiteral("[0:v]scale=%1:%2[a];[1:v]scale=%1:%2[b];[a][0:a][b][1:a]concat=n=2:v=1:a=1[bg][sound];"
                       "[2:v]scale=%3:%4[pic];[bg][pic]overlay=x='%5':y='%6'[moved];"
                       "[moved][3:v]overlay=0:0:shortest=1[v];[sound][4:a]amix=inputs=2:normalize=0[out]")
            .arg(BenchScene_Width)
            .arg(BenchScene_Height)
            .arg(BenchScene_Width / 4)
            .arg(BenchScene_Height / 4)
            .arg(x, y);
    const QString rate = QString::number(BenchScene_VideoBitrate);
    const QString frameRate = QString::number(BenchScene_FrameRate);
    const QString length = QString::number(seconds);
    // The two pictures are looped into streams of the scene's length, since a still would
    // otherwise supply a single frame. The rate buffer is twice the cap, 24000000 bits, computed
    // in 64 bits so that a higher cap cannot overflow an int. The last -t limits the movie itself.
    return BenchRun_FfmpegArguments(
        {QStringLiteral("-i"), media.clipA, QStringLiteral("-i"), media.clipB, QStringLiteral("-loop"),
         QStringLiteral("1"), QStringLiteral("-framerate"), frameRate, QStringLiteral("-t"), length,
         QStringLiteral("-i"), media.picture, QStringLiteral("-loop"), QStringLiteral("1"),
         QStringLiteral("-framerate"), frameRate, QStringLiteral("-t"), length, QStringLiteral("-i"), media.title,
         QStringLiteral("-i"), media.music, QStringLiteral("-filter_complex"), graph, QStringLiteral("-map"),
         QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("[out]"), QStringLiteral("-c:v"),
         QStringLiteral("libx264"), QStringLiteral("-preset"), QString::fromLatin1(AVExportQuality_H264Preset),
         QStringLiteral("-crf"), QString::number(AVExportQuality_H264Crf), QStringLiteral("-maxrate"), rate,
         QStringLiteral("-bufsize"), QString::number(2 * qint64(BenchScene_VideoBitrate)), QStringLiteral("-g"),
         QStringLiteral("12"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:a"),
         QStringLiteral("aac"), QStringLiteral("-b:a"), QString::number(BenchScene_AudioBitrate),
         QStringLiteral("-t"), length, output});
}
