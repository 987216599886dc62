#include "avframework/media/avmedia_open.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// Demuxers that read other files by themselves, through contexts of their own that the guard below does not reach.
constexpr const char *kRefusedDemuxers[] = {"concat", "imf", "dash", "hls"};

bool isRefused(const AVInputFormat *format)
{
    // Names may list aliases: "mov,mp4,m4a,3gp,3g2,mj2".
    std::string names = std::string(",") + format->name + ",";
    for (const char *refused : kRefusedDemuxers) {
        if (names.find(std::string(",") + refused + ",") != std::string::npos)
            return true;
    }
    return false;
}

// Owns the input's I/O context (the demuxer reads through ours, so it does not close it) and refuses every further
// open the demuxer attempts (playlist entries, movie data references, picture sequences).
struct OpenGuard
{
    AVIOContext *io = nullptr;
};

int refuseOpen(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **)
{
    return AVERROR(EPERM);
}

} // namespace

int AVMedia_OpenFile(const char *path, AVFormatContext **format)
{
    *format = nullptr;
    if (!path || !*path)
        return AVERROR(EINVAL);
    struct stat info;
    if (stat(path, &info) != 0)
        return AVERROR(errno);
    if (!S_ISREG(info.st_mode))
        return AVERROR(EINVAL);

    // "file:" keeps FFmpeg from reading a protocol prefix into the name; the whitelist backs it up.
    const std::string url = std::string("file:") + path;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    auto *guard = new OpenGuard;
    int result = avio_open2(&guard->io, url.c_str(), AVIO_FLAG_READ, nullptr, &options);
    av_dict_free(&options);
    const AVInputFormat *demuxer = nullptr;
    if (result >= 0)
        result = av_probe_input_buffer2(guard->io, &demuxer, url.c_str(), nullptr, 0, 0);
    if (result >= 0 && isRefused(demuxer))
        result = AVERROR(EPERM);

    AVFormatContext *context = result >= 0 ? avformat_alloc_context() : nullptr;
    if (result >= 0 && !context)
        result = AVERROR(ENOMEM);
    if (result >= 0) {
        context->pb = guard->io;
        context->flags |= AVFMT_FLAG_CUSTOM_IO;
        context->io_open = refuseOpen;
        context->opaque = guard;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // Frees the context on failure.
        result = avformat_open_input(&context, url.c_str(), demuxer, &options);
        av_dict_free(&options);
    }
    if (result < 0) {
        avio_closep(&guard->io);
        delete guard;
        return result;
    }
    *format = context;
    return 0;
}

void AVMedia_CloseFile(AVFormatContext **format)
{
    if (!format || !*format)
        return;
    auto *guard = static_cast<OpenGuard *>((*format)->opaque);
    avformat_close_input(format);
    if (guard) {
        avio_closep(&guard->io);
        delete guard;
    }
}
