#pragma once

#include "benchrun.h"

#include <QDir>
#include <QString>
#include <QStringList>

// The scene bench_export measures, made twice: once as an engine composition exported by AVExporter, once as the
// ffmpeg filter graph that makes the same movie with the same encoder settings.
//
// A 1920 x 1080, 30 fps scene of `seconds`: two video clips one after the other, each with its sound; a picture
// at a quarter of the output size moving across it on a quadratic ease in and out; a title on a dark plate over
// everything; music under the whole scene.

constexpr int BenchScene_VideoBitrate = 12000000;

// The media of the scene, made by ffmpeg and Qt before anything is measured.
struct BenchMedia {
    QString clipA;   // first half: 1080p30 H.264 with a stereo sound track
    QString clipB;   // second half, another picture and tone
    QString picture; // 480 x 270 RGBA picture
    QString title;   // the title on its plate in a transparent picture of the output size (for the ffmpeg graph)
    QString music;   // stereo WAV of the whole length
};

// Makes the media in `dir` (or finds them there from an earlier call). False when ffmpeg fails.
bool BenchScene_MakeMedia(const QDir &dir, int seconds, BenchMedia *media);
// The same file names in `dir`, without making anything (for a child run of the bench).
BenchMedia BenchScene_Media(const QDir &dir);

// Exports the scene with the engine (`codec`: AVExporterCodec), adding `extraClips` more clips and as many pictures
// after the scene's end (a larger project whose extra segments the movie shows too). With `firstFrameOnly` the
// export is cancelled at its first frame, which is all a start-up measurement needs.
BenchExport BenchScene_Export(const BenchMedia &media, int seconds, int codec, BenchVideoPath videoPath,
                              int extraClips, bool firstFrameOnly, const QString &output);

// The ffmpeg command that makes the same movie into `output`.
QStringList BenchScene_FfmpegCommand(const BenchMedia &media, int seconds, const QString &output);
