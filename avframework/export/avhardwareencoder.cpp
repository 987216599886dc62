/*
 * Writes a movie file from pixel buffers and PCM sound through FFmpeg, with the encoding on a
 * thread of its own. The calls that prepare, append, mark, finish or cancel go through a queue
 * object; appending only puts an item with its time into videoQueue or audioQueue, and encodeLoop
 * takes the items out, encodes them and hands them to the muxer. The order is create,
 * prepareToEncode, any number of appends, then finishEncoding or cancelEncoding. The queues, marks
 * and timeline are shared under one mutex, and the encoding thread must have ended before the
 * FFmpeg objects are freed.
 */
#include "avframework/export/avhardwareencoder.h"

#include "avframework/export/avexporter_audiotrack.h"
#include "avframework/export/avexporter_mux.h"
#include "avframework/export/avexporter_pixels.h"
#include "avframework/export/avexporter_quality.h"
#include "avframework/export/avhardwareencoder_queue.h"
#include "avframework/platform/avpixelbuffer.h"

#include <QDebug>
#include <QFile>
#include <QThread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace {

// The most buffers createPixelBuffer keeps for reuse; it still hands out more than that, but those
// are not kept.
constexpr int poolLimit = 8;
// HEVC waits for the frames that tell it whether the movie outlasts x265's delay: the video queue must hold them.
static_assert(AVExportQuality_HEVCFrameDelay + 1 <= AVHardwareEncoder::videoQueueLimit,
              "the video queue holds the frames HEVC waits for");

// The text is for people to read; callers test the number. The buffer starts zeroed and
// av_strerror ends what it writes with a zero, so it is a proper string either way.
QString ffmpegErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// An underlying value of 0 means that FFmpeg reported nothing, and the underlying description then
// stays empty.
AVHardwareEncoderError makeError(int code, const char *description, int underlying = 0)
{
    AVHardwareEncoderError error;
    error.code = code;
    error.description = QString::fromUtf8(description);
    error.underlying = underlying;
    if (underlying != 0)
        error.underlyingDescription = ffmpegErrorText(underlying);
    return error;
}

// The reference is given back by encodeLoop once the frame has been handled, or by dropQueues when
// the frame is thrown away.
struct VideoItem {
    AVPixelBuffer *buffer; // one reference held by the queue
    int64_t pts;           // frames since the timeline start
};

// The samples are 16-bit and interleaved, so one moment of sound takes channels x 2 bytes. The
// block is a copy of the caller's data.
struct AudioItem {
    QByteArray pcm;
    int64_t pts; // samples since the timeline start
};

} // namespace

// The state behind the public class, in three groups with different rules: settings fixed by
// create, FFmpeg objects that belong to one thread at a time, and queue data that needs `lock`.
// Members that are read without a lock from several threads are atomic.
struct AVHardwareEncoder::Private {
    QString path;
    int width = 0;
    int height = 0;
    int codec = 0;
    // The codec really encoded, which differs from `codec` when alpha was asked for and cannot be
    // written. The container still follows `codec`.
    int writtenCodec = 0;
    int videoBitrate = 0;
    int audioBitrate = 0;
    int frameRate = 0;
    int sampleRate = 0;
    int channels = 0;

    std::atomic<AVHardwareEncoderDelegate *> delegate{nullptr};
    std::atomic<int> state{AVHardwareEncoderState_Created};
    AVHardwareEncoderQueue queue{"com.korvane.AVHardwareEncoder.sync"};

    // FFmpeg objects: made on the serial queue by prepare, used only by the encoding thread while it runs, freed
    // once it has ended.
    AVFormatContext *output = nullptr;
    AVCodecContext *videoEncoder = nullptr;
    AVStream *videoStream = nullptr;
    std::unique_ptr<AVExportAudioTrack> audio;
    // Set once the first sound block has given the track its start time.
    bool audioStarted = false;
    SwsContext *scaler = nullptr;
    AVFrame *videoFrame = nullptr;
    AVPacket *packet = nullptr;
    // Its size also serves as a switch: it is filled only for ProRes 4444, and encodeVideo
    // unpremultiplies when it is not empty.
    std::vector<uint8_t> straight; // unpremultiplied copy of a frame for the alpha codec
    int videoKind = 0; // AVExportVideoCodec
    // Video frames queued before the video encoder opens and the header is written: 0 opens them in prepare.
    int framesBeforeOpening = 0;
    bool writingStarted = false; // startWriting has run (encoding thread once prepared)
    bool headerWritten = false;

    // Under `lock`.
    std::mutex lock;
    std::condition_variable wake; // work for the encoding thread, room in a queue
    // Keeps the zero point from moving: the first call of startTimeline sets the start and later
    // ones change nothing.
    bool timelineStarted = false;
    int64_t startValue = 0;
    int32_t startScale = 1;
    std::deque<VideoItem> videoQueue;
    std::deque<AudioItem> audioQueue;
    // The sum of the block sizes in audioQueue, kept in step at each push and pop so that the
    // append call can test its limit without walking the queue.
    int64_t audioQueuedBytes = 0;
    // Once marked, a track takes no more data. For video the mark also means that the queue holds
    // the final number of frames, which HEVC waits for.
    bool videoMarked = false;
    bool audioMarked = false;
    // Lets the loop leave its wait with both queues empty and complete the file. What is queued is
    // still encoded first.
    bool finishRequested = false;
    // Ends the loop without writing the trailer; what is still queued is not encoded.
    bool stopEncoding = false;
    // Written by the encoding thread alone, under the lock, so that thread may read it without
    // locking. The first error stays.
    int failure = 0; // the FFmpeg error that stopped the encoding, 0 while none
    std::function<void(const AVHardwareEncoderError *)> handler;

    // Started by prepareToEncode, and joined and deleted by stopEncodeThread; null outside that
    // span.
    QThread *encodeThread = nullptr;

    std::mutex poolLock;
    std::vector<AVPixelBuffer *> pool; // one reference each held by the pool

    bool hasAudio() const { return audioBitrate != 0; }
    // Hands `error` to the caller that asked for it, and then to the delegate.
    void fail(AVHardwareEncoder *owner, AVHardwareEncoderError *out, const AVHardwareEncoderError &error);
    // The video stream and its encoder's settings, the frame and the scaler; the encoder opens in startWriting.
    bool addVideo(AVHardwareEncoderError *error);
    // Opens the video encoder for a movie of `frames` frames (-1: more than the HEVC delay, or not known yet) and
    // writes the header.
    bool startWriting(int64_t frames, AVHardwareEncoderError *error);
    bool openAudio(AVHardwareEncoderError *error);
    bool prepare(AVHardwareEncoderError *error);
    void freeFFmpeg();
    void startTimeline(int64_t value, int32_t scale, AVHardwareEncoder *owner);
    void dropQueues();
    void encodeLoop(AVHardwareEncoder *owner);
    int encodeVideo(const VideoItem &item);
    int encodeAudio(const AudioItem &item);
    int sendAndWrite(AVFrame *frame);
    int drainAndClose();
    void stopEncodeThread();
};

void AVHardwareEncoder::Private::fail(AVHardwareEncoder *owner, AVHardwareEncoderError *out,
                                      const AVHardwareEncoderError &error)
{
    if (out)
        *out = error;
    if (out)
        if (AVHardwareEncoderDelegate *target = delegate.load())
            target->encoderDidEncounterError(owner, error);
}

// Checks the settings without touching the file or FFmpeg. An audio bit rate of 0 means a silent
// movie, and the sample rate and channel count are then not looked at. Sides below 2 are refused
// because rounding down to even would make them 0; a width of 1921 becomes 1920.
std::unique_ptr<AVHardwareEncoder> AVHardwareEncoder::create(const QString &outputPath, int width, int height,
                                                             int codec, int videoBitrate, int audioBitrate,
                                                             int frameRate, int sampleRate, int channels,
                                                             AVHardwareEncoderError *error)
{
    const bool validSound = audioBitrate == 0 || (audioBitrate > 0 && sampleRate > 0 && channels > 0);
    if (outputPath.isEmpty() || width < 2 || height < 2 || videoBitrate <= 0 || frameRate <= 0 || codec < 0
        || codec > AVHardwareEncoderCodec_HEVCWithAlpha || !validSound) {
        if (error)
            *error = makeError(AVHardwareEncoderError_InvalidData, "Invalid encoder parameters");
        return nullptr;
    }
    auto d = std::make_unique<Private>();
    d->path = outputPath;
    d->width = AVExportQuality_EvenSide(width);
    d->height = AVExportQuality_EvenSide(height);
    d->codec = codec;
    d->writtenCodec = codec;
    if (codec == AVHardwareEncoderCodec_HEVCWithAlpha && !isHEVCWithAlphaSupported()) {
        qWarning("This system cannot write HEVC with alpha; the movie is written as HEVC without transparency");
        d->writtenCodec = AVHardwareEncoderCodec_HEVC;
    }
    d->videoBitrate = videoBitrate;
    d->audioBitrate = audioBitrate;
    d->frameRate = frameRate;
    d->sampleRate = sampleRate;
    d->channels = channels;
    return std::unique_ptr<AVHardwareEncoder>(new AVHardwareEncoder(std::move(d)));
}

AVHardwareEncoder::AVHardwareEncoder(std::unique_ptr<Private> p)
    : d(std::move(p))
{
}

// Ends the work in a way that depends on the state: a file being finished is completed, while one
// still taking frames is stopped and deleted. The thread is joined before the objects it uses are
// freed.
AVHardwareEncoder::~AVHardwareEncoder()
{
    d->queue.runSync([this] {
        const int state = d->state.load();
        // This wait must come before stopEncodeThread, whose flag would make the loop return
        // before the trailer is written.
        if (state == AVHardwareEncoderState_Finishing) {
            // The file is being completed: let it end rather than leave half a movie.
            if (d->encodeThread)
                d->encodeThread->wait();
        } else if (state == AVHardwareEncoderState_Prepared || state == AVHardwareEncoderState_Encoding) {
            d->stopEncodeThread();
            d->freeFFmpeg();
            QFile::remove(d->path);
            d->state = AVHardwareEncoderState_Finished;
        }
        // Needed for the states not handled above, for instance a finished movie whose thread and
        // encoders are still held. After the branch that stopped everything, both calls find null
        // pointers and empty queues.
        d->stopEncodeThread();
        d->freeFFmpeg();
    });
    // Gives back the pool's own references; a buffer the caller still holds lives on until that
    // reference goes.
    for (AVPixelBuffer *buffer : d->pool)
        AVPixelBuffer_Release(buffer);
}

void AVHardwareEncoder::setDelegate(AVHardwareEncoderDelegate *delegate)
{
    d->delegate = delegate;
}

int AVHardwareEncoder::state() const
{
    return d->state.load();
}

int AVHardwareEncoder::encodedWidth() const
{
    return d->width;
}

int AVHardwareEncoder::encodedHeight() const
{
    return d->height;
}

int AVHardwareEncoder::writtenCodec() const
{
    return d->writtenCodec;
}

// The answer is a constant, so create turns each request for HEVC with alpha into plain HEVC.
bool AVHardwareEncoder::isHEVCWithAlphaSupported()
{
    return false;
}

// Looks the encoder up by name, since the answer depends on how the FFmpeg libraries at hand were
// built. The two other names are looked up for the log line alone.
bool AVHardwareEncoder::isPRORESSupported()
{
    const bool prores = avcodec_find_encoder_by_name(AVExportQuality_EncoderName(AVExportVideoCodec_ProRes4444));
    qDebug("Supported export encoders: %s%s%s", avcodec_find_encoder_by_name("libx264") ? "libx264 " : "",
           avcodec_find_encoder_by_name("libx265") ? "libx265 " : "", prores ? "prores_ks" : "");
    return prores;
}

// Sets what must be known before the encoder opens and leaves the opening to startWriting. On
// failure it returns with part of the objects made, and prepare frees them with freeFFmpeg.
bool AVHardwareEncoder::Private::addVideo(AVHardwareEncoderError *error)
{
    videoKind = writtenCodec == AVHardwareEncoderCodec_ProRes4444 ? AVExportVideoCodec_ProRes4444
                : writtenCodec == AVHardwareEncoderCodec_H264     ? AVExportVideoCodec_H264
                                                                  : AVExportVideoCodec_HEVC;
    // HEVC waits for 2 + 1 = 3 frames: with three queued, the movie is known to be longer than the
    // delay. The other codecs need no such answer.
    framesBeforeOpening = videoKind == AVExportVideoCodec_HEVC ? AVExportQuality_HEVCFrameDelay + 1 : 0;
    const AVCodec *codecInfo = avcodec_find_encoder_by_name(AVExportQuality_EncoderName(videoKind));
    videoStream = codecInfo ? avformat_new_stream(output, nullptr) : nullptr;
    videoEncoder = videoStream ? avcodec_alloc_context3(codecInfo) : nullptr;
    if (!videoEncoder) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Could not add video input to asset writer");
        return false;
    }
    AVCodecContext *c = videoEncoder;
    c->width = width;
    c->height = height;
    // One tick is one frame, so the pts of a video item is simply its frame number on the
    // timeline.
    c->time_base = AVRational{1, frameRate};
    c->framerate = AVRational{frameRate, 1};
    // At most one second between key frames, which keeps seeking in the movie quick.
    c->gop_size = frameRate;
    // ProRes 4444 carries the alpha plane in 10 bits; H.264 and HEVC get 8-bit 4:2:0 without
    // alpha, which is why the sides must be even.
    c->pix_fmt = videoKind == AVExportVideoCodec_ProRes4444 ? AV_PIX_FMT_YUVA444P10LE : AV_PIX_FMT_YUV420P;
    AVExportQuality_TagColour(c);
    c->thread_count = 0;
    // Containers such as MP4 and MOV keep the codec's parameter sets in their header rather than
    // in the packets. The encoder has to know this before it opens.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    videoFrame = av_frame_alloc();
    if (!videoFrame) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Could not add video input to asset writer");
        return false;
    }
    videoFrame->format = c->pix_fmt;
    videoFrame->width = width;
    videoFrame->height = height;
    AVExportQuality_TagColour(videoFrame);
    // One frame is allocated here and filled again for each picture. A negative result skips the
    // scaler, so that a single test below catches both failures.
    const int buffers = av_frame_get_buffer(videoFrame, 32);
    scaler = buffers >= 0 ? sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, c->pix_fmt, SWS_POINT,
                                           nullptr, nullptr, nullptr)
                          : nullptr;
    if (!scaler) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Could not add video input to asset writer", buffers);
        return false;
    }
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // Full-range BGRA in, limited-range BT.709 out, matching the tags set above; without this call
    // swscale would use its default coefficients and the colours would shift.
    sws_setColorspaceDetails(scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    if (videoKind == AVExportVideoCodec_ProRes4444)
        straight.resize(size_t(width) * size_t(height) * 4);
    return true;
}

// Runs once: in prepare for H.264 and ProRes, before the encoding thread exists, or on that thread
// for HEVC. The sound stream must have been added by then, because the header describes all the
// streams.
bool AVHardwareEncoder::Private::startWriting(int64_t frames, AVHardwareEncoderError *error)
{
    // Set even if the steps below fail, so that encodeLoop does not try again but goes on to empty
    // the queues.
    writingStarted = true;
    AVCodecContext *c = videoEncoder;
    AVDictionary *options = nullptr;
    // HEVC is given 6/10 of the H.264 rate for the same picture.
    const int64_t rate = videoKind == AVExportVideoCodec_HEVC ? int64_t(videoBitrate) * 6 / 10 : videoBitrate;
    AVExportQuality_Apply(c, &options, videoKind, rate, frames);
    const int opened = avcodec_open2(c, c->codec, &options);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed whether or
    // not the encoder opened.
    av_dict_free(&options);
    if (opened < 0) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Could not add video input to asset writer", opened);
        return false;
    }
    // This is a request; avformat_write_header may choose another time base for the stream.
    videoStream->time_base = c->time_base;
    // Copied after the opening, because the encoder fills in its extradata only then.
    avcodec_parameters_from_context(videoStream->codecpar, c);
    if (videoKind == AVExportVideoCodec_HEVC)
        videoStream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    const int written = avformat_write_header(output, nullptr);
    headerWritten = written >= 0;
    if (!headerWritten) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Failed to start writing", written);
        return false;
    }
    return true;
}

// Adds the sound stream to the output, so it has to run before the header is written.
bool AVHardwareEncoder::Private::openAudio(AVHardwareEncoderError *error)
{
    audio = std::make_unique<AVExportAudioTrack>();
    if (audio->open(output, sampleRate, channels, audioBitrate) != 0) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Could not add audio input to asset writer",
                           audio->lastError());
        return false;
    }
    return true;
}

// Builds everything the encoding thread will use. The first two failures leave the state at
// Created, so the caller may try again; the later ones free what was made and end in Failed.
bool AVHardwareEncoder::Private::prepare(AVHardwareEncoderError *error)
{
    if (state.load() != AVHardwareEncoderState_Created) {
        *error = makeError(AVHardwareEncoderError_WrongState, "Encoder is already prepared or encoding");
        return false;
    }
    if (QFile::exists(path) && !QFile::remove(path)) {
        *error = makeError(AVHardwareEncoderError_FileRemoval, "Failed to remove existing file");
        return false;
    }
    // Decided by the codec that was asked for: a request for HEVC with alpha still gives a
    // QuickTime file when it is written as plain HEVC.
    const bool quickTime = codec == AVHardwareEncoderCodec_ProRes4444 || codec == AVHardwareEncoderCodec_HEVCWithAlpha;
    const QByteArray file = path.toUtf8();
    if (avformat_alloc_output_context2(&output, nullptr, quickTime ? "mov" : "mp4", file.constData()) < 0
        || !output) {
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Failed to create asset writer");
        state = AVHardwareEncoderState_Failed;
        return false;
    }
    if (!addVideo(error) || (hasAudio() && !openAudio(error))) {
        freeFFmpeg();
        state = AVHardwareEncoderState_Failed;
        return false;
    }
    packet = av_packet_alloc();
    // The file is opened only after the encoders' settings are in place, so a failure there leaves
    // no empty file behind. A missing packet is reported as out of memory.
    const int result = packet ? avio_open(&output->pb, file.constData(), AVIO_FLAG_WRITE) : AVERROR(ENOMEM);
    if (result < 0)
        *error = makeError(AVHardwareEncoderError_SetupFailed, "Failed to start writing", result);
    // HEVC starts on the encoding thread once it knows whether the movie has more frames than x265 holds back.
    if (result < 0 || (framesBeforeOpening == 0 && !startWriting(-1, error))) {
        freeFFmpeg();
        QFile::remove(path);
        state = AVHardwareEncoderState_Failed;
        return false;
    }
    return true;
}

// Frees the FFmpeg objects and the queued items. The encoding thread must not be running. Each
// pointer ends up null, so a second call does no harm.
void AVHardwareEncoder::Private::freeFFmpeg()
{
    // avformat_free_context does not close the file, so pb goes first. The call also frees the
    // streams, which is why videoStream is merely set to null below.
    if (output) {
        if (output->pb)
            avio_closep(&output->pb);
        avformat_free_context(output);
        output = nullptr;
    }
    avcodec_free_context(&videoEncoder);
    videoStream = nullptr;
    audio.reset();
    sws_freeContext(scaler);
    scaler = nullptr;
    av_frame_free(&videoFrame);
    av_packet_free(&packet);
    dropQueues();
}

// Releases the queue's reference on each waiting frame; clearing the deque alone would leak them,
// as the items hold plain pointers.
void AVHardwareEncoder::Private::dropQueues()
{
    std::lock_guard<std::mutex> locker(lock);
    for (const VideoItem &item : videoQueue)
        AVPixelBuffer_Release(item.buffer);
    videoQueue.clear();
    audioQueue.clear();
    audioQueuedBytes = 0;
    wake.notify_all();
}

// Stops the loop and waits for its thread, which first completes the item it is working on. It
// must not run on the encoding thread itself, where the delegate's finish calls and the finish
// handler arrive, because it would wait for its own end.
void AVHardwareEncoder::Private::stopEncodeThread()
{
    if (!encodeThread)
        return;
    {
        // The flag is set under the lock so that it cannot slip in between the loop's test and its
        // sleep, where the wake-up would be lost.
        std::lock_guard<std::mutex> locker(lock);
        stopEncoding = true;
    }
    wake.notify_all();
    encodeThread->wait();
    delete encodeThread;
    encodeThread = nullptr;
}

// Fixes the moment that counts as zero for both tracks and moves the state to Encoding. The
// delegate is called after the lock is gone, so it may take its time without holding up the
// encoding thread.
void AVHardwareEncoder::Private::startTimeline(int64_t value, int32_t scale, AVHardwareEncoder *owner)
{
    {
        std::lock_guard<std::mutex> locker(lock);
        if (timelineStarted)
            return;
        timelineStarted = true;
        startValue = value;
        startScale = scale;
    }
    state = AVHardwareEncoderState_Encoding;
    if (AVHardwareEncoderDelegate *target = delegate.load())
        target->encoderDidStartEncoding(owner);
}

// Prepares on the queue and then starts the encoding thread, in that order, so the loop finds its
// objects complete. The delegate is told after runSync has returned, when it no longer occupies
// the queue.
bool AVHardwareEncoder::prepareToEncode(AVHardwareEncoderError *error)
{
    bool prepared = false;
    // A local error gives prepare somewhere to write even when the caller passed null.
    AVHardwareEncoderError failure;
    d->queue.runSync([&] {
        prepared = d->prepare(&failure);
        if (!prepared)
            return;
        d->state = AVHardwareEncoderState_Prepared;
        d->encodeThread = QThread::create([this] { d->encodeLoop(this); });
        d->encodeThread->setObjectName(QStringLiteral("com.korvane.AVHardwareEncoder.encode"));
        d->encodeThread->start();
    });
    if (!prepared) {
        if (error)
            *error = failure;
        return false;
    }
    if (AVHardwareEncoderDelegate *target = d->delegate.load())
        target->encoderDidFinishPreparation(this);
    return true;
}

// Queues one frame without waiting for its encoding. A full queue is reported as NotReady, and the
// caller may offer the same frame again later.
bool AVHardwareEncoder::appendVideoPixelBuffer(AVPixelBuffer *buffer, int64_t value, int32_t scale,
                                               AVHardwareEncoderError *error)
{
    bool appended = false;
    d->queue.runSync([&] {
        const int state = d->state.load();
        if (state != AVHardwareEncoderState_Prepared && state != AVHardwareEncoderState_Encoding) {
            d->fail(this, error,
                    makeError(AVHardwareEncoderError_WrongState, "Encoder is not ready for appending data"));
            return;
        }
        // Larger buffers are accepted, and encodeVideo uses their top-left part. A caller with an
        // odd side can therefore pass its frames unchanged: 1921 pixels of width serve an encoder
        // of 1920.
        if (!buffer || scale <= 0 || AVPixelBuffer_GetWidth(buffer) < d->width
            || AVPixelBuffer_GetHeight(buffer) < d->height) {
            d->fail(this, error, makeError(AVHardwareEncoderError_InvalidData, "Invalid pixel buffer"));
            return;
        }
        // The first frame's own time becomes the start, unless sound or createPixelBuffer has
        // already set it.
        if (state == AVHardwareEncoderState_Prepared)
            d->startTimeline(value, scale, this);
        std::unique_lock<std::mutex> locker(d->lock);
        if (d->videoMarked || int(d->videoQueue.size()) >= videoQueueLimit) {
            // Unlocked before fail, which may call the delegate.
            locker.unlock();
            d->fail(this, error,
                    makeError(AVHardwareEncoderError_NotReady, "Video input not ready for more data"));
            return;
        }
        if (d->failure != 0) {
            const int code = d->failure;
            locker.unlock();
            // The FFmpeg error serves both as the code and as the underlying error, so its text
            // reaches the caller too.
            AVHardwareEncoderError failed = makeError(code, "Failed to append pixel buffer", code);
            d->fail(this, error, failed);
            return;
        }
        const AVRational timeBase{1, d->frameRate};
        // Both times are turned into frames and then subtracted. At 30 frames a second and a scale
        // of 600, a value of 1220 gives 61, a start of 1200 gives 60, and the pts is 1.
        const int64_t pts = av_rescale_q(value, AVRational{1, scale}, timeBase)
                            - av_rescale_q(d->startValue, AVRational{1, d->startScale}, timeBase);
        // The queue takes its own reference, so the caller may release the buffer as soon as this
        // returns.
        d->videoQueue.push_back(VideoItem{AVPixelBuffer_Retain(buffer), pts});
        d->wake.notify_all();
        appended = true;
    });
    return appended;
}

// Works like the video call, with a limit in bytes rather than in items. The data is copied, so
// the caller may reuse its memory at once.
bool AVHardwareEncoder::appendAudioPCMData(const uint8_t *data, int length, int64_t value, int32_t scale,
                                           AVHardwareEncoderError *error)
{
    bool appended = false;
    d->queue.runSync([&] {
        const int state = d->state.load();
        if (state != AVHardwareEncoderState_Prepared && state != AVHardwareEncoderState_Encoding) {
            d->fail(this, error,
                    makeError(AVHardwareEncoderError_WrongState, "Encoder is not ready for appending data"));
            return;
        }
        if (!data || length <= 0 || scale <= 0) {
            d->fail(this, error, makeError(AVHardwareEncoderError_InvalidData, "Invalid PCM data"));
            return;
        }
        if (state == AVHardwareEncoderState_Prepared)
            d->startTimeline(value, scale, this);
        std::unique_lock<std::mutex> locker(d->lock);
        const int64_t limit = int64_t(d->sampleRate * audioQueueSeconds) * d->channels * 2;
        // An empty queue takes a block of any length; otherwise one longer than the whole limit
        // could never be accepted.
        if (!d->hasAudio() || d->audioMarked || (d->audioQueuedBytes > 0 && d->audioQueuedBytes + length > limit)) {
            locker.unlock();
            d->fail(this, error,
                    makeError(AVHardwareEncoderError_NotReady, "Audio input not ready for more data"));
            return;
        }
        if (d->failure != 0) {
            const int code = d->failure;
            locker.unlock();
            d->fail(this, error, makeError(code, "Failed to append audio sample buffer", code));
            return;
        }
        const AVRational timeBase{1, d->sampleRate};
        // Counted in samples from the same start as the video. Sound from before that start gets a
        // negative pts.
        const int64_t pts = av_rescale_q(value, AVRational{1, scale}, timeBase)
                            - av_rescale_q(d->startValue, AVRational{1, d->startScale}, timeBase);
        // Cuts an incomplete sample off the end: with two channels, 4099 bytes become 4096. A
        // partial one would shift the channels of whatever follows.
        const int whole = length - length % (d->channels * 2);
        d->audioQueue.push_back(AudioItem{QByteArray(reinterpret_cast<const char *>(data), whole), pts});
        d->audioQueuedBytes += whole;
        d->wake.notify_all();
        appended = true;
    });
    return appended;
}

// Returns at once; the result arrives later through the handler. In the wrong state the handler is
// called straight from the queue with an error, otherwise by the encoding thread when the file is
// complete or has failed.
void AVHardwareEncoder::finishEncoding(std::function<void(const AVHardwareEncoderError *)> handler)
{
    d->queue.runAsync([this, handler = std::move(handler)]() mutable {
        const int state = d->state.load();
        if (state != AVHardwareEncoderState_Prepared && state != AVHardwareEncoderState_Encoding) {
            const AVHardwareEncoderError error =
                makeError(AVHardwareEncoderError_WrongState, "Encoder is not in encoding state");
            if (handler)
                handler(&error);
            return;
        }
        // From here on appends are refused and cancelEncoding has no effect.
        d->state = AVHardwareEncoderState_Finishing;
        std::lock_guard<std::mutex> locker(d->lock);
        // Marking the video also releases an HEVC movie of fewer than three frames, which until
        // now was waiting for more.
        d->videoMarked = true;
        d->audioMarked = true;
        d->finishRequested = true;
        d->handler = std::move(handler);
        d->wake.notify_all();
    });
}

// Throws the movie away: the thread is stopped first because it uses the objects freed next, and
// then the partial file is removed. The state becomes Finished, with no call to the delegate. A
// movie that is already finishing is left to complete.
void AVHardwareEncoder::cancelEncoding()
{
    d->queue.runSync([this] {
        const int state = d->state.load();
        if (state != AVHardwareEncoderState_Prepared && state != AVHardwareEncoderState_Encoding)
            return;
        d->stopEncodeThread();
        d->freeFFmpeg();
        QFile::remove(d->path);
        d->state = AVHardwareEncoderState_Finished;
    });
}

// Later sound is refused as NotReady. What is already queued is still encoded.
void AVHardwareEncoder::markAudioAsFinished()
{
    d->queue.runSync([this] {
        std::lock_guard<std::mutex> locker(d->lock);
        d->audioMarked = true;
        d->wake.notify_all();
    });
}

// Beyond refusing later frames, this can start an HEVC movie, since the number of frames is now
// final.
void AVHardwareEncoder::markVideoAsFinished()
{
    d->queue.runSync([this] {
        std::lock_guard<std::mutex> locker(d->lock);
        d->videoMarked = true;
        d->wake.notify_all();
    });
}

// Hands out a buffer of the encoded size with one reference for the caller, or null unless the
// encoder is prepared or encoding.
AVPixelBuffer *AVHardwareEncoder::createPixelBuffer()
{
    const int state = d->state.load();
    if (state != AVHardwareEncoderState_Prepared && state != AVHardwareEncoderState_Encoding)
        return nullptr;
    // Asking for a buffer first puts the start of the timeline at 0, so the first frame keeps its
    // own time instead of becoming the zero point.
    if (state == AVHardwareEncoderState_Prepared)
        d->startTimeline(0, 600, this);
    std::lock_guard<std::mutex> locker(d->poolLock);
    // A buffer that only the pool still holds is free again: the encoder has converted it and the caller let go.
    for (AVPixelBuffer *buffer : d->pool) {
        // The test and the retain happen under poolLock, so two callers cannot be given the same
        // buffer.
        if (AVPixelBuffer_GetRetainCount(buffer) == 1)
            return AVPixelBuffer_Retain(buffer);
    }
    AVPixelBuffer *buffer = AVPixelBuffer_Create(d->width, d->height);
    // A pooled buffer leaves here with two references, the pool's and the caller's. Once the pool
    // is full the caller's is the only one, and the buffer goes away when the last user lets go.
    if (buffer && int(d->pool.size()) < poolLimit)
        d->pool.push_back(AVPixelBuffer_Retain(buffer));
    return buffer;
}

// A null frame tells the encoder that no more will come, so that it gives out the packets it still
// holds.
int AVHardwareEncoder::Private::sendAndWrite(AVFrame *frame)
{
    return AVExportMux_Encode(output, videoEncoder, videoStream, frame, packet);
}

// Converts the picture into videoFrame and encodes it there, so the queue's buffer is no longer
// needed afterwards. H.264 and HEVC take the premultiplied colour as it stands, which looks like
// the picture over black.
int AVHardwareEncoder::Private::encodeVideo(const VideoItem &item)
{
    const uint8_t *source = AVPixelBuffer_GetBaseAddress(item.buffer);
    int stride = AVPixelBuffer_GetBytesPerRow(item.buffer);
    if (!straight.empty()) {
        // The alpha plane goes beside straight colour; the engine composes premultiplied pixels.
        const int rowBytes = width * 4;
        // The pixels are copied because the buffer may still be in use by its owner and must not
        // change. Going row by row also drops any padding at the row ends.
        for (int y = 0; y < height; ++y)
            std::memcpy(straight.data() + size_t(y) * size_t(rowBytes), source + size_t(y) * size_t(stride),
                        size_t(rowBytes));
        AVExportPixels_Unpremultiply(straight.data(), width, height, rowBytes);
        source = straight.data();
        stride = rowBytes;
    }
    // The encoder may still hold the previous picture's memory, for B-frames or its look-ahead.
    // This gives the frame fresh memory in that case, so the earlier picture is not overwritten.
    int result = av_frame_make_writable(videoFrame);
    if (result < 0)
        return result;
    sws_scale(scaler, &source, &stride, 0, height, videoFrame->data, videoFrame->linesize);
    videoFrame->pts = item.pts;
    return sendAndWrite(videoFrame);
}

int AVHardwareEncoder::Private::encodeAudio(const AudioItem &item)
{
    if (!audioStarted) {
        // The first block alone places the sound in time. The pts of later blocks helps encodeLoop
        // choose what to take next but is not passed to the track.
        audio->setStart(item.pts);
        audioStarted = true;
    }
    // The size is given in samples per channel: 4096 bytes of stereo are 1024. If the track fails
    // without a negative error, AVERROR_UNKNOWN stands in, so the caller's test for a value below
    // 0 still holds.
    if (audio->write(reinterpret_cast<const uint8_t *>(item.pcm.constData()), item.pcm.size() / (channels * 2)) != 0)
        return audio->lastError() < 0 ? audio->lastError() : AVERROR_UNKNOWN;
    return 0;
}

// Completes the file in a fixed order: the rest of the sound, the rest of the video, then the
// trailer, which must follow the last packet. An error skips the steps between but not the
// closing.
int AVHardwareEncoder::Private::drainAndClose()
{
    int result = 0;
    if (audio && audio->finish() != 0)
        result = audio->lastError() < 0 ? audio->lastError() : AVERROR_UNKNOWN;
    if (result >= 0)
        result = sendAndWrite(nullptr);
    if (result >= 0)
        result = av_write_trailer(output);
    // Closing writes out what is still buffered, so a full disk may show up only here. The first
    // error wins. pb is null afterwards, and freeFFmpeg does not close it again.
    const int closed = avio_closep(&output->pb);
    return result < 0 ? result : closed;
}

// The body of the encoding thread. Each pass waits for work, takes at most one item under the lock
// and encodes it with the lock released, so appends are not held up. It returns when stopped, or
// after completing the file once a finish was asked for and both queues are empty.
void AVHardwareEncoder::Private::encodeLoop(AVHardwareEncoder *owner)
{
    for (;;) {
        VideoItem video{nullptr, 0};
        AudioItem audio;
        bool takeVideo = false;
        bool takeAudio = false;
        {
            std::unique_lock<std::mutex> locker(lock);
            // Sound by itself does not wake the loop before writing has started, since no packet
            // can go out ahead of the header. A finish request always does, and as it marks the
            // video too, even a movie without frames gets its header.
            wake.wait(locker, [this] {
                if (stopEncoding || finishRequested || (writingStarted && !audioQueue.empty()))
                    return true;
                // Until it starts writing, nothing is encoded: it waits for the frames that decide how.
                return writingStarted ? !videoQueue.empty()
                                      : videoMarked || int(videoQueue.size()) >= framesBeforeOpening;
            });
            if (stopEncoding)
                return;
            if (!writingStarted) {
                // A marked video has its exact count in the queue, as nothing has been taken out
                // yet. Otherwise the three waiting frames already exceed the delay, which -1
                // stands for.
                const int64_t frames = videoMarked ? int64_t(videoQueue.size()) : -1;
                // Opening an encoder can take a while, and the caller should be able to go on
                // appending.
                locker.unlock();
                AVHardwareEncoderError error;
                if (!startWriting(frames, &error)) {
                    qWarning().noquote() << "Movie writer:" << error.description << error.underlyingDescription;
                    std::lock_guard<std::mutex> failed(lock);
                    // Makes the next append fail. The loop keeps running so that queued frames are
                    // released and a finish request still gets its answer.
                    failure = error.underlying < 0 ? error.underlying : AVERROR_UNKNOWN;
                    wake.notify_all();
                }
                continue;
            }
            if (!videoQueue.empty() && !audioQueue.empty()) {
                // Earlier of the two heads first, so the muxer's interleaving buffer stays short.
                takeVideo = av_compare_ts(videoQueue.front().pts, AVRational{1, frameRate}, audioQueue.front().pts,
                                          AVRational{1, sampleRate})
                            <= 0;
                takeAudio = !takeVideo;
            } else {
                // With one queue empty the other is served at once, without waiting to see what
                // the first will bring.
                takeVideo = !videoQueue.empty();
                takeAudio = !audioQueue.empty();
            }
            if (takeVideo) {
                video = videoQueue.front();
                videoQueue.pop_front();
            } else if (takeAudio) {
                audio = std::move(audioQueue.front());
                audioQueue.pop_front();
                audioQueuedBytes -= audio.pcm.size();
            }
        }
        if (takeVideo || takeAudio) {
            // After a failure items are still taken out but not encoded, so the queues empty and
            // their buffers are released.
            const int result = takeVideo ? (failure == 0 ? encodeVideo(video) : 0)
                                         : (failure == 0 ? encodeAudio(audio) : 0);
            if (video.buffer)
                AVPixelBuffer_Release(video.buffer);
            std::lock_guard<std::mutex> locker(lock);
            if (result < 0 && failure == 0) {
                qWarning().noquote() << "Movie writer: encoding failed:" << ffmpegErrorText(result);
                failure = result;
            }
            wake.notify_all();
            continue;
        }

        // Finishing, with both queues empty.
        int result = 0;
        {
            std::lock_guard<std::mutex> locker(lock);
            // A failure from earlier in the run becomes the result, and the closing steps are
            // skipped: the header may be missing, and a trailer needs one.
            result = failure;
        }
        if (result == 0)
            result = drainAndClose();
        std::function<void(const AVHardwareEncoderError *)> done;
        {
            std::lock_guard<std::mutex> locker(lock);
            // Moved out under the lock and called without it, so the handler is free to run for
            // long and its captures end with this pass.
            done = std::move(handler);
        }
        AVHardwareEncoderDelegate *target = delegate.load();
        if (result < 0) {
            // The state changes before the callbacks, so they already see the final one. The
            // delegate hears first, then the handler, both on this thread; the FFmpeg objects stay
            // until the destructor has joined it.
            state = AVHardwareEncoderState_Failed;
            const AVHardwareEncoderError error =
                makeError(AVHardwareEncoderError_NotReady, "Failed to finish writing", result);
            if (target)
                target->encoderDidEncounterError(owner, error);
            if (done)
                done(&error);
        } else {
            state = AVHardwareEncoderState_Finished;
            if (target)
                target->encoderDidFinishWriting(owner);
            if (done)
                done(nullptr);
        }
        return;
    }
}
