#pragma once

struct AVFormatContext;

// The engine's one way into FFmpeg's demuxers: a local regular file and nothing else. A path from a project file must
// not make FFmpeg read a URL, a device, a pipe or a protocol ("concat:", "http:", "pipe:"), nor let a demuxer follow
// references inside the file to other files (playlists, concat scripts, movie data references): the path is opened
// through the "file" protocol only, and every further open the demuxer attempts is refused.
//
// Any thread; no shared state. On success *format is an open input that the caller closes with AVMedia_CloseFile;
// on failure *format is null and the result is FFmpeg's error code: AVERROR(ENOENT) for a missing file,
// AVERROR(EINVAL) for a path that is not a regular file, AVERROR(EPERM) for a playlist or script format that reads
// other files (concat, HLS, DASH, IMF), or the demuxer's own code.
int AVMedia_OpenFile(const char *path, AVFormatContext **format);

// Gives back the descriptor of an input opened by AVMedia_OpenFile while the input stays open: its next read or seek
// opens the file again (failing with FFmpeg's code when it cannot: gone, or no descriptor left). Any thread, also
// while another one reads the input; null is ignored.
void AVMedia_ReleaseFile(AVFormatContext *format);

// Closes an input opened by AVMedia_OpenFile and nulls *format; null is ignored.
void AVMedia_CloseFile(AVFormatContext **format);
