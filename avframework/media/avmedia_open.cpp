#include "avframework/media/avmedia_open.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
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

// The file under an input's I/O context. Its descriptor can be given back while the input stays open
// (AVMedia_ReleaseFile): the next read or seek that needs it opens the file again, so an input that sleeps holds no
// descriptor. Reads go by position (pread), so a reopened file goes on where the last read ended.
struct ReleasableFile
{
    std::string path;
    std::mutex lock; // the descriptor, the position and the size
    int fd = -1;
    int64_t position = 0;
    int64_t size = -1;

    // Lock held. 0, or FFmpeg's code for a file that cannot be opened again (gone, no longer a regular file, or
    // the process out of descriptors).
    int ensureOpen()
    {
        if (fd >= 0)
            return 0;
        const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened < 0)
            return AVERROR(errno);
        struct stat info;
        if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(opened);
            return AVERROR(EINVAL);
        }
        fd = opened;
        size = int64_t(info.st_size);
        return 0;
    }

    void release()
    {
        std::lock_guard<std::mutex> guard(lock);
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

int readFile(void *opaque, uint8_t *buffer, int size)
{
    auto *file = static_cast<ReleasableFile *>(opaque);
    std::lock_guard<std::mutex> guard(file->lock);
    if (const int opened = file->ensureOpen())
        return opened;
    ssize_t count;
    do
        count = pread(file->fd, buffer, size_t(size), off_t(file->position));
    while (count < 0 && errno == EINTR);
    if (count < 0)
        return AVERROR(errno);
    if (count == 0)
        return AVERROR_EOF;
    file->position += count;
    return int(count);
}

int64_t seekFile(void *opaque, int64_t offset, int whence)
{
    auto *file = static_cast<ReleasableFile *>(opaque);
    std::lock_guard<std::mutex> guard(file->lock);
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE || whence == SEEK_END) {
        if (file->size < 0) {
            if (const int opened = file->ensureOpen())
                return opened;
        }
        if (whence == AVSEEK_SIZE)
            return file->size;
        offset += file->size;
    } else if (whence == SEEK_CUR) {
        offset += file->position;
    } else if (whence != SEEK_SET) {
        return AVERROR(EINVAL);
    }
    if (offset < 0)
        return AVERROR(EINVAL);
    file->position = offset;
    return offset;
}

constexpr int kIoBufferSize = 32768;

// Owns the input's I/O context and its file (the demuxer reads through ours, so it does not close it) and refuses
// every further open the demuxer attempts (playlist entries, movie data references, picture sequences).
struct OpenGuard
{
    AVIOContext *io = nullptr;
    ReleasableFile file;

    ~OpenGuard()
    {
        if (io)
            av_freep(&io->buffer);
        avio_context_free(&io);
        file.release();
    }
};

// The I/O context over the guard's file, which must be open; false when it cannot be made.
bool makeIo(OpenGuard *guard)
{
    auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferSize));
    if (!buffer)
        return false;
    guard->io = avio_alloc_context(buffer, kIoBufferSize, 0, &guard->file, readFile, nullptr, seekFile);
    if (!guard->io) {
        av_free(buffer);
        return false;
    }
    return true;
}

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

    // The file is opened here, not through FFmpeg's protocols: a path is only ever a local file. The name handed
    // to FFmpeg ("file:" first, so that no protocol prefix is read into it) only helps the probe.
    const std::string url = std::string("file:") + path;
    AVDictionary *options = nullptr;
    auto *guard = new OpenGuard;
    guard->file.path = path;
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(guard->file.lock);
        result = guard->file.ensureOpen();
    }
    if (result >= 0 && !makeIo(guard))
        result = AVERROR(ENOMEM);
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
    delete guard;
}

void AVMedia_ReleaseFile(AVFormatContext *format)
{
    if (format && format->opaque)
        static_cast<OpenGuard *>(format->opaque)->file.release();
}
