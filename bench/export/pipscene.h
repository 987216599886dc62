#pragma once

#include "benchrun.h"

#include <QDir>
#include <QString>
#include <QStringList>

// The picture-in-picture job of bench_export, made three times: as an engine composition exported by AVExporter,
// as the cheapest faithful ffmpeg filter graph of the same movie, and as the floor, the same ffmpeg command with the
// composition taken out (both clips decoded, one encoded, the same sound).
//
// 1920 x 1080 at 30 fps, `seconds` long (10 for the job itself): clip A fills the frame; clip B is shown over it the
// whole time at half size (960 x 540), 85 % opaque, at y = 100 px, moving from the left edge to the right edge with
// a sine ease in and out; the title "Anchor Title" in DejaVu Sans, white, 72 px, on a black plate of 60 % with a
// 24 px inset, centred across, its line 200 px above the bottom, from a tenth of the length to nine tenths
// (1 s to 9 s). Sound: A at 0.8 and B at 0.6, mixed. Both sides encode with the same x264 settings (superfast,
// CRF 23, a rate cap of 0.1 bit a pixel a frame with a two-second buffer, GOP 12, yuv420p) and AAC 128 kb/s.

constexpr int BenchPip_VideoBitrate = 6220800; // 0.1 bit a pixel a frame at 1080p30

// The clips, 1080p30 H.264 with AAC, camera-like: moving pictures under temporal noise, at about 20 Mb/s.
struct BenchPipMedia {
    QString clipA;
    QString clipB;
};

// The file names in `dir` for a job of `seconds`, without making anything.
BenchPipMedia BenchPip_Media(const QDir &dir, int seconds);
// Makes the clips in `dir`, keeping those an earlier call made. False when ffmpeg fails.
bool BenchPip_MakeMedia(const QDir &dir, int seconds, BenchPipMedia *media);

// Exports the job with the engine (`codec`: AVExporterCodec) into `output`.
BenchExport BenchPip_Export(const BenchPipMedia &media, int seconds, int codec, BenchVideoPath videoPath,
                            const QString &output);

// The ffmpeg command of the job into `output`, its lossless form (the picture alone, lossless x264: the reference
// of the command's movie), and the floor's.
QStringList BenchPip_FfmpegCommand(const BenchPipMedia &media, int seconds, const QString &output);
QStringList BenchPip_FfmpegLosslessCommand(const BenchPipMedia &media, int seconds, const QString &output);
QStringList BenchPip_FloorCommand(const BenchPipMedia &media, const QString &output);
