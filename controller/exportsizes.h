#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The export resolutions of the editor, the frame size of each at an aspect ratio, the codecs an export may use,
// and the names of the movie files an export writes into the project directory. Plain functions; any thread.

// The frame size of an export at resolution index (MOVIE_EXPORT_RESOLUTION_360P = 0 .. _4K = 5) for the aspect
// ratioWidth : ratioHeight. Pictures wider than 17:9 (either way round) get the row's long side and a short side in
// proportion, others the row's short side and a long side in proportion; landscape and square pictures put the long
// side in the width. Both sides are even, as every encoder needs for 4:2:0 pictures. 0 x 0 for another index.
QSize videoOutputSizeForResolution(int resolution, float ratioWidth, float ratioHeight);

// "360p", "540p", "720p", "1080p", "2k", "4k"; "Unknown_Resolution" for another index.
QString exportResolutionText(int resolution);

// The codec index the exporter takes: "h264" 0, "hevc" 1, "prores" 2, "vp9" 3, any other text 0.
int exportCodecIndex(const QString &codec);
// The file extension of a codec's movie: "mp4", except "mov" for "prores" and "webm" for "vp9".
QString exportCodecExtension(const QString &codec);

// "<project>_<resolution>_<codec>_<rate>fps.<extension>": the movie an export of this project with these settings
// writes. The rate is the frame rate's integer part; an empty codec text is written "Unknown_Video_Codec".
QString exportedMovieFileName(const QString &projectName, int resolution, const QString &codec, float frameRate);

// Whether fileName is a movie an export of this project could have written: the project's name, a resolution text
// of the table, a codec text of the table, any whole frame rate, and one of the extensions "mp4", "mov", "webm".
bool isExportedMovieFileName(const QString &fileName, const QString &projectName);

// Whether fileName is the hidden file an export of this project writes its movie into until it is complete:
// ".<movie>.part", where <movie> passes isExportedMovieFileName. One left behind is a cut movie (the editor was
// killed while it exported).
bool isPartialExportFileName(const QString &fileName, const QString &projectName);

// How many more bytes an export needed when its disk took no more after writtenBytes, with fractionDone of the
// movie composed: the movie's size as the part written foretells it (from 2 % on), else as the bit rates
// (bitsPerSecond over durationSeconds) give it, less what was written. 0 when neither tells anything.
qint64 exportMoreBytesNeeded(qint64 writtenBytes, double fractionDone, qint64 bitsPerSecond, double durationSeconds);

// The bit rates of an export in bits per second, by resolution index: sound 64000 at 360p, 128000 at 540p and
// 256000 above (and for another index); picture 1, 5, 10, 15, 20 and 30 million from 360p to 4k (15 million for
// another index), raised by half above 30 frames per second.
int exportAudioBitRate(int resolution);
int exportVideoBitRate(int resolution, float frameRate);
