#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class AVComposition;
class AVImageLoader;
class AVLayerSegment;

// What the scenes of bench_export share: the ffmpeg command line, the engine's clips, the wait for segments to load
// and the timed export of a composition. Main thread of the bench process.

constexpr int BenchScene_Width = 1920;
constexpr int BenchScene_Height = 1080;
constexpr int BenchScene_FrameRate = 30;
constexpr int BenchScene_AudioBitrate = 128000;

// How the engine's video clips decode: through the platform's frame reader (the editor's default) or through the
// software video segment.
enum BenchVideoPath {
    BenchVideo_Reader = 0,
    BenchVideo_Software = 1,
};

struct BenchExport {
    bool ok = false;
    int result = 1;
    double seconds = 0; // start to the finished movie
    double startup = 0; // start to the first composed frame
};

// `arguments` behind ffmpeg's quiet, non-interactive, overwriting options.
QStringList BenchRun_FfmpegArguments(const QStringList &arguments);
// Runs ffmpeg with those arguments (at most ten minutes); true when it succeeded.
bool BenchRun_Ffmpeg(const QStringList &arguments);

// A full-frame 1080p clip of `path` placed at `start` (seconds), decoded as `videoPath` says.
AVLayerSegment *BenchRun_NewClip(const QString &path, double start, BenchVideoPath videoPath);

// Waits (at most a minute each) until the segments of `ids` have loaded; false, with a line on standard error,
// when one did not.
bool BenchRun_WaitLoaded(AVComposition *composition, const std::vector<int> &ids);

// Exports `composition` (its segments loaded) at the scene's size and rate to `output` with AVExporter
// (`codec`: AVExporterCodec, `videoBitrate` the cap) and times it from the start to the finished file. With
// `firstFrameOnly` the export is cancelled at its first frame, which is all a start-up measurement needs.
BenchExport BenchRun_Export(AVComposition *composition, AVImageLoader *loader, int codec, int videoBitrate,
                            bool firstFrameOnly, const QString &output);
