#pragma once

#include <QString>

// Writes the sound track of a media file (the one FFmpeg picks as the best) into an M4A file of its own: AAC is
// copied packet by packet as it is; any other sound is decoded and encoded to AAC at its own rate where AAC has
// it, mono staying mono and anything wider mixed to stereo. Timestamps start at 0.
//
// Any thread; blocks until the file is complete. The source is opened as the engine opens media (a local regular
// file only). False with a short reason in *error (may be null) on failure; the output file may then hold a part,
// which the caller removes.
bool AudioTrackExtractor_Extract(const QString &mediaPath, const QString &outputPath, QString *error);
